// A kind's row checked value by value against the row a test expects of it: each field named
// once, a mismatch told with the kind and the field's name.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace lekha::test {

// A value as a failure message shows it: a text quoted ("none" for no text), an enum by its
// number, a list of texts joined.
template <typename T>
std::string shownValue(const T& v)
{
    if constexpr (std::is_same_v<T, const char*>) {
        return v ? '"' + std::string(v) + '"' : std::string("none");
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        return "#" + std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(v);
    } else if constexpr (requires { v.x() + v.y() + v.width() + v.height(); }) {  // a place
        return "rect(" + std::to_string(v.x()) + "," + std::to_string(v.y()) + "," +
               std::to_string(v.width()) + "," + std::to_string(v.height()) + ")";
    } else if constexpr (requires { v.x() + v.y(); }) {  // a point
        return "point(" + std::to_string(v.x()) + "," + std::to_string(v.y()) + ")";
    } else if constexpr (requires { v.red + v.green + v.blue; }) {  // a colour
        return "rgb(" + std::to_string(v.red) + "," + std::to_string(v.green) + "," +
               std::to_string(v.blue) + ")";
    } else if constexpr (requires { v.name().toStdString(); }) {  // a colour
        return v.isValid() ? v.name().toStdString() : std::string("none");
    } else if constexpr (requires { v.toStdString(); }) {
        return '"' + v.toStdString() + '"';
    } else if constexpr (requires {
                             v.size();
                             v.begin();
                         }) {  // a list
        std::string s = "[";
        for (const auto& t : v)
            s += shownValue(t) + ",";
        return s + "]";
    } else if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T>) {
        return v ? "set" : "none";
    } else {
        return v ? "some " + shownValue(*v) : std::string("none");  // std::optional
    }
}

// Compares `want.FIELD` with `got.FIELD` for the kind `kindName` (both rows in scope).
#define EXPECT_ROW_FIELD(field)                                                            \
    EXPECT_EQ(::lekha::test::shownValue(want.field), ::lekha::test::shownValue(got.field)) \
        << kindName << ": " #field

}  // namespace lekha::test
