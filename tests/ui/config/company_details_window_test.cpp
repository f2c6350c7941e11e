/*
 * Tests the company details window by typing into it over a test data file. Each test opens the
 * window through Opened, and those that save compare the outcome in the boxes, the stored FFYR
 * row, the session, the desktop signal or the scripted messages. The data file has to be open
 * before the window is made, and the window active before keys are sent, since keys go to the
 * application's focus widget.
 */
#include "ui/config/company_details_window.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "support/qt_print.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/written.h"
#include "ui/kit/context_events.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::TestDataFile;

namespace {

struct Opened {
    std::unique_ptr<CompanyDetailsWindow> w;
    Opened() { open(); }
    // Waits until the window is active, because QApplication::focusWidget() is null without an
    // active window and press() and type() would have no target.
    void open()
    {
        w = std::make_unique<CompanyDetailsWindow>();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    QLineEdit* box(const char* name) { return w->findChild<QLineEdit*>(name); }
    QString focusName() { return QApplication::focusWidget()->objectName(); }
    void press(Qt::Key key)
    {
        // Events are processed after the key so that focus moves queued by it are finished before
        // the test looks at focusName().
        QTest::keyClick(QApplication::focusWidget(), key);
        QCoreApplication::processEvents();
    }
    void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    void save() { QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton); }
    // Empties every box, then types the name and the year label.
    void fill(const QString& name, const QString& year)
    {
        // Cleared first because typed text would be added to what the window loaded. The two
        // Enters carry the focus from the name to the year label and then to TXTAD2, where the
        // walking test starts.
        for (QLineEdit* edit : w->findChildren<QLineEdit*>())
            edit->clear();
        box("TXT_COMP")->setFocus();
        type(name);
        press(Qt::Key_Return);
        type(year);
        press(Qt::Key_Return);
    }
};

// Reads the file directly, not through the window. The column name is put into the SQL as text, so
// pass literals. NULL and an empty text both come back as "", which is why the blank-box test
// compares with " ".
QString stored(TestDataFile& file, const char* column)
{
    return file.scalar(QStringLiteral("SELECT %1 FROM FFYR WHERE YCODE = 4").arg(column))
        .toString();
}

}  // namespace

TEST(CompanyDetailsWindow, EmptyBoxesAreStoredAsOneBlankExceptTheNameAndYear)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    Opened o;
    o.fill("RAM'S TRADERS", "2024-25");
    EXPECT_EQ(o.focusName(), "TXTAD2");
    o.save();
    EXPECT_EQ(messages->texts(), QStringList({"Data saved successfully"}));
    EXPECT_EQ(stored(file, "comp_N"), "RAM'S TRADERS");
    EXPECT_EQ(stored(file, "remarks"), "2024-25");
    // A sample from the address, logo, invoice and state columns, all left empty by fill().
    for (const char* column :
         {"cadd2", "cadd5", "cadd10", "COMP_LOGO", "D_INV_SER", "D_TM4", "CMP_DIST_STATE"})
        EXPECT_EQ(stored(file, column), " ") << column;
    EXPECT_EQ(o.box("TXTAD3")->text(), " ") << "the boxes show what was stored";
}

TEST(CompanyDetailsWindow, AnApostropheInTheNameSurvivesTwoSavesAndARestart)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    {
        // The inner scope destroys this window before the data file is closed below.
        Opened o;
        o.fill("RAM'S TRADERS", "2024-25");
        o.save();
        // The second save writes what the first left in the boxes, so an apostrophe doubled on the
        // way would show as RAM''S TRADERS.
        o.save();
        EXPECT_EQ(messages->texts(),
                  QStringList({"Data saved successfully", "Data saved successfully"}));
    }
    db::close();
    ASSERT_EQ(test::told(db::open(db::dataFilePath())), QString());
    Opened o;
    EXPECT_EQ(o.box("TXT_COMP")->text(), "RAM'S TRADERS");
    EXPECT_EQ(stored(file, "comp_N"), "RAM'S TRADERS");
}

TEST(CompanyDetailsWindow, AnEmptyCompanyNameIsToldOnceAndKeepsTheFocus)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // With the year label empty as well, leaving the name for the year box could bring up a second
    // complaint; the test expects one.
    file.exec("UPDATE FFYR SET comp_N = NULL, remarks = NULL WHERE YCODE = 4");
    ScriptedMessagesScope messages;
    Opened o;
    EXPECT_EQ(o.focusName(), "TXT_COMP");
    EXPECT_EQ(o.box("TXT_COMP")->text(), "");
    o.press(Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList({"COMPANY NAME IS BLANK"}));
    EXPECT_EQ(messages->entries().size(), 1u);
    EXPECT_EQ(o.focusName(), "TXT_COMP");
    // Leaving it for the empty year box: one message, and back to the name.
    messages->clear();
    // Tab does move on to the year box; the check on the name then brings the focus back. The
    // extra processEvents() gives events queued during the first pass their turn.
    o.press(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages->texts(), QStringList({"COMPANY NAME IS BLANK"}));
    EXPECT_EQ(o.focusName(), "TXT_COMP");
}

TEST(CompanyDetailsWindow, TheSavedNameReachesTheDesktopAtOnce)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    QLabel desktopName;  // stands for the desktop's company label
    QStringList told;
    auto link = QObject::connect(ContextEvents::instance(), &ContextEvents::companyChanged,
                                 &desktopName, [&] {
                                     desktopName.setText(test::session().COMP_N);
                                     // Runs during the signal, so it copies the messages told up
                                     // to that moment. An empty list alone would also fit a signal
                                     // that never came; the label's text rules that out.
                                     told = messages->texts();
                                 });
    Opened o;
    o.fill("SRI LAKSHMI STORES", "2024-25");
    o.box("TXTMOBILE")->setText("9845012345");
    o.save();
    EXPECT_EQ(desktopName.text(), "SRI LAKSHMI STORES");
    EXPECT_TRUE(told.isEmpty()) << "the desktop shows it before the message";
    EXPECT_EQ(test::session().REMARKS, "2024-25");
    EXPECT_EQ(test::session().CADD5, "9845012345");
    QObject::disconnect(link);
}

TEST(CompanyDetailsWindow, AFailedWriteKeepsTheRowAndTheContextAndSaysSo)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::saveCompanyName("OLD NAME");
    // The old name is stored before the trigger exists, since the trigger aborts any later update
    // of FFYR. Reading still works, so the window opens as usual and the failure comes at the
    // save.
    file.exec(
        "CREATE TRIGGER no_write BEFORE UPDATE ON FFYR "
        "BEGIN SELECT RAISE(ABORT, 'the data file is read-only'); END");
    test::session().COMP_N = "OLD NAME";
    ScriptedMessagesScope messages;
    int changes = 0;
    auto link = QObject::connect(ContextEvents::instance(), &ContextEvents::companyChanged,
                                 [&] { ++changes; });
    Opened o;
    o.fill("NEW NAME", "2024-25");
    o.save();
    // An ASSERT, because front() on the next line needs a message to be there.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().front().contains("not stored"));
    EXPECT_EQ(stored(file, "comp_N"), "OLD NAME");
    EXPECT_EQ(test::session().COMP_N, "OLD NAME");
    EXPECT_EQ(changes, 0);
    // This connection has no context object to end it, and its lambda holds a reference to the
    // local `changes`, so it must not outlive the test.
    QObject::disconnect(link);
}

TEST(CompanyDetailsWindow, EnterRunsToSaveAndUpGoesBackThroughTheAddressLines)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    Opened o;
    o.fill("SHOP", "YEAR");
    for (const char* name : {"TXTAD2", "TXTAD3", "TXTAD4", "txt_dist_state", "TXTMOBILE",
                             "TXTEMAIL", "TXTIT", "TXTLST", "TXTCST", "TXTTIN", "TXT_LOGO",
                             "TXT_INV_SER", "TXT_TM1", "TXT_TM2", "TXT_TM3", "TXT_TM4"}) {
        // An ASSERT, since after one wrong stop the rest of the list would be compared out of
        // step.
        ASSERT_EQ(o.focusName(), name);
        o.press(Qt::Key_Return);
    }
    EXPECT_EQ(o.focusName(), "Command1");
    EXPECT_EQ(FocusPaint::colour(o.box("TXT_TM4")), QColor(Qt::white));
    EXPECT_TRUE(messages->texts().isEmpty());
    o.box("TXTAD4")->setFocus();
    o.press(Qt::Key_Up);
    EXPECT_EQ(o.focusName(), "TXTAD3");
    // From TXTAD3 the two Ups pass TXTAD2 and reach the year label, TXTAD1, where a further Up
    // stays put.
    o.press(Qt::Key_Up);
    o.press(Qt::Key_Up);
    EXPECT_EQ(o.focusName(), "TXTAD1");
    o.press(Qt::Key_Up);
    EXPECT_EQ(o.focusName(), "TXTAD1") << "no way up from the year label";
    o.press(Qt::Key_Return);
    EXPECT_EQ(o.focusName(), "TXTAD2");
    o.box("TXT_TM4")->setFocus();
    o.press(Qt::Key_Return);
    EXPECT_EQ(o.focusName(), "Command1");
    // Enter on the button saves. The single message also shows that arriving at the button, twice
    // in this test, saved nothing by itself.
    o.press(Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList({"Data saved successfully"}));
}

TEST(CompanyDetailsWindow, TakesItsPlaceAndSizeAgainEachTimeItIsActivated)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    Opened o;
    // Spoils the size the window took when shown; going to another window and back must restore
    // it. The expected size and place are converted to pixels by the same helpers from
    // ui/kit/twips.h, so no pixel numbers are fixed here.
    o.w->resize(300, 200);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    o.w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(o.w.get()));
    EXPECT_EQ(o.w->frameGeometry().size(), pxSize(19500, 9500));
    EXPECT_EQ(o.w->pos(), QPoint(px(100), px(600)));
}
