// Every figure of the lists in the text form each cell is written in, on documents saved by
// the stores: plain number text (1250.5), amount text (1,25,000.00), the grid masks ("#,##,###.00":
// .50), a stored text as it stands, an empty cell or "0".

#include "engine/entry/document.h"
#include "engine/entry/order_store.h"
#include "engine/vouchers/voucher_store.h"
#include "support/listed_windows.h"
#include "support/report_windows.h"
#include "support/signed_bills.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/messages.h"
#include "ui/reports/lists/list_windows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Each test builds one of these, saves its documents through the stores and only then opens a
// list, whose figures come from what was saved. The base is built first and destroyed last, so the
// books outlive both members.
struct ListFigures : SignedBills {
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    ListFigures()
    {
        listsOverTheYear();
    }

    // Three sales: Pen 1250 and 0.5 untaxed; Book 100 less 20 % at 12 % with a freight of 5;
    // Ink 125000 untaxed.
    void saveSales()
    {
        const auto& k = entry::kSaleKind;
        // ASSERT_TRUE returns from the enclosing function, so that function must return void. A
        // failure here ends saveSales only; the calling test goes on with the bills saved so far.
        ASSERT_TRUE(saveBill(k, kindBill(k, 1,
                                         {pricedLine(k, "Pen", 1, 1250, 0),
                                          pricedLine(k, "Pen", 1, 0.5, 0)}))
                        .saved);
        // The last two arguments are the tax of 12 % and the discount of 20 %. Both are taken on
        // the full 100: TAX is 12, not the 9.6 that 12 % of the discounted 80 would give, and
        // DISCOUNT is 20, so the bill stands at 92 before its freight.
        entry::Document book = kindBill(k, 2, {pricedLine(k, "Book", 1, 100, 12, 20)});
        entry::SundryRow freight;
        freight.sun_name = QStringLiteral("Freight");
        freight.sun_amt = 5;
        // An additive, absolute sundry goes on top of the 92 as it is: 92 + 5 gives the 97.00 that
        // the list shows in the NET AMOUNT under the Freight row.
        freight.sun_type = QString::fromLatin1(entry::kAdditive);
        freight.sun_ef = QStringLiteral("Absolute");
        book.sundries = {freight};
        const entry::SaveResult saved = saveBill(k, book);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        // This bill has to be the last one: the load writes the last document's TOTAL as amount
        // text (1,25,000.00) and the earlier ones as plain numbers, and 125000 is large enough to
        // tell the two forms apart.
        ASSERT_TRUE(saveBill(k, kindBill(k, 3, {pricedLine(k, "Ink", 1, 125000, 0)})).saved);
    }
};

// Two orders: Pen 1250 and Rice 0.5 to Ravi Stores; 1250 Pen at 100 to Gupta Traders.
void saveOrders()
{
    auto line = [](const char* item, double qty, double rate, double amount) {
        entry::OrderLine l;
        l.ITEM = QString::fromLatin1(item);
        l.QTY = qty;
        l.RATE = rate;
        l.AMOUNT = amount;
        l.unit = QStringLiteral("PCS");
        return l;
    };
    auto order = [](qint64 number, const char* party, std::vector<entry::OrderLine> lines) {
        entry::Order o;
        o.number = number;
        o.date = kSaleDate;
        o.party.name = QString::fromLatin1(party);
        o.lines = std::move(lines);
        return o;
    };
    entry::OrderStore store(entry::kOrderKind, test::workingBooks());
    for (const entry::Order& o :
         {order(1, kCustomer, {line("Pen", 1, 1250, 1250), line("Rice", 1, 0.5, 0.5)}),
          order(2, kSupplier, {line("Pen", 1250, 100, 125000)})}) {
        const entry::OrderSaveResult saved = store.save(o, QStringLiteral("admin"));
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
}

ReportWindow* openList(const char* tag)
{
    return transactionListUnder(tag);
}

// The party box's rebuild for the party whose name begins with `typed`.
void pickParty(ReportWindow* w, const char* typed)
{
    auto* box = w->controls().nameBox;
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The box may still hold the party picked before, and typed letters would join that name. One
    // Backspace goes out for each character counted at the start, so the loop ends even if a key
    // press changes nothing.
    for (qsizetype n = box->text().size(); n > 0; --n)
        press(Qt::Key_Backspace);
    type(QString::fromLatin1(typed));
    press(Qt::Key_Return);
}

// The row of the n-th cell (from 1) of column `col` that reads `text`; 0 when none.
int rowOf(ReportWindow* w, int col, const QString& text, int nth = 1)
{
    // Row 0 is skipped, which leaves 0 free to mean none. The count drops only on a matching row,
    // because && stops at a different text: with nth = 2 the first match lowers it to 1, the
    // second to 0, and that row is returned. The whole text must match, so GRAND TOTAL doesn't
    // count as a TOTAL.
    for (int r = 1; r < w->grid()->rows(); ++r)
        if (w->grid()->text(r, col) == text && --nth == 0)
            return r;
    return 0;
}

// A cell named by the label that stands in its row: the n-th row whose column `labelCol`
// reads `label`, `below` rows further down.
struct Figure {
    // The tables fill these fields by position, and nth, below and col in the wrong order would
    // still compile. Label Freight in column 8 with nth 1, below 1 and col 9 reads column 9 one
    // row under the first Freight row, which is that bill's NET AMOUNT.
    const char* what;
    int labelCol;
    const char* label;
    int nth;
    int below;
    int col;
    const char* text;
};

void expectFigures(ReportWindow* w, const std::vector<Figure>& figures)
{
    for (const Figure& f : figures) {
        const int r = rowOf(w, f.labelCol, QString::fromLatin1(f.label), f.nth);
        // A missing label ends the whole table, since 0 + below would read an unrelated row; a
        // wrong text only fails its own entry and the rest are still checked.
        ASSERT_GT(r, 0) << f.what;
        EXPECT_EQ(w->grid()->text(r + f.below, f.col).toStdString(), f.text) << f.what;
    }
}

}  // namespace

TEST(TransactionListFigures, EveryTotalIsWrittenInTheFormOfItsCell)
{
    ListFigures books;
    test::settings().D_SUND_EN = 1;
    books.saveSales();
    ReportWindow* w = openList("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    // Repeated labels are told apart by column and count. In column 4, Pen 1 and Pen 2 are the
    // lines of bill 1 and Pen 3 is the summary's row; TOTAL in column 8 closes a bill, in column 4
    // the summary. The bills come to 1250.5, 97 and 125000, together 126347.5. The summary arrives
    // at the same sum from 126350.5 - 20 + 12 with the freight of 5 added.
    expectFigures(w, {
                         {"a line's rate", 4, "Pen", 2, 0, 8, ".50"},
                         {"a line's amount", 4, "Pen", 2, 0, 9, ".50"},
                         {"an untaxed line's tax", 4, "Pen", 1, 0, 7, "0"},
                         {"TOTAL's tax", 8, "TOTAL", 1, 0, 7, "0"},
                         {"TOTAL", 8, "TOTAL", 1, 0, 9, "1250.5"},
                         {"NET AMOUNT", 8, "NET AMOUNT", 1, 0, 9, "1,250.50"},
                         {"the second TOTAL's tax", 8, "TOTAL", 2, 0, 7, "12"},
                         {"the second TOTAL", 8, "TOTAL", 2, 0, 9, "100"},
                         {"DISCOUNT", 8, "DISCOUNT", 1, 0, 9, "20"},
                         {"TAX", 8, "TAX", 1, 0, 9, "12"},
                         {"a sundry as stored", 8, "Freight", 1, 0, 9, "5.00"},
                         {"the NET AMOUNT after it", 8, "Freight", 1, 1, 9, "97.00"},
                         {"the last document's TOTAL", 8, "TOTAL", 3, 0, 9, "1,25,000.00"},
                         {"GRAND TOTAL", 4, "GRAND TOTAL", 1, 0, 9, "1,26,347.50"},
                         {"a product's amount", 4, "Pen", 3, 0, 9, "1250.5"},
                         {"a product's tax", 4, "Book", 2, 0, 7, "12"},
                         {"a product's quantity", 4, "Pen", 3, 0, 5, "2  PCS"},
                         {"the products' TOTAL", 4, "TOTAL", 1, 0, 9, "126350.5"},
                         {"the products' tax", 4, "TOTAL", 1, 0, 7, "12"},
                         {"TOTAL DISCOUNT", 4, "TOTAL DISCOUNT", 1, 0, 9, "20"},
                         {"TOTAL TAX", 4, "TOTAL TAX", 1, 0, 9, "12"},
                         {"the summary's NET AMOUNT", 4, "NET AMOUNT", 1, 0, 9, "126347.5"},
                     });
    const int header = rowOf(w, 4, "PRODUCT");
    EXPECT_EQ(w->grid()->text(header + 2, 4), "Book") << "one empty row under the header";

    // The party box's rebuild: the last TOTAL too in plain number text, three empty rows under
    // the summary's header and two END rows.
    pickParty(w, "ravi");
    expectFigures(w, {
                         {"the rebuilt last TOTAL", 8, "TOTAL", 3, 0, 9, "125000"},
                         {"the rebuilt first TOTAL", 8, "TOTAL", 1, 0, 9, "1250.5"},
                         {"the rebuilt GRAND TOTAL", 4, "GRAND TOTAL", 1, 0, 9, "1,26,347.50"},
                     });
    const int rebuiltHeader = rowOf(w, 4, "PRODUCT");
    EXPECT_EQ(w->grid()->text(rebuiltHeader + 4, 4), "Book");
    for (int r = rebuiltHeader + 1; r < rebuiltHeader + 4; ++r)
        EXPECT_EQ(w->grid()->text(r, 4), "") << r;
    const int end = rowOf(w, 1, "END");
    ASSERT_GT(end, 0);
    EXPECT_EQ(w->grid()->text(end + 1, 1), "END");
}

TEST(TransactionListFigures, AListWithoutDocumentsLeavesItsTotalsWithoutValue)
{
    // The load shows the amount text of 0 in the TOTAL row; the rebuild for a party without
    // documents leaves both of its figures empty.
    ListFigures books;
    books.saveSales();
    ReportWindow* w = openList("FRMPULIST");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->grid()->text(1, 4), "");
    // Three ways to write nothing stand side by side here: an empty cell, the amount text 0.00 and
    // the plain 0. The form belongs to the cell, so an expectation can't be carried over from one
    // cell to the next.
    expectFigures(w, {
                         {"TOTAL's tax", 8, "TOTAL", 1, 0, 7, ""},
                         {"TOTAL", 8, "TOTAL", 1, 0, 9, "0.00"},
                         {"NET AMOUNT", 8, "NET AMOUNT", 1, 0, 9, "0.00"},
                         {"GRAND TOTAL", 4, "GRAND TOTAL", 1, 0, 9, "0.00"},
                         {"the products' TOTAL", 4, "TOTAL", 1, 0, 9, ""},
                         {"the products' tax", 4, "TOTAL", 1, 0, 7, "0"},
                         {"the summary's NET AMOUNT", 4, "NET AMOUNT", 1, 0, 9, "0"},
                     });
    EXPECT_EQ(rowOf(w, 4, "GRAND TOTAL"), 6);
    w->close();

    ASSERT_NE(w = openList("FRMSLLIST"), nullptr);
    // Gupta Traders has no sales. Three bills were on the grid before, so TOTAL in row 2 and GRAND
    // TOTAL in row 6 also show that no bill rows are left above them.
    pickParty(w, "gupta");
    expectFigures(w, {
                         {"the rebuilt TOTAL's tax", 8, "TOTAL", 1, 0, 7, ""},
                         {"the rebuilt TOTAL", 8, "TOTAL", 1, 0, 9, ""},
                         {"the rebuilt NET AMOUNT", 8, "NET AMOUNT", 1, 0, 9, "0.00"},
                         {"the rebuilt GRAND TOTAL", 4, "GRAND TOTAL", 1, 0, 9, "0.00"},
                     });
    EXPECT_EQ(rowOf(w, 8, "TOTAL"), 2);
    EXPECT_EQ(rowOf(w, 4, "GRAND TOTAL"), 6);
    const int end = rowOf(w, 1, "END");
    EXPECT_EQ(w->grid()->text(end + 1, 1), "END");
}

TEST(OrderListFigures, TheLinesInTheirMasksTheTotalsAndTheSummaryInPlainNumbers)
{
    ListFigures books;
    saveOrders();
    openOrderList(QStringLiteral("FRMODLIST"));
    ReportWindow* w = test::report("FRMODLIST");
    ASSERT_NE(w, nullptr);
    // Qt gives keyboard focus to a widget only once its window is active, and pickParty below
    // depends on that focus.
    waitActive(w);
    // The mark of this order is itself a blank, so the mark and two blanks put three before the 1;
    // after the rebuild there are two.
    EXPECT_EQ(w->grid()->text(1, 2), "   1") << "two blanks after the billing mark";
    // Order 1 comes to 1250 + 0.5 = 1250.5 and order 2 to 125000, together 126250.5. Pen is in
    // both, so its summary row adds across orders: quantity 1 + 1250 = 1251, amount 1250 + 125000
    // = 126250. A line's quantity has one blank before its unit, the summary's has two.
    expectFigures(w, {
                         {"a line's quantity", 4, "Rice", 1, 0, 5, "1 PCS"},
                         {"a grouped quantity", 4, "Pen", 2, 0, 5, "1,250 PCS"},
                         {"a line's rate", 4, "Rice", 1, 0, 10, ".50"},
                         {"a line's amount", 4, "Pen", 2, 0, 11, "125,000.00"},
                         {"an order's TOTAL", 10, "TOTAL", 1, 0, 11, "1250.5"},
                         {"the last TOTAL", 10, "TOTAL", 2, 0, 11, "125000"},
                         {"GRAND TOTAL", 4, "GRAND TOTAL", 1, 0, 11, "126250.5"},
                         {"a product's quantity", 4, "Pen", 3, 0, 5, "1251  PCS"},
                         {"a product's amount", 4, "Pen", 3, 0, 6, "126250"},
                         {"a product's half", 4, "Rice", 2, 0, 6, "0.5"},
                         {"a product without lines", 4, "Book", 1, 0, 6, "0"},
                         {"the summary's TOTAL", 4, "TOTAL", 1, 0, 6, "126250.5"},
                     });

    // The party box's rebuild: one blank after the mark; a party without lines has an empty
    // TOTAL and a GRAND TOTAL of 0.
    pickParty(w, "ravi");
    EXPECT_EQ(w->grid()->text(1, 2), "  1");
    expectFigures(w, {{"the rebuilt TOTAL", 10, "TOTAL", 1, 0, 11, "1250.5"},
                      {"the rebuilt GRAND TOTAL", 4, "GRAND TOTAL", 1, 0, 11, "1250.5"}});
    // The account these letters find has no orders, so TOTAL moves up to row 2 and GRAND TOTAL to
    // row 4.
    pickParty(w, "sales");
    EXPECT_EQ(w->grid()->text(2, 10), "TOTAL");
    EXPECT_EQ(w->grid()->text(2, 11), "");
    EXPECT_EQ(w->grid()->text(4, 4), "GRAND TOTAL");
    EXPECT_EQ(w->grid()->text(4, 11), "0");
}

TEST(AccountVoucherListFigures, TheAmountsInTheirMasksAndTheTotalsGroupedInThrees)
{
    // Debits of 125000 and 0.5: the cells in "#,##,###.00" (.50), 0 as 0.00; the totals
    // below the grid in "##,#0.00", grouped in threes with a digit before the point.
    ListFigures books;
    // The accounts go in first because the vouchers name them. Each voucher has equal debit and
    // credit, which makes both totals 125000 + 0.5 = 125000.50.
    addAccounts(books.file, {{"RENT", "Indirect Expenses"}, {"WAGES", "Indirect Expenses"}});
    vouchers::VoucherStore store(vouchers::VoucherKindId::Payment, test::workingBooks());
    for (vouchers::Voucher v :
         {makeVoucher(vouchers::VoucherKindId::Payment, 1, kSaleDate,
                      {voucherLine("D", "RENT", 125000), voucherLine("C", "CASH", 125000)}),
          makeVoucher(vouchers::VoucherKindId::Payment, 2, kSaleDate,
                      {voucherLine("D", "WAGES", 0.5), voucherLine("C", "CASH", 0.5)})}) {
        const vouchers::StoreResult saved = store.save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }
    openAccountVoucherList(dialogs::ReportCaller::PaymentList);
    ReportWindow* w = test::report("FRMPAYLIST");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    expectFigures(w, {
                         {"a debit of a lakh and more", 3, "RENT", 1, 0, 4, "125,000.00"},
                         {"no credit", 3, "RENT", 1, 0, 5, "0.00"},
                         {"a debit below one", 3, "WAGES", 1, 0, 4, ".50"},
                     });
    EXPECT_EQ(w->label("LBLDBTOT")->text(), "125,000.50");
    EXPECT_EQ(w->label("LBLCBTOT")->text(), "125,000.50");

    openAccountVoucherList(dialogs::ReportCaller::JournalList);  // the journal list's command
    // The window isn't fetched again: the journal command fills the one that showed the payments,
    // so its labels must drop from 125,000.50 to 0.00 and keep nothing of the earlier list.
    EXPECT_EQ(w->label("LBLDBTOT")->text(), "0.00") << "a period without vouchers";
    EXPECT_EQ(w->label("LBLCBTOT")->text(), "0.00");
}
