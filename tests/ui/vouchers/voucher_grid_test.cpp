// The voucher grid on a small window of its own, driven by keys alone.
#include "ui/vouchers/voucher_grid.h"

#include "engine/db/database.h"
#include "engine/vouchers/voucher_totals.h"
#include "support/ledger_fixture.h"
#include "support/master_waits.h"
#include "support/vouchers.h"
#include "ui/kit/messages.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/masters/product_master_window.h"

#include <QDate>
#include <QPushButton>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

// A window holding a voucher grid and a SAVE button, as the voucher windows hold them.
class GridWindow : public QWidget, public ui::VoucherGridHost {
public:
    // The grid gets the voucher itself and not a copy, as the tests rely on: lines typed into the
    // grid are read back from the voucher member. The window also hands itself over as host, and
    // as Qt parent it owns the grid and the button.
    explicit GridWindow(VoucherKindId kind)
    {
        // Set before the grid is built, because the constructor of the grid is given this voucher
        // and the kind decides what sort of grid it is.
        voucher.kind = kind;
        setObjectName(QStringLiteral("GridWindow"));
        resize(1100, 600);
        grid = new ui::VoucherGrid(voucher, *this, this);
        grid->setGeometry(10, 10, 1080, 400);
        save = new QPushButton(QStringLiteral("SAVE"), this);
        save->setObjectName(QStringLiteral("Command1"));
        save->setGeometry(10, 520, 100, 30);
    }
    // False tells the grid that the user declined and the window stays open. The question ends in
    // a blank, and the tests compare it with that blank included.
    bool quitAsked() override
    {
        if (!ui::ask(QStringLiteral("DO WANT TO QUIT ")))
            return false;
        close();
        return true;
    }
    void focusSave() override { save->setFocus(Qt::OtherFocusReason); }
    // Counted and not acted on, so that a test can tell this call from focusSave: F2 in a receipt
    // ends here, in a journal on SAVE.
    void nextStage() override { ++nexts; }
    // Keeps the last request as account and side joined by a slash, for example "State Bank/C". An
    // empty string means that the dues are hidden or were never asked for.
    void showDues(const QString& account, const QString& side) override
    {
        dues = account + u'/' + side;
    }
    void hideDues() override { dues.clear(); }

    vouchers::Voucher voucher;
    ui::VoucherGrid* grid = nullptr;
    QPushButton* save = nullptr;
    int nexts = 0;
    QString dues;
};

class VoucherGridWindow : public MasterWindowTest {
protected:
    VoucherGridWindow() { addVoucherAccounts(file); }
    // The window is shown and activated before the grid takes the focus, since a widget gets
    // keyboard focus only in the active window. The caller owns the window, which goes when the
    // test's pointer does.
    std::unique_ptr<GridWindow> open(VoucherKindId kind)
    {
        auto w = std::make_unique<GridWindow>(kind);
        w->show();
        activate(w.get());
        w->grid->setFocus();
        return w;
    }
    static void keys(const QString& text)
    {
        for (QChar c : text) {
            if (c == u'\n')
                enter();
            else
                type(QString(c));
        }
    }
};

// Follows one balance through three lines. Debit 1000 makes the grid propose a credit of 1000;
// typing 600 over it leaves 400, which the third line then takes without an amount being typed.
TEST_F(VoucherGridWindow, AThreeLineJournalIsTypedByKeysAlone)
{
    auto w = open(VoucherKindId::Journal);
    keys(QStringLiteral("d\nr\n1000\n\nmonthly rent\n"));  // D Rent 1000, on to row 2
    EXPECT_EQ(w->grid->text(2, 1), "C") << "the side that balances";
    EXPECT_EQ(w->grid->row(), 2);
    keys(QStringLiteral("\ns\n"));  // Enter on the proposed side, State Bank
    EXPECT_EQ(w->grid->text(2, 4), "1000") << "the amount that balances";
    EXPECT_EQ(w->grid->text(2, 7), "Bank Accounts");
    EXPECT_EQ(w->dues, "State Bank/C");
    keys(QStringLiteral("600\n\n\n"));  // the credit, past the reference, ending the line
    EXPECT_EQ(w->grid->text(3, 1), "C");
    // The Enters in turn accept the proposed side, take the account that "mo" finds, accept the
    // proposed 400, and pass the empty reference and narration.
    keys(QStringLiteral("\nmo\n\n\n\n"));  // Mohan Traders takes the 400 left
    EXPECT_EQ(focusName(), "MF2") << "the voucher balances: the cursor waits on the next line";
    EXPECT_EQ(w->grid->row(), 4);
    EXPECT_EQ(w->grid->col(), 1);
    key(Qt::Key_F2);
    EXPECT_EQ(focusName(), "Command1") << "F2 goes on to SAVE";
    ASSERT_EQ(w->voucher.lines.size(), 3u);
    EXPECT_EQ(w->voucher.lines[0].narration, "monthly rent");
    EXPECT_EQ(w->voucher.lines[2].account, "Mohan Traders");
    EXPECT_EQ(w->voucher.lines[2].credit, 400);
    EXPECT_EQ(w->grid->text(3, 4), "400");
    // Typing in the grid fills the lines alone, so number and date are set by hand before
    // checkVoucher looks at the voucher. An empty answer means it has no complaint.
    w->voucher.number = 1;
    w->voucher.date = QDate(2026, 12, 1);
    EXPECT_EQ(vouchers::checkVoucher(w->voucher, {}, {}), "");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(VoucherGridWindow, ATwoLineReceiptIsTypedByKeysAlone)
{
    auto w = open(VoucherKindId::Receipt);
    keys(QStringLiteral("\n\n1500\n12\n"));  // the first payment type, 1500 on bill 12
    EXPECT_EQ(w->grid->text(1, 1), "CASH RECEIVED");
    EXPECT_EQ(w->grid->text(1, 2), "1,500.00");
    EXPECT_EQ(w->grid->row(), 2);
    EXPECT_EQ(w->grid->col(), 1);
    keys(QStringLiteral("ch\n250.5\n\n"));  // the whole rupees only
    EXPECT_EQ(w->grid->text(2, 1), "CHEQUE");
    EXPECT_EQ(w->grid->text(2, 2), "250.00");
    EXPECT_EQ(w->grid->row(), 3);
    ASSERT_EQ(w->voucher.lines.size(), 2u);
    EXPECT_EQ(w->voucher.lines[0].billNumber(), 12);
    // In paise and without the half rupee that was dropped: (1500 + 250) * 100 = 175000. Receipt
    // amounts count on the credit side.
    EXPECT_EQ(vouchers::voucherTotals(w->voucher).creditPaise, 175000);
    key(Qt::Key_F2);
    EXPECT_EQ(w->nexts, 1);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// Every voucher grid: the current cell is RGB(255,100,100) while the grid has the focus, the
// cell the cursor stood on when it first got it included, and white once the grid loses it.
TEST_F(VoucherGridWindow, TheCurrentCellWearsTheCursorColourOnlyWhileTheGridHasTheFocus)
{
    const QColor cursor(255, 100, 100);
    const QColor white(Qt::white);
    for (VoucherKindId kind :
         {VoucherKindId::Payment, VoucherKindId::Receipt, VoucherKindId::Journal,
          VoucherKindId::Contra, VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        SCOPED_TRACE(int(kind));
        auto w = open(kind);  // the grid's first focus, on row 1, column 1
        EXPECT_EQ(w->grid->cellColour(1, 1), cursor) << "the first focus";
        key(Qt::Key_Right);
        EXPECT_EQ(w->grid->col(), 2);
        EXPECT_EQ(w->grid->cellColour(1, 2), cursor);
        EXPECT_EQ(w->grid->cellColour(1, 1), white) << "left by the cursor";
        // The focus has to go to another widget of the same window, so that it is the grid that
        // loses it and not the window.
        w->save->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w->grid->cellColour(1, 2), white) << "the grid left";
        w->grid->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(w->grid->cellColour(1, 2), cursor) << "the grid's focus again";
    }
}

TEST_F(VoucherGridWindow, MessagesGoThroughTheSinkAndTheCursorFollows)
{
    auto w = open(VoucherKindId::Contra);
    // Rows 1 and 2 are empty, so a side typed on row 3 is refused and the cursor goes back one
    // row. The Enter further down is refused on row 2 in the same way and brings it to row 1.
    w->grid->setCurrentCell(3, 1);
    type(QStringLiteral("D"));
    EXPECT_EQ(shown(), QStringList{"INVALID SL.NO1"});
    EXPECT_EQ(w->grid->row(), 2);
    messages->clear();
    keys(QStringLiteral("\n"));  // row 1 is empty too: refused again, cursor on row 1
    // A credit of 900 with no debit against it, so F2 is refused and the focus stays in the grid.
    keys(QStringLiteral("c\ns\n900\n"));
    key(Qt::Key_F2);
    EXPECT_EQ(shown().last(), "DEBIT & CREDIT TOTAL MUST BE EQUAL");
    EXPECT_EQ(focusName(), "MF2");
}

TEST_F(VoucherGridWindow, EscAskedAndAnsweredNoLeavesTheEditingOpen)
{
    auto w = open(VoucherKindId::Payment);
    keys(QStringLiteral("c\n"));
    type(QStringLiteral("s"));
    ASSERT_EQ(focusName(), "Text2");
    // The answer has to be lined up before Esc, because the question is put and answered while
    // that key is being handled.
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(focusName(), "Text2");
    EXPECT_TRUE(w->grid->pickList()->isVisible());
    EXPECT_EQ(w->grid->editor()->text(), "s");
    EXPECT_TRUE(w->isVisible());
}

// Differs from the test above in that no letter was typed, so neither list nor editor was open
// before Esc. Declining opens both, with the editor empty.
TEST_F(VoucherGridWindow, APaymentsDeclinedEscOnTheAccountCellOpensItsListAndEditor)
{
    auto w = open(VoucherKindId::Payment);
    keys(QStringLiteral("c\n"));  // on to the account cell, nothing typed
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_EQ(focusName(), "Text2");
    EXPECT_TRUE(w->grid->pickList()->isVisible());
    EXPECT_EQ(w->grid->editor()->text(), "");
    EXPECT_EQ(w->grid->col(), 2);
}

TEST_F(VoucherGridWindow, EnterOnTheNextLineOfABalancedJournalGoesToSave)
{
    auto w = open(VoucherKindId::Journal);
    keys(QStringLiteral("d\nr\n1000\n\n\n\ns\n\n\n\n"));  // Rent 1000 to State Bank
    ASSERT_EQ(focusName(), "MF2") << "the cursor waits on the next line";
    ASSERT_EQ(w->grid->row(), 3);
    enter();
    EXPECT_EQ(focusName(), "Command1");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(VoucherGridWindow, ANewAccountFromTheMasterComesBackIntoTheRowThatAsked)
{
    auto w = open(VoucherKindId::Contra);
    keys(QStringLiteral("c\n"));
    // Pressed on the account cell of row 1, which is the row that the saved account must come back
    // to.
    key(Qt::Key_F3);
    EXPECT_EQ(accountMasterWaitsFor(), masters::AccountCaller::Voucher);
    auto* master = ui::Windows::find<ui::AccountMasterWindow>();
    ASSERT_NE(master, nullptr);
    activate(master);
    type(QStringLiteral("CANARA BANK"));
    enters(2);
    type(QStringLiteral("bank"));
    enter();
    QTest::mouseClick(&master->controls().save, Qt::LeftButton);
    EXPECT_EQ(w->grid->text(1, 2), "CANARA BANK");
    EXPECT_EQ(w->grid->col(), 2);
    EXPECT_FALSE(w->grid->pickList()->isVisible());
    EXPECT_EQ(w->grid->pickList()->findItems("CANARA BANK", Qt::MatchExactly).size(), 1)
        << "the list is read again with the bank account in it";
}

TEST_F(VoucherGridWindow, ArrowsOntoTheSideOfABalancedVoucherGoToSave)
{
    auto w = open(VoucherKindId::Contra);
    w->voucher.lines = {voucherLine("D", "Cash", 500), voucherLine("C", "State Bank", 500)};
    // The lines were put straight into the voucher, past the grid, so it has to be restarted to
    // show them and to see that 500 stands against 500.
    w->grid->restart();
    EXPECT_EQ(w->grid->text(2, 4), "500");
    key(Qt::Key_Right);
    EXPECT_EQ(focusName(), "MF2");
    key(Qt::Key_Left);
    EXPECT_EQ(focusName(), "Command1");
}

TEST_F(VoucherGridWindow, TheReceiptsF3AsksTheProductMasterForTheRowItStandsOn)
{
    auto w = open(VoucherKindId::Receipt);
    keys(QStringLiteral("\n\n10\n\n"));  // line 1 done, the cursor on row 2
    key(Qt::Key_F3);
    EXPECT_EQ(productMasterWaitsFor(), masters::ProductCallerId::Receipt);
    ASSERT_NE(ui::Windows::find<ui::ProductMasterWindow>(), nullptr);
    // Called directly, in place of a save in the product master. F3 left the grid waiting for one
    // product; the first call uses that up, so the second leaves row 2 as it is.
    w->grid->takeProduct(QStringLiteral("SOAP"), false);
    EXPECT_EQ(w->grid->text(2, 1), "SOAP");
    EXPECT_EQ(w->grid->col(), 2);
    w->grid->takeProduct(QStringLiteral("OIL"), false);
    EXPECT_EQ(w->grid->text(2, 1), "SOAP") << "one hand-back for one F3";
}

}  // namespace
}  // namespace lekha::test
