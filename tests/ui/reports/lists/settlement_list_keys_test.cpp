// The receipt and note lists by keys on receipts and notes their store saved: the party box's
// type-ahead and picks, and Enter on a listed receipt or note.
#include "ui/reports/lists/list_windows.h"

#include "engine/vouchers/voucher_store.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/listed_windows.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/kit/date_box.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;
using vouchers::VoucherKindId;

namespace {

// Every voucher that save() writes carries this one date, so the tests tell the rows apart by
// number and party and never by date.
const QDate kOn(2024, 6, 15);

// Members are destroyed in reverse order: the window reset goes first, then the scripted messages,
// and the data file last, so the file outlives both.
struct ReceiptBooks {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    // The two debtors are picked for the letters they share: "sto" is inside both ALPHA STORES and
    // STONE MART, while "stone" is in the second alone. The type-ahead tests depend on that
    // overlap.
    ReceiptBooks()
    {
        listYear();
        addVoucherAccounts(file);
        for (const char* name : {"ALPHA STORES", "STONE MART"})
            addAccount(file, QString::fromLatin1(name), 0, 0, QStringLiteral("Sundry Debtors"));
        messages->setDefaultAnswer(false);
    }
    // A failed ASSERT in here returns from this helper alone. The test is marked failed, yet its
    // body runs on, so a later failure about a missing row may only follow from a refused save.
    void save(VoucherKindId kind, qint64 number, const char* party, double amount, qint64 bill = 0)
    {
        vouchers::Voucher v = makeVoucher(kind, number, kOn, {});
        v.receipt.party = QString::fromLatin1(party);
        // Only a receipt gets Cash as its pay mode; any other kind passed in, such as the credit
        // note below, gets Rent.
        v.receipt.payMode =
            kind == VoucherKindId::Receipt ? QStringLiteral("Cash") : QStringLiteral("Rent");
        // makeVoucher was given no lines, so this is the voucher's single line. The bill stays 0
        // unless the caller names one, as the credit note test does with 11.
        v.lines.push_back(vouchers::receiptLine(QStringLiteral("ON ACCOUNT"), amount, bill));
        const vouchers::StoreResult r = vouchers::VoucherStore(kind, test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }
};

// The search starts below row 0 and returns the first row whose trimmed cell equals the text
// exactly, case included. A hit is therefore 1 or more and a miss is -1, which lets callers check
// with "greater than 0".
int rowReading(ReportWindow* w, int col, const char* text)
{
    for (int r = 1; r < w->grid()->rows(); ++r)
        if (w->grid()->text(r, col).trimmed() == QLatin1String(text))
            return r;
    return -1;
}

}  // namespace

TEST(SettlementListKeys, TheTypeAheadTakesBackAMissAndKeepsTheBufferInTheBox)
{
    ReceiptBooks b;
    b.save(VoucherKindId::Receipt, 7, "ALPHA STORES", 100);
    ReportWindow* w = listByMenu("RCLIST", "FRMRECLIST");
    ASSERT_NE(w, nullptr);
    auto* box = w->controls().nameBox;
    auto* list = w->controls().names;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
    // type() and press() are given no widget, so the box must hold the focus before any key is
    // sent.
    box->setFocus();
    ASSERT_FALSE(list->findItems("ALPHA STORES", Qt::MatchExactly).isEmpty());

    // The match ignores case and looks anywhere in a name: "sto" is found inside ALPHA STORES,
    // which is listed ahead of STONE MART although the latter begins with it.
    type("sto");
    EXPECT_EQ(box->text(), "sto");
    EXPECT_EQ(list->currentText(), "ALPHA STORES") << "the first entry holding it";
    type("ne");
    // STONE MART has no receipt in this test, so the pick list is filled from the accounts and not
    // from the parties on the listed receipts.
    ASSERT_EQ(list->currentText(), "STONE MART");
    ASSERT_GT(list->currentRow(), 0);
    type("q");
    EXPECT_EQ(box->text(), "stone") << "a miss is taken back";
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "st");
    // Two of these presses empty "st"; the third falls on an empty box and must change nothing.
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "");
    press(Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible()) << "Esc in the box closes nothing";
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(box->text(), "");
}

TEST(SettlementListKeys, EnterInTheEmptyBoxOpensTheListAndASecondFiltersByTheFirstEntry)
{
    ReceiptBooks b;
    b.save(VoucherKindId::Receipt, 7, "ALPHA STORES", 100);
    b.save(VoucherKindId::Receipt, 8, "STONE MART", 50);
    ReportWindow* w = listByMenu("RCLIST", "FRMRECLIST");
    ASSERT_NE(w, nullptr);
    auto* box = w->controls().nameBox;
    auto* list = w->controls().names;
    box->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentRow(), 0);
    press(Qt::Key_Return);
    // The expected name is read from the list, because the books hold more accounts than the two
    // added by name and the first entry need not be either of them.
    EXPECT_EQ(box->text(), list->text(0));
}

TEST(SettlementListKeys, AnotherWindowsNameStaysOutAndTheFirstEnterOnlyOpensTheList)
{
    ReceiptBooks b;
    b.save(VoucherKindId::Receipt, 7, "ALPHA STORES", 100);
    b.save(VoucherKindId::Receipt, 8, "STONE MART", 50);
    ReportWindow* w = listByMenu("RCLIST", "FRMRECLIST");
    ASSERT_NE(w, nullptr);
    // The number column is kept as it stands before any key, so that a filter set off by the first
    // Enter would show as a difference at the end.
    const QStringList whole = column(w, 2);
    QLineEdit otherBox;  // another window's party box, holding a name
    PickBox other(&otherBox, QStringLiteral("RLIST"));
    // If party boxes shared their text, this name would turn up in the receipt list's box, and
    // Enter could cut the list down to receipt 8.
    other.setText(QStringLiteral("STONE MART"));
    auto* box = w->controls().nameBox;
    box->setFocus();
    EXPECT_EQ(box->text(), "") << "the box shows its own text alone";
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "");
    EXPECT_TRUE(w->controls().names->isVisible());
    EXPECT_EQ(column(w, 2), whole) << "the list opened, nothing filled";
}

TEST(SettlementListKeys, EnterOnAReceiptHandsItsNumberOverAndOpensIt)
{
    ReceiptBooks b;
    b.save(VoucherKindId::Receipt, 7, "ALPHA STORES", 100);
    ReportWindow* w = listByMenu("RCLIST", "FRMRECLIST");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grid()->text(1, 2).trimmed(), "7");
    for (const char* closing : {"TOTAL", "END"}) {
        // END stands in column 1 and TOTAL in column 4. The std::string makes this a comparison of
        // text; two plain character pointers would be compared by address.
        const int r = rowReading(w, closing == std::string("END") ? 1 : 4, closing);
        ASSERT_GT(r, 0) << closing;
        keyOnCell(w, r, 3, Qt::Key_Return);
        EXPECT_EQ(shownWindow("FRMNKOTR"), nullptr) << closing;
    }
    keyOnCell(w, 1, 3, Qt::Key_Return);
    // Enter was pressed in column 3, yet the current cell ends in column 2, the one that holds the
    // receipt number.
    EXPECT_EQ(w->grid()->col(), 2);
    EXPECT_EQ(shownNumberBox("FRMNKOTR"), "7");
    shownWindow("FRMNKOTR")->close();

    // A list command given since opens the receipt still, never a document of its number.
    for (const char* since : {"PULIST", "SL3"}) {
        SCOPED_TRACE(since);
        // Another list's command is now the latest one given, while row 1 of this window still
        // holds receipt 7. Enter has to go by the list it is pressed in.
        ASSERT_EQ(runCommand(QString::fromLatin1(since)), CommandResult::Opened);
        enterOnRow(w, 1);
        EXPECT_EQ(shownNumberBox("FRMNKOTR"), "7");
        EXPECT_EQ(shownWindow("FRMPUR2"), nullptr);
        shownWindow("FRMNKOTR")->close();
    }
}

TEST(SettlementListKeys, EnterOnANoteRowOpensNoWindow)
{
    ReceiptBooks b;
    b.save(VoucherKindId::CreditNote, 3, "ALPHA STORES", 80, 11);
    ReportWindow* w = listByMenu("CRNLIST", "FRMRECLIST_DCNT");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grid()->text(1, 2).trimmed(), "3");
    // Comparing the active window before and after catches a window of any name, which the check
    // for FRMNKOT_CR alone would not.
    const QWidget* before = QApplication::activeWindow();
    enterOnRow(w, 1);
    EXPECT_EQ(QApplication::activeWindow(), before);
    EXPECT_EQ(shownWindow("FRMNKOT_CR"), nullptr);
}

// In the receipt and the note list a character no name continues, and Esc, are taken back and
// the list's first name is highlighted, not the name the typing matched last.
TEST(SettlementListKeys, ASlipOrEscInThePartyBoxHighlightsTheFirstName)
{
    const struct {
        const char* command;
        const char* window;
    } lists[] = {{"RCLIST", "FRMRECLIST"}, {"CRNLIST", "FRMRECLIST_DCNT"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.window);
        // The books are made anew on each pass, so neither window starts with what the other left.
        // No voucher is saved, as the pick list needs accounts only.
        ReceiptBooks b;
        ReportWindow* w = listByMenu(l.command, l.window);
        ASSERT_NE(w, nullptr);
        auto* box = w->controls().nameBox;
        auto* list = w->controls().names;
        box->setFocus();
        type("stone");
        ASSERT_EQ(list->currentText(), "STONE MART");
        // The highlight must have left row 0 here, or finding it on row 0 after the slip would
        // prove nothing.
        ASSERT_GT(list->currentRow(), 0);
        type("q");
        EXPECT_EQ(box->text(), "stone");
        EXPECT_EQ(list->currentRow(), 0) << "a slip goes back to the first name";
        type(" m");
        EXPECT_EQ(list->currentText(), "STONE MART") << "the typing goes on from the text kept";
        type("x");
        // The slip "x" has already sent the highlight to row 0, so it is moved away again; only
        // then does row 0 after Esc show what Esc did. The list needs at least four entries for
        // this.
        list->setCurrentRow(3);
        press(Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->currentRow(), 0) << "Esc likewise";
        EXPECT_EQ(box->text(), "stone m");
    }
}

// Enter in the list takes the account the highlighted name still is; one deleted meanwhile
// gives way to the account the typed text names, as the data file compares names.
TEST(SettlementListKeys, EnterInTheListOnANameNoLongerAnAccountTakesTheTypedOnes)
{
    ReceiptBooks b;
    for (const char* name : {"AALPHA", "ALPHA"})
        addAccount(b.file, QString::fromLatin1(name), 0, 0, QStringLiteral("Sundry Debtors"));
    // "alpha" is inside both new names and AALPHA is listed first, so typing highlights AALPHA
    // although the text spells ALPHA. One receipt for ALPHA and one for another party let the
    // filter be seen.
    b.save(VoucherKindId::Receipt, 7, "ALPHA", 100);
    b.save(VoucherKindId::Receipt, 8, "STONE MART", 50);
    ReportWindow* w = listByMenu("RCLIST", "FRMRECLIST");
    ASSERT_NE(w, nullptr);
    auto* box = w->controls().nameBox;
    auto* list = w->controls().names;
    box->setFocus();
    type("alpha");
    ASSERT_EQ(list->currentText(), "AALPHA");
    // Deleted by another window while this list stays open.
    test::deleteAccount(QStringLiteral("AALPHA"));
    // With the focus moved, Enter is handled by the list and its outdated highlight, not by the
    // box.
    list->setFocus();
    press(Qt::Key_Return);
    // The typed "alpha" finds ALPHA without regard to case, and the box takes the account's own
    // spelling.
    EXPECT_EQ(box->text(), "ALPHA");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->grid()->text(1, 2).trimmed(), "7");
    // Receipt 8 belongs to STONE MART, so its absence shows that the list was filtered and not
    // merely that the box was filled.
    EXPECT_EQ(rowReading(w, 2, "8"), -1);
}

// F3 in the party box opens the account master for the sale: Enter on a receipt then opens
// nothing, neither the receipt nor a document of another kind, until the receipt list's own
// command is given again.
TEST(SettlementListKeys, AfterF3InThePartyBoxEnterOnAReceiptOpensNothing)
{
    ReceiptBooks b;
    b.save(VoucherKindId::Receipt, 7, "ALPHA STORES", 100);
    ReportWindow* w = listByMenu("RCLIST", "FRMRECLIST");
    ASSERT_NE(w, nullptr);
    auto* box = w->controls().nameBox;
    box->setFocus();
    press(Qt::Key_F3);
    QWidget* master = shownWindow("FRMACN");
    ASSERT_NE(master, nullptr) << "F3 opens the account master";
    master->close();
    // The closing of the master is worked through before the list is activated; the Enter that
    // follows is meant for an active list.
    QCoreApplication::processEvents();
    w->activateWindow();
    waitActive(w);
    enterOnRow(w, 1);
    // The move to column 2 shows that the list did handle Enter, so the absence of a window is not
    // just a key that went astray.
    EXPECT_EQ(w->grid()->col(), 2);
    EXPECT_EQ(shownWindow("FRMNKOTR"), nullptr) << "the receipt is not opened";
    for (const char* window : {"FRMNKOTO", "FRMPUR2", "FRMSRR2"})
        EXPECT_EQ(shownWindow(window), nullptr) << window;

    // The command brings back the same window object, so w stays valid and only what Enter opens
    // has changed.
    ASSERT_EQ(listByMenu("RCLIST", "FRMRECLIST"), w);
    enterOnRow(w, 1);
    EXPECT_EQ(shownNumberBox("FRMNKOTR"), "7") << "the list's command given again";
}
