// Each key of the contra's account cell, its box Text2 and its list List1 of the cash and bank
// accounts, on a debit line: what the list shows and highlights, what the box holds, where the
// cursor is and what the account cell takes.
#include "support/ledger_fixture.h"
#include "support/next_entry.h"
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

using Account = CellPickKey;

struct AccountRow {
    Account key;
    Seen seen;
    const char* account = nullptr;  // the line's account cell after the key
    int column = -1;                // the grid's current column after the key; -1 not looked at
};

class ContraPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    ContraPickKeys()
    {
        // The list: Cash, State Bank and Canara Bank; Rent and Mohan Traders are no cash or bank.
        addVoucherAccounts(file);
        addAccount(file, QStringLiteral("Canara Bank"), 0, 0, QStringLiteral("Bank Accounts"));
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
        messages->setDefaultAnswer(false);
    }
};

TEST_F(ContraPickKeys, EachKeyOfTheCashAndBankListInTheContra)
{
    const int debit = 3;
    const AccountRow rows[] = {
        // Enter on the empty cell shows the list on its first name; Enter in the box takes the
        // highlighted name, the cursor going on to the debit.
        {Account::GridEnterEmpty, {true, "#0", "", "Text2"}, "", 2},
        {Account::EnterTakes, {false, nullptr, nullptr, "MF2"}, "#0", debit},
        // From the cell the search takes a name that begins with the letter; a letter no name
        // begins with is taken back.
        {Account::GridLetter, {true, "State Bank", "s", "Text2"}, ""},
        {Account::GridRefused, {true, "#0", "", "Text2"}, ""},
        {Account::GridBackspace, {true, nullptr, "", "Text2"}, ""},
        // In the box the search finds the text anywhere in a name.
        {Account::Contains, {true, "State Bank", "ate", "Text2"}, ""},
        {Account::Refused, {true, "State Bank", "st", "Text2"}, ""},
        {Account::Backspace, {true, "State Bank", "st", "Text2"}, ""},
        {Account::TypedEnter, {false, nullptr, nullptr, "MF2"}, "Canara Bank", debit},
        // Esc asks; after No the list shows again and the box keeps its text and the cursor.
        {Account::EscNo, {true, "State Bank", "st", "Text2", true}, ""},
        {Account::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {Account::Up, {true, "#0", "", "Text2"}, ""},
        // Down steps into the list past the name found last.
        {Account::DownShown, {true, "#1", "", "List1"}, ""},
        {Account::DownAfterMatch, {true, "+State Bank", "st", "List1"}, ""},
        {Account::ListEnter, {false, nullptr, nullptr, "MF2"}, "#1", debit},
        // Esc on the list hides it and asks; the grid takes the cursor.
        {Account::ListEscNo, {false, nullptr, nullptr, "MF2", true}, ""},
        {Account::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // In the list the arrows and the letters are the list's own.
        {Account::ListUpAtFirst, {true, "#0", nullptr, "List1"}, ""},
        {Account::ListDownAtLast, {true, "#last", nullptr, "List1"}, ""},
        {Account::ListLetter, {true, nullptr, nullptr, "List1"}, ""},
        {Account::ListBackspace, {true, "#1", nullptr, "List1"}, ""},
        {Account::Click, {true, "#2", nullptr, "List1"}, ""},
    };

    const CellPickTexts typed = {"s", "b", "ate", nullptr, "stx", "sta", "can", "st", "st", "c"};
    for (const AccountRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        QPointer<QWidget> w = ui::VoucherWindow::open(VoucherKindId::Contra);
        activate(w);
        auto* grid = &controls().grid;
        grid->setFocus();
        grid->setCurrentCell(1, 1);
        keys("d\n");  // a debit line, on to its account
        ASSERT_EQ(focusName(), "MF2");
        ASSERT_EQ(grid->col(), 2);
        if (!onPickCell(r.key)) {
            enter();  // the box over the cell, its list on the first name
            if (focusName() != u"Text2" || !controls().grid.pickList()->isVisible()) {
                ADD_FAILURE() << "Enter on the empty account cell opens the box and its list";
                ui::Windows::closeAll();
                continue;
            }
        }
        const QStringList before = entries(controls().grid.pickList());
        ASSERT_EQ(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        pressCellPickKey(r.key, typed, controls().grid.pickList(), before.size(),
                         [&](bool yes) { messages->answer(yes); });
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(w, "Text2", "List1", seen, before, shown());
        if (w.isNull() || !w->isVisible()) {
            ui::Windows::closeAll();
            continue;
        }
        if (r.account) {
            EXPECT_EQ(grid->text(1, 2), named(r.account, before)) << "the account cell";
        }
        if (r.column >= 0) {
            EXPECT_EQ(grid->col(), r.column) << "the grid's current column";
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
