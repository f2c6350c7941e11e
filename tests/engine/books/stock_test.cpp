/*
 * Runs the stock reports over small data files and compares the cells of their rows with worked
 * figures. Most tests fill a StockBooks with products and dated lines, then call the books
 * functions on test::workingBooks(). The statement takes three steps: stockProducts picks the
 * products, stockFigures sums their lines over a period, and stockStatementRows turns both into
 * text. A figure belongs to the product at the same index, so the two lists must stay in step.
 * Later tests cover units, prices, the ledger, the reorder list and serial numbers. Many line
 * quantities are powers of two, so that a sum tells which lines went into it.
 */
#include "engine/books/stock.h"
#include "engine/db/rows.h"

#include "support/process_books.h"
#include "support/stock_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>
#include <iterator>

using namespace lekha;
using books::Period;
using lekha::test::StockBooks;

namespace {

// Both ends belong to the period. Tests place lines against these dates with addDays, so
// kFrom.addDays(-1) falls into the opening stock and kTo.addDays(1) falls outside altogether.
const QDate kFrom(2024, 4, 1);
const QDate kTo(2024, 4, 30);
const Period kApril{kFrom, kTo};

// Takes a scope and a name through the three steps of the statement for April. The defaults answer
// N to both questions, which lists just the products whose closing stock is above zero.
books::StatementRows statement(StockBooks& b, const QString& scope, const QString& name,
                               const QString& zero = "N", const QString& negative = "N",
                               const QString& unit = "MAIN UNIT")
{
    QSqlDatabase db = b.file.db();
    const auto products = books::stockProducts(test::workingBooks(), scope, name, nullptr);
    EXPECT_TRUE(products);
    const auto figures =
        books::stockFigures(test::workingBooks(), *products, kApril, unit, nullptr);
    EXPECT_TRUE(figures);
    return books::stockStatementRows(*products, *figures, unit, zero, negative);
}

// A line of `table` as an older file may hold it, the item's name and the sign text (on the
// tables that keep one) as given: a name no product of the master spells so, a sign no save
// writes.
void olderLine(StockBooks& b, const char* table, const QString& item, const QDate& date, double qty,
               const char* sign = " ")
{
    const QString t = QString::fromLatin1(table);
    // SALES and PUR lines are given a D_QTY_SIN here, the other tables are not. The flag adds the
    // column, its placeholder and its bound value together; if one of the three went missing, the
    // count of values would no longer fit the statement.
    const bool signed_ = t == QLatin1String("SALES") || t == QLatin1String("PUR");
    b.file.exec(QStringLiteral("INSERT INTO %1 (ITEM, BILL_DT, QTY, DIT_SL, BILL_NO, D_batch%2) "
                               "VALUES (?, ?, ?, 0, 1, ' '%3)")
                    .arg(db::yt(t), signed_ ? QStringLiteral(", D_QTY_SIN") : QString(),
                         signed_ ? QStringLiteral(", ?") : QString()),
                signed_ ? QVariantList{item, date, qty, QString::fromLatin1(sign)}
                        : QVariantList{item, date, qty});
}

// Takes the first cell of each row, closing END row included. value(0) gives an empty text for a
// row without cells, so a blank row shows up as "" in the list.
QStringList names(const books::StatementRows& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << r.cells.value(0);
    return out;
}

}  // namespace

TEST(StockStatement, TheAnswersChooseTheRows)
{
    // The three products close at 5, 0 and -1,234.50, one for each way the answers can sort a row.
    // Cheese gets its minus from the sale three days before the period, while its purchase on 1
    // May is too late to count.
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    b.product("Apple", 5);
    b.product("Bread", 0);
    b.product("Cheese", 0);
    // Sold beyond its stock: the goods came in only after the period.
    b.line({"PUR", "Cheese", kTo.addDays(1), 1234.5});
    b.line({"SALES", "Cheese", kFrom.addDays(-3), 1234.5});

    // The first answer is for zero stock, the second for negative stock, and a small y or n works
    // like a capital. Y to the first lists everything, Cheese with its minus included, whatever
    // the second says. N with Y leaves the negative products alone, so both Apple and Bread go.
    struct Case {
        const char* zero;
        const char* negative;
        QStringList rows;
    } cases[] = {
        {"N", "N", {"Apple", "END"}},
        {"y", "N", {"Apple", "Bread", "Cheese", "END"}},
        {"Y", "Y", {"Apple", "Bread", "Cheese", "END"}},
        {"N", "Y", {"Cheese", "END"}},
        {"n", "y", {"Cheese", "END"}},
    };
    for (const Case& c : cases) {
        const auto rows = statement(b, "ALL ITEM", "", c.zero, c.negative);
        EXPECT_EQ(names(rows), c.rows) << c.zero << c.negative;
        // A window counts the product rows by their width, without making their texts.
        for (size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows.width(r), rows[r].cells.size()) << r;
    }

    // The cells run name, unit, opening, in, opening plus in, out, breakage, closing. The sale
    // lies before the period, so its minus stands in the opening and is carried through to the
    // closing, while the out column stays at 0.00.
    const auto negatives = statement(b, "ALL ITEM", "", "N", "Y");
    EXPECT_EQ(negatives[0].cells, (QStringList{"Cheese", "PCS", "-1,234.50", "0.00", "-1,234.50",
                                               "0.00", "0.00", "-1,234.50"}));
}

TEST(StockStatement, EveryLineMovesStockByTheOneRule)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    b.product("Rice", 100);
    // Before the period: free goods of every kind count, a minus sale comes back.
    b.line({"PUR", "Rice", kFrom.addDays(-1), 10, 2});
    // The fourth value is the quantity and the fifth the free goods, and both leave the stock: 5 +
    // 1 = 6.
    b.line({"SALES", "Rice", kFrom.addDays(-1), 5, 1});
    // The minus sign turns the sale round, so its 3 are added to the opening stock instead of
    // taken off.
    b.line({.table = "SALES",
            .item = "Rice",
            .date = kFrom.addDays(-1),
            .qty = 3,
            .number = 9,
            .minus = "-"});
    // Within, on both ends of the period; after it nothing counts.
    b.line({"PUR", "Rice", kFrom, 20, 4});
    // Each table feeds one column. PUR, ST_PUR and SRR go to in, SALES and PRR to out, and ST_RET
    // to breakage, which has a column of its own and is taken off the closing as well.
    b.line({"ST_PUR", "Rice", kTo, 6, 0});
    b.line({"SRR", "Rice", kTo, 1, 1});
    b.line({"SALES", "Rice", kFrom, 10, 2});
    b.line({"PRR", "Rice", kTo, 2, 0});
    b.line({"ST_RET", "Rice", kTo, 3, 0});
    // Sold on 1 May. Counted by mistake, it would raise out to 64 and bring the closing down from
    // 124 to 74.
    b.line({"SALES", "Rice", kTo.addDays(1), 50, 0});

    // The product is asked for in small letters and found as Rice; the row shows the spelling of
    // the master.
    const auto rows = statement(b, "PRODUCT", "rice");
    ASSERT_EQ(rows.size(), 2u);
    // 100 + 12 - 6 + 3 = 109; in 24 + 6 + 2 = 32; out 12 + 2 = 14; breakage 3.
    EXPECT_EQ(rows[0].cells,
              (QStringList{"Rice", "PCS", "109.00", "32.00", "141.00", "14.00", "3.00", "124.00"}));

    // The closing of one period is the opening of the next.
    QSqlDatabase db = b.file.db();
    const auto products = books::stockProducts(test::workingBooks(), "PRODUCT", "Rice", nullptr);
    const auto next = books::stockFigures(test::workingBooks(), *products,
                                          {kTo.addDays(1), kTo.addDays(9)}, "", nullptr);
    // The sale of 50 lies on the first day of this next period, so it belongs to that period's out
    // and must not lower the opening.
    EXPECT_DOUBLE_EQ((*next)[0].opening, 124);
}

TEST(StockStatement, AStoredDateCountsOnTheDayItsFirstTenCharactersSpell)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    b.product("Rice", 0);  // bought: the bill date compares as typed
    b.product("Dal", 0);   // brought in by a stock journal: its date column ignores case
    // The first four values index expected below, so their order and count must fit that array.
    // Nowhere has no element there and has to be kept away from it.
    enum Where { Before, Within, After, BeyondEveryDay, Nowhere };
    // Dates compare as text, character by character. "2024-04-3" lies within: its 3 is above the 0
    // of "2024-04-01", and it is a shorter beginning of "2024-04-30". "2024-4-5" comes after,
    // since 4 is above 0 in the month's first place, and so does "20240415", since a digit is
    // above the hyphen. An empty text sorts before every date, and "garbage" after 9999-12-31,
    // because a letter is above a digit.
    struct Case {
        const char* stored;  // nullptr: no date
        Where where;
    } cases[] = {
        {"2024-03-31", Before},      {"2024-03-31 23:59:59", Before},
        {"2024-04", Before},         {"", Before},
        {"2024-04-01", Within},      {"2024-04-01T00:00", Within},
        {"2024-04-0A", Within},      {"2024-04-3", Within},
        {"2024-04-30", Within},      {"2024-04-30 23:59", Within},
        {"2024-04-30x", Within},     {"2024-04-31", After},
        {"2024-4-5", After},         {"20240415", After},
        {"garbage", BeyondEveryDay}, {"2024-05-01", After},
        {nullptr, Nowhere},
    };
    double expected[4] = {0, 0, 0, 0};
    // Seventeen cases double this from 1 to 65536. Such sums are exact in a double, so the
    // comparisons below need no tolerance. Before comes to 1 + 2 + 4 + 8 = 15 and Within to 2032.
    double qty = 1;
    for (const Case& c : cases) {
        // An invalid QVariant is bound as NULL, which differs from the empty text: "" sorts before
        // the period and counts in the opening, while NULL counts in no figure.
        const QVariant date = c.stored ? QVariant(QString::fromLatin1(c.stored)) : QVariant();
        // Both products get the same dates and quantities through different tables, so one set of
        // expected sums serves for both, in whatever order they are read.
        for (const auto& [table, item] : {std::pair{"PUR", "Rice"}, std::pair{"ST_PUR", "Dal"}})
            b.file.exec(QStringLiteral("INSERT INTO %1 (ITEM, BILL_DT, QTY, DIT_SL, D_batch) "
                                       "VALUES (?, ?, ?, 0, 'B1')")
                            .arg(db::yt(QString::fromLatin1(table))),
                        {QString::fromLatin1(item), date, qty});
        // Without this check the line that has no date would write past the end of expected, at
        // index 4.
        if (c.where != Nowhere)
            expected[c.where] += qty;
        qty *= 2;  // each case its own bit of the sums
    }
    QSqlDatabase db = b.file.db();
    const auto products = books::stockProducts(test::workingBooks(), "ALL ITEM", {}, nullptr);
    ASSERT_TRUE(products);
    const auto figures =
        books::stockFigures(test::workingBooks(), *products, kApril, "MAIN UNIT", nullptr);
    ASSERT_TRUE(figures);
    ASSERT_EQ(figures->size(), 2u);
    for (const auto& f : *figures) {
        EXPECT_EQ(f.opening, expected[Before]);
        EXPECT_EQ(f.in, expected[Within]);
    }
    // Up to the last day there is, the later days count too; a text that is no date, never.
    const auto later = books::stockFigures(test::workingBooks(), *products,
                                           {kFrom, QDate(9999, 12, 31)}, "", nullptr);
    ASSERT_TRUE(later);
    // After adds 2048 + 4096 + 8192 + 32768 = 47104 to the 2032 of April, which makes 49136. The
    // 16384 of "garbage" stays out even here.
    EXPECT_EQ((*later)[0].in, expected[Within] + expected[After]);
}

TEST(StockStatement, ALineCountsForEveryProductWhoseNameFoldsAsItsOwn)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    // Names go in as the bytes given.
    auto insert = [&](const QString& table, const QString& columns, const QByteArray& name,
                      double qty) {
        // A QByteArray is bound as a blob, and the cast makes text of it with the bytes unchanged.
        // That way the byte-order marks and the unusual letters reach the table as they are
        // spelled here.
        b.file.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (CAST(? AS TEXT), ?)")
                        .arg(db::yt(table), columns),
                    {name, qty});
    };
    const QByteArray bom = "\xEF\xBB\xBF";
    // One product of the master: its stored bytes, the name it should be read as, and the sum of
    // its lines. The literals are broken after some escapes because a hex escape swallows every
    // hex digit that follows, and the e of the next letters would be one. Reading drops one
    // byte-order mark, so the name stored with two keeps one.
    struct Product {
        QByteArray stored;
        QString shown;
        double in;  // the bits of the lines below it counts
    } products[] = {
        {"Chai Patti", "Chai Patti", 1 + 2},
        {"CHAI PATTI", "CHAI PATTI", 1 + 2},
        {"\xC3\x89pice", QString::fromUtf8("\xC3\x89pice"), 4 + 8},
        {"KG Rice", "KG Rice", 16},
        {"stra\xC3\x9F"
         "e",
         QString::fromUtf8("stra\xC3\x9F"
                           "e"),
         64},
        {"Bom", "Bom", 256},
        {bom + bom + "Bom", QChar(0xFEFF) + QStringLiteral("Bom"), 512},
    };
    // The lines weigh 1, 2, 4 and so on up to 1024 in this order. Chai Patti and CHAI PATTI both
    // count the first two, 1 + 2 = 3. STRASSE (32), Gone Item (128) and the name with the trailing
    // blank (1024) match no product, so those bits must not turn up in a figure.
    const QByteArray lines[] = {
        "Chai Patti",
        "cHAI pATTI",
        "\xC3\x89PICE",
        "\xC3\xA9pice",
        "\xE2\x84\xAA"
        "G RICE",   // the Kelvin sign folds to a plain k
        "STRASSE",  // a sharp s folds to itself
        "STRA\xE1\xBA\x9E"
        "E",  // and so does its capital
        "Gone Item",
        bom + "Bom",  // read without its byte-order mark
        bom + bom + "Bom",
        "\xC3\x89pice ",  // a trailing blank is part of the name
    };
    for (const Product& p : products)
        insert("SCHEEM", "SG_NAME, OP_BAL", p.stored, 0);
    double bit = 1;
    for (const QByteArray& item : lines) {
        insert("PUR", "ITEM, QTY", item, bit);
        bit *= 2;
    }
    // The inserts above fill just the name and the quantity. This gives all the lines a day in
    // April, no free goods and a blank sign, so that their quantities count as they stand.
    b.file.exec(QStringLiteral("UPDATE %1 SET BILL_DT = '2024-04-10', DIT_SL = 0, D_QTY_SIN = ' '")
                    .arg(db::yt("PUR")));

    QSqlDatabase db = b.file.db();
    const auto read = books::stockProducts(test::workingBooks(), "ALL ITEM", {}, nullptr);
    ASSERT_TRUE(read);
    const auto figures =
        books::stockFigures(test::workingBooks(), *read, kApril, "MAIN UNIT", nullptr);
    ASSERT_TRUE(figures);
    // The hash compares its keys exactly, so Chai Patti and CHAI PATTI keep separate entries
    // although they count the same lines.
    QHash<QString, double> in;
    for (size_t i = 0; i < read->size(); ++i)
        in.insert((*read)[i].name, (*figures)[i].in);
    // A size equal to the master's shows that no two products were read under the same name, which
    // would have overwritten an entry.
    ASSERT_EQ(in.size(), qsizetype(std::size(products)));
    // The fallback of -1 is no possible sum of these lines, so a product missing from the hash
    // fails instead of passing as 0. The message gives the name in hex, since some of the names
    // look alike when printed.
    for (const Product& p : products)
        EXPECT_EQ(in.value(p.shown, -1), p.in) << p.stored.toHex().toStdString();
}

// Lines of items gone from the master and of other letter cases stand between the products'
// own; the products come in name order, reversed or a few of them.
TEST(StockStatement, ALineCountsForItsProductInWhateverOrderTheProductsAreGiven)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    // Atta and ATTA differ in case alone, and Ghee is the beginning of Ghee 1L, so a match by
    // prefix or by exact case would give wrong sums. The twenty lines below add up to 1048575, one
    // less than the opening stock of 1 << 20 that the saved products get.
    const QString names[] = {"Atta", "ATTA", "Besan", "Dal", "Ghee", "Ghee 1L", "Zeera"};
    // The master refuses a name another one's letters fold to: ATTA stands as an older file
    // holds it. Stock enough for every line taken out.
    for (const QString& n : names)
        if (n != "ATTA")
            b.product(n, 1 << 20);
    // Written straight into the table with the unit and type columns filled in, because b.product
    // is not used for this name.
    b.file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, OP_BAL, DUN, D_PD_TY) "
                               "VALUES ('ATTA', 0, 'PCS', 'Y')")
                    .arg(db::yt("SCHEEM")));
    // Aaloo sorts before the first product and Zz after the last, and Chana falls between two of
    // them. "Ghee 1", "Besan " and the empty name come close to a product or name nothing, and
    // must be passed over without losing the place of the next match.
    const struct {
        const char* table;
        const char* item;
    } lines[] = {
        {"SALES", "Aaloo"}, {"SALES", "atta"},    {"SALES", "Atta"},     {"SALES", "Besan"},
        {"SALES", "Chana"}, {"SALES", "Ghee 1L"}, {"SALES", "GHEE"},     {"SALES", "Zeera"},
        {"SALES", "Zz"},    {"PUR", "ATTA"},      {"PUR", "Dal"},        {"PUR", "dal"},
        {"PUR", "Ghee"},    {"PUR", "Ghee 1"},    {"PUR", "ghee 1l"},    {"PUR", "Besan "},
        {"PRR", "Zeera"},   {"PRR", ""},          {"ST_PUR", "BESAN"},   {"ST_RET", "Dal"},
    };
    // Each line's quantity is its own bit: a figure shows which lines it counted.
    QHash<QString, double> expected;
    double bit = 1;
    for (const auto& l : lines) {
        const QString item = QString::fromLatin1(l.item);
        // A product's own name goes through its document's save; any other is an older text.
        if (std::find(std::begin(names), std::end(names), item) != std::end(names) &&
            item.compare("atta", Qt::CaseInsensitive) != 0)
            b.line({l.table, item, kFrom, bit});
        else
            olderLine(b, l.table, item, kFrom, bit);
        // There is no break, because one line may count for two products. Atta and ATTA both take
        // sales of 2 and 4 and a purchase of 512, so each expects 512 - 6 = 506.
        for (const QString& n : names) {
            if (n.compare(item, Qt::CaseInsensitive) != 0)
                continue;
            const QString table = QString::fromLatin1(l.table);
            // Sales, purchase returns and ST_RET lines take stock out, the rest bring it in. Dal
            // gets 1024 + 2048 - 524288 = -521216.
            expected[n] += table == "SALES" || table == "PRR" || table == "ST_RET" ? -bit : bit;
        }
        bit *= 2;
    }
    QSqlDatabase db = b.file.db();
    const auto read = books::stockProducts(test::workingBooks(), "ALL ITEM", {}, nullptr);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), std::size(names));
    // The same products backwards, and below three of them picked out of name order. The figures
    // must follow the list they were asked for, whatever order the lines are read in.
    const std::vector<books::StockProduct> reversed(read->rbegin(), read->rend());
    const std::vector<books::StockProduct> some{(*read)[5], (*read)[0], (*read)[3]};
    const std::vector<books::StockProduct>& inOrder = *read;
    for (const auto* products : {&inOrder, &reversed, &some}) {
        const auto figures =
            books::stockFigures(test::workingBooks(), *products, kApril, "MAIN UNIT", nullptr);
        ASSERT_TRUE(figures);
        ASSERT_EQ(figures->size(), products->size());
        for (size_t i = 0; i < products->size(); ++i) {
            const QString& name = (*products)[i].name;
            const books::StockFigures& f = (*figures)[i];
            // Breakage is taken off next to out because ST_RET lines go there. The opening is left
            // aside, so the result is the signed sum of the product's lines alone, and a name
            // without lines would expect 0.
            EXPECT_EQ(f.in - f.out - f.breakage, expected.value(name)) << name.toStdString();
        }
    }
}

TEST(StockStatement, AFigureIsItsLinesSummedAsTheDatabaseGroupsThemToTheLastBit)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    b.product("Soap", 1);
    // One product's sale lines under three spellings and three sign texts that are no minus:
    // fractions whose sum depends on the order they are added in.
    const struct {
        const char* item;
        const char* sign;
        double qty;
    } lines[] = {
        {"Soap", "", 0.1},    {"SOAP", "", 0.2},    {"soap", " ", 0.7},
        {"Soap", " ", 0.365}, {"SOAP", "+", 1.005}, {"Soap", "+", 7.333},
    };
    // The sum in the order the lines are written, kept just to show further down that the order
    // makes a difference.
    double inLineOrder = 0;
    for (const auto& l : lines) {
        const QString item = QString::fromLatin1(l.item);
        // One line has both the master's spelling and a blank sign and goes through b.line. The
        // other five carry a spelling or a sign text that olderLine writes directly.
        if (item == "Soap" && QLatin1String(l.sign) == QLatin1String(" "))
            b.line({"SALES", item, QDate(2024, 4, 10), l.qty});
        else
            olderLine(b, "SALES", item, QDate(2024, 4, 10), l.qty, l.sign);
        inLineOrder += l.qty;
    }
    QSqlDatabase db = b.file.db();
    // The database's own sums of the lines grouped by item and sign text, added in its order.
    db::Rows grouped(db, QStringLiteral("SELECT SUM(COALESCE(QTY, 0) + COALESCE(DIT_SL, 0)) "
                                        "FROM %1 GROUP BY ITEM, D_QTY_SIN ORDER BY ITEM, D_QTY_SIN")
                             .arg(db::yt("SALES")));
    // The group sums are added one after another in the order of the query, since adding the same
    // fractions in another order can change the last bit.
    double expected = 0;
    while (grouped.next())
        expected += grouped.real(0);
    ASSERT_TRUE(grouped.ok());
    // If both orders gave the same double, the comparison at the end could not tell a right order
    // of adding from a wrong one.
    ASSERT_NE(expected, inLineOrder) << "the lines should add up differently in another order";

    const auto products = books::stockProducts(test::workingBooks(), "ALL ITEM", {}, nullptr);
    ASSERT_TRUE(products);
    // A product made by hand with nothing but a name, in another letter case than the master's.
    // The figure must come out the same from the name alone.
    books::StockProduct byName;
    byName.name = QStringLiteral("SOAP");
    for (const auto& read : {*products, std::vector<books::StockProduct>{byName}}) {
        const auto figures =
            books::stockFigures(test::workingBooks(), read, kApril, "MAIN UNIT", nullptr);
        ASSERT_TRUE(figures);
        ASSERT_EQ(figures->size(), 1u);
        // EXPECT_EQ and not EXPECT_DOUBLE_EQ, which would let a difference of a few last bits
        // through.
        EXPECT_EQ(figures->front().out, expected);
    }
}

TEST(StockStatement, ScopesSelectByBoundNames)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    // The values are name, opening stock, brand and group. The apostrophe in the brand would end a
    // quoted text early if the name were pasted into the SQL.
    b.product({"Oats", 1, "Farmer's Pick"});
    b.product({"Jam", 1, "Farmer's Pick", "Spreads"});
    b.product({"Salt", 1, "Sunrise", "Spreads"});
    EXPECT_EQ(names(statement(b, "BRAND", "Farmer's Pick")), (QStringList{"Jam", "Oats", "END"}));
    EXPECT_EQ(names(statement(b, "GROUP", "Spreads")), (QStringList{"Jam", "Salt", "END"}));
    // ALL ITEM pays no attention to the name: Salt is given, yet all three products come.
    EXPECT_EQ(names(statement(b, "ALL ITEM", "Salt")), (QStringList{"Jam", "Oats", "Salt", "END"}));
    // Taken as SQL, this text would be a condition true for every product. Bound as a value it is
    // merely a name that no product has, so END stands alone.
    EXPECT_EQ(names(statement(b, "PRODUCT", "Nothing' OR '1'='1")), (QStringList{"END"}));
}

TEST(StockUnits, TheAlternateUnitRule)
{
    books::StockProduct p;
    // The trailing blanks are there on purpose. The units must still match the halves of a type
    // such as PCS/BOX, while reportUnit hands them back with their blanks.
    p.mainUnit = "PCS  ";
    p.altUnit = "BOX ";
    p.factor = 12;
    // The type names the two units in the order that decides the sum. With main first, 24 PCS are
    // 24 / 12 = 2 BOX; with the alternate first, 24 * 12 = 288. A type in small letters matches
    // neither way and a factor of 0 cannot divide, so both leave 24, as do the answers MAIN UNIT
    // and BOTH UNIT.
    struct Case {
        const char* type;
        double factor;
        const char* unit;
        double shown;
    } cases[] = {
        {"PCS/BOX", 12, "ALT. UNIT", 2},  {"BOX/PCS", 12, "ALT. UNIT", 288},
        {"box/pcs", 12, "ALT. UNIT", 24}, {"PCS/BOX", 0, "ALT. UNIT", 24},
        {"PCS/BOX", 12, "MAIN UNIT", 24}, {"PCS/BOX", 12, "BOTH UNIT", 24},
    };
    for (const Case& c : cases) {
        p.convType = c.type;
        p.factor = c.factor;
        EXPECT_DOUBLE_EQ(books::inReportUnit(24, p, c.unit), c.shown) << c.type << c.unit;
    }
    EXPECT_EQ(books::reportUnit(p, "ALT. UNIT"), "BOX ");
    EXPECT_EQ(books::reportUnit(p, "BOTH UNIT"), "PCS  ");
}

TEST(StockWithPrice, PricesAndTotals)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    // The fifth value is the worth of the opening stock, from which the price follows: 100 / 4 =
    // 25.00.
    b.product({"Bare", 4, "x", "g", 100});
    b.product({"Returned", 10, "x", "g", 200});
    // The last value is the line's amount. The 2 returned pieces carry 50, a price of 25, which
    // must not move the closing price away from 200 / 10 = 20: the closing is 12 * 20 = 240.
    b.line({"SRR", "Returned", kFrom, 2, 0, 1, " ", 50});
    // Gone opens with the 5 bought for 500 and sells them all for 700, so it closes at zero. The
    // answer N then hides its row, but its amounts still have to reach the totals.
    b.product({"Gone", 0, "x", "g", 0});
    b.line({"PUR", "Gone", kFrom.addDays(-2), 5, 0, 1, " ", 500});
    b.line({"SALES", "Gone", kFrom, 5, 0, 1, " ", 700});

    QSqlDatabase db = b.file.db();
    const auto products = books::stockProducts(test::workingBooks(), "ALL ITEM", "", nullptr);
    const auto rows =
        books::valuedStockRows(test::workingBooks(), *products, kApril, "MAIN UNIT", "N", nullptr);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 5u);  // Bare, Returned, empty, TOTAL, END
    // After name and unit come four blocks of quantity, price and amount: opening, in, out and
    // closing. In the TOTAL row just the amounts are filled, the opening being 100 + 200 + 500 =
    // 800 and the closing 100 + 240 = 340.
    EXPECT_EQ((*rows)[0].cells,
              (QStringList{"Bare", "PCS", "4.00", "25.00", "100.00", "0.00", "0.00", "0.00", "0.00",
                           "0.00", "0.00", "4.00", "25.00", "100.00"}));
    // Only a sales return came in: the closing price is the opening price.
    EXPECT_EQ((*rows)[1].cells.mid(11), (QStringList{"12.00", "20.00", "240.00"}));
    EXPECT_TRUE((*rows)[2].cells.isEmpty());
    // The hidden product's amounts are in the totals.
    EXPECT_EQ((*rows)[3].cells, (QStringList{"TOTAL", "", "", "", "800.00", "", "", "50.00", "", "",
                                             "700.00", "", "", "340.00"}));
    EXPECT_EQ((*rows)[4].cells, QStringList{"END"});
}

// The kinds block by block, each in date order; the stock after each row runs down the grid.
TEST(StockLedger, ListsTheKindsBlockByBlockWithTheStockAfterEach)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    b.product("Pen", 10);
    b.line({"PUR", "Pen", kFrom.addDays(-1), 5, 0, 3});
    b.line({"SALES", "Pen", kFrom.addDays(2), 10, 2, 41});
    b.line({"ST_PUR", "Pen", kFrom.addDays(2), 4, 0, 7});
    // Dated a day before the other April lines but listed last, because the rows are ordered by
    // kind first and by date within a kind.
    b.line({"ST_RET", "Pen", kFrom.addDays(1), 1, 0, 8});
    b.line({"PUR", "Pen", kFrom.addDays(2), 6, 0, 4});
    // After the period: a purchase and the sale it stocks.
    b.line({"PUR", "Pen", kTo.addDays(1), 99, 0, 5});
    b.line({"SALES", "Pen", kTo.addDays(1), 99, 0, 42});

    QSqlDatabase db = b.file.db();
    // std::nullopt asks for the product as a whole; the next test names a batch instead.
    const auto ledger =
        books::stockLedger(test::workingBooks(), "Pen", std::nullopt, kApril, "MAIN UNIT", nullptr);
    ASSERT_TRUE(ledger);
    EXPECT_DOUBLE_EQ(ledger->opening, 15);
    ASSERT_EQ(ledger->rows.size(), 4u);
    // Cell 1 is the kind and cell 6 the stock after the row. From the opening 10 + 5 = 15 it runs
    // 15 + 6 = 21, 21 + 4 = 25, 25 - 12 = 13 and 13 - 1 = 12.
    QStringList types;
    for (const auto& r : ledger->rows)
        types << r.cells[1] + " " + r.cells[6];
    EXPECT_EQ(types, (QStringList{"PURC 21.00", "CHALLAN 25.00", "SALE 13.00", "BRKG/EXP 12.00"}));
    EXPECT_EQ(ledger->rows[2].cells.mid(2, 4), (QStringList{"41", "Ravi Traders", "", "12.00"}));
    // Purchase and sale rows carry a reference to their document by kind and number. Challan and
    // breakage rows carry none, so whoever uses a row must check for it first.
    EXPECT_EQ(ledger->rows[0].document, (books::DocumentRef{books::DocumentKind::Purchase, 4}));
    EXPECT_FALSE(ledger->rows[1].document);
    EXPECT_EQ(ledger->rows[2].document, (books::DocumentRef{books::DocumentKind::Sale, 41}));
    EXPECT_FALSE(ledger->rows[3].document);
    // The ledger has no separate breakage figure: out is 12 sold, free goods included, plus 1
    // broken. The statement would keep that 1 apart.
    EXPECT_DOUBLE_EQ(ledger->in, 10);
    EXPECT_DOUBLE_EQ(ledger->out, 13);
    EXPECT_DOUBLE_EQ(ledger->closing, ledger->opening + ledger->in - ledger->out);
}

TEST(StockLedger, OneBatchOpensWithItsOwnStock)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    // The product's own opening of 500 must not show in a batch ledger. B1 opens with its 40 plus
    // the 10 bought before the period, and the sale from B2 is not listed.
    b.product("Syrup", 500);
    b.batch("Syrup", "B1", 40);
    b.line({"PUR", "Syrup", kFrom.addDays(-5), 10, 0, 1, "B1"});
    b.line({"PUR", "Syrup", kFrom, 10, 0, 2, "B1"});
    b.line({"PUR", "Syrup", kFrom.addDays(1), 5, 0, 3, "B1"});
    b.batch("Syrup", "B2", 7);
    b.line({"SALES", "Syrup", kFrom.addDays(1), 7, 0, 4, "B2"});

    QSqlDatabase db = b.file.db();
    auto ledger = books::stockLedger(test::workingBooks(), "Syrup", QStringLiteral("B1"), kApril,
                                     "MAIN UNIT", nullptr);
    ASSERT_TRUE(ledger);
    EXPECT_DOUBLE_EQ(ledger->opening, 50);
    ASSERT_EQ(ledger->rows.size(), 2u);
    EXPECT_EQ(ledger->rows[0].cells[6], "60.00");
    EXPECT_EQ(ledger->rows[1].cells[6], "65.00");

    // B3 opens with 2 and sells 5, so both the row and the closing go to -3. A negative stock is
    // shown as it is, not cut off at zero.
    b.batch("Syrup", "B3", 2);
    // Sold beyond the batch's stock: the goods came in only after the period.
    b.line({"PUR", "Syrup", kTo.addDays(1), 3, 0, 6, "B3"});
    b.line({"SALES", "Syrup", kFrom.addDays(3), 5, 0, 5, "B3"});
    ledger = books::stockLedger(test::workingBooks(), "Syrup", QStringLiteral("B3"), kApril,
                                "MAIN UNIT", nullptr);
    ASSERT_EQ(ledger->rows.size(), 1u);
    EXPECT_EQ(ledger->rows[0].cells[6], "-3.00");
    EXPECT_DOUBLE_EQ(ledger->closing, -3);
}

// The level is a whole number, a half going to the even neighbour: 2.5 counts as 2, 3.5 as 4.
TEST(ReorderList, ComparesTheStockBeforeTodayWithTheLevelAsAWholeNumber)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    // The day is handed to reorderRows, so the result does not hang on the clock of the machine.
    const QDate today(2024, 6, 10);
    b.product({"AtLevel", 3, "x", "g", 0, 3});
    b.product({"Above", 4, "x", "g", 0, 3});
    b.product({"ZeroLevel", 0, "x", "g", 0, 0});
    // The level 2.5 becomes 2 while the stock keeps its fraction, so 2.5 is above the level and
    // the product is not listed. HalfDown with a stock of 2 is.
    b.product({"HalfAbove", 2.5, "x", "g", 0, 2.5});
    b.product({"HalfDown", 2, "x", "g", 0, 2.5});
    b.product({"HalfUp", 4, "x", "g", 0, 3.5});
    b.product({"NearestUp", 3, "x", "g", 0, 2.6});
    // Today's sale does not count yet, so the stock is still 5 against a level of 4 and the
    // product stays off the list. SoldYesterday is down to 4 and gets on, since reaching the level
    // is enough.
    b.product({"SoldToday", 5, "x", "g", 0, 4});
    b.line({"SALES", "SoldToday", today, 3});
    b.product({"SoldYesterday", 5, "x", "g", 0, 4});
    b.line({"SALES", "SoldYesterday", today.addDays(-1), 1});
    b.product({"SentBack", 7, "x", "g", 0, 4});
    // Free goods go back too: 7 - (2 + 1) = 4, which is just the level.
    b.line({"PRR", "SentBack", today.addDays(-1), 2, 1});

    QSqlDatabase db = b.file.db();
    const auto rows = books::reorderRows(test::workingBooks(), today, "MAIN UNIT", nullptr);
    ASSERT_TRUE(rows);
    EXPECT_EQ(names(*rows),
              (QStringList{"AtLevel", "HalfDown", "HalfUp", "NearestUp", "SentBack", "SoldYesterday",
                           "ZeroLevel", "END"}));
    EXPECT_EQ((*rows)[4].cells, (QStringList{"SentBack", "PCS", "4.00", "0.00", "0.00", "4.00"}));
    EXPECT_EQ((*rows)[1].cells[2], "2.00");
}

TEST(SerialNumbers, TheFinderShowsThePurchaseAndTheSale)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    // The numbers are the purchase bill and the sale bill, where 0 stands for not sold. One serial
    // holds an apostrophe to show that it is looked up as plain text.
    b.serials({{"SN-1", "Phone", 12, 40}, {"SN-2", "Phone", 12, 0}, {"O'Neil 7", "Phone", 13, 0}});
    // Sold, as an older file may hold it, with no purchase that brought it in.
    b.file.exec(QStringLiteral("INSERT INTO %1 (SL_NO, SG_NAME, P_BILL_NO, S_BILL_NO, S_DT) "
                               "VALUES ('SN-3', 'Phone', 0, 41, '9/4/2024')")
                    .arg(db::yt("SCHEEM_SL")));
    QSqlDatabase db = b.file.db();

    // Serials with a purchase give three rows, sold or not: the purchase, a second row that begins
    // blank, and END. SN-3 has no purchase row and starts with the blank one, which holds its
    // sale.
    struct Case {
        const char* serial;
        QStringList firstCells;  // the first two cells of each row
    } cases[] = {
        {"SN-1", {"SN-1|Phone", "|", "END|"}},
        {"SN-2", {"SN-2|Phone", "|", "END|"}},
        {"SN-3", {"|", "END|"}},
        {"O'Neil 7", {"O'Neil 7|Phone", "|", "END|"}},
    };
    for (const Case& c : cases) {
        const auto rows = books::serialLookup(test::workingBooks(), c.serial, nullptr);
        ASSERT_TRUE(rows) << c.serial;
        QStringList got;
        for (const auto& r : *rows)
            got << r.cells.value(0) + "|" + r.cells.value(1);
        EXPECT_EQ(got, c.firstCells) << c.serial;
    }
    const auto sold = books::serialLookup(test::workingBooks(), "SN-1", nullptr);
    EXPECT_EQ((*sold)[0].cells.mid(2), (QStringList{"12", "05/04/2024", "Hari Agencies"}));
    // The sale fills the second row from cell 5 on, to the right of the purchase columns, which is
    // why its first two cells are empty.
    EXPECT_EQ((*sold)[1].cells.mid(5),
              (QStringList{"40", "09/04/2024", "Anil Kumar", "MG Road", "Kochi", "Kerala"}));
    // A date an older file kept as the box's text shows as it stands.
    EXPECT_EQ(books::serialLookup(test::workingBooks(), "SN-3", nullptr)->at(0).cells.value(6),
              "9/4/2024");

    QString error;
    // The leading blank counts as part of the serial, so nothing is found. The caller has to tell
    // this from a failure by the error text, which stays empty here.
    EXPECT_FALSE(books::serialLookup(test::workingBooks(), " SN-1", &error));
    EXPECT_TRUE(error.isEmpty()) << "not found is no failure";
}

TEST(SerialNumbers, TheStockOfAProduct)
{
    StockBooks b;
    ASSERT_TRUE(b.file.ok());
    // A2 is entered before A1 to show that the list is sorted by serial. Z1 is the single Watch
    // and is sold, which leaves that product without any stock.
    b.serials({{"A2", "Phone", 12, 40},
               {"A1", "Phone", 12, 0},
               {"T1", "Tablet", 15, 0},
               {"Z1", "Watch", 16, 44}});
    QSqlDatabase db = b.file.db();

    // With true the sold serials are listed too, each followed by a row for its sale. Phone gives
    // A1, A2, the sale of A2 and END.
    auto rows = books::serialStockRows(test::workingBooks(), "Phone", true, nullptr);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 4u);
    EXPECT_EQ((*rows)[0].cells.value(0), "A1");
    EXPECT_EQ((*rows)[1].cells.value(0), "A2");
    EXPECT_EQ((*rows)[1].cells.value(2), "12");
    EXPECT_EQ((*rows)[2].cells.value(0), "");
    EXPECT_EQ((*rows)[2].cells.value(5), "40");
    EXPECT_EQ((*rows)[3].cells.value(0), "END");

    // With false the sold A2 goes and takes its sale row along, leaving A1 and END.
    EXPECT_EQ(books::serialStockRows(test::workingBooks(), "Phone", false, nullptr)->size(), 2u);
    EXPECT_FALSE(books::serialStockRows(test::workingBooks(), "Watch", false, nullptr))
        << "every serial sold";
    // An empty name takes in all products: four serials, two sale rows for A2 and Z1, and END make
    // 7.
    EXPECT_EQ(books::serialStockRows(test::workingBooks(), "", true, nullptr)->size(), 7u)
        << "every product's serials";
}
