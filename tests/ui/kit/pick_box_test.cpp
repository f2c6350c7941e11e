#include "ui/kit/pick_box.h"
#include "support/qt_print.h"
#include "ui/kit/focus_paint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace lekha::ui;

namespace {

// A box with its pick list of account groups and a second box, shown and active.
struct PickForm : QWidget {
    QLineEdit* box = new QLineEdit(this);
    QLineEdit* other = new QLineEdit(this);
    PickBox* pick;
    explicit PickForm(QString* remembered = nullptr)
    {
        resize(400, 400);
        box->setGeometry(10, 10, 200, 24);
        other->setGeometry(10, 300, 200, 24);
        pick = new PickBox(box, QStringLiteral("List1"), -1, remembered);
        pick->setItems({"Bank Accounts", "Cash in Hands", "Sundry Creditors", "Sundry Debtors"});
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        box->setFocus();
    }
    QListWidget* list() const { return pick->list(); }
    void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
};

}  // namespace

TEST(PickBox, TypingFollowsTheFirstNameThatBeginsSoWithCaseIgnored)
{
    PickForm f;
    f.type("sun");
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_EQ(f.box->text(), "sun") << "the box keeps the case typed";
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Creditors");
    f.type("dry d");
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Debtors");
    EXPECT_EQ(f.box->cursorPosition(), 8);
}

TEST(PickBox, ACharacterNoNameContinuesWithIsDroppedAndTheHighlightStays)
{
    PickForm f;
    f.type("cax");
    EXPECT_EQ(f.box->text(), "ca");
    EXPECT_EQ(f.pick->highlightedText(), "Cash in Hands");
    EXPECT_EQ(f.pick->matchedRow(), 1);
    f.type("z");
    EXPECT_EQ(f.box->text(), "ca");
}

TEST(PickBox, BackspaceShortensWithoutSearchingAndBlanksGoAtOnce)
{
    PickForm f;
    f.type("sund");
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.box->text(), "sun");
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Creditors");
    f.pick->setText("   ");
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.box->text(), "");
}

TEST(PickBox, WhatReachesTheBoxOtherThanByItsKeysIsReplacedByTheRememberedText)
{
    PickForm f;
    f.type("ba");
    f.box->setText("pasted");
    EXPECT_EQ(f.box->text(), "ba");
    EXPECT_EQ(FocusPaint::colour(f.box), QColor(Qt::white));
    f.key(Qt::Key_Delete);
    EXPECT_EQ(f.box->text(), "ba");
}

TEST(PickBox, DownOpensTheListThenStepsInAndUpOnTheFirstEntryComesBack)
{
    PickForm f;
    f.key(Qt::Key_Down);
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_EQ(f.pick->highlighted(), 0);
    EXPECT_TRUE(f.box->hasFocus());
    f.key(Qt::Key_Down);
    EXPECT_TRUE(f.list()->hasFocus());
    EXPECT_EQ(f.pick->highlighted(), 1) << "the row after the one matched last";
    f.key(Qt::Key_Up);
    EXPECT_TRUE(f.list()->isVisible()) << "the second entry only moves up";
    EXPECT_EQ(f.pick->highlighted(), 0);
    f.key(Qt::Key_Up);
    EXPECT_FALSE(f.list()->isVisible());
    EXPECT_TRUE(f.box->hasFocus());
}

TEST(PickBox, F9SwitchesToTheContainsSearchOnlyWhereTheWindowAllowsIt)
{
    PickForm f;
    f.key(Qt::Key_F9);
    f.type("debt");
    EXPECT_EQ(f.box->text(), "b") << "still begins-with: only the b of Bank stays";
    f.pick->setText({});
    f.pick->setF9Switches(true);
    f.key(Qt::Key_F9);
    f.type("debt");
    EXPECT_EQ(f.box->text(), "debt");
    EXPECT_EQ(f.pick->highlightedText(), "Sundry Debtors");
    f.key(Qt::Key_F9);
    EXPECT_EQ(f.pick->search(), PickBox::Search::BeginsWith);
}

TEST(PickBox, EnterIsTheWindowsAndTheFirstEnterOnAnEmptyBoxOpensTheList)
{
    PickForm f;
    int enters = 0;
    QObject::connect(f.pick, &PickBox::enterInBox, [&] {
        ++enters;
        if (!f.pick->openOnFirstEnter())
            f.pick->take(f.pick->highlightedText());
    });
    f.key(Qt::Key_Return);
    EXPECT_TRUE(f.list()->isVisible());
    EXPECT_EQ(f.pick->highlighted(), 0);
    f.key(Qt::Key_Return);
    EXPECT_EQ(enters, 2);
    EXPECT_EQ(f.box->text(), "Bank Accounts") << "taken as stored";
    EXPECT_FALSE(f.list()->isVisible());
}

TEST(PickBox, ARememberedGlobalIsWhatTheBoxShows)
{
    QString global = "CASH";
    PickForm f(&global);
    f.pick->setText(global);
    EXPECT_EQ(f.box->text(), "CASH");
    f.pick->take("Sundry Debtors");
    EXPECT_EQ(global, "Sundry Debtors");
}

TEST(PickBox, AnEmptyListRefusesEveryCharacter)
{
    PickForm f;
    f.pick->setItems({});
    f.type("abc");
    EXPECT_EQ(f.box->text(), "");
    EXPECT_EQ(f.box->cursorPosition(), 0);
}

TEST(PickBox, DownCanHighlightTheSecondEntryWhetherTheListIsShownOrNot)
{
    PickForm f;
    f.pick->setDownHighlightsSecond(true);
    f.pick->setSearch(PickBox::Search::Contains);
    f.type("deb");
    EXPECT_EQ(f.pick->highlighted(), 3);
    f.pick->hideList();
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.pick->highlighted(), 1) << "the second entry, whatever was highlighted";
    EXPECT_FALSE(f.list()->isVisible()) << "a hidden list stays hidden";
    EXPECT_TRUE(f.box->hasFocus());
    f.pick->showList();
    f.pick->highlight(3);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.pick->highlighted(), 1);
    EXPECT_TRUE(f.list()->hasFocus());

    f.pick->setItems({"Only One"});
    f.pick->highlight(0);
    f.box->setFocus();
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.pick->highlighted(), 0) << "one entry: the highlight stays";
}
