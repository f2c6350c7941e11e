// The purchase-return window driven by keys: the menu opens it on its own kind, the supplier
// is taken, and the return is saved, recalled, saved again and deleted in its own tables.
#include "ui/entry/purchase_return_window.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "print/pdf_words.h"
#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/purchase_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/shell/menu_tree.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>

namespace lekha::test {
namespace {

using ui::PurchaseReturnWindow;

class PurchaseReturnEntry : public EntryWindowTest {
protected:
    PurchaseReturnWindow* window = nullptr;

    PurchaseReturnEntry()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        for (const char* name : {"ALPHA STORES", "BEST FOODS", "STAR AGENCY"}) {
            masters::Account a =
                newAccount(QString::fromLatin1(name), QStringLiteral("Sundry Creditors"));
            a.add1 = QStringLiteral("MAIN ROAD");
            a.lst = QStringLiteral("GST-") + name;
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        test::addAccount(file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"));
    }
    void openWindow() { window = openEntry<PurchaseReturnWindow>(); }
    // A stored return to BEST FOODS: 4 Rice at 100, 150 paid in cash; Rice, 20 in hand, made
    // the first time.
    void storeReturn(qint64 number)
    {
        haveStockProduct("Rice", 20);
        entry::Line l = typedLine(QStringLiteral("Rice"), 4, 100);
        l.IST_UNIT = QStringLiteral("KG");
        entry::Document d = todays(number, QStringLiteral("BEST FOODS"), {l});
        d.payments = {{"CASH", 150, "Cash in Hands"}};
        storeDocument(entry::kPurchaseReturnKind, d);
    }
    void recall(qint64 number) { window = recallEntry<PurchaseReturnWindow>(number); }
};

TEST_F(PurchaseReturnEntry, TheMenuOpensItsOwnWindowForTheNextReturn)
{
    storeReturn(41);
    storeEarlier(entry::kPurchaseKind, 90, "BEST FOODS", {"Rice"});
    ASSERT_EQ(ui::runCommand("PRADD"), ui::CommandResult::Opened);
    window = ui::Windows::find<PurchaseReturnWindow>();
    ASSERT_NE(window, nullptr);
    activate(window);
    EXPECT_EQ(ui::Windows::find<ui::PurchaseWindow>(), nullptr) << "the purchase window stays shut";
    EXPECT_EQ(window->windowTitle(), "PURCHASE RETURN ENTRY SYSTEM");
    EXPECT_EQ(window->objectName(), "FRMPRR2");
    EXPECT_EQ(ctl().number->text(), "42");
    EXPECT_FALSE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(cell(104, 0), "104");
    EXPECT_EQ(cell(ctl().sundries.grid, 0, 1), "BILL SUNDRY");
    for (const char* hidden : {"List1", "List2", "tlist", "wlist", "SUNDLIST"})
        EXPECT_FALSE(list(hidden)->isVisible()) << hidden;
}

// The frame as the window's load and activation set it: its size, the help lines from top to
// bottom, the row delete's help over the grid, and the sundry grid's place.
TEST_F(PurchaseReturnEntry, TheWindowIsSizedHelpedAndLaidOutAsItsLoadSetsIt)
{
    openWindow();
    EXPECT_EQ(window->frameGeometry().width(), ui::px(20500));
    EXPECT_EQ(window->frameGeometry().height(), ui::px(11000));
    // Resized by the user, it comes back to its size when it is made the active window again.
    window->resize(400, 300);
    QWidget other;
    other.show();
    auto* returns = window;
    activate(&other);
    activate(returns);
    EXPECT_EQ(window->frameGeometry().width(), ui::px(20500));

    QList<QLabel*> help = oneBoxCtl().help->findChildren<QLabel*>();
    std::sort(help.begin(), help.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList lines;
    for (QLabel* l : help)
        lines << l->objectName() + " " + l->text();
    EXPECT_EQ(lines, QStringList({"Label16 PRESS F3  TO ADD CLIENT/CUSTOMER IN NAME FIELD",
                                  "Label17 PRESS F3 TO ADD PRODUCT IN ITEM WINDOW",
                                  "Label19 PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
                                  "Label14 PRESS F2 FINISH ITEM  AND SWITCH TO BILL SUNDRY",
                                  "Label13 PRESS F2 FOR PAYMENT MODE FROM  BILL SUNDRY ",
                                  "Label9 PRESS F2 TO SAVE & PRINT IN  PAYMENT MODE "}));

    auto* deleteHelp = oneBoxCtl().deleteHelp;
    ASSERT_NE(deleteHelp, nullptr);
    EXPECT_TRUE(deleteHelp->isVisible());
    EXPECT_EQ(deleteHelp->text(), "PRESS F7 TO DELETE ITEMS");
    EXPECT_LE(deleteHelp->geometry().bottom(), items()->y()) << "above the grid";
    EXPECT_FALSE(ctl().items.deleteHelp->isVisible()) << "the second copy is never shown";
    EXPECT_EQ(ctl().sundries.grid->x(), ui::px(5100));
}

// Enter in the number box goes on to the date box whether it brings a return back, finds
// none under the number or holds none.
TEST_F(PurchaseReturnEntry, EnterInTheNumberBoxGoesOnToTheDateWhateverItBringsBack)
{
    storeReturn(1);
    const struct {
        const char* typed;
        QStringList told;
        const char* supplier;
    } cases[] = {
        {"1", {}, "BEST FOODS"},
        {"7", {"PURCHASE RETURN BILL_NO NOT FOUND  "}, ""},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openWindow();
        key(Qt::Key_Up);
        ASSERT_EQ(focusName(), "txtkot");
        retype(QString::fromLatin1(c.typed));
        if (!*c.typed)
            key(Qt::Key_Backspace);  // the drawn number typed away
        messages->clear();
        enter();
        EXPECT_EQ(shown(), c.told);
        EXPECT_EQ(focusName(), "txtdt");
        EXPECT_EQ(ctl().party.name->text(), c.supplier);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PurchaseReturnEntry, TheSupplierIsTakenWithItsWholeRowAndTheCursorGoesToRowOne)
{
    openWindow();
    ctl().party.name->setFocus();
    keys("st");
    enter();
    EXPECT_EQ(ctl().party.name->text(), "ALPHA STORES");
    EXPECT_EQ(window->document().party.PARTY_GSTIN, "GST-ALPHA STORES");
    EXPECT_EQ(ctl().party.address[0]->text(), "MAIN ROAD");
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 1);
    EXPECT_EQ(items()->col(), 1);
    ui::Windows::closeAll();

    // The other ways of taking one read the whole row too: the code box, and F3's new account.
    for (const char* name : {"STAR AGENCY", "DELTA AGENCY"}) {
        SCOPED_TRACE(name);
        openWindow();
        if (QLatin1String(name) == "STAR AGENCY") {
            ctl().code->setFocus();
            keys(QString::fromLatin1(name));
            enter();
        } else {
            ctl().party.name->setFocus();
            key(Qt::Key_F3);
            ASSERT_NO_FATAL_FAILURE(saveNewAccount(name, "sun", {{"TXTAD1", "MAIN ROAD"}}));
            activate(window);
        }
        EXPECT_EQ(ctl().party.name->text(), name);
        EXPECT_EQ(ctl().party.address[0]->text(), "MAIN ROAD");
        EXPECT_EQ(window->document().party.PARTY_GROUP, "Sundry Creditors");
        EXPECT_TRUE(window->document().party.hasAccount());
        ui::Windows::closeAll();
    }
}

// Enter on the empty name box opens the list on its first name; a second Enter takes that
// supplier with its address and goes to the grid's first cell.
TEST_F(PurchaseReturnEntry, ASecondEnterOnTheEmptyNameBoxTakesTheListsFirstSupplier)
{
    openWindow();
    ctl().party.name->setFocus();
    enter();
    EXPECT_TRUE(ctl().names->isVisible());
    EXPECT_EQ(highlighted(ctl().names), "ALPHA STORES");
    EXPECT_EQ(focusName(), "TXTNAME");
    enter();
    EXPECT_EQ(ctl().party.name->text(), "ALPHA STORES");
    EXPECT_EQ(ctl().party.address[0]->text(), "MAIN ROAD");
    EXPECT_EQ(window->document().party.PARTY_GSTIN, "GST-ALPHA STORES");
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 1);
    EXPECT_EQ(items()->col(), 1);
}

TEST_F(PurchaseReturnEntry, SavingARecalledReturnAgainLeavesOneSetOfRowsThenItIsDeleted)
{
    storeReturn(1);
    int postings = 0;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        recall(1);
        EXPECT_EQ(ctl().party.name->text(), "BEST FOODS");
        EXPECT_EQ(ctl().paid->text(), "150.00");
        EXPECT_EQ(cell(1, 1), "Rice");
        ctl().paid->setFocus();
        messages->clear();
        enter();
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().front(), "SAVE INVOICE");
        EXPECT_EQ(count("PRR", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("DPRR", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("PUR"), 0);
        if (pass == 0)
            postings = count("LEDGER", "PRBILL_NO = 1");
        EXPECT_GT(postings, 0);
        EXPECT_EQ(count("LEDGER", "PRBILL_NO = 1"), postings);
        EXPECT_EQ(ctl().number->text(), "2") << "the next return";
        ui::Windows::closeAll();
    }
    recall(1);
    messages->clear();
    click(ctl().remove);
    const QString asked =
        QStringLiteral("ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE\nBILL NO 1  DATE ") +
        QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral("  PARTY BEST FOODS  NET 400.00");
    EXPECT_EQ(shown(),
              QStringList({asked, "PURCHASE RETURN INVOICE HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(count("DPRR"), 0);
    EXPECT_EQ(count("LEDGER", "PRBILL_NO = 1"), 0);
}

// The save takes the supplier the name box shows, Enter pressed there or not: a recalled
// supplier emptied or typed over never keeps the return or its dues. Dues need an account.
TEST_F(PurchaseReturnEntry, TheSaveTakesTheSupplierTheNameBoxShows)
{
    const QString dues = QString::fromLatin1(entry::kPurchaseReturnKind.payment.duesNeedAccount);
    const struct {
        const char* typed;  // over the name box, after BEST FOODS is typed away
        const char* paid;
        QStringList told;  // empty: saved
        const char* stored;
        const char* owed;  // the supplier the dues are posted to
    } cases[] = {
        {"", "150", {dues}, "BEST FOODS", "BEST FOODS"},
        {"BEST FOO", "150", {dues}, "BEST FOODS", "BEST FOODS"},  // cut short: no account
        {"", "400", {}, " ", nullptr},
        {"ALPHA STORES", "150", {}, "ALPHA STORES", "ALPHA STORES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + std::string(" paid ") + c.paid);
        storeReturn(1);
        recall(1);
        ctl().party.name->setFocus();
        for (int i = 0; i < 10; ++i)
            key(Qt::Key_Backspace);
        keys(QString::fromLatin1(c.typed));
        ASSERT_EQ(ctl().party.name->text(), c.typed);
        ctl().paid->setFocus();
        retype(QString::fromLatin1(c.paid));
        messages->clear();
        messages->answer(true);   // SAVE INVOICE
        messages->answer(false);  // PRINT INVOICE
        enter();
        if (c.told.isEmpty()) {
            ASSERT_FALSE(shown().isEmpty());
            EXPECT_EQ(shown().front(), "SAVE INVOICE");
        } else {
            EXPECT_EQ(shown(), c.told);
            EXPECT_EQ(ctl().number->text(), "1") << "the return stays in the window";
        }
        EXPECT_EQ(count("PRR", QStringLiteral("BILL_NO = 1 AND WT_NAME = '%1'").arg(c.stored)), 1);
        for (const char* supplier : {"BEST FOODS", "ALPHA STORES"})
            EXPECT_EQ(
                count("LEDGER",
                      QStringLiteral("PRBILL_NO = 1 AND NAME = '%1'").arg(QLatin1String(supplier))),
                c.owed && QLatin1String(c.owed) == QLatin1String(supplier) ? 1 : 0)
                << supplier;
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseReturnEntry, LeavingTheNumberBoxByTabOrAClickLoadsTheReturn)
{
    storeReturn(1);
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "a click on REPRINT" : "Tab");
        openWindow();
        printer.printed.clear();
        key(Qt::Key_Up);
        ASSERT_EQ(focusName(), "txtkot");
        retype(QStringLiteral("1"));
        messages->clear();
        if (byClick)
            click(ctl().reprint);
        else
            key(Qt::Key_Tab);
        EXPECT_EQ(ctl().party.name->text(), "BEST FOODS");
        EXPECT_EQ(cell(1, 1), "Rice");
        EXPECT_EQ(ctl().paid->text(), "150.00");
        EXPECT_TRUE(shown().isEmpty());
        if (byClick) {
            EXPECT_EQ(printer.printed.size(), 1u) << "REPRINT prints the return it loaded";
            EXPECT_EQ(focusName(), "CMDRP") << "the focus stays where the click put it";
        } else {
            EXPECT_NE(focusName(), "txtkot");
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PurchaseReturnEntry, DownInTheTypeBoxStepsIntoItsListOnlyWhileTheListShows)
{
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL", "IGST INTER", "SGST"});
    openWindow();
    ctl().type->setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "txtclp") << "a hidden list takes no focus";
    EXPECT_FALSE(ctl().types->isVisible());
    EXPECT_EQ(highlighted(ctl().types), "IGST INTER") << "only the highlight moves";

    keys("g");
    ASSERT_TRUE(ctl().types->isVisible());
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "List2") << "a shown list takes the focus";
}

// Down on the shown type list selects the entry after the one the window's last match
// selected, in whichever box it was typed: "be" in the name box finds BEST FOODS, the supplier
// list's second entry, so Down lands on the type list's third.
TEST_F(PurchaseReturnEntry, DownOnTheTypeListStepsOnFromTheWindowsLastMatch)
{
    addCodes(masters::CodeMaster::SaleType,
             {"GST LOCAL", "IGS", "IGST INTER", "igst lower", "SGST"});
    const struct {
        const char* nameTyped;
        const char* downTakes;
    } cases[] = {{"", "IGS"}, {"be", "IGST INTER"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nameTyped);
        openWindow();
        ctl().party.name->setFocus();
        keys(QString::fromLatin1(c.nameTyped));
        ctl().type->setFocus();
        enter();
        ASSERT_TRUE(ctl().types->isVisible());
        ASSERT_EQ(highlighted(ctl().types), "GST LOCAL");
        key(Qt::Key_Down);
        EXPECT_EQ(highlighted(ctl().types), c.downTakes);
        EXPECT_EQ(focusName(), "List2");
        ui::Windows::closeAll();
    }
}

// A newly opened window starts with the type the last entry window left, taken in its own type
// box or in another entry window's, and a return whose type box is never entered keeps it.
TEST_F(PurchaseReturnEntry, ANewWindowStartsWithTheTypeTheLastEntryWindowLeft)
{
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL", "IGST INTER"});
    openWindow();
    EXPECT_EQ(ctl().type->text(), "") << "no entry window has left a type yet";
    const struct {
        bool inPurchaseWindow;
        const char* typed;
        const char* carried;
    } cases[] = {{false, "igst", "IGST INTER"}, {true, "gst", "GST LOCAL"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::Windows::closeAll();
        ASSERT_EQ(c.inPurchaseWindow ? leaveTypeFrom<ui::PurchaseWindow>(c.typed)
                                     : leaveTypeFrom<PurchaseReturnWindow>(c.typed),
                  c.carried);
        openWindow();
        EXPECT_EQ(ctl().type->text(), c.carried);
        EXPECT_EQ(window->document().header.saleType, c.carried);
    }
}

// The type list stands 400 twips under the box's top when Enter on the empty box opens it, and
// 550 under it whenever a key typed in the box shows it.
TEST_F(PurchaseReturnEntry, TheTypeListStandsWhereEnterOrALetterShowsIt)
{
    addCodes(masters::CodeMaster::SaleType, {"GST LOCAL", "IGST INTER"});
    openWindow();
    QLineEdit* type = ctl().type;
    type->setFocus();
    enter();
    ASSERT_TRUE(ctl().types->isVisible());
    EXPECT_EQ(ctl().types->y(), type->y() + ui::px(400));
    EXPECT_EQ(ctl().types->x(), type->x());
    enter();
    ASSERT_EQ(type->text(), "GST LOCAL");
    type->setFocus();
    key(Qt::Key_Backspace);
    ASSERT_TRUE(ctl().types->isVisible());
    EXPECT_EQ(ctl().types->y(), type->y() + ui::px(550));
}

// The cell editor takes any quantity into the line, as its cell then shows it, and moves on;
// Enter on the QTY. cell itself is where the stock is checked.
TEST_F(PurchaseReturnEntry, AQuantityAboveTheStockIsTakenByTheEditorAndRefusedOnItsCell)
{
    storeReturn(1);  // 20 in stock, 4 of them sent back on this return: 20 may go back
    recall(1);
    const QString overStock = QStringLiteral("QTY MUST BE LESS THAN OR EQUAL TO STOCK");
    // In turn on line 1, typed into the editor: never a message, the cursor one cell on.
    struct Typed {
        int col;  // 4 QTY., 9 FREE
        const char* typed;
        const char* shown;
        double qty, free;  // the line after the entry
    };
    for (const Typed& c : {Typed{4, "21", "21.00", 21, 0}, Typed{4, "16", "16.00", 16, 0},
                           Typed{4, "20", "20.00", 20, 0}, Typed{9, "1", "1", 20, 1},
                           Typed{9, "0", "0", 20, 0}, Typed{4, "25", "25.00", 25, 0}}) {
        SCOPED_TRACE(testing::Message() << c.col << ' ' << c.typed);
        onItems(1, c.col);
        messages->clear();
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(shown(), QStringList{});
        EXPECT_EQ(cell(1, c.col), c.shown) << "the cell shows what the line holds";
        EXPECT_EQ(window->document().lines[0].QTY, c.qty);
        EXPECT_EQ(window->document().lines[0].FREE_QTY, c.free);
        EXPECT_EQ(items()->col(), c.col + 1);
    }

    // Enter on the cell: above the stock it is told and the cursor goes to M R P, the quantity
    // staying in the cell and the line; within it the cursor goes on to UNIT.
    struct OnCell {
        const char* typed;
        bool refused;
        int col;
    };
    for (const OnCell& c : {OnCell{"25", true, 2}, OnCell{"21", true, 2}, OnCell{"20", false, 5}}) {
        SCOPED_TRACE(c.typed);
        onItems(1, 4);
        keys(QString::fromLatin1(c.typed));
        enter();
        onItems(1, 4);
        messages->clear();
        enter();
        EXPECT_EQ(shown(), c.refused ? QStringList{overStock} : QStringList{});
        EXPECT_EQ(items()->col(), c.col);
        EXPECT_EQ(cell(1, 4), QString::fromLatin1(c.typed) + ".00");
        EXPECT_EQ(window->document().lines[0].QTY, QString::fromLatin1(c.typed).toDouble());
    }
    onItems(1, 4);
    keys("19");
    enter();

    // Enter on the cell itself tests the line as it stands: the stock fell to 10 meanwhile.
    changeProduct(QStringLiteral("Rice"),
                  [](masters::ProductEntry& e) { e.opStock = QStringLiteral("14"); });
    onItems(1, 4);
    messages->clear();
    enter();
    EXPECT_EQ(shown(), QStringList{"QTY MUST BE LESS THAN OR EQUAL TO STOCK"});
    EXPECT_NE(items()->col(), 5) << "not on to UNIT";

    test::settings().d_n_stock_bill = 1;  // no stock test
    onItems(1, 4);
    keys("25");
    enter();
    onItems(1, 4);
    messages->clear();
    enter();
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(items()->col(), 5);
    EXPECT_EQ(window->document().lines[0].QTY, 25);
}

TEST_F(PurchaseReturnEntry, ASundryIsTakenByItsFirstLettersInAnyCase)
{
    for (const char* name : {"CARTAGE", "DISCOUNT", "FREIGHT", "FREIGHT INWARD"})
        addSundry(name, "Additive", "Absolute", 10);
    for (const char* typed : {"fr", "FR", "Fr"}) {
        SCOPED_TRACE(typed);
        openWindow();
        auto* sundries = ctl().sundries.grid;
        sundries->setFocus();
        sundries->setCurrentCell(1, 1);
        keys(QString::fromLatin1(typed));
        enter();
        EXPECT_EQ(sundries->text(1, 1), "FREIGHT");
        ui::Windows::closeAll();
    }
}

TEST_F(PurchaseReturnEntry, ADrillDownOpensTheStoredReturn)
{
    storeReturn(3);
    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kPurchaseReturnKind, 3, window));
    EXPECT_EQ(window->document().header.number, 3);
    EXPECT_EQ(ctl().party.name->text(), "BEST FOODS");
    EXPECT_TRUE(ctl().number->isEnabled()) << "a stored document is on the screen";
    // Opened for a stored return, the window starts in the enabled number box; opened from the
    // menu, in the date box with the number box disabled.
    EXPECT_TRUE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtkot");
    key(Qt::Key_Tab);
    EXPECT_EQ(ctl().party.name->text(), "BEST FOODS") << "passing through keeps it as shown";
    ui::Windows::closeAll();
    openWindow();
    EXPECT_FALSE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtdt");
}

// A recalled line's quantity shows in the grid's number text, a quantity of 0 as "0.00" as a 0
// typed there shows (rewritten below as an older file holds it).
TEST_F(PurchaseReturnEntry, ARecalledQuantityShowsInTheGridsNumberText)
{
    storeReturn(1);
    const struct {
        double qty;
        const char* shown;
    } cases[] = {{0, "0.00"}, {12, "12.00"}, {1234.567, "1,234.57"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qty);
        file.exec("UPDATE \"4PRR\" SET QTY = ? WHERE BILL_NO = 1", {c.qty});
        recall(1);
        EXPECT_EQ(cell(1, 4), c.shown);
        ui::Windows::closeAll();
    }
}

// A recalled return shows its stored paid amount in whole rupees, a half to the even rupee,
// and its stored dues exactly as they stand, also where an older file holds figures the
// return's lines would not give (rewritten below as such a file holds them).
TEST_F(PurchaseReturnEntry, ARecalledReturnShowsItsStoredPaymentAndDuesAsStored)
{
    storeReturn(1);
    const struct {
        double payment, dues;
        const char *paid, *owed;
    } cases[] = {{150, 250, "150.00", "250"},
                 {1234.5, 250.5, "1,234.00", "250.5"},
                 {1235.5, 0, "1,236.00", "0"},
                 {-5, 405, "", "405"},
                 {100000000, -5, "", "-5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payment);
        file.exec("UPDATE \"4DPRR\" SET PAYMENT = ?, DUES = ? WHERE BILL_NO = 1",
                  {c.payment, c.dues});
        recall(1);
        EXPECT_EQ(ctl().paid->text(), c.paid);
        EXPECT_EQ(ctl().dues->text(), c.owed);
        ui::Windows::closeAll();
    }
    // No header row: the payment boxes stay empty.
    file.exec("DELETE FROM \"4DPRR\" WHERE BILL_NO = 1");
    recall(1);
    EXPECT_EQ(cell(1, 1), "Rice");
    EXPECT_EQ(ctl().payMode->text(), "");
    EXPECT_EQ(ctl().paid->text(), "");
    EXPECT_EQ(ctl().dues->text(), "");
}

// Over a return a list opened, a number with letters after it is looked up and finds nothing:
// it is told as not found and the window is emptied. Opened afresh from the menu, the box reads
// such a text as no number at all.
TEST_F(PurchaseReturnEntry, LettersAfterANumberFindNoReturnOverOneAListOpened)
{
    storeReturn(3);
    entry::Document twelve =
        todays(12, QStringLiteral("BEST FOODS"), {typedLine(QStringLiteral("Rice"), 1, 100)});
    storeDocument(entry::kPurchaseReturnKind, twelve);
    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kPurchaseReturnKind, 3, window));
    ctl().number->setFocus();
    retype(QStringLiteral("12"));
    key(Qt::Key_Tab);
    ASSERT_EQ(window->document().header.number, 12);
    for (const char* typed : {"12abc", "3 kg"}) {
        SCOPED_TRACE(typed);
        ctl().number->setFocus();
        retype(QString::fromLatin1(typed));
        messages->clear();
        key(Qt::Key_Tab);
        EXPECT_EQ(shown(), QStringList{"PURCHASE RETURN BILL_NO NOT FOUND  "});
        EXPECT_EQ(ctl().number->text(), typed);
        EXPECT_EQ(ctl().party.name->text(), "");
        EXPECT_EQ(cell(1, 1), "");
    }

    ctl().number->setFocus();
    retype(QStringLiteral("12"));
    key(Qt::Key_Tab);
    ASSERT_EQ(ctl().party.name->text(), "BEST FOODS");
    ASSERT_EQ(PurchaseReturnWindow::open(), window);
    ctl().number->setFocus();
    retype(QStringLiteral("12abc"));
    messages->clear();
    key(Qt::Key_Tab);
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_EQ(ctl().party.name->text(), "BEST FOODS") << "the return on the screen stays";
}

TEST_F(PurchaseReturnEntry, TheSavesPrintAndReprintPrintTheStoredReturn)
{
    storeReturn(1);
    test::settings().D_RPT_PV = 1;
    test::settings().D_ST_AD_SALE = 1;
    // The save asks under every format; Yes prints the compact bill under 5 and nothing under
    // 3 and 6.
    for (qint16 format : {3, 6, 5}) {
        SCOPED_TRACE(format);
        test::settings().RPT_NO = format;
        ui::Windows::closeAll();
        recall(1);
        printer.previewed.clear();
        ctl().paid->setFocus();
        messages->clear();
        enter();  // saved, and "PRINT INVOICE" answered Yes
        EXPECT_TRUE(shown().contains("PRINT INVOICE"));
        EXPECT_FALSE(shown().contains("THIS PRINT FORMAT IS NOT AVAILABLE YET"));
        ASSERT_EQ(printer.previewed.size(), format == 5 ? 1u : 0u);
        if (format == 5) {
            const auto words = printedWords(printer.previewed[0]);
            EXPECT_TRUE(findWord(words, "Rice"));
            EXPECT_TRUE(findWord(words, "PURCHASE"));
            EXPECT_FALSE(findWord(words, "BEST")) << "the compact bill names no supplier";
        }
    }

    // REPRINT has no compact bill: 5, 3 and 6 print on layout 1 (D_ST_AD_SALE 1) or G, as any
    // other format, and 8 on layout D; each names the supplier.
    const struct {
        qint16 format, D_ST_AD_SALE;
        const char* heading;
    } reprints[] = {{5, 1, "TAX/RETAIL"},
                    {5, 0, "TAX/RETAIL"},
                    {3, 1, "PURCHASE"},
                    {6, 0, "TAX/RETAIL"},
                    {8, 0, "PURCHASE"}};
    for (const auto& r : reprints) {
        SCOPED_TRACE(testing::Message() << r.format << " " << r.D_ST_AD_SALE);
        test::settings().RPT_NO = r.format;
        test::settings().D_ST_AD_SALE = r.D_ST_AD_SALE;
        ctl().number->setEnabled(true);
        ctl().number->setText("1");
        printer.previewed.clear();
        messages->clear();
        click(ctl().reprint);
        EXPECT_EQ(shown(), QStringList());
        ASSERT_EQ(printer.previewed.size(), 1u);
        const auto words = printedWords(printer.previewed[0]);
        EXPECT_TRUE(findWord(words, "Rice"));
        EXPECT_TRUE(findWord(words, "BEST")) << "the supplier";
        EXPECT_TRUE(findWord(words, r.heading));
    }
    test::settings().D_ST_AD_SALE = 1;
    // A change on the screen that was never saved does not print.
    ui::Windows::closeAll();
    recall(1);
    onItems(1, 4);
    keys("16");
    enter();
    ASSERT_FALSE(window->document().lines.empty());
    ASSERT_EQ(window->document().lines[0].QTY, 16);
    printer.previewed.clear();
    click(ctl().reprint);
    ASSERT_EQ(printer.previewed.size(), 1u);
    EXPECT_FALSE(findWord(printedWords(printer.previewed[0]), "16"));
    EXPECT_TRUE(findWord(printedWords(printer.previewed[0]), "4"));

    ctl().number->setText("7");
    messages->clear();
    click(ctl().reprint);
    EXPECT_EQ(shown(), QStringList{"BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"});
}

// The header's walk: the date box leads to the code box by Enter or a click elsewhere, and back
// to the number box by Up, F2 or F11; a code that names an account fills the supplier and goes
// to the first cell, one that names none goes on to the type box.
TEST_F(PurchaseReturnEntry, TheDateLeadsToTheCodeBoxAndBackToTheNumberBox)
{
    openWindow();
    const struct {
        Qt::Key key;
        const char* to;
    } keysFromDate[] = {{Qt::Key_Return, "TXTCODE"},
                        {Qt::Key_Up, "txtkot"},
                        {Qt::Key_F2, "txtkot"},
                        {Qt::Key_F11, "txtkot"}};
    for (const auto& c : keysFromDate) {
        ctl().number->setEnabled(false);
        ctl().date->setFocus();
        key(c.key);
        EXPECT_EQ(focusName(), c.to) << c.key;
        EXPECT_EQ(ctl().number->isEnabled(), QLatin1String(c.to) == "txtkot") << c.key;
    }
    ctl().date->setFocus();
    QTest::mouseClick(items(), Qt::LeftButton);
    EXPECT_EQ(focusName(), "TXTCODE") << "a click from the date box";

    keys("NOBODY");
    enter();
    EXPECT_EQ(focusName(), "txtclp");
    EXPECT_EQ(ctl().party.name->text(), "");
    ctl().code->setFocus();
    ctl().code->clear();
    keys("BEST FOODS");
    enter();
    EXPECT_EQ(ctl().party.name->text(), "BEST FOODS");
    EXPECT_EQ(ctl().party.address[0]->text(), "MAIN ROAD");
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(items()->row(), 1);
    EXPECT_EQ(items()->col(), 1);
    ctl().code->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "txtkot");
}
}  // namespace
}  // namespace lekha::test
