// Enter on a bank book or ledger row opens the document the row names in its own window, under
// every type name the postings have been written with.

#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/page_texts.h"
#include "support/recording_output.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/dialogs/date_range_dialog.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/shell/menu_tree.h"
#include "ui/vouchers/voucher_window.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

// Inside the session's year of 01/04/2024 to 31/03/2025, so the ledgers opened over that year
// include the vouchers.
const QDate kDay(2024, 6, 10);

// Stores vouchers in the working books, opens a ledger on them and follows Enter from a row into
// the voucher window. Helpers that find a row return 0, the heading row, when nothing matches; a
// test that checks for a row above 0 therefore stops before pressing Enter there.
class LedgerDrillDown : public MasterWindowTest {
protected:
    // Reads the controls of the fixture's current `window`, so a voucher window has to be
    // activated first; shownVoucher does that.
    VoucherWindow::Controls voucherControls() const { return controlsOf<VoucherWindow>(window); }
    LedgerDrillDown()
    {
        addVoucherAccounts(file);
        addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::settings().D_FNY_DT = 1;
    }
    // The windows go first and their deferred deletes are delivered at once, so each is destroyed
    // while the settings and session it was opened under still stand. Only then are those reset
    // for the next test.
    ~LedgerDrillDown() override
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::resetSettingsAndSession();
    }

    // Cash is debited and State Bank credited with the same amount, so one contra shows both in
    // the bank book and in the ledger of Cash. A failed save ends only this helper, as a gtest
    // ASSERT returns from the function it stands in.
    void storeContra(qint64 number, double amount = 300)
    {
        vouchers::Voucher v = makeVoucher(VoucherKindId::Contra, number, kDay,
                                          {voucherLine("D", "Cash", amount, "", "cash drawn"),
                                           voucherLine("C", "State Bank", amount)});
        ASSERT_TRUE(vouchers::VoucherStore(VoucherKindId::Contra, test::workingBooks()).save(v).ok);
    }
    void storeReceipt(qint64 number)
    {
        vouchers::Voucher v = makeVoucher(VoucherKindId::Receipt, number, kDay,
                                          {vouchers::receiptLine("CHEQUE", 250)});
        // The party, the account paid into and the sum are kept in the receipt part, apart from
        // the voucher lines; the 250 must agree with the cheque line above.
        v.receipt.party = QStringLiteral("Ravi Stores");
        v.receipt.payMode = QStringLiteral("State Bank");
        v.receipt.received = 250;
        const vouchers::StoreResult r = vouchers::VoucherStore(VoucherKindId::Receipt, test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }

    // The bank book over the year, as UTILITY > BANK RECONSILLATION opens it.
    ui::ReportWindow* bankBook()
    {
        EXPECT_EQ(ui::runCommand("UBR"), ui::CommandResult::Opened);
        auto* dialog = ui::Windows::findNamed<ui::DateRangeDialog>("FRMDT");
        // The dialog is looked for by name first, and among the shown windows if that finds
        // nothing. When neither has it, null goes back to the caller, whose own check ends the
        // test.
        if (!dialog)
            dialog = qobject_cast<ui::DateRangeDialog*>(shownWindow("FRMDT"));
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        dialog->okButton()->click();
        return report("FRMBK");
    }
    // The first grid row with a cell reading `text`; 0 when none.
    static int rowWith(ui::ReportWindow* w, const QString& text)
    {
        for (int r = 1; r < w->grid()->rows(); ++r)
            for (int c = 0; c < w->grid()->cols(); ++c)
                if (w->grid()->text(r, c).trimmed() == text)
                    return r;
        return 0;
    }
    // The row of the contra numbered `number`; 0 when none.
    static int contraRow(ui::ReportWindow* w, qint64 number)
    {
        for (int r = 1; r < w->grid()->rows(); ++r)
            if (w->grid()->text(r, 2).trimmed() == "CONTRA" &&
                w->grid()->text(r, 3).trimmed() == QString::number(number))
                return r;
        return 0;
    }
    // Does not open anything: it finds the window the drill-down should have opened and makes it
    // the one voucherControls reads.
    VoucherWindow* shownVoucher(VoucherKindId kind)
    {
        VoucherWindow* w = VoucherWindow::find(kind);
        EXPECT_NE(w, nullptr);
        if (w)
            activate(w);
        return w;
    }
};

}  // namespace

TEST_F(LedgerDrillDown, ABankBookRowOpensItsContraOrReceiptOnThatVoucher)
{
    storeContra(7);
    storeReceipt(8);
    ui::ReportWindow* book = bankBook();
    ASSERT_NE(book, nullptr);
    // Both rows are found before the first Enter, and the book stays open behind the contra, so
    // the second drill-down starts from the same grid.
    const int contraRow = rowWith(book, QStringLiteral("CONTRA"));
    const int receiptRow = rowWith(book, QStringLiteral("RECEIVE"));
    ASSERT_GT(contraRow, 0);
    ASSERT_GT(receiptRow, 0);

    enterOnRow(book, contraRow);
    VoucherWindow* contra = shownVoucher(VoucherKindId::Contra);
    ASSERT_NE(contra, nullptr);
    EXPECT_EQ(voucherControls().number.text(), "7") << "the drilled number, never a drawn one";
    ASSERT_EQ(contra->voucher().lines.size(), 2u);
    EXPECT_EQ(voucherControls().grid.text(1, 2), "Cash");
    EXPECT_EQ(voucherControls().grid.text(2, 2), "State Bank");

    enterOnRow(book, receiptRow);
    VoucherWindow* receipt = shownVoucher(VoucherKindId::Receipt);
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(voucherControls().number.text(), "8");
    EXPECT_EQ(receipt->voucher().receipt.party, "Ravi Stores");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(LedgerDrillDown, EnterReadsTheRowsTypeAndNumberAndLeavesTheCursorOnTheNumber)
{
    storeContra(7);
    using Caller = ui::DocumentOpeners::Caller;
    // The opener is swapped for one that only records the number and the caller, so no voucher
    // window opens over the ledger and its cursor and colour can be read straight after Enter.
    // set() hands back the former opener, which is put back at the end.
    std::vector<std::pair<qint64, Caller>> opened;
    const ui::DocumentOpeners::Opener old =
        ui::DocumentOpeners::set(books::DocumentKind::Contra, [&opened](qint64 number, Caller by) {
            opened.push_back({number, by});
        });
    // The account ledgers open the contra window itself, the ledger with items and the bank
    // book its older form: each tells the opener who asks.
    struct Case {
        const char* name;
        std::function<void()> open;
        QColor entered;
        Caller caller;
    };
    const std::vector<Case> cases = {
        {"FRMOLED", [] { ui::openAccountLedger("Cash", ui::LedgerPeriod::Options); },
         QColor(125, 125, 255), Caller::Report},
        {"FRMOLED_BL",
         [this] {
             // This ledger is reached by way of the options window: the account is typed as a user
             // would, and OK opens the report.
             auto* options = ui::LedgerOptionsWindow::open(ui::LedgerOptionsWindow::Mode::Party);
             activate(options);
             QTest::keyClicks(&options->controls().account, "Cash");
             options->ok();
         },
         QColor(125, 125, 255), Caller::Report},
        {"FRMBK", [this] { bankBook(); }, QColor(255, 100, 100), Caller::ItemsAndBankLedger},
        {"FRMLEDGER", [] { ui::openLedgerWithItems("Cash", "01/04/2024", "31/03/2025"); },
         QColor(255, 100, 100), Caller::ItemsAndBankLedger},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ui::ReportWindow* ledger = report(c.name);
        ASSERT_NE(ledger, nullptr);
        activate(ledger);
        const int row = rowWith(ledger, QStringLiteral("CONTRA"));
        ASSERT_GT(row, 0);
        opened.clear();
        // Enter is pressed in column 5, away from both type and number, to show that the whole row
        // is read and that the cursor is moved to column 3 and does not merely stay there.
        keyOnCell(ledger, row, 5, Qt::Key_Return);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].first, 7) << "the contra the row names";
        EXPECT_EQ(opened[0].second, c.caller);
        EXPECT_EQ(ledger->grid()->row(), row);
        EXPECT_EQ(ledger->grid()->col(), 3) << "VCH/BILL";
        EXPECT_EQ(ledger->grid()->cellColour(row, 3), c.entered);
        ledger->close();
    }
    ui::DocumentOpeners::set(books::DocumentKind::Contra, old);
}

// The older contra form, reached from the bank book or the ledger with items, reprints its
// compact bill with the amount in words; a two-digit amount's words stand two blanks after
// "Rupees", as on the receipt's bill.
TEST_F(LedgerDrillDown, TheOlderContraReprintsTheWordsOfItsAmountOnItsCompactBill)
{
    // The amounts stand on both sides of the limit: 10 and 99 are the smallest and largest of two
    // digits, 100 the first with a single blank.
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {45, "Rupees  Forty Five only."},
        {10, "Rupees  Ten only."},
        {99, "Rupees  Ninety Nine only."},
        {100, "Rupees One Hundred only."},
        {1000, "Rupees One Thousand only."},
    };
    // Contra n carries the amount of cases[n - 1], so number 1 is for 45 and number 5 for 1000;
    // the loop over the rows below relies on the same pairing.
    for (qint64 n = 1; n <= qint64(std::size(cases)); ++n)
        storeContra(n, cases[n - 1].amount);
    const struct {
        const char* name;
        std::function<void()> open;
    } routes[] = {
        {"FRMBK", [this] { bankBook(); }},
        {"FRMLEDGER", [] { ui::openLedgerWithItems("Cash", "01/04/2024", "31/03/2025"); }},
    };
    RecordingOutput out;
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        route.open();
        ui::ReportWindow* ledger = report(route.name);
        ASSERT_NE(ledger, nullptr);
        for (qint64 n = 1; n <= qint64(std::size(cases)); ++n) {
            SCOPED_TRACE(cases[n - 1].amount);
            // The contra opened in the round before is now the active window, so the ledger is
            // brought back before its row is entered.
            activate(ledger);
            const int row = contraRow(ledger, n);
            ASSERT_GT(row, 0);
            enterOnRow(ledger, row);
            VoucherWindow* contra = shownVoucher(VoucherKindId::Contra);
            ASSERT_NE(contra, nullptr);
            // The contra window may still be open from the last round; the number shows that it
            // has moved on to this voucher before the bill is reprinted.
            ASSERT_EQ(voucherControls().number.text(), QString::number(n));
            // The bill goes to the recorder and not to a printer. Clearing it for each round makes
            // a size of 1 mean that this click printed exactly one bill.
            contra->setPrintOutput(&out);
            out.printed.clear();
            QTest::mouseClick(voucherControls().reprint, Qt::LeftButton);  // REPRINT
            ASSERT_EQ(out.printed.size(), 1u) << shown().join(u'|').toStdString();
            EXPECT_EQ(drawnText(out.printed[0], "LBLnump"), QString::fromLatin1(cases[n - 1].words));
        }
        ledger->close();
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(LedgerDrillDown, IntoAContraWindowWithUnsavedLinesItAsksFirst)
{
    storeContra(7);
    VoucherWindow* contra = VoucherWindow::open(VoucherKindId::Contra);
    activate(contra);
    voucherControls().grid.setFocus();
    voucherControls().grid.setCurrentCell(1, 1);
    // Types a line as a user does: the side, the first letters of the account, then the amount,
    // each ended by Enter. The voucher is left unsaved, which is what brings up the question.
    keys(QStringLiteral("d\ncas\n100\n"));
    ASSERT_TRUE(contra->hasUnsavedLines());

    ui::ReportWindow* book = bankBook();
    ASSERT_NE(book, nullptr);
    // The answer is set before the Enter that brings up the question, as the message is answered
    // while that key is being handled.
    messages->answer(false);
    enterOnRow(book, rowWith(book, QStringLiteral("CONTRA")));
    EXPECT_EQ(shown(), QStringList{"DISCARD THE UNSAVED LINES"});
    EXPECT_TRUE(contra->hasUnsavedLines()) << "No keeps the typed lines";
    EXPECT_NE(contra->voucher().number, 7);

    // Drops the recorded question and the No, so the second Enter gets a Yes. The same window must
    // then show contra 7 with nothing unsaved, the typed line being gone.
    messages->clear();
    enterOnRow(book, rowWith(book, QStringLiteral("CONTRA")));  // Yes
    EXPECT_EQ(contra->voucher().number, 7);
    EXPECT_FALSE(contra->hasUnsavedLines());
}

}  // namespace lekha::test
