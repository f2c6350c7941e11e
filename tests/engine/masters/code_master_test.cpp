/*
 * Checks the small masters of codes and names, which share one set of functions told apart by a
 * CodeMaster kind and its config. A CodeEntry carries the boxes of the window. checkFields judges
 * them and may alter them, so it comes before save; save, update and remove then write to the
 * table, and nextCode, loadByCode and findByName read from it. Product groups are found by name
 * and have updateGroup and removeGroup of their own. The answers come as an outcome with the
 * message for the user, and rowsOf shows what was really stored.
 */
#include "engine/masters/code_master.h"

#include "engine/db/database.h"
#include "support/found.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

using namespace lekha;
using namespace lekha::masters;
using lekha::test::TestDataFile;

namespace {

// Every column of every row of a master's table, in stored order, as text.
QStringList rowsOf(CodeMaster kind)
{
    // Ordering by rowid keeps a changed row in its old place, so the expected lists can be written
    // in the order of saving.
    return test::rowTexts(QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                              .arg(tableOf(test::workingBooks(), masters::config(kind))));
}

// Fills the boxes of all masters at once, so one entry serves every kind. A master stores only the
// boxes it has columns for: the amount 10 reaches the sundry row alone, the state 29 the district
// row alone.
CodeEntry entry(const QString& code, const QString& name)
{
    CodeEntry e;
    e.code = code;
    e.name = name;
    e.type = QStringLiteral("Additive");
    e.effect = QStringLiteral("Absolute");
    e.amount = QStringLiteral("10");
    e.primary = QStringLiteral("Y");
    e.under = QStringLiteral(" ");
    e.stateCode = QStringLiteral("29");
    e.stateName = QStringLiteral("Karnataka");
    return e;
}

struct SavedRow {
    CodeMaster kind;
    const char* stored;  // the row SAVE of code 1, name "Box" writes, in stored column order
};

// Columns are parted by "|". Product groups differ from the rest: the name comes first and the
// code last. Not every value comes from the entry, as the 0 of payment types and of groups shows.
const SavedRow kSavedRows[] = {
    {CodeMaster::SaleType, "1|Box"},
    {CodeMaster::PaymentType, "1|Box|0"},
    {CodeMaster::Brand, "1|Box"},
    {CodeMaster::BrandName, "1|Box"},
    {CodeMaster::Unit, "1|Box"},
    {CodeMaster::ProductGroup, "Box|Y| |0|1"},
    {CodeMaster::BillSundry, "1|Box|Additive|Absolute|10"},
    {CodeMaster::District, "1|Box|29|Karnataka|"},  // no maximum marks
    {CodeMaster::State, "1|Box"},
};

}  // namespace

TEST(CodeMasters, EachMasterStartsAtCodeOneAndStoresItsColumnsInOrder)
{
    // Each master gets a data file of its own, so its table is empty when the first code is asked
    // for.
    for (const SavedRow& c : kSavedRows) {
        TestDataFile file;
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        SCOPED_TRACE(masters::config(c.kind).window);
        // An empty table has no largest code and still has to propose 1.
        EXPECT_EQ(nextCode(test::workingBooks(), c.kind), 1);
        const Result r = save(test::workingBooks(), c.kind, entry("1", "Box"));
        EXPECT_EQ(r.outcome, Outcome::Done) << r.message.toStdString();
        EXPECT_TRUE(r.message.isEmpty()) << "no message confirms a save";
        EXPECT_EQ(rowsOf(c.kind), QStringList{QString::fromLatin1(c.stored)});
        // The proposal follows from the stored rows: after code 1 it is 2.
        EXPECT_EQ(nextCode(test::workingBooks(), c.kind), 2);
    }
}

TEST(CodeMasters, ARepeatedNameIsRefusedInAnyLetterCaseWhereTheMasterRefusesIt)
{
    struct Case {
        CodeMaster kind;
        const char* refusal;  // nullptr: the second row is stored
    };
    // The messages are compared letter for letter, spaces included, so a change of wording in the
    // engine has to be made here as well.
    const Case cases[] = {
        {CodeMaster::SaleType, "SALE TYPE ALREADY EXSIST"},
        {CodeMaster::PaymentType, nullptr},
        {CodeMaster::Brand, nullptr},
        {CodeMaster::BrandName, "BRAND NAME ALREADY EXSIST"},
        {CodeMaster::Unit, "UNIT NAME ALREADY EXSIST"},
        {CodeMaster::ProductGroup, "GROUP ALREADY EXSIST"},
        {CodeMaster::BillSundry, " Sundry Name is Already Exsist@"},
        {CodeMaster::District, nullptr},
        {CodeMaster::State, "STATE NAME ALREADY EXSIST"},
    };
    for (const Case& c : cases) {
        TestDataFile file;
        SCOPED_TRACE(masters::config(c.kind).window);
        ASSERT_EQ(save(test::workingBooks(), c.kind, entry("1", "Cash Sale")).outcome,
                  Outcome::Done);
        // Code 2 is free and the name differs in letter case only, so a refusal can come from
        // nothing but the name.
        const Result r = save(test::workingBooks(), c.kind, entry("2", "CASH SALE"));
        if (c.refusal) {
            EXPECT_EQ(r.outcome, Outcome::Duplicate);
            EXPECT_EQ(r.message, QString::fromLatin1(c.refusal));
            EXPECT_EQ(rowsOf(c.kind).size(), 1);
        } else {
            EXPECT_EQ(r.outcome, Outcome::Done);
            EXPECT_EQ(rowsOf(c.kind).size(), 2);
        }
    }
}

TEST(CodeMasters, ASecondRowUnderAStoredCodeIsRefusedExceptForGroups)
{
    // Runs over the engine's own list, so a master added there is tested without a change here.
    for (const CodeMasterConfig& c : codeMasters()) {
        TestDataFile file;
        SCOPED_TRACE(c.window);
        ASSERT_EQ(save(test::workingBooks(), c.kind, entry("7", "Retail")).outcome, Outcome::Done);
        const Result r = save(test::workingBooks(), c.kind, entry("7", "Wholesale"));
        if (c.kind == CodeMaster::ProductGroup) {
            EXPECT_EQ(r.outcome, Outcome::Done) << "groups are found by name";
            EXPECT_EQ(rowsOf(c.kind).size(), 2);
        } else {
            // The names differ, so the check for repeated names lets the row through and the code
            // is what stops it. That is why the outcome is Failed and not Duplicate.
            EXPECT_EQ(r.outcome, Outcome::Failed);
            EXPECT_TRUE(r.message.startsWith(QStringLiteral("ERROR"))) << r.message.toStdString();
            EXPECT_EQ(rowsOf(c.kind).size(), 1);
        }
    }
}

TEST(CodeMasters, UpdateAndDeleteActOnTheCodeAndReportAlsoWhenNoRowHasIt)
{
    TestDataFile file;
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::SaleType, entry("1", "Retail")).outcome,
              Outcome::Done);
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::SaleType, entry("2", "IGST Sale")).outcome,
              Outcome::Done);

    Result r = update(test::workingBooks(), CodeMaster::SaleType, entry("1", "IGST Sale"));
    EXPECT_EQ(r.message, "DATA UPDATED") << "no repeated-name check on UPDATE";
    EXPECT_EQ(rowsOf(CodeMaster::SaleType), QStringList({"1|IGST Sale", "2|IGST Sale"}));

    // Code 9 is stored nowhere. The message tells that the statement ran, not that a row was
    // changed, so callers cannot use it to learn whether the code exists.
    r = update(test::workingBooks(), CodeMaster::SaleType, entry("9", "Nobody"));
    EXPECT_EQ(r.message, "DATA UPDATED");
    r = remove(test::workingBooks(), CodeMaster::SaleType, entry("9", "Nobody"));
    EXPECT_EQ(r.message, "DATA DELETED");
    EXPECT_EQ(rowsOf(CodeMaster::SaleType).size(), 2);

    // The name "x" fits no row, yet code 2 goes, while row 1 stays although it bears the same name
    // as the deleted one.
    r = remove(test::workingBooks(), CodeMaster::SaleType, entry("2", "x"));
    EXPECT_EQ(r.message, "DATA DELETED");
    EXPECT_EQ(rowsOf(CodeMaster::SaleType), QStringList({"1|IGST Sale"}));
}

TEST(CodeMasters, UpdateWritesTheFurtherFieldsOfSundriesAndDistricts)
{
    TestDataFile file;
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::BillSundry, entry("1", "Freight")).outcome,
              Outcome::Done);
    // entry fills all the boxes with its usual values; the three set below must replace Additive,
    // Absolute and 10 in the stored row.
    CodeEntry e = entry("1", "Freight In");
    e.type = QStringLiteral("Substractive");
    e.effect = QStringLiteral("Percentage");
    e.amount = QStringLiteral("2.5");
    ASSERT_EQ(update(test::workingBooks(), CodeMaster::BillSundry, e).outcome, Outcome::Done);
    EXPECT_EQ(rowsOf(CodeMaster::BillSundry),
              QStringList({"1|Freight In|Substractive|Percentage|2.5"}));

    ASSERT_EQ(save(test::workingBooks(), CodeMaster::District, entry("1", "Mysore")).outcome,
              Outcome::Done);
    e = entry("1", "Mysuru");
    e.stateName = QStringLiteral("Kerala");
    e.stateCode = QStringLiteral("32");
    ASSERT_EQ(update(test::workingBooks(), CodeMaster::District, e).outcome, Outcome::Done);
    // The row holds the state's code before its name, and the last column stays empty on an update
    // too.
    EXPECT_EQ(rowsOf(CodeMaster::District), QStringList({"1|Mysuru|32|Kerala|"}));
}

TEST(CodeMasters, TheNextCodeFollowsTheLargestStoredCode)
{
    TestDataFile file;
    for (const char* code : {"1", "2", "3"})
        ASSERT_EQ(
            save(test::workingBooks(), CodeMaster::Unit, entry(code, QStringLiteral("U") + code))
                .outcome,
            Outcome::Done);
    // With 2 gone, 1 and 3 remain, and the largest plus one gives 4. Once 3 goes too, only 1 is
    // left and 2 is proposed.
    ASSERT_EQ(remove(test::workingBooks(), CodeMaster::Unit, entry("2", "U2")).outcome,
              Outcome::Done);
    EXPECT_EQ(nextCode(test::workingBooks(), CodeMaster::Unit), 4)
        << "a code freed in the middle is not proposed";
    ASSERT_EQ(remove(test::workingBooks(), CodeMaster::Unit, entry("3", "U3")).outcome,
              Outcome::Done);
    EXPECT_EQ(nextCode(test::workingBooks(), CodeMaster::Unit), 2)
        << "the largest code freed is proposed again";
    // A code that does not fit in 16 bits must survive both the saving and the adding of one.
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::Brand, entry("40000", "Far")).outcome,
              Outcome::Done);
    EXPECT_EQ(nextCode(test::workingBooks(), CodeMaster::Brand), 40001) << "codes go past 32767";
}

TEST(CodeMasters, ACodeThatIsNotAWholeNumberWritesNothingAndSaysWhy)
{
    TestDataFile file;
    for (CodeMaster kind : {CodeMaster::SaleType, CodeMaster::District}) {
        const Result r = save(test::workingBooks(), kind, entry("1a", "Retail"));
        EXPECT_EQ(r.outcome, Outcome::Failed);
        // The word ERROR is set directly before the text, without a space.
        EXPECT_EQ(r.message, QStringLiteral("ERRORThe code \"1a\" is not a whole number"));
        EXPECT_TRUE(rowsOf(kind).isEmpty());
    }
    CodeEntry e = entry("1", "Mysore");
    // The district's own code is a number here, so the message has to come from the second number
    // the row needs.
    e.stateCode = QStringLiteral("KA");
    const Result r = save(test::workingBooks(), CodeMaster::District, e);
    EXPECT_EQ(r.message, QStringLiteral("ERRORThe state code \"KA\" is not a whole number"));
    EXPECT_TRUE(rowsOf(CodeMaster::District).isEmpty());
    // An empty text is no number either, so it gives Failed. A number that no row has gives
    // NotFound instead.
    EXPECT_EQ(loadByCode(test::workingBooks(), CodeMaster::Unit, QString()).result.outcome,
              Outcome::Failed)
        << "leaving the code box empty";
}

TEST(CodeMasters, AFailingStatementShowsErrorAndTheDescription)
{
    TestDataFile file;
    // Takes away the table of the sale types, so that both the write and the read below fail.
    file.exec("DROP TABLE \"4CCAT\"");
    const Result r = save(test::workingBooks(), CodeMaster::SaleType, entry("1", "Retail"));
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(r.message.startsWith("ERROR")) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains("4CCAT")) << r.message.toStdString();
    // Proposing 1 after a failed read would offer a code that may be in use, so the failure has to
    // reach the caller.
    EXPECT_FALSE(nextCode(test::workingBooks(), CodeMaster::SaleType).ok())
        << "an unreadable table proposes no code";
}

TEST(CodeMasters, ANameWithAQuoteIsStoredAndFoundAsTyped)
{
    TestDataFile file;
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::BrandName, entry("1", "D'Souza's")).outcome,
              Outcome::Done);
    EXPECT_EQ(rowsOf(CodeMaster::BrandName), QStringList({"1|D'Souza's"}));
    // The search for a repeated name has to cope with the quotes and with the other letter case at
    // once.
    EXPECT_EQ(save(test::workingBooks(), CodeMaster::BrandName, entry("2", "d'souza's")).outcome,
              Outcome::Duplicate);
    const auto found =
        test::found(findByName(test::workingBooks(), CodeMaster::BrandName, "D'SOUZA'S"));
    ASSERT_TRUE(found);
    // The lookup gives the name as it is stored, not as it was typed for the search.
    EXPECT_EQ(found->name, "D'Souza's");
}

// An empty code box is refused as each master says; a name box that is empty or holds blanks
// only is refused by every master, with its message: no code master stores an entry without a
// name (a blank pressed onto SAVE never stores a brand named " ").
TEST(CodeMasterChecks, EmptyBoxesAndBlankNamesAreRefusedWithEachMastersMessage)
{
    struct Case {
        CodeMaster kind;
        const char* code;
        const char* name;
        const char* message;  // empty: passes
        Field focus;
        // The name box after the check: names are judged without their blanks, but " Sunrise "
        // keeps them.
        const char* nameAfter;
    };
    // The focus does not always follow the empty box. With a code given and no name, sale types,
    // units, groups, sundries and districts point to the code box, the other masters to the name
    // box.
    const Case cases[] = {
        {CodeMaster::SaleType, "", "Retail", "SALE TYPE CODE IS EMPTY", Field::Code, "Retail"},
        {CodeMaster::SaleType, "1", "", "SALE TYPE IS EMPTY", Field::Code, ""},
        {CodeMaster::SaleType, "1", " ", "SALE TYPE IS EMPTY", Field::Code, " "},
        {CodeMaster::PaymentType, "1", "", "PAYMENT TYPE IS EMPTY", Field::Name, ""},
        {CodeMaster::PaymentType, "1", "  ", "PAYMENT TYPE IS EMPTY", Field::Name, "  "},
        {CodeMaster::Brand, "1", "", "BRAND NAME IS NOT MENTIONED", Field::Name, ""},
        {CodeMaster::Brand, "1", " ", "BRAND NAME IS NOT MENTIONED", Field::Name, " "},
        {CodeMaster::BrandName, "1", "", "BRAND NAME IS EMPTY", Field::Name, ""},
        {CodeMaster::BrandName, "1", " ", "BRAND NAME IS EMPTY", Field::Name, " "},
        {CodeMaster::Unit, "1", "", "UNIT NAME IS EMPTY", Field::Code, ""},
        {CodeMaster::Unit, "1", "   ", "UNIT NAME IS EMPTY", Field::Code, "   "},
        {CodeMaster::ProductGroup, "", "", "GROUP NAME IS EMPTY", Field::Code, ""},
        {CodeMaster::ProductGroup, "", " ", "GROUP NAME IS EMPTY", Field::Code, " "},
        {CodeMaster::BillSundry, "", "Freight", "SUNDRY CODE IS EMPTY", Field::Code, "Freight"},
        {CodeMaster::BillSundry, "1", " ", "SUNDRY NAME IS EMPTY", Field::Code, " "},
        {CodeMaster::District, "1", "", "DISTRIC/AREA  Name is Empty", Field::Code, ""},
        {CodeMaster::District, "1", " ", "DISTRIC/AREA  Name is Empty", Field::Code, " "},
        {CodeMaster::State, "", "Goa", "STATE CODE  is Empty", Field::Code, "Goa"},
        {CodeMaster::State, "1", "", "STATE NAME IS EMPTY", Field::Name, ""},
        {CodeMaster::State, "1", " ", "STATE NAME IS EMPTY", Field::Name, " "},
        {CodeMaster::Brand, "1", " Sunrise ", "", Field::Name, " Sunrise "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(masters::config(c.kind).window) + " " + c.code + "/" + c.name);
        // The entry cannot be const, as checkFields may change its boxes.
        CodeEntry e = entry(QString::fromLatin1(c.code), QString::fromLatin1(c.name));
        const Result r = checkFields(c.kind, e);
        // For a case that passes, the focus has no meaning and is not compared.
        if (*c.message) {
            EXPECT_EQ(r.outcome, Outcome::Refused);
            EXPECT_EQ(r.message, QString::fromLatin1(c.message));
            EXPECT_EQ(r.focus, c.focus);
        } else {
            EXPECT_EQ(r.outcome, Outcome::Done);
        }
        EXPECT_EQ(e.name, QString::fromLatin1(c.nameAfter));
    }
    // The table above leaves out the information flag, which the refusal of a brand without a name
    // must carry.
    CodeEntry brand = entry("1", "");
    EXPECT_TRUE(checkFields(CodeMaster::Brand, brand).information);
}

TEST(CodeMasterChecks, FurtherBoxesAreCheckedInOrder)
{
    CodeEntry e = entry("1", "Mysore");
    // With both state boxes empty, only the first complaint is given, the one about the name. The
    // code's turn comes once the name is filled in.
    e.stateName.clear();
    e.stateCode.clear();
    Result r = checkFields(CodeMaster::District, e);
    EXPECT_EQ(r.message, "STATE Name is Empty");
    EXPECT_EQ(r.focus, Field::StateName);
    e.stateName = QStringLiteral("Karnataka");
    r = checkFields(CodeMaster::District, e);
    EXPECT_EQ(r.message, "STATE CODE  is Empty");
    EXPECT_EQ(r.focus, Field::StateCode);

    e = entry("1", "Freight");
    e.type.clear();
    r = checkFields(CodeMaster::BillSundry, e);
    EXPECT_EQ(r.message, "Sundry Type is Empty");
    EXPECT_EQ(r.focus, Field::Type);

    // The code is left empty here, so the complaint about the primary box shows that a group gets
    // past it.
    e = entry("", "Grocery");
    e.primary.clear();
    EXPECT_EQ(checkFields(CodeMaster::ProductGroup, e).message, "PRIMARY GROUP Iss Empty");
    e.primary = QStringLiteral("Y");
    e.under.clear();
    EXPECT_EQ(checkFields(CodeMaster::ProductGroup, e).outcome, Outcome::Done)
        << "the group's code is never checked";
    // An empty box for the group above is filled with one space, the same value the stored group
    // rows carry.
    EXPECT_EQ(e.under, " ");
}

TEST(CodeMasterChecks, ASundryDefaultValueIsOneNumberAndNeverBelowZero)
{
    struct Case {
        const char* typed;
        const char* shown;
        double stored;
    };
    // "-5" turns the box itself into "0". Otherwise the text stays as typed and only the stored
    // number differs: "12,500.5" becomes 12500.5, and an empty box is stored as 0.
    const Case cases[] = {
        {"-5", "0", 0},
        {"12,500.5", "12,500.5", 12500.5},
        {" 15 ", " 15 ", 15},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        TestDataFile file;
        SCOPED_TRACE(c.typed);
        CodeEntry e = entry("1", "Freight");
        e.amount = QString::fromLatin1(c.typed);
        ASSERT_EQ(checkFields(CodeMaster::BillSundry, e).outcome, Outcome::Done);
        EXPECT_EQ(e.amount, QString::fromLatin1(c.shown));
        // Saves the same entry that checkFields has just gone over. For "-5" this order matters,
        // because the box already reads "0" when it is stored.
        ASSERT_EQ(save(test::workingBooks(), CodeMaster::BillSundry, e).outcome, Outcome::Done);
        EXPECT_DOUBLE_EQ(file.scalar("SELECT SU_AMT FROM \"4SUBM\"").toDouble(), c.stored);
    }
}

TEST(ProductGroups, UpdateRenamesThePickedGroupOrSaysWhyNot)
{
    TestDataFile file;
    CodeEntry grocery = entry("1", "Grocery");
    CodeEntry dairy = entry("2", "Dairy");
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::ProductGroup, grocery).outcome, Outcome::Done);
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::ProductGroup, dairy).outcome, Outcome::Done);

    // The last two arguments of updateGroup are the name and the code of the group picked, the
    // entry holds what the boxes say now. A name that differs from the picked one in letter case
    // alone is the group's own and gives Kept, not a clash.
    CodeEntry own = entry("1", "GROCERY");
    Result r = updateGroup(test::workingBooks(), own, "Grocery", "1");
    EXPECT_EQ(r.outcome, Outcome::Kept);
    EXPECT_EQ(r.message, "GROUP UPDATED SUCCESSFULLY");

    // Dairy belongs to the group with code 2, so here the same kind of difference in letter case
    // is a clash.
    r = updateGroup(test::workingBooks(), entry("1", "dairy"), "GROCERY", "1");
    EXPECT_EQ(r.message, "FEE NAME ALREADY EXSIST");

    CodeEntry renamed = entry("1", "Provisions");
    renamed.under = QStringLiteral("Dairy");
    r = updateGroup(test::workingBooks(), renamed, "GROCERY", "1");
    EXPECT_EQ(r.outcome, Outcome::Done);
    EXPECT_EQ(r.message, "DATA UPDATED");
    // Provisions stands where Grocery stood and keeps code 1, so the group was changed in place
    // and not added anew.
    EXPECT_EQ(rowsOf(CodeMaster::ProductGroup),
              QStringList({"Provisions|Y|Dairy|0|1", "Dairy|Y| |0|2"}));

    r = updateGroup(test::workingBooks(), entry("1", "Snacks"), "", "");
    EXPECT_EQ(r.outcome, Outcome::Failed) << "no group picked: its code is not a number";

    EXPECT_EQ(removeGroup(test::workingBooks(), entry("1", "Bakery")).outcome, Outcome::NotFound);
    // The stored code of Dairy is 2, and the name is typed in small letters; neither stops the
    // deletion.
    r = removeGroup(test::workingBooks(), entry("9", "dairy"));
    EXPECT_EQ(r.message, "DATA DELETED") << "deleted by name, the code plays no part";
    EXPECT_EQ(rowsOf(CodeMaster::ProductGroup), QStringList({"Provisions|Y|Dairy|0|1"}));
}

TEST(CodeMasters, LoadByCodeGivesTheStoredRow)
{
    TestDataFile file;
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::District, entry("3", "Mysore")).outcome,
              Outcome::Done);
    const Loaded loaded = loadByCode(test::workingBooks(), CodeMaster::District, "3");
    EXPECT_EQ(loaded.result.outcome, Outcome::Done);
    EXPECT_EQ(loaded.found.name, "Mysore");
    EXPECT_EQ(loaded.found.stateName, "Karnataka");
    EXPECT_EQ(loaded.found.stateCode, "29");
    // A proper number that no row has is NotFound, which lets a caller tell a free code from a
    // failed read.
    EXPECT_EQ(loadByCode(test::workingBooks(), CodeMaster::District, "4").result.outcome,
              Outcome::NotFound);
}

TEST(CodeMasters, TheYearTablesAreThoseOfTheWorkingYear)
{
    TestDataFile file;
    // The table of sale types carries the year in its name, the table of states does not and so is
    // the same for all years.
    EXPECT_EQ(plainTableName(test::workingBooks(), masters::config(CodeMaster::SaleType)), "4CCAT");
    EXPECT_EQ(plainTableName(test::workingBooks(), masters::config(CodeMaster::State)), "WR_MAST");
    // tableOf gives the name in quotes, ready for a statement, while plainTableName gives it bare.
    EXPECT_EQ(tableOf(test::workingBooks(), masters::config(CodeMaster::Brand)), "\"BRAND\"")
        << "never the account groups";
    ASSERT_EQ(save(test::workingBooks(), CodeMaster::Brand, entry("1", "Sunrise")).outcome,
              Outcome::Done);
    // The brand must not turn up among the account groups in GP.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM GP WHERE NAME = 'Sunrise'").toInt(), 0);
}

TEST(CodeMasterChecks, ADefaultValueThatIsNotOneAmountOrANameWithAControlCharacterIsRefused)
{
    const QString nulName = QStringLiteral("AB") + QChar(u'\0') + QStringLiteral("ZZ");
    // The amount counts for the sundries only; the cases of the other masters leave it empty and
    // fail on the name.
    const struct {
        CodeMaster kind;
        QString name;
        const char* amount;
        Field focus;
    } cases[] = {
        {CodeMaster::BillSundry, "Freight", "abc", Field::Amount},
        {CodeMaster::BillSundry, "Freight", "12.5%", Field::Amount},
        {CodeMaster::BillSundry, "Freight", " 1 5", Field::Amount},
        {CodeMaster::BillSundry, "Freight", "1e308", Field::Amount},
        {CodeMaster::BillSundry, nulName, "0", Field::Name},
        {CodeMaster::Brand, nulName, "", Field::Name},
        {CodeMaster::Unit, QStringLiteral("Kg\t"), "", Field::Name},
        {CodeMaster::ProductGroup, QStringLiteral("Half ") + QChar(char16_t(0xD800)), "",
         Field::Name},
    };
    for (const auto& c : cases) {
        TestDataFile file;
        SCOPED_TRACE(c.amount);
        CodeEntry e = entry("1", c.name);
        e.amount = QString::fromLatin1(c.amount);
        const Result r = checkFields(c.kind, e);
        EXPECT_EQ(r.outcome, Outcome::Refused);
        EXPECT_EQ(r.focus, c.focus);
        // The message names the box that gets the focus, so both must change together.
        EXPECT_TRUE(r.message.startsWith(
            c.focus == Field::Name ? "The NAME box holds" : "The SUNDRY DEFAULT VALUE box holds"))
            << r.message.toStdString();
    }
}
