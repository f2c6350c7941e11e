// The student master driven by keys: recall by admission number on leaving its box, the pick
// lists, the save with its warnings and the student's account, a failed save, and delete.

#include "ui/editions/school/student_window.h"
#include "support/process_books.h"
#include "support/working_books.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/result_window.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"

#include "engine/db/database.h"
#include "engine/editions/school/student_store.h"
#include "support/code_masters.h"
#include "support/fee_bills.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/window_places.h"
#include "ui/kit/date_box.h"
#include "ui/kit/desktop_files.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <initializer_list>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// Fixture shared by the tests below: each test gets its own data file, scripted message boxes and,
// once open() has run, a student window. Members are destroyed in reverse order of declaration, so
// the window goes first, while the messages and the data file it works with still exist. Keep
// window declared last.
struct StudentWindowTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    std::unique_ptr<ui::StudentWindow> window;

    // Courses are kept under PaymentType and caste categories under SaleType, whatever those names
    // suggest. Both are added out of alphabetical order, so a test that finds ARTS or GENERAL
    // first in a list also proves the list is sorted. USER_TYPE is cleared because the session
    // outlives the window; only the delete test sets it.
    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        test::session().USER_TYPE.clear();
        for (const char* course : {"BCOM", "ARTS", "BCA"})
            test::addCodes(masters::CodeMaster::PaymentType,
                           QStringList{QString::fromLatin1(course)});
        for (const char* caste : {"ST", "GENERAL", "SC", "OBC"})
            test::addCodes(masters::CodeMaster::SaleType, QStringList{QString::fromLatin1(caste)});
        // The only student on file, A12. Several tests rest on these values: the count of one row
        // in 4AGEN, the number without leading digits, and the apostrophe, which has to be doubled
        // wherever the name stands in an SQL literal.
        school::Student s;
        s.ADNO = "A12";
        s.NAME = "D'Souza Ravi";
        s.ADATE = "05/03/2019";
        s.CLASS = "BCA";
        s.DCAST_CATEG = "SC";
        s.Dhouners = "MATHS";
        s.Dhounper = "60";
        s.DBIRTH = "01/05/2004";
        ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    }
    // Can be called more than once in a test. The new window is constructed before the assignment
    // destroys the earlier one, so the two exist together for a moment; a test that needs the old
    // one gone first calls window.reset() itself.
    void open(const ui::StudentOpening& opening = {})
    {
        window = std::make_unique<ui::StudentWindow>(opening);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QLineEdit* box(const char* name) { return window->box(name); }
    ui::StudentWindow::Controls controls() const { return window->controls(); }
    // The pick box over the box of that name.
    ui::PickBox* pick(const char* name)
    {
        // Controls holds references, which is why a const copy still yields non-const pick boxes
        // and why the pointer returned stays good after this local is gone. It lasts as long as
        // the window does. A box other than the three here gives null, and callers use the result
        // unchecked.
        const ui::StudentWindow::Controls c = controls();
        for (ui::PickBox* p : {&c.course, &c.caste, &c.feeCategory})
            if (p->box() == box(name))
                return p;
        return nullptr;
    }
    // The focus is moved first because leaving the previous box is what runs its check or recall.
    // The keys then go to the named box itself, not to whichever widget ended up with the focus,
    // so a test that cares where the cursor is must check it separately.
    void type(const char* name, const QString& text)
    {
        box(name)->setFocus();
        QTest::keyClicks(box(name), text);
    }
    // Goes to the widget that has the focus at that moment, so consecutive calls follow the cursor
    // from box to box. Some widget must have the focus.
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    static QString highlighted(const ui::PickBox& pick) { return pick.list()->currentText(); }
};

}  // namespace

// Recall has no button: it runs when the number box loses the focus. The test takes both outcomes,
// an empty box that refuses to be left and a number that is found.
TEST_F(StudentWindowTest, LeavingTheNumberBoxRecallsTheStudentInItsStoredCase)
{
    open();
    // With the box empty, moving to the name draws the message and the focus comes back to the
    // number box, which is why the typing below can go on there without setting the focus again.
    controls().number.setFocus();
    controls().name.setFocus();
    EXPECT_EQ(messages->texts(), QStringList{school::kRecallNoBlank});
    EXPECT_TRUE(controls().number.hasFocus());
    messages->clear();

    // Typed in lower case on purpose: the student is found all the same, and the box then shows
    // the number as stored, "A12", not as typed.
    QTest::keyClicks(&controls().number, "a12");
    enter();
    EXPECT_EQ(controls().number.text(), "A12");
    EXPECT_EQ(controls().admitted.displayText(), "05/03/2019");
    EXPECT_EQ(controls().name.text(), "D'Souza Ravi");
    EXPECT_EQ(controls().course.box()->text(), "BCA");
    EXPECT_EQ(controls().caste.box()->text(), "SC");
    EXPECT_EQ(pick("txtccateg")->text(), "SC") << "what the box shows again on its focus";
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(StudentWindowTest, PickBoxesTakeTheFirstNameThatBeginsWithTheTypedText)
{
    open();
    // The number is put in before the focus moves, because an empty number box cannot be left. No
    // student holds 5, so nothing is recalled and the other boxes stay empty.
    controls().number.setText("5");  // a new admission
    controls().admitted.setFocus();
    // The search narrows with each key: "s" finds SC, which sorts before ST; "st" leaves only ST;
    // no name begins with "stx", so the x is not taken and the box still reads "st". Enter then
    // replaces the typed text with the full name and moves on.
    type("txtccateg", "s");
    EXPECT_EQ(highlighted(controls().caste), "SC");
    QTest::keyClicks(controls().caste.box(), "t");
    EXPECT_EQ(highlighted(controls().caste), "ST");
    QTest::keyClicks(controls().caste.box(), "x");
    EXPECT_EQ(controls().caste.box()->text(), "st") << "a key no name continues is dropped";
    enter();
    EXPECT_EQ(controls().caste.box()->text(), "ST");
    EXPECT_TRUE(controls().feeCategory.box()->hasFocus());

    type("txtclp", "b");
    EXPECT_EQ(highlighted(controls().course), "BCA");
    // The box now holds "bco". BCA no longer fits, so the highlight moves on from it to BCOM.
    QTest::keyClicks(controls().course.box(), "co");
    EXPECT_EQ(highlighted(controls().course), "BCOM");

    // The box holds "ST", two letters, so two Backspaces empty it. Enter on an empty box opens the
    // list on its first name and leaves the cursor in the box; it takes nothing yet.
    controls().caste.box()->setFocus();
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(controls().caste.box(), Qt::Key_Backspace);
    ASSERT_EQ(controls().caste.box()->text(), "");
    enter();
    EXPECT_TRUE(controls().caste.list()->isVisible());
    EXPECT_EQ(highlighted(controls().caste), "GENERAL");
    EXPECT_TRUE(controls().caste.box()->hasFocus());
}

// Follows one new admission from the number offered to the row in 4AGEN, the account in 4ACCOUNT
// and the cleared window. Two values pass through cleared boxes: the number goes from 1 to 2, and
// the admission type from empty to "N".
TEST_F(StudentWindowTest, ANewAdmissionIsSavedWithItsAccountAndTheWindowOffersTheNextNumber)
{
    open({QString(), /*nextNumber=*/true});
    EXPECT_EQ(controls().number.text(), "1") << "A12 begins with no number";
    EXPECT_EQ(controls().admissionType.text(), "")
        << "the admission type is empty until a clearing";
    // The controls are handed out under a base type, and setDateText belongs to DateBox, hence the
    // cast. It is right only for the boxes that really are date boxes, here the admission and
    // birth dates.
    static_cast<ui::DateBox*>(&controls().admitted)->setDateText("05/03/2010");
    static_cast<ui::DateBox*>(&controls().born)->setDateText("01/05/2004");
    controls().name.setText("Meera K");
    controls().course.setText("ARTS");
    controls().honours.setText("HISTORY");
    // Marks of 0 are what draw the honours percentage message. The save goes on regardless, and 0
    // is stored, as the second half of "05-03-2010/0" shows. The first half shows that the date is
    // stored with dashes though it was entered with slashes.
    controls().honoursMarks.setText("0");
    controls().save.click();

    EXPECT_EQ(messages->texts(), QStringList{school::kHonoursPercent}) << "a warning only";
    EXPECT_EQ(
        file.scalar("SELECT ADATE || '/' || Dpgper FROM \"4AGEN\" WHERE ADNO = '1'").toString(),
        "05-03-2010/0");
    // The roll box was never filled: an empty roll is stored as 0, not as an empty text or NULL.
    EXPECT_EQ(file.scalar("SELECT ROLL FROM \"4AGEN\" WHERE ADNO = '1'").toString(), "0");
    // CODE of the new account is a single space, which is why the expected text begins with a
    // blank before the first slash.
    EXPECT_EQ(file.scalar("SELECT CODE || '/' || AC_GROUP || '/' || ENTRY_TY FROM \"4ACCOUNT\" "
                          "WHERE NAME = 'Meera K'")
                  .toString(),
              " /Sundry Debtors/STUDENT");
    // Number 1 is now on file, so the next one offered is 2.
    EXPECT_EQ(controls().number.text(), "2");
    EXPECT_EQ(controls().name.text(), "");
    EXPECT_EQ(controls().admissionType.text(), "N");
}

// Fees posted to the student, then the student recalled by its number and saved under a new
// name: the fees stay on the earlier name's account and the new name gets one of its own.
TEST_F(StudentWindowTest, ARecalledStudentSavedUnderANewNameKeepsTheFeesOnTheEarlierAccount)
{
    ASSERT_TRUE(test::saveTuitionFeeBill(QStringLiteral("D'Souza Ravi"), "A12").saved);
    // The ledger and the earlier account are copied before the rename and compared whole
    // afterwards, so a change in any column would show, not just a changed name.
    const QStringList ledger = test::tableRows(file, {"LEDGER"});
    const QString earlier = "SELECT * FROM \"4ACCOUNT\" WHERE NAME = 'D''Souza Ravi'";
    const QStringList earlierAccount = test::queryRows(file.db(), earlier);
    ASSERT_EQ(earlierAccount.size(), 1);

    open();
    type("TXTCODE", "A12");
    enter();
    ASSERT_EQ(controls().name.text(), "D'Souza Ravi");
    controls().name.setFocus();
    // Selecting the whole name makes the first typed letter replace it; otherwise the new name
    // would be typed into the old one.
    controls().name.selectAll();
    QTest::keyClicks(&controls().name, "Ravi D'Souza");
    controls().save.click();

    EXPECT_EQ(messages->texts(), QStringList()) << "a save says nothing";
    EXPECT_EQ(file.scalar("SELECT NAME FROM \"4AGEN\" WHERE ADNO = 'A12'").toString(),
              "Ravi D'Souza");
    EXPECT_EQ(test::queryRows(file.db(), earlier), earlierAccount);
    EXPECT_EQ(test::tableRows(file, {"LEDGER"}), ledger);
    // The renamed student has an account of its own, in the same group and of the same entry type
    // as the account of a new admission.
    EXPECT_EQ(file.scalar("SELECT AC_GROUP || '/' || ENTRY_TY FROM \"4ACCOUNT\" "
                          "WHERE NAME = 'Ravi D''Souza'")
                  .toString(),
              "Sundry Debtors/STUDENT");
    EXPECT_EQ(controls().name.text(), "") << "the window is cleared for the next admission";
}

// Everything but the birth date is filled, so the blank date is the only cause of the refusal.
// With marks of 55 the honours warning stays away too, leaving exactly one message.
TEST_F(StudentWindowTest, ABlankBirthDateStopsTheSaveAndKeepsTheBoxes)
{
    open({QString(), /*nextNumber=*/true});
    const QString adno = controls().number.text();
    controls().admitted.setFocus();
    static_cast<ui::DateBox*>(&controls().admitted)->setDateText("05/03/2010");
    controls().name.setText("Y");
    controls().course.setText("ARTS");
    controls().honours.setText("HIST");
    controls().honoursMarks.setText("55");
    controls().save.click();

    EXPECT_EQ(messages->texts(), QStringList{school::kBirthDateBlank});
    EXPECT_TRUE(controls().born.hasFocus());
    // The student and the account are counted separately, because a save writes both and a refused
    // one must leave neither behind.
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4AGEN\" WHERE ADNO = ?", {adno}).toInt(), 0);
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4ACCOUNT\" WHERE NAME = 'Y'").toInt(), 0);
    EXPECT_EQ(controls().number.text(), adno);
    EXPECT_EQ(controls().name.text(), "Y") << "the window is not cleared";
    EXPECT_EQ(controls().honoursMarks.text(), "55");
}

TEST_F(StudentWindowTest, AFailedAccountWriteChangesNothingAndKeepsTheWindowAsItWas)
{
    open({"A12"});
    EXPECT_EQ(controls().name.text(), "D'Souza Ravi");
    // AGENO is copied too, since a student's further details are kept there apart from the main
    // row in AGEN.
    const QStringList before = test::tableRows(file, {"AGEN", "AGENO", "ACCOUNT"});
    // The trigger makes every insert into 4ACCOUNT fail with a known text. In SQLite, ABORT undoes
    // only the failing statement, so student rows written earlier in the save would remain unless
    // the save itself takes everything back. That is what the comparison of the three tables
    // checks.
    file.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON \"4ACCOUNT\" "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // An edit that is not yet stored. After the failure it must still be in the box, so that the
    // user can try again without retyping it.
    controls().section.setText("C");
    window->save();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].contains("disk full"));
    EXPECT_EQ(test::tableRows(file, {"AGEN", "AGENO", "ACCOUNT"}), before);
    EXPECT_EQ(controls().section.text(), "C");
    EXPECT_EQ(controls().number.text(), "A12");
}

// Three calls in turn: a user type that is refused before any question, the right type answering
// no, and the right type answering yes. The row count after the second shows that the question
// alone deletes nothing.
TEST_F(StudentWindowTest, OnlyTheSuperAdministratorDeletesAndOnlyAfterYes)
{
    open({"A12"});
    // SADM and SUADM differ by one letter, and only SUADM may delete. The single message shows
    // that the confirmation question is not reached for SADM.
    test::session().USER_TYPE = "SADM";
    window->deleteStudent();
    EXPECT_EQ(messages->texts(), QStringList{"YOU ARE NOT AUTHORISED"});
    messages->clear();
    test::session().USER_TYPE = "SUADM";
    messages->answer(false);
    window->deleteStudent();
    EXPECT_EQ(messages->texts(), QStringList{"DELETE FEE STUDENT DETAILS"});
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4AGEN\"").toInt(), 1);
    messages->clear();
    // The no given above served for one question. None is scripted now and the question counts as
    // answered yes, so the same call deletes the student and empties the number box.
    window->deleteStudent();
    EXPECT_EQ(messages->texts(),
              (QStringList{"DELETE FEE STUDENT DETAILS", school::kStudentDeleted}));
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM \"4AGEN\"").toInt(), 0);
    EXPECT_EQ(controls().number.text(), "");
}

TEST_F(StudentWindowTest, TheWindowFitsA1366By768ScreenAndItsAddressBoxesShowWhatIsTyped)
{
    open();
    // Measured at the size the window asks for, with the frame included, so the title bar counts
    // towards the 728 pixels allowed in height.
    window->resize(window->sizeHint());
    const QSize size = window->frameGeometry().size();
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768 - 40) << "room for the screen's task bar";
    const QString line = QStringLiteral("12, Chinmaya Mission Road, Indiranagar");
    for (const char* name : {"TXTAD1", "TXtad2", "Txtad3", "TXTEMAIL"}) {
        box(name)->setText(line);
        EXPECT_GE(box(name)->width(), box(name)->fontMetrics().horizontalAdvance(line) + 10)
            << name;
    }
}

// Checks which frame holds which control, not where they stand on the screen: the address frame
// must not be a child of the general one, while the roll status frame, the photo and its button
// must be.
TEST_F(StudentWindowTest, GeneralInfoHoldsTheRollStatusFrameAndThePhotoBesideAddressInfo)
{
    open();
    const ui::StudentWindow::Controls c = controls();
    EXPECT_EQ(c.general.title(), "General Info");
    EXPECT_EQ(c.address.title(), "Address Info");
    EXPECT_EQ(c.rollStatus.title(), "Roll Status");
    EXPECT_FALSE(c.general.isAncestorOf(&c.address));
    // The list type is spelled out because the three pointers are of different control types, and
    // a plain braced list could not settle on one.
    for (const QWidget* inside :
         std::initializer_list<const QWidget*>{&c.rollStatus, &c.photo, &c.choosePhoto})
        EXPECT_TRUE(c.general.isAncestorOf(inside)) << inside->objectName().toStdString();
}

TEST_F(StudentWindowTest, TheCourseListOfferedByEnterStandsLowerThanTheOneTypingShows)
{
    open();
    controls().number.setText("5");  // a new admission
    controls().admitted.setFocus();
    controls().course.box()->setFocus();
    const ui::PickList* list = controls().course.list();
    // The top of the box is mapped into the coordinates of the list's parent, so both figures are
    // measured from the same origin. It is computed anew at each call, as the list moves between
    // the two checks.
    const auto below = [&] {
        return list->geometry().top() -
               controls().course.box()->mapTo(list->parentWidget(), QPoint()).y();
    };
    enter();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(below(), ui::px(700)) << "offered by Enter";
    QTest::keyClicks(controls().course.box(), "b");
    EXPECT_EQ(below(), ui::px(550)) << "shown by typing";
}

// Each list has its own size and belongs to the window; typing shows it 550 below its box's
// top, the categories' lists 300 right of their box's left, the course's at its box's left, and
// the list Enter offers on an empty box stands 300 right as well, the course's 700 below its
// box's top. Typing after that does not move the course list sideways.
TEST_F(StudentWindowTest, EachPickListHasItsSizeAndStandsWhereTypingOrEnterPutsIt)
{
    // The fixture stores no fee categories, so without this one the "h" typed below would find
    // nothing.
    test::addCodes(masters::CodeMaster::BrandName, {"HALF"});
    // Distances from the top left corner of the box, before conversion by ui::px. Taking the
    // course row: typing at once puts the list at (0, 550), Enter on the empty box at (300, 700),
    // and typing after that Enter at (300, 550).
    const struct {
        const char* box;
        const char* list;
        const char* typed;
        QSize twips;
        int typedLeft;
        int enterTop;
    } cases[] = {
        {"txtclp", "LIST2", "b", {1335, 1620}, 0, 700},
        {"txtccateg", "LIST3", "s", {1095, 1944}, 300, 550},
        {"txtfcateg", "LIST4", "h", {1335, 1620}, 300, 550},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Each way starts in a fresh window, because where the list stands when typing begins
        // depends on whether Enter has already shown it.
        for (const bool enterFirst : {false, true}) {
            open();
            controls().number.setText("5");  // a new admission
            controls().admitted.setFocus();
            box(c.box)->setFocus();
            const ui::PickList* list = pick(c.box)->list();
            EXPECT_EQ(list->parentWidget(), window.get()) << "drawn over the frame's edge";
            const auto offset = [&] {
                return list->geometry().topLeft() - box(c.box)->mapTo(window.get(), QPoint());
            };
            if (enterFirst) {
                enter();
                ASSERT_TRUE(list->isVisible());
                EXPECT_EQ(offset(), QPoint(ui::px(300), ui::px(c.enterTop))) << "offered by Enter";
                EXPECT_EQ(list->size(), ui::pxSize(c.twips.width(), c.twips.height()));
            }
            QTest::keyClicks(box(c.box), c.typed);
            ASSERT_TRUE(list->isVisible());
            // Typing always sets the height to 550 but keeps the left edge Enter gave, so
            // typedLeft holds only where no Enter came first. This makes a difference for the
            // course list alone.
            const int left = enterFirst ? 300 : c.typedLeft;
            EXPECT_EQ(offset(), QPoint(ui::px(left), ui::px(550)))
                << "typed, Enter first " << enterFirst;
            EXPECT_EQ(list->size(), ui::pxSize(c.twips.width(), c.twips.height()));
        }
    }
}

TEST_F(StudentWindowTest, UpGoesToEachBoxsOwnTargetThePickBoxesIncluded)
{
    open();
    // The recall also fills the admission date. That matters for the first row, since a date box
    // without digits refuses to be left by Up.
    controls().number.setText("A12");  // leaving it recalls the student, and says nothing
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"txtdtA", "TXTCODE"},     {"TXTSECTION", "txtclp"}, {"txtclp", "txtsex"},
                 {"txtccateg", "txtmname"}, {"txtfree", "txtfcateg"}, {"txtfcateg", "txtccateg"},
                 {"TXTAD1", "TXTADM_SUB"},  {"txtrem", "txtbs"}};
    // Each row sets the focus itself, so a wrong target in one row does not carry over into the
    // next.
    for (const auto& c : cases) {
        box(c.from)->setFocus();
        QTest::keyClick(box(c.from), Qt::Key_Up);
        EXPECT_TRUE(box(c.to)->hasFocus()) << c.from << " -> " << c.to;
    }
    controls().number.setFocus();
    QTest::keyClick(&controls().number, Qt::Key_Up);
    EXPECT_TRUE(controls().number.hasFocus()) << "Up from the admission number goes nowhere";
}

TEST_F(StudentWindowTest, ThePhotoIsChosenThroughTheFileChooserAndShownAsItsBoxNamesIt)
{
    const QString picture = file.folder() + QStringLiteral("/ravi.png");
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    QString offered;
    ui::DesktopFiles::setChooser(
        [&](const QString&, const QString& proposed, const QString& filter) {
            offered = filter;
            return proposed.isEmpty() ? picture : QString();
        });
    open();
    QTest::mouseClick(&controls().choosePhoto, Qt::LeftButton);
    EXPECT_TRUE(offered.contains("*.png"));
    EXPECT_EQ(controls().photoPath.text(), picture);
    const QLabel* photo = &controls().photo;
    ASSERT_NE(photo, nullptr);
    EXPECT_FALSE(photo->pixmap().isNull()) << "the chosen picture is shown";
    QTest::mouseClick(&controls().choosePhoto, Qt::LeftButton);
    EXPECT_EQ(controls().photoPath.text(), picture) << "a cancelled choice keeps the picture";
    // The chooser is set for the whole program and captures locals of this test by reference, so
    // it has to be taken out before they go.
    ui::DesktopFiles::setChooser({});
}

// A clerk fills the whole record by Enter alone: each pick box is entered and picked from, the
// course and the fee category by their typed letters, the caste category by the list Enter
// offers.
TEST_F(StudentWindowTest, EnterFromTheAdmissionDateToTheRemarksLandsInEveryBoxInItsOrder)
{
    for (const char* category : {"HOSTEL", "DAY"})
        test::addCodes(masters::CodeMaster::BrandName, QStringList{QString::fromLatin1(category)});
    open();
    controls().number.setText("7");  // a new admission
    controls().admitted.setFocus();
    // Each row's landing box is the next row's starting box, so the table is one unbroken chain.
    // The text is typed first and one Enter follows. For the caste category the "\n" opens the
    // list and that following Enter takes GENERAL; for the course, "bc" finds BCA ahead of BCOM.
    const struct {
        const char* in;
        const char* keys;  // typed before the Enter; "\n" an Enter of its own
        const char* lands;
    } steps[] = {
        {"txtdtA", "05032024", "TXTALTADM"},
        {"TXTALTADM", "", "txtadty"},
        {"txtadty", "", "TXTBDT"},
        {"TXTBDT", "", "txtsex"},
        {"txtsex", "M", "txtclp"},
        {"txtclp", "bc", "TXTSECTION"},
        {"TXTSECTION", "", "TXTROLL"},
        {"TXTROLL", "", "txtname"},
        {"txtname", "Meera K", "txtfname"},
        {"txtfname", "", "txtmname"},
        {"txtmname", "", "txtccateg"},
        {"txtccateg", "\n", "txtfcateg"},
        {"txtfcateg", "d", "txtfree"},
        {"txtfree", "", "txtreason"},
        {"txtreason", "", "txttc"},
        {"txttc", "", "txttcn"},
        {"txttcn", "", "txttcdt"},
        {"txttcdt", "", "txtstruck"},
        {"txtstruck", "", "txtstruckdt"},
        {"txtstruckdt", "", "txtbus"},
        {"txtbus", "", "txtstpg"},
        {"txtstpg", "", "txthsub"},
        {"txthsub", "", "txthper"},
        {"txthper", "", "txtpg"},
        {"txtpg", "", "txtpgper"},
        {"txtpgper", "", "TXTADM_SUB"},
        {"TXTADM_SUB", "", "TXTAD1"},
        {"TXTAD1", "", "TXtad2"},
        {"TXtad2", "", "Txtad3"},
        {"Txtad3", "", "TXTAD4"},
        {"TXTAD4", "", "TXTTEL"},
        {"TXTTEL", "", "TXTFAX"},
        {"TXTFAX", "", "TXTMOBILE"},
        {"TXTMOBILE", "", "TXTEMAIL"},
        {"TXTEMAIL", "", "TXTCP"},
        {"TXTCP", "", "txtfocu"},
        {"txtfocu", "", "txtmocu"},
        {"txtmocu", "", "txtbs"},
        {"txtbs", "", "txtrem"},
    };
    for (const auto& s : steps) {
        // Stops the test at once: after one wrong landing, all later keys would be typed into the
        // wrong boxes.
        ASSERT_TRUE(box(s.in)->hasFocus()) << s.in;
        for (const char* k = s.keys; *k; ++k) {
            // Looked up again for every key, since an Enter among the keys may move the focus.
            QWidget* at = QApplication::focusWidget();
            if (*k == '\n')
                QTest::keyClick(at, Qt::Key_Return);
            else
                QTest::keyClicks(at, QString(QChar::fromLatin1(*k)));
        }
        enter();
        EXPECT_TRUE(box(s.lands)->hasFocus())
            << s.in << " -> " << s.lands << ", but in "
            << qPrintable(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(controls().course.box()->text(), "BCA");
    EXPECT_EQ(controls().caste.box()->text(), "GENERAL")
        << "the list's first name, offered by Enter";
    EXPECT_EQ(controls().feeCategory.box()->text(), "DAY");
    enter();
    EXPECT_EQ(QApplication::focusWidget(), &controls().save) << "the remarks' Enter ends on SAVE";
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
}

TEST_F(StudentWindowTest, AnAdmissionDateWithoutDigitsCannotBeLeftByAnyWayAndSaysSoUnderTheCaption)
{
    // The ways are lambdas without captures, so that they fit a plain function pointer; the
    // fixture is passed in as the argument instead.
    struct Way {
        const char* name;
        void (*leave)(StudentWindowTest&);
    } ways[] = {
        {"Tab", [](StudentWindowTest& t) { QTest::keyClick(&t.controls().admitted, Qt::Key_Tab); }},
        {"a click",
         [](StudentWindowTest& t) { QTest::mouseClick(&t.controls().name, Qt::LeftButton); }},
        {"Up", [](StudentWindowTest& t) { QTest::keyClick(&t.controls().admitted, Qt::Key_Up); }},
        {"Enter",
         [](StudentWindowTest& t) { QTest::keyClick(&t.controls().admitted, Qt::Key_Return); }},
    };
    open();
    // A number no student holds, followed by Enter, leads to the empty admission date, the state
    // in which each way is tried.
    QTest::keyClicks(&controls().number, "7");
    enter();
    ASSERT_TRUE(controls().admitted.hasFocus());
    for (const Way& w : ways) {
        // Cleared before each way, so the comparison also proves that one attempt gives one
        // message and not a second one when the focus comes back.
        messages->clear();
        w.leave(*this);
        EXPECT_EQ(messages->texts(), QStringList{school::kAdmissionDateInvalid}) << w.name;
        for (const ui::ScriptedMessages::Entry& e : messages->entries()) {
            EXPECT_EQ(e.title, "STUDENT MASTER") << w.name;
            EXPECT_EQ(e.icon, ui::Messages::Icon::Information) << w.name;
        }
        EXPECT_TRUE(controls().admitted.hasFocus()) << w.name;
    }
    // 2024 is a leap year, so 29 February is valid and Tab now leaves the box. The digits are
    // typed without slashes.
    QTest::keyClicks(&controls().admitted, "29022024");
    messages->clear();
    QTest::keyClick(&controls().admitted, Qt::Key_Tab);
    EXPECT_TRUE(messages->texts().isEmpty()) << "29/02/2024 is a date";
    EXPECT_FALSE(controls().admitted.hasFocus());
}

TEST_F(StudentWindowTest, EveryActivationGivesTheWindowTheConfiguredPlaceAndSize)
{
    // The settings are shared and taken by reference. Left and top are given different values so
    // that a mix-up of the two would show: pxRect takes the left first, 450, then the top, 300.
    auto& g = test::settings();
    g.s_TOP = 300;
    g.s_LEFT = 450;
    g.s_WIDTH = 19000;
    g.s_height = 11000;
    open();
    const QRect place = ui::pxRect(450, 300, 19000, 11000);
    EXPECT_EQ(window->frameGeometry(), place);
    EXPECT_EQ(test::placeAfterReturn(*window), place);
    // Put back to zero, or windows opened by later tests would take this place and size.
    g.s_TOP = g.s_LEFT = g.s_WIDTH = g.s_height = 0;
}

// Unlike the admission date, an empty name does not hold the cursor when left by Up: the message
// comes and the focus still moves to the roll number. Enter in the same empty box is treated
// differently, as the test for it below shows.
TEST_F(StudentWindowTest, AnEmptyNameLeftByUpSaysSoOnTheWayOut)
{
    open();
    QTest::keyClicks(&controls().number, "7");
    enter();
    QTest::keyClicks(&controls().admitted, "05032024");
    controls().name.setFocus();
    QTest::keyClick(&controls().name, Qt::Key_Up);
    EXPECT_EQ(messages->texts(), QStringList{"Invalid Name Entered, Please Enter Again."});
    EXPECT_TRUE(controls().roll.hasFocus()) << "the focus goes where Up sent it";
}

// A number handed over that no student holds is dropped, not shown as a new admission. The box
// then holds the next free number if one was asked for, here 1, and is empty otherwise; the cursor
// is in the admission date either way.
TEST_F(StudentWindowTest, OpenedOnANumberNoStudentHoldsItFindsNoStudentAndOffersNoSuchNumber)
{
    for (const bool nextNumber : {false, true}) {
        open({"CASH", nextNumber});
        EXPECT_EQ(controls().number.text(), nextNumber ? "1" : "") << nextNumber;
        EXPECT_EQ(controls().name.text(), "") << nextNumber;
        EXPECT_TRUE(controls().admitted.hasFocus()) << nextNumber;
    }
}

// Enter checks the name before moving on, so it gives a message of its own and the cursor stays,
// where Up would have gone on.
TEST_F(StudentWindowTest, EnterInAnEmptyNameBoxSaysSoAndStays)
{
    open();
    QTest::keyClicks(&controls().number, "7");
    enter();
    QTest::keyClicks(&controls().admitted, "05032024");
    controls().name.setFocus();
    enter();
    EXPECT_EQ(messages->texts(), QStringList{school::kStudentNameBlank});
    EXPECT_TRUE(controls().name.hasFocus());
}

// The school windows open side by side: a class taken in one window's class box leaves the
// other's empty box offering its own list at its first Enter, but where both boxes keep their
// mark in the one the name boxes share (the result's admitted class and the course fee's
// course): there the first Enter on the empty course box recalls the list's current course at
// once, none, and the grid takes the focus.
TEST_F(StudentWindowTest, AClassTakenInOneWindowOffersTheOthersListUnlessTheyShareTheMark)
{
    // The values serve as indexes into sides below, so the two must keep the same order.
    enum Box { StudentCourse, ResultClass, ResultAdmittedClass, CourseFeeCourse };
    const struct {
        Box first, second;
        bool offered;  // the second box's first Enter shows its list
    } rows[] = {{StudentCourse, ResultClass, true},
                {ResultClass, StudentCourse, true},
                {ResultAdmittedClass, CourseFeeCourse, false}};
    // The window is activated first because only the active window's box can hold the
    // application's focus, which the checks afterwards read.
    const auto enterIn = [](QWidget* window, QLineEdit* box) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.first << " then " << row.second);
        open();
        controls().number.setText("5");  // a new admission
        controls().admitted.setFocus();
        ui::ResultWindow result;
        ui::CourseFeeWindow fees;
        for (QWidget* w : {static_cast<QWidget*>(&result), static_cast<QWidget*>(&fees)}) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        result.controls().number.setText("NOBODY");  // an empty number box keeps the focus
        struct Side {
            QWidget* window;
            QLineEdit* classBox;
            const ui::PickList* list;
            const char* next;  // where a taken class sends the focus
        };
        // Built anew for each row, since the pointers belong to windows that live for that row
        // only.
        const Side sides[] = {
            {window.get(), controls().course.box(), controls().course.list(), "TXTSECTION"},
            {&result, result.controls().present.box(), result.controls().present.list(),
             "TXTSECTION"},
            {&result, result.controls().admitted.box(), result.controls().admitted.list(),
             "TXTALTADM"},
            {&fees, &fees.controls().course, fees.controls().courses.list(), "MF2"},
        };
        const Side& first = sides[row.first];
        const Side& second = sides[row.second];

        enterIn(first.window, first.classBox);  // offers the list
        // The list is already open from the Enter before, so this one takes its highlighted first
        // name, ARTS, and moves to the next box.
        enterIn(first.window, first.classBox);  // takes its first class
        EXPECT_EQ(first.classBox->text(), "ARTS");
        EXPECT_EQ(QApplication::focusWidget()->objectName(), first.next);

        enterIn(second.window, second.classBox);
        const ui::PickList* list = second.list;
        EXPECT_EQ(second.classBox->text(), "") << "the other window's class is not shown here";
        if (row.offered) {
            EXPECT_TRUE(list->isVisible()) << "its own first Enter offers its list";
            EXPECT_EQ(list->currentRow(), 0);
            EXPECT_EQ(QApplication::focusWidget(), second.classBox);
        } else {
            EXPECT_FALSE(list->isVisible());
            EXPECT_EQ(QApplication::focusWidget()->objectName(), second.next);
        }
        // The window is closed before the mark is put down. The mark lives outside the windows, so
        // without this step one row's Enter would decide what the next row's first Enter does.
        window.reset();
        test::putListMarkDown();  // the next row as the program starts
    }
}

// Z1 has a row in 4AGENO but none in 4AGEN. The number must open as a new admission with those
// details filled in, and saving must add the student without losing them.
TEST_F(StudentWindowTest, ANumberWithOnlyFurtherDetailsIsANewAdmissionShowingThemAndSavesThem)
{
    school::Student a12 = **school::loadStudent(test::workingBooks(), "A12");
    // A12 gets a contact and a third address line so that leftovers would show: after the change
    // to Z1 the contact must be empty and the address must read "Lane 3", not "Old Town".
    a12.DCP = "Mr Rao";
    a12.ADD3 = "Old Town";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), a12, false).saved);
    const QString picture = file.folder() + QStringLiteral("/z1.png");
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(picture));
    // Further details under a number with no admission, as an older file holds them.
    file.exec(
        "INSERT INTO \"4AGENO\" (ADNO, ADD3, ADD4, DTEL, DEMAIL, DPTH) "
        "VALUES ('Z1', 'Lane 3', 'INDIAN', 'T9', 'z1@school.in', ?)",
        {picture});
    open();
    type("TXTCODE", "A12");
    enter();
    ASSERT_EQ(controls().contact.text(), "Mr Rao");

    controls().number.setFocus();
    controls().number.clear();
    QTest::keyClicks(&controls().number, "z1");
    enter();
    const struct {
        const char* box;
        const char* shown;
    } rows[] = {
        {"TXTCODE", "Z1"},  // as the further details store it
        {"Txtad3", "Lane 3"}, {"TXTAD4", "INDIAN"}, {"TXTTEL", "T9"}, {"TXTEMAIL", "z1@school.in"},
        {"TXTCP", ""},  // a column without a value
        {"txtname", ""},      {"TXTAD1", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(box(row.box)->text(), QString::fromLatin1(row.shown)) << row.box;
    EXPECT_EQ(controls().photoPath.text(), picture);
    EXPECT_FALSE(controls().photo.pixmap().isNull()) << "the stored photo is shown";
    EXPECT_TRUE(controls().admitted.hasFocus());
    EXPECT_TRUE(messages->texts().isEmpty());

    // Fills what a save without messages needs and leaves the further details alone, so what is
    // stored for them afterwards can only come from what the recall put in the boxes.
    static_cast<ui::DateBox*>(&controls().admitted)->setDateText("05/03/2010");
    static_cast<ui::DateBox*>(&controls().born)->setDateText("01/05/2004");
    controls().name.setText("Meera K");
    controls().course.setText("ARTS");
    controls().honours.setText("HISTORY");
    controls().honoursMarks.setText("55");
    controls().save.click();
    EXPECT_EQ(file.scalar("SELECT NAME FROM \"4AGEN\" WHERE ADNO = 'Z1'").toString(), "Meera K");
    // In SQL, joining with a NULL gives NULL, so losing any one of the five columns would make the
    // whole comparison fail.
    EXPECT_EQ(file.scalar("SELECT ADD3 || '|' || ADD4 || '|' || DTEL || '|' || DEMAIL || '|' || "
                          "DPTH FROM \"4AGENO\" WHERE ADNO = 'Z1'")
                  .toString(),
              "Lane 3|INDIAN|T9|z1@school.in|" + picture);
}

TEST_F(StudentWindowTest, TheStopBoxIsEmptyWhereTheBusFacilityHoldsNoValue)
{
    // The middle row is the telling one: a stop, GATE 2, is stored, but with no bus facility
    // beside it the stop box stays empty. The last row shows the same stop once the facility holds
    // Y.
    const struct {
        const char* set;  // the stored bus facility and stop
        const char* bus;
        const char* stop;
    } rows[] = {
        {"Dbrem = NULL, dspcat = ' '", "", ""},
        {"Dbrem = NULL, dspcat = 'GATE 2'", "", ""},
        {"Dbrem = 'Y', dspcat = 'GATE 2'", "Y", "GATE 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        file.exec(QStringLiteral("UPDATE \"4AGEN\" SET %1 WHERE ADNO = 'A12'")
                      .arg(QString::fromLatin1(row.set)));
        // The student is loaded both ways, handed over when the window opens and recalled by
        // typing the number, as the rule must hold for each.
        for (const bool handedOver : {false, true}) {
            if (handedOver) {
                open({"A12"});
            } else {
                open();
                type("TXTCODE", "A12");
                enter();
            }
            EXPECT_EQ(controls().bus.text(), QString::fromLatin1(row.bus)) << handedOver;
            EXPECT_EQ(controls().stopage.text(), QString::fromLatin1(row.stop)) << handedOver;
            window.reset();
        }
    }
}
