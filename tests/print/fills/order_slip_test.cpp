// The order slip on RPTKOT, read back from the PDF.
#include "print/fills/order_slip.h"

#include "print/engine/paginator.h"
#include "print/pdf_words.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

// Sets just the name and two address lines. The claim test relies on that, since it expects LBLFOR
// to hold comp_N with nothing added.
CompanyLines company()
{
    CompanyLines c;
    c.comp_N = QStringLiteral("SMILE DENTAL LAB");
    c.CADD2 = QStringLiteral("12 MG ROAD");
    c.CADD3 = QStringLiteral("MYSURU");
    return c;
}

// The values are chosen for what they reveal in print: 1250 shows digit grouping, 2 and 1 show
// that whole quantities carry no decimals, and "21-23" has no space, so it stays one PDF word.
entry::Order threeLines()
{
    entry::Order o;
    o.number = 42;
    o.date = QDate(2024, 6, 15);
    o.party.name = QStringLiteral("Ravi Kumar");
    for (const auto& [item, qty, tooth] :
         {std::tuple{"CROWN", 1250.0, "11"}, std::tuple{"BRIDGE", 2.0, "21-23"},
          std::tuple{"INLAY", 1.0, "36"}}) {
        entry::OrderLine l;
        l.ITEM = QString::fromLatin1(item);
        l.QTY = qty;
        l.RATE = 10;
        l.toothNo = QString::fromLatin1(tooth);
        o.lines.push_back(l);
    }
    return o;
}

// Takes the first word equal to `first` as an anchor and collects the words whose tops lie less
// than 40 from it, in the order of `words`. Tops are compared without the page, so use it on
// single-page prints. An anchor that isn't found gives an empty list, which fails the caller's
// comparison instead of crashing.
QStringList lineWords(const std::vector<test::PdfWord>& words, const QString& first)
{
    const test::PdfWord* w = test::findWord(words, first);
    QStringList out;
    if (!w)
        return out;
    for (const test::PdfWord& x : words)
        if (std::abs(x.top - w->top) < 40)
            out << x.text;
    return out;
}

}  // namespace

TEST(OrderSlip, ShowsTheCompanyTitleCustomerNumberDateAndEveryLine)
{
    const OrderSlip slip = fillOrderSlip(threeLines(), entry::kOrderKind, company());
    EXPECT_TRUE(slip.layout.skipped().empty());
    // Fatal on purpose: the row checks below mean nothing with another row count.
    ASSERT_EQ(slip.records.rowCount(), 3);
    const auto words = test::printedWords(paginate(slip.layout, slip.records));
    for (const char* w : {"SMILE", "MG", "MYSURU", "ORDER", "SLIP", "Ravi", "Kumar", "42",
                          "15/06/2024", "Particulars", "QTY", "MRP"})
        EXPECT_NE(test::findWord(words, QString::fromLatin1(w)), nullptr) << w;
    // The list must match exactly, so an extra word on the row fails too. The leading number is
    // the row's serial, and the rate of 10 does not appear although MRP is a heading.
    EXPECT_EQ(lineWords(words, "CROWN"), (QStringList{"1", "CROWN", "1,250", "11"}));
    EXPECT_EQ(lineWords(words, "BRIDGE"), (QStringList{"2", "BRIDGE", "2", "21-23"}));
    EXPECT_EQ(lineWords(words, "INLAY"), (QStringList{"3", "INLAY", "1", "36"}));
}

TEST(OrderSlip, EachSlipStartsFromTheStoredLayout)
{
    entry::Order first = threeLines();
    const OrderSlip one = fillOrderSlip(first, entry::kOrderKind, company());
    first.party.name = QStringLiteral("Other");
    const OrderSlip two = fillOrderSlip(first, entry::kOrderKind, company());
    // Read after the second fill: if both slips shared one layout, the first would now say
    // "Other".
    EXPECT_EQ(one.layout.control("lblwt")->caption, "Ravi Kumar");
    EXPECT_EQ(two.layout.control("lblwt")->caption, "Other");
}

namespace {

// Numbering the item, lab and verification number gives each row its own words to search for.
// Tooth "0012" and warranty "1234" look like numbers, so they would come out as "12" or "1,234" if
// text columns were formatted as quantities.
entry::Order claimOf(int lines)
{
    entry::Order o;
    o.number = 17;
    o.date = QDate(2024, 6, 15);
    o.party.name = QStringLiteral("Ravi Kumar");
    for (int i = 1; i <= lines; ++i) {
        entry::OrderLine l;
        l.ITEM = QStringLiteral("CROWN%1").arg(i);
        l.QTY = 1200;
        l.toothNo = QStringLiteral("0012");
        l.shade = QStringLiteral("A2");
        l.lab = QStringLiteral("LAB%1").arg(i);
        l.warrantyNo = QStringLiteral("1234");
        l.verificationNo = QStringLiteral("V%1").arg(i);
        o.lines.push_back(l);
    }
    return o;
}

// Counts exact matches; a negative page counts over the whole document, while 0 is the first page.
int countOf(const std::vector<test::PdfWord>& words, const QString& text, int page = -1)
{
    int n = 0;
    for (const test::PdfWord& w : words)
        n += w.text == text && (page < 0 || w.page == page) ? 1 : 0;
    return n;
}

}  // namespace

TEST(ClaimReceipt, ShowsTheTitleTheClaimItsRowsAndTheSignature)
{
    const OrderSlip slip = fillOrderSlip(claimOf(2), entry::kClaimKind, company());
    EXPECT_TRUE(slip.layout.skipped().empty());
    EXPECT_EQ(slip.layout.control("LBLFOR")->caption, "SMILE DENTAL LAB");
    const auto words = test::printedWords(paginate(slip.layout, slip.records));
    for (const char* w : {"WARRANTY/REPLACEMENT", "RECEIPT", "Ravi", "PARTICULARS", "TOOTH",
                          "VERIFICATION", "Authorised", "Signatory"})
        EXPECT_NE(test::findWord(words, QString::fromLatin1(w)), nullptr) << w;
    const test::PdfWord* orderNo = test::findWord(words, "No.");
    const test::PdfWord* number = test::findWord(words, "17");
    ASSERT_NE(orderNo, nullptr);
    ASSERT_NE(number, nullptr);
    // Within 40 of each other counts as the same printed line, as in lineWords.
    EXPECT_NEAR(number->top, orderNo->top, 40);
    EXPECT_GT(number->left, orderNo->right) << "the claim number after \"Order No.\"";
    // Text columns print as typed; the quantity keeps its grouping.
    EXPECT_EQ(lineWords(words, "CROWN1"),
              (QStringList{"1", "CROWN1", "1,200", "0012", "A2", "LAB1", "1234", "V1"}));
    EXPECT_EQ(lineWords(words, "CROWN2").value(0), "2");
    // The company signs below the last row.
    const test::PdfWord* sign = test::findWord(words, "Authorised");
    // The page header also prints the company name, but above the claim number. Counting strictly
    // between the number and "Authorised" leaves the one in the signature block.
    int companyAbove = 0;
    for (const test::PdfWord& w : words)
        companyAbove += w.text == "SMILE" && w.top > number->top && w.top < sign->top ? 1 : 0;
    EXPECT_EQ(companyAbove, 1);
}

TEST(ClaimReceipt, ALongClaimRepeatsThePageHeaderAndSignsOnce)
{
    const OrderSlip slip = fillOrderSlip(claimOf(80), entry::kClaimKind, company());
    const PageDocument doc = paginate(slip.layout, slip.records);
    // The checks below prove nothing about repeating unless 80 rows really overflow one page.
    ASSERT_GE(doc.pages.size(), 2u);
    const auto words = test::printedWords(doc);
    for (int p = 0; p < int(doc.pages.size()); ++p)
        EXPECT_EQ(countOf(words, "PARTICULARS", p), 1) << "page " << p;
    EXPECT_EQ(countOf(words, "Authorised"), 1);
    // One in the whole document and one on the last page together mean that no earlier page has a
    // signature.
    EXPECT_EQ(countOf(words, "Authorised", int(doc.pages.size()) - 1), 1);
}
