// Each key of the account cell's box Text2 and its list List1 in the payment and the journal
// windows, on a debit line: what the list shows and highlights, what the box holds, where the
// cursor is and what the account cell takes.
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

using Account = CellPickKey;

struct AccountRow {
    const char* window;
    Account key;
    Seen seen;
    const char* account = nullptr;  // the line's account cell after the key
};

class VoucherPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    VoucherPickKeys()
    {
        addVoucherAccounts(file);
        addAccount(file, QStringLiteral("Rates and Taxes"), 0, 0, QStringLiteral("Expenses"));
        addAccount(file, QStringLiteral("Repairs"), 0, 0, QStringLiteral("Expenses"));
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
        messages->setDefaultAnswer(false);
    }
};

TEST_F(VoucherPickKeys, EachKeyOfTheAccountListInThePaymentAndTheJournal)
{
    const char* payment = "payment";
    const char* journal = "journal";
    std::vector<AccountRow> rows;
    auto both = [&](Account k, Seen seen, const char* account = nullptr) {
        for (const char* w : {payment, journal})
            rows.push_back({w, k, seen, account});
    };
    // Enter on the empty cell shows the list on its first name; Enter in the box takes the
    // highlighted name, the cursor going on to the debit.
    both(Account::GridEnterEmpty, {true, "#0", "", "Text2"}, "");
    both(Account::EnterTakes, {false, nullptr, nullptr, "MF2"}, "#0");
    both(Account::GridLetter, {true, "Rates and Taxes", "r", "Text2"}, "");
    // From the cell the payment's search begins at the second name, the journal's at the first.
    rows.push_back({payment, Account::GridFirstLetter, {true, "#0", "", "Text2"}, ""});
    rows.push_back({journal, Account::GridFirstLetter, {true, "Mohan Traders", "m", "Text2"}, ""});
    both(Account::GridBackspace, {true, nullptr, "", "Text2"}, "");
    // In the box the search finds the text anywhere in a name.
    both(Account::Contains, {true, "Mohan Traders", "ra", "Text2"}, "");
    both(Account::Refused, {true, "Mohan Traders", "r", "Text2"}, "");
    both(Account::Backspace, {true, "Rent", "r", "Text2"}, "");
    both(Account::TypedEnter, {false, nullptr, nullptr, "MF2"}, "Rent");
    // Esc hides the list and asks; after No the key goes on as a character no name holds,
    // which shows the list again and leaves the box as it was.
    rows.push_back({payment, Account::EscNo, {true, nullptr, "r", nullptr, true}, ""});
    rows.push_back({journal, Account::EscNo, {true, nullptr, "r", "Text2", true}, ""});
    both(Account::EscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    both(Account::Up, {true, "#0", "", "Text2"}, "");
    // Down steps into the list past the name found last.
    both(Account::DownShown, {true, "#1", "", "List1"}, "");
    both(Account::DownAfterMatch, {true, "Rates and Taxes", "r", "List1"}, "");
    both(Account::ListEnter, {false, nullptr, nullptr, "MF2"}, "#1");
    // Esc on a list hides it and asks; the grid takes the cursor.
    both(Account::ListEscNo, {false, nullptr, nullptr, "MF2", true}, "");
    both(Account::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    // In the list the arrows and the letters are the list's own.
    both(Account::ListUpAtFirst, {true, "#0", nullptr, "List1"}, "");
    both(Account::ListDownAtLast, {true, "#last", nullptr, "List1"}, "");
    both(Account::ListLetter, {true, nullptr, nullptr, "List1"}, "");
    both(Account::ListBackspace, {true, "#1", nullptr, "List1"}, "");
    both(Account::Click, {true, "#2", nullptr, "List1"}, "");

    const CellPickTexts typed = {"r", "m", "ra", nullptr, "rx", "re", "ren", "r", "r", "s"};
    for (const AccountRow& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " key " + std::to_string(static_cast<int>(r.key)));
        const VoucherKindId kind =
            QByteArray(r.window) == payment ? VoucherKindId::Payment : VoucherKindId::Journal;
        QPointer<QWidget> w = ui::VoucherWindow::open(kind);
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
        messages->clear();
        pressCellPickKey(r.key, typed, controls().grid.pickList(), before.size(),
                         [&](bool yes) { messages->answer(yes); });
        expectSeen(w, "Text2", "List1", r.seen, before, shown());
        if (r.account && !w.isNull() && w->isVisible()) {
            EXPECT_EQ(grid->text(1, 2), named(r.account, before)) << "the account cell";
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
