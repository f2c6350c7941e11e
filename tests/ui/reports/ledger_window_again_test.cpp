// A ledger window closed and opened again is the one kept from before: it must look and act
// as a new one would, over the new account only.
#include "ui/kit/report_window.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"

#include "exchange/textprint/ledger_text.h"
#include "support/ledger_books.h"
#include "support/report_windows.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/grid.h"
#include "ui/kit/window_openers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidgetItem>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

const char* const kLabels[] = {"LBLHD7",   "LBLHD1",   "LBLHD2", "LBLHD3",
                               "LBLDBTOT", "LBLCBTOT", "LBLHD4"};
const char* const kButtons[] = {"Command1", "Command3"};

// What the user sees of the window and where the keys go: its name, title, state and place;
// every label's and button's text, place, font and colours; the grid's first rows, their
// texts and colours, its cursor, scroll and column widths; the control holding the focus.
QStringList looks(ReportWindow* w)
{
    QStringList s{w->objectName(), w->windowTitle(), QString::number(int(w->windowState())),
                  rectText(w->geometry())};
    for (const char* name : kLabels) {
        const QLabel* l = w->label(QString::fromLatin1(name));
        if (!l) {
            s << QStringLiteral("no label ") + name;
            continue;
        }
        s << QStringList{l->objectName(),
                         l->text(),
                         rectText(l->geometry()),
                         l->font().toString(),
                         l->palette().color(QPalette::WindowText).name(),
                         QString::number(int(l->alignment())),
                         QString::number(l->isVisible())}
                 .join(u'|');
    }
    for (const char* name : kButtons) {
        const QPushButton* b = w->button(QString::fromLatin1(name));
        if (!b) {
            s << QStringLiteral("no button ") + name;
            continue;
        }
        s << QStringList{b->objectName(),
                         b->text(),
                         rectText(b->geometry()),
                         b->font().toString(),
                         b->palette().color(QPalette::Button).name(),
                         QString::number(b->autoFillBackground()),
                         QString::number(b->isEnabled()),
                         b->toolTip()}
                 .join(u'|');
    }
    const ReportGrid* g = w->grid();
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < g->cols(); ++c)
            s << QStringLiteral("%1,%2 %3 %4 %5")
                     .arg(r)
                     .arg(c)
                     .arg(g->text(r, c), g->cellColour(r, c).name(), g->textColour(r, c).name());
    for (int c = 0; c < g->cols(); ++c)
        s << QStringLiteral("width %1 %2").arg(c).arg(g->columnWidth(c));
    s << QStringLiteral("cursor %1,%2 scroll %3,%4")
             .arg(g->row())
             .arg(g->col())
             .arg(g->verticalScrollBar()->value())
             .arg(g->horizontalScrollBar()->value());
    s << QStringLiteral("focus ") +
             (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none");
    return s;
}

// The account ledger of `account` over the working year, as a drill-down opens it, shown and
// active.
ReportWindow* ledgerOf(const char* account)
{
    openAccountLedger(QString::fromLatin1(account), LedgerPeriod::Options);
    ReportWindow* ledger = report("FRMOLED");
    if (ledger)
        waitActive(ledger);
    return ledger;
}

// The window used as a clerk leaves it: the cursor moved down and across, the list scrolled,
// the window maximised, the focus on a button.
void used(ReportWindow* ledger)
{
    keyOnCell(ledger, 3, 5, Qt::Key_Down);
    ledger->grid()->verticalScrollBar()->setValue(40);
    ledger->grid()->horizontalScrollBar()->setValue(
        ledger->grid()->horizontalScrollBar()->maximum());
    ledger->showMaximized();
    ledger->button("Command1")->setFocus();
}

QString printed(ReportWindow* ledger)
{
    ledger->button("Command1")->click();
    QFile file(exchange::ledgerTextPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

void closeWithEsc(ReportWindow* ledger)
{
    QTest::keyClick(ledger->grid(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ReportWindow::find("FRMOLED"), nullptr);
}

}  // namespace

TEST(AccountLedgerWindowAgain, LooksAsANewWindowOverTheNewAccount)
{
    LedgerBooks books;
    QPointer<ReportWindow> first = ledgerOf("Ravi Traders");
    ASSERT_NE(first, nullptr);
    used(first);
    closeWithEsc(first);
    ASSERT_NE(first, nullptr) << "kept hidden for the next opening";
    EXPECT_TRUE(first->isHidden());

    ReportWindow* again = ledgerOf("State Bank");
    ASSERT_EQ(again, first.data());
    const QStringList reopened = looks(again);
    EXPECT_TRUE(again->label("LBLHD2")->text().startsWith(" ACCOUNT : State Bank"));
    EXPECT_EQ(again->grid()->row(), 1);
    EXPECT_EQ(again->grid()->col(), 1);
    EXPECT_EQ(again->windowState(), Qt::WindowNoState);

    // A window made new over the same account, the kept one gone.
    closeWithEsc(again);
    delete first.data();
    ReportWindow* made = ledgerOf("State Bank");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(looks(made), reopened);
}

TEST(AccountLedgerWindowAgain, ItsButtonsAndKeysActOnTheNewReportOnly)
{
    LedgerBooks books;
    QPointer<ReportWindow> first = ledgerOf("Ravi Traders");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(printed(first).contains("ACCOUNT : Ravi Traders"));
    closeWithEsc(first);

    ReportWindow* again = ledgerOf("State Bank");
    ASSERT_EQ(again, first.data());
    const QString text = printed(again);
    EXPECT_TRUE(text.contains("ACCOUNT : State Bank")) << text.toStdString();
    EXPECT_TRUE(text.contains("OPENING BALANCE 1,000.00 Dr.")) << text.toStdString();
    EXPECT_FALSE(text.contains("ACCOUNT : Ravi Traders")) << text.toStdString();
    // Esc closes the window it now is, and it is kept again for the next.
    closeWithEsc(again);
    EXPECT_EQ(ledgerOf("Ravi Traders"), first.data());
    EXPECT_TRUE(report("FRMOLED")->label("LBLHD2")->text().startsWith(" ACCOUNT : Ravi Traders"));
}

TEST(AccountLedgerWindowAgain, ClosingItLeavesThePartyLedgerOpenBesideItAsItWas)
{
    LedgerBooks books;
    EntryStandIn sale("FRMNKOTO");
    auto* party = new QLineEdit(&sale);
    party->setObjectName("TXTNAME");
    party->setText("Ravi Traders");
    sale.grid->setItem(0, 1, new QTableWidgetItem("Pen"));
    ASSERT_TRUE(WindowOpeners::open("FRMBL_RPL"));
    LedgerOptionsWindow* partyOptions = LedgerOptionsWindow::find(LedgerOptionsWindow::Mode::Party);
    ASSERT_NE(partyOptions, nullptr);
    waitActive(partyOptions);
    partyOptions->controls().ok.click();
    QCoreApplication::processEvents();
    ReportWindow* partyLedger = report("FRMOLED_BL");
    ASSERT_NE(partyLedger, nullptr);

    QPointer<ReportWindow> account = ledgerOf("State Bank");
    ASSERT_NE(account, nullptr);
    ASSERT_NE(account.data(), partyLedger);
    closeWithEsc(account);

    EXPECT_EQ(report("FRMOLED_BL"), partyLedger);
    EXPECT_TRUE(partyLedger->isVisible());
    EXPECT_TRUE(partyLedger->label("LBLHD2")->text().startsWith(" ACCOUNT : Ravi Traders"));
    EXPECT_TRUE(printed(partyLedger).contains("ACCOUNT : Ravi Traders"));
    EXPECT_EQ(ledgerOf("State Bank"), account.data()) << "the kept one, not the party's";
    EXPECT_EQ(report("FRMOLED_BL"), partyLedger);
}
