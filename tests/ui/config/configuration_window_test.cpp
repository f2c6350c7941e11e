/*
 * Drives the configuration window with simulated keys and clicks and checks what the boxes show,
 * where the focus goes, what the RPTSS and SC rows hold and what the running settings contain.
 * Each test makes its TestDataFile first, seeds the rows if it needs to, and then builds Opened,
 * because the window reads the settings as it opens. Where messages are checked, a
 * ScriptedMessagesScope is made before the window, so that messages raised on opening are caught
 * too. Enter leads through the boxes to Command7, which stores them all in one go.
 */
#include "ui/config/configuration_window.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/qt_print.h"
#include "support/store_rows.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;
using lekha::test::TestDataFile;

namespace {

// The window shown and active, as the menu leaves it.
struct Opened {
    ConfigurationWindow w;
    Opened()
    {
        w.show();
        w.activateWindow();
        // The tests read the focus widget, which is null while the program has no active window,
        // so the constructor waits for activation. EXPECT is used because ASSERT returns from the
        // function, which a constructor does not allow; after a time-out the test therefore goes
        // on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // The name must be the exact object name of a line edit: findChild gives null otherwise, and
    // the callers use the result unchecked.
    QLineEdit* box(const char* name) { return w.findChild<QLineEdit*>(name); }
    QWidget* focus() { return QApplication::focusWidget(); }
    // Gives an empty name when nothing has the focus, so a comparison fails with a readable
    // message instead of using a null widget.
    QString focusName() { return focus() ? focus()->objectName() : QString(); }
    // The key goes to whatever has the focus at that moment. A key that moves the focus thus
    // decides where the next one lands, which is what the chain tests build on.
    void press(Qt::Key key) { QTest::keyClick(focus(), key); }
    void type(const QString& text) { QTest::keyClicks(focus(), text); }
    // Replaces the text of the focused box by typing.
    void retype(const QString& text)
    {
        // The cast holds only while a line edit has the focus. With empty text the box is just
        // cleared and no key is sent.
        static_cast<QLineEdit*>(focus())->clear();
        type(text);
    }
    QGroupBox* posFrame() { return w.findChild<QGroupBox*>("Frame1"); }
};

// The boxes in the order Enter visits them, from the one focused on opening to the last before
// Command7. The order is itself under test, so a box added to the window's chain has to be added
// here at the same place.
const char* const kMainChain[] = {
    "TXT_PP",      "TXT_TP_M",      "TXT_BT_M", "TXT_LF_M",    "TXT_RT_M",   "TXT_BD_LN",
    "TXT_PG_LN",   "TXT_MAX_IT_LN", "TXT_LOGO", "TXT_CODE_YN", "TXT_LN_H",   "TXT_RPT_NO",
    "TXT_SD_P_YN", "TXT_SC_R_YN",   "TXT_WTH",  "TXT_H",       "txt_exp_mn", "TXT_PRV_BAL"};

}  // namespace

TEST(ConfigurationWindow, OpensOnPrintPreviewWithTheStoredSettingsAndThePosFrameHidden)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // One call seeds columns of two tables: DTCU is kept in RPTSS and s_WIDTH in SC, as the
    // queries in later tests show.
    test::storeConfiguration({{"DTPM", "0.5"},
                              {"DTCU", "3.5"},
                              {"d_SALE_FIX", "1"},
                              {"D_POS_BILL_HD", "CASH BILL"},
                              {"s_height", "600"},
                              {"s_WIDTH", "800"}});
    ScriptedMessagesScope messages;
    Opened o;
    EXPECT_EQ(o.focusName(), "TXT_PP");
    EXPECT_EQ(FocusPaint::colour(o.box("TXT_PP")), kFocusColour);
    EXPECT_EQ(FocusPaint::colour(o.box("TXT_TP_M")), QColor(Qt::white));
    EXPECT_EQ(o.box("TXT_PP")->text(), "0");
    EXPECT_EQ(o.box("TXT_TP_M")->text(), "0.5");
    // TXT_PG_LN shows DTCU, which is a whole number in the settings: the seeded 3.5 arrives as 4
    // both here and in the running settings.
    EXPECT_EQ(o.box("TXT_PG_LN")->text(), "4");
    EXPECT_EQ(o.box("TXT_POS_BILL_HD")->text(), "CASH BILL");
    EXPECT_EQ(o.box("TXT_WTH")->text(), "800");
    EXPECT_EQ(o.box("TXT_H")->text(), "600");
    EXPECT_EQ(o.box("TXT_POS")->text(), "");
    // The frame follows what is typed in TXT_POS, which starts empty, and not the stored
    // d_SALE_FIX of 1.
    EXPECT_FALSE(o.posFrame()->isVisible()) << "hidden even with a fixed party switched on";
    EXPECT_EQ(test::settings().s_WIDTH, 800)
        << "opening reloads the settings for the whole program";
    EXPECT_EQ(test::settings().DTCU, 4);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST(ConfigurationWindow, EnterWalksTheMainChainToUpdateAndTheNextEnterSaves)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    Opened o;
    for (const char* name : kMainChain) {
        // Stops at the first wrong box, since every later Enter would start from the wrong place
        // and only add noise.
        ASSERT_EQ(o.focusName(), name);
        o.press(Qt::Key_Return);
    }
    EXPECT_EQ(o.focusName(), "Command7");
    EXPECT_TRUE(messages->texts().isEmpty()) << "nothing is saved on the way";
    // TXT_PG_CH is not on the main chain, so it is focused by hand. It starts a side chain of two
    // boxes that joins the main one at Command7.
    o.box("TXT_PG_CH")->setFocus();
    o.press(Qt::Key_Return);
    EXPECT_EQ(o.focusName(), "TXT_PG_BT_AD");
    o.press(Qt::Key_Return);
    EXPECT_EQ(o.focusName(), "Command7");
    o.press(Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList({"DATA UPDATED SUCESSFULLY"}));
}

TEST(ConfigurationWindow, TypedValuesAreStoredByTheirRulesAndAnEmptyReportTypeIsTold)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Seeds a report number that must survive, because the box for it is emptied below.
    test::storeConfiguration({{"RPT_NO", "5"}});
    ScriptedMessagesScope messages;
    Opened o;
    // Each entry tries one storing rule. TXT_BD_LN keeps its fraction (12.7), while TXT_PG_LN,
    // TXT_MAX_IT_LN and TXT_LN_H become whole numbers with halves going to the even one: 12.7
    // gives 13, 2.5 gives 2 and 3.5 gives 4. A negative TXT_LOGO is raised to 0, but TXT_PP keeps
    // its -3. An empty TXT_RPT_NO leaves the stored 5, and an empty TXT_CODE_YN is stored as one
    // blank.
    const QMap<QString, QString> typed = {{"TXT_BD_LN", "12.7"},    {"TXT_PG_LN", "12.7"},
                                          {"TXT_MAX_IT_LN", "2.5"}, {"TXT_LN_H", "3.5"},
                                          {"TXT_LOGO", "-3"},       {"TXT_PP", "-3"},
                                          {"TXT_RPT_NO", ""},       {"TXT_CODE_YN", ""}};
    for (const char* name : kMainChain) {
        // The text has to go in before Enter, which moves the focus to the next box.
        if (typed.contains(name))
            o.retype(typed[name]);
        o.press(Qt::Key_Return);
    }
    ASSERT_EQ(o.focusName(), "Command7");
    o.press(Qt::Key_Return);
    // The complaint about the report number does not stop the update: the other boxes are still
    // stored and the success message follows. The order of the two messages is part of the check.
    EXPECT_EQ(messages->texts(),
              QStringList({" REPORT NO MUST BE > ZERO", "DATA UPDATED SUCESSFULLY"}));
    EXPECT_EQ(o.focusName(), "TXT_RPT_NO");
    const struct {
        const char* column;
        double value;
    } stored[] = {{"dbDl", 12.7},  {"DTCU", 13},     {"DLIPID", 2}, {"DHECA", 4},
                  {"D_LOGO_P", 0}, {"D_RPT_PV", -3}, {"RPT_NO", 5}};
    // A column name cannot be bound as a query parameter, so it is put into the SQL text; the
    // names come from the fixed table above.
    for (const auto& s : stored)
        EXPECT_DOUBLE_EQ(
            file.scalar(QStringLiteral("SELECT %1 FROM RPTSS").arg(s.column)).toDouble(), s.value)
            << s.column;
    EXPECT_EQ(file.scalar("SELECT PD_CODE_V_YN FROM RPTSS").toString(), " ");
    // After a successful write the running settings hold the same rounded values as the row,
    // without reopening the window.
    EXPECT_EQ(test::settings().DTCU, 13);
    EXPECT_EQ(test::settings().D_LOGO_P, 0);
    EXPECT_EQ(o.box("TXT_PG_LN")->text(), "12.7") << "the boxes stay as typed";
}

TEST(ConfigurationWindow, AFailedWriteKeepsTheRowAndTheSettingsAndSaysSo)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::storeConfiguration({{"DTCU", "60"}, {"s_WIDTH", "15000"}});
    // The trigger aborts updates of RPTSS but leaves reading alone, so the window opens normally
    // and only the write fails. SC has no such trigger, so its unchanged width below shows that a
    // failure in one table holds back the other as well.
    file.exec(
        "CREATE TRIGGER no_write BEFORE UPDATE ON RPTSS "
        "BEGIN SELECT RAISE(ABORT, 'the data file is read-only'); END");
    ScriptedMessagesScope messages;
    Opened o;
    o.box("TXT_PG_LN")->setFocus();
    o.retype("66");
    o.box("TXT_WTH")->setFocus();
    o.retype("12000");
    // A copy taken after the typing and before the click. The typed 66 and 12000 differ from the
    // seeded 60 and 15000, so a setting changed in spite of the failed write would show.
    const config::Settings before = test::settings();
    QTest::mouseClick(o.w.findChild<QPushButton*>("Command7"), Qt::LeftButton);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_FALSE(messages->texts().contains("DATA UPDATED SUCESSFULLY"));
    EXPECT_TRUE(messages->texts().front().contains("not stored"));
    EXPECT_EQ(file.scalar("SELECT DTCU FROM RPTSS").toInt(), 60);
    EXPECT_EQ(file.scalar("SELECT s_WIDTH FROM SC").toInt(), 15000);
    EXPECT_EQ(test::settings().DTCU, before.DTCU);
    EXPECT_EQ(test::settings().s_WIDTH, before.s_WIDTH);
}

TEST(ConfigurationWindow, SettingsThatCannotBeReadAreToldAndNothingIsStoredOverThem)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::storeConfiguration({{"DTCU", "60"}});
    ScriptedMessagesScope messages;
    // Held by pointer so that the window can be built inside the block below and still be used
    // after it.
    std::unique_ptr<Opened> o;
    {
        // RPTSS is hidden just while the window is built. The click comes after the block, so what
        // stops the update then is the failed read at opening.
        test::HiddenTable hidden(file, "RPTSS", /*yearTable=*/false);
        o = std::make_unique<Opened>();
    }
    const QString told = QStringLiteral(
        "THE SETTINGS COULD NOT BE READ\nThe settings row could not be read: ");
    ASSERT_FALSE(messages->texts().isEmpty());
    // Looks at the last message because opening may raise more than one.
    EXPECT_TRUE(messages->texts().last().startsWith(told)) << messages->texts().join('|').toStdString();
    // Taken after opening, so that the comparison covers the click alone; the messages are cleared
    // for the same reason.
    const QStringList before = test::everyTableRows(file);
    messages->clear();
    QTest::mouseClick(o->w.findChild<QPushButton*>("Command7"), Qt::LeftButton);
    EXPECT_EQ(test::everyTableRows(file), before);
    ASSERT_FALSE(messages->texts().isEmpty());
    EXPECT_TRUE(messages->texts().last().startsWith(told));
}

// A word, or digits split by a blank, in a number box stores nothing: the box is named, the
// cursor goes back into it, and the other boxes typed beside it are not stored either.
TEST(ConfigurationWindow, AWordOrDigitsSplitByABlankInANumberBoxAreRefusedAndNothingIsStored)
{
    // The caption is the wording by which the message names the box, so it must match letter for
    // letter, double blanks included.
    const struct {
        const char* box;
        const char* caption;
        const char* typed;
    } cases[] = {
        {"txt_exp_mn", "EXPIRY MONTH > CURRENT  MONTH", "five"},
        {"TXT_PG_LN", "PAGE LENGTH", "1 2"},
        {"TXT_RPT_NO", "REPORT TYPE", "abc"},
        {"TXT_WTH", "SCREEN WIDTH", "1 250"},
        {"TXT_ST_SALE", "PRINT BATCH DETAILS IN  BILL", "five"},
        {"TXT_BILL_INFO", "BILL INFO IN SALE", "yes"},
        {"TXT_HD4_FNT_SZ", "HEADING FONT SIZE", "1 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Every case gets its own data file, message scope and window, so a value or message from
        // one box cannot affect the next.
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        test::storeConfiguration({{"d_exp_mn", "3"},
                                  {"DTCU", "60"},
                                  {"dbDl", "40"},
                                  {"RPT_NO", "2"},
                                  {"s_WIDTH", "15000"}});
        ScriptedMessagesScope messages;
        Opened o;
        // A good value typed beside the bad one: dbDl is seeded with 40 and must not become 20,
        // which shows that the numbers are checked before anything is written.
        o.box("TXT_BD_LN")->setFocus();
        o.retype("20");
        o.box(c.box)->setFocus();
        o.retype(QString::fromLatin1(c.typed));
        const config::Settings before = test::settings();
        QTest::mouseClick(o.w.findChild<QPushButton*>("Command7"), Qt::LeftButton);
        // Must stop here if there is no message, since front() on an empty list is undefined.
        ASSERT_EQ(messages->texts().size(), 1);
        const QString told = messages->texts().front();
        EXPECT_NE(told, "DATA UPDATED SUCESSFULLY");
        EXPECT_TRUE(
            told.contains(QStringLiteral("The %1 box holds \"%2\", which is not a number")
                              .arg(QString::fromLatin1(c.caption), QString::fromLatin1(c.typed))))
            << told.toStdString();
        EXPECT_EQ(o.focusName(), c.box);
        EXPECT_EQ(file.scalar("SELECT dbDl FROM RPTSS").toDouble(), 40) << "nothing is stored";
        EXPECT_EQ(file.scalar("SELECT d_exp_mn FROM RPTSS").toInt(), 3);
        EXPECT_EQ(file.scalar("SELECT DTCU FROM RPTSS").toInt(), 60);
        EXPECT_EQ(file.scalar("SELECT RPT_NO FROM RPTSS").toInt(), 2);
        EXPECT_EQ(file.scalar("SELECT s_WIDTH FROM SC").toInt(), 15000);
        EXPECT_EQ(test::settings().dbDl, before.dbDl);
        EXPECT_EQ(test::settings().d_exp_mn, 3);
        EXPECT_EQ(test::settings().DTCU, 60);
    }
}

// A number with letters after it is read by its number, as before.
TEST(ConfigurationWindow, ANumberFollowedByAWordIsStoredAsTheNumber)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    ScriptedMessagesScope messages;
    Opened o;
    o.box("txt_exp_mn")->setFocus();
    // What follows the number decides: "5 days" is read as 5, while "1 2" in the test above is
    // refused because more digits follow the blank.
    o.retype("5 days");
    o.box("TXT_PG_LN")->setFocus();
    o.retype("66 lines");
    QTest::mouseClick(o.w.findChild<QPushButton*>("Command7"), Qt::LeftButton);
    EXPECT_EQ(messages->texts(), QStringList({"DATA UPDATED SUCESSFULLY"}));
    EXPECT_EQ(file.scalar("SELECT d_exp_mn FROM RPTSS").toInt(), 5);
    EXPECT_EQ(file.scalar("SELECT DTCU FROM RPTSS").toInt(), 66);
}

TEST(ConfigurationWindow, ANumberAboveZeroInThePosSwitchShowsTheFrameAndEntersIt)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // The switch goes by the number at the start of the text: " 2", "3x" and "0.5" count as above
    // zero, "0" and "-2" do not, and "abc" or nothing leaves the frame hidden.
    const struct {
        const char* typed;
        bool shown;
    } cases[] = {{"1", true},  {"0", false}, {"-2", false}, {"abc", false},
                 {" 2", true}, {"3x", true}, {"0.5", true}, {"", false}};
    for (const auto& c : cases) {
        Opened o;
        o.box("TXT_POS")->setFocus();
        // The keys go to TXT_POS by name and not to the focused box, because the focus may jump in
        // mid-text: "3x" opens the frame at the 3, and the x must still reach the switch.
        for (QChar ch : QString::fromLatin1(c.typed))
            QTest::keyClick(o.box("TXT_POS"), ch.toLatin1());
        // Sending no key would change nothing, so the empty case first opens the frame with a 1
        // and then clears the box. The focus has to be put back by hand, as the 1 moved it into
        // the frame.
        if (!*c.typed) {
            o.type("1");
            o.box("TXT_POS")->setFocus();
            o.box("TXT_POS")->clear();
        }
        EXPECT_EQ(o.posFrame()->isVisible(), c.shown) << '"' << c.typed << '"';
        EXPECT_EQ(o.focusName(), c.shown ? "TXT_SALE_FIX" : "TXT_POS") << '"' << c.typed << '"';
    }
    Opened o;
    o.box("TXT_POS")->setFocus();
    o.type("1");
    // type() looks up the focus again, so the 7 goes to TXT_SALE_FIX and lands behind the 0
    // already there.
    o.type("7");
    EXPECT_EQ(o.box("TXT_SALE_FIX")->text(), "07") << "the next key lands in the frame";
    EXPECT_EQ(FocusPaint::colour(o.box("TXT_SALE_FIX")), QColor(Qt::white));
}

TEST(ConfigurationWindow, ThePosChainEndsOnUpdate)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Enter leaves a party or type box at once only when its text names an existing entry. The one
    // account and the one sale type are therefore created and stored as defaults; with empty boxes
    // Enter would open a list and the chain would stall.
    test::deleteAccounts();
    test::addAccount(file, "CASH", 0, 0, "Cash in Hands");
    test::addCodes(masters::CodeMaster::SaleType, {"RETAIL"});
    test::storeConfiguration({{"d_SALE_N_FIX", "CASH"},
                              {"d_PUR_N_FIX", "CASH"},
                              {"d_SALE_TY_N_FIX", "RETAIL"},
                              {"d_PUR_TY_N_FIX", "RETAIL"}});
    ScriptedMessagesScope messages;
    Opened o;
    o.box("TXT_POS")->setFocus();
    o.type("1");
    for (const char* name : {"TXT_SALE_FIX", "TXTNAME_S", "TXT_SALE_TY_FIX", "TXTCLP_S",
                             "TXT_SALE_BILL_SUND", "TXT_PRICE_SALE_FIX", "TXT_PUR_FIX", "TXTNAME_P",
                             "TXT_PUR_TY_FIX", "TXTCLP_P", "TXT_PUR_BILL_SUND"}) {
        ASSERT_EQ(o.focusName(), name);
        o.press(Qt::Key_Return);
    }
    EXPECT_EQ(o.focusName(), "Command7");
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST(ConfigurationWindow, BoxesGoWhiteOnLeavingOrOnTypingAsEachIsMarked)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    Opened o;
    o.type("1");
    EXPECT_EQ(FocusPaint::colour(o.box("TXT_PP")), kFocusColour) << "white only on leaving";
    o.press(Qt::Key_Return);
    EXPECT_EQ(FocusPaint::colour(o.box("TXT_PP")), QColor(Qt::white));
    // This box turns white at the first key while it still has the focus, unlike TXT_PP above, so
    // its colour alone does not tell where the focus is.
    o.box("txt_exp_mn")->setFocus();
    EXPECT_EQ(FocusPaint::colour(o.box("txt_exp_mn")), kFocusColour);
    o.type("3");
    EXPECT_EQ(FocusPaint::colour(o.box("txt_exp_mn")), QColor(Qt::white));
    EXPECT_EQ(o.focusName(), "txt_exp_mn");
    // Boxes outside the chains neither light up nor move on.
    o.box("TXT_N_STOCK")->setFocus();
    EXPECT_EQ(FocusPaint::colour(o.box("TXT_N_STOCK")), QColor(Qt::white));
    o.press(Qt::Key_Return);
    o.press(Qt::Key_Up);
    o.press(Qt::Key_Escape);
    EXPECT_EQ(o.focusName(), "TXT_N_STOCK");
    // Up, Down and Esc do nothing in the chained boxes either.
    o.box("TXT_BD_LN")->setFocus();
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Escape})
        o.press(key);
    EXPECT_EQ(o.focusName(), "TXT_BD_LN");
}

TEST(ConfigurationWindow, TakesItsPlaceAndSizeAgainEachTimeItIsActivated)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    Opened o;
    EXPECT_EQ(o.w.frameGeometry().size(), pxSize(20500, 10200));
    // Upsets both size and place, so that each has to be restored.
    o.w.resize(300, 200);
    o.w.move(400, 300);
    // A second window must really take the activation away, because activating a window that is
    // already active brings no new activation event.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    o.w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&o.w));
    EXPECT_EQ(o.w.frameGeometry().size(), pxSize(20500, 10200));
    // pos() and frameGeometry() both count the window frame, so place and size are compared on the
    // same footing.
    EXPECT_EQ(o.w.pos(), QPoint(px(100), px(100)));
}
