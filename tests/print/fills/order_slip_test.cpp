// The order slip on RPTKOT, read back from the PDF.
#include "print/fills/order_slip.h"

#include "print/engine/paginator.h"
#include "print/pdf_words.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

namespace {

CompanyLines company()
{
    CompanyLines c;
    c.comp_N = QStringLiteral("SMILE DENTAL LAB");
    c.CADD2 = QStringLiteral("12 MG ROAD");
    c.CADD3 = QStringLiteral("MYSURU");
    return c;
}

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
    ASSERT_EQ(slip.records.rowCount(), 3);
    const auto words = test::printedWords(paginate(slip.layout, slip.records));
    for (const char* w : {"SMILE", "MG", "MYSURU", "ORDER", "SLIP", "Ravi", "Kumar", "42",
                          "15/06/2024", "Particulars", "QTY", "MRP"})
        EXPECT_NE(test::findWord(words, QString::fromLatin1(w)), nullptr) << w;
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
    EXPECT_EQ(one.layout.control("lblwt")->caption, "Ravi Kumar");
    EXPECT_EQ(two.layout.control("lblwt")->caption, "Other");
}
