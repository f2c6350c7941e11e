#include "ui/entry/cancellation_host.h"
#include "ui/kit/shell_context.h"

#include "engine/entry/doc_kinds.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/current_books.h"

namespace lekha::ui {

namespace {

inline constexpr const char* kNothingToReprint = "RECALL A BILL FIRST, THEN REPRINT";

}  // namespace

CancellationHost::CancellationHost(QWidget* window)
    : BoxHostOf(window),
      m_store(ui::shellContext()),
      m_flow(entry::kSaleCancellationChoices, nullptr, *this, *this, m_store, *this,
             ui::shellContext())
{
}

void CancellationHost::attach(Boxes boxes, WindowSide side)
{
    m_side = std::move(side);
    attachBoxes(std::move(boxes), {}, m_flow, KeyRoute{.whitened = true});
}

entry::EntryPrinted CancellationHost::print(qint64 number, Why)
{
    // The bill as stored now, not as recalled: a change since then prints, a delete is told.
    const QString said = print::printStoredReceipt(shellStoredSource(), entry::kSaleKind, number,
                                                   m_output ? *m_output : print::programOutput());
    // A receipt printed reads the print hand-shake another window's save may have left up.
    return {.error = said, .readsHandShake = said.isEmpty()};
}

QString CancellationHost::notStored() const
{
    return QString::fromLatin1(kNothingToReprint);
}

}  // namespace lekha::ui
