/*
 * Checks the window for the extra settings, whose boxes are filled from RPTSS when it is built and
 * written back by its own update(). The tests set the boxes directly and never show the window,
 * then read the row with SQL or through a second window. They cover empty columns, text kept as
 * typed, a refused number and a failed read, after which the stored row must stay as it was.
 */
#include "ui/config/extra_settings_window.h"
#include "engine/config/extra_settings.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::TestDataFile;

namespace {

QLineEdit* box(QWidget& w, const char* name)
{
    return w.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The panel's columns as an older file holds them, without a value.
void nullAllPanelColumns(TestDataFile& file)
{
    // The columns come from the program's own list, so a column added there is emptied here too.
    // The statement has no WHERE and touches each row of RPTSS.
    QStringList sets;
    for (const QString& c : config::extraSettingColumns())
        sets << c + " = NULL";
    file.exec("UPDATE RPTSS SET " + sets.join(", "));
}

}  // namespace

TEST(ExtraSettings, EmptyColumnsShowEmptyBoxesAndAreStoredAsSpacesAndZeros)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    nullAllPanelColumns(file);
    ScriptedMessagesScope messages;
    ExtraSettingsWindow w;
    for (const char* name : {"TXT_OTH_FLD1", "TXT_OTH_FLD7_P", "TXT_IND", "TXT_OTH_FLD10_BL",
                             "TXT_DMSDR", "TXT_REMI", "TXT_REMI_A"})
        EXPECT_EQ(box(w, name)->text(), QString()) << name;
    // Saving also refills the boxes: those that were empty now show what was stored, one blank for
    // a text column and 0 for a number.
    w.update();
    EXPECT_EQ(messages->texts(), QStringList({"DATA UPDATED SUCESSFULLY"}));
    EXPECT_EQ(box(w, "TXT_OTH_FLD3")->text(), " ");
    EXPECT_EQ(box(w, "TXT_OTH_FLD3_P")->text(), "0");
    EXPECT_EQ(file.scalar("SELECT D_BL_OTH_FLD10 FROM RPTSS").toString(), " ");
    EXPECT_EQ(file.scalar("SELECT D_REMI FROM RPTSS").toInt(), 0);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM RPTSS WHERE DMSDR IS NULL").toInt(), 0);
}

TEST(ExtraSettings, TextIsStoredAsTypedAndTheRunningSettingsWaitForTheNextStart)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    // A marker that is neither stored nor typed, so it can only still be there if update() left
    // the running settings alone.
    test::settings().DMSDR = QStringLiteral("OLDSND");
    {
        // The block destroys the first window, so what the second one shows must have come from
        // the data file.
        ExtraSettingsWindow w;
        box(w, "TXT_DMSDR")->setText("SHOPIN");
        // The apostrophe would end an SQL string early if the text were pasted into the statement
        // unescaped.
        box(w, "TXT_OTH_FLD2")->setText("Maker's No");
        // Three blanks must come back as three, not as the single blank that stands for an empty
        // box.
        box(w, "TXT_OTH_FLD4_BL")->setText("   ");
        box(w, "TXT_REMI")->setText("1");
        w.update();
    }
    EXPECT_EQ(test::settings().DMSDR, "OLDSND");
    ExtraSettingsWindow again;
    EXPECT_EQ(box(again, "TXT_DMSDR")->text(), "SHOPIN");
    EXPECT_EQ(box(again, "TXT_OTH_FLD2")->text(), "Maker's No");
    EXPECT_EQ(box(again, "TXT_OTH_FLD4_BL")->text(), "   ") << "blanks are not blank";
    EXPECT_EQ(box(again, "TXT_REMI")->text(), "1");
    EXPECT_EQ(again.findChild<QLabel*>("LBL_OTH_CP3")->text(), "OTHER FIELDS3");
}

TEST(ExtraSettings, AWholeNumberBoxHoldingTextIsRefusedAndNothingIsStored)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::storeExtraSettings({{"DMSDR", "KEEP"}, {"D_REMI", "1"}});
    ScriptedMessagesScope messages;
    ExtraSettingsWindow w;
    // A valid change beside the bad number: DMSDR must still be KEEP afterwards, so one refused
    // box holds back the whole update.
    box(w, "TXT_DMSDR")->setText("CHANGED");
    box(w, "TXT_REMI")->setText("yes");
    w.update();
    ASSERT_EQ(messages->entries().size(), 1u);
    EXPECT_NE(messages->texts().first(), "DATA UPDATED SUCESSFULLY");
    EXPECT_EQ(file.scalar("SELECT DMSDR FROM RPTSS").toString(), "KEEP");
    EXPECT_EQ(file.scalar("SELECT D_REMI FROM RPTSS").toInt(), 1);
}

TEST(ExtraSettings, AFailedReadIsShownAndUpdateCannotBlankTheStoredSettings)
{
    // Each fault comes with the SQL that causes it and the SQL that undoes it.
    const struct {
        const char* fault;
        const char* breakIt;
        const char* mendIt;
    } cases[] = {
        {"settings table unreadable", "ALTER TABLE RPTSS RENAME TO RPTSS_AWAY",
         "ALTER TABLE RPTSS_AWAY RENAME TO RPTSS"},
        {"settings row missing",
         "CREATE TABLE RPTSS_AWAY AS SELECT * FROM RPTSS; DELETE FROM RPTSS",
         "INSERT INTO RPTSS SELECT * FROM RPTSS_AWAY"},
    };
    for (const auto& c : cases) {
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        test::storeExtraSettings({{"DMSDR", "SHOPIN"}, {"D_OTH_FLD1", "Maker"}});
        // Split at the semicolon so that each statement is run by a call of its own.
        for (const QString& sql : QString::fromLatin1(c.breakIt).split(u';'))
            file.exec(sql);
        ScriptedMessagesScope messages;
        ExtraSettingsWindow w;
        ASSERT_EQ(messages->texts().size(), 1) << c.fault;
        EXPECT_TRUE(messages->texts().front().startsWith("The settings could not be read"))
            << messages->texts().front().toStdString();
        EXPECT_FALSE(w.findChild<QPushButton*>("Command7")->isEnabled()) << c.fault;

        // The table is whole again before update(), so a write could succeed; the rows stay only
        // because the window remembers its failed read.
        file.exec(QString::fromLatin1(c.mendIt));
        // Called directly because the button is disabled; update() has to refuse by itself as
        // well.
        w.update();
        EXPECT_FALSE(messages->texts().contains("DATA UPDATED SUCESSFULLY")) << c.fault;
        EXPECT_EQ(file.scalar("SELECT DMSDR FROM RPTSS").toString(), "SHOPIN") << c.fault;
        EXPECT_EQ(file.scalar("SELECT D_OTH_FLD1 FROM RPTSS").toString(), "Maker") << c.fault;
    }
}
