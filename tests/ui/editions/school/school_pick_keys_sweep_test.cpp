// Each key of the school windows' pick lists, the student master's course and caste category
// lists and the course fee window's course list: what the list shows and highlights, what the
// box holds and where the cursor is after the key.
#include "engine/db/database.h"
#include "engine/shell/session.h"
#include "support/pick_keys.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/student_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace lekha::test {
namespace {

enum class Pick {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letter,           // a letter
    Refused,          // and "x"
    Backspace,        // a longer text, Backspace
    TypedEnter,       // that text and Enter
    Esc,              // a letter, Esc
    Up,               // Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // the first name's letter, Down
    ListEnter,        // and Enter in the list
    ListEsc,          // in the list, Esc
    ListLetter,       // in the list, "z"
    ListBackspace,    // in the list, Backspace
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    Click,            // the list opened by Enter, a click on its third entry
};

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
    Pick key;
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
        file.exec("DELETE FROM TBL");
        for (const char* course : {"BCOM", "ARTS", "BCA"})
            file.exec("INSERT INTO TBL (TBL_NAME) VALUES (?)", {QString::fromLatin1(course)});
        file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("CCAT")));
        for (const char* caste : {"ST", "GENERAL", "SC", "OBC"})
            file.exec(QStringLiteral("INSERT INTO %1 (CC_NAME) VALUES (?)").arg(db::yt("CCAT")),
                      {QString::fromLatin1(caste)});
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
    auto both = [&](Pick k, Seen seen) {
        for (const Box* b : {&kCourse, &kCaste})
            rows.push_back({b, k, seen});
    };
    both(Pick::EnterEmpty, {true, "#0", "", nullptr});
    // The second Enter takes the first name: the course on to the section, the caste category
    // to the fee category.
    rows.push_back({&kCourse, Pick::EnterEmptyTwice, {false, nullptr, "ARTS", "TXTSECTION"}});
    rows.push_back({&kCaste, Pick::EnterEmptyTwice, {false, nullptr, "GENERAL", "txtfcateg"}});
    // Typing finds the first name that begins with the text; Backspace makes no search.
    rows.push_back({&kCourse, Pick::Letter, {true, "BCA", "b", nullptr}});
    rows.push_back({&kCaste, Pick::Letter, {true, "SC", "s", nullptr}});
    rows.push_back({&kCourse, Pick::Refused, {true, "BCA", "b", nullptr}});
    rows.push_back({&kCaste, Pick::Refused, {true, "SC", "s", nullptr}});
    rows.push_back({&kCourse, Pick::Backspace, {true, "BCOM", "bc", nullptr}});
    rows.push_back({&kCaste, Pick::Backspace, {true, "ST", "s", nullptr}});
    rows.push_back({&kCourse, Pick::TypedEnter, {false, nullptr, "BCOM", "TXTSECTION"}});
    rows.push_back({&kCaste, Pick::TypedEnter, {false, nullptr, "ST", "txtfcateg"}});
    both(Pick::Esc, {std::nullopt, nullptr, nullptr, "closed"});
    rows.push_back({&kCourse, Pick::Up, {false, nullptr, "", "txtsex"}});
    rows.push_back({&kCaste, Pick::Up, {false, nullptr, "", "txtmname"}});
    // Down on a hidden list moves its highlight only, the cursor staying in the box.
    // differs (both rows): the list shown, src/ui/editions/school/student_window.cpp:298
    both(Pick::DownHidden, {false, "#1", "", nullptr});
    rows.push_back({&kCourse, Pick::DownShown, {true, "BCA", "a", "LIST2"}});
    rows.push_back({&kCaste, Pick::DownShown, {true, "OBC", "g", "LIST3"}});
    rows.push_back({&kCourse, Pick::ListEnter, {false, nullptr, "BCA", "TXTSECTION"}});
    rows.push_back({&kCaste, Pick::ListEnter, {false, nullptr, "OBC", "txtfcateg"}});
    // Enter is the list's only key; the others are the list's own, Esc doing nothing.
    rows.push_back({&kCourse, Pick::ListEsc, {true, "BCA", "a", "LIST2"}});
    rows.push_back({&kCaste, Pick::ListEsc, {true, "OBC", "g", "LIST3"}});
    rows.push_back({&kCourse, Pick::ListLetter, {true, nullptr, "a", "LIST2"}});
    rows.push_back({&kCaste, Pick::ListLetter, {true, nullptr, "g", "LIST3"}});
    rows.push_back({&kCourse, Pick::ListBackspace, {true, "BCA", "a", "LIST2"}});
    rows.push_back({&kCaste, Pick::ListBackspace, {true, "OBC", "g", "LIST3"}});
    // differs (both rows): Up on the first entry goes back to the box, pick_box.cpp:53, not
    // kept in the list at src/ui/editions/school/student_window.cpp:292
    rows.push_back({&kCourse, Pick::ListUpAtFirst, {true, "#0", "a", "LIST2"}});
    rows.push_back({&kCaste, Pick::ListUpAtFirst, {true, "#0", "g", "LIST3"}});
    rows.push_back({&kCourse, Pick::ListDownAtLast, {true, "#last", "a", "LIST2"}});
    rows.push_back({&kCaste, Pick::ListDownAtLast, {true, "#last", "g", "LIST3"}});
    rows.push_back({&kCourse, Pick::Click, {true, "#2", "", "LIST2"}});
    rows.push_back({&kCaste, Pick::Click, {true, "#2", "", "LIST3"}});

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
        auto intoList = [&] {
            keys(QString::fromLatin1(b.first));
            key(Qt::Key_Down);
        };
        messages->clear();
        switch (r.key) {
            case Pick::EnterEmpty:
                keys("\n");
                break;
            case Pick::EnterEmptyTwice:
                keys("\n\n");
                break;
            case Pick::Letter:
                keys(QString::fromLatin1(b.letter));
                break;
            case Pick::Refused:
                keys(QString::fromLatin1(b.letter) + u'x');
                break;
            case Pick::Backspace:
                keys(QString::fromLatin1(b.longer));
                key(Qt::Key_Backspace);
                break;
            case Pick::TypedEnter:
                keys(QString::fromLatin1(b.longer) + u'\n');
                break;
            case Pick::Esc:
                keys(QString::fromLatin1(b.letter));
                key(Qt::Key_Escape);
                break;
            case Pick::Up:
                key(Qt::Key_Up);
                break;
            case Pick::DownHidden:
                key(Qt::Key_Down);
                break;
            case Pick::DownShown:
                intoList();
                break;
            case Pick::ListEnter:
                intoList();
                key(Qt::Key_Return);
                break;
            case Pick::ListEsc:
                intoList();
                key(Qt::Key_Escape);
                break;
            case Pick::ListLetter:
                intoList();
                keys("z");
                break;
            case Pick::ListBackspace:
                intoList();
                key(Qt::Key_Backspace);
                break;
            case Pick::ListUpAtFirst:
                intoList();
                while (focusName() == b.list && highlightedRow(list(b.list)) > 0)
                    key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Pick::ListDownAtLast:
                intoList();
                while (focusName() == b.list && highlightedRow(list(b.list)) < before.size() - 1)
                    key(Qt::Key_Down);  // onto the last entry
                key(Qt::Key_Down);
                break;
            case Pick::Click:
                keys("\n");
                clickEntry(b.list, 2);
                break;
        }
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

enum class Course {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letter,           // "b"
    Refused,          // "bx"
    Backspace,        // "bco", Backspace
    TypedEnter,       // "bco" and Enter
    Esc,              // "b", Esc
    Up,               // Up
    DownShown,        // "a", Down
    ListEnter,        // and Enter in the list
    ListEsc,          // in the list, Esc
    ListLetter,       // in the list, "z"
    ListBackspace,    // in the list, Backspace
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    Click,            // the list opened by Enter, a click on its third entry
};

struct CourseRow {
    Course key;
    Seen seen;
};

TEST_F(SchoolPickKeys, EachKeyOfTheCourseListInTheCourseFeeWindow)
{
    const CourseRow rows[] = {
        {Course::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        // The second Enter recalls the first course, on to its fee heads.
        {Course::EnterEmptyTwice, {false, nullptr, "ARTS", "MF2"}},
        {Course::Letter, {true, "BCA", "b", "TXTNAME"}},
        // A letter no course continues is dropped, the list back on its first course.
        {Course::Refused, {true, "#0", "b", "TXTNAME"}},
        {Course::Backspace, {true, "BCOM", "bc", "TXTNAME"}},
        {Course::TypedEnter, {false, nullptr, "BCOM", "MF2"}},
        // Esc is a character no course holds: dropped the same way, nothing asked.
        // differs: Esc is no typed character there, src/ui/editions/school/course_fee_window.cpp:83
        {Course::Esc, {true, "#0", "b", "TXTNAME"}},
        {Course::Up, {std::nullopt, nullptr, "", "TXTNAME"}},
        {Course::DownShown, {true, "BCA", "a", "wlist"}},
        {Course::ListEnter, {false, nullptr, "BCA", "MF2"}},
        // Enter is the list's only key; the others are the list's own.
        {Course::ListEsc, {true, "BCA", "a", "wlist"}},
        {Course::ListLetter, {true, nullptr, "a", "wlist"}},
        {Course::ListBackspace, {true, "BCA", "a", "wlist"}},
        // differs: Up on the first entry goes back to the box, src/ui/kit/pick_box.cpp:53, not
        // kept in the list at src/ui/editions/school/course_fee_window.cpp:83
        {Course::ListUpAtFirst, {true, "#0", "a", "wlist"}},
        {Course::ListDownAtLast, {true, "#last", "a", "wlist"}},
        {Course::Click, {true, "#2", "", "wlist"}},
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
        box("TXTNAME")->setFocus();
        const QStringList before = entries(list("wlist"));
        ASSERT_EQ(before, (QStringList{"ARTS", "BCA", "BCOM"}));
        auto intoList = [&] {
            keys("a");
            key(Qt::Key_Down);
        };
        messages->clear();
        switch (r.key) {
            case Course::EnterEmpty:
                keys("\n");
                break;
            case Course::EnterEmptyTwice:
                keys("\n\n");
                break;
            case Course::Letter:
                keys("b");
                break;
            case Course::Refused:
                keys("bx");
                break;
            case Course::Backspace:
                keys("bco");
                key(Qt::Key_Backspace);
                break;
            case Course::TypedEnter:
                keys("bco\n");
                break;
            case Course::Esc:
                keys("b");
                key(Qt::Key_Escape);
                break;
            case Course::Up:
                key(Qt::Key_Up);
                break;
            case Course::DownShown:
                intoList();
                break;
            case Course::ListEnter:
                intoList();
                key(Qt::Key_Return);
                break;
            case Course::ListEsc:
                intoList();
                key(Qt::Key_Escape);
                break;
            case Course::ListLetter:
                intoList();
                keys("z");
                break;
            case Course::ListBackspace:
                intoList();
                key(Qt::Key_Backspace);
                break;
            case Course::ListUpAtFirst:
                intoList();
                while (focusName() == u"wlist" && highlightedRow(list("wlist")) > 0)
                    key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Course::ListDownAtLast:
                intoList();
                while (focusName() == u"wlist" && highlightedRow(list("wlist")) < before.size() - 1)
                    key(Qt::Key_Down);  // onto the last entry
                key(Qt::Key_Down);
                break;
            case Course::Click:
                keys("\n");
                clickEntry("wlist", 2);
                break;
        }
        QCoreApplication::processEvents();
        expectSeen(w, "TXTNAME", "wlist", r.seen, before, messages->texts());
        if (!w.isNull())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
