#include "engine/books/signed_lines.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"
#include "engine/entry/document_store.h"
#include "engine/entry/totals.h"
#include "support/sale_books.h"
#include "support/test_data_file.h"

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
        ASSERT_TRUE(entry::DocumentStore(entry::kSalesReturnKind).save(back, kSaleTime).saved);
    }
    // What the older build stored: the discounted line at 240, its amount 480; return 3 as
    // this build stores it.
    file.exec("UPDATE \"4SRR\" SET RATE = 240, AMOUNT = 480 WHERE ITEM = 'Pen' AND BILL_NO < 3");
    // Return 2 as its bill edit window saved it.
    file.exec("UPDATE \"4DSRR\" SET FRPM = ' ' WHERE BILL_NO = 2");
    // The file as it stood before the step that gives the lines their discount back.
    file.exec(QStringLiteral("UPDATE schema_version SET version = 25"));
    db::close();
    ASSERT_EQ(db::open(file.path()), QString());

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
                            .arg(books::signedLines(entry::kSalesReturnKind));
    EXPECT_EQ(file.scalar(net).toDouble(), 520) << "480 after the discount and 40";
}
