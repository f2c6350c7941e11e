// Every cell of a receipt, debit note or credit note line (DESCRIPTION, AMOUNT, BILL NO) after
// each thing done to it: a payment type taken by Enter on an empty cell, by type-ahead, from the
// list by Down and again over a filled line; amounts typed whole, with a fraction and with a minus;
// a bill number typed and left by Enter on the grid; F7; Esc answered No; an amount left by a
// click. The cells the windows write otherwise today are named in the list of known differences
// (cell_table.h).
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/entry/cell_table.h"
#include "ui/kit/date_box.h"
#include "ui/vouchers/voucher_cells_fixture.h"

#include <array>
#include <string_view>
#include <vector>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

enum Window { Receipt, DebitNote, CreditNote, kWindows };
const char* const kWindowNames[] = {"receipt", "debit note", "credit note"};
const VoucherKindId kIds[] = {VoucherKindId::Receipt, VoucherKindId::DebitNote,
                              VoucherKindId::CreditNote};

// DESCRIPTION, AMOUNT, BILL NO; nullptr where the description leaves the cell open.
using Cells = std::array<const char*, 3>;
const Cells kEmpty = {"", "", ""};

// One action: its keys in each window (VoucherCellsTest::press), the line checked, its cells and
// the cursor; the receipt's line total and amount received.
struct Step {
    const char* action;
    std::array<const char*, kWindows> keys;
    int row;
    std::array<Cells, kWindows> cells;
    std::array<const char*, kWindows> cursor;  // "row,col"; nullptr: left open
    const char* lineTotal;                     // the receipt's lbltot; nullptr: not read
    const char* received;                      // the receipt's TXTPAYMENT
};

// The payment types are CASH, DISCOUNT and SHORTAGE, in name order. The receipt takes a payment
// type and stops on AMOUNT; the notes go on through AMOUNT, which takes the working amount (0 on
// the first line, then the amount of the last line counted), to BILL NO. The receipt's amounts
// are whole rupees grouped with ".00", the notes' alike.
const Step kSteps[] = {
    {"payment type by Enter on an empty cell and Enter in the editor",
     {"\n\n", "\n\n", "\n\n"},
     1,
     {Cells{"CASH", "", ""}, Cells{"CASH", "0.00", ""}, Cells{"CASH", "0.00", ""}},
     {"1,2", "1,3", "1,3"},
     nullptr,
     nullptr},
    {"amount typed",
     {"1500\n", "<1500\n", "<1500\n"},
     1,
     {Cells{"CASH", "1,500.00", ""}, Cells{"CASH", "1,500.00", ""}, Cells{"CASH", "1,500.00", ""}},
     {"1,3", "1,3", "1,3"},
     "1,500.00",
     "1500"},
    {"bill number typed",
     {"12\n", "12\n", "12\n"},
     1,
     {Cells{"CASH", "1,500.00", "12"}, Cells{"CASH", "1,500.00", "12"},
      Cells{"CASH", "1,500.00", "12"}},
     {"2,1", "2,1", "2,1"},
     "1,500.00",
     "1500"},
    // The receipt's type-ahead takes the first name that begins with the text, the notes' the
    // first that holds it anywhere.
    {"payment type by type-ahead",
     {"sh\n", "sh\n", "sh\n"},
     2,
     {Cells{"SHORTAGE", "", ""}, Cells{"CASH", "1,500.00", ""}, Cells{"CASH", "1,500.00", ""}},
     {"2,2", "2,3", "2,3"},
     nullptr,
     nullptr},
    {"amount with a fraction typed",
     {"250.5\n", "<250.5\n", "<250.5\n"},
     2,
     {Cells{"SHORTAGE", "250.00", ""}, Cells{"CASH", "250.00", ""}, Cells{"CASH", "250.00", ""}},
     {"2,3", "2,3", "2,3"},
     "1,750.00",
     "1750"},
    {"bill number left empty by Enter on the grid",
     {"\n", "\n", "\n"},
     2,
     {Cells{"SHORTAGE", "250.00", ""}, Cells{"CASH", "250.00", ""}, Cells{"CASH", "250.00", ""}},
     {"3,1", "3,1", "3,1"},
     "1,750.00",
     "1750"},
    // Down in the editor takes the list's second entry; what the notes' list writes into AMOUNT
    // and where it leaves the cursor their descriptions leave to another routine.
    {"payment type from the list by Down",
     {"\nv\n", "\nv\n", "\nv\n"},
     3,
     {Cells{"DISCOUNT", "", ""}, Cells{"DISCOUNT", nullptr, ""}, Cells{"DISCOUNT", nullptr, ""}},
     {"3,2", nullptr, nullptr},
     nullptr,
     nullptr},
    // A minus amount stays as typed; the receipt's total reads its digits.
    {"a minus amount typed",
     {"@32-40\n", "@32-40\n", "@32-40\n"},
     3,
     {Cells{"DISCOUNT", "-40", ""}, Cells{"DISCOUNT", "-40", ""}, Cells{"DISCOUNT", "-40", ""}},
     {"3,3", "3,3", "3,3"},
     "1,790.00",
     "1790"},
    // The receipt and the debit note move the texts up unchanged; the credit note rewrites the
    // amount from its digits and the bill number from its leading number, an empty one as 0.
    {"F7 on the first line: the line moved up",
     {"@12!", "@12!", "@12!"},
     1,
     {Cells{"SHORTAGE", "250.00", ""}, Cells{"CASH", "250.00", ""}, Cells{"CASH", "250", "0"}},
     {"3,2", "3,2", nullptr},
     "290.00",
     "290"},
    {"F7 on the first line: the second line moved up",
     {"", "", ""},
     2,
     {Cells{"DISCOUNT", "-40", ""}, Cells{"DISCOUNT", "-40", ""}, Cells{"DISCOUNT", "40", "0"}},
     {},
     nullptr,
     nullptr},
    {"F7 on the first line: the last line emptied",
     {"", "", ""},
     3,
     {kEmpty, kEmpty, kEmpty},
     {},
     nullptr,
     nullptr},
    {"Esc answered No on an amount",
     {"@12~", "@12~", "@12~"},
     1,
     {Cells{"SHORTAGE", "250.00", ""}, Cells{"CASH", "250.00", ""}, Cells{"CASH", "250", "0"}},
     {"1,2", "1,2", "1,2"},
     "290.00",
     "290"},
    // Text typed into the editor and left by a click on another cell: nothing is written.
    {"an amount typed and left by a click",
     {"@12999#31", "@12999#31", "@12999#31"},
     1,
     {Cells{"SHORTAGE", "250.00", ""}, Cells{"CASH", "250.00", ""}, Cells{"CASH", "250", "0"}},
     {"3,1", "3,1", "3,1"},
     "290.00",
     "290"},
    // A payment type taken again over a filled line: the receipt keeps the line's amount; the
    // notes write the working amount, that of the last line their total counted (its digits:
    // the -40 line's 40).
    {"payment type taken again over a filled line",
     {"@11sh\n", "@11sh\n", "@11sh\n"},
     1,
     {Cells{"SHORTAGE", "250.00", ""}, Cells{"CASH", "40.00", ""}, Cells{"CASH", "40.00", "0"}},
     {"1,2", "1,3", "1,3"},
     nullptr,
     nullptr},
};

// What the windows show today where their descriptions say otherwise.
const char* const kMinusCounted =
    "the description's fault, soundly left: its total reads only an amount's digits, so that a "
    "line of -40 adds 40 to the amount received; the window counts a minus line as no amount, "
    "and its scan, and the cursor after F7, stop there";
const char* const kMinusMoved =
    "the description's fault, soundly left: the credit note's F7 rewrites a moved amount from "
    "its digits, turning -40 into 40; the window keeps the minus";
const KnownCell kKnown[] = {
    {"payment type taken again over a filled line", DebitNote, 2, "250.00", kMinusCounted},
    {"payment type taken again over a filled line", CreditNote, 2, "250.00", kMinusCounted},
    {"a minus amount typed", Receipt, 4, "1,750.00", kMinusCounted},
    {"a minus amount typed", Receipt, 5, "1750", kMinusCounted},
    {"F7 on the first line: the line moved up", Receipt, 4, "250.00", kMinusCounted},
    {"F7 on the first line: the line moved up", Receipt, 5, "250", kMinusCounted},
    {"F7 on the first line: the line moved up", Receipt, kCursor, "2,2", kMinusCounted},
    {"Esc answered No on an amount", Receipt, 4, "250.00", kMinusCounted},
    {"Esc answered No on an amount", Receipt, 5, "250", kMinusCounted},
    {"an amount typed and left by a click", Receipt, 4, "250.00", kMinusCounted},
    {"an amount typed and left by a click", Receipt, 5, "250", kMinusCounted},
    {"F7 on the first line: the line moved up", DebitNote, kCursor, "2,2", kMinusCounted},
    {"F7 on the first line: the second line moved up", CreditNote, 2, "-40", kMinusMoved},
};

class PartyVoucherCellsAfterAction : public VoucherCellsTest {
protected:
    PartyVoucherCellsAfterAction()
    {
        addPartyVoucherMasters(file);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
    }
};

TEST_F(PartyVoucherCellsAfterAction, EachCellOfALineTypedStepByStep)
{
    CellTable table(kKnown, kWindowNames);
    for (int w = 0; w < kWindows; ++w) {
        SCOPED_TRACE(kWindowNames[w]);
        openVoucher(kIds[w]);
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        for (const Step& s : kSteps) {
            press(s.keys[size_t(w)]);
            const std::string& action = s.action;
            for (int c = 1; c <= 3; ++c)
                table.expect(action, w,
                             "row " + std::to_string(s.row) + " col " + std::to_string(c), c,
                             s.cells[size_t(w)][size_t(c - 1)], grid()->text(s.row, c));
            table.expect(action, w, "cursor", kCursor, s.cursor[size_t(w)], current());
            if (w == Receipt && s.lineTotal) {
                table.expect(action, w, "lbltot", 4, s.lineTotal, controls().lineTotal->text());
                table.expect(action, w, "TXTPAYMENT", 5, s.received, controls().payment->text());
            }
            const bool esc =
                std::string_view(s.keys[size_t(w)]).find('~') != std::string_view::npos;
            if (esc)
                table.expect(action, w, "Text2", 10, "hidden",
                             QString::fromLatin1(editorShown() ? "shown" : "hidden"));
            table.expect(action, w, "told", kTold, esc ? "DO WANT TO QUIT " : "",
                         QStringList(shown()).join(u'|'));
            messages->clear();
        }
        closeAll();
    }
}

// A stored voucher of two lines recalled by its number (the note's number box reached by F2 in
// the date box): each line's payment type, its amount in the grid's form, its bill number.
TEST_F(PartyVoucherCellsAfterAction, EachCellOfARecalledVoucher)
{
    CellTable table({}, kWindowNames);
    const std::array<std::array<Cells, 3>, kWindows> rows = {{
        // The receipt's lines are typed without a bill here: it settles what it names.
        {Cells{"CASH", "100.00", nullptr}, Cells{"CASH", "200.00", nullptr}, kEmpty},
        {Cells{"CASH", "100.00", "11"}, Cells{"CASH", "200.00", "12"}, kEmpty},
        {Cells{"CASH", "100.00", "11"}, Cells{"CASH", "200.00", "12"}, kEmpty},
    }};
    for (int w = 0; w < kWindows; ++w) {
        SCOPED_TRACE(kWindowNames[w]);
        std::vector<vouchers::VoucherLine> lines;
        for (int i = 1; i <= 2; ++i)
            lines.push_back(
                vouchers::receiptLine(QStringLiteral("CASH"), 100 * i, w == Receipt ? 0 : 10 + i));
        vouchers::Voucher v = makeVoucher(kIds[w], 1, QDate::currentDate().addDays(-3), lines);
        v.receipt.party = QStringLiteral("Ravi Stores");
        v.receipt.payMode = QStringLiteral("Cash");
        v.receipt.received = 300;
        const vouchers::StoreResult r = vouchers::VoucherStore(kIds[w], workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        openVoucher(kIds[w]);
        controls().date.setFocus();
        key(Qt::Key_F2);
        retype(QStringLiteral("1"));
        enter();
        for (int row = 1; row <= 3; ++row)
            for (int c = 1; c <= 3; ++c)
                table.expect("recall", w,
                             "row " + std::to_string(row) + " col " + std::to_string(c), c,
                             rows[size_t(w)][size_t(row - 1)][size_t(c - 1)], grid()->text(row, c));
        table.expect("recall", w, "told", kTold, "", QStringList(shown()).join(u'|'));
        closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
