// The reload of a stored document on the window's own focus, a table over the five windows of
// one payment box: the figures of its item cells and its payment as each window writes them.
#include "engine/entry/doc_kinds.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/one_box_window.h"

namespace lekha::test {
namespace {

using FocusReloadKinds = EntryWindowTest;

// A document of three lines, 1234 at 123456 (an amount of nine digits), 123456 at 100 and 12.5
// at 8, paid 1,23,456, opened as a list opens it and reloaded on the window's focus. The
// purchase writes a quantity from one lakh without decimals and its payment so; the sales
// return its payment with ".00"; the others as their recall writes the cells (two decimals at
// every size) and the payment (no ".00" from one lakh). The purchase leaves an amount of nine
// digits unwritten; the others show it plain, where their grouping would leave the text of the
// figure written before it (a wrong figure).
TEST_F(FocusReloadKinds, EachWindowWritesTheReloadedFiguresInItsOwnForms)
{
    test::settings().d_n_stock_bill = 1;
    addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    addStockProduct("Rice", 500000);
    struct Row {
        const entry::DocKind* kind;
        const char* nineDigits;   // the amount of 1234 at 123456
        const char* bigQuantity;  // the cell of 123456
        const char* paid;
    };
    const Row rows[] = {
        {&entry::kPurchaseKind, "", "1,23,456", "1,23,456"},
        {&entry::kSalesReturnKind, "152344704", "1,23,456.00", "1,23,456.00"},
        {&entry::kPurchaseReturnKind, "152344704", "1,23,456.00", "1,23,456"},
        {&entry::kStockInKind, "152344704", "1,23,456.00", "1,23,456"},
        {&entry::kStockOutKind, "152344704", "1,23,456.00", "1,23,456"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(entry::kindLineTable(*r.kind));
        entry::Document d = todays(1, QStringLiteral("RAVI STORES"),
                                   {typedLine(QStringLiteral("Rice"), 1234, 123456),
                                    typedLine(QStringLiteral("Rice"), 123456, 100),
                                    typedLine(QStringLiteral("Rice"), 12.5, 8)});
        d.payments = {{"CASH", 123456, "Cash in Hands"}};
        storeDocument(*r.kind, d);
        auto* window = dynamic_cast<ui::OneBoxWindow*>(ui::openDocument(*r.kind, 1));
        ASSERT_NE(window, nullptr);
        activate(window);
        window->reloadOnFocus();
        ASSERT_EQ(window->document().lineCount(), 3);
        const QStringList cells{cell(1, 4), cell(1, 6), cell(1, 7), cell(2, 4), cell(2, 6),
                                cell(2, 7), cell(3, 4), cell(3, 6), cell(3, 7)};
        EXPECT_EQ(cells, QStringList({"1,234.00", "1,23,456.00", r.nineDigits, r.bigQuantity,
                                      "100.00", "1,23,45,600.00", "12.50", "8.00", "100.00"}));
        EXPECT_EQ(ctl().paid->text(), QString::fromLatin1(r.paid));
        ui::Windows::closeAll();
    }
}

// The purchase's reload on its own focus writes a line's DESCRIPTION, QTY., UNIT, RATE, AMOUNT,
// IGST and FREE cells only: its M R P, SERIAL NO, CGST and SGST cells stay as the clearing left
// them, empty, whatever the recall had written there and whether the tax cells are shown or not.
TEST_F(FocusReloadKinds, ThePurchasesReloadLeavesTheCellsItDoesNotWriteEmpty)
{
    addAccount(QStringLiteral("GUPTA TRADERS"), QStringLiteral("Sundry Creditors"));
    addStockProduct("Rice", 0);
    entry::Line rice = typedLine(QStringLiteral("Rice"), 2, 100);
    rice.TAXP = rice.IGST_RATE = 5;
    rice.CGST_RATE = rice.SGST_RATE = 2.5;
    rice.tooth_no = QStringLiteral("45");
    rice.shade = QStringLiteral("S1");
    storeDocument(entry::kPurchaseKind,
                  todays(1, QStringLiteral("GUPTA TRADERS"), {rice, typedLine("Rice", 3, 10)}));
    for (const qint16 shown : {0, 1}) {
        SCOPED_TRACE(shown);
        test::settings().D_BL_TX_SHOW = shown;
        auto* window = dynamic_cast<ui::OneBoxWindow*>(ui::openDocument(entry::kPurchaseKind, 1));
        ASSERT_NE(window, nullptr);
        activate(window);
        window->reloadOnFocus();
        ASSERT_EQ(window->document().lineCount(), 2);
        for (int row : {1, 2})
            for (int col : {2, 3, 10, 11})
                EXPECT_EQ(cell(row, col), "") << row << ", " << col;
        EXPECT_EQ(cell(1, 1), "Rice");
        EXPECT_EQ(window->document().lines[0].tooth_no, "45") << "the line keeps what it holds";
        EXPECT_EQ(window->document().lines[0].CGST_RATE, 2.5);
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
