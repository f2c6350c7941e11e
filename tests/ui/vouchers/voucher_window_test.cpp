// The four voucher windows driven by keys: the number and the date, recall and hand-over,
// the buttons, and the receipt's party and payment panels.
#include "ui/vouchers/voucher_window.h"
#include "engine/entry/doc_kinds.h"
#include "support/process_books.h"
#include "support/typed_controls.h"
#include "support/working_books.h"

#include "engine/db/database.h"
#include "engine/editions/school/student_store.h"
#include "engine/vouchers/voucher_store.h"
#include "engine/vouchers/voucher_totals.h"
#include "exchange/textprint/text_file.h"
#include "print/pdf_words.h"
#include "support/changed_masters.h"
#include "support/close_box.h"
#include "support/ledger_fixture.h"
#include "support/master_waits.h"
#include "support/recording_output.h"
#include "support/saved_bills.h"
#include "support/tab_walk.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/report_window.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/reports/ledger_windows.h"
#include "ui/vouchers/voucher_print.h"

#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <functional>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

// The usual date of a stored voucher. Tests that read it back look for it as text, 10/06/2024 on
// the reprinted payment and on the older contra's bill, so another day here means changing those
// texts too, and the working years some tests set (April 2024 to March 2025) must still contain
// it.
const QDate kDay(2024, 6, 10);

// The fixture behind the voucher tests. Its helpers read the base fixture's `window`, so they
// speak of the window last activated: open() activates what it opens, while a window reached by
// find(), a menu name or a ledger row has to be activated by the test before number(), grid() or
// controls() is used.
class VoucherWindowTest : public MasterWindowTest {
protected:
    // Worked out afresh on each call, so it follows the active window. After a second open() the
    // same expression names the second window's boxes, and activate() on the first brings its own
    // back; a test with two windows open relies on this.
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    // Lays down the books each test starts from. The names matter to the list tests: sorted, they
    // run Cash, Mohan Traders, Ravi Stores, Ravindra, Rent, State Bank, and tests count on these
    // indexes and on the letters that pick an entry out.
    VoucherWindowTest()
    {
        addVoucherAccounts(file);
        // The opening balance of 500 is a debit, and the balance tests count from it: with a bill
        // of 1200 of which 200 is paid it shows 1500 Dr., and with 1234.5 received it shows 734.5
        // Cr.
        addAccount(file, QStringLiteral("Ravi Stores"), 500, 0);
        // Shares its first letters with Ravi Stores, so a typed "ra" has two candidates and stops
        // at the first of them in the sorted list. It opens at nothing and serves as the other
        // party whose bill a receipt must not pay.
        addAccount(file, QStringLiteral("Ravindra"), 0, 0);
        // The mobile number lets a receipt find this party from its number box. The second address
        // line is filled on purpose: a test expects it to stay off the receipt when the party
        // comes by mobile number, which an empty field could not show.
        changeAccount(QStringLiteral("Ravi Stores"), [](masters::Account& a) {
            a.mobile = QStringLiteral("9876543210");
            a.add1 = QStringLiteral("MG ROAD");
            a.add2 = QStringLiteral("MYSURU");
        });
        // Delete and cancel ask for this user type, spelled exactly so. Tests about the refusal
        // put another type in its place and, where they go on to an allowed press, set this one
        // again themselves.
        test::session().USER_TYPE = QStringLiteral("SUADM");
        // With "A" the receipt's party list offers every account; a blank here would leave it
        // empty and no party could be picked from it. The next line does the same for the
        // payment's opening list.
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
    }

    // The usual way into a window: it opens as a new voucher of the kind and becomes the one the
    // helpers read. It stores nothing, so a voucher to be recalled is put in the books with
    // store() first.
    VoucherWindow* open(VoucherKindId kind)
    {
        VoucherWindow* w = VoucherWindow::open(kind);
        activate(w);
        return w;
    }
    ui::Grid* grid() const { return &controls().grid; }
    QString number() const { return controls().number.text(); }
    QString dateText() const { return controls().date.dateText(); }

    // Into the number box, typed over, and Enter.
    void typeNumber(const QString& n)
    {
        // Enter is what leaves the box and so loads the number's voucher. A new receipt's number
        // box is disabled and a disabled widget takes no focus, so a test on a receipt presses F2
        // in the date box before calling this.
        controls().number.setFocus();
        retype(n);
        enter();
    }
    // Rent 1000 to State Bank, typed from row 1 into a journal or a payment.
    void typeBalancedLines()
    {
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        keys(QStringLiteral("d\nren\n1000\n\n\n\ns\n\n\n\n"));
        key(Qt::Key_F2);  // the cursor waits on the next line; F2 goes on to SAVE
    }
    // Saves through the store itself, so no window or question takes part. The ASSERT at its end
    // returns from this helper only: a refused save fails the test, but the calling test still
    // runs on to its next line.
    void store(VoucherKindId kind, qint64 number, const QDate& date = kDay)
    {
        // A contra moves money between cash and bank only.
        const char* debit = kind == VoucherKindId::Contra ? "Cash" : "Rent";
        vouchers::Voucher v = makeVoucher(kind, number, date,
                                          {voucherLine("D", debit, 1000, "", "monthly rent"),
                                           voucherLine("C", "State Bank", 1000)});
        // A receipt is one party's money in, its lines the heads it came under.
        if (kind == VoucherKindId::Receipt) {
            // Both lines made above are replaced by a single receipt line. The amount received has
            // to agree with the lines' total, here 1000 and 1000, because the store turns down a
            // receipt where the two differ, as a later test shows with 1,200 against 1,500.
            v.lines = {vouchers::receiptLine(QStringLiteral("CHEQUE"), 1000)};
            v.receipt.party = QStringLiteral("Ravi Stores");
            v.receipt.payMode = QStringLiteral("State Bank");
            v.receipt.received = 1000;
        }
        vouchers::VoucherStore s(kind, test::workingBooks());
        const vouchers::StoreResult r = s.save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }
    // What the text viewer shows of TRAIL.txt, empty when no viewer shows it.
    static QString shownTrail()
    {
        // The viewer is looked up by a name that ends in the trail's path, so a viewer showing
        // some other file does not count. The empty text for a missing viewer lets a test say "not
        // the text voucher" with a plain isEmpty().
        auto* viewer = ui::Windows::findNamed<ui::TextViewer>("TEXTVIEW " + exchange::trailPath());
        return viewer ? viewer->text() : QString();
    }
    // REPRINT clicked in the contra window a ledger opened on voucher 4, printing to `out`.
    VoucherWindow* reprintOpenedContra(RecordingOutput& out)
    {
        // Only finds the window, since opening it here would hide that the ledger failed to. The
        // function returns a value, where gtest's ASSERT macros do not compile, hence the added
        // failure and the null the callers check for.
        auto* w = VoucherWindow::find(VoucherKindId::Contra);
        if (!w) {
            ADD_FAILURE() << "no contra window";
            return nullptr;
        }
        // Set before the click, so that whatever the contra sends to its printer or preview lands
        // in `out`. The callers tell the two forms of the contra apart by it: one printed document
        // for the older form, none for the text voucher.
        w->setPrintOutput(&out);
        activate(w);
        EXPECT_EQ(number(), "4");
        QTest::mouseClick(controls().reprint, Qt::LeftButton);
        return w;
    }
    // From the mobile number box on: Ravi Stores' 1500 in cash, up to the amount received.
    void typeCashReceipt()
    {
        // Needs the focus in the mobile number box. The number's Enter brings Ravi Stores and puts
        // the cursor on the first cell of the grid, which is where the next line of keys begins.
        keys(QStringLiteral("9876543210\n"));
        // Two Enters on the first cell take CASH RECEIVED, 1500 goes into the amount, and the last
        // Enter leaves the bill cell empty, so the receipt pays no bill in particular and no check
        // against a bill's dues comes in.
        keys(QStringLiteral("\n\n1500\n\n"));  // CASH RECEIVED 1500
        // F2 leaves the grid for the bank box, and three Enters from there arrive at the payment
        // mode. After the helper the focus is in TXTPAYMENT with the amount filled in, one Enter
        // short of the save question.
        key(Qt::Key_F2);
        enters(3);
        enters(2);  // the payment-mode list, then Cash
    }
    // Counts the rows of the kind's line table. A cancelled voucher keeps its lines with the
    // amounts at zero, so 0 here means the number was not saved or was deleted, not that it was
    // cancelled.
    int storedLines(VoucherKindId kind, qint64 number)
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = ?")
                        .arg(db::yt(vouchers::voucherKind(kind).lineTable)),
                    {number})
            .toInt();
    }
};

// The ledger with items and the bank book, which reach the contra as its older form.
constexpr auto kItemsAndBank = ui::DocumentOpeners::Caller::ItemsAndBankLedger;

// The debit and credit notes use the same window class but are not listed; a test that covers them
// names them itself.
const VoucherKindId kAllKinds[] = {VoucherKindId::Payment, VoucherKindId::Receipt,
                                   VoucherKindId::Journal, VoucherKindId::Contra};

// Each kind is opened twice, first on books without a voucher of its kind and then with number 57
// stored. The number offered is one above the highest, 58, not the lowest unused one, which would
// still be 1.
TEST_F(VoucherWindowTest, EachKindOpensFromTheMenuOnTheNextFreeNumberWhateverAListHandedOver)
{
    struct Case {
        VoucherKindId kind;
        const char* window;
        const char* caption;
    };
    const Case cases[] = {
        {VoucherKindId::Payment, "FRMPAY", "PAYMENT ENTRY SYSTEM"},
        {VoucherKindId::Receipt, "FRMNKOTR", "RECEIVE ENTRY SYSTEM"},
        {VoucherKindId::Journal, "FRMJVNAD", "JOURNAL  ENTRY SYSTEM"},
        {VoucherKindId::Contra, "FRMCNAD", "CONTRA  ENTRY SYSTEM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // The order counts: 0 stands for empty books, so that round has to come before 57 is
        // stored, as nothing takes the voucher out again.
        for (const qint64 highest : {0, 57}) {
            if (highest > 0)
                store(c.kind, highest);
            // Opened by window name, the road a menu takes, and then looked up by kind. Finding it
            // shows that the name leads to the voucher window of the right kind and not just to
            // some window.
            ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(c.window)));
            auto* w = VoucherWindow::find(c.kind);
            ASSERT_NE(w, nullptr);
            activate(w);
            EXPECT_EQ(w->objectName(), c.window);
            EXPECT_EQ(w->windowTitle(), c.caption);
            EXPECT_EQ(number(), highest ? "58" : "1");
            // Row 0 is the heading. The receipt's grid has the amount in column 2, where the other
            // kinds have the account, so a cell number from one layout means something else in the
            // other.
            EXPECT_EQ(grid()->text(0, 2), c.kind == VoucherKindId::Receipt ? "AMOUNT" : "ACCOUNT");
            // The receipt offers neither cancel nor delete.
            EXPECT_EQ(button("Command7") != nullptr, c.kind != VoucherKindId::Receipt);
            // box() and button() give null for a control the window was not built with. A receipt
            // has a party box and no DELETE, the other three kinds the reverse, and the same split
            // decides whether the two side totals exist to be read.
            EXPECT_EQ(box("TXTNAME") != nullptr, c.kind == VoucherKindId::Receipt);
            if (c.kind != VoucherKindId::Receipt) {
                EXPECT_EQ(controls().debitTotal->text(), "DR") << "until a total is shown";
                EXPECT_EQ(controls().creditTotal->text(), "CR");
            }
            w->close();
            // A closed window is deleted through a posted event, which waits for the event loop.
            // Sending those events now makes the window really gone, so the next round's find()
            // cannot come upon the closed one. The other tests clear their windows away in the
            // same manner.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// Number 12 is free but lies below the highest, 57. The journal is saved under the handed 12, and
// the window then goes on to 57 + 1 = 58; had it kept the handed number, or counted on from it,
// the box would show 12 or 13.
TEST_F(VoucherWindowTest, AHandedNumberIsTakenOnceAndTheSaveOffersTheNextFreeNumber)
{
    store(VoucherKindId::Journal, 57);
    ui::openVoucher(VoucherKindId::Journal, 12);
    activate(VoucherWindow::find(VoucherKindId::Journal));
    EXPECT_EQ(number(), "12") << "no number drawn";
    typeBalancedLines();
    ASSERT_EQ(focusName(), "Command1") << "the voucher balances";
    // Answers are used up in the order they are queued, and a question with none waiting gets Yes.
    // The one No here therefore falls on the first question the save brings, the one about
    // printing.
    messages->answer(false);  // no print
    key(Qt::Key_Return);
    EXPECT_EQ(shown().last(), "PRINT JOURNAL VOUCHER ");
    EXPECT_EQ(storedLines(VoucherKindId::Journal, 12), 2);
    EXPECT_EQ(number(), "58") << "the next free number, not the handed one again";
    EXPECT_EQ(grid()->text(1, 2), "");
    EXPECT_EQ(focusName(), "txtdt");
}

// With Yes to the print question the text voucher is written to the trail and shown in the viewer.
// The question stays the last message because the print itself reports nothing, and the save still
// moves the number on from 1 to 2.
TEST_F(VoucherWindowTest, ThePrintQuestionsYesCallsTheVoucherPrint)
{
    open(VoucherKindId::Payment);
    typeBalancedLines();
    key(Qt::Key_Return);  // SAVE, then Yes to every question
    const QStringList texts = shown();
    ASSERT_FALSE(texts.isEmpty()) << texts.join(u'|').toStdString() << " focus "
                                  << focusName().toStdString();
    EXPECT_EQ(texts.last(), "PRINT PAYMENT VOUCHER") << "the print tells nothing";
    const QString trail = shownTrail();
    EXPECT_TRUE(trail.contains("COMPUTTER PAYMENT VOUCHER NO  1  DATE: ")) << trail.toStdString();
    EXPECT_TRUE(trail.contains("|  D   | Rent "));
    EXPECT_EQ(storedLines(VoucherKindId::Payment, 1), 2);
    EXPECT_EQ(number(), "2");
}

// A recall replaces the date as well as the lines: 5 February 2019 is far from today, so the date
// box can only have got it from the stored voucher. A number without a voucher clears the lines
// but has no date to give, so the box keeps that of the voucher before it.
TEST_F(VoucherWindowTest, ARecalledVoucherShowsItsDateLinesAndTotals)
{
    store(VoucherKindId::Journal, 7, QDate(2019, 2, 5));
    open(VoucherKindId::Journal);
    typeNumber(QStringLiteral("7"));
    EXPECT_EQ(dateText(), "05/02/2019");
    EXPECT_EQ(focusName(), "txtdt");
    // The grid of these kinds holds the side in column 1, the account in 2, the debit in 3, the
    // credit in 4, the bill reference in 5 and the narration in 6. Voucher line n stands in row n,
    // below the heading in row 0.
    EXPECT_EQ(grid()->text(1, 2), "Rent");
    EXPECT_EQ(grid()->text(1, 6), "monthly rent");
    EXPECT_EQ(grid()->text(2, 4), "1000");
    EXPECT_EQ(controls().debitTotal->text(), "1000");
    EXPECT_EQ(controls().creditTotal->text(), "1000");
    typeNumber(QStringLiteral("8"));  // never saved: an empty voucher under 8
    EXPECT_EQ(grid()->text(1, 2), "");
    EXPECT_EQ(dateText(), "05/02/2019") << "the date stays";
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

TEST_F(VoucherWindowTest, ARecalledVoucherWritesEveryStoredFigureAsItsPlainText)
{
    // 1250.5 either side and no bill: each amount plain, the unused side 0, a payment's
    // bill 0.
    struct Case {
        VoucherKindId kind;
        const char* debit;
        const char* reference;  // the first line's VOUCHER / BILL NO
    };
    for (const Case& c :
         {Case{VoucherKindId::Payment, "Rent", "0"}, Case{VoucherKindId::Journal, "Rent", ""},
          Case{VoucherKindId::Contra, "Cash", ""}}) {
        SCOPED_TRACE(int(c.kind));
        // The half rupee tells the plain form from the grouped one. These three kinds show 1250.5
        // as it is, while a receipt's amount cell shows whole rupees with separators, so 1234.5
        // reads 1,234.00 there.
        vouchers::Voucher v = makeVoucher(
            c.kind, 3, kDay,
            {voucherLine("D", c.debit, 1250.5), voucherLine("C", "State Bank", 1250.5)});
        const vouchers::StoreResult r =
            vouchers::VoucherStore(c.kind, test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        auto* w = open(c.kind);
        typeNumber(QStringLiteral("3"));
        EXPECT_EQ(QStringList({grid()->text(1, 3), grid()->text(1, 4), grid()->text(1, 5)}),
                  QStringList({"1250.5", "0", c.reference}));
        EXPECT_EQ(QStringList({grid()->text(2, 3), grid()->text(2, 4)}),
                  QStringList({"0", "1250.5"}));
        EXPECT_EQ(controls().debitTotal->text(), "1250.5");
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A cancel keeps the voucher's lines and sets their amounts to zero. Typing the number therefore
// still shows Rent, with 0 beside it, along with the notice; a voucher handed over by a list or a
// ledger is treated differently, as the next test shows.
TEST_F(VoucherWindowTest, ACancelledVoucherTypedIsToldAndShownWithZeroAmounts)
{
    store(VoucherKindId::Journal, 12);
    // Cancelled in the store before any window is open, so the notice checked below can come only
    // from recalling the number.
    ASSERT_TRUE(vouchers::VoucherStore(VoucherKindId::Journal, test::workingBooks())
                    .cancel(12, "SUADM")
                    .ok);
    auto* w = open(VoucherKindId::Journal);
    typeNumber(QStringLiteral("12"));
    EXPECT_EQ(shown(), QStringList{"12 JOURNAL VOUCHER Is Cancelled"});
    EXPECT_EQ(grid()->text(1, 2), "Rent");
    EXPECT_EQ(grid()->text(1, 3), "0") << "the amount its cancel left";
    ASSERT_EQ(w->voucher().lines.size(), 2u);
    EXPECT_EQ(w->voucher().lines[0].debit, 0);
    EXPECT_EQ(w->voucher().state, vouchers::VoucherState::Cancelled);
    EXPECT_EQ(number(), "12");
}

// A cancelled voucher handed over is told and not shown. The list's number stays in the box,
// the focus there, and leaving the box tells again and shows its lines; a ledger's leaves the
// next free number.
TEST_F(VoucherWindowTest, ACancelledVoucherHandedOverIsToldAndNotShown)
{
    // `notice` is the message the kind tells, and `account` the debit line's account as store()
    // writes it: Rent, but Cash for the contra, whose lines may use only cash and bank accounts.
    struct Kind {
        VoucherKindId kind;
        books::DocumentKind document;
        const char* notice;
        const char* account;
    };
    const Kind kinds[] = {
        {VoucherKindId::Payment, books::DocumentKind::Payment, "12 PAYMENT VOUCHER Is Cancelled",
         "Rent"},
        {VoucherKindId::Journal, books::DocumentKind::Journal, "12 JOURNAL VOUCHER Is Cancelled",
         "Rent"},
        {VoucherKindId::Contra, books::DocumentKind::Contra, "12 CONTRA VOUCHER Is Cancelled",
         "Cash"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.notice);
        store(k.kind, 12);
        ASSERT_TRUE(vouchers::VoucherStore(k.kind, test::workingBooks()).cancel(12, "SUADM").ok);
        // One way of handing number 12 to the window, with the number its box shows afterwards:
        // the list leaves 12 standing, while after a ledger row the box shows the next free
        // number, 12 + 1 = 13.
        struct Road {
            const char* by;
            std::function<void()> handOver;
            const char* number;
        };
        // The ASSERT inside the ledger road returns from the lambda alone, so after a failed
        // opening the loop still goes on to the checks below it.
        const Road roads[] = {
            {"voucher list", [&k] { ui::openVoucher(k.kind, 12); }, "12"},
            {"ledger row", [&k] { ASSERT_TRUE(ui::DocumentOpeners::open(k.document, 12)); }, "13"},
        };
        for (const Road& road : roads) {
            SCOPED_TRACE(road.by);
            messages->clear();
            road.handOver();
            activate(VoucherWindow::find(k.kind));
            EXPECT_EQ(shown(), QStringList{k.notice});
            EXPECT_EQ(grid()->text(1, 2), "");
            EXPECT_EQ(number(), road.number);
            EXPECT_EQ(focusName(), "txtkot");
            // Each road needs a window that has shown nothing yet. One left open by the first road
            // would already hold 12 in its box and so blur the difference the second road is there
            // to show.
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The third pass uses the list's road because it leaves 12 in the box with the focus
        // there, so a bare Enter is enough to load it. Messages are cleared in between, so that
        // the notice counted is the one told by the load and not the one from the hand-over.
        ui::openVoucher(k.kind, 12);
        activate(VoucherWindow::find(k.kind));
        messages->clear();
        enter();  // leaving the box: the load by number
        EXPECT_EQ(shown(), QStringList{k.notice});
        EXPECT_EQ(grid()->text(1, 2), k.account);
        EXPECT_EQ(grid()->text(1, 3), "0") << "the amount its cancel left";
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The account ledger's CONTRA row reaches the contra window itself: its REPRINT is the text
// voucher, and the window stays on the voucher.
TEST_F(VoucherWindowTest, AnAccountLedgersContraRowOpensTheContraWindowAndReprintsItsTextVoucher)
{
    // The ledger lists what falls inside these dates. Without them the contra of 10 June 2024
    // might lie outside the period, and the search below would find no row to open.
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    store(VoucherKindId::Contra, 4);
    ui::openAccountLedger(QStringLiteral("State Bank"), ui::LedgerPeriod::Options);
    ui::ReportWindow* ledger = ui::ReportWindow::find(QStringLiteral("FRMOLED"));
    ASSERT_NE(ledger, nullptr);
    activate(ledger);
    // Begins below the heading and looks for the document's kind in column 2. When no row matches,
    // the loop ends with `row` equal to the number of rows, which the assertion after it reports
    // before the row is used.
    int row = 1;
    while (row < ledger->grid()->rows() && ledger->grid()->text(row, 2) != "CONTRA")
        ++row;
    ASSERT_LT(row, ledger->grid()->rows()) << "the contra's row";
    ledger->grid()->setFocus();
    ledger->grid()->setCurrentCell(row, 1);
    // The key is sent to the ledger's own grid, because the ledger and not a voucher window must
    // handle it. What it opens is picked up in reprintOpenedContra(), which looks the contra
    // window up by its kind.
    QTest::keyClick(ledger->grid(), Qt::Key_Return);
    RecordingOutput out;
    VoucherWindow* w = reprintOpenedContra(out);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(out.printed.empty()) << "not the older form's compact bill";
    EXPECT_TRUE(shownTrail().contains("COMPUTTER CONTRA VOUCHER NO  4  DATE: "))
        << shownTrail().toStdString();
    // This form stays where it was after a REPRINT, with number 4 and its two lines. The older
    // form clears itself for number 5 instead.
    EXPECT_EQ(number(), "4");
    EXPECT_EQ(w->voucher().lines.size(), 2u);
}

// Every kind gets number 4 in a numbering of its own, so the same number stands for three
// different vouchers and the document kind alone decides which one opens. For the receipt it is
// only asked here whether an opener exists; a later test opens one.
TEST_F(VoucherWindowTest, ALedgerRowOpensItsVoucherOfEachKind)
{
    struct Case {
        books::DocumentKind document;
        VoucherKindId kind;
    };
    const Case cases[] = {{books::DocumentKind::Payment, VoucherKindId::Payment},
                          {books::DocumentKind::Journal, VoucherKindId::Journal},
                          {books::DocumentKind::Contra, VoucherKindId::Contra}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        store(c.kind, 4);
        ASSERT_TRUE(ui::DocumentOpeners::open(c.document, 4));
        auto* w = VoucherWindow::find(c.kind);
        ASSERT_NE(w, nullptr);
        activate(w);
        EXPECT_EQ(number(), "4");
        EXPECT_EQ(w->voucher().lines.size(), 2u);
        EXPECT_EQ(grid()->text(2, 2), "State Bank");
    }
    EXPECT_TRUE(ui::DocumentOpeners::has(books::DocumentKind::Receipt));
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// The kItemsAndBank caller turns the same window into the older form. Its REPRINT goes straight to
// the printer, leaves the trail alone and moves on from 4 to 5 with an empty voucher.
TEST_F(VoucherWindowTest, TheOlderContraFromALedgerReprintsItsCompactBillWithTheWords)
{
    store(VoucherKindId::Contra, 4);
    ASSERT_TRUE(ui::DocumentOpeners::open(books::DocumentKind::Contra, 4, kItemsAndBank));
    RecordingOutput out;
    VoucherWindow* w = reprintOpenedContra(out);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    ASSERT_EQ(out.printed.size(), 1u) << "straight to the printer";
    EXPECT_TRUE(out.previewed.empty());
    EXPECT_TRUE(shownTrail().isEmpty()) << "not the text voucher";
    QStringList words;
    // The words of the printed page are joined with single spaces, so that a phrase such as the
    // amount in words can be looked for whole, whatever the distance between its words on paper.
    for (const PdfWord& word : printedWords(out.printed[0]))
        words << word.text;
    const QString text = words.join(u' ');
    EXPECT_TRUE(text.contains("Rupees One Thousand only.")) << text.toStdString();
    EXPECT_TRUE(text.contains("1000")) << "the total as a plain number";
    EXPECT_TRUE(text.contains("10/06/2024")) << text.toStdString();
    EXPECT_EQ(number(), "5") << "the form goes on with the next voucher";
    EXPECT_TRUE(w->voucher().lines.empty());

    // The contra window opened from its list keeps the text voucher.
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Opened again by way of the list, to show that being the older form belongs to one opening
    // and does not stay with the kind.
    ui::openVoucher(VoucherKindId::Contra, 4);
    w = VoucherWindow::find(VoucherKindId::Contra);
    ASSERT_NE(w, nullptr);
    w->setPrintOutput(&out);
    activate(w);
    QTest::mouseClick(controls().reprint, Qt::LeftButton);
    // `out` still holds the bill from the first half, so 1 means that this second reprint added
    // nothing to the printer. Its text is looked for in the viewer instead.
    EXPECT_EQ(out.printed.size(), 1u);
    EXPECT_TRUE(shownTrail().contains("CONTRA")) << shownTrail().toStdString();
}

// The entry windows' print hand-shake, left up by another window's save: the older contra's
// REPRINT puts it down and starts the next voucher; the other vouchers' prints leave it as it
// stands (the receipt's and the notes' save are their own test).
TEST_F(VoucherWindowTest, AVoucherPrintLeavesTheHandShakeAnotherWindowLeftUpAsItsOwnPrintSays)
{
    // The two buttons that can print: SAVE, by a Yes to its print question, and REPRINT, which
    // prints the voucher on show.
    enum class Route { Save, Reprint };
    // `flagAfter` is what the shared mark must read once the print is done, and `nextVoucher`
    // whether the window has moved on. The two do not go together: a save moves on with the mark
    // still up, and the older contra's reprint alone both moves on and puts it down.
    struct Case {
        VoucherKindId kind;
        bool older;  // the contra opened from the items-and-bank ledger
        Route route;
        bool flagAfter;
        bool nextVoucher;  // the window cleared for the next number, the focus in the date
    };
    const Case cases[] = {
        {VoucherKindId::Payment, false, Route::Save, true, true},
        {VoucherKindId::Journal, false, Route::Save, true, true},
        {VoucherKindId::Contra, false, Route::Save, true, true},
        {VoucherKindId::Payment, false, Route::Reprint, true, false},
        {VoucherKindId::Journal, false, Route::Reprint, true, false},
        {VoucherKindId::Contra, false, Route::Reprint, true, false},
        {VoucherKindId::Contra, true, Route::Reprint, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << (c.older ? " older" : "")
                                        << (c.route == Route::Save ? " save" : " reprint"));
        // The books last for the whole loop, so a kind that comes up again has number 4 saved over
        // the earlier one. The two lines asserted below show that a second save replaces the first
        // and does not add to it.
        store(c.kind, 4);
        if (!c.older) {
            ui::openVoucher(c.kind, 4);
        } else if (!ui::DocumentOpeners::open(books::DocumentKind::Contra, 4, kItemsAndBank)) {
            FAIL() << "the ledgers open no contra";
        }
        VoucherWindow* w = VoucherWindow::find(c.kind);
        ASSERT_NE(w, nullptr);
        RecordingOutput out;
        w->setPrintOutput(&out);
        activate(w);
        ASSERT_EQ(number(), "4");
        ASSERT_EQ(w->voucher().lines.size(), 2u);

        // Put up by hand once the window is ready, in place of another window's unfinished print.
        // Set this late, a change seen afterwards can only have come from the button pressed on
        // the next line.
        test::marks().BILL_PRINT_STATE = true;
        click(c.route == Route::Save ? "Command1" : "Command9");  // Yes to every question
        EXPECT_EQ(test::marks().BILL_PRINT_STATE, c.flagAfter);
        // The expected number is asked of the store after the click, so one line serves both
        // routes: where the window moves on, its box must show the store's next number, and
        // otherwise still 4.
        const db::Result<qint64> next =
            vouchers::VoucherStore(c.kind, test::workingBooks()).nextNumber();
        ASSERT_TRUE(next) << next.error().toStdString();
        EXPECT_EQ(number(), c.nextVoucher ? QString::number(*next) : QStringLiteral("4"));
        EXPECT_EQ(w->voucher().lines.empty(), c.nextVoucher);
        // Two yes-or-no values are compared: the focus must be in the date box exactly when the
        // next voucher has begun, and must be elsewhere when the window stayed.
        EXPECT_EQ(focusName() == "txtdt", c.nextVoucher) << focusName().toStdString();
        // The mark is shared by the process and not owned by a window, so it is put down again
        // before the next case and not left up for a later test.
        test::marks().BILL_PRINT_STATE = false;
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The right is an exact match: "suadm" in small letters is refused like SADM, ADM and an empty
// type. The refusal must be the only message, which shows that it comes before the question and
// not after it.
TEST_F(VoucherWindowTest, TheOlderContraFromALedgerKeepsDeleteAndCancelToTheSuperAdministrator)
{
    store(VoucherKindId::Contra, 4);
    ASSERT_TRUE(ui::DocumentOpeners::open(books::DocumentKind::Contra, 4, kItemsAndBank));
    activate(VoucherWindow::find(VoucherKindId::Contra));
    ASSERT_EQ(number(), "4");
    for (const char* user : {"SADM", "ADM", "suadm", ""}) {
        SCOPED_TRACE(user);
        test::session().USER_TYPE = QString::fromLatin1(user);
        for (const char* button : {"Command7", "Command8"}) {
            messages->clear();
            // Yes is queued although no question is expected. Were the right checked too late, the
            // delete or cancel would then go through and show up in the two database checks below.
            messages->answer(true);
            click(button);
            EXPECT_EQ(shown(), QStringList{"YOU ARE NOT AUTHORISED"}) << button;
        }
    }
    // Neither button may have left a trace: no CANCEL mark on number 4, and its two lines still
    // stored.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = 4 AND "
                                         "BL_REM = 'CANCEL'")
                              .arg(db::yt("CONTRA")))
                  .toInt(),
              0);
    EXPECT_EQ(storedLines(VoucherKindId::Contra, 4), 2);
    test::session().USER_TYPE = QStringLiteral("SUADM");
    messages->clear();
    // With the right given back, the cancel gets as far as its question. No is enough to prove
    // that, and it leaves the voucher as it was.
    messages->answer(false);
    QTest::mouseClick(controls().cancel, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"CANCEL CONTRA VOUCHER"});
}

// Number 3 is stored, so the new journal opens as 4, and the typed lines belong to 4. Both roads
// to another voucher, a typed number and a hand-over, must ask before those lines go, and a No
// puts 4 back in the box.
TEST_F(VoucherWindowTest, UnsavedLinesAreDroppedOnlyAfterTheDiscardQuestion)
{
    store(VoucherKindId::Journal, 3);
    auto* w = open(VoucherKindId::Journal);
    typeBalancedLines();
    // The test rests on this: without unsaved lines neither road would ask, and the first No below
    // would have no question to answer.
    ASSERT_TRUE(w->hasUnsavedLines());
    messages->answer(false);
    typeNumber(QStringLiteral("3"));
    EXPECT_EQ(shown(), QStringList{"DISCARD THE UNSAVED LINES"});
    EXPECT_EQ(number(), "4") << "the typed number goes back";
    // An empty narration marks the lines as the typed ones; voucher 3 would show "monthly rent" in
    // this cell. The same cell tells later that the Yes has brought voucher 3 in.
    EXPECT_EQ(grid()->text(1, 6), "") << "the typed lines stay";
    EXPECT_EQ(w->voucher().lines.size(), 2u);
    messages->clear();
    messages->answer(false);
    ui::openVoucher(VoucherKindId::Journal, 3);  // a hand-over asks the same
    EXPECT_EQ(shown(), QStringList{"DISCARD THE UNSAVED LINES"});
    EXPECT_EQ(number(), "4");
    messages->clear();
    ui::openVoucher(VoucherKindId::Journal, 3);  // Yes
    EXPECT_EQ(number(), "3");
    EXPECT_EQ(grid()->text(1, 6), "monthly rent");
    EXPECT_FALSE(w->hasUnsavedLines());
}

// Leaving the number box reads the number's voucher again, the one shown too: changes typed
// over it go only after the discard question, and No keeps them.
TEST_F(VoucherWindowTest, TheShownNumberTypedAgainReadsTheStoredVoucherAfterAsking)
{
    // `col` has to be a cell the typing visibly changes. The three account kinds use the narration
    // in column 6; a receipt's grid is laid out otherwise, so its amount in column 2 is used,
    // stored as 1000 and shown as 1,000.00.
    struct Case {
        VoucherKindId kind;
        int col;             // the cell typed over on line 1
        const char* stored;  // what it holds as stored
    };
    const Case cases[] = {
        {VoucherKindId::Payment, 6, "monthly rent"},
        {VoucherKindId::Journal, 6, "monthly rent"},
        {VoucherKindId::Contra, 6, "monthly rent"},
        {VoucherKindId::Receipt, 2, "1,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        store(c.kind, 7);
        auto* w = open(c.kind);
        if (c.kind == VoucherKindId::Receipt)
            key(Qt::Key_F2);  // the receipt's number box opens from its date box
        typeNumber(QStringLiteral("7"));
        ASSERT_EQ(grid()->text(1, c.col), QLatin1String(c.stored));
        // Unchanged, it is read again without a question.
        typeNumber(QStringLiteral("7"));
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        EXPECT_EQ(grid()->text(1, c.col), QLatin1String(c.stored));
        grid()->setFocus();
        grid()->setCurrentCell(1, c.col);
        keys(QStringLiteral("x\n"));
        ASSERT_TRUE(w->hasUnsavedLines());
        ASSERT_NE(grid()->text(1, c.col), QLatin1String(c.stored));
        // What the cell made of the "x" is read back and not assumed, since a narration and an
        // amount need not treat a letter alike. It only has to differ from the stored text, and
        // after the No it must be the same again.
        const QString typed = grid()->text(1, c.col);
        messages->answer(false);
        typeNumber(QStringLiteral("7"));
        EXPECT_EQ(shown(), QStringList{"DISCARD THE UNSAVED LINES"});
        EXPECT_EQ(grid()->text(1, c.col), typed) << "No keeps what was typed";
        messages->clear();
        typeNumber(QStringLiteral("7"));  // Yes
        EXPECT_EQ(shown(), QStringList{"DISCARD THE UNSAVED LINES"});
        EXPECT_EQ(grid()->text(1, c.col), QLatin1String(c.stored)) << "the stored voucher again";
        EXPECT_FALSE(w->hasUnsavedLines());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
    }
}

// A single debit of 500 to State Bank is typed, an unbalanced voucher that would be lost on
// closing. Esc is tried from the grid, both boxes and two buttons, as each could take the key in
// its own way, and every one must lead to the one quit question.
TEST_F(VoucherWindowTest, EscAsksToQuitAndNoKeepsEverything)
{
    auto* w = open(VoucherKindId::Contra);
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys(QStringLiteral("d\ns\n500\n"));
    for (const char* place : {"MF2", "txtkot", "txtdt", "Command1", "Command9"}) {
        SCOPED_TRACE(place);
        messages->clear();
        messages->answer(false);
        // Found by object name as a plain QWidget, because the places are of different classes: a
        // grid, two edit boxes and two buttons.
        find<QWidget>(place)->setFocus();
        key(Qt::Key_Escape);
        EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->voucher().lines.size(), 1u);
        EXPECT_EQ(grid()->text(1, 2), "State Bank");
    }
    messages->clear();
    // The last round left the focus on Command9, and with no answer waiting the question gets Yes.
    // Once the posted deletion has run, find() must give null, which shows that the window is gone
    // and not merely hidden.
    key(Qt::Key_Escape);  // Yes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VoucherWindow::find(VoucherKindId::Contra), nullptr);
}

// Closed by the window manager (its close box, alt+F4), the window asks as Esc does: No keeps it
// open with its lines, Yes closes it. QUIT closes it at once.
TEST_F(VoucherWindowTest, TheCloseBoxAsksAsEscDoesAndNoKeepsEverything)
{
    auto* w = open(VoucherKindId::Contra);
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys(QStringLiteral("d\ns\n500\n"));
    messages->clear();
    messages->answer(false);
    // closeByCloseBox() reports whether the window let itself be closed. A No must turn the close
    // down as a whole, so the window, its line and its cell are all looked at afterwards.
    EXPECT_FALSE(closeByCloseBox(w));
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->voucher().lines.size(), 1u);
    EXPECT_EQ(grid()->text(1, 2), "State Bank");
    messages->clear();
    EXPECT_TRUE(closeByCloseBox(w));  // Yes
    EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VoucherWindow::find(VoucherKindId::Contra), nullptr);

    // A fresh window, as the Yes above has closed the first. Messages are cleared after the
    // opening, so an empty list speaks for the QUIT button alone.
    open(VoucherKindId::Contra);
    messages->clear();
    click("Command3");
    EXPECT_EQ(shown(), QStringList()) << "QUIT asks nothing";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(VoucherWindow::find(VoucherKindId::Contra), nullptr);
}

// Another year picked, or another file restored, over lines typed: the window asks first, naming
// itself; No keeps the lines, Yes gives them up for the next new voucher.
TEST_F(VoucherWindowTest, AYearPickedOverTypedLinesAsksNamingTheWindow)
{
    auto* w = open(VoucherKindId::Contra);
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys(QStringLiteral("d\ns\n500\n"));
    ASSERT_EQ(w->voucher().lines.size(), 1u);
    // Kept to be compared at the end. Nothing is saved in this test, so the next new voucher after
    // the typed lines are dropped must come up under the same number.
    const QString number = controls().number.text();
    // The window names itself by its caption, with the two spaces after CONTRA. A changed caption
    // therefore changes this question too.
    const QString question =
        QStringLiteral("THE ENTRY IN CONTRA  ENTRY SYSTEM IS NOT SAVED. DROP IT?");
    messages->clear();
    messages->answer(false);
    // Leaving a year takes two calls: mayLeaveYear() asks and says whether it may happen, and
    // followYear() then starts the window afresh. A caller that gets false here must not go on to
    // the second, or the lines the user chose to keep would be gone.
    EXPECT_FALSE(w->mayLeaveYear());
    EXPECT_EQ(shown(), QStringList{question});
    EXPECT_EQ(w->voucher().lines.size(), 1u) << "No keeps the lines";
    messages->clear();
    EXPECT_TRUE(w->mayLeaveYear());  // Yes
    EXPECT_EQ(shown(), QStringList{question});
    w->followYear();
    EXPECT_TRUE(w->voucher().lines.empty()) << "the next new voucher";
    EXPECT_EQ(grid()->text(1, 2), "");
    EXPECT_EQ(controls().number.text(), number) << "the year's next number";
    messages->clear();
    EXPECT_TRUE(w->mayLeaveYear());
    EXPECT_EQ(shown(), QStringList()) << "nothing typed: nothing asked";
}

// The order of the checks is right, then question, then the delete. The ADM case has a Yes waiting
// and must still see only the refusal, with both lines kept.
TEST_F(VoucherWindowTest, DeleteAsksForTheRightFirstThenTheQuestion)
{
    struct Case {
        const char* user;
        bool yes;
        QStringList texts;
        int linesLeft;
    };
    // The case that really deletes has to stand last, because the two before it need voucher 5
    // with its two lines still in the books.
    const Case cases[] = {
        {"ADM", true, {"YOU ARE NOT AUTHORISED"}, 2},
        {"SUADM", false, {"DELETE JOURNAL VOUCHER"}, 2},
        {"SUADM", true, {"DELETE JOURNAL VOUCHER", "JOURNAL VOUCHER IS DELETED SUCCESSFULY"}, 0},
    };
    store(VoucherKindId::Journal, 5);
    open(VoucherKindId::Journal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // Reads the stored voucher in again for each case. Nothing has been typed over it, so this
        // asks no question and uses up no answer.
        typeNumber(QStringLiteral("5"));
        messages->clear();
        messages->answer(c.yes);
        test::session().USER_TYPE = QString::fromLatin1(c.user);
        QTest::mouseClick(controls().remove, Qt::LeftButton);
        EXPECT_EQ(shown(), c.texts);
        EXPECT_EQ(storedLines(VoucherKindId::Journal, 5), c.linesLeft);
        // The number stays in the box even after the delete, when the lines have gone from the
        // grid and the table. A cancel differs in this: it leaves the number box at 0.
        EXPECT_EQ(number(), "5");
        EXPECT_EQ(grid()->text(1, 2), c.linesLeft ? "Rent" : "");
    }
}

// The contra shows its own controls and no others, opened from the menu or, as the older
// contra form, from a ledger row: no second DELETE, no Net Amount box.
TEST_F(VoucherWindowTest, TheContraShowsOnlyItsOwnControlsAndTabsThroughThemInItsOrder)
{
    store(VoucherKindId::Contra, 4);
    // Everything that may show on the contra. The comparison is made as a set, so the order here
    // has no meaning, but a control that appears beyond these twelve fails the test as surely as
    // one that is missing.
    const QStringList own = {"Label1",   "txtkot",   "Label2",   "txtdt",
                             "MF2",      "LBLDRTOT", "LBLCRTOT", "Command1",
                             "Command3", "Command7", "Command8", "Command9"};
    // The Tab order, in which the date comes after QUIT and not beside the number. The number box
    // stands at both ends, so the walk also proves that the order closes into a ring.
    const QStringList tabs = {"txtkot",   "MF2",      "Command1", "Command3", "txtdt",
                              "Command7", "Command8", "Command9", "txtkot"};
    const struct {
        const char* way;
        std::function<void()> open;
    } ways[] = {
        {"menu", [this] { open(VoucherKindId::Contra); }},
        {"ledger",
         [this] {
             ASSERT_TRUE(ui::DocumentOpeners::open(books::DocumentKind::Contra, 4, kItemsAndBank));
             activate(VoucherWindow::find(VoucherKindId::Contra));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        way.open();
        QStringList shownControls;
        // Direct children only, so that parts inside the grid or another control are not counted
        // as controls of the window. Hidden ones, such as a dues grid without bills, are passed
        // over.
        for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                shownControls << w->objectName();
        EXPECT_EQ(QSet<QString>(shownControls.begin(), shownControls.end()),
                  QSet<QString>(own.begin(), own.end()));
        EXPECT_EQ(button("Command5"), nullptr);
        EXPECT_EQ(box("txtnet"), nullptr);

        QStringList walked = {"txtkot"};
        QWidget* at = &controls().number;
        // Starts at 1 because the number box is already in `walked`. Qt's focus chain also holds
        // widgets that Tab would pass over, so each step goes on until it meets one that takes Tab
        // and is both visible and enabled.
        for (int i = 1; i < tabs.size(); ++i) {
            do
                at = at->nextInFocusChain();
            while (!(at->focusPolicy() & Qt::TabFocus) || !at->isVisible() || !at->isEnabled());
            walked << at->objectName();
        }
        EXPECT_EQ(walked, tabs);
        // The walk above reads only Qt's chain. Here a real Tab is pressed on the last button, to
        // show that the key itself also comes round to the number box.
        controls().reprint->setFocus();  // REPRINT
        key(Qt::Key_Tab);
        EXPECT_EQ(focusName(), "txtkot");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The grid is one stop of each window's Tab order: Tab pressed in it goes on to the control
// after it, wherever its cursor stands, and leaves the cursor where it was.
TEST_F(VoucherWindowTest, TabInTheGridGoesOnToTheNextControlOfTheWindowsOrder)
{
    // The grid's successor differs by kind: SAVE for three of them, but the Net Amount box for the
    // receipt, which has its party and payment boxes in the same order.
    const struct {
        VoucherKindId kind;
        const char* next;
    } windows[] = {
        {VoucherKindId::Payment, "Command1"},  // SAVE
        {VoucherKindId::Receipt, "txtnet"},
        {VoucherKindId::Journal, "Command1"},
        {VoucherKindId::Contra, "Command1"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(int(w.kind));
        VoucherWindow* shown = open(w.kind);
        // The cursor is put in the middle of the grid. If Tab moved from cell to cell it would end
        // at another column, so finding row 2 and column 3 unchanged shows that Tab left the grid
        // as a whole.
        grid()->setCurrentCell(2, 3);
        EXPECT_EQ(tabFrom(*shown, "MF2"), w.next);
        EXPECT_EQ(grid()->row(), 2);
        EXPECT_EQ(grid()->col(), 3);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VoucherWindowTest, ACancelIsConfirmedAndTheNumberBoxThenShowsZero)
{
    // `table` names the table whose BL_REM column carries the cancel mark, and `question` and
    // `done` are the messages before and after. After a No only the question is told.
    struct Case {
        VoucherKindId kind;
        const char* table;
        const char* question;
        const char* done;
    };
    const Case cases[] = {
        {VoucherKindId::Payment, "PAYMENT", "CANCEL PAYMENT VOUCHER",
         "PAYMENT VOUCHER IS CANCEL SUCCESSFULY"},
        {VoucherKindId::Journal, "JOURNAL", "CANCEL JOURNAL VOUCHER",
         "JOURNAL VOUCHER IS CANCEL SUCCESSFULY"},
        {VoucherKindId::Contra, "CONTRA", "CANCEL CONTRA VOUCHER",
         "CONTRA VOUCHER IS CANCEL SUCCESSFULY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        store(c.kind, 9);
        auto* w = open(c.kind);
        typeNumber(QStringLiteral("9"));
        messages->clear();
        messages->answer(false);
        QTest::mouseClick(controls().cancel, Qt::LeftButton);
        EXPECT_EQ(shown(), QStringList{c.question});
        EXPECT_EQ(number(), "9") << "No changes nothing";
        messages->clear();
        // No answer is waiting this time, so the same question gets Yes. The window then shows 0
        // and an empty grid, while the row of number 9 stays in the table marked CANCEL.
        QTest::mouseClick(controls().cancel, Qt::LeftButton);
        EXPECT_EQ(shown(), (QStringList{c.question, c.done}));
        EXPECT_EQ(number(), "0") << "until a number is typed";
        EXPECT_EQ(grid()->text(1, 2), "");
        EXPECT_EQ(
            file.scalar(
                    QStringLiteral("SELECT BL_REM FROM %1 WHERE BILL_NO = 9").arg(db::yt(c.table)))
                .toString(),
            "CANCEL");
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Three states are tried in turn: a new voucher never saved, a stored one as read, and that one
// after a change. The first and the third are refused with the same words, so what is printed is
// what the books hold.
TEST_F(VoucherWindowTest, ReprintNeedsAStoredUnchangedVoucher)
{
    store(VoucherKindId::Payment, 2);
    open(VoucherKindId::Payment);
    QTest::mouseClick(controls().reprint, Qt::LeftButton);  // the new voucher
    EXPECT_EQ(shown(), QStringList{"VOUCHER IS NOT SAVED FIRST SAVE THE VOUCHER THEN REPRINT"});
    messages->clear();
    typeNumber(QStringLiteral("2"));
    QTest::mouseClick(controls().reprint, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{});
    EXPECT_TRUE(shownTrail().contains("COMPUTTER PAYMENT VOUCHER NO  2  DATE: 10/06/2024"));
    messages->clear();
    grid()->setFocus();
    // Onto the D/C cell of the balanced voucher the cursor would offer SAVE: the amount changes.
    grid()->setCurrentCell(1, 3);
    // One changed amount is enough to make the stored voucher count as unsaved, even though number
    // 2 still exists in the books.
    keys(QStringLiteral("5\n"));  // changed
    QTest::mouseClick(controls().reprint, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"VOUCHER IS NOT SAVED FIRST SAVE THE VOUCHER THEN REPRINT"});
}

TEST_F(VoucherWindowTest, AStoreFailureIsShownAndTheVoucherStays)
{
    open(VoucherKindId::Journal);
    typeBalancedLines();
    // The trigger makes the database refuse every insert into the journal's table, a failure the
    // store cannot foresee. It is created after the window has opened and the lines are typed, so
    // only the save runs into it.
    file.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN "
                             "SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(db::yt("JOURNAL")));
    key(Qt::Key_Return);
    ASSERT_EQ(shown().size(), 1);
    // Only the beginning is compared, as the rest of the message may carry the reason from the
    // database. The number, the lines and the count of 0 then show that the entry can simply be
    // saved again.
    EXPECT_TRUE(shown()[0].startsWith("VOUCHER NOT SAVED")) << shown()[0].toStdString();
    EXPECT_EQ(number(), "1");
    EXPECT_EQ(grid()->text(1, 2), "Rent");
    EXPECT_EQ(storedLines(VoucherKindId::Journal, 1), 0);
}

// The receipt's date box takes any date as typed; the other kinds' boxes check the year.
TEST_F(VoucherWindowTest, TheDateIsCheckedAgainstTheYearWhenLeftWhereTheKindChecksIt)
{
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    for (VoucherKindId kind : kAllKinds) {
        SCOPED_TRACE(int(kind));
        auto* w = open(kind);
        // `told` marks a date outside the year, and `noDate` a text that is no date at all. They
        // are kept apart because the kinds differ: the payment and the journal let the second
        // pass, and the contra refuses both.
        struct Case {
            const char* typed;
            bool told;
            bool noDate = false;  // the contra's box refuses it as well
        };
        // The days on either side of both ends are tried: 31 March 2024 and 1 April 2025 are
        // refused, 1 April 2024 and 31 March 2025 are accepted, so the first and the last day
        // belong to the year. 31 February and an empty box stand for no date.
        for (const Case c :
             {Case{"31032024", true}, Case{"01042024", false}, Case{"31032025", false},
              Case{"01042025", true}, Case{"31022024", false, true}, Case{"", false, true}}) {
            SCOPED_TRACE(c.typed);
            messages->clear();
            controls().date.setFocus();
            retype(QString::fromLatin1(c.typed));
            enter();
            const bool checksYear = kind != VoucherKindId::Receipt;
            // Works out whether the message is due. For 31032024 it is for the payment, the
            // journal and the contra but not for the receipt; for 31022024 it is for the contra
            // alone.
            const bool told = (c.told && checksYear) || (c.noDate && kind == VoucherKindId::Contra);
            EXPECT_EQ(shown(), told ? QStringList{"YOUR DATE MUST BE >01-04-2024 AND  < 31-03-2025"}
                                    : QStringList{});
            const char* next = kind == VoucherKindId::Receipt ? "TXTCODE" : "MF2";
            // A refused date keeps the focus in its box. An accepted one leads on to the grid, or
            // to the mobile number on a receipt.
            EXPECT_EQ(focusName(), told ? "txtdt" : next);
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VoucherWindowTest, LeavingTheDateBoxByTheMouseChecksTheYearToo)
{
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    open(VoucherKindId::Payment);
    controls().date.setFocus();
    retype(QStringLiteral("01042025"));
    // Leaves the box as a click elsewhere would, without an Enter. The events are run next, so
    // that anything the focus change has put off is done before the message and the focus are
    // read.
    grid()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(), QStringList{"YOUR DATE MUST BE >01-04-2024 AND  < 31-03-2025"});
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(dateText(), "01/04/2025") << "left as typed";
    messages->clear();
    // The refusal brought the focus back to the date box, so the new date can be typed at once.
    // With 5 April 2024 inside the year, the same move to the grid is left alone.
    retype(QStringLiteral("05042024"));
    grid()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(focusName(), "MF2") << "a click goes where clicked";
}

// The receipt's panels.

TEST_F(VoucherWindowTest, TheReceiptsPartyListFollowsItsSetting)
{
    // `parties` is the whole list in its order, so a case fails on an account too many as well as
    // on one missing.
    struct Case {
        const char* setting;
        QStringList parties;
    };
    // "A" and "Y" offer every account, "N" leaves out Mohan Traders, and both a blank and the
    // unlisted "X" offer none. An unknown letter thus counts as no accounts, not as all of them.
    const Case cases[] = {
        {"A", {"Cash", "Mohan Traders", "Ravi Stores", "Ravindra", "Rent", "State Bank"}},
        {"N", {"Cash", "Ravi Stores", "Ravindra", "Rent", "State Bank"}},
        {" ", {}},
        {"Y", {"Cash", "Mohan Traders", "Ravi Stores", "Ravindra", "Rent", "State Bank"}},
        {"X", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        test::settings().SC_V_REC_YN = QString::fromLatin1(c.setting);
        auto* w = open(VoucherKindId::Receipt);
        QStringList items;
        for (int i = 0; i < entryCount(controls().parties->list()); ++i)
            items << entryAt(controls().parties->list(), i);
        EXPECT_EQ(items, c.parties);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Up in the party box steps into the list only from index 2 onwards. From Ravi Stores at 2 it goes
// to 1 and takes the focus along; from Mohan Traders at 1 it does nothing, so Cash at index 0 is
// not reached this way.
TEST_F(VoucherWindowTest, EnterTakesTheHighlightedPartyAndUpStopsAtTheSecondEntry)
{
    auto* w = open(VoucherKindId::Receipt);
    controls().name->setFocus();
    keys(QStringLiteral("ra"));  // Ravi Stores, index 2
    EXPECT_EQ(highlightedRow(controls().parties->list()), 2);
    key(Qt::Key_Up);
    EXPECT_EQ(highlightedRow(controls().parties->list()), 1);
    EXPECT_EQ(focusName(), "wlist");
    controls().name->setFocus();
    // Two backspaces take out the "ra" typed before, so the search sees "m" alone. The earlier Up
    // had moved the focus into the list, which is why the name box is given it again first.
    keys(QStringLiteral("\b\bm"));  // Mohan Traders, index 1
    ASSERT_EQ(highlightedRow(controls().parties->list()), 1);
    key(Qt::Key_Up);
    EXPECT_EQ(highlightedRow(controls().parties->list()), 1) << "the bound is 2";
    EXPECT_EQ(focusName(), "TXTNAME");
    enter();
    EXPECT_EQ(controls().name->text(), "Mohan Traders") << "the entry, not the typed text";
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->cellColour(1, 1), QColor(255, 100, 100)) << "the current cell shows";
    EXPECT_FALSE(controls().parties->list()->isVisible());
    (void)w;
}

TEST_F(VoucherWindowTest, AStoredMobileNumberBringsThePartyItsBalanceAndBills)
{
    // Bill 30 comes to 1200 with 200 paid, so it still has 1000 due and is the one row expected in
    // the dues grid beside the receipt.
    storeTyped(entry::kSaleKind, {.number = 30, .date = kDay, .party = "Ravi Stores", .paid = 200},
               {{"Pen", 1, 1200, 0}});
    open(VoucherKindId::Receipt);
    EXPECT_EQ(focusName(), "txtdt");
    enter();
    ASSERT_EQ(focusName(), "TXTCODE");
    keys(QStringLiteral("9876543210\n"));
    EXPECT_EQ(controls().name->text(), "Ravi Stores");
    EXPECT_EQ(controls().address[0]->text(), "MG ROAD");
    EXPECT_EQ(controls().address[1]->text(), "") << "only the first address line";
    EXPECT_EQ(controls().balance->text(), "1500") << "500 brought in, 1200 billed, 200 paid";
    EXPECT_EQ(controls().balanceSide->text(), "Dr.");
    auto* bills = &controls().dues;
    EXPECT_TRUE(bills->isVisible());
    EXPECT_EQ(bills->text(1, 2), "30");
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), 1);
    controls().mobile->setFocus();
    // A number that belongs to no account tells nothing and clears nothing. The focus merely goes
    // to the name box, where the party could be picked by hand, and the party found before stays.
    keys(QStringLiteral("1111\n"));  // on no account
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_EQ(controls().name->text(), "Ravi Stores") << "nothing changes";
}

TEST_F(VoucherWindowTest, AStudentsAdmissionNumberPutsItsAccountOnTheReceipt)
{
    school::Student s;
    s.ADNO = "A12", s.NAME = "Anu Joseph", s.ADATE = "05/03/2019", s.CLASS = "BCA", s.ROLL = "7";
    s.SECTION = "A", s.Dhouners = "MATHS", s.Dhounper = "60", s.ADD1 = "CHURCH ROAD";
    s.DBIRTH = "01/05/2004";
    // The student has to be saved before the receipt opens: the admission box is part of the
    // window only when the file has students, as the next test shows from the other side.
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    open(VoucherKindId::Receipt);
    controls().date.setFocus();
    retype(QStringLiteral("10062024"));
    enter();
    ASSERT_EQ(focusName(), "txtadno") << "a school's receipt asks for the student first";
    // Typed in small letters and found all the same; the box then takes the number in its stored
    // spelling. The student's name and address fill the party's boxes just as an account's would.
    keys(QStringLiteral("a12\n"));
    EXPECT_EQ(controls().admission->text(), "A12") << "the number as stored";
    EXPECT_EQ(controls().name->text(), "Anu Joseph");
    EXPECT_EQ(controls().address[0]->text(), "CHURCH ROAD");
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_TRUE(messages->texts().isEmpty());

    controls().admission->setFocus();
    // An unknown number is told, and the cursor still goes on to the first cell of the grid. The
    // party already on the receipt is left, so a mistyped number does not lose it.
    retype(QStringLiteral("Z99"));
    enter();
    EXPECT_EQ(messages->texts(), QStringList{school::kAdmissionNotFound});
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_EQ(controls().name->text(), "Anu Joseph") << "nothing else changes";
    EXPECT_EQ(grid()->row(), 1);
    EXPECT_EQ(grid()->col(), 1);
}

// On such a file the admission box and its label are not created at all, so the pointer is null
// and code that uses it must check. The date then leads straight to the mobile number.
TEST_F(VoucherWindowTest, AReceiptOnAFileWithoutStudentsOffersNoAdmissionNumber)
{
    auto* w = open(VoucherKindId::Receipt);
    EXPECT_EQ(w->controls().admission, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Label24"), nullptr);
    controls().date.setFocus();
    retype(QStringLiteral("10062024"));
    enter();
    EXPECT_EQ(focusName(), "TXTCODE");
}

// The lists are read when first needed: an account saved after the window opened is in them.
TEST_F(VoucherWindowTest, AnAccountSavedAfterTheWindowOpensIsInItsLists)
{
    open(VoucherKindId::Receipt);
    // Added directly to the file while the window is open. Both names used in this test sort
    // behind State Bank, so the last entry of the list is the place to look for them.
    addAccount(file, QStringLiteral("Zeta Traders"), 0, 0);
    EXPECT_EQ(lastEntry(controls().parties->list()), "Zeta Traders");

    open(VoucherKindId::Journal);
    addAccount(file, QStringLiteral("Zz Stores"), 0, 0);
    EXPECT_EQ(lastEntry(controls().grid.pickList()), "Zz Stores");
}

TEST_F(VoucherWindowTest, TheAccountMastersNewPartyComesWithItsBalance)
{
    auto* w = open(VoucherKindId::Receipt);
    controls().name->setFocus();
    key(Qt::Key_F3);
    EXPECT_NE(ui::Windows::find<ui::AccountMasterWindow>(), nullptr);
    // F3 also notes who asked, so that the account saved in the master goes back to the receipt
    // and not to some other window.
    EXPECT_EQ(accountMasterWaitsFor(), masters::AccountCaller::Receipt);
    activate(w);
    controls().name->setFocus();
    masters::Account a;
    a.NAME = QStringLiteral("Ravi Stores");
    a.add1 = QStringLiteral("MG ROAD");
    // Hands the account over directly, in place of a save in the master window. Ravi Stores is
    // already in the books with its 500, so the balance can be looked up by the name.
    w->takeAccount(a);
    EXPECT_EQ(controls().name->text(), "Ravi Stores");
    EXPECT_EQ(controls().balance->text(), "500");
    // The account handed over is put at the end of the list. In the usual order the last entry
    // would be State Bank.
    EXPECT_EQ(lastEntry(controls().parties->list()), "Ravi Stores");
    EXPECT_EQ(focusName(), "TXTAD1");
}

TEST_F(VoucherWindowTest, TheReceiptsPaymentPanelLeadsToTheSaveQuestion)
{
    open(VoucherKindId::Receipt);
    // A new receipt opens in its date box, so this Enter accepts the date and goes on to the
    // mobile number, where the next keys belong.
    enter();
    keys(QStringLiteral("9876543210\n"));
    keys(QStringLiteral("\n\n1500\n\n"));  // CASH RECEIVED 1500
    ASSERT_EQ(grid()->text(1, 2), "1,500.00");
    key(Qt::Key_F2);
    EXPECT_EQ(focusName(), "TXTBANK");
    enters(3);
    ASSERT_EQ(focusName(), "TXTPAYMOD");
    enter();
    EXPECT_TRUE(controls().payModes->list()->isVisible()) << "the first Enter opens the list";
    EXPECT_EQ(focusName(), "TXTPAYMOD");
    enter();
    EXPECT_EQ(controls().payMode->text(), "Cash");
    EXPECT_EQ(focusName(), "TXTPAYMENT");
    EXPECT_EQ(controls().payment->text(), "1,500.00");
    EXPECT_TRUE(controls().receiptDues->isEnabled()) << "open until the first dues are worked out";
    struct Case {
        const char* typed;
        const char* shown;
        const char* dues;
    };
    // The amount received is rounded to whole rupees, 1,500.75 becoming 1,501, and the dues are
    // the lines less that: 1500 - 1501 = -1. The No to the save then sends the focus to the date
    // box, with nothing stored.
    for (const Case c : {Case{"1,500.75", "1,501.00", "-1"}}) {
        SCOPED_TRACE(c.typed);
        messages->clear();
        messages->answer(false);
        controls().payment->setFocus();
        retype(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(shown(), QStringList{"SAVE VOUCHER"});
        EXPECT_EQ(controls().payment->text(), c.shown);
        EXPECT_EQ(controls().receiptDues->text(), c.dues);
        // Working out the dues closes their box, and it stays closed, also for the next receipt,
        // so from here on the figure is only calculated.
        EXPECT_FALSE(controls().receiptDues->isEnabled());
        EXPECT_EQ(focusName(), "txtdt");
        EXPECT_EQ(storedLines(VoucherKindId::Receipt, 1), 0);
    }
    // A text that is no figure is refused, never read as another amount (it was read as 0).
    messages->clear();
    controls().payment->setFocus();
    retype(QStringLiteral("Rs. 1,500"));
    enter();
    EXPECT_EQ(shown(), QStringList{"The PAYMENT box holds \"Rs. 1,500\", which is not a number."});
    EXPECT_EQ(controls().payment->text(), "Rs. 1,500");
    EXPECT_EQ(controls().payment->selectedText(), "Rs. 1,500") << "to be typed over";
    EXPECT_EQ(focusName(), "TXTPAYMENT");
    EXPECT_EQ(storedLines(VoucherKindId::Receipt, 1), 0);
    messages->clear();
    controls().payment->setFocus();
    retype(QStringLiteral("1,200"));  // less than the lines: the party is credited 1,500
    messages->answer(true);           // save
    enter();
    // The save question comes first and the store's refusal after it, so both are told. Nothing is
    // stored, and the amount can be typed again on the same receipt.
    EXPECT_EQ(shown(), (QStringList{"SAVE VOUCHER", vouchers::kReceivedNotLineTotal}));
    EXPECT_EQ(storedLines(VoucherKindId::Receipt, 1), 0);
    messages->clear();
    controls().payment->setFocus();
    retype(QStringLiteral("1,500"));
    // Two answers in the order of the questions: Yes saves, No skips the print. With a single Yes
    // queued the print question would also get Yes.
    messages->answer(true);   // save
    messages->answer(false);  // no print
    enter();
    EXPECT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(storedLines(VoucherKindId::Receipt, 1), 1);
    // The three values are read as one string, in which the database writes its real numbers with
    // a decimal: 1500.0 received and 1500 - 1500 = 0.0 due.
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT PAY_MODE || '/' || payment || '/' || dues FROM %1 "
                                         "WHERE BILL_NO = 1")
                              .arg(db::yt("DREC")))
                  .toString(),
              "Cash/1500.0/0.0");
    EXPECT_EQ(number(), "2");
    // The next receipt starts with its number box shut again; F2 from the date box is the way to
    // open it.
    EXPECT_FALSE(controls().number.isEnabled());
    EXPECT_FALSE(controls().receiptDues->isEnabled()) << "nothing opens the dues box again";
    EXPECT_EQ(controls().name->text(), "");
    EXPECT_EQ(focusName(), "txtdt");
}

TEST_F(VoucherWindowTest, AReceiptComesBackWithItsPartyPaymentAndBalance)
{
    vouchers::Voucher v = makeVoucher(VoucherKindId::Receipt, 6, QDate(2024, 5, 3),
                                      {vouchers::receiptLine(QStringLiteral("CHEQUE"), 1234.5)});
    v.receipt.party = QStringLiteral("Ravi Stores");
    v.receipt.address1 = QStringLiteral("MG ROAD");
    v.receipt.payMode = QStringLiteral("State Bank");
    v.receipt.chequeNo = QStringLiteral("4471");
    // The received 1235 is the line's 1234.5 rounded up to the rupee. The store accepts the pair,
    // and on recall the dues read 0, not a half.
    v.receipt.received = 1235;
    ASSERT_TRUE(vouchers::VoucherStore(VoucherKindId::Receipt, test::workingBooks()).save(v).ok);
    open(VoucherKindId::Receipt);
    EXPECT_FALSE(controls().number.isEnabled());
    key(Qt::Key_F2);  // from the date box back to the number
    ASSERT_EQ(focusName(), "txtkot");
    retype(QStringLiteral("6"));
    enter();
    EXPECT_EQ(dateText(), "03/05/2024");
    EXPECT_EQ(grid()->text(1, 1), "CHEQUE");
    EXPECT_EQ(grid()->text(1, 2), "1,234.00") << "the whole rupees, as a typed amount shows";
    EXPECT_EQ(controls().name->text(), "Ravi Stores");
    EXPECT_EQ(controls().cheque->text(), "4471");
    EXPECT_EQ(controls().payMode->text(), "State Bank");
    EXPECT_EQ(controls().payment->text(), "1,235.00");
    EXPECT_EQ(controls().receiptDues->text(), "0");
    EXPECT_FALSE(controls().receiptDues->isEnabled()) << "the recall works the dues out";
    EXPECT_EQ(controls().balance->text(), "734.5") << "500 opening less the 1234.5 received";
    EXPECT_EQ(controls().balanceSide->text(), "Cr.");
    // A recall leaves the number box open, unlike a new receipt, so another number can be typed
    // straight away.
    EXPECT_TRUE(controls().number.isEnabled());
    ui::Windows::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same receipt by the ledger's road. It must arrive with its number and party, and without
    // a message.
    ASSERT_TRUE(ui::DocumentOpeners::open(books::DocumentKind::Receipt, 6));
    activate(VoucherWindow::find(VoucherKindId::Receipt));
    EXPECT_EQ(number(), "6");
    EXPECT_EQ(controls().name->text(), "Ravi Stores");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// A recalled receipt lists its party's bills with dues beside it; a recalled note fills its
// boxes and lines only, its party's bills waiting until a party is taken.
TEST_F(VoucherWindowTest, ARecallListsThePartysBillsOnlyWhereTheKindSays)
{
    // `bills` is the kind of entry that makes the party's bill: a purchase for the debit note, a
    // sale for the receipt and the credit note. `listed` says whether the dues grid is shown after
    // the recall.
    struct Case {
        VoucherKindId kind;
        const entry::DocKind* bills;
        const char* party;
        qint64 bill;
        bool listed;
    };
    const Case cases[] = {
        {VoucherKindId::Receipt, &entry::kSaleKind, "Ravi Stores", 41, true},
        {VoucherKindId::DebitNote, &entry::kPurchaseKind, "Mohan Traders", 42, false},
        {VoucherKindId::CreditNote, &entry::kSaleKind, "Ravi Stores", 43, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        storeTyped(*c.bills, {.number = c.bill, .date = kDay, .party = c.party},
                   {{"Pen", 1, 800, 0}});
        // The line pays 100 of a bill of 800, so 700 is still due and the bill qualifies for the
        // dues grid. That a note does not show it is therefore the note's rule and not a lack of
        // dues.
        vouchers::Voucher v = makeVoucher(
            c.kind, 6, kDay, {vouchers::receiptLine(QStringLiteral("CASH"), 100, c.bill)});
        v.receipt.party = QString::fromLatin1(c.party);
        // The receipt names where the money went, Cash. The notes get an account of another sort,
        // Rent, in the same field.
        v.receipt.payMode =
            c.kind == VoucherKindId::Receipt ? QStringLiteral("Cash") : QStringLiteral("Rent");
        v.receipt.received = 100;
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(c.kind, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        auto* w = open(c.kind);
        controls().date.setFocus();
        key(Qt::Key_F2);
        ASSERT_EQ(focusName(), "txtkot");
        retype(QStringLiteral("6"));
        enter();
        EXPECT_EQ(controls().name->text(), c.party);
        const QString bill = QString::number(c.bill);
        EXPECT_EQ(grid()->text(1, 3), bill);
        auto* dues = &controls().dues;
        EXPECT_EQ(dues->isVisible(), c.listed);
        // The cell is read even when the grid is hidden: for a note it must be empty, so the bills
        // are not merely out of sight but have not been filled in.
        EXPECT_EQ(dues->text(1, 2), c.listed ? bill : QString());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Whatever order they were typed in, a receipt's lines come back in the order of the bills
// they pay, numbered by their place.
TEST_F(VoucherWindowTest, AReceiptsLinesComeBackInTheOrderOfTheirBills)
{
    // Each bill is large enough for the line that pays it: 122222 of 200000, 1000 of 1000 and 1234
    // of 5000. A smaller bill would have the receipt refused for paying more than is due.
    for (const auto& [bill, net] :
         {std::pair{20, 200000}, std::pair{30, 1000}, std::pair{40, 5000}})
        storeTyped(entry::kSaleKind, {.number = bill, .date = kDay, .party = "Ravi Stores"},
                   {{"Pen", 1, double(net), 0}});
    // Saved in the order of bills 40, 20, 30 and expected back as 20, 30, 40. The first column
    // then counts 1 to 3 by the new places, so a line does not keep the number it was typed under.
    vouchers::Voucher v =
        makeVoucher(VoucherKindId::Receipt, 6, QDate(2024, 6, 12),
                    {vouchers::receiptLine(QStringLiteral("CASH RECEIVED"), 1234, 40),
                     vouchers::receiptLine(QStringLiteral("CHEQUE"), 122222, 20),
                     vouchers::receiptLine(QStringLiteral("DRAFT"), 1000, 30)});
    v.receipt.party = QStringLiteral("Ravi Stores");
    v.receipt.payMode = QStringLiteral("Cash");
    // The sum of the three lines, 1234 + 122222 + 1000. Change a line and this has to follow, or
    // the save is refused.
    v.receipt.received = 124456;
    ASSERT_TRUE(vouchers::VoucherStore(VoucherKindId::Receipt, test::workingBooks()).save(v).ok);
    open(VoucherKindId::Receipt);
    key(Qt::Key_F2);
    typeNumber(QStringLiteral("6"));
    const QStringList want[] = {{"1", "CHEQUE", "1,22,222.00", "20"},
                                {"2", "DRAFT", "1,000.00", "30"},
                                {"3", "CASH RECEIVED", "1,234.00", "40"}};
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(QStringList({grid()->text(r, 0), grid()->text(r, 1), grid()->text(r, 2),
                               grid()->text(r, 3)}),
                  want[r - 1])
            << r;
    EXPECT_EQ(grid()->text(4, 1), "");
    // From one lakh upwards the amount is written in Indian grouping and without decimals, so
    // 124456 reads 1,24,456, where a smaller one such as 1500 would read 1,500.00.
    EXPECT_EQ(controls().payment->text(), "1,24,456");
}

// What the grid takes, the store saves: a line that would pay its bill more than the bill
// owes, or another party's bill, is told at once in the store's words, and the cell keeps what
// it held, the cursor on it. A number no bill carries is taken as typed.
TEST_F(VoucherWindowTest, ALineThatWouldPayABillMoreThanItOwesIsToldAtOnceAndNotTaken)
{
    // Bill 30 owes 1200 - 200 = 1000, the figure the receipt cases turn on. Bill 31 belongs to
    // another party, and purchase bill 40 owes its full 1000 for the payment cases.
    storeTyped(entry::kSaleKind, {.number = 30, .date = kDay, .party = "Ravi Stores", .paid = 200},
               {{"Pen", 1, 1200, 0}});
    storeTyped(entry::kSaleKind, {.number = 31, .date = kDay, .party = "Ravindra"},
               {{"Pen", 1, 500, 0}});
    storeTyped(entry::kPurchaseKind, {.number = 40, .date = kDay, .party = "Mohan Traders"},
               {{"Pen", 1, 1000, 0}});
    struct Case {
        VoucherKindId kind;
        int atRow, atCol;  // where the typing starts; 0: where the previous case left it
        const char* typed;
        const char* told;  // empty: taken
        int row, col;      // the cursor afterwards
        int cellRow, cellCol;
        const char* cell;  // what the cell of the bill or the amount then shows
    };
    const Case cases[] = {
        {VoucherKindId::Receipt, 0, 0, "\n\n1500\n30\n", "AMOUNT MORE THAN DUES OF BILL NO 30", 1,
         3, 1, 3, ""},
        {VoucherKindId::Receipt, 0, 0, "31\n", "BILL NO 31 IS NOT A DUE BILL OF THIS PARTY", 1, 3,
         1, 3, ""},
        {VoucherKindId::Receipt, 0, 0, "99\n", "", 2, 1, 1, 3, "99"},
        {VoucherKindId::Receipt, 0, 0, "\n\n1000\n30\n", "", 3, 1, 2, 3, "30"},
        {VoucherKindId::Receipt, 2, 2, "1200\n", "AMOUNT MORE THAN DUES OF BILL NO 30", 2, 2, 2, 2,
         "1,000.00"},
        {VoucherKindId::Receipt, 3, 1, "\n\n1\n30\n", "AMOUNT MORE THAN DUES OF BILL NO 30", 3, 3,
         3, 3, ""},
        {VoucherKindId::Payment, 1, 1, "d\nmoh\n1500\n40\n", "AMOUNT MORE THAN DUES OF BILL NO 40",
         1, 5, 1, 5, ""},
        {VoucherKindId::Payment, 0, 0, "999\n", "", 1, 6, 1, 5, "999"},
    };
    // Starts at a kind the table does not use, so the first case opens its window. Later a window
    // is opened only when the kind changes, and the cases in between go on in the same one.
    VoucherKindId shownKind = VoucherKindId::Journal;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromLatin1(c.typed).replace(u'\n', u'|').toStdString());
        if (c.kind != shownKind) {
            shownKind = c.kind;
            open(c.kind);
            if (c.kind == VoucherKindId::Receipt) {
                enter();
                keys(QStringLiteral("9876543210\n"));
                ASSERT_EQ(focusName(), "MF2");
            }
            grid()->setFocus();
        }
        // Rows count from 1, so 0 can mean "stay". A refused number leaves the cursor on its cell,
        // and the next case types its own number there.
        if (c.atRow > 0)
            grid()->setCurrentCell(c.atRow, c.atCol);
        messages->clear();
        keys(QString::fromLatin1(c.typed));
        EXPECT_EQ(shown(), *c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList{});
        EXPECT_EQ(grid()->row(), c.row);
        EXPECT_EQ(grid()->col(), c.col);
        EXPECT_EQ(grid()->text(c.cellRow, c.cellCol), c.cell);
    }
}

// A party with nothing due still gets the grid: the heading, one blank row and the TOTAL row with
// 0.00 in both sums. TOTAL therefore stands in row 2 here, below the blank row.
TEST_F(VoucherWindowTest, AReceiptPartyWithoutBillsShowsItsTotalLineAtNothing)
{
    open(VoucherKindId::Receipt);
    controls().name->setFocus();
    keys(QStringLiteral("mo\n"));  // Mohan Traders, who owes on no sale bill
    auto* bills = &controls().dues;
    ASSERT_TRUE(bills->isVisible());
    EXPECT_EQ(bills->text(0, 3), "BILL AMOUNT");
    EXPECT_EQ(bills->text(1, 2), "");
    EXPECT_EQ(bills->text(2, 2), "TOTAL");
    EXPECT_EQ(bills->text(2, 3), "0.00");
    EXPECT_EQ(bills->text(2, 4), "0.00");
    // Widths in twips, as the window's layout gives them; ui::px() turns them into pixels, the
    // same conversion on both sides of the comparison.
    const int widths[] = {500, 1200, 1200, 2000, 2000};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(bills->columnWidth(c), ui::px(widths[c])) << c;
}

// The lines' total as the amount received is written: whole rupees grouped, ".00" below one
// lakh; once the amount received is confirmed, grouped in threes with two decimals.
TEST_F(VoucherWindowTest, TheReceiptsTotalReadsAsTheAmountReceivedThenInThrees)
{
    struct Case {
        const char* amount;
        const char* total;
        const char* payment;
        const char* confirmed;
    };
    // `total` and `payment` are read as soon as the line is typed, `confirmed` after Enter in the
    // payment box. 123456 goes from 1,23,456 to 123,456.00, and of 1500.5 only the whole 1500 is
    // counted.
    for (const Case c : {Case{"1500", "1,500.00", "1500", "1,500.00"},
                         Case{"123456", "1,23,456", "123456", "123,456.00"},
                         Case{"1500.5", "1,500.00", "1500", "1,500.00"}}) {
        SCOPED_TRACE(c.amount);
        auto* w = open(VoucherKindId::Receipt);
        controls().name->setFocus();
        // "ravi s" leaves no doubt between Ravi Stores and Ravindra. Its Enter goes on to the
        // grid, two more take the first cell's entry, and the amount's own Enter brings the total
        // up to date.
        keys(QStringLiteral("ravi s\n\n\n") + QString::fromLatin1(c.amount) + u'\n');
        EXPECT_EQ(controls().lineTotal->text(), c.total);
        EXPECT_EQ(controls().payment->text(), c.payment);
        controls().payment->setFocus();
        retype(QString::fromLatin1(c.amount));
        messages->answer(false);  // no save yet
        enter();
        EXPECT_EQ(controls().lineTotal->text(), c.confirmed);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
    }
}

// Taken through the journal's editor, a credit line's account brings the debits less the
// credits whatever the sign, and an account's GSTIN goes over the narration, a typed one too.
TEST_F(VoucherWindowTest, TheJournalsEditorProposesTheCreditThatBalancesAndWritesTheGstin)
{
    // The GSTIN is kept in the account's `lst` field. The account is changed before the journal
    // opens, and taking the account in the grid then writes the text into the narration.
    changeAccount(QStringLiteral("Mohan Traders"),
                  [](masters::Account& a) { a.lst = QStringLiteral("29ABCDE1234F1Z5"); });
    open(VoucherKindId::Journal);
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys(QStringLiteral("d\nmo\n500\n"));
    EXPECT_EQ(grid()->text(1, 6), "GSTIN: 29ABCDE1234F1Z5");
    grid()->setCurrentCell(1, 6);
    keys(QStringLiteral("paid in full\n"));
    grid()->setCurrentCell(1, 2);
    // Picking the same account again is no different from the first time: the narration is written
    // anew, and "paid in full" is lost.
    keys(QStringLiteral("mo\n"));
    EXPECT_EQ(grid()->text(1, 6), "GSTIN: 29ABCDE1234F1Z5") << "taken again, over the typed text";
    struct Step {
        int row;
        const char* proposed;  // CREDIT as the account leaves it
        const char* typed;     // then typed over it; none: the proposal committed
        const char* credits;   // LBLCRTOT after
    };
    const Step steps[] = {
        {2, "500", nullptr, "500"},   // debits more
        {3, "0", "200", "700"},       // equal
        {4, "-200", nullptr, "700"},  // credits more
    };
    grid()->setCurrentCell(2, 1);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        // Each step depends on the one before having ended on the next line, so a wrong row stops
        // the test here, before keys go into the wrong cells.
        ASSERT_EQ(grid()->row(), s.row);
        keys(QStringLiteral("c\nren\n"));
        EXPECT_EQ(grid()->text(s.row, 2), "Rent");
        EXPECT_EQ(grid()->text(s.row, 4), QLatin1String(s.proposed));
        EXPECT_EQ(grid()->col(), 4);
        if (s.typed)
            keys(QString::fromLatin1(s.typed) + u'\n');
        else
            enter();
        EXPECT_EQ(controls().creditTotal->text(), QLatin1String(s.credits));
        keys(QStringLiteral("\n\n"));  // on past the narration to the next line
    }
}

TEST_F(VoucherWindowTest, ANumberBoxLeftWithoutANumberAboveZeroKeepsItsTextAndLoadsNothing)
{
    for (VoucherKindId kind :
         {VoucherKindId::Payment, VoucherKindId::Journal, VoucherKindId::Contra}) {
        store(kind, 7, QDate(2019, 2, 5));
        auto* w = open(kind);
        // The other texts that name no number (0, -3) are the flow's table's.
        for (const char* typed : {"abc", ""}) {
            SCOPED_TRACE(std::to_string(int(kind)) + " [" + typed + "]");
            // The stored voucher is brought in first, so that there are lines to clear and a date
            // that could change. It is unchanged when the box is left again, so no question comes
            // up.
            typeNumber(QStringLiteral("7"));
            ASSERT_NE(grid()->text(1, 2), "");
            controls().number.setFocus();
            retype(QString::fromLatin1(typed));
            // An empty text gives retype() nothing to put over the old number, so Backspace has to
            // erase it.
            if (!*typed)
                key(Qt::Key_Backspace);
            enter();
            EXPECT_EQ(number(), QLatin1String(typed));
            EXPECT_EQ(grid()->text(1, 2), "") << "the lines are cleared";
            EXPECT_EQ(grid()->text(2, 4), "");
            EXPECT_EQ(dateText(), "05/02/2019") << "the date stays";
            EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// An amount that begins with a number is taken and kept as typed, and only the number at its start
// is added up: 12abc counts as 12. One without a number at its start is refused, with the column's
// heading in the message, and changes neither the cell nor the total.
TEST_F(VoucherWindowTest, AnAmountCellKeepsItsTypedTextAndALetterOnlyAmountIsRefused)
{
    for (VoucherKindId kind : {VoucherKindId::Journal, VoucherKindId::Contra}) {
        SCOPED_TRACE(int(kind));
        auto* w = open(kind);
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        keys(kind == VoucherKindId::Contra ? QStringLiteral("d\nca\n12abc\n")
                                           : QStringLiteral("d\nren\n12abc\n"));
        EXPECT_EQ(grid()->text(1, 3), "12abc");
        EXPECT_EQ(controls().debitTotal->text(), "12")
            << "the total counts the number it begins with";
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        // Goes back to the cell that holds 12abc, so the refusal has something to keep. An empty
        // cell could not show that the old text survives.
        grid()->setCurrentCell(1, 3);
        keys(QStringLiteral("abc\n"));
        EXPECT_EQ(shown(),
                  QStringList{"The DEBIT (Rs.) box holds \"abc\", which is not a number."});
        EXPECT_EQ(grid()->text(1, 3), "12abc") << "the cell keeps what it held";
        EXPECT_EQ(grid()->row(), 1);
        EXPECT_EQ(grid()->col(), 3);
        EXPECT_EQ(controls().debitTotal->text(), "12");
        messages->clear();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VoucherWindowTest, TheJournalsDeleteAndCancelDoNothingWithoutANumber)
{
    store(VoucherKindId::Journal, 1);
    open(VoucherKindId::Journal);
    // With 0 in the box there is no voucher to act on, so neither button asks or tells anything,
    // even for a user with the right. Journal 1 is in the books to show that it is not taken
    // instead.
    typeNumber(QStringLiteral("0"));
    for (const char* b : {"Command7", "Command8"}) {
        QTest::mouseClick(button(b), Qt::LeftButton);
        EXPECT_TRUE(shown().isEmpty()) << b << shown().join(u'|').toStdString();
    }
    EXPECT_EQ(storedLines(VoucherKindId::Journal, 1), 2);
    test::session().USER_TYPE = QStringLiteral("ADM");
    QTest::mouseClick(controls().remove, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"YOU ARE NOT AUTHORISED"}) << "the right comes first";
}

TEST_F(VoucherWindowTest, EachWindowLaysItsGridAndDateBoxOutAsItsOwn)
{
    struct Case {
        VoucherKindId kind;
        // The rectangles and widths of the table are in twips, each rectangle as left, top, width
        // and height. They are turned into pixels just before they are compared.
        QRect grid;
        QRect dues;
        int dateLeft;
        std::vector<int> widths;
    };
    const std::vector<int> wide = {500, 500, 4000, 1500, 1500, 2300, 5000, 1900};
    const Case cases[] = {
        {VoucherKindId::Payment, {240, 1320, 18375, 3975}, {12840, 1080, 7215, 5775}, 5400, wide},
        {VoucherKindId::Journal, {240, 1320, 18135, 3975}, {10920, 1320, 7215, 5775}, 5400, wide},
        {VoucherKindId::Contra,
         {240, 1320, 17775, 3975},
         {12840, 1080, 7215, 5775},
         5040,
         {500, 500, 4000, 1300, 1300, 0, 6000, 1900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        auto* w = open(c.kind);
        auto twips = [](const QRect& r) { return ui::pxRect(r.x(), r.y(), r.width(), r.height()); };
        EXPECT_EQ(grid()->geometry(), twips(c.grid));
        EXPECT_EQ(controls().dues.geometry(), twips(c.dues));
        EXPECT_EQ(controls().date.x(), ui::px(c.dateLeft));
        const bool journal = c.kind == VoucherKindId::Journal;
        EXPECT_EQ(controls().captions.number->y(), ui::px(journal ? 120 : 0));
        EXPECT_EQ(controls().captions.date->x(), ui::px(journal ? 4320 : 3960));
        // A width of 0 in the table means that the column is not compared. This concerns column 5
        // of the contra, the reference column of the other two kinds.
        for (int col = 0; col < 8; ++col)
            if (c.widths[size_t(col)] > 0) {
                EXPECT_EQ(grid()->columnWidth(col), ui::px(c.widths[size_t(col)])) << col;
            }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Row 0 and column 0 are the fixed cells and share one colour, and cells such as (5, 3) are white.
// The list's height is read twice, before and after it opens under a cell, because placing it
// there could also resize it.
TEST_F(VoucherWindowTest, TheContrasGridAndPickListWearItsOwnColours)
{
    open(VoucherKindId::Contra);
    EXPECT_EQ(grid()->fixedCellColour(), QColor(192, 255, 192));
    EXPECT_EQ(grid()->cellColour(0, 3), QColor(192, 255, 192)) << "the heading row";
    EXPECT_EQ(grid()->cellColour(5, 0), QColor(192, 255, 192)) << "the line numbers";
    EXPECT_EQ(grid()->cellColour(5, 3), QColor(Qt::white));
    auto* list = controls().grid.pickList();
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(255, 192, 255));
    EXPECT_EQ(list->height(), ui::px(2940));
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys(QStringLiteral("d\nc"));  // the account typed: the list shows under its cell
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->height(), ui::px(2940)) << "shown under a cell, it keeps its height";
}

// The account or particulars list under the grid wears the background and the height its
// window gives it: the payment's pick-list colour, the journal's list 2940 twips high, the notes'
// 3180.
TEST_F(VoucherWindowTest, EachWindowsPickListWearsTheColourAndHeightItsWindowGivesIt)
{
    // An empty optional means the value is not checked for that kind, not that the window has
    // none. Only what a window sets for itself is given here.
    const struct {
        VoucherKindId kind;
        std::optional<QColor> colour;
        std::optional<int> heightTwips;
    } cases[] = {
        {VoucherKindId::Payment, QColor(255, 192, 255), std::nullopt},
        {VoucherKindId::Journal, std::nullopt, 2940},
        {VoucherKindId::Contra, QColor(255, 192, 255), 2940},
        {VoucherKindId::DebitNote, std::nullopt, 3180},
        {VoucherKindId::CreditNote, std::nullopt, 3180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        VoucherWindow* w = open(c.kind);
        auto* list = controls().grid.pickList();
        if (c.colour) {
            EXPECT_EQ(list->palette().color(QPalette::Base), *c.colour);
        }
        if (c.heightTwips) {
            EXPECT_EQ(list->height(), ui::px(*c.heightTwips));
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VoucherWindowTest, ThePaymentsListOffersWhatItsSettingNamesUntilALinesSideIsTaken)
{
    const QStringList every = {"Cash",     "Mohan Traders", "Ravi Stores",
                               "Ravindra", "Rent",          "State Bank"};
    struct Case {
        const char* setting;
        QStringList opening;
    };
    // "A" offers every account from the start, and "Y" none. In both cases taking the side C for a
    // line fills the list with Cash and State Bank alone, so the setting governs only the time
    // before that.
    for (const Case& c : {Case{"A", every}, Case{"Y", {}}}) {
        SCOPED_TRACE(c.setting);
        test::settings().SD_V_PAY_YN = QString::fromLatin1(c.setting);
        auto* w = open(VoucherKindId::Payment);
        EXPECT_EQ(entries(controls().grid.pickList()), c.opening);
        grid()->setFocus();
        keys(QStringLiteral("c\n"));  // a credit line: the cash and bank accounts
        EXPECT_EQ(entries(controls().grid.pickList()), (QStringList{"Cash", "State Bank"}));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VoucherWindowTest, TheReceiptsNetAmountBoxIsReachedByTabAfterTheGrid)
{
    open(VoucherKindId::Receipt);
    auto* net = controls().net;
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(controls().netCaption->text(), "Net Amount");
    EXPECT_EQ(controls().netCaption->buddy(), net);
    // The chain also holds widgets that Tab does not stop at, so these are skipped. The null check
    // only ends the loop should the chain break off; the comparison then fails in the ordinary
    // way.
    QWidget* next = grid()->nextInFocusChain();
    while (next && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, net);
}

TEST_F(VoucherWindowTest, DownInThePaymentModeBoxStepsIntoItsListOnlyWhenTheListShows)
{
    open(VoucherKindId::Receipt);
    controls().payMode->setFocus();
    // With the list hidden, Down still moves the highlight from Cash to State Bank, but the list
    // stays hidden and the focus stays in the box. After the typed "c" has shown the list, the
    // same key takes the focus into it.
    key(Qt::Key_Down);
    EXPECT_FALSE(controls().payModes->list()->isVisible());
    EXPECT_EQ(focusName(), "TXTPAYMOD");
    EXPECT_EQ(highlighted(controls().payModes->list()), "State Bank")
        << "the entry after the last match";
    keys(QStringLiteral("c"));  // Cash, the first entry, and the list shows
    ASSERT_TRUE(controls().payModes->list()->isVisible());
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "tlist");
    EXPECT_EQ(highlighted(controls().payModes->list()), "State Bank");
    enter();
    EXPECT_EQ(controls().payMode->text(), "State Bank");
    EXPECT_EQ(focusName(), "TXTPAYMENT");
}

// Esc in the payment-mode box hides its open list and asks to quit once. Answered No, the
// receipt's search takes the key and shows the list again, and so does the debit note, which
// runs the receipt's picker unchanged; the credit note does nothing more, so a list Esc hid
// stays hidden and a hidden one is not opened.
TEST_F(VoucherWindowTest, EscInThePaymentModeBoxAnsweredNoLeavesItsListAsTheKindSays)
{
    struct Case {
        VoucherKindId kind;
        bool listAfterNo;
    };
    for (const Case c : {Case{VoucherKindId::Receipt, true}, Case{VoucherKindId::DebitNote, true},
                         Case{VoucherKindId::CreditNote, false}}) {
        auto* w = open(c.kind);
        // Both starting states must end alike, so the list's state after the No depends on the
        // kind and not on whether it was open. The box is emptied and the list hidden each time,
        // as otherwise the first Enter would not open it.
        for (const bool listShown : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(c.kind) << " list shown " << listShown);
            controls().payMode->setFocus();
            eraseBox();
            controls().payModes->list()->hide();
            if (listShown) {
                enter();  // the first Enter in the empty box opens the list
                ASSERT_TRUE(controls().payModes->list()->isVisible());
            }
            messages->clear();
            messages->answer(false);
            key(Qt::Key_Escape);
            EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
            EXPECT_EQ(controls().payModes->list()->isVisible(), c.listAfterNo);
            EXPECT_EQ(focusName(), "TXTPAYMOD");
            EXPECT_TRUE(w->isVisible());
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VoucherWindowTest, AReceiptsOnlyLineDeletedLeavesItsTotalAtNothing)
{
    open(VoucherKindId::Receipt);
    // An empty total and a total of nothing are different: the label is blank until a line has
    // been counted, and reads 0.00 once the only line has been deleted with F7. The payment box
    // follows the total down to 0.
    EXPECT_EQ(controls().lineTotal->text(), "") << "nothing counted yet";
    controls().name->setFocus();
    keys(QStringLiteral("ravi s\n\n\n1500\n"));
    ASSERT_EQ(controls().lineTotal->text(), "1,500.00");
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    key(Qt::Key_F7);
    EXPECT_EQ(grid()->text(1, 1), "");
    EXPECT_EQ(controls().lineTotal->text(), "0.00");
    EXPECT_EQ(controls().payment->text(), "0");
}

TEST_F(VoucherWindowTest, TheReceiptsDateBoxLeftByAClickOrTabLeadsOnToTheMobileNumber)
{
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    open(VoucherKindId::Receipt);
    for (const char* way : {"click", "tab"}) {
        SCOPED_TRACE(way);
        controls().date.setFocus();
        retype(QStringLiteral("05012019"));  // outside the working year, taken as typed
        // The click aims at the name box and still ends in the mobile number, and Tab ends there
        // as well. Only F2, tried after the loop, leads elsewhere, back to the number box.
        if (QString::fromLatin1(way) == "click")
            QTest::mouseClick(controls().name, Qt::LeftButton);
        else
            key(Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(focusName(), "TXTCODE");
    }
    controls().date.setFocus();
    key(Qt::Key_F2);  // the way back to the number stays
    QCoreApplication::processEvents();
    EXPECT_EQ(focusName(), "txtkot");
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
}

// The save asks first, then refuses a date box that holds no date: nothing is stored and the
// entry stays where it was, to be mended and saved.
TEST_F(VoucherWindowTest, AReceiptWithoutADateIsRefusedAfterTheSaveQuestion)
{
    open(VoucherKindId::Receipt);
    enter();
    typeCashReceipt();
    ASSERT_EQ(focusName(), "TXTPAYMENT");
    // One text is a day that does not exist, the other the box's pattern with no digits in it.
    // Both are put straight into the box, so the check made at the save is the one being tried.
    for (const char* typed : {"31/02/2024", "  /  /    "}) {
        SCOPED_TRACE(typed);
        controls().date.setDateText(QString::fromLatin1(typed));
        messages->clear();
        // One answer is enough, as the refusal follows the save question directly and the print
        // question is not reached.
        messages->answer(true);
        controls().payment->setFocus();
        retype(QStringLiteral("1,500"));
        enter();
        EXPECT_EQ(shown(), (QStringList{"SAVE VOUCHER", "DATE FIELD IS NOT CORRECT"}));
        EXPECT_EQ(focusName(), "TXTPAYMENT");
        EXPECT_EQ(storedLines(VoucherKindId::Receipt, 1), 0);
        EXPECT_EQ(grid()->text(1, 2), "1,500.00");
        EXPECT_EQ(controls().name->text(), "Ravi Stores");
    }
    // Only the date is mended. The party, the line and the payment are as they were, so an Enter
    // in the payment box is all it takes to save.
    controls().date.setDateText(QStringLiteral("10/06/2024"));
    messages->clear();
    messages->answer(true);   // save
    messages->answer(false);  // no print
    controls().payment->setFocus();
    enter();
    EXPECT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(storedLines(VoucherKindId::Receipt, 1), 1);
    EXPECT_EQ(number(), "2");
}

// A receipt dated outside the working year is saved with the date as typed.
TEST_F(VoucherWindowTest, AReceiptDatedOutsideTheWorkingYearIsSavedAsTyped)
{
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    open(VoucherKindId::Receipt);
    // Typed without setting the focus first, as a new receipt opens with the focus in its date
    // box.
    retype(QStringLiteral("05012019"));
    enter();
    EXPECT_EQ(focusName(), "TXTCODE");
    typeCashReceipt();
    ASSERT_EQ(focusName(), "TXTPAYMENT");
    messages->answer(true);   // save
    messages->answer(false);  // no print
    enter();
    EXPECT_EQ(shown(), (QStringList{"SAVE VOUCHER", "PRINT VOUCHER"}));
    EXPECT_EQ(
        file.scalar(
                QStringLiteral("SELECT BILL_DT FROM %1 WHERE BILL_NO = 1").arg(db::yt("RECEIVE")))
            .toString(),
        "2019-01-05");
    EXPECT_EQ(dateText(), "05/01/2019") << "the next receipt keeps the date";
}

// Two voucher windows open at once: what one window types, lists or clears is its own, so
// using or closing one never changes the party or the list of the other.
TEST_F(VoucherWindowTest, AReceiptKeepsItsPartyWhileAnotherVoucherWindowIsUsed)
{
    // `use` is what happens in the other window while the receipt is half filled in. Either act
    // could replace a party or a list if the two windows shared them.
    struct Case {
        const char* other;
        std::function<void()> use;
    };
    const Case cases[] = {
        {"the payment window opened", [this] { open(VoucherKindId::Payment); }},
        {"a party typed in the debit note",
         [this] {
             open(VoucherKindId::DebitNote);
             controls().name->setFocus();
             keys(QStringLiteral("mo"));  // Mohan Traders
         }},
    };
    // Counts the receipts as they are saved. The books last for the whole loop, so the first case
    // saves number 1 and the second number 2, and load() has to ask for the right one.
    qint64 number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        ++number;
        VoucherWindow* receipt = open(VoucherKindId::Receipt);
        enter();                               // the date, then the mobile number
        keys(QStringLiteral("9876543210\n"));  // Ravi Stores
        keys(QStringLiteral("\n\n1500\n\n"));  // CASH RECEIVED 1500
        ASSERT_EQ(controls().name->text(), "Ravi Stores");
        c.use();
        // Makes the receipt the active window again, so that controls() and the keys mean its
        // boxes and not those of the window used in between.
        activate(receipt);
        controls().name->setFocus();
        EXPECT_EQ(controls().name->text(), "Ravi Stores");
        controls().payMode->setFocus();
        enters(2);  // the list, then Cash
        ASSERT_EQ(focusName(), "TXTPAYMENT");
        messages->answer(true);   // save
        messages->answer(false);  // no print
        enter();
        // The party is read from the books as well as from the box, since a name that looks right
        // on the screen could still be saved wrongly.
        const auto stored =
            vouchers::VoucherStore(VoucherKindId::Receipt, test::workingBooks()).load(number);
        ASSERT_TRUE(stored && stored->found);
        EXPECT_EQ(stored->voucher.receipt.party, "Ravi Stores");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The first Enter on an empty party box shows its list; every later one takes the highlighted
// party. The mark is the one the name boxes share: a note's window, which puts it down at its
// load and its close, leaves the receipt's next Enter showing the list again.
TEST_F(VoucherWindowTest, APartyBoxsFirstEnterShowsItsListAgainAfterANoteWindowClosed)
{
    for (const bool noteBetween : {false, true}) {
        SCOPED_TRACE(noteBetween ? "a note opened and closed between" : "no note between");
        VoucherWindow* receipt = open(VoucherKindId::Receipt);
        controls().name->setFocus();
        enter();
        ASSERT_TRUE(controls().parties->list()->isVisible());
        EXPECT_EQ(controls().name->text(), "");

        if (noteBetween) {
            open(VoucherKindId::DebitNote);
            controls().name->setFocus();
            enter();
            EXPECT_TRUE(controls().parties->list()->isVisible()) << "the note's own first Enter";
            EXPECT_EQ(controls().name->text(), "");
            // `window` is the debit note here, the last one open() has activated. Its deletion is
            // run at once, so everything its closing does has happened before the receipt is used
            // again.
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }

        activate(receipt);
        // The list is still open from the first Enter. It is hidden so that finding it visible
        // later can only mean that the second Enter showed it.
        controls().parties->list()->hide();
        controls().name->setFocus();
        enter();
        if (noteBetween) {
            EXPECT_EQ(controls().name->text(), "") << "nothing taken";
            EXPECT_TRUE(controls().parties->list()->isVisible()) << "the list offered again";
            EXPECT_EQ(focusName(), "TXTNAME");
        } else {
            EXPECT_EQ(controls().name->text(), "Cash") << "the second Enter takes its entry";
            EXPECT_EQ(focusName(), "MF2");
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The sale window's Barcode option leads on to the items only after a name taken from one of
// its own lists; a party taken from the receipt's list, or a receipt closed, changes nothing.
TEST_F(VoucherWindowTest, TheSaleWindowsBarcodeOptionFollowsOnlyItsOwnLists)
{
    // `saleTakesFromItsList` also decides the fate of the receipt: it is closed before the option
    // is clicked in that case and left open in the other.
    struct Case {
        const char* sequence;
        bool saleTakesFromItsList;
        bool barcodeLeadsToItems;
    };
    const Case cases[] = {
        {"a party taken from the receipt's list", false, false},
        {"a customer from the sale's list, then a receipt closed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        ui::SaleWindow* sale = ui::SaleWindow::open();
        activate(sale);
        if (c.saleTakesFromItsList) {
            // The sale window is active at this point, so box() finds its own TXTNAME. The receipt
            // opened further down has a box and a list of the same names.
            box("TXTNAME")->setFocus();  // the sale window's party box
            key(Qt::Key_Down);
            ASSERT_EQ(focusName(), "wlist");
            enter();
        }
        VoucherWindow* receipt = open(VoucherKindId::Receipt);
        controls().name->setFocus();
        enter();  // the list
        key(Qt::Key_Down);
        ASSERT_EQ(focusName(), "wlist");
        enter();
        ASSERT_FALSE(controls().name->text().isEmpty());
        if (c.saleTakesFromItsList) {
            receipt->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        activate(sale);
        auto* barcode = find<QRadioButton>("Option1");
        QTest::mouseClick(barcode, Qt::LeftButton);
        // The option must lead to the grid exactly when the sale window's own list has given a
        // name. Picking from the receipt's list does not count for it, and closing the receipt
        // does not undo it.
        EXPECT_EQ(focusName() == "MF2", c.barcodeLeadsToItems) << focusName().toStdString();
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Enter passes a debit line's credit cell by; one reached by Left takes a figure, and the save
// then refuses the line in the store's words, writing nothing and keeping what was typed.
TEST_F(VoucherWindowTest, ALineGivenBothADebitAndACreditIsRefusedAtTheSaveAndNothingIsStored)
{
    open(VoucherKindId::Journal);
    // Kept so that the end can show both that nothing is stored under this number and that the
    // window has not moved on to the next.
    const qint64 shownNumber = number().toLongLong();
    grid()->setFocus();
    grid()->setCurrentCell(1, 1);
    keys(QStringLiteral("d\nren\n1000\n"));
    ASSERT_EQ(grid()->col(), 5) << "Enter passes the credit of a debit line";
    key(Qt::Key_Left);
    keys(QStringLiteral("500\n\n\n\ns\n\n\n\n"));  // State Bank takes the 500 that balances
    EXPECT_EQ(grid()->text(1, 3), "1000");
    EXPECT_EQ(grid()->text(1, 4), "500");
    key(Qt::Key_F2);
    ASSERT_EQ(focusName(), "Command1");
    key(Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList{"ROW 1: ENTER EITHER A DEBIT OR A CREDIT ON A LINE, NOT BOTH"});
    EXPECT_EQ(storedLines(VoucherKindId::Journal, shownNumber), 0);
    EXPECT_EQ(number().toLongLong(), shownNumber);
    EXPECT_EQ(grid()->text(1, 2), "Rent") << "the lines stay to be corrected";
    EXPECT_EQ(grid()->text(2, 2), "State Bank");
}

}  // namespace
}  // namespace lekha::test
