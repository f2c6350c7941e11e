// The transaction and order lists by keys on documents their stores saved: Enter on a listed
// document, the total colour of the closing rows and of the cells the user leaves, and the
// order list's party box.
#include "ui/reports/lists/list_windows.h"

#include "engine/db/database.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/listed_windows.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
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

namespace {

// The colour of the closing and summary rows, and also the one a cell takes once the user has left
// it; kHighlight marks the current cell. The tests compare exact values.
const QColor kTotal(239, 228, 170);
const QColor kHighlight(255, 100, 100);

// Books, messages and windows for the key tests. Members are destroyed in reverse order, so reset
// goes first and the data file last. The helpers sale and order save through the stores, and the
// tests open their list afterwards, so the rows under test are stored documents.
struct StoredLists {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    StoredLists()
    {
        listsOverTheYear();
        test::settings().D_SUND_EN = 0;
        addSaleMasters(file);
        messages->setDefaultAnswer(false);
    }
    void sale(const entry::Document& bill)
    {
        const entry::SaveResult r =
            entry::DocumentStore(entry::kSaleKind, test::programContext()).save(bill, kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    // Claims go through the same store class under another kind, so one helper serves both lists.
    // The quantity is 1, which makes rate and amount the same 10.
    void order(qint64 number, const char* party, const char* item,
               const entry::OrderKind& kind = entry::kOrderKind)
    {
        entry::Order o;
        o.number = number;
        o.date = kSaleDate;
        o.party.name = QString::fromLatin1(party);
        entry::OrderLine l;
        l.ITEM = QString::fromLatin1(item);
        l.QTY = 1;
        l.RATE = l.AMOUNT = 10;
        o.lines = {l};
        const entry::OrderSaveResult r =
            entry::OrderStore(kind, test::workingBooks()).save(o, QStringLiteral("ADM"));
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
};

// The rows of column `col` that read `text`.
std::vector<int> rowsReading(ReportWindow* w, int col, const char* text)
{
    // The rows come in ascending order and the vector is empty when none matches, so callers
    // assert its size before they index it.
    std::vector<int> rows;
    for (int r = 1; r < w->grid()->rows(); ++r)
        if (w->grid()->text(r, col) == QLatin1String(text))
            rows.push_back(r);
    return rows;
}

}  // namespace

TEST(TransactionListKeys, ClosingRowsAndTheCellsLeftTakeTheTotalColourAndEnterGoesToTheNumber)
{
    StoredLists lists;
    lists.sale(saleBill(1, {saleLine("Pen", 2, 10, 12, 10), saleLine("Book", 1, 50, 12)}));
    lists.sale(saleBill(2, {saleLine("Ink", 1, 5, 0)}));
    openTransactionList(dialogs::ReportCaller::SaleList);
    ReportWindow* w = test::report("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    auto colour = [w](int r, int c) { return w->grid()->cellColour(r, c); };

    const std::vector<int> totals = rowsReading(w, 6, "TOTAL");
    ASSERT_EQ(totals.size(), 2u);
    const int first = totals[0];
    ASSERT_EQ(first, 3) << "bill 1's two lines, then its closing rows";
    for (int c = 1; c <= 9; ++c)
        EXPECT_EQ(colour(first, c), kTotal) << "TOTAL row, column " << c;
    // Bill 2 was saved without discount or tax, so the loop takes the rows that carry a label
    // instead of expecting one per bill; a label without rows adds no check.
    for (const char* closing : {"DISCOUNT", "TAX", "NET AMOUNT"})
        for (int r : rowsReading(w, 8, closing))
            for (int c : {8, 9})
                EXPECT_EQ(colour(r, c), kTotal) << closing << " row " << r << " column " << c;
    // This has to run before any key is pressed: a cell the user leaves takes the total colour
    // too, and then a line row would no longer differ.
    for (int r : {1, 2})
        for (int c = 1; c <= 9; ++c)
            EXPECT_NE(colour(r, c), kTotal) << "a line row, " << r << "," << c;
    // Bill 2 has one line, so with the layout of bill 1 the row above its TOTAL is that line; its
    // amount cell has the total colour, unlike the lines of bill 1.
    EXPECT_EQ(colour(totals[1] - 1, 9), kTotal) << "the row before the last bill's TOTAL";
    const std::vector<int> grand = rowsReading(w, 4, "GRAND TOTAL");
    ASSERT_EQ(grand.size(), 1u);
    EXPECT_EQ(colour(grand[0], 4), kTotal);
    EXPECT_EQ(colour(grand[0], 9), kTotal);

    enterOnRow(w, 1);
    EXPECT_EQ(w->grid()->row(), 1);
    EXPECT_EQ(w->grid()->col(), 2) << "Enter makes the number's column current";
    QLineEdit* number = shownNumber("FRMNKOTO");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "1");
    EXPECT_TRUE(number->isEnabled());
    shownWindow("FRMNKOTO")->close();
    EXPECT_EQ(colour(1, 1), kTotal) << "the cell Enter left";
    EXPECT_EQ(colour(1, 2), kHighlight);

    keyOnCell(w, 1, 2, Qt::Key_Down);
    EXPECT_EQ(w->grid()->row(), 2);
    EXPECT_EQ(colour(1, 2), kTotal) << "every cell left after a build keeps the total colour";
    EXPECT_EQ(colour(2, 2), kHighlight);
    // This is the exception to the highlight: a cell that becomes current normally turns
    // kHighlight, but one in a closing row keeps its own colour.
    w->grid()->setCurrentCell(first, 9);
    EXPECT_EQ(colour(first, 9), kTotal) << "a total cell entered is not highlighted";
}

TEST(OrderListKeys, ThePartyBoxOpensItsListOnTheFirstEnterAndLeavesItAsItStands)
{
    StoredLists lists;
    addAccount(lists.file, QStringLiteral("ALPHA TRADERS"), 0, 0, QStringLiteral("Sundry Debtors"));
    lists.order(5, "ALPHA TRADERS", "Pen");
    lists.order(6, "Ravi Stores", "Book");
    ReportWindow* w = listByMenu("OD_L", "FRMODLIST");
    ASSERT_NE(w, nullptr);
    const QStringList whole = column(w, 2);
    auto* box = w->controls().nameBox;
    auto* list = w->controls().names;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);

    // A name another window's party box holds stays out of this box.
    QLineEdit otherBox;
    // The pick box is declared after otherBox and so destroyed before the line edit it works on.
    PickBox other(&otherBox, QStringLiteral("RLIST"));
    other.setText(QStringLiteral("Ravi"));
    box->setFocus();
    ASSERT_EQ(box->text(), "");

    press(Qt::Key_Return);
    EXPECT_TRUE(list->isVisible()) << "the first Enter in the empty box opens the list";
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(column(w, 2), whole) << "and fills nothing";
    EXPECT_EQ(QApplication::focusWidget(), box);

    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "ALPHA TRADERS") << "the second takes the first entry";
    // Two blanks before the 5 are the rebuilt form, where the load writes three, so this also
    // shows that the list was filled anew for the party.
    EXPECT_EQ(column(w, 2).mid(0, 2), QStringList({"  5", ""}));
    EXPECT_TRUE(list->isVisible()) << "Enter in the box neither shows nor hides the list";
    EXPECT_EQ(QApplication::focusWidget(), box);

    // The extra letter makes the box differ from the entry it took, so equal texts afterwards mean
    // that Enter wrote the list's entry back.
    type(QStringLiteral("v"));
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), list->currentText()) << "the highlighted entry, never the text";
    EXPECT_TRUE(list->isVisible());
}

// Enter in the order list's pick list takes the account the highlighted name still is; one
// deleted meanwhile gives way to the account the typed text names.
TEST(OrderListKeys, EnterInTheListOnANameNoLongerAnAccountTakesTheTypedOnes)
{
    StoredLists lists;
    // The typed alpha matches inside AALPHA as well as ALPHA, without regard to case, and AALPHA
    // is the one highlighted. After its deletion the account that the typed text names is ALPHA.
    for (const char* name : {"AALPHA", "ALPHA"})
        addAccount(lists.file, QString::fromLatin1(name), 0, 0, QStringLiteral("Sundry Debtors"));
    lists.order(5, "ALPHA", "Pen");
    lists.order(6, "Ravi Stores", "Book");
    ReportWindow* w = listByMenu("OD_L", "FRMODLIST");
    ASSERT_NE(w, nullptr);
    auto* box = w->controls().nameBox;
    auto* list = w->controls().names;
    box->setFocus();
    type(QStringLiteral("alpha"));
    ASSERT_EQ(list->currentText(), "AALPHA");
    // Deleted by another window while this list stays open.
    test::deleteAccount(QStringLiteral("AALPHA"));
    // With the focus in the list, Enter is the list's own key: it takes the name and hides the
    // list, whereas Enter in the box leaves the list shown.
    list->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "ALPHA");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(column(w, 2).mid(0, 2), QStringList({"  5", ""}));
    // The 6 is looked for with two blanks, as a rebuilt row writes it; the three blanks of the
    // first load wouldn't match here.
    EXPECT_TRUE(rowsReading(w, 2, "  6").empty());
}

// After the order or claim list fills, the head and line cells it wrote are plain, the item-wise
// summary's rows take the total colour and its END is the current cell, in the current colour.
TEST(OrderListKeys, TheSummaryTakesTheTotalColourAndEndsCurrentOnEnd)
{
    const struct {
        const char* command;
        const char* window;
        const entry::OrderKind& kind;
    } lists[] = {{"OD_L", "FRMODLIST", entry::kOrderKind},
                 {"WRLIST", "FRMWRLIST", entry::kClaimKind}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.window);
        // Built anew in each pass and destroyed at its end, so the claims are saved and listed
        // apart from the orders of the pass before.
        StoredLists stored;
        stored.order(5, "Ravi Stores", "Pen", l.kind);
        stored.order(6, "Ravi Stores", "Book", l.kind);
        ReportWindow* w = listByMenu(l.command, l.window);
        ASSERT_NE(w, nullptr);
        const auto* g = w->grid();
        const std::vector<int> grand = rowsReading(w, 4, "GRAND TOTAL");
        const std::vector<int> end = rowsReading(w, 1, "END");
        ASSERT_EQ(grand.size(), 1u);
        ASSERT_EQ(end.size(), 1u);
        // The summary is counted from GRAND TOTAL: the products stand in G + 2 to G + 4 and END in
        // G + 8. Ink is in no order and still has a row, so the distance follows the number of
        // products and not the orders saved.
        const int G = grand[0];
        ASSERT_EQ(end[0], G + 8) << "three products: Book, Ink, Pen";
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(g->cellColour(1, c), QColor(Qt::white)) << "head row, column " << c;
        for (int r = G + 2; r <= G + 4; ++r)
            for (int c = 4; c <= 6; ++c)
                EXPECT_EQ(g->cellColour(r, c), kTotal) << "summary row " << r << ", column " << c;
        EXPECT_EQ(g->row(), G + 8);
        EXPECT_EQ(g->col(), 1);
        EXPECT_EQ(g->cellColour(G + 8, 1), kHighlight);
    }
}
