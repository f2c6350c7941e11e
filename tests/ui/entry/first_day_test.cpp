// A shop's first day on a data file the program made at its own first start, typed by keys
// alone: a scanned code in every entry window, a batch without a price, the payment boxes and
// grids, a receipt and the batch captions of the new file, and boxes a screen reader can name.
#include "engine/entry/entry_lists.h"
#include "engine/entry/order_kind.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "engine/masters/product.h"
#include "engine/shell/startup.h"
#include "print/engine/paginator.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "support/deleted_masters.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/batch_dialog.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/order_window.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"
#include "ui/vouchers/voucher_window.h"

#include <QAccessible>
#include <QLabel>
#include <QRadioButton>

#include <functional>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

// Drives the entry, order and voucher windows against a data file that has only been through its
// own start-up. The constructor runs that start-up, makes the session an administrator's and
// stores three products at price 50. The tests then work on the settings the start-up left, apart
// from the few they set themselves. Most put the focus on a cell or box, send keys or a scan to
// the active window, and read back the cells, the messages shown or the document the window holds.
// Tests that open windows in a loop close them all at the end of each round, so every round begins
// on a new window.
class FirstDay : public EntryWindowTest {
protected:
    FirstDay()
    {
        // What the main window's start-up reads from the new file, and nothing set by hand.
        QSqlDatabase db = file.db();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor. A failed start-up is therefore reported and the
        // constructor runs on.
        EXPECT_TRUE(shell::runStartUp(db).ok());
        test::session().USER_TYPE = QStringLiteral("ADM");
        addProduct("1", "PARACETAMOL 500");
        addProduct("2", "SOAP BAR");
        addProduct("890123", "TOOTH PASTE");
    }
    // Stores a product through the product master's own save, with the price as text, as the entry
    // holds it. A failed save ends this helper only, so the test still runs, without that product.
    // The name hides any inherited or free addProduct inside this fixture and its tests.
    static void addProduct(const char* code, const char* name)
    {
        masters::ProductEntry e = product(QString::fromLatin1(code), QString::fromLatin1(name));
        e.price = QStringLiteral("50");
        const masters::ProductResult r = masters::saveProduct(test::workingBooks(), e);
        ASSERT_EQ(r.outcome, masters::Outcome::Done) << r.message.toStdString();
    }
};

TEST_F(FirstDay, TheNewFileStoresWhatItsFirstDayNeeds)
{
    const auto& g = test::settings();
    EXPECT_EQ(g.SC_V_REC_YN, "A");
    EXPECT_EQ(g.D_TAX_AFD, 1) << "a GST invoice taxes the value after its discount";
    // These seven captions come back in the batch tests below: the pick list heads its columns
    // with them in this order, and the batch dialog labels its boxes with six of them.
    EXPECT_EQ(QStringList({g.D_OTH_FLD1, g.D_OTH_FLD2, g.D_OTH_FLD3, g.D_OTH_FLD4, g.D_OTH_FLD5,
                           g.D_OTH_FLD6, g.D_OTH_FLD7}),
              QStringList({"MRP", "SALE PRICE", "STOCK QTY", "BATCH NO", "EXPIRY DATE", "MFG DATE",
                           "PACKING SIZE"}));
}

TEST_F(FirstDay, ALocalGstSalePrintsTheCgstAndSgstOfEachRateWithTheHsn)
{
    EXPECT_EQ(test::settings().RPT_NO, 4);
    EXPECT_EQ(test::settings().D_ST_AD_SALE, 0);
    print::PrintInput in;
    in.books = test::workingBooks();
    in.settings = print::BillPrintSettings::fromSettings(settings());
    in.company = print::CompanyLines::fromSession(session(), settings());
    in.doc.header.number = 1;
    in.doc.header.date = QDate(2024, 6, 15);
    in.doc.header.saleType = QStringLiteral("SGST");
    in.doc.party.name = QStringLiteral("CASH");
    for (const auto& [item, hsn, rate] : {std::tuple{"PARACETAMOL 500", "30049099", 12.0},
                                          std::tuple{"SOAP BAR", "34011190", 18.0}}) {
        entry::Line l;
        l.ITEM = QString::fromLatin1(item);
        l.HSN_CODE = QString::fromLatin1(hsn);
        l.QTY = 2;
        l.BFD_RATE = 50;
        l.TAXP = l.IGST_RATE = rate;
        l.CGST_RATE = l.SGST_RATE = rate / 2;
        l.IST_UNIT = QStringLiteral("NOS");
        l.d_pd_ty = QStringLiteral("Y");
        // Nothing goes through a window here, so the line has to be priced by hand before it joins
        // the document. The rules take the file's own D_TAX_AFD, where storeDocument passes a
        // fixed 0.
        entry::priceLine(l, entry::pricingRules(entry::kSaleKind, in.doc.header.saleType,
                                                test::settings().D_TAX_AFD));
        in.doc.lines.push_back(l);
    }
    // Runs once all the lines are in, as it works on the whole document. Any value it returns
    // stops the test before a bill is laid out.
    ASSERT_EQ(entry::calculate(in.doc, entry::kSaleKind), std::nullopt);
    const std::optional<print::BillPrint> p = print::saleBillPrint(in);
    ASSERT_TRUE(p && p->ok());
    // A new file keeps no lines per page (dbDl 0): the bill runs page by page on the same
    // design.
    EXPECT_EQ(p->layout.layout().name, "RPTZORMW_DIS");
    // The bill is paginated and its words read back, so the check is on what reaches the paper.
    // Each word may stand anywhere in the print; neither its place nor its count is tested.
    const std::vector<PdfWord> words = printedWords(print::paginate(p->layout, p->lines));
    for (const char* word : {"CGST", "SGST", "30049099", "34011190"})
        EXPECT_TRUE(printsWord(words, QString::fromLatin1(word))) << word;
}

TEST_F(FirstDay, AScannedCodeTakesItsProductInEveryEntryWindow)
{
    for (const EntryWindow& c : kEntryWindows) {
        for (const char* selection : {"Option1", "Option2"}) {  // Barcode, Manual
            SCOPED_TRACE(std::string(c.window) + " " + selection);
            for (const auto& [code, name] :
                 {std::pair{"2", "SOAP BAR"}, std::pair{"890123", "TOOTH PASTE"},
                  std::pair{"1", "PARACETAMOL 500"}}) {
                // A fresh window for each code keeps row 1 empty for every scan. activate has to
                // come first, since find, onItems and scan below all work on the active window.
                activate(c.open());
                find<QRadioButton>(selection)->setChecked(true);
                onItems(1, 1);
                // scan works out each key from the character's digit value, so the codes used here
                // must be digits only.
                scan(window, QString::fromLatin1(code));
                EXPECT_EQ(cell(1, 1), QString::fromLatin1(name)) << code;
                ui::Windows::closeAll();
            }
        }
    }
}

TEST_F(FirstDay, ABatchWithoutASalePriceIsPricedAtTheMastersPrice)
{
    // A purchase line without batch data leaves SOAP BAR a batch row with no sale price.
    storeDocument(entry::kPurchaseKind, todays(1, QStringLiteral("CASH"),
                                               {typedLine(QStringLiteral("SOAP BAR"), 10, 30)}));
    // The premise of the test: the stored batch has no price of its own. A NULL would pass as
    // well, since it converts to 0.
    ASSERT_EQ(
        file.scalar("SELECT SALE_PRICE FROM \"4SCHEEMS\" WHERE SG_NAME = 'SOAP BAR'").toDouble(),
        0);
    // With 1, Enter on UNIT opens the batch list; with 0 it would go to the price dialog, as
    // adminTypesLines sets it.
    test::settings().D_batch_w_s = 1;
    for (const bool newBatch : {false, true}) {
        SCOPED_TRACE(newBatch ? "a new batch typed without a price" : "the stored batch picked");
        auto* sale = openEntry<ui::SaleWindow>();
        onItems(1, 1);
        scan(sale, QStringLiteral("2"));
        ASSERT_EQ(cell(1, 1), "SOAP BAR");
        onItems(1, 4);
        keys(QStringLiteral("2\n\n"));  // QTY., then UNIT: the batch list
        auto* pick = opened<ui::PickBatchDialog>();
        ASSERT_NE(pick, nullptr);
        auto* batches = pick->findChild<ui::Grid*>(QStringLiteral("MF2"));
        QStringList headings;
        // Columns 2 to 8 match D_OTH_FLD1 to D_OTH_FLD7, each column one ahead of its field:
        // column 4 shows STOCK QTY, the text of D_OTH_FLD3.
        for (int col = 2; col <= 8; ++col)
            headings << batches->text(0, col);
        EXPECT_EQ(headings, QStringList({"MRP", "SALE PRICE", "STOCK QTY", "BATCH NO",
                                         "EXPIRY DATE", "MFG DATE", "PACKING SIZE"}));
        if (newBatch) {
            QTest::mouseClick(pick->findChild<QPushButton*>(QStringLiteral("CMDRP")),
                              Qt::LeftButton);
            auto* batch = opened<ui::BatchDialog>();
            ASSERT_NE(batch, nullptr);
            batch->findChild<QLineEdit*>(QStringLiteral("TXTBATCH"))->setText("B9");
            enters(6);  // through the batch's boxes: the packing's Enter finishes it
        } else {
            QTest::keyClick(batches, Qt::Key_Return);
        }
        // Both ways through the batch end in the price dialog. The 50 it offers is the product
        // master's price, not the 30 the purchase was entered at.
        ASSERT_NE(opened<ui::PriceDiscountDialog>(), nullptr);
        EXPECT_EQ(qobject_cast<QLineEdit*>(focus())->text(), "50");
        enters(4);  // price, scheme and discount as they stand
        EXPECT_EQ(sale->document().lines[0].BFD_RATE, 50);
        EXPECT_EQ(sale->document().lines[0].AMOUNT, 100);
        ui::Windows::closeAll();
    }
}

TEST_F(FirstDay, TypingIntoAFilledPaymentBoxReplacesWhatItShows)
{
    auto* purchase = openEntry<ui::PurchaseWindow>();
    ctl().payMode->setFocus();
    keys(QStringLiteral("c\n"));
    EXPECT_EQ(ctl().payMode->text(), "CASH");
    ASSERT_EQ(focusName(), "TXTPAYMENT");
    EXPECT_EQ(ctl().paid->text(), "0.00");
    // The box already shows 0.00. Keys added behind that text would give 0.001000, which reads as
    // a tenth of a paisa instead of a thousand rupees, so the first key has to replace what is
    // there.
    keys(QStringLiteral("1000"));
    EXPECT_EQ(ctl().paid->text(), "1000");

    // A figure that would be read as another one is refused, and nothing is offered for saving.
    ctl().paid->setText(QStringLiteral("0.001000"));
    // The joined text is set directly, since typing no longer produces it, and Enter puts it to
    // the box's check. The single message expected below also shows that no question about saving
    // followed.
    enter();
    EXPECT_EQ(shown(), QStringList{"The PAYMENT box holds \"0.001000\": an amount has at most two "
                                   "decimals (paise)."});
    EXPECT_EQ(focusName(), "TXTPAYMENT");
    keys(QStringLiteral("500"));
    EXPECT_EQ(ctl().paid->text(), "500") << "the refused text is typed over";
    // The refused figure left no payment in the document, and the 500 has only been typed, not
    // taken with Enter.
    EXPECT_TRUE(purchase->document().payments.empty());
}

TEST_F(FirstDay, CAndEnterInTheSalesPaymentGridTakesCash)
{
    openEntry<ui::SaleWindow>();
    onCell(saleCtl().payments, 1, 1);
    keys(QStringLiteral("c\n"));
    // No payment type exists in the new file, yet the sale takes the CASH account without a
    // message. The same keys in a receipt's grid, in the next test, are answered with one.
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(cell(saleCtl().payments, 1, 1), "CASH");
    EXPECT_EQ(cell(saleCtl().payments, 1, 3), "Cash in Hands");
}

TEST_F(FirstDay, AReceiptPicksACustomerAndAsksForAPaymentTypeByName)
{
    addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    activate(ui::VoucherWindow::open(VoucherKindId::Receipt));
    box("TXTNAME")->setFocus();
    keys(QStringLiteral("rav\n"));
    EXPECT_EQ(box("TXTNAME")->text(), "RAVI STORES");
    ASSERT_EQ(focusName(), "MF2");
    keys(QStringLiteral("c\n"));
    EXPECT_EQ(shown(), QStringList{"NO PAYMENT TYPE IS MADE YET: ADD ONE FROM Master > PAYMENT "
                                   "TYPE > ADD"});
}

// A pick list with nothing in it is not shown: the key that would open it says which master
// fills it, once, in every entry and voucher window of a new data file.
TEST_F(FirstDay, AnEmptyPickListSaysWhichMasterFillsIt)
{
    // The products the constructor stored would fill List1, and the message under test appears
    // only for an empty list.
    test::deleteProducts();
    test::deleteCodes(masters::CodeMaster::District);
    addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    const QString noProducts = QString::fromLatin1(entry::kNoProducts);
    const QString noSundries = QString::fromLatin1(entry::kNoSundries);
    const QString noTypes =
        QStringLiteral("NO PAYMENT TYPE IS MADE YET: ADD ONE FROM Master > PAYMENT TYPE > ADD");
    // One grid of one window, with the list its keys would open and the message expected instead.
    // The window's name is a std::string because the voucher names are put together at run time,
    // and a pointer into such a temporary would dangle.
    struct Case {
        std::string window;
        std::function<QWidget*()> open;
        const char* grid;  // the grid whose first cell the keys reach
        bool partyFirst;   // a party taken before the grid takes keys
        const char* list;
        QString told;
    };
    std::vector<Case> cases;
    for (const EntryWindow& w : kEntryWindows) {
        cases.push_back({w.window, w.open, "MF2", false, "List1", noProducts});
        if (std::string(w.window) != "stock out")
            cases.push_back({w.window, w.open, "MF6", false, "SUNDLIST", noSundries});
    }
    // kind is captured by value, since the lambda is called in the later loop, after this one has
    // ended.
    for (const VoucherKindId kind :
         {VoucherKindId::Receipt, VoucherKindId::DebitNote, VoucherKindId::CreditNote})
        cases.push_back({"voucher " + std::to_string(int(kind)),
                         [kind] { return ui::VoucherWindow::open(kind); }, "MF2", true, "List1",
                         noTypes});
    for (const Case& c : cases) {
        // Enter alone and typed letters both ask for the list. The two letters must still give one
        // message, not one for each key.
        for (const char* keysTyped : {"\n", "ab"}) {
            SCOPED_TRACE(c.window + " " + c.grid + " " + keysTyped);
            QWidget* w = c.open();
            activate(w);
            // A window without this button gives a null pointer and is left as it opened.
            if (auto* manual = w->findChild<QRadioButton*>("Option2"))
                manual->setChecked(true);  // the product list rather than the scanned code
            if (c.partyFirst) {
                box("TXTNAME")->setFocus();
                keys(QStringLiteral("rav\n"));
            }
            // Cleared after the window is open and the party taken, so that only messages caused
            // by the keys below are counted.
            messages->clear();
            onCell(c.grid, 1, 1);
            keys(QString::fromLatin1(keysTyped));
            EXPECT_EQ(shown(), QStringList{c.told});
            EXPECT_FALSE(list(c.list)->isVisible());
            ui::Windows::closeAll();
        }
    }

    // The order window's product and staff lists.
    activate(ui::OrderWindow::open(entry::kOrderKind));
    messages->clear();
    onCell("MF2", 1, 1);
    keys(QStringLiteral("ab"));
    EXPECT_EQ(shown(), QStringList{noProducts});
    EXPECT_FALSE(list("List1")->isVisible());
    messages->clear();
    // In the order window this box looks up staff, not a party, so it has its own message and its
    // own list.
    box("TXTNAME")->setFocus();
    keys(QStringLiteral("ab"));
    EXPECT_EQ(shown(), QStringList{QString::fromLatin1(entry::kNoStaff)});
    EXPECT_FALSE(list("wlist")->isVisible());
}

TEST_F(FirstDay, TheBatchDialogShowsItsCaptions)
{
    // A product without opening stock has no batch row to pick; billed beyond the stock.
    masters::ProductEntry e = product(QStringLiteral("3"), QStringLiteral("NOTE BOOK"));
    e.opStock = QStringLiteral("0");
    ASSERT_EQ(masters::saveProduct(test::workingBooks(), e).outcome, masters::Outcome::Done);
    test::settings().d_n_stock_bill = 1;
    auto* sale = openEntry<ui::SaleWindow>();
    onItems(1, 1);
    scan(sale, QStringLiteral("3"));
    test::settings().D_batch_w_s = 1;
    onItems(1, 4);
    keys(QStringLiteral("1\n\n"));  // no batch yet: the batch dialog itself
    auto* batch = opened<ui::BatchDialog>();
    ASSERT_NE(batch, nullptr);
    QStringList captions;
    for (const char* name : {"LBL1", "LBL2", "LBL3", "LBL4", "LBL5", "LBL6"})
        captions << batch->findChild<QLabel*>(QString::fromLatin1(name))->text();
    // The same texts as the stored captions in another order, without STOCK QTY: LBL1 to LBL3 show
    // D_OTH_FLD4 to D_OTH_FLD6, LBL4 and LBL5 show D_OTH_FLD1 and D_OTH_FLD2, and LBL6 shows
    // D_OTH_FLD7.
    EXPECT_EQ(captions, QStringList({"BATCH NO", "EXPIRY DATE", "MFG DATE", "MRP", "SALE PRICE",
                                     "PACKING SIZE"}));
}

TEST_F(FirstDay, AGridsCellEditorIsNamedByItsColumn)
{
    auto* sale = openEntry<ui::SaleWindow>();
    onItems(1, 1);
    scan(sale, QStringLiteral("2"));
    onItems(1, 4);
    // No Enter follows, so the cell's editor stays open and keeps the focus while its name is
    // read.
    keys(QStringLiteral("3"));
    ASSERT_EQ(focusName(), "Text2");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(focus())->text(QAccessible::Name), "QTY.");
    onCell(saleCtl().payments, 1, 1);
    keys(QStringLiteral("c"));
    ASSERT_EQ(focusName(), "TEXT10");
    // Compared with the heading in row 0 of the same column, so the test holds whatever that
    // heading says.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(focus())->text(QAccessible::Name),
              cell(saleCtl().payments, 0, 1));
}

TEST_F(FirstDay, EveryBoxOfTheEntryAndVoucherWindowsHasAnAccessibleName)
{
    const std::vector<std::function<QWidget*()>> windows = {
        [] { return ui::SaleWindow::open(); },
        [] { return ui::PurchaseWindow::open(); },
        [] { return ui::SalesReturnWindow::open(); },
        [] { return ui::PurchaseReturnWindow::open(); },
        [] { return ui::StockJournalInWindow::open(); },
        [] { return ui::StockOutWindow::open(); },
        [] { return ui::VoucherWindow::open(VoucherKindId::Payment); },
        [] { return ui::VoucherWindow::open(VoucherKindId::Receipt); },
        [] { return ui::VoucherWindow::open(VoucherKindId::Journal); },
        [] { return ui::VoucherWindow::open(VoucherKindId::Contra); },
        [] { return ui::VoucherWindow::open(VoucherKindId::DebitNote); },
        [] { return ui::VoucherWindow::open(VoucherKindId::CreditNote); },
    };
    for (const auto& open : windows) {
        QWidget* w = open();
        activate(w);
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            // Hidden boxes, such as cell editors not yet opened, are passed over, as are the line
            // edits Qt makes inside its own widgets, whose names begin with qt_.
            if (!box->isVisible() || box->objectName().startsWith(QLatin1String("qt_")))
                continue;
            EXPECT_FALSE(box->objectName().isEmpty()) << w->objectName().toStdString();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
            ASSERT_NE(a, nullptr);
            // Trimmed first, so a name made only of spaces counts as none.
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
                << w->objectName().toStdString() << " " << box->objectName().toStdString();
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
