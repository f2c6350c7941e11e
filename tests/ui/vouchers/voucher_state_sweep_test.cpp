// What each voucher window shows after each thing the shop does to it, a table over the six
// windows of the one voucher design: opened from the menu, a stored voucher recalled over a
// longer one, saved again and cleared for the next, a number with nothing stored, a cancelled
// voucher typed, a delete and a cancel, Esc answered No; each box's text and state, the lists
// shown or hidden, the grid's current cell and its colours.
#include "support/typed_controls.h"
#include "ui/vouchers/voucher_window.h"

#include "engine/entry/doc_kinds.h"
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <QLabel>

#include <vector>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

const QColor kWhite(255, 255, 255);

// One window of the design with what its own description says of it.
struct Kind {
    const char* name;
    VoucherKindId id;
    bool party;  // the receipt's and the notes' party and payment panels
    // Where the focus is when the window opens: the first box of its tab order that takes it.
    const char* firstFocus;
    // What the payment-mode box names when the load leaves it.
    const char* loadedPayMode;
    // The grid's headings, columns 1 on.
    QStringList headings;
};

const Kind kKinds[] = {
    {"payment",
     VoucherKindId::Payment,
     false,
     "txtkot",
     "",
     {"D/C", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER / BILL NO", "NARRATION",
      "CLEARING DT."}},
    {"receipt", VoucherKindId::Receipt, true, "txtdt", "", {"DESCRIPTION", "AMOUNT", "BILL NO"}},
    {"journal",
     VoucherKindId::Journal,
     false,
     "txtkot",
     "",
     {"D/C", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER / BILL NO", "NARRATION",
      "A/C GROUP"}},
    {"contra",
     VoucherKindId::Contra,
     false,
     "txtkot",
     "",
     {"D/C", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)", "VOUCHER NO", "NARRATION", "CLEARING DT."}},
    {"debit note",
     VoucherKindId::DebitNote,
     true,
     "TXTNAME",
     "AMOUNT DEBITED",
     {"DESCRIPTION", "AMOUNT", "BILL NO"}},
    {"credit note",
     VoucherKindId::CreditNote,
     true,
     "TXTNAME",
     "AMOUNT CREDITED",
     {"DESCRIPTION", "AMOUNT", "BILL NO"}},
};

const Kind& kindNamed(const char* name)
{
    return *std::find_if(std::begin(kKinds), std::end(kKinds), [&](const Kind& x) {
        return QLatin1String(x.name) == QLatin1String(name);
    });
}

class VoucherStateSweep : public MasterWindowTest {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    // A day of the working year other than today, so that a date the window keeps is told
    // from the date a load writes.
    const QDate day = QDate::currentDate().addDays(-3);

    VoucherStateSweep()
    {
        addPartyVoucherMasters(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
    }

    VoucherWindow* open(const Kind& k)
    {
        VoucherWindow* w = VoucherWindow::open(k.id);
        activate(w);
        messages->clear();
        return w;
    }
    void closeAll()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
    }
    ui::Grid* grid(const char* name = "MF2") const { return find<ui::Grid>(name); }
    QString cell(int row, int col) const { return grid()->text(row, col); }
    QString current() const
    {
        return QStringLiteral("%1,%2").arg(grid()->row()).arg(grid()->col());
    }
    QString dateText() const { return controls().date.dateText(); }
    bool shownBox(const char* name) const { return find<QWidget>(name)->isVisible(); }

    // Voucher `number` of the kind with `lines` lines dated `day`: a note's lines each against
    // a bill of its own (a receipt's against none: it settles what it names), the party Ravi Stores
    // paid by Cash with a cheque; the other kinds' lines debits of 100 each to Rent (a contra's to
    // Cash), with a narration, balanced by one credit to State Bank.
    void store(const Kind& k, qint64 number, int lines)
    {
        vouchers::Voucher v;
        if (k.party) {
            std::vector<vouchers::VoucherLine> typed;
            for (int i = 1; i <= lines; ++i)
                typed.push_back(vouchers::receiptLine(QStringLiteral("CASH"), 100 * i,
                                                      k.id == VoucherKindId::Receipt ? 0 : 10 + i));
            v = makeVoucher(k.id, number, day, typed);
            v.receipt.party = QStringLiteral("Ravi Stores");
            v.receipt.address1 = QStringLiteral("MG ROAD");
            v.receipt.address2 = QStringLiteral("MYSURU");
            v.receipt.address3 = QStringLiteral("KA");
            v.receipt.payMode = QStringLiteral("Cash");
            v.receipt.chequeNo = QStringLiteral("CHQ 5");
            v.receipt.bank = QStringLiteral("SBI");
            v.receipt.bankDate = QStringLiteral("01/06");
            double total = 0;
            for (int i = 1; i <= lines; ++i)
                total += 100 * i;
            v.receipt.received = total;
        } else {
            const char* debit = k.id == VoucherKindId::Contra ? "Cash" : "Rent";
            std::vector<vouchers::VoucherLine> typed;
            for (int i = 1; i < lines; ++i)
                typed.push_back(
                    voucherLine("D", debit, 100, "", QStringLiteral("N%1").arg(i).toLatin1()));
            typed.push_back(voucherLine("C", "State Bank", 100.0 * (lines - 1), "", "BANK"));
            v = makeVoucher(k.id, number, day, typed);
        }
        const vouchers::StoreResult r = vouchers::VoucherStore(k.id, test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << k.name << ": " << r.message.toStdString();
    }
    // The number typed and left by Enter: a party window's locked box reached by F2 in the
    // date box, the others' box straight.
    void recall(const Kind& k, qint64 number)
    {
        if (k.party) {
            controls().date.setFocus();
            key(Qt::Key_F2);
        } else {
            controls().number.setFocus();
        }
        retype(QString::number(number));
        enter();
    }
    // The shown voucher saved as its window saves it, every question after the save's own
    // answered No (no print): Enter in a party window's payment box, SAVE in the others.
    void save(const Kind& k)
    {
        messages->clear();
        messages->setDefaultAnswer(false);
        if (k.party) {
            messages->answer(true);  // SAVE VOUCHER
            controls().payment->setFocus();
            enter();
        } else {
            QTest::mouseClick(controls().save, Qt::LeftButton);
        }
        messages->setDefaultAnswer(true);
    }
};

// Opened from the menu for the next voucher: the number drawn, locked where the kind locks
// it, today's date, the focus where the kind's tab order starts, every list and the dues grid
// hidden, the grid's headings and row numbers written, the payment mode as the load writes it.
TEST_F(VoucherStateSweep, EachWindowOpensForTheNextVoucherAsItsLoadLeavesIt)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        store(k, 4, 3);
        open(k);
        EXPECT_EQ(controls().number.text(), "5");
        EXPECT_EQ(controls().number.isEnabled(), !k.party);
        EXPECT_EQ(focusName(), k.firstFocus);
        EXPECT_EQ(dateText(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_FALSE(shownBox("MF3"));
        EXPECT_FALSE(shownBox("List1"));
        for (int c = 1; c <= k.headings.size(); ++c)
            EXPECT_EQ(cell(0, c), k.headings[c - 1]) << c;
        EXPECT_EQ(cell(1, 0), "1");
        EXPECT_EQ(cell(104, 0), "104");
        EXPECT_EQ(cell(1, 1), "");
        if (k.party) {
            EXPECT_FALSE(shownBox("wlist"));
            EXPECT_FALSE(shownBox("tlist"));
            EXPECT_EQ(controls().payMode->text(), k.loadedPayMode);
            for (const char* empty : {"TXTNAME", "TXTAD1", "TXtad2", "Txtad3", "TXTPAYMENT"})
                EXPECT_EQ(box(empty)->text(), "") << empty;
        }
        closeAll();
    }
}

// A stored voucher of two lines recalled over one of three: the boxes take the stored voucher,
// the third row shows nothing of the longer one, and the cursor rests on the last line
// written, white.
TEST_F(VoucherStateSweep, ARecallOverALongerVoucherShowsItsOwnLinesAndKeepsWhatTheKindKeeps)
{
    struct Row {
        const char* kind;
        // Row 3's cells after the recall, columns 1 on.
        QStringList third;
        // The cursor after the recall.
        const char* cursor;
    };
    const Row rows[] = {
        // The narration goes with the rest of the row: a recalled voucher's rows show nothing of
        // another voucher, as the entry windows' recall empties the rows below its lines.
        {"payment", {"", "", "", "", "", ""}, "2,7"},
        {"receipt", {"", "", ""}, nullptr},
        {"journal", {"", "", "", "", "", ""}, "2,6"},
        {"contra", {"", "", "", "", "", ""}, "2,7"},
        // The recall empties the bill numbers as well.
        {"debit note", {"", "", ""}, nullptr},
        // The bill numbers go too, as in the debit note: a bill number left below the recalled
        // lines would be saved again as a line of its own.
        {"credit note", {"", "", ""}, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const Kind& k = kindNamed(r.kind);
        store(k, 1, 3);
        store(k, 2, 2);
        open(k);
        recall(k, 1);
        recall(k, 2);
        EXPECT_EQ(shown(), QStringList{});
        EXPECT_EQ(controls().number.text(), "2");
        EXPECT_EQ(dateText(), day.toString(QStringLiteral("dd/MM/yyyy")));
        QStringList third;
        for (int c = 1; c <= r.third.size(); ++c)
            third << cell(3, c);
        EXPECT_EQ(third, r.third);
        if (r.cursor) {
            EXPECT_EQ(current(), r.cursor);
            EXPECT_EQ(grid()->cellColour(grid()->row(), grid()->col()), kWhite);
        }
        if (k.party) {
            EXPECT_EQ(cell(1, 1), "CASH");
            EXPECT_EQ(cell(2, 2), "200.00");
            EXPECT_EQ(controls().name->text(), "Ravi Stores");
            EXPECT_EQ(controls().address[0]->text(), "MG ROAD");
            EXPECT_EQ(controls().address[1]->text(), "MYSURU");
            EXPECT_EQ(controls().address[2]->text(), "KA");
            EXPECT_EQ(controls().payMode->text(), "Cash");
            EXPECT_EQ(controls().cheque->text(), "CHQ 5");
            EXPECT_EQ(controls().bank->text(), "SBI");
            EXPECT_EQ(controls().bankDate->text(), "01/06");
            EXPECT_EQ(controls().payment->text(), "300.00");
            EXPECT_FALSE(controls().receiptDues->isEnabled());
        } else {
            EXPECT_EQ(cell(1, 1), "D");
            EXPECT_EQ(cell(2, 1), "C");
            EXPECT_EQ(controls().debitTotal->text(), controls().creditTotal->text());
        }
        closeAll();
    }
}

// A recalled voucher of three lines saved again, the print declined: the window is emptied for
// the next voucher, the next number drawn (locked where the kind locks it), the focus in the
// date box, which keeps the saved voucher's date; the first empty row's first cell white.
TEST_F(VoucherStateSweep, ASaveClearsEachWindowForTheNextVoucherAsItsClearingSays)
{
    struct Row {
        const char* kind;
        // The question of the print, the last asked.
        const char* printQuestion;
        // Row 1's cells after the clearing, columns 1 on.
        QStringList first;
        // The cursor after the clearing; none: where the save left it.
        const char* cursor;
    };
    const Row rows[] = {
        // Columns 1 to 6 emptied: the clearing date stays.
        {"payment", "PRINT PAYMENT VOUCHER", {"", "", "", "", "", "", ""}, nullptr},
        {"receipt", "PRINT VOUCHER", {"", "", ""}, nullptr},
        {"journal", "PRINT JOURNAL VOUCHER ", {"", "", "", "", "", "", ""}, nullptr},
        {"contra", "PRINT CONTRA VOUCHER", {"", "", "", "", "", "", ""}, nullptr},
        {"debit note", "PRINT VOUCHER", {"", "", ""}, nullptr},
        // Its clearing walks the rows as current cells and stops on the first empty one.
        {"credit note", "PRINT VOUCHER", {"", "", ""}, "4,1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const Kind& k = kindNamed(r.kind);
        store(k, 1, 3);
        open(k);
        recall(k, 1);
        const bool duesShown = shownBox("MF3");
        save(k);
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().last(), r.printQuestion);
        EXPECT_EQ(controls().number.text(), "2");
        EXPECT_EQ(controls().number.isEnabled(), !k.party);
        EXPECT_EQ(focusName(), "txtdt");
        EXPECT_EQ(dateText(), day.toString(QStringLiteral("dd/MM/yyyy")));
        QStringList first;
        for (int c = 1; c <= r.first.size(); ++c)
            first << cell(1, c);
        EXPECT_EQ(first, r.first);
        EXPECT_EQ(cell(3, 1), "");
        EXPECT_EQ(grid()->cellColour(4, 1), kWhite);
        if (r.cursor) {
            EXPECT_EQ(current(), r.cursor);
        }
        // The receipt's drawing of the next number leaves the bills grid as it was; the other
        // kinds' hides it.
        EXPECT_EQ(shownBox("MF3"), k.id == VoucherKindId::Receipt && duesShown);
        if (k.party) {
            for (const char* empty : {"TXTNAME", "TXTAD1", "TXtad2", "Txtad3", "TXTBANK",
                                      "TXTCHQDD", "TXTBKDT", "TXTPAYMOD", "TXTPAYMENT", "TXTDUES"})
                EXPECT_EQ(box(empty)->text(), "") << empty;
            EXPECT_EQ(controls().lineTotal->text(), "");
            EXPECT_FALSE(shownBox("wlist"));
            EXPECT_FALSE(shownBox("List1"));
        }
        if (k.id == VoucherKindId::Receipt) {
            EXPECT_EQ(controls().mobile->text(), "");
        }
        closeAll();
    }
}

// A number with nothing stored under it, typed over a shown voucher: the grid is cleared, the
// number stays in the box, nothing is told; the grid kinds keep the date shown, and their
// totals are those of the empty grid.
TEST_F(VoucherStateSweep, ANumberWithNothingStoredLeavesTheWindowAsItsClearingLeftIt)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        store(k, 1, 3);
        open(k);
        recall(k, 1);
        recall(k, 8);
        EXPECT_EQ(shown(), QStringList{});
        EXPECT_EQ(controls().number.text(), "8");
        EXPECT_TRUE(controls().number.isEnabled());
        EXPECT_EQ(cell(1, 1), "");
        EXPECT_EQ(cell(1, 2), "");
        if (k.party) {
            EXPECT_EQ(controls().name->text(), "");
            EXPECT_EQ(controls().payMode->text(), "");
        } else {
            EXPECT_EQ(dateText(), day.toString(QStringLiteral("dd/MM/yyyy")));
            // The last voucher's totals are not kept over an empty grid: a figure the grid does
            // not hold, and which a REPRINT would print under no line.
            EXPECT_EQ(controls().debitTotal->text(), "0");
            EXPECT_EQ(controls().creditTotal->text(), "0");
        }
        closeAll();
    }
}

// A cancelled voucher typed: the grid kinds tell it and show its lines at nothing; the party
// kinds tell it, show nothing of it and lock the box on the next new number.
TEST_F(VoucherStateSweep, ACancelledVoucherTypedIsToldAndShownAsTheKindSays)
{
    struct Row {
        const char* kind;
        const char* told;
        const char* numberAfter;
        const char* firstCell;  // row 1, column 1
    };
    const Row rows[] = {
        {"payment", "1 PAYMENT VOUCHER Is Cancelled", "1", "D"},
        {"receipt", "1 Bill Is Cancelled", "2", ""},
        {"journal", "1 JOURNAL VOUCHER Is Cancelled", "1", "D"},
        {"contra", "1 CONTRA VOUCHER Is Cancelled", "1", "D"},
        {"debit note", "1 Bill Is Cancelled", "2", ""},
        {"credit note", "1 Bill Is Cancelled", "2", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        const Kind& k = kindNamed(r.kind);
        store(k, 1, 2);
        const vouchers::StoreResult c =
            vouchers::VoucherStore(k.id, test::workingBooks()).cancel(1, QStringLiteral("SUADM"));
        ASSERT_TRUE(c.ok) << c.message.toStdString();
        open(k);
        recall(k, 1);
        EXPECT_EQ(shown(), QStringList{r.told});
        EXPECT_EQ(controls().number.text(), r.numberAfter);
        EXPECT_EQ(cell(1, 1), r.firstCell);
        if (k.party) {
            EXPECT_FALSE(controls().number.isEnabled());
            EXPECT_EQ(controls().name->text(), "");
        } else {
            EXPECT_EQ(cell(1, 3), "0");
        }
        closeAll();
    }
}

// DELETE answered Yes: the grid kinds empty the grid and keep the number; CANCEL answered Yes:
// the grid emptied and the number box at 0 until a number is typed.
TEST_F(VoucherStateSweep, ADeleteOrACancelLeavesTheGridKindsAsTheirClearingSays)
{
    struct Row {
        const char* kind;
        const char* button;
        const char* user;
        bool keepsNumber;   // the box keeps the voucher's number; else it shows 0
        QStringList first;  // row 1, columns 1 to 7
    };
    const Row rows[] = {
        // The narration goes too: kept, a deleted voucher's narration would be saved unnoticed
        // under the next voucher's first line.
        {"payment", "Command7", "HXJMA", true, {"", "", "", "", "", "", ""}},
        {"journal", "Command7", "SUADM", true, {"", "", "", "", "", "", ""}},
        {"contra", "Command7", "SUADM", true, {"", "", "", "", "", "", ""}},
        {"payment", "Command8", "ADM", false, {"", "", "", "", "", "", ""}},
        {"journal", "Command8", "ADM", false, {"", "", "", "", "", "", ""}},
        {"contra", "Command8", "ADM", false, {"", "", "", "", "", "", ""}},
    };
    qint64 number = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " " + r.button);
        const Kind& k = kindNamed(r.kind);
        store(k, ++number, 3);
        open(k);
        recall(k, number);
        test::session().USER_TYPE = QString::fromLatin1(r.user);
        messages->clear();
        messages->setDefaultAnswer(true);
        click(r.button);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        EXPECT_EQ(shown().size(), 2) << shown().join(" | ").toStdString();
        EXPECT_EQ(controls().number.text(), r.keepsNumber ? QString::number(number) : "0");
        QStringList first;
        for (int c = 1; c <= 7; ++c)
            first << cell(1, c);
        EXPECT_EQ(first, r.first);
        EXPECT_EQ(cell(3, 2), "");
        EXPECT_EQ(dateText(), day.toString(QStringLiteral("dd/MM/yyyy")));
        closeAll();
    }
}

// Esc answered No in the number box, the date box and the grid: the window stays as it was,
// the voucher, the number and the grid's cursor unchanged.
TEST_F(VoucherStateSweep, EscAnsweredNoLeavesEveryWindowAsItWas)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        store(k, 1, 3);
        VoucherWindow* w = open(k);
        recall(k, 1);
        for (const char* place : {"txtdt", "MF2"}) {
            SCOPED_TRACE(place);
            grid()->setCurrentCell(2, 1);
            find<QWidget>(place)->setFocus();
            messages->clear();
            messages->answer(false);
            key(Qt::Key_Escape);
            EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(controls().number.text(), "1");
            EXPECT_EQ(cell(3, 1), k.party ? "CASH" : "C");
            EXPECT_EQ(current(), "2,1");
            if (k.party) {
                EXPECT_EQ(controls().name->text(), "Ravi Stores");
            }
        }
        closeAll();
    }
}

// A full grid of 104 lines recalled and saved: the recall fills rows 1 to 104, the clearing
// empties every one of them and paints none of their first cells.
TEST_F(VoucherStateSweep, AFullGridIsRecalledToItsLastRowAndClearedWhole)
{
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        store(k, 1, 104);
        open(k);
        recall(k, 1);
        EXPECT_NE(cell(104, 1), "");
        EXPECT_NE(cell(104, 2), "");
        save(k);
        EXPECT_EQ(controls().number.text(), "2");
        int filled = 0;
        int painted = 0;
        for (int r = 1; r <= 104; ++r) {
            filled += !cell(r, 1).isEmpty() || !cell(r, 2).isEmpty();
            painted += grid()->cellColour(r, 1) == ui::kFocusColour;
        }
        EXPECT_EQ(filled, 0);
        EXPECT_EQ(painted, 0);
        closeAll();
    }
}

// The party's outstanding bills filled when the party is taken: the bills from row 1, one row
// left empty, the TOTAL line after it (row 2 when the party owes nothing); the grid shown and
// the focus not taken by it.
TEST_F(VoucherStateSweep, ThePartysBillsGridIsFilledWithItsTotalLineTwoRowsBelowTheLastBill)
{
    const struct {
        const char* kind;
        const char* party;
    } windows[] = {
        {"receipt", "Ravi Stores"},
        {"debit note", "Mohan Traders"},
        {"credit note", "Ravi Stores"},
    };
    for (int bills : {0, 3}) {
        // The customer's sale bills serve the receipt and the credit note alike.
        for (int b = 1; bills && b <= bills; ++b)
            for (const auto& [kind, party] : {std::pair{&entry::kSaleKind, "Ravi Stores"},
                                              std::pair{&entry::kPurchaseKind, "Mohan Traders"}})
                storeTyped(*kind,
                           {.number = 20 + b,
                            .date = QDate::currentDate().addDays(-7),
                            .party = QString::fromLatin1(party)},
                           {{"Pen", 1, 100.0 * b, 0}});
        for (const auto& w : windows) {
            SCOPED_TRACE(std::string(w.kind) + " " + std::to_string(bills));
            const Kind& k = kindNamed(w.kind);
            open(k);
            controls().name->setFocus();
            type(QString::fromLatin1(w.party).left(6));
            enter();
            ui::Grid* dues = grid("MF3");
            EXPECT_TRUE(dues->isVisible());
            EXPECT_NE(focusName(), "MF3");
            for (int r = 1; r <= bills; ++r)
                EXPECT_EQ(dues->text(r, 2), QString::number(20 + r)) << r;
            EXPECT_EQ(dues->text(bills + 1, 2), "");
            EXPECT_EQ(dues->text(bills + 2, 2), "TOTAL");
            closeAll();
        }
    }
}

}  // namespace
}  // namespace lekha::test
