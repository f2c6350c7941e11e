#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <type_traits>
#include <utility>

namespace lekha::db {

// Why a read or a write, or a step built on what it read, did not work, in words a caller can
// pass on.
struct Failure {
    QString error;
};

// What a read of the data file gives: its value, or the failure that kept it from being read.
// A read that fails is never an empty value. "Nothing stored" is a value of its own where a
// read may find nothing (Result<std::optional<T>>).
//
//     db::Result<Batches> batches = storedBatches(db, kind, number);
//     if (!batches)
//         return batches.failure();  // passed on, as the caller's own failure
//     use(*batches);
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.error)) {}

    bool ok() const { return m_value.has_value(); }
    // The same, with a failure's reason put into `error` (when given) for a step that reports
    // through it.
    bool ok(QString* error) const
    {
        if (!ok() && error)
            *error = m_error;
        return ok();
    }
    bool has_value() const { return ok(); }
    explicit operator bool() const { return ok(); }

    // The value of a read that worked; asking a failed read for it is a fault of the caller.
    const T& operator*() const&
    {
        Q_ASSERT(ok());
        return *m_value;
    }
    T& operator*() &
    {
        Q_ASSERT(ok());
        return *m_value;
    }
    T&& operator*() &&
    {
        Q_ASSERT(ok());
        return std::move(*m_value);
    }
    const T* operator->() const { return &**this; }
    T* operator->() { return &**this; }
    const T& value() const& { return **this; }
    T&& value() && { return std::move(**this); }
    template <class U>
    T value_or(U&& other) const&
    {
        return m_value.value_or(std::forward<U>(other));
    }

    // Why the read failed; empty when it worked.
    const QString& error() const { return m_error; }
    // The same failure, to pass on as another read's.
    Failure failure() const { return {m_error}; }

private:
    std::optional<T> m_value;
    QString m_error;
};

// A read that fills what it is given (a document's part into the document), or a write: that it
// worked, or why not. A write that has something to tell once it is written gives that text
// (Result<QString>), or what it did (Result<bool>). Every caller of a write looks at its outcome,
// so that none goes on as if a failed save was written.
//
//     if (const db::Result<void> saved = saveAccount(books, row, old); !saved)
//         return messages.tell(saved.error());
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_failed(true), m_error(std::move(failure.error)) {}

    bool ok() const { return !m_failed; }
    bool ok(QString* error) const
    {
        if (m_failed && error)
            *error = m_error;
        return ok();
    }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return m_error; }
    Failure failure() const { return {m_error}; }

private:
    bool m_failed = false;
    QString m_error;
};

// A step that tells by a bool and puts why it failed into a text, as one outcome:
//     QString error;
//     return db::outcome(run(q, sql, values, &error), error);
// (`why` is read once the step has run.)
inline Result<void> outcome(bool worked, const QString& why)
{
    if (worked)
        return {};
    return Failure{why};
}

// A read that worked and gave `value`, as std::expected compares with a value.
template <class T, class U>
    requires(!std::is_void_v<T> && !requires(const U& u) { u.failure(); })
bool operator==(const Result<T>& result, const U& value)
{
    return result.ok() && *result == value;
}

// A failure told with what could not be read, the reason after it: "The bill sundries could
// not be read: no such table: 4SUND".
inline Failure failureOf(const QString& what, const Failure& reason)
{
    return {what + QStringLiteral(" could not be read: ") + reason.error};
}

// What a window tells of a document, master or report that could not be read: its heading
// ("THE BILL COULD NOT BE READ") over why.
inline QString unreadableMessage(const QString& heading, const Failure& reason)
{
    return heading + u'\n' + reason.error;
}

}  // namespace lekha::db
