/*
 * Covers how typed box texts become settings. draftConfiguration reads a map of column name to
 * text over a base Settings, and storeConfiguration writes the resulting draft to the RPTSS and SC
 * rows and makes it live. The first three tests stop at the draft and need no data file; the later
 * ones open a TestDataFile before they touch the live settings or the working books. The last
 * tests cover loading the rows back and looking up account and sale type names. Number and text
 * columns are mostly compared through settingText, so one string check serves every kind of
 * column.
 */
#include "engine/config/configuration.h"
#include "engine/db/database.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/qt_print.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// The match is exact in case, as column names here mix upper and lower case. An unknown name
// records a failure, but the calling test runs on.
const config::SettingColumn& column(const char* name)
{
    for (const auto* columns : {&config::configurationSaveColumns(), &config::screenSaveColumns()})
        for (const config::SettingColumn& c : *columns)
            if (qstrcmp(c.name, name) == 0)
                return c;
    // A fatal ASSERT cannot be used in a function that returns a value, so the failure is only
    // recorded, and some valid column must still be returned for the reference.
    ADD_FAILURE() << name << " is not saved by the configuration window";
    return config::rptssColumns().front();
}

// The settings of both rows' saved columns, as the boxes would show them.
QStringList savedSettings(const config::Settings& s)
{
    // Each entry reads name=value, so when two lists differ the printed entry names the column.
    QStringList shown;
    for (const auto* columns : {&config::configurationSaveColumns(), &config::screenSaveColumns()})
        for (const config::SettingColumn& c : *columns)
            shown << QString::fromLatin1(c.name) + u'=' + config::settingText(c, s);
    return shown;
}

}  // namespace

TEST(ConfigurationSave, EachBoxBecomesItsSettingByItsOwnRule)
{
    // Three outcomes are mixed here: the text is converted, it is rounded, or the old value stays.
    // Whole columns round to the nearest number and a half goes to the even one, so 2.5 gives 2
    // and 3.5 gives 4, while dbDl keeps 12.7.
    const struct {
        const char* column;
        const char* typed;
        const char* stored;
    } cases[] = {
        {"dbDl", "12.7", "12.7"},  // BODY LINES keeps its fraction
        {"DTCU", "12.7", "13"},    // PAGE LENGTH is whole
        {"DLIPID", "2.5", "2"},    // a half goes to the even neighbour
        {"DHECA", "3.5", "4"},
        {"DHECA", " 2 ", "2"},
        {"DHECA", "", "0"},
        {"DHECA", "  ", "0"},      // blanks are not empty: 0
        {"D_LOGO_P", "-3", "0"},   // LOGO PRINT is never negative
        {"D_RPT_PV", "-3", "-3"},  // PRINT PREVIEW may be
        {"D_LIST_OD", "", "0"},
        {"D_BILL_INFO_SHOW", "0.5", "0.5"},
        {"D_BILL_SUNDRY_SALE", "-2", "0"},
        {"d_exp_mn", "5 days", "5"},
        {"DTCU", "12 lines", "12"},
        {"D_ST_AD_SALE", "5 days", "7"},  // a trimmed number with more after it: left alone
        {"D_ST_AD_SALE", "   ", "0"},
        {"D_ST_AD_SALE", " 2.5 ", "2"},
        {"D_CH_RM", " 1.5 ", "1.5"},
        {"D_CH_RM", "1.5 x", "7"},
        {"s_WIDTH", "40000", "7"},  // does not fit: stays
        {"s_height", "9000", "9000"},
        {"PD_CODE_V_YN", "", " "},     // a blank text is one space
        {"PD_CODE_V_YN", "  ", "  "},  // blanks are not blank
        {"d_SALE_N_FIX", "RAM'S STORE", "RAM'S STORE"},
    };
    for (const auto& c : cases) {
        // The three sevens stand for an old value. "5 days" in D_ST_AD_SALE must end as 7, which
        // tells "left alone" apart from both 5 and 0.
        config::Settings before;
        before.D_ST_AD_SALE = 7;
        before.D_CH_RM = 7;
        before.s_WIDTH = 7;
        const auto draft = config::draftConfiguration(
            {{QString::fromLatin1(c.column), QString::fromLatin1(c.typed)}}, before);
        EXPECT_EQ(config::settingText(column(c.column), draft.settings), c.stored)
            << c.column << " <- \"" << c.typed << '"';
        // No case passes a RPT_NO box, so a box missing from the map must not count as an empty
        // report type.
        EXPECT_FALSE(draft.reportTypeBlank);
        // Holds also for the cases that keep their 7: a number that does not fit, or one with
        // words after it, is passed over without being refused.
        EXPECT_EQ(draft.refusedColumn, "") << c.column << " <- \"" << c.typed << '"';
    }
}

// A box holding no number, or digits split by a blank, would be stored as a number nobody
// typed (0, or 12 for "1 2"): it is refused, in every class of number box, and named.
TEST(ConfigurationSave, AWordOrDigitsSplitByABlankAreRefusedInEveryNumberBox)
{
    // The line between this table and the one above is fine: "5 days" begins with a number and is
    // accepted as 5 in d_exp_mn, but "five" has no number and "1 2" has digits after the blank, so
    // both are refused.
    const struct {
        const char* column;
        const char* typed;
    } cases[] = {
        {"d_exp_mn", "five"},          // EXPIRY MONTH > CURRENT  MONTH
        {"DTCU", "1 2"},               // PAGE LENGTH
        {"dbDl", "1 2.5"},             // BODY LINES
        {"D_LOGO_P", "yes"},           // never negative
        {"D_BILL_INFO_SHOW", "x0.5"},  // a fraction
        {"D_ST_AD_SALE", "five"},      // a trimmed number
        {"D_CH_RM", "1 5"},
        {"RPT_NO", "abc"},     // the report type
        {"s_WIDTH", "1 250"},  // the screen size
        {"D_HD3_FNT_SZ", "-"},
        {"DHECA", "."},
    };
    for (const auto& c : cases) {
        config::Settings before;
        // With 3 as the old value, the "five" case shows that a refusal keeps the setting instead
        // of turning it into 0. The other columns are compared with what a new Settings holds.
        before.d_exp_mn = 3;
        // DLIPID carries a good number beside the bad one, so the draft has to name the box at
        // fault and not just any box it was given.
        const auto draft = config::draftConfiguration(
            {{"DLIPID", "9"}, {QString::fromLatin1(c.column), QString::fromLatin1(c.typed)}},
            before);
        EXPECT_EQ(draft.refusedColumn, c.column) << c.column << " <- \"" << c.typed << '"';
        EXPECT_EQ(config::settingText(column(c.column), draft.settings),
                  config::settingText(column(c.column), before))
            << c.column << " is not read as a number";
    }
}

TEST(ConfigurationSave, AnEmptyReportTypeIsReportedAndKeepsItsValue)
{
    // An empty text gives 0 in DHECA, but for RPT_NO it raises reportTypeBlank and the 5 stays. A
    // single blank does count as input and gives 0.
    config::Settings before;
    before.RPT_NO = 5;
    auto draft = config::draftConfiguration({{"RPT_NO", ""}}, before);
    EXPECT_TRUE(draft.reportTypeBlank);
    EXPECT_EQ(draft.settings.RPT_NO, 5);
    // Drafted again from the same base, so the 0 below comes from the blank and not from the first
    // draft.
    draft = config::draftConfiguration({{"RPT_NO", " "}}, before);
    EXPECT_FALSE(draft.reportTypeBlank) << "a blank is not empty";
    EXPECT_EQ(draft.settings.RPT_NO, 0);
}

TEST(ConfigurationSave, BothRowsAreStoredAndTheSettingsTakeEffectAtOnce)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const auto draft = config::draftConfiguration({{"dbDl", "12.7"},
                                                   {"DTCU", "66"},
                                                   {"d_SALE_N_FIX", "RAM'S STORE"},
                                                   {"s_WIDTH", "12000"},
                                                   {"s_height", "9000"}},
                                                  settings());
    EXPECT_EQ(settings().DTCU, 0) << "nothing changes before the write";
    // told gives an empty string when the store succeeded, so a failure here prints its reason.
    ASSERT_EQ(test::told(config::storeConfiguration(test::workingBooks(), draft)), QString());
    EXPECT_EQ(settings().DTCU, 66);
    EXPECT_DOUBLE_EQ(settings().dbDl, 12.7);
    EXPECT_EQ(settings().d_SALE_N_FIX, "RAM'S STORE");
    EXPECT_EQ(settings().s_WIDTH, 12000);
    // The rows are queried directly as well, since a store that only changed the live settings
    // would pass the checks above. The apostrophe in RAM'S STORE must come through the SQL
    // unchanged.
    EXPECT_DOUBLE_EQ(file.scalar("SELECT dbDl FROM RPTSS").toDouble(), 12.7);
    EXPECT_EQ(file.scalar("SELECT DTCU FROM RPTSS").toInt(), 66);
    EXPECT_EQ(file.scalar("SELECT d_SALE_N_FIX FROM RPTSS").toString(), "RAM'S STORE");
    // The screen row is read by position: the height first, then the width.
    EXPECT_EQ(file.scalar("SELECT * FROM SC").toInt(), 9000);
    // Read by name as well, so that the two sizes cannot be swapped: 12000 here against 9000 in
    // the first column.
    EXPECT_EQ(file.scalar("SELECT s_WIDTH FROM SC").toInt(), 12000);
}

TEST(ConfigurationSave, ColumnsOfOtherWindowsAndWithoutAnEditorAreLeftAlone)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(
        "UPDATE RPTSS SET DMSDR = 'SHOPIN', D_BKP_FL = '/backup', D_PRINT_MOD = 'L', "
        "d_rpt_due_pt = 1.5, DCBC = 3");
    file.exec("UPDATE SC SET s_TOP = 120, s_LEFT = 240");
    // The live values now differ from the row. If the store wrote every column it would put
    // "changed" over SHOPIN and L, and the checks on the row would show it.
    test::settings().DMSDR = "changed";
    test::settings().D_PRINT_MOD = "changed";
    ASSERT_EQ(test::told(config::storeConfiguration(
                  test::workingBooks(), config::draftConfiguration({{"DTPM", "1"}}, settings()))),
              QString());
    EXPECT_EQ(file.scalar("SELECT DMSDR FROM RPTSS").toString(), "SHOPIN");
    EXPECT_EQ(file.scalar("SELECT D_BKP_FL FROM RPTSS").toString(), "/backup");
    EXPECT_EQ(file.scalar("SELECT D_PRINT_MOD FROM RPTSS").toString(), "L");
    EXPECT_EQ(file.scalar("SELECT DCBC FROM RPTSS").toInt(), 3);
    EXPECT_EQ(file.scalar("SELECT s_TOP FROM SC").toInt(), 120);
    // The store does not read the row back either: the live value stays "changed" although the row
    // holds L.
    EXPECT_EQ(settings().D_PRINT_MOD, "changed");
}

TEST(ConfigurationSave, AFailedWriteChangesNeitherTheRowsNorTheSettings)
{
    // Each table refuses the write in turn. Whichever row is written first, one of the two passes
    // fails on the second write, so the first one has to be undone with it.
    for (const char* table : {"RPTSS", "SC"}) {
        // A new data file for each pass, so the trigger on RPTSS is not still there when SC is
        // tried.
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        file.exec(QStringLiteral("CREATE TRIGGER no_write BEFORE UPDATE ON %1 "
                                 "BEGIN SELECT RAISE(ABORT, 'read-only'); END")
                      .arg(table));
        // Three different values show where each one ends up: 0 in the row, 60 live and 66 in the
        // draft. After the failure the row must still hold 0 and the live setting 60.
        test::settings().DTCU = 60;
        test::settings().s_height = 500;
        const int storedHeight = file.scalar("SELECT s_height FROM SC").toInt();
        // A copy, taken before the store, so later changes to the live settings cannot alter what
        // they are compared with.
        const config::Settings before = settings();
        const auto draft =
            config::draftConfiguration({{"DTCU", "66"}, {"s_height", "9000"}}, settings());
        EXPECT_NE(test::told(config::storeConfiguration(test::workingBooks(), draft)), QString())
            << table;
        EXPECT_EQ(savedSettings(settings()), savedSettings(before)) << table;
        EXPECT_EQ(file.scalar("SELECT DTCU FROM RPTSS").toInt(), 0) << table;
        EXPECT_EQ(file.scalar("SELECT s_height FROM SC").toInt(), storedHeight) << table;
    }
}

TEST(ConfigurationLoad, StoredValuesComeBackAsTheirSettingsShowThem)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Loading rounds as saving does: 2.5 gives 2 and 3.5 gives 4, while DTPM keeps its 0.5.
    file.exec(
        "UPDATE RPTSS SET DTCU = 2.5, DHECA = 3.5, DTPM = 0.5, D_PG_CH = 40000, "
        "DMSDR = 'NEW', DSTOOL = 0");
    file.exec("UPDATE SC SET s_height = 600, s_WIDTH = 800");
    // Old live values that show what the load touched: D_PG_CH must go from 9 to 0, because 40000
    // does not fit, while DMSDR and DSTOOL must keep theirs.
    test::settings().D_PG_CH = 9;
    test::settings().DMSDR = "OLD";
    test::settings().DSTOOL = 1;
    ASSERT_TRUE(config::reloadConfiguration(test::workingBooks()).ok());
    EXPECT_EQ(config::settingText(column("DTCU"), settings()), "2");
    EXPECT_EQ(config::settingText(column("DHECA"), settings()), "4");
    EXPECT_EQ(config::settingText(column("DTPM"), settings()), "0.5");
    EXPECT_EQ(config::settingText(column("DFTM"), settings()), "0");
    EXPECT_EQ(settings().D_PG_CH, 0) << "a value that does not fit is not read, as at the start";
    EXPECT_EQ(settings().s_height, 600);
    EXPECT_EQ(settings().s_WIDTH, 800);
    EXPECT_EQ(settings().DMSDR, "OLD") << "the extra panel's columns wait for the next start";
    EXPECT_EQ(settings().DSTOOL, 1);
}

TEST(FixedDefaults, NamesAreListedInOrderAndFoundWhateverTheirCase)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The lists are compared whole, so accounts already in the data file would break the match.
    test::deleteAccounts();
    // Added out of order, so the sorted list cannot simply be the order of entry.
    for (const char* name : {"SAMPLE", "Cash", "RAM'S STORE"})
        test::addAccount(file, name, 0, 0);
    test::addCoded(masters::CodeMaster::SaleType, {{2, "RETAIL"}, {1, "CREDIT"}});
    EXPECT_EQ(config::accountNames(test::workingBooks()),
              QStringList({"Cash", "RAM'S STORE", "SAMPLE"}));
    EXPECT_EQ(config::saleTypeNames(test::workingBooks()), QStringList({"CREDIT", "RETAIL"}));
    // The look-up gives back the stored spelling, Cash, and not the text that was asked for.
    EXPECT_EQ(config::findAccountName(test::workingBooks(), "CASH"), "Cash");
    EXPECT_EQ(config::findAccountName(test::workingBooks(), "ram's store"), "RAM'S STORE");
    // Only a whole name matches: CAS is the start of Cash and is still not found.
    EXPECT_FALSE(test::found(config::findAccountName(test::workingBooks(), "CAS")));
    EXPECT_EQ(config::findSaleTypeName(test::workingBooks(), "retail"), "RETAIL");
}

TEST(FixedDefaults, AYearWithoutTheTablesListsNothingAndSaysWhy)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The year code decides which tables are read. A new data file works in year 4, so year 9 has
    // no account or sale type tables and the queries fail.
    test::session().YEAR_CODE = 9;
    // An empty list would read as a year with no accounts or sale types.
    EXPECT_TRUE(config::accountNames(test::workingBooks())
                    .error()
                    .startsWith("The accounts could not be read: "));
    EXPECT_TRUE(config::saleTypeNames(test::workingBooks())
                    .error()
                    .startsWith("The sale types could not be read: "));
    // Nor is a name found in a table that is not there: the look-up fails, saying why.
    EXPECT_FALSE(config::findAccountName(test::workingBooks(), "Sales Account").ok());
}
