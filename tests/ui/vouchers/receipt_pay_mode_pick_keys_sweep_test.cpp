// Each key of the receipt's payment-mode box TXTPAYMOD and its list tlist of the cash and bank
// accounts: what the list shows and highlights, what the box holds and where the cursor is.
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

struct PayModeRow {
    PickKey key;
    Seen seen;
};

class ReceiptPayModeKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    ReceiptPayModeKeys()
    {
        // The list: Cash, State Bank and Canara Bank.
        addPartyVoucherMasters(file);
        addAccount(file, QStringLiteral("Canara Bank"), 0, 0, QStringLiteral("Bank Accounts"));
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
        messages->setDefaultAnswer(false);
    }
};

TEST_F(ReceiptPayModeKeys, EachKeyOfThePaymentModeListInTheReceipt)
{
    const PayModeRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXTPAYMOD"}},
        // The second Enter takes the highlighted account, on to the amount received.
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "TXTPAYMENT"}},
        {PickKey::Letters, {true, "State Bank", "s", "TXTPAYMOD"}},
        {PickKey::Refused, {true, "State Bank", "s", "TXTPAYMOD"}},
        {PickKey::Backspace, {true, "State Bank", "s", "TXTPAYMOD"}},
        {PickKey::TypedEnter, {false, nullptr, "Canara Bank", "TXTPAYMENT"}},
        // Esc hides the list and asks; after No the key goes on as a character no account
        // begins with, which shows the list again and leaves the box as it was.
        {PickKey::EscNo, {true, "State Bank", "s", "TXTPAYMOD", true}},
        {PickKey::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {PickKey::Up, {false, nullptr, "", "TXTPAYMOD"}},
        // Down on a hidden list moves its highlight only, the cursor staying in the box.
        {PickKey::DownHidden, {false, "#1", "", "TXTPAYMOD"}},
        {PickKey::DownShown, {true, "#1", "", "tlist"}},
        {PickKey::ListEnter, {false, nullptr, "#1", "TXTPAYMENT"}},
        {PickKey::ListEscNo, {false, nullptr, "", nullptr, true}},
        {PickKey::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // In the list the arrows and the letters are the list's own; a click only highlights.
        {PickKey::ListUpAtFirst, {true, "#0", "", "tlist"}},
        {PickKey::ListDownAtLast, {true, "#last", "", "tlist"}},
        {PickKey::ListLetter, {true, nullptr, "", "tlist"}},
        {PickKey::ListBackspace, {true, "#1", "", "tlist"}},
        {PickKey::Click, {true, "#2", "", nullptr}},
    };
    for (const PayModeRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        QPointer<QWidget> w = ui::VoucherWindow::open(VoucherKindId::Receipt);
        activate(w);
        controls().payMode->setFocus();
        const QStringList before = entries(controls().payModes->list());
        ASSERT_EQ(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        // Down steps into the list that Enter opened.
        pressPickKey(r.key, PickTexts{"s", "st", "can", "\n"}, controls().payModes->list(),
                     [this](bool yes) { messages->answer(yes); });
        QCoreApplication::processEvents();
        expectSeen(w, "TXTPAYMOD", "tlist", r.seen, before, shown());
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
