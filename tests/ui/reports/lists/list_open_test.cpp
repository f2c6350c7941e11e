// Enter on a listed document opens it in the entry window of the kind the list command named,
// on documents each kind's store saved; rows without a document number open nothing.
#include "ui/reports/lists/list_windows.h"

#include "engine/registers/lists/accounting_lists.h"
#include "engine/vouchers/voucher_look.h"
#include "support/listed_windows.h"
#include "support/saved_bills.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/window_openers.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QLineEdit>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Saved documents and the windows that list them. The constructor body runs before a test saves or
// opens anything; on the way out reset is destroyed first and books last.
struct ListedBooks {
    SavedBills books;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    ListedBooks()
    {
        listYear();
        messages->setDefaultAnswer(false);
    }
    ReportWindow* list(const char* tag) { return transactionListUnder(tag); }
};

// The window shows a stored document: its number box is open for another number.
bool storedShownIn(const char* window)
{
    // The pointer is null when there is no such box to read, and && turns that into false before
    // isEnabled is called.
    const QLineEdit* box = shownNumber(window);
    return box && box->isEnabled();
}

int firstRowReading(ReportWindow* w, int col, const char* text)
{
    // The text is trimmed because a listed number has blanks in front of it, so a cell of blanks
    // and 12 is found as 12. With no match the result is -1, which is below every row searched.
    for (int r = 1; r < w->grid()->rows(); ++r)
        if (w->grid()->text(r, col).trimmed() == QLatin1String(text))
            return r;
    return -1;
}

}  // namespace

TEST(ListOpening, EachListTagOpensItsKindsEntryWindowWithTheRowsNumber)
{
    struct Case {
        const entry::DocKind& kind;
        const char* tag;
        const char* window;
    };
    const Case cases[] = {
        {entry::kSaleKind, "FRMSLLIST", "FRMNKOTO"},
        {entry::kPurchaseKind, "FRMPULIST", "FRMPUR2"},
        {entry::kPurchaseReturnKind, "FRMPRLIST", "FRMPRR2"},
        {entry::kSalesReturnKind, "FRMSRLIST", "FRMSRR2"},
        {entry::kStockInKind, "FRMST_J_LIST", "FRMST_J"},
        {entry::kStockOutKind, "FRMST_J_O_LIST", "FRMST_J_OUT"},
    };
    // Each kind gets new books, and the number is 12 in all of them, so only the window's name can
    // show that the right kind opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        ListedBooks b;
        b.books.save(c.kind, 12, kSaleDate, {{"Pen", 2, 10}, {"Book", 1, 50}});
        ReportWindow* w = b.list(c.tag);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->grid()->text(1, 2).trimmed(), "12");
        // Enter is pressed in column 4, away from the number, to show that it opens the row's
        // document from there and makes column 2 current.
        keyOnCell(w, 1, 4, Qt::Key_Return);
        EXPECT_EQ(w->grid()->row(), 1);
        EXPECT_EQ(w->grid()->col(), 2);
        EXPECT_TRUE(storedShownIn(c.window));
        EXPECT_EQ(shownNumberBox(c.window), "12");
        EXPECT_TRUE(w->isVisible()) << "the list stays behind the entry window";
    }
}

TEST(ListOpening, RowsWithoutADocumentNumberOpenNothing)
{
    ListedBooks b;
    b.books.save(entry::kSaleKind, 12, kSaleDate, {{"Pen", 2, 10}, {"Book", 1, 50}});
    ReportWindow* w = b.list("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    // Only the first line of a bill carries its number, so row 2, the Book line, is a row without
    // one although it belongs to bill 12.
    std::vector<std::pair<const char*, int>> rows = {{"second line", 2}};
    for (const auto& [col, text] : std::vector<std::pair<int, const char*>>{
             {6, "TOTAL"}, {8, "DISCOUNT"}, {8, "TAX"}, {8, "NET AMOUNT"}, {4, "GRAND TOTAL"}})
        rows.emplace_back(text, firstRowReading(w, col, text));
    int last = filledRows(w) - 1;
    rows.emplace_back("last filled row", last);
    rows.emplace_back("an empty row", last + 1);
    for (const auto& [what, row] : rows) {
        SCOPED_TRACE(what);
        if (row < 0)
            continue;  // a bill without a discount has no DISCOUNT row
        keyOnCell(w, row, 4, Qt::Key_Return);
        // The move to column 2 happens even when nothing opens, so it proves that Enter was
        // handled and not lost.
        EXPECT_EQ(w->grid()->col(), 2);
        EXPECT_EQ(shownWindow("FRMNKOTO"), nullptr);
    }
}

TEST(ListOpening, ACancelledBillsFirstRowOpensNothing)
{
    ListedBooks b;
    b.books.save(entry::kSaleKind, 12, kSaleDate, {{"Pen", 2, 10}});
    // The bill is cancelled before the list opens. Its number cell then has a mark in front of the
    // blanks, so the trimmed text isn't 12, and Enter on the row must open nothing.
    ASSERT_TRUE(b.books.store.cancel(12, QStringLiteral("SUADM")).done);
    ReportWindow* w = b.list("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->grid()->text(1, 2).endsWith("   12")) << w->grid()->text(1, 2).toStdString();
    ASSERT_NE(w->grid()->text(1, 2).trimmed(), "12");
    enterOnRow(w, 1);
    EXPECT_EQ(shownWindow("FRMNKOTO"), nullptr);
}

TEST(ListOpening, ARowOpensItsOwnKindWhateverListCommandWasGivenSince)
{
    ListedBooks b;
    b.books.save(entry::kSaleKind, 12, kSaleDate, {{"Pen", 2, 10}});
    // Both kinds hold a number 12, so the number alone couldn't tell which document opened; the
    // window's name does.
    b.books.save(entry::kPurchaseKind, 12, kSaleDate, {{"Ink", 1, 5}});
    ReportWindow* w = b.list("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grid()->text(1, 2).trimmed(), "12");
    // The purchase list's command given since: its window would show purchase 12, not this row.
    ASSERT_EQ(runCommand(QStringLiteral("PULIST")), CommandResult::Opened);
    enterOnRow(w, 1);
    EXPECT_EQ(shownWindow("FRMPUR2"), nullptr);
    EXPECT_TRUE(storedShownIn("FRMNKOTO"));
    EXPECT_EQ(shownNumberBox("FRMNKOTO"), "12");
}

TEST(ListOpening, TwoPurchasesOneAfterTheOther)
{
    ListedBooks b;
    b.books.save(entry::kPurchaseKind, 3, kSaleDate, {{"Pen", 2, 10}});
    b.books.save(entry::kPurchaseKind, 4, kSaleDate, {{"Ink", 1, 5}});
    ReportWindow* w = b.list("FRMPULIST");
    ASSERT_NE(w, nullptr);
    const int second = firstRowReading(w, 2, "4");
    ASSERT_GT(second, 1);
    enterOnRow(w, 1);
    EXPECT_EQ(shownNumberBox("FRMPUR2"), "3");
    // The entry window of the first purchase isn't closed in between; the second Enter has to
    // bring up number 4 in place of 3.
    enterOnRow(w, second);
    EXPECT_EQ(shownNumberBox("FRMPUR2"), "4");
}

TEST(ListOpening, KeysOtherThanEnterDoNothingAndTheGridHidesThePickList)
{
    ListedBooks b;
    b.books.save(entry::kSaleKind, 12, kSaleDate, {{"Pen", 2, 10}});
    ReportWindow* w = b.list("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    for (Qt::Key k : {Qt::Key_A, Qt::Key_5, Qt::Key_Escape}) {
        keyOnCell(w, 1, 4, k);
        EXPECT_EQ(w->grid()->col(), 4);
        EXPECT_EQ(shownWindow("FRMNKOTO"), nullptr);
        EXPECT_TRUE(w->isVisible());
    }
    auto* list = w->controls().names;
    ASSERT_NE(list, nullptr);
    w->controls().nameBox->setFocus();
    // The pick list is shown by hand, and the grid then takes the focus, which must hide it. The
    // focus is asserted first, because without that move the last check would say nothing about
    // the grid.
    list->show();
    w->grid()->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), w->grid());
    EXPECT_FALSE(list->isVisible());
}

TEST(ListOpening, EveryVoucherListNamesTheWindowItsRowsOpenIn)
{
    using dialogs::ReportCaller;
    // This test opens no window and saves no document; it only compares names. ReceiptList is
    // asked of both lookups, and both of its lists lead to FRMNKOTR.
    const struct {
        const registers::AccountListKind* list;
        const char* window;
    } cases[] = {
        {registers::voucherListKindOf(ReportCaller::PaymentList), "FRMPAY"},
        {registers::voucherListKindOf(ReportCaller::JournalList), "FRMJVNAD"},
        {registers::voucherListKindOf(ReportCaller::ContraList), "FRMCNAD"},
        {registers::voucherListKindOf(ReportCaller::ReceiptList), "FRMNKOTR"},
        {registers::settlementListKindOf(ReportCaller::ReceiptList), "FRMNKOTR"},
        {registers::settlementListKindOf(ReportCaller::DebitNoteList), "FRMNKOT_DR"},
        {registers::settlementListKindOf(ReportCaller::CreditNoteList), "FRMNKOT_CR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_NE(c.list, nullptr);
        // EXPECT_STREQ compares the characters, where EXPECT_EQ on two char pointers would compare
        // addresses. The check after it asks for an opener under the same name.
        EXPECT_STREQ(vouchers::voucherLook(c.list->kind).name, c.window);
        EXPECT_TRUE(WindowOpeners::has(QString::fromLatin1(c.window)));
    }
}
