// The line dialogs over a line of an entry window: a sales return's batch found in the
// customer's sales, the new-batch form's captions, stock box and starting values, the batch
// list beside the stock list, and the price dialog's boxes.
#include "engine/entry/doc_kinds.h"
#include "ui/dialogs/batch_dialog.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/dialogs/stock_pick_list.h"

#include "engine/books/item_stock.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/kit/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace lekha::test {
namespace {

// An entry window of a kind holding one line of Pen for Ravi Stores.
struct LineHolder : QWidget, ui::LineOwner {
    // Handed out by reference through lineDocument(), so what a dialog writes into the line can be
    // read here afterwards.
    entry::Document doc;
    // Not owned. The tests point it at the entry::k...Kind objects, which outlive the holder.
    const entry::DocKind* kind;

    // The party is the customer whose earlier sales the return looks up, so its name has to match
    // the one given to sell().
    explicit LineHolder(const entry::DocKind& k) : kind(&k)
    {
        doc.party.name = QStringLiteral("Ravi Stores");
        entry::Line pen;
        pen.ITEM = QStringLiteral("Pen");
        pen.IST_UNIT = pen.UNIT_2ND = QStringLiteral("PCS");
        doc.lines = {pen};
        show();
    }
    entry::Document& lineDocument() override { return doc; }
    const entry::DocKind& lineKind() const override { return *kind; }
    void lineFinished(int) override {}
    void lineLeft() override {}
};

class LineDialogWindows : public ::testing::Test, public SaleBooks {
protected:
    ui::ScriptedMessagesScope messages;

    // Runs before the message scope and the books are destroyed, so windows still open are closed
    // and deleted while both exist.
    ~LineDialogWindows() override
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Bill `number` to `party`: one Pen of batch `batch` with its dates, MRP and packing.
    void sell(qint64 number, const char* party, const char* batch, double mrp, const char* expiry)
    {
        // The 55 is the rate that the sales return test expects back in its sale price box. MRP,
        // dates and packing are set on the line afterwards.
        entry::Line l = saleLine(QStringLiteral("Pen"), 1, 55, 5, 0, QString::fromLatin1(batch));
        l.MRP = mrp;
        l.EXP_DT = QString::fromLatin1(expiry);
        l.MFG_DT = QStringLiteral("01/26");
        l.PACKING = QStringLiteral("1X10");
        entry::Document d = saleBill(number, {l});
        d.party.name = QString::fromLatin1(party);
        const entry::SaveResult saved = save(d);
        // Leaves sell() alone, not the calling test. The save's own message is printed, so a
        // refused bill can be told from a failed lookup.
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
};

TEST_F(LineDialogWindows, ASalesReturnsBatchTakesTheRestFromTheCustomersLatestSaleOfIt)
{
    addAccount(file, QStringLiteral("Other Stores"), 0, 0, QStringLiteral("Sundry Debtors"));
    batch(QStringLiteral("Pen"), QStringLiteral("B7"), 10);
    batch(QStringLiteral("Pen"), QStringLiteral("B8"), 10);
    // Bills 1 and 2 sell the same batch to the same customer with different MRP and expiry, so the
    // result shows which bill was used: 62 and 04/27 come from bill 2. Bill 3 sells B8 to someone
    // else, which must not count.
    sell(1, "Ravi Stores", "B7", 60, "03/27");
    sell(2, "Ravi Stores", "B7", 62, "04/27");
    sell(3, "Other Stores", "B8", 70, "05/27");
    struct Case {
        const entry::DocKind* kind;
        const char* batch;
        // the boxes after the batch is left
        const char *expiry, *mfg, *mrp, *salePrice, *packing;
    };
    // The first case fills the boxes. B8 was sold to the other customer, B9 to nobody, and the
    // purchase names a batch that was sold but must not look it up.
    const Case cases[] = {
        {&entry::kSalesReturnKind, "B7", "04/27", "01/26", "62", "55", "1X10"},
        // never sold in that batch to this customer: the boxes stay as typed
        {&entry::kSalesReturnKind, "B8", "12/30", "06/25", "9", "8", "TYPED"},
        {&entry::kSalesReturnKind, "B9", "12/30", "06/25", "9", "8", "TYPED"},
        {&entry::kPurchaseKind, "B7", "12/30", "06/25", "9", "8", "TYPED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(entry::kindWindowName(*c.kind)) + " " + c.batch);
        LineHolder holder(*c.kind);
        // The 1 is the line number counted from 1, so it means lines[0]. The starting values
        // differ from those of the sales, so a box left as typed can be told from a filled one.
        ui::BatchDialog* d = ui::BatchDialog::open(
            ui::BatchDialog::Form::Line, {&holder, &holder, 1}, {},
            {QString(), QStringLiteral("12/30"), QStringLiteral("06/25"), QStringLiteral("9"),
             QStringLiteral("8"), QStringLiteral("TYPED")});
        waitActive(d);
        ASSERT_EQ(focused()->objectName(), "TXTBATCH");
        type(QString::fromLatin1(c.batch));
        // Leaving the batch box with Return sets off the lookup, so the other boxes are read after
        // this key.
        press(Qt::Key_Return);
        EXPECT_EQ(focused()->objectName(), "TXTEXPIRY");
        EXPECT_EQ(d->controls().batch.text(), c.batch);
        EXPECT_EQ(d->controls().expiry.text(), c.expiry);
        EXPECT_EQ(d->controls().mrp.text(), c.mrp);
        EXPECT_EQ(d->controls().salePrice.text(), c.salePrice);
        EXPECT_EQ(d->controls().pack.text(), c.packing);
        EXPECT_EQ(d->controls().mfg.text(), c.mfg);
        EXPECT_TRUE(messages->entries().empty()) << "no message either way";
        // Closed within the pass, because the dialog works on a holder that is destroyed when the
        // pass ends.
        d->close();
    }
}

TEST_F(LineDialogWindows, TheOpeningStockFormCaptionsEachBoxByItsOwnFieldAndItsStockWhitensAsTyped)
{
    // The settings are written before the dialog opens. The caption numbers do not follow the
    // order of the boxes: field 1 belongs to the MRP and field 4 to the batch, so captions
    // assigned simply from top to bottom would fail.
    auto& g = test::settings();
    g.D_ST_AD_SALE = 1;
    g.D_OTH_FLD1 = QStringLiteral("MRP");
    g.D_OTH_FLD2 = QStringLiteral("SALE PRICE");
    g.D_OTH_FLD3 = QStringLiteral("STOCK QTY");
    g.D_OTH_FLD4 = QStringLiteral("BATCH NO");
    g.D_OTH_FLD5 = QStringLiteral("EXPIRY DATE");
    g.D_OTH_FLD6 = QStringLiteral("MFG DATE");
    g.D_OTH_FLD7 = QStringLiteral("PACKING SIZE");
    LineHolder holder(entry::kPurchaseKind);
    ui::BatchDialog* d =
        ui::BatchDialog::open(ui::BatchDialog::Form::OpeningStock, {&holder, &holder, 1}, {});
    waitActive(d);
    EXPECT_EQ(d->objectName(), "FRMBATCH_S");
    const ui::BatchDialog::Controls c = d->controls();
    // The stock box and its caption are pointers, because the form for a line has neither and
    // gives null for both. They are checked before use.
    ASSERT_NE(c.stock, nullptr);
    ASSERT_NE(c.stockCaption, nullptr);
    const std::pair<const QLabel*, const char*> captions[] = {
        {&c.batchCaption, "BATCH NO"},       {&c.expiryCaption, "EXPIRY DATE"},
        {&c.mfgCaption, "MFG DATE"},         {&c.mrpCaption, "MRP"},
        {&c.salePriceCaption, "SALE PRICE"}, {c.stockCaption, "STOCK QTY"},
        {&c.packCaption, "PACKING SIZE"}};
    for (const auto& [label, caption] : captions)
        EXPECT_EQ(label->text(), caption) << label->objectName().toStdString();
    EXPECT_EQ(c.packCaption.objectName(), "LBL7") << "the seventh row's";
    QLineEdit* stock = c.stock;
    // The colour is read once on focus and once after a single typed character, while the box
    // still has the focus, so the change to white is due to the typing.
    stock->setFocus();
    EXPECT_EQ(ui::FocusPaint::colour(stock), ui::kFocusColour);
    type(QStringLiteral("5"));
    EXPECT_EQ(ui::FocusPaint::colour(stock), QColor(Qt::white)) << "white as soon as it changes";
}

TEST_F(LineDialogWindows, ANewBatchStartsFromTheLinesBatchButTheSalesStartsEmpty)
{
    // The same line goes through both kinds. The purchase carries P9, 03/29 and 75 over into the
    // form, while the sale leaves these three boxes empty.
    for (const entry::DocKind* kind : {&entry::kPurchaseKind, &entry::kSaleKind}) {
        SCOPED_TRACE(entry::kindWindowName(*kind));
        LineHolder holder(*kind);
        // A reference into the holder's document, filled before the pick list opens, since the
        // form takes its starting values from this line.
        entry::Line& pen = holder.doc.lines[0];
        pen.BATCH = QStringLiteral("P9");
        pen.EXP_DT = QStringLiteral("03/29");
        pen.MRP = 75;
        ui::PickBatchDialog* pick = ui::PickBatchDialog::open({&holder, &holder, 1}, {});
        ASSERT_NE(pick, nullptr) << "Pen has its batch B1 in stock";
        // The click opens the form without returning it, so it is found by type afterwards.
        QTest::mouseClick(&pick->controls().addNew, Qt::LeftButton);
        auto* batch = ui::Windows::find<ui::BatchDialog>();
        ASSERT_NE(batch, nullptr);
        const bool sale = kind == &entry::kSaleKind;
        EXPECT_EQ(batch->controls().batch.text(), sale ? "" : "P9");
        EXPECT_EQ(batch->controls().expiry.text(), sale ? "" : "03/29");
        EXPECT_EQ(batch->controls().mrp.text(), sale ? "" : "75");
        batch->close();
    }
}

// ADD NEW BATCH leads every entry window's line to the batch and expiry dialog, which takes
// the batch and goes on to the price; only where the settings keep the batches' opening stock
// does it open the opening-stock form with its stock box.
TEST_F(LineDialogWindows, AddNewBatchOpensTheBatchDialogUnlessBatchOpeningsAreKept)
{
    const entry::DocKind* kinds[] = {&entry::kSaleKind,        &entry::kPurchaseKind,
                                     &entry::kSalesReturnKind, &entry::kPurchaseReturnKind,
                                     &entry::kStockInKind,     &entry::kStockOutKind};
    // Two settings times six kinds make 12 passes. The setting is written before the pick list
    // opens, and it alone decides which form is expected.
    for (const qint16 keptOpenings : {0, 1}) {
        test::settings().D_ST_AD_SALE = keptOpenings;
        for (const entry::DocKind* kind : kinds) {
            SCOPED_TRACE(std::string(entry::kindWindowName(*kind)) + " " +
                         std::to_string(keptOpenings));
            LineHolder holder(*kind);
            ui::PickBatchDialog* pick = ui::PickBatchDialog::open({&holder, &holder, 1}, {});
            ASSERT_NE(pick, nullptr);
            QTest::mouseClick(&pick->controls().addNew, Qt::LeftButton);
            auto* batch = ui::Windows::find<ui::BatchDialog>();
            ASSERT_NE(batch, nullptr);
            waitActive(batch);
            // The pick list has to be gone once the form is open, so that the line is not being
            // edited by two dialogs.
            EXPECT_EQ(ui::Windows::find<ui::PickBatchDialog>(), nullptr);
            if (keptOpenings) {
                EXPECT_EQ(batch->objectName(), "FRMBATCH_S");
                // The opening-stock form is checked by its name alone. The steps that follow
                // belong to the other form, so the pass ends here.
                batch->close();
                continue;
            }
            EXPECT_EQ(batch->objectName(), "FRMBATCH");
            EXPECT_EQ(batch->controls().stock, nullptr);
            EXPECT_EQ(batch->controls().stockCaption, nullptr);
            EXPECT_EQ(batch->controls().packCaption.objectName(), "LBL6") << "no seventh row";
            ASSERT_EQ(focused()->objectName(), "TXTBATCH");
            // Cleared first, so that the typed text is the whole value of the box.
            qobject_cast<QLineEdit*>(focused())->clear();
            type(QStringLiteral("NB1"));
            // One Return for each of the six boxes from batch to packing. The last one writes the
            // batch into the line, closes the form and opens the price dialog.
            for (int box = 0; box < 6; ++box)
                press(Qt::Key_Return);
            EXPECT_EQ(holder.doc.lines[0].BATCH, "NB1");
            EXPECT_EQ(ui::Windows::find<ui::BatchDialog>(), nullptr);
            EXPECT_NE(ui::Windows::find<ui::PriceDiscountDialog>(), nullptr) << "on to the price";
            // The price dialog still refers to this pass's holder, so it is closed before the
            // holder goes out of scope. It also keeps the next pass's lookups from finding an old
            // window.
            ui::Windows::closeAll();
        }
    }
}

TEST_F(LineDialogWindows, TheBatchListNamesTheItemOfTheLineItWasOpenedFor)
{
    LineHolder holder(entry::kPurchaseKind);
    ui::PickBatchDialog* pick = ui::PickBatchDialog::open({&holder, &holder, 1}, {});
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->controls().item.text(), " ITEM : Pen");
}

// The batch list of a line and the stock list of every item open together: each has a bar of
// its own, and Enter takes the row of its own bar whatever the other's did.
TEST_F(LineDialogWindows, EachBatchListTakesTheRowOfItsOwnBar)
{
    // Gives Pen a second batch, so the line's list has a row to move down to.
    batch(QStringLiteral("Pen"), QStringLiteral("B2"), 40);
    struct Case {
        bool movePick;          // the bar moved down one row: the line's list, or the stock list
        const char* lineBatch;  // Enter on the line's list (B1, B2)
        const char* stockItem;  // Enter on the stock list (Book B1, Ink B1, Pen B1, Pen B2)
        const char* stockBatch;
    };
    // In the first case the stock list's bar moves from Book B1 to Ink B1 and the line's list
    // stays on B1. In the second the line's list moves to B2 and the stock list stays on Book B1.
    // A shared bar would make one of the two go wrong.
    for (const Case& c : {Case{false, "B1", "Ink", "B1"}, Case{true, "B2", "Book", "B1"}}) {
        SCOPED_TRACE(c.movePick ? "the line's list moved" : "the stock list moved");
        LineHolder holder(entry::kPurchaseKind);
        ui::PickBatchDialog* pick = ui::PickBatchDialog::open({&holder, &holder, 1}, {});
        ASSERT_NE(pick, nullptr);
        ui::Grid* pickGrid = &pick->controls().grid;
        ui::StockPickList* stock = ui::StockPickList::open(ui::StockPickList::Scope::AllItems);
        ui::Grid* stockGrid = &stock->controls().grid;
        // The key goes to one grid, and Enter is then pressed in both, so the grid that was not
        // moved is tested too.
        QTest::keyClick(c.movePick ? pickGrid : stockGrid, Qt::Key_Down);
        QTest::keyClick(stockGrid, Qt::Key_Return);
        ui::ReportWindow* ledger = ui::ReportWindow::find(QStringLiteral("FRMSTLED_B"));
        ASSERT_NE(ledger, nullptr) << "the stock list opens the batch ledger";
        // Compared by its start, because the label may go on after the item and batch.
        EXPECT_TRUE(
            ledger->label(QStringLiteral("LBLHD2"))
                ->text()
                .startsWith(QStringLiteral(" ITEM : %1   BATCH NO.  %2 ")
                                .arg(QLatin1String(c.stockItem), QLatin1String(c.stockBatch))))
            << ledger->label(QStringLiteral("LBLHD2"))->text().toStdString();
        // Pressed after the stock list has opened its ledger, so the line's list must still hold
        // its own row by then.
        QTest::keyClick(pickGrid, Qt::Key_Return);
        EXPECT_EQ(holder.doc.lines[0].BATCH, QString::fromLatin1(c.lineBatch));
        ui::Windows::closeAll();
    }
}

TEST_F(LineDialogWindows, ThePriceDialogsDiscountBoxKeepsItsColourWhenItHasTheFocus)
{
    LineHolder holder(entry::kSaleKind);
    ui::PriceDiscountDialog* d = ui::PriceDiscountDialog::open({&holder, &holder, 1}, {});
    waitActive(d);
    QLineEdit* discount = &d->controls().discount;
    // The expected value is taken from the dialog itself, before the test moves the focus, so no
    // particular colour is fixed here.
    const QColor before = ui::FocusPaint::colour(discount);
    QLineEdit* scheme = &d->controls().scheme1;
    // The scheme box is the counterpart: it takes the focus colour and goes back to white on
    // leaving, which shows that the painting works and the discount box is an exception to it.
    scheme->setFocus();
    EXPECT_EQ(ui::FocusPaint::colour(scheme), ui::kFocusColour);
    discount->setFocus();
    EXPECT_EQ(ui::FocusPaint::colour(discount), before);
    EXPECT_EQ(ui::FocusPaint::colour(scheme), QColor(Qt::white));
}

// Batch stock that cannot be read is no "none in stock": the batch pick offers no new batch over
// it, the stock lists list none of it, and each says why once.
TEST_F(LineDialogWindows, BatchStockThatCannotBeReadIsToldAndNoneOfItOffered)
{
    batch(QStringLiteral("Pen"), QStringLiteral("B2"), 40);  // the last row, of the line's Pen
    LineHolder holder(entry::kSaleKind);
    // Reads a cell of the first listed row. A list that was not opened and a list without rows
    // both count as offering nothing.
    const auto gridText = [](const ui::StockPickList* list) {
        return list ? list->controls().grid.text(1, 2) : QString();
    };
    struct Case {
        const char* what;
        // Opens the window and returns a text that is empty when no stock is offered. The same
        // call serves for the failing read and for the good one after it.
        std::function<QString()> open;  // what the window then offers of the stock
    };
    const Case cases[] = {
        {"the batch pick",
         [&] {
             const ui::PickBatchDialog* pick = ui::PickBatchDialog::open({&holder, &holder, 1}, {});
             // Either window counts as an offer, so the empty result proves that neither the pick
             // list nor the form for a new batch was opened.
             return QString(pick ? "a batch to pick" : "") +
                    (ui::Windows::find<ui::BatchDialog>() ? "a new batch" : "");
         }},
        {"every product's batches",
         [&] { return gridText(ui::StockPickList::open(ui::StockPickList::Scope::AllItems)); }},
    };
    // Two kinds of failure times two windows make four passes. In the part-way failure some rows
    // have already been read, and these must not be offered either.
    for (const bool partWay : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (partWay ? ", failing part way" : ", missing"));
            messages->clear();
            QString offered;
            {
                // The table is hidden just for this block, so it is readable again when the window
                // is opened a second time below.
                HiddenTable hidden(file, "SCHEEMS", true, partWay);
                offered = c.open();
            }
            EXPECT_EQ(offered, "");
            const QStringList told = messages->texts();
            // A fatal check, because the next line reads the first entry. Exactly one text means
            // that the failure was told and not repeated.
            ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
            // The fixed sentence must be followed by a line break, after which the rest of the
            // message is left unchecked.
            EXPECT_TRUE(told[0].startsWith(QString::fromLatin1(books::kStockUnreadable) + u'\n'))
                << told[0].toStdString();
            ui::Windows::closeAll();
            // The windows of the failed attempt are really deleted before the next opening, so the
            // lookup by type cannot find one of them.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The counter-check: with the table back the same call must offer something, so the
            // empty result above came from the failed read and has not been kept.
            EXPECT_NE(c.open(), "") << "read whole again";
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

}  // namespace
}  // namespace lekha::test
