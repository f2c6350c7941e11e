// Each key of the school windows' pick lists, the student master's course, caste category and
// fee category lists, the course fee window's course list and the result entry window's class
// lists: what the list shows and highlights, what the box holds and where the cursor is after
// the key.
#include "engine/base/session.h"
#include "engine/db/database.h"
#include "support/code_masters.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/result_window.h"
#include "ui/editions/school/student_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace lekha::test {
namespace {

struct Box {
    const char* box;
    const char* list;
    const char* letter;  // begins a name
    const char* longer;  // begins another name, one letter more than Backspace leaves
    const char* first;   // the first name's letter
};

// Courses ARTS, BCA, BCOM; caste categories GENERAL, OBC, SC, ST.
const Box kCourse{"txtclp", "LIST2", "b", "bco", "a"};
const Box kCaste{"txtccateg", "LIST3", "s", "st", "g"};

struct PickRow {
    const Box* box;
    PickKey key;
    Seen seen;
};

// The window and its controls, as the key tables read them.
class SchoolWindowKeys : public ::testing::Test {
protected:
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    QPointer<QWidget> window;

    SchoolWindowKeys()
    {
        EXPECT_TRUE(file.ok());
        test::session().USER_TYPE.clear();
        for (const char* course : {"BCOM", "ARTS", "BCA"})
            addCodes(masters::CodeMaster::PaymentType, QStringList{QString::fromLatin1(course)});
        for (const char* caste : {"ST", "GENERAL", "SC", "OBC"})
            addCodes(masters::CodeMaster::SaleType, QStringList{QString::fromLatin1(caste)});
        for (const char* category : {"HOSTEL", "STAFF", "DAY", "HALF"})
            addCodes(masters::CodeMaster::BrandName, QStringList{QString::fromLatin1(category)});
        messages->setDefaultAnswer(false);
    }
    QLineEdit* box(const char* name) const
    {
        return window->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QAbstractItemView* list(const char* name) const
    {
        return window->findChild<ui::PickList*>(QString::fromLatin1(name));
    }
    static QString focusName()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
    static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
    static void keys(const QString& text)
    {
        for (QChar c : text) {
            if (c == u'\n')
                key(Qt::Key_Return);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
        }
    }
};

class SchoolPickKeys : public PickKeysTest<SchoolWindowKeys> {};

TEST_F(SchoolPickKeys, EachKeyOfTheCourseAndCasteListsInTheStudentMaster)
{
    std::vector<PickRow> rows;
    auto both = [&](PickKey k, Seen seen) {
        for (const Box* b : {&kCourse, &kCaste})
            rows.push_back({b, k, seen});
    };
    both(PickKey::EnterEmpty, {true, "#0", "", nullptr});
    // The second Enter takes the first name: the course on to the section, the caste category
    // to the fee category.
    rows.push_back({&kCourse, PickKey::EnterEmptyTwice, {false, nullptr, "ARTS", "TXTSECTION"}});
    rows.push_back({&kCaste, PickKey::EnterEmptyTwice, {false, nullptr, "GENERAL", "txtfcateg"}});
    // Typing finds the first name that begins with the text; Backspace makes no search.
    rows.push_back({&kCourse, PickKey::Letters, {true, "BCA", "b", nullptr}});
    rows.push_back({&kCaste, PickKey::Letters, {true, "SC", "s", nullptr}});
    rows.push_back({&kCourse, PickKey::Refused, {true, "BCA", "b", nullptr}});
    rows.push_back({&kCaste, PickKey::Refused, {true, "SC", "s", nullptr}});
    rows.push_back({&kCourse, PickKey::Backspace, {true, "BCOM", "bc", nullptr}});
    rows.push_back({&kCaste, PickKey::Backspace, {true, "ST", "s", nullptr}});
    rows.push_back({&kCourse, PickKey::TypedEnter, {false, nullptr, "BCOM", "TXTSECTION"}});
    rows.push_back({&kCaste, PickKey::TypedEnter, {false, nullptr, "ST", "txtfcateg"}});
    both(PickKey::Esc, {std::nullopt, nullptr, nullptr, "closed"});
    rows.push_back({&kCourse, PickKey::Up, {false, nullptr, "", "txtsex"}});
    rows.push_back({&kCaste, PickKey::Up, {false, nullptr, "", "txtmname"}});
    // Down on a hidden list moves its highlight only, the cursor staying in the box.
    both(PickKey::DownHidden, {false, "#1", "", nullptr});
    rows.push_back({&kCourse, PickKey::DownShown, {true, "BCA", "a", "LIST2"}});
    rows.push_back({&kCaste, PickKey::DownShown, {true, "OBC", "g", "LIST3"}});
    rows.push_back({&kCourse, PickKey::ListEnter, {false, nullptr, "BCA", "TXTSECTION"}});
    rows.push_back({&kCaste, PickKey::ListEnter, {false, nullptr, "OBC", "txtfcateg"}});
    // Enter is the list's only key; the others are the list's own, Esc doing nothing.
    rows.push_back({&kCourse, PickKey::ListEsc, {true, "BCA", "a", "LIST2"}});
    rows.push_back({&kCaste, PickKey::ListEsc, {true, "OBC", "g", "LIST3"}});
    rows.push_back({&kCourse, PickKey::ListLetter, {true, nullptr, "a", "LIST2"}});
    rows.push_back({&kCaste, PickKey::ListLetter, {true, nullptr, "g", "LIST3"}});
    rows.push_back({&kCourse, PickKey::ListBackspace, {true, "BCA", "a", "LIST2"}});
    rows.push_back({&kCaste, PickKey::ListBackspace, {true, "OBC", "g", "LIST3"}});
    rows.push_back({&kCourse, PickKey::ListUpAtFirst, {true, "#0", "a", "LIST2"}});
    rows.push_back({&kCaste, PickKey::ListUpAtFirst, {true, "#0", "g", "LIST3"}});
    rows.push_back({&kCourse, PickKey::ListDownAtLast, {true, "#last", "a", "LIST2"}});
    rows.push_back({&kCaste, PickKey::ListDownAtLast, {true, "#last", "g", "LIST3"}});
    rows.push_back({&kCourse, PickKey::Click, {true, "#2", "", "LIST2"}});
    rows.push_back({&kCaste, PickKey::Click, {true, "#2", "", "LIST3"}});

    for (const PickRow& r : rows) {
        const Box& b = *r.box;
        SCOPED_TRACE(std::string(b.box) + " key " + std::to_string(static_cast<int>(r.key)));
        // A new admission: the next number drawn, the boxes empty.
        ui::StudentOpening opening;
        opening.nextNumber = true;
        auto* student = new ui::StudentWindow(opening);
        window = student;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> w = window;
        box(b.box)->setFocus();  // leaving the number box, which takes the new admission
        QCoreApplication::processEvents();
        box(b.box)->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(focusName(), b.box) << messages->texts().join(u',').toStdString();
        const QStringList before = entries(list(b.list));
        ASSERT_GE(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        pressPickKey(r.key, PickTexts{b.letter, b.longer, b.longer, b.first}, list(b.list));
        QCoreApplication::processEvents();
        Seen seen = r.seen;
        if (!seen.focus)
            seen.focus = b.box;  // the cursor stays in the box
        expectSeen(w, b.box, b.list, seen, before, messages->texts());
        if (!w.isNull())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct CourseRow {
    PickKey key;
    Seen seen;
};

TEST_F(SchoolPickKeys, EachKeyOfTheCourseListInTheCourseFeeWindow)
{
    const CourseRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        // The second Enter recalls the first course, on to its fee heads.
        {PickKey::EnterEmptyTwice, {false, nullptr, "ARTS", "MF2"}},
        {PickKey::Letters, {true, "BCA", "b", "TXTNAME"}},
        // A letter no course continues is dropped, the list back on its first course.
        {PickKey::Refused, {true, "#0", "b", "TXTNAME"}},
        {PickKey::Backspace, {true, "BCOM", "bc", "TXTNAME"}},
        {PickKey::TypedEnter, {false, nullptr, "BCOM", "MF2"}},
        // Esc is a character no course holds: dropped the same way, nothing asked.
        {PickKey::Esc, {true, "#0", "b", "TXTNAME"}},
        {PickKey::Up, {std::nullopt, nullptr, "", "TXTNAME"}},
        {PickKey::DownShown, {true, "BCA", "a", "wlist"}},
        {PickKey::ListEnter, {false, nullptr, "BCA", "MF2"}},
        // Enter is the list's only key; the others are the list's own.
        {PickKey::ListEsc, {true, "BCA", "a", "wlist"}},
        {PickKey::ListLetter, {true, nullptr, "a", "wlist"}},
        {PickKey::ListBackspace, {true, "BCA", "a", "wlist"}},
        {PickKey::ListUpAtFirst, {true, "#0", "a", "wlist"}},
        {PickKey::ListDownAtLast, {true, "#last", "a", "wlist"}},
        {PickKey::Click, {true, "#2", "", "wlist"}},
    };
    for (const CourseRow& r : rows) {
        SCOPED_TRACE("course key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        auto* fees = new ui::CourseFeeWindow();
        window = fees;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> w = window;
        fees->controls().course.setFocus();
        const QStringList before = entries(fees->controls().courses.list());
        ASSERT_EQ(before, (QStringList{"ARTS", "BCA", "BCOM"}));
        messages->clear();
        pressPickKey(r.key, PickTexts{"b", "bco", "bco", "a"}, fees->controls().courses.list());
        QCoreApplication::processEvents();
        expectSeen(w, "TXTNAME", "wlist", r.seen, before, messages->texts());
        if (!w.isNull())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SchoolPickKeys, EachKeyOfTheFeeCategoryListInTheStudentMaster)
{
    // Fee categories DAY, HALF, HOSTEL, STAFF.
    const CourseRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "txtfcateg"}},
        // The second Enter takes the first category, on to the free or half free box.
        {PickKey::EnterEmptyTwice, {false, nullptr, "DAY", "txtfree"}},
        {PickKey::Letters, {true, "HALF", "h", "txtfcateg"}},
        {PickKey::Refused, {true, "HALF", "h", "txtfcateg"}},
        // Backspace makes no search.
        {PickKey::Backspace, {true, "HOSTEL", "h", "txtfcateg"}},
        {PickKey::TypedEnter, {false, nullptr, "HOSTEL", "txtfree"}},
        // Esc shuts the window, nothing asked.
        {PickKey::Esc, {std::nullopt, nullptr, nullptr, "closed"}},
        {PickKey::Up, {false, nullptr, "", "txtccateg"}},
        // Down on a hidden list moves its highlight only, the cursor staying in the box.
        {PickKey::DownHidden, {false, "#1", "", "txtfcateg"}},
        {PickKey::DownShown, {true, "HALF", "d", "LIST4"}},
        {PickKey::ListEnter, {false, nullptr, "HALF", "txtfree"}},
        // Enter is the list's only key; the others are the list's own, Esc doing nothing.
        {PickKey::ListEsc, {true, "HALF", "d", "LIST4"}},
        {PickKey::ListLetter, {true, nullptr, "d", "LIST4"}},
        {PickKey::ListBackspace, {true, "HALF", "d", "LIST4"}},
        // The arrows are the list's own: Up on the first entry stays there.
        {PickKey::ListUpAtFirst, {true, "#0", "d", "LIST4"}},
        {PickKey::ListDownAtLast, {true, "#last", "d", "LIST4"}},
        {PickKey::Click, {true, "#2", "", "LIST4"}},
    };
    for (const CourseRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        // A new admission: the next number drawn, the boxes empty.
        ui::StudentOpening opening;
        opening.nextNumber = true;
        auto* student = new ui::StudentWindow(opening);
        window = student;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> w = window;
        student->controls().feeCategory.box()->setFocus();  // leaving the number box, which takes
                                                            // the new admission
        QCoreApplication::processEvents();
        student->controls().feeCategory.box()->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(focusName(), "txtfcateg") << messages->texts().join(u',').toStdString();
        const QStringList before = entries(student->controls().feeCategory.list());
        ASSERT_EQ(before, (QStringList{"DAY", "HALF", "HOSTEL", "STAFF"}));
        messages->clear();
        pressPickKey(r.key, PickTexts{"h", "ho", "ho", "d"},
                     student->controls().feeCategory.list());
        QCoreApplication::processEvents();
        expectSeen(w, "txtfcateg", "LIST4", r.seen, before, messages->texts());
        if (!w.isNull())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct ClassBox {
    const char* box;
    const char* list;
    const char* next;  // where a class taken, and Up, send the cursor
};

// The result entry window's class boxes.
const ClassBox kAdmitted{"TXTCLA", "LISTCLA", "TXTALTADM"};
const ClassBox kPresent{"txtclp", "LISTCLP", "TXTSECTION"};

TEST_F(SchoolPickKeys, EachKeyOfTheClassListsInTheResultEntryWindow)
{
    // The rows hold for both boxes; "next" stands for the box's next box.
    const CourseRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", nullptr}},
        {PickKey::EnterEmptyTwice, {false, nullptr, "ARTS", "next"}},
        // Typing never finds the first entry.
        {PickKey::Letters, {true, "BCA", "b", nullptr}},
        {PickKey::Refused, {true, "BCA", "b", nullptr}},
        // Backspace makes no search: the highlight stays.
        {PickKey::Backspace, {true, "BCOM", "bc", nullptr}},
        {PickKey::TypedEnter, {false, nullptr, "BCOM", "next"}},
        // Esc is one more character no class continues: refused, nothing asked.
        {PickKey::Esc, {true, "BCA", "b", nullptr}},
        // Up goes on to the next box, as a class taken does.
        {PickKey::Up, {false, nullptr, "", "next"}},
        // Down lights the entry after the one matched last; a hidden list takes no focus.
        {PickKey::DownHidden, {false, "#1", "", nullptr}},
        {PickKey::DownShown, {true, "BCOM", "b", "list"}},
        {PickKey::ListEnter, {false, nullptr, "BCOM", "next"}},
        // Enter is the list's only key; the others are the list's own.
        {PickKey::ListEsc, {true, "BCOM", "b", "list"}},
        {PickKey::ListLetter, {true, nullptr, "b", "list"}},
        {PickKey::ListBackspace, {true, "BCOM", "b", "list"}},
        {PickKey::ListUpAtFirst, {true, "#0", "b", "list"}},
        {PickKey::ListDownAtLast, {true, "#last", "b", "list"}},
        // A click lights its entry and puts the cursor on the list.
        {PickKey::Click, {true, "#2", "", "list"}},
    };
    for (const ClassBox* b : {&kAdmitted, &kPresent})
        for (const CourseRow& r : rows) {
            SCOPED_TRACE(std::string(b->box) + " key " + std::to_string(static_cast<int>(r.key)));
            shell::pickListOpen() = false;  // as the program starts
            auto* result = new ui::ResultWindow;
            window = result;
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QPointer<QWidget> w = window;
            result->controls().number.setText(
                QStringLiteral("NOBODY"));  // a number the box lets go of
            box(b->box)->setFocus();
            QCoreApplication::processEvents();
            ASSERT_EQ(focusName(), b->box);
            ASSERT_EQ(box(b->box)->text(), "");
            const QStringList before = entries(list(b->list));
            ASSERT_EQ(before, (QStringList{"ARTS", "BCA", "BCOM"}));
            messages->clear();
            pressPickKey(r.key, PickTexts{"b", "bco", "bco", "b"}, list(b->list));
            QCoreApplication::processEvents();
            Seen seen = r.seen;
            const QByteArray where = seen.focus ? QByteArray(seen.focus) : QByteArray();
            seen.focus = !seen.focus       ? b->box
                         : where == "next" ? b->next
                         : where == "list" ? b->list
                                           : seen.focus;
            expectSeen(w, b->box, b->list, seen, before, messages->texts());
            if (!w.isNull())
                w->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

}  // namespace
}  // namespace lekha::test
