#pragma once

// Drives a table of shown lists, grids and frames (shown_table.h) by keys in windows a fixture
// opens: each row's box given the focus, its typed keys, then the key the row names.

#include "support/tab_walk.h"
#include "ui/entry/shown_table.h"
#include "ui/kit/grid.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace lekha::test {

constexpr std::array kPresses = {Press::Enter, Press::Tab,  Press::BackTab, Press::Click,
                                 Press::Up,    Press::Down, Press::EscNo};

// A box of the walk with what each key of kPresses leaves shown, in that order.
struct BoxKeys {
    const char* box;
    const char* typed;
    std::array<const char*, 7> after;
};

// The rows of `boxes`, then the single rows `more`.
inline std::vector<ShownRow> rowsOf(std::initializer_list<BoxKeys> boxes,
                                    std::initializer_list<ShownRow> more = {})
{
    std::vector<ShownRow> rows(more);
    for (const BoxKeys& b : boxes)
        for (size_t i = 0; i < kPresses.size(); ++i)
            rows.push_back({b.box, b.typed, kPresses[i], b.after[i]});
    return rows;
}

// Nothing shown whichever key leaves the box.
constexpr std::array<const char*, 7> kNone = {"", "", "", "", "", "", ""};

struct WalkedWindow {
    const char* window;
    std::vector<const char*> watched;
    // The box a click away lands on, and the one for a row whose own box is that one.
    const char* clickOn;
    const char* clickElse;
    std::vector<ShownRow> rows;
};

// The earlier-rates grid and the serial frame are made the first time they are shown.
inline bool madeWhenShown(const char* name)
{
    return std::string(name) == "MF3" || std::string(name) == "FRAME15";
}

// Drives a table's rows by keys in windows of the fixture `Base`.
template <class Base>
class ShownSweep : public Base {
protected:
    void putFocus(const char* name)
    {
        auto* w = this->template find<QWidget>(name);
        ASSERT_NE(w, nullptr) << name;
        if (auto* g = qobject_cast<ui::Grid*>(w)) {
            g->setFocus();
            g->setCurrentCell(1, 1);
        } else {
            w->setFocus(Qt::OtherFocusReason);
        }
        QApplication::processEvents();
    }
    void press(Press p, const char* clickOn)
    {
        switch (p) {
            case Press::Enter:
                this->enter();
                break;
            case Press::Tab:
                this->key(Qt::Key_Tab);
                break;
            case Press::BackTab:
                this->key(Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case Press::Up:
                this->key(Qt::Key_Up);
                break;
            case Press::Down:
                this->key(Qt::Key_Down);
                break;
            case Press::EscNo:
                this->key(Qt::Key_Escape);
                break;
            case Press::ClickItems: {
                auto* items = this->template find<ui::Grid>("MF2");
                ASSERT_NE(items, nullptr);
                QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  items->visualRect(items->model()->index(1, 1)).center());
                break;
            }
            case Press::Click: {
                auto* to = this->template find<QWidget>(clickOn);
                ASSERT_NE(to, nullptr) << clickOn;
                QTest::mouseClick(to, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
                break;
            }
        }
        QApplication::processEvents();
    }
    // Each row of `w` in a window `open` makes afresh, against the handlers' table and the
    // `known` differences.
    void drive(const WalkedWindow& w, std::span<const KnownShown> known,
               const std::function<QWidget*()>& open)
    {
        ShownTable table(known, w.window);
        this->messages->setDefaultAnswer(false);
        for (const ShownRow& r : w.rows) {
            if (!r.shown)
                continue;  // the handlers leave it open
            SCOPED_TRACE(std::string(w.window) + " | " + r.box + " | " + pressName(r.press));
            QPointer<QWidget> shownIn = open();
            this->activate(shownIn);
            for (const char* name : w.watched) {
                if (!madeWhenShown(name)) {
                    EXPECT_NE(this->template find<QWidget>(name), nullptr) << name;
                }
            }
            putFocus(r.box);
            // ">" in the typed keys is Down, into the list the typing opened; "#" is F2; "}" is
            // Right; "@" a click on the option "Others", the focus then back in the row's box.
            for (const char* c = r.typed; c && *c; ++c) {
                if (*c == '@') {
                    QTest::mouseClick(this->template find<QWidget>("Option4"), Qt::LeftButton);
                    putFocus(r.box);
                } else if (*c == '}') {
                    this->key(Qt::Key_Right);
                } else if (*c == '>')
                    this->key(Qt::Key_Down);
                else if (*c == '#')
                    this->key(Qt::Key_F2);
                else
                    this->keys(QString(QChar::fromLatin1(*c)));
            }
            const QString before = shownOf(*shownIn, w.watched);
            const QString from = this->focusName();
            press(r.press, std::string(r.box) == w.clickOn ? w.clickElse : w.clickOn);
            SCOPED_TRACE(QStringLiteral("shown before \"%1\", focus from %2 to %3, told \"%4\"")
                             .arg(before, from, this->focusName(), this->shown().join(u'|'))
                             .toStdString());
            // Esc closes some windows at once.
            table.expect(w.window, r,
                         shownIn && shownIn->isVisible() ? shownOf(*shownIn, w.watched)
                                                         : QStringLiteral("(closed)"));
            closeWindows();
            this->messages->clear();
        }
    }
};

}  // namespace lekha::test
