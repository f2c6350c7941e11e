// Each key of the sundry name box TEXT6 and its list SUNDLIST in each entry window: what the list
// shows and highlights, what the box holds, where the cursor is and what the name cell takes. The
// windows share the routine, and each row says where its own window sends the key.
#include "support/pick_keys.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

namespace lekha::test {
namespace {

enum class Sundry {
    EnterEmpty,            // Enter on the empty box the grid's Enter opened
    EnterEmptyTwice,       // and a second Enter
    EnterEmptyAfterParty,  // the party list opened first by Enter, then Enter on the empty box
    TypedEnter,            // "fr" and Enter
    Letter,                // "f"
    Refused,               // "frx": no name begins so
    Backspace,             // "fre", Backspace
    EscNo,                 // "fr", Esc answered No
    EscYes,                // "fr", Esc answered Yes
    Up,                    // Up in the box
    DownShown,             // Down on the box as it opened
    DownAfterMatch,        // "fr", Down
    DownHidden,            // "fr", Esc answered No (the list hidden), Down
    DownAtLast,            // the last name typed, Down
    ListUpAtFirst,         // in the list on its first entry, Up
    ListDownAtLast,        // in the list on its last entry, Down
    ListEnter,             // in the list on its second entry, the box empty, Enter
    ListEnterTwice,        // and a second Enter
    ListEnterAfterMatch,   // "f", Down into the list, Enter
    ListEscNo,             // in the list, Esc answered No
    ListEscYes,            // in the list, Esc answered Yes
    ListLetter,            // in the list, "p"
    ListRefused,           // "f", Down into the list, "x"
    ListBackspace,         // "fr", Down into the list, Backspace
    Click,                 // a click on the list's third entry
};

struct SundryRow {
    const char* window;
    Sundry key;
    Seen seen;
    const char* name = nullptr;  // the sundry grid's first name cell after the key
};

class SundryPickKeys : public PickKeysTest<EntryWindowTest> {
protected:
    SundryPickKeys()
    {
        startAsNewShop();
        addSundry("CARTAGE", "Additive", "Absolute", 20);
        addSundry("FREIGHT", "Additive", "Absolute", 50);
        addSundry("FREIGHT INWARD", "Additive", "Absolute", 30);
        addSundry("PACKING", "Additive", "Absolute", 10);
        messages->setDefaultAnswer(false);
    }
};

TEST_F(SundryPickKeys, EachKeyOfTheSundryListInEachEntryWindow)
{
    const char* sale = "sale";
    const char* purchase = "purchase";
    const char* salesReturn = "sales return";
    const char* purchaseReturn = "purchase return";
    const char* stockIn = "stock in";
    const char* stockOut = "stock out";
    const char* all[] = {sale, purchase, salesReturn, purchaseReturn, stockIn, stockOut};
    std::vector<SundryRow> rows;
    auto forAll = [&](Sundry k, Seen seen, const char* name = nullptr) {
        for (const char* w : all)
            rows.push_back({w, k, seen, name});
    };
    // The first Enter on the empty box shows the list on its first name; the second takes it.
    forAll(Sundry::EnterEmpty, {true, "#0", "", "TEXT6"}, "");
    forAll(Sundry::EnterEmptyTwice, {false, nullptr, "", "MF6"}, "#0");
    // The first Enter's mark is one, whichever list's Enter set it.
    forAll(Sundry::EnterEmptyAfterParty, {false, nullptr, "", "MF6"}, "#0");
    forAll(Sundry::TypedEnter, {false, nullptr, "", "MF6"}, "FREIGHT");
    forAll(Sundry::Letter, {true, "FREIGHT", "f", "TEXT6"}, "");
    forAll(Sundry::Refused, {true, "FREIGHT", "fr", "TEXT6"}, "");
    forAll(Sundry::Backspace, {true, "FREIGHT", "fr", "TEXT6"}, "");
    // Esc hides the list and asks; after No the sale's and the sales return's Esc does nothing
    // more, the purchase return's, the stock in's and the stock out's goes on as a character no
    // name continues, which shows the list again; the purchase's may do either.
    rows.push_back({sale, Sundry::EscNo, {false, nullptr, "fr", "TEXT6", true}, ""});
    rows.push_back({purchase, Sundry::EscNo, {std::nullopt, nullptr, "fr", "TEXT6", true}, ""});
    rows.push_back({salesReturn, Sundry::EscNo, {false, nullptr, "fr", "TEXT6", true}, ""});
    rows.push_back({purchaseReturn, Sundry::EscNo, {true, nullptr, "fr", "TEXT6", true}, ""});
    rows.push_back({stockIn, Sundry::EscNo, {true, nullptr, "fr", "TEXT6", true}, ""});
    rows.push_back({stockOut, Sundry::EscNo, {true, nullptr, "fr", "TEXT6", true}, ""});
    forAll(Sundry::EscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    // Up does nothing in the box.
    forAll(Sundry::Up, {true, "#0", "", "TEXT6"}, "");
    // Down steps into the list past the first entry, or past the name found last.
    forAll(Sundry::DownShown, {true, "#1", "", "SUNDLIST"}, "");
    forAll(Sundry::DownAfterMatch, {true, "FREIGHT INWARD", "fr", "SUNDLIST"}, "");
    // A hidden list is not shown by Down: the cursor stays in the box.
    rows.push_back({sale, Sundry::DownHidden, {false, "FREIGHT INWARD", "fr", "TEXT6", true}, ""});
    rows.push_back(
        {salesReturn, Sundry::DownHidden, {false, "FREIGHT INWARD", "fr", nullptr, true}, ""});
    forAll(Sundry::DownAtLast, {true, "#last", nullptr, "SUNDLIST"}, "");
    // In the list the arrows are the list's own.
    forAll(Sundry::ListUpAtFirst, {true, "#0", nullptr, "SUNDLIST"}, "");
    forAll(Sundry::ListDownAtLast, {true, "#last", nullptr, "SUNDLIST"}, "");
    // Enter in the list on an empty box: the sale takes the entry at once; the others only show
    // the list on its first entry the first time, and take it at the second Enter.
    rows.push_back({sale, Sundry::ListEnter, {false, nullptr, "", "MF6"}, "#1"});
    for (const char* w : {purchase, salesReturn, purchaseReturn, stockIn, stockOut}) {
        rows.push_back({w, Sundry::ListEnter, {true, "#0", nullptr, "SUNDLIST"}, ""});
        rows.push_back({w, Sundry::ListEnterTwice, {false, nullptr, "", "MF6"}, "#0"});
    }
    // With a name typed, the highlighted entry wins over the typed text.
    forAll(Sundry::ListEnterAfterMatch, {false, nullptr, "", "MF6"}, "FREIGHT INWARD");
    // Esc on a list hides it and asks; No leaves the name as it was. The purchase return's, the
    // stock in's and the stock out's Esc then goes on as a character no name continues, which
    // shows the list again and sends the cursor to the box; the purchase's may do either.
    rows.push_back({sale, Sundry::ListEscNo, {false, nullptr, nullptr, nullptr, true}, ""});
    rows.push_back(
        {purchase, Sundry::ListEscNo, {std::nullopt, nullptr, nullptr, nullptr, true}, ""});
    rows.push_back({salesReturn, Sundry::ListEscNo, {false, nullptr, nullptr, nullptr, true}, ""});
    for (const char* w : {purchaseReturn, stockIn, stockOut})
        rows.push_back({w, Sundry::ListEscNo, {true, nullptr, "", "TEXT6", true}, ""});
    forAll(Sundry::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    // A letter in the list goes on with the search, the list keeping the cursor; a letter no
    // name continues is refused and sends the cursor back to the box.
    forAll(Sundry::ListLetter, {true, "PACKING", nullptr, "SUNDLIST"}, "");
    forAll(Sundry::ListRefused, {true, "FREIGHT", "f", "TEXT6"}, "");
    // Backspace shortens the typed text and leaves the highlight and the cursor in the list.
    forAll(Sundry::ListBackspace, {true, "FREIGHT INWARD", nullptr, "SUNDLIST"}, "");
    forAll(Sundry::Click, {true, "#2", nullptr, "SUNDLIST"}, "");

    for (const SundryRow& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " key " + std::to_string(static_cast<int>(r.key)));
        masterOpeningsInBatchRows();
        QPointer<QWidget> w = openEntryWindow(r.window);
        activate(w);
        if (r.key == Sundry::EnterEmptyAfterParty) {
            ctl().party.name->setFocus();
            enter();
            ASSERT_TRUE(ctl().names->isVisible()) << "the party list opened by Enter";
        }
        // The breakage and expiry entry takes sundry names after the items' F2.
        if (QByteArray(r.window) == stockOut) {
            onItems(1, 1);
            key(Qt::Key_F2);
        }
        onCell(ctl().sundries.grid, 1, 1);
        enter();  // the box over the name cell, its list shown on the first entry
        if (focusName() != u"TEXT6" || !ctl().sundries.list->isVisible()) {
            ADD_FAILURE() << "Enter on the empty name cell opens the box and its list";
            ui::Windows::closeAll();
            continue;
        }
        const QStringList before = entries(ctl().sundries.list);
        const QString last = before.value(before.size() - 1).toLower();
        messages->clear();
        switch (r.key) {
            case Sundry::EnterEmpty:
            case Sundry::EnterEmptyAfterParty:
                enter();
                break;
            case Sundry::EnterEmptyTwice:
                enters(2);
                break;
            case Sundry::TypedEnter:
                keys("fr\n");
                break;
            case Sundry::Letter:
                keys("f");
                break;
            case Sundry::Refused:
                keys("frx");
                break;
            case Sundry::Backspace:
                keys("fre");
                key(Qt::Key_Backspace);
                break;
            case Sundry::EscNo:
            case Sundry::EscYes:
                keys("fr");
                messages->answer(r.key == Sundry::EscYes);
                key(Qt::Key_Escape);
                break;
            case Sundry::Up:
                key(Qt::Key_Up);
                break;
            case Sundry::DownShown:
                key(Qt::Key_Down);
                break;
            case Sundry::DownAfterMatch:
                keys("fr");
                key(Qt::Key_Down);
                break;
            case Sundry::DownHidden:
                keys("fr");
                messages->answer(false);
                key(Qt::Key_Escape);
                key(Qt::Key_Down);
                break;
            case Sundry::DownAtLast:
                keys(last);
                key(Qt::Key_Down);
                break;
            case Sundry::ListUpAtFirst:
                key(Qt::Key_Down);
                key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Sundry::ListDownAtLast:
                keys(last);
                key(Qt::Key_Down);  // into the list, on the last entry
                key(Qt::Key_Down);
                break;
            case Sundry::ListEnter:
                key(Qt::Key_Down);
                enter();
                break;
            case Sundry::ListEnterTwice:
                key(Qt::Key_Down);
                enters(2);
                break;
            case Sundry::ListEnterAfterMatch:
                keys("f");
                key(Qt::Key_Down);
                enter();
                break;
            case Sundry::ListEscNo:
            case Sundry::ListEscYes:
                key(Qt::Key_Down);
                messages->answer(r.key == Sundry::ListEscYes);
                key(Qt::Key_Escape);
                break;
            case Sundry::ListLetter:
                key(Qt::Key_Down);
                keys("p");
                break;
            case Sundry::ListRefused:
                keys("f");
                key(Qt::Key_Down);
                keys("x");
                break;
            case Sundry::ListBackspace:
                keys("fr");
                key(Qt::Key_Down);
                key(Qt::Key_Backspace);
                break;
            case Sundry::Click:
                clickEntry("SUNDLIST", 2);
                break;
        }
        QCoreApplication::processEvents();
        expectSeen(w, "TEXT6", "SUNDLIST", r.seen, before, shown());
        if (r.name && !w.isNull() && w->isVisible()) {
            EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), named(r.name, before)) << "the name cell";
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
