// Each key of the DESCRIPTION cell of the receipt's and the notes' line grid, its box Text2 and
// its list List1 of the payment types: what the list shows and highlights, what the box holds,
// where the cursor is and what the line's cells take. The receipt finds the types that begin
// with the typed text, the notes those that hold it.
#include "support/ledger_fixture.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

using Description = CellPickKey;

struct DescriptionRow {
    VoucherKindId window;
    Description key;
    Seen seen;
    const char* description = nullptr;  // the line's DESCRIPTION cell after the key
    int column = -1;                    // the grid's current column after the key; -1 not looked at
};

class DescriptionPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    DescriptionPickKeys()
    {
        // The payment types CASH, DISCOUNT and SHORTAGE.
        addPartyVoucherMasters(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
        messages->setDefaultAnswer(false);
    }
};

TEST_F(DescriptionPickKeys, EachKeyOfThePaymentTypeListInTheReceiptAndTheNotes)
{
    const VoucherKindId receipt = VoucherKindId::Receipt;
    const VoucherKindId debitNote = VoucherKindId::DebitNote;
    const VoucherKindId creditNote = VoucherKindId::CreditNote;
    const int amount = 2;
    const int billNo = 3;
    std::vector<DescriptionRow> rows;
    auto all = [&](Description k, Seen seen, const char* description = nullptr, int column = -1) {
        for (VoucherKindId w : {receipt, debitNote, creditNote})
            rows.push_back({w, k, seen, description, column});
    };
    auto notes = [&](Description k, Seen seen, const char* description = nullptr, int column = -1) {
        for (VoucherKindId w : {debitNote, creditNote})
            rows.push_back({w, k, seen, description, column});
    };
    // Enter on the empty cell shows the list on its first type and the box over the cell.
    all(Description::GridEnterEmpty, {true, "#0", "", "Text2"}, "", 1);
    // Enter in the box takes the highlighted type: the receipt stops on its amount, the notes
    // fill the amount and go on to the bill number.
    rows.push_back(
        {receipt, Description::EnterTakes, {false, nullptr, nullptr, "MF2"}, "#0", amount});
    notes(Description::EnterTakes, {false, nullptr, nullptr, "MF2"}, "#0", billNo);
    // A letter on the cell opens the box with it; the list waits for the next letter.
    all(Description::GridLetter, {false, nullptr, "s", "Text2"}, "");
    rows.push_back({receipt, Description::Letters, {true, "SHORTAGE", "sh", "Text2"}, ""});
    notes(Description::Letters, {true, "CASH", "sh", "Text2"}, "");
    rows.push_back({receipt, Description::Refused, {true, "SHORTAGE", "sh", "Text2"}, ""});
    notes(Description::Refused, {true, "CASH", "sh", "Text2"}, "");
    // Backspace makes no search: the list stands on its first type.
    all(Description::Backspace, {true, "#0", "sh", "Text2"}, "");
    rows.push_back(
        {receipt, Description::TypedEnter, {false, nullptr, nullptr, "MF2"}, "SHORTAGE", amount});
    notes(Description::TypedEnter, {false, nullptr, nullptr, "MF2"}, "SHORTAGE", billNo);
    // Esc hides the list, the grid taking the cursor, and asks; after No the debit note's Esc
    // goes on as a character no type holds, which shows the list again over the box.
    rows.push_back({receipt, Description::EscNo, {false, nullptr, nullptr, "MF2", true}, ""});
    rows.push_back({debitNote, Description::EscNo, {true, nullptr, "sh", "Text2", true}, ""});
    rows.push_back({creditNote, Description::EscNo, {false, nullptr, nullptr, "MF2", true}, ""});
    all(Description::EscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    all(Description::Up, {true, "#0", "", "Text2"}, "");
    // Down steps into the list past the type found last.
    all(Description::DownShown, {true, "#1", "", "List1"}, "");
    all(Description::DownAfterMatch, {true, "SHORTAGE", "d", "List1"}, "");
    // Enter in the list takes its type and goes one cell on, to the amount, in all three.
    all(Description::ListEnter, {false, nullptr, nullptr, "MF2"}, "#1", amount);
    all(Description::ListEscNo, {false, nullptr, nullptr, "MF2", true}, "");
    all(Description::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    // In the list the arrows and the letters are the list's own.
    all(Description::ListUpAtFirst, {true, "#0", nullptr, "List1"}, "");
    all(Description::ListDownAtLast, {true, "#last", nullptr, "List1"}, "");
    all(Description::ListLetter, {true, nullptr, nullptr, "List1"}, "");
    all(Description::ListBackspace, {true, "#1", nullptr, "List1"}, "");
    all(Description::Click, {true, "#2", nullptr, "List1"}, "");

    const CellPickTexts typed = {"s", nullptr, nullptr, "sh", "shx", "sho", "sho", "sh", "d", "c"};
    for (const DescriptionRow& r : rows) {
        SCOPED_TRACE("window " + std::to_string(static_cast<int>(r.window)) + " key " +
                     std::to_string(static_cast<int>(r.key)));
        QPointer<QWidget> w = ui::VoucherWindow::open(r.window);
        activate(w);
        auto* grid = &controls().grid;
        grid->setFocus();
        grid->setCurrentCell(1, 1);
        ASSERT_EQ(focusName(), "MF2");
        if (!onPickCell(r.key)) {
            enter();  // the box over the cell, its list on the first type
            if (focusName() != u"Text2" || !controls().grid.pickList()->isVisible()) {
                ADD_FAILURE() << "Enter on the empty DESCRIPTION opens the box and its list";
                ui::Windows::closeAll();
                continue;
            }
        }
        const QStringList before = entries(controls().grid.pickList());
        ASSERT_EQ(before, (QStringList{"CASH", "DISCOUNT", "SHORTAGE"}));
        messages->clear();
        pressCellPickKey(r.key, typed, controls().grid.pickList(), before.size(),
                         [&](bool yes) { messages->answer(yes); });
        expectSeen(w, "Text2", "List1", r.seen, before, shown());
        if (w.isNull() || !w->isVisible()) {
            ui::Windows::closeAll();
            continue;
        }
        if (r.description) {
            EXPECT_EQ(grid->text(1, 1), named(r.description, before)) << "the DESCRIPTION cell";
        }
        if (r.column >= 0) {
            EXPECT_EQ(grid->col(), r.column) << "the grid's current column";
            EXPECT_EQ(grid->row(), 1) << "the grid's current row";
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
