// Each key of the student master's fee category box txtfcateg and its list LIST4: what the list
// shows and highlights, what the box holds and where the cursor is after the key.
#include "engine/db/database.h"
#include "engine/shell/session.h"
#include "support/pick_drive.h"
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

struct PickRow {
    PickKey key;
    Seen seen;
};

// The student master on fee categories DAY, HALF, HOSTEL and STAFF.
class StudentWindowKeys : public ::testing::Test {
protected:
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    QPointer<QWidget> window;

    StudentWindowKeys()
    {
        EXPECT_TRUE(file.ok());
        test::session().USER_TYPE.clear();
        file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("FCAT")));
        for (const char* category : {"HOSTEL", "STAFF", "DAY", "HALF"})
            file.exec(QStringLiteral("INSERT INTO %1 (FC_NAME) VALUES (?)").arg(db::yt("FCAT")),
                      {QString::fromLatin1(category)});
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

class FeeCategoryPickKeys : public PickKeysTest<StudentWindowKeys> {};

TEST_F(FeeCategoryPickKeys, EachKeyOfTheFeeCategoryListInTheStudentMaster)
{
    const PickRow rows[] = {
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
    for (const PickRow& r : rows) {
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
        box("txtfcateg")->setFocus();  // leaving the number box, which takes the new admission
        QCoreApplication::processEvents();
        box("txtfcateg")->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(focusName(), "txtfcateg") << messages->texts().join(u',').toStdString();
        const QStringList before = entries(list("LIST4"));
        ASSERT_EQ(before, (QStringList{"DAY", "HALF", "HOSTEL", "STAFF"}));
        messages->clear();
        pressPickKey(r.key, PickTexts{"h", "ho", "ho", "d"}, list("LIST4"));
        QCoreApplication::processEvents();
        expectSeen(w, "txtfcateg", "LIST4", r.seen, before, messages->texts());
        if (!w.isNull())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
