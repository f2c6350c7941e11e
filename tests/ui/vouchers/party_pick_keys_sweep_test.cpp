// Each key of the party box TXTNAME and its list wlist in the receipt and the two note windows:
// what the list shows and highlights, what the box holds and where the cursor is after the key.
// The receipt finds the names that begin with the typed text, the notes those that hold it.
#include "engine/shell/session.h"
#include "support/ledger_fixture.h"
#include "support/pick_keys.h"
#include "support/test_settings.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

enum class Party {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letters,          // "ra"
    TypedEnter,       // "rav" and Enter
    Refused,          // "rax"
    Backspace,        // "rav", Backspace
    EscNo,            // "ra", Esc answered No
    EscYes,           // "ra", Esc answered Yes
    UpOnSecond,       // "m" (the second name), Up
    UpOnThird,        // "rav" (the third name), Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // "m", Down
    DownAtLast,       // "sta" (the last name), Down
    ListEnter,        // in the list on the third name, Enter
    ListEscNo,        // in the list, Esc answered No
    ListEscYes,       // in the list, Esc answered Yes
    ListLetter,       // in the list, a letter
    ListBackspace,    // in the list, Backspace
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    Click,            // the list opened by Enter, a click on its third entry
};

struct PartyRow {
    VoucherKindId window;
    Party key;
    Seen seen;
};

class PartyPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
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
    auto all = [&](Party k, Seen seen) {
        for (VoucherKindId w : {receipt, debitNote, creditNote})
            rows.push_back({w, k, seen});
    };
    auto notes = [&](Party k, Seen seen) {
        for (VoucherKindId w : {debitNote, creditNote})
            rows.push_back({w, k, seen});
    };
    // The first Enter on the empty box shows the list on its first name; the second takes it,
    // on to the first line of the grid.
    all(Party::EnterEmpty, {true, "#0", "", "TXTNAME"});
    all(Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"});
    rows.push_back({receipt, Party::Letters, {true, "Ravi Stores", "ra", "TXTNAME"}});
    notes(Party::Letters, {true, "Mohan Traders", "ra", "TXTNAME"});
    // Enter takes the highlighted name, not the typed text.
    all(Party::TypedEnter, {false, nullptr, "Ravi Stores", "MF2"});
    rows.push_back({receipt, Party::Refused, {true, "Ravi Stores", "ra", "TXTNAME"}});
    notes(Party::Refused, {true, "Mohan Traders", "ra", "TXTNAME"});
    all(Party::Backspace, {true, "Ravi Stores", "ra", "TXTNAME"});
    // Esc asks; after No the receipt and the debit note show the list again, the credit note
    // leaves it hidden; the text stays as typed.
    rows.push_back({receipt, Party::EscNo, {true, "Ravi Stores", "ra", "TXTNAME", true}});
    rows.push_back({debitNote, Party::EscNo, {true, nullptr, "ra", "TXTNAME", true}});
    rows.push_back({creditNote, Party::EscNo, {false, nullptr, "ra", "TXTNAME", true}});
    all(Party::EscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    // Up steps back into the list only from the third name on.
    all(Party::UpOnSecond, {true, "Mohan Traders", "m", "TXTNAME"});
    all(Party::UpOnThird, {true, "Mohan Traders", "rav", "wlist"});
    // Down on a hidden list cannot step into it: the cursor stays in the box.
    rows.push_back({receipt, Party::DownHidden, {false, "#1", "", "TXTNAME"}});
    rows.push_back({creditNote, Party::DownHidden, {false, nullptr, "", "TXTNAME"}});
    all(Party::DownShown, {true, "Ravi Stores", "m", "wlist"});
    all(Party::DownAtLast, {true, "State Bank", "sta", "wlist"});
    all(Party::ListEnter, {false, nullptr, "Ravi Stores", "MF2"});
    // Esc in the list hides it and asks; after No the receipt and the debit note go on to the
    // grid, the credit note back to the party box.
    rows.push_back({receipt, Party::ListEscNo, {false, nullptr, "m", "MF2", true}});
    rows.push_back({debitNote, Party::ListEscNo, {false, nullptr, "m", "MF2", true}});
    rows.push_back({creditNote, Party::ListEscNo, {false, nullptr, "m", "TXTNAME", true}});
    all(Party::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    // A character in the list, Backspace among them, goes to the grid and takes nothing.
    // differs: the grid's focus leaves the list shown, src/ui/vouchers/voucher_window.cpp:422
    all(Party::ListLetter, {false, nullptr, "m", "MF2"});
    // differs: Backspace stays the list's own, src/ui/vouchers/voucher_receipt_panels.cpp:144
    all(Party::ListBackspace, {false, nullptr, "m", "MF2"});
    // The arrows in the list are its own.
    // differs: Up on the first entry goes back to the box, src/ui/kit/pick_box.cpp:53, not
    // kept in the list at src/ui/vouchers/voucher_receipt_panels.cpp:139
    all(Party::ListUpAtFirst, {true, "#0", "m", "wlist"});
    all(Party::ListDownAtLast, {true, "#last", "sta", "wlist"});
    all(Party::Click, {true, "#2", "", "wlist"});

    for (const PartyRow& r : rows) {
        SCOPED_TRACE("window " + std::to_string(static_cast<int>(r.window)) + " key " +
                     std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        QPointer<QWidget> w = ui::VoucherWindow::open(r.window);
        activate(w);
        box("TXTNAME")->setFocus();
        const QStringList before = entries(list("wlist"));
        ASSERT_EQ(before.size(), 5) << before.join(u',').toStdString();
        messages->clear();
        switch (r.key) {
            case Party::EnterEmpty:
                enter();
                break;
            case Party::EnterEmptyTwice:
                enters(2);
                break;
            case Party::Letters:
                keys("ra");
                break;
            case Party::TypedEnter:
                keys("rav\n");
                break;
            case Party::Refused:
                keys("rax");
                break;
            case Party::Backspace:
                keys("rav");
                key(Qt::Key_Backspace);
                break;
            case Party::EscNo:
            case Party::EscYes:
                keys("ra");
                messages->answer(r.key == Party::EscYes);
                key(Qt::Key_Escape);
                break;
            case Party::UpOnSecond:
                keys("m");
                key(Qt::Key_Up);
                break;
            case Party::UpOnThird:
                keys("rav");
                key(Qt::Key_Up);
                break;
            case Party::DownHidden:
                key(Qt::Key_Down);
                break;
            case Party::DownShown:
                keys("m");
                key(Qt::Key_Down);
                break;
            case Party::DownAtLast:
                keys("sta");
                key(Qt::Key_Down);
                break;
            case Party::ListEnter:
                keys("m");
                key(Qt::Key_Down);
                enter();
                break;
            case Party::ListEscNo:
            case Party::ListEscYes:
                keys("m");
                key(Qt::Key_Down);
                messages->answer(r.key == Party::ListEscYes);
                key(Qt::Key_Escape);
                break;
            case Party::ListLetter:
                keys("m");
                key(Qt::Key_Down);
                keys("c");
                break;
            case Party::ListBackspace:
                keys("m");
                key(Qt::Key_Down);
                key(Qt::Key_Backspace);
                break;
            case Party::ListUpAtFirst:
                keys("m");
                key(Qt::Key_Down);  // into the list on the third name
                key(Qt::Key_Up);
                key(Qt::Key_Up);  // onto the first
                key(Qt::Key_Up);
                break;
            case Party::ListDownAtLast:
                keys("sta");
                key(Qt::Key_Down);  // into the list on the last name
                key(Qt::Key_Down);
                break;
            case Party::Click:
                enter();
                clickEntry("wlist", 2);
                break;
        }
        QCoreApplication::processEvents();
        expectSeen(w, "TXTNAME", "wlist", r.seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
