// Each key of the bill edit windows' payment-mode box TXTPAYMOD with its list tlist, and of the
// class box txtclp with its list LIST2: what the list shows and highlights, what the box holds
// and where the cursor is. Esc in the payment-mode box shuts the window at once, asking nothing;
// in either list every key but Enter is the list's own.
#include "support/code_masters.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/entry/bill_edit_fixture.h"

namespace lekha::test {
namespace {

struct FooterRow {
    PickKey key;
    Seen seen;
};

class BillEditFooterPickKeys : public PickKeysTest<BillEditEntry> {
protected:
    BillEditFooterPickKeys()
    {
        addAccount(QStringLiteral("Bank One"), QStringLiteral("Bank Accounts"));
        addAccount(QStringLiteral("Capital Account"), QStringLiteral("Bank Accounts"));
        addCodes(masters::CodeMaster::PaymentType, {"BCOM", "BSC", "MBA"});
    }

    void drive(const FooterRow& r, const entry::EditMode& mode, const char* boxName,
               const char* listName, const PickTexts& t)
    {
        openEdit(mode);
        window = edit;
        box(boxName)->setFocus();
        const QStringList before = test::entries(list(listName));
        ASSERT_GE(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        // Watched from before the key: a key that shuts the window deletes it.
        const QPointer<QWidget> shut(edit);
        pressPickKey(r.key, t, list(listName));
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(shut, boxName, listName, seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(BillEditFooterPickKeys, EachKeyOfThePaymentModeListInEachBillEditWindow)
{
    // The list: a blank entry, then the cash and bank accounts.
    const FooterRow rows[] = {
        // The first Enter on the empty box shows the list on its blank entry; the focus stays.
        {PickKey::EnterEmpty, {true, "#0", "", "TXTPAYMOD"}},
        // Enter again: the blank entry is no account, on to the payment, the list left shown.
        {PickKey::EnterEmptyTwice, {true, "#0", "", "TXTPAYMENT"}},
        {PickKey::Letters, {true, "Capital Account", "cap", "TXTPAYMOD"}},
        {PickKey::Refused, {true, "Capital Account", "cap", "TXTPAYMOD"}},
        // Backspace shortens the text and searches nothing: the highlight stays.
        {PickKey::Backspace, {true, "Capital Account", "cap", "TXTPAYMOD"}},
        {PickKey::TypedEnter, {false, nullptr, "Capital Account", "TXTPAYMENT"}},
        // Esc shuts the window, nothing asked.
        {PickKey::Esc, {std::nullopt, nullptr, nullptr, "closed"}},
        {PickKey::Up, {false, nullptr, "", "TXTBKDT"}},
        // Down moves the hidden list's highlight on; a hidden list takes no focus.
        {PickKey::DownHidden, {false, "#1", "", "TXTPAYMOD"}},
        {PickKey::DownShown, {true, "+Capital Account", "cap", "tlist"}},
        {PickKey::ListEnter, {false, nullptr, "+Capital Account", "TXTPAYMENT"}},
        // Esc in the list does nothing; the other keys are the list's own.
        {PickKey::ListEsc, {true, "+Capital Account", "cap", "tlist"}},
        {PickKey::ListLetter, {true, nullptr, "cap", "tlist"}},
        {PickKey::ListBackspace, {true, "+Capital Account", "cap", "tlist"}},
        {PickKey::ListUpAtFirst, {true, "#0", "cap", "tlist"}},
        {PickKey::ListDownAtLast, {true, "#last", "cap", "tlist"}},
        {PickKey::Click, {true, "#2", nullptr, nullptr}},
    };
    for (const ModeParty& m : kModeParties)
        for (const FooterRow& r : rows) {
            SCOPED_TRACE(std::string(m.mode->windowName) + " key " +
                         std::to_string(static_cast<int>(r.key)));
            drive(r, *m.mode, "TXTPAYMOD", "tlist", {"cap", "capi", "cap", "cap"});
        }
}

TEST_F(BillEditFooterPickKeys, EachKeyOfTheClassListInTheReturnEditWindows)
{
    // The list: BCOM, BSC, MBA. Typing searches from the second entry on.
    const FooterRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "txtclp"}},
        {PickKey::EnterEmptyTwice, {false, nullptr, "BCOM", "TXTAD1"}},
        {PickKey::Letters, {true, "BSC", "b", "txtclp"}},
        {PickKey::Refused, {true, "BSC", "b", "txtclp"}},
        {PickKey::Backspace, {true, "BSC", "b", "txtclp"}},
        // Enter takes the highlighted entry, whatever the box shows.
        {PickKey::TypedEnter, {false, nullptr, "BSC", "TXTAD1"}},
        // Esc is one more character no class continues: refused, nothing asked.
        {PickKey::Esc, {true, "BSC", "b", "txtclp"}},
        // As the payment-mode box's Down: a hidden list takes no focus.
        {PickKey::DownHidden, {false, "#1", "", "txtclp"}},
        {PickKey::DownShown, {true, "+BSC", "b", "LIST2"}},
        {PickKey::ListEnter, {false, nullptr, "+BSC", "TXTAD1"}},
        {PickKey::ListEsc, {true, "+BSC", "b", "LIST2"}},
        {PickKey::ListLetter, {true, nullptr, "b", "LIST2"}},
        {PickKey::ListBackspace, {true, "+BSC", "b", "LIST2"}},
        {PickKey::ListUpAtFirst, {true, "#0", "b", "LIST2"}},
        {PickKey::ListDownAtLast, {true, "#last", "b", "LIST2"}},
        {PickKey::Click, {true, "#2", nullptr, nullptr}},
    };
    for (const entry::EditMode* mode : {&entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
        for (const FooterRow& r : rows) {
            SCOPED_TRACE(std::string(mode->windowName) + " key " +
                         std::to_string(static_cast<int>(r.key)));
            drive(r, *mode, "txtclp", "LIST2", {"b", "bs", "bs", "b"});
        }
}

}  // namespace
}  // namespace lekha::test
