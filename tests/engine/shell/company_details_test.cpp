/*
 * Saves and loads the company details held in the FFYR row of one year. The usual path is
 * preparedForSave, which fills blank lines, then saveCompanyDetails, which writes the row and
 * refreshes the session values that other screens and printouts read. The tests compare the row
 * with the session afterwards, because a save that fails must change neither. Loading has its own
 * rule for nulls, and answers with nothing for a year that has no row.
 */
#include "engine/shell/company_details.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "support/found.h"
#include "support/qt_print.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// The name carries an apostrophe to try the SQL quoting, and fields such as cadd3 are left empty
// so that preparedForSave has something to fill.
config::CompanyDetails typedDetails()
{
    config::CompanyDetails d;
    d.comp_N = "RAM'S TRADERS";
    d.remarks = "2024-2025";
    d.cadd2 = "12 Market Road";
    d.cadd5 = "9845012345";
    d.cadd6 = "shop@example.in";
    d.cadd8 = "29ABCDE1234F1Z5";
    return d;
}

}  // namespace

TEST(CompanyDetails, BlankLinesAreStoredAsOneSpaceButTheNameAndYearMayStayEmpty)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const config::CompanyDetails prepared = config::preparedForSave({});
    ASSERT_EQ(test::told(config::saveCompanyDetails(test::workingBooks().inYear(4), prepared)),
              QString());
    for (const char* column :
         {"cadd2", "cadd3", "cadd4", "cadd5", "cadd6", "cadd7", "cadd8", "cadd9", "cadd10",
          "COMP_LOGO", "D_INV_SER", "D_TM1", "D_TM2", "D_TM3", "D_TM4", "CMP_DIST_STATE"})
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT %1 FROM FFYR WHERE YCODE = 4").arg(column))
                      .toString(),
                  " ")
            << column;
    for (const char* column : {"comp_N", "remarks"}) {
        // toString gives an empty text for a null as well, so the value is tested for null before
        // its text is compared.
        const QVariant v =
            file.scalar(QStringLiteral("SELECT %1 FROM FFYR WHERE YCODE = 4").arg(column));
        EXPECT_FALSE(v.isNull()) << column << " is empty text, not null";
        EXPECT_EQ(v.toString(), "") << column;
    }
}

TEST(CompanyDetails, AnApostropheSurvivesTwoSavesAndARestart)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ASSERT_EQ(test::told(config::saveCompanyDetails(test::workingBooks().inYear(4),
                                                    config::preparedForSave(typedDetails()))),
              QString());
    const auto loaded = test::found(config::loadCompanyDetails(test::workingBooks().inYear(4)));
    ASSERT_TRUE(loaded);
    // The loaded values are saved back without preparing them again. If quotes were doubled on the
    // way in and kept, this second save would make the name longer.
    ASSERT_EQ(test::told(config::saveCompanyDetails(test::workingBooks().inYear(4), *loaded)),
              QString());
    // Closing and opening again makes the later read come from the stored file and not from
    // anything the connection still held.
    db::close();
    ASSERT_EQ(test::told(db::open(db::dataFilePath())), QString());
    const auto again = test::found(config::loadCompanyDetails(test::workingBooks().inYear(4)));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->comp_N, "RAM'S TRADERS");
    EXPECT_EQ(again->cadd3, " ");
}

TEST(CompanyDetails, TheSaveReloadsTheWorkingContextWithPhoneAndMailAsTyped)
{
    // The file is declared inside the loop, so the second mode starts with new data and not with
    // what the first save left.
    for (const qint16 gstMode : {qint16(0), qint16(1)}) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        file.exec("UPDATE FFYR SET year1 = 2024, fdate1 = '2024-04-01' WHERE YCODE = 4");
        test::settings().GST_MODE = gstMode;
        // An older value with its label in front. After the save the session must hold the bare
        // number as typed, with no label put before it.
        test::session().CADD5 = "Ph. No. : 111";
        ASSERT_EQ(test::told(config::saveCompanyDetails(test::workingBooks().inYear(4),
                                                        config::preparedForSave(typedDetails()))),
                  QString());
        EXPECT_EQ(session().COMP_N, "RAM'S TRADERS");
        EXPECT_EQ(session().REMARKS, "2024-2025");
        EXPECT_EQ(session().CADD5, "9845012345");
        EXPECT_EQ(session().CADD6, "shop@example.in");
        EXPECT_EQ(session().CADD8, "29ABCDE1234F1Z5");
        EXPECT_EQ(session().D_TM1, " ");
        EXPECT_EQ(session().FDATE1, QDate(2024, 4, 1));
        // Mode 1 gives the GSTIN label and mode 0 the VAT one, so the label is worked out again at
        // the save from the current setting.
        EXPECT_EQ(session().TAX_NO_LABEL, gstMode ? "GSTIN NO." : "Company's VAT/TIN");
        EXPECT_EQ(session().PAYEE_LINE,
                  "1)  Please pay by A/C Payee Cheque   only in favour of  RAM'S TRADERS")
            << "the purchase bills' payee line names the saved company at once";
    }
}

TEST(CompanyDetails, AYearWithoutARowIsNotReportedAsSaved)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().COMP_N = "KEPT";
    // An UPDATE that matches no row is no error to SQLite, so the save must notice for itself that
    // nothing was written. The session keeps its old name because the refresh comes after a
    // successful write.
    EXPECT_NE(test::told(config::saveCompanyDetails(test::workingBooks().inYear(7),
                                                    config::preparedForSave(typedDetails()))),
              QString());
    EXPECT_EQ(session().COMP_N, "KEPT");
    // A missing row is an empty result here, not a read error.
    EXPECT_FALSE(test::found(config::loadCompanyDetails(test::workingBooks().inYear(7))));
}

TEST(CompanyDetails, AFailedWriteChangesNeitherTheRowNorTheWorkingContext)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::saveCompanyName("OLD NAME");
    // The trigger comes after saveCompanyName, which itself has to write to FFYR and would
    // otherwise be stopped.
    file.exec(
        "CREATE TRIGGER no_write BEFORE UPDATE ON FFYR "
        "BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    test::session().COMP_N = "OLD NAME";
    // No mode produces this label, so any refresh of the session, even a partial one, would
    // replace it and be seen.
    test::session().TAX_NO_LABEL = "before";
    EXPECT_NE(test::told(config::saveCompanyDetails(test::workingBooks().inYear(4),
                                                    config::preparedForSave(typedDetails()))),
              QString());
    EXPECT_EQ(file.scalar("SELECT comp_N FROM FFYR WHERE YCODE = 4").toString(), "OLD NAME");
    EXPECT_EQ(session().COMP_N, "OLD NAME");
    EXPECT_EQ(session().TAX_NO_LABEL, "before");
}

TEST(CompanyDetails, NullLogoAndSeriesShowAsOneSpaceOtherNullsAsNothing)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    file.exec(
        "UPDATE FFYR SET COMP_LOGO = NULL, D_INV_SER = NULL, cadd2 = NULL, D_TM1 = NULL "
        "WHERE YCODE = 4");
    // The nulls are put in by SQL because a prepared save writes a space or an empty text instead.
    // D_TM1 loads as empty although a blank one is saved as a space, so loading does not simply
    // repeat the rule for saving.
    const auto d = test::found(config::loadCompanyDetails(test::workingBooks().inYear(4)));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->COMP_LOGO, " ");
    EXPECT_EQ(d->D_INV_SER, " ");
    EXPECT_EQ(d->cadd2, "");
    EXPECT_EQ(d->D_TM1, "");
}
