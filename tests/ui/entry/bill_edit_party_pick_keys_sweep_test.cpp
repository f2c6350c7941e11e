// Each key of the party box TXTNAME and its list wlist in the purchase, sales return and
// purchase return bill edit windows: what the list shows and highlights, what the box holds and
// where the cursor is after the key. Esc in the box closes the window without a question.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/entry/bill_edit_fixture.h"

namespace lekha::test {
namespace {

struct PartyRow {
    const entry::EditMode* window;
    PickKey key;
    Seen seen;
    int typedEntry = -1;  // the list's entry typed in full before the key
};

class BillEditPartyKeys : public PickKeysTest<BillEditEntry> {};

TEST_F(BillEditPartyKeys, EachKeyOfThePartyListInTheBillEdits)
{
    std::vector<PartyRow> rows;
    auto both = [&](PickKey k, Seen seen, int typedEntry = -1) {
        for (const entry::EditMode* m :
             {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
            rows.push_back({m, k, seen, typedEntry});
    };
    both(PickKey::EnterEmpty, {true, "#0", "", "TXTNAME"});
    // The second Enter takes the first name, on to the grid's first cell.
    both(PickKey::EnterEmptyTwice, {false, nullptr, "#0", "MF2"});
    // Typing finds the first name that begins with the text.
    both(PickKey::Letters, {true, "GUPTA TRADERS", "gu", "TXTNAME"});
    both(PickKey::Refused, {true, "GUPTA TRADERS", "gu", "TXTNAME"});
    both(PickKey::Backspace, {true, "GUPTA TRADERS", "gu", "TXTNAME"});
    both(PickKey::TypedEnter, {false, nullptr, "GUPTA TRADERS", "MF2"});
    both(PickKey::Esc, {std::nullopt, nullptr, nullptr, "closed"});
    // Up steps back into the list only from the third name on.
    both(PickKey::Up, {true, "#1", nullptr, "TXTNAME"}, 1);
    both(PickKey::Up, {true, "#1", nullptr, "wlist"}, 2);
    // Down on a hidden list moves its highlight only, the cursor staying in the box.
    both(PickKey::DownHidden, {false, "#1", "", "TXTNAME"});
    both(PickKey::DownShown, {true, "+GUPTA TRADERS", "gu", "wlist"});
    both(PickKey::ListEnter, {false, nullptr, "+GUPTA TRADERS", "MF2"});
    // Any character in the list, Esc among them, goes to the grid's first cell; nothing asked.
    both(PickKey::ListEsc, {std::nullopt, nullptr, "gu", "MF2"});
    both(PickKey::ListLetter, {std::nullopt, nullptr, "gu", "MF2"});
    both(PickKey::ListBackspace, {std::nullopt, nullptr, "gu", "MF2"});
    // The arrows in the list are its own; a click only highlights.
    both(PickKey::ListUpAtFirst, {true, "#0", "gu", "wlist"});
    both(PickKey::ListDownAtLast, {true, "#last", "gu", "wlist"});
    both(PickKey::Click, {true, "#2", "", "wlist"});

    for (const PartyRow& r : rows) {
        SCOPED_TRACE(std::string(r.window == &entry::kPurchaseEdit      ? "purchase"
                                 : r.window == &entry::kSalesReturnEdit ? "sales return"
                                                                        : "purchase return") +
                     " key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        openEdit(*r.window);
        QPointer<QWidget> w = edit;
        editCtl().name->setFocus();
        const QStringList before = test::entries(editCtl().names);
        ASSERT_GE(before.size(), 4) << before.join(u',').toStdString();
        messages->clear();
        if (r.typedEntry >= 0)
            keys(before.value(r.typedEntry).toLower());
        pressPickKey(r.key, PickTexts{"gu", "gup", "gu", "gu"}, editCtl().names);
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(w, "TXTNAME", "wlist", seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
