// Ledgers open together each keep the account and the period they were asked for: refreshing or
// printing one leaves another as it was, and a list's drill-down shows the ledger over the
// period of the date dialog the list was asked through, whatever the ledger options hold.

#include "exchange/textprint/ledger_text.h"
#include "support/ledger_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/trial_windows.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

using Mode = LedgerOptionsWindow::Mode;

using Books = LedgerBooks;

QString heading(ReportWindow* w, const char* label)
{
    return w->label(QString::fromLatin1(label))->text();
}

// The ledger options of `mode` asked for `report`, the account typed and taken.
LedgerOptionsWindow* chosen(Mode mode, const char* typed,
                            std::optional<dialogs::ReportCaller> report = std::nullopt)
{
    LedgerOptionsWindow* w = LedgerOptionsWindow::open(mode, report);
    waitActive(w);
    w->controls().account.setFocus();
    type(QString::fromLatin1(typed));
    press(Qt::Key_Return);
    return w;
}

QLineEdit* accountBox(LedgerOptionsWindow* w)
{
    return &w->controls().account;
}

void ok(LedgerOptionsWindow* w)
{
    w->controls().ok.click();
    QCoreApplication::processEvents();
}

// The same, then OK.
void okOnOptions(Mode mode, const char* typed,
                 std::optional<dialogs::ReportCaller> report = std::nullopt)
{
    ok(chosen(mode, typed, report));
}

// Ravi's account ledger, shown by the menu's options over their period, the whole year (they
// stay open).
ReportWindow* ravisLedgerFromOptions()
{
    okOnOptions(Mode::Report, "Ravi", dialogs::ReportCaller::AccountLedger);
    ReportWindow* ledger = report("FRMOLED");
    if (ledger) {
        EXPECT_TRUE(heading(ledger, "LBLHD2").startsWith(" ACCOUNT : Ravi Traders"));
    }
    return ledger;
}

QString printedLedger()
{
    QFile file(exchange::ledgerTextPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

int rowWith(ReportWindow* w, const QString& text)
{
    for (int r = 1; r < w->grid()->rows(); ++r)
        if (w->grid()->text(r, 1) == text)
            return r;
    return 0;
}

}  // namespace

TEST(LedgersApart, AnotherLedgerOpenedBesideTheAccountLedgerLeavesItsAccountAlone)
{
    struct Case {
        const char* window;
        std::function<void()> open;
        const char* account;  // what the other window's heading names
    };
    const Case cases[] = {
        {"FRMOLED_BL", [] { okOnOptions(Mode::Party, "State"); }, "State Bank"},
        {"FRMLEDGER",
         [] {
             LedgerOptionsWindow::find(Mode::Report)->close();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
             okOnOptions(Mode::Report, "State", dialogs::ReportCaller::LedgerWithItems);
         },
         "State Bank"},
        {"FRMBK", [] { openBankBook(); }, "Bank Accounts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        Books books;
        OpenPeriod dates{"01/04/2024", "31/03/2025"};  // the date dialog asks for the year too
        ReportWindow* ledger = ravisLedgerFromOptions();
        ASSERT_NE(ledger, nullptr);

        c.open();
        ReportWindow* other = report(c.window);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(heading(other, "LBLHD2").startsWith(QStringLiteral(" ACCOUNT : ") + c.account))
            << heading(other, "LBLHD2").toStdString();
        waitActive(other);

        // Coming back to the account ledger fills it again: for its own account still.
        waitActive(ledger);
        EXPECT_TRUE(heading(ledger, "LBLHD2").startsWith(" ACCOUNT : Ravi Traders"))
            << heading(ledger, "LBLHD2").toStdString();
        EXPECT_TRUE(heading(ledger, "LBLHD4").endsWith("CLOSING BALANCE 450.00 Dr."))
            << heading(ledger, "LBLHD4").toStdString();
        ledger->button("Command1")->click();
        EXPECT_TRUE(printedLedger().contains("ACCOUNT : Ravi Traders"));
        EXPECT_TRUE(heading(other, "LBLHD2").startsWith(QStringLiteral(" ACCOUNT : ") + c.account));
    }
}

TEST(LedgersApart, AListsDrillDownShowsTheLedgerOverTheDateDialogsPeriodNotTheOptions)
{
    struct Case {
        const char* list;  // the group's accounts, reached from the list that opens them
        std::function<void()> open;
    };
    const Case cases[] = {
        {"FRMTRIALEN",
         [] {
             openTrialBalance();
             ReportWindow* trial = report("FRMTRIAL");
             enterOnRow(trial, rowWith(trial, "Sundry Debtors"));
         }},
        {"FRMDBEN",
         [] {
             openDayBook();
             ReportWindow* dayBook = report("FRMDB");
             enterOnRow(dayBook, rowWith(dayBook, "Sundry Debtors"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        Books books;
        OpenPeriod dates{"01/04/2024", "31/03/2025"};  // the date dialog asks for the year too
        ReportWindow* ledger = ravisLedgerFromOptions();
        ASSERT_NE(ledger, nullptr);
        EXPECT_TRUE(heading(ledger, "LBLHD2").endsWith("FROM 01-Apr-2024 TO 31-Mar-2025"));

        // The date dialog now asks for the first four days only.
        dates.set("01/04/2024", "04/04/2024");
        c.open();
        ReportWindow* accounts = report(c.list);
        ASSERT_NE(accounts, nullptr);
        const int ravi = rowWith(accounts, "Ravi Traders");
        ASSERT_GT(ravi, 0);
        enterOnRow(accounts, ravi);

        ASSERT_EQ(ReportWindow::find("FRMOLED"), ledger);
        EXPECT_TRUE(heading(ledger, "LBLHD2").startsWith(" ACCOUNT : Ravi Traders"));
        EXPECT_TRUE(heading(ledger, "LBLHD2").endsWith("FROM 01-Apr-2024 TO 04-Apr-2024"))
            << heading(ledger, "LBLHD2").toStdString();
        EXPECT_TRUE(heading(ledger, "LBLHD4").endsWith("CLOSING BALANCE 650.00 Dr."))
            << "the receipt of the 5th is after the period";
        EXPECT_NE(LedgerOptionsWindow::find(Mode::Report), nullptr);
    }
}

TEST(LedgersApart, EachLedgerOptionsWindowKeepsTheAccountTakenInIt)
{
    Books books;
    LedgerOptionsWindow* menu = chosen(Mode::Report, "Ravi", dialogs::ReportCaller::AccountLedger);
    ASSERT_EQ(accountBox(menu)->text(), "Ravi Traders");
    LedgerOptionsWindow* party = chosen(Mode::Party, "State");
    ASSERT_EQ(accountBox(party)->text(), "State Bank");

    // Back in the menu's options, the box shows its own account and OK opens its ledger.
    waitActive(menu);
    accountBox(menu)->setFocus();
    EXPECT_EQ(accountBox(menu)->text(), "Ravi Traders");
    ok(menu);
    ReportWindow* ledger = report("FRMOLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_TRUE(heading(ledger, "LBLHD2").startsWith(" ACCOUNT : Ravi Traders"))
        << heading(ledger, "LBLHD2").toStdString();

    waitActive(party);
    accountBox(party)->setFocus();
    EXPECT_EQ(accountBox(party)->text(), "State Bank");
}
