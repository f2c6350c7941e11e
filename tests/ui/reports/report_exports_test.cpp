/*
 * Builds export cells from small hand-written grids, saves them as a workbook in a temporary
 * folder, reads the file back and compares it with a table of expected results. Each table entry
 * pairs a way of making cells with a grid, and one loop runs them all through the same write, read
 * and compare steps. The headings take the company name, address and addressee town from the
 * shared session and settings, so these must be set before an entry's cells are made. A second,
 * smaller test looks at a layout directly, with no workbook, when the town has not been set.
 */
#include "ui/reports/report_exports.h"

#include "engine/db/data_folder.h"
#include "support/exports.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/masters/area_export.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <functional>

using namespace lekha;
using namespace lekha::ui;
using exchange::ExportSpec;
using exchange::GridTexts;
using registers::ReportType;

namespace {

// The dates are plain text and reach the headings unchanged. Most titles print both; the two
// kerosene letters print only the first.
const dialogs::ReportPeriod kYear{"01/04/2024", "31/03/2025"};
// The length matters to the account statement entry, which counts on 20 characters when it works
// out the blanks before the name.
const QString kCompany = QStringLiteral("Ganesh General Store");  // 20 characters

// Rows and columns are numbered as in the workbook, from 1, so {7, 10} is the cell that the bold
// map calls J7.
struct Cell {
    int row;
    int column;
    QString text;
};

// Entries are filled in field order and may stop after lastRow. One that gives bold but has no
// absent cells must still pass an empty {} in between.
struct Kind {
    const char* name;
    // Either a layout wrapped by by(), or exchange::buyerCells itself, which takes the grid
    // without an ExportSpec.
    std::function<std::vector<exchange::BookCell>(const GridTexts&)> cells;
    GridTexts grid;
    // A sample, not the whole sheet: a cell that is neither here nor in absent can differ without
    // failing the test.
    std::vector<Cell> expected;
    int lastRow;  // the workbook's last written row: nothing after END
    // Cells that must read as empty text, such as a title row that a kind leaves out or an address
    // line that an earlier buyer filled.
    std::vector<std::pair<int, int>> absent = {};
    // Compared as a whole map, so leaving it out demands that the workbook has no bold cell at
    // all.
    std::map<QString, int> bold = {};  // every bold cell and its size
};

// The layout is built when the cells are asked for, not when the table is. An entry can therefore
// change the session inside its lambda, and the change takes effect only when its turn comes.
std::function<std::vector<exchange::BookCell>(const GridTexts&)> by(
    std::function<ExportSpec()> layout)
{
    return [layout](const GridTexts& grid) { return exchange::exportCells(layout(), grid); };
}

QString blanks(int n)
{
    return QString(n, u' ');
}

// Covers three rules at once. The padded name must come out trimmed with one blank in front, the
// empty name must still give a row holding " ", and the row after END must not appear. With the
// captions on sheet row 6, grid rows 1 and 2 land on 7 and 8, hence a last row of 8.
const GridTexts kTrial = {{"SL", "ACCOUNT GROUP", "DEBIT", "CREDIT"},
                          {"1", "  Sundry Debtors ", "1,184.50", ""},
                          {"2", "", "", ""},
                          {"3", "END", "", ""},
                          {"4", "After the end", "", ""}};
// The 35 leading blanks are the point here: profit and loss must keep them in both captions, and
// adds its usual single blank before the first.
const GridTexts kTwoSides = {
    {"SL", blanks(35) + "D E B I T         (Rs.)", blanks(35) + "C R E D I T       (Rs.)"},
    {"1", "To Opening Stock      100.00", "By Sales     900.00"},
    {"2", "END", ""}};
// The end mark is in mixed case and comes straight after the captions, so the last written row is
// the caption row, 6. The balance sheet trims its first caption but keeps the 35 blanks of the
// second.
const GridTexts kSheet = {
    {"SL", blanks(35) + "L I A B I L I T I E S    (Rs.)", blanks(35) + "A S S E T S   (Rs.)"},
    {"1", "End", ""}};
// The END row has only two cells while the captions have four, so the export also meets a row
// shorter than the heading.
const GridTexts kList = {{"SL", "DATE", "VCH/BILL NO", "PARTICULARS"},
                         {"1", "01-04-2024", "7", "Ravi Traders"},
                         {"2", "END"}};

// Makes a row for the twelve-column list from (column, text) pairs, leaving the other cells empty.
// Columns count from 0, with the serial number in 0, so a pair's column must be from 1 to 11 to
// keep that number and stay within the row.
QStringList wide(std::initializer_list<std::pair<int, const char*>> cells)
{
    QStringList row(12);
    row[0] = QStringLiteral("1");
    for (auto [c, t] : cells)
        row[c] = QString::fromLatin1(t);
    return row;
}

// Builds the table afresh on each call. The order of entries matters little, because the loop puts
// the company name back before each one.
std::vector<Kind> kinds()
{
    // The comma and blank belong to the letter's fixed text; only the word after them comes from
    // the exports/addresseeTown setting that the test stores.
    const QString town = QStringLiteral(", Ranchi");
    // Grid column 0 is not exported, so in the plain lists grid column 1 becomes sheet column 1.
    // In the wide list TOTAL in column 10 makes J and K bold at size 10, and GRAND TOTAL in column
    // 4 makes D and K bold at 12; row 11 has both, so K11 ends at 10. "TOTAL " with a trailing
    // blank, or either word in the other's column, makes nothing bold. The buyer entries fill one
    // row only: each named buyer replaces the one before, blanks included, so Patna does not
    // survive under " Last".
    return {
        {"trial balance by group",
         by([] { return trialExport(TrialExport::Groups, kYear); }),
         kTrial,
         {{2, 2, kCompany},
          {3, 1, "TRAIL BALANCE "},
          {3, 2, "FROM 01/04/2024"},
          {3, 3, " TO 31/03/2025"},
          {4, 1, blanks(15) + "ALL GROUP :"},
          {6, 1, " ACCOUNT GROUP"},
          {6, 3, "CREDIT"},
          {7, 1, " Sundry Debtors"},
          {7, 2, "1,184.50"},
          {8, 1, " "}},
         8},
        {"trial balance of one group",
         by([] { return trialExport(TrialExport::Group, kYear, "Sundry Debtors"); }),
         kTrial,
         {{4, 1, "GROUP : Sundry Debtors"}, {7, 1, " Sundry Debtors"}},
         8},
        {"trial balance by account",
         by([] { return trialExport(TrialExport::Accounts, kYear); }),
         kTrial,
         {{2, 3, kCompany}, {3, 3, "TRAIL BALANCE FROM  01/04/2024 TO 31/03/2025"}},
         8,
         {{2, 2}, {3, 1}, {4, 1}}},
        {"profit and loss keeps its captions' blanks",
         by([] { return profitAndLossExport("31/03/2025"); }),
         kTwoSides,
         {{2, 2, kCompany},
          {3, 1, "PROFIT & LOSS A/C"},
          {4, 1, "For the Period Ending 31/03/2025"},
          {6, 1, " " + blanks(35) + "D E B I T         (Rs.)"},
          {6, 2, blanks(35) + "C R E D I T       (Rs.)"},
          {7, 1, " To Opening Stock      100.00"}},
         7,
         {{2, 3}}},
        {"balance sheet",
         by([] { return balanceSheetExport("31/03/2025"); }),
         kSheet,
         {{3, 1, "BALANCE SHEET"},
          {4, 1, "At End of 31/03/2025"},
          {6, 1, " L I A B I L I T I E S    (Rs.)"},
          {6, 2, blanks(35) + "A S S E T S   (Rs.)"}},
         6},
        {"payment details, SALE",
         by([] { return kindExport("QVSLR4P", kPaymentTitles, ReportType::Sale, kYear, true); }),
         kList,
         {{2, 3, kCompany},
          {3, 3, "BILL WISE PAYMENT DETAILS FROM  01/04/2024 TO 31/03/2025"},
          {6, 1, " DATE"},
          {7, 3, "Ravi Traders"}},
         7},
        {"payment details, PURCHASE",
         by([] { return kindExport("QVSLR4P", kPaymentTitles, ReportType::Purchase, kYear); }),
         kList,
         {{3, 3, "BILL WISE ITEM WISE PURCHASE DETAILS FROM  01/04/2024 TO 31/03/2025"}},
         7},
        {"GST register, SALE RETURN",
         by([] { return kindExport("QV21", kBillWiseTitles, ReportType::SaleReturn, kYear); }),
         kList,
         {{3, 3, "BILL WISE SALE RETURN DETAILS FROM  01/04/2024 TO 31/03/2025"}},
         7},
        {"HSN register, PURCHASE RETURN",
         by([] { return kindExport("QV_GST_HSN", kHsnTitles, ReportType::PurchaseReturn, kYear); }),
         kList,
         {{3, 3, "HSN CODE WISE PURCHASE RETURN DETAILS FROM  01/04/2024 TO 31/03/2025"}},
         7},
        {"STOCK JOURNAL IN has no title",
         by([] { return kindExport("QVSLR4", kItemListTitles, ReportType::StockIn, kYear, true); }),
         kList,
         {{6, 1, " DATE"}, {7, 1, " 01-04-2024"}},
         7,
         {{2, 3}, {3, 3}}},
        {"total rows of a wide list",
         by([] { return kindExport("QVSLR4", kItemListTitles, ReportType::Sale, kYear, true); }),
         {QStringList(12, "T"), wide({{10, "TOTAL"}, {11, "500.00"}}),
          wide({{4, "GRAND TOTAL"}, {9, "900.00"}, {11, "900.00"}}),
          wide({{10, "TOTAL "}, {11, "1.00"}}),
          wide({{4, "TOTAL"}, {10, "GRAND TOTAL"}, {11, "2.00"}}),
          wide({{4, "GRAND TOTAL"}, {10, "TOTAL"}, {11, "3.00"}}), wide({{1, "END"}})},
         {{7, 10, "TOTAL"}, {8, 4, "GRAND TOTAL"}, {9, 10, "TOTAL "}},
         11,
         {},
         {{"J7", 10}, {"K7", 10}, {"D8", 12}, {"K8", 12}, {"D11", 12}, {"J11", 10}, {"K11", 10}}},
        {"the voucher list bolds its grand total only",
         by([] { return kindExport("QVSLR4", kItemListTitles, ReportType::Sale, kYear, true); }),
         {{"SL", "DATE", "", "", "", "", "", "", "", "AMOUNT"},
          {"1", "", "", "", "", "", "TOTAL", "", "TOTAL", "100.00"},
          {"2", "", "", "", "GRAND TOTAL", "", "", "", "", "900.00"},
          {"3", "END"}},
         {{8, 4, "GRAND TOTAL"}, {8, 9, "900.00"}},
         8,
         {},
         {{"D8", 12}}},
        {"account statement, names placed in 48",
         by([] {
             // The two names are placed differently within 48. The company gets 48 - 20 = 28
             // blanks, while the account line gets half of 48 - 12, which is 18, counting only the
             // 12 characters of "Ravi Traders" and not the "ACCOUNT : " before them.
             test::session().COMP_N = kCompany;
             return accountStatementExport("Ravi Traders", kYear);
         }),
         kList,
         {{2, 3, blanks(28) + kCompany},
          {3, 3, "   ACCOUNT STATEMENT FROM  01/04/2024 TO 31/03/2025"},
          {4, 3, blanks(18) + "ACCOUNT : Ravi Traders"}},
         7},
        {"account statement, names too long to place",
         by([] {
             // Both names, at 49 and 50 characters, are longer than 48, so no blanks are left to
             // add and the texts must come out whole, not cut. This name stays in the session
             // after the entry has run.
             test::session().COMP_N = QString(49, u'G');
             return accountStatementExport(QString(50, u'R'), kYear);
         }),
         kList,
         {{2, 3, QString(49, u'G')}, {4, 3, "ACCOUNT : " + QString(50, u'R')}},
         7},
        {"item-wise summary for a client",
         by([] {
             // The client's own blanks are kept in the CLIENT line, whereas the next entry shows
             // that a name of blanks alone gives no such line. The title ends in a blank and the
             // layout adds another, hence the two before the date.
             return stockStatementExport("QVST", "ITEM WISE SUMMERY FROM ", kYear, "  Ravi  ");
         }),
         kList,
         {{2, 3, kCompany},
          {3, 1, blanks(50) + "ITEM WISE SUMMERY FROM  01/04/2024 TO 31/03/2025"},
          {4, 1, "CLIENT : " + QStringLiteral("  Ravi  ")}},
         7},
        {"stock statement without a client",
         by([] { return stockStatementExport("QVST", "STOCK STATEMENT FROM ", kYear, "   "); }),
         kList,
         {{3, 1, blanks(50) + "STOCK STATEMENT FROM  01/04/2024 TO 31/03/2025"}},
         7,
         {{4, 1}}},
        {"stock status under the kerosene return",
         by([] { return keroseneReturnExport(kYear); }),
         kList,
         {{1, 3, kCompany},
          {2, 3, "Main Road"},
          {3, 3, "Ranchi"},
          {5, 1, "To,"},
          {6, 1, "The Deputy Commissoner" + town},
          {7, 1, "The Special Officer Rationing" + town},
          {8, 1, "The District Supply Officer" + town},
          {9, 1, "The Assistant District Supply Officer, Sadar" + town},
          {11, 1, "Return & Opending Balance of Kerosene Oil on : "},
          {11, 2, "01/04/2024"},
          {12, 1, " DATE"},
          {13, 3, "Ravi Traders"}},
         13,
         {{4, 1}, {10, 1}}},
        {"party-wise sales under the kerosene sale letter",
         by([] { return keroseneSaleExport(kYear); }),
         kList,
         {{1, 2, kCompany},
          {5, 1, "To,"},
          {8, 1, "The District Supply Officer" + town},
          {10, 1, "List of Kerosene Oil sold on  01/04/2024"},
          {12, 1, " DATE"}},
         13,
         {{9, 1}, {11, 1}, {11, 2}}},
        {"stock value and item profit",
         by([] { return stockValueExport(kYear); }),
         kList,
         {{2, 6, kCompany}, {3, 3, "STOCK STATEMENT FROM  01/04/2024 TO 31/03/2025"}},
         7},
        {"accounts by place, nothing picked",
         by([] { return areaExport("", "", ""); }),
         {{"SL", "NAME", "CODE", "GROUP", "DR", "CR", "MOBILE NO.", "EMAIL ID", "ADDRESS1",
           "ADDRESS2", "ADDRESS3"},
          {"1", " Ravi ", "R1", "Sundry Debtors", "", "", " 98300 ", "r@x", "Main Road ", "Ranchi",
           "Ranchi"},
          {"2", "END"}},
         {{1, 1, "PLACE :  ( )"},
          {2, 1, " NAME"},
          {2, 2, " MOBILE NO."},
          {2, 4, " ADDRESS1"},
          {3, 1, " Ravi"},
          {3, 2, " 98300"},
          {3, 4, " Main Road"},
          {3, 5, " Ranchi"}},
         3,
         {{1, 3}, {3, 3}, {3, 6}}},
        {"buyers of serial numbers",
         exchange::buyerCells,
         {{"NO", "SERIAL NO", "", "", "", "", "", "", "SOLD TO", "REMARKS"},
          {"1", "SN-1", "Pen", "12", "01-04-2024", "Mohan", "", "", "", "", "", ""},
          {"2", "", "", "", "", "", "40", "02-04-2024", " Ravi ", "Main Road", "Doranda", "Ranchi"},
          {"3", "", "", "", "", "", "", "", "   ", "x", "", ""},
          {"4", "END"},
          {"5", "", "", "", "", "", "", "", "Later", "", "", ""}},
         {{1, 1, " Ravi "},
          {1, 2, "Main Road"},
          {1, 3, "Doranda"},
          {1, 4, "Ranchi"},
          {1, 5, "INDIA"}},
         1},
        {"buyers of several sold serials, each over the one before",
         exchange::buyerCells,
         {{"NO", "SERIAL NO", "", "", "", "", "", "", "SOLD TO", "REMARKS"},
          {"1", "S1", "", "", "", "", "40", "02-04-2024", "First", "Main Road", "Doranda", "Ranchi"},
          {"2", "S2", "", "", "", "", "40", "03-04-2024", "Second", "Lake Road", "Hinoo", "Patna"},
          {"3", "S3", "", "", "", "", "", "", " ", "", "", ""},
          {"4", "S4", "", "", "", "", "40", "04-04-2024", " Last", "Bank Road", "", ""},
          {"5", "END"}},
         {{1, 1, " Last"}, {1, 2, "Bank Road"}, {1, 5, "INDIA"}},
         1,
         {{1, 3}, {1, 4}, {2, 1}, {3, 1}}},
    };
}

}  // namespace

TEST(ReportExports, EachKindWritesItsHeadingAndTheGridDownToTheEnd)
{
    test::TestDataFile file;
    test::session().COMP_N = kCompany;
    // These two lines appear under the company name in the kerosene letters, on sheet rows 2 and
    // 3.
    test::session().CADD2 = QStringLiteral("Main Road");
    test::session().CADD3 = QStringLiteral("Ranchi");
    db::installSettings().setValue(QStringLiteral("exports/addresseeTown"),
                                   QStringLiteral("Ranchi"));
    QTemporaryDir dir;
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // Undoes the 49-character name that one entry leaves behind; without this the entries
        // after it would find the wrong company in their headings.
        test::session().COMP_N = kCompany;
        const exchange::ExportResult r =
            exchange::writeBook("QVTEST", kind.cells(kind.grid), dir.path());
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        // A workbook that cannot be read becomes an empty sheet, so the failure shows up in the
        // checks below.
        const exchange::Sheet sheet =
            exchange::readFirstSheet(r.path, nullptr).value_or(exchange::Sheet{});
        for (const Cell& c : kind.expected)
            EXPECT_EQ(sheet.cell(c.row, c.column).text, c.text) << c.row << "," << c.column;
        for (auto [row, column] : kind.absent)
            EXPECT_EQ(sheet.cell(row, column).text, "") << row << "," << column;
        // Must come before the next check, since taking the last element of an empty map is
        // undefined.
        ASSERT_FALSE(sheet.rows.empty());
        // The rows are a map ordered by row number, so its last key is the lowest row on the sheet
        // that was written.
        EXPECT_EQ(sheet.rows.rbegin()->first, kind.lastRow);
        // Column 0 is where the grid keeps its serial numbers, and none of them may reach the
        // sheet.
        for (const auto& [row, cells] : sheet.rows)
            EXPECT_EQ(cells.count(0), 0u);
        EXPECT_EQ(test::boldCells(r.path), kind.bold);
        // All entries share the name QVTEST and one folder, so each file is removed before the
        // next is written. The bold check reads the file again, so this has to come after it.
        QFile::remove(r.path);
    }
    // Removes the whole exports group, so the stored town does not reach the test below, which
    // expects none.
    db::installSettings().remove(QStringLiteral("exports"));
}

TEST(ReportExports, TheAddresseeTownIsEmptyUntilSet)
{
    test::TestDataFile file;
    EXPECT_EQ(addresseeTown(), "");
    const ExportSpec layout = keroseneReturnExport(kYear);
    // Index 4 is the first addressee, after the three company lines and "To,". With no town the
    // comma and blank still stay at the end of the line.
    EXPECT_EQ(layout.headings[4].text, "The Deputy Commissoner, ");
}
