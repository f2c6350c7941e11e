#include "ui/kit/context_events.h"

namespace lekha::ui {

ContextEvents* ContextEvents::instance()
{
    static ContextEvents* events = new ContextEvents;  // lives as long as the program
    return events;
}

}  // namespace lekha::ui
