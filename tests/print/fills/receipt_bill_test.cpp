// The receipt-style print on the invoice layout, which nothing offers.
#include "print/fills/receipt_bill.h"

#include "bill_checks.h"
#include "print/parsed_layout.h"
#include "sale_bill_input.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// The invoice layout's labels this print reaches: the page header's number and date, the
// report footer's words and signature line.
const char* const kInvoice = R"({
  "name": "RPTZOR", "width": 10000,
  "sections": {
    "page_header": {"name": "Section2", "height": 600, "controls": [
      {"name": "lblkot", "kind": "label", "left": 0, "top": 0, "width": 2000, "height": 250},
      {"name": "lbldt", "kind": "label", "left": 3000, "top": 0, "width": 2000, "height": 250}]},
    "detail": {"name": "Section1", "height": 250, "controls": [
      {"name": "Text1", "kind": "text", "left": 0, "top": 0, "width": 500, "height": 250,
       "field": "SL"},
      {"name": "Text2", "kind": "text", "left": 600, "top": 0, "width": 3000, "height": 250,
       "field": "ITEM"},
      {"name": "Text3", "kind": "text", "left": 3700, "top": 0, "width": 2000, "height": 250,
       "field": "QTY_DETAILS"},
      {"name": "Text4", "kind": "text", "left": 5800, "top": 0, "width": 800, "height": 250,
       "field": "QTY"},
      {"name": "Text5", "kind": "text", "left": 6700, "top": 0, "width": 1000, "height": 250,
       "field": "PR_EX_TX"},
      {"name": "Text6", "kind": "text", "left": 7800, "top": 0, "width": 1500, "height": 250,
       "field": "pr_ex_tx_amt"}]},
    "report_footer": {"name": "Section5", "height": 600, "controls": [
      {"name": "lblnump", "kind": "label", "left": 0, "top": 0, "width": 8000, "height": 250},
      {"name": "LBLFOR", "kind": "label", "left": 6000, "top": 300, "width": 4000,
       "height": 250}]}
  }
})";

}  // namespace

// Runs receiptInvoice on small layouts parsed from JSON text and reads back the captions, the rows
// and the labels it could not find. The tests start from the bare invoice layout above, which
// lacks many of the labels the fill writes to. Two of them splice the labels they need into that
// text before parsing it. The bill comes from test::saleBill and is changed before the fill, since
// the fill reads it once and returns a finished BillPrint.
class ReceiptInvoice : public test::BillFillTest {};

TEST_F(ReceiptInvoice, TheLabelsTheLayoutHasAreFilledAndTheOthersPassedOver)
{
    PrintInput in = test::saleBill(2);
    const BillPrint p = receiptInvoice(in, LayoutInstance(test::parsedLayout(kInvoice)));
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(caption(p, "lblkot"), QStringLiteral("1042"));
    EXPECT_EQ(caption(p, "lbldt"), QStringLiteral("15/07/2025"));
    EXPECT_EQ(caption(p, "lblnump"), QStringLiteral("Rupees Two Hundred only."));
    EXPECT_EQ(caption(p, "LBLFOR"), QStringLiteral("For SHREE GANESH TRADERS"));
    // A label the layout lacks is noted under its section and name, and the print still counts as
    // good, as the check of ok() above shows. The section is part of the name, so a label looked
    // for in the wrong section would fail here.
    for (const char* lacking :
         {"page_header.LBLBLHD1", "page_header.LBLCLASS", "page_header.LBLN",
          "report_footer.LBLTOT", "report_footer.LBLPAYMENT", "report_footer.LBLDUES"})
        EXPECT_TRUE(p.layout.wasMissing(QString::fromLatin1(lacking))) << lacking;
}

TEST_F(ReceiptInvoice, TheBodyIsOneRowALineFilledUpToFifteen)
{
    // Below, at and above the limit: 2 lines are filled up to 15 rows, 15 stay as they are, and 20
    // give 20 rows and are not cut.
    for (int lines : {2, 15, 20}) {
        PrintInput in = test::saleBill(lines);
        // The first line gets deal figures and the bill gets a note, things that could bring in
        // rows of their own. The row count must not change, and row 1, counted from 0, must still
        // be the second item.
        in.doc.lines[0].DEALS = 10;
        in.doc.lines[0].DQTY = 1;
        in.doc.notes.lines[0] = QStringLiteral("A NOTE");
        const BillPrint p = receiptInvoice(in, LayoutInstance(test::parsedLayout(kInvoice)));
        EXPECT_EQ(p.lines.rowCount(), std::max(lines, 15)) << lines;
        EXPECT_EQ(p.lines.value(1, QStringLiteral("ITEM")).toString(), QStringLiteral("ITEM 2"));
    }
}

TEST_F(ReceiptInvoice, EveryCaptionOfAFullLayoutComesFromTheBill)
{
    QString json = QString::fromLatin1(kInvoice);
    QString header, footer;
    for (const char* name :
         {"LBLBLHD1", "LBLBLHD2", "LBLBLHD3", "LBLBLHD4", "LBLCLASS", "LBLN", "LBLFN", "LBLAD1"}) {
        // Each piece begins with a comma because it is appended after the last control already in
        // the section's list. The labels share one position, which is harmless as the captions are
        // read by name.
        header += QStringLiteral(R"(, {"name": "%1", "kind": "label", "left": 0, "top": 300,
            "width": 100, "height": 100})")
                      .arg(QString::fromLatin1(name));
    }
    for (const char* name : {"LBLTOT", "LBLPAYMOD", "LBLPAYMENT", "LBLDUES"}) {
        footer += QStringLiteral(R"(, {"name": "%1", "kind": "label", "left": 0, "top": 300,
            "width": 100, "height": 100})")
                      .arg(QString::fromLatin1(name));
    }
    // The text to replace has to match the layout above to the blank and line break.
    // QString::replace changes nothing when it finds no match, so after a change of spacing there
    // the new labels would not be in the layout. Including the detail key ties this replacement to
    // the page header.
    json.replace(
        QStringLiteral("\"height\": 250}]},\n    \"detail\""),
        QStringLiteral("\"height\": 250}") + header + QStringLiteral("]},\n    \"detail\""));
    // The closing brace of the sections is part of the match, so just the end of the report footer
    // fits.
    json.replace(QStringLiteral("\"height\": 250}]}\n  }"),
                 QStringLiteral("\"height\": 250}") + footer + QStringLiteral("]}\n  }"));
    PrintInput in = test::saleBill(2);
    in.doc.payment.PAY_NAR = QStringLiteral("CASH IN HAND + SBI");
    // Nothing paid leaves the payment label blank, not 0.00, while the payment mode beside it is
    // still printed.
    in.doc.payment.PAY_TOT_VL = 0;
    in.doc.payment.dues = 1200;
    in.doc.totals.TOT = 1200;
    const BillPrint p =
        receiptInvoice(in, LayoutInstance(test::parsedLayout(json.toUtf8().constData())));
    expectNothingSkipped(p);
    EXPECT_EQ(caption(p, "LBLBLHD1"), QStringLiteral("SHREE GANESH TRADERS"));
    EXPECT_EQ(caption(p, "LBLBLHD4"), QStringLiteral("KERALA"));
    EXPECT_EQ(caption(p, "LBLCLASS"), QStringLiteral("SGST SALE"));
    EXPECT_EQ(caption(p, "LBLN"), QStringLiteral("RAJAN P"));
    EXPECT_EQ(caption(p, "LBLFN"), QStringLiteral("MARKET ROAD"));
    EXPECT_EQ(caption(p, "LBLAD1"), QStringLiteral("KOTTAYAM"));
    EXPECT_EQ(caption(p, "LBLTOT"), QStringLiteral("1,200.00"));
    EXPECT_EQ(caption(p, "LBLPAYMOD"), QStringLiteral("CASH IN HAND + SBI"));
    EXPECT_EQ(caption(p, "LBLPAYMENT"), QString());
    EXPECT_EQ(caption(p, "LBLDUES"), QStringLiteral("1,200.00"));
}

TEST_F(ReceiptInvoice, ItsTotalPaidAndDuesPrintInTheMaskGroupedInThrees)
{
    QString json = QString::fromLatin1(kInvoice);
    QString footer;
    for (const char* name : {"LBLTOT", "LBLPAYMENT", "LBLDUES"}) {
        footer += QStringLiteral(R"(, {"name": "%1", "kind": "label", "left": 0, "top": 300,
            "width": 100, "height": 100})")
                      .arg(QString::fromLatin1(name));
    }
    json.replace(QStringLiteral("\"height\": 250}]}\n  }"),
                 QStringLiteral("\"height\": 250}") + footer + QStringLiteral("]}\n  }"));
    // The grouping is by thousands, 123,456.50 and not 1,23,456.50, although the net is written in
    // words of lakhs elsewhere. An amount below one has no leading zero, .50, and a paid or due
    // amount of zero prints blank. The dues are printed as given and not worked out from the other
    // two, as the second case shows with 1.00 due on a total of .50.
    const struct {
        double total, paid, dues;
        const char *totalText, *paidText, *duesText;
    } cases[] = {
        {123456.5, 1500, 121956, "123,456.50", "1,500.00", "121,956.00"},
        {0.5, 0, 1, ".50", "", "1.00"},
        {1250, 1250, 0, "1,250.00", "1,250.00", ""},
    };
    for (const auto& c : cases) {
        PrintInput in = test::saleBill(2);
        in.doc.totals.TOT = c.total;
        in.doc.payment.PAY_TOT_VL = c.paid;
        in.doc.payment.dues = c.dues;
        const BillPrint p =
            receiptInvoice(in, LayoutInstance(test::parsedLayout(json.toUtf8().constData())));
        EXPECT_EQ(caption(p, "LBLTOT"), QString::fromLatin1(c.totalText)) << c.total;
        EXPECT_EQ(caption(p, "LBLPAYMENT"), QString::fromLatin1(c.paidText)) << c.paid;
        EXPECT_EQ(caption(p, "LBLDUES"), QString::fromLatin1(c.duesText)) << c.dues;
    }
}

TEST_F(ReceiptInvoice, AReturnFillsItFromItsOwnSnapshot)
{
    PrintInput in = test::saleBill(2);
    // Only the kind is switched, so the number and the words expected below are the same as those
    // of the sale in the first test.
    in.kind = &entry::kSalesReturnKind;
    // The free quantity must leave no trace: the QTY column still reads 1, not 4 or a sum written
    // out.
    in.doc.lines[0].FREE_QTY = 3;
    const BillPrint p = receiptInvoice(in, LayoutInstance(test::parsedLayout(kInvoice)));
    ASSERT_TRUE(p.ok()) << p.error.toStdString();
    EXPECT_EQ(caption(p, "lblkot"), QStringLiteral("1042"));
    EXPECT_EQ(caption(p, "lblnump"), QStringLiteral("Rupees Two Hundred only."));
    EXPECT_EQ(p.lines.value(0, QStringLiteral("QTY")).toString(), QStringLiteral("1"));
}
