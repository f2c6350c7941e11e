/*
 * Passes an entry flow's questions and messages to the kit's ask and tell, marking failures with
 * the critical icon.
 */
#include "ui/entry_parts/sink_questions.h"

#include "ui/kit/messages.h"

namespace lekha::ui {

bool SinkQuestions::ask(const QString& question)
{
    return ui::ask(question);
}

void SinkQuestions::tell(const QString& message)
{
    ui::tell(message);
}

void SinkQuestions::tellFailure(const QString& message)
{
    ui::tell(message, {}, Messages::Icon::Critical);
}

}  // namespace lekha::ui
