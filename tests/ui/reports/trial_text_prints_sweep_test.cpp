// The trial balances' printouts, figure by figure: a balance of more than a lakh printed by
// PRINT of the window that lists it, each amount and each total in the form its window gives
// it (the amount text in lakhs, the printout mask grouped in threes, a difference as its plain
// number), read back from TRAIL.txt line by line.
#include "engine/masters/account.h"
#include "exchange/textprint/grid_report.h"
#include "support/report_windows.h"
#include "support/trial_books.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/kit/report_window.h"
#include "ui/kit/window_openers.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/trial_windows.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

QStringList printedLines()
{
    QFile file(exchange::gridReportPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
}

// A line that begins with `first` (after the margin and the frame) holds `figures`.
struct Printed {
    const char* first;
    const char* figures;
};

void check(const char* window, std::initializer_list<Printed> rows)
{
    ReportWindow* w = report(window);
    ASSERT_NE(w, nullptr) << window;
    w->button("Command1")->click();
    const QStringList lines = printedLines();
    for (const Printed& p : rows) {
        SCOPED_TRACE(std::string(window) + " " + p.first);
        QString line;
        for (const QString& l : lines)
            if (l.trimmed().startsWith(QStringLiteral("|  ") + QString::fromLatin1(p.first)))
                line = l;
        ASSERT_FALSE(line.isEmpty()) << "not printed";
        QStringList cells = line.split(QLatin1Char('|'));
        QStringList figures;
        for (int i = 2; i < cells.size(); ++i)
            figures << cells[i].trimmed();
        while (!figures.isEmpty() && figures.back().isEmpty())
            figures.removeLast();
        EXPECT_EQ(figures.join(QLatin1Char('/')), QString::fromLatin1(p.figures));
    }
}

}  // namespace

// Sita Stores owes 1,26,234.50 after a sale of a lakh and a quarter; Ravi Traders is 50.00 in
// credit, Mohan Agencies 800.00 (his opening), the bank 650.00 in debit.
TEST(TrialTextPrintsSweep, EveryAmountAndTotalOfTheTrialBalancesPrintsInItsWindowsForm)
{
    TrialBooks books;
    post(books.file, {"Sita Stores", QDate(2024, 4, 10), "SALES", 5, 125000, 0});
    openTrialBalance();
    check("FRMTRIAL", {{"Bank Accounts", "650.00"},
                       {"Sundry Creditors", "/800.00"},
                       {"Sundry Debtors", "1,26,184.50"},
                       {"DIFFERENCE IN OB", "/1,26,034.50"},
                       {"TOTAL", "1,26,834.50/1,26,834.50"}});
    keyOnCell(report("FRMTRIAL"), 1, 1, Qt::Key_F2);
    check("FRMTRIALDET", {{"Mohan Agencies", "/800.00"},
                          {"Ravi Traders", "/50.00"},
                          {"Sita Stores", "1,26,234.50"},
                          {"State Bank", "650.00"},
                          {"DIFFERENCE IN OB", "/1,26,034.50"},
                          {"TOTAL", "126,884.50/126,884.50"}});
    // The debtors' group balance, by Enter on its row of the trial balance.
    keyOnCell(report("FRMTRIAL"), 3, 1, Qt::Key_Return);
    check("FRMTRIALEN", {{"Ravi Traders", "/50.00"},
                         {"Sita Stores", "1,26,234.50"},
                         {"TOTAL", "1,26,234.50/50.00"}});
}

// The day book of the same books: each group's movement of the period and the totals in the
// printout mask (grouped in threes), their difference as its plain number.
TEST(TrialTextPrintsSweep, EveryAmountAndTotalOfTheDayBookPrintsInItsWindowsForm)
{
    TrialBooks books;
    post(books.file, {"Sita Stores", QDate(2024, 4, 10), "SALES", 5, 125000, 0});
    openDayBook();
    check("FRMDB", {{"Bank Accounts", "650.00"},
                    {"Sundry Debtors", "126,084.50"},
                    {"DIFFERENCE IN TOTAL", "/126734.5"},
                    {"TOTAL", "126,734.50/126,734.50"}});
}

// The balance sheet of an owner's capital of a lakh and a quarter, all of it in cash: each side's
// line ends in its amount text in lakhs, and the totals print as the window shows them.
TEST(TrialTextPrintsSweep, EveryAmountAndTotalOfTheBalanceSheetPrintsInItsWindowsForm)
{
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{"01/04/2024", "30/09/2024"};
    test::session().COMP_N = kTrialCompany;
    masters::Account owner;
    owner.NAME = QStringLiteral("Owner");
    owner.AC_GROUP = QStringLiteral("Capital");
    owner.UN_GROUP = QStringLiteral("Capital A/C");
    owner.OP_BAL_CR = 125000;
    ASSERT_EQ(test::told(masters::saveAccount(test::workingBooks(), owner, {})), QString());
    masters::Account cash;
    cash.NAME = QStringLiteral("Cash Box");
    cash.AC_GROUP = QStringLiteral("Cash in Hand");
    cash.UN_GROUP = QStringLiteral("Current Assets");
    ASSERT_EQ(test::told(masters::saveAccount(test::workingBooks(), cash, {})), QString());
    post(file, {"Cash Box", QDate(2024, 6, 2), "RECEIVE", 1, 125000, 0, "Owner"});
    ASSERT_TRUE(WindowOpeners::open("FRMABL"));
    ReportWindow* w = report("FRMABL");
    ASSERT_NE(w, nullptr);
    w->button("Command1")->click();
    QStringList capital, total;
    for (const QString& line : printedLines()) {
        if (line.contains(QStringLiteral("Capital Account")))
            capital = line.split(u'|');
        if (line.trimmed().startsWith(QStringLiteral("|  TOTAL")))
            total = line.split(u'|');
    }
    ASSERT_GE(capital.size(), 3) << printedLines().join('\n').toStdString();
    EXPECT_TRUE(capital[1].trimmed().endsWith(QStringLiteral(" 1,25,000.00")))
        << capital[1].toStdString();
    EXPECT_TRUE(capital[2].trimmed().endsWith(QStringLiteral(" 1,25,000.00")))
        << capital[2].toStdString();
    ASSERT_GE(total.size(), 4);
    EXPECT_EQ(total[2].trimmed(), "1,25,000.00");
    EXPECT_EQ(total[3].trimmed(), "1,25,000.00");
}

// The profit and loss account printed by its PRINT: the trial balance's page head, word for
// word and in its places, above the account's two sides.
TEST(TrialTextPrintsSweep, TheProfitAndLossPrintoutCarriesTheTrialBalancesHead)
{
    TrialBooks books;
    openProfitAndLoss();
    ReportWindow* w = report("FRMPL");
    ASSERT_NE(w, nullptr);
    w->button("Command1")->click();
    const QStringList lines = printedLines();
    ASSERT_GE(lines.size(), 12) << lines.join('\n').toStdString();
    struct Line {
        int at;
        const char* text;  // without blanks at either end
    };
    const Line rows[] = {
        {0, "Ganesh General Store"},          {1, ""}, {2, "TRAIL BALANCE"}, {3, ""},
        {4, "From 01/04/2024 to 05/04/2025"}, {5, ""}, {6, "ALL GROUP"},
    };
    for (const Line& r : rows) {
        SCOPED_TRACE(r.at);
        EXPECT_EQ(lines[r.at].trimmed(), QString::fromLatin1(r.text));
    }
    EXPECT_TRUE(lines[6].startsWith(QString(10, u' ') + QStringLiteral("ALL GROUP")));
    EXPECT_TRUE(lines[7].trimmed().startsWith(QStringLiteral("==="))) << "a rule line";
    EXPECT_TRUE(lines[8].trimmed().startsWith(QStringLiteral("|  D E B I T         (Rs.)")))
        << lines[8].toStdString();
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Profit & Loss A/c")))
        << "the window's own heading is not printed";
    bool total = false;
    for (const QString& l : lines)
        total = total || l.trimmed().startsWith(QStringLiteral("|  TOTAL"));
    EXPECT_TRUE(total) << "the closing TOTAL line";
}

// The day book's second levels of the same books, by F2 (every account) and by Enter on the
// debtors' row (that group's accounts): each printout under the day book's title and its scope,
// the balances masked or plain as each window writes them, the totals grouped in threes.
TEST(TrialTextPrintsSweep, EveryAmountOfTheDayBooksSecondLevelsPrintsInItsWindowsForm)
{
    TrialBooks books;
    post(books.file, {"Sita Stores", QDate(2024, 4, 10), "SALES", 5, 125000, 0});
    openDayBook();
    keyOnCell(report("FRMDB"), 1, 1, Qt::Key_F2);
    const auto head = [](const char* title, const char* scope) {
        const QStringList lines = printedLines();
        ASSERT_GE(lines.size(), 7);
        EXPECT_EQ(lines[2].trimmed(), QString::fromLatin1(title));
        EXPECT_EQ(lines[6].trimmed(), QString::fromLatin1(scope));
    };
    check("FRMDBDET", {{"Mohan Agencies", "/800.00"},
                       {"Ravi Traders", "/50.00"},
                       {"Sita Stores", "126,234.50"},
                       {"State Bank", "650.00"},
                       {"DIFFERENCE IN TOTAL", "/126034.5"},
                       {"TOTAL", "126,884.50/126,884.50"}});
    {
        SCOPED_TRACE("FRMDBDET head");
        head("DAY BOOK", "ALL GROUP");
    }
    keyOnCell(report("FRMDB"), 2, 1, Qt::Key_Return);
    check("FRMDBEN",
          {{"Ravi Traders", "/50"}, {"Sita Stores", "126234.5"}, {"TOTAL", "126,234.50/50.00"}});
    {
        SCOPED_TRACE("FRMDBEN head");
        head("DAY BOOK", "Sundry Debtors");
    }
}
