// Each key of the type box txtclp and its list List2 in the entry windows that show them: what
// the list shows and highlights, what the box holds and where the cursor goes.
#include "engine/entry/entry_type_left.h"
#include "engine/masters/code_master.h"
#include "support/pick_keys.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

namespace lekha::test {
namespace {

enum class Type {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    TypedEnter,       // "st" and Enter
    Letter,           // "s"
    Refused,          // "sx": no type begins so
    Backspace,        // "st", Backspace
    Esc,              // "s", Esc
    Up,               // Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // the list opened by Enter, Down
    ListEnter,        // in the list on its second entry, Enter
    ListEscNo,        // in the list, Esc answered No
    ListEscYes,       // in the list, Esc answered Yes
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    ListLetter,       // in the list, "s"
    Click,            // the list opened by Enter, a click on its third entry
    Carried,          // a type taken in the purchase return, then this window's box
};

struct TypeRow {
    const char* window;
    Type key;
    Seen seen;
};

class TypePickKeys : public PickKeysTest<EntryWindowTest> {
protected:
    TypePickKeys()
    {
        startAsNewShop();
        int code = 0;
        for (const char* name : {"IGST-TAXINCL.", "SGST-TAXINCL.", "STOCK TRANSFER"}) {
            masters::CodeEntry e;
            e.code = QString::number(++code);
            e.name = QString::fromLatin1(name);
            const masters::Result saved =
                masters::save(test::workingBooks(), masters::CodeMaster::SaleType, e);
            EXPECT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
        }
        messages->setDefaultAnswer(false);
    }
};

TEST_F(TypePickKeys, EachKeyOfTheTypeListInEachEntryWindow)
{
    const char* sale = "sale";
    const char* salesReturn = "sales return";
    const char* purchaseReturn = "purchase return";
    const char* stockIn = "stock in";
    const char* stockOut = "stock out";
    // Where a taken type sends the cursor, and where Up in the box does.
    const struct {
        const char* window;
        const char* taken;
        const char* up;
    } windows[] = {
        {sale, "TXTCODE", "TXTCODE"},           {salesReturn, "TXTNAME", "TXTNAME"},
        {purchaseReturn, "TXTNAME", "TXTNAME"}, {stockIn, "TXTNAME", "TXTNAME"},
        {stockOut, "TXTCODE", "TXTNAME"},
    };
    std::vector<TypeRow> rows;
    for (const auto& w : windows) {
        rows.push_back({w.window, Type::EnterEmpty, {true, "#0", "", "txtclp"}});
        rows.push_back({w.window, Type::Letter, {true, "SGST-TAXINCL.", "s", "txtclp"}});
        // The sales return's box takes the refused character in after the search, as its
        // typing does; the others drop it.
        rows.push_back({w.window,
                        Type::Refused,
                        {true, "SGST-TAXINCL.", w.window == salesReturn ? "sx" : "s", "txtclp"}});
        rows.push_back({w.window, Type::Backspace, {true, "STOCK TRANSFER", "s", "txtclp"}});
        // Esc in the box is a character no type begins: the list shows and nothing is asked.
        rows.push_back(
            {w.window,
             Type::Esc,
             {true, "SGST-TAXINCL.", w.window == salesReturn ? nullptr : "s", "txtclp"}});
        rows.push_back({w.window, Type::Up, {false, nullptr, "", w.up}});
        rows.push_back({w.window, Type::DownShown, {true, "#1", "", "List2"}});
        // Esc on a list hides it and asks.
        rows.push_back({w.window, Type::ListEscNo, {false, nullptr, nullptr, nullptr, true}});
        rows.push_back(
            {w.window, Type::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}});
        rows.push_back({w.window, Type::ListDownAtLast, {true, "#last", nullptr, "List2"}});
        rows.push_back({w.window, Type::ListLetter, {true, nullptr, nullptr, "List2"}});
        rows.push_back({w.window, Type::Click, {true, "#2", nullptr, "List2"}});
        // A type taken, by the box's second Enter, by its typed name or in the list.
        rows.push_back({w.window, Type::EnterEmptyTwice, {false, nullptr, "#0", w.taken}});
        rows.push_back({w.window, Type::TypedEnter, {false, nullptr, "STOCK TRANSFER", w.taken}});
        rows.push_back({w.window, Type::ListEnter, {false, nullptr, "#1", w.taken}});
        // The type taken last in any entry window is the one each type box shows on its focus.
        rows.push_back({w.window, Type::Carried, {false, nullptr, "IGST-TAXINCL.", "txtclp"}});
    }
    // Down on a hidden list: the sale shows it and steps in; the others move its highlight and
    // leave the cursor in the box.
    rows.push_back({sale, Type::DownHidden, {true, "#1", "", "List2"}});
    rows.push_back({salesReturn, Type::DownHidden, {false, "#1", "", "txtclp"}});
    rows.push_back({purchaseReturn, Type::DownHidden, {false, "#1", "", "txtclp"}});
    rows.push_back({stockIn, Type::DownHidden, {std::nullopt, "#1", "", nullptr}});
    rows.push_back({stockOut, Type::DownHidden, {false, "#1", "", "txtclp"}});
    // Up on the list's first entry: the sale hides the list and goes back to the box; in the
    // others the arrows are the list's own.
    rows.push_back({sale, Type::ListUpAtFirst, {false, nullptr, nullptr, "txtclp"}});
    for (const char* w : {salesReturn, purchaseReturn, stockIn, stockOut})
        rows.push_back({w, Type::ListUpAtFirst, {true, "#0", nullptr, "List2"}});

    for (const TypeRow& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " key " + std::to_string(static_cast<int>(r.key)));
        masterOpeningsInBatchRows();
        entry::leaveEntryType(QString());  // each row on a program just started
        if (r.key == Type::Carried) {
            activate(openEntryWindow(purchaseReturn));
            ctl().type->setFocus();
            enters(2);  // the first type taken
            ui::Windows::closeAll();
        }
        QPointer<QWidget> w = openEntryWindow(r.window);
        activate(w);
        ctl().type->setFocus();
        if (r.key == Type::Carried) {
            QCoreApplication::processEvents();
            expectSeen(w, "txtclp", "List2", r.seen, {}, shown());
            ui::Windows::closeAll();
            continue;
        }
        if (!ctl().type->text().isEmpty()) {
            ADD_FAILURE() << "the type box opens empty, not on "
                          << ctl().type->text().toStdString();
            ui::Windows::closeAll();
            continue;
        }
        const QStringList before = entries(ctl().types);
        messages->clear();
        auto intoList = [&] {
            enter();
            key(Qt::Key_Down);
        };
        switch (r.key) {
            case Type::EnterEmpty:
                enter();
                break;
            case Type::EnterEmptyTwice:
                enters(2);
                break;
            case Type::TypedEnter:
                keys("st\n");
                break;
            case Type::Letter:
                keys("s");
                break;
            case Type::Refused:
                keys("sx");
                break;
            case Type::Backspace:
                keys("st");
                key(Qt::Key_Backspace);
                break;
            case Type::Esc:
                keys("s");
                key(Qt::Key_Escape);
                break;
            case Type::Up:
                key(Qt::Key_Up);
                break;
            case Type::DownHidden:
                key(Qt::Key_Down);
                break;
            case Type::DownShown:
                intoList();
                break;
            case Type::ListEnter:
                intoList();
                enter();
                break;
            case Type::ListEscNo:
            case Type::ListEscYes:
                intoList();
                messages->answer(r.key == Type::ListEscYes);
                key(Qt::Key_Escape);
                break;
            case Type::ListUpAtFirst:
                intoList();
                key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Type::ListDownAtLast:
                intoList();
                for (qsizetype i = 1; i < before.size(); ++i)
                    key(Qt::Key_Down);
                break;
            case Type::ListLetter:
                intoList();
                keys("s");
                break;
            case Type::Click:
                enter();
                clickEntry("List2", 2);
                break;
            case Type::Carried:
                break;
        }
        QCoreApplication::processEvents();
        expectSeen(w, "txtclp", "List2", r.seen, before, shown());
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
