/*
 * Builds a new data file for most tests and reads back what it holds: the year tables under the
 * template year's number, their unprefixed copies, and the seeded groups and accounts. Tables are
 * compared by column names through columnNames, or by their whole stored definition through
 * layoutOf. The later tests first alter the file, by adding, dropping or emptying tables or by
 * setting schema_version back, then check what copyTable, makeUnprefixedCopies or db::open makes
 * of it. layoutOf reads through db::connection() while other checks use file.db(), so the test's
 * file has to be the open one.
 */
#include "engine/db/schema.h"
#include "engine/db/database.h"
#include "engine/db/table_copy.h"
#include "engine/db/year_tables.h"
#include "support/code_masters.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <iterator>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Unprefixed tables the restaurant windows own, with layouts of their own; the new-company copy
// of the year table of the same name is therefore not made.
const QStringList kOwnLayouts = {"SALES", "DSALE", "KOT"};

// A new-company copy whose template no table description gives: nothing reads or writes it.
const QStringList kCopiesWithoutLayout = {"KULA"};

// Unprefixed tables a new data file must hold, besides the copies of unprefixedCopies().
const QStringList kUnprefixedTables = {"GP", "BRAND", "TBL", "WTM", "WR_MAST", "SC", "usm"};

// The names come from the driver's record, in stored order and spelling. A table that is not there
// gives an empty record and so an empty list.
QStringList columnNames(QSqlDatabase db, const QString& table)
{
    QStringList names;
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// A table's column definitions as stored (names, types, collations, defaults), without its name,
// blanks and letter case, so two tables written in different layouts compare equal.
QString layoutOf(const QString& table)
{
    // A table that is not found gives an empty string, and two of those would compare equal, so
    // the callers make sure both tables exist before comparing layouts.
    QSqlQuery q(db::connection());
    if (!db::run(q,
                 QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? "
                                "COLLATE NOCASE"),
                 {table}, nullptr) ||
        !q.next())
        return {};
    const QString sql = q.value(0).toString();
    // Cutting at the first bracket drops the table's name. For example, CREATE TABLE "4T" (ITEM
    // TEXT COLLATE NOCASE, QTY REAL DEFAULT 0) becomes (ITEMTEXTCOLLATENOCASE,QTYREALDEFAULT0).
    return sql.mid(sql.indexOf(u'(')).remove(QRegularExpression(QStringLiteral("\\s"))).toUpper();
}

// Both ends are included: numbered("md", 1, 28) gives the 28 names md1 to md28. The list is empty
// when from is greater than to.
QStringList numbered(const QString& stem, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << stem + QString::number(i);
    return names;
}

// The name is used to look the account up, and the group is what its AC_GROUP must hold, letter
// for letter.
struct SeededAccount {
    const char* name;
    const char* group;
};

// The accounts the saves post to by name, with the group each is kept under.
const SeededAccount kFixedAccounts[] = {
    {"Sales Account", "Sales Account"},
    {"Sales Return", "Sales Account"},
    {"Purchase Account", "Purchase Account"},
    {"Purchase Return", "Purchase Account"},
    {"CGST", "CGST"},
    {"SGST", "SGST"},
    {"IGST", "IGST"},
    {"CASH", "Cash in Hands"},
    {"Round Off", "Expence(Indirect)"},
};

}  // namespace

// A year table's name is the year's number set directly before the base, with no separator. The
// check inside the loop does not stop the test, so one run reports every table that is missing.
TEST(NewDataFile, HoldsEveryTableOfTheYearSetUnderTheTemplateYearsCode)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    QSqlDatabase conn = file.db();
    for (const db::YearTable& t : db::yearTables()) {
        const QString base = QString::fromLatin1(t.base);
        EXPECT_TRUE(db::tableExists(conn, QString::number(db::kTemplateYear) + base)) << t.base;
    }
}

TEST(NewDataFile, HoldsTheUnprefixedMastersAndTheCopiesOfTheTemplateTables)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    QSqlDatabase conn = file.db();
    for (const QString& name : kUnprefixedTables)
        EXPECT_TRUE(db::tableExists(conn, name)) << name.toStdString();
    for (const QString& base : db::unprefixedCopies()) {
        // This match minds letter case, so an entry of kCopiesWithoutLayout has to be spelled as
        // unprefixedCopies() spells it.
        if (kCopiesWithoutLayout.contains(base))
            continue;
        EXPECT_TRUE(db::tableExists(conn, base)) << base.toStdString();
    }
}

TEST(NewDataFile, EachUnprefixedCopyHasTheColumnsOfItsTemplateYearTable)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    QSqlDatabase conn = file.db();
    for (const QString& base : db::unprefixedCopies()) {
        const QString templateTable = QString::number(db::kTemplateYear) + base;
        // A table missing on either side is passed over here, as the tests above check presence.
        // Tables in kOwnLayouts exist under the same name but differ from the template on purpose.
        if (!db::tableExists(conn, templateTable) || !db::tableExists(conn, base) ||
            kOwnLayouts.contains(base, Qt::CaseInsensitive))
            continue;
        // Whole definitions are compared, not only names, so a copy that lost a type, a collation
        // or a default fails too.
        EXPECT_EQ(layoutOf(base), layoutOf(templateTable)) << base.toStdString();
    }
}

// An INSERT without a column list fills columns by position, so a column added in the middle or
// moved would put values under the wrong names. The comparison also minds letter case, which pins
// the spelling. For usm the expected list is 3 names plus md1 to md28, 31 in all.
TEST(NewDataFile, ColumnsStandInTheOrderTheirWritersInsertThem)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    const struct {
        const char* table;
        QStringList columns;
    } cases[] = {
        {"usm", QStringList{"USER_NAME", "PASS", "P_TYPE"} + numbered("md", 1, 28)},
        {"SC", {"s_height", "s_WIDTH", "s_TOP", "s_LEFT"}},
        {"4SC", {"s_height", "s_WIDTH", "s_TOP", "s_LEFT"}},
        {"4ACCOUNT",
         {"NAME", "CODE", "AC_GROUP", "OP_BAL",   "ADC",       "add1",      "add2",       "add3",
          "add4", "tel",  "fax",      "mobile",   "email",     "cp",        "it_PAN",     "lst",
          "cst",  "TIN",  "ENTRY_TY", "UN_GROUP", "OP_BAL_CR", "D_EN_TYPE", "d_prd_group"}},
        {"4SCHEEM", {"SG_CODE", "SG_NAME", "GR_NAME", "PRICE",  "TAX",     "OP_BAL",  "SDISP",
                     "DUN",     "DBRAND",  "DRDL",    "DAUN",   "DCNVF",   "DCNV_TY", "DALT_OP_BAL",
                     "DOP_AMT", "DHSN",    "DCGSTP",  "DSGSTP", "D_PD_TY", "D_MRP"}},
        {"4FEEN", {"FEENAME", "DFTY", "DPNAME", "FN_VALUE", "FN_CODE"}},
        {"4SUBM", {"SU_NO", "SU_NAME", "SU_TYPE", "SU_EF", "SU_AMT"}},
        {"4CCAT", {"CC_NO", "CC_NAME"}},
        {"4FCAT", {"FC_NO", "FC_NAME"}},
        {"4SAMPS", {"UN_NO", "UN_NAME"}},
        {"TBL", {"TBL_NO", "TBL_NAME", "BNR"}},
        {"BRAND", {"GR_CODE", "GR_NAME"}},
        {"WTM", {"WT_NO", "WT_NAME", "WR_NO", "WR_NAME", "dmarks"}},
        {"WR_MAST", {"WR_NO", "WR_NAME"}},
        {"GP", {"NAME", "a_group", "O_GROUP"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(columnNames(file.db(), QString::fromLatin1(c.table)), c.columns) << c.table;
}

// The template's pay table and the unprefixed PAY must agree in names and order, so that a row
// keeps its meaning in either.
TEST(NewDataFile, TheYearsPayTableHasTheColumnsOfThePayrollsSavedMonths)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const QStringList year = columnNames(file.db(), "4PAY");
    EXPECT_EQ(year.size(), 82);
    EXPECT_EQ(year.first(), "EMP_CODE");
    EXPECT_TRUE(year.contains("SYEAR") && year.contains("SMONTH") && year.contains("nm"));
    EXPECT_EQ(year, columnNames(file.db(), "PAY")) << "the payroll's PAY and its template differ";
}

TEST(YearSet, FortyEightTablesInTheirOrderThenTheBatchStockAndTheSerialMovements)
{
    const std::vector<db::YearTable>& tables = db::yearTables();
    // The size is asserted first because the lines below index up to 48. The first 48 tables stand
    // at 0 to 47, and the two later ones at 48 and 49.
    ASSERT_EQ(tables.size(), 50u);
    EXPECT_STREQ(tables.front().base, "ACCOUNT");
    EXPECT_STREQ(tables[28].base, "SC");
    EXPECT_STREQ(tables[47].base, "DNOTE_ST_RET");
    EXPECT_STREQ(tables[48].base, "SCHEEMS");
    EXPECT_FALSE(tables[48].copiesRows) << "a new year's batch stock starts empty";
    EXPECT_STREQ(tables.back().base, "SL_MOVE");

    // Names are raised to capitals before the duplicate check because SQLite ignores letter case
    // in table names, so two bases differing only in case would be one table. The kept list is
    // filled in table order, so the comparison pins both which tables copy their rows and where
    // they stand.
    QStringList kept;
    QSet<QString> seen;
    for (const db::YearTable& t : tables) {
        EXPECT_FALSE(seen.contains(QString::fromLatin1(t.base).toUpper())) << t.base;
        seen.insert(QString::fromLatin1(t.base).toUpper());
        if (t.copiesRows)
            kept << QString::fromLatin1(t.base);
    }
    EXPECT_EQ(kept, (QStringList{"FCAT", "FEEN", "KOT", "KOT_WR", "SC", "SCHEEM_SL", "SAMPS",
                                 "SUBM", "CCAT", "SL_MOVE"}));
}

TEST(TableExists, IgnoresLetterCaseAndAnswersFalseForAMissingTable)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(QStringLiteral("CREATE TABLE %1 (NAME TEXT)").arg(db::yt("ACCOUNT", 5)));
    file.exec(QStringLiteral("CREATE TABLE %1 (NAME TEXT)").arg(db::yt("ST_RETsund", 5)));
    QSqlDatabase conn = file.db();
    // Besides letter case, the list tries another year's number (6ACCOUNT), a name cut short by
    // one letter (5ACCOUN) and an empty name, none of which may match.
    const std::pair<const char*, bool> cases[] = {
        {"5account", true},  {"5ACCOUNT", true}, {"5St_RetSund", true},    {"5ST_RETSUND", true},
        {"6ACCOUNT", false}, {"5ACCOUN", false}, {"NO_SUCH_TABLE", false}, {"", false},
    };
    for (auto [name, expected] : cases)
        EXPECT_EQ(db::tableExists(conn, QString::fromLatin1(name)), expected) << name;
}

TEST(TableExists, AnswersFalseWhenTheDataFileIsClosed)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    {
        // The table is found while the file is open, so the false answer further down can only
        // come from closing. A QSqlDatabase shares its connection, so this one goes out of scope
        // before db::close().
        QSqlDatabase conn = file.db();
        ASSERT_TRUE(db::tableExists(conn, "4ACCOUNT"));
    }
    db::close();
    QSqlDatabase closed = db::connection();
    EXPECT_FALSE(db::tableExists(closed, "4ACCOUNT"));
}

TEST(AccountGroups, EveryGroupTheWindowsAndFinalAccountsNameComesWithTheDataFile)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (const char* group :
         {"Sundry Debtors", "Sundry Creditors", "Cash in Hands", "Bank Accounts", "Income(Revenue)",
          "Purchase Account", "Sales Account", "Expence(Direct)", "Income(Direct)",
          "Expence(Indirect)", "Income(Indirect)", "Capital A/C", "Fixed Assets", "Current Assets",
          "Current Liability"}) {
        // compared in C++: the data file's own comparison ignores case
        EXPECT_EQ(file.scalar("SELECT NAME FROM GP WHERE NAME = ?", {group}).toString(), group);
    }
    // The side in a_group is D or C, and the fixed accounts' ADC is compared with it in a later
    // test, as their UN_GROUP is with O_GROUP.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM GP WHERE a_group NOT IN ('D', 'C')").toInt(), 0);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM GP WHERE O_GROUP IS NULL OR O_GROUP = ''").toInt(),
              0);
}

TEST(AccountGroups, OnlyTheTwoSundryGroupsBeginWithSun)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // LIKE ignores the case of plain letters in SQLite, so 'sun%' finds Sundry Debtors and would
    // also find any new group beginning with Sun. The inner ORDER BY puts Creditors before Debtors
    // in the joined text.
    EXPECT_EQ(file.scalar("SELECT group_concat(NAME, '|') FROM "
                          "(SELECT NAME FROM GP WHERE NAME LIKE 'sun%' ORDER BY NAME)")
                  .toString(),
              "Sundry Creditors|Sundry Debtors");
}

TEST(FixedAccounts, TheAccountsThePostingsNameAreLockedAndSitUnderTheirGroups)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    for (const char* table : {"4ACCOUNT", "ACCOUNT"}) {
        for (const SeededAccount& a : kFixedAccounts) {
            QSqlQuery q(file.db());
            // The join gives a row only if the account's group is in GP, so a missing account and
            // an unknown group both fail at q.next(). Reading the group's own columns beside the
            // account's shows that the side and primary group kept on the account agree with its
            // group.
            ASSERT_TRUE(db::run(q,
                                QStringLiteral("SELECT A.NAME, A.AC_GROUP, A.D_EN_TYPE, A.ADC, "
                                               "A.UN_GROUP, G.a_group, G.O_GROUP, A.OP_BAL, "
                                               "A.OP_BAL_CR FROM %1 A JOIN GP G ON G.NAME = "
                                               "A.AC_GROUP WHERE A.NAME = ?")
                                    .arg(db::quoted(table)),
                                {a.name}, nullptr));
            ASSERT_TRUE(q.next()) << table << ": " << a.name;
            // The name is compared again here, in exact case, as the query's comparison may ignore
            // it.
            EXPECT_EQ(q.value(0).toString(), a.name) << table;
            EXPECT_EQ(q.value(1).toString(), a.group) << a.name;
            EXPECT_EQ(q.value(2).toString(), "A") << a.name;
            EXPECT_EQ(q.value(3).toString(), q.value(5).toString()) << "side of " << a.name;
            EXPECT_EQ(q.value(4).toString(), q.value(6).toString()) << "primary of " << a.name;
            EXPECT_EQ(q.value(7).toDouble() + q.value(8).toDouble(), 0.0) << a.name;
        }
        // The loop above proves that the nine accounts are there, and the count that there is no
        // tenth.
        EXPECT_EQ(
            file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::quoted(table))).toInt(),
            int(std::size(kFixedAccounts)))
            << table;
    }
}

TEST(FixedAccounts, TheCashAccountIsOfferedAsAPaymentModeAndNoFixedAccountIsAParty)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // All matching names are joined, so the single word CASH also means that a new file has no
    // bank account.
    EXPECT_EQ(file.scalar("SELECT group_concat(NAME) FROM \"4ACCOUNT\" "
                          "WHERE AC_GROUP = 'Cash in Hands' OR AC_GROUP = 'Bank Accounts'")
                  .toString(),
              "CASH");
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\" WHERE AC_GROUP IN "
                          "('Sundry Debtors', 'Sundry Creditors')")
                  .toInt(),
              0);
}

TEST(FixedAccounts, AnAccountWrittenWithTwentyThreeValuesAndNoColumnListIsStored)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The values go in by position. The first five fill NAME to ADC, the 13 blanks fill add1 to
    // TIN, and the last five fill ENTRY_TY, UN_GROUP, OP_BAL_CR, D_EN_TYPE and d_prd_group: 5 + 13
    // + 5 = 23. SQLite refuses such an INSERT when the count differs from the table's columns, so
    // a new ACCOUNT column breaks it.
    QVariantList row{"Ram Traders", " ", "Sundry Debtors", 1200, "D"};
    for (int i = 0; i < 13; ++i)
        row << " ";
    row << "ACCOUNT"
        << "Current Assets" << 0 << " "
        << " ";
    ASSERT_EQ(row.size(), 23);
    QString placeholders = QStringLiteral("?");
    for (int i = 1; i < row.size(); ++i)
        placeholders += QStringLiteral(",?");
    file.exec(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(db::yt("ACCOUNT"), placeholders),
              row);
    // The row is looked up in small letters, so this also shows that NAME compares without case.
    EXPECT_DOUBLE_EQ(
        file.scalar(
                QStringLiteral("SELECT SUM(OP_BAL) FROM %1 WHERE NAME = ?").arg(db::yt("ACCOUNT")),
                {"ram traders"})
            .toDouble(),
        1200.0);
}

TEST(BrandMaster, ABrandIsStoredApartFromTheAccountGroups)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The groups are counted before and after, so a brand that landed in GP would show. Sunrise
    // would also match the 'sun%' pattern there.
    const int groups = file.scalar("SELECT COUNT(*) FROM GP").toInt();
    test::addCoded(masters::CodeMaster::Brand, {{1, "Sunrise"}});
    EXPECT_EQ(file.scalar("SELECT GR_NAME FROM BRAND WHERE GR_CODE = 1").toString(), "Sunrise");
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM GP").toInt(), groups);
}

TEST(TableCopy, ACopyKeepsTheColumnsTheirCollationAndTheRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("CREATE TABLE \"4T\" (ITEM TEXT COLLATE NOCASE, QTY REAL DEFAULT 0)");
    file.exec("INSERT INTO \"4T\" (ITEM) VALUES ('Soap')");
    QSqlDatabase conn = file.db();
    // The source is given as 4t although the table was made as 4T, so its name must be found
    // whatever its case.
    ASSERT_EQ(test::told(db::copyTable(conn, "4t", "T", true)), QString());
    EXPECT_EQ(layoutOf("T"), layoutOf("4T"));
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM T WHERE ITEM = 'SOAP' AND QTY = 0").toInt(), 1)
        << "text still compares without case, the default still applies";

    // With false as the last argument only the structure is copied. A source that does not exist
    // must give a message and leave no half-made target behind.
    ASSERT_EQ(test::told(db::copyTable(conn, "4T", "T_EMPTY", false)), QString());
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM T_EMPTY").toInt(), 0);
    EXPECT_FALSE(test::told(db::copyTable(conn, "4NO_SUCH", "X", true)).isEmpty());
    EXPECT_FALSE(db::tableExists(conn, "X"));
}

TEST(TableCopy, MakingTheCopiesAgainLeavesAnExistingCopyAndSkipsAMissingTemplate)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // One account is left in the copy while the template keeps its nine. Had the copy been made
    // again, the other eight would be back.
    file.exec("DELETE FROM ACCOUNT WHERE NAME <> 'CASH'");
    file.exec("DROP TABLE SUBM");
    // With both SUBM and its template gone there is nothing to copy from, which must be passed
    // over without an error.
    file.exec("DROP TABLE \"4SUBM\"");
    QSqlDatabase conn = file.db();
    EXPECT_EQ(test::told(db::makeUnprefixedCopies(conn)), QString());
    EXPECT_EQ(file.scalar("SELECT group_concat(NAME) FROM ACCOUNT").toString(), "CASH");
    EXPECT_FALSE(db::tableExists(conn, "SUBM"));
}

// The steps are looked up among the program's built-in resources, with the number padded to three
// digits: version 2 is 002.sql and version 27 is 027.sql.
TEST(Migrations, EveryVersionAfterTheFirstHasItsOwnStep)
{
    // A missing step would be skipped for good: files already past it would never get it.
    for (int version = 2; version <= lekha::db::latestVersion(); ++version)
        EXPECT_TRUE(QFile::exists(
            QStringLiteral(":/db/migrations/%1.sql").arg(version, 3, 10, QChar(u'0'))))
            << "no step for version " << version;
}

TEST(Migrations, AnOlderFilesExamListGetsItsMaximumMarksAndKeepsItsRows)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("DELETE FROM WTM");
    file.exec("INSERT INTO WTM (WT_NO, WT_NAME) VALUES (1, 'UNIT 1')");
    // The older file is imitated by taking the column away and setting the version back to 26.
    // Both are needed: with the version left as it was, opening would have no reason to run the
    // step again.
    file.exec("ALTER TABLE WTM DROP COLUMN dmarks");
    file.exec("UPDATE schema_version SET version = 26");
    db::close();
    ASSERT_EQ(test::told(db::open(file.path())), QString());
    EXPECT_EQ(columnNames(file.db(), "WTM"),
              (QStringList{"WT_NO", "WT_NAME", "WR_NO", "WR_NAME", "dmarks"}));
    // The old row gets no marks of its own: dmarks is NULL in it, which COALESCE shows as none.
    EXPECT_EQ(file.scalar("SELECT WT_NAME || '|' || COALESCE(dmarks, 'none') FROM WTM"),
              "UNIT 1|none");
}
