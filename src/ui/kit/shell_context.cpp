#include "ui/kit/shell_context.h"
#include "engine/base/program_values.h"

#include "ui/kit/current_books.h"

namespace lekha::ui {

const Context& shellContext()
{
    static const Context context(&currentBooks, settings(), session(), shell::programMarks());
    return context;
}

}  // namespace lekha::ui
