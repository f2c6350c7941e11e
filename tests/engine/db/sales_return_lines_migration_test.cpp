#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/entry/document_store.h"
#include "engine/entry/item_line.h"
#include "engine/entry/signed_lines.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/older_returns.h"
#include "support/sale_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

// An older build stored a sales return's lines at their rate and amount after the discount.
// Opened by this one, such a line gets its discount back into its amount and its price before
// the discount as its rate, so that what is read after the discount, the net the return was
// posted at, stays as stored; a line without a discount, a return stored before the discount
// already and a return its bill edit window saved keep their figures.
TEST(Migration, AnOlderFilesSalesReturnLinesGetTheirDiscountBackAndKeepTheirNet)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    addSaleMasters(file);
    for (const qint64 number : {1, 2, 3}) {
        // 2 Pen at 250 less 4 %, and 1 Book at 40 without a discount
        entry::Document back = saleBill(number, {saleLine(QStringLiteral("Pen"), 2, 250, 0, 4),
                                                 saleLine(QStringLiteral("Book"), 1, 40, 0)});
        ASSERT_FALSE(entry::recalculate(back, entry::kSalesReturnKind, 0));
        ASSERT_TRUE(entry::DocumentStore(entry::kSalesReturnKind, test::programContext())
                        .save(back, kSaleTime)
                        .saved);
    }
    // What the older build stored: the discounted line at 240, its amount 480; return 3 as
    // this build stores it.
    file.exec("UPDATE \"4SRR\" SET RATE = 240, AMOUNT = 480 WHERE ITEM = 'Pen' AND BILL_NO < 3");
    // Return 2 as its bill edit window saved it.
    file.exec("UPDATE \"4DSRR\" SET FRPM = ' ' WHERE BILL_NO = 2");
    // The file as it stood before the step that gives the lines their discount back.
    file.exec(QStringLiteral("UPDATE schema_version SET version = 25"));
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());

    const auto row = [&](qint64 number, const char* item) {
        return file
            .scalar(
                "SELECT RATE || '|' || AMOUNT || '|' || Ddis_amt FROM \"4SRR\" "
                "WHERE BILL_NO = ? AND ITEM = ?",
                {number, QString::fromLatin1(item)})
            .toString();
    };
    EXPECT_EQ(row(1, "Pen"), "250.0|500.0|20.0");
    EXPECT_EQ(row(1, "Book"), "40.0|40.0|0.0");
    EXPECT_EQ(row(2, "Pen"), "240.0|480.0|20.0") << "the edit window's figures";
    EXPECT_EQ(row(3, "Pen"), "250.0|500.0|20.0") << "before the discount already";
    const QString net = QStringLiteral("SELECT SUM(SIGNED_NET) FROM %1 WHERE BILL_NO = 1")
                            .arg(books::signedLines(test::workingBooks(), entry::kSalesReturnKind));
    EXPECT_EQ(file.scalar(net).toDouble(), 520) << "480 after the discount and 40";
}

// An older build's tax-inclusive return keeps the net its books hold, and its discounted lines
// read at their quantity times their price without the tax, less their discount with the tax
// taken out, on the file and in a recall, through an edit that changes no price; a return this
// build stored beside it keeps its rows.
TEST(Migration, AnOlderFilesTaxInclusiveReturnLinesReadAtQuantityTimesRateAndKeepTheirNet)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    addSaleMasters(file);
    storeOlderTaxInclusiveReturn(file, 1, false);
    storeOlderTaxInclusiveReturn(file, 2, true);
    entry::Document today = saleBill(3,
                                     {saleLine("Pen", 10, 59, 18, 50, "B1", kTaxInclusive),
                                      saleLine("Ink", 3, 118, 5, 10, "B1", kTaxInclusive)},
                                     kTaxInclusive);
    ASSERT_FALSE(entry::recalculate(today, entry::kSalesReturnKind, 1));
    ASSERT_TRUE(entry::DocumentStore(entry::kSalesReturnKind, test::programContext())
                    .save(today, kSaleTime)
                    .saved);

    const auto rows = [&](qint64 number) {
        return rowTexts("SELECT ITEM, RATE, AMOUNT, Ddis_amt, Dsdisp, dpr_ex_tx_amt, DTAX_AMT "
                        "FROM \"4SRR\" WHERE BILL_NO = ? ORDER BY SL",
                        {number});
    };
    const auto books = [&](qint64 number) {
        return rowTexts("SELECT NET_AMOUNT, DUES, TOT_TaX FROM \"4DSRR\" WHERE BILL_NO = ?",
                        {number}) +
               rowTexts("SELECT * FROM \"4LEDGER\" WHERE SRBILL_NO = ? ORDER BY rowid", {number});
    };
    const QStringList olderRows[] = {rows(1), rows(2)};
    const QStringList olderBooks[] = {books(1), books(2)};
    const QStringList todayRows = rows(3) + books(3);
    reopenAsOlderFile(file);

    for (const bool afterDiscount : {false, true}) {
        SCOPED_TRACE(afterDiscount ? "taxed after the discount" : "taxed before the discount");
        const qint64 number = afterDiscount ? 2 : 1;
        const QStringList& before = olderRows[number - 1];
        const QStringList now = rows(number);
        ASSERT_EQ(now.size(), 3);
        // 10 x 59 x 100 / 118 = 500.00 less 50 % of 59 after the tax is taken out, 250.00; 3 x
        // 118 x 100 / 105 = 337.14 less 303.43, the older build's 3 x 106.20 x 100 / 105.
        const auto figures = [](const QString& row) { return row.section(u'|', 0, 4); };
        EXPECT_EQ(figures(now[0]), "Pen|50|500|250|50");
        EXPECT_EQ(figures(now[1]), "Ink|112.38|337.14|33.71|10");
        EXPECT_EQ(now[2], before[2]) << "a line without a discount";
        for (int i : {0, 1})
            EXPECT_EQ(now[i].section(u'|', 5), before[i].section(u'|', 5))
                << "its taxable value and tax";
        EXPECT_EQ(books(number), olderBooks[number - 1]);
        EXPECT_EQ(rowTexts("SELECT GROSS, D_DISC_TOT FROM \"4DSRR\" WHERE BILL_NO = ?", {number}),
                  QStringList{"875.24|283.71"});

        const double net =
            file.scalar("SELECT NET_AMOUNT FROM \"4DSRR\" WHERE BILL_NO = ?", {number}).toDouble();
        entry::Document recalled = test::loaded(
            entry::DocumentStore(entry::kSalesReturnKind, test::programContext()).load(number));
        // The window prices its lines afresh on showing them, and again when a line's quantity
        // is typed again as it stood.
        ASSERT_FALSE(entry::recalculate(recalled, entry::kSalesReturnKind, afterDiscount));
        EXPECT_EQ(recalled.totals.NETTOT, net);
        EXPECT_EQ(recalled.lines[0].AMOUNT, 500);
        EXPECT_EQ(recalled.lines[0].DIS_AMT, 250);
        ASSERT_TRUE(entry::takeQuantity(recalled.lines[0], QStringLiteral("10"), false));
        ASSERT_FALSE(entry::recalculate(recalled, entry::kSalesReturnKind, afterDiscount));
        EXPECT_EQ(recalled.totals.NETTOT, net);
        // Saved again as it stands, it writes the rows it was read from.
        const QStringList stored = rows(number) + books(number);
        ASSERT_TRUE(entry::DocumentStore(entry::kSalesReturnKind, test::programContext())
                        .save(recalled, kSaleTime)
                        .saved);
        EXPECT_EQ(rows(number) + books(number), stored);
        // A quantity changed prices the line as this build prices it: 50 % of 5 x 59.
        ASSERT_TRUE(entry::takeQuantity(recalled.lines[0], QStringLiteral("5"), false));
        ASSERT_FALSE(entry::recalculate(recalled, entry::kSalesReturnKind, afterDiscount));
        EXPECT_EQ(recalled.lines[0].DIS_AMT, 147.5);
    }
    EXPECT_EQ(rows(3) + books(3), todayRows) << "a return this build stored";
}
