// The stock-journal-in window driven by keys: opened from the menu, its entry types, the
// party, products by entry type, the grid and its dialogs, sundries, serials, the earlier
// journals, and the stored side (save with or without the challan posting, recall, delete).
#include "ui/entry/stock_journal_in_window.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/shell/globals.h"
#include "print/fills/invoice_style.h"
#include "support/recording_output.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/item_grid.h"
#include "ui/entry/open_document.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/shell/menu_tree.h"

#include <QDate>
#include <QLabel>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::StockJournalInWindow;

class StockJournalEntry : public MasterWindowTest {
protected:
    StockJournalInWindow* journal = nullptr;
    RecordingOutput printer;

    StockJournalEntry()
    {
        auto& g = G();
        g.USER_TYPE = QStringLiteral("ADM");
        g.D_flex = 4;
        g.D_BL_TX_SHOW = 0;
        g.D_Sale_un = 0;
        g.D_batch_w_s = 0;
        g.D_CH_RM = 0;
        // The data file comes with CASH and the accounts the postings use.
        for (const char* name : {"ALPHA TRADERS", "CITY MART", "GAMMA AND SONS"})
            addAccount(name, "Sundry Creditors");
    }

    // Each key goes to whichever box has the focus when it is pressed, as the user's would.
    static void type(const QString& keys)
    {
        for (QChar c : keys)
            QTest::keyClicks(focus(), QString(c));
    }
    void addAccount(const QString& name, const QString& group)
    {
        file.exec(
            "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, ADD1, ADD2, ADD3, mobile, lst, "
            "OP_BAL, OP_BAL_CR) VALUES (?, ?, ?, 'STREET', 'TOWN', '98450', ?, 0, 0)",
            {name, group, name + " HOUSE", "GST-" + name.left(3)});
    }
    void addProduct(const QString& name, double price = 200, const char* unit = "KG",
                    double factor = 0.5)
    {
        file.exec(
            "INSERT INTO \"4SCHEEM\" (SG_CODE, SG_NAME, PRICE, SDISP, TAX, DCGSTP, DSGSTP, "
            "DUN, DAUN, DCNVF, DCNV_TY, OP_BAL, D_PD_TY, D_MRP, DRDL, DHSN) VALUES "
            "(?, ?, ?, 10, 18, 9, 9, ?, 'PCS', ?, 'PCS/KG', 0, 'Y', 250, 5, '1006')",
            {name.left(3), name, price, QString::fromLatin1(unit), factor});
    }
    void addSundry(const char* name, const char* type, const char* effect, double value)
    {
        file.exec("INSERT INTO \"4SUBM\" (SU_NAME, SU_TYPE, SU_EF, SU_AMT) VALUES (?, ?, ?, ?)",
                  {QString::fromLatin1(name), QString::fromLatin1(type),
                   QString::fromLatin1(effect), value});
    }
    void openJournal()
    {
        journal = StockJournalInWindow::open();
        journal->setPrintOutput(&printer);
        activate(journal);
    }
    const entry::Document& doc() const { return journal->document(); }
    Grid* grid(const char* name) const { return find<Grid>(name); }
    void onCell(const char* name, int row, int col)
    {
        Grid* g = grid(name);
        g->setFocus();
        g->setCurrentCell(row, col);
    }
    QString cell(const char* name, int row, int col) const { return grid(name)->text(row, col); }
    QString highlighted(const char* name) const
    {
        const QListWidgetItem* item = list(name)->currentItem();
        return item ? item->text() : QString();
    }
    QStringList entries(const char* name) const
    {
        QStringList names;
        for (int i = 0; i < list(name)->count(); ++i)
            names << list(name)->item(i)->text();
        return names;
    }
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                        .arg(db::yt(QString::fromLatin1(base)), where))
            .toInt();
    }
    // The entry type typed into its box and taken with Enter.
    void takeType(const QString& typed)
    {
        box("txtclp")->setFocus();
        type(typed);
        enter();
    }
    // On row `row` of the items: Enter opens the product box, `typed` finds the product.
    void takeProduct(int row, const QString& typed)
    {
        onCell("MF2", row, 1);
        enter();
        type(typed);
        enter();
    }
    // A stored journal of CITY MART: 10 Rice at 100 under SGST, 400 paid in cash.
    void storeJournal(qint64 number)
    {
        addProduct("Rice", 100);
        entry::Line l;
        l.ITEM = QStringLiteral("Rice");
        l.QTY = 10;
        l.BFD_RATE = 100;
        l.BATCH = QStringLiteral("R1");
        l.IST_UNIT = QStringLiteral("KG");
        entry::priceLine(l, entry::pricingRules(entry::kStockInKind, QStringLiteral("SGST"), 0));
        entry::Document d;
        d.header.number = number;
        d.header.date = QDate::currentDate();
        d.header.saleType = QStringLiteral("SGST");
        d.party.name = QStringLiteral("CITY MART");
        d.lines = {l};
        d.payments = {{"CASH", 400, "Cash in Hands"}};
        const entry::SaveResult r = entry::DocumentStore(entry::kStockInKind).save(d, QTime(10, 0));
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    void recall(qint64 number)
    {
        openJournal();
        key(Qt::Key_Up);  // from the date box to the number
        retype(QString::number(number));
        enter();
    }
};

TEST_F(StockJournalEntry, TheMenuOpensTheJournalForTheNextNumber)
{
    file.exec("INSERT INTO \"4ST_PUR\" (BILL_NO) VALUES (41)");
    addAccount("SHOP RENT", "Income(Revenue)");
    G().OPEN_BILL_NO = 17;
    G().ACTIVE_STOCK_JOURNAL = true;
    ASSERT_EQ(ui::runCommand("STAD"), ui::CommandResult::Opened);
    EXPECT_EQ(G().CALLER_FORM, "FRMST_J");
    journal = ui::Windows::find<StockJournalInWindow>();
    ASSERT_NE(journal, nullptr);
    activate(journal);
    EXPECT_EQ(journal->windowTitle(), "STOCK JOURNAL ENTRY SYSTEM");
    EXPECT_EQ(journal->objectName(), "FRMST_J");
    EXPECT_FALSE(G().ACTIVE_STOCK_JOURNAL);
    EXPECT_EQ(box("txtkot")->text(), "42");
    EXPECT_FALSE(box("txtkot")->isEnabled());
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(find<ui::DateBox>("txtdt")->dateText(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(find<QLabel>("Label1")->text(), "SL No.");
    EXPECT_EQ(find<QLabel>("Label22")->text(), "ENTRY TYPE");
    EXPECT_EQ(find<QLabel>("Label10")->text(), "PARTY BILL NO");
    const QStringList heads{"DESCRIPTION", "M R P", "SERIAL NO", "QTY.", "UNIT", "RATE",
                            "AMOUNT",      "IGST",  "FREE",      "CGST", "SGST"};
    for (int c = 1; c <= 11; ++c)
        EXPECT_EQ(cell("MF2", 0, c), heads[c - 1]) << c;
    EXPECT_EQ(cell("MF2", 104, 0), "104");
    EXPECT_EQ(entries("List2"), QStringList({"OPENING BALANCE", "CHALLAN"})) << "CCAT is empty";
    EXPECT_EQ(entries("tlist"), QStringList({"  ", "CASH"}));
    EXPECT_TRUE(entries("wlist").contains("CITY MART"));
    EXPECT_FALSE(entries("wlist").contains("SHOP RENT")) << "no Income(Revenue) account";
    for (const char* hidden : {"List1", "List2", "tlist", "wlist", "SUNDLIST"})
        EXPECT_FALSE(list(hidden)->isVisible()) << hidden;
}

TEST_F(StockJournalEntry, TheEntryTypeIsTheJournalsAndSetsItsTaxPath)
{
    file.exec("INSERT INTO \"4CCAT\" (CC_NAME) VALUES ('IGST INTER'), ('SGST LOCAL')");
    struct Case {
        const char* keys;  // typed into the empty box; "" : Enter opens the list, Enter takes
        const char* taken;
        const char* first;  // the tax summary's headings
        const char* second;
    };
    for (const Case& c :
         {Case{"", "IGST INTER", "IGST", ""}, Case{"ch", "CHALLAN", "CGST", "SGST"},
          Case{"op", "OPENING BALANCE", "CGST", "SGST"}, Case{"s", "SGST LOCAL", "CGST", "SGST"}}) {
        SCOPED_TRACE(c.keys);
        openJournal();
        box("txtclp")->setFocus();
        if (QString(c.keys).isEmpty()) {
            enter();
            EXPECT_TRUE(list("List2")->isVisible());
            EXPECT_EQ(focusName(), "txtclp");
        }
        type(QString::fromLatin1(c.keys));
        enter();
        EXPECT_EQ(doc().header.saleType, c.taken);
        EXPECT_EQ(box("txtclp")->text(), c.taken);
        EXPECT_EQ(find<QLabel>("Label6")->text(), c.first);
        EXPECT_EQ(find<QLabel>("Label4_1")->text(), c.second);
        EXPECT_EQ(focusName(), "TXTNAME");
        EXPECT_FALSE(list("List2")->isVisible());
        ui::Windows::closeAll();
    }

    // "CHALLAN" picked in the list is the same as typed.
    openJournal();
    takeType("ig");
    box("txtclp")->setFocus();
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Backspace);
    type("c");
    list("List2")->setFocus();
    enter();
    EXPECT_EQ(doc().header.saleType, "CHALLAN");
    EXPECT_EQ(find<QLabel>("Label6")->text(), "CGST");
    EXPECT_EQ(find<QLabel>("Label4_1")->text(), "SGST");

    // Typed and left without a type taken: the box shows the journal's type again.
    box("txtclp")->setFocus();
    for (int i = 0; i < 7; ++i)
        key(Qt::Key_Backspace);
    type("o");
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_EQ(box("txtclp")->text(), "CHALLAN");
    EXPECT_EQ(doc().header.saleType, "CHALLAN");
}

TEST_F(StockJournalEntry, ThePartyIsFoundByWhatItHoldsAndTakenWithItsWholeRow)
{
    openJournal();
    box("TXTNAME")->setFocus();
    type("ma");
    EXPECT_EQ(highlighted("wlist"), "CITY MART") << "the first holding ma";
    type("z");
    EXPECT_EQ(box("TXTNAME")->text(), "ma") << "no name holds maz";
    EXPECT_EQ(highlighted("wlist"), "CITY MART");
    enter();
    const entry::Party& p = doc().party;
    EXPECT_EQ(p.name, "CITY MART");
    EXPECT_EQ(p.PARTY_GSTIN, "GST-CIT");
    EXPECT_EQ(p.PARTY_MOBILE, "98450");
    EXPECT_EQ(box("TXTAD1")->text(), "CITY MART HOUSE");
    EXPECT_EQ(box("Txtad3")->text(), "TOWN");
    EXPECT_FALSE(list("wlist")->isVisible());
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(grid("MF2")->row(), 1);
    EXPECT_EQ(grid("MF2")->col(), 1);
}

TEST_F(StockJournalEntry, F3GetsTheNewAccountBackIntoItsBox)
{
    struct Case {
        const char* from;
        const char* tag;
        const char* name;
        const char* group;  // typed into the master's group box
        const char* focus;
    };
    for (const Case& c : {Case{"TXTNAME", "FRMST_J", "DELTA AGENCIES", "sun", "TXTAD1"},
                          Case{"TXTPAYMOD", "PUURCHASE PAY", "HDFC Bank", "ban", "TXTPAYMENT"}}) {
        SCOPED_TRACE(c.from);
        openJournal();
        box(c.from)->setFocus();
        key(Qt::Key_F3);
        EXPECT_EQ(G().CALLER_FORM, c.tag);
        auto* master = ui::Windows::find<ui::AccountMasterWindow>();
        ASSERT_NE(master, nullptr);
        activate(master);
        type(c.name);
        enters(2);
        type(c.group);
        enter();
        QTest::mouseClick(master->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        activate(journal);
        EXPECT_EQ(box(c.from)->text(), c.name);
        EXPECT_EQ(focusName(), c.focus);
        ui::Windows::closeAll();
    }
    EXPECT_EQ(stored("AC_GROUP", "DELTA AGENCIES").toString(), "Sundry Creditors");
}

TEST_F(StockJournalEntry, AProductTakesItsPriceLessDiscountAndTheRatesOfTheEntryType)
{
    file.exec(
        "INSERT INTO \"4CCAT\" (CC_NAME) VALUES ('IGST INTER'), ('SGST LOCAL'), "
        "('igst low')");
    addProduct("Rice");
    struct Case {
        const char* keys;  // typed into the entry type
        const char* type;
        qint16 taxShown;  // D_BL_TX_SHOW
        const char* igst;
        const char* cgst;
        const char* hsn;
    };
    for (const Case& c :
         {Case{"s", "SGST LOCAL", 0, "18", "9", "1006"},
          Case{"i", "IGST INTER", 0, "18", "9", "1006"}, Case{"c", "CHALLAN", 1, "0", "0", " "},
          Case{"igst l", "igst low", 1, "0", "0", " "}}) {
        SCOPED_TRACE(c.type);
        G().D_BL_TX_SHOW = c.taxShown;
        openJournal();
        takeType(QString::fromLatin1(c.keys));
        ASSERT_EQ(doc().header.saleType, c.type);
        takeProduct(1, "ri");
        EXPECT_EQ(cell("MF2", 1, 1), "Rice");
        EXPECT_EQ(cell("MF2", 1, 2), "250") << "the M R P cell";
        EXPECT_EQ(cell("MF2", 1, 5), "KG");
        EXPECT_EQ(cell("MF2", 1, 6), "180.00") << "price 200 less its 10 %";
        EXPECT_EQ(cell("MF2", 1, 7), "0.00");
        EXPECT_EQ(cell("MF2", 1, 8), c.igst);
        EXPECT_EQ(cell("MF2", 1, 10), c.cgst);
        EXPECT_EQ(cell("MF2", 1, 11), c.cgst);
        const entry::Line& l = doc().lines[0];
        EXPECT_EQ(l.HSN_CODE, c.hsn);
        EXPECT_EQ(l.PACKING, "1X0.5 KG");
        EXPECT_EQ(grid("MF2")->col(), 4) << "D_flex 4: on to QTY.";
        EXPECT_EQ(G().CURRENT_ITEM, "Rice");
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
