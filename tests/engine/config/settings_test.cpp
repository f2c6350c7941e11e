/*
 * Checks that the live settings and the RPTSS and SC rows agree after a save, a reload and a
 * start-up load, and where they are meant to differ. Most tests write through one route, clear the
 * live values with resetSettingsAndSession, and read back through another, so a value can only
 * have come from the data file. The rest cover the backup location, the views through which tests
 * seed settings and session, and the fixed party, which goes live without a save.
 */
#include "engine/config/settings.h"
#include "engine/config/configuration.h"
#include "engine/db/database.h"
#include "support/qt_print.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Every column the configuration window saves, screen size included.
std::vector<config::SettingColumn> savedColumns()
{
    // The list is copied before the screen columns are added, so the shared one is not changed.
    std::vector<config::SettingColumn> all = config::configurationSaveColumns();
    const auto& screen = config::screenSaveColumns();
    all.insert(all.end(), screen.begin(), screen.end());
    return all;
}

// A box text of its own for the n-th column, and the text the box shows once it is stored.
struct Typed {
    QString typed, shown;
};
// The number n makes each column's value its own, so two columns stored in each other's place are
// noticed. For n = 7 a text is T7, an integer is 7 and any other type is 7.5; integers get no
// fraction because it would be rounded away.
Typed typedFor(const config::SettingColumn& c, int n)
{
    const QString whole = QString::number(n);
    if (c.type == config::SettingType::Text)
        return {QStringLiteral("T") + whole, QStringLiteral("T") + whole};
    if (c.type == config::SettingType::Integer)
        return {whole, whole};
    return {whole + QStringLiteral(".5"), whole + QStringLiteral(".5")};
}

QStringList shownNow(const std::vector<config::SettingColumn>& columns)
{
    QStringList shown;
    for (const config::SettingColumn& c : columns)
        shown << QString::fromLatin1(c.name) + u'=' + config::settingText(c, settings());
    return shown;
}

}  // namespace

// What the configuration saves is what every window reads at once, and what the window finds
// again when it opens on the data file later.
TEST(Settings, EverySettingTheConfigurationSavesIsLiveAndComesBackFromTheDataFile)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const std::vector<config::SettingColumn> columns = savedColumns();
    QHash<QString, QString> boxes;
    QStringList expected;
    // Counting from 1 means no box is typed as 0, which could pass for a number that was never
    // set.
    int n = 1;
    for (const config::SettingColumn& c : columns) {
        const Typed t = typedFor(c, n++);
        boxes.insert(QString::fromLatin1(c.name), t.typed);
        expected << QString::fromLatin1(c.name) + u'=' + t.shown;
    }
    ASSERT_EQ(test::told(config::storeConfiguration(test::workingBooks(),
                                                    config::draftConfiguration(boxes, settings()))),
              QString());
    EXPECT_EQ(shownNow(columns), expected) << "live as soon as it is stored";

    test::resetSettingsAndSession();
    // Guards the checks that follow: if the reset left the old values live, a load that read
    // nothing would still pass.
    ASSERT_NE(shownNow(columns), expected);
    ASSERT_TRUE(config::reloadConfiguration(test::workingBooks()).ok());
    EXPECT_EQ(shownNow(columns), expected) << "the configuration's open";

    test::resetSettingsAndSession();
    QSqlDatabase db = file.db();
    // The second reader of the same rows. It is tried after another reset, so it cannot lean on
    // what reloadConfiguration left behind.
    ASSERT_TRUE(config::loadSettings(db).ok());
    EXPECT_EQ(shownNow(columns), expected) << "the start-up";
}

TEST(Settings, TheStartUpMakesEveryStoredSettingLive)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // These are the full column lists of both rows, not just the columns the configuration window
    // saves.
    for (const auto* columns : {&config::rptssColumns(), &config::scColumns()}) {
        const config::Settings stored = test::distinctSettings(*columns, 1);
        QSqlDatabase db = file.db();
        // The lists are told apart by address, which relies on scColumns giving the same object at
        // every call.
        const QString table = columns == &config::scColumns() ? "SC" : "RPTSS";
        ASSERT_EQ(test::told(config::writeRow(db, table, *columns, stored)), QString());
        test::resetSettingsAndSession();
        ASSERT_TRUE(config::loadSettings(db).ok());
        // Each column holds a pointer to its field in Settings, and the visit compares the field
        // in its own type instead of as text.
        for (const config::SettingColumn& c : *columns)
            std::visit(
                [&](auto member) { EXPECT_EQ(settings().*member, stored.*member) << c.name; },
                c.member);
    }
    EXPECT_EQ(settings().BANK_LABEL, "Bank Details : ") << "with the fixed texts";
}

TEST(Settings, TheBackupLocationIsStoredTrimmedAndABlankOneAsASpace)
{
    // Trimming comes first, so three blanks become empty and are then stored as one space. The
    // PD_CODE_V_YN box differs: there two blanks stay two blanks.
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"  D:\\BACKUP  ", "D:\\BACKUP"}, {"", " "}, {"   ", " "}};
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        ASSERT_EQ(
            test::told(config::storeBackupFile(test::workingBooks(), QString::fromLatin1(c.typed))),
            QString())
            << c.typed;
        EXPECT_EQ(file.scalar("SELECT D_BKP_FL FROM RPTSS").toString(), c.stored) << c.typed;
        EXPECT_EQ(settings().D_BKP_FL, c.stored) << c.typed;
    }
}

TEST(Settings, ABackupLocationTheDataFileRefusesIsNotLive)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::settings().D_BKP_FL = QStringLiteral("E:\\OLD");
    file.exec(
        "CREATE TRIGGER no_write BEFORE UPDATE ON RPTSS "
        "BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    EXPECT_NE(test::told(config::storeBackupFile(test::workingBooks(), QStringLiteral("D:\\NEW"))),
              QString());
    EXPECT_EQ(settings().D_BKP_FL, "E:\\OLD");
    // With no row left to update, the trigger does not fire, so this second failure has to come
    // from noticing that nothing was stored.
    file.exec("DELETE FROM RPTSS");
    EXPECT_NE(test::told(config::storeBackupFile(test::workingBooks(), QStringLiteral("D:\\NEW"))),
              QString())
        << "a data file without its settings row stores nothing";
    EXPECT_EQ(settings().D_BKP_FL, "E:\\OLD");
}

// What a test seeds is the one value the program reads, until the tests' reset, as the next
// data file does.
TEST(Settings, TheTestViewsSeedTheLiveSettingsAndSession)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::settings().RPT_NO = 7;
    test::session().FDATE1 = QDate(2024, 4, 1);
    EXPECT_EQ(settings().RPT_NO, 7);
    EXPECT_EQ(session().FDATE1, QDate(2024, 4, 1));
    // Seeded after the first reads, to show that settings() and session() follow later changes
    // too.
    test::settings().D_TAX_AFD = 2;
    test::session().USER_TYPE = QStringLiteral("ADM");
    EXPECT_EQ(settings().D_TAX_AFD, 2);
    EXPECT_EQ(session().USER_TYPE, "ADM");
    EXPECT_EQ(session().YEAR_CODE, 4) << "a new data file works in year 4";
    test::resetSettingsAndSession();
    EXPECT_EQ(settings().D_TAX_AFD, 0);
    EXPECT_EQ(session().USER_TYPE, QString());
    EXPECT_FALSE(session().FDATE1.isValid());
}

// A name typed in a party box is the fixed party of the next bill at once; the data file keeps
// its row until the configuration is saved.
TEST(Settings, APartyTypedInTheConfigurationIsTheFixedPartyBeforeAnySave)
{
    const struct {
        config::FixedParty side;
        const char* sale;
        const char* purchase;
    } cases[] = {{config::FixedParty::Sale, "RAM", "STORED"},
                 {config::FixedParty::Purchase, "STORED", "RAM"}};
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        // Both parties start as STORED, in the row and, after the load, live. Only the chosen side
        // may then turn to RAM.
        test::storeConfiguration({{"d_SALE_N_FIX", "STORED"}, {"d_PUR_N_FIX", "STORED"}});
        QSqlDatabase db = file.db();
        ASSERT_TRUE(config::loadSettings(db).ok());
        config::setFixedParty(c.side, QStringLiteral("RAM"));
        EXPECT_EQ(settings().d_SALE_N_FIX, c.sale);
        EXPECT_EQ(settings().d_PUR_N_FIX, c.purchase);
        // Joins both names into one value, so a single query shows that neither column of the row
        // has changed.
        EXPECT_EQ(file.scalar("SELECT d_SALE_N_FIX || d_PUR_N_FIX FROM RPTSS").toString(),
                  "STOREDSTORED");
    }
}
