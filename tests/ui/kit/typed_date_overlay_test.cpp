/*
 * Types dates into a line edit laid over a date box and checks what Enter makes of them. The
 * overlay's position decides which box Enter fills, so the tests set or move its geometry before
 * typing. A good date goes to the box beneath, which takes the focus; an impossible one gives a
 * message and leaves the overlay in use. The typed text is kept in strings of the window, or in
 * the overlay's own when none are given.
 */
#include "ui/kit/typed_date_overlay.h"

#include "ui/kit/date_box.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;

namespace {

// A date window whose overlay lies over its start-date box.
struct DateForm : QWidget {
    // Both strings are handed to the overlay, which writes to them as keys arrive, so they must
    // live as long as it does.
    QString typed;     // what the window gives as TYPED_DATE
    QString lastDate;  // and as TYPED_DATE2
    DateBox* start = new DateBox(this);
    QLineEdit* overlay = new QLineEdit(this);
    DateForm()
    {
        start->setGeometry(20, 20, 100, 24);
        // The same rectangle as the start box, since Enter acts only when the overlay lies over a
        // date box.
        overlay->setGeometry(start->geometry());
        new TypedDateOverlay(overlay, typed, lastDate, start);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        // Brings the overlay to the front of its siblings, above the box it covers.
        overlay->raise();
        overlay->setFocus();
    }
};

}  // namespace

TEST(TypedDateOverlay, TypedDigitsBecomeTheStartDate)
{
    DateForm form;
    QTest::keyClicks(form.overlay, QStringLiteral("15x05"));
    EXPECT_EQ(form.overlay->text(), "1505") << "letters never reach the typed text";
    QTest::keyClick(form.overlay, Qt::Key_Return);
    // 1505 is read as day 15, month 05, and the missing year is taken from today's date.
    const QString expected = QStringLiteral("15/05/%1").arg(QDate::currentDate().year());
    EXPECT_EQ(form.start->dateText(), expected);
    EXPECT_EQ(form.lastDate, expected);
    EXPECT_FALSE(form.overlay->isVisible());
    EXPECT_TRUE(form.start->hasFocus());
}

TEST(TypedDateOverlay, AnImpossibleDateKeepsTheOverlayAndItsText)
{
    DateForm form;
    // Collects the messages, so the test can read their texts.
    ScriptedMessagesScope messages;
    QTest::keyClicks(form.overlay, QStringLiteral("31/02/2026"));
    QTest::keyClick(form.overlay, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{"DATE IS NOT CORRECT"});
    EXPECT_TRUE(form.overlay->hasFocus());
    EXPECT_EQ(form.typed, "31/02/2026");
    EXPECT_EQ(form.start->dateText(), "  /  /    ");
}

TEST(TypedDateOverlay, EnterAnywhereButOverTheStartBoxDoesNothing)
{
    DateForm form;
    ScriptedMessagesScope messages;
    // The start box spans x 20 to 119, so at 200 the overlay no longer lies over it.
    form.overlay->move(200, 20);
    QTest::keyClicks(form.overlay, QStringLiteral("15"));
    QTest::keyClick(form.overlay, Qt::Key_Return);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(form.start->dateText(), "  /  /    ");
    QTest::keyClick(form.overlay, Qt::Key_Backspace);
    QTest::keyClick(form.overlay, Qt::Key_Backspace);
    // Two characters were typed; this third Backspace meets an empty text and must leave it empty.
    QTest::keyClick(form.overlay, Qt::Key_Backspace);
    EXPECT_EQ(form.typed, "");
}

TEST(TypedDateOverlay, OverTheEndDateBoxTheMonthMustBeTypedAsANumber)
{
    DateForm form;
    auto* end = new DateBox(&form);
    end->setGeometry(20, 60, 100, 24);
    end->show();
    // DateForm has already put an overlay on this line edit that knows only the start box; this
    // one shares its strings and knows the end box too.
    new TypedDateOverlay(form.overlay, form.typed, form.lastDate, form.start, end);
    form.overlay->setGeometry(end->geometry());
    ScriptedMessagesScope messages;

    QTest::keyClicks(form.overlay, QStringLiteral("01/5"));
    QTest::keyClick(form.overlay, Qt::Key_Return);
    EXPECT_EQ(messages->texts(), QStringList{"DATE IS NOT CORRECT"});
    EXPECT_EQ(end->dateText(), "  /  /    ");

    messages->clear();
    // The refused 01/5 is still held in the window's string as well as in the line edit, so both
    // are emptied before the next try.
    form.typed.clear();
    form.overlay->clear();
    QTest::keyClicks(form.overlay, QStringLiteral("01-04-2024"));
    QTest::keyClick(form.overlay, Qt::Key_Return);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(end->dateText(), "01/04/2024");
    // The date went to the end box alone, though the overlay was also given the start box.
    EXPECT_EQ(form.start->dateText(), "  /  /    ");
    EXPECT_TRUE(end->hasFocus());
}

// An overlay given no texts of the window keeps its own: two date windows' overlays typed in
// turn each collect only their own keys.
TEST(TypedDateOverlay, OverlaysOfTwoWindowsCollectTheirOwnKeys)
{
    struct OwnTexts : QWidget {
        DateBox* start = new DateBox(this);
        QLineEdit* overlay = new QLineEdit(this);
        OwnTexts()
        {
            start->setGeometry(20, 20, 100, 24);
            overlay->setGeometry(start->geometry());
            new TypedDateOverlay(overlay, start);
        }
    } first, second;
    QTest::keyClicks(first.overlay, QStringLiteral("15"));
    // Typed between the two halves of the first date: a text shared by both windows would collect
    // 15205 instead of 1505 and 2.
    QTest::keyClicks(second.overlay, QStringLiteral("2"));
    QTest::keyClicks(first.overlay, QStringLiteral("05"));
    EXPECT_EQ(first.overlay->text(), "1505");
    EXPECT_EQ(second.overlay->text(), "2");
    QTest::keyClick(first.overlay, Qt::Key_Return);
    EXPECT_EQ(first.start->dateText(), QStringLiteral("15/05/%1").arg(QDate::currentDate().year()));
    // Enter in the first window leaves the second one's date blank.
    EXPECT_EQ(second.start->dateText(), "  /  /    ");
}
