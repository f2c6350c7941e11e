// Each key of the student master's course and caste category boxes and their lists: what the
// list shows and highlights, what the box holds and where the cursor is after the key. Esc in
// a box closes the window without a question.
#include "engine/db/database.h"
#include "support/pick_keys.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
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
class StudentWindowKeys : public ::testing::Test {
protected:
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    QPointer<ui::StudentWindow> window;

    StudentWindowKeys()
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
    QLineEdit* box(const char* name) const { return window->box(name); }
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

class StudentPickKeys : public PickKeysTest<StudentWindowKeys> {};

TEST_F(StudentPickKeys, EachKeyOfTheCourseAndCasteListsInTheStudentMaster)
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
    // differs: the hidden list shown, src/ui/editions/school/student_window.cpp:298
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
    // differs: Up on the first entry goes back to the box, src/ui/kit/pick_box.cpp:53, not kept
    // in the list at src/ui/editions/school/student_window.cpp:292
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
        window = new ui::StudentWindow(opening);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> w = window.data();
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

}  // namespace
}  // namespace lekha::test
