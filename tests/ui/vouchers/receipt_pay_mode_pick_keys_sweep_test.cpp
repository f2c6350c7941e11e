// Each key of the receipt's payment-mode box TXTPAYMOD and its list tlist of the cash and bank
// accounts: what the list shows and highlights, what the box holds and where the cursor is.
#include "support/ledger_fixture.h"
#include "support/pick_keys.h"
#include "support/test_settings.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_window.h"

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

enum class PayMode {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letter,           // "s"
    Refused,          // "sx"
    Backspace,        // "st", Backspace
    TypedEnter,       // "can" and Enter
    EscNo,            // "s", Esc answered No
    EscYes,           // "s", Esc answered Yes
    Up,               // Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // the list opened by Enter, Down
    ListEnter,        // in the list on its second entry, Enter
    ListEscNo,        // in the list, Esc answered No
    ListEscYes,       // in the list, Esc answered Yes
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    ListLetter,       // in the list, "c"
    ListBackspace,    // in the list, Backspace
    Click,            // the list opened by Enter, a click on its third entry
};

struct PayModeRow {
    PayMode key;
    Seen seen;
};

class ReceiptPayModeKeys : public PickKeysTest<MasterWindowTest> {
protected:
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
        {PayMode::EnterEmpty, {true, "#0", "", "TXTPAYMOD"}},
        // The second Enter takes the highlighted account, on to the amount received.
        {PayMode::EnterEmptyTwice, {false, nullptr, "#0", "TXTPAYMENT"}},
        {PayMode::Letter, {true, "State Bank", "s", "TXTPAYMOD"}},
        {PayMode::Refused, {true, "State Bank", "s", "TXTPAYMOD"}},
        {PayMode::Backspace, {true, "State Bank", "s", "TXTPAYMOD"}},
        {PayMode::TypedEnter, {false, nullptr, "Canara Bank", "TXTPAYMENT"}},
        // Esc hides the list and asks; after No the key goes on as a character no account
        // begins with, which shows the list again and leaves the box as it was.
        {PayMode::EscNo, {true, "State Bank", "s", "TXTPAYMOD", true}},
        {PayMode::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {PayMode::Up, {false, nullptr, "", "TXTPAYMOD"}},
        // Down on a hidden list moves its highlight only, the cursor staying in the box.
        {PayMode::DownHidden, {false, "#1", "", "TXTPAYMOD"}},
        {PayMode::DownShown, {true, "#1", "", "tlist"}},
        {PayMode::ListEnter, {false, nullptr, "#1", "TXTPAYMENT"}},
        {PayMode::ListEscNo, {false, nullptr, "", nullptr, true}},
        {PayMode::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // In the list the arrows and the letters are the list's own; a click only highlights.
        {PayMode::ListUpAtFirst, {true, "#0", "", "tlist"}},
        {PayMode::ListDownAtLast, {true, "#last", "", "tlist"}},
        {PayMode::ListLetter, {true, nullptr, "", "tlist"}},
        {PayMode::ListBackspace, {true, "#1", "", "tlist"}},
        {PayMode::Click, {true, "#2", "", nullptr}},
    };
    for (const PayModeRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        QPointer<QWidget> w = ui::VoucherWindow::open(VoucherKindId::Receipt);
        activate(w);
        box("TXTPAYMOD")->setFocus();
        const QStringList before = entries(list("tlist"));
        ASSERT_EQ(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        switch (r.key) {
            case PayMode::EnterEmpty:
                enter();
                break;
            case PayMode::EnterEmptyTwice:
                enters(2);
                break;
            case PayMode::Letter:
                keys("s");
                break;
            case PayMode::Refused:
                keys("sx");
                break;
            case PayMode::Backspace:
                keys("st");
                key(Qt::Key_Backspace);
                break;
            case PayMode::TypedEnter:
                keys("can\n");
                break;
            case PayMode::EscNo:
            case PayMode::EscYes:
                keys("s");
                messages->answer(r.key == PayMode::EscYes);
                key(Qt::Key_Escape);
                break;
            case PayMode::Up:
                key(Qt::Key_Up);
                break;
            case PayMode::DownHidden:
                key(Qt::Key_Down);
                break;
            case PayMode::DownShown:
                enter();
                key(Qt::Key_Down);
                break;
            case PayMode::ListEnter:
                enter();
                key(Qt::Key_Down);
                enter();
                break;
            case PayMode::ListEscNo:
            case PayMode::ListEscYes:
                enter();
                key(Qt::Key_Down);
                messages->answer(r.key == PayMode::ListEscYes);
                key(Qt::Key_Escape);
                break;
            case PayMode::ListUpAtFirst:
                enter();
                key(Qt::Key_Down);
                key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case PayMode::ListDownAtLast:
                enter();
                key(Qt::Key_Down);
                key(Qt::Key_Down);  // onto the last entry
                key(Qt::Key_Down);
                break;
            case PayMode::ListLetter:
                enter();
                key(Qt::Key_Down);
                keys("c");
                break;
            case PayMode::ListBackspace:
                enter();
                key(Qt::Key_Down);
                key(Qt::Key_Backspace);
                break;
            case PayMode::Click:
                enter();
                clickEntry("tlist", 2);
                break;
        }
        QCoreApplication::processEvents();
        expectSeen(w, "TXTPAYMOD", "tlist", r.seen, before, shown());
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
