// Each key of the stock report options' name box TXTNAME with its list wlist (the group
// scope: CABLES, HARDWARE, Oil, Rice, WIRE ROPES, found by any part of the name) and of its unit
// box TXTUN with its list ULIST (MAIN UNIT, ALT. UNIT, BOTH UNIT, found by their beginning): what
// the list shows and highlights, what the box holds and where the cursor is after the key. Esc asks
// "DO WANT TO QUIT " everywhere.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "engine/db/database.h"
#include "support/code_masters.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

struct PickRow {
    PickKey key;
    Seen seen;
};

class StockOptionsPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    StockOptionsPickKeys()
    {
        for (const char* group : {"CABLES", "HARDWARE", "WIRE ROPES"})
            addProductGroup(QString::fromLatin1(group));
        messages->setDefaultAnswer(false);
    }

    void drive(const PickRow& r, dialogs::StockScope scope, const char* boxName,
               const char* listName, const PickTexts& t)
    {
        shell::pickListOpen() = false;  // as the program starts
        QPointer<QWidget> w = ui::StockReportOptionsWindow::open(scope);
        activate(w);
        box(boxName)->setFocus();
        QCoreApplication::processEvents();
        const QStringList before = entries(list(listName));
        ASSERT_GE(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        pressPickKey(r.key, t, list(listName), [this](bool yes) { messages->answer(yes); });
        QCoreApplication::processEvents();
        expectSeen(w, boxName, listName, r.seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(StockOptionsPickKeys, EachKeyOfTheNameListInTheStockReportOptions)
{
    // The window opens with the group list shown under the name box.
    const PickRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        {PickKey::EnterEmptyTwice, {false, nullptr, "CABLES", "TXT_ST_ZERO"}},
        {PickKey::Letters, {true, "HARDWARE", "r", "TXTNAME"}},
        {PickKey::Refused, {true, "HARDWARE", "r", "TXTNAME"}},
        // Backspace shortens the text; the highlight does not move.
        {PickKey::Backspace, {true, "WIRE ROPES", "r", "TXTNAME"}},
        {PickKey::TypedEnter, {false, nullptr, "WIRE ROPES", "TXT_ST_ZERO"}},
        // No keeps the window; the Esc is then a character no name holds.
        {PickKey::EscNo, {true, "HARDWARE", "r", "TXTNAME", true}},
        {PickKey::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {PickKey::Up, {true, nullptr, "", "TXTNAME"}},
        // Down lights the second entry, whatever was found, and steps into the shown list.
        {PickKey::DownHidden, {true, "#1", "", "wlist"}},
        {PickKey::DownShown, {true, "#1", "c", "wlist"}},
        {PickKey::ListEnter, {false, nullptr, "#1", "TXT_ST_ZERO"}},
        // Esc in the list hides it, back in the box, and asks.
        {PickKey::ListEscNo, {false, nullptr, "c", "TXTNAME", true}},
        {PickKey::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // The arrows and letters are the list's own; nothing else happens until Enter.
        {PickKey::ListLetter, {true, nullptr, "c", "wlist"}},
        {PickKey::ListBackspace, {true, "#1", "c", "wlist"}},
        {PickKey::ListUpAtFirst, {true, "#0", "c", "wlist"}},
        {PickKey::ListDownAtLast, {true, "#last", "c", "wlist"}},
        {PickKey::Click, {true, "#2", nullptr, nullptr}},
    };
    for (const PickRow& r : rows) {
        SCOPED_TRACE("TXTNAME key " + std::to_string(static_cast<int>(r.key)));
        drive(r, dialogs::StockScope::Group, "TXTNAME", "wlist", {"r", "ro", "ro", "c"});
    }
}

TEST_F(StockOptionsPickKeys, EachKeyOfTheUnitListInTheStockReportOptions)
{
    // The box starts with MAIN UNIT, which no letter continues. Every scope runs the unit box
    // alike; in all items the name box and its list stand hidden.
    const PickRow rows[] = {
        // Enter on the box that holds MAIN UNIT keeps it and goes on to the value question.
        {PickKey::EnterEmpty, {false, nullptr, "MAIN UNIT", "TXTSTV"}},
        // A letter is refused but shows the list.
        {PickKey::Letters, {true, "#0", "MAIN UNIT", "TXTUN"}},
        // Backspace shows the list and moves no highlight: none was lit.
        {PickKey::Backspace, {true, "", "MAIN UNI", "TXTUN"}},
        {PickKey::EscNo, {true, "#0", "MAIN UNIT", "TXTUN", true}},
        {PickKey::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {PickKey::Up, {false, nullptr, "MAIN UNIT", "TXTUN"}},
        // Down on the hidden list lights its second entry; the cursor stays in the box.
        {PickKey::DownHidden, {false, "#1", "MAIN UNIT", "TXTUN"}},
        {PickKey::DownShown, {true, "#1", "MAIN UNIT", "ULIST"}},
        {PickKey::ListEnter, {false, nullptr, "#1", "TXTSTV"}},
        // The quit question hides only the name box's list: the unit list stays as it was.
        {PickKey::ListEscNo, {true, "#1", "MAIN UNIT", "ULIST", true}},
        {PickKey::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {PickKey::ListLetter, {true, nullptr, "MAIN UNIT", "ULIST"}},
        {PickKey::ListBackspace, {true, "#1", "MAIN UNIT", "ULIST"}},
        {PickKey::ListUpAtFirst, {true, "#0", "MAIN UNIT", "ULIST"}},
        {PickKey::ListDownAtLast, {true, "#last", "MAIN UNIT", "ULIST"}},
    };
    for (const PickRow& r : rows) {
        SCOPED_TRACE("TXTUN key " + std::to_string(static_cast<int>(r.key)));
        drive(r, dialogs::StockScope::AllItems, "TXTUN", "ULIST", {"x", "", "", "x"});
    }
}

}  // namespace
}  // namespace lekha::test
