#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace lekha::ui;

namespace {

// A small window with three boxes and a button, shown and active.
struct Form : QWidget {
    QLineEdit* a = new QLineEdit(this);
    QLineEdit* b = new QLineEdit(this);
    QLineEdit* c = new QLineEdit(this);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
    Form()
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{a, b, c, ok})
            layout->addWidget(w);
        show();
        activateWindow();
        QTest::qWaitForWindowActive(this);
    }
};

}  // namespace

TEST(Messages, ScriptedSinkRecordsTextsAndAnswersQuestionsInOrder)
{
    ScriptedMessagesScope messages;
    messages->answer(false);
    tell(QStringLiteral("User Not Found"));
    EXPECT_FALSE(ask(QStringLiteral("Want to exit")));
    EXPECT_TRUE(ask(QStringLiteral("Want to Take Backup"))) << "Yes once the script runs out";
    EXPECT_EQ(messages->texts(),
              QStringList({"User Not Found", "Want to exit", "Want to Take Backup"}));
    EXPECT_FALSE(messages->entries()[0].question);
    EXPECT_TRUE(messages->entries()[1].question);
}

TEST(EnterChain, EnterGoesForwardAndUpGoesBackWhereWanted)
{
    Form form;
    auto* chain = new EnterChain(&form, /*upGoesBack=*/true);
    chain->add(form.a).add(form.b).add(form.c).add(form.ok);
    form.a->setFocus();
    QTest::keyClick(form.a, Qt::Key_Return);
    EXPECT_TRUE(form.b->hasFocus());
    QTest::keyClick(form.b, Qt::Key_Enter);
    EXPECT_TRUE(form.c->hasFocus());
    QTest::keyClick(form.c, Qt::Key_Up);
    EXPECT_TRUE(form.b->hasFocus());
}

TEST(EnterChain, AFailedCheckKeepsTheFocusAndAHiddenBoxIsSkipped)
{
    Form form;
    bool pass = false;
    auto* chain = new EnterChain(&form);
    chain->add(form.a, [&] { return pass; }).add(form.b).add(form.c);
    form.b->hide();
    form.a->setFocus();
    QTest::keyClick(form.a, Qt::Key_Return);
    EXPECT_TRUE(form.a->hasFocus());
    pass = true;
    QTest::keyClick(form.a, Qt::Key_Return);
    EXPECT_TRUE(form.c->hasFocus());
    QTest::keyClick(form.c, Qt::Key_Up);
    EXPECT_TRUE(form.c->hasFocus()) << "Up stays unless the window wants it";
}

TEST(FocusPaint, ABoxTurnsRedOnFocusAndWhiteOnChangeOrLeave)
{
    Form form;
    FocusPaint::install({form.a, form.b, form.ok});
    form.c->setFocus();
    form.a->setFocus();
    EXPECT_EQ(FocusPaint::colour(form.a), kFocusColour);
    QTest::keyClicks(form.a, QStringLiteral("x"));
    EXPECT_EQ(FocusPaint::colour(form.a), QColor(Qt::white));
    form.ok->setFocus();
    EXPECT_EQ(FocusPaint::colour(form.ok), kFocusColour);
    form.b->setFocus();
    EXPECT_EQ(FocusPaint::colour(form.ok), QColor(Qt::white));
    EXPECT_EQ(FocusPaint::colour(form.b), kFocusColour);
}

namespace {
struct OneWindow : QWidget {
    Q_OBJECT
};
struct ChildWindow : QWidget {
    Q_OBJECT
};
}  // namespace

TEST(Windows, ShowingAnOpenWindowBringsTheSameOneForward)
{
    OneWindow* first = Windows::show<OneWindow>();
    OneWindow* second = Windows::show<OneWindow>();
    EXPECT_EQ(first, second);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::find<OneWindow>(), nullptr) << "a closed window is loaded afresh";
}

TEST(Windows, ChildWindowsOpenInsideTheFrame)
{
    QMdiArea area;
    Windows::setFrame(&area);
    ChildWindow* child = Windows::showChild<ChildWindow>();
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(Windows::showChild<ChildWindow>(), child);
    EXPECT_EQ(area.subWindowList().size(), 1);
    Windows::closeAll();
    Windows::setFrame(nullptr);
}

#include "kit_test.moc"
