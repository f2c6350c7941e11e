#include "ui/entry/stock_journal_in_window.h"

#include "engine/entry/doc_kind.h"
#include "ui/entry/type_box.h"
#include "ui/kit/windows.h"

#include <QLabel>
#include <QLineEdit>

namespace lekha::ui {

StockJournalInWindow::StockJournalInWindow(QWidget* parent)
    : PurchaseWindow(entry::kStockInKind, "FRMST_J", "PUURCHASE PAY", parent)
{
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("SL No."));
    findChild<QLabel*>(QStringLiteral("Label22"))->setText(QStringLiteral("ENTRY TYPE"));
    auto* types = findChild<QLineEdit*>(QStringLiteral("txtclp"))->findChild<TypeBox*>();
    types->load({QStringLiteral("OPENING BALANCE"), QStringLiteral("CHALLAN")});
    types->restoreOnLeave([this] { return document().header.saleType; });
}

StockJournalInWindow* StockJournalInWindow::open()
{
    return Windows::show<StockJournalInWindow>();
}

StockJournalInWindow* StockJournalInWindow::open(qint64 number)
{
    StockJournalInWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
