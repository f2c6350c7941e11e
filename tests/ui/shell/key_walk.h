// The key walk's steps and its fixture: a window opened on a data file in use, walked from
// its first box by the keys of a table, each step asserting the box the focus lands in.
#pragma once

#include "engine/shell/globals.h"
#include "ui/entry/entry_window_fixture.h"

#include <QPointer>

#include <functional>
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

// Where a step lands when its key closes the window.
constexpr const char* kClosed = "(closed)";

struct Step {
    std::string keys;   // typed text, then one of the keys above
    std::string lands;  // the box's name; a grid as "MF2 r,c" with its current cell
};

struct Walk {
    const char* window;
    std::function<QWidget*()> open;
    const char* first;  // where the focus is when the window opens
    std::vector<Step> steps;
};

class KeyWalk : public EntryWindowTest {
protected:
    KeyWalk()
    {
        startAsNewShop();
        if (!file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = 'CASH'")
                             .arg(db::yt("ACCOUNT")))
                 .toInt())
            addAccount(QStringLiteral("CASH"), QStringLiteral("Cash in Hands"));
        file.exec(QStringLiteral("INSERT INTO %1 (CC_NAME) VALUES ('GST SALE'), ('IGST SALE')")
                      .arg(db::yt("CCAT")));
        file.exec(QStringLiteral("DELETE FROM TBL"));
        file.exec(QStringLiteral(
            "INSERT INTO TBL (TBL_NO, TBL_NAME) VALUES (1, 'CASH RECEIVED'), (2, 'CHEQUE')"));
        for (const char* unit : {"NOS", "KGS"})
            file.exec(QStringLiteral("INSERT INTO %1 (UN_NAME) VALUES (?)").arg(db::yt("SAMPS")),
                      {QString::fromLatin1(unit)});
        file.exec(QStringLiteral("INSERT INTO %1 (FC_NAME) VALUES ('LUX')").arg(db::yt("FCAT")));
    }

    // Where the focus is, with the grid's current cell when a grid has it.
    static std::string landed()
    {
        std::string at = focusName().toStdString();
        if (auto* grid = qobject_cast<ui::Grid*>(focus()))
            at += " " + std::to_string(grid->row()) + "," + std::to_string(grid->col());
        return at;
    }

    void walk(const Walk& w)
    {
        SCOPED_TRACE(w.window);
        messages->answer(false);
        QPointer<QWidget> window = w.open();
        activate(window);
        ASSERT_EQ(focusName(), w.first);
        int n = 0;
        for (const Step& s : w.steps) {
            ++n;
            const std::string& keys = s.keys;
            if (keys.back() == kClick) {
                auto* box = window->findChild<QWidget*>(
                    QString::fromStdString(keys.substr(0, keys.size() - 1)));
                ASSERT_NE(box, nullptr) << keys;
                QTest::mouseClick(box, Qt::LeftButton);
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
            if (std::string_view(s.lands) == kClosed) {
                EXPECT_TRUE(!window || !window->isVisible()) << "step " << n;
                continue;
            }
            // A grid named without its cell: a cell the design leaves open.
            const bool cellNamed = std::string_view(s.lands).find(' ') != std::string_view::npos;
            EXPECT_EQ(cellNamed ? landed() : focusName().toStdString(), s.lands)
                << "step " << n << " (" << keys.substr(0, keys.size() - 1) << ")";
            if (!shown().isEmpty())
                ADD_FAILURE() << "step " << n << " said " << shown().join(u'|').toStdString();
            messages->clear();
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace lekha::test
