/*
 * Runs the table bill's flow over the window's callbacks and the bill store, and chooses which
 * copy of a bill gets printed.
 */
#include "ui/editions/restaurant/table_bill_host.h"
#include "ui/kit/shell_context.h"

#include "engine/editions/restaurant/restaurant_choices.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "ui/kit/current_books.h"

namespace lekha::ui {

using entry::EntryField;

namespace {

// Said by REPRINT when the number box holds no stored bill.
const QString kNotSaved = QStringLiteral("BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT");

}  // namespace

// The store is declared before the flow, so it is already built when the flow receives it.
TableBillHost::TableBillHost(QWidget* window)
    : RestaurantHostOf(window, EntryField::Party),
      m_store(ui::shellContext()),
      m_flow(restaurant::kTableBillChoices, &restaurant::kTableBillKind, *this, *this, m_store,
             *this, ui::shellContext())
{
}

void TableBillHost::attach(Boxes boxes, WindowSide side)
{
    // The callbacks go in first, since the flow may call them once the boxes are attached.
    m_side = std::move(side);
    attachBoxes(boxes, m_flow);
}

entry::EntryPrinted TableBillHost::print(qint64 number, Why why)
{
    // After saving bill 12, a print of 12 uses the kept copy; any other number or reason loads
    // from the store.
    if (why == Why::Save && m_saved && m_saved->header.number == number)
        return {.error = m_side.print(*m_saved, false), .readsHandShake = false};
    // The stored bill, never what the window holds meanwhile.
    const db::Result<entry::Recall<entry::Document>> stored = m_store.load(number);
    if (!stored || !stored->document)
        return {.error = stored ? kNotSaved : stored.error(), .readsHandShake = false};
    return {.error = m_side.print(*stored->document, true), .readsHandShake = false};
}

QString TableBillHost::notStored() const
{
    return kNotSaved;
}

}  // namespace lekha::ui
