/*
 * Checks the way of an account from the boxes of its window to the stored row and back, and what a
 * rename does to the rest of the books. An AccountEntry holds the boxes as text; preparedForSave
 * settles them, accountFromEntry makes the row that saveAccount writes, and loadAccount with
 * entryFromStored leads back. The last argument of saveAccount is the name the account is stored
 * under, empty for a new one. Rename tests fill the books with the old name, count where it
 * stands, save, and count again, so the first count must come before the save.
 */
#include "engine/db/database.h"
#include "engine/db/table_copy.h"
#include "engine/db/year_tables.h"
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "support/account_books.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

using namespace lekha;
using namespace lekha::masters;
using namespace lekha::test;

namespace {

// A bank account pays bills and vouchers as well as being their party.
constexpr const char* kBank = "Bank Accounts";

// Fills the name, the group and the entry type and leaves the other boxes as a new AccountEntry
// has them, so that a test sets only the box it is about.
AccountEntry entry(const QString& name, const QString& group = QStringLiteral("Sundry Debtors"))
{
    AccountEntry e;
    e.name = name;
    e.group = group;
    e.entryTy = QString::fromLatin1(kAccountEntryType);
    return e;
}

// Keeps the order a save needs: preparation settles the texts first, such as a negative opening
// that becomes "0", and only then are they turned into a row.
Account rowOf(AccountEntry e)
{
    return accountFromEntry(preparedForSave(std::move(e)));
}

// Reads by plain SQL instead of loadAccount, so a check of the save does not rest on the loading
// code. An unknown name gives an empty record, and so does a query that fails. The year does not
// follow the session: after a change of YEAR_CODE it must be passed.
QSqlRecord stored(const QString& name, int year = 4)
{
    QSqlQuery q(db::connection());
    db::run(q, QStringLiteral("SELECT * FROM %1 WHERE NAME = ?").arg(db::yt("ACCOUNT", year)),
            {name}, nullptr);
    return q.next() ? q.record() : QSqlRecord();
}

// Table and condition are pasted into the statement as they are, so callers give fixed text there
// and pass data through values, which fill the question marks. The default condition 1 holds for
// every row.
int count(TestDataFile& file, const QString& table, const QString& where = QStringLiteral("1"),
          const QVariantList& values = {})
{
    return file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), values)
        .toInt();
}

}  // namespace

TEST(AccountSave, AccountWithOnlyNameAndGroupStoresBlanksAndZeros)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("Ravi Stores")), {})),
              QString());
    const QSqlRecord r = stored("Ravi Stores");
    ASSERT_FALSE(r.isEmpty());
    // Boxes left empty are stored as one space, not as an empty text, and code comparing these
    // columns has to expect that.
    for (const char* blank :
         {"CODE", "add1", "add2", "add3", "add4", "tel", "fax", "mobile", "email", "cp", "it_PAN",
          "lst", "cst", "TIN", "d_prd_group", "D_EN_TYPE"})
        EXPECT_EQ(r.value(blank).toString(), " ") << blank;
    EXPECT_EQ(r.value("OP_BAL").toDouble(), 0.0);
    EXPECT_EQ(r.value("OP_BAL_CR").toDouble(), 0.0);
    EXPECT_EQ(r.value("ENTRY_TY").toString(), "ACCOUNT");
    // Unlike the columns above, the side and the primary group get no space. A null column would
    // pass too, since toString() makes both an empty text.
    EXPECT_EQ(r.value("ADC").toString(), "") << "the side stays as the box had it";
    EXPECT_EQ(r.value("UN_GROUP").toString(), "");
}

TEST(AccountSave, OpeningBalanceGoesToTheSideTheDrCrBoxNamesExactly)
{
    struct Case {
        const char* typed;
        const char* side;
        double debit;
        double credit;
        // The text of the balance box after preparedForSave, which may differ from the amount
        // stored.
        const char* boxAfter;
    };
    // Only an exact "D" or "C" places the amount; "d", "Dr." and an empty side leave both columns
    // at 0. Typed 1200.555 is stored as 1200.56 while the box keeps three decimals. Commas are
    // accepted in both groupings, so 1,23,456.5 reads as 123456.5. A negative, zero or empty
    // amount turns the box into "0".
    const Case cases[] = {
        {"2500", "C", 0, 2500, "2500"},
        {"2500", "D", 2500, 0, "2500"},
        {"2500", "", 0, 0, "2500"},
        {"2500", "d", 0, 0, "2500"},
        {"-250", "D", 0, 0, "0"},
        {"0", "C", 0, 0, "0"},
        {"", "D", 0, 0, "0"},
        {"1200.555", "D", 1200.56, 0, "1200.555"},
        {" 1,500 ", "C", 0, 1500, " 1,500 "},
        {"12,345.50", "D", 12345.5, 0, "12,345.50"},
        {"1,23,456.5", "C", 0, 123456.5, "1,23,456.5"},
        {"250", "Dr.", 0, 0, "250"},
        // The number the text begins with; the box keeps its text.
        {"250 abc", "D", 250, 0, "250 abc"},
        {"12abc", "C", 0, 12, "12abc"},
        {"5-", "D", 5, 0, "5-"},
        {"1,500 Dr", "D", 1500, 0, "1,500 Dr"},
        {"1200.555 rs", "D", 1200.56, 0, "1200.555 rs"},
        {"-300 abc", "D", 0, 0, "0"},
    };
    for (const Case& c : cases) {
        AccountEntry e = entry("X");
        e.opBal = QString::fromLatin1(c.typed);
        e.drCr = QString::fromLatin1(c.side);
        // The box is compared on the prepared entry and the amounts on the row made from it, which
        // tells a wrong preparation from a wrong conversion.
        const AccountEntry prepared = preparedForSave(e);
        EXPECT_EQ(prepared.opBal, c.boxAfter) << c.typed;
        const Account a = accountFromEntry(prepared);
        EXPECT_DOUBLE_EQ(a.OP_BAL, c.debit) << c.typed << " " << c.side;
        EXPECT_DOUBLE_EQ(a.OP_BAL_CR, c.credit) << c.typed << " " << c.side;
        // The side is passed on even where it places no amount, as with "Dr.".
        EXPECT_EQ(a.ADC, c.side);
    }
}

TEST(AccountSave, AmountsAreStoredAsNumbersAndAQuoteSurvivesOnce)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    AccountEntry e = entry("D'Souza & Sons");
    e.opBal = "1500.5";
    e.drCr = "D";
    e.add1 = "12, St. Mary's Road";
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(e), {})), QString());
    // A balance stored as the text 1500.5 would still read back as the right number; only SQLite's
    // typeof tells the two apart.
    EXPECT_EQ(
        file.scalar("SELECT typeof(OP_BAL) FROM \"4ACCOUNT\" WHERE NAME = ?", {"D'Souza & Sons"})
            .toString(),
        "real");
    const auto loaded = found(loadAccount(test::workingBooks(), "D'Souza & Sons"));
    ASSERT_TRUE(loaded);
    const AccountEntry back = entryFromStored(*loaded);
    // A quote doubled for SQL and then stored that way would come back here as two.
    EXPECT_EQ(back.name, "D'Souza & Sons");
    EXPECT_EQ(back.add1, "12, St. Mary's Road");
    EXPECT_EQ(back.opBal, "1500.5");
}

TEST(AccountSave, FixedAccountKeepsItsMarkAndOthersGetABlank)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // CASH is there in a new data file, so it needs no save before it is loaded.
    auto cash = found(loadAccount(test::workingBooks(), "CASH"));
    ASSERT_TRUE(cash);
    AccountEntry e = entryFromStored(*cash);
    EXPECT_EQ(e.entryMark, "A");
    e.mobile = "9000000001";
    // Only the mobile number was changed. The mark must make the whole round from row to entry to
    // row, or an ordinary edit would strip it from the account.
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(e), "CASH")), QString());
    EXPECT_EQ(stored("CASH").value("D_EN_TYPE").toString(), "A");

    AccountEntry other = entry("Other");
    other.entryMark = "B";
    // The B set on the entry does not reach the row of an ordinary account, which gets one space
    // instead.
    EXPECT_EQ(rowOf(other).D_EN_TYPE, " ");
}

TEST(AccountLoad, BoxesShowTheStoredSideAndTrimmedTexts)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    struct Case {
        const char* adc;
        const char* opBalShown;
        const char* drCrShown;
    };
    // Each row holds 100 on the debit and 250.5 on the credit side. Only a stored "D" shows the
    // debit; the other sides fall to the credit. "D " shows this best: the side box reads "D"
    // after trimming, yet the amount is 250.5, because the choice is made on the untrimmed text.
    for (const Case& c : {Case{"D", "100", "D"}, Case{"C", "250.5", "C"}, Case{" ", "250.5", ""},
                          Case{"d", "250.5", "d"}, Case{"D ", "250.5", "D"}}) {
        // Both openings, untrimmed texts and the side as older files hold them, through the
        // master's own row save.
        Account row;
        // The row is filled directly, since going through rowOf would prepare the texts and lose
        // the untrimmed forms this test is about.
        row.NAME = "Ravi";
        row.CODE = "  R1 ";
        row.AC_GROUP = "Sundry Debtors";
        row.ADC = c.adc;
        row.OP_BAL = 100;
        row.OP_BAL_CR = 250.5;
        row.add3 = " Mysuru ";
        row.d_prd_group = " Rice";
        row.UN_GROUP = "Current Assets";
        row.ENTRY_TY = "ACCOUNT";
        // From the second round on Ravi exists. Saving him with an empty old name would count as a
        // new account and be refused as a name already taken.
        const bool again = !stored("Ravi").isEmpty();
        ASSERT_EQ(test::told(saveAccount(test::workingBooks(), row, again ? "Ravi" : "")),
                  QString());
        const auto s = found(loadAccount(test::workingBooks(), "Ravi"));
        ASSERT_TRUE(s);
        const AccountEntry e = entryFromStored(*s);
        EXPECT_EQ(e.opBal, c.opBalShown) << c.adc;
        EXPECT_EQ(e.drCr, c.drCrShown) << c.adc;
        EXPECT_EQ(e.code, "R1");
        EXPECT_EQ(e.district, "Mysuru");
        EXPECT_EQ(e.productGroup, " Rice") << "kept as stored";
        EXPECT_EQ(e.primaryGroup, "Current Assets");
        EXPECT_EQ(e.entryMark, " ") << "a null mark reads as a blank";
        EXPECT_EQ(e.entryTy, "ACCOUNT");
    }
}

TEST(AccountRename, NewNameAndContactsReachEveryTableThatBoreTheOldName)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The bank group matters: an account of another group would not appear in all the places the
    // loop below expects.
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("Old Name", kBank)), {})),
              QString());
    seedAccountBooks(file, "Old Name");
    const QMap<QString, int> before = placesNaming(file, "Old Name");
    // These are the rows of CASH in which the account is only the opposite side, so they stay
    // under CASH and must change in ac_name1. They are counted now because the old name is gone
    // after the save.
    const int againstCash =
        count(file, db::yt("LEDGER"), "NAME = 'CASH' AND ac_name1 = 'Old Name'");
    ASSERT_GT(againstCash, 0);

    // The entry starts from the stored row, so the boxes not touched below go back as they were.
    AccountEntry e = entryFromStored(*found(loadAccount(test::workingBooks(), "Old Name")));
    e.name = "New Name";
    e.add1 = "1 Main Rd";
    e.mobile = "9845000000";
    e.gstin = "29AAAAA0000A1Z5";
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(e), "Old Name")), QString());

    EXPECT_TRUE(stored("Old Name").isEmpty());
    EXPECT_FALSE(stored("New Name").isEmpty());
    for (const QString& place : accountBookPlaces()) {
        // A place without a row would let the next comparison pass as 0 against 0 and prove
        // nothing.
        EXPECT_GE(before[place], 1) << place.toStdString();
        EXPECT_EQ(rowsNaming(file, place, "New Name"), before[place]) << place.toStdString();
        // Both directions are needed: equal counts for the new name show that no row was lost,
        // zero for the old one that none was left behind.
        EXPECT_EQ(rowsNaming(file, place, "Old Name"), 0) << place.toStdString();
    }
    // The documents hold copies of the contact data, so a save has to carry the new mobile number
    // and address into them along with the name.
    EXPECT_EQ(file.scalar("SELECT D_MOB FROM \"4KOT\"").toString(), "9845000000");
    EXPECT_EQ(file.scalar("SELECT add1 FROM \"4KOT\"").toString(), "1 Main Rd");
    // In these line tables MOB takes the mobile number, and LST takes the GSTIN.
    for (const char* lines : {"SALES", "PUR", "SRR", "PRR", "ST_PUR", "ST_RET"}) {
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT MOB FROM %1").arg(db::yt(lines))).toString(),
                  "9845000000")
            << lines;
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT LST FROM %1").arg(db::yt(lines))).toString(),
                  "29AAAAA0000A1Z5")
            << lines;
    }
    // The same column name is treated differently in the two tables: DFNAME takes the address in
    // the credit notes and keeps its text in the receipts.
    EXPECT_EQ(file.scalar("SELECT DFNAME FROM \"4CR_NOTE\"").toString(), "1 Main Rd");
    EXPECT_EQ(file.scalar("SELECT DFNAME FROM \"4RECEIVE\"").toString(), "kept");
    EXPECT_EQ(count(file, db::yt("LEDGER"), "NAME = 'CASH' AND ac_name1 = 'New Name'"),
              againstCash);
}

TEST(AccountRename, ANameAnotherAccountBearsIsRefusedAndNothingChanges)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("Anand", kBank)), {})),
              QString());
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("Bharat")), {})), QString());
    seedAccountBooks(file, "Anand");
    const QMap<QString, int> before = placesNaming(file, "Anand");

    // The clash is tried in the same letters, in other letters, and with an account the data file
    // brings along. Anand can be loaded anew in each round only because the refused save left him
    // in place.
    for (const char* clash : {"Bharat", "BHARAT", "CASH"}) {
        AccountEntry e = entryFromStored(*found(loadAccount(test::workingBooks(), "Anand")));
        e.name = QString::fromLatin1(clash);
        EXPECT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(e), "Anand")), kNameTaken)
            << clash;
    }
    // Here the old name is empty, so there is no own row to leave out and any bearer of the name
    // is a clash.
    EXPECT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("bharat")), {})), kNameTaken)
        << "a new account as well";
    EXPECT_FALSE(stored("Anand").isEmpty());
    EXPECT_EQ(count(file, db::yt("ACCOUNT"), "NAME = 'Bharat'"), 1);
    // Compares the counts of all places at once; the loop after it makes sure that they were not
    // all zero.
    EXPECT_EQ(placesNaming(file, "Anand"), before);
    for (const QString& place : accountBookPlaces())
        EXPECT_GE(before[place], 1) << place.toStdString();
}

// Old and new name are equal when letter case is ignored, so the search for a clash has to leave
// out the account's own row.
TEST(AccountRename, ChangingOnlyTheLetterCaseOfItsOwnNameIsAllowed)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("ravi stores", kBank)), {})),
              QString());
    seedAccountBooks(file, "ravi stores");
    const QMap<QString, int> before = placesNaming(file, "ravi stores");
    AccountEntry e = entryFromStored(*found(loadAccount(test::workingBooks(), "ravi stores")));
    e.name = "Ravi Stores";
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(e), "ravi stores")), QString());
    // NAME is compared without regard to case, so the capitals find the row, and the text returned
    // shows the letters really stored.
    EXPECT_EQ(file.scalar("SELECT NAME FROM \"4ACCOUNT\" WHERE NAME = 'RAVI STORES'").toString(),
              "Ravi Stores");
    for (const char* place : {"LEDGER.NAME", "DSALE.WT_NAME"}) {
        EXPECT_GE(before[place], 1) << place;
        EXPECT_EQ(rowsNaming(file, place, "Ravi Stores"), before[place]) << place;
    }
}

TEST(AccountRename, AFailureHalfWayLeavesTheAccountAndTheBooksAsTheyWere)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("Old Name", kBank)), {})),
              QString());
    seedAccountBooks(file, "Old Name");
    const QMap<QString, int> before = placesNaming(file, "Old Name");
    // The last table the save writes is gone, so the unit fails after every other statement.
    file.exec("DROP TABLE \"4KOT_WR\"");

    AccountEntry e = entryFromStored(*found(loadAccount(test::workingBooks(), "Old Name")));
    e.name = "New Name";
    // Only the presence of an error text is checked, as its wording comes from the database.
    EXPECT_NE(test::told(saveAccount(test::workingBooks(), rowOf(e), "Old Name")), QString());
    // The account row and the books have to change as one unit. A save that kept its finished
    // statements would leave New Name in the account table and in most of the books.
    EXPECT_FALSE(stored("Old Name").isEmpty());
    EXPECT_TRUE(stored("New Name").isEmpty());
    for (const QString& place : accountBookPlaces()) {
        // Places are written as table and column, such as LEDGER.NAME. Those of KOT_WR cannot be
        // counted, as the table was dropped.
        if (!place.startsWith("KOT_WR")) {
            EXPECT_GE(before[place], 1) << place.toStdString();
            EXPECT_EQ(rowsNaming(file, place, "Old Name"), before[place]) << place.toStdString();
        }
    }
}

TEST(AccountRename, ARenameInAnotherYearLeavesTheTemplateYearAlone)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    // Year 5 needs every year table before anything is saved in it. The copies are made while Old
    // Name does not exist yet, so it has to be saved and seeded in each year separately.
    for (const db::YearTable& t : db::yearTables())
        ASSERT_EQ(test::told(db::copyTable(db, "4" + QString::fromLatin1(t.base),
                                           "5" + QString::fromLatin1(t.base), false)),
                  QString());
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("Old Name", kBank)), {})),
              QString());
    seedAccountBooks(file, "Old Name");
    const int template4 = rowsNaming(file, "LEDGER.NAME", "Old Name", 4);
    // From here on workingBooks stands for year 5. The two counts name their year outright and so
    // do not depend on this switch.
    test::session().YEAR_CODE = 5;
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("Old Name", kBank)), {})),
              QString());
    seedAccountBooks(file, "Old Name");
    const int working5 = rowsNaming(file, "LEDGER.NAME", "Old Name", 5);
    ASSERT_GE(template4, 1);
    ASSERT_GE(working5, 1);

    AccountEntry e = entryFromStored(*found(loadAccount(test::workingBooks(), "Old Name")));
    e.name = "New Name";
    ASSERT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(e), "Old Name")), QString());
    // The name must have moved in year 5 only; year 4 keeps both its account row and its ledger
    // rows.
    EXPECT_FALSE(stored("New Name", 5).isEmpty());
    EXPECT_FALSE(stored("Old Name", 4).isEmpty());
    EXPECT_EQ(rowsNaming(file, "LEDGER.NAME", "New Name", 5), working5);
    EXPECT_EQ(rowsNaming(file, "LEDGER.NAME", "Old Name", 4), template4);
}

TEST(AccountNameCheck, ANameIsFreeUnlessAnotherAccountBearsItInAnyCase)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The third argument is the name of the account being edited, empty for a new one. It turns
    // the same clash with CASH from Taken into Own in the next check.
    EXPECT_EQ(nameStatus(test::workingBooks(), "cash", {}), NameStatus::Taken);
    EXPECT_EQ(nameStatus(test::workingBooks(), "cash", "CASH"), NameStatus::Own)
        << "its own, typed in another case";
    EXPECT_EQ(nameStatus(test::workingBooks(), "Nobody", {}), NameStatus::Free);
    EXPECT_EQ(nameStatus(test::workingBooks(), "Nobody", "CASH"), NameStatus::Free);
    // This function only answers whether somebody bears the name; whether a name may be used at
    // all is decided elsewhere.
    EXPECT_EQ(nameStatus(test::workingBooks(), "   ", {}), NameStatus::Free)
        << "blanks are a name like any other";
    EXPECT_EQ(nameStatus(test::workingBooks(), "Sales Account", "CASH"), NameStatus::Taken);
}

TEST(AccountSave, ABlankNameIsRefused)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The refusal comes from saveAccount itself, so a caller that skipped the checks of the boxes
    // still cannot store such a row.
    EXPECT_EQ(test::told(saveAccount(test::workingBooks(), rowOf(entry("")), {})), kNameBlank);
    EXPECT_EQ(count(file, db::yt("ACCOUNT"), "NAME = ''"), 0);
}

TEST(AccountSave, AnOpeningBalanceThatIsNotOneAmountOrANameNoNameMayBeIsRefused)
{
    using Box = AccountEntryProblem::Box;
    // The character is added as a QChar because a plain C string would end at it.
    const QString nulName = QStringLiteral("AB") + QChar(u'\0') + QStringLiteral("ZZ");
    // Half of a surrogate pair alone is not valid text in UTF-16.
    const QString halfName = QStringLiteral("Ravi ") + QChar(char16_t(0xD83D));
    const struct {
        QString name;
        const char* opBal;
        // The box the complaint has to name; nullopt means that the entry passes.
        std::optional<Box> box;
    } cases[] = {
        {"Ravi", "12,345.50", std::nullopt},
        {"Ravi", "", std::nullopt},
        {"Ravi", "abc", Box::OpeningBalance},
        {"Ravi", "Rs. 500", Box::OpeningBalance},
        {"Ravi", "1200.555 rs", std::nullopt},
        {"Ravi", "250 abc", std::nullopt},
        {"Ravi", "12abc", std::nullopt},
        {"Ravi", "5-", std::nullopt},
        {"Ravi", " 1 500", Box::OpeningBalance},
        {"Ravi", "1e308", Box::OpeningBalance},
        {"Ravi", "10000000000000", Box::OpeningBalance},
        {"Ravi", "10000000000000 rs", Box::OpeningBalance},
        {nulName, "0", Box::Name},
        {halfName, "0", Box::Name},
        {"Tab\tName", "0", Box::Name},
    };
    for (const auto& c : cases) {
        AccountEntry e = entry(c.name);
        e.opBal = QString::fromLatin1(c.opBal);
        const std::optional<AccountEntryProblem> problem = entryProblem(e);
        // Has to stop the test on a mismatch, because c.box is dereferenced below whenever a
        // problem was found.
        ASSERT_EQ(problem.has_value(), c.box.has_value()) << c.opBal;
        if (!problem)
            continue;
        EXPECT_EQ(problem->box, *c.box) << c.opBal;
        EXPECT_TRUE(
            problem->message.startsWith(c.box == Box::Name ? "The Name box" : "The Op. Bal box"))
            << problem->message.toStdString();
    }
}

TEST(AccountSave, ANameWithANulTakesNoOtherAccountsPlace)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Both names are alike up to the NUL. If they were cut there, each would be stored as "AB" and
    // the second would meet the first one's row.
    const QString abcd = QStringLiteral("AB") + QChar(u'\0') + QStringLiteral("CD");
    const QString abzz = QStringLiteral("AB") + QChar(u'\0') + QStringLiteral("ZZ");
    const int before = count(file, db::yt("ACCOUNT"));
    // These rows go to saveAccount without a call of entryProblem, which shows that the save
    // refuses such names on its own.
    for (const QString& name : {abcd, abzz, QStringLiteral("Half ") + QChar(char16_t(0xDC00))})
        EXPECT_TRUE(test::told(saveAccount(test::workingBooks(), rowOf(entry(name)), {}))
                        .startsWith("The Name box holds"));
    EXPECT_EQ(count(file, db::yt("ACCOUNT")), before);
    // Would find a row stored under the part before the NUL, which a search for the full name
    // could miss.
    EXPECT_EQ(count(file, db::yt("ACCOUNT"), "NAME LIKE 'AB%'"), 0);
}
