/*
 * Checks how the next financial year is made from an existing one. Most tests start from YearFour,
 * a data file with orders, a bill and masters in year 4, call create and then look at the result,
 * the new year's tables and its FFYR row. The new code is the source year's plus one; its tables
 * take the source's columns, and some also take its rows. Creation is all or nothing: a refused or
 * failed run leaves no table, no year row and no change to TARGET_YEAR_CODE, while a good one sets
 * that code but doesn't switch the working year.
 */
#include "engine/years/year_creation.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/db/database.h"
#include "engine/db/year_tables.h"
#include "engine/years/year_rows.h"
#include "support/changed_masters.h"
#include "support/code_masters.h"
#include "support/fee_bills.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/stored_orders.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

using namespace lekha;
using namespace lekha::years;
using lekha::test::TestDataFile;

namespace {

const NewYear kShopYear{QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"),
                        QStringLiteral("  SHOP ")};

// Makes the year that follows source, with the company details taken from the session as it is at
// the call. Change the session before calling this, not after.
CreateYearResult create(const NewYear& year, qint16 source = 4)
{
    const db::Books books = test::workingBooks();
    return createYear(books.inYear(source), year,
                      test::readValue(companyForNewYear(books, session())));
}

int rows(TestDataFile& file, const QString& table)
{
    return file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

// Counts tables by the code in front of their names. This holds for one-digit codes as used here,
// since the pattern 5% would also match a table of year 50.
int tablesOfYear(TestDataFile& file, int code)
{
    return file
        .scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND "
                               "name LIKE ?"),
                {QString::number(code) + u'%'})
        .toInt();
}

QStringList columnsOf(const QString& table)
{
    QSqlQuery q(db::connection());
    // LIMIT 0 fetches no rows, but the record still describes the columns, so this works on empty
    // tables as well. The names come in table order, which makes a comparison of two lists check
    // the order too.
    q.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table));
    QStringList names;
    for (int i = 0; i < q.record().count(); ++i)
        names << q.record().fieldName(i);
    return names;
}

// A data file whose working year 4 holds orders, a bill, an account and a brand.
struct YearFour {
    // Members are built before the constructor's body runs, so the data file is there when the
    // masters and bills are stored.
    TestDataFile file;
    YearFour()
    {
        test::fixTemplateYearLabel(file);
        test::addSaleMasters(file);
        for (const char* item : {"Tea", "Sugar"}) {
            const QString name = QString::fromLatin1(item);
            test::addProduct(test::madeProduct(name.toUpper(), name));
            test::addBatch(file, name, QStringLiteral("B1"), 10);
        }
        test::storeOrder(entry::kOrderKind, {1, test::kSaleDate, test::kCustomer}, {{"Tea", 2}});
        test::storeOrder(entry::kOrderKind, {2, test::kSaleDate, test::kCustomer}, {{"Sugar", 1}});
        test::storeTyped(entry::kSaleKind, {7, test::kSaleDate, test::kCustomer},
                         {{"Tea", 2, 10, 0}});
        test::changeAccount(QStringLiteral("CASH"), [](masters::Account& a) {
            a.ADC = QStringLiteral("D");
            a.OP_BAL = 500;
        });
        test::addCodes(masters::CodeMaster::BrandName, {"Tata"});
        test::session().YEAR_CODE = 4;
        // The session holds these two lines with their captions, as the start-up leaves them, so
        // creation has to take the captions off before it stores the row.
        test::session().CADD5 = QStringLiteral("Ph. No. : 9845012345");
        test::session().CADD6 = QStringLiteral("Email : shop@example.in");
        test::session().COMP_N = QStringLiteral("Sri Ganesh Stores");
        test::session().D_INV_SER = QStringLiteral("SG/");
    }
};

}  // namespace

TEST(YearLabel, IsBothDatesAndTheShortNameWithoutItsLeadingBlanks)
{
    const QString from = QStringLiteral("01/04/2025"), to = QStringLiteral("31/03/2026");
    EXPECT_EQ(yearLabel(from, to, QString()), "01/04/2025 - 31/03/2026");
    // Just the leading blanks go. "SHOP " keeps its own last blank and the closing " )" adds
    // another, hence two blanks before the bracket. A name of blanks alone gets no brackets.
    EXPECT_EQ(yearLabel(from, to, QStringLiteral("  SHOP ")), "01/04/2025 - 31/03/2026( SHOP  )");
    EXPECT_EQ(yearLabel(from, to, QStringLiteral("   ")), "01/04/2025 - 31/03/2026");
}

TEST(YearCreation, MakesTheNextYearWithItsRowAndLeavesTheWorkingYear)
{
    YearFour four;
    ASSERT_TRUE(four.file.ok()) << four.file.error().toStdString();
    TestDataFile& file = four.file;

    const CreateYearResult result = create(kShopYear);
    ASSERT_TRUE(result.created) << result.message.toStdString();
    EXPECT_EQ(result.message, "FINIANCIAL YEAR CREATED SUCCESSFULLY");
    EXPECT_EQ(result.code, 5);
    // The new code goes to TARGET_YEAR_CODE, and YEAR_CODE stays at 4 until the user picks the new
    // year.
    EXPECT_EQ(session().TARGET_YEAR_CODE, 5);
    EXPECT_EQ(session().YEAR_CODE, 4);

    QSqlQuery q(db::connection());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM FFYR WHERE YCODE = 5")) && q.next());
    const QSqlRecord row = q.record();
    EXPECT_EQ(row.value("year1").toInt(), 2025);
    EXPECT_EQ(row.value("year2").toInt(), 2026);
    EXPECT_EQ(row.value("YEAR_SPAN").toString(), "2025 - 2026");
    EXPECT_EQ(row.value("fdate1").toDate(), QDate(2025, 4, 1));
    EXPECT_EQ(row.value("fdate2").toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(row.value("remarks").toString(), "01/04/2025 - 31/03/2026( SHOP  )");
    EXPECT_EQ(row.value("comp_N").toString(), "Sri Ganesh Stores");
    EXPECT_EQ(row.value("cadd5").toString(), "9845012345") << "stored, without the caption";
    EXPECT_EQ(row.value("cadd6").toString(), "shop@example.in");
    // The working year's series "SG/" isn't carried over; the new row gets a single blank.
    EXPECT_EQ(row.value("D_INV_SER").toString(), " ");
    EXPECT_EQ(rows(file, QStringLiteral("FFYR")), 2);
}

TEST(YearCreation, NineTablesKeepTheirRowsAndTheRestStartEmpty)
{
    YearFour four;
    ASSERT_TRUE(four.file.ok());
    TestDataFile& file = four.file;
    ASSERT_TRUE(create(kShopYear).created);

    for (const db::YearTable& table : db::yearTables()) {
        const QString base = QString::fromLatin1(table.base);
        // Each table of the year set must exist in both years with the same columns in the same
        // order, whether or not its rows are copied.
        ASSERT_EQ(columnsOf(db::yt(base, 5)), columnsOf(db::yt(base, 4))) << table.base;
        if (!table.copiesRows) {
            EXPECT_EQ(rows(file, db::yt(base, 5)), 0) << table.base;
        }
    }
    // Two orders of one line each and the one brand were stored in year 4, so these counts show
    // that rows came across.
    EXPECT_EQ(rows(file, db::yt("KOT", 5)), 2);
    EXPECT_EQ(rows(file, db::yt("FCAT", 5)), 1);
    EXPECT_EQ(rows(file, db::yt("SALES", 5)), 0);
    EXPECT_EQ(rows(file, db::yt("ACCOUNT", 5)), 0);
    EXPECT_EQ(rows(file, db::yt("SALES", 4)), 1) << "the working year keeps its bills";
    EXPECT_EQ(rows(file, db::yt("SCHEEMS", 5)), 0) << "the first sale of the year keeps stock";
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = "
                                         "'index' AND name = '5SALES_item_batch'"))
                  .toInt(),
              1)
        << "the new year's tables keep their indexes";
    // Reads the CREATE INDEX text that SQLite keeps, which includes the WHERE condition of a
    // partial index.
    const auto indexSql = [&file](const char* name) {
        return file
            .scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                    {QString::fromLatin1(name)})
            .toString();
    };
    for (const char* base : {"SCHEEM_pick", "ACCOUNT_pick"})
        EXPECT_EQ(indexSql(("5" + std::string(base)).c_str()),
                  indexSql(("4" + std::string(base)).c_str()).replace(u'4', u'5'))
            << "with its condition: " << base;
}

TEST(YearCreation, AnImpossibleDateOrAnEndBeforeTheStartCreatesNothing)
{
    const struct {
        const char* start;
        const char* end;
        const char* message;
    } cases[] = {
        {"31/02/2025", "31/03/2026", "DATE IS NOT CORRECT"},
        {"  /  /    ", "31/03/2026", "DATE IS NOT CORRECT"},
        {"01/04/2025", "31/03/2025", "END DATE MUST BE >= STARTING DATE"},
    };
    for (const auto& c : cases) {
        YearFour four;
        ASSERT_TRUE(four.file.ok());
        // A successful run would set 5 here, so a 3 that survives shows that the refusal came
        // before the session was written.
        test::session().TARGET_YEAR_CODE = 3;
        const CreateYearResult result =
            create({QString::fromLatin1(c.start), QString::fromLatin1(c.end), QString()});
        EXPECT_FALSE(result.created);
        EXPECT_EQ(result.message, c.message) << c.start << " " << c.end;
        EXPECT_EQ(tablesOfYear(four.file, 5), 0);
        // Year 4's own row is the one left.
        EXPECT_EQ(rows(four.file, QStringLiteral("FFYR")), 1);
        EXPECT_EQ(session().TARGET_YEAR_CODE, 3);
    }
}

TEST(YearCreation, AFailureHalfWayLeavesNoTableAndNoYearRow)
{
    const std::vector<std::function<void(TestDataFile&)>> failures = {
        // a table of the year set is missing from the working year
        [](TestDataFile& f) { f.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("SAMPS"))); },
        // the year row is refused after every table was made
        [](TestDataFile& f) {
            // RAISE(ABORT) cancels just the insert of the year row. The tables made before it
            // disappear only if they were created in the same transaction, which SQLite allows for
            // CREATE TABLE.
            f.exec(
                QStringLiteral("CREATE TRIGGER no_year BEFORE INSERT ON FFYR "
                               "BEGIN SELECT RAISE(ABORT, 'year table is read-only'); END"));
        },
    };
    for (const auto& fail : failures) {
        YearFour four;
        ASSERT_TRUE(four.file.ok());
        fail(four.file);
        const CreateYearResult result = create(kShopYear);
        EXPECT_FALSE(result.created);
        EXPECT_NE(result.message, kYearCreated);
        EXPECT_EQ(tablesOfYear(four.file, 5), 0) << result.message.toStdString();
        EXPECT_EQ(
            four.file.scalar(QStringLiteral("SELECT COUNT(*) FROM FFYR WHERE YCODE = 5")).toInt(),
            0);
        // Still the value from before the run: the session is changed on success, not while the
        // tables are being made.
        EXPECT_EQ(session().TARGET_YEAR_CODE, 0);
    }
}

TEST(YearCreation, ALabelThatExistsAndASecondYearFromTheSameWindowAreRefused)
{
    YearFour four;
    ASSERT_TRUE(four.file.ok());
    ASSERT_TRUE(create(kShopYear).created);

    // This run would also meet the taken code 5, so the message shows that the label is checked
    // first.
    const CreateYearResult again = create(kShopYear);
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.message, kYearLabelExists);

    // New dates give a label no year has, but the source is still year 4, so the next code is
    // again 5 and is refused.
    const CreateYearResult sameCode =
        create({QStringLiteral("01/04/2026"), QStringLiteral("31/03/2027"), QString()});
    EXPECT_FALSE(sameCode.created);
    EXPECT_EQ(sameCode.message, kNextYearExists);
    EXPECT_EQ(rows(four.file, QStringLiteral("FFYR")), 2);

    // The same dates go through once year 5 is the source, as the refused attempt stored nothing
    // under their label.
    const CreateYearResult next =
        create({QStringLiteral("01/04/2026"), QStringLiteral("31/03/2027"), QString()}, 5);
    EXPECT_TRUE(next.created) << next.message.toStdString();
    EXPECT_EQ(next.code, 6);
    EXPECT_EQ(rows(four.file, db::yt("KOT", 6)), 2) << "copied from the year it follows";
}

TEST(YearCreation, ATableTheNewCodeAlreadyHasIsKeptAsItIs)
{
    YearFour four;
    ASSERT_TRUE(four.file.ok());
    // The table has a column that year 4's PAY lacks, so replacing it or filling it from year 4
    // would show in the two checks at the end.
    four.file.exec(QStringLiteral("CREATE TABLE %1 (NOTE TEXT)").arg(db::yt("PAY", 5)));
    four.file.exec(QStringLiteral("INSERT INTO %1 VALUES ('kept')").arg(db::yt("PAY", 5)));
    ASSERT_TRUE(create(kShopYear).created);
    EXPECT_EQ(columnsOf(db::yt("PAY", 5)), QStringList{"NOTE"});
    EXPECT_EQ(rows(four.file, db::yt("PAY", 5)), 1);
}

TEST(YearCreation, ANewYearKeepsTheSchoolsStudentsAndFeeHeadsAndTakesItsOwnFeeBills)
{
    YearFour four;
    ASSERT_TRUE(four.file.ok());
    TestDataFile& file = four.file;
    test::addStudent(QStringLiteral("A1"), QStringLiteral("RAVI KUMAR"), QStringLiteral("BCA"));
    test::addCourseFees(QStringLiteral("BCA"), {{"TUITION FEE", "N", "1000", "M", "GEN"}});
    // Year 4 needs a fee bill of its own, or the empty FEESALE and the first number 1 in year 5
    // would prove nothing.
    ASSERT_TRUE(test::saveTuitionFeeBill(QStringLiteral("RAVI KUMAR"), QStringLiteral("A1")).saved);
    ASSERT_TRUE(create(kShopYear).created);

    EXPECT_EQ(rows(file, db::yt("AGEN", 5)), rows(file, db::yt("AGEN", 4)));
    EXPECT_EQ(rows(file, db::yt("FEED", 5)), rows(file, db::yt("FEED", 4)));
    EXPECT_EQ(rows(file, db::yt("FEESALE", 5)), 0) << "the year's fee bills start afresh";
    EXPECT_EQ(rows(file, db::yt("NFEE", 5)), 0);
    // inYear(5) points the store at the new year's tables while the session stays in year 4.
    const db::Result<qint64> next =
        entry::FeeBillStore(test::workingBooks().inYear(5)).nextNumber();
    ASSERT_TRUE(next) << next.error().toStdString();
    EXPECT_EQ(*next, 1) << "the new year's fee bill window opens on its first bill";
    // Its fee bills keep the bank of their cheque and its date as the year's they follow do.
    EXPECT_EQ(columnsOf(db::yt("FEESALE", 5)), columnsOf(db::yt("FEESALE", 4)));
    // mid(14) takes all columns from the fifteenth on, so this also fixes their number at 16: a
    // column added after DBKDT, or one put in before DBANK, fails here.
    EXPECT_EQ(columnsOf(db::yt("FEESALE", 5)).mid(14), (QStringList{"DBANK", "DBKDT"}));
}
