/*
 * Checks how an order's rows become the lines of a sale bill, and what text message goes out for a
 * bill. The order tests write rows to the KOT table, read them through loadOrder and pass the
 * result to takeOrder; one goes on through calculate and save to see the BLR and BILL_NO columns
 * tie the rows to the bill. The message tests need no books: they build a Document in memory and
 * compare the whole text from billSmsText.
 */
#include "engine/entry/order_to_bill.h"
#include "engine/entry/bill_sms.h"
#include "engine/entry/totals.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::saleBill;
using lekha::test::SaleBooks;
using lekha::test::saleLine;

namespace {

// Adds one order row, unbilled unless told otherwise. The item code is C1 on every row, whatever
// the name, so lines joined by code instead of name would put Pen and Book together.
void orderLine(SaleBooks& b, qint64 order, int sl, const QString& item, double qty, double rate,
               int billed = 0, qint64 bill = 0, double tax = 18)
{
    b.file.exec(QStringLiteral("INSERT INTO %1 (KOT_NO, BILL_DT, SL, ICODE, ITEM, QTY, RATE, TAX, "
                               "BLR, BILL_NO, D_UN, P_NAME, ADD1, D_MOB) "
                               "VALUES (?, '2024-06-14', ?, 'C1', ?, ?, ?, ?, ?, ?, 'PCS', "
                               "'Asha', 'Gandhi Nagar', '9123456789')")
                    .arg(db::yt("KOT")),
                {order, sl, item, qty, rate, tax, billed, bill});
}

// Hands the number over as typed, so that spaces, signs and letters reach loadOrder unparsed.
OrderLoad load(SaleBooks& b, const QString& typed, const QString& saleType = "SGST")
{
    QSqlDatabase db = b.file.db();
    return loadOrder(test::workingBooks(), typed, kSaleKind, saleType, 0);
}

}  // namespace

// Names are matched without regard to case: Pen 2 at 10 and PEN 3 at 12 become quantity 5 at 10,
// amount 50. Keeping each row's own rate would give 56.
TEST(OrderToBill, LinesOfOneItemMergeIntoOneAtTheFirstLinesRate)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    orderLine(b, 12, 1, "Pen", 2, 10);
    orderLine(b, 12, 2, "Book", 1, 50);
    orderLine(b, 12, 3, "PEN", 3, 12);
    // A row already billed, here by bill 40, is left out of the loaded lines but does not stop the
    // open rows from loading.
    orderLine(b, 12, 4, "Ink", 9, 5, /*billed=*/1, 40);
    const OrderLoad order = load(b, " 12 ");
    ASSERT_EQ(order.status, OrderLoad::Loaded);
    ASSERT_EQ(order.lines.size(), 2u);
    EXPECT_EQ(order.lines[0].ITEM, "Pen");
    EXPECT_EQ(order.lines[0].QTY, 5);
    EXPECT_EQ(order.lines[0].PR_A_F_S, 10);
    EXPECT_EQ(order.lines[0].AMOUNT, 50);
    EXPECT_EQ(order.lines[1].ITEM, "Book");
    EXPECT_EQ(order.lines[1].QTY, 1);
    EXPECT_EQ(order.lines[1].AMOUNT, 50);
    EXPECT_EQ(order.party.name, "Asha");
    EXPECT_EQ(order.party.smsMobile, "9123456789");

    // Taken into a bill and saved, the order is billed by it; the next bill has no link.
    Document bill = saleBill(57, {});
    takeOrder(bill, order);
    EXPECT_TRUE(bill.header.fromOrder);
    // Asha has no account to carry dues: she pays the bill in cash.
    calculate(bill, kSaleKind);
    // The payment copies NETTOT, so it has to come after calculate has filled the totals.
    bill.payments = {{"CASH", bill.totals.NETTOT, "Cash in Hands"}};
    ASSERT_TRUE(b.save(bill).saved);
    // Pen, Book and PEN are marked with bill 57. The Ink row must keep bill 40; if the save
    // claimed it too, the count would be 4.
    EXPECT_EQ(b.file
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KOT_NO = 12 AND BLR = 1 "
                                         "AND BILL_NO = 57")
                              .arg(db::yt("KOT")))
                  .toInt(),
              3);
    bill.clearForNext();
    EXPECT_FALSE(bill.header.fromOrder);
    EXPECT_TRUE(bill.header.orderNumber.isEmpty());
}

// 118 with 18 % tax inside is 118 / 1.18 = 100 before tax, and 200 for two pieces. CGST_RATE is
// half of the 18 even though the sale type names IGST.
TEST(OrderToBill, ATaxInclusiveSaleTypeTakesTheTaxOutOfTheOrdersPrice)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    orderLine(b, 3, 1, "Pen", 2, 118);
    const OrderLoad order = load(b, "3", "IGST-TAXINCL.");
    ASSERT_EQ(order.status, OrderLoad::Loaded);
    EXPECT_EQ(order.lines[0].BFD_RATE, 118);
    EXPECT_EQ(order.lines[0].PR_EX_TX, 100);
    EXPECT_EQ(order.lines[0].PR_EX_TX_AMT, 200);
    EXPECT_EQ(order.lines[0].CGST_RATE, 9);
}

TEST(OrderToBill, AnOrderThatCannotBeBilledIsRefused)
{
    SaleBooks b;
    ASSERT_TRUE(b.file.ok());
    orderLine(b, 12, 1, "Pen", 2, 10, 1, 57);
    // BLR 2 blocks the order as BLR 1 does, even with no bill number on the row.
    orderLine(b, 13, 1, "Pen", 2, 10, 2, 0);
    // Text with no number above zero gives NoNumber. 12abc is not cut down to 12: that order
    // exists and would give Billed, but the answer is NotFound.
    const std::pair<const char*, OrderLoad::Status> cases[] = {
        {"", OrderLoad::NoNumber},    {"0", OrderLoad::NoNumber},     {"-3", OrderLoad::NoNumber},
        {"abc", OrderLoad::NoNumber}, {"12abc", OrderLoad::NotFound}, {"99", OrderLoad::NotFound},
        {"12", OrderLoad::Billed},    {"13", OrderLoad::Billed},
    };
    for (const auto& [typed, status] : cases)
        EXPECT_EQ(load(b, typed).status, status) << typed;
    EXPECT_EQ(load(b, "99").message, kOrderNotFound);
    EXPECT_EQ(load(b, "12").message,
              "BILL IS ALREADY EXIT FOR THIS ORDER NO OR CANCELLED  BILL NO IS 57");
    Document bill = saleBill(1, {saleLine("Ink", 1, 5, 0)});
    takeOrder(bill, load(b, "12"));
    EXPECT_EQ(bill.lines[0].ITEM, "Ink") << "a refused order loads nothing";
    EXPECT_FALSE(bill.header.fromOrder);
}

struct SmsCase {
    const char* name;
    // With autoSms 0 there is no message, even when products is 1; products 1 adds the bill
    // number, items and total to the greeting.
    qint16 autoSms, products;
    const char* text;  // nullptr: no message
    const DocKind* kind = &kSaleKind;
    // GoogleTest finds this by argument lookup and shows the name and flags of a failing case
    // instead of the raw bytes of the struct.
    friend void PrintTo(const SmsCase& c, std::ostream* os)
    {
        *os << '"' << c.name << "\" " << c.autoSms << ' ' << c.products;
    }
};

class BillSms : public testing::TestWithParam<SmsCase> {};

TEST_P(BillSms, GreetsTheCustomerAndListsTheBillWhenAsked)
{
    const SmsCase c = GetParam();
    Line pen = saleLine("PEN", 2, 10, 0);
    Line ink = saleLine("INK", 1.5, 10, 0);
    Line pad = saleLine("PAD", 1, 10, 0);
    Line none = saleLine("CAP", 0, 10, 0);
    Document bill = saleBill(12, {pen, ink, none, pad});
    bill.party.name = QString::fromUtf8(c.name);
    bill.totals.NETTOT = 45;
    const auto text = billSmsText(bill, "Sri Ganesh Stores", c.autoSms, c.products, *c.kind);
    if (!c.text) {
        EXPECT_FALSE(text.has_value());
        return;
    }
    // Stops the test here when there is no text, since reading an empty optional is undefined.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QString::fromUtf8(c.text));
}

// Only CASH in capitals drops the name from the greeting. Other names are trimmed, and an empty
// one leaves two spaces after Hi.
INSTANTIATE_TEST_SUITE_P(
    Texts, BillSms,
    testing::Values(SmsCase{"Ravi", 0, 1, nullptr},
                    SmsCase{"CASH", 1, 0, "Hi thanks for choosing Sri Ganesh Stores"},
                    SmsCase{"cash", 1, 0, "Hi cash thanks for choosing Sri Ganesh Stores"},
                    SmsCase{"", 1, 0, "Hi  thanks for choosing Sri Ganesh Stores"},
                    SmsCase{" D'Souza ", 1, 0, "Hi D'Souza thanks for choosing Sri Ganesh Stores"},
                    SmsCase{
                        "Ravi", 1, 1,
                        "Hi Ravi thanks for choosing Sri Ganesh Stores your Bill No 12, Product :- "
                        "PEN-2,INK-1.5,PAD-1, Total Rs.45/="},
                    SmsCase{"Ravi", 1, 1,
                            "Hi Ravi thanks for choosing Sri Ganesh Stores your GR No 12, Product "
                            ":- PEN-2,INK-1.5,PAD-1, Total GR Amount Rs.45/=",
                            &kSalesReturnKind}));

// Only the first grid row's product stands without a comma before it: a line of no quantity
// adds nothing, and the line after it still starts with its comma.
TEST(BillSms, ALineOfNoQuantityAddsNothingAndEveryLaterRowKeepsItsComma)
{
    struct Case {
        double pen, ink, pad;
        const char* products;  // between ", Product :- " and ", Total Rs."
    };
    const Case cases[] = {
        {2, 1.5, 1, "PEN-2,INK-1.5,PAD-1"},
        {0, 1.5, 1, ",INK-1.5,PAD-1"},
        {2, 0, 1, "PEN-2,PAD-1"},
        {0, 0, 1, ",PAD-1"},
        {0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Document bill = saleBill(5, {saleLine("PEN", c.pen, 10, 0), saleLine("INK", c.ink, 10, 0),
                                     saleLine("PAD", c.pad, 10, 0)});
        bill.party.name = QStringLiteral("CASH");
        // Set by hand and unrelated to the lines, so the expected 118 shows that the message
        // prints the stored total and does not add up the rows.
        bill.totals.NETTOT = 118;
        EXPECT_EQ(billSmsText(bill, "LEKHA", 1, 1, kSaleKind),
                  QStringLiteral("Hi thanks for choosing LEKHA your Bill No 5, Product :- ") +
                      QLatin1String(c.products) + QStringLiteral(", Total Rs.118/="))
            << c.pen << ' ' << c.ink << ' ' << c.pad;
    }
}
