/*
 * Exercises the shared window helpers: scripted messages, the Enter chain between boxes, focus
 * painting, one-of-a-kind windows and window colours. The keyboard tests build a Form, which shows
 * itself and waits to become active, because key clicks and hasFocus() mean little in an inactive
 * window. Tests that read messages put a ScriptedMessagesScope in place first, so that what tell()
 * and ask() say is recorded. The colour tests compare palette cache keys as well as colours, which
 * tells one shared palette from two equal ones. The moc include at the end is needed because
 * Q_OBJECT classes are declared in this source file.
 */
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace lekha::ui;

namespace {

// A small window with three boxes and a button, shown and active.
struct Form : QWidget {
    // The boxes and the button have the form as parent, so Qt deletes them with it and the raw
    // pointers need no cleanup.
    QLineEdit* a = new QLineEdit(this);
    QLineEdit* b = new QLineEdit(this);
    QLineEdit* c = new QLineEdit(this);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), this);
    Form()
    {
        auto* layout = new QVBoxLayout(this);
        // The list type is spelled out because the elements have two pointer types, from which a
        // bare braced list could not deduce one.
        for (QWidget* w : std::initializer_list<QWidget*>{a, b, c, ok})
            layout->addWidget(w);
        show();
        activateWindow();
        // EXPECT rather than ASSERT, as a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }
};

}  // namespace

TEST(Messages, ScriptedSinkRecordsTextsAndAnswersQuestionsInOrder)
{
    ScriptedMessagesScope messages;
    // One answer for two questions: "Want to exit" takes the no, and the backup question finds the
    // script empty. The tell() in between uses up no answer.
    messages->answer(false);
    tell(QStringLiteral("User Not Found"));
    EXPECT_FALSE(ask(QStringLiteral("Want to exit")));
    EXPECT_TRUE(ask(QStringLiteral("Want to Take Backup"))) << "Yes once the script runs out";
    // Statements and questions share one list in the order they were made; the question flag of an
    // entry tells them apart.
    EXPECT_EQ(messages->texts(),
              QStringList({"User Not Found", "Want to exit", "Want to Take Backup"}));
    EXPECT_FALSE(messages->entries()[0].question);
    EXPECT_TRUE(messages->entries()[1].question);
}

TEST(EnterChain, EnterGoesForwardAndUpGoesBackWhereWanted)
{
    Form form;
    auto* chain = new EnterChain(&form, /*upGoesBack=*/true);
    // add() hands back the chain, and the order of the calls is the order in which Enter walks the
    // boxes.
    chain->add(form.a).add(form.b).add(form.c).add(form.ok);
    form.a->setFocus();
    QTest::keyClick(form.a, Qt::Key_Return);
    EXPECT_TRUE(form.b->hasFocus());
    // Key_Enter is the keypad's key and Key_Return the main one; both must step forward.
    QTest::keyClick(form.b, Qt::Key_Enter);
    EXPECT_TRUE(form.c->hasFocus());
    QTest::keyClick(form.c, Qt::Key_Up);
    EXPECT_TRUE(form.b->hasFocus());
}

TEST(EnterChain, AFailedCheckKeepsTheFocus)
{
    Form form;
    // Captured by reference, so the same chain sees the later change: the check has to run at each
    // Enter and not once when the box is added.
    bool pass = false;
    auto* chain = new EnterChain(&form);
    chain->add(form.a, [&] { return pass; }).add(form.b).add(form.c);
    form.a->setFocus();
    QTest::keyClick(form.a, Qt::Key_Return);
    EXPECT_TRUE(form.a->hasFocus());
    pass = true;
    QTest::keyClick(form.a, Qt::Key_Return);
    EXPECT_TRUE(form.b->hasFocus());
    QTest::keyClick(form.b, Qt::Key_Up);
    EXPECT_TRUE(form.b->hasFocus()) << "Up stays unless the window wants it";
}

// Enter, or Up where it goes back, towards a box that cannot take the focus (hidden or
// disabled) leaves the focus where it is and says nothing; the box after it is not reached.
TEST(EnterChain, ABoxThatCannotTakeTheFocusKeepsItWhereItIs)
{
    ScriptedMessagesScope messages;
    struct Case {
        const char* name;
        void (*block)(QWidget*);
    };
    for (const Case& c : {Case{"hidden", [](QWidget* w) { w->hide(); }},
                          Case{"disabled", [](QWidget* w) { w->setEnabled(false); }}}) {
        SCOPED_TRACE(c.name);
        Form form;
        auto* chain = new EnterChain(&form, /*upGoesBack=*/true);
        chain->add(form.a).add(form.b).add(form.c);
        // Blocked after the chain is built, so the chain must look at the state of b when the key
        // comes.
        c.block(form.b);
        form.a->setFocus();
        QTest::keyClick(form.a, Qt::Key_Return);
        EXPECT_TRUE(form.a->hasFocus());
        // Enter cannot get past b, so the focus is put on c directly to try the way back.
        form.c->setFocus();
        QTest::keyClick(form.c, Qt::Key_Up);
        EXPECT_TRUE(form.c->hasFocus());
        EXPECT_TRUE(messages->texts().isEmpty());
    }
}

TEST(FocusPaint, ABoxTurnsRedOnFocusAndWhiteOnChangeOrLeave)
{
    Form form;
    FocusPaint::install({form.a, form.b, form.ok});
    // c is not among the painted boxes. Starting there makes the next line a real focus change,
    // since setFocus() on a widget that already has the focus sends no event.
    form.c->setFocus();
    form.a->setFocus();
    EXPECT_EQ(FocusPaint::colour(form.a), kFocusColour);
    // Typing whitens the box while it still holds the focus; the button below turns white by being
    // left, with no change to it.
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
    // Deletions put off with deleteLater() wait for an event loop, and none is running here. They
    // are delivered by hand, so that the closed window is gone before find() looks for it.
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
    // The area lives on this function's stack: the child is closed while the area still stands,
    // and the frame is taken back before the area is destroyed, or Windows would keep a dangling
    // pointer.
    Windows::closeAll();
    Windows::setFrame(nullptr);
}

// Window classes of our own, as a window's colour is shared by the windows of one class.
namespace lekha::ui::window_colour_test {

const QColor kCyan(220, 255, 255);
const QColor kYellow(255, 255, 200);

// A window painting its colour, with a label and a frame of another colour inside it.
struct Till : QWidget {
    Q_OBJECT
public:
    explicit Till(const QColor& colour)
    {
        // While this constructor runs, a Ledger or Safe is still only a Till: virtual calls such
        // as metaObject() answer for Till. The final class cannot be learnt from the widget at
        // this point.
        paintWindowColour(this, colour);
        // The label is given no colour of its own and shows the window's by inheritance, whereas
        // the frame is painted separately.
        label = new QLabel(QStringLiteral("NAME"), this);
        frame = new QFrame(this);
        paintWindowColour(frame, kYellow);
    }
    QLabel* label;
    QFrame* frame;
};

// Made on the till with a colour of its own, as the return windows are on the purchase one.
struct Ledger : Till {
    Q_OBJECT
public:
    Ledger() : Till(kYellow) {}
};

// The same two, the one made on the other opened first.
struct Drawer : Till {
    Q_OBJECT
public:
    explicit Drawer(const QColor& colour) : Till(colour) {}
};
// Built through Drawer and then Till, so the yellow passes through the constructor of a class
// whose own windows are cyan in the test below.
struct Safe : Drawer {
    Q_OBJECT
public:
    Safe() : Drawer(kYellow) {}
};

// Checks that painting set the background, black text and automatic filling, and left four other
// roles as the application has them. The application palette is read at the call, so this also
// holds after that palette has been changed.
void expectColoured(const QWidget& w, const QColor& colour)
{
    const QPalette& p = w.palette();
    EXPECT_EQ(p.color(QPalette::Window), colour);
    EXPECT_EQ(p.color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_TRUE(w.autoFillBackground());
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Text, QPalette::Highlight})
        EXPECT_EQ(p.color(role), QApplication::palette().color(role)) << int(role);
}

TEST(WindowColour, WindowsOfOneKindShareOnePaletteAndAKindMadeOnItKeepsItsOwnColour)
{
    // Held by pointer so that it can be destroyed halfway through the test while the second window
    // stays open.
    auto first = std::make_unique<Till>(kCyan);
    Till second(kCyan);
    Ledger ledger;
    QApplication::processEvents();

    expectColoured(*first, kCyan);
    expectColoured(second, kCyan);
    expectColoured(ledger, kYellow);
    // A frame inside a window is painted on itself, and the window keeps its colour.
    expectColoured(*first->frame, kYellow);
    EXPECT_EQ(first->label->palette().color(QPalette::Window), kCyan);
    // One palette for the windows of one kind and their children: what the style drew for one
    // is what it draws for the next.
    EXPECT_EQ(second.palette().cacheKey(), first->palette().cacheKey());
    EXPECT_EQ(second.label->palette().cacheKey(), first->palette().cacheKey());

    // The window that was painted first goes away; a third must still get the palette the second
    // one has, so sharing cannot hang on the first window's life.
    first.reset();
    Till third(kCyan);
    expectColoured(third, kCyan);
    EXPECT_EQ(third.palette().cacheKey(), second.palette().cacheKey());
}

TEST(WindowColour, AKindOpenedAfterOneMadeOnItWithAnotherColourKeepsItsOwn)
{
    // The order matters. If the yellow of the first Safe were kept for Drawer, the drawer would
    // come out yellow; if the drawer's cyan then reached classes made on it, the second Safe would
    // come out cyan.
    Safe safe;
    Drawer drawer(kCyan);
    Safe again;
    QApplication::processEvents();
    expectColoured(safe, kYellow);
    expectColoured(drawer, kCyan);
    expectColoured(again, kYellow);
    EXPECT_EQ(drawer.label->palette().color(QPalette::Window), kCyan);
}

TEST(WindowColour, APlainWidgetTakesItsColourAloneAndLeavesOtherWidgetsAsTheyWere)
{
    // QWidget is the base of the other widgets, so a colour applied to its whole class would
    // spread to the plain widget and the frame made below.
    QWidget plain;
    paintWindowColour(&plain, kYellow);
    expectColoured(plain, kYellow);
    QWidget other;
    QFrame frame;
    EXPECT_EQ(other.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(frame.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Window));
}

TEST(WindowColour, WindowsKeepTheirColourWhenTheApplicationPaletteChanges)
{
    const QPalette before = QApplication::palette();
    // The application palette is shared by the whole process, so it is put back however the test
    // ends. Declared before the windows, this object is destroyed after them.
    struct Restore {
        QPalette palette;
        ~Restore()
        {
            QApplication::setPalette(palette);
            QApplication::processEvents();
        }
    } restore{before};

    // One window is open across the change and another is made after it, as the two may get their
    // palettes by different ways.
    Till open(kCyan);
    QPalette changed = before;
    // Base must follow the application, while the new grey for Window must not replace the cyan.
    changed.setColor(QPalette::Base, QColor(250, 240, 230));
    changed.setColor(QPalette::Window, QColor(200, 200, 200));
    QApplication::setPalette(changed);
    QApplication::processEvents();

    expectColoured(open, kCyan);
    EXPECT_EQ(open.palette().color(QPalette::Base), QColor(250, 240, 230));
    Till opened(kCyan);
    expectColoured(opened, kCyan);
    EXPECT_EQ(opened.label->palette().color(QPalette::Window), kCyan);

    QApplication::setPalette(before);
    QApplication::processEvents();
    expectColoured(open, kCyan);
    EXPECT_EQ(open.palette().color(QPalette::Base), before.color(QPalette::Base));
}

}  // namespace lekha::ui::window_colour_test

#include "kit_test.moc"
