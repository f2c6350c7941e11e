// The purchase entry window driven by keys: opening, the purchase type and date, the
// supplier, the bill sundries, the payment part, Esc, clearing and the stored side.
#include "ui/entry/purchase_window.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/vouchers/voucher_store.h"
#include "print/pdf_words.h"
#include "support/deleted_masters.h"
#include "support/recalled_documents.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/open_document.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/sundry_panel.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/shell/menu_tree.h"

#include <QDate>
#include <QLabel>
#include <QRadioButton>

#include <functional>

namespace lekha::test {
namespace {

using entry::Document;
using ui::Grid;
using ui::PurchaseWindow;

// Base fixture for the purchase tests. The helpers that read controls, press keys and collect
// messages come from EntryWindowTest; this class adds the window under test and a stored bill
// whose figures later tests count on. A change to storeBill's 10 at 100 or its payment of 400
// shifts the totals and dues expected further down.
class PurchaseEntry : public EntryWindowTest {
protected:
    // Null until openPurchase, recall or the test itself sets it. Nothing here resets it when a
    // window closes, so a test that closes its windows opens or recalls again before it reads
    // through this pointer.
    PurchaseWindow* purchase = nullptr;

    // The user type is set in the constructor, so it stands before a test body or the constructor
    // of a derived fixture runs, and therefore before the first window opens.
    PurchaseEntry() { test::session().USER_TYPE = QStringLiteral("ADM"); }

    void openPurchase() { purchase = openEntry<PurchaseWindow>(); }
    // A stored bill of GUPTA TRADERS: 10 Rice at 100 without tax, a total of 1000.
    void storeBill(qint64 number)
    {
        // The product is put in place before the bill that names it is stored. The supplier's
        // account is not made here: a test that looks at the party adds GUPTA TRADERS itself or
        // gets it from PurchaseSundries.
        haveStockProduct("Rice", 0);
        entry::Line l = typedLine(QStringLiteral("Rice"), 10, 100);
        l.BATCH = QStringLiteral("R1");
        l.IST_UNIT = QStringLiteral("KG");
        Document d = todays(number, QStringLiteral("GUPTA TRADERS"), {l});
        d.header.partyBill = QStringLiteral("GT-118");
        // A part payment of 400 against a total of 1,000, so the stored bill leaves dues of 600.
        // Tests that refuse a save look for this 400 to prove that the stored row was left as it
        // was.
        d.payments = {{"CASH", 400, "Cash in Hands"}};
        storeDocument(entry::kPurchaseKind, d);
    }
    // Brings the stored bill into a purchase window and keeps that window in purchase, so a test
    // can follow with ctl() and document() as it does after openPurchase.
    void recall(qint64 number) { purchase = recallEntry<PurchaseWindow>(number); }
};

TEST_F(PurchaseEntry, TransactionPurchaseAddOpensTheWindowForTheNextBill)
{
    addAccount("GUPTA TRADERS", "Sundry Creditors");
    storeBill(41);
    // The stored bill shown and closed first: the menu's ADD still draws the next number.
    ASSERT_NE(ui::openDocument(entry::kPurchaseKind, 41), nullptr);
    // Closing the first window makes sure that the find below returns the one the menu command
    // opened and not the one that showed bill 41.
    ui::Windows::closeAll();
    ASSERT_EQ(ui::runCommand("PUADD"), ui::CommandResult::Opened);
    purchase = ui::Windows::find<PurchaseWindow>();
    ASSERT_NE(purchase, nullptr);
    activate(purchase);
    EXPECT_EQ(purchase->windowTitle(), "PURCHASE ENTRY SYSTEM");
    EXPECT_EQ(purchase->objectName(), "FRMPUR2");
    // Bill 41 is the one stored bill, so the next number is 41 + 1 = 42. The box is disabled on a
    // new bill; Up or F2 in the date box leads into it, as later tests show.
    EXPECT_EQ(ctl().number->text(), "42");
    EXPECT_FALSE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(ctl().date->dateText(), QDate::currentDate().toString("dd/MM/yyyy"));
    // Column 0 carries the row's serial number, and it is filled down to row 104 before a single
    // item is typed. Row 0 is the heading row.
    EXPECT_EQ(cell(104, 0), "104");
    EXPECT_EQ(cell(0, 4), "QTY.");
    EXPECT_EQ(cell(ctl().sundries.grid, 0, 1), "BILL SUNDRY");
    EXPECT_EQ(oneBoxCtl().partyBillCaption->text(), "PARTY BILL NO");
    for (const char* hidden : {"List1", "List2", "tlist", "wlist", "SUNDLIST"})
        EXPECT_FALSE(list(hidden)->isVisible()) << hidden;
}

// The grids as the purchase's design sizes them, both help lines of F7, the selection type
// that never shows, and the order Tab walks the controls that show.
TEST_F(PurchaseEntry, TheGridsHelpAndTabOrderStandAsTheWindowIsDesigned)
{
    openPurchase();
    // Widths are given in the design's units and turned into pixels by ui::px, so the comparison
    // holds on whatever scale px works with. Nine columns are checked here, though the item grid
    // has more: the test of stored rates reads columns 10 and 11.
    const int itemWidths[] = {500, 4000, 1500, 2000, 1500, 1000, 1500, 1900, 1000};
    for (int c = 0; c < int(std::size(itemWidths)); ++c)
        EXPECT_EQ(ctl().items.grid->columnWidth(c), ui::px(itemWidths[c])) << "MF2 column " << c;
    const int sundryWidths[] = {600, 4000, 1000, 600, 2000};
    for (int c = 0; c < int(std::size(sundryWidths)); ++c)
        EXPECT_EQ(ctl().sundries.grid->columnWidth(c), ui::px(sundryWidths[c]))
            << "MF6 column " << c;
    EXPECT_EQ(ctl().sundries.grid->x(), ui::px(5100));
    for (const char* help : {"Label8", "Label12"}) {
        ASSERT_NE(find<QLabel>(help), nullptr) << help;
        EXPECT_EQ(caption(help), "PRESS F7 TO DELETE ITEMS") << help;
    }
    EXPECT_FALSE(ctl().items.selection->isVisible()) << "SELECTION TYPE never shows";
    EXPECT_TRUE(ctl().items.barcode->isChecked());

    QStringList walked;
    // Qt's focus chain is a ring, so the walk starts after the date box and ends on coming back to
    // it. The chain also holds widgets that Tab passes over, hence the three conditions: Tab must
    // be part of the focus policy, and the widget must be visible in the window and enabled. The
    // bill-number box drops out because it is disabled on a new bill.
    for (QWidget* w = ctl().date->nextInFocusChain(); w != ctl().date; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(purchase) && w->isEnabled())
            walked << w->objectName();
    // Widgets without an object name can take Tab focus too, such as inner parts of a control.
    // They are dropped so that the list compares named controls alone.
    walked.removeAll(QString());
    EXPECT_EQ(walked, QStringList({"TXTCODE", "txtclp", "TXTNAME", "TXTAD1", "TXtad2", "Txtad3",
                                   "MF2", "TXTCHQDD", "TXTPAYMOD", "Option3", "CMDRP", "MF6",
                                   "TXTPAYMENT", "TXTDUES", "Command5", "Option4"}));
}

// Enter in the bill-number box goes on to the date box, whether the number brings a stored
// bill back, names none, or is no number at all.
TEST_F(PurchaseEntry, EnterInTheBillNumberBoxGoesOnToTheDate)
{
    addAccount("GUPTA TRADERS", "Sundry Creditors");
    storeBill(7);
    struct Case {
        const char* typed;
        QStringList told;
        const char* party;
    };
    // An empty box and 0 pass silently, 99 is a proper number with no bill behind it and is told,
    // and 7 is the stored bill, whose supplier then appears. The message text ends in two blanks,
    // which the comparison needs.
    for (const Case& c :
         {Case{"", {}, ""}, Case{"0", {}, ""}, Case{"99", {"PURCHASE BILL_NO NOT FOUND  "}, ""},
          Case{"7", {}, "GUPTA TRADERS"}}) {
        openPurchase();
        // The window opens with the focus in the date box; Up goes from there to the number box,
        // which was disabled until then.
        key(Qt::Key_Up);
        ASSERT_EQ(focusName(), "txtkot") << c.typed;
        ctl().number->clear();
        keys(QString::fromLatin1(c.typed));
        // Messages are cleared after the typing and just before Enter, so what is compared below
        // was told by Enter itself.
        messages->clear();
        enter();
        EXPECT_EQ(focusName(), "txtdt") << c.typed;
        EXPECT_EQ(shown(), c.told) << c.typed;
        EXPECT_EQ(ctl().party.name->text(), c.party) << c.typed;
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseEntry, ProductCodesAreListedOnlyForY)
{
    // Accounts that stand from the start would show up in the payment modes, so they are removed
    // first. That allows an exact comparison: the blank entry of two spaces, then SBI.
    test::deleteAccounts();
    addAccount("SBI", "Bank Accounts");
    addProduct(madeProduct(QStringLiteral("P2"), QStringLiteral("PEN")));
    addProduct(madeProduct(QStringLiteral("B1"), QStringLiteral("BOOK")));
    // A single y in either case lists the codes; YES, N and an empty setting do not. With codes
    // on, a name is followed by its code, as in BOOK, B1, PEN, P2. The order is by name although
    // PEN was added first.
    for (const auto& [setting, listed] :
         {std::pair{"y", QStringList{"BOOK", "B1", "PEN", "P2"}},
          std::pair{"Y", QStringList{"BOOK", "B1", "PEN", "P2"}},
          std::pair{"N", QStringList{"BOOK", "PEN"}}, std::pair{"", QStringList{"BOOK", "PEN"}},
          std::pair{"YES", QStringList{"BOOK", "PEN"}}}) {
        // Set before the window opens, because the product list is read at the opening and a later
        // change would not reach it.
        test::settings().PD_CODE_V_YN = setting;
        openPurchase();
        EXPECT_EQ(entries(ctl().products), listed) << setting;
        EXPECT_EQ(entries(ctl().payModes), QStringList({"  ", "SBI"}));
        ui::Windows::closeAll();
    }
}

// The window's opening reads the product and supplier lists: a product or an account deleted
// or made afterwards is listed as it stood until the window is opened again.
TEST_F(PurchaseEntry, TheProductAndSupplierListsAreThoseOfTheWindowsOpening)
{
    test::deleteAccounts();
    addAccount("ALPHA TRADERS", "Sundry Creditors");
    addProduct(madeProduct(QStringLiteral("G1"), QStringLiteral("GONE")));
    addProduct(madeProduct(QStringLiteral("R1"), QStringLiteral("RICE")));
    // The order matters: the window opens between the first masters and the changes to them. GONE
    // and ALPHA TRADERS must therefore still be listed afterwards, and SUGAR and BETA AGENCIES
    // must be absent.
    openPurchase();
    test::deleteProduct(QStringLiteral("GONE"));
    addProduct(madeProduct(QStringLiteral("S1"), QStringLiteral("SUGAR")));
    test::deleteAccount(QStringLiteral("ALPHA TRADERS"));
    addAccount("BETA AGENCIES", "Sundry Creditors");
    EXPECT_EQ(entries(ctl().products), QStringList({"GONE", "RICE"}));
    EXPECT_TRUE(entries(ctl().names).contains("ALPHA TRADERS"));
    EXPECT_FALSE(entries(ctl().names).contains("BETA AGENCIES"));
}

TEST_F(PurchaseEntry, TheTypeListOpensOnEnterAndTheTypeSetsTheTaxHeadings)
{
    // Igst Odd differs from IGST INTER in case on purpose of the headings check: the search
    // ignores case, but the single IGST heading appears for a type written in capitals, so Igst
    // Odd gets CGST and SGST.
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL", "IGST INTER", "Igst Odd"});
    openPurchase();
    ctl().type->setFocus();
    // On an empty type box the first Enter opens the list and leaves the focus in the box. The
    // second Enter takes the highlighted type and moves on to the supplier name.
    enter();
    EXPECT_TRUE(ctl().types->isVisible());
    EXPECT_EQ(highlighted(ctl().types), "GST LOCAL");
    EXPECT_EQ(focusName(), "txtclp");
    enter();
    EXPECT_EQ(ctl().type->text(), "GST LOCAL");
    EXPECT_EQ(purchase->document().header.saleType, "GST LOCAL");
    EXPECT_EQ(focusName(), "TXTNAME");

    struct Case {
        const char* typed;
        const char* taken;
        const char* first;
        const char* second;
    };
    for (const Case& c :
         {Case{"ig", "IGST INTER", "IGST", ""}, Case{"IG", "IGST INTER", "IGST", ""},
          Case{"igst o", "Igst Odd", "CGST", "SGST"}}) {
        ui::Windows::closeAll();
        openPurchase();
        ctl().type->setFocus();
        // The text is typed in two parts to watch the highlight move. For "igst o" the first two
        // letters stop at IGST INTER, and the remaining "st o" carries it on to Igst Odd. For the
        // two-letter cases the second part is empty and the highlight stays.
        keys(QString::fromLatin1(c.typed).left(2));
        EXPECT_EQ(highlighted(ctl().types), "IGST INTER") << c.typed;
        keys(QString::fromLatin1(c.typed).mid(2));
        enter();
        EXPECT_EQ(purchase->document().header.saleType, c.taken) << c.typed;
        EXPECT_EQ(ctl().summary.firstTax->text(), c.first) << c.typed;
        EXPECT_EQ(ctl().summary.secondTax->text(), c.second) << c.typed;
    }
}

TEST_F(PurchaseEntry, EnterInTheDateBoxSkipsWhatTheSettingsFix)
{
    addAccount("GUPTA TRADERS", "Sundry Creditors");
    addCodes(masters::CodeMaster::SaleType, {"GST PURCHASE"});
    struct Case {
        int typeFixed, partyFixed;
        const char* focus;
    };
    // With both fixed, Enter goes straight to the items; with the type alone fixed it goes to the
    // supplier. A fixed supplier does not help while the type is open: 0 and 1 still stop at the
    // type box, as 0 and 0 do.
    for (const Case& c :
         {Case{1, 1, "MF2"}, Case{1, 0, "TXTNAME"}, Case{0, 1, "txtclp"}, Case{0, 0, "txtclp"}}) {
        SCOPED_TRACE(testing::Message() << c.typeFixed << c.partyFixed);
        // The four settings are written before the window opens, since the boxes are already
        // expected to be filled when openPurchase returns.
        test::settings().d_PUR_TY_FIX = c.typeFixed;
        test::settings().d_PUR_TY_N_FIX = "GST PURCHASE";
        test::settings().d_PUR_FIX = c.partyFixed;
        test::settings().d_PUR_N_FIX = "GUPTA TRADERS";
        openPurchase();
        EXPECT_EQ(ctl().type->text(), c.typeFixed ? "GST PURCHASE" : "");
        EXPECT_EQ(ctl().party.name->text(), c.partyFixed ? "GUPTA TRADERS" : "");
        ASSERT_EQ(focusName(), "txtdt");
        enter();
        EXPECT_EQ(focusName(), c.focus);
        if (QString(c.focus) == "MF2") {
            EXPECT_EQ(ctl().items.grid->row(), 1);
            EXPECT_EQ(ctl().items.grid->col(), 1);
            EXPECT_EQ(purchase->document().party.PARTY_GSTIN, "")
                << "the fixed supplier is its name alone";
            EXPECT_EQ(ctl().party.address[0]->text(), "");
        }
        ui::Windows::closeAll();
    }
    // The loop ends with both switches at 0, and they are set again here so that the F2 check does
    // not depend on which case came last.
    test::settings().d_PUR_TY_FIX = test::settings().d_PUR_FIX = 0;
    openPurchase();
    key(Qt::Key_F2);
    EXPECT_TRUE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtkot");
    EXPECT_EQ(purchase->document().lines.size(), 0u) << "nothing recalled";
}

TEST_F(PurchaseEntry, TheSupplierListFollowsNamesHoldingWhatIsTyped)
{
    for (const char* name : {"ALPHA TRADERS", "CABLE HOUSE", "KABIR & SONS"})
        addAccount(name, "Sundry Creditors");
    openPurchase();
    ctl().party.name->setFocus();
    // The search looks inside the names, not just at their start. After "a" the first name holding
    // it is ALPHA TRADERS. "ab" is not in that name but is in CABLE HOUSE and KABIR & SONS, and
    // the first of the two is highlighted. "abq" is in none, so the q is dropped and the highlight
    // stays.
    keys("a");
    EXPECT_EQ(highlighted(ctl().names), "ALPHA TRADERS");
    keys("b");
    EXPECT_EQ(highlighted(ctl().names), "CABLE HOUSE");
    keys("q");
    EXPECT_EQ(ctl().party.name->text(), "ab") << "no name holds abq";
    EXPECT_EQ(highlighted(ctl().names), "CABLE HOUSE");
    enter();
    // Taking the highlighted name replaces the typed "ab" and brings the account's other details
    // with it. This differs from a supplier fixed in the settings, which fills the name alone.
    const entry::Party& p = purchase->document().party;
    EXPECT_EQ(p.name, "CABLE HOUSE");
    EXPECT_EQ(p.PARTY_GSTIN, "GST-CAB");
    EXPECT_EQ(p.PARTY_MOBILE, "98450");
    EXPECT_EQ(ctl().party.address[0]->text(), "CABLE HOUSE HOUSE");
    EXPECT_EQ(ctl().party.address[2]->text(), "TOWN");
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(focusName(), "MF2");
}

TEST_F(PurchaseEntry, TheCodeBoxTakesAnExactNameWithItsWholeRow)
{
    addAccount("GUPTA TRADERS", "Sundry Creditors");
    openPurchase();
    ctl().code->setFocus();
    // The code box takes a full name and no beginnings, so GUPTA alone finds nothing and Enter
    // goes on to the type box with the party left empty.
    keys("GUPTA");
    enter();
    EXPECT_EQ(focusName(), "txtclp") << "no account of that name";
    EXPECT_EQ(purchase->document().party.name, "");
    ctl().code->setFocus();
    // The failed Enter left GUPTA in the box, so typing the rest completes it to GUPTA TRADERS.
    // Had the box been emptied, this second Enter would find nothing.
    keys(" TRADERS");
    enter();
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(ctl().party.name->text(), "GUPTA TRADERS");
    EXPECT_EQ(purchase->document().party.PARTY_GSTIN, "GST-GUP");
    EXPECT_EQ(purchase->document().party.PARTY_GROUP, "Sundry Creditors");
}

// The supplier box's F3 (the payment-mode box's takes nothing back: the one-box windows'
// table holds it).
TEST_F(PurchaseEntry, F3GetsTheNewAccountBackIntoItsBox)
{
    struct Case {
        const char* from;
        const char* name;
        const char* group;  // typed into the master's group box
        const char* focus;
    };
    for (const Case& c : {Case{"TXTNAME", "GAMMA AGENCIES", "sun", "TXTAD1"}}) {
        SCOPED_TRACE(c.from);
        openPurchase();
        box(c.from)->setFocus();
        key(Qt::Key_F3);
        // A fatal assertion inside a helper returns from that helper alone. The wrapper stops this
        // test as well, instead of letting it go on without the new account.
        ASSERT_NO_FATAL_FAILURE(saveNewAccount(c.name, c.group, {{"TXTAD1", "4 MILL ROAD"}}));
        // The focus went to the account master while the account was made, so the purchase window
        // is made active again before its focus is read.
        activate(purchase);
        EXPECT_EQ(box(c.from)->text(), c.name);
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_EQ(ctl().party.address[0]->text(), "4 MILL ROAD");
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseEntry, EscHidesTheSupplierListAndAsks)
{
    addAccount("ALPHA TRADERS", "Sundry Creditors");
    openPurchase();
    ctl().party.name->setFocus();
    keys("al");
    ASSERT_TRUE(ctl().names->isVisible());
    // The focus is put into the list itself, so that Esc arrives at the list and not at the name
    // box, where it behaves differently, as the next test shows.
    ctl().names->setFocus();
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    // No: Esc then counts as any other key in the list, which goes on to the items.
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 1);
    EXPECT_EQ(items()->col(), 1);
    EXPECT_EQ(ctl().party.name->text(), "al") << "Esc is never typed";
    EXPECT_TRUE(purchase->isVisible());
    // After the first Esc the focus is in the item grid, so this second Esc is pressed there.
    // Answered Yes, it closes the window.
    messages->answer(true);
    key(Qt::Key_Escape);
    EXPECT_FALSE(purchase->isVisible());
}

// Esc in the name box asks; answered No, it is typed there: in no name, so the list shows again
// on the name found last and the text stays.
TEST_F(PurchaseEntry, EscInTheNameBoxAnsweredNoShowsTheSupplierListAgain)
{
    addAccount("ALPHA TRADERS", "Sundry Creditors");
    addAccount("BETA AGENCIES", "Sundry Creditors");
    openPurchase();
    ctl().party.name->setFocus();
    // BETA AGENCIES is the second name in the list, so finding it highlighted after Esc shows that
    // the last match was kept. With the first name this could not be told from a list that simply
    // starts at its top.
    keys("be");
    ASSERT_EQ(highlighted(ctl().names), "BETA AGENCIES");
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(ctl().names->isVisible());
    EXPECT_EQ(highlighted(ctl().names), "BETA AGENCIES");
    EXPECT_EQ(ctl().party.name->text(), "be");
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_TRUE(purchase->isVisible());
}

// Esc in the type box is typed like a letter that matches nothing (the list shows, nothing is
// asked), in the type list it does nothing; in the payment-mode box it asks, and after No the
// list shows; in the date box it asks once. The purchase and both returns alike; the returns
// reach their type box by Enter through the date and an empty code box.
TEST_F(PurchaseEntry, EscIsTypedInTheTypeBoxAndAsksInThePaymentModeAndTheDate)
{
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL", "IGST INTER"});
    struct Case {
        const char* name;
        std::function<QWidget*()> open;
        bool typeBoxByEnter;
    };
    // The windows are held as functions, so one is opened inside its own turn of the loop and the
    // three are not on the screen together.
    const Case cases[] = {
        {"purchase", [this] { return openEntry<PurchaseWindow>(); }, false},
        {"sales return", [this] { return openEntry<ui::SalesReturnWindow>(); }, true},
        {"purchase return", [this] { return openEntry<ui::PurchaseReturnWindow>(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = c.open();
        messages->clear();
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "}) << "the date box";
        EXPECT_EQ(focusName(), "txtdt");

        messages->clear();
        // The returns are walked by Enter, so their type box is first tested empty: Esc there
        // opens the list without asking. The purchase has the focus set directly and goes straight
        // on to the typed text.
        if (c.typeBoxByEnter) {
            enters(2);  // the date, the empty code box
            ASSERT_EQ(focusName(), "txtclp");
            ASSERT_FALSE(ctl().types->isVisible());
            key(Qt::Key_Escape);
            EXPECT_EQ(shown(), QStringList()) << "the empty type box";
            EXPECT_TRUE(ctl().types->isVisible());
            EXPECT_EQ(ctl().type->text(), "");
        } else {
            ctl().type->setFocus();
        }
        keys("ig");
        // The typed letters have opened the list, so it is hidden by hand. When it shows again
        // after Esc, that can be put down to Esc being handled as a typed character.
        ctl().types->hide();
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList()) << "the type box";
        EXPECT_TRUE(ctl().types->isVisible());
        EXPECT_EQ(ctl().type->text(), "ig");
        EXPECT_EQ(highlighted(ctl().types), "IGST INTER");
        // Down moves the focus from the type box into its list, where the same key is then tried
        // with the list as its receiver.
        key(Qt::Key_Down);
        ASSERT_EQ(focusName(), "List2");
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "}) << "the type list";
        EXPECT_FALSE(ctl().types->isVisible()) << "Esc on a list hides it";
        EXPECT_TRUE(w->isVisible());

        messages->clear();
        ctl().payMode->setFocus();
        // Hidden first, so that the list seen after the answer No comes from Esc and not from the
        // box getting the focus.
        ctl().payModes->hide();
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "}) << "the payment mode";
        EXPECT_TRUE(ctl().payModes->isVisible()) << "after No, Esc is typed there";
        EXPECT_TRUE(w->isVisible());
        ui::Windows::closeAll();
        // A widget given to deleteLater is destroyed when the event loop gets to it, and a test
        // body does not return there between turns. The pending deletions are delivered here so
        // that a closed window does not live on into the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The type box and the payment-mode box share the first Enter: once Enter on the empty type
// box has opened its list and the type was picked from the list, the first Enter on the empty
// payment-mode box takes the list's selection at once and moves on. A type the box's own Enter
// takes clears the mark, so the payment list opens on its first Enter as in a fresh bill.
TEST_F(PurchaseEntry, TheTypeListsFirstEnterServesThePaymentModeToo)
{
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL"});
    enum class TypeTaken { None, FromTheList, ByTheBoxsEnter };
    const struct {
        TypeTaken taken;
        const char* focus;
        bool payListShown;
    } cases[] = {{TypeTaken::FromTheList, "TXTPAYMENT", false},
                 {TypeTaken::ByTheBoxsEnter, "TXTPAYMOD", true},
                 {TypeTaken::None, "TXTPAYMOD", true}};
    // The cases differ in who receives the second Enter. FromTheList moves into List2 first, so
    // the list takes the type and the mark stays set; ByTheBoxsEnter presses it in the type box,
    // which clears the mark; None leaves the type alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.taken));
        openPurchase();
        if (c.taken != TypeTaken::None) {
            ctl().type->setFocus();
            enter();
            ASSERT_TRUE(ctl().types->isVisible());
            if (c.taken == TypeTaken::FromTheList) {
                key(Qt::Key_Down);
                ASSERT_EQ(focusName(), "List2");
            }
            enter();
            ASSERT_FALSE(ctl().type->text().isEmpty()) << "a type taken";
        }
        ctl().payMode->setFocus();
        enter();
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_EQ(ctl().payModes->isVisible(), c.payListShown);
        // The mode's text is empty in all three cases, so the focus and the visibility of the list
        // are what tell them apart.
        EXPECT_EQ(ctl().payMode->text(), "");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PurchaseEntry, APurchaseAndASaleWindowShareNothing)
{
    addAccount("ALPHA TRADERS", "Sundry Creditors");
    addAccount("RAVI STORES", "Sundry Debtors");
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL", "IGST INTER"});
    openPurchase();
    ctl().party.name->setFocus();
    keys("alp");
    enter();
    ctl().type->setFocus();
    keys("ig");
    enter();
    // The sale window is held in its own pointer and read through its own controls, so both
    // windows stay open and can be compared.
    ui::SaleWindow* sale = ui::SaleWindow::open();
    activate(sale);
    QLineEdit* saleName = sale->controls().party.name;
    saleName->setFocus();
    keys("ra");
    EXPECT_EQ(saleName->text(), "ra");
    // Only the type is one for every entry window: the sale starts with the one taken last.
    EXPECT_EQ(sale->document().header.saleType, "IGST INTER");
    // The type is carried over but its headings are not: the sale still shows CGST under IGST
    // INTER, while the purchase, where the type was taken from the list, shows IGST.
    EXPECT_EQ(sale->controls().summary.firstTax->text(), "CGST");
    activate(purchase);
    EXPECT_EQ(ctl().party.name->text(), "ALPHA TRADERS");
    EXPECT_EQ(purchase->document().header.saleType, "IGST INTER");
    EXPECT_EQ(ctl().summary.firstTax->text(), "IGST");
}

// Adds a supplier, a cash account and three sundries: a deduction of 5 percent, an addition of 5
// percent and an absolute addition. Freight is also the beginning of Freight Inward, so "fr" finds
// Freight and the longer one needs "freight i".
class PurchaseSundries : public PurchaseEntry {
protected:
    PurchaseSundries()
    {
        addAccount("GUPTA TRADERS", "Sundry Creditors");
        addAccount("CASH", "Cash in Hands");
        addSundry("Discount", "Substractive", "Percentage", 5);
        addSundry("Freight", "Additive", "Percentage", 5);
        addSundry("Freight Inward", "Additive", "Absolute", 30);
    }
};

TEST_F(PurchaseSundries, UnderBarcodeTheFirstCharacterOpensOnlyTheEditor)
{
    openPurchase();
    onCell(ctl().sundries.grid, 1, 1);
    // The first character opens the editor and is kept in it, but no search runs yet. The list
    // appears with the second character, and from then on a character that matches nothing, such
    // as the x after "fr", is dropped.
    keys("f");
    EXPECT_TRUE(ctl().sundries.box->isVisible());
    EXPECT_EQ(ctl().sundries.box->text(), "f");
    EXPECT_FALSE(ctl().sundries.list->isVisible());
    keys("r");
    EXPECT_TRUE(ctl().sundries.list->isVisible());
    EXPECT_EQ(highlighted(ctl().sundries.list), "Freight");
    keys("x");
    EXPECT_EQ(ctl().sundries.box->text(), "fr");
    EXPECT_EQ(highlighted(ctl().sundries.list), "Freight");
}

TEST_F(PurchaseSundries, ARateWorksOnTheItemTotalAndF2LeadsToThePartyBillNumber)
{
    storeBill(1);
    recall(1);
    ASSERT_EQ(purchase->document().totals.TOT, 1000);
    onCell(ctl().sundries.grid, 1, 1);
    // Freight brings its rate of 5 percent from the master: 5 percent of the item total of 1,000
    // is 50.00. Typing 2 over the rate gives 20.00 and a net of 1,020.00, so the amount is worked
    // out again from the item total and not from the earlier net.
    keys("fr");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 2), "5");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 3), "%");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "50.00");
    onCell(ctl().sundries.grid, 1, 2);
    keys("2");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 2), "2");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "20.00");
    EXPECT_EQ(ctl().summary.netTotal->text(), "1,020.00");
    onCell(ctl().sundries.grid, 2, 1);
    key(Qt::Key_F2);
    EXPECT_EQ(focusName(), "TXTCHQDD");
}

TEST_F(PurchaseSundries, AnAbsoluteSundryPickedWaitsForItsTypedAmount)
{
    storeBill(1);
    recall(1);
    ASSERT_EQ(purchase->document().totals.TOT, 1000);
    onCell(ctl().sundries.grid, 1, 1);
    keys("freight i");
    ASSERT_EQ(highlighted(ctl().sundries.list), "Freight Inward");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight Inward");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 2), "");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "") << "not the master's 30";
    EXPECT_EQ(ctl().summary.netTotal->text(), "1,000.00");
    // An absolute sundry has no rate to work with, so the amount column is where its figure
    // enters. The cell keeps the 45 as typed, while the net label is formatted: 1,000 + 45 =
    // 1,045.00.
    onCell(ctl().sundries.grid, 1, 4);
    keys("45");
    enter();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "45");
    EXPECT_EQ(ctl().summary.netTotal->text(), "1,045.00");
}

// DATASUNDPR and DATA_SUN_CP_PR are entry::cellAmountText on the row's amount and the net
// total: one amount formatter for every cell and label.
TEST_F(PurchaseSundries, TheSundryAmountAndTheNetTotalAreWrittenAgainAsAmountsShow)
{
    storeBill(1);
    recall(1);
    onCell(ctl().sundries.grid, 1, 1);
    keys("fr");
    enter();
    ASSERT_EQ(cell(ctl().sundries.grid, 1, 4), "50.00");
    // The cell is given a text that disagrees with the row. Reading figures from it up to the
    // comma would give 1; the row's own amount is 50, and that is what has to come back. The
    // method works on the current row, which is why the cell is selected first, and it leaves the
    // cursor in column 4.
    ctl().sundries.grid->setText(1, 4, QStringLiteral("1,234.50"));
    onCell(ctl().sundries.grid, 1, 2);
    auto* sundries = purchase->findChild<ui::SundryPanel*>();
    ASSERT_NE(sundries, nullptr);
    sundries->DATASUNDPR();
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "50.00")
        << "from the row's amount, not the cell's leading digits";
    EXPECT_EQ(ctl().sundries.grid->col(), 4);
    onCell(ctl().sundries.grid, 2, 1);
    sundries->DATASUNDPR();
    EXPECT_EQ(cell(ctl().sundries.grid, 2, 4), "") << "a row without a sundry keeps its empty cell";
    EXPECT_EQ(ctl().sundries.grid->col(), 4);

    auto* net = ctl().summary.netTotal;
    net->setText(QStringLiteral("old"));
    ui::DATA_SUN_CP_PR(*net, purchase->document());
    EXPECT_EQ(net->text(), "1,050.00");
    // A copy is changed, so the window's own document keeps its net of 1,050 while the function is
    // tried with a total below 0.
    entry::Document negative = purchase->document();
    negative.totals.NETTOT = -45;
    ui::DATA_SUN_CP_PR(*net, negative);
    EXPECT_EQ(net->text(), "1,050.00") << "a net below 0 leaves the caption";
}

TEST_F(PurchaseSundries, TheGridKeepsItsRowsInOrderAndStaysOnTheLastRow)
{
    openPurchase();
    messages->clear();
    // Rows are filled from the top without gaps. Typing in row 3 is refused with the number of the
    // empty row just before it, and the editor does not open.
    onCell(ctl().sundries.grid, 3, 1);
    keys("f");
    EXPECT_EQ(shown(), QStringList{"INVALID SL.NO2"}) << "row 2 holds no sundry";
    EXPECT_FALSE(ctl().sundries.box->isVisible());
    // From the last column Enter goes on to column 1. On row 104 there is no row to move down to,
    // so the cursor stays on that row.
    onCell(ctl().sundries.grid, 104, 4);
    enter();
    EXPECT_EQ(ctl().sundries.grid->row(), 104);
    EXPECT_EQ(ctl().sundries.grid->col(), 1);
}

TEST_F(PurchaseSundries, APaymentModeIsTakenByItsFirstLettersAndPaysNothingYet)
{
    test::deleteAccount(QStringLiteral("CASH"));
    addAccount("CASH", "Cash in Hands");
    addAccount("Canara Bank", "Bank Accounts");
    openPurchase();
    oneBoxCtl().partyBill->setFocus();
    keys("B-77");
    enter();
    EXPECT_EQ(purchase->document().header.partyBill, "B-77");
    EXPECT_EQ(focusName(), "TXTPAYMOD");
    // CASH and Canara Bank both begin with these letters when case is ignored; the highlight goes
    // to CASH. Taking the mode writes 0.00 as the payment, so a chosen account alone does not
    // count as money paid.
    keys("ca");
    EXPECT_EQ(highlighted(ctl().payModes), "CASH");
    enter();
    EXPECT_EQ(ctl().payMode->text(), "CASH");
    EXPECT_EQ(ctl().paid->text(), "0.00");
    EXPECT_EQ(focusName(), "TXTPAYMENT");
    EXPECT_FALSE(ctl().payModes->isVisible());
}

TEST_F(PurchaseSundries, ADigitInsideThePaymentTypesOverOnceThePriceDialogWasUsed)
{
    openPurchase();
    // Both cases run in the same window and the mark set by the second is not taken back, so the
    // unused case has to come first.
    for (const auto& [used, shows] : {std::pair{false, "17500"}, std::pair{true, "1700"}}) {
        if (used)
            purchase->findChild<ui::ItemGrid*>()->markPriceDialogOpened();
        ctl().paid->setFocus();
        retype("1500");
        // With the cursor after the 1 of 1500, an inserted 7 gives 17500, while typing over
        // replaces the 5 and gives 1700. At the end of the text there is nothing to replace, so
        // the last digit is added in both cases.
        ctl().paid->setCursorPosition(1);
        keys("7");
        EXPECT_EQ(ctl().paid->text(), shows) << used;
        ctl().paid->end(false);
        keys("1");
        EXPECT_EQ(ctl().paid->text(), QString(shows) + "1") << "at the end it adds";
    }
}

// A character no payment account continues: dropped while the last search elsewhere found
// nothing; after a sundry search that found one, the mode goes back to its last matching text
// and the payment box takes the item total in plain figures, and the focus.
TEST_F(PurchaseSundries, AModeNoAccountContinuesMovesOnAfterASearchThatFoundAnEntry)
{
    // Both texts leave Freight highlighted, but they end differently: the last search for "fr"
    // found an entry, the one for "frx" did not. That last result decides what the payment-mode
    // box does afterwards.
    const struct {
        const char* sundryTyped;
        bool movesOn;
    } cases[] = {{"fr", true}, {"frx", false}};
    storeBill(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sundryTyped);
        recall(1);
        ASSERT_EQ(purchase->document().totals.TOT, 1000);
        onCell(ctl().sundries.grid, 1, 1);
        keys(c.sundryTyped);
        ASSERT_EQ(highlighted(ctl().sundries.list), "Freight");
        ctl().payMode->setFocus();
        // Clears the recalled CASH. Four presses would do; the fifth finds the box empty and
        // changes nothing.
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Backspace);
        const QString paid = ctl().paid->text();
        keys("c");
        ASSERT_EQ(highlighted(ctl().payModes), "CASH");
        // No account continues "cz", so the text stays at "c" in both cases. Where the earlier
        // search had found an entry, the payment changes from the recalled 400.00 to 1000, without
        // grouping or decimals, and the focus moves on.
        keys("z");
        EXPECT_EQ(ctl().payMode->text(), "c");
        EXPECT_EQ(ctl().paid->text(), c.movesOn ? QStringLiteral("1000") : paid);
        EXPECT_EQ(focusName(), c.movesOn ? "TXTPAYMENT" : "TXTPAYMOD");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PurchaseSundries, EnterInThePaymentSavesOrSaysWhatIsMissing)
{
    storeBill(1);
    struct Case {
        const char* mode;  // typed into the payment mode, then Enter
        const char* supplier;
        const char* paid;
        const char* told;  // nullptr: the bill is saved
        const char* dues;
    };
    // The dues tell how far the payment got. Without an account the 300 is not counted and the
    // dues stay at 1,000 - 400 = 600. With CASH but no supplier account they become 1,000 - 300 =
    // 700, and the save is refused. In the last case 1,500 is more than the bill, which is allowed
    // and stored as dues of -500.
    for (const Case& c : {
             Case{"", "GUPTA TRADERS", "300", entry::kPaymentNeedsAccount, "600"},
             Case{"c", "", "300", "DUES NEED A SUPPLIER ACCOUNT", "700"},
             Case{"c", "GUPTA TRADERS", "1500", nullptr, ""},  // the next bill shows none
         }) {
        SCOPED_TRACE(c.paid);
        recall(1);
        ctl().party.name->setFocus();
        // Clicking this button takes the bill off the supplier's account, which leads to the
        // refusal of dues in the second case.
        if (QString(c.supplier).isEmpty())
            QTest::mouseClick(ctl().party.others, Qt::LeftButton);
        ctl().payMode->setFocus();
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Backspace);  // the recalled CASH
        keys(c.mode);
        enter();
        // With the box empty the first Enter opens the payment list, and the second takes its
        // blank entry.
        if (QString(c.mode).isEmpty())
            enter();  // the blank entry is no account
        ctl().paid->setFocus();
        retype(c.paid);
        messages->clear();
        enter();
        if (c.told) {
            EXPECT_EQ(shown(), QStringList{c.told});
            EXPECT_EQ(count("DPUR", "PAYMENT = 400"), 1) << "nothing stored";
        } else {
            EXPECT_EQ(shown(), QStringList{"SAVE INVOICE"}) << "nothing printed";
            EXPECT_EQ(count("DPUR", "PAYMENT = 1500 AND DUES = -500"), 1);
            EXPECT_EQ(ctl().number->text(), "2") << "the next bill";
        }
        EXPECT_EQ(ctl().dues->text(), c.dues);
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseSundries, SavingARecalledBillAgainLeavesOneSetOfRows)
{
    storeBill(1);
    int postings = 0;
    // The first pass adds a sundry and saves; the second saves the same bill unchanged. The row
    // counts must be the same after both, so a save has to replace the bill's earlier rows and not
    // add to them.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        recall(1);
        EXPECT_EQ(ctl().party.name->text(), "GUPTA TRADERS");
        EXPECT_EQ(oneBoxCtl().partyBill->text(), "GT-118");
        EXPECT_EQ(ctl().payMode->text(), "CASH");
        EXPECT_EQ(ctl().paid->text(), "400.00");
        EXPECT_EQ(cell(1, 1), "Rice");
        onCell(ctl().sundries.grid, 1, 1);
        if (pass == 0) {
            keys("fr");
            enter();
        }
        ctl().paid->setFocus();
        messages->clear();
        enter();
        EXPECT_EQ(shown(), QStringList{"SAVE INVOICE"});
        EXPECT_EQ(count("PUR", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("DPUR", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("PSUND", "BILL_NO = 1"), 1);
        // The first pass records its own number of ledger rows, so the comparison below says
        // something only in the second pass. The check against 0 keeps two empty results from
        // passing as equal.
        if (pass == 0)
            postings = count("LEDGER", "PBILL_NO = 1");
        EXPECT_EQ(count("LEDGER", "PBILL_NO = 1"), postings);
        EXPECT_GT(postings, 0);
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseSundries, ARecalledBillShowsWhatItStillOwesAfterItsPaymentsToThePaisa)
{
    storeBill(1);  // 1,000, 400 of it paid with the bill
    // The voucher debits the supplier and credits cash with the same 350.75, and the supplier's
    // line names bill 1. Of the 1,000, 400 was paid with the bill, which leaves 600, and 600 -
    // 350.75 = 249.25.
    vouchers::Voucher v = makeVoucher(
        vouchers::VoucherKindId::Payment, 1, QDate::currentDate(),
        {voucherLine("D", "GUPTA TRADERS", 350.75, "1"), voucherLine("C", "CASH", 350.75)});
    const vouchers::StoreResult r = vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    recall(1);
    EXPECT_EQ(ctl().paid->text(), "400.00") << "what the bill paid itself";
    EXPECT_EQ(ctl().dues->text(), "249.25");
    EXPECT_EQ(count("DPUR", "BILL_NO = 1 AND DUES = 249.25"), 1) << "as the bill stores it";
}

TEST_F(PurchaseSundries, ClearingForTheNextBillKeepsTheDateAndTheType)
{
    storeBill(1);
    recall(1);
    // The date is changed on the screen and not saved. The question before deleting must still
    // show today's date, which is the stored one, while the cleared window keeps the typed date
    // for the next bill.
    ctl().date->setDateText("03/07/2024");
    QTest::keyClick(ctl().date, Qt::Key_Return);
    addCodes(masters::CodeMaster::SaleType, {"SGST"});
    messages->clear();
    click(ctl().remove);
    const QString asked =
        QStringLiteral("ARE YOU SURE TO DELETE PURCHASE INVOICE\nBILL NO 1  DATE ") +
        QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral("  PARTY GUPTA TRADERS  NET 1,000.00");
    EXPECT_EQ(shown(), QStringList({asked, "PURCHASE INVOICE HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(count("DPUR"), 0);
    // The deleted bill was the only one, so its number 1 is the next number again.
    EXPECT_EQ(ctl().number->text(), "1");
    EXPECT_EQ(ctl().date->dateText(), "03/07/2024");
    EXPECT_EQ(ctl().type->text(), "SGST");
    EXPECT_EQ(purchase->document().header.saleType, "SGST");
    for (const char* empty :
         {"TXTNAME", "TXTAD1", "TXTCHQDD", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES", "TXTCODE"})
        EXPECT_EQ(box(empty)->text(), "") << empty;
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(ctl().summary.netTotal->text(), "");
    EXPECT_EQ(purchase->document().state, entry::DocState::New);
}

// A recalled line shows its tax rates as stored even where new lines show 0 for them, and a
// line stored as a return carries its "-" after its quantity and its amount.
TEST_F(PurchaseSundries, ARecalledBillShowsItsStoredRatesAndAMinusLineMarkedAfterItsFigures)
{
    addStockProduct("Rice", 50);
    entry::Line bought = typedLine(QStringLiteral("Rice"), 10, 100);
    bought.IGST_RATE = 5;
    bought.CGST_RATE = bought.SGST_RATE = 2.5;
    entry::Line returned = typedLine(QStringLiteral("Rice"), 2, 100);
    // This flag, not a negative quantity, makes the line a return. The figures stay positive and
    // carry the sign at their end: 2 at 100 shows as 2.00- and 200.00-.
    returned.QTY_SIN = true;
    storeDocument(entry::kPurchaseKind,
                  todays(8, QStringLiteral("GUPTA TRADERS"), {bought, returned}));
    // Set before the recall, so that the stored rates are written into the grid while the setting
    // is already at 0.
    test::settings().D_BL_TX_SHOW = 0;
    recall(8);
    ASSERT_EQ(ctl().party.name->text(), "GUPTA TRADERS");
    EXPECT_EQ(cell(1, 8), "5");
    EXPECT_EQ(cell(1, 10), "2.5");
    EXPECT_EQ(cell(1, 11), "2.5");
    EXPECT_EQ(cell(1, 4), "10.00");
    EXPECT_EQ(cell(2, 4), "2.00-");
    EXPECT_EQ(cell(2, 7), "200.00-");
}

TEST_F(PurchaseSundries, ReprintPrintsTheStoredBillByItsFormatAndFormatFivePrintsNothing)
{
    storeBill(1);
    recall(1);
    const struct {
        qint16 format, preview;
        size_t printed, previewed;
    } cases[] = {
        {0, 0, 1, 0}, {1, 1, 0, 1}, {3, 0, 1, 0}, {4, 0, 1, 0},
        {4, 1, 0, 1}, {6, 1, 0, 1}, {5, 1, 0, 0}, {5, 0, 0, 0},
    };
    // The preview setting sends the same bill either to the printer or to the preview, so one list
    // grows by one and the other stays empty. Format 5 adds to neither, and does so without a
    // message.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.preview);
        test::settings().RPT_NO = c.format;
        test::settings().D_RPT_PV = c.preview;
        printer.printed.clear();
        printer.previewed.clear();
        messages->clear();
        click(ctl().reprint);
        EXPECT_EQ(printer.printed.size(), c.printed);
        EXPECT_EQ(printer.previewed.size(), c.previewed);
        EXPECT_EQ(shown(), QStringList());
        EXPECT_EQ(ctl().number->text(), "1") << "a print clears nothing";
    }
    test::settings().RPT_NO = 1;
    test::settings().D_RPT_PV = 1;
    click(ctl().reprint);
    // Exactly one preview is expected because the last case of the loop cleared both lists and
    // then, with format 5, added nothing.
    ASSERT_EQ(printer.previewed.size(), 1u);
    EXPECT_TRUE(findWord(printedWords(printer.previewed[0]), "GUPTA"));

    // Reprint takes the number from the box when it is clicked. Unlike Enter in that box, it does
    // not pass over an empty text: the same message is told for no number, for letters and for a
    // number without a bill.
    for (const char* typed : {"", "abc", "2"}) {
        SCOPED_TRACE(typed);
        ctl().number->setText(QString::fromLatin1(typed));
        messages->clear();
        click(ctl().reprint);
        EXPECT_EQ(shown(), QStringList{"PURCHASE BILL_NO NOT FOUND  "});
    }
}

// A supplier's bill that is freight alone, typed with no item line: saved with its sundry and
// its header, brought back by its number with the supplier and the payment, and reprinted.
TEST_F(PurchaseSundries, AFreightBillOfASundryAloneIsSavedRecalledAndReprinted)
{
    openPurchase();
    ctl().party.name->setFocus();
    keys("gupta");
    enter();
    onCell(ctl().sundries.grid, 1, 1);
    // The absolute sundry is chosen, so its amount has to be typed. A percentage would have no
    // item total to work on in a bill without items.
    keys("freight i");
    enter();
    onCell(ctl().sundries.grid, 1, 4);
    keys("250");
    enter();
    ASSERT_EQ(ctl().summary.netTotal->text(), "250.00");
    ctl().payMode->setFocus();
    keys("c");
    enter();
    ctl().paid->setFocus();
    keys("100");
    messages->clear();
    messages->answer(true);  // SAVE INVOICE
    enter();
    EXPECT_EQ(shown(), QStringList{"SAVE INVOICE"});
    // The item table gets no row, since there is no item line. The sundry and the header are
    // stored under the bill number, and the header is what the recall has to find: amount 250,
    // paid 100, dues 150.
    EXPECT_EQ(count("PUR", "BILL_NO = 1"), 0);
    EXPECT_EQ(count("PSUND", "BILL_NO = 1 AND SL = 1 AND DES1 = 'Freight Inward'"), 1);
    EXPECT_EQ(count("DNOTE_PUR", "BILL_NO = 1"), 1);
    EXPECT_EQ(count("DPUR",
                    "BILL_NO = 1 AND WT_NAME = 'GUPTA TRADERS' AND D_OTHER_AMT = 250 "
                    "AND PAYMENT = 100 AND DUES = 150"),
              1);
    EXPECT_EQ(ctl().number->text(), "2") << "the next bill";
    ui::Windows::closeAll();

    messages->clear();
    recall(1);
    EXPECT_EQ(shown(), QStringList()) << "found, not \"PURCHASE BILL_NO NOT FOUND  \"";
    EXPECT_EQ(ctl().party.name->text(), "GUPTA TRADERS");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight Inward");
    // The figures come back in different forms: the sundry amount and the dues as plain 250 and
    // 150, the payment and the net total with two decimals.
    EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "250");
    EXPECT_EQ(ctl().payMode->text(), "CASH");
    EXPECT_EQ(ctl().paid->text(), "100.00");
    EXPECT_EQ(ctl().dues->text(), "150");
    EXPECT_EQ(ctl().summary.netTotal->text(), "250.00");

    test::settings().RPT_NO = 1;
    test::settings().D_RPT_PV = 1;
    click(ctl().reprint);
    EXPECT_EQ(shown(), QStringList());
    ASSERT_EQ(printer.previewed.size(), 1u);
    EXPECT_TRUE(findWord(printedWords(printer.previewed[0]), "GUPTA"));
}

// The sundries' sums write the second tax again at a deducting row: on an IGST bill its total
// shows the point alone, as "#.##" writes 0, where the item sums leave it empty.
TEST_F(PurchaseSundries, AnIgstDeductionWritesTheSecondTaxTotalAsAPoint)
{
    addStockProduct("Rice", 0);
    entry::Line l = typedLine(QStringLiteral("Rice"), 10, 100);
    l.IGST_RATE = l.TAXP = 5;
    l.CGST_RATE = l.SGST_RATE = 2.5;
    storeDocument(entry::kPurchaseKind,
                  todays(1, QStringLiteral("GUPTA TRADERS"), {l}, QStringLiteral("IGST")));
    recall(1);
    EXPECT_EQ(ctl().summary.secondTotal->text(), "");
    EXPECT_EQ(ctl().summary.secondAmounts[0]->text(), "");
    onCell(ctl().sundries.grid, 1, 1);
    // The discount is 5 percent of 1,000, which is 50, leaving 950 to be taxed. IGST of 5 percent
    // on that is 47.5. On this bill the second tax has no amount, and a zero under this format
    // leaves the point alone.
    keys("di");
    enter();
    EXPECT_EQ(ctl().summary.firstAmounts[0]->text(), "47.5");
    EXPECT_EQ(ctl().summary.secondAmounts[0]->text(), ".");
    EXPECT_EQ(ctl().summary.secondTotal->text(), ".");
}

// The reload on the window's own focus, which nothing runs. While a stored bill is shown it
// reads the bill of the number box again, whatever the window shows, and the focus stays; a
// box of no number above 0 only turns white; a number no bill can carry is told and empties the
// window. With no stored bill on the screen nothing changes, not even the box's colour.
TEST_F(PurchaseSundries, TheFocusReloadReadsTheNumberBoxsBillWhileAStoredBillIsShown)
{
    storeBill(1);
    // Gives the number box the focus colour by hand, so a reload that turns it white can be told
    // from one that leaves it alone. ctl() is called when the lambda runs, so it paints the box of
    // the window in use at that moment.
    auto paintRed = [&] { ui::FocusPaint::paint(ctl().number, ui::kFocusColour); };

    openPurchase();
    QLineEdit* number = ctl().number;
    number->setText("1");
    paintRed();
    // The box names a stored bill, but the window holds a new one. The reload goes by the window's
    // state, so it neither reads bill 1 nor touches the colour.
    purchase->reloadOnFocus();
    EXPECT_EQ(ui::FocusPaint::colour(ctl().number), ui::kFocusColour);
    EXPECT_EQ(purchase->document().state, entry::DocState::New);
    EXPECT_EQ(ctl().party.name->text(), "");
    ui::Windows::closeAll();

    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kPurchaseKind, 1, purchase));
    // The earlier pointer belonged to the box of the window just closed, so it is taken again from
    // the new window.
    number = ctl().number;
    for (const char* none : {"", "0", "abc", "-3"}) {
        SCOPED_TRACE(none);
        number->setText(QString::fromLatin1(none));
        paintRed();
        purchase->reloadOnFocus();
        EXPECT_EQ(ui::FocusPaint::colour(number), QColor(Qt::white));
        EXPECT_EQ(purchase->document().header.number, 1);
        EXPECT_EQ(ctl().party.name->text(), "GUPTA TRADERS");
        EXPECT_TRUE(shown().isEmpty());
    }

    // The bill on the screen read again: what the store holds now, not what was shown.
    const Document again =
        test::recalledAs(entry::kPurchaseKind,
                         todays(1, QStringLiteral("GUPTA TRADERS"), {typedLine("Rice", 3, 100)}));
    // Stored over bill 1 while that bill is on the screen. The quantity goes from 10 to 3 and the
    // payment falls away, so the figures below can come only from a fresh read of the store.
    storeDocument(entry::kPurchaseKind, again);
    // The focus is set in an address box beforehand, to show that the reload does not move it.
    ctl().party.address[0]->setFocus();
    number->setText("1");
    purchase->reloadOnFocus();
    EXPECT_EQ(cell(1, 4), "3.00");
    EXPECT_EQ(ctl().paid->text(), "0.00") << "the bill stored again paid nothing";
    EXPECT_EQ(focusName(), "TXTAD1");
    EXPECT_TRUE(shown().isEmpty());

    // Trailing letters name no bill: told, and the window emptied under the typed text.
    number->setText("1abc");
    purchase->reloadOnFocus();
    EXPECT_EQ(shown(), QStringList({"PURCHASE BILL_NO NOT FOUND  "}));
    EXPECT_EQ(number->text(), "1abc");
    EXPECT_EQ(ctl().party.name->text(), "");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(purchase->document().state, entry::DocState::New);
}

// The reload on the window's own focus writes the cells in its own forms: the quantity grouped
// with ".00" below one lakh and without decimals from one lakh, the rate and the amount grouped
// with ".00" up to eight digits, and a figure of nine digits left unwritten.
TEST_F(PurchaseSundries, TheFocusReloadWritesItsOwnFormsOfTheFigures)
{
    addStockProduct("Rice", 0);
    // The lines lie on both sides of the limits. 123456 is above one lakh, so that quantity loses
    // its decimals. 123456 x 100 = 1,23,45,600 has eight digits and is written; 1234 x 123456 =
    // 15,23,44,704 has nine and its cell stays empty.
    storeDocument(entry::kPurchaseKind, todays(1, QStringLiteral("GUPTA TRADERS"),
                                               {typedLine(QStringLiteral("Rice"), 1234, 123456),
                                                typedLine(QStringLiteral("Rice"), 123456, 100),
                                                typedLine(QStringLiteral("Rice"), 12.5, 8)}));
    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kPurchaseKind, 1, purchase));
    // Called directly, because opening the bill does not run it. The cell texts compared below are
    // the ones this call writes.
    purchase->reloadOnFocus();
    // The rows and the first line's amount are read by position below, so the test stops here if
    // the three lines did not come back.
    ASSERT_EQ(purchase->document().lineCount(), 3);
    struct Row {
        int row;
        const char* qty;
        const char* rate;
        const char* amount;
    };
    const Row rows[] = {
        {1, "1,234.00", "1,23,456.00", ""},  // 15,23,44,704: nine digits
        {2, "1,23,456", "100.00", "1,23,45,600.00"},
        {3, "12.50", "8.00", "100.00"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(cell(r.row, 4), r.qty) << r.row;
        EXPECT_EQ(cell(r.row, 6), r.rate) << r.row;
        EXPECT_EQ(cell(r.row, 7), r.amount) << r.row;
    }
    EXPECT_EQ(purchase->document().lines[0].AMOUNT, 152344704) << "the line keeps its amount";
}

TEST_F(PurchaseSundries, ADrillDownOpensTheStoredBill)
{
    storeBill(1);
    // drillDown opens the bill and sets purchase, which is passed in for that purpose. The wrapper
    // ends the test if the opening fails, before the pointer is used.
    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kPurchaseKind, 1, purchase));
    EXPECT_EQ(purchase->document().header.number, 1);
    EXPECT_EQ(ctl().party.name->text(), "GUPTA TRADERS");
    EXPECT_TRUE(ctl().number->isEnabled()) << "a stored document is on the screen";
}

}  // namespace
}  // namespace lekha::test
