// Each key of the product master's unit, brand and group boxes and their lists: what the list
// shows and highlights, what the box holds and where the cursor is after the key.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/code_masters.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/masters/product_master_window.h"

namespace lekha::test {
namespace {

struct Box {
    const char* box;
    const char* list;
    const char* letter;  // begins one name only
    const char* two;     // that name's first two letters
    const char* found;   // that name
};

const Box kUnit{"TXTUN", "ULIST", "l", "lt", "LTR"};
const Box kBrand{"TXTBRAND", "BLIST", "s", "su", "Sunrise"};
const Box kGroup{"TXTGROUP", "GLIST", "r", "ri", "Rice"};

struct PickRow {
    const Box* box;
    PickKey key;
    Seen seen;
};

class ProductPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ProductPickKeys()
    {
        addCodes(masters::CodeMaster::Unit, {"PCS", "BOX", "KG", "KGS", "LTR"});
        addCodes(masters::CodeMaster::BrandName, {"Sunrise", "MOTHER'S"});
        messages->setDefaultAnswer(false);
    }
};

TEST_F(ProductPickKeys, EachKeyOfTheUnitBrandAndGroupListsInTheProductMaster)
{
    std::vector<PickRow> rows;
    auto all = [&](PickKey k, Seen seen) {
        for (const Box* b : {&kUnit, &kBrand, &kGroup})
            rows.push_back({b, k, seen});
    };
    // The first Enter on the empty box shows the list on its first name; the second takes it
    // and goes on: the unit to the second-unit switch, the brand to the group, the group to
    // the reorder level.
    all(PickKey::EnterEmpty, {true, "#0", "", nullptr});
    rows.push_back({&kUnit, PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTAL_YN"}});
    rows.push_back({&kBrand, PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTGROUP"}});
    rows.push_back({&kGroup, PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTREOD"}});
    // Typing finds the first name that begins with the text and refuses a letter none
    // continues; Backspace makes no search.
    rows.push_back({&kUnit, PickKey::Letters, {true, "LTR", "l", nullptr}});
    rows.push_back({&kBrand, PickKey::Letters, {true, "Sunrise", "s", nullptr}});
    rows.push_back({&kGroup, PickKey::Letters, {true, "Rice", "r", nullptr}});
    rows.push_back({&kUnit, PickKey::Refused, {true, "LTR", "l", nullptr}});
    rows.push_back({&kBrand, PickKey::Refused, {true, "Sunrise", "s", nullptr}});
    rows.push_back({&kGroup, PickKey::Refused, {true, "Rice", "r", nullptr}});
    rows.push_back({&kUnit, PickKey::Backspace, {true, "LTR", "l", nullptr}});
    rows.push_back({&kBrand, PickKey::Backspace, {true, "Sunrise", "s", nullptr}});
    rows.push_back({&kGroup, PickKey::Backspace, {true, "Rice", "r", nullptr}});
    rows.push_back({&kUnit, PickKey::TypedEnter, {false, nullptr, "LTR", "TXTAL_YN"}});
    rows.push_back({&kBrand, PickKey::TypedEnter, {false, nullptr, "Sunrise", "TXTGROUP"}});
    rows.push_back({&kGroup, PickKey::TypedEnter, {false, nullptr, "Rice", "TXTREOD"}});
    // Esc hides the list and asks; after No the list shows again on the name found last,
    // the text as it was.
    rows.push_back({&kUnit, PickKey::EscNo, {true, "LTR", "l", nullptr, true}});
    rows.push_back({&kBrand, PickKey::EscNo, {true, "Sunrise", "s", nullptr, true}});
    rows.push_back({&kGroup, PickKey::EscNo, {true, "Rice", "r", nullptr, true}});
    all(PickKey::EscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    rows.push_back({&kUnit, PickKey::Up, {false, nullptr, "", "TXTDISP"}});
    rows.push_back({&kBrand, PickKey::Up, {false, nullptr, "", "TXTAL_YN"}});
    rows.push_back({&kGroup, PickKey::Up, {false, nullptr, "", "TXTBRAND"}});
    // Down shows the list and steps into it on its second name.
    rows.push_back({&kUnit, PickKey::DownHidden, {true, "#1", "", "ULIST"}});
    rows.push_back({&kBrand, PickKey::DownHidden, {true, "#1", "", "BLIST"}});
    rows.push_back({&kGroup, PickKey::DownHidden, {true, "#1", "", "GLIST"}});
    // Up on the list's first entry hides it and goes back to its box.
    rows.push_back({&kUnit, PickKey::ListUpAtFirst, {false, nullptr, "", "TXTUN"}});
    rows.push_back({&kBrand, PickKey::ListUpAtFirst, {false, nullptr, "", "TXTBRAND"}});
    rows.push_back({&kGroup, PickKey::ListUpAtFirst, {false, nullptr, "", "TXTGROUP"}});
    rows.push_back({&kUnit, PickKey::ListDownAtLast, {true, "#last", "", "ULIST"}});
    rows.push_back({&kBrand, PickKey::ListDownAtLast, {true, "#last", "", "BLIST"}});
    rows.push_back({&kGroup, PickKey::ListDownAtLast, {true, "#last", "", "GLIST"}});
    // The unit list's own keys: Enter takes its name, on to the second-unit switch; Esc
    // answered No and any other character go there too, the list left shown after a
    // character.
    rows.push_back({&kUnit, PickKey::ListEnter, {false, nullptr, "#1", "TXTAL_YN"}});
    rows.push_back({&kUnit, PickKey::ListEscNo, {false, nullptr, "", "TXTAL_YN", true}});
    rows.push_back({&kUnit, PickKey::ListLetter, {true, nullptr, "", "TXTAL_YN"}});
    rows.push_back({&kUnit, PickKey::ListBackspace, {true, nullptr, "", "TXTAL_YN"}});
    rows.push_back({&kUnit, PickKey::Click, {true, "#2", "", "ULIST"}});

    for (const PickRow& r : rows) {
        const Box& b = *r.box;
        SCOPED_TRACE(std::string(b.box) + " key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        ui::ProductMasterWindow::forgetListsOpened();
        QPointer<QWidget> w = ui::ProductMasterWindow::open();
        activate(w);
        box(b.box)->setFocus();
        const QStringList before = entries(list(b.list));
        ASSERT_GE(before.size(), 2) << before.join(u',').toStdString();
        messages->clear();
        pressPickKey(r.key, PickTexts{b.letter, b.two, b.two, ""}, list(b.list),
                     [this](bool yes) { messages->answer(yes); });
        QCoreApplication::processEvents();
        Seen seen = r.seen;
        if (!seen.focus)
            seen.focus = b.box;  // the cursor stays in the box
        expectSeen(w, b.box, b.list, seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
