/*
 * Drives the backup, restore and clear-data windows against a temporary data file and checks the
 * messages told, the files written and the values stored. Each test opens its own TestDataFile
 * first, then sets the user type in the shared session where the window depends on it, and builds
 * the window after that. A ScriptedMessagesScope collects what the windows say, so a test reads
 * the texts and clears them between steps. Results are read back from the data file, the live
 * session and settings, or the copy on disk, and not from the window alone.
 */
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/db/settings_row.h"
#include "engine/shell/backup.h"
#include "engine/shell/startup.h"
#include "support/hidden_table.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/written.h"
#include "ui/kit/messages.h"
#include "ui/shell/backup_window.h"
#include "ui/shell/clear_data_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::TestDataFile;

namespace {

// The path box and START of the backup or the restoration window.
QLineEdit* pathBox(QWidget* w)
{
    // A widget that is not a BackupWindow is taken to be a RestoreWindow, so a third kind of
    // window would need a branch of its own here and in startButton.
    if (auto* backup = qobject_cast<BackupWindow*>(w))
        return &backup->controls().path;
    return &test::controlsOf<RestoreWindow>(w).path;
}
QPushButton* startButton(QWidget* w)
{
    if (auto* backup = qobject_cast<BackupWindow*>(w))
        return &backup->controls().start;
    return &test::controlsOf<RestoreWindow>(w).start;
}

}  // namespace

TEST(BackupWindow, OnlyAnAdministratorMayTypeOrKeepTheTarget)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The apostrophe in the folder name would end a quoted text early if the path were put into
    // the statement as it stands.
    ASSERT_EQ(
        test::told(config::storeBackupFile(test::workingBooks(), "/media/pen/D'Souza/Employee.db")),
        QString());
    for (const auto& [type, enabled] :
         {std::pair{"SADM", true}, {"SUADM", false}, {"    ", false}}) {
        // The type is set before the window is built, and each type gets a new window. The stored
        // path is shown to all three types; what differs is whether the box, the drive list and
        // the save button are enabled.
        test::session().USER_TYPE = QString::fromLatin1(type);
        BackupWindow w;
        EXPECT_EQ(w.controls().path.text(), "/media/pen/D'Souza/Employee.db");
        EXPECT_EQ(w.controls().path.isEnabled(), enabled) << type;
        EXPECT_EQ(w.controls().drives.isEnabled(), enabled) << type;
        EXPECT_EQ(w.controls().save.isEnabled(), enabled) << type;
    }
}

TEST(BackupWindow, ATargetThatCannotBeReadIsToldAndTheBoxTakesNothing)
{
    // The two rounds differ in how the read of RPTSS fails: with the table missing, or part way
    // through the reading.
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "failing part way" : "missing");
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        ASSERT_EQ(
            test::told(config::storeBackupFile(test::workingBooks(), "/media/pen/Employee.db")),
            QString());
        test::session().USER_TYPE = QStringLiteral("SADM");
        ScriptedMessagesScope messages;
        // The optional lets the window be built inside the inner block and outlive it, so that its
        // box can be looked at after the table is back.
        std::optional<BackupWindow> w;
        {
            // The table is hidden just while the window is built. It has to be back before the
            // stored path is read from RPTSS at the end of the round.
            test::HiddenTable hidden(file, "RPTSS", false, partWay);
            w.emplace();
        }
        const QStringList told = messages->texts();
        ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(told[0].startsWith("THE BACKUP LOCATION COULD NOT BE READ\n"))
            << told[0].toStdString();
        EXPECT_EQ(w->controls().path.text(), "");
        // Opening with an unreadable location leaves the stored path alone: the empty box is not
        // written over it.
        EXPECT_EQ(file.scalar("SELECT D_BKP_FL FROM RPTSS").toString(), "/media/pen/Employee.db");
    }
}

TEST(BackupWindow, SavingTheLocationStoresItTrimmedAndABlankAsOneSpace)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = QStringLiteral("SADM");
    ScriptedMessagesScope messages;
    BackupWindow w;
    auto* path = &w.controls().path;
    path->setText("  /backups/Employee.db  ");
    w.saveLocation();
    EXPECT_EQ(file.scalar("SELECT D_BKP_FL FROM RPTSS").toString(), "/backups/Employee.db");
    path->clear();
    w.saveLocation();
    // A cleared box is stored as a single space and not as an empty text, so code that reads
    // D_BKP_FL has to treat one space as no location.
    EXPECT_EQ(file.scalar("SELECT D_BKP_FL FROM RPTSS").toString(), " ");
    EXPECT_EQ(messages->texts(), QStringList({"BACK LOCATION IS SAVED SUCCESSFULLY",
                                              "BACK LOCATION IS SAVED SUCCESSFULLY"}));
}

TEST(BackupWindow, StartBackupWritesTheCopyAndSaysSoOnlyWhenItWorked)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = QStringLiteral("SADM");
    ScriptedMessagesScope messages;
    QTemporaryDir target;
    {
        BackupWindow w;
        // The first target is an Employee.db in the data file's own folder, which has to be
        // answered with something other than the success line. The exact wording is left open
        // here.
        w.controls().path.setText(QDir(file.folder()).filePath("Employee.db"));
        w.startBackup();
        ASSERT_EQ(messages->entries().size(), 1u);
        EXPECT_NE(messages->texts().first(), "DATA BACKUP TAKEN SUCCESSFULLY");

        // The same window takes the second path, so a failed try must leave it usable.
        w.controls().path.setText(QDir(target.path()).filePath("Employee.db"));
        QTest::mouseClick(&w.controls().start, Qt::LeftButton);
    }
    // Both tries speak into one message scope, so the line of the second is the last one.
    EXPECT_EQ(messages->texts().last(), "DATA BACKUP TAKEN SUCCESSFULLY");
    EXPECT_EQ(shell::checkDataFile(QDir(target.path()).filePath("Employee.db")), QString());
}

// The box takes the backup file's path; a folder typed there takes the file a pick of that
// folder in the list would name, and an empty box says what the box takes.
TEST(BackupWindow, AnEmptyBoxIsToldWhatItTakesAndATypedFolderTakesTheBackup)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = QStringLiteral("SADM");
    QTemporaryDir target;
    const struct {
        QString typed;
        QString told;
        bool taken;
    } cases[] = {
        {"", "Type the file or the folder to back up to, or pick a folder in the list.", false},
        {target.path(), "DATA BACKUP TAKEN SUCCESSFULLY", true},
        {target.path() + "/", "DATA BACKUP TAKEN SUCCESSFULLY", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The files of the round before are removed, so the count below belongs to this round
        // alone. Without this the third case would find the second case's copy already there.
        for (const QString& left : QDir(target.path()).entryList(QDir::Files))
            QFile::remove(QDir(target.path()).filePath(left));
        ScriptedMessagesScope messages;
        BackupWindow w;
        w.show();
        auto* path = &w.controls().path;
        path->clear();
        // For the empty case this sends no keys, and the box stays as clear() left it.
        QTest::keyClicks(path, c.typed);
        auto* start = &w.controls().start;
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        EXPECT_EQ(messages->texts(), QStringList({c.told}));
        // One file in the folder also means that no side file was left next to the copy.
        EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), c.taken ? 1 : 0)
            << "no file of another name";
        // checkDataFile gives an empty text for a good data file. In the empty-box case there is
        // no Employee.db, so a complaint is what is expected.
        EXPECT_EQ(shell::checkDataFile(QDir(target.path()).filePath("Employee.db")).isEmpty(),
                  c.taken);
    }
}

// Each window opens with the focus on its START button: Enter there presses it, as a click
// does. With no file named the copy is not taken and the window says why and stays.
TEST(BackupWindow, EnterOnTheStartButtonPressesItAndANamelessTargetIsTold)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = QStringLiteral("ADM");
    ScriptedMessagesScope messages;
    for (QWidget* w : std::initializer_list<QWidget*>{new BackupWindow, new RestoreWindow}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setAttribute(Qt::WA_DeleteOnClose);
        // The window deletes itself on closing; the QPointer then turns null, so neither the guard
        // nor the last check touches a deleted window.
        QPointer<QWidget> alive(w);
        // Closes the window at the end of the round, and also when a failed ASSERT leaves the test
        // early.
        const auto closed = qScopeGuard([&alive] {
            if (alive)
                alive->close();
        });
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        pathBox(w)->setText(" ");
        auto* start = startButton(w);
        start->setFocus();
        // Cleared after the window is up, so the single entry counted below comes from the Enter
        // key and not from the opening.
        messages->clear();
        QTest::keyClick(start, Qt::Key_Return);
        ASSERT_EQ(messages->entries().size(), 1u);
        EXPECT_FALSE(messages->texts().first().contains("SUCCESSFULLY"));
        EXPECT_TRUE(alive && alive->isVisible()) << "open for another try";
    }
}

// A backup taken, then restored by START  RESTORATION: no question on the way, each window
// says its one line and closes, and the data replaced is still kept beside the data file.
TEST(RestoreWindow, PutsTheBackupInPlaceWithoutAQuestionAndSaysSoInItsOwnWords)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = QStringLiteral("SADM");
    // The company name marks which data is in use: "Backed Up Traders" goes into the copy, and
    // "Changed Since" is stored after it and so is missing from the copy.
    test::saveCompanyName("Backed Up Traders");
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath("Employee.db");
    ScriptedMessagesScope messages;
    // The window shown with the copy's path in its box and its START button clicked; whether it is
    // still open afterwards.
    auto startIn = [&](QWidget* w) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        pathBox(w)->setText(copy);
        QPointer<QWidget> alive(w);
        w->show();
        QTest::mouseClick(startButton(w), Qt::LeftButton);
        // Closing posts a deferred delete, which waits for an event loop that does not run here.
        // Sending those events by hand lets the window be deleted before its pointer is looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return alive && alive->isVisible();
    };
    EXPECT_FALSE(startIn(new BackupWindow)) << "the backup window closes";
    EXPECT_EQ(messages->texts(), QStringList({"DATA BACKUP TAKEN SUCCESSFULLY"}));

    test::saveCompanyName("Changed Since");
    messages->clear();
    EXPECT_FALSE(startIn(new RestoreWindow)) << "the restore window closes";
    for (const auto& e : messages->entries())
        EXPECT_FALSE(e.question) << "asked: " << e.text.toStdString();
    EXPECT_EQ(messages->texts(), QStringList({"DATA RESTORED SUCCESSFULLY"}));
    EXPECT_EQ(file.scalar("SELECT comp_N FROM FFYR").toString(), "Backed Up Traders");
    // The name is checked in the file and in the session, since a restore that swapped the file
    // without reloading the session would pass the first check alone.
    EXPECT_EQ(test::session().COMP_N, "Backed Up Traders");
    const QStringList kept =
        QDir(file.folder()).entryList({"EMPLOYEE-before-restore-*.db"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << "the data in use before is kept beside the data file";
    EXPECT_EQ(shell::checkDataFile(QDir(file.folder()).filePath(kept.front())), QString());

    // The kept file, restored in its turn, brings back the work the restore went over.
    messages->clear();
    RestoreWindow back;
    back.controls().path.setText(QDir(file.folder()).filePath(kept.front()));
    back.startRestoration();
    EXPECT_EQ(messages->texts(), QStringList({"DATA RESTORED SUCCESSFULLY"}));
    // "Changed Since" was in the file just before the first restore, so the kept file must have
    // been made before the data was replaced.
    EXPECT_EQ(test::session().COMP_N, "Changed Since");
}

// A restored file whose settings and screen rows hold no values starts every setting at 0 or
// empty: no print format, preview or menu switch stays as the file restored over had it.
TEST(RestoreWindow, ARestoredFileWhoseSettingsHoldNoValuesKeepsNoneOfTheFileBefore)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::session().USER_TYPE = QStringLiteral("SADM");
    QSqlDatabase db = file.db();
    for (const auto& [table, columns] :
         {std::pair{QStringLiteral("RPTSS"), &config::rptssColumns()},
          std::pair{QStringLiteral("SC"), &config::scColumns()}}) {
        QStringList names;
        for (const config::SettingColumn& c : *columns)
            names << QString::fromLatin1(c.name);
        // The join puts " = NULL, " between the names and the pattern ends with the last " =
        // NULL": columns A and B give SET A = NULL, B = NULL.
        file.exec(QStringLiteral("UPDATE %1 SET %2 = NULL").arg(table, names.join(" = NULL, ")));
    }
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath("Employee.db");
    // The copy is taken while both rows are empty of values. The settings written afterwards are
    // therefore in the live file but not in the copy.
    ASSERT_TRUE(shell::backupDataFile(copy).ok);

    // The shop's own settings afterwards, stored and live as the start-up reads them.
    const config::Settings own = test::distinctSettings(
        config::scColumns(), 300, test::distinctSettings(config::rptssColumns(), 1));
    ASSERT_EQ(test::told(config::writeRow(db, "RPTSS", config::rptssColumns(), own)), QString());
    ASSERT_EQ(test::told(config::writeRow(db, "SC", config::scColumns(), own)), QString());
    ASSERT_TRUE(shell::runStartUp(db).ok());
    // Shows that the live settings really hold the shop's own values first. Were they still at
    // zero, the checks after the restore would prove nothing.
    ASSERT_EQ(settings().RPT_NO, own.RPT_NO);

    ScriptedMessagesScope messages;
    RestoreWindow w;
    w.show();
    QTest::keyClicks(&w.controls().path, copy);
    auto* start = &w.controls().start;
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList({"DATA RESTORED SUCCESSFULLY"}));
    EXPECT_EQ(test::columnsNotZero(settings(), config::rptssColumns()), QStringList());
    EXPECT_EQ(test::columnsNotZero(settings(), config::scColumns()), QStringList());
    EXPECT_EQ(settings().BANK_LABEL, "Bank Details : ") << "with the fixed texts";
}

TEST(ClearDataWindow, IsForTheSuperAdministratorAndClearsAtOnceWithoutAQuestion)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    test::session().USER_TYPE = QStringLiteral("SADM");
    EXPECT_EQ(runCommand("UCLR"), CommandResult::Refused);
    EXPECT_EQ(messages->texts(), QStringList({"YOU ARE NOT AUTHORISED"}));

    test::storeOneSale(file, 1);
    const auto sales = [&] {
        return file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("SALES"))).toInt();
    };
    ClearDataWindow w;
    auto* clear = &w.controls().clear;
    // The year is read from the leading digit: "4abc" counts as 4, as the session's YEAR_CODE
    // shows after the clicks.
    w.controls().year.setText("4abc");
    // Each click ends with the one message, also with nothing ticked; nothing is asked first.
    const struct {
        // With nothing ticked the one stored sale stays (1); with the transactions ticked it goes
        // (0); a further click on the emptied tables gives the same message and still 0.
        bool allTransactions;
        int salesLeft;
    } clicks[] = {{false, 1}, {true, 0}, {true, 0}};
    for (const auto& c : clicks) {
        messages->clear();
        // A question, if one were put, would be answered no.
        messages->setDefaultAnswer(false);
        w.controls().transactions.setChecked(c.allTransactions);
        clear->click();
        EXPECT_EQ(messages->texts(), QStringList({"DATA IS CLEARED"})) << c.allTransactions;
        for (const auto& e : messages->entries())
            EXPECT_FALSE(e.question) << e.text.toStdString();
        EXPECT_EQ(sales(), c.salesLeft) << c.allTransactions;
    }
    EXPECT_EQ(test::session().YEAR_CODE, 4);

    messages->clear();
    w.controls().year.setText("9");
    clear->click();
    EXPECT_EQ(messages->texts(), QStringList({"There is no financial year with the code 9."}));
}

TEST(ClearDataWindow, OpensOnTheFirstOptionAndTabReachesTheYearBoxLast)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ClearDataWindow w;
    w.show();
    w.activateWindow();
    // Qt reports no focus widget for the application until a window is active, and the next line
    // uses that widget at once.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QStringList walk{QApplication::focusWidget()->objectName()};
    // The first name is noted before a key is pressed, so four Tabs give five names. Each Tab goes
    // to whichever widget holds the focus by then.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk, QStringList({"Check1", "Check2", "Check3", "Command1", "TEXTB"}));
}
