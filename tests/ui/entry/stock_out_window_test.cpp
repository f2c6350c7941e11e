// The breakage/expiry window driven by keys: opened from the menu on its own kind, its entry
// types, parties and orders, the payment box, and an entry saved, recalled, saved again,
// deleted and opened by a drill-down.
#include "engine/masters/account.h"
#include "engine/masters/account_hand_back.h"
#include "print/pdf_words.h"
#include "support/billed_orders.h"
#include "support/master_waits.h"
#include "support/stored_orders.h"
#include "ui/entry/document_host.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/open_document.h"
#include "ui/entry/stock_out_fixture.h"
#include "ui/kit/date_box.h"
#include "ui/kit/twips.h"
#include "ui/shell/menu_tree.h"

namespace lekha::test {
namespace {

// A line of a counter order: the product's code and name, quantity, rate, tax and unit.
struct CounterLine {
    const char* code;
    const char* item;
    double qty, rate, tax;
    const char* unit;
};

// Order `number` of `party` (at `address`) on `date`, a line of each of `lines`, saved by the
// order store.
void storeCounterOrder(qint64 number, const char* party, const QDate& date,
                       const std::vector<CounterLine>& lines, const char* address = "")
{
    entry::Order o = typedOrder({number, date, QString::fromLatin1(party)}, {});
    o.party.address[0] = QString::fromLatin1(address);
    for (const CounterLine& c : lines) {
        entry::OrderLine l;
        l.ICODE = QString::fromLatin1(c.code);
        l.ITEM = QString::fromLatin1(c.item);
        l.QTY = c.qty;
        l.RATE = c.rate;
        l.AMOUNT = entry::orderLineAmount(c.qty, c.rate);
        l.TAX = c.tax;
        l.unit = QString::fromLatin1(c.unit);
        o.lines.push_back(l);
    }
    storeOrder(entry::kOrderKind, o);
}

TEST_F(StockOutEntry, TheMenuOpensItsWindowWithItsListsAndTheNextNumber)
{
    addCodes(masters::CodeMaster::SaleType, {"B", "A"});
    storeEntry(41);
    // The stored bill shown and closed first: the menu's ADD still draws the next number.
    ASSERT_NE(ui::openDocument(entry::kStockOutKind, 41), nullptr);
    ui::Windows::closeAll();
    ASSERT_EQ(ui::runCommand("BKAD"), ui::CommandResult::Opened);
    window = ui::Windows::find<StockOutWindow>();
    ASSERT_NE(window, nullptr);
    activate(window);
    EXPECT_EQ(window->windowTitle(), "BREAKAGE/EXPIRY ENTRY  SYSTEM");
    EXPECT_EQ(window->objectName(), "FRMST_J_OUT");
    EXPECT_EQ(ctl().number->text(), "42");
    EXPECT_FALSE(ctl().number->isEnabled());
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(ctl().date->dateText(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(entries(ctl().types), QStringList({"A", "B", "CHALLAN", "ESTIMATE/QUOTATION",
                                                 "BREAKAGE", "EXPIRY", "ADJUSTMENT", "OTHERS"}));
    const QStringList parties = entries(ctl().names);
    EXPECT_EQ(parties.mid(parties.size() - 5),
              QStringList({"BREAKAGE", "EXPIRY", "ADJUSTMENT", "STOCK TRANSFER", "OTHERS"}));
    EXPECT_TRUE(parties.contains("RAVI STORES"));
    EXPECT_FALSE(parties.contains("COMMISSION")) << "an account of Income(Revenue)";
    const QStringList payModes = entries(ctl().payModes);
    EXPECT_EQ(payModes.value(0), "  ");
    EXPECT_TRUE(payModes.contains("Canara Bank"));
    EXPECT_FALSE(payModes.contains("RAVI STORES"));
    const struct {
        const char* label;
        const char* caption;
    } captions[] = {{"Label1", "BK/EX  SL NO"},
                    {"Label11", "Order No."},
                    {"Label22", "ENTRY TYPE"},
                    {"Label10", "REMARKS"}};
    for (const auto& c : captions)
        EXPECT_EQ(caption(c.label), c.caption) << c.label;
    EXPECT_EQ(cell(0, 4), "QTY.");
    EXPECT_EQ(cell(ctl().sundries.grid, 0, 1), "BILL SUNDRY");
    EXPECT_EQ(window->frameGeometry().size(), ui::pxSize(20500, 11000));
}

TEST_F(StockOutEntry, TheEntryTypeTakenLeadsToTheOrderBoxAndSetsTheTaxHeadings)
{
    addCodes(masters::CodeMaster::SaleType, {"IGST-TAXINCL.", "SGST"});
    const struct {
        const char* typed;
        bool fromList;  // Down into the list, then Enter there
        const char* type;
        const char* first;
        const char* second;
    } cases[] = {
        {"br", false, "BREAKAGE", "CGST", "SGST"},
        {"ig", true, "IGST-TAXINCL.", "IGST", ""},
        // A fixed type found by typing leaves the headings; taken in the list, it sets them.
        {"ex", false, "EXPIRY", "IGST", ""},
        {"br", true, "BREAKAGE", "CGST", "SGST"},
    };
    openWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        onType();
        key(Qt::Key_A, Qt::ControlModifier);
        for (int i = 0; i < 20; ++i)
            key(Qt::Key_Backspace);
        keys(QString::fromLatin1(c.typed));
        if (c.fromList)
            key(Qt::Key_Down);
        if (c.fromList)
            key(Qt::Key_Up);  // back onto the match inside the list
        enter();
        EXPECT_EQ(ctl().type->text(), c.type);
        EXPECT_EQ(window->document().header.saleType, c.type);
        EXPECT_EQ(ctl().summary.firstTax->text(), c.first);
        EXPECT_EQ(ctl().summary.secondTax->text(), c.second);
        EXPECT_EQ(focusName(), "TXTCODE");
        EXPECT_FALSE(ctl().types->isVisible());
    }

    // Esc is typed in the type box like a letter that matches nothing: no quit question; on the
    // list it hides the list and asks.
    onType();
    key(Qt::Key_A, Qt::ControlModifier);
    for (int i = 0; i < 20; ++i)
        key(Qt::Key_Backspace);
    keys("ch");
    ctl().types->hide();
    messages->clear();
    key(Qt::Key_Escape);
    EXPECT_TRUE(ctl().types->isVisible()) << "Esc opens the list";
    EXPECT_EQ(ctl().type->text(), "ch");
    EXPECT_EQ(shown(), QStringList());
    key(Qt::Key_Down);
    ASSERT_EQ(focusName(), "List2");
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_FALSE(ctl().types->isVisible());
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StockOutEntry, TheSalesFixedPartyAndTypeStandOnEveryEntryAndTheDateLeadsPastThem)
{
    auto& g = test::settings();
    g.d_PUR_FIX = g.d_PUR_TY_FIX = 1;  // the purchase's settings play no part
    g.d_PUR_N_FIX = QStringLiteral("RAVI STORES");
    g.d_PUR_TY_N_FIX = QStringLiteral("OTHERS");
    const struct {
        qint16 partyFixed;
        qint16 typeFixed;
        const char* name;
        const char* type;
        const char* afterDate;
    } cases[] = {
        {0, 0, "", "", "txtclp"},
        {0, 1, "", "BREAKAGE", "TXTNAME"},
        {1, 1, "EXPIRY", "BREAKAGE", "MF2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterDate);
        g.d_SALE_FIX = c.partyFixed;
        g.d_SALE_N_FIX = QStringLiteral("EXPIRY");
        g.d_SALE_TY_FIX = c.typeFixed;
        g.d_SALE_TY_N_FIX = QStringLiteral("BREAKAGE");
        openWindow();
        EXPECT_EQ(ctl().party.name->text(), c.name);
        EXPECT_EQ(ctl().type->text(), c.type);
        EXPECT_EQ(window->document().header.saleType, c.type);
        ctl().date->setFocus();
        enter();
        EXPECT_EQ(focusName(), c.afterDate);
        ui::Windows::closeAll();
    }
    g.d_SALE_FIX = g.d_SALE_TY_FIX = g.d_PUR_FIX = g.d_PUR_TY_FIX = 0;
}

TEST_F(StockOutEntry, ThePartyIsAnAccountWithItsWholeRowOrOneOfTheFixedNames)
{
    // A name that is no account, chosen after an account, changes the name alone: the address
    // and the party's details stay those of the account.
    const struct {
        const char* before;  // an account taken first; nullptr: none
        const char* typed;
        const char* name;
        const char* address;
        const char* gstin;
        bool account;
    } cases[] = {
        {nullptr, "ravi", "RAVI STORES", "RAVI HOUSE", "29RAVI", true},
        {nullptr, "expi", "EXPIRY", "", "", false},
        {nullptr, "stock t", "STOCK TRANSFER", "", "", false},
        {nullptr, "", "Canara Bank", "", "", true},  // Enter opens the list on its first name
        {"ravi", "breaka", "BREAKAGE", "RAVI HOUSE", "29RAVI", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openWindow();
        ctl().party.name->setFocus();
        if (c.before) {
            keys(QString::fromLatin1(c.before));
            enter();
            ASSERT_EQ(window->document().party.PARTY_GSTIN, "29RAVI");
            ctl().party.name->setFocus();
            for (int i = 0; i < 12; ++i)
                key(Qt::Key_Backspace);
            ASSERT_EQ(ctl().party.name->text(), "");
        }
        keys(QString::fromLatin1(c.typed));
        if (!*c.typed)
            enter();
        EXPECT_TRUE(ctl().names->isVisible());
        enter();
        const entry::Party& p = window->document().party;
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(ctl().party.name->text(), c.name);
        EXPECT_EQ(ctl().party.address[0]->text(), c.address);
        EXPECT_EQ(p.PARTY_GSTIN, c.gstin);
        EXPECT_EQ(p.hasAccount(), c.account);
        EXPECT_FALSE(ctl().names->isVisible());
        EXPECT_EQ(focusName(), "MF2");
        ui::Windows::closeAll();
    }
    openWindow();
    ctl().party.name->setFocus();
    key(Qt::Key_F3);  // the account master, told who asks
    ASSERT_NO_FATAL_FAILURE(
        saveNewAccount("DELTA AGENCIES", "sun", {{"TXTAD1", "DELTA LANE"}, {"TXTLST", "29DEL"}}));
    activate(window);
    EXPECT_EQ(ctl().party.name->text(), "DELTA AGENCIES") << "the new account comes back";
    EXPECT_EQ(ctl().party.address[0]->text(), "DELTA LANE");
    EXPECT_EQ(window->document().party.PARTY_GSTIN, "29DEL");
    EXPECT_TRUE(window->document().party.hasAccount());
}

TEST_F(StockOutEntry, EscHidesTheOpenListAndAsksWithoutTypingTheKey)
{
    openWindow();
    ctl().party.name->setFocus();
    keys("ra");
    ASSERT_TRUE(ctl().names->isVisible());
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList({"DO WANT TO QUIT "}));
    EXPECT_FALSE(ctl().names->isVisible());
    EXPECT_EQ(ctl().party.name->text(), "ra");
    EXPECT_EQ(focusName(), "TXTNAME");
    ctl().code->setFocus();
    messages->answer(true);
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(StockOutEntry, EscInAGridOrAnEditorAsksAndIsNeverTyped)
{
    addProduct(QStringLiteral("SOAP"), 40, 0, 10);
    addSundry("Freight", "Additive", "Percentage", 10);
    const struct {
        const char* grid;
        int col;
        const char* typed;   // a key that opens the cell's editor first; "" : the grid itself
        const char* editor;  // where the keys go
    } cases[] = {
        {"MF2", 4, "", "MF2"},
        {"MF2", 4, "5", "Text2"},
        {"MF6", 2, "", "MF6"},
        {"MF6", 2, "7", "TEXT6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.editor) + c.typed);
        openWindow();
        onItems(1, 1);
        takeThroughBox("so");
        keys("1");
        enter();
        key(Qt::Key_F2);
        ASSERT_EQ(focusName(), "MF6");
        keys("fr");
        enter();
        ASSERT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight") << shown().join(u'|').toStdString();
        onCell(c.grid, 1, c.col);
        keys(QString::fromLatin1(c.typed));
        ASSERT_EQ(focusName(), c.editor);
        messages->clear();
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        EXPECT_EQ(focusName(), c.editor);
        if (QString(c.typed).isEmpty())
            EXPECT_FALSE(box(c.grid == QLatin1String("MF2") ? "Text2" : "TEXT6")->isVisible())
                << "Esc opens no editor";
        else
            EXPECT_EQ(box(c.editor)->text(), c.typed) << "nothing of Esc typed";
        EXPECT_TRUE(window->isVisible());
        ui::Windows::closeAll();
    }
}

// Esc in the product box or in the product list only closes the search: the line stays, the
// cursor goes back to the grid and nothing is asked. Esc elsewhere while the list stands open
// hides it first, sends the cursor to the grid, then asks; No leaves it hidden.
TEST_F(StockOutEntry, EscClosesTheProductSearchAndElsewhereHidesTheOpenListBeforeAsking)
{
    addProduct(QStringLiteral("SOAP"), 40, 0, 10);
    enum class From { Box, List, Name };
    const struct {
        From from;
        const char* where;
        bool asks;
    } cases[] = {
        {From::Box, "TXT_PRODUCT", false},
        {From::List, "List1", true},
        {From::Name, "TXTNAME", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        openWindow();
        onItems(1, 1);
        keys("s");
        ASSERT_TRUE(ctl().products->isVisible());
        if (c.from == From::List)
            key(Qt::Key_Down);
        else if (c.from == From::Name)
            ctl().party.name->setFocus();
        ASSERT_EQ(focusName(), c.where);
        messages->clear();
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), c.asks ? QStringList{"DO WANT TO QUIT "} : QStringList());
        EXPECT_FALSE(ctl().products->isVisible());
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_TRUE(window->isVisible());
        ui::Windows::closeAll();
    }
}

// After a save the window clears for the next entry but keeps its date, its entry type and
// the order box's text; the next entry carries no order of its own.
TEST_F(StockOutEntry, ClearingForTheNextEntryKeepsTheDateTheTypeAndTheOrderBox)
{
    addProduct(QStringLiteral("SUGAR"), 100, 0, 10);
    openWindow();
    onType();
    keys("br");
    enter();
    ASSERT_EQ(focusName(), "TXTCODE");
    keys("55");
    ctl().party.name->setFocus();
    keys("ravi");
    enter();
    enter();
    keys("su");
    enter();
    keys("2");
    enter();
    const QDate date = window->document().header.date;
    saveFromPayment();
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(ctl().code->text(), "55");
    EXPECT_EQ(ctl().type->text(), "BREAKAGE");
    EXPECT_EQ(window->document().header.saleType, "BREAKAGE");
    EXPECT_EQ(window->document().header.date, date);
    EXPECT_EQ(window->document().header.orderNumber, QString());
    EXPECT_EQ(ctl().party.name->text(), QString());
    EXPECT_EQ(focusName(), "txtdt");
}

TEST_F(StockOutEntry, ARecallIsAskedOverUnsavedEditsAndNeverTakenOnFocus)
{
    storeEntry(1);
    openWindow();
    const qint64 fresh = window->document().header.number;
    oneBoxCtl().partyBill->setFocus();
    keys("SPILT");
    ASSERT_EQ(window->document().header.partyBill, "SPILT");
    ctl().number->setText("1");
    activate(window);
    EXPECT_EQ(window->document().header.number, fresh) << "the focus loads nothing";
    EXPECT_EQ(window->document().header.partyBill, "SPILT");
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop);
        messages->clear();
        messages->answer(drop);
        ctl().date->setFocus();
        recall(1);
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(ui::kDropChanges) + "1"});
        EXPECT_EQ(window->document().header.number, drop ? 1 : fresh);
        EXPECT_EQ(window->document().header.partyBill, drop ? "BROKEN IN TRANSIT" : "SPILT");
    }
}

TEST_F(StockOutEntry, AnOrderComesInMergedAndTaxedAsTheEntryTypeSays)
{
    addCodes(masters::CodeMaster::SaleType, {"IGST-TAXINCL."});
    storeCounterOrder(1, "MEENA", QDate(2024, 4, 1),
                      {{"S1", "SOAP", 2, 50, 12, "PCS"}, {"S1", "SOAP", 3, 60, 12, "PCS"}},
                      "LAKE ROAD");
    storeCounterOrder(2, "ANIL", QDate(2024, 4, 2), {{"T1", "TEA", 2, 118, 18, "PKT"}});
    storeCounterOrder(3, "GOPI", QDate(2024, 4, 2), {{"T1", "TEA", 1, 10, 0, "PKT"}});
    addParty({QStringLiteral("GOPI")});  // billed on credit
    billOrder(3, 7, QDate(2024, 4, 2));
    const struct {
        const char* type;
        const char* order;
        const char* message;  // nullptr: loaded
        const char* party;
        const char* item;
        const char* quantity;
        const char* rate;
        const char* amount;
        const char* igst;
    } cases[] = {
        // The quantity and an untaxed rate plain, a rate with the tax taken out and the amount
        // in the amount text.
        {"BREAKAGE", "1", nullptr, "MEENA", "SOAP", "5", "50", "250.00", "0"},
        {"IGST-TAXINCL.", "2", nullptr, "ANIL", "TEA", "2", "100.00", "200.00", "18"},
        // Two blanks after CANCELLED, then " BILL NO IS ".
        {"BREAKAGE", "3", "BILL IS ALREADY EXIT FOR THIS ORDER NO OR CANCELLED   BILL NO IS 7", "",
         "", "", "", "", ""},
        {"BREAKAGE", "99", "ORDER NO NOT FOUND", "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        openWindow();
        onType();
        keys(QString::fromLatin1(c.type).left(4));
        enter();
        ASSERT_EQ(focusName(), "TXTCODE");
        messages->clear();
        keys(QString::fromLatin1(c.order));
        enter();
        EXPECT_EQ(shown(), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(ctl().party.name->text(), c.party);
        EXPECT_EQ(cell(1, 1), c.item);
        EXPECT_EQ(cell(2, 1), "") << "one line for the item";
        EXPECT_EQ(cell(1, 4), c.quantity);
        EXPECT_EQ(cell(1, 6), c.rate);
        EXPECT_EQ(cell(1, 7), c.amount);
        EXPECT_EQ(cell(1, 8), c.igst);
        EXPECT_EQ(window->document().header.fromOrder, c.message == nullptr);
        ui::Windows::closeAll();
    }
}

// The order box reads the number its text begins with, as the number box does; a text that
// begins with none passes on to the party. An order of three items fills three rows with their
// M R P and SERIAL NO texts, leaves its billed line out and puts the cursor on the UNIT of the
// row below them.
TEST_F(StockOutEntry, TheOrderBoxLoadsTheNumberItsTextBeginsWithAndWithoutOnePassesOn)
{
    addCodes(masters::CodeMaster::SaleType, {"SGST LOCAL"});
    // An order as older files hold it: a line billed beside lines still open, where a store
    // bills the whole order at once.
    file.exec(
        "INSERT INTO \"4KOT\" (KOT_NO, BLR, BILL_NO, P_NAME, ADD1, ADD2, ADD3, SL, ITEM, QTY, "
        "RATE, TAX, D_UN, D_TOOTH_NO, D_SHADE, BILL_DT) VALUES "
        "(4, 0, 0, 'HARI', 'H1', 'H2', 'H3', 1, 'SALT', 3, 100, 12, 'PKT', 'M1', 'S1', "
        "'02-04-2024'), "
        "(4, 1, 8, 'HARI', 'H1', 'H2', 'H3', 2, 'OIL', 1, 90, 12, 'LTR', '', '', '02-04-2024'), "
        "(4, 0, 0, 'HARI', 'H1', 'H2', 'H3', 3, 'TEA', 2, 40, 5, 'PKT', '', 'S3', '02-04-2024'), "
        "(4, 0, 0, 'HARI', 'H1', 'H2', 'H3', 4, 'RICE', 1, 60, 0, 'KG', 'M4', '', '02-04-2024')");
    const struct {
        const char* typed;
        bool loaded;
    } cases[] = {{"", false},    {"0", false},   {"-5", false},
                 {"abc", false}, {"4abc", true}, {" 4", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openWindow();
        onType();
        keys("sgst");
        enter();
        ASSERT_EQ(focusName(), "TXTCODE");
        messages->clear();
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(shown(), QStringList());
        EXPECT_EQ(window->document().header.fromOrder, c.loaded);
        EXPECT_EQ(focusName(), c.loaded ? "MF2" : "TXTNAME");
        if (!c.loaded) {
            EXPECT_EQ(cell(1, 1), "");
            ui::Windows::closeAll();
            continue;
        }
        EXPECT_EQ(ctl().party.name->text(), "HARI");
        EXPECT_EQ(ctl().party.address[0]->text() + ctl().party.address[1]->text() +
                      ctl().party.address[2]->text(),
                  "H1H2H3");
        const struct {
            const char* cells[11];  // DESCRIPTION to SGST
        } rows[] = {
            {{"SALT", "M1", "S1", "3", "PKT", "100", "300.00", "12", "", "6", "6"}},
            {{"TEA", "", "S3", "2", "PKT", "40", "80.00", "5", "", "2.5", "2.5"}},
            {{"RICE", "M4", "", "1", "KG", "60", "60.00", "0", "", "0", "0"}},
            {{"", "", "", "", "", "", "", "", "", "", ""}},
        };
        for (int r = 1; r <= 4; ++r)
            for (int col = 1; col <= 11; ++col)
                EXPECT_EQ(cell(r, col), rows[r - 1].cells[col - 1]) << r << " " << col;
        EXPECT_EQ(items()->row(), 4);
        EXPECT_EQ(items()->col(), 5) << "UNIT";
        ui::Windows::closeAll();
    }
}

// A second order typed into the box overwrites the rows from 1 on; the rows below its lines keep
// what they held. A number no order has loads nothing and leaves the cursor on the UNIT of the
// first row.
TEST_F(StockOutEntry, AnOrderOverwritesTheRowsFromTheFirstAndLeavesTheRowsBelow)
{
    storeCounterOrder(4, "HARI", QDate(2024, 4, 2),
                      {{"", "SALT", 3, 100, 0, "PKT"},
                       {"", "TEA", 2, 40, 0, "PKT"},
                       {"", "RICE", 1, 60, 0, "KG"}});
    storeCounterOrder(5, "MEENA", QDate(2024, 4, 3), {{"", "SOAP", 2, 50, 0, "PCS"}});
    openWindow();
    onType();
    keys("brea");
    enter();
    keys("4");
    enter();
    ASSERT_EQ(cell(3, 1), "RICE");
    const struct {
        const char* order;
        const char* message;  // nullptr: loaded
        const char* rows[4];  // DESCRIPTION of rows 1 to 4
        int row;              // the cursor's row, on UNIT
    } cases[] = {
        {"5", nullptr, {"SOAP", "TEA", "RICE", ""}, 2},
        {"99", "ORDER NO NOT FOUND", {"SOAP", "TEA", "RICE", ""}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        ctl().code->setFocus();
        ctl().code->clear();
        messages->clear();
        keys(QString::fromLatin1(c.order));
        enter();
        EXPECT_EQ(shown(), c.message ? QStringList{c.message} : QStringList{});
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(cell(r, 1), c.rows[r - 1]) << r;
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(items()->row(), c.row);
        EXPECT_EQ(items()->col(), 5) << "UNIT";
    }
    EXPECT_EQ(window->document().lineCount(), 3);
}

TEST_F(StockOutEntry, ThePaymentModeTakesItsAccountAndThePaymentWorksOutTheDues)
{
    addProduct(QStringLiteral("SUGAR"), 1000, 0, 10);
    openWindow();
    onType();
    keys("br");
    enter();  // BREAKAGE
    enter();  // no order: on to the party
    keys("ravi");
    enter();
    ASSERT_EQ(focusName(), "MF2");
    enter();
    keys("su");
    enter();
    keys("2");
    enter();
    ASSERT_EQ(window->document().totals.NETTOT, 2000);

    oneBoxCtl().partyBill->setFocus();
    keys("BROKEN");
    enter();
    EXPECT_EQ(focusName(), "TXTPAYMOD");
    keys("can");
    EXPECT_EQ(highlighted(ctl().payModes), "Canara Bank");
    // Esc answered No: the list was hidden by the question and shows again, the Esc typed
    // matching nothing.
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList({"DO WANT TO QUIT "}));
    EXPECT_TRUE(ctl().payModes->isVisible());
    EXPECT_EQ(ctl().payMode->text(), "can");
    EXPECT_EQ(focusName(), "TXTPAYMOD");
    messages->clear();
    enter();
    EXPECT_EQ(ctl().payMode->text(), "Canara Bank");
    EXPECT_EQ(ctl().paid->text(), "0.00");
    EXPECT_EQ(focusName(), "TXTPAYMENT");
    retype("1,500");
    messages->answer(false);  // SAVE INVOICE
    enter();
    ASSERT_EQ(window->document().payments.size(), 1u);
    EXPECT_EQ(window->document().payments.front().AC_GROUP, "Bank Accounts")
        << "the bank's group goes with the payment";
    EXPECT_EQ(ctl().dues->text(), "500");
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE"}));
    EXPECT_EQ(count("ST_DRET"), 0) << "No saves nothing";
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(window->document().header.partyBill, "BROKEN");

    // Once the price dialog has been loaded, a digit typed inside the payment types over the
    // next one; before that, and at the end of the text, it goes in.
    const struct {
        bool dialogLoaded;
        int caret;
        const char* after;
    } digits[] = {{false, 1, "1250"}, {true, 1, "120"}, {true, 3, "1502"}};  // marked for good
    for (const auto& d : digits) {
        if (d.dialogLoaded)
            window->findChild<ui::ItemGrid*>()->markPriceDialogOpened();
        ctl().paid->setFocus();
        ctl().paid->setText("150");
        ctl().paid->setCursorPosition(d.caret);
        keys("2");
        EXPECT_EQ(ctl().paid->text(), d.after) << d.dialogLoaded << " " << d.caret;
    }

    // F3 in the payment mode: the account master opens for no window, and the box keeps what
    // it holds.
    ctl().payMode->setFocus();
    const QString mode = ctl().payMode->text();
    key(Qt::Key_F3);
    ASSERT_NE(ui::Windows::find<ui::AccountMasterWindow>(), nullptr);
    EXPECT_EQ(accountMasterWaitsFor(), std::nullopt);
    EXPECT_EQ(ctl().payMode->text(), mode);
}

TEST_F(StockOutEntry, ARecalledEntrySavedAgainKeepsOneSetOfRowsThenItIsDeleted)
{
    storeEntry(1);
    const int postings = count("LEDGER");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        recall(1);
        EXPECT_EQ(ctl().type->text(), "BREAKAGE");
        EXPECT_EQ(ctl().party.name->text(), "BREAKAGE");
        EXPECT_EQ(oneBoxCtl().partyBill->text(), "BROKEN IN TRANSIT");
        EXPECT_EQ(cell(1, 1), "Rice");
        EXPECT_TRUE(ctl().number->isEnabled()) << "a stored document is on the screen";
        saveFromPayment();
        EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        EXPECT_EQ(count("ST_RET", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("ST_DRET", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("LEDGER"), postings);
        EXPECT_EQ(ctl().number->text(), "2") << "the next entry";
        EXPECT_EQ(ctl().type->text(), "BREAKAGE") << "the type stays";
        EXPECT_EQ(cell(1, 1), "");
        ui::Windows::closeAll();
    }

    // PRINT INVOICE and REPRINT print the entry as stored.
    recall(1);
    saveFromPayment(true);
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
    EXPECT_EQ(printer.printed.size() + printer.previewed.size(), 1u);
    key(Qt::Key_Up);
    retype("1");
    click(ctl().reprint);
    EXPECT_EQ(printer.printed.size() + printer.previewed.size(), 2u);
    EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"})) << "nothing refused";
    ui::Windows::closeAll();

    recall(1);
    messages->clear();
    messages->answer(false);
    click(ctl().remove);
    const QString asked =
        QStringLiteral("ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY\nBILL NO 1  DATE ") +
        QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral("  PARTY BREAKAGE  NET 400.00");
    EXPECT_EQ(shown(), QStringList({asked}));
    EXPECT_EQ(count("ST_DRET", "BILL_NO = 1"), 1);
    messages->clear();
    messages->answer(true);
    click(ctl().remove);
    EXPECT_EQ(shown(), QStringList({asked, "STOCK JOURNAL ENTRY HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(count("ST_RET", "BILL_NO = 1"), 0);
    EXPECT_EQ(count("ST_DRET", "BILL_NO = 1"), 0);
    // The note row waits for the next entry saved under the number, whose save replaces it.
    EXPECT_EQ(count("DNOTE_ST_RET", "BILL_NO = 1"), 1);
}

TEST_F(StockOutEntry, TheNumberBoxRecallsTheNumberItsTextBeginsWith)
{
    storeEntry(1);
    const struct {
        const char* typed;
        const char* party;  // "" : nothing recalled
    } cases[] = {{"1abc", "BREAKAGE"}, {" 1 X", "BREAKAGE"}, {"1.0", "BREAKAGE"},
                 {"abc", ""},          {"-1", ""},           {"1.5", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openWindow();
        key(Qt::Key_Up);
        retype(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(ctl().party.name->text(), c.party);
        ui::Windows::closeAll();
    }
}

// A recalled entry shows its stored payment in the payment text's form; a payment below 0 or
// of nine digits, which the window never stores, leaves the box empty.
TEST_F(StockOutEntry, ARecalledPaymentShowsItsTextOrNothingBelowNothing)
{
    storeEntry(1);
    const struct {
        double stored;
        const char* shown;
    } cases[] = {{12345678, "1,23,45,678"},
                 {123456, "1,23,456"},
                 {1500, "1,500.00"},
                 {7, "7.00"},
                 {2.5, "2.00"},
                 {3.5, "4.00"},
                 {0, "0.00"},
                 {-5, ""},
                 {100000000, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        file.exec("UPDATE \"4ST_DRET\" SET PAYMENT = ? WHERE BILL_NO = 1", {c.stored});
        recall(1);
        EXPECT_EQ(ctl().paid->text(), c.shown);
        ui::Windows::closeAll();
    }
}

TEST_F(StockOutEntry, ADrillDownOpensTheStoredEntry)
{
    storeEntry(3);
    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kStockOutKind, 3, window));
    EXPECT_EQ(window->document().header.number, 3);
    EXPECT_EQ(ctl().number->text(), "3");
    EXPECT_EQ(cell(1, 1), "Rice");
    EXPECT_TRUE(ctl().number->isEnabled()) << "a stored document is on the screen";
}

TEST_F(StockOutEntry, ReprintOfAnEntryChangedInTheWindowPrintsTheStoredOneAndLeavesTheWindowAsItIs)
{
    storeEntry(1);
    recall(1);
    test::settings().RPT_NO = 1;
    test::settings().D_ST_AD_SALE = 1;
    test::settings().D_RPT_PV = 1;
    oneBoxCtl().partyBill->setFocus();
    retype("WINDOW ONLY");
    ASSERT_EQ(oneBoxCtl().partyBill->text(), "WINDOW ONLY");
    ASSERT_EQ(ctl().number->text(), "1");
    click(ctl().reprint);
    ASSERT_EQ(printer.previewed.size(), 1u);
    const std::vector<PdfWord> words = printedWords(printer.previewed[0]);
    EXPECT_EQ(missingWords(words, {"BREAKAGE", "Rice", "400.00"}), QStringList());
    EXPECT_EQ(oneBoxCtl().partyBill->text(), "WINDOW ONLY") << "the print clears nothing";
    EXPECT_EQ(window->document().header.partyBill, "WINDOW ONLY");
    EXPECT_EQ(cell(1, 1), "Rice");
    EXPECT_EQ(ctl().number->text(), "1");
}

// The save stores an empty M R P, SERIAL NO or sundry mark cell as one blank; a recall, by the
// number box or a drill-down, fills the cells with the stored texts, that blank included.
TEST_F(StockOutEntry, ARecalledEntryShowsTheStoredBlankOfAnEmptyCell)
{
    storeEntry(1);  // the party and the product
    entry::Line l = typedLine(QStringLiteral("Rice"), 4, 100);
    l.IST_UNIT = QStringLiteral("PCS");
    entry::Document d = todays(2, QStringLiteral("BREAKAGE"), {l}, QStringLiteral("BREAKAGE"));
    d.sundries = {freight(25)};
    storeDocument(entry::kStockOutKind, d);
    for (const bool byDrillDown : {false, true}) {
        SCOPED_TRACE(byDrillDown ? "drill-down" : "number box");
        if (byDrillDown)
            ASSERT_NO_FATAL_FAILURE(drillDown(entry::kStockOutKind, 2, window));
        else
            recall(2);
        EXPECT_EQ(cell(1, 1), "Rice");
        EXPECT_EQ(cell(1, 2), " ");
        EXPECT_EQ(cell(1, 3), " ");
        EXPECT_EQ(window->document().lines[0].tooth_no, " ");
        EXPECT_EQ(window->document().lines[0].shade, " ");
        EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "Freight");
        EXPECT_EQ(cell(ctl().sundries.grid, 1, 3), " ");
        EXPECT_EQ(cell(ctl().sundries.grid, 1, 4), "25.00");
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test

namespace lekha::test {
namespace {

// A recalled entry, by its number or by a drill-down, leaves the item cursor where the totals
// stop: on AMOUNT of the first row without an amount, and the keys go on from there.
TEST_F(StockOutEntry, ARecalledEntryLeavesTheItemCursorOnTheFirstRowWithoutAnAmount)
{
    storeEntry(1);
    for (const bool byDrillDown : {false, true}) {
        SCOPED_TRACE(byDrillDown ? "drill-down" : "number box");
        if (byDrillDown)
            ASSERT_NO_FATAL_FAILURE(drillDown(entry::kStockOutKind, 1, window));
        else
            recall(1);
        ASSERT_EQ(window->document().lineCount(), 1);
        EXPECT_EQ(items()->row(), 2);
        EXPECT_EQ(items()->col(), 7);
        // The keys go on from there: Enter on AMOUNT goes to the next row.
        items()->setFocus();
        enter();
        EXPECT_EQ(items()->row(), 3);
        EXPECT_EQ(items()->col(), 1);
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
