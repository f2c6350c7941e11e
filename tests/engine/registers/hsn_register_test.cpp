#include "engine/registers/hsn_register.h"

#include "engine/entry/doc_kinds.h"
#include "support/out_of_step_bills.h"
#include "support/process_books.h"
#include "support/register_books.h"
#include "support/working_books.h"

#include "engine/db/schema.h"
#include "engine/entry/signed_lines.h"

#include "support/changed_masters.h"
#include "support/saved_bills.h"
#include "support/signed_bills.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <array>

using namespace lekha;
using namespace lekha::test;
using registers::ReportType;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

registers::RegisterSheet sheetOf(TestDataFile& file, ReportType kind)
{
    const db::Books books = test::workingBooks();
    return registers::hsnRegister(books, kind, kYear);
}

QStringList rowTexts(const registers::RegisterSheet& s, int row)
{
    return s.rows.at(size_t(row - 1)).cells;
}

void addProduct(TestDataFile& file, const QString& name, const QString& hsn, double tax = 0)
{
    (void)file;
    MadeProduct p = madeProduct(name, name);
    p.hsn = hsn;
    p.tax = tax;
    test::addProduct(p);
}

}  // namespace

TEST(HsnRegister, ACodeOnBothPathsHasTwoRowsCgstSgstFirstThenEndTwoRowsBelow)
{
    SavedBills b;
    changeProduct(QStringLiteral("Pen"), [](masters::ProductEntry& e) {
        e.hsn = QStringLiteral("9608");
        e.tax = QStringLiteral("18");
    });
    addProduct(b.file, "Refill", "9608");
    // Taxable 100 and tax 18; 200 and 36; 25 and 4.5 in a price of 29.5.
    b.save(entry::kSaleKind, 1, kRegisterDay, {{"Pen", 2, 50, 18}}, "IGST");
    b.save(entry::kSaleKind, 2, kRegisterDay, {{"Pen", 2, 50, 18}, {"Pen", 1, 100, 18}}, "SGST");
    b.save(entry::kSaleKind, 3, kRegisterDay, {{"Pen", 1, 29.5, 18}}, "SGST-TAXINCL.");
    const auto s = sheetOf(b.file, ReportType::Sale);
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    EXPECT_EQ(rowTexts(s, 1),
              QStringList({"9608", "Pen", "4", "265.5", "18", "225", "", "20.25", "20.25"}));
    EXPECT_EQ(rowTexts(s, 2), QStringList({"9608", "Pen", "2", "118", "18", "100", "18", "", ""}));
    EXPECT_EQ(s.rows.size(), 5u);
    EXPECT_EQ(rowTexts(s, 5).value(0), "END");
}

TEST(HsnRegister, NoLinesPutEndOnRowThree)
{
    TestDataFile file;
    for (const auto kind : {ReportType::Sale, ReportType::StockOut, ReportType::PartyWiseSale}) {
        const auto s = sheetOf(file, kind);
        ASSERT_EQ(s.rows.size(), 3u);
        EXPECT_EQ(rowTexts(s, 3).value(0), "END");
        EXPECT_EQ(s.headings.value(9), "State Tax Amount");
    }
}

TEST(HsnRegister, ThePeriodsFirstAndLastDaysCountTheDaysAroundDoNot)
{
    SavedBills b;
    qint64 n = 1;
    for (const QDate& d :
         {QDate(2024, 3, 31), QDate(2024, 4, 1), QDate(2025, 3, 31), QDate(2025, 4, 1)})
        b.save(entry::kSaleKind, n++, d, {{"Book", 1, 10, 12, 0, "4820"}}, "IGST");
    const auto s = sheetOf(b.file, ReportType::Sale);
    EXPECT_EQ(rowTexts(s, 1).mid(0, 4), QStringList({"4820", "", "2", "22.4"}))
        << "a code the master does not know keeps its row";
}

TEST(HsnRegister, RatesOfOneCodeAreRowsOfTheirOwnAndAZeroTaxableMakesNone)
{
    SavedBills b;
    b.save(entry::kPurchaseKind, 1, kRegisterDay,
           {{"Pen", 1, 12.5, 28, 0, "3304"},
            {"Pen", 1, 100, 18, 0, "3304"},
            {"Pen", 1, 0, 18, 0, "3305"}},
           "IGST");
    b.save(entry::kSaleKind, 1, kRegisterDay, {{"Pen", 1, 100, 18, 0, "3306"}}, "IGST");
    const auto s = sheetOf(b.file, ReportType::Purchase);
    ASSERT_EQ(s.rows.size(), 5u);
    EXPECT_EQ(rowTexts(s, 1).mid(4, 3), QStringList({"18", "100", "18"}));
    EXPECT_EQ(rowTexts(s, 2).mid(4, 3), QStringList({"28", "12.5", "3.5"}));
}

// A code's lines of one path make one row, named and rated by the code's first product; the
// path is the type's as the entry reads it, any type not beginning "IGST" as written a CGST/SGST
// one; a row stands where its total value is above 0, the IGST total counting only where the
// lines carry tax. No save writes the lines of 3003 and 4004, whose tax is out of step with
// their taxable value.
TEST(HsnRegister, ACodesRowIsItsFirstProductsAndStandsOnItsTotalValue)
{
    SavedBills b;
    const struct {
        const char *name, *hsn;
        double tax;
    } products[] = {{"Beta", "2002", 12},
                    {"Gamma", "2002", 18},
                    {"Delta", "3003", 18},
                    {"Eps", "4004", 18},
                    {"Zed", "5005", 18}};
    for (const auto& p : products)
        addProduct(b.file, QString::fromLatin1(p.name), QString::fromLatin1(p.hsn), p.tax);
    // both rates on the one row at Beta's 12
    b.save(entry::kSaleKind, 1, kRegisterDay,
           {{"Pen", 1, 100, 18, 0, "2002"}, {"Pen", 1, 100, 12, 0, "2002"}}, "SGST");
    addOutOfStepLine(b.file, entry::kSaleKind,
                     {"3003", "IGST", 18, 1, 0, 5});  // no taxable value, but a tax
    addOutOfStepLine(b.file, entry::kSaleKind,
                     {"4004", "IGST", 18, 1, 100, 0});  // IGST without tax: no row
    // CGST/SGST lines, as their entry taxed them
    b.save(entry::kSaleKind, 2, kRegisterDay, {{"Pen", 1, 100, 18, 0, "5005"}}, "CGST");
    b.save(entry::kSaleKind, 3, kRegisterDay, {{"Pen", 1, 100, 18, 0, "5005"}}, "sgst");
    const auto s = sheetOf(b.file, ReportType::Sale);
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    QStringList rows;
    for (const auto& row : s.rows)
        rows << row.cells.join(u'|');
    EXPECT_EQ(rows,
              QStringList({"2002|Beta|2|230|12|200||15|15", "3003|Delta|1|5|18|0|5||",
                           "5005|Zed|2|236|18|200||18|18", "||||||||", "||||||||", "END||||||||"}));
}

TEST(HsnRegister, CodesComeInTheirNumericOrder)
{
    SavedBills b;
    b.save(entry::kSalesReturnKind, 1, kRegisterDay,
           {{"Pen", 1, 100, 18, 0, "9608"}, {"Book", 1, 100, 18, 0, "48"}}, "IGST");
    b.save(entry::kPurchaseReturnKind, 1, kRegisterDay, {{"Book", 1, 100, 18, 0, "10"}}, "IGST");
    const auto s = sheetOf(b.file, ReportType::SaleReturn);
    EXPECT_EQ(rowTexts(s, 1).value(0), "48");
    EXPECT_EQ(rowTexts(s, 2).value(0), "9608");
}

TEST(HsnRegister, AGroupsLinesAddInTheOrderTheTableHoldsThem)
{
    // 1e16 + 1 is 1e16 in a double: which lines meet first shows in the sum. A grouped query
    // over the table adds the lines of a code, the sale type's first four letters and a rate
    // in the order they were saved, whatever their dates or the rest of their types. No save
    // writes a quantity of 1e16 on a taxable value of 100.
    struct Case {
        const char* what;
        std::array<const char*, 3> types;
        std::array<QDate, 3> dates;
    };
    const QDate first(2024, 4, 1);
    const Case cases[] = {
        {"dates in another order",
         {"SGST", "SGST", "SGST"},
         {first, first.addDays(2), first.addDays(1)}},
        {"two types of one path between each other",
         {"SGST", "SGST-TAXINCL.", "SGST"},
         {first, first, first}},
    };
    for (const Case& c : cases) {
        TestDataFile file;
        const double qty[] = {1e16, 1, -1e16};
        for (int i = 0; i < 3; ++i)
            addOutOfStepLine(
                file, entry::kSaleKind,
                {"9608", c.types[size_t(i)], 18, qty[i], 100, 18, "Pen", c.dates[size_t(i)]});
        const auto s = sheetOf(file, ReportType::Sale);
        ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
        ASSERT_EQ(s.rows.size(), 4u) << c.what;
        EXPECT_EQ(rowTexts(s, 1).mid(0, 6), QStringList({"9608", "", "0", "354", "18", "300"}))
            << c.what;
    }
}

TEST(HsnRegister, EachKindsLinesAreReadFromAnIndexAloneInNewAndUpgradedFiles)
{
    TestDataFile file;
    const entry::DocKind* kinds[] = {&entry::kSaleKind, &entry::kPurchaseKind,
                                     &entry::kSalesReturnKind, &entry::kPurchaseReturnKind};
    // the register's own statement: the signed values, a minus line's mark among them
    const auto plan = [](const entry::DocKind* kind) {
        QSqlQuery q(db::connection());
        q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT rowid, D_HSN_CODE, DCLASS, TAX, "
                              "SIGNED_QTY, SIGNED_TAXABLE, SIGNED_TAX, SIGNED_CGST, SIGNED_SGST "
                              "FROM %1 WHERE +BILL_DT BETWEEN '2024-04-01' AND '2025-03-31'")
                   .arg(books::signedLines(test::workingBooks(), *kind)));
        QString text;
        while (q.next())
            text += q.value(3).toString();
        return text;
    };
    for (const entry::DocKind* k : kinds)
        EXPECT_TRUE(plan(k).contains("COVERING INDEX"))
            << entry::kindLineTable(*k) << plan(k).toStdString();
    // a file from before the index, and one whose index had no minus mark
    for (const entry::DocKind* k : kinds)
        file.exec(
            QStringLiteral("DROP INDEX \"4%1_hsn\"").arg(QLatin1String(entry::kindLineTable(*k))));
    file.exec(QStringLiteral("UPDATE schema_version SET version = 14"));
    EXPECT_FALSE(plan(&entry::kSaleKind).contains("COVERING INDEX"));
    QSqlDatabase db = file.db();
    ASSERT_EQ(test::told(db::upgrade(db)), "");
    for (const entry::DocKind* k : kinds)
        EXPECT_TRUE(plan(k).contains("COVERING INDEX"))
            << entry::kindLineTable(*k) << plan(k).toStdString();
}

TEST(HsnRegister, NoOtherReportSeeksItsPeriodThroughTheRegistersIndex)
{
    SavedBills b;
    // many lines of one code, type and rate, with the planner's statistics of them
    for (int i = 0; i < 200; ++i)
        b.save(entry::kSaleKind, i + 1, kYear.from.addDays(i), {{"Pen", 1, 100, 18, 0, "9608"}});
    b.file.exec(QStringLiteral("ANALYZE"));
    QSqlQuery q(db::connection());
    q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT BILL_NO, ITEM, QTY, AMOUNT FROM %1 WHERE "
                          "BILL_DT BETWEEN '2024-04-01' AND '2024-04-30'")
               .arg(db::yt("SALES")));
    QString plan;
    while (q.next())
        plan += q.value(3).toString();
    EXPECT_FALSE(plan.contains("_hsn")) << plan.toStdString();
}

TEST(HsnRegister, AMinusLineTakesItsQuantityTaxableAndTaxOffAsTheBillDoes)
{
    // Pen 10 x 100 at 18 % with a minus line of 2: the bill's taxable 800, tax 72 + 72.
    SignedBills b;
    ASSERT_TRUE(b.penWithMinusLine(entry::kSaleKind, 1).saved);
    const auto s = sheetOf(b.file, ReportType::Sale);
    ASSERT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    ASSERT_EQ(s.rows.size(), 4u);
    EXPECT_EQ(rowTexts(s, 1).join(u'|').toStdString(), "9608||8|944|18|800||72|72");
}
