// The ledgers' prints, figure by figure: a customer's April with a challan of a lakh and a
// quarter, printed by PRINT of the account ledger (its text printout) and of the ledger with
// items (its layout in the preview), each amount, balance and total read back in the form its
// window writes it (the account ledger's amount text in lakhs, the ledger with items' printout
// mask grouped in threes).
#include "ui/kit/report_window.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"

#include "exchange/textprint/ledger_text.h"
#include "print/engine/preview_window.h"
#include "support/ledger_books.h"
#include "support/page_texts.h"
#include "support/qt_print.h"
#include "support/report_windows.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

struct Books : LedgerBooks {
    Books() { post(file, {"Ravi Traders", QDate(2024, 4, 10), "CHALLAN", 9, 125000, 0}); }
};

// The options' account typed and OK pressed: the ledger the options were asked for.
void chooseRavi()
{
    LedgerOptionsWindow* w = LedgerOptionsWindow::find(LedgerOptionsWindow::Mode::Report);
    ASSERT_NE(w, nullptr);
    waitActive(w);
    w->controls().account.setFocus();
    type(QStringLiteral("Ravi"));
    press(Qt::Key_Return);
    w->controls().ok.click();
}

// The line of LEDGER.txt holding `text`, its fields between the frame's bars, trimmed.
QStringList ledgerFields(const QString& text)
{
    QFile file(exchange::ledgerTextPath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")))
        if (line.contains(text)) {
            QStringList fields = line.split(u'|');
            for (QString& f : fields)
                f = f.trimmed();
            return fields;
        }
    return {};
}

// PRINT of the ledger `window` showing Ravi's April: each amount as the account ledger
// writes it.
void expectRavisLedgerPrintout(const char* window)
{
    SCOPED_TRACE(window);
    ReportWindow* ledger = report(window);
    ASSERT_NE(ledger, nullptr);
    ledger->button("Command1")->click();
    const struct {
        const char* line;
        int field;
        const char* text;
    } rows[] = {
        {"10-04-2024", 5, "1,25,000.00"},  // debit
        {"10-04-2024", 6, "0.00"},         // credit, the side it does not post to
        {"10-04-2024", 7, "1,25,450.00"},  // balance, without its side
        {"05-04-2024", 5, "0.00"},        {"05-04-2024", 6, "200.00"},
        {"TOTAL", 2, "1,25,550.00"},      {"TOTAL", 3, "200.00"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.line) + " field " + std::to_string(r.field));
        EXPECT_EQ(ledgerFields(QString::fromLatin1(r.line)).value(r.field), r.text);
    }
    EXPECT_EQ(ledgerFields("CLOSING BALANCE").value(0), "CLOSING BALANCE 1,25,450.00 Dr.");
    EXPECT_EQ(ledgerFields("OPENING BALANCE").value(0), "OPENING BALANCE 100.00 Dr.");
    // The head: the title in its place, the account and the period the ledger was filled for.
    QFile file(exchange::ledgerTextPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QString(54, u' ') + QStringLiteral("ACCONT LEDGER")));
    QString account;
    for (const QString& l : lines)
        if (l.contains(QStringLiteral("ACCOUNT : ")) && account.isEmpty())
            account = l;
    const QRegularExpression head(
        QStringLiteral("^    ACCOUNT : Ravi Traders {92}From "
                       "\\d\\d/\\d\\d/\\d{4} to \\d\\d/\\d\\d/\\d{4}$"));
    EXPECT_TRUE(head.match(account).hasMatch()) << account.toStdString();
}

}  // namespace

TEST(LedgerPrintsSweep, TheAccountLedgersPrintoutCarriesEachAmountAsItsWindowWritesIt)
{
    Books books;
    LedgerOptionsWindow::open(LedgerOptionsWindow::Mode::Report,
                              dialogs::ReportCaller::AccountLedger);
    chooseRavi();
    expectRavisLedgerPrintout("FRMOLED");
}

// The sale entry's party ledger of the same April prints as the account ledger does.
TEST(LedgerPrintsSweep, ThePartyLedgerOfTheSalePrintsEachAmountAsTheAccountLedgerDoes)
{
    Books books;
    auto* options = LedgerOptionsWindow::open(LedgerOptionsWindow::Mode::Party);
    waitActive(options);
    QTest::keyClicks(&options->controls().account, QStringLiteral("Ravi Traders"));
    options->ok();
    QCoreApplication::processEvents();
    expectRavisLedgerPrintout("FRMOLED_BL");
}

TEST(LedgerPrintsSweep, TheLedgerWithItemsPrintCarriesEachAmountInItsColumnsMask)
{
    Books books;
    ASSERT_EQ(runCommand("ULEDI"), CommandResult::Opened);
    chooseRavi();
    ReportWindow* items = report("FRMLEDGER");
    ASSERT_NE(items, nullptr);
    items->button("Command1")->click();
    print::PreviewWindow* preview = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<print::PreviewWindow*>(top); p && p->isVisible())
            preview = p;
    ASSERT_NE(preview, nullptr);
    const print::PageDocument& doc = preview->document();
    const QStringList printed = pageTexts(doc);
    const qsizetype challan = printed.indexOf("10.4.2024");
    ASSERT_GE(challan, 0) << printed.join('|').toStdString();
    EXPECT_EQ(printed.mid(challan, 6),
              QStringList({"10.4.2024", "CHALLAN", "9", "CASH", "125,000.00", "0.00"}))
        << printed.join('|').toStdString();
    // The balance with its side grows its box to a second line where it is wider than it.
    QString balance;
    for (const print::DrawOp& op : doc.pages.front().ops)
        if (const auto* t = std::get_if<print::TextOp>(&op);
            t && t->origin.control == QLatin1String("Text11") && t->origin.row == 5)
            balance += (balance.isEmpty() ? QString() : QStringLiteral(" ")) + t->text;
    EXPECT_EQ(balance, "125,450.00 Dr.");
    EXPECT_EQ(drawnText(doc, "LBLDBTOT"), "125,550.00");
    EXPECT_EQ(drawnText(doc, "LBLCBTOT"), "200.00");
    EXPECT_EQ(drawnText(doc, "LBLHD4").replace(u'|', u' ').simplified(),
              "OPENING BALANCE 100.00 Dr.");
    EXPECT_EQ(drawnText(doc, "LBLHD5").replace(u'|', u' ').simplified(),
              "CLOSING BALANCE 125,450.00 Dr.");
    preview->close();
}

// The bank book of the same April, the bank paying out a lakh and a quarter: its amounts in the
// printout mask, the running balance with its side.
TEST(LedgerPrintsSweep, TheBankBooksPrintoutCarriesEachAmountAsItsWindowWritesIt)
{
    Books books;
    post(books.file, {"State Bank", QDate(2024, 4, 12), "PAYMENT", 3, 0, 125000, "Rent"});
    OpenPeriod dates{"01/04/2024", "31/03/2025"};  // the date dialog's
    openBankBook();
    ReportWindow* bank = report("FRMBK");
    ASSERT_NE(bank, nullptr);
    bank->button("Command1")->click();
    const struct {
        const char* line;
        int field;
        const char* text;
    } rows[] = {
        {"12-04-2024", 5, "0.00"},           {"12-04-2024", 6, "125,000.00"},
        {"12-04-2024", 7, "123,800.00 Cr."}, {"05-04-2024", 5, "200.00"},
        {"05-04-2024", 7, "1,200.00 Dr."},   {"TOTAL", 2, "200.00"},
        {"TOTAL", 3, "125,000.00"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.line) + " field " + std::to_string(r.field));
        EXPECT_EQ(ledgerFields(QString::fromLatin1(r.line)).value(r.field), r.text);
    }
    EXPECT_EQ(ledgerFields("OPENING BALANCE").value(0), "OPENING BALANCE 1,000.00 Dr.");
    EXPECT_EQ(ledgerFields("CLOSING BALANCE").value(0), "CLOSING BALANCE 123,800.00 Cr.");
}
