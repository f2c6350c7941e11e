/*
 * Checks the tables a new data file comes with: how many columns they have and in what order,
 * which of them share one layout, and which rows are there from the start. The layouts are read
 * with columnsOf, which works on the program's connection, so a TestDataFile has to be made first.
 * Column order counts as much as the names do, because INSERT ... SELECT * fills a table by
 * position.
 */
#include "engine/db/database.h"
#include "support/payroll_rows.h"
#include "support/process_books.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QStringList>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Column names of a table in stored order; `table` is already quoted.
QStringList columnsOf(const QString& table)
{
    QStringList names;
    QSqlQuery q(db::connection());
    // Column 1 of each table_info row is a column's name, and the rows come in the order of the
    // table. A table that does not exist gives no rows, so it comes back as an empty list and not
    // as an error.
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        while (q.next())
            names << q.value(1).toString();
    return names;
}

// The count covers the whole table, while the names may cover only its start. For kot all 14 are
// named; for EMPMAST the first 16 of 82 are, and the count alone watches over the rest.
struct TableCase {
    QString table;           // quoted name
    int count;               // number of columns
    // An empty list leaves only the count to be checked, as for soft.
    QStringList firstNames;  // the leading columns, in order
};

}  // namespace

TEST(EditionTables, ANewDataFileHasEachTableWithItsColumnsInStoredOrder)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    // db::quoted names a table without a year and db::yt one of the session's year, so SALES and
    // DSALE here are not the year tables that yt("SALES") and yt("DSALE") name.
    const TableCase cases[] = {
        {db::quoted("kot"),
         14,
         {"KOT_NO", "date", "TBL_NO", "WT_NAME", "time", "SL_no", "ICODE", "ITEM", "QTY", "PRICE",
          "AMOUNT", "TAX", "BLR", "BILL_NO"}},
        {db::quoted("SALES"),
         12,
         {"BILL_NO", "BILL_DT", "TIME", "TBL_NO", "WT_NAME", "SL", "ICODE", "ITEM", "QTY", "RATE",
          "AMOUNT", "TAX"}},
        {db::quoted("DSALE"),
         11,
         {"BILL_NO", "BILL_DT", "TBL_NO", "TIME", "WT_NAME", "GROSS", "discp", "DISCOUNT", "SV_AMT",
          "NET_AMOUNT", "TX_PER"}},
        {db::yt("AGEN"),
         36,
         {"ADNO",     "ADATE",  "ROLL",        "CLASS",    "SECTION", "NAME",    "FNAME",
          "ADD1",     "ADD2",   "DCAST_CATEG", "DBIRTH",   "MNAME",   "DTC",     "DTCN",
          "DTCDT",    "TRUNCK", "TRUNCKDT",    "CLASSP",   "HFD",     "DFCATEG", "DSPARE1",
          "DSPARE2",  "DAD_TY", "Dbrem",       "DSPARE3",  "DSPARE4", "DREASON", "DSEX",
          "DAL_ADNO", "DMBN",   "Dhouners",    "Dhounper", "Dpg",     "Dpgper",  "SUB_TAKEN",
          "dspcat"}},
        {db::yt("FEED"), 6, {"FEENAME", "CCODE", "FP", "AMOUNT", "FEEREM", "FEECATEG"}},
        {db::quoted("RESULT"),
         40,
         {"ADNO", "ADATE", "ROLL", "CLASS", "SECTION", "NAME", "FNAME", "MNAME", "SL", "EXAM1",
          "GRADE1", "EXAM2"}},
        {db::quoted("RESULTA"), 61, {"ADNO", "W1_G1", "W1_G2", "W2_G1"}},
        {db::quoted("FRMU"), 5, {"SUBJECT", "EXAM", "DCN1", "DCN2", "dgrade"}},
        {db::quoted("EMPMAST"),
         82,
         {"EMP_CODE", "EMP_NAME", "EMP_TYPE", "DESIGN", "TECHQUALI", "ACCOUNT_NUMBER",
          "INSURANCE_NUMBER", "SEX", "DT_BIRTH", "DT_JOIN", "FATHER_HUS", "ADDRESS",
          "QUALIFICATION", "BASIC", "DA_AMT", "TOTAL"}},
        {db::quoted("BONUS"),
         16,
         {"emp_code", "emp_name", "mar_net", "ap_net", "my_net", "jun_net", "jul_net", "aug_net",
          "sep_net", "oct_net", "nov_net", "dec_net", "jan_net", "feb_net", "total_net",
          "bonus_amt"}},
        {db::quoted("ESI"),
         33,
         {"emp_code", "emp_name", "insurance_number", "tin", "work_days1", "work_days2"}},
        {db::quoted("soft"), 38, {}},
    };
    for (const TableCase& c : cases) {
        // A missing table shows up here as 0 columns against its count, and the loop goes on to
        // the tables after it.
        const QStringList names = columnsOf(c.table);
        EXPECT_EQ(names.size(), c.count) << c.table.toStdString();
        // mid() takes as many leading names as the case lists, or fewer if the table is shorter,
        // and the lists then differ.
        EXPECT_EQ(names.mid(0, c.firstNames.size()), c.firstNames) << c.table.toStdString();
    }
}

TEST(PayrollTables, MasterTemplateSavedMonthsAndWorkingCopyMoveWholeRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The master's columns are the measure for the three tables that trade whole rows with it.
    // With one column out of place, a copy by position would put values under the wrong names,
    // often without any error from SQLite.
    const QStringList master = columnsOf(db::quoted("EMPMAST"));
    for (const QString& copy : QStringList{"EMPMSAT", "PAY", "TEMP_PAY"})
        EXPECT_EQ(columnsOf(db::quoted(copy)), master) << copy.toStdString();
    // The working copies of the bonus and ESI tables are held to the same rule, each against its
    // own table.
    EXPECT_EQ(columnsOf(db::quoted("TEMP_BONUS")), columnsOf(db::quoted("BONUS")));
    EXPECT_EQ(columnsOf(db::quoted("TEMP_ESI")), columnsOf(db::quoted("ESI")));

    // The employee master copies the template row whole, the month's save the master's row.
    test::masterRow(file, 7, "R. Iyer");
    // This needs the master row made just above. The name is not passed here, so reading "R. Iyer"
    // back from PAY shows that it came over with the copied row.
    test::savedPayRow(file, 7, "2024", "April");
    // A saved pay row is looked up by year, month and employee code together.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT EMP_NAME FROM PAY WHERE SYEAR = ? AND SMONTH = ? "
                                         "AND EMP_CODE = ?"),
                          {"2024", "April", 7})
                  .toString(),
              "R. Iyer");
    // Selecting the master into itself offers employee 7 a second time, and the insert must fail
    // as a whole.
    EXPECT_FALSE(db::exec(QStringLiteral("INSERT INTO EMPMAST SELECT * FROM EMPMAST"), {}, nullptr,
                          file.db()))
        << "an employee code is held once in the master";
}

TEST(EditionTables, ANewDataFileComesWithTheMonthsAndTheOneRowTables)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The inner query puts the months in the order they were stored, so the joined text checks
    // their spelling and their calendar order together.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT group_concat(month) FROM "
                                         "(SELECT month FROM MONTHD ORDER BY rowid)"))
                  .toString(),
              "January,February,March,April,May,June,July,August,September,October,November,"
              "December");
    // "January" is there, yet "JANUARY" finds nothing: this column has to be asked with the stored
    // spelling, unlike columns declared NOCASE.
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT COUNT(*) FROM MONTHD WHERE month = ?"), {"JANUARY"})
            .toInt(),
        0)
        << "months compare exactly";
    // These tables must start with exactly one row; EMPMSAT, for one, holds the template that a
    // new employee's row is copied from.
    for (const QString& table : QStringList{"EMPMSAT", "TEMP_BONUS", "TEMP_ESI", "soft", "RESULTM"})
        EXPECT_EQ(
            file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(table))).toInt(),
            1)
            << table.toStdString();
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT sw_emp_code FROM soft")).toString(), "T");
    // In SQLite a NULL in any part makes the whole joined text NULL, so this also shows that all
    // three columns are filled. The texts are compared exactly as stored, down to the space after
    // Displays.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT W1 || '|' || W3_D1 || '|' || W1_D2 FROM RESULTM"))
                  .toString(),
              "Work Experince|Displays |Plans works and healpfull");
}
