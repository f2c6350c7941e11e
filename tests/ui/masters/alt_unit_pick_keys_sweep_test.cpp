// Each key of the product master's second-unit box TXTAUN and its list AULIST, reached by "y"
// in the second-unit switch before any main unit is taken (a main unit taken fills the box
// too): what the list shows and highlights, what the box holds and where the cursor is after
// the key. A unit other than the main one goes on to its factor TXTCNVF.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/code_masters.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/typed_controls.h"
#include "ui/kit/pick_box.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/masters/product_master_window.h"

namespace lekha::test {
namespace {

struct PickRow {
    PickKey key;
    Seen seen;
};

class AltUnitPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ui::ProductMasterWindow::Controls controls() const
    {
        return controlsOf<ui::ProductMasterWindow>(window);
    }
    AltUnitPickKeys()
    {
        addCodes(masters::CodeMaster::Unit, {"PCS", "BOX", "KG", "KGS", "LTR"});
        messages->setDefaultAnswer(false);
    }
};

TEST_F(AltUnitPickKeys, EachKeyOfTheSecondUnitListInTheProductMaster)
{
    // The list: BOX, KG, KGS, LTR, PCS.
    const PickRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXTAUN"}},
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTCNVF"}},
        {PickKey::Letters, {true, "KG", "k", "TXTAUN"}},
        {PickKey::Refused, {true, "KG", "k", "TXTAUN"}},
        // Backspace drops the last letter and searches nothing.
        {PickKey::Backspace, {true, "KGS", "kg", "TXTAUN"}},
        {PickKey::TypedEnter, {false, nullptr, "PCS", "TXTCNVF"}},
        {PickKey::EscNo, {true, "KG", "k", "TXTAUN", true}},
        {PickKey::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Down shows the list and steps into it on its second entry, whatever was found.
        {PickKey::DownHidden, {true, "#1", "", "AULIST"}},
        {PickKey::DownShown, {true, "#1", "l", "AULIST"}},
        {PickKey::ListEnter, {false, nullptr, "#1", "TXTCNVF"}},
        // Esc in the list hides it and asks; No goes on as any other key, to the factor.
        {PickKey::ListEscNo, {false, nullptr, "l", "TXTCNVF", true}},
        {PickKey::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Any other key goes to the factor, the list left shown.
        {PickKey::ListLetter, {true, nullptr, "l", "TXTCNVF"}},
        {PickKey::ListBackspace, {true, nullptr, "l", "TXTCNVF"}},
        // Up on the first entry hides the list and goes back to its box.
        {PickKey::ListUpAtFirst, {false, nullptr, "l", "TXTAUN"}},
        {PickKey::ListDownAtLast, {true, "#last", "l", "AULIST"}},
        {PickKey::Click, {true, "#2", nullptr, nullptr}},
    };
    for (const PickRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        ui::ProductMasterWindow::forgetListsOpened();
        QPointer<QWidget> w = ui::ProductMasterWindow::open();
        activate(w);
        controls().altYn.setFocus();
        keys("y");
        ASSERT_EQ(focusName(), "TXTAUN");
        const QStringList before = entries(controls().altUnits.list());
        ASSERT_GE(before.size(), 5) << before.join(u',').toStdString();
        messages->clear();
        pressPickKey(r.key, PickTexts{"k", "kgs", "pc", "l"}, controls().altUnits.list(),
                     [this](bool yes) { messages->answer(yes); });
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(w, "TXTAUN", "AULIST", seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
