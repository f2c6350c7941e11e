// Each key of the party box TXTNAME and its list wlist in the receipt and the two note windows:
// what the list shows and highlights, what the box holds and where the cursor is after the key.
// The receipt finds the names that begin with the typed text, the notes those that hold it.
#include "engine/base/session.h"
#include "support/ledger_fixture.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "ui/kit/pick_box.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

struct PartyRow {
    VoucherKindId window;
    PickKey key;
    Seen seen;
    const char* found = nullptr;  // the text typed before the key, where the row types its own
};

class PartyPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    PartyPickKeys()
    {
        // In name order: Cash, Mohan Traders, Ravi Stores, Rent, State Bank.
        addPartyVoucherMasters(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
        messages->setDefaultAnswer(false);
    }
};

TEST_F(PartyPickKeys, EachKeyOfThePartyListInTheReceiptAndTheNotes)
{
    const VoucherKindId receipt = VoucherKindId::Receipt;
    const VoucherKindId debitNote = VoucherKindId::DebitNote;
    const VoucherKindId creditNote = VoucherKindId::CreditNote;
    std::vector<PartyRow> rows;
    auto all = [&](PickKey k, Seen seen, const char* found = nullptr) {
        for (VoucherKindId w : {receipt, debitNote, creditNote})
            rows.push_back({w, k, seen, found});
    };
    auto notes = [&](PickKey k, Seen seen) {
        for (VoucherKindId w : {debitNote, creditNote})
            rows.push_back({w, k, seen});
    };
    // The first Enter on the empty box shows the list on its first name; the second takes it,
    // on to the first line of the grid.
    all(PickKey::EnterEmpty, {true, "#0", "", "TXTNAME"});
    all(PickKey::EnterEmptyTwice, {false, nullptr, "#0", "MF2"});
    rows.push_back({receipt, PickKey::Letters, {true, "Ravi Stores", "ra", "TXTNAME"}});
    notes(PickKey::Letters, {true, "Mohan Traders", "ra", "TXTNAME"});
    // Enter takes the highlighted name, not the typed text.
    all(PickKey::TypedEnter, {false, nullptr, "Ravi Stores", "MF2"});
    rows.push_back({receipt, PickKey::Refused, {true, "Ravi Stores", "ra", "TXTNAME"}});
    notes(PickKey::Refused, {true, "Mohan Traders", "ra", "TXTNAME"});
    all(PickKey::Backspace, {true, "Ravi Stores", "ra", "TXTNAME"});
    // Esc asks; after No the receipt and the debit note show the list again, the credit note
    // leaves it hidden; the text stays as typed.
    rows.push_back({receipt, PickKey::EscNo, {true, "Ravi Stores", "ra", "TXTNAME", true}});
    rows.push_back({debitNote, PickKey::EscNo, {true, nullptr, "ra", "TXTNAME", true}});
    rows.push_back({creditNote, PickKey::EscNo, {false, nullptr, "ra", "TXTNAME", true}});
    all(PickKey::EscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    // Up steps back into the list only from the third name on.
    all(PickKey::Up, {true, "Mohan Traders", "m", "TXTNAME"}, "m");
    all(PickKey::Up, {true, "Mohan Traders", "rav", "wlist"}, "rav");
    // Down on a hidden list cannot step into it: the cursor stays in the box.
    rows.push_back({receipt, PickKey::DownHidden, {false, "#1", "", "TXTNAME"}});
    rows.push_back({creditNote, PickKey::DownHidden, {false, nullptr, "", "TXTNAME"}});
    all(PickKey::DownShown, {true, "Ravi Stores", "m", "wlist"});
    all(PickKey::DownShown, {true, "State Bank", "sta", "wlist"}, "sta");
    all(PickKey::ListEnter, {false, nullptr, "Ravi Stores", "MF2"});
    // Esc in the list hides it and asks; after No the receipt and the debit note go on to the
    // grid, the credit note back to the party box.
    rows.push_back({receipt, PickKey::ListEscNo, {false, nullptr, "m", "MF2", true}});
    rows.push_back({debitNote, PickKey::ListEscNo, {false, nullptr, "m", "MF2", true}});
    rows.push_back({creditNote, PickKey::ListEscNo, {false, nullptr, "m", "TXTNAME", true}});
    all(PickKey::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    // A character in the list, Backspace among them, goes to the grid and takes nothing.
    all(PickKey::ListLetter, {false, nullptr, "m", "MF2"});
    all(PickKey::ListBackspace, {false, nullptr, "m", "MF2"});
    // The arrows in the list are its own.
    all(PickKey::ListUpAtFirst, {true, "#0", "m", "wlist"});
    all(PickKey::ListDownAtLast, {true, "#last", "m", "wlist"});
    all(PickKey::Click, {true, "#2", "", "wlist"});

    for (const PartyRow& r : rows) {
        SCOPED_TRACE("window " + std::to_string(static_cast<int>(r.window)) + " key " +
                     std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        QPointer<QWidget> w = ui::VoucherWindow::open(r.window);
        activate(w);
        controls().name->setFocus();
        const QStringList before = entries(controls().parties->list());
        ASSERT_EQ(before.size(), 5) << before.join(u',').toStdString();
        messages->clear();
        PickTexts texts{"ra", "rav", "rav", "m"};
        if (r.found && r.key == PickKey::Up)
            keys(r.found);
        else if (r.found)
            texts.found = r.found;
        pressPickKey(r.key, texts, controls().parties->list(),
                     [this](bool yes) { messages->answer(yes); });
        QCoreApplication::processEvents();
        expectSeen(w, "TXTNAME", "wlist", r.seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
