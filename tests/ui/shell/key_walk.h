// The key walk's steps and its fixture: a window opened on a data file in use, walked from
// its first box by the keys of a table, each step asserting the box the focus lands in.
#pragma once

#include "engine/entry/order_store.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/pick_lists.h"
#include "support/process_books.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_cursor.h"
#include "ui/kit/report_grid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace lekha::test {

// The keys a step ends on; what comes before it is typed.
constexpr char kEnter = '\n';
constexpr char kUp = '\x01';
constexpr char kDown = '\x02';
constexpr char kF2 = '\x03';
constexpr char kTab = '\t';
constexpr char kEsc = '\x1b';
constexpr char kClick = '\x04';  // the box named by the text is clicked, as no key leads there
constexpr char kType = '\x05';   // the text alone is typed, no key after it
constexpr char kF12 = '\x06';
constexpr char kRight = '\x07';
constexpr char kF7 = '\x0b';
constexpr char kF6 = '\x0c';

// Where a step lands when its key closes the window.
constexpr const char* kClosed = "(closed)";

// What a window shows after a step, read as the user reads it: "TXTNAME" the box's text (a
// list's highlighted entry), "wlist shown" whether it shows ("yes" or "no"), "MF2 title" the
// caption of the control's window, "MF2 cursor" a
// grid's current cell as "r,c" (the focus elsewhere), "MF2 2,5" a grid
// cell's text, "MF2 2,5 colour" its back colour as "r,g,b". "FRMSTLED/MF2 ..." names the window
// where windows share a name. A reading "~text" is met by any text that holds it.
struct Sight {
    std::string what;
    std::string reads;
};

struct Step {
    std::string keys;   // typed text, then one of the keys above
    std::string lands;  // the box's name; a grid as "MF2 r,c" with its current cell
    std::vector<Sight> sees = {};
    std::vector<std::string> told = {};  // the messages and questions the step brings, in order
    bool yes = true;                     // the answer to the step's questions
};

struct Walk {
    const char* window;
    std::function<QWidget*()> open;
    const char* first;  // where the focus is when the window opens
    std::vector<Step> steps;
    std::vector<std::string> toldAtOpen = {};
};

// A line of each entry window: the product box, the quantity, the line dialogs from UNIT,
// the next row.
inline std::vector<Step> lineAt(int row)
{
    auto at = [row](int r, int c) { return "MF2 " + std::to_string(r) + "," + std::to_string(c); };
    return {
        {"\n", "TXT_PRODUCT"},
        {"so\n", at(row, 2)},
        {"\n", at(row, 3)},
        {"\n", at(row, 4)},
        {"2\n", at(row, 5)},
        {"\n", "TXTPRICE"},
        {"\n", "TXT_SCH1"},
        {"\n", "TXT_SCH2"},
        {"\n", "TXTDIS"},
        {"\n", "MF2"},           // the dialogs write RATE and AMOUNT and give the
                                 // grid back
        {"\n", at(row + 1, 1)},  // Enter past UNIT: the totals, then the next row
    };
}

inline std::vector<Step> withLine(std::vector<Step> steps, int lines = 1)
{
    for (int row = 1; row <= lines; ++row) {
        const std::vector<Step> line = lineAt(row);
        steps.insert(steps.end(), line.begin(), line.end());
    }
    return steps;
}

inline std::vector<Step> then(std::vector<Step> steps, const std::vector<Step>& tail)
{
    steps.insert(steps.end(), tail.begin(), tail.end());
    return steps;
}

inline const std::vector<Step> kSaleToRavi = {
    {"\n", "txtclp"}, {"gst\n", "TXTCODE"}, {"\n", "TXTNAME"}, {"ravi\n", "MF2 1,1"}};
inline const std::vector<Step> kPurchaseFromAaa = {
    {"\n", "txtclp"}, {"\n", "txtclp"}, {"\n", "TXTNAME"}, {"aaa\n", "MF2 1,1"}};

// A window the test owns, shown as the walk opens it.
inline std::function<QWidget*()> showing(QWidget* window)
{
    return [window] {
        window->show();
        return window;
    };
}

class KeyWalk : public EntryWindowTest {
protected:
    KeyWalk()
    {
        startAsNewShop();
        if (!file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = 'CASH'")
                             .arg(db::yt("ACCOUNT")))
                 .toInt())
            addAccount(QStringLiteral("CASH"), QStringLiteral("Cash in Hands"));
        addCodes(masters::CodeMaster::SaleType, {"GST SALE", "IGST SALE"});
        deleteCodes(masters::CodeMaster::PaymentType);
        addCodes(masters::CodeMaster::PaymentType, {"CASH RECEIVED", "CHEQUE"});
        for (const char* unit : {"NOS", "KGS"})
            addCodes(masters::CodeMaster::Unit, QStringList{QString::fromLatin1(unit)});
        addCodes(masters::CodeMaster::BrandName, {"LUX"});
    }

    // Order 1 of RAMESH, two SOAP BAR at 50, stored through the order store.
    static void storeOrder()
    {
        entry::Order order;
        order.number = 1;
        order.date = QDate::currentDate();
        order.party.name = QStringLiteral("RAMESH");
        entry::OrderLine line;
        line.ITEM = QStringLiteral("SOAP BAR");
        line.QTY = 2;
        line.RATE = 50;
        line.AMOUNT = 100;
        order.lines = {line};
        ASSERT_TRUE(entry::OrderStore(entry::kOrderKind, test::workingBooks())
                        .save(order, QStringLiteral("ADMIN"))
                        .saved);
    }

    std::vector<std::string> told()
    {
        std::vector<std::string> out;
        for (const QString& t : shown())
            out.push_back(t.toStdString());
        return out;
    }

    // The control that has the focus, by its name: a part of a control (a combo box's edit
    // line) reads as the control.
    static std::string controlInFocus()
    {
        for (QWidget* w = focus(); w; w = w->parentWidget())
            if (!w->objectName().isEmpty())
                return w->objectName().toStdString();
        return {};
    }

    // Where the focus is, with the grid's current cell when a grid has it.
    static std::string landed()
    {
        std::string at = controlInFocus();
        if (auto* grid = dynamic_cast<ui::GridCursor*>(focus()))
            at += " " + std::to_string(grid->row()) + "," + std::to_string(grid->col());
        return at;
    }

    // A grid named without its cell: a cell the design leaves open.
    static bool named(std::string_view lands) { return lands.find(' ') != lands.npos; }

    // The focus read as the step names it: with the grid's cell, with the window ("FRMDBEN/MF2
    // 1,1") where windows share a grid's name.
    static std::string reading(std::string_view lands)
    {
        const std::size_t slash = lands.find('/');
        const std::string_view box = slash == lands.npos ? lands : lands.substr(slash + 1);
        std::string at = named(box) ? landed() : controlInFocus();
        if (slash != lands.npos && focus())
            at = focus()->window()->objectName().toStdString() + "/" + at;
        return at;
    }

    // A box of the window in front (a dialog the walked window opened), else of the walked one.
    static QWidget* clickable(QWidget* window, const std::string& name)
    {
        const QString n = QString::fromStdString(name);
        if (QWidget* active = QApplication::activeWindow())
            if (auto* box = active->findChild<QWidget*>(n))
                return box;
        if (auto* box = window->findChild<QWidget*>(n))
            return box;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                if (auto* box = top->findChild<QWidget*>(n))
                    return box;
        return nullptr;
    }

    // A control named as a step names it: "WINDOW/NAME" or the name alone.
    static QWidget* control(QWidget* window, const std::string& where)
    {
        const std::size_t slash = where.find('/');
        if (slash == where.npos)
            return clickable(window, where);
        const QString in = QString::fromStdString(where.substr(0, slash));
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == in)
                return top->findChild<QWidget*>(QString::fromStdString(where.substr(slash + 1)));
        return nullptr;
    }

    static std::string colourText(const QColor& c)
    {
        return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
               std::to_string(c.blue());
    }

    // A step's sight, read: see Sight.
    static std::string sight(QWidget* window, const std::string& what)
    {
        std::istringstream words(what);
        std::string name, at, aspect;
        words >> name >> at >> aspect;
        QWidget* w = control(window, name);
        if (!w)
            return "(no " + name + ")";
        if (at == "shown")
            return w->isVisible() ? "yes" : "no";
        if (at == "title")
            return w->window()->windowTitle().toStdString();
        if (at == "cursor") {
            auto* grid = dynamic_cast<ui::GridCursor*>(w);
            return grid ? std::to_string(grid->row()) + "," + std::to_string(grid->col())
                        : "(" + name + " is no grid)";
        }
        if (!at.empty()) {
            auto* grid = dynamic_cast<ui::GridCursor*>(w);
            if (!grid)
                return "(" + name + " is no grid)";
            const int r = std::stoi(at.substr(0, at.find(',')));
            const int c = std::stoi(at.substr(at.find(',') + 1));
            if (aspect == "colour") {
                if (auto* g = qobject_cast<ui::Grid*>(w))
                    return colourText(g->cellColour(r, c));
                if (auto* g = qobject_cast<ui::ReportGrid*>(w))
                    return colourText(g->cellColour(r, c));
                return "(no colours)";
            }
            return grid->text(r, c).toStdString();
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            return edit->text().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text().toStdString();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text().toStdString();
        if (auto* list = qobject_cast<QAbstractItemView*>(w))
            return test::highlighted(list).toStdString();
        return "(" + name + " shows no text)";
    }

    // A click on the control a step names, a grid's cell when the name carries one.
    static bool clickOn(QWidget* window, const std::string& where)
    {
        std::istringstream words(where);
        std::string name, at;
        words >> name >> at;
        QWidget* w = control(window, name);
        if (!w)
            return false;
        auto* view = qobject_cast<QTableView*>(w);
        if (view && !at.empty()) {
            const int r = std::stoi(at.substr(0, at.find(',')));
            const int c = std::stoi(at.substr(at.find(',') + 1));
            const QRect cell = view->visualRect(view->model()->index(r - 1, c));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
            return true;
        }
        QTest::mouseClick(w, Qt::LeftButton);
        return true;
    }

    void walk(const Walk& w)
    {
        SCOPED_TRACE(w.window);
        messages->answer(false);
        QPointer<QWidget> window = w.open();
        activate(window);
        ASSERT_EQ(reading(w.first), w.first);
        EXPECT_EQ(told(), w.toldAtOpen) << "at its opening";
        messages->clear();
        int n = 0;
        for (const Step& s : w.steps) {
            ++n;
            const std::string& keys = s.keys;
            messages->setDefaultAnswer(s.yes);
            if (keys.back() == kClick) {
                ASSERT_TRUE(clickOn(window, keys.substr(0, keys.size() - 1))) << keys;
            } else {
                for (char c : keys.substr(0, keys.size() - 1))
                    QTest::keyClicks(focus(), QString(QChar::fromLatin1(c)));
            }
            switch (keys.back()) {
                case kUp:
                    key(Qt::Key_Up);
                    break;
                case kDown:
                    key(Qt::Key_Down);
                    break;
                case kF2:
                    key(Qt::Key_F2);
                    break;
                case kTab:
                    key(Qt::Key_Tab);
                    break;
                case kF12:
                    key(Qt::Key_F12);
                    break;
                case kRight:
                    key(Qt::Key_Right);
                    break;
                case kF7:
                    key(Qt::Key_F7);
                    break;
                case kF6:
                    key(Qt::Key_F6);
                    break;
                case kEsc:
                    key(Qt::Key_Escape);
                    break;
                case kClick:
                case kType:
                    break;
                default:
                    enter();
            }
            QCoreApplication::processEvents();
            const std::string at =
                "step " + std::to_string(n) + " (" + keys.substr(0, keys.size() - 1) + ")";
            EXPECT_EQ(told(), s.told) << at;
            messages->clear();
            messages->setDefaultAnswer(true);
            if (std::string_view(s.lands) == kClosed) {
                EXPECT_TRUE(!window || !window->isVisible()) << at;
                continue;
            }
            EXPECT_EQ(reading(s.lands), s.lands) << at;
            for (const Sight& seen : s.sees) {
                const std::string read = sight(window, seen.what);
                if (seen.reads.starts_with('~'))
                    EXPECT_NE(read.find(seen.reads.substr(1)), read.npos)
                        << at << ", " << seen.what << " reads " << read;
                else
                    EXPECT_EQ(read, seen.reads) << at << ", " << seen.what;
            }
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace lekha::test
