// The receipt's and the notes' party and payment panels driven by keys, where the three kinds'
// windows go their own ways: the party box's misses, the lists' Esc, the payment-mode box's
// first Enter after a clearing, the description's Backspace, an emptied total, Tab and colours.
#include "support/typed_controls.h"
#include "ui/vouchers/voucher_window.h"

#include "engine/db/database.h"
#include "engine/shell/users.h"
#include "engine/vouchers/voucher_store.h"
#include "support/changed_masters.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/recording_output.h"
#include "support/tab_walk.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/masters/master_window_fixture.h"

#include <QLabel>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

class PartyVoucherKeys : public MasterWindowTest {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    PartyVoucherKeys()
    {
        addPartyVoucherMasters(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
    }

    VoucherWindow* open(VoucherKindId kind)
    {
        VoucherWindow* w = VoucherWindow::open(kind);
        activate(w);
        messages->clear();
        return w;
    }
    void closeWindow(VoucherWindow* w)
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
    }
    ui::Grid* grid() const { return &controls().grid; }
    // F2 in the date box, then voucher 1 typed and taken by Enter.
    void recallFirst()
    {
        controls().date.setFocus();
        key(Qt::Key_F2);
        retype(QStringLiteral("1"));
        enter();
    }
    // Enter in the payment box, the save answered Yes and the print No.
    void saveUnprinted()
    {
        controls().payment->setFocus();
        messages->answer(true);   // save
        messages->answer(false);  // no print
        enter();
        ASSERT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    }
    // Ravi Stores, taken by Enter on its first letters: every kind then goes to the grid.
    void pickParty()
    {
        controls().name->setFocus();
        type(QStringLiteral("Ravi S"));
        enter();
    }
    // One line of 1000 against bill 11 (a receipt's against no bill: it settles what it names),
    // paid by Cash, saved through the kind's store.
    void store(VoucherKindId kind, qint64 number)
    {
        const qint64 bill = kind == VoucherKindId::Receipt ? 0 : 11;
        vouchers::Voucher v =
            makeVoucher(kind, number, QDate::currentDate(),
                        {vouchers::receiptLine(QStringLiteral("CASH"), 1000, bill)});
        v.receipt.party = QStringLiteral("Ravi Stores");
        v.receipt.payMode = QStringLiteral("Cash");
        v.receipt.received = 1000;
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(kind, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }
};

const VoucherKindId kPartyKinds[] = {VoucherKindId::Receipt, VoucherKindId::DebitNote,
                                     VoucherKindId::CreditNote};

// The clearing for the next voucher and the one before a recall both put the box back to its
// first state: its first Enter, empty, shows the list again rather than taking an account.
TEST_F(PartyVoucherKeys, AClearingOrARecallLetsTheEmptyPaymentModeBoxShowItsListAgain)
{
    for (VoucherKindId kind : kPartyKinds) {
        SCOPED_TRACE(int(kind));
        store(kind, 1);
        VoucherWindow* w = open(kind);
        controls().name->setFocus();
        enter();
        ASSERT_TRUE(controls().parties->list()->isVisible()) << "the party box's first Enter";
        controls().payMode->setFocus();
        eraseBox();  // the notes open with their text in it
        enter();
        ASSERT_TRUE(controls().payModes->list()->isVisible()) << "the window's first Enter";

        recallFirst();
        ASSERT_EQ(controls().payMode->text(), "Cash");
        controls().name->setFocus();
        for (int i = 0; i < 12; ++i)
            key(Qt::Key_Backspace);
        ASSERT_EQ(controls().name->text(), "");
        enter();
        EXPECT_TRUE(controls().parties->list()->isVisible()) << "the party box after the recall";
        EXPECT_EQ(focusName(), "TXTNAME");
        pickParty();
        controls().payMode->setFocus();
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Backspace);
        ASSERT_EQ(controls().payMode->text(), "");
        enter();
        EXPECT_TRUE(controls().payModes->list()->isVisible()) << "after the recall";
        EXPECT_EQ(focusName(), "TXTPAYMOD");

        enter();  // takes the first account
        ASSERT_EQ(focusName(), "TXTPAYMENT");
        messages->answer(true);   // save
        messages->answer(false);  // no print
        enter();
        ASSERT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
        controls().payMode->setFocus();
        enter();
        EXPECT_TRUE(controls().payModes->list()->isVisible()) << "after the save";
        EXPECT_EQ(focusName(), "TXTPAYMOD");
        controls().name->setFocus();
        enter();
        EXPECT_TRUE(controls().parties->list()->isVisible()) << "the party box after the save";
        EXPECT_EQ(focusName(), "TXTNAME");
        closeWindow(w);
    }
}

// The entry windows' print hand-shake, left up by another window's save, is put down by the
// print after a save; the window then starts the next voucher once.
TEST_F(PartyVoucherKeys, ThePrintAfterASavePutsDownTheHandShakeAnotherWindowLeftUp)
{
    struct Case {
        VoucherKindId kind;
        size_t printed;  // the notes go straight to the printer, the receipt to its preview
    };
    const Case cases[] = {
        {VoucherKindId::Receipt, 0},
        {VoucherKindId::DebitNote, 1},
        {VoucherKindId::CreditNote, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        store(c.kind, 1);
        VoucherWindow* w = open(c.kind);
        RecordingOutput output;
        w->setPrintOutput(&output);
        recallFirst();
        ASSERT_EQ(controls().name->text(), "Ravi Stores");

        test::marks().BILL_PRINT_STATE = true;
        controls().payment->setFocus();
        messages->answer(true);  // save
        messages->answer(true);  // print
        enter();
        EXPECT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
        EXPECT_EQ(output.printed.size(), c.printed);
        EXPECT_FALSE(test::marks().BILL_PRINT_STATE);
        EXPECT_EQ(controls().number.text(), "2");
        EXPECT_EQ(controls().name->text(), "");
        EXPECT_EQ(focusName(), "txtdt");
        closeWindow(w);
        test::marks().BILL_PRINT_STATE = false;
    }
}

// A stored header's discount percent (a file written before this program may hold one) comes
// back with the voucher: the net is the lines' total less the discount, the dues what the payment
// leaves of it, and a resave keeps the percent.
TEST_F(PartyVoucherKeys, ARecalledVoucherTakesItsStoredDiscountOffTheNetAndKeepsIt)
{
    struct Case {
        VoucherKindId kind;
        qint64 bill;      // the receipt's lines settle what they name
        double received;  // the receipt's amount received is its lines' total
        const char* dues;
    };
    const Case cases[] = {
        {VoucherKindId::Receipt, 0, 200, "-20"},
        {VoucherKindId::DebitNote, 11, 0, "180"},
        {VoucherKindId::CreditNote, 11, 0, "180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const vouchers::VoucherKind& k = vouchers::voucherKind(c.kind);
        vouchers::Voucher v =
            makeVoucher(c.kind, 1, QDate::currentDate(),
                        {vouchers::receiptLine(QStringLiteral("CASH"), 150, c.bill),
                         vouchers::receiptLine(QStringLiteral("CASH"), 50, c.bill)});
        v.receipt.party = QStringLiteral("Ravi Stores");
        v.receipt.payMode = QStringLiteral("Cash");
        v.receipt.received = c.received;
        ASSERT_TRUE(vouchers::VoucherStore(c.kind, test::workingBooks()).save(v).ok);
        const QString header = db::yt(k.headerTable);
        file.exec(QStringLiteral("UPDATE %1 SET discp = 10 WHERE BILL_NO = 1").arg(header));

        VoucherWindow* w = open(c.kind);
        recallFirst();
        EXPECT_EQ(controls().receiptDues->text(), QLatin1String(c.dues));
        EXPECT_EQ(controls().lineTotal->text(), "200.00");

        saveUnprinted();
        const QString stored = QStringLiteral("SELECT %2 FROM %1 WHERE BILL_NO = 1").arg(header);
        const struct {
            const char* column;
            double value;
        } columns[] = {{"gross", 200},
                       {"discp", 10},
                       {"discount", 20},
                       {"net_amount", 180},
                       {"dues", QString::fromLatin1(c.dues).toDouble()}};
        for (const auto& col : columns)
            EXPECT_EQ(file.scalar(stored.arg(QLatin1String(col.column))).toDouble(), col.value)
                << col.column;
        closeWindow(w);
        ASSERT_TRUE(
            vouchers::VoucherStore(c.kind, test::workingBooks()).remove(1, shell::kTypeSuadm).ok);
    }
}

// A stored header's tax amount comes back with the voucher too: the net is the lines less the
// discount plus the tax amount (a note's in whole rupees, a tenth of a rupee lifting the tax's
// fraction), the dues what the payment leaves of it, and a resave keeps the tax amount.
TEST_F(PartyVoucherKeys, ARecalledVoucherAddsItsStoredTaxAmountToTheNetAndKeepsIt)
{
    struct Case {
        VoucherKindId kind;
        std::vector<double> amounts;
        double discp, taxAmount;
        double received;  // the receipt's amount received is its lines' total
        double net;
        const char* dues;
    };
    const Case cases[] = {
        {VoucherKindId::DebitNote, {150, 50}, 0, 15, 0, 215, "215"},
        {VoucherKindId::CreditNote, {150, 50}, 0, 15, 0, 215, "215"},
        {VoucherKindId::CreditNote, {150, 50}, 10, 15, 0, 195, "195"},
        {VoucherKindId::DebitNote, {100}, 0, 5, 0, 105, "105"},
        {VoucherKindId::DebitNote, {100}, 0, 0.45, 0, 101, "101"},
        {VoucherKindId::Receipt, {150, 50}, 0, 15, 200, 215, "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        SCOPED_TRACE(c.taxAmount);
        const vouchers::VoucherKind& k = vouchers::voucherKind(c.kind);
        std::vector<vouchers::VoucherLine> lines;
        for (double amount : c.amounts)
            lines.push_back(
                vouchers::receiptLine(QStringLiteral("CASH"), amount, k.linesNeedBill ? 11 : 0));
        vouchers::Voucher v = makeVoucher(c.kind, 1, QDate::currentDate(), lines);
        v.receipt.party = QStringLiteral("Ravi Stores");
        v.receipt.payMode = QStringLiteral("Cash");
        v.receipt.received = c.received;
        ASSERT_TRUE(vouchers::VoucherStore(c.kind, test::workingBooks()).save(v).ok);
        const QString header = db::yt(k.headerTable);
        file.exec(
            QStringLiteral("UPDATE %1 SET discp = ?, sv_amt = ? WHERE BILL_NO = 1").arg(header),
            {c.discp, c.taxAmount});

        VoucherWindow* w = open(c.kind);
        recallFirst();
        EXPECT_EQ(controls().receiptDues->text(), QLatin1String(c.dues));

        saveUnprinted();
        const QString stored = QStringLiteral("SELECT %2 FROM %1 WHERE BILL_NO = 1").arg(header);
        const struct {
            const char* column;
            double value;
        } columns[] = {{"discp", c.discp},
                       {"sv_amt", c.taxAmount},
                       {"net_amount", c.net},
                       {"dues", QString::fromLatin1(c.dues).toDouble()}};
        for (const auto& col : columns)
            EXPECT_NEAR(file.scalar(stored.arg(QLatin1String(col.column))).toDouble(), col.value,
                        1e-6)
                << col.column;
        closeWindow(w);
        ASSERT_TRUE(
            vouchers::VoucherStore(c.kind, test::workingBooks()).remove(1, shell::kTypeSuadm).ok);
    }
}

TEST_F(PartyVoucherKeys, EscInThePaymentModeListHidesItAndAsksToQuit)
{
    for (VoucherKindId kind : kPartyKinds) {
        SCOPED_TRACE(int(kind));
        VoucherWindow* w = open(kind);
        controls().payMode->setFocus();
        eraseBox();
        enter();
        key(Qt::Key_Down);
        ASSERT_EQ(focusName(), "tlist");
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        EXPECT_FALSE(controls().payModes->list()->isVisible());
        EXPECT_EQ(focusName(), "TXTPAYMOD");
        EXPECT_TRUE(w->isVisible());
        closeWindow(w);
    }
}

// The party box's Enter on a name no account holds any more, then on a typed name that is an
// account though the highlighted entry is not, then Esc in the list answered No.
TEST_F(PartyVoucherKeys, ThePartyBoxsMissesAndTheListsEscGoWhereTheKindsWindowSends)
{
    struct Case {
        VoucherKindId kind;
        const char* afterMiss;  // where the focus goes when no account is found
        bool typedNameAdded;    // a party found under its typed name joins the list
        bool listShownAfterTyped;
        const char* afterListNo;  // Esc in the list, answered No
    };
    const Case cases[] = {
        {VoucherKindId::Receipt, "TXTNAME", false, false, "MF2"},
        {VoucherKindId::DebitNote, "MF2", true, true, "MF2"},
        {VoucherKindId::CreditNote, "MF2", true, false, "TXTNAME"},
    };
    const QString account = db::yt("ACCOUNT");
    changeAccount(QStringLiteral("Rent"),
                  [](masters::Account& a) { a.add1 = QStringLiteral("MG ROAD"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        VoucherWindow* w = open(c.kind);
        controls().name->setFocus();
        type(QStringLiteral("Ren"));
        enter();
        ASSERT_EQ(controls().address[0]->text(), "MG ROAD");
        controls().name->setFocus();
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Backspace);
        type(QStringLiteral("Ravi S"));
        ASSERT_EQ(highlighted(controls().parties->list()), "Ravi Stores");
        const int listed = entryCount(controls().parties->list());
        test::deleteAccount(QStringLiteral("Ravi Stores"));
        enter();
        EXPECT_EQ(focusName(), QLatin1String(c.afterMiss)) << "found nowhere";
        EXPECT_EQ(controls().address[0]->text(), "MG ROAD") << "the addresses stay";
        if (QLatin1String(c.afterMiss) == "MF2") {
            EXPECT_EQ(grid()->row(), 1);
            EXPECT_EQ(grid()->col(), 1);
        }

        addAccount(file, QStringLiteral("Ravi S"), 0, 0);
        controls().name->setFocus();
        enter();
        EXPECT_EQ(controls().name->text(), "Ravi S");
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(entryCount(controls().parties->list()), listed + (c.typedNameAdded ? 1 : 0));
        if (c.typedNameAdded) {
            EXPECT_EQ(lastEntry(controls().parties->list()), "Ravi S");
        }
        EXPECT_EQ(controls().parties->list()->isVisible(), c.listShownAfterTyped);

        controls().name->setFocus();
        key(Qt::Key_Backspace);
        key(Qt::Key_Down);
        ASSERT_EQ(focusName(), "wlist");
        messages->clear();
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        EXPECT_FALSE(controls().parties->list()->isVisible());
        EXPECT_EQ(focusName(), QLatin1String(c.afterListNo)) << "Esc in the list, No";
        closeWindow(w);
        test::deleteAccount(QStringLiteral("Ravi S"));
        addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
    }
}

TEST_F(PartyVoucherKeys, EscInTheDescriptionEditorAnsweredNoLeavesTheListAsTheKindSays)
{
    struct Case {
        VoucherKindId kind;
        bool listShown;
        const char* focus;
        // The grid's first key opens the editor alone; the list comes with the next key.
        const char* typed = "ca";
        const char* highlighted = "CASH";
    };
    const Case cases[] = {
        {VoucherKindId::Receipt, false, "MF2"},
        {VoucherKindId::DebitNote, true, "Text2"},
        {VoucherKindId::DebitNote, true, "Text2", "d", "DISCOUNT"},
        {VoucherKindId::CreditNote, false, "MF2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(int(c.kind)).arg(QLatin1String(c.typed)).toStdString());
        VoucherWindow* w = open(c.kind);
        pickParty();
        keys(QString::fromLatin1(c.typed));
        ASSERT_EQ(focusName(), "Text2");
        ASSERT_EQ(controls().grid.pickList()->isVisible(), QLatin1String(c.typed).size() > 1);
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(controls().grid.pickList()->isVisible(), c.listShown);
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
        EXPECT_EQ(controls().grid.editor()->text(), QLatin1String(c.typed));
        if (c.listShown) {
            EXPECT_EQ(highlighted(controls().grid.pickList()), QLatin1String(c.highlighted));
        }
        closeWindow(w);
    }
}

// Backspace makes no search: the list stands on its first entry, which Enter then takes.
TEST_F(PartyVoucherKeys, BackspaceInTheDescriptionLeavesTheListOnItsFirstEntry)
{
    for (VoucherKindId kind : kPartyKinds) {
        SCOPED_TRACE(int(kind));
        VoucherWindow* w = open(kind);
        pickParty();
        keys(QStringLiteral("dis"));
        ASSERT_EQ(highlighted(controls().grid.pickList()), "DISCOUNT");
        key(Qt::Key_Backspace);
        EXPECT_EQ(controls().grid.editor()->text(), "di");
        EXPECT_EQ(highlighted(controls().grid.pickList()), "CASH");
        enter();
        EXPECT_EQ(grid()->text(1, 1), "CASH");
        closeWindow(w);
    }
}

// The last line taken out: the notes' total reads as its plain number, the receipt's as its
// amount text.
TEST_F(PartyVoucherKeys, AVoucherLeftWithoutALineShowsItsTotalOfNothing)
{
    struct Case {
        VoucherKindId kind;
        const char* total;
        const char* payment;
    };
    const Case cases[] = {
        {VoucherKindId::Receipt, "0.00", "0"},
        {VoucherKindId::DebitNote, "0", "0"},
        {VoucherKindId::CreditNote, "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        VoucherWindow* w = open(c.kind);
        pickParty();
        keys(QStringLiteral("ca\n"));
        grid()->setCurrentCell(1, 2);
        keys(QStringLiteral("500\n\n"));
        ASSERT_EQ(grid()->text(1, 2), "500.00");
        grid()->setCurrentCell(1, 1);
        key(Qt::Key_F7);
        ASSERT_EQ(grid()->text(1, 1), "");
        EXPECT_EQ(controls().lineTotal->text(), QLatin1String(c.total));
        EXPECT_EQ(controls().payment->text(), QLatin1String(c.payment));
        closeWindow(w);
    }
}

// Tab and Shift+Tab walk the notes' stored order, passing the shut number box and the hidden
// lists; the Net Amount box lies below the window's foot, out of sight, and is still a stop. The
// name box left lists no bills; the party's bills, once a party is taken, are the last stop.
TEST_F(PartyVoucherKeys, TheNotesTabOrderWalksTheirStoredOrderPastShutAndHiddenControls)
{
    const char* order[] = {"TXTNAME",   "TXTAD1",   "TXtad2",  "Txtad3",  "txtnet", "TXTPAYMENT",
                           "TXTPAYMOD", "TXTCHQDD", "TXTBANK", "TXTBKDT", "MF2",    "txtdt"};
    for (VoucherKindId kind : {VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        SCOPED_TRACE(int(kind));
        VoucherWindow* w = open(kind);
        ASSERT_FALSE(controls().dues.isVisible());
        EXPECT_EQ(tabFrom(*w, "txtdt"), "TXTNAME") << "the bills hidden";
        for (size_t i = 0; i + 1 < std::size(order); ++i) {
            EXPECT_EQ(tabFrom(*w, order[i]), QLatin1String(order[i + 1])) << order[i];
            EXPECT_EQ(backTabFrom(*w, order[i + 1]), QLatin1String(order[i])) << order[i + 1];
        }
        EXPECT_FALSE(controls().dues.isVisible()) << "the name box left";
        pickParty();
        ASSERT_TRUE(controls().dues.isVisible()) << "a party taken";
        EXPECT_EQ(tabFrom(*w, "txtdt"), "MF3");
        EXPECT_EQ(tabFrom(*w, "MF3"), "TXTNAME");
        EXPECT_EQ(backTabFrom(*w, "TXTNAME"), "MF3");
        EXPECT_EQ(backTabFrom(*w, "MF3"), "txtdt");
        closeWindow(w);
    }
}

TEST_F(PartyVoucherKeys, TheNotesListsAndGridWearTheirOwnColours)
{
    const QColor pink(255, 192, 255);
    VoucherWindow* w = open(VoucherKindId::DebitNote);
    EXPECT_EQ(controls().parties->list()->palette().color(QPalette::Base), pink);
    closeWindow(w);
    w = open(VoucherKindId::CreditNote);
    for (const char* name : {"wlist", "List1", "tlist"})
        EXPECT_EQ(list(name)->palette().color(QPalette::Base), pink) << name;
    EXPECT_EQ(grid()->fixedCellColour(), QColor(192, 255, 192));
    EXPECT_EQ(grid()->cellColour(0, 2), QColor(192, 255, 192)) << "the heading row";
    EXPECT_EQ(grid()->cellColour(5, 0), QColor(192, 255, 192)) << "the line numbers";
    EXPECT_EQ(grid()->cellColour(5, 2), QColor(Qt::white));
    closeWindow(w);
}

}  // namespace
}  // namespace lekha::test
