// The serials of a stored bill print under the line that sold them.
#include "print/fills/print_lines.h"
#include "print/fills/stored_bill_input.h"

#include "engine/entry/totals.h"
#include "support/stored_source.h"
#include "support/test_settings.h"

#include "support/sale_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::print;

// One bill holds the product Pen twice, two pieces from batch A and one from batch B, and is
// saved, read back from the store and run through PRINTDATA. Each line must keep its own serials
// on the way: A1 and A2 come under the first and B1 under the second, not pooled by product.
TEST(SerialLinesPrint, TwoLinesOfOneProductInTwoBatchesEachPrintTheirOwnSerials)
{
    test::SaleBooks books;
    ASSERT_TRUE(books.file.ok());
    books.batch(QStringLiteral("Pen"), QStringLiteral("A"), 10);
    books.batch(QStringLiteral("Pen"), QStringLiteral("B"), 10);
    for (const char* serial : {"A1", "A2", "B1"})
        books.serial(QStringLiteral("Pen"), QString::fromLatin1(serial));
    entry::Line inA = test::saleLine("Pen", 2, 10, 18, 0, "A");
    inA.P_SL_NO = true;
    inA.serials = {QStringLiteral("A1"), QStringLiteral("A2")};
    entry::Line inB = test::saleLine("Pen", 1, 10, 18, 0, "B");
    inB.P_SL_NO = true;
    inB.serials = {QStringLiteral("B1")};
    entry::Document bill = test::saleBill(1, {inA, inB});
    entry::calculate(bill, entry::kSaleKind);
    ASSERT_TRUE(books.save(bill).saved);
    // The heading is set before the bill is read back and printed; it leads the serial row,
    // followed by two blanks.
    test::settings().D_SL_HD = QStringLiteral("SL NO:");

    const StoredBillInput stored = storedBillInput(test::storedSource(), entry::kSaleKind, 1);
    ASSERT_TRUE(stored.input) << stored.message.toStdString();
    const PrintLines lines = PRINTDATA(*stored.input);
    QStringList items;
    for (int r = 0; r < lines.rows.rowCount(); ++r)
        items << lines.rows.value(r, QStringLiteral("ITEM")).toString();
    EXPECT_EQ(items, QStringList({QStringLiteral("Pen"), QStringLiteral("SL NO:  A1, A2"),
                                  QStringLiteral("Pen"), QStringLiteral("SL NO:  B1")}));
}
