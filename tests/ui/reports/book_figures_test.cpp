// The total labels of the books, trial balances, day books and stock ledger in the form each
// window names: the amount text (Indian grouping) or the mask "##,#0.00" (grouped in threes,
// a digit before the point), on a year saved by the stores.
#include "engine/vouchers/voucher_store.h"
#include "support/report_windows.h"
#include "support/signed_bills.h"
#include "support/test_settings.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/kit/window_openers.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/reports/trial_windows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include <functional>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Ink 125000 sold to Ravi Stores, 0.5 received in CASH, 125000.5 put into State Bank from
// CASH, and 125000 Ink bought from Gupta Traders at 0.01 (1250).
struct YearBooks : SettledBooks {
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{"01/04/2024", "31/03/2025"};  // the date dialog's

    // The bank account is added before the contra that names it, and the receipt follows the bill
    // it is set against. The amounts pass one lakh so that the two forms can be told apart: 125000
    // reads 1,25,000.00 in Indian grouping and 125,000.00 under the mask.
    YearBooks()
    {
        test::session().USER_TYPE = QStringLiteral("SADM");
        test::session().COMP_N = QStringLiteral("Ganesh General Store");
        addAccounts(file, {{"State Bank", "Bank Accounts"}});
        const auto& sale = entry::kSaleKind;
        EXPECT_TRUE(
            saveBill(sale, kindBill(sale, 1, {pricedLine(sale, "Ink", 1, 125000, 0)})).saved);
        EXPECT_TRUE(receive(1, {{1, 0.5}}).ok);
        // CASH holds only the 0.5 received when it pays out 125000.5, so it ends 125000 in credit
        // and stands on the credit side of the totals.
        vouchers::Voucher contra = makeVoucher(
            vouchers::VoucherKindId::Contra, 1, kSaleDate,
            {voucherLine("D", "State Bank", 125000.5), voucherLine("C", "CASH", 125000.5)});
        const vouchers::StoreResult deposited =
            vouchers::VoucherStore(vouchers::VoucherKindId::Contra).save(contra);
        EXPECT_TRUE(deposited.ok) << deposited.message.toStdString();
        const auto& purchase = entry::kPurchaseKind;
        const entry::SaveResult bought = saveBill(
            purchase, kindBill(purchase, 1, {pricedLine(purchase, "Ink", 125000, 0.01, 0)}));
        EXPECT_TRUE(bought.saved) << bought.message.toStdString();
    }
};

// Runs the opener, then looks the window up by name, so a case needs only the two. The callers
// check the result for null before they read a label.
ReportWindow* opened(const std::function<void()>& open, const char* window)
{
    open();
    return report(window);
}

// The ledgers of the year's customer over the year.
void ravisLedger()
{
    openAccountLedger(QStringLiteral("Ravi Stores"), LedgerPeriod::DateDialog);
}

// The period is passed in here, while the plain ledger above takes it from the date dialog that
// YearBooks has set.
void ravisLedgerWithItems()
{
    openLedgerWithItems(QStringLiteral("Ravi Stores"), "01/04/2024", "31/03/2025");
}

// Qt holds a deferred delete until an event loop runs, and none runs between two cases. Delivering
// it here gets rid of the closed window before the next case looks one up; `w` must not be used
// afterwards.
void closed(ReportWindow* w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString caption(ReportWindow* w, const char* label)
{
    return w->label(QString::fromLatin1(label))->text();
}

}  // namespace

TEST(BookFigures, EachWindowsTotalLabelsStandInTheFormItNames)
{
    // Debits: Ravi Stores 124999.5, State Bank 125000.5, Purchase Account 1250 (251250);
    // credits: Sales Account 125000, CASH 125000, Gupta Traders 1250 (251250).
    struct Case {
        const char* window;
        std::function<void()> open;
        const char* debit;
        const char* credit;
    };
    // The one-sided books show which figure each total is. The debtors' day book nets Ravi Stores
    // to 125000 - 0.5 = 124999.5, while his own ledger keeps both sides, 125000 and 0.5. The stock
    // ledger totals quantities, not money: 125000 Ink in and 1 out.
    const Case cases[] = {
        {"FRMTRIAL", [] { openTrialBalance(); }, "2,51,250.00", "2,51,250.00"},
        {"FRMTRIALDET", [] { openTrialBalanceByAccounts(); }, "251,250.00", "251,250.00"},
        {"FRMDB", [] { openDayBook(); }, "251,250.00", "251,250.00"},
        {"FRMDBDET", [] { openDayBookByAccounts(); }, "251,250.00", "251,250.00"},
        {"FRMDBEN", [] { openDayBookGroup(QStringLiteral("Sundry Debtors")); }, "124,999.50",
         "0.00"},
        {"FRMBK", [] { openBankBook(); }, "125,000.50", "0.00"},
        {"FRMOLED", ravisLedger, "1,25,000.00", "0.50"},
        {"FRMSTLED", [] { openStockLedgerOf(QStringLiteral("Ink"), {}); }, "125,000.00", "1.00"},
    };
    YearBooks books;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ReportWindow* w = opened(c.open, c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(caption(w, "LBLDBTOT").toStdString(), c.debit);
        EXPECT_EQ(caption(w, "LBLCBTOT").toStdString(), c.credit);
        closed(w);
    }
}

// The grids are built to a fixed size and numbered to the end, whatever the statement fills. The
// small books leave most rows blank, so a number in the last row cannot come from the fill.
TEST(BookFigures, EachWindowNumbersTheRowsOfItsGridHoweverFewItFills)
{
    struct Case {
        const char* window;
        std::function<void()> open;
        int rows;           // the heading row included
        bool letterSearch;  // a letter no row begins with leaves the last row current
    };
    const Case cases[] = {
        {"FRMTRIAL", [] { openTrialBalance(); }, 2000, true},
        {"FRMTRIALDET", [] { openTrialBalanceByAccounts(); }, 2000, true},
        {"FRMTRIALEN",
         [] {
             openGroupBalance(QStringLiteral("Sundry Debtors"), GroupBalanceCaller::TrialBalance);
         },
         2000, true},
        {"FRMDB", [] { openDayBook(); }, 2000, true},
        {"FRMDBDET", [] { openDayBookByAccounts(); }, 2000, true},
        {"FRMDBEN", [] { openDayBookGroup(QStringLiteral("Sundry Debtors")); }, 2000, true},
        {"FRMPL", [] { openProfitAndLoss(); }, 2000, true},
        {"FRMABL", [] { openBalanceSheet(); }, 2000, true},
        {"FRMBK", [] { openBankBook(); }, 5000, false},
        {"FRMOLED", ravisLedger, 5000, false},
        {"FRMLEDGER", ravisLedgerWithItems, 105, false},
    };
    YearBooks books;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ReportWindow* w = opened(c.open, c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->grid()->rows(), c.rows);
        // Row 0 is the heading, so a grid of 2000 rows ends at row 1999, which must read "1999" in
        // its first column; the one of 105 ends at 104.
        EXPECT_EQ(w->grid()->text(c.rows - 1, 0), QString::number(c.rows - 1));
        EXPECT_LT(filledRows(w), 20) << "the fill itself is short";
        if (c.letterSearch) {
            w->grid()->setFocus();
            // No row text starts with "~", so the search runs through the whole grid and stops on
            // its last row instead of staying where it began.
            QTest::keyClicks(w->grid(), "~");
            EXPECT_EQ(w->grid()->row(), c.rows - 1);
        }
        closed(w);
    }
}
