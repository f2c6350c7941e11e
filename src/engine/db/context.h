#pragma once

#include "engine/base/marks.h"
#include "engine/base/session.h"
#include "engine/base/settings_values.h"
#include "engine/db/books.h"

#include <functional>
#include <utility>

namespace lekha {

// What an engine machine is handed at construction besides its own values: the books it works
// on, the settings, the signed-in user and the marks the windows share. It lives beside the
// books, the lowest layer that knows them; the values it holds are the base layer's.
//
// A handle: it refers to values its owner keeps and never copies them. The shell's refers to
// the program's own, which the start-up, a login, a year's choice and a restore write in place,
// so a machine built before any of them reads what they left at its next action; a test's
// refers to the test's own. A copy of a context is the same context.
class Context {
public:
    using BooksHandOut = std::function<db::Books()>;

    Context(BooksHandOut books, const config::Settings& settings, const shell::User& user,
            shell::Marks& marks)
        : m_books(std::move(books)), m_settings(&settings), m_user(&user), m_marks(&marks)
    {
    }

    // The books as they stand at the call (a window's: the year picked last).
    db::Books books() const { return m_books(); }
    const BooksHandOut& booksHandOut() const { return m_books; }
    const config::Settings& settings() const { return *m_settings; }
    const shell::User& user() const { return *m_user; }
    // A handle's marks: a const context still sets them.
    shell::Marks& marks() const { return *m_marks; }

private:
    BooksHandOut m_books;
    const config::Settings* m_settings;
    const shell::User* m_user;
    shell::Marks* m_marks;
};

}  // namespace lekha
