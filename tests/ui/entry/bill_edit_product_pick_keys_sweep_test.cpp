// Each key of the product list List1 under the item cell of the purchase, sales return and
// purchase return edit windows, with the cell box Text2 that searches it: what the list shows
// and highlights, what the box holds and where the cursor is. Enter is the list's only key of
// its own; Esc in the box shuts the window at once, asking nothing.
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/entry/bill_edit_fixture.h"

namespace lekha::test {
namespace {

struct ItemRow {
    PickKey key;
    Seen seen;
    const char* described = nullptr;    // the DESCRIPTION cell of row 1 afterwards
    const char* then = nullptr;         // typed after the key, into whatever holds the focus
    Qt::Key thenKey = Qt::Key_unknown;  // pressed after that
};

class BillEditProductPickKeys : public PickKeysTest<BillEditEntry> {
protected:
    void drive(const ItemRow& r, const entry::EditMode& mode)
    {
        openEdit(mode);
        window = edit;
        onItems(1, 1);
        const QStringList before = test::entries(editCtl().products);
        ASSERT_GE(before.size(), 6) << before.join(u',').toStdString();
        messages->clear();
        // Watched from before the key: a key that shuts the window deletes it.
        const QPointer<QWidget> shut(edit);
        pressPickKey(r.key, {"bo", "bol", "bo", "bo"}, editCtl().products);
        if (r.then)
            keys(QString::fromLatin1(r.then));
        if (r.thenKey != Qt::Key_unknown)
            key(r.thenKey);
        QCoreApplication::processEvents();
        if (r.key == PickKey::EnterEmptyTwice) {
            EXPECT_EQ(shown(), QStringList({mode.firstEntryNotFound}));
            messages->clear();
        }
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(shut, "Text2", "List1", seen, before, shown());
        if (r.described && !shut.isNull() && shut->isVisible()) {
            EXPECT_EQ(cell(1, 1), QString::fromLatin1(r.described)) << "the item cell";
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(BillEditProductPickKeys, EachKeyOfTheProductListInEachBillEditWindow)
{
    // The list: each product's name, then its code, by name: AXLE, A7, BOLT, B1, CLAMP, C3.
    const ItemRow rows[] = {
        // Enter on the empty item cell shows the list on its first entry, the box over the cell.
        {PickKey::EnterEmpty, {true, "#0", "", "Text2"}, ""},
        // The first Enter on the empty box names no product: none is taken, the window says
        // so as its first empty Enter does, on to the grid.
        {PickKey::EnterEmptyTwice, {false, nullptr, nullptr, "MF2"}, ""},
        {PickKey::Letters, {true, "BOLT", "bo", "Text2"}, ""},
        {PickKey::Refused, {true, "BOLT", "bo", "Text2"}, ""},
        // Backspace shortens the text and searches nothing: the first entry is lit.
        {PickKey::Backspace, {true, "#0", "bo", "Text2"}, ""},
        {PickKey::TypedEnter, {false, nullptr, nullptr, "MF2"}, "BOLT"},
        // Esc in the box shuts the window, nothing asked.
        {PickKey::Esc, {std::nullopt, nullptr, nullptr, "closed"}},
        // Up in the box is nobody's key: nothing moves.
        {PickKey::Letters, {true, "BOLT", "bo", "Text2"}, "", nullptr, Qt::Key_Up},
        // Down steps into the list past the entry found last.
        {PickKey::DownShown, {true, "+BOLT", "bo", "List1"}, ""},
        // Enter in the list takes the highlighted entry: BOLT's code picks BOLT.
        {PickKey::ListEnter, {false, nullptr, nullptr, "MF2"}, "BOLT"},
        // Every other key in the list is the list's own: Esc does nothing there.
        {PickKey::ListEsc, {true, "+BOLT", nullptr, "List1"}, ""},
        {PickKey::DownShown, {true, "CLAMP", nullptr, "List1"}, "", "c"},
        {PickKey::ListBackspace, {true, "+BOLT", nullptr, "List1"}, ""},
        {PickKey::ListUpAtFirst, {true, "#0", nullptr, "List1"}, ""},
        {PickKey::ListDownAtLast, {true, "#last", nullptr, "List1"}, ""},
        // A click only moves the highlight.
        {PickKey::Click, {true, "#2", nullptr, nullptr}, ""},
    };
    for (const ModeParty& m : kModeParties)
        for (const ItemRow& r : rows) {
            SCOPED_TRACE(std::string(m.mode->windowName) + " key " +
                         std::to_string(static_cast<int>(r.key)) + (r.then ? r.then : "") +
                         (r.thenKey != Qt::Key_unknown ? " then a key" : ""));
            drive(r, *m.mode);
        }
}

}  // namespace
}  // namespace lekha::test
