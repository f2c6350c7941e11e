// Each key of the table bill's item list List1 under the item cell, with the cell box Text2
// that searches it: what the list shows and highlights, what the box holds and where the cursor
// is. The list holds the products' names alone; Enter is its only key of its own.
#include "engine/db/database.h"
#include "support/cheap_passwords.h"
#include "support/ledger_fixture.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/recording_output.h"
#include "support/stored_masters.h"
#include "support/test_settings.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

struct ItemRow {
    PickKey key;
    Seen seen;
    const char* described = nullptr;  // the item cell of line 1 afterwards
};

class TableBillItemPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    CheapPasswords cheap;
    RecordingOutput output;

    TableBillItemPickKeys()
    {
        addPricedProduct("1", "apple", 10, 5);
        addPricedProduct("2", "Cake", 25, 0);
        addPricedProduct("3", "cola", 12.5, 12);
        addPricedProduct("9", "1", 7, 0);
        addAccount(file, QStringLiteral("BALRAM"), 0, 0, QStringLiteral("Sundry Debtors"));
        addAccount(file, QStringLiteral("ELM"), 0, 0, QStringLiteral("Sundry Debtors"));
    }

    void drive(const ItemRow& r)
    {
        putListMarkDown();
        QPointer<ui::TableBillWindow> bill = ui::TableBillWindow::open();
        bill->setPrintOutput(&output);
        activate(bill);
        // The party taken by the first Enter's list and the second Enter: on line 1.
        bill->controls().party.setFocus();
        enter();
        enter();
        ASSERT_EQ(focusName(), "MF2");
        ui::Grid* grid = &bill->controls().grid;
        grid->setCurrentCell(1, 1);
        const QStringList before = entries(&bill->controls().items);
        ASSERT_EQ(before, (QStringList{"1", "apple", "Cake", "cola"}));
        messages->clear();
        pressPickKey(r.key, {"c", "co", "co", "c"}, &bill->controls().items);
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(QPointer<QWidget>(bill), "Text2", "List1", seen, before, shown());
        if (r.described && bill) {
            EXPECT_EQ(grid->text(1, 1), QString::fromLatin1(r.described)) << "the item cell";
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(TableBillItemPickKeys, EachKeyOfTheItemListInTheTableBill)
{
    // The list: 1, apple, Cake, cola.
    const ItemRow rows[] = {
        // Enter on the empty item cell shows the list on its first entry, the box over the cell.
        {PickKey::EnterEmpty, {true, "#0", "", "Text2"}, ""},
        // and Enter in the empty box names no product: none is taken, the list hidden.
        {PickKey::EnterEmptyTwice, {false, nullptr, nullptr, "MF2"}, ""},
        {PickKey::Letters, {true, "Cake", "c", "Text2"}, ""},
        {PickKey::Refused, {true, "Cake", "c", "Text2"}, ""},
        {PickKey::Backspace, {true, "cola", "c", "Text2"}, ""},
        {PickKey::TypedEnter, {false, nullptr, nullptr, "MF2"}, "cola"},
        // On the item cell Esc is one more character no name goes on with: refused.
        {PickKey::Esc, {true, "Cake", "c", "Text2"}, ""},
        // Down steps into the list past the entry found last.
        {PickKey::DownShown, {true, "+Cake", "c", "List1"}, ""},
        {PickKey::ListEnter, {false, nullptr, nullptr, "MF2"}, "cola"},
        // The other keys move in the list as usual: Esc does nothing there.
        {PickKey::ListEsc, {true, "+Cake", nullptr, "List1"}, ""},
        {PickKey::ListLetter, {true, nullptr, nullptr, "List1"}, ""},
        {PickKey::ListBackspace, {true, "+Cake", nullptr, "List1"}, ""},
        {PickKey::ListUpAtFirst, {true, "#0", nullptr, "List1"}, ""},
        {PickKey::ListDownAtLast, {true, "#last", nullptr, "List1"}, ""},
        {PickKey::Click, {true, "#2", nullptr, nullptr}, ""},
    };
    for (const ItemRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        drive(r);
    }
}

}  // namespace
}  // namespace lekha::test
