// Each key of the payment lists the one-box table leaves: the sales return's payment-mode box
// TXTPAYMOD and its list tlist, and the sale's payment grid MF10 with its box TEXT10 over the
// cell and tlist under it. What the list shows and highlights, what the box holds, where the
// cursor is and what the payment takes.
#include "engine/masters/empty_lists.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"

namespace lekha::test {
namespace {

class PaymentPickKeys : public PickKeysTest<EntryWindowTest> {
protected:
    PaymentPickKeys()
    {
        startAsNewShop();
        addAccount(QStringLiteral("BANK OF TRUST"), QStringLiteral("Bank Accounts"));
        messages->setDefaultAnswer(false);
    }
};

// ---------------------------------------------------------------------------------------------
// The sales return's payment-mode box and its list: a blank entry, then the cash and bank
// accounts.

using ReturnPay = PayModeKey;

struct ReturnPayRow {
    ReturnPay key;
    Seen seen;
    const char* payment = nullptr;  // TXTPAYMENT after the key
};

TEST_F(PaymentPickKeys, EachKeyOfTheSalesReturnsPaymentModeList)
{
    const ReturnPayRow rows[] = {
        {ReturnPay::EnterEmpty, {true, "#0", "", "TXTPAYMOD"}, ""},
        // The blank entry is no account: on to the payment, nothing else changed.
        {ReturnPay::EnterEmptyTwice, {std::nullopt, nullptr, "", "TXTPAYMENT"}, ""},
        // The type box's first Enter and the payment-mode box's are one mark of the window.
        {ReturnPay::EnterEmptyAfterType, {std::nullopt, nullptr, "", "TXTPAYMENT"}, ""},
        // A pick writes the name, hides the list and offers 0.00 as the payment.
        {ReturnPay::TypedEnter, {false, nullptr, "CASH", "TXTPAYMENT"}, "0.00"},
        {ReturnPay::Letter, {true, "CASH", "c", "TXTPAYMOD"}, ""},
        {ReturnPay::Backspace, {true, "CASH", "c", "TXTPAYMOD"}, ""},
        // Esc hides the list and asks; No leaves the box as it was.
        {ReturnPay::EscNo, {std::nullopt, nullptr, "c", "TXTPAYMOD", true}, ""},
        {ReturnPay::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Up goes back to the sundries.
        {ReturnPay::Up, {false, nullptr, "", "MF6"}, ""},
        // Down moves the highlight past the blank entry; a hidden list stays hidden.
        {ReturnPay::DownHidden, {false, "#1", "", "TXTPAYMOD"}, ""},
        {ReturnPay::DownShown, {true, "#1", "", "tlist"}, ""},
        {ReturnPay::ListEnter, {false, nullptr, "#1", "TXTPAYMENT"}, "0.00"},
        {ReturnPay::ListEnterBlank, {false, nullptr, "", "TXTPAYMENT"}, ""},
        // Esc on a list hides it and asks; the cursor stays where it was.
        {ReturnPay::ListEscNo, {false, nullptr, "", nullptr, true}, ""},
        {ReturnPay::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // In the list the arrows and the letters are the list's own.
        {ReturnPay::ListUpAtFirst, {true, "#0", "", "tlist"}, ""},
        {ReturnPay::ListDownAtLast, {true, "#last", "", "tlist"}, ""},
        {ReturnPay::ListLetter, {true, nullptr, "", "tlist"}, ""},
        {ReturnPay::ListBackspace, {true, "#1", "", "tlist"}, ""},
        {ReturnPay::Click, {true, "#2", "", "tlist"}, ""},
    };
    for (const ReturnPayRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        masterOpeningsInBatchRows();
        QPointer<QWidget> w = ui::SalesReturnWindow::open();
        activate(w);
        if (r.key == ReturnPay::EnterEmptyAfterType) {
            ctl().type->setFocus();
            ASSERT_EQ(ctl().type->text(), "") << "a new return's type box is empty";
            messages->clear();
            enter();
            // The type list opened by Enter; with no type to list (a new shop's sale types), the
            // Enter says where to make one instead, and counts as the list's first all the same.
            if (entries(ctl().types).isEmpty()) {
                ASSERT_EQ(shown(), QStringList{masters::kNoSaleTypes});
            } else {
                ASSERT_TRUE(ctl().types->isVisible()) << "the type list opened by Enter";
            }
        }
        ctl().payMode->setFocus();
        const QStringList before = entries(ctl().payModes);
        ASSERT_GE(before.size(), 3) << "the blank entry, the cash and the bank accounts";
        messages->clear();
        const bool reached =
            pressPayModeKey(r.key, {"c", "ca", "b", int(before.size()) - 1, 2}, ctl().payModes,
                            [&](bool yes) { messages->answer(yes); });
        EXPECT_TRUE(reached) << "Down from the box opened by Enter steps into the list";
        if (!reached)
            continue;
        expectSeen(w, "TXTPAYMOD", "tlist", r.seen, before, shown());
        if (r.payment && !w.isNull() && w->isVisible()) {
            EXPECT_EQ(ctl().paid->text(), QString::fromLatin1(r.payment)) << "the payment";
        }
        ui::Windows::closeAll();
    }
}

// ---------------------------------------------------------------------------------------------
// The sale's payment grid: Enter on its empty first account cell lays the box TEXT10 over the
// cell and the list tlist under it, on its blank entry.

enum class SalePay {
    EnterEmpty,            // Enter on the empty box
    EnterEmptyTwice,       // and a second Enter
    EnterEmptyAfterParty,  // the party list opened first by Enter, then Enter on the empty box
    TypedEnter,            // "c" and Enter
    Letter,                // "c"
    Refused,               // "cx": no account begins so
    Backspace,             // "ca", Backspace
    EscNo,                 // "c", Esc answered No
    EscYes,                // "c", Esc answered Yes
    Up,                    // Up in the box
    DownShown,             // Down on the box as it opened
    DownAfterMatch,        // "c", Down
    DownHidden,            // "c", Esc answered No (the list hidden), Down
    ListUpAtFirst,         // in the list on its first entry, Up
    ListDownAtLast,        // in the list on its last entry, Down
    ListEnter,             // in the list on its second entry, Enter
    ListEnterBlank,        // in the list on the blank entry, Enter
    ListEscNo,             // in the list, Esc answered No
    ListEscYes,            // in the list, Esc answered Yes
    ListLetter,            // in the list, "b"
    ListBackspace,         // in the list, Backspace
    Click,                 // a click on the list's third entry
    GridLetter,            // on the grid's empty account cell, "c" (the selection type Barcode)
    GridBackspace,         // on the grid's empty account cell, Backspace
    GridEscNo,             // on the grid, Esc answered No
};

struct SalePayRow {
    SalePay key;
    Seen seen;
    const char* account = nullptr;  // the grid's first account cell after the key
};

TEST_F(PaymentPickKeys, EachKeyOfTheSalesPaymentGridAndItsList)
{
    const SalePayRow rows[] = {
        {SalePay::EnterEmpty, {true, "#0", "", "TEXT10"}, ""},
        // The blank entry and the empty text name no account: back to the grid, the box and
        // the list left as they were.
        {SalePay::EnterEmptyTwice, {true, nullptr, "", "MF10"}, ""},
        // The party box's first Enter and the payment box's are one mark.
        {SalePay::EnterEmptyAfterParty, {true, nullptr, "", "MF10"}, ""},
        // A pick writes the account, hides the box and the list and goes back to the grid.
        {SalePay::TypedEnter, {false, nullptr, "", "MF10"}, "CASH"},
        {SalePay::Letter, {true, "CASH", "c", "TEXT10"}, ""},
        {SalePay::Refused, {true, "CASH", "c", "TEXT10"}, ""},
        {SalePay::Backspace, {true, "CASH", "c", "TEXT10"}, ""},
        // Esc hides the list and asks, and does nothing else.
        {SalePay::EscNo, {false, nullptr, "c", "TEXT10", true}, ""},
        {SalePay::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Up does nothing in the box.
        {SalePay::Up, {true, "#0", "", "TEXT10"}, ""},
        // Down steps into the list past the blank entry, or past the account found last.
        {SalePay::DownShown, {true, "#1", "", "tlist"}, ""},
        {SalePay::DownAfterMatch, {true, "#2", "c", "tlist"}, ""},
        {SalePay::DownHidden, {false, "#2", "c", nullptr, true}, ""},
        // In the list the arrows are the list's own.
        {SalePay::ListUpAtFirst, {true, "#0", nullptr, "tlist"}, ""},
        {SalePay::ListDownAtLast, {true, "#last", nullptr, "tlist"}, ""},
        // Enter in the list takes its entry at once; the blank entry takes nothing.
        {SalePay::ListEnter, {false, nullptr, "", "MF10"}, "#1"},
        {SalePay::ListEnterBlank, {false, nullptr, nullptr, "MF10"}, ""},
        // Esc on a list hides it and asks.
        {SalePay::ListEscNo, {false, nullptr, nullptr, nullptr, true}, ""},
        {SalePay::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {SalePay::ListLetter, {true, nullptr, nullptr, "tlist"}, ""},
        {SalePay::ListBackspace, {true, "#1", nullptr, "tlist"}, ""},
        {SalePay::Click, {true, "#2", nullptr, "tlist"}, ""},
        // With Barcode chosen a letter on the grid opens the box on it, and searches nothing.
        {SalePay::GridLetter, {true, nullptr, "c", "TEXT10"}, ""},
        {SalePay::GridBackspace, {false, nullptr, nullptr, "MF10"}, ""},
        {SalePay::GridEscNo, {false, nullptr, nullptr, "MF10", true}, ""},
    };
    for (const SalePayRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        masterOpeningsInBatchRows();
        QPointer<QWidget> w = ui::SaleWindow::open();
        activate(w);
        if (r.key == SalePay::EnterEmptyAfterParty) {
            ctl().party.name->setFocus();
            enter();
            ASSERT_TRUE(ctl().names->isVisible()) << "the party list opened by Enter";
        }
        onCell(saleCtl().payments, 1, 1);
        const bool onGrid = r.key == SalePay::GridLetter || r.key == SalePay::GridBackspace ||
                            r.key == SalePay::GridEscNo;
        if (!onGrid) {
            enter();  // the box over the cell, the list under it on its blank entry
            if (focusName() != u"TEXT10" || !ctl().payModes->isVisible()) {
                ADD_FAILURE() << "Enter on the empty account cell opens the box and its list";
                ui::Windows::closeAll();
                continue;
            }
        }
        const QStringList before = entries(ctl().payModes);
        ASSERT_GE(before.size(), 3) << "the blank entry, the cash and the bank accounts";
        messages->clear();
        switch (r.key) {
            case SalePay::EnterEmpty:
            case SalePay::EnterEmptyAfterParty:
                enter();
                break;
            case SalePay::EnterEmptyTwice:
                enters(2);
                break;
            case SalePay::TypedEnter:
                keys("c\n");
                break;
            case SalePay::Letter:
            case SalePay::GridLetter:
                keys("c");
                break;
            case SalePay::Refused:
                keys("cx");
                break;
            case SalePay::Backspace:
                keys("ca");
                key(Qt::Key_Backspace);
                break;
            case SalePay::EscNo:
            case SalePay::EscYes:
                keys("c");
                messages->answer(r.key == SalePay::EscYes);
                key(Qt::Key_Escape);
                break;
            case SalePay::Up:
                key(Qt::Key_Up);
                break;
            case SalePay::DownShown:
                key(Qt::Key_Down);
                break;
            case SalePay::DownAfterMatch:
                keys("c");
                key(Qt::Key_Down);
                break;
            case SalePay::DownHidden:
                keys("c");
                messages->answer(false);
                key(Qt::Key_Escape);
                key(Qt::Key_Down);
                break;
            case SalePay::ListUpAtFirst:
                key(Qt::Key_Down);
                key(Qt::Key_Up);  // onto the blank entry
                key(Qt::Key_Up);
                break;
            case SalePay::ListDownAtLast:
                key(Qt::Key_Down);
                for (qsizetype i = 1; i < before.size(); ++i)
                    key(Qt::Key_Down);
                break;
            case SalePay::ListEnter:
                key(Qt::Key_Down);
                enter();
                break;
            case SalePay::ListEnterBlank:
                key(Qt::Key_Down);
                key(Qt::Key_Up);
                enter();
                break;
            case SalePay::ListEscNo:
            case SalePay::ListEscYes:
                key(Qt::Key_Down);
                messages->answer(r.key == SalePay::ListEscYes);
                key(Qt::Key_Escape);
                break;
            case SalePay::ListLetter:
                key(Qt::Key_Down);
                keys("b");
                break;
            case SalePay::ListBackspace:
                key(Qt::Key_Down);
                key(Qt::Key_Backspace);
                break;
            case SalePay::Click:
                clickEntry("tlist", 2);
                break;
            case SalePay::GridBackspace:
                key(Qt::Key_Backspace);
                break;
            case SalePay::GridEscNo:
                messages->answer(false);
                key(Qt::Key_Escape);
                break;
        }
        QCoreApplication::processEvents();
        expectSeen(w, "TEXT10", "tlist", r.seen, before, shown());
        if (r.account && !w.isNull() && w->isVisible()) {
            EXPECT_EQ(cell(saleCtl().payments, 1, 1), named(r.account, before))
                << "the account cell";
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
