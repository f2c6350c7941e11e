/*
 * Saves two identical sale bills and lists the year's sales with the higher number first, checking
 * that reversing the documents does not also reverse the lines inside each one.
 */
#include "engine/registers/lists/voucher_list.h"

#include "support/signed_bills.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

namespace {

const books::Period kYear{QDate(2024, 4, 1), QDate(2025, 3, 31)};

}  // namespace

TEST(VoucherList, ADescendingListKeepsTheLinesOfADocumentInTheirOrder)
{
    SignedBills b;
    for (qint64 n : {1, 2})
        ASSERT_TRUE(b.saveBill(entry::kSaleKind,
                               kindBill(entry::kSaleKind, n,
                                        {pricedLine(entry::kSaleKind, "Pen", 1, 10, 18),
                                         pricedLine(entry::kSaleKind, "Book", 1, 10, 18),
                                         pricedLine(entry::kSaleKind, "Ink", 2, 10, 18, 0, true)}))
                        .saved);
    const db::Books books = test::workingBooks();
    const registers::VoucherList l =
        registers::voucherList(books, entry::kSaleKind, kYear, {}, {}, false);
    ASSERT_TRUE(l.list.sheet.error.isEmpty()) << l.list.sheet.error.toStdString();
    const auto& rows = l.list.sheet.rows;
    // Bill 2 fills rows 0 to 2 and bill 1 rows 4 to 6, with one row between them, so 3 + 1 + 3 =
    // 7.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.at(0).cells.value(1), "    2");
    for (size_t first : {size_t(0), size_t(4)}) {
        EXPECT_EQ(QStringList({rows.at(first).cells.value(3), rows.at(first + 1).cells.value(3),
                               rows.at(first + 2).cells.value(3)}),
                  QStringList({"Pen", "Book", "Ink"}));
        // The third line was saved as 2 Ink marked minus; a list that dropped the mark would read
        // 2.00 PCS here.
        EXPECT_EQ(rows.at(first + 2).cells.value(4), "-2.00 PCS") << "a minus line's quantity";
    }
}
