// The sale register hub swept as the clerk meets it: each control's caption, shown or hidden and
// checked after its load, the first date box's Enter, a stock journal out chosen, F10 and a wrong
// password; and the focus after each.
#include "engine/masters/product.h"
#include "support/control_states.h"
#include "support/products.h"
#include "support/register_hub.h"
#include "support/report_sweeps.h"
#include "support/working_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/pick_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace lekha;
using namespace lekha::test;

namespace {

// Drives the hub through tables of actions and checks the controls after each one. A table runs on
// a single open hub, so a step starts from what the earlier ones left: the text in a box, the
// focus, a hidden list. The helpers find a control by its object name and give it the focus, and
// some then send it keys; the loop lets pending events run before it reads anything. Fields left
// null or empty in a step are not checked, except that in the first table a null message means no
// message may appear.
struct HubStep {
    const char* action;
    std::function<void(ui::RegisterHubWindow*)> act;
    std::vector<Shows> shows;
    const char* focus = nullptr;
    const char* message = nullptr;          // the message the action shows, from its start
    std::vector<const char*> checked = {};  // the options checked afterwards, the others clear
};

// A step's checked list is compared against all seven of these, so an option missing from it must
// be clear. Option4 is the stock journal out, Option1 the choice at the load.
const char* const kOptions[] = {"Option1", "Option7", "Option5", "Option6",
                                "Option3", "Option4", "Option2"};

// Puts a text in a box and presses Enter. The text is set at once, without key events, and a null
// text keeps what the box holds. A failed assertion leaves only this helper; the calling test goes
// on.
void enterIn(QWidget* hub, const char* box, const char* text)
{
    auto* b = hub->findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(b, nullptr) << box;
    b->setFocus();
    if (text) {
        // A date box takes its text through setDateText, so the cast picks it out before the plain
        // line edit call.
        if (auto* date = dynamic_cast<ui::DateBox*>(b))
            date->setDateText(QString::fromLatin1(text));
        else
            b->setText(QString::fromLatin1(text));
    }
    QTest::keyClick(b, Qt::Key_Return);
}

}  // namespace

TEST(RegisterHubSweep, TheHubsControlsAfterItsLoadTheDateEnterAndTheAdministratorsKey)
{
    ListBooks books;
    ui::RegisterHubWindow* hub = ui::RegisterHubWindow::open();
    ASSERT_NE(hub, nullptr);
    waitActive(hub);
    // Used by two steps, F10 and the wrong password: a refused password must leave the same
    // controls shown and hidden as before it.
    std::vector<Shows> passwordAsked = {
        {"Frame3", nullptr, kOn, kShown},   {"TXTPASS", nullptr, kOn, kShown},
        {"TXTDIS", nullptr, kOn, kHidden},  {"TXTVAT", nullptr, kOn, kHidden},
        {"lblvat", nullptr, kOn, kHidden},  {"Command3", nullptr, kOn, kHidden},
        {"Command4", nullptr, kOn, kHidden}};

    // The dates try both ends of the year: 01/04/2024 and 31/03/2025 move the focus on to TXTDT2,
    // while 01/04/2025, one day later, keeps it in txtdt1 with a message.
    const std::vector<HubStep> steps = {
        {"the load", {}, hubAtLoad(), nullptr, nullptr, {"Option1"}},
        {"Enter on the empty first date",
         [](ui::RegisterHubWindow* h) { enterIn(h, "txtdt1", "  /  /    "); },
         {},
         "txtdt1",
         "DATE IS NOT VALIED"},
        {"Enter on the year's first date",
         [](ui::RegisterHubWindow* h) { enterIn(h, "txtdt1", "01/04/2024"); },
         {},
         "TXTDT2"},
        {"Enter on the year's last date",
         [](ui::RegisterHubWindow* h) { enterIn(h, "txtdt1", "31/03/2025"); },
         {},
         "TXTDT2"},
        {"Enter on the day after the year",
         [](ui::RegisterHubWindow* h) { enterIn(h, "txtdt1", "01/04/2025"); },
         {},
         "txtdt1",
         "DATE MUST BE"},
        {"STOCK JOURNAL OUT chosen",
         [](ui::RegisterHubWindow* h) {
             QTest::mouseClick(&h->controls().stockOut, Qt::LeftButton);
         },
         {},
         "Command1",
         nullptr,
         {"Option4"}},
        {"F10 in the first date box",
         [](ui::RegisterHubWindow* h) {
             ui::DateBox& b = h->controls().start;
             b.setFocus();
             QTest::keyClick(&b, Qt::Key_F10);
         },
         passwordAsked},
        {"a wrong password", [](ui::RegisterHubWindow* h) { enterIn(h, "TXTPASS", "nothing"); },
         passwordAsked, "TXTPASS", "YOUR ARE NOT AUTHORISED"},
    };
    for (const HubStep& step : steps) {
        SCOPED_TRACE(step.action);
        // Messages pile up over the steps, so their number before the action marks where this
        // step's begin: with two said so far, mid(2) leaves what the action added.
        const qsizetype said = books.messages->texts().size();
        // The load step has no action, and calling an empty std::function would throw.
        if (step.act)
            step.act(hub);
        QApplication::processEvents();
        for (const Shows& s : step.shows)
            expectShows(hub, step.action, {s});
        if (step.focus) {
            EXPECT_EQ(focusedName(), QString::fromLatin1(step.focus)) << "focus";
        }
        const QStringList texts = books.messages->texts().mid(said);
        if (step.message) {
            ASSERT_EQ(texts.size(), 1) << "one message";
            EXPECT_TRUE(texts[0].startsWith(QString::fromLatin1(step.message)))
                << texts[0].toStdString();
        } else {
            EXPECT_TRUE(texts.isEmpty()) << texts.join(" | ").toStdString();
        }
        if (!step.checked.empty()) {
            for (const char* o : kOptions) {
                // QLatin1String compares the characters; comparing the two pointers would ask
                // whether they are the same literal in memory.
                const bool on =
                    std::find_if(step.checked.begin(), step.checked.end(), [o](const char* c) {
                        return QLatin1String(c) == QLatin1String(o);
                    }) != step.checked.end();
                EXPECT_EQ(hub->findChild<QRadioButton*>(o)->isChecked(), on) << o;
            }
        }
    }
}

// The buttons stand in one row, from left to right in the order the hub lists them; the party
// list starts with an entry of two blanks, and the item list is in name order.
TEST(RegisterHubSweep, TheButtonsStandInTheirRowAndTheListsInTheirOrder)
{
    ListBooks books;
    ui::RegisterHubWindow* hub = ui::RegisterHubWindow::open();
    waitActive(hub);
    const ui::RegisterHubWindow::Controls c = hub->controls();
    const QPushButton* const order[] = {&c.billDetails, &c.hsn,      &c.itemSummary,
                                        &c.outstanding, &c.payments, &c.partyItems,
                                        &c.exit,        &c.graph};
    const QWidget* before = nullptr;
    for (const QPushButton* b : order) {
        const std::string name = b->objectName().toStdString();
        if (before) {
            // An equal top and a growing left edge together rule out a button that has wrapped to
            // a second row or stands out of order.
            EXPECT_EQ(b->geometry().top(), before->geometry().top()) << name << " in the row";
            EXPECT_GT(b->geometry().left(), before->geometry().left()) << name << " to the right";
        }
        before = b;
    }
    ASSERT_GE(c.parties.count(), 1);
    EXPECT_EQ(c.parties.text(0), QStringLiteral("  ")) << "the first entry: two blanks";
    QStringList names;
    for (int r = 0; r < c.items.count(); ++r)
        names << c.items.text(r);
    // sort() is case sensitive by default, so the order expected puts capitals ahead of small
    // letters: Zinc before apple.
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted) << "in name order";
}

namespace {

// One step of the picker table. A pair whose first part is null leaves the colour or the list
// entry unchecked, which is why both default to null.
struct PickStep {
    const char* action;
    std::function<void(ui::RegisterHubWindow*)> act;
    std::vector<Shows> shows;
    const char* focus = nullptr;
    std::pair<const char*, QColor> colour = {nullptr, {}};             // a box's colour afterwards
    std::pair<const char*, const char*> current = {nullptr, nullptr};  // a list's current entry
};

// Sends the letters one by one, unlike enterIn, so that the type-ahead sees key presses. The box
// is not cleared first, so the letters add to what it holds.
void typeInto(QWidget* hub, const char* box, const char* typed)
{
    auto* b = hub->findChild<QWidget*>(QString::fromLatin1(box));
    ASSERT_NE(b, nullptr) << box;
    b->setFocus();
    QTest::keyClicks(b, QString::fromLatin1(typed));
}

// Moves the focus to the named control before the key, so Enter can go to the item box although
// the step before left the focus in its list.
void keyInto(QWidget* hub, const char* box, Qt::Key k)
{
    auto* b = hub->findChild<QWidget*>(QString::fromLatin1(box));
    ASSERT_NE(b, nullptr) << box;
    b->setFocus();
    QTest::keyClick(b, k);
}

void focusTo(QWidget* hub, const char* control)
{
    hub->findChild<QWidget*>(QString::fromLatin1(control))->setFocus();
}

}  // namespace

// The hub's party and item boxes: their colour with the focus and after it, the type-ahead and
// Enter that confirm a name and move on to ITEM WISE SUMMERY, Down in the item box.
TEST(RegisterHubSweep, ThePartyAndItemPickersKeysFocusAndColours)
{
    ListBooks books;
    // Ink Pot sorts after Book and Gel Pen, so typing "ink" has to move the list's highlight past
    // its first entry.
    for (const auto& [code, name] : {std::pair{"88", "Gel Pen"}, std::pair{"89", "Ink Pot"}}) {
        masters::ProductEntry p = product(QString::fromLatin1(code), QString::fromLatin1(name));
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), p).outcome, masters::Outcome::Done);
    }
    ui::RegisterHubWindow* hub = ui::RegisterHubWindow::open();
    ASSERT_NE(hub, nullptr);
    waitActive(hub);
    const QColor red(255, 100, 100);
    const QColor white(255, 255, 255);
    // The party box turns red on taking the focus and is white again once "city" is typed, though
    // the focus has not moved. Enter then replaces "city" by the full CITY TRADERS, hides the list
    // and moves on to Command1.
    const std::vector<PickStep> steps = {
        {"the party box takes the focus",
         [](ui::RegisterHubWindow* h) { focusTo(h, "Rtxtname"); },
         {},
         "Rtxtname",
         {"Rtxtname", red}},
        {"\"city\" typed",
         [](ui::RegisterHubWindow* h) { typeInto(h, "Rtxtname", "city"); },
         {{"Rtxtname", "city"}, {"RLIST", nullptr, kOn, kShown}},
         "Rtxtname",
         {"Rtxtname", white},
         {"RLIST", "CITY TRADERS"}},
        {"Enter on it",
         [](ui::RegisterHubWindow* h) { keyInto(h, "Rtxtname", Qt::Key_Return); },
         {{"Rtxtname", "CITY TRADERS"}, {"RLIST", nullptr, kOn, kHidden}},
         "Command1"},
        {"the party box left",
         [](ui::RegisterHubWindow* h) {
             // Enter had moved the focus to Command1, so the box is entered again first; otherwise
             // there would be no leaving to check.
             focusTo(h, "Rtxtname");
             focusTo(h, "txtdt1");
         },
         {},
         "txtdt1",
         {"Rtxtname", white}},
        // The item box has no colour of its own for a leaving: it stays as the focus left it.
        {"the item box takes the focus and leaves it",
         [](ui::RegisterHubWindow* h) {
             focusTo(h, "ITNAME");
             focusTo(h, "txtdt1");
         },
         {},
         "txtdt1",
         {"ITNAME", red}},
        {"\"ink\" typed",
         [](ui::RegisterHubWindow* h) { typeInto(h, "ITNAME", "ink"); },
         {{"ITNAME", "ink"}, {"ITLIST", nullptr, kOn, kShown}},
         "ITNAME",
         {nullptr, {}},
         {"ITLIST", "Ink Pot"}},
        // Down goes to the list's first product by name: the bills' Book, ahead of Gel Pen.
        {"Down into the item list",
         [](ui::RegisterHubWindow* h) { keyInto(h, "ITNAME", Qt::Key_Down); },
         {{"ITLIST", nullptr, kOn, kShown}},
         "ITLIST",
         {nullptr, {}},
         {"ITLIST", "Book"}},
        // Enter looks up the entry the list highlights, not the typed text.
        {"Enter back in the item box",
         [](ui::RegisterHubWindow* h) { keyInto(h, "ITNAME", Qt::Key_Return); },
         {{"ITNAME", "Book"}, {"ITLIST", nullptr, kOn, kHidden}},
         "Command1"},
        {"Down in the item box, its list hidden by the pick",
         [](ui::RegisterHubWindow* h) { keyInto(h, "ITNAME", Qt::Key_Down); },
         {{"ITLIST", nullptr, kOn, kHidden}},
         "ITNAME",
         {nullptr, {}},
         {"ITLIST", "Book"}},
    };
    for (const PickStep& step : steps) {
        SCOPED_TRACE(step.action);
        step.act(hub);
        QApplication::processEvents();
        for (const Shows& s : step.shows)
            expectShows(hub, step.action, {s});
        if (step.focus) {
            EXPECT_EQ(focusedName(), QString::fromLatin1(step.focus)) << "focus";
        }
        if (step.colour.first) {
            // The colours are compared by rgb(), which takes red, green and blue and leaves out
            // the alpha.
            const QColor c = ui::FocusPaint::colour(
                hub->findChild<QWidget*>(QString::fromLatin1(step.colour.first)));
            EXPECT_EQ(c.rgb(), step.colour.second.rgb()) << step.colour.first << " colour";
        }
        if (step.current.first) {
            auto* list = hub->findChild<ui::PickList*>(QString::fromLatin1(step.current.first));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->currentText(), QString::fromLatin1(step.current.second))
                << "current entry";
        }
    }
    // Esc in a picker's box closes the hub.
    QPointer<ui::RegisterHubWindow> open(hub);
    keyInto(hub, "Rtxtname", Qt::Key_Escape);
    // A close may end in a deferred delete, which has to be delivered by hand here. The QPointer
    // becomes null if the hub is destroyed, so the null test must come before isVisible().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!open || !open->isVisible()) << "Esc closes the hub";
}
