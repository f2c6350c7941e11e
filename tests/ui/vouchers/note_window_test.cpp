// The debit and credit note windows driven by keys: opening, the party's bills, the line grid,
// the save from the amount box and the recall of a stored note.
#include "support/typed_controls.h"
#include "ui/vouchers/voucher_window.h"

#include "engine/db/database.h"
#include "engine/vouchers/voucher_store.h"
#include "engine/vouchers/voucher_totals.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/master_waits.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/window_openers.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_grid.h"

#include <QLabel>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

const VoucherKindId kNotes[] = {VoucherKindId::DebitNote, VoucherKindId::CreditNote};

class NoteWindowTest : public MasterWindowTest,
                       public ::testing::WithParamInterface<VoucherKindId> {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    NoteWindowTest()
    {
        addPartyVoucherMasters(file);
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        // The window opens on today's date, which the year must hold.
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
    }

    VoucherKindId kind() const { return GetParam(); }
    const vouchers::VoucherKind& k() const { return vouchers::voucherKind(kind()); }
    const char* windowName() const
    {
        return kind() == VoucherKindId::DebitNote ? "FRMNKOT_DR" : "FRMNKOT_CR";
    }
    // The party the kind's bills belong to, and those bills' table.
    QString party() const
    {
        return kind() == VoucherKindId::DebitNote ? "Mohan Traders" : "Ravi Stores";
    }
    QString billTable() const
    {
        return db::yt(kind() == VoucherKindId::DebitNote ? "DPUR" : "DSALE");
    }

    VoucherWindow* openFromMenu()
    {
        EXPECT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(windowName())));
        VoucherWindow* w = VoucherWindow::find(kind());
        activate(w);
        return w;
    }
    ui::Grid* grid() const { return &controls().grid; }
    ui::Grid* dues() const { return &controls().dues; }
    QString highlighted() const { return test::highlighted(controls().grid.pickList()); }
    // A bill of the party's kind for `net`, paid at the counter but for `dues`, saved by its
    // store a week ago.
    void addBill(qint64 number, double net, double dues)
    {
        const entry::DocKind& bills =
            kind() == VoucherKindId::DebitNote ? entry::kPurchaseKind : entry::kSaleKind;
        storeTyped(bills,
                   {.number = number,
                    .date = QDate::currentDate().addDays(-7),
                    .party = party(),
                    .paid = net - dues},
                   {{"Pen", 1, net, 0}});
    }
    // `amount` of the bill settled in cash by the voucher that settles the kind's bills: a
    // receipt of the customer, a payment to the supplier.
    void settle(qint64 number, qint64 bill, double amount)
    {
        vouchers::Voucher v;
        if (kind() == VoucherKindId::DebitNote) {
            const QByteArray reference = QByteArray::number(bill);
            v = makeVoucher(VoucherKindId::Payment, number, QDate::currentDate(),
                            {voucherLine("D", "Mohan Traders", amount, reference.constData()),
                             voucherLine("C", "Cash", amount)});
        } else {
            v = makeVoucher(VoucherKindId::Receipt, number, QDate::currentDate(),
                            {vouchers::receiptLine(QStringLiteral("CASH"), amount, bill)});
            v.receipt.party = party();
            v.receipt.payMode = QStringLiteral("Cash");
        }
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }
    // Typed from the name's middle: the party box finds names holding the text anywhere.
    void pickParty()
    {
        controls().name->setFocus();
        type(party().mid(2, 5));
        enter();
    }
    // A line typed from its DESCRIPTION: the payment type taken goes on to BILL NO, so the
    // cursor steps back to AMOUNT for the amount, then on to BILL NO and the next line.
    void typeLine(const QString& type, const QString& amount, const QString& bill)
    {
        keys(type + u'\n');
        key(Qt::Key_Left);
        keys(amount + u'\n' + bill + u'\n');
    }
    // Typed from row 1: a payment type, an amount and a bill number on each line.
    void typeLines(int count)
    {
        for (int i = 1; i <= count; ++i)
            typeLine(QStringLiteral("ca"), QString::number(100 * i), QString::number(i));
    }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothNotes, NoteWindowTest, ::testing::ValuesIn(kNotes),
                         [](const auto& info) {
                             return info.param == VoucherKindId::DebitNote ? "DebitNote"
                                                                           : "CreditNote";
                         });

TEST_P(NoteWindowTest, OpensFromItsMenuOnTheNextNumberWhateverAnotherWindowHandedOver)
{
    const bool debit = kind() == VoucherKindId::DebitNote;
    VoucherWindow* w = openFromMenu();
    EXPECT_EQ(w->windowTitle(), debit ? "DEBIT NOTE ENTRY SYSTEM" : "CREDIT NOTE ENTRY SYSTEM");
    EXPECT_EQ(controls().number.text(), "1");
    EXPECT_FALSE(controls().number.isEnabled());
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_EQ(controls().payMode->text(), debit ? "AMOUNT DEBITED" : "AMOUNT CREDITED");
    EXPECT_EQ(controls().captions.number->text(), debit ? "DEBIT NOTE NO" : "CREDIT NOTE NO");
    EXPECT_EQ(controls().captions.cheque->text(), debit ? "NOTE2 " : "NOTE 2");
    EXPECT_EQ(controls().captions.payMode->isVisible(), !debit) << "PAYMENT MODE";
    for (const char* hidden : {"TXTCODE", "TXTDUE_AMT", "TXTDUES"})
        EXPECT_FALSE(box(hidden)->isVisible()) << hidden;
    EXPECT_EQ(grid()->text(0, 1), "DESCRIPTION");
    EXPECT_EQ(grid()->text(0, 3), "BILL NO");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();

    // Enter in the date box goes on to the party, a date outside the working year too: the
    // note takes any date as typed.
    controls().date.setFocus();
    enter();
    EXPECT_EQ(focusName(), "TXTNAME");
    controls().date.setFocus();
    retype(test::session().FDATE2.addDays(1).toString("ddMMyyyy"));
    enter();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(focusName(), "TXTNAME");
}

TEST_P(NoteWindowTest, ThePartysBillsWithDuesAreListedWithTheirTotal)
{
    openFromMenu();
    pickParty();
    EXPECT_EQ(controls().name->text(), party());
    EXPECT_EQ(focusName(), "MF2");
    ASSERT_TRUE(dues()->isVisible());
    EXPECT_EQ(dues()->text(1, 2), "");
    EXPECT_EQ(dues()->text(2, 2), "TOTAL");
    EXPECT_EQ(dues()->text(2, 3), "0.00");
    EXPECT_EQ(dues()->text(2, 4), "0.00");

    addBill(40, 500, 0);  // paid
    addBill(41, 800, 800);
    settle(1, 41, 799.99);
    for (int bill = 42; bill <= 55; ++bill)
        addBill(bill, 1000, 100);
    pickParty();
    EXPECT_EQ(dues()->text(1, 2), "41");
    EXPECT_EQ(dues()->text(1, 4), "0.01");
    EXPECT_EQ(dues()->text(15, 2), "55") << "fifteen bills, every one shown";
    EXPECT_EQ(dues()->text(17, 2), "TOTAL");
    EXPECT_EQ(dues()->text(17, 4), "1,400.01");
}

TEST_P(NoteWindowTest, TheDescriptionFindsPaymentTypesHoldingTheTypedText)
{
    openFromMenu();
    pickParty();
    keys(QStringLiteral("sh"));
    EXPECT_EQ(highlighted(), "CASH");
    keys(QStringLiteral("o"));
    EXPECT_EQ(highlighted(), "SHORTAGE");
    keys(QStringLiteral("x"));
    EXPECT_EQ(highlighted(), "SHORTAGE");
    EXPECT_EQ(controls().grid.editor()->text(), "sho") << "a character no type holds is dropped";
    enter();
    key(Qt::Key_Left);
    keys(QStringLiteral("1250.5\n12/A\n"));
    EXPECT_EQ(grid()->text(1, 1), "SHORTAGE");
    EXPECT_EQ(grid()->text(1, 2), "1,250.00") << "a cell keeps the whole rupees";
    EXPECT_EQ(grid()->text(1, 3), "12/A");
    EXPECT_EQ(controls().lineTotal->text(), "1250");

    grid()->setCurrentCell(3, 1);
    keys(QStringLiteral("c"));
    EXPECT_EQ(shown(), QStringList{"INVALID SL.NO1"});
    EXPECT_EQ(grid()->row(), 2);
}

// The debit note moves the lines below as they stand, the credit note writes their amounts
// plain.
TEST_P(NoteWindowTest, F7TakesOutALineAndTheLinesBelowMoveUp)
{
    openFromMenu();
    pickParty();
    typeLines(5);
    ASSERT_EQ(grid()->text(5, 2), "500.00");
    grid()->setCurrentCell(2, 1);
    key(Qt::Key_F7);
    const char* asTheyStand[] = {"100.00", "300.00", "400.00", "500.00", ""};
    const char* plain[] = {"100.00", "300", "400", "500", ""};
    const char* const* amounts = kind() == VoucherKindId::DebitNote ? asTheyStand : plain;
    const char* bills[] = {"1", "3", "4", "5", ""};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(grid()->text(r, 2), amounts[r - 1]) << r;
        EXPECT_EQ(grid()->text(r, 3), bills[r - 1]) << r;
    }
    EXPECT_EQ(controls().lineTotal->text(), "1300");
    EXPECT_EQ(grid()->row(), 5) << "where the total stopped: the first row without an amount";
    EXPECT_EQ(grid()->col(), 2);
}

// The debit note's typing goes on; the credit note's question leaves the list hidden and the
// grid with the focus.
TEST_P(NoteWindowTest, EscInTheDescriptionAnsweredNoKeepsTheEditorItsTextAndItsList)
{
    const bool debit = kind() == VoucherKindId::DebitNote;
    openFromMenu();
    pickParty();
    keys(QStringLiteral("sh"));
    ASSERT_EQ(focusName(), "Text2");
    messages->clear();
    messages->answer(false);
    key(Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(VoucherWindow::find(kind())->isVisible());
    EXPECT_EQ(focusName(), debit ? "Text2" : "MF2");
    EXPECT_EQ(controls().grid.editor()->text(), "sh");
    EXPECT_TRUE(controls().grid.editor()->isVisible());
    EXPECT_EQ(controls().grid.pickList()->isVisible(), debit);
    EXPECT_EQ(highlighted(), "CASH");
    if (!debit)
        return;
    keys(QStringLiteral("o\n"));
    EXPECT_EQ(grid()->text(1, 1), "SHORTAGE") << "the next keys reach the editor";
}

TEST_P(NoteWindowTest, EnterInTheAmountBoxSavesAgainstThePickedAccount)
{
    addBill(1, 5000, 5000);
    openFromMenu();
    pickParty();
    typeLines(2);
    key(Qt::Key_F2);
    EXPECT_EQ(focusName(), "TXTBANK");
    keys(QStringLiteral("RATE\nDIFF\n\n"));
    ASSERT_EQ(focusName(), "TXTPAYMOD");
    // Enter over the opening text goes on to the amount and keeps the text: it names no account,
    // so the save refuses it and the note stays on screen.
    const QString opening =
        QLatin1String(kind() == VoucherKindId::DebitNote ? "AMOUNT DEBITED" : "AMOUNT CREDITED");
    ASSERT_EQ(controls().payMode->text(), opening);
    enter();
    EXPECT_EQ(focusName(), "TXTPAYMENT");
    EXPECT_EQ(controls().payMode->text(), opening);
    EXPECT_FALSE(controls().payModes->list()->isVisible());
    messages->answer(true);
    enter();
    EXPECT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PAYMENT MODE NOT FOUND"}));
    EXPECT_EQ(controls().number.text(), "1");
    EXPECT_EQ(grid()->text(2, 1), "CASH");

    messages->clear();
    controls().payMode->setFocus();
    eraseBox();
    enter();  // the first Enter in the empty box opens its list of the year's accounts
    ASSERT_TRUE(controls().payModes->list()->isVisible());
    EXPECT_EQ(entryCount(controls().payModes->list()), 5);
    type(QStringLiteral("Rent"));
    enter();
    EXPECT_EQ(controls().payMode->text(), "Rent");
    EXPECT_EQ(controls().payment->text(), "300.00");
    controls().payment->setFocus();
    retype(QStringLiteral("2,50,000"));
    ASSERT_TRUE(dues()->isVisible());
    ASSERT_EQ(controls().lineTotal->text(), "300.00");
    messages->answer(true);   // save
    messages->answer(false);  // no print
    enter();
    EXPECT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    // The next note: no total, no bills of the last party, an empty payment-mode box.
    EXPECT_EQ(controls().lineTotal->text(), "");
    EXPECT_FALSE(dues()->isVisible());
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt(k().lineTable))).toInt(),
        2);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT PAY_MODE || '/' || payment || '/' || DBANK "
                                         "FROM %1")
                              .arg(db::yt(k().headerTable)))
                  .toString(),
              "Rent/250000.0/RATE");
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT DUES FROM %1").arg(billTable())).toDouble(), 5000);
    EXPECT_EQ(controls().number.text(), "2");
    EXPECT_EQ(controls().payMode->text(), "");
    EXPECT_EQ(grid()->text(1, 1), "");
    EXPECT_EQ(focusName(), "txtdt");
}

TEST_P(NoteWindowTest, AStoredNoteComesBackByItsNumberAndACancelledOneIsOnlyTold)
{
    const QDate day = QDate::currentDate().addDays(-3);
    vouchers::Voucher v = makeVoucher(kind(), 6, day,
                                      {vouchers::receiptLine(QStringLiteral("CASH"), 1500, 11),
                                       vouchers::receiptLine(QStringLiteral("DISCOUNT"), 250, 12)});
    v.receipt.party = party();
    v.receipt.payMode = QStringLiteral("Rent");
    v.receipt.chequeNo = QStringLiteral("JUNE");
    v.receipt.received = 150000;
    ASSERT_TRUE(vouchers::VoucherStore(kind(), test::workingBooks()).save(v).ok);
    vouchers::Voucher gone =
        makeVoucher(kind(), 17, day, {vouchers::receiptLine(QStringLiteral("CASH"), 100, 11)});
    gone.receipt.party = party();
    gone.receipt.payMode = QStringLiteral("Rent");
    vouchers::VoucherStore store(kind(), test::workingBooks());
    ASSERT_TRUE(store.save(gone).ok);
    ASSERT_TRUE(store.cancel(17, QStringLiteral("SUADM")).ok);
    openFromMenu();
    controls().date.setFocus();
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "txtkot");
    retype(QStringLiteral("6"));
    enter();
    EXPECT_EQ(controls().date.dateText(), day.toString("dd/MM/yyyy"));
    EXPECT_EQ(grid()->text(1, 1), "CASH");
    EXPECT_EQ(grid()->text(2, 2), "250.00");
    EXPECT_EQ(grid()->text(2, 3), "12");
    EXPECT_EQ(controls().name->text(), party());
    EXPECT_EQ(controls().cheque->text(), "JUNE");
    EXPECT_EQ(controls().payMode->text(), "Rent");
    EXPECT_EQ(controls().payment->text(),
              kind() == VoucherKindId::DebitNote ? "1,50,000.00" : "1,50,000");

    // Lines typed on top are dropped only after the question.
    grid()->setCurrentCell(3, 1);
    grid()->setFocus();
    typeLine(QStringLiteral("ca"), QStringLiteral("5"), QStringLiteral("1"));
    messages->answer(false);
    controls().number.setFocus();
    retype(QStringLiteral("17"));
    enter();
    EXPECT_EQ(shown(), QStringList{"DISCARD THE UNSAVED LINES"});
    EXPECT_EQ(grid()->text(3, 2), "5.00");
    messages->clear();
    messages->answer(true);
    controls().number.setFocus();
    retype(QStringLiteral("17"));
    enter();
    EXPECT_EQ(shown(), (QStringList{"DISCARD THE UNSAVED LINES", "17 Bill Is Cancelled"}));
    EXPECT_EQ(controls().number.text(), "18");
    EXPECT_EQ(grid()->text(1, 1), "");

    // A recall over three typed lines shows the stored note's two and nothing of the third.
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    typeLines(3);
    ASSERT_EQ(grid()->text(3, 2), "300.00");
    messages->clear();
    messages->answer(true);
    controls().date.setFocus();
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "txtkot");
    retype(QStringLiteral("6"));
    enter();
    EXPECT_EQ(shown(), QStringList{"DISCARD THE UNSAVED LINES"});
    EXPECT_EQ(grid()->text(1, 2), "1,500.00");
    EXPECT_EQ(grid()->text(2, 2), "250.00");
    EXPECT_EQ(grid()->text(3, 1), "");
    EXPECT_EQ(grid()->text(3, 2), "");
    EXPECT_EQ(controls().lineTotal->text(), "1,750.00");
}

TEST_P(NoteWindowTest, AFailedSaveIsToldAndTheNoteStaysOnScreen)
{
    openFromMenu();
    pickParty();
    typeLines(2);
    controls().payMode->setFocus();
    eraseBox();
    enter();
    type(QStringLiteral("Rent"));
    enter();
    ASSERT_EQ(controls().payMode->text(), "Rent");
    file.exec(QStringLiteral("CREATE TRIGGER second_line BEFORE INSERT ON %1 WHEN NEW.SL = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(db::yt(k().lineTable)));
    controls().payment->setFocus();
    messages->answer(true);
    enter();
    ASSERT_EQ(shown().size(), 2) << shown().join(u'|').toStdString();
    EXPECT_EQ(shown()[0], "SAVE VOUCHER");
    EXPECT_TRUE(shown()[1].startsWith("SAVE") && shown()[1].contains("disk full"))
        << shown()[1].toStdString();
    for (const char* table : {k().lineTable, k().headerTable, "LEDGER"})
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt(table))).toInt(),
                  0)
            << table;
    EXPECT_EQ(controls().number.text(), "1");
    EXPECT_EQ(controls().name->text(), party());
    EXPECT_EQ(controls().payMode->text(), "Rent");
    EXPECT_EQ(grid()->text(1, 1), "CASH");
    EXPECT_EQ(grid()->text(2, 2), "200.00");
    EXPECT_EQ(grid()->text(2, 3), "2");
}

}  // namespace lekha::test

namespace lekha::test {

TEST_P(NoteWindowTest, TheMastersThatF3OpensHandTheirNewEntryBackOnceToWhereItWasAsked)
{
    VoucherWindow* w = openFromMenu();
    controls().name->setFocus();
    key(Qt::Key_F3);
    EXPECT_NE(ui::Windows::find<ui::AccountMasterWindow>(), nullptr);
    EXPECT_EQ(accountMasterWaitsFor(), masters::AccountCaller::Receipt);
    activate(w);
    masters::Account a;
    a.NAME = QStringLiteral("Gupta Agencies");
    a.add1 = QStringLiteral("MG ROAD");
    w->takeAccount(a);
    EXPECT_EQ(controls().name->text(), "Gupta Agencies");
    EXPECT_EQ(controls().address[0]->text(), "MG ROAD");
    EXPECT_EQ(focusName(), "TXTAD1");

    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    key(Qt::Key_F3);
    EXPECT_EQ(productMasterWaitsFor(), kind() == VoucherKindId::DebitNote
                                           ? masters::ProductCallerId::DebitNote
                                           : masters::ProductCallerId::CreditNote);
    activate(w);
    auto* lines = static_cast<ui::VoucherGrid*>(grid());
    lines->takeProduct(QStringLiteral("SOAP"), false);
    lines->takeProduct(QStringLiteral("OIL"), false);
    EXPECT_EQ(grid()->text(1, 1), "SOAP");
    EXPECT_EQ(grid()->text(2, 1), "") << "a second hand-back asked for by nobody goes nowhere";

    // Asked from row 2, the product goes to row 2 wherever the cursor went meanwhile.
    grid()->setFocus();
    grid()->setCurrentCell(2, 1);
    key(Qt::Key_F3);
    activate(w);
    grid()->setCurrentCell(1, 3);
    lines->takeProduct(QStringLiteral("OIL"), false);
    EXPECT_EQ(grid()->text(2, 1), "OIL");
    EXPECT_EQ(grid()->text(1, 1), "SOAP");
}

TEST_P(NoteWindowTest, TheAmountBoxsEnterAndARecallShowTheTotalInThreesAndNothingPaidAsZero)
{
    openFromMenu();
    EXPECT_EQ(grid()->text(0, 0), "") << "the row numbers stand without a heading";
    pickParty();
    typeLine(QStringLiteral("ca"), QStringLiteral("1000"), QStringLiteral("1"));
    typeLine(QStringLiteral("ca"), QStringLiteral("250.50"), QStringLiteral("2"));
    // While the lines are typed the total and the amount box show its plain figure; the
    // cells keep the whole rupees.
    EXPECT_EQ(controls().lineTotal->text(), "1250");
    EXPECT_EQ(controls().payment->text(), "1250");
    const struct {
        const char* typed;
        const char* shown;
    } payments[] = {{"1500.6", "1,501.00"}, {"250000", "2,50,000"}, {"", "0"}};
    for (const auto& p : payments) {
        messages->clear();
        controls().payment->setFocus();
        controls().payment->setText(QString::fromLatin1(p.typed));
        messages->answer(false);  // not saved
        enter();
        EXPECT_EQ(shown(), QStringList{"SAVE VOUCHER"}) << p.typed;
        EXPECT_EQ(controls().payment->text(), p.shown) << p.typed;
        EXPECT_EQ(controls().lineTotal->text(), "1,250.00") << p.typed;
        EXPECT_EQ(focusName(), "txtdt") << p.typed;
    }

    vouchers::Voucher v = makeVoucher(kind(), 6, QDate::currentDate(),
                                      {vouchers::receiptLine(QStringLiteral("CASH"), 1500, 11),
                                       vouchers::receiptLine(QStringLiteral("DISCOUNT"), 250, 12)});
    v.receipt.party = party();
    v.receipt.payMode = QStringLiteral("Rent");
    v.receipt.received = 0;
    ASSERT_TRUE(vouchers::VoucherStore(kind(), test::workingBooks()).save(v).ok);
    messages->clear();
    messages->answer(true);  // drop the typed lines
    controls().date.setFocus();
    key(Qt::Key_F2);
    retype(QStringLiteral("6"));
    enter();
    EXPECT_EQ(grid()->text(1, 2), "1,500.00");
    EXPECT_EQ(controls().lineTotal->text(), "1,750.00");
    EXPECT_EQ(controls().payment->text(), "0");
}

}  // namespace lekha::test

namespace lekha::test {

// A recalled debit note writes its payment as its grid writes amounts, ".00" on every figure;
// the credit note drops it from one lakh up.
TEST_P(NoteWindowTest, ARecalledNoteShowsItsPaymentInItsKindsForm)
{
    const bool debit = kind() == VoucherKindId::DebitNote;
    const struct {
        double stored;
        const char* debitNote;
        const char* creditNote;
    } cases[] = {
        {150000, "1,50,000.00", "1,50,000"},
        {1500, "1,500.00", "1,500.00"},
        {0, "0", "0"},
    };
    openFromMenu();
    qint64 number = 20;
    for (const auto& c : cases) {
        vouchers::Voucher v =
            makeVoucher(kind(), number, QDate::currentDate(),
                        {vouchers::receiptLine(QStringLiteral("CASH"), 12345678, 11)});
        v.receipt.party = party();
        v.receipt.payMode = QStringLiteral("Rent");
        v.receipt.received = c.stored;
        ASSERT_TRUE(vouchers::VoucherStore(kind(), test::workingBooks()).save(v).ok);
        controls().date.setFocus();
        key(Qt::Key_F2);
        retype(QString::number(number++));
        enter();
        EXPECT_EQ(grid()->text(1, 2), "1,23,45,678.00");
        EXPECT_EQ(controls().payment->text(), debit ? c.debitNote : c.creditNote) << c.stored;
    }

    // A number without a note leaves an empty note with its totals: nothing paid is "0".
    controls().date.setFocus();
    key(Qt::Key_F2);
    retype(QStringLiteral("77"));
    enter();
    EXPECT_EQ(grid()->text(1, 2), "");
    EXPECT_EQ(controls().name->text(), "");
    EXPECT_EQ(controls().payment->text(), "0");
}

}  // namespace lekha::test

namespace lekha::test {

// Esc in the party box hides an open party list and asks to quit; answered No, the debit note
// shows the list again under the box, the credit note leaves it hidden.
TEST_P(NoteWindowTest, EscInThePartyBoxAnsweredNoLeavesTheListAsItsKindSays)
{
    const bool debit = kind() == VoucherKindId::DebitNote;
    openFromMenu();
    for (const bool listOpen : {true, false}) {
        controls().name->setFocus();
        controls().name->clear();
        if (listOpen) {
            enter();  // the first Enter in the empty box opens the list
            ASSERT_TRUE(controls().parties->list()->isVisible());
        } else {
            ASSERT_FALSE(controls().parties->list()->isVisible());
        }
        messages->clear();
        messages->answer(false);
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "}) << listOpen;
        EXPECT_EQ(focusName(), "TXTNAME") << listOpen;
        EXPECT_EQ(controls().parties->list()->isVisible(), debit) << listOpen;
        EXPECT_TRUE(VoucherWindow::find(kind())->isVisible());
        controls().parties->list()->hide();
    }
}

}  // namespace lekha::test

namespace lekha::test {

// The AMOUNT cell writes the whole rupees of what is typed, grouped, with ".00"; a figure below
// 0 or from ten crore up stays as typed. The line, its total and its postings hold that amount.
TEST_P(NoteWindowTest, AnAmountKeepsOnlyItsWholeRupeesFromZeroToTenCrore)
{
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"5", "5.00"},
        {"75.9", "75.00"},
        {"123", "123.00"},
        {"1234.75", "1,234.00"},
        {"12345", "12,345.00"},
        {"123456", "1,23,456.00"},
        {"1234567", "12,34,567.00"},
        {"12345678", "1,23,45,678.00"},
        {"-50", "-50"},
        {"123456789", "123456789"},
    };
    openFromMenu();
    pickParty();
    int row = 0;
    for (const auto& c : cases) {
        ++row;
        typeLine(QStringLiteral("ca"), QString::fromLatin1(c.typed), QString::number(row));
        EXPECT_EQ(grid()->text(row, 2), c.shown) << c.typed;
    }
}

TEST_P(NoteWindowTest, ASavedNoteStoresAndPostsTheWholeRupeesItsCellsShow)
{
    addBill(1, 5000, 5000);
    openFromMenu();
    pickParty();
    typeLine(QStringLiteral("ca"), QStringLiteral("75.9"), QStringLiteral("1"));
    typeLine(QStringLiteral("ca"), QStringLiteral("1234.75"), QStringLiteral("1"));
    EXPECT_EQ(controls().lineTotal->text(), "1309");
    key(Qt::Key_F2);
    keys(QStringLiteral("\n\n\n"));
    controls().payMode->setFocus();
    eraseBox();
    enter();
    type(QStringLiteral("Rent"));
    enter();
    controls().payment->setFocus();
    messages->answer(true);   // save
    messages->answer(false);  // no print
    enter();
    ASSERT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GROUP_CONCAT(AMOUNT, '|') FROM %1")
                              .arg(db::yt(k().lineTable)))
                  .toString(),
              "75.0|1234.0");
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT SUM(DEBIT) || '|' || SUM(CREDIT) FROM %1 "
                                         "WHERE ETYPE = ?")
                              .arg(db::yt("LEDGER")),
                          {QString::fromLatin1(k().etype)})
                  .toString(),
              "1309.0|1309.0");
}

// A payment type taken out of the master after the window loaded is not found: the cell keeps
// its text, the cursor goes on to the line's AMOUNT and the note is not totalled again.
TEST_P(NoteWindowTest, APaymentTypeNoLongerStoredLeavesTheCellAndGoesOnToTheAmount)
{
    openFromMenu();
    pickParty();
    typeLine(QStringLiteral("ca"), QStringLiteral("100"), QStringLiteral("1"));
    test::deleteCode(masters::CodeMaster::PaymentType, QStringLiteral("SHORTAGE"));
    for (const int row : {1, 2}) {
        messages->clear();
        grid()->setCurrentCell(row, 1);
        grid()->setFocus();
        keys(QStringLiteral("sho\n"));
        EXPECT_EQ(shown(), QStringList{"PAYMENT TYPE NOT FOUND"}) << row;
        EXPECT_EQ(grid()->text(row, 1), row == 1 ? "CASH" : "") << row;
        EXPECT_EQ(grid()->row(), row);
        EXPECT_EQ(grid()->col(), 2) << row;
        EXPECT_EQ(focusName(), "MF2") << row;
        EXPECT_FALSE(controls().grid.pickList()->isVisible()) << row;
        EXPECT_EQ(controls().lineTotal->text(), "100") << row;
    }
}

// A payment type taken by Enter in the editor writes the working amount into the line's AMOUNT,
// what the total added last (0.00 on the first line after the window opened), totals the note
// again and goes on to BILL NO of the same line.
TEST_P(NoteWindowTest, APaymentTypeTakenWritesTheWorkingAmountAndGoesOnToTheBillNumber)
{
    openFromMenu();
    pickParty();
    keys(QStringLiteral("ca\n"));
    EXPECT_EQ(grid()->text(1, 1), "CASH");
    EXPECT_EQ(grid()->text(1, 2), "0.00");
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), 3);
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_FALSE(controls().grid.editor()->isVisible());

    key(Qt::Key_Left);
    keys(QStringLiteral("250\n7\n"));
    ASSERT_EQ(grid()->row(), 2);
    keys(QStringLiteral("dis\n"));
    EXPECT_EQ(grid()->text(2, 1), "DISCOUNT");
    EXPECT_EQ(grid()->text(2, 2), "250.00") << "the amount the total added last";
    EXPECT_EQ(grid()->col(), 3);
    EXPECT_EQ(controls().lineTotal->text(), "500");
    keys(QStringLiteral("8\n"));
    EXPECT_EQ(grid()->text(2, 3), "8");
    EXPECT_EQ(grid()->row(), 3);
    EXPECT_EQ(grid()->col(), 1);
}

}  // namespace lekha::test

namespace lekha::test {

// With the first line at 0.00 the total adds nothing: the working amount is the number typed
// last, and an AMOUNT typed as letters writes it, never 0.00.
TEST_P(NoteWindowTest, AnAmountOfLettersWritesTheNumberTypedLastWhenTheTotalAddedNone)
{
    openFromMenu();
    pickParty();
    keys(QStringLiteral("ca\n1\ndi\n"));
    ASSERT_EQ(grid()->text(1, 2), "0.00");
    ASSERT_EQ(grid()->text(2, 1), "DISCOUNT");
    key(Qt::Key_Left);
    keys(QStringLiteral("500\n"));
    ASSERT_EQ(grid()->text(2, 2), "500.00");
    grid()->setCurrentCell(2, 2);
    grid()->setFocus();
    messages->clear();
    keys(QStringLiteral("abc\n"));
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(grid()->text(2, 2), "500.00");
    EXPECT_EQ(grid()->col(), 3);
}

// An AMOUNT committed as no number, or empty, takes the working amount, formatted: what was
// typed last as a number, or what the total added last; never 0 without a word. A payment type
// that Enter in the list no longer finds is told, the list hides, and the cell and the cursor
// stay where they were.
TEST_P(NoteWindowTest, AnAmountThatIsNoNumberWritesTheWorkingAmountAndAListMissStaysPut)
{
    openFromMenu();
    pickParty();
    typeLine(QStringLiteral("ca"), QStringLiteral("250"), QStringLiteral("1"));
    keys(QStringLiteral("ca\n"));
    key(Qt::Key_Left);
    struct Case {
        const char* typed;  // into row 2's AMOUNT, then Enter
        const char* shown;
        const char* total;
    };
    const Case cases[] = {
        {"abc", "250.00", "500"}, {"75.9", "75.00", "325"},
        {"abc", "75.00", "325"},  {"x\b", "75.00", "325"},  // the editor emptied
        {"-50", "-50", "250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        grid()->setCurrentCell(2, 2);
        grid()->setFocus();
        messages->clear();
        keys(QString::fromLatin1(c.typed) + u'\n');
        EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
        EXPECT_EQ(grid()->text(2, 2), c.shown);
        EXPECT_EQ(grid()->col(), 3);
        EXPECT_EQ(controls().lineTotal->text(), c.total);
    }

    test::deleteCode(masters::CodeMaster::PaymentType, QStringLiteral("SHORTAGE"));
    grid()->setCurrentCell(2, 1);
    grid()->setFocus();
    messages->clear();
    keys(QStringLiteral("sho"));
    ASSERT_TRUE(controls().grid.pickList()->isVisible());
    key(Qt::Key_Down);
    ASSERT_EQ(focusName(), "List1");
    enter();
    EXPECT_EQ(shown(), QStringList{"PAYMENT TYPE NOT FOUND"});
    EXPECT_FALSE(controls().grid.pickList()->isVisible());
    EXPECT_EQ(grid()->row(), 2);
    EXPECT_EQ(grid()->col(), 1);
    EXPECT_EQ(grid()->text(2, 1), "CASH") << "the cell as it was";
}

}  // namespace lekha::test
