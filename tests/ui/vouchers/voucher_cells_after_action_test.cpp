// Every cell of a voucher line after each thing done to it, in the payment, journal and contra
// windows, which share one grid design (D/C, ACCOUNT, DEBIT, CREDIT, a reference, NARRATION and
// a seventh column): a side typed and committed, an account taken by the cell editor and from
// the pick list, amounts typed, the line ended by the editor and by the grid, a side changed
// over a typed amount, texts in the amount cells, F7, Esc answered No, a stored voucher
// recalled. The cells the windows write otherwise today are named in the list of known
// differences (cell_table.h), so the table stays green and a mend turns its rows on.
#include "engine/vouchers/voucher_store.h"
#include "support/changed_masters.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/entry/cell_table.h"
#include "ui/vouchers/voucher_cells_fixture.h"

#include <array>
#include <string_view>

namespace lekha::test {
namespace {

using ui::VoucherWindow;
using vouchers::VoucherKindId;

enum Window { Payment, Journal, Contra, kWindows };
const char* const kWindowNames[] = {"payment", "journal", "contra"};
const VoucherKindId kIds[] = {VoucherKindId::Payment, VoucherKindId::Journal,
                              VoucherKindId::Contra};

const char* const kGstin = "29AAACR1234A1Z5";
const char* const kRentNarration = "GSTIN: 29AAACR1234A1Z5";

// A line's seven cells, D/C to the seventh column; nullptr where the window's description
// leaves the cell open (a journal narration that an account without a GSTIN decides).
using Cells = std::array<const char*, 7>;

// One action: its keys in each window (VoucherCellsTest::press), then the line checked, its
// cells, the cursor and the totals' captions.
struct Step {
    const char* action;
    std::array<const char*, kWindows> keys;
    int row;
    std::array<Cells, kWindows> cells;
    std::array<const char*, kWindows> cursor;  // "row,col"; nullptr: left open
    const char* debitTotal;                    // LBLDRTOT; nullptr: not read
    const char* creditTotal;                   // LBLCRTOT
};

const Cells kEmpty = {"", "", "", "", "", "", ""};

// A voucher of three lines typed from an empty window: D Rent 1000 by the editor, C State Bank
// 600 by the editor over its proposal, C 400 taken from the list; then F7 on the first line.
// The payment's debit list holds the accounts outside cash and bank ("A"), its credit list the
// cash and bank accounts; the journal's every account outside the cash group, by name; the
// contra's the cash and bank accounts.
const Step kTyped[] = {
    {"side D typed and committed",
     {"d\n", "d\n", "d\n"},
     1,
     {Cells{"D", "", "", "", "", "", ""}, Cells{"D", "", "", "", "", "", ""},
      Cells{"D", "", "", "", "", "", ""}},
     {"1,2", "1,2", "1,2"},
     nullptr,
     nullptr},
    // The payment's editor writes no group (only the list does); the journal's box writes the
    // group and the GSTIN narration; the contra's writes neither.
    {"debit account by the cell editor",
     {"r\n", "r\n", "c\n"},
     1,
     {Cells{"D", "Rent", "", "", "", "", ""},
      Cells{"D", "Rent", "", "", "", kRentNarration, "Expenses"},
      Cells{"D", "Cash", "", "", "", "", ""}},
     {"1,3", "1,3", "1,3"},
     nullptr,
     nullptr},
    {"debit amount typed",
     {"1000\n", "1000\n", "1000\n"},
     1,
     {Cells{"D", "Rent", "1000", "", "", "", ""},
      Cells{"D", "Rent", "1000", "", "", kRentNarration, "Expenses"},
      Cells{"D", "Cash", "1000", "", "", "", ""}},
     {"1,5", "1,5", "1,5"},
     "1000",
     "0"},
    {"reference typed",
     {"R1\n", "R1\n", "R1\n"},
     1,
     {Cells{"D", "Rent", "1000", "", "R1", "", ""},
      Cells{"D", "Rent", "1000", "", "R1", kRentNarration, "Expenses"},
      Cells{"D", "Cash", "1000", "", "R1", "", ""}},
     {"1,6", "1,6", "1,6"},
     nullptr,
     nullptr},
    // The contra's editor ends a line by writing one blank before the trimmed narration.
    {"narration typed ends the line",
     {"rent\n", "rent\n", "rent\n"},
     1,
     {Cells{"D", "Rent", "1000", "", "R1", "rent", ""},
      Cells{"D", "Rent", "1000", "", "R1", "rent", "Expenses"},
      Cells{"D", "Cash", "1000", "", "R1", " rent", ""}},
     {"2,1", "2,1", "2,1"},
     "1000",
     "0"},
    {"next line proposed the credit side",
     {"", "", ""},
     2,
     {Cells{"C", "", "", "", "", "", ""}, Cells{"C", "", "", "", "", "", ""},
      Cells{"C", "", "", "", "", "", ""}},
     {"2,1", "2,1", "2,1"},
     nullptr,
     nullptr},
    {"proposed side taken by Enter",
     {"\n", "\n", "\n"},
     2,
     {Cells{"C", "", "", "", "", "", ""}, Cells{"C", "", "", "", "", "", ""},
      Cells{"C", "", "", "", "", "", ""}},
     {"2,2", "2,2", "2,2"},
     nullptr,
     nullptr},
    // A credit line's account taken by the editor proposes the debit total less the credit
    // total, in plain decimals.
    {"credit account by the cell editor",
     {"s\n", "s\n", "s\n"},
     2,
     {Cells{"C", "State Bank", "", "1000", "", "", ""},
      Cells{"C", "State Bank", "", "1000", "", nullptr, "Bank Accounts"},
      Cells{"C", "State Bank", "", "1000", "", "", ""}},
     {"2,4", "2,4", "2,4"},
     nullptr,
     nullptr},
    {"credit amount typed over the proposal",
     {"600\n", "600\n", "600\n"},
     2,
     {Cells{"C", "State Bank", "", "600", "", "", ""},
      Cells{"C", "State Bank", "", "600", "", nullptr, "Bank Accounts"},
      Cells{"C", "State Bank", "", "600", "", "", ""}},
     {"2,5", "2,5", "2,5"},
     "1000",
     "600"},
    // Enter on the grid writes nothing; the payment and the journal end the line on NARRATION,
    // the contra on its seventh column.
    {"line ended by Enter on the grid",
     {"\n\n", "\n\n", "\n\n\n"},
     2,
     {Cells{"C", "State Bank", "", "600", "", "", ""},
      Cells{"C", "State Bank", "", "600", "", nullptr, "Bank Accounts"},
      Cells{"C", "State Bank", "", "600", "", "", ""}},
     {"3,1", "3,1", "3,1"},
     "1000",
     "600"},
    {"next line proposed the credit side again",
     {"", "", ""},
     3,
     {Cells{"C", "", "", "", "", "", ""}, Cells{"C", "", "", "", "", "", ""},
      Cells{"C", "", "", "", "", "", ""}},
     {},
     nullptr,
     nullptr},
    // Down in the editor takes the list's second entry; Enter there takes it: the payment's
    // list writes the group, the contra's does not, and the amount left is proposed.
    {"credit account from the pick list",
     {"\n\nv\n", "\n\nv\n", "\n\nv\n"},
     3,
     {Cells{"C", "State Bank", "", "400", "", "", "Bank Accounts"},
      Cells{"C", "Rent", "", "400", "", "", "Expenses"},
      Cells{"C", "State Bank", "", "400", "", "", ""}},
     {"3,4", "3,4", "3,4"},
     nullptr,
     nullptr},
    {"proposed amount left by Enter on the grid",
     {"\n", "\n", "\n"},
     3,
     {Cells{"C", "State Bank", "", "400", "", "", "Bank Accounts"},
      Cells{"C", "Rent", "", "400", "", "", "Expenses"},
      Cells{"C", "State Bank", "", "400", "", "", ""}},
     {"3,5", "3,5", "3,5"},
     "1000",
     "1000"},
    // The lines below move up: the payment's amounts rewritten from their values (an empty one
    // as 0), its other cells staying with the line they belong to; the journal and the contra
    // move every cell as it stands.
    {"F7 on the first line: the line moved up",
     {"^^!", "^^!", "^^!"},
     1,
     {Cells{"C", "State Bank", "0", "600", "", "", ""},
      Cells{"C", "State Bank", "", "600", "", nullptr, "Bank Accounts"},
      Cells{"C", "State Bank", "", "600", "", "", ""}},
     {"3,4", "3,4", "3,4"},
     "0",
     "1000"},
    {"F7 on the first line: the second line moved up",
     {"", "", ""},
     2,
     {Cells{"C", "State Bank", "0", "400", "", "", "Bank Accounts"},
      Cells{"C", "Rent", "", "400", "", "", "Expenses"},
      Cells{"C", "State Bank", "", "400", "", "", ""}},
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
};

// A credit line of 500 turned into a debit line, then texts typed in its DEBIT cell: letters
// only, a number followed by letters, a minus amount.
const Step kSides[] = {
    {"credit account on a new voucher",
     {"c\ns\n", "c\ns\n", "c\ns\n"},
     1,
     {Cells{"C", "State Bank", "", "0", "", "", ""},
      Cells{"C", "State Bank", "", "0", "", nullptr, "Bank Accounts"},
      Cells{"C", "State Bank", "", "0", "", "", ""}},
     {"1,4", "1,4", "1,4"},
     nullptr,
     nullptr},
    {"credit amount typed",
     {"500\n", "500\n", "500\n"},
     1,
     {Cells{"C", "State Bank", "", "500", "", "", ""},
      Cells{"C", "State Bank", "", "500", "", nullptr, "Bank Accounts"},
      Cells{"C", "State Bank", "", "500", "", "", ""}},
     {"1,5", "1,5", "1,5"},
     "0",
     "500"},
    // The account taken again over the filled credit line: the amount proposed afresh, the
    // debit total less the credit total whatever its sign.
    {"account taken again over the filled line",
     {"@12s\n", "@12s\n", "@12s\n"},
     1,
     {Cells{"C", "State Bank", "", "-500", "", "", ""},
      Cells{"C", "State Bank", "", "-500", "", nullptr, "Bank Accounts"},
      Cells{"C", "State Bank", "", "-500", "", "", ""}},
     {"1,4", "1,4", "1,4"},
     nullptr,
     nullptr},
    {"credit amount typed again",
     {"500\n", "500\n", "500\n"},
     1,
     {Cells{"C", "State Bank", "", "500", "", "", ""},
      Cells{"C", "State Bank", "", "500", "", nullptr, "Bank Accounts"},
      Cells{"C", "State Bank", "", "500", "", "", ""}},
     {"1,5", "1,5", "1,5"},
     "0",
     "500"},
    {"side D committed over the credit amount",
     {"<<<<d\n", "<<<<d\n", "<<<<d\n"},
     1,
     {Cells{"D", "State Bank", "500", "", "", "", ""},
      Cells{"D", "State Bank", "500", "", "", nullptr, "Bank Accounts"},
      Cells{"D", "State Bank", "500", "", "", "", ""}},
     {"1,2", "1,2", "1,2"},
     nullptr,
     nullptr},
    {"a number followed by letters typed as the debit",
     {"\n12abc\n", "\n12abc\n", "\n12abc\n"},
     1,
     {Cells{"D", "State Bank", "12abc", "", "", "", ""},
      Cells{"D", "State Bank", "12abc", "", "", nullptr, "Bank Accounts"},
      Cells{"D", "State Bank", "12abc", "", "", "", ""}},
     {"1,5", "1,5", "1,5"},
     "12",
     "0"},
    {"a minus amount typed as the debit",
     {"<<-50\n", "<<-50\n", "<<-50\n"},
     1,
     {Cells{"D", "State Bank", "-50", "", "", "", ""},
      Cells{"D", "State Bank", "-50", "", "", nullptr, "Bank Accounts"},
      Cells{"D", "State Bank", "-50", "", "", "", ""}},
     {"1,5", "1,5", "1,5"},
     "0",
     "0"},
    // Amount cells are free text: letters stay and count as no amount.
    {"letters typed as the debit",
     {"<<abc\n", "<<abc\n", "<<abc\n"},
     1,
     {Cells{"D", "State Bank", "abc", "", "", "", ""},
      Cells{"D", "State Bank", "abc", "", "", nullptr, "Bank Accounts"},
      Cells{"D", "State Bank", "abc", "", "", "", ""}},
     {"1,5", "1,5", "1,5"},
     "0",
     "0"},
    // Text typed into the editor and left by a click on another cell: nothing is written.
    {"a debit typed and left by a click",
     {"@13777#15", "@13777#15", "@13777#15"},
     1,
     {Cells{"D", "State Bank", "-50", "", "", "", ""},
      Cells{"D", "State Bank", "-50", "", "", nullptr, "Bank Accounts"},
      Cells{"D", "State Bank", "-50", "", "", "", ""}},
     {"1,5", "1,5", "1,5"},
     "0",
     "0"},
};

// Esc answered No on a line's amount: the line stays; the payment and the journal then take the
// key as a key of the column, which opens the editor over the cell, the contra does nothing more.
const Step kEsc[] = {
    {"a debit line typed",
     {"d\nr\n1000\n", "d\nr\n1000\n", "d\nc\n1000\n"},
     1,
     {Cells{"D", "Rent", "1000", "", "", "", ""},
      Cells{"D", "Rent", "1000", "", "", kRentNarration, "Expenses"},
      Cells{"D", "Cash", "1000", "", "", "", ""}},
     {"1,5", "1,5", "1,5"},
     "1000",
     "0"},
    {"Esc answered No on an amount",
     {"@13~", "@13~", "@13~"},
     1,
     {Cells{"D", "Rent", "1000", "", "", "", ""},
      Cells{"D", "Rent", "1000", "", "", kRentNarration, "Expenses"},
      Cells{"D", "Cash", "1000", "", "", "", ""}},
     {"1,3", "1,3", "1,3"},
     "1000",
     "0"},
};

// What the windows show today where their descriptions say otherwise.
const char* const kLetters =
    "ruling: a box holding no number at all is refused with a message, not read as 0";
const char* const kEscDropped =
    "ruling: Esc answered No, which the description types into the editor, may be dropped";
const KnownCell kSidesKnown[] = {
    {"letters typed as the debit", Payment, 3, "-50", kLetters},
    {"letters typed as the debit", Payment, kCursor, "1,3", kLetters},
    {"letters typed as the debit", Payment, kTold,
     "The DEBIT (Rs.) box holds \"abc\", which is not a number.", kLetters},
    {"letters typed as the debit", Journal, 3, "-50", kLetters},
    {"letters typed as the debit", Journal, kCursor, "1,3", kLetters},
    {"letters typed as the debit", Journal, kTold,
     "The DEBIT (Rs.) box holds \"abc\", which is not a number.", kLetters},
    {"letters typed as the debit", Contra, 3, "-50", kLetters},
    {"letters typed as the debit", Contra, kCursor, "1,3", kLetters},
    {"letters typed as the debit", Contra, kTold,
     "The DEBIT (Rs.) box holds \"abc\", which is not a number.", kLetters},
};
const KnownCell kEscKnown[] = {
    {"Esc answered No on an amount", Journal, 10, "hidden", kEscDropped},
};

class VoucherCellsAfterAction : public VoucherCellsTest {
protected:
    VoucherCellsAfterAction()
    {
        deleteAccounts();
        addParty({.name = QStringLiteral("Cash"), .group = QStringLiteral("Cash in Hands")});
        addParty({.name = QStringLiteral("State Bank"), .group = QStringLiteral("Bank Accounts")});
        addParty({.name = QStringLiteral("Rent"),
                  .group = QStringLiteral("Expenses"),
                  .gstin = QString::fromLatin1(kGstin)});
        addParty(
            {.name = QStringLiteral("Mohan Traders"), .group = QStringLiteral("Sundry Creditors")});
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
        test::session().FDATE1 = QDate::currentDate().addMonths(-6);
        test::session().FDATE2 = QDate::currentDate().addMonths(6);
    }

    VoucherWindow* open(int w) { return openVoucher(kIds[w]); }

    // Runs the steps in each window from an empty voucher, the grid's cursor on line 1.
    void drive(std::span<const Step> steps, CellTable& table)
    {
        for (int w = 0; w < kWindows; ++w) {
            SCOPED_TRACE(kWindowNames[w]);
            open(w);
            grid()->setFocus();
            grid()->setCurrentCell(1, 1);
            for (const Step& s : steps) {
                press(s.keys[size_t(w)]);
                const bool esc =
                    std::string_view(s.keys[size_t(w)]).find('~') != std::string_view::npos;
                check(s.action, w, s.row, s.cells[size_t(w)], s.cursor[size_t(w)], s.debitTotal,
                      s.creditTotal, table, esc ? "DO WANT TO QUIT " : "",
                      esc ? (w == Contra ? "hidden" : "shown") : nullptr);
            }
            closeAll();
        }
    }
    void check(const std::string& action, int w, int row, const Cells& cells, const char* cursor,
               const char* debit, const char* credit, CellTable& table, const char* told = "",
               const char* editorShown = nullptr)
    {
        for (int c = 1; c <= 7; ++c)
            table.expect(action, w, "row " + std::to_string(row) + " col " + std::to_string(c), c,
                         cells[size_t(c - 1)], grid()->text(row, c));
        table.expect(action, w, "cursor", kCursor, cursor, current());
        if (debit) {
            table.expect(action, w, "LBLDRTOT", 8, debit, controls().debitTotal->text());
            table.expect(action, w, "LBLCRTOT", 9, credit, controls().creditTotal->text());
        }
        if (editorShown)
            table.expect(
                action, w, "Text2", 10, editorShown,
                QString::fromLatin1(controls().grid.editor()->isVisible() ? "shown" : "hidden"));
        table.expect(action, w, "told", kTold, told, QStringList(shown()).join(u'|'));
        messages->clear();
    }
};

TEST_F(VoucherCellsAfterAction, EachCellOfAVoucherTypedLineByLine)
{
    CellTable table({}, kWindowNames);
    drive(kTyped, table);
}

TEST_F(VoucherCellsAfterAction, EachCellOfALineWhoseSideAndAmountChange)
{
    CellTable table(kSidesKnown, kWindowNames);
    drive(kSides, table);
}

TEST_F(VoucherCellsAfterAction, EachCellOfALineAfterEscAnsweredNo)
{
    CellTable table(kEscKnown, kWindowNames);
    drive(kEsc, table);
}

// A stored voucher of two lines recalled by its number: every cell from the stored line, the
// amounts in plain decimals, the empty side 0.
TEST_F(VoucherCellsAfterAction, EachCellOfARecalledVoucher)
{
    CellTable table({}, kWindowNames);
    const QDate day = QDate::currentDate().addDays(-3);
    const std::array<Cells, kWindows> first = {
        // The payment's seventh column shows the stored clearing date, a blank when none.
        // Its fifth column shows the stored bill number, 0 when none.
        Cells{"D", "Rent", "100", "0", "0", "N1", nullptr},
        // The journal's seventh column keeps what the grid held.
        Cells{"D", "Rent", "100", "0", "", "N1", ""},
        Cells{"D", "Cash", "100", "0", "", "N1", nullptr},
    };
    const std::array<Cells, kWindows> second = {
        Cells{"C", "State Bank", "0", "100", "0", "BANK", nullptr},
        Cells{"C", "State Bank", "0", "100", "", "BANK", ""},
        Cells{"C", "State Bank", "0", "100", "", "BANK", nullptr},
    };
    for (int w = 0; w < kWindows; ++w) {
        SCOPED_TRACE(kWindowNames[w]);
        vouchers::Voucher v =
            makeVoucher(kIds[w], 1, day,
                        {voucherLine("D", w == Contra ? "Cash" : "Rent", 100, "", "N1"),
                         voucherLine("C", "State Bank", 100, "", "BANK")});
        const vouchers::StoreResult r = vouchers::VoucherStore(kIds[w], workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        open(w);
        controls().number.setFocus();
        retype(QStringLiteral("1"));
        enter();
        check("recall: first line", w, 1, first[size_t(w)], nullptr, "100", "100", table);
        check("recall: second line", w, 2, second[size_t(w)], nullptr, nullptr, nullptr, table);
        check("recall: the row below", w, 3, kEmpty, nullptr, nullptr, nullptr, table);
        closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
