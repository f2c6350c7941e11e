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

TableBillHost::TableBillHost(QWidget* window, Boxes boxes, entry::Document& bill, WindowSide side)
    : RestaurantHostOf(window, boxes, EntryField::Party),
      m_side(std::move(side)),
      m_store(ui::shellContext()),
      m_flow(restaurant::kTableBillChoices, &restaurant::kTableBillKind, bill, *this, *this,
             m_store, *this, ui::shellContext())
{
}

void TableBillHost::handOver(qint64 number)
{
    m_side.gather();
    // Work on the screen stays until the box is left, where the flow asks about it.
    const bool unsaved = m_flow.hasUnsavedChanges();
    m_flow.open(number);
    if (unsaved)
        return;
    const entry::LoadResult stored = m_store.load(number);
    if (!stored.found)
        return;
    m_side.showDateAndLines(stored.document);
    // Shown, not typed: nothing of it is work to ask about.
    m_side.gather();
    m_flow.entriesShown();
}

void TableBillHost::showDocument(bool stored)
{
    m_side.showDocument(stored);
    // The bill as the window reads it back is the one shown: the flow compares what follows
    // with it.
    m_side.gather();
}

void TableBillHost::clearForNext(std::span<const EntryField>)
{
    m_side.clearForNext();
    m_side.gather();
}

entry::EntryPrinted TableBillHost::print(qint64 number, Why why)
{
    if (why == Why::Save && m_saved && m_saved->header.number == number)
        return {.error = m_side.print(*m_saved, false), .readsHandShake = false};
    // The stored bill, never what the window holds meanwhile.
    const entry::LoadResult stored = m_store.load(number);
    if (!stored.found)
        return {.error = stored.unreadable ? stored.message : kNotSaved, .readsHandShake = false};
    return {.error = m_side.print(stored.document, true), .readsHandShake = false};
}

QString TableBillHost::notStored() const
{
    return kNotSaved;
}

}  // namespace lekha::ui
