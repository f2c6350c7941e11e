// The one-payment-box entry window on each of its kinds: what each frame shows, which settings
// it reads, where the date box leads, and the party's mobile number and serials following the
// party on the sales return.
#include "engine/entry/doc_kinds.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

#include "print/fills/invoice_style.h"
#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/kit/grid.h"
#include "ui/masters/account_master_window.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::test {
namespace {

class OneBoxFrames : public EntryWindowTest {
protected:
    QWidget* window = nullptr;

    OneBoxFrames()
    {
        {
            masters::Account a =
                newAccount(QStringLiteral("GUPTA TRADERS"), QStringLiteral("Sundry Creditors"));
            a.add1 = QStringLiteral("GUPTA LANE");
            a.mobile = QStringLiteral("9876500001");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        {
            masters::Account a =
                newAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
            a.add1 = QStringLiteral("RAVI HOUSE");
            a.mobile = QStringLiteral("9876543210");
            a.OP_BAL = 0;
            a.OP_BAL_CR = 0;
            storeAccount(a);
        }
        addCodes(masters::CodeMaster::SaleType, {"GST PURCHASE"});
        addStockProduct("Rice", 50);
        // The purchase's fixed supplier and type, which no return reads.
        auto& g = test::settings();
        g.d_PUR_FIX = 1;
        g.d_PUR_N_FIX = QStringLiteral("GUPTA TRADERS");
        g.d_PUR_TY_FIX = 1;
        g.d_PUR_TY_N_FIX = QStringLiteral("GST PURCHASE");
    }
    bool shownOnWindow(const char* name) const
    {
        auto* w = find<QWidget>(name);
        return w && w->isVisible();
    }
};

TEST_F(OneBoxFrames, EachKindShowsItsOwnBoxesAndReadsOnlyItsOwnSettings)
{
    struct Case {
        const char* name;
        QWidget* (*open)();
        const char* typeCaption;
        // Frame3 ("SELECT CODE FROM") and Frame2 ("SELECTION TYPE"), which the purchase
        // never shows: its items are always taken as by "Barcode".
        bool partyBill, messageBox, codeFrom, selectionType, fixed;
        const char* afterDate;
    };
    const Case cases[] = {
        {"purchase", [] { return static_cast<QWidget*>(ui::PurchaseWindow::open()); }, "PUR. TYPE",
         true, false, true, false, true, "MF2"},
        {"sales return", [] { return static_cast<QWidget*>(ui::SalesReturnWindow::open()); },
         "Sale Ret. Type", false, true, true, true, false, "TXTCODE"},
        {"purchase return", [] { return static_cast<QWidget*>(ui::PurchaseReturnWindow::open()); },
         "Pur. Ret. Type", false, false, false, false, false, "TXTCODE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = c.open();
        activate(window);
        EXPECT_EQ(oneBoxCtl().typeCaption->text(), c.typeCaption);
        EXPECT_EQ(shownOnWindow("TXTCHQDD"), c.partyBill);
        EXPECT_EQ(
            shownOnWindow("Label10") && oneBoxCtl().partyBillCaption->text() == "PARTY BILL NO",
            c.partyBill);
        for (const char* name : {"TXT_MOB", "TXT_MSG", "SEND", "cmd_clear"})
            EXPECT_EQ(shownOnWindow(name), c.messageBox) << name;
        if (c.messageBox) {
            EXPECT_EQ(ctl().sms.send->text(), "SEND SMS");
            EXPECT_EQ(ctl().sms.clear->text(), "CLEAR MESSAGE BOX");
        }
        EXPECT_EQ(shownOnWindow("Frame3"), c.codeFrom);
        EXPECT_EQ(shownOnWindow("Frame2"), c.selectionType);
        EXPECT_EQ(ctl().party.name->text(), c.fixed ? "GUPTA TRADERS" : "");
        EXPECT_EQ(ctl().type->text(), c.fixed ? "GST PURCHASE" : "");
        ASSERT_EQ(focusName(), "txtdt");
        enter();
        EXPECT_EQ(focusName(), c.afterDate) << "Enter in the date box";
        ui::Windows::closeAll();
    }
}

// The help frame's first line, as each window words it: the breakage and expiry entry with
// one blank after ADD, the others with two.
TEST_F(OneBoxFrames, TheHelpFrameTellsTheSundryKeyInEachWindowsOwnWords)
{
    const struct {
        QWidget* (*open)();
        const char* help;
    } cases[] = {
        {[] { return static_cast<QWidget*>(ui::PurchaseWindow::open()); },
         "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY "},
        {[] { return static_cast<QWidget*>(ui::SalesReturnWindow::open()); },
         "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY "},
        {[] { return static_cast<QWidget*>(ui::StockOutWindow::open()); },
         "PRESS F3 TO ADD BILL SUNDRY  IN BILL SUNDRY "},
    };
    for (const auto& c : cases) {
        window = c.open();
        activate(window);
        EXPECT_EQ(caption("Label19"), c.help) << window->objectName().toStdString();
        EXPECT_EQ(oneBoxCtl().help->title(), "HELP");
        ui::Windows::closeAll();
    }
}

// A list or ledger hands a return's number over that nothing is stored under (deleted since):
// each return window says so in the words of its recall on being shown.
TEST_F(OneBoxFrames, AReturnHandedOverThatIsNotStoredIsToldInTheWindowsOwnWords)
{
    const struct {
        QWidget* (*open)();
        const char* told;
    } cases[] = {
        {[] { return static_cast<QWidget*>(ui::SalesReturnWindow::open(99)); },
         "SALES RETURN BILL_NO NOT FOUND  "},
        {[] { return static_cast<QWidget*>(ui::PurchaseReturnWindow::open(99)); },
         "PURCASE RETURN BILL_NO NOT FOUND  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        messages->clear();
        window = c.open();
        EXPECT_EQ(shown(), QStringList{c.told});
        ui::Windows::closeAll();
    }
}

// A new account saved in the account master that F3 opened comes back only into the party
// boxes of the windows the master serves: the purchase, both returns and the breakage entry.
// From the stock journal's party box, and from every payment-mode box, the master clears itself
// for the next account and stays open on its name box; the window's boxes stay as they were.
TEST_F(OneBoxFrames, ANewAccountComesBackOnlyIntoThePartyBoxesTheAccountMasterServes)
{
    struct Case {
        const char* name;
        QWidget* (*open)();
        const char* box;
        bool takenBack;
    };
    auto purchase = [] { return static_cast<QWidget*>(ui::PurchaseWindow::open()); };
    auto salesReturn = [] { return static_cast<QWidget*>(ui::SalesReturnWindow::open()); };
    auto purchaseReturn = [] { return static_cast<QWidget*>(ui::PurchaseReturnWindow::open()); };
    auto stockIn = [] { return static_cast<QWidget*>(ui::StockJournalInWindow::open()); };
    auto stockOut = [] { return static_cast<QWidget*>(ui::StockOutWindow::open()); };
    const Case cases[] = {
        {"purchase", purchase, "TXTNAME", true},
        {"purchase", purchase, "TXTPAYMOD", false},
        {"sales return", salesReturn, "TXTNAME", true},
        {"sales return", salesReturn, "TXTPAYMOD", false},
        {"purchase return", purchaseReturn, "TXTNAME", true},
        {"purchase return", purchaseReturn, "TXTPAYMOD", false},
        {"stock journal in", stockIn, "TXTNAME", false},
        {"stock journal in", stockIn, "TXTPAYMOD", false},
        {"breakage and expiry", stockOut, "TXTNAME", true},
        {"breakage and expiry", stockOut, "TXTPAYMOD", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.box);
        window = c.open();
        activate(window);
        const QString before = box(c.box)->text();
        box(c.box)->setFocus();
        key(Qt::Key_F3);
        const bool party = QLatin1String(c.box) == QLatin1String("TXTNAME");
        const QString name = QStringLiteral("NEW ACCOUNT %1").arg(++n);
        ASSERT_NO_FATAL_FAILURE(saveNewAccount(name, party ? "sun" : "bank acc"));
        EXPECT_FALSE(stored("AC_GROUP", name).isNull()) << "saved";
        auto* master = ui::Windows::find<ui::AccountMasterWindow>();
        if (c.takenBack) {
            EXPECT_TRUE(!master || !master->isVisible()) << "the master closes";
            activate(window);
            EXPECT_EQ(box(c.box)->text(), name);
            EXPECT_EQ(focusName(), "TXTAD1");
        } else {
            ASSERT_NE(master, nullptr);
            EXPECT_TRUE(master->isVisible()) << "the master stays open";
            EXPECT_EQ(master->findChild<QLineEdit*>("TXTCNAME")->text(), "");
            EXPECT_EQ(focusName(), "TXTCNAME");
            activate(window);
            EXPECT_EQ(box(c.box)->text(), before);
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(OneBoxFrames, EachReturnKeepsTheDateAndTheTypeForTheNextReturn)
{
    struct Case {
        const char* name;
        QWidget* (*open)();
    };
    const Case cases[] = {
        {"sales return", [] { return static_cast<QWidget*>(ui::SalesReturnWindow::open()); }},
        {"purchase return", [] { return static_cast<QWidget*>(ui::PurchaseReturnWindow::open()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = c.open();
        activate(window);
        ctl().type->setFocus();
        type("g");
        ASSERT_TRUE(ctl().types->isVisible());
        enter();
        ASSERT_EQ(ctl().type->text(), "GST PURCHASE");
        auto* w = static_cast<ui::OneBoxWindow*>(window);
        const QDate date = w->document().header.date;
        w->newDocument();
        EXPECT_EQ(ctl().type->text(), "GST PURCHASE");
        EXPECT_EQ(w->document().header.saleType, "GST PURCHASE");
        EXPECT_EQ(w->document().header.date, date);
        EXPECT_EQ(ctl().payMode->text(), "");
        ui::Windows::closeAll();
    }
}

// The clearing for the next document empties the party, the party bill, the payment and the
// lines; the code box, which it does not name, stands as it was (the order box of the breakage
// entry too).
TEST_F(OneBoxFrames, TheClearingForTheNextDocumentLeavesTheCodeBoxAsItStands)
{
    struct Case {
        const char* name;
        QWidget* (*open)();
        const char* code;
    };
    const Case cases[] = {
        {"purchase", [] { return static_cast<QWidget*>(ui::PurchaseWindow::open()); },
         "GUPTA TRADERS"},
        {"sales return", [] { return static_cast<QWidget*>(ui::SalesReturnWindow::open()); },
         "RAVI STORES"},
        {"purchase return", [] { return static_cast<QWidget*>(ui::PurchaseReturnWindow::open()); },
         "GUPTA TRADERS"},
        {"stock journal in", [] { return static_cast<QWidget*>(ui::StockJournalInWindow::open()); },
         "GUPTA TRADERS"},
        {"stock out", [] { return static_cast<QWidget*>(ui::StockOutWindow::open()); }, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = c.open();
        activate(window);
        ctl().code->setText(QString::fromLatin1(c.code));
        ctl().party.name->setText(QStringLiteral("SOMEONE"));
        static_cast<ui::OneBoxWindow*>(window)->newDocument();
        EXPECT_EQ(ctl().code->text(), c.code);
        EXPECT_EQ(ctl().party.name->text(), "");
        ui::Windows::closeAll();
    }
}

// A fixed party fills the name box when the window opens; the clearing after a save empties
// it for the next document, in each window that has such a setting.
TEST_F(OneBoxFrames, TheFixedPartyFillsTheNameOnOpeningAndTheClearingAfterASaveEmptiesIt)
{
    auto& g = test::settings();
    g.d_SALE_FIX = g.d_SALE_TY_FIX = 1;
    g.d_SALE_N_FIX = QStringLiteral("RAVI STORES");
    g.d_SALE_TY_N_FIX = QStringLiteral("BREAKAGE");
    g.D_CH_RM = 0;
    g.D_batch_w_s = 0;
    struct Case {
        const char* name;
        QWidget* (*open)();
        const char* party;
    };
    const Case cases[] = {
        {"purchase", [] { return static_cast<QWidget*>(ui::PurchaseWindow::open()); },
         "GUPTA TRADERS"},
        {"stock journal in", [] { return static_cast<QWidget*>(ui::StockJournalInWindow::open()); },
         "GUPTA TRADERS"},
        {"stock out", [] { return static_cast<QWidget*>(ui::StockOutWindow::open()); },
         "RAVI STORES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        masterOpeningsInBatchRows();
        window = c.open();
        activate(window);
        auto* w = static_cast<ui::OneBoxWindow*>(window);
        EXPECT_EQ(ctl().party.name->text(), c.party) << "opened with the fixed party";
        EXPECT_EQ(w->document().party.name, c.party);
        ctl().date->setFocus();
        enter();
        ASSERT_EQ(focusName(), "MF2") << "party and type fixed: on to the items";
        takeThroughBox("ri");
        onItems(1, 4);
        ASSERT_NO_FATAL_FAILURE(typeQtyAtTen("1", 1));
        activate(window);
        saveFromPayment();
        ASSERT_EQ(ctl().number->text(), "2") << "saved: " << shown().join(" | ").toStdString();
        EXPECT_EQ(ctl().party.name->text(), "") << "the clearing empties the name";
        EXPECT_EQ(w->document().party.name, "");
        ui::Windows::closeAll();
    }
    g.d_SALE_FIX = g.d_SALE_TY_FIX = 0;
}

// A name fixed at opening that is no account, with no entry of the party list current:
// Enter takes the list's current entry, which is none, in the breakage/expiry window; the stock
// journal in keeps a name found nowhere as it was typed. Both go on to the item grid.
TEST_F(OneBoxFrames, APresetNameThatIsNoAccountIsEmptiedByEnterOnlyInTheBreakageWindow)
{
    auto& g = test::settings();
    g.d_SALE_FIX = g.d_PUR_FIX = 1;
    g.d_SALE_N_FIX = g.d_PUR_N_FIX = QStringLiteral("NOBODY");
    struct Case {
        const char* name;
        QWidget* (*open)();
        const char* party;  // the name after Enter
    };
    const Case cases[] = {
        {"stock out", [] { return static_cast<QWidget*>(ui::StockOutWindow::open()); }, ""},
        {"stock journal in", [] { return static_cast<QWidget*>(ui::StockJournalInWindow::open()); },
         "NOBODY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window = c.open();
        activate(window);
        auto* w = static_cast<ui::OneBoxWindow*>(window);
        ASSERT_EQ(ctl().party.name->text(), "NOBODY") << "opened with the preset name";
        ctl().party.name->setFocus();
        enter();
        EXPECT_EQ(ctl().party.name->text(), QString::fromLatin1(c.party));
        EXPECT_EQ(w->document().party.name, QString::fromLatin1(c.party));
        EXPECT_EQ(focusName(), "MF2");
        ui::Windows::closeAll();
    }
    g.d_SALE_FIX = g.d_PUR_FIX = 0;
}

TEST_F(OneBoxFrames, EachReturnPrintsAfterSavingAndOnReprintThroughOneDispatch)
{
    struct Case {
        const entry::DocKind* kind;
        QWidget* (*open)();
        const char* party;
    };
    const Case cases[] = {
        {&entry::kSalesReturnKind,
         [] { return static_cast<QWidget*>(ui::SalesReturnWindow::open()); }, "RAVI STORES"},
        {&entry::kPurchaseReturnKind,
         [] { return static_cast<QWidget*>(ui::PurchaseReturnWindow::open()); }, "GUPTA TRADERS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        ASSERT_NO_FATAL_FAILURE(storeDocument(
            *c.kind,
            todays(1, QString::fromLatin1(c.party), {typedLine(QStringLiteral("Rice"), 2, 100)})));

        printer = {};  // each kind's own prints
        window = c.open();
        static_cast<ui::OneBoxWindow*>(window)->setPrintOutput(&printer);
        activate(window);
        key(Qt::Key_Up);
        retype(QStringLiteral("1"));
        enter();
        saveFromPayment(true);
        ASSERT_GE(shown().size(), 2);
        EXPECT_EQ(shown().mid(0, 2), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        const QStringList afterSave = shown().mid(2);
        const size_t printed = printer.printed.size() + printer.previewed.size();
        EXPECT_TRUE(printed > 0 || !afterSave.isEmpty()) << "printed, or told why not";

        // REPRINT of the stored return does what the print after the save did.
        messages->clear();
        ctl().number->setText(QStringLiteral("1"));
        click(ctl().reprint);
        EXPECT_EQ(shown(), afterSave);
        EXPECT_EQ(printer.printed.size() + printer.previewed.size(), 2 * printed);

        messages->clear();
        ctl().number->setText(QStringLiteral("99"));
        click(ctl().reprint);
        EXPECT_EQ(shown(), QStringList{print::notStoredMessage(*c.kind)});
        ui::Windows::closeAll();
    }
}

TEST_F(OneBoxFrames, TwoReturnsOpenTogetherKeepEachTheirOwnTypePartyAndLines)
{
    auto* sales = ui::SalesReturnWindow::open();
    activate(sales);
    ctl().type->setFocus();
    enters(2);  // the list, then its first entry
    ASSERT_EQ(focusName(), "TXTNAME");
    type("ravi");
    enter();
    ASSERT_EQ(focusName(), "MF2");
    keys("Rice");  // each key to the control that has the focus then
    enter();
    ASSERT_EQ(sales->document().lineCount(), 1);

    auto* purchases = ui::PurchaseReturnWindow::open();
    activate(purchases);
    EXPECT_EQ(ctl().type->text(), "GST PURCHASE") << "the type the last entry window left";
    EXPECT_EQ(ctl().party.name->text(), "");
    EXPECT_EQ(purchases->document().lineCount(), 0);
    ctl().party.name->setFocus();
    type("gup");
    EXPECT_EQ(highlighted(ctl().names), "GUPTA TRADERS") << "its own search, from its own keys";
    enter();
    EXPECT_EQ(purchases->document().party.name, "GUPTA TRADERS");

    activate(sales);
    EXPECT_EQ(sales->document().party.name, "RAVI STORES");
    EXPECT_EQ(sales->document().header.saleType, "GST PURCHASE");
    EXPECT_EQ(ctl().type->text(), "GST PURCHASE");
    EXPECT_EQ(ctl().party.name->text(), "RAVI STORES");
    EXPECT_EQ(sales->document().lineCount(), 1);
    EXPECT_EQ(purchases->document().header.saleType, "GST PURCHASE");
}

TEST_F(OneBoxFrames, TheSalesReturnMobileFollowsThePartyAndOthersClearsItWithTheSerials)
{
    window = ui::SalesReturnWindow::open();
    activate(window);
    ctl().party.name->setFocus();
    type("ravi");
    enter();
    EXPECT_EQ(ctl().party.name->text(), "RAVI STORES");
    EXPECT_EQ(ctl().sms.mobile->text(), "9876543210");

    // A serial typed on the first line, then the party changed to a typed one.
    auto* items = ctl().items.grid;
    ASSERT_EQ(focusName(), "MF2");
    keys("Rice");
    enter();
    items->setCurrentCell(1, 3);
    items->setFocus();
    type("S");
    ASSERT_TRUE(shownOnWindow("FRAME15"));
    EXPECT_EQ(ctl().serials.box->text(), "S");

    QTest::mouseClick(ctl().party.others, Qt::LeftButton);
    EXPECT_EQ(ctl().party.name->text(), "");
    EXPECT_EQ(ctl().party.address[0]->text(), "");
    EXPECT_EQ(ctl().sms.mobile->text(), "");
    const auto* sr = static_cast<ui::SalesReturnWindow*>(window);
    EXPECT_TRUE(sr->document().party.smsMobile.isEmpty());
    EXPECT_TRUE(sr->document().party.PARTY_MOBILE.isEmpty());
    EXPECT_FALSE(shownOnWindow("FRAME15"));
    EXPECT_EQ(ctl().serials.box->text(), "");

    // A mobile typed over is the return's; the next return starts without it.
    ctl().sms.mobile->setFocus();
    type("9000000001");
    EXPECT_EQ(sr->document().party.smsMobile, "9000000001");
    static_cast<ui::SalesReturnWindow*>(window)->newDocument();
    EXPECT_EQ(ctl().sms.mobile->text(), "");
}

}  // namespace
}  // namespace lekha::test
