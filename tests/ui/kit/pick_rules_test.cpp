/*
 * Puts one helper at a time on the widgets of a small shown window, drives it with focus changes,
 * edits and key presses, and checks what the widgets then hold. Each test builds its own Form, so
 * no text, colour or focus carries over from another. The helper is installed before the focus
 * moves, because entering a box can itself restore its text or paint it.
 */
#include "support/qt_print.h"
#include "ui/kit/arrow_nav.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/text_restore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace lekha;
using namespace lekha::ui;

namespace {

// The widgets are children of the form and are deleted with it when a test's local Form goes out
// of scope.
struct Form : QWidget {
    QLineEdit* box = new QLineEdit(this);
    QLineEdit* other = new QLineEdit(this);
    QListWidget* list = new QListWidget(this);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
    Form()
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{box, other, list, ok})
            layout->addWidget(w);
        // Rows 0 to 2; the list tests count their key presses against these three entries.
        list->addItems({"CASH", "CREDIT", "RETAIL"});
        show();
        activateWindow();
        // Focus events reach a widget only in the active window, so the wait must come before the
        // setFocus below.
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        ok->setFocus();  // so that each test's first box really gets the focus
    }
};

}  // namespace

TEST(TextRestore, ATypeAheadBoxShowsOnlyItsRememberedText)
{
    Form form;
    QString remembered = "SAL";
    // The text is captured by reference and asked for again at each restore, so the later change
    // to SALES needs no second install.
    TextRestore::install(form.box, [&] { return remembered; });
    form.box->setFocus();
    EXPECT_EQ(form.box->text(), "SAL");
    EXPECT_EQ(form.box->cursorPosition(), 3);
    EXPECT_EQ(FocusPaint::colour(form.box), kFocusColour);
    form.box->setText("pasted");
    EXPECT_EQ(form.box->text(), "SAL");
    // The text came back, yet the edit still took the focus colour off the box.
    EXPECT_EQ(FocusPaint::colour(form.box), QColor(Qt::white));
    remembered = "SALES";
    // The cursor stands after SAL, so the edit makes SALx for a moment before the restore puts
    // SALES there, cursor at its end.
    form.box->insert("x");
    EXPECT_EQ(form.box->text(), "SALES");
    EXPECT_EQ(form.box->cursorPosition(), 5);
}

TEST(TextRestore, OnChangeOnlyLeavesTheFocusAlone)
{
    Form form;
    form.box->setText("typed");
    TextRestore::install(
        form.box, [] { return QStringLiteral("KG"); }, TextRestore::OnChange);
    form.box->setFocus();
    // With the default mode this focus change would already have put KG here.
    EXPECT_EQ(form.box->text(), "typed");
    QTest::keyClick(form.box, 'x');
    EXPECT_EQ(form.box->text(), "KG");
}

TEST(ArrowNav, UpOnTheFirstEntryHidesTheListAndReturnsToItsBox)
{
    Form form;
    ArrowNav::installList(form.list, form.box);
    form.list->setFocus();
    form.list->setCurrentRow(2);
    QTest::keyClick(form.list, Qt::Key_Up);
    EXPECT_EQ(form.list->currentRow(), 1) << "elsewhere the list moves the highlight itself";
    // The highlight is on row 1: this Up takes it to row 0, and only the next, pressed on row 0,
    // hides the list.
    QTest::keyClick(form.list, Qt::Key_Up);
    QTest::keyClick(form.list, Qt::Key_Up);
    EXPECT_FALSE(form.list->isVisible());
    EXPECT_TRUE(form.box->hasFocus());
}

TEST(ArrowNav, F3InAPartyListOpensTheAccountMasterTheWindowGave)
{
    Form form;
    int opened = 0;
    ArrowNav::installPartyList(form.list, [&] { ++opened; });
    form.list->setFocus();
    QTest::keyClick(form.list, Qt::Key_F3);
    EXPECT_EQ(opened, 1);
}

TEST(ArrowNav, ABoxCanLeadUpAndDownToItsNeighbours)
{
    Form form;
    bool shown = false;
    ArrowNav::installBox(form.other, form.box, form.list, [&] { shown = true; });
    form.other->setFocus();
    QTest::keyClick(form.other, Qt::Key_Down);
    // The list is visible from the start in this form, so the flag is what proves the callback
    // ran.
    EXPECT_TRUE(shown);
    EXPECT_TRUE(form.list->hasFocus());
    form.other->setFocus();
    QTest::keyClick(form.other, Qt::Key_Up);
    EXPECT_TRUE(form.box->hasFocus());
}

TEST(FocusPaint, ABoxCanStayLitWhileTypedInOrWhenLeft)
{
    Form form;
    FocusPaint::install(form.box, FocusPaint::OnLeave);
    FocusPaint::install(form.other, FocusPaint::OnChange);
    form.box->setFocus();
    QTest::keyClick(form.box, '1');
    EXPECT_EQ(FocusPaint::colour(form.box), kFocusColour);
    form.other->setFocus();
    EXPECT_EQ(FocusPaint::colour(form.box), QColor(Qt::white));
    EXPECT_EQ(FocusPaint::colour(form.other), kFocusColour);
    // Moving back to the first box makes the second one lose the focus, which in OnChange mode
    // leaves its colour as it was.
    form.box->setFocus();
    EXPECT_EQ(FocusPaint::colour(form.other), kFocusColour) << "not white on leaving";
}

TEST(EnterChain, EnterOnTheButtonThatEndsAChainPressesIt)
{
    Form form;
    int pressed = 0;
    QObject::connect(form.ok, &QPushButton::clicked, [&] { ++pressed; });
    (new EnterChain(&form))->add(form.box).add(form.ok);
    (new EnterChain(&form))->add(form.other).add(form.ok);
    form.box->setFocus();
    // Enter in a box moves the focus on and must not also press the button it lands on.
    QTest::keyClick(form.box, Qt::Key_Return);
    EXPECT_TRUE(form.ok->hasFocus());
    EXPECT_EQ(pressed, 0);
    QTest::keyClick(form.ok, Qt::Key_Return);
    EXPECT_EQ(pressed, 1) << "once, though two chains end on it";
}
