// Each key of each pick list of the entry windows, window by window: what the list shows and
// highlights, what its box holds and where the cursor is after the key. The windows share the
// lists' routines but not all of their keys: each row says where its own window sends the key.
#include "engine/masters/empty_lists.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

namespace lekha::test {
namespace {

class PickKeys : public PickKeysTest<EntryWindowTest> {
protected:
    PickKeys()
    {
        startAsNewShop();
        addAccount(QStringLiteral("QUARTZ HOUSE"), QStringLiteral("Sundry Debtors"));
        addAccount(QStringLiteral("QUILL MART"), QStringLiteral("Sundry Debtors"));
        addAccount(QStringLiteral("ZINC WORKS"), QStringLiteral("Sundry Debtors"));
        messages->setDefaultAnswer(false);
    }
};

// ---------------------------------------------------------------------------------------------
// The party box TXTNAME and its list wlist, "Account" chosen.

enum class Party {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    TypedEnter,       // "qui" and Enter
    Letter,           // "qu"
    Refused,          // "quix": no name holds it
    Backspace,        // "qui", Backspace
    EscNo,            // "qu", Esc answered No
    EscYes,           // "qu", Esc answered Yes
    UpFresh,          // Up before anything is typed
    UpAfterMatch,     // "qui", Up
    DownHidden,       // Down before anything is typed, the list hidden
    DownShown,        // "qu", Down
    DownAtLast,       // the last name typed, Down
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    ListEnter,        // in the list on its second entry, Enter
    ListEscNo,        // in the list, Esc answered No
    ListEscYes,       // in the list, Esc answered Yes
    ListLetter,       // in the list, a letter
    ListBackspace,    // in the list, Backspace
    Click,            // the list opened by Enter, a click on its third entry
};

struct PartyRow {
    const char* window;
    Party key;
    Seen seen;
};

TEST_F(PickKeys, EachKeyOfThePartyListInEachEntryWindow)
{
    const char* sale = "sale";
    const char* purchase = "purchase";
    const char* salesReturn = "sales return";
    const char* purchaseReturn = "purchase return";
    const char* stockIn = "stock in";
    const char* stockOut = "stock out";
    const PartyRow rows[] = {
        // The first Enter on the empty box shows the list on its first name; the second takes it.
        {sale, Party::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        {purchase, Party::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        {salesReturn, Party::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        {purchaseReturn, Party::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        {stockIn, Party::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        {stockOut, Party::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        {sale, Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"}},
        {purchase, Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"}},
        {salesReturn, Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"}},
        {purchaseReturn, Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"}},
        {stockIn, Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"}},
        {stockOut, Party::EnterEmptyTwice, {false, nullptr, "#0", "MF2"}},
        // Enter takes the highlighted name as the account stores it.
        {sale, Party::TypedEnter, {false, nullptr, "QUILL MART", "MF2"}},
        {purchase, Party::TypedEnter, {false, nullptr, "QUILL MART", "MF2"}},
        {salesReturn, Party::TypedEnter, {false, nullptr, "QUILL MART", "MF2"}},
        {purchaseReturn, Party::TypedEnter, {false, nullptr, "QUILL MART", "MF2"}},
        {stockIn, Party::TypedEnter, {false, nullptr, "QUILL MART", "MF2"}},
        {stockOut, Party::TypedEnter, {false, nullptr, "QUILL MART", "MF2"}},
        // A letter shows the list on the first name holding the text.
        {sale, Party::Letter, {true, "QUARTZ HOUSE", "qu", "TXTNAME"}},
        {purchase, Party::Letter, {true, "QUARTZ HOUSE", "qu", "TXTNAME"}},
        {salesReturn, Party::Letter, {true, "QUARTZ HOUSE", "qu", "TXTNAME"}},
        {purchaseReturn, Party::Letter, {true, "QUARTZ HOUSE", "qu", "TXTNAME"}},
        {stockIn, Party::Letter, {true, "QUARTZ HOUSE", "qu", "TXTNAME"}},
        {stockOut, Party::Letter, {true, "QUARTZ HOUSE", "qu", "TXTNAME"}},
        {sale, Party::Refused, {true, "QUILL MART", "qui", "TXTNAME"}},
        {purchase, Party::Refused, {true, "QUILL MART", "qui", "TXTNAME"}},
        {salesReturn, Party::Refused, {true, "QUILL MART", "qui", "TXTNAME"}},
        {purchaseReturn, Party::Refused, {true, "QUILL MART", "qui", "TXTNAME"}},
        {stockIn, Party::Refused, {true, "QUILL MART", "qui", "TXTNAME"}},
        {stockOut, Party::Refused, {true, "QUILL MART", "qui", "TXTNAME"}},
        // Backspace shortens the text and leaves the highlight.
        {sale, Party::Backspace, {true, "QUILL MART", "qu", "TXTNAME"}},
        {purchase, Party::Backspace, {true, "QUILL MART", "qu", "TXTNAME"}},
        {salesReturn, Party::Backspace, {true, "QUILL MART", "qu", "TXTNAME"}},
        {purchaseReturn, Party::Backspace, {true, "QUILL MART", "qu", "TXTNAME"}},
        {stockIn, Party::Backspace, {true, "QUILL MART", "qu", "TXTNAME"}},
        {stockOut, Party::Backspace, {true, "QUILL MART", "qu", "TXTNAME"}},
        // Esc in the box asks; after No the purchase's and the purchase return's Esc goes on
        // as a character no name holds, which shows the list again; the others leave it hidden.
        {sale, Party::EscNo, {false, "QUARTZ HOUSE", "qu", "TXTNAME", true}},
        {purchase, Party::EscNo, {true, "QUARTZ HOUSE", "qu", "TXTNAME", true}},
        {salesReturn, Party::EscNo, {false, "QUARTZ HOUSE", "qu", "TXTNAME", true}},
        {purchaseReturn, Party::EscNo, {true, "QUARTZ HOUSE", "qu", "TXTNAME", true}},
        {stockIn, Party::EscNo, {false, "QUARTZ HOUSE", "qu", "TXTNAME", true}},
        {stockOut, Party::EscNo, {false, "QUARTZ HOUSE", "qu", "TXTNAME", true}},
        {sale, Party::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {purchase, Party::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {salesReturn, Party::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {purchaseReturn, Party::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {stockIn, Party::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {stockOut, Party::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Up: the sale goes back to its type box; the others step back in the list only from
        // the third name on.
        {sale, Party::UpFresh, {false, nullptr, "", "txtclp"}},
        {purchase, Party::UpFresh, {false, nullptr, "", "TXTNAME"}},
        {salesReturn, Party::UpFresh, {false, nullptr, "", "TXTNAME"}},
        {purchaseReturn, Party::UpFresh, {false, nullptr, "", "TXTNAME"}},
        {stockIn, Party::UpFresh, {false, nullptr, "", "TXTNAME"}},
        {stockOut, Party::UpFresh, {false, nullptr, "", "TXTNAME"}},
        {sale, Party::UpAfterMatch, {true, "QUILL MART", "qui", "txtclp"}},
        {purchase, Party::UpAfterMatch, {true, "QUARTZ HOUSE", "qui", "wlist"}},
        {salesReturn, Party::UpAfterMatch, {true, "QUARTZ HOUSE", "qui", "wlist"}},
        {purchaseReturn, Party::UpAfterMatch, {true, "QUARTZ HOUSE", "qui", "wlist"}},
        {stockIn, Party::UpAfterMatch, {true, "QUARTZ HOUSE", "qui", "wlist"}},
        {stockOut, Party::UpAfterMatch, {true, "QUARTZ HOUSE", "qui", "wlist"}},
        // Down on a hidden list: the sale shows it and steps in; the others move its highlight
        // to the second name and leave it hidden, the cursor in the box.
        {sale, Party::DownHidden, {true, "#1", "", "wlist"}},
        {purchase, Party::DownHidden, {false, "#1", "", "TXTNAME"}},
        {salesReturn, Party::DownHidden, {false, "#1", "", "TXTNAME"}},
        {purchaseReturn, Party::DownHidden, {false, "#1", "", "TXTNAME"}},
        {stockIn, Party::DownHidden, {false, "#1", "", "TXTNAME"}},
        {stockOut, Party::DownHidden, {false, "#1", "", "TXTNAME"}},
        {sale, Party::DownShown, {true, "QUILL MART", "qu", "wlist"}},
        {purchase, Party::DownShown, {true, "QUILL MART", "qu", "wlist"}},
        {salesReturn, Party::DownShown, {true, "QUILL MART", "qu", "wlist"}},
        {purchaseReturn, Party::DownShown, {true, "QUILL MART", "qu", "wlist"}},
        {stockIn, Party::DownShown, {true, "QUILL MART", "qu", "wlist"}},
        {stockOut, Party::DownShown, {true, "QUILL MART", "qu", "wlist"}},
        // Past the last name the highlight stays.
        {sale, Party::DownAtLast, {true, "#last", nullptr, "wlist"}},
        {purchase, Party::DownAtLast, {true, "#last", nullptr, "wlist"}},
        {salesReturn, Party::DownAtLast, {true, "#last", nullptr, "wlist"}},
        {purchaseReturn, Party::DownAtLast, {true, "#last", nullptr, "wlist"}},
        {stockIn, Party::DownAtLast, {true, "#last", nullptr, "wlist"}},
        {stockOut, Party::DownAtLast, {true, "#last", nullptr, "wlist"}},
        // Up on the list's first name: the sale hides the list and goes back to the box; in
        // the others the arrows are the list's own.
        {sale, Party::ListUpAtFirst, {false, nullptr, "", "TXTNAME"}},
        {purchase, Party::ListUpAtFirst, {true, "#0", "", "wlist"}},
        {salesReturn, Party::ListUpAtFirst, {true, "#0", "", "wlist"}},
        {purchaseReturn, Party::ListUpAtFirst, {true, "#0", "", "wlist"}},
        {stockIn, Party::ListUpAtFirst, {true, "#0", "", "wlist"}},
        {stockOut, Party::ListUpAtFirst, {true, "#0", "", "wlist"}},
        {sale, Party::ListDownAtLast, {true, "#last", nullptr, "wlist"}},
        {purchase, Party::ListDownAtLast, {true, "#last", nullptr, "wlist"}},
        {salesReturn, Party::ListDownAtLast, {true, "#last", nullptr, "wlist"}},
        {purchaseReturn, Party::ListDownAtLast, {true, "#last", nullptr, "wlist"}},
        {stockIn, Party::ListDownAtLast, {true, "#last", nullptr, "wlist"}},
        {stockOut, Party::ListDownAtLast, {true, "#last", nullptr, "wlist"}},
        // Enter in the list takes its entry, CASH here: the sale's walk-in customer goes on to
        // the first address line, the others to the items.
        {sale, Party::ListEnter, {false, nullptr, "CASH", "TXTAD1"}},
        {purchase, Party::ListEnter, {false, nullptr, "CASH", "MF2"}},
        {salesReturn, Party::ListEnter, {false, nullptr, "CASH", "MF2"}},
        {purchaseReturn, Party::ListEnter, {false, nullptr, "CASH", "MF2"}},
        {stockIn, Party::ListEnter, {false, nullptr, "CASH", "MF2"}},
        {stockOut, Party::ListEnter, {false, nullptr, "CASH", "MF2"}},
        // Esc in the list hides it and asks; after No the key goes on as a character in the
        // sale, the purchase, the purchase return and the stock in (to the items), and ends
        // with the question in the sales return and the stock out (the name box).
        {sale, Party::ListEscNo, {false, nullptr, "", "MF2", true}},
        {purchase, Party::ListEscNo, {false, nullptr, "", "MF2", true}},
        {salesReturn, Party::ListEscNo, {false, nullptr, "", "TXTNAME", true}},
        {purchaseReturn, Party::ListEscNo, {false, nullptr, "", "MF2", true}},
        {stockIn, Party::ListEscNo, {false, nullptr, "", "MF2", true}},
        {stockOut, Party::ListEscNo, {false, nullptr, "", "TXTNAME", true}},
        {sale, Party::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {purchase, Party::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {salesReturn, Party::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {purchaseReturn, Party::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {stockIn, Party::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {stockOut, Party::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // A character in the list, Backspace among them, goes to the items and takes nothing.
        {sale, Party::ListLetter, {std::nullopt, nullptr, "", "MF2"}},
        {purchase, Party::ListLetter, {std::nullopt, nullptr, "", "MF2"}},
        {salesReturn, Party::ListLetter, {std::nullopt, nullptr, "", "MF2"}},
        {purchaseReturn, Party::ListLetter, {std::nullopt, nullptr, "", "MF2"}},
        {stockIn, Party::ListLetter, {std::nullopt, nullptr, "", "MF2"}},
        {stockOut, Party::ListLetter, {std::nullopt, nullptr, "", "MF2"}},
        {sale, Party::ListBackspace, {std::nullopt, nullptr, "", "MF2"}},
        {purchase, Party::ListBackspace, {std::nullopt, nullptr, "", "MF2"}},
        {salesReturn, Party::ListBackspace, {std::nullopt, nullptr, "", "MF2"}},
        {purchaseReturn, Party::ListBackspace, {std::nullopt, nullptr, "", "MF2"}},
        {stockIn, Party::ListBackspace, {std::nullopt, nullptr, "", "MF2"}},
        {stockOut, Party::ListBackspace, {std::nullopt, nullptr, "", "MF2"}},
        // A click only moves the highlight: Enter takes.
        {sale, Party::Click, {true, "#2", "", "wlist"}},
        {purchase, Party::Click, {true, "#2", "", "wlist"}},
        {salesReturn, Party::Click, {true, "#2", "", "wlist"}},
        {purchaseReturn, Party::Click, {true, "#2", "", "wlist"}},
        {stockIn, Party::Click, {true, "#2", "", "wlist"}},
        {stockOut, Party::Click, {true, "#2", "", "wlist"}},
    };
    for (const PartyRow& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " key " + std::to_string(static_cast<int>(r.key)));
        QPointer<QWidget> w = openEntryWindow(r.window);
        activate(w);
        ctl().party.name->setFocus();
        const QStringList before = entries(ctl().names);
        const QString last = before.value(before.size() - 1).toLower();
        // Into the list on its second entry, opened by Enter.
        bool reached = true;
        auto intoList = [&] {
            enter();
            key(Qt::Key_Down);
            reached = focusName() == u"wlist";
            EXPECT_TRUE(reached) << "Down from the box opened by Enter steps into the list";
        };
        messages->clear();
        switch (r.key) {
            case Party::EnterEmpty:
                enter();
                break;
            case Party::EnterEmptyTwice:
                enters(2);
                break;
            case Party::TypedEnter:
                keys("qui\n");
                break;
            case Party::Letter:
                keys("qu");
                break;
            case Party::Refused:
                keys("quix");
                break;
            case Party::Backspace:
                keys("qui");
                key(Qt::Key_Backspace);
                break;
            case Party::EscNo:
            case Party::EscYes:
                keys("qu");
                messages->answer(r.key == Party::EscYes);
                key(Qt::Key_Escape);
                break;
            case Party::UpFresh:
                key(Qt::Key_Up);
                break;
            case Party::UpAfterMatch:
                keys("qui");
                key(Qt::Key_Up);
                break;
            case Party::DownHidden:
                key(Qt::Key_Down);
                break;
            case Party::DownShown:
                keys("qu");
                key(Qt::Key_Down);
                break;
            case Party::DownAtLast:
                keys(last);
                key(Qt::Key_Down);
                break;
            case Party::ListUpAtFirst:
                intoList();
                key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Party::ListDownAtLast:
                keys(last);
                key(Qt::Key_Down);  // into the list, on the last entry
                key(Qt::Key_Down);
                break;
            case Party::ListEnter:
                intoList();
                enter();
                break;
            case Party::ListEscNo:
            case Party::ListEscYes:
                intoList();
                messages->answer(r.key == Party::ListEscYes);
                key(Qt::Key_Escape);
                break;
            case Party::ListLetter:
                intoList();
                keys("q");
                break;
            case Party::ListBackspace:
                intoList();
                key(Qt::Key_Backspace);
                break;
            case Party::Click:
                enter();
                clickEntry("wlist", 2);
                break;
        }
        QCoreApplication::processEvents();
        if (reached)
            expectSeen(w, "TXTNAME", "wlist", r.seen, before, shown());
        ui::Windows::closeAll();
    }
}

// ---------------------------------------------------------------------------------------------
// The product box TXT_PRODUCT and its list List1, opened by Enter on an empty DESCRIPTION cell.

enum class Product {
    EnterEmpty,      // Enter on the empty box, the first of the document
    TypedEnter,      // "so" and Enter
    Letter,          // "su"
    Refused,         // "sux": no name begins so
    Backspace,       // "sug", Backspace
    Esc,             // "su", Esc
    Up,              // "su", Up
    DownFirst,       // Down on the box as it opened
    DownAfterMatch,  // "su", Down
    DownAtLast,      // "t" (the last name), Down
    ListUpAtFirst,   // in the list on its first entry, Up
    ListDownAtLast,  // in the list on its last entry, Down
    ListEnter,       // in the list on its second entry, Enter
    ListEscNo,       // in the list, Esc answered No
    ListEscYes,      // in the list, Esc answered Yes
    ListLetter,      // in the list on its second entry, "t"
    ListBackspace,   // in the list, Backspace
    Click,           // a click on the list's third entry
};

struct ProductRow {
    Product key;
    Seen seen;
    const char* description;  // the line's DESCRIPTION cell after the key
};

TEST_F(PickKeys, EachKeyOfTheProductListInEachEntryWindow)
{
    const std::pair<const char*, const char*> more[] = {
        {"21", "SALT PACK"}, {"22", "SUGAR BAG"}, {"23", "TEA DUST"}};
    for (const auto& [code, name] : more) {
        const masters::ProductResult saved = masters::saveProduct(
            test::workingBooks(), product(QString::fromLatin1(code), QString::fromLatin1(name)));
        ASSERT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
    }
    // The six windows run one product box and list, and each window's own keys of them agree:
    // a begins-with search, Esc in the box closing the search without a question, Down
    // stepping into the list past the entry found last, the list's arrows and letters its own.
    const ProductRow rows[] = {
        // Enter in the empty box names no product: the box closes, nothing on the line.
        {Product::EnterEmpty, {false, nullptr, nullptr, "MF2"}, ""},
        {Product::TypedEnter, {false, nullptr, nullptr, "MF2"}, "SOAP BAR"},
        {Product::Letter, {true, "SUGAR BAG", "su", "TXT_PRODUCT"}, ""},
        {Product::Refused, {true, "SUGAR BAG", "su", "TXT_PRODUCT"}, ""},
        {Product::Backspace, {true, "SUGAR BAG", "su", "TXT_PRODUCT"}, ""},
        {Product::Esc, {false, nullptr, nullptr, "MF2"}, ""},
        {Product::Up, {true, "SUGAR BAG", "su", "TXT_PRODUCT"}, ""},
        {Product::DownFirst, {true, "#1", "", "List1"}, ""},
        {Product::DownAfterMatch, {true, "TEA DUST", "su", "List1"}, ""},
        {Product::DownAtLast, {true, "TEA DUST", "t", "List1"}, ""},
        {Product::ListUpAtFirst, {true, "#0", "", "List1"}, ""},
        {Product::ListDownAtLast, {true, "#last", nullptr, "List1"}, ""},
        {Product::ListEnter, {false, nullptr, nullptr, "MF2"}, "#1"},
        // Esc on a list hides it and asks; No leaves the line as it was.
        {Product::ListEscNo, {false, nullptr, nullptr, "MF2", true}, ""},
        {Product::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}, nullptr},
        {Product::ListLetter, {true, "TEA DUST", "", "List1"}, ""},
        {Product::ListBackspace, {true, "#1", "", "List1"}, ""},
        {Product::Click, {true, "#2", "", "List1"}, ""},
    };
    for (const EntryWindow& w : kEntryWindows) {
        for (const ProductRow& r : rows) {
            SCOPED_TRACE(std::string(w.window) + " key " + std::to_string(static_cast<int>(r.key)));
            QPointer<QWidget> window = w.open();
            activate(window);
            onItems(1, 1);
            enter();  // the product box and its list
            if (focusName() != u"TXT_PRODUCT") {
                ADD_FAILURE() << "Enter on the empty DESCRIPTION opens the product box";
                ui::Windows::closeAll();
                continue;
            }
            const QStringList before = entries(ctl().products);
            messages->clear();
            switch (r.key) {
                case Product::EnterEmpty:
                    enter();
                    break;
                case Product::TypedEnter:
                    keys("so\n");
                    break;
                case Product::Letter:
                    keys("su");
                    break;
                case Product::Refused:
                    keys("sux");
                    break;
                case Product::Backspace:
                    keys("sug");
                    key(Qt::Key_Backspace);
                    break;
                case Product::Esc:
                    keys("su");
                    key(Qt::Key_Escape);
                    break;
                case Product::Up:
                    keys("su");
                    key(Qt::Key_Up);
                    break;
                case Product::DownFirst:
                    key(Qt::Key_Down);
                    break;
                case Product::DownAfterMatch:
                    keys("su");
                    key(Qt::Key_Down);
                    break;
                case Product::DownAtLast:
                    keys("t");
                    key(Qt::Key_Down);
                    break;
                case Product::ListUpAtFirst:
                    key(Qt::Key_Down);
                    key(Qt::Key_Up);  // onto the first entry
                    key(Qt::Key_Up);
                    break;
                case Product::ListDownAtLast:
                    keys("t");
                    key(Qt::Key_Down);  // into the list, on its last entry
                    key(Qt::Key_Down);
                    break;
                case Product::ListEnter:
                    key(Qt::Key_Down);
                    enter();
                    break;
                case Product::ListEscNo:
                case Product::ListEscYes:
                    key(Qt::Key_Down);
                    messages->answer(r.key == Product::ListEscYes);
                    key(Qt::Key_Escape);
                    break;
                case Product::ListLetter:
                    key(Qt::Key_Down);
                    keys("t");
                    break;
                case Product::ListBackspace:
                    key(Qt::Key_Down);
                    key(Qt::Key_Backspace);
                    break;
                case Product::Click:
                    clickEntry("List1", 2);
                    break;
            }
            QCoreApplication::processEvents();
            expectSeen(window, "TXT_PRODUCT", "List1", r.seen, before, shown());
            if (r.description && !window.isNull() && window->isVisible()) {
                EXPECT_EQ(cell(1, 1), named(r.description, before)) << "the line's product";
            }
            ui::Windows::closeAll();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The payment-mode box TXTPAYMOD and its list tlist, whose first entry is a blank one.

using PayMode = PayModeKey;

struct PayModeRow {
    const char* window;
    PayMode key;
    Seen seen;
};

TEST_F(PickKeys, EachKeyOfThePaymentModeListInEachOneBoxWindow)
{
    const char* purchase = "purchase";
    const char* salesReturn = "sales return";
    const char* purchaseReturn = "purchase return";
    const char* stockIn = "stock in";
    const char* stockOut = "stock out";
    const PayModeRow rows[] = {
        {purchase, PayMode::EnterEmpty, {true, "#0", "", "TXTPAYMOD"}},
        {purchaseReturn, PayMode::EnterEmpty, {true, "#0", "", "TXTPAYMOD"}},
        {stockIn, PayMode::EnterEmpty, {true, "#0", "", "TXTPAYMOD"}},
        {stockOut, PayMode::EnterEmpty, {true, "#0", "", "TXTPAYMOD"}},
        // The blank entry is no account: on to the payment, the mode left empty.
        {purchase, PayMode::EnterEmptyTwice, {true, nullptr, "", "TXTPAYMENT"}},
        {purchaseReturn, PayMode::EnterEmptyTwice, {std::nullopt, nullptr, "", "TXTPAYMENT"}},
        {stockIn, PayMode::EnterEmptyTwice, {true, nullptr, "", "TXTPAYMENT"}},
        {stockOut, PayMode::EnterEmptyTwice, {std::nullopt, nullptr, "", "TXTPAYMENT"}},
        // The type box's first Enter and the payment-mode box's are one mark of the window.
        {purchase, PayMode::EnterEmptyAfterType, {std::nullopt, nullptr, "", "TXTPAYMENT"}},
        {purchaseReturn, PayMode::EnterEmptyAfterType, {std::nullopt, nullptr, "", "TXTPAYMENT"}},
        {stockIn, PayMode::EnterEmptyAfterType, {std::nullopt, nullptr, "", "TXTPAYMENT"}},
        {purchase, PayMode::TypedEnter, {false, nullptr, "CASH", "TXTPAYMENT"}},
        {purchaseReturn, PayMode::TypedEnter, {false, nullptr, "CASH", "TXTPAYMENT"}},
        {stockIn, PayMode::TypedEnter, {false, nullptr, "CASH", "TXTPAYMENT"}},
        {stockOut, PayMode::TypedEnter, {false, nullptr, "CASH", "TXTPAYMENT"}},
        {purchase, PayMode::Letter, {true, "CASH", "c", "TXTPAYMOD"}},
        {purchaseReturn, PayMode::Letter, {true, "CASH", "c", "TXTPAYMOD"}},
        {stockIn, PayMode::Letter, {true, "CASH", "c", "TXTPAYMOD"}},
        {stockOut, PayMode::Letter, {true, "CASH", "c", "TXTPAYMOD"}},
        {purchase, PayMode::Backspace, {true, "CASH", "c", "TXTPAYMOD"}},
        {purchaseReturn, PayMode::Backspace, {true, "CASH", "c", "TXTPAYMOD"}},
        {stockIn, PayMode::Backspace, {true, "CASH", "c", "TXTPAYMOD"}},
        {stockOut, PayMode::Backspace, {true, "CASH", "c", "TXTPAYMOD"}},
        // Esc asks; after No the purchase's, the purchase return's (the sales return's
        // routine) and the stock out's Esc goes on as a character no name continues, which
        // shows the list again; the stock in leaves it hidden.
        {purchase, PayMode::EscNo, {true, "CASH", "c", "TXTPAYMOD", true}},
        {purchaseReturn, PayMode::EscNo, {true, "CASH", "c", "TXTPAYMOD", true}},
        {stockIn, PayMode::EscNo, {false, "CASH", "c", "TXTPAYMOD", true}},
        {stockOut, PayMode::EscNo, {true, "CASH", "c", "TXTPAYMOD", true}},
        {purchase, PayMode::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {purchaseReturn, PayMode::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {stockIn, PayMode::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {stockOut, PayMode::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Up goes back to the sundries.
        {purchase, PayMode::Up, {false, nullptr, "", "MF6"}},
        {purchaseReturn, PayMode::Up, {false, nullptr, "", "MF6"}},
        {stockIn, PayMode::Up, {false, nullptr, "", "MF6"}},
        {stockOut, PayMode::Up, {false, nullptr, "", "MF6"}},
        // Down moves the highlight past the blank entry; a hidden list stays hidden.
        {purchase, PayMode::DownHidden, {false, "CASH", "", "TXTPAYMOD"}},
        {purchaseReturn, PayMode::DownHidden, {false, "CASH", "", "TXTPAYMOD"}},
        {stockIn, PayMode::DownHidden, {false, "CASH", "", "TXTPAYMOD"}},
        {stockOut, PayMode::DownHidden, {false, "CASH", "", "TXTPAYMOD"}},
        {purchase, PayMode::DownShown, {true, "CASH", "", "tlist"}},
        {purchaseReturn, PayMode::DownShown, {true, "CASH", "", "tlist"}},
        {stockIn, PayMode::DownShown, {true, "CASH", "", "tlist"}},
        {stockOut, PayMode::DownShown, {true, "CASH", "", "tlist"}},
        {purchase, PayMode::ListEnter, {false, nullptr, "CASH", "TXTPAYMENT"}},
        {purchaseReturn, PayMode::ListEnter, {false, nullptr, "CASH", "TXTPAYMENT"}},
        {stockIn, PayMode::ListEnter, {false, nullptr, "CASH", "TXTPAYMENT"}},
        {stockOut, PayMode::ListEnter, {false, nullptr, "CASH", "TXTPAYMENT"}},
        {purchase, PayMode::ListEscNo, {false, nullptr, "", nullptr, true}},
        {purchaseReturn, PayMode::ListEscNo, {false, nullptr, "", nullptr, true}},
        {stockIn, PayMode::ListEscNo, {false, nullptr, "", nullptr, true}},
        {stockOut, PayMode::ListEscNo, {false, nullptr, "", nullptr, true}},
        {purchase, PayMode::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {purchaseReturn, PayMode::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {stockIn, PayMode::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        {stockOut, PayMode::ListEscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // In the list the arrows and the letters are the list's own.
        {purchase, PayMode::ListUpAtFirst, {true, "#0", "", "tlist"}},
        {salesReturn, PayMode::ListUpAtFirst, {true, "#0", "", "tlist"}},
        {purchaseReturn, PayMode::ListUpAtFirst, {true, "#0", "", "tlist"}},
        {stockIn, PayMode::ListUpAtFirst, {true, "#0", "", "tlist"}},
        {stockOut, PayMode::ListUpAtFirst, {true, "#0", "", "tlist"}},
        {purchase, PayMode::ListDownAtLast, {true, "#last", "", "tlist"}},
        {purchaseReturn, PayMode::ListDownAtLast, {true, "#last", "", "tlist"}},
        {stockIn, PayMode::ListDownAtLast, {true, "#last", "", "tlist"}},
        {stockOut, PayMode::ListDownAtLast, {true, "#last", "", "tlist"}},
        {purchase, PayMode::ListLetter, {true, "CASH", "", "tlist"}},
        {purchaseReturn, PayMode::ListLetter, {true, "CASH", "", "tlist"}},
        {stockIn, PayMode::ListLetter, {true, "CASH", "", "tlist"}},
        {stockOut, PayMode::ListLetter, {true, "CASH", "", "tlist"}},
        {purchase, PayMode::ListBackspace, {true, "CASH", "", "tlist"}},
        {purchaseReturn, PayMode::ListBackspace, {true, "CASH", "", "tlist"}},
        {stockIn, PayMode::ListBackspace, {true, "CASH", "", "tlist"}},
        {stockOut, PayMode::ListBackspace, {true, "CASH", "", "tlist"}},
        {purchase, PayMode::Click, {true, "CASH", "", "tlist"}},
        {purchaseReturn, PayMode::Click, {true, "CASH", "", "tlist"}},
        {stockIn, PayMode::Click, {true, "CASH", "", "tlist"}},
        {stockOut, PayMode::Click, {true, "CASH", "", "tlist"}},
    };
    for (const PayModeRow& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " key " + std::to_string(static_cast<int>(r.key)));
        QPointer<QWidget> w = openEntryWindow(r.window);
        activate(w);
        if (r.key == PayMode::EnterEmptyAfterType) {
            ctl().type->setFocus();
            ASSERT_EQ(ctl().type->text(), "") << "a new document's type box is empty";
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
        messages->clear();
        const bool reached = pressPayModeKey(r.key, {"c", "ca", "c", 1, 1}, ctl().payModes,
                                             [&](bool yes) { messages->answer(yes); });
        EXPECT_TRUE(reached) << "Down from the box opened by Enter steps into the list";
        if (reached)
            expectSeen(w, "TXTPAYMOD", "tlist", r.seen, before, shown());
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
