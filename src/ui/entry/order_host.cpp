#include "ui/entry/order_host.h"
#include "ui/kit/shell_context.h"

#include "engine/entry/order_kind.h"
#include "ui/kit/current_books.h"

namespace lekha::ui {

namespace {

const entry::EntryChoices& choicesOf(const entry::OrderKind& kind)
{
    return *entry::entryChoicesNamed(kind.windowName);
}

}  // namespace

OrderEntryHost::OrderEntryHost(QWidget* window, const entry::OrderKind& kind, bool cancels)
    : BoxHostOf(window),
      m_store(kind, ui::shellContext(), cancels),
      m_flow(choicesOf(kind), nullptr, *this, *this, m_store, *this, ui::shellContext())
{
}

void OrderEntryHost::attach(Boxes boxes, WindowSide side, Own own)
{
    m_side = std::move(side);
    attachBoxes(
        std::move(boxes), std::move(own), m_flow,
        KeyRoute{.numberLeft = EntryKeyRoute::NumberLeft::OnceTheMoveIsOver, .takesDate = true});
}

entry::EntryPrinted OrderEntryHost::print(qint64 number, Why)
{
    // The slip tells its own failure; shown, it reads the print hand-shake.
    m_side.showSlip(number);
    return {.error = {}, .readsHandShake = true};
}

}  // namespace lekha::ui
