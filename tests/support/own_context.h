#pragma once

#include "engine/base/marks.h"
#include "engine/base/session.h"
#include "engine/base/settings_values.h"
#include "engine/db/context.h"
#include "support/working_books.h"

#include <utility>

namespace lekha::test {

// A context of the test's own: settings, a signed-in user and marks that it owns, over the
// books `books` hands out (the test's data file in its working year unless given). Two stand
// side by side with different settings or users; neither reads or writes the program's. Its
// context refers to it, so it stays where it was made.
class OwnContext {
public:
    explicit OwnContext(Context::BooksHandOut books = workingBooks)
        : m_context(std::move(books), settings, user, marks)
    {
    }
    OwnContext(const OwnContext&) = delete;
    OwnContext& operator=(const OwnContext&) = delete;

    config::Settings settings;
    shell::User user;
    shell::Marks marks;

    const Context& context() const { return m_context; }

private:
    Context m_context;
};

}  // namespace lekha::test
