/*
 * Checks the pick lists over accounts, products and groups: the entries a list offers, and the
 * stored name that a highlighted or typed text resolves to. The Masters file supplies a small
 * known set of accounts and products, read through test::workingBooks(). The last cases turn to
 * the stock report: which report the dialog's answers choose, and the marking of products as stock
 * items.
 */
#include "engine/dialogs/name_pick.h"
#include "engine/books/stock_report_options.h"

#include "engine/db/database.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/qt_print.h"
#include "support/stored_masters.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::dialogs;
using lekha::test::TestDataFile;

namespace {

// Deriving from TestDataFile has the file made before this constructor's body stores anything in
// it. The accounts are deleted first so that the lists can be compared whole with just the three
// added here.
struct Masters : TestDataFile {
    Masters()
    {
        test::deleteAccounts();
        for (const char* name : {"Ram Stores", "Balram Traders"})
            test::addAccount(*this, name, 0, 0);
        test::addAccount(*this, "Cash", 0, 0, "Cash in Hands");
        // The brush's blank code as an import leaves it.
        const char* products[][2] = {{"P-200", "Soap 100g"}, {"A-17", "Toothpaste"}, {"", "Brush"}};
        for (const auto& p : products)
            test::storeProduct(test::madeProduct(p[0], p[1]));
    }
};

}  // namespace

TEST(NamePick, AccountsListByNameAndProductsGiveTheirCodeThenTheirName)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    // The accounts were stored in another order, so the sorting is the list's own.
    EXPECT_EQ(pickEntries(test::workingBooks(), kAccountPick),
              QStringList({"Balram Traders", "Cash", "Ram Stores"}));
    // Products sort by name and not by code: P-200 comes before A-17 because Soap comes before
    // Toothpaste. Each code is an entry of its own directly before its name.
    EXPECT_EQ(pickEntries(test::workingBooks(), kProductPick),
              QStringList({"Brush", "P-200", "Soap 100g", "A-17", "Toothpaste"}))
        << "a product without a code gives only its name";
}

TEST(NamePick, AProductPickTakesTheHighlightedEntryAsACodeThenAsAName)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    // A code resolves to the product's name, never to the code itself.
    EXPECT_EQ(resolvePick(test::workingBooks(), kProductPick, "P-200", ""), "Soap 100g");
    EXPECT_EQ(resolvePick(test::workingBooks(), kProductPick, "toothpaste", ""), "Toothpaste")
        << "case is ignored";
    EXPECT_EQ(resolvePick(test::workingBooks(), kProductPick, "Gone", "Soap 100g"), std::nullopt)
        << "only the highlighted entry counts for products";
    EXPECT_EQ(resolvePick(test::workingBooks(), kProductPick, "", ""), std::nullopt)
        << "an empty highlight finds no product without a code";
}

TEST(NamePick, AnAccountPickFallsBackToTheTypedName)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    // The highlighted name exists, so the typed text plays no part.
    EXPECT_EQ(resolvePick(test::workingBooks(), kAccountPick, "Balram Traders", "ram"),
              "Balram Traders");
    EXPECT_EQ(resolvePick(test::workingBooks(), kAccountPick, "Renamed since", "Ram Stores"),
              "Ram Stores");
    // The typed text must be a whole name: "ram" begins one account and lies inside another, yet
    // finds neither.
    EXPECT_EQ(resolvePick(test::workingBooks(), kAccountPick, "Renamed since", "ram"),
              std::nullopt);
}

TEST(NamePick, ATableThatCannotBeReadIsAFailureNeverAnEmptyList)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("FEEN")));
    EXPECT_FALSE(pickEntries(test::workingBooks(), kGroupPick).ok());
    // The result has two levels: ok() tells whether the table could be read, and std::nullopt
    // inside a good result means that nothing matched.
    EXPECT_FALSE(resolvePick(test::workingBooks(), kGroupPick, "CABLES", "CABLES").ok())
        << "a failure, never no row";
}

TEST(StockReportChoice, TheAnswersChooseTheReport)
{
    using S = StockScope;
    // Only a single Y, in either case, asks for values and gives FRMSTOCKV; "YES" and an empty
    // answer count as no. Without values the scope decides: a group or a brand gives FRMSTOCK, all
    // items or one product FRMCNBT.
    const struct {
        const char* withValue;
        StockScope scope;
        const char* report;
    } cases[] = {
        {"N", S::AllItems, "FRMCNBT"}, {"Y", S::AllItems, "FRMSTOCKV"},
        {"N", S::Group, "FRMSTOCK"},   {"N", S::Brand, "FRMSTOCK"},
        {"y", S::Brand, "FRMSTOCKV"},  {"N", S::Product, "FRMCNBT"},
        {"YES", S::Group, "FRMSTOCK"}, {"", S::Product, "FRMCNBT"},
    };
    for (const auto& c : cases) {
        StockReportOptions options;
        options.withValue = c.withValue;
        options.scope = c.scope;
        EXPECT_EQ(stockReportFor(options), c.report)
            << c.withValue << " " << stockScopeText(c.scope).toStdString();
    }
}

TEST(StockReportChoice, MarkingStockItemsMarksEveryProductOfTheYear)
{
    Masters file;
    ASSERT_TRUE(file.ok());
    // The first dereference takes the result of the read, the second the product found in it.
    masters::ProductEntry brush = **masters::productByName(test::workingBooks(), "Brush");
    brush.stockItem = "N";
    // One product must stand at N beforehand, or the count below could be 3 without any marking.
    ASSERT_EQ(masters::updateProduct(test::workingBooks(), "Brush", brush).outcome,
              masters::Outcome::Done);
    ASSERT_EQ(test::told(markEveryProductAsStockItem(test::workingBooks())), QString());
    // Counts in the table itself; 3 is every product Masters stored.
    EXPECT_EQ(
        file.scalar(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE D_PD_TY = 'Y'").arg(db::yt("SCHEEM")))
            .toInt(),
        3);
}
