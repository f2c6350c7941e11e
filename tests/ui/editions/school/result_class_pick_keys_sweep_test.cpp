// Each key of the result entry window's class boxes, the admitted class TXTCLA with its list
// LISTCLA and the present class txtclp with its list LISTCLP, on the classes I, II, III and IV:
// what the list shows and highlights, what the box holds and where the cursor is after the key.
#include "engine/shell/session.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/editions/school/result_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace lekha::test {
namespace {

struct ClassBox {
    const char* box;
    const char* list;
    const char* next;  // where a class taken, and Up, send the cursor
};

const ClassBox kAdmitted{"TXTCLA", "LISTCLA", "TXTALTADM"};
const ClassBox kPresent{"txtclp", "LISTCLP", "TXTSECTION"};

struct PickRow {
    PickKey key;
    Seen seen;
};

class ResultWindowKeys : public ::testing::Test {
protected:
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    QPointer<QWidget> window;

    ResultWindowKeys()
    {
        EXPECT_TRUE(file.ok());
        file.exec("DELETE FROM TBL");
        for (const char* name : {"IV", "I", "III", "II"})
            file.exec("INSERT INTO TBL (TBL_NAME) VALUES (?)", {QString::fromLatin1(name)});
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
};

class ResultClassPickKeys : public PickKeysTest<ResultWindowKeys> {};

TEST_F(ResultClassPickKeys, EachKeyOfTheClassListsInTheResultEntryWindow)
{
    // The rows hold for both boxes; "next" stands for the box's next box.
    const PickRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", nullptr}},
        {PickKey::EnterEmptyTwice, {false, nullptr, "I", "next"}},
        // Typing never finds the first entry.
        {PickKey::Letters, {true, "II", "i", nullptr}},
        {PickKey::Refused, {true, "II", "i", nullptr}},
        // Backspace makes no search: the highlight stays.
        {PickKey::Backspace, {true, "IV", "i", nullptr}},
        {PickKey::TypedEnter, {false, nullptr, "IV", "next"}},
        // Esc is one more character no class continues: refused, nothing asked.
        {PickKey::Esc, {true, "II", "i", nullptr}},
        // Up goes on to the next box, as a class taken does.
        {PickKey::Up, {false, nullptr, "", "next"}},
        // Down lights the entry after the one matched last; a hidden list takes no focus.
        {PickKey::DownHidden, {false, "#1", "", nullptr}},
        {PickKey::DownShown, {true, "III", "i", "list"}},
        {PickKey::ListEnter, {false, nullptr, "III", "next"}},
        // Enter is the list's only key; the others are the list's own.
        {PickKey::ListEsc, {true, "III", "i", "list"}},
        {PickKey::ListLetter, {true, nullptr, "i", "list"}},
        {PickKey::ListBackspace, {true, "III", "i", "list"}},
        {PickKey::ListUpAtFirst, {true, "#0", "i", "list"}},
        {PickKey::ListDownAtLast, {true, "#last", "i", "list"}},
        // A click lights its entry and puts the cursor on the list.
        {PickKey::Click, {true, "#2", "", "list"}},
    };
    for (const ClassBox* b : {&kAdmitted, &kPresent})
        for (const PickRow& r : rows) {
            SCOPED_TRACE(std::string(b->box) + " key " + std::to_string(static_cast<int>(r.key)));
            shell::pickListOpen() = false;  // as the program starts
            auto* result = new ui::ResultWindow;
            window = result;
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QPointer<QWidget> w = window;
            box("TXTCODE")->setText(QStringLiteral("NOBODY"));  // a number the box lets go of
            box(b->box)->setFocus();
            QCoreApplication::processEvents();
            ASSERT_EQ(focusName(), b->box);
            ASSERT_EQ(box(b->box)->text(), "");
            const QStringList before = entries(list(b->list));
            ASSERT_EQ(before, (QStringList{"I", "II", "III", "IV"}));
            messages->clear();
            pressPickKey(r.key, PickTexts{"i", "iv", "iv", "i"}, list(b->list));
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
