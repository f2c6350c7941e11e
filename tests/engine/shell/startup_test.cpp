/*
 * Runs the program's start-up against a test data file and looks at what it leaves in the shared
 * session and settings. Start-up sets the fixed texts, takes the newest row of FFYR as the working
 * year, and reads the settings from RPTSS and the screen measures from SC. The tests change those
 * tables first, call startUp, then read session() and settings(). Because both outlive a single
 * test, some tests put old values there beforehand, to see whether start-up clears them.
 */
#include "engine/shell/startup.h"
#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "support/hidden_table.h"
#include "support/process_books.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Ends in one blank, and the start-up puts another before the name, so two blanks stand between
// "of" and the company.
const QString kPayeeLead =
    QStringLiteral("1)  Please pay by A/C Payee Cheque   only in favour of ");

// A year row with the company's lines; `nulls` names columns stored as null.
void addYear(TestDataFile& file, int code, const QString& company, const QStringList& nulls = {})
{
    // Columns and values are matched by position, so a column added here needs its value at the
    // same place in the list below.
    const QStringList columns = {"YCODE",   "year1",          "year2",     "fdate1",    "fdate2",
                                 "remarks", "comp_N",         "cadd2",     "cadd3",     "cadd4",
                                 "cadd5",   "cadd6",          "cadd7",     "cadd8",     "cadd9",
                                 "cadd10",  "CMP_DIST_STATE", "COMP_LOGO", "D_INV_SER", "D_TM1",
                                 "D_TM2",   "D_TM3",          "D_TM4"};
    // The year follows from the code: 7 gives 1 April 2027 to 31 March 2028, so a higher code is
    // also a later year.
    const int y1 = 2020 + code;
    QVariantList values = {code,
                           y1,
                           y1 + 1,
                           QDate(y1, 4, 1),
                           QDate(y1 + 1, 3, 31),
                           QStringLiteral("Year %1").arg(code),
                           company,
                           "12 Market Road",
                           "Mysuru",
                           "DL 20B-112",
                           "9845012345",
                           "shop@example.in",
                           "ABCDE1234F",
                           "29ABCDE1234F1Z5",
                           "Canara Bank 1234",
                           "TIN 55",
                           "Mysuru, Karnataka",
                           "logo.png",
                           "MY/",
                           "Term one",
                           "Term two",
                           "Term three",
                           "Term four"};
    // The names are compared with their case, so `nulls` must spell a column as it stands in the
    // list above.
    for (int i = 0; i < columns.size(); ++i) {
        if (nulls.contains(columns[i]))
            values[i] = QVariant();
    }
    // The first mark stands before the loop, which therefore starts at 1; this gives one mark per
    // column and no comma at the end.
    QString marks = QStringLiteral("?");
    for (int i = 1; i < columns.size(); ++i)
        marks += QStringLiteral(", ?");
    file.exec(QStringLiteral("INSERT INTO FFYR (%1) VALUES (%2)").arg(columns.join(", "), marks),
              values);
}

// Runs the whole start-up on the open connection and expects it to succeed. A failed ASSERT leaves
// just this helper, and the calling test goes on.
void startUp()
{
    QSqlDatabase db = db::connection();
    ASSERT_TRUE(shell::runStartUp(db).ok());
}

}  // namespace

TEST(StartUp, FixedPrintTextsAreSetExactly)
{
    // The texts are set on two local objects, so this test needs no data file.
    config::Settings g;
    config::setStartValues(g);
    shell::Session company;
    shell::setStartValues(company);
    EXPECT_TRUE(g.PRINT_ENABLED);
    EXPECT_EQ(g.GST_MODE, 1);
    EXPECT_EQ(g.BANK_LABEL, "Bank Details : ");
    EXPECT_EQ(g.PAN_LABEL, "PAN");
    // This text holds until a year row is loaded, whose cadd8 then takes its place.
    EXPECT_EQ(company.CADD8, " Account No : ");
    EXPECT_EQ(g.TERM_LINE2,
              "2)  In case of Cheque Bouncing Rs 500/- and interest @24% p.a. will be charged till "
              "the date of realization of the payment.");
    EXPECT_EQ(g.TERM_LINE3,
              "3)  Warranty of all items are covered by the principles or by their authorized "
              "service centres. We don't have any legal or financial liability for the same.");
    EXPECT_EQ(g.TERM_LINE4, "4)  Goods once sold cannot be exchanged or taken back");
    EXPECT_EQ(g.DECLARATION_LABEL, "Declaration :-");
    EXPECT_EQ(g.POS_MODE, QString());
    EXPECT_TRUE(
        shell::mainWindowCaption().startsWith("INVENTORY CONTROL SYSTEM " + QString(16, u' ')));
}

TEST(StartUp, TheNewestYearBecomesTheWorkingYearWithItsCompany)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The newest year is inserted between the other two, so neither the first nor the last row
    // added can pass for it: the highest YCODE has to decide.
    addYear(file, 5, "Sri Ganesh Traders");
    addYear(file, 7, "Ganesh Traders");
    addYear(file, 6, "Old Name");
    startUp();
    EXPECT_EQ(session().YEAR_CODE, 7);
    EXPECT_EQ(session().COMP_N, "Ganesh Traders");
    EXPECT_EQ(session().FDATE1, QDate(2027, 4, 1));
    EXPECT_EQ(session().FDATE2, QDate(2028, 3, 31));
    EXPECT_EQ(session().REMARKS, "Year 7");
    EXPECT_EQ(session().CADD2, "12 Market Road");
    // Phone and e-mail get a caption in front, while lines such as cadd2 and cadd10 come over as
    // stored.
    EXPECT_EQ(session().CADD5, "Ph. No. : 9845012345");
    EXPECT_EQ(session().CADD6, "Email : shop@example.in");
    EXPECT_EQ(session().CADD8, "29ABCDE1234F1Z5");
    EXPECT_EQ(session().CADD10, "TIN 55");
    EXPECT_EQ(session().CMP_DIST_STATE, "Mysuru, Karnataka");
    EXPECT_EQ(session().D_INV_SER, "MY/");
    EXPECT_EQ(session().D_TM4, "Term four");
    // This label is not a column of the row, yet it appears with it: without a year row it stays
    // empty.
    EXPECT_EQ(session().TAX_NO_LABEL, "GSTIN NO.");
}

TEST(StartUp, PayeeLineNamesTheCompanyWithoutItsSurroundingBlanks)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addYear(file, 5, "  Sri Ganesh Traders ");
    startUp();
    EXPECT_EQ(session().COMP_N, "  Sri Ganesh Traders ") << "the name itself keeps its blanks";
    EXPECT_EQ(session().PAYEE_LINE, kPayeeLead + " Sri Ganesh Traders");
    // The full text is spelled out once more, so a slip in kPayeeLead itself would show.
    EXPECT_EQ(session().PAYEE_LINE,
              "1)  Please pay by A/C Payee Cheque   only in favour of  Sri Ganesh Traders");
}

TEST(StartUp, PhoneLineIsCaptionedAndANullPhoneLeavesItEmpty)
{
    // An empty text and a null are different here: the empty one still gets its caption, the null
    // gives no line at all.
    const struct {
        QVariant stored;
        const char* phone;
    } cases[] = {
        {QStringLiteral("9845012345"), "Ph. No. : 9845012345"},
        {QStringLiteral(""), "Ph. No. : "},
        {QVariant(), ""},
    };
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        addYear(file, 5, "Shop");
        file.exec("UPDATE FFYR SET cadd5 = ?, cadd6 = ? WHERE YCODE = 5", {c.stored, c.stored});
        startUp();
        EXPECT_EQ(session().CADD5, c.phone) << c.stored.toString().toStdString();
        EXPECT_EQ(session().CADD6,
                  c.stored.isNull() ? QString() : "Email : " + c.stored.toString());
    }
}

TEST(StartUp, ANullCompanyLineIsReadAsEmptyLikeANullTermsLine)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    addYear(file, 5, "Shop");
    addYear(file, 6, "Shop", {"cadd9", "cadd10", "D_TM2", "D_INV_SER"});
    QSqlDatabase db = file.db();
    // Year 5 is loaded first to fill the session with its lines. Year 6 has nulls in four of them,
    // and each must overwrite what year 5 left instead of being skipped.
    ASSERT_EQ(shell::loadWorkingYear(db, 5), true);
    ASSERT_EQ(session().D_TM2, "Term two");
    ASSERT_EQ(shell::loadWorkingYear(db, 6), true);
    EXPECT_EQ(session().YEAR_CODE, 6);
    EXPECT_EQ(session().CADD9, QString()) << "no bank line is left over from the year before";
    EXPECT_EQ(session().CADD10, QString());
    EXPECT_EQ(session().D_TM2, QString()) << "a null terms line is read as empty";
    EXPECT_EQ(session().D_INV_SER, QString());
    EXPECT_EQ(session().D_TM1, "Term one");
}

TEST(StartUp, WithoutAYearRowTheCompanyKeepsItsStartTexts)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("DELETE FROM FFYR");
    // A code left by an earlier test would spoil the check below, so it is put to 0 before the
    // start-up.
    test::session().YEAR_CODE = 0;
    startUp();
    EXPECT_EQ(session().YEAR_CODE, 0);
    EXPECT_EQ(session().CADD8, " Account No : ");
    EXPECT_EQ(session().COMP_N, QString());
    EXPECT_EQ(session().PAYEE_LINE, QString()) << "the payee line comes only with a year row";
    EXPECT_EQ(session().TAX_NO_LABEL, QString());
    EXPECT_EQ(settings().DSTOOL, 1) << "the settings row is still read";
}

TEST(StartUp, AMissingSettingsColumnLeavesItsGlobalAtZero)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // A settings row from an older file: some columns only, one of them null.
    file.exec("DROP TABLE RPTSS");
    // The names differ in case from the fields, as with D_BG_TOP and D_bg_top, and must still be
    // matched. D_wr_en and D_reorder_disp have no column here, so they can only end at 0.
    file.exec("CREATE TABLE RPTSS (DSTOOL INTEGER, rpt_no INTEGER, D_BG_TOP REAL, DMSDR TEXT)");
    file.exec("INSERT INTO RPTSS VALUES (1, NULL, 350, 'SHOPIN')");
    startUp();
    EXPECT_EQ(settings().DSTOOL, 1);
    EXPECT_EQ(settings().D_bg_top, 350) << "names match without case";
    EXPECT_EQ(settings().DMSDR, "SHOPIN");
    EXPECT_EQ(settings().RPT_NO, 0) << "a null leaves the mirror at 0";
    EXPECT_EQ(settings().D_wr_en, 0);
    EXPECT_EQ(settings().D_reorder_disp, 0);
    EXPECT_EQ(settings().CP_LOGO_FL_NAME_BG, QString());
    EXPECT_FALSE(shell::showsWarranty(settings()));
}

// As after a restore of another shop's file: what was live before is not kept.
TEST(StartUp, ADataFileWithoutItsSettingsRowsStartsEverySettingAtZero)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec("DELETE FROM RPTSS");
    file.exec("DELETE FROM SC");
    // The live settings are filled before the start-up, so a value that survives it is caught. The
    // second call is handed the result of the first, to add the screen columns to it.
    test::settings() = test::distinctSettings(config::rptssColumns(), 1);
    test::settings() = test::distinctSettings(config::scColumns(), 300, settings());
    startUp();
    EXPECT_EQ(test::columnsNotZero(settings(), config::rptssColumns()), QStringList());
    EXPECT_EQ(test::columnsNotZero(settings(), config::scColumns()), QStringList());
    EXPECT_EQ(settings().BANK_LABEL, "Bank Details : ") << "with the fixed texts";
    EXPECT_FALSE(shell::showsGstReport(settings()));
}

TEST(StartUp, AFractionalSettingIsRoundedAndAnOversizedOneIsNotRead)
{
    // Halves go to the even neighbour, so 2.5 reads as 2 and 3.5 as 4. A value outside the
    // sixteen-bit range, such as 40000, becomes 0 and is not held at 32767.
    const struct {
        double stored;
        int read;
    } cases[] = {{2.5, 2}, {3.5, 4}, {2.6, 3}, {-1.5, -2}, {32767, 32767}, {40000, 0}, {-40000, 0}};
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        file.exec("UPDATE RPTSS SET RPT_NO = ?", {c.stored});
        startUp();
        EXPECT_EQ(settings().RPT_NO, c.read) << c.stored;
    }
}

TEST(StartUp, ScreenRowGivesHeightFirstThenWidth)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Four different numbers, so that height and width, or top and left, could not be swapped
    // unnoticed.
    file.exec("UPDATE SC SET s_height = 9000, s_WIDTH = 12000, s_TOP = 300, s_LEFT = 200");
    startUp();
    EXPECT_EQ(settings().s_height, 9000);
    EXPECT_EQ(settings().s_WIDTH, 12000);
    EXPECT_EQ(settings().s_TOP, 300);
    EXPECT_EQ(settings().s_LEFT, 200);
}

TEST(StartUp, AClosedDataFileLeavesEverythingButTheFixedTexts)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // A closed data file is no failure: startUp below still expects ok, with the fixed texts set
    // and the settings at zero. A table that cannot be read from an open file is one, as the next
    // test shows.
    db::close();
    test::session().YEAR_CODE = 0;
    startUp();
    EXPECT_EQ(session().YEAR_CODE, 0);
    EXPECT_EQ(settings().DSTOOL, 0);
    EXPECT_EQ(settings().s_WIDTH, 0);
    EXPECT_EQ(session().TAX_NO_LABEL, QString());
    EXPECT_EQ(settings().BANK_LABEL, "Bank Details : ");
    EXPECT_FALSE(shell::showsGstReport(settings()));
}

TEST(StartUp, SettingsThatCannotBeReadFailTheStartUpNamingThem)
{
    for (const auto& [table, words] :
         {std::pair{"RPTSS", "The settings row"}, std::pair{"SC", "The screen row"}}) {
        SCOPED_TRACE(table);
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        QSqlDatabase db = db::connection();
        // Old values are put in place first. Both must be 0 after the failure, whichever of the
        // two tables is hidden.
        test::settings().D_RPT_PV = 1;
        test::settings().s_WIDTH = 12000;
        // Declared outside the block so that the result can be checked once the table is back.
        db::Result<void> started;
        {
            // The table is hidden for as long as this object lives. The block ends its life before
            // the last check, which needs both tables readable again.
            test::HiddenTable hidden(file, table, /*yearTable=*/false);
            started = shell::runStartUp(db);
        }
        EXPECT_FALSE(started.ok());
        EXPECT_EQ(settings().D_RPT_PV, 0) << "not the settings live before";
        EXPECT_EQ(settings().s_WIDTH, 0);
        // Just the beginning is compared; what follows the colon is the reason for the failure,
        // which is not fixed here.
        EXPECT_TRUE(started.error().startsWith(QString::fromLatin1(words) +
                                               QStringLiteral(" could not be read: ")))
            << started.error().toStdString();
        EXPECT_TRUE(shell::runStartUp(db).ok()) << "read whole again";
    }
}

TEST(StartUp, SettingsDecideTheMenusAndTheListsThatOpen)
{
    config::Settings g;
    shell::Session session;
    // A setting counts as on when it is above zero: 2 works like 1, and -1 like 0.
    for (auto [value, shown] : {std::pair{-1, false}, {0, false}, {1, true}, {2, true}}) {
        g.DSTOOL = qint16(value);
        g.D_wr_en = qint16(value);
        g.D_reorder_disp = qint16(value);
        EXPECT_EQ(shell::showsGstReport(g), shown) << value;
        EXPECT_EQ(shell::showsWarranty(g), shown) << value;
        EXPECT_EQ(shell::opensReorderList(g), shown) << value;
    }
    // The reminder list opens when both settings are above zero and the user has just logged in.
    // The user type has no say: even an empty one opens it.
    const struct {
        int remi, automatic;
        bool loggedIn;
        const char* userType;
        bool opens;
    } reminders[] = {{1, 1, true, "SADM", true},  {1, 0, true, "SADM", false},
                     {0, 1, true, "SADM", false}, {1, 1, false, "SADM", false},
                     {2, 3, true, "SADM", true},  {1, 1, true, "ADM", true},
                     {1, 1, true, "SUADM", true}, {1, 1, true, "", true}};
    for (const auto& r : reminders) {
        g.D_REMI = qint16(r.remi);
        g.D_REMI_AUTO = qint16(r.automatic);
        session.JUST_LOGGED_IN = r.loggedIn;
        session.USER_TYPE = QString::fromLatin1(r.userType);
        EXPECT_EQ(shell::opensReminderList(g, session), r.opens)
            << r.remi << r.automatic << r.loggedIn << r.userType;
    }
}
