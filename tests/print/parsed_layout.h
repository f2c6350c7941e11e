#pragma once

#include "print/engine/layout_json.h"

#include <gtest/gtest.h>

namespace lekha::test {

// A layout written out in a test, on the stored layouts as its bases; a mistake in it fails the
// test.
inline print::Layout parsedLayout(const char* json)
{
    const print::LoadedLayout l = print::parseLayout(json, print::storedLayoutJson);
    EXPECT_TRUE(l.ok()) << l.error.toStdString();
    return l.layout;
}

}  // namespace lekha::test
