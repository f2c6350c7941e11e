// A sale bill stands at the amount it was issued and posted for wherever it is shown: its net
// in whole rupees, never the paise its header keeps beside its dues.
#include "engine/books/bill_outstanding.h"
#include "engine/books/bills.h"
#include "engine/books/payment_details.h"
#include "engine/books/statement_rows.h"
#include "engine/books/statements.h"
#include "engine/entry/bill_sms.h"
#include "engine/entry/totals.h"
#include "engine/registers/gst_register.h"
#include "engine/registers/register_routines.h"
#include "support/sale_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lekha;
using namespace lekha::test;
using registers::ReportType;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};
const QString kParty = QStringLiteral("Ravi Stores");

// 2,120.00 of goods less 36.00 of discount, CGST and SGST 96.56 each: Pen 1,400.00 at 5 % and
// Book 720.00 less 5 % at 18 %, the tax on the amount after the discount. Its net is 2,277.12;
// it prints at 2,277.00 with a round off of .12 and posts 2,277.00 to the customer.
entry::Document issueBill()
{
    entry::Line book = saleLine("Book", 1, 720, 18, 5);
    entry::priceLine(book, entry::pricingRules(entry::kSaleKind, QStringLiteral("SGST"), 1));
    entry::Document bill = saleBill(7, {saleLine("Pen", 1, 1400, 5), book});
    EXPECT_EQ(entry::calculate(bill, entry::kSaleKind), std::nullopt);
    EXPECT_DOUBLE_EQ(bill.totals.TOT, 2120);
    EXPECT_DOUBLE_EQ(bill.totals.DIS_TOT, 36);
    EXPECT_DOUBLE_EQ(bill.totals.TOT1_TX, 96.56);
    EXPECT_DOUBLE_EQ(bill.totals.TOT2_TX, 96.56);
    return bill;
}

// The cell in column `valueCol` of the first row of `rows` whose column `labelCol` reads `label`
// (columns from 0).
QString besideLabel(const books::StatementRows& rows, int labelCol, const QString& label,
                    int valueCol)
{
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows.cell(r, labelCol) == label)
            return rows.cell(r, valueCol);
    return QStringLiteral("no row ") + label;
}

}  // namespace

TEST(IssuedAmount, ASaleOfTwoThousandTwoHundredSeventySevenTwelveShowsAsIssuedEverywhere)
{
    SaleBooks b;
    const entry::SaveResult saved = b.save(issueBill());
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    const db::Books books = workingBooks();

    // The header keeps the net as the save writes it, the dues and the posting in whole rupees.
    EXPECT_DOUBLE_EQ(
        b.file.scalar(QStringLiteral("SELECT NET_AMOUNT FROM %1").arg(db::yt("DSALE"))).toDouble(),
        2277.12);
    EXPECT_DOUBLE_EQ(
        b.file.scalar(QStringLiteral("SELECT DUES FROM %1").arg(db::yt("DSALE"))).toDouble(), 2277);
    EXPECT_DOUBLE_EQ(
        b.file
            .scalar(QStringLiteral("SELECT DEBIT FROM %1 WHERE NAME = ?").arg(db::yt("LEDGER")),
                    {kParty})
            .toDouble(),
        2277);

    const auto dues = books::billsWithDues(books, books::BillBook::Sale, kParty);
    ASSERT_TRUE(dues) << dues.failure().error.toStdString();
    const std::vector<books::DuesRow> duesGrid = books::duesRows(*dues);
    const registers::RegisterSheet gst =
        registers::gstRegister(books, ReportType::Sale, kYear, QString());
    const registers::RegisterSheet fixed =
        registers::fixedRateRegister(books, ReportType::Sale, kYear, QString(), {5, 18, 12, 28});
    const books::StatementView ledger =
        books::ledgerWithItemsView(books::ledgerWithItems(books, kParty, kYear));
    const books::OwingParties owing = books::readOwingParties(books, kYear, kParty);
    ASSERT_TRUE(owing.error.isEmpty()) << owing.error.toStdString();
    const books::StatementRows outstanding = books::outstandingRows(owing.parties, kYear, 0);
    const books::StatementRows details = books::paymentDetailsRows(
        books::readPaymentDetails(books, books::DetailsMode::Sale, kYear, std::nullopt, false),
        books::DetailsMode::Sale);
    const std::optional<QString> sms =
        entry::billSmsText(saved.document, QStringLiteral("SHOP"), 1, 1, entry::kSaleKind);
    ASSERT_TRUE(sms);

    // Each figure in its own place's form: amount text, a plain number, the SMS's whole rupees.
    const struct {
        const char* place;
        std::function<QString()> shown;
        const char* issued;
    } places[] = {
        {"receipt's bills: BILL AMOUNT", [&] { return duesGrid[0].amount; }, "2,277.00"},
        {"receipt's bills: DUES", [&] { return duesGrid[0].dues; }, "2,277.00"},
        {"receipt's bills: TOTAL", [&] { return duesGrid[2].amount; }, "2,277.00"},
        {"bill-wise GST register: BILL AMOUNT", [&] { return gst.rows.cell(1, 4); }, "2277"},
        {"bill-wise GST register: TOTAL", [&] { return besideLabel(gst.rows, 0, "TOTAL", 4); },
         "2277"},
        {"fixed-rate register: NET AMOUNT", [&] { return besideLabel(fixed.rows, 2, "7", 10); },
         "2277"},
        {"fixed-rate register: TOTAL", [&] { return besideLabel(fixed.rows, 0, "TOTAL", 10); },
         "2277"},
        {"ledger with items: Net Amount",
         [&] { return besideLabel(ledger.rows, 5, "Net Amount", 6); }, "2277"},
        {"ledger with items: its debit",
         [&] { return besideLabel(ledger.rows, 5, "Net Amount", 8); }, "2277"},
        {"bill-wise outstanding: the bill", [&] { return outstanding.cell(0, 3); }, "2277"},
        {"bill-wise outstanding: TOTAL", [&] { return besideLabel(outstanding, 2, "TOTAL", 3); },
         "2277"},
        {"payment details: TOTAL BILL AMOUNT",
         [&] { return besideLabel(details, 3, "TOTAL BILL AMOUNT", 4); }, "2,277.00"},
        {"payment details: TOTAL DUES", [&] { return besideLabel(details, 3, "TOTAL DUES", 4); },
         "2,277.00"},
        {"payment details: TOTAL's INV. AMOUNT",
         [&] { return besideLabel(details, 1, "TOTAL", 13); }, "2,277.00"},
        {"SMS: its total", [&] { return sms->section(QStringLiteral(", Total Rs."), 1); },
         "2277/="},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.shown(), QString::fromLatin1(p.issued)) << p.place;
}
