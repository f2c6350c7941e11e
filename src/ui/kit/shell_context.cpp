/*
 * Gathers the shell's books, settings and session for the engine, SMS and print code; the context
 * is kept, the rest built per call.
 */
#include "ui/kit/shell_context.h"
#include "engine/base/program_values.h"

#include "exchange/sms/sms_gateway.h"
#include "print/fills/print_input.h"
#include "ui/kit/current_books.h"

namespace lekha::ui {

const Context& shellContext()
{
    // currentBooks goes in as a function, not called here.
    static const Context context(&currentBooks, settings(), session(), shell::programMarks());
    return context;
}

exchange::SmsGateway shellSmsGateway()
{
    return exchange::SmsGateway(exchange::installedSmsSettings(shellContext().settings()));
}

print::StoredSource shellStoredSource()
{
    return {currentBooks(), session(), shellContext().settings()};
}

}  // namespace lekha::ui
