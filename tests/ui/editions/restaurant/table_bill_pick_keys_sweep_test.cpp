// Each key of the table bill's party box TXTNAME and its list wlist: what the list shows and
// highlights, what the box holds and where the cursor is after the key. Nothing asks: Esc in
// the box is a character no name begins with.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "engine/db/database.h"
#include "support/ledger_fixture.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

struct PartyRow {
    PickKey key;
    Seen seen;
};

class TableBillPartyKeys : public PickKeysTest<MasterWindowTest> {
protected:
    TableBillPartyKeys()
    {
        addAccount(file, QStringLiteral("BALRAM"), 0, 0, QStringLiteral("Sundry Debtors"));
        addAccount(file, QStringLiteral("ELM"), 0, 0, QStringLiteral("Sundry Debtors"));
        messages->setDefaultAnswer(false);
    }
};

TEST_F(TableBillPartyKeys, EachKeyOfThePartyListInTheTableBill)
{
    const PartyRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        // The second Enter takes the first name, on to the grid's first line.
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "MF2"}},
        // Typing finds the first name that begins with the text; Backspace makes no search.
        {PickKey::Letters, {true, "ELM", "e", "TXTNAME"}},
        {PickKey::Refused, {true, "ELM", "e", "TXTNAME"}},
        {PickKey::Backspace, {true, "ELM", "e", "TXTNAME"}},
        {PickKey::TypedEnter, {false, nullptr, "ELM", "MF2"}},
        {PickKey::Esc, {true, "ELM", "e", "TXTNAME"}},
        // Up would go to the table box, which the window never shows.
        {PickKey::Up, {std::nullopt, nullptr, "", "TXTNAME"}},
        // Down steps into the list only while it shows.
        {PickKey::DownHidden, {false, "#1", "", "TXTNAME"}},
        {PickKey::DownShown, {true, "+ELM", "e", "wlist"}},
        {PickKey::ListEnter, {false, nullptr, "+ELM", "MF2"}},
        // Enter is the list's only key; the others are the list's own.
        {PickKey::ListEsc, {true, "+ELM", "e", "wlist"}},
        {PickKey::ListLetter, {true, nullptr, "e", "wlist"}},
        {PickKey::ListBackspace, {true, "+ELM", "e", "wlist"}},
        {PickKey::ListUpAtFirst, {true, "#0", "e", "wlist"}},
        {PickKey::ListDownAtLast, {true, "#last", "e", "wlist"}},
        {PickKey::Click, {true, "#2", "", "wlist"}},
    };
    for (const PartyRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        ui::TableBillWindow* bill = ui::TableBillWindow::open();
        QPointer<QWidget> w = bill;
        activate(w);
        bill->controls().party.setFocus();
        const QStringList before = entries(&bill->controls().parties);
        ASSERT_GE(before.size(), 4) << before.join(u',').toStdString();
        messages->clear();
        pressPickKey(r.key, PickTexts{"e", "el", "el", "e"}, &bill->controls().parties);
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
