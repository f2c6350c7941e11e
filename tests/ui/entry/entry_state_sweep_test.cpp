// What each entry window shows after each thing the shop does to it, a table over the windows
// of the one entry design: opened for the next document, a stored document saved again and the
// window cleared for the next one, a stored document recalled over another, a full grid saved,
// Esc answered No, a product taken or not found; each box's text and state, the grids' current
// cells and their colours.
#include "engine/entry/doc_kinds.h"
#include "engine/masters/product.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/item_grid.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/product_taker.h"
#include "ui/masters/product_master_window.h"

#include <QDate>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <map>
#include <string>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::kFocusColour;

const QColor kWhite(255, 255, 255);

// The value labels of the tax summary and its totals row, which every clearing empties.
const char* const kSummaryValues[] = {"LBLTXP1",
                                      "LBLTXP2",
                                      "LBLTXP3",
                                      "LBLTX1_ON",
                                      "LBLTX2_ON",
                                      "LBLTX3_ON",
                                      "LBLTX1_AMT",
                                      "LBLTX2_AMT",
                                      "LBLTX3_AMT",
                                      "LBLTX11_AMT",
                                      "LBLTX22_AMT",
                                      "LBLTX33_AMT",
                                      "LBL_TOT_TX_CP",
                                      "LBL_TOT_ON_CP",
                                      "LBLTOT",
                                      "LBL_TOT_TX_AMT1_CP",
                                      "LBL_TOT_TX_AMT2_CP",
                                      "LBLSBTOT",
                                      "LBLSBNETTOT"};

// One window of the design with what its own description says of it.
struct Kind {
    const char* name;
    const entry::DocKind* kind;
    std::function<QWidget*()> open;
    bool sale;
    // The boxes its clearing for the next document empties beyond those all kinds empty.
    std::vector<const char*> alsoEmptied;
};

const Kind kKinds[] = {
    {"sale",
     &entry::kSaleKind,
     [] { return ui::SaleWindow::open(); },
     true,
     {"TXT_MSG", "TXTCODE"}},
    {"purchase",
     &entry::kPurchaseKind,
     [] { return ui::PurchaseWindow::open(); },
     false,
     {"TXTCHQDD"}},
    {"sales return",
     &entry::kSalesReturnKind,
     [] { return ui::SalesReturnWindow::open(); },
     false,
     {"TXT_MSG"}},
    {"purchase return",
     &entry::kPurchaseReturnKind,
     [] { return ui::PurchaseReturnWindow::open(); },
     false,
     {}},
    {"stock in",
     &entry::kStockInKind,
     [] { return ui::StockJournalInWindow::open(); },
     false,
     {"TXTCHQDD"}},
    {"stock out", &entry::kStockOutKind, [] { return ui::StockOutWindow::open(); }, false, {}},
};

class EntryStateSweep : public EntryWindowTest {
protected:
    EntryStateSweep()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        test::settings().d_n_stock_bill = 1;
        test::settings().D_flex = 4;
        for (const char* name : {"Rice", "Dal", "Salt"}) {
            masters::ProductEntry p = product(QString(), QString::fromLatin1(name));
            p.code.clear();
            const masters::ProductResult r = masters::saveProduct(test::workingBooks(), p);
            EXPECT_EQ(r.outcome, masters::Outcome::Done) << r.message.toStdString();
        }
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
        addAccount(QStringLiteral("CASH"), QStringLiteral("Cash in Hands"));
        addSundry("PACKING", "Additive", "Absolute", 0);
    }

    // The kind's window opened for its next document, printing to `printer`, the active one.
    QWidget* openKind(const Kind& k)
    {
        masterOpeningsInBatchRows();
        QWidget* w = k.open();
        if (auto* sale = dynamic_cast<ui::SaleWindow*>(w))
            sale->setPrintOutput(&printer);
        else
            dynamic_cast<ui::OneBoxWindow*>(w)->setPrintOutput(&printer);
        activate(w);
        return w;
    }
    // Up from the date box to the number box, the number typed over it, Enter.
    void recallByKeys(qint64 number)
    {
        ctl().date->setFocus();
        key(Qt::Key_Up);
        retype(QString::number(number));
        enter();
    }
    // Document `number` of `k` to RAVI STORES at its address, `lines` lines of Rice, Dal and
    // Salt by turns, a packing charge of 15 and the party bill PB-7.
    static void storeLines(const Kind& k, qint64 number, int lines)
    {
        std::vector<entry::Line> typed;
        const char* const items[] = {"Rice", "Dal", "Salt"};
        for (int i = 0; i < lines; ++i)
            typed.push_back(typedLine(QString::fromLatin1(items[i % 3]), i + 1, 10));
        entry::Document d = todays(number, QStringLiteral("RAVI STORES"), std::move(typed));
        d.party.address = {QStringLiteral("RAVI STORES HOUSE"), QStringLiteral("STREET"),
                           QStringLiteral("TOWN")};
        d.party.smsMobile = QStringLiteral("98450");
        d.header.partyBill = QStringLiteral("PB-7");
        if (k.sale)
            d.header.orderNumber = QStringLiteral("12");
        entry::SundryRow packing;
        packing.sun_name = QStringLiteral("PACKING");
        packing.sun_amt = 15;
        packing.sun_type = QStringLiteral("Additive");
        packing.sun_ef = QStringLiteral("Absolute");
        d.sundries = {packing};
        storeDocument(*k.kind, d);
    }
    // The document on screen saved as each window saves it, F2 in the sale's payment grid, Enter
    // in the other windows' paid-amount box: SAVE answered Yes, every later question (the print
    // among them) No.
    void saveShown()
    {
        const bool sale = dynamic_cast<ui::SaleWindow*>(window) != nullptr;
        if (sale)
            onCell(saleCtl().payments, 1, 1);
        else
            ctl().paid->setFocus();
        messages->clear();
        messages->answer(true);
        messages->setDefaultAnswer(false);
        key(sale ? Qt::Key_F2 : Qt::Key_Return);
        messages->setDefaultAnswer(true);
    }
    QColor colour(const char* grid, int row, int col) const
    {
        return this->grid(grid)->cellColour(row, col);
    }
    QString current(const char* grid) const
    {
        return QStringLiteral("%1,%2").arg(this->grid(grid)->row()).arg(this->grid(grid)->col());
    }
    void closeKind()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Opened for the next document: the number drawn and locked, today's date with the focus, the
// lists, the product and serial frames and the earlier-rates grid hidden, "Barcode" and
// "Account" chosen, no party, no totals, and the first cell of each grid white.
TEST_F(EntryStateSweep, EachWindowOpensForTheNextDocumentAsItsLoadLeavesIt)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            openKind(k);
            EXPECT_EQ(ctl().number->text(), "1");
            EXPECT_FALSE(ctl().number->isEnabled());
            EXPECT_EQ(focusName(), "txtdt");
            EXPECT_EQ(ctl().date->dateText(),
                      QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            for (const char* empty :
                 {"TXTNAME", "TXTAD1", "TXtad2", "Txtad3", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"})
                EXPECT_EQ(box(empty)->text(), "") << empty;
            for (const char* label : kSummaryValues)
                EXPECT_EQ(find<QLabel>(label)->text(), "") << label;
            for (const char* hidden :
                 {"List1", "List2", "wlist", "tlist", "SUNDLIST", "Frame4", "FRAME15", "MF3"}) {
                // A frame built on first use is not there to be seen.
                if (QWidget* w = find<QWidget>(hidden)) {
                    EXPECT_FALSE(w->isVisible()) << hidden;
                }
            }
            for (const char* chosen : {"Option1", "Option3"})
                EXPECT_TRUE(find<QRadioButton>(chosen)->isChecked()) << chosen;
            EXPECT_EQ(colour("MF2", 1, 1), kWhite);
            EXPECT_EQ(colour("MF6", 1, 1), kWhite);
        }();
        closeKind();
    }
}

// A stored document of three lines and a sundry recalled and saved again: the next number,
// locked, the focus in the date box, which keeps its date, and the type kept; the party, its
// address, the payment part, the totals and both grids emptied down to their first empty row,
// whose first cell is white.
TEST_F(EntryStateSweep, ASaveClearsEachWindowForTheNextDocument)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            storeLines(k, 1, 3);
            openKind(k);
            recallByKeys(1);
            ASSERT_EQ(ctl().party.name->text(), "RAVI STORES");
            ASSERT_EQ(cell(ctl().sundries.grid, 1, 1), "PACKING");
            const QString date = ctl().date->dateText();
            if (QLineEdit* mobile = ctl().sms.mobile) {
                mobile->setFocus();
                retype(QStringLiteral("9845012345"));
            }
            if (k.sale) {
                ASSERT_EQ(ctl().code->text(), "12");
            }
            saveShown();
            ASSERT_EQ(shown().value(0), "SAVE INVOICE");
            EXPECT_EQ(ctl().number->text(), "2");
            EXPECT_FALSE(ctl().number->isEnabled());
            EXPECT_EQ(focusName(), "txtdt");
            EXPECT_EQ(ctl().date->dateText(), date);
            EXPECT_EQ(ctl().type->text(), "SGST");
            std::vector<const char*> emptied = {"TXTNAME",   "TXTAD1",     "TXtad2", "Txtad3",
                                                "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"};
            emptied.insert(emptied.end(), k.alsoEmptied.begin(), k.alsoEmptied.end());
            for (const char* empty : emptied)
                EXPECT_EQ(box(empty)->text(), "") << empty;
            // The last party's mobile goes with it: left in the box, the next customer's bill
            // would be sent to the last one's phone.
            if (QLineEdit* mobile = ctl().sms.mobile) {
                EXPECT_EQ(mobile->text(), "");
            }
            for (const char* label : kSummaryValues)
                EXPECT_EQ(find<QLabel>(label)->text(), "") << label;
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 11; ++c)
                    EXPECT_EQ(cell(r, c), "") << r << "," << c;
            EXPECT_EQ(colour("MF2", 4, 1), kWhite);
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(cell(ctl().sundries.grid, 1, c), "") << c;
            EXPECT_EQ(colour("MF6", 2, 1), kWhite);
            if (k.sale) {
                for (int c = 1; c <= 3; ++c)
                    EXPECT_EQ(cell(saleCtl().payments, 1, c), "") << c;
                EXPECT_EQ(saleCtl().payTotal->text(), "");
            }
        }();
        closeKind();
    }
}

// After a save the header leads to the first row of the emptied grid: Enter through the
// address lines puts the cursor on row 1, DESCRIPTION, in the focus colour.
TEST_F(EntryStateSweep, AfterASaveTheAddressLinesLeadToTheFirstRow)
{
    test::settings().D_BILL_INFO_SHOW = 0;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            storeLines(k, 1, 3);
            openKind(k);
            recallByKeys(1);
            saveShown();
            ASSERT_EQ(ctl().number->text(), "2");
            ctl().party.address[2]->setFocus();
            enter();
            EXPECT_EQ(focusName(), "MF2");
            EXPECT_EQ(current("MF2"), "1,1");
            EXPECT_EQ(colour("MF2", 1, 1), kFocusColour);
            EXPECT_EQ(colour("MF2", 4, 1), kWhite);
        }();
        closeKind();
    }
}

// A document of 104 lines, the whole grid, saved again: the clearing goes down to the last row
// and leaves its first cell white, not in the cursor's colour.
TEST_F(EntryStateSweep, AFullGridIsClearedToItsLastRowAndLeftWhite)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            storeLines(k, 1, entry::Document::kMaxLines);
            openKind(k);
            recallByKeys(1);
            ASSERT_EQ(cell(104, 1), "Dal");
            saveShown();
            ASSERT_EQ(ctl().number->text(), "2");
            for (int c = 1; c <= 11; ++c)
                EXPECT_EQ(cell(104, c), "") << c;
            EXPECT_EQ(colour("MF2", 104, 1), kWhite);
            EXPECT_EQ(colour("MF2", 103, 1), kWhite);
        }();
        closeKind();
    }
}

// A document of one line recalled over one of three: the rows it does not fill are empty, the
// tax and free cells as well, its own party shown, no sundry of the one before.
TEST_F(EntryStateSweep, ARecallOverALongerDocumentLeavesNothingOfIt)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            storeLines(k, 1, 3);
            entry::Document shorter =
                todays(2, QStringLiteral("CASH"), {typedLine(QStringLiteral("Salt"), 5, 10)});
            storeDocument(*k.kind, shorter);
            openKind(k);
            recallByKeys(1);
            ASSERT_EQ(cell(3, 1), "Salt");
            recallByKeys(2);
            EXPECT_EQ(ctl().number->text(), "2");
            EXPECT_EQ(ctl().party.name->text(), "CASH");
            EXPECT_EQ(cell(1, 1), "Salt");
            // The kinds whose clearing before a recall keeps the IGST, FREE, CGST and SGST cells
            // leave them under rows no line fills: the figures of lines that are not on this
            // document. Every kind empties them.
            for (int r = 2; r <= 3; ++r)
                for (int c = 1; c <= 11; ++c)
                    EXPECT_EQ(cell(r, c), "") << r << "," << c;
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(cell(ctl().sundries.grid, 1, c), "") << c;
            EXPECT_EQ(colour("MF6", 1, 1), kWhite);
            EXPECT_FALSE(ctl().products->isVisible());
            EXPECT_EQ(focusName(), "txtdt");
        }();
        closeKind();
    }
}

// Esc in the date box answered No: the window stays as it was, the document and its boxes.
TEST_F(EntryStateSweep, EscAnsweredNoLeavesEveryBoxAsItWas)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            storeLines(k, 1, 2);
            QWidget* w = openKind(k);
            recallByKeys(1);
            const char* const boxes[] = {"txtkot", "txtclp", "TXTNAME",    "TXTAD1",
                                         "TXtad2", "Txtad3", "TXTPAYMENT", "TXTDUES"};
            QStringList before;
            for (const char* b : boxes)
                before << box(b)->text();
            const bool numberEnabled = ctl().number->isEnabled();
            ctl().date->setFocus();
            messages->clear();
            messages->answer(false);
            key(Qt::Key_Escape);
            EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
            EXPECT_TRUE(w->isVisible());
            QStringList after;
            for (const char* b : boxes)
                after << box(b)->text();
            EXPECT_EQ(after, before);
            EXPECT_EQ(ctl().number->isEnabled(), numberEnabled);
            EXPECT_EQ(cell(1, 1), "Rice");
            EXPECT_EQ(cell(2, 1), "Dal");
            EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "PACKING");
            EXPECT_EQ(focusName(), "txtdt");
        }();
        closeKind();
    }
}

// A product taken through the product box on row 1: the frame closes, the cursor stands on the
// column the setting names (QTY.) in the focus colour, DESCRIPTION white again.
TEST_F(EntryStateSweep, AProductTakenLeavesTheCursorOnTheSettingsColumn)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            openKind(k);
            ctl().items.manual->setChecked(true);
            onItems(1, 1);
            takeThroughBox(QStringLiteral("ri"));
            EXPECT_EQ(cell(1, 1), "Rice");
            EXPECT_FALSE(ctl().items.productFrame->isVisible());
            EXPECT_EQ(focusName(), "MF2");
            EXPECT_EQ(current("MF2"), "1,4");
            EXPECT_EQ(colour("MF2", 1, 4), kFocusColour);
            EXPECT_EQ(colour("MF2", 1, 1), kWhite);
            EXPECT_TRUE(shown().isEmpty());
        }();
        closeKind();
    }
}

// No product in the year: Enter on an empty DESCRIPTION opens the box, Enter there finds no
// product; the empty list says so, the box closes, the cursor is back on DESCRIPTION of the
// same row in the grid, and the row stays empty. (A listed product cannot go missing: the
// lists follow the product master at once.)
TEST_F(EntryStateSweep, AnEnterThatFindsNoProductClosesTheBoxAndFillsNothing)
{
    for (const char* name : {"Rice", "Dal", "Salt"})
        ASSERT_EQ(masters::deleteProduct(test::workingBooks(), QString::fromLatin1(name)).outcome,
                  masters::Outcome::Done);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            openKind(k);
            ctl().items.manual->setChecked(true);
            onItems(1, 1);
            messages->clear();
            enter();
            enter();
            EXPECT_EQ(shown().size(), 1) << shown().join('|').toStdString();
            EXPECT_FALSE(ctl().items.productFrame->isVisible());
            EXPECT_EQ(ctl().items.productBox->text(), "");
            EXPECT_EQ(focusName(), "MF2");
            EXPECT_EQ(current("MF2"), "1,1");
            for (int c = 1; c <= 11; ++c)
                EXPECT_EQ(cell(1, c), "") << c;
        }();
        closeKind();
    }
}

// DELETE on a recalled document, answered Yes: the window emptied and the next number drawn
// (the deleted one, the highest, again), locked, the focus in the date box; the grid emptied
// down to its first empty row, whose first cell is white.
TEST_F(EntryStateSweep, ADeleteClearsEachWindowAndDrawsTheNumberAgain)
{
    const std::map<std::string, const char*> told = {
        {"sale", "BILL HASBEEN DELETED SUCCESSFULLY"},
        {"purchase", "PURCHASE INVOICE HASBEEN DELETED SUCCESSFULLY"},
        {"sales return", "SALES RETURN INVOICE HASBEEN DELETED SUCCESSFULLY"},
        {"purchase return", "PURCHASE RETURN INVOICE HASBEEN DELETED SUCCESSFULLY"},
    };
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            storeLines(k, 1, 1);
            storeLines(k, 2, 3);
            openKind(k);
            recallByKeys(2);
            ASSERT_EQ(cell(3, 1), "Salt");
            if (k.sale) {
                ASSERT_EQ(ctl().code->text(), "12");
            }
            messages->clear();
            click(ctl().remove);
            ASSERT_FALSE(shown().isEmpty());
            if (const auto t = told.find(k.name); t != told.end()) {
                EXPECT_EQ(shown().back(), t->second);
            }
            EXPECT_EQ(count(entry::kindHeaderTable(*k.kind), QStringLiteral("BILL_NO = 2")), 0);
            EXPECT_EQ(ctl().number->text(), "2");
            EXPECT_FALSE(ctl().number->isEnabled());
            EXPECT_EQ(focusName(), "txtdt");
            for (const char* empty :
                 {"TXTNAME", "TXTAD1", "TXtad2", "Txtad3", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"})
                EXPECT_EQ(box(empty)->text(), "") << empty;
            for (const char* label : kSummaryValues)
                EXPECT_EQ(find<QLabel>(label)->text(), "") << label;
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 11; ++c)
                    EXPECT_EQ(cell(r, c), "") << r << "," << c;
            EXPECT_EQ(colour("MF2", 4, 1), kWhite);
            EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "");
            EXPECT_EQ(colour("MF6", 2, 1), kWhite);
            // The order number of the deleted bill goes with it: kept, the next bill would be
            // saved as made from that order.
            if (k.sale) {
                EXPECT_EQ(ctl().code->text(), "");
            }
        }();
        closeKind();
    }
}

// F2 on a line leaves the item grid's cell white and puts the bill sundries' cursor on row 1,
// column 1, in the focus colour, whatever row it stood on before.
TEST_F(EntryStateSweep, F2FromTheItemsPaintsTheSundriesFirstCell)
{
    test::settings().D_BILL_SUNDRY_SALE = 1;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            storeLines(k, 1, 3);
            openKind(k);
            recallByKeys(1);
            onCell(ctl().sundries.grid, 2, 1);
            onItems(2, 4);
            ASSERT_EQ(colour("MF2", 2, 4), kFocusColour);
            key(Qt::Key_F2);
            EXPECT_EQ(focusName(), "MF6");
            EXPECT_EQ(current("MF6"), "1,1");
            EXPECT_EQ(colour("MF6", 1, 1), kFocusColour);
            EXPECT_EQ(colour("MF6", 2, 1), kWhite);
            EXPECT_EQ(colour("MF2", 2, 4), kWhite);
        }();
        closeKind();
    }
}

// F3 in the product box of row 1 opens the product master; the product it saves comes back
// into that row: the name, the rate less the product's discount, no amount yet, the frame
// closed, the cursor on M R P of the row and the grid with the focus.
TEST_F(EntryStateSweep, ANewProductFromTheMasterFillsTheRowAndStopsOnMrp)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        [&] {
            openKind(k);
            onItems(1, 1);
            enter();
            ASSERT_EQ(focusName(), "TXT_PRODUCT");
            key(Qt::Key_F3);
            auto* master = ui::Windows::find<ui::ProductMasterWindow>();
            ASSERT_NE(master, nullptr);
            EXPECT_FALSE(ctl().items.productFrame->isVisible());
            master->close();
            masters::ProductEntry tea = product(QString(), QStringLiteral("Tea"));
            tea.price = QStringLiteral("100");
            tea.discount = QStringLiteral("10");
            ASSERT_EQ(masters::saveProduct(test::workingBooks(), tea).outcome,
                      masters::Outcome::Done);
            activate(window);
            onItems(1, 1);
            static_cast<ui::ProductTaker*>(window->findChild<ui::ItemGrid*>())
                ->takeProduct(QStringLiteral("Tea"), true);
            EXPECT_EQ(cell(1, 1), "Tea");
            EXPECT_EQ(cell(1, 6), "90");
            EXPECT_EQ(cell(1, 7), "0");
            EXPECT_TRUE(entries(ctl().products).contains("Tea"));
            EXPECT_FALSE(ctl().products->isVisible());
            EXPECT_EQ(focusName(), "MF2");
            EXPECT_EQ(current("MF2"), "1,2");
            EXPECT_EQ(colour("MF2", 1, 2), kFocusColour);
        }();
        closeKind();
        ASSERT_EQ(masters::deleteProduct(test::workingBooks(), QStringLiteral("Tea")).outcome,
                  masters::Outcome::Done);
    }
}

}  // namespace
}  // namespace lekha::test
