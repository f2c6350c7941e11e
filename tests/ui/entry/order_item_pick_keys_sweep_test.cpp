// Each key of the product list List1 under the item cell of the order, the order cancellation and
// the warranty claim, with the cell box Text2 that searches it: what the list shows and
// highlights, what the box holds and where the cursor is. The list's own keys are Enter and Esc;
// every other key is the list's (arrows, a letter to the next entry it begins, a click that only
// highlights). Nothing asks on Esc.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "ui/entry/order_window_fixture.h"

namespace lekha::test {
namespace {

struct ItemRow {
    PickKey key;
    Seen seen;
    const char* then = nullptr;         // typed after the key, into whatever holds the focus
    const char* described = nullptr;    // the DESCRIPTION cell of row 1 afterwards
    Qt::Key thenKey = Qt::Key_unknown;  // pressed after that
};

struct ItemWindow {
    OrderWindow::Mode mode;
    const entry::OrderKind& kind;
};

const ItemWindow kWindows[] = {{OrderWindow::Mode::Entry, entry::kOrderKind},
                               {OrderWindow::Mode::Cancel, entry::kOrderCancelKind},
                               {OrderWindow::Mode::Entry, entry::kClaimKind}};

class OrderItemPickKeys : public PickKeysTest<ClaimWindowTest> {
protected:
    void drive(const ItemRow& r, const ItemWindow& w)
    {
        shell::pickListOpen() = false;  // as the program starts
        open(w.mode, w.kind);
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        const QStringList before = entries(list("List1"));
        ASSERT_GE(before.size(), 4) << before.join(u',').toStdString();
        messages->clear();
        // Watched from before the key: a key that shuts the window deletes it.
        const QPointer<QWidget> shut(order);
        pressPickKey(r.key, {"cr", "cro", "cr", "cr"}, list("List1"));
        if (r.then)
            keys(QString::fromLatin1(r.then));
        if (r.thenKey != Qt::Key_unknown)
            key(r.thenKey);
        QCoreApplication::processEvents();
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

TEST_F(OrderItemPickKeys, EachKeyOfTheProductListInTheOrderTheCancellationAndTheClaim)
{
    // The list: each product's name, then its code, by name: BRIDGE, B1, CROWN, 7 (the claim's
    // file adds ZIRCONIA, Z9).
    const ItemRow rows[] = {
        // Enter on the empty item cell shows the list on its first entry, the box over the cell.
        {PickKey::EnterEmpty, {true, "#0", "", "Text2"}, nullptr, ""},
        // and Enter in the empty box names no product: none is taken, the list hidden.
        {PickKey::EnterEmptyTwice, {false, nullptr, nullptr, "MF2"}, nullptr, ""},
        {PickKey::Letters, {true, "CROWN", "cr", "Text2"}, nullptr, ""},
        {PickKey::Refused, {true, "CROWN", "cr", "Text2"}, nullptr, ""},
        // Backspace shortens the text and leaves the list's highlight where it was.
        {PickKey::Backspace, {true, "CROWN", "cr", "Text2"}, nullptr, ""},
        {PickKey::TypedEnter, {false, nullptr, nullptr, "MF2"}, nullptr, "CROWN"},
        // Esc hides the list and the box, back to the grid, nothing written or asked.
        {PickKey::Esc, {false, nullptr, nullptr, "MF2"}, nullptr, ""},
        // Up in the box is the box's own: nothing moves.
        {PickKey::Letters, {true, "CROWN", "cr", "Text2"}, nullptr, "", Qt::Key_Up},
        {PickKey::DownShown, {true, "+CROWN", "cr", "List1"}, nullptr, ""},
        // Enter in the list takes the highlighted entry: CROWN's code picks CROWN.
        {PickKey::ListEnter, {false, nullptr, nullptr, "MF2"}, nullptr, "CROWN"},
        {PickKey::ListEsc, {false, nullptr, nullptr, "MF2"}, nullptr, ""},
        // A letter moves the highlight to the next entry that begins with it.
        {PickKey::DownShown, {true, "BRIDGE", "cr", "List1"}, "b", ""},
        {PickKey::ListBackspace, {true, "+CROWN", "cr", "List1"}, nullptr, ""},
        {PickKey::ListUpAtFirst, {true, "#0", nullptr, "List1"}, nullptr, ""},
        {PickKey::ListDownAtLast, {true, "#last", nullptr, "List1"}, nullptr, ""},
        // A click only moves the highlight.
        {PickKey::Click, {true, "#2", nullptr, nullptr}, nullptr, ""},
    };
    for (const ItemWindow& w : kWindows)
        for (const ItemRow& r : rows) {
            SCOPED_TRACE(std::string(w.kind.windowName) + " key " +
                         std::to_string(static_cast<int>(r.key)) + (r.then ? r.then : ""));
            drive(r, w);
        }
}

}  // namespace
}  // namespace lekha::test
