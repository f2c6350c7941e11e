// The voucher grid's keys, its cell editor and its pick lists, for the four kinds, without a
// window: keys go where the focus stands, as the window sends them.
#include "engine/vouchers/voucher_grid_keys.h"

#include "engine/vouchers/voucher_totals.h"
#include "support/voucher_grid_source.h"
#include "support/vouchers.h"

#include <gtest/gtest.h>

#include <memory>

namespace lekha::vouchers {
namespace {

using test::FakeGridSource;
using test::press;
using R = GridReaction;
using P = entry::EditPlace;

#define F2 \
    "\x01" \
    "2"
#define F3 \
    "\x01" \
    "3"
#define F7 \
    "\x01" \
    "7"

// A grid of `kind` over its own voucher and source.
struct Rig {
    explicit Rig(VoucherKindId kind, FakeGridSource s = test::fakeAccounts({"CASH", "HDFC"}))
        : source(std::move(s))
    {
        voucher.kind = kind;
        keys = std::make_unique<VoucherGridKeys>(voucher, source);
    }
    Voucher voucher;
    FakeGridSource source;
    std::unique_ptr<VoucherGridKeys> keys;

    QString cell(int row, int col) const { return keys->cellText(row, col); }
    void lines(std::vector<VoucherLine> l)
    {
        voucher.lines = std::move(l);
        keys->restart();
    }
};

const VoucherKindId kSideKinds[] = {VoucherKindId::Payment, VoucherKindId::Journal,
                                    VoucherKindId::Contra};

TEST(VoucherGridKeys, OnlyASideLetterOpensTheSideEditorAndEnterWritesTheLetterThatOpenedIt)
{
    struct Case {
        const char* keys;
        bool boxShown;
        const char* boxText;
        const char* side;  // the cell after the keys
    };
    const Case cases[] = {
        {"c", true, "C", ""},    {"x", false, "", ""},     {"d", true, "D", ""},
        {"c\n", false, "", "C"}, {"dc\n", false, "", "D"},  // what is typed after shows only
        {"D", true, "D", ""},
    };
    for (VoucherKindId kind : kSideKinds) {
        for (const Case& c : cases) {
            Rig rig(kind);
            press(*rig.keys, c.keys);
            EXPECT_EQ(rig.keys->boxShown(), c.boxShown) << c.keys;
            EXPECT_EQ(rig.keys->text(), QLatin1String(c.boxText)) << c.keys;
            EXPECT_EQ(rig.cell(1, col::kSide), QLatin1String(c.side)) << c.keys;
        }
    }
}

TEST(VoucherGridKeys, ALineStartedBelowAnEmptyRowIsRefusedForEveryKind)
{
    for (VoucherKindId kind : {VoucherKindId::Payment, VoucherKindId::Receipt,
                               VoucherKindId::Journal, VoucherKindId::Contra}) {
        Rig rig(kind);
        rig.voucher.lines = {test::voucherLine("D", "CASH", 100)};
        if (kind == VoucherKindId::Receipt)
            rig.voucher.lines = {receiptLine(QStringLiteral("CASH"), 100)};
        rig.keys->setCell(3, 1);
        const R r = press(*rig.keys, kind == VoucherKindId::Receipt ? "c" : "D");
        EXPECT_EQ(r.kind, R::Tell);
        // the journal says the number first
        EXPECT_EQ(r.text, kind == VoucherKindId::Journal ? "1INVALID SL.NO" : "INVALID SL.NO1");
        EXPECT_EQ(rig.keys->row(), 2);
        EXPECT_EQ(rig.keys->col(), 1);
        EXPECT_FALSE(rig.keys->boxShown());
        EXPECT_EQ(rig.cell(3, 1), "");
        // row 2 follows row 1, which is started
        EXPECT_EQ(press(*rig.keys, kind == VoucherKindId::Receipt ? "c" : "D").kind, R::None);
    }
}

TEST(VoucherGridKeys, CommittingASideMovesAnAmountAboveZeroToItsColumn)
{
    struct Case {
        const char* keys;
        double debit, credit;  // before
        double wantDebit, wantCredit;
    };
    const Case cases[] = {
        {"d\n", 0, 500, 500, 0}, {"c\n", 500, 0, 0, 500},
        {"d\n", 70, -50, 70, 0},  // no amount: emptied, the debit kept
        {"d\n", 70, 0, 70, 0},   {"c\n", 0, 20, 0, 20},
    };
    for (const Case& c : cases) {
        Rig rig(VoucherKindId::Journal);
        VoucherLine line;
        line.debit = c.debit;
        line.credit = c.credit;
        rig.lines({line});
        press(*rig.keys, c.keys);
        EXPECT_EQ(rig.voucher.lines[0].debit, c.wantDebit) << c.keys << c.credit;
        EXPECT_EQ(rig.voucher.lines[0].credit, c.wantCredit) << c.keys << c.credit;
        EXPECT_EQ(rig.keys->col(), col::kAccount);
    }
}

TEST(VoucherGridKeys, AnAmountCellKeepsWhatWasTypedAndCountsTheNumberItBeginsWith)
{
    struct Case {
        const char* typed;
        int col;
        const char* cell;  // the cell as shown after Enter
        qint64 counted;    // paise the column's total counts
    };
    const Case cases[] = {
        {"12abc", col::kDebit, "12abc", 1200},
        {"12abc", col::kCredit, "12abc", 1200},
        {"1,500.5", col::kDebit, "1,500.5", 150050},
        {"-50", col::kDebit, "-50", 0},  // stays in the cell and adds nothing
        {"750", col::kCredit, "750", 75000},
    };
    for (VoucherKindId kind : kSideKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " kind " + std::to_string(int(kind)));
            Rig rig(kind);
            rig.keys->setCell(1, c.col);
            EXPECT_EQ(press(*rig.keys, (std::string(c.typed) + "\n").c_str()).kind, R::None);
            EXPECT_EQ(rig.cell(1, c.col), QLatin1String(c.cell));
            const VoucherTotals t = voucherTotals(rig.voucher);
            EXPECT_EQ(c.col == col::kDebit ? t.debitPaise : t.creditPaise, c.counted);
        }
    }
}

TEST(VoucherGridKeys, AnAmountCellHoldingNoNumberIsRefusedAndKeepsWhatItHeld)
{
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"abc", "The DEBIT (Rs.) box holds \"abc\", which is not a number."},
        {"-", "The DEBIT (Rs.) box holds \"-\", which is not a number."},
        // digits split by a blank: reading either part would be a guess
        {"1 250", "The DEBIT (Rs.) box holds \"1 250\", which is not a number."},
    };
    for (VoucherKindId kind : kSideKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + " kind " + std::to_string(int(kind)));
            Rig rig(kind);
            rig.keys->setCell(1, col::kDebit);
            press(*rig.keys, "12abc\n");
            rig.keys->setCell(1, col::kDebit);
            const R r = press(*rig.keys, (std::string(c.typed) + "\n").c_str());
            EXPECT_EQ(r.kind, R::Tell);
            EXPECT_EQ(r.text, QLatin1String(c.message));
            EXPECT_EQ(rig.cell(1, col::kDebit), "12abc");
            EXPECT_EQ(voucherTotals(rig.voucher).debitPaise, 1200);
            EXPECT_FALSE(rig.keys->boxShown());
            EXPECT_EQ(rig.keys->row(), 1);
            EXPECT_EQ(rig.keys->col(), col::kDebit);
        }
    }
}

// F7 moves the line below up: the payment writes its amounts from their values, the journal and
// the contra move its cells as they stand.
TEST(VoucherGridKeys, ATypedAmountMovesToItsSideAsTypedAndF7MovesItByKind)
{
    const struct {
        VoucherKindId kind;
        const char* moved;
    } cases[] = {{VoucherKindId::Payment, "12"},
                 {VoucherKindId::Journal, "12abc"},
                 {VoucherKindId::Contra, "12abc"}};
    for (const auto& [kind, moved] : cases) {
        SCOPED_TRACE(int(kind));
        Rig rig(kind);
        rig.lines({test::voucherLine("D", "CASH", 100), test::voucherLine("C", "HDFC", 0)});
        rig.keys->setCell(2, col::kDebit);
        press(*rig.keys, "12abc\n");
        rig.keys->setCell(2, col::kSide);
        press(*rig.keys, "c\n");
        EXPECT_EQ(rig.cell(2, col::kCredit), "12abc");
        EXPECT_EQ(rig.cell(2, col::kDebit), "");
        rig.keys->setCell(1, col::kSide);
        press(*rig.keys, F7);
        EXPECT_EQ(rig.cell(1, col::kCredit), moved);
        EXPECT_EQ(voucherTotals(rig.voucher).creditPaise, 1200);
    }
}

TEST(VoucherGridKeys, AnAmountStandsInTheColumnItWasTypedInWhateverTheSide)
{
    struct Case {
        const char* side;
        int typedCol;
        double wantDebit, wantCredit;
    };
    const Case cases[] = {
        {"C", col::kDebit, 250, 0},
        {"D", col::kCredit, 0, 250},
        {"", col::kDebit, 250, 0},  // kept, not dropped, on a line without a side
        {"", col::kCredit, 0, 250},
    };
    for (const Case& c : cases) {
        Rig rig(VoucherKindId::Payment);
        VoucherLine line;
        line.side = QString::fromLatin1(c.side);
        rig.lines({line});
        rig.keys->setCell(1, c.typedCol);
        press(*rig.keys, "250\n");
        EXPECT_EQ(rig.voucher.lines[0].debit, c.wantDebit) << c.side << c.typedCol;
        EXPECT_EQ(rig.voucher.lines[0].credit, c.wantCredit) << c.side << c.typedCol;
        EXPECT_EQ(rig.keys->col(), col::kReference) << "the reference comes next";
    }
}

// After an amount the editor commits, the cursor stays on the line and goes on from where the
// totals' scan leaves it: the reference, or DEBIT where the scan stops on a credit line below
// the voucher's first (the payment; the contra's first credit line names its account); the
// journal always goes on to the reference.
TEST(VoucherGridKeys, AnAmountCommittedGoesOnFromWhereTheTotalsScanStops)
{
    using test::voucherLine;
    VoucherLine noAccount = voucherLine("C", "", 600);
    struct Case {
        const char* what;
        std::vector<VoucherLine> lines;
        int row, col;
        const char* typed;
        int payment, journal, contra;  // the column the cursor goes on to
    };
    const Case cases[] = {
        {"two debits, the credit balances",
         {voucherLine("D", "RENT", 600), voucherLine("D", "RENT", 400), voucherLine("C", "", 0)},
         3,
         col::kCredit,
         "1000\n",
         col::kReference,
         col::kReference,
         col::kReference},
        {"the second credit balances",
         {voucherLine("D", "RENT", 1000), voucherLine("C", "HDFC", 600),
          voucherLine("C", "CASH", 0)},
         3,
         col::kCredit,
         "400\n",
         col::kDebit,
         col::kReference,
         col::kDebit},
        {"the first credit typed again, the voucher short",
         {voucherLine("D", "RENT", 1000), voucherLine("C", "HDFC", 600)},
         2,
         col::kCredit,
         "600\n",
         col::kReference,
         col::kReference,
         col::kReference},
        {"an earlier line typed again, the scan stopping on the second credit",
         {voucherLine("D", "RENT", 1000), voucherLine("C", "HDFC", 600),
          voucherLine("C", "CASH", 400)},
         1,
         col::kDebit,
         "1000\n",
         col::kDebit,
         col::kReference,
         col::kDebit},
        {"the credit above names no account",
         {voucherLine("D", "RENT", 1000), noAccount, voucherLine("C", "CASH", 0)},
         3,
         col::kCredit,
         "400\n",
         col::kDebit,
         col::kReference,
         col::kReference},
    };
    for (const Case& c : cases) {
        for (VoucherKindId kind : kSideKinds) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(int(kind)));
            Rig rig(kind);
            rig.lines(c.lines);
            rig.keys->setCell(c.row, c.col);
            press(*rig.keys, c.typed);
            EXPECT_EQ(rig.keys->row(), c.row);
            EXPECT_EQ(rig.keys->col(), kind == VoucherKindId::Payment   ? c.payment
                                       : kind == VoucherKindId::Journal ? c.journal
                                                                        : c.contra);
            EXPECT_FALSE(rig.keys->boxShown());
        }
    }
}

// F7 leaves the cursor where the totals' scan over the lines left ends: on the CREDIT cell of
// the row it stops on, or on its ACCOUNT cell where that row's credit is not the voucher's first
// (payment) or the first naming an account (contra); the journal's always on CREDIT.
TEST(VoucherGridKeys, F7LeavesTheCursorWhereTheTotalsScanEnds)
{
    using test::voucherLine;
    struct Case {
        const char* what;
        std::vector<VoucherLine> lines;
        int deleted;
        int row;                       // where the scan stops
        int payment, journal, contra;  // the column it leaves current
    };
    const Case cases[] = {
        {"the first line deleted, the scan running to the empty row",
         {voucherLine("D", "RENT", 1000), voucherLine("C", "HDFC", 600),
          voucherLine("C", "CASH", 400)},
         1,
         3,
         col::kCredit,
         col::kCredit,
         col::kCredit},
        {"a line below the balance deleted, the second credit balancing",
         {voucherLine("D", "RENT", 1000), voucherLine("C", "HDFC", 600),
          voucherLine("C", "CASH", 400), voucherLine("D", "RENT", 50)},
         4,
         3,
         col::kAccount,
         col::kCredit,
         col::kAccount},
        {"the credit above names no account",
         {voucherLine("D", "RENT", 1000), voucherLine("C", "", 600), voucherLine("C", "CASH", 400),
          voucherLine("D", "RENT", 50)},
         4,
         3,
         col::kAccount,
         col::kCredit,
         col::kCredit},
        {"F7 on an empty row of an empty grid", {}, 5, 1, col::kCredit, col::kCredit, col::kCredit},
    };
    for (const Case& c : cases) {
        for (VoucherKindId kind : kSideKinds) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(int(kind)));
            Rig rig(kind);
            rig.lines(c.lines);
            rig.keys->setCell(c.deleted, col::kNarration);
            press(*rig.keys, F7);
            EXPECT_EQ(rig.keys->row(), c.row);
            EXPECT_EQ(rig.keys->col(), kind == VoucherKindId::Payment   ? c.payment
                                       : kind == VoucherKindId::Journal ? c.journal
                                                                        : c.contra);
        }
    }
}

// Keys typed from row 1's account cell on, the first on the grid and the rest in the editor:
// what the editor keeps and the list highlights, the list shown under the editor.
struct SearchCase {
    const char* typed;
    const char* kept;
    int highlighted;
};

void expectAccountSearch(VoucherKindId kind, FakeGridSource accounts, const SearchCase& c)
{
    Rig rig(kind, std::move(accounts));
    rig.keys->setCell(1, col::kAccount);
    press(*rig.keys, c.typed);
    EXPECT_EQ(rig.keys->text(), QLatin1String(c.kept)) << c.typed;
    EXPECT_EQ(rig.keys->highlighted(), c.highlighted) << c.typed;
    EXPECT_TRUE(rig.keys->listShown()) << c.typed;
    EXPECT_EQ(rig.keys->focus(), P::Box) << c.typed;
}

TEST(VoucherGridKeys, TheEditorFindsAnAccountHoldingTheTextAndRefusesACharacterNoneHolds)
{
    const SearchCase cases[] = {
        {"ban", "ban", 1}, {"BAN", "BAN", 1}, {"bz", "b", 2}, {"b", "b", 2},
        {"cur", "cur", 1}, {"sov", "s", 1},   {"q", "", 0},
    };
    for (const SearchCase& c : cases)
        expectAccountSearch(
            VoucherKindId::Contra,
            test::fakeAccounts({"Cash in Hand", "State Bank Current", "Bank Overdraft"}), c);
}

TEST(VoucherGridKeys, TheGridFindsTheFirstAccountBeginningWithTheCharacterFromTheFirstEntry)
{
    const SearchCase cases[] = {{"c", "c", 0}, {"s", "s", 2}, {"S", "S", 2}, {"z", "", 0}};
    for (VoucherKindId kind : {VoucherKindId::Journal, VoucherKindId::Contra})
        for (const SearchCase& c : cases)
            expectAccountSearch(kind, test::fakeAccounts({"Cash", "Canara Bank", "State Bank"}), c);
}

// The payment's grid passes over the list's first account: a first key only that account begins
// with is taken off. The editor, which takes the keys after it, searches from the first.
TEST(VoucherGridKeys, ThePaymentsGridSearchPassesOverTheListsFirstAccount)
{
    const SearchCase cases[] = {
        {"a", "", 0}, {"A", "", 0},      {"r", "r", 2},   {"m", "m", 1},
        {"z", "", 0}, {"rao", "rao", 0}, {"ru", "ru", 0},
    };
    for (const SearchCase& c : cases)
        expectAccountSearch(
            VoucherKindId::Payment,
            test::fakeAccounts({"Arun Rao", "Mohan Traders", "Ravi Stores", "Rent"}), c);
}

TEST(VoucherGridKeys, TheEndOfALineProposesTheSideThatBalances)
{
    struct Case {
        const char* firstSide;
        double first;
        const char* secondSide;
        double second;
        const char* proposed;
    };
    const Case cases[] = {{"D", 100, "C", 60, "C"}, {"C", 100, "D", 60, "D"}};
    for (VoucherKindId kind : kSideKinds) {
        for (const Case& c : cases) {
            Rig rig(kind);
            rig.lines({test::voucherLine(c.firstSide, "CASH", c.first),
                       test::voucherLine(c.secondSide, "HDFC", c.second)});
            rig.keys->setCell(2, col::kNarration);
            const R r = press(*rig.keys, "x\n");
            EXPECT_EQ(r.kind, R::None);
            EXPECT_EQ(rig.keys->row(), 3);
            EXPECT_EQ(rig.keys->col(), col::kSide);
            EXPECT_EQ(rig.cell(3, col::kSide), QLatin1String(c.proposed));
            EXPECT_EQ(rig.keys->sideKey(), QLatin1String(c.proposed));
            // the contra's editor writes the cell that ends the line after one blank
            EXPECT_EQ(rig.cell(2, col::kNarration), kind == VoucherKindId::Contra ? " x" : "x");
        }
    }
}

// Equal totals at the end of a line: the contra's SAVE takes the focus and keeps it; the
// payment's and the journal's give it back, and the cursor waits on the new line.
TEST(VoucherGridKeys, EqualTotalsAtTheEndOfALineGoToSaveOnlyOnTheContra)
{
    for (VoucherKindId kind : kSideKinds) {
        SCOPED_TRACE(int(kind));
        const bool contra = kind == VoucherKindId::Contra;
        const R::Kind ending = contra ? R::Save : R::None;
        Rig rig(kind);
        rig.lines({test::voucherLine("D", "CASH", 100), test::voucherLine("C", "HDFC", 100)});
        rig.keys->setCell(2, col::kNarration);
        EXPECT_EQ(press(*rig.keys, "\n").kind, R::None);  // the grid's Enter
        if (contra) {
            EXPECT_EQ(rig.keys->col(), col::kSeventh) << "on to the clearing date";
            EXPECT_EQ(press(*rig.keys, "\n").kind, ending);
        }
        EXPECT_EQ(rig.keys->row(), 3);
        EXPECT_EQ(rig.keys->col(), col::kSide);
        EXPECT_EQ(rig.cell(3, col::kSide), "") << "no side proposed";
        rig.keys->setCell(2, col::kNarration);
        EXPECT_EQ(press(*rig.keys, "y\n").kind, ending);  // the editor's Enter
        EXPECT_EQ(rig.keys->row(), 3);
    }
}

TEST(VoucherGridKeys, TheLastRowKeepsTheCursorAndItsSide)
{
    Rig rig(VoucherKindId::Journal);
    std::vector<VoucherLine> lines(kMaxVoucherLines, test::voucherLine("D", "CASH", 1));
    lines.back() = test::voucherLine("D", "CASH", 5);
    rig.lines(lines);
    rig.keys->setCell(kMaxVoucherLines, col::kNarration);
    press(*rig.keys, "n\n");
    EXPECT_EQ(rig.keys->row(), kMaxVoucherLines);
    EXPECT_EQ(rig.keys->col(), col::kSide);
    EXPECT_EQ(rig.cell(kMaxVoucherLines, col::kSide), "D");
    EXPECT_EQ(rig.cell(kMaxVoucherLines, col::kNarration), "n");
}

TEST(VoucherGridKeys, F2ChecksTheCoreTotalsOverEveryLine)
{
    struct Case {
        std::vector<VoucherLine> lines;
        R::Kind want;
    };
    const Case cases[] = {
        {{}, R::Save},
        {{test::voucherLine("D", "CASH", 1000), test::voucherLine("C", "HDFC", 900)}, R::Tell},
        {{test::voucherLine("D", "CASH", 100), test::voucherLine("C", "HDFC", 100),
          test::voucherLine("D", "CASH", 50)},
         R::Tell},  // a line below the first balance still counts
        {{test::voucherLine("D", "CASH", 0.1), test::voucherLine("D", "CASH", 0.2),
          test::voucherLine("C", "HDFC", 0.3)},
         R::Save},  // to the paisa
    };
    for (VoucherKindId kind : kSideKinds) {
        for (const Case& c : cases) {
            Rig rig(kind);
            rig.lines(c.lines);
            const R r = press(*rig.keys, F2);
            EXPECT_EQ(r.kind, c.want);
            if (c.want == R::Tell) {
                EXPECT_EQ(r.text, "DEBIT & CREDIT TOTAL MUST BE EQUAL");
            }
        }
    }
}

// Through the editor a credit line takes the debits less the credits whatever the sign, 0 when
// they agree; from the list only an amount above 0.
TEST(VoucherGridKeys, ACreditLineTakesTheAmountThatBalancesItsSignByTheRoute)
{
    struct Case {
        double debit, credit;  // the other lines
        const char* route;     // Enter in the editor, or Down into the list and Enter there
        const char* want;
        const char* account = "State Bank";
        double own = 0;  // the credit the line already holds, counted in the labels
    };
    const Case cases[] = {
        {1500, 500, "s\n", "1000"},
        {1500, 500, "s\x02\n", "1000", "State Bank 2"},  // Down: the entry after the match
        {500, 1500, "s\n", "-1000"},
        {1000, 1000, "s\n", "0"},
        {500, 1500, "s\x02\n", "", "State Bank 2"},
        {1000, 1000, "s\x02\n", "", "State Bank 2"},
        {1000.5, 0.25, "s\n", "1000.25"},
        // The labels count the line's own credit: the list keeps a credit typed larger than
        // the debits, the editor writes what the labels leave over, whatever its sign.
        {500, 0, "s\x02\n", "700", "State Bank 2", 700},
        {500, 0, "s\n", "-200", "State Bank", 700},
        {1500, 500, "s\x02\n", "800", "State Bank 2", 200},
        {1500, 500, "s\n", "800", "State Bank", 200},
    };
    for (VoucherKindId kind : kSideKinds) {
        for (const Case& c : cases) {
            Rig rig(kind, test::fakeAccounts({"Cash", "State Bank", "State Bank 2"}));
            rig.lines({test::voucherLine("D", "Cash", c.debit),
                       test::voucherLine("C", "Cash", c.credit),
                       test::voucherLine("C", "", c.own)});
            rig.keys->setCell(3, col::kAccount);
            const R r = press(*rig.keys, c.route);
            EXPECT_EQ(rig.cell(3, col::kAccount), QLatin1String(c.account)) << c.route;
            EXPECT_EQ(rig.cell(3, col::kCredit), QLatin1String(c.want)) << c.debit << c.route;
            EXPECT_EQ(rig.keys->col(), col::kCredit);
            EXPECT_FALSE(rig.keys->boxShown());
            EXPECT_FALSE(rig.keys->listShown());
            EXPECT_EQ(r.dues, R::Dues::Show);
            EXPECT_EQ(r.account, QLatin1String(c.account));
        }
    }
}

TEST(VoucherGridKeys, ADebitLineTakesItsAccountWithoutAnAmount)
{
    Rig rig(VoucherKindId::Payment,
            test::fakeAccounts({"Cash", "Ravi Traders"}, "Sundry Creditors"));
    rig.lines({test::voucherLine("C", "Cash", 700), test::voucherLine("D", "", 0)});
    rig.keys->setCell(2, col::kAccount);
    const R r = press(*rig.keys, "r\n");
    EXPECT_EQ(rig.cell(2, col::kAccount), "Ravi Traders");
    EXPECT_EQ(rig.cell(2, col::kDebit), "");
    EXPECT_EQ(rig.cell(2, col::kSeventh), "") << "the clearing date is no place for a group";
    EXPECT_EQ(rig.keys->col(), col::kDebit);
    EXPECT_EQ(r.dues, R::Dues::Show);
    EXPECT_EQ(r.side, "D");
}

// Taken again, an account with a GSTIN writes it over what the narration held, an empty one
// too; one stored as none (no value, or the master's single blank) leaves the narration as it was.
TEST(VoucherGridKeys, TheJournalsEditorWritesTheGroupAndTheGstinOverTheNarration)
{
    struct Case {
        const char* narration;
        const char* gstin;
        const char* want;
    };
    const Case cases[] = {
        {"", "29ABCDE1234F1Z5", "GSTIN: 29ABCDE1234F1Z5"},
        {"paid in full", "29ABCDE1234F1Z5", "GSTIN: 29ABCDE1234F1Z5"},
        {"", " ", ""},
        {"paid in full", " ", "paid in full"},
        {"paid in full", nullptr, "paid in full"},  // no GSTIN stored at all
        {"", "", "GSTIN: "},
        {"paid in full", "", "GSTIN: "},
    };
    for (const Case& c : cases) {
        FakeGridSource s;
        s.accountRows = {{QStringLiteral("Ravi Traders"), QStringLiteral("Sundry Creditors"),
                          QString::fromLatin1(c.gstin)}};
        Rig rig(VoucherKindId::Journal, s);
        VoucherLine line = test::voucherLine("D", "", 0, "", c.narration);
        rig.lines({line});
        rig.keys->setCell(1, col::kAccount);
        press(*rig.keys, "\n\n");  // the list on its first entry, then taken
        EXPECT_EQ(rig.cell(1, col::kNarration), QLatin1String(c.want)) << c.narration << c.gstin;
        EXPECT_EQ(rig.cell(1, col::kSeventh), "Sundry Creditors");
    }
}

// The payment's list writes the account's group into the seventh cell, its editor nothing; the
// journal's both write the group, and only its editor the GSTIN.
TEST(VoucherGridKeys, TheGroupAndTheGstinFollowTheRouteTheAccountCameBy)
{
    struct Case {
        VoucherKindId kind;
        const char* route;
        const char* seventh;
        const char* narration;
    };
    const Case cases[] = {
        {VoucherKindId::Payment, "r\x02\n", "Sundry Creditors", ""},
        {VoucherKindId::Payment, "r\n", "", ""},
        {VoucherKindId::Journal, "r\x02\n", "Sundry Creditors", ""},
        {VoucherKindId::Journal, "r\n", "Sundry Creditors", "GSTIN: 29ABCDE1234F1Z5"},
        {VoucherKindId::Contra, "r\x02\n", "", ""},
    };
    for (const Case& c : cases) {
        FakeGridSource s;
        for (const char* name : {"Ram Traders", "Ravi Traders"})
            s.accountRows << FakeGridSource::Entry{QString::fromLatin1(name),
                                                   QStringLiteral("Sundry Creditors"),
                                                   QStringLiteral("29ABCDE1234F1Z5")};
        Rig rig(c.kind, s);
        rig.lines({test::voucherLine("D", "", 0)});
        rig.keys->setCell(1, col::kAccount);
        press(*rig.keys, c.route);
        EXPECT_FALSE(rig.cell(1, col::kAccount).isEmpty()) << int(c.kind) << c.route;
        EXPECT_EQ(rig.cell(1, col::kSeventh), QLatin1String(c.seventh)) << int(c.kind) << c.route;
        EXPECT_EQ(rig.cell(1, col::kNarration), QLatin1String(c.narration))
            << int(c.kind) << c.route;
    }
}

TEST(VoucherGridKeys, AnAccountThatIsNotStoredIsNotTaken)
{
    struct Case {
        FakeGridSource source;
        const char* route;
        int wantCol;
        P wantFocus;
    };
    FakeGridSource gone = test::fakeAccounts({"Old Bank"});
    gone.unknown = {QStringLiteral("Old Bank")};
    const Case cases[] = {
        {FakeGridSource(), "\n\n", col::kDebit, P::Grid},  // an empty list
        {gone, "o\n", col::kDebit, P::Grid},
        {gone, "o\x02\n", col::kAccount, P::Box},  // from the list: back to the typing
    };
    for (const Case& c : cases) {
        Rig rig(VoucherKindId::Contra, c.source);
        rig.lines({test::voucherLine("C", "", 0)});
        rig.keys->setCell(1, col::kAccount);
        const R r = press(*rig.keys, c.route);
        EXPECT_EQ(r.kind, R::Tell) << c.route;
        EXPECT_EQ(r.text, "ACCOUNT NOT FOUND");
        EXPECT_EQ(rig.cell(1, col::kAccount), "");
        EXPECT_EQ(rig.keys->col(), c.wantCol) << c.route;
        EXPECT_EQ(rig.keys->focus(), c.wantFocus) << c.route;
        EXPECT_FALSE(rig.keys->listShown());
    }
}

// The editor's Enter on an account no longer stored moves on to DEBIT, but the search typed
// for it waits: back on the account cell, Backspace opens the editor with it.
TEST(VoucherGridKeys, TheSearchTextWaitsAfterAnAccountNotFound)
{
    for (VoucherKindId kind : kSideKinds) {
        FakeGridSource gone = test::fakeAccounts({"Cash", "Old Bank"});
        gone.unknown = {QStringLiteral("Old Bank")};
        Rig rig(kind, gone);
        rig.lines({test::voucherLine("C", "", 0)});
        rig.keys->setCell(1, col::kAccount);
        EXPECT_EQ(press(*rig.keys, "ol\n").text, "ACCOUNT NOT FOUND") << int(kind);
        EXPECT_EQ(rig.keys->col(), col::kDebit);
        EXPECT_EQ(rig.keys->text(), "");
        press(*rig.keys, "5");  // the amount's editor starts from what is typed there
        EXPECT_EQ(rig.keys->text(), "5") << int(kind);
        rig.keys->arrived(1, col::kAccount);
        press(*rig.keys, "\b");
        EXPECT_TRUE(rig.keys->boxShown());
        EXPECT_TRUE(rig.keys->listShown());
        EXPECT_EQ(rig.keys->text(), "ol") << int(kind);
    }
}

TEST(VoucherGridKeys, AnAccountThatCannotBeReadIsToldAsSuchAndNotTaken)
{
    FakeGridSource unread = test::fakeAccounts({"Old Bank"});
    unread.unreadable = {QStringLiteral("Old Bank")};
    const struct {
        const char* route;
        int wantCol;
        P wantFocus;
    } cases[] = {
        {"o\n", col::kDebit, P::Grid},
        {"o\x02\n", col::kAccount, P::Box},  // from the list: back to the typing
    };
    for (const auto& c : cases) {
        Rig rig(VoucherKindId::Contra, unread);
        rig.lines({test::voucherLine("C", "", 0)});
        rig.keys->setCell(1, col::kAccount);
        const R r = press(*rig.keys, c.route);
        EXPECT_EQ(r.kind, R::Tell) << c.route;
        EXPECT_EQ(r.text, QStringLiteral("THE ACCOUNT COULD NOT BE READ\ndisk I/O error"))
            << c.route;
        EXPECT_EQ(rig.cell(1, col::kAccount), "");
        EXPECT_EQ(rig.keys->col(), c.wantCol) << c.route;
        EXPECT_EQ(rig.keys->focus(), c.wantFocus) << c.route;
    }
}

TEST(VoucherGridKeys, F7RemovesTheLineAndMovesTheOnesBelowUpWhole)
{
    for (VoucherKindId kind :
         {VoucherKindId::Receipt, VoucherKindId::Journal, VoucherKindId::Payment}) {
        SCOPED_TRACE(int(kind));
        Rig rig(kind);
        for (int i = 1; i <= 5; ++i) {
            VoucherLine l = test::voucherLine(i % 2 ? "D" : "C", "CASH", 1234 + i,
                                              qPrintable(QString::number(i)),
                                              qPrintable(QStringLiteral("line %1").arg(i)));
            l.clearing = QStringLiteral("group %1").arg(i);
            if (kind == VoucherKindId::Receipt)
                l = receiptLine(QStringLiteral("line %1").arg(i), 1234 + i, i);
            rig.voucher.lines.push_back(l);
        }
        const Voucher before = rig.voucher;
        rig.keys->setCell(3, 2);
        press(*rig.keys, F7);
        // The payment writes a moved line's amounts again from their values, an empty side as
        // 0; the receipt and the journal move every cell as it stands.
        const bool fromValues = kind == VoucherKindId::Payment;
        auto moved = [&](int from, int c) {
            const QString text = voucherCellText(before, from, c);
            return fromValues && (c == col::kDebit || c == col::kCredit) && text.isEmpty()
                       ? QStringLiteral("0")
                       : text;
        };
        for (int c = 1; c < rig.keys->layout().cols(); ++c) {
            EXPECT_EQ(rig.cell(3, c), moved(4, c)) << c;
            EXPECT_EQ(rig.cell(4, c), moved(5, c)) << c;
            EXPECT_EQ(rig.cell(5, c), "") << c;
            EXPECT_EQ(rig.cell(2, c), voucherCellText(before, 2, c)) << c;
        }
        if (kind != VoucherKindId::Receipt) {
            EXPECT_EQ(rig.cell(3, col::kDebit), fromValues ? "0" : "") << "line 4 was a credit";
        }
        EXPECT_EQ(rig.voucher.lines.size(), 4u);
    }
}

// F7 on line 1 of the receipt's and the notes' grid: the receipt and the debit note move the
// lines below up as they stand; the credit note writes each moved amount plain (none as 0) and
// its bill number as the number it begins with (none as 0). An amount typed again afterwards
// shows as the editor writes it.
TEST(VoucherGridKeys, F7MovesTheReceiptAndNoteLinesAsTheyStandOrAsNumbersByKind)
{
    struct Moved {
        const char *amount, *bill;
    };
    struct Case {
        VoucherKindId kind;
        Moved rows[3];  // rows 1 to 3 after F7: the old lines 2 to 4
    };
    const Case cases[] = {
        {VoucherKindId::Receipt, {{"1,500.00", "12A"}, {"2,50,000.00", ""}, {"", ""}}},
        {VoucherKindId::DebitNote, {{"1,500.00", "12A"}, {"2,50,000.00", ""}, {"", ""}}},
        {VoucherKindId::CreditNote, {{"1500", "12"}, {"250000", "0"}, {"0", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        test::FakeGridSource types = test::fakeAccounts({"CASH", "DISCOUNT", "SHORTAGE"});
        types.types = QStringList{"CASH", "DISCOUNT", "SHORTAGE"};
        Rig rig(c.kind, types);
        VoucherLine withText = receiptLine(QStringLiteral("DISCOUNT"), 1500);
        withText.reference = QStringLiteral("12A");
        rig.lines({receiptLine(QStringLiteral("CASH"), 500, 1), withText,
                   receiptLine(QStringLiteral("SHORTAGE"), 250000),
                   receiptLine(QStringLiteral("CASH"), 0)});
        rig.keys->setCell(1, 1);
        press(*rig.keys, F7);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(rig.cell(r, col::kAmount), c.rows[r - 1].amount) << r;
            EXPECT_EQ(rig.cell(r, col::kBill), c.rows[r - 1].bill) << r;
        }
        EXPECT_EQ(rig.cell(1, col::kDescription), "DISCOUNT");
        EXPECT_EQ(rig.cell(4, col::kDescription), "");
        EXPECT_EQ(voucherTotals(rig.voucher).credit(), 251500) << "the totals keep the values";
        rig.keys->setCell(1, col::kAmount);
        press(*rig.keys, "700\n");
        EXPECT_EQ(rig.cell(1, col::kAmount), "700.00");
        // A payment type taken again over a moved line: the notes write the working amount,
        // the receipt keeps the cell, each in the line-amount form.
        rig.keys->setCell(2, col::kDescription);
        press(*rig.keys, "di\n");
        EXPECT_EQ(rig.cell(2, col::kDescription), "DISCOUNT");
        EXPECT_EQ(rig.cell(2, col::kAmount), "2,50,000.00");
    }
}

TEST(VoucherGridKeys, F7OnTheLastRowOfAFullGridEmptiesIt)
{
    Rig rig(VoucherKindId::Contra);
    std::vector<VoucherLine> lines(kMaxVoucherLines, test::voucherLine("D", "CASH", 1));
    rig.lines(lines);
    rig.keys->setCell(kMaxVoucherLines, 1);
    press(*rig.keys, F7);
    EXPECT_EQ(rig.voucher.lines.size(), size_t(kMaxVoucherLines - 1));
    EXPECT_EQ(rig.cell(kMaxVoucherLines, 1), "");
    EXPECT_EQ(rig.cell(kMaxVoucherLines - 1, 1), "D");
}

TEST(VoucherGridKeys, ArrivingOnTheSideColumnOfABalancedVoucherGoesToSave)
{
    struct Case {
        std::vector<VoucherLine> lines;
        int col;
        R::Kind want;
    };
    const Case cases[] = {
        {{test::voucherLine("D", "CASH", 500), test::voucherLine("C", "HDFC", 500)}, 1, R::Save},
        {{test::voucherLine("D", "CASH", 500), test::voucherLine("C", "HDFC", 500)}, 2, R::None},
        {{test::voucherLine("D", "CASH", 500), test::voucherLine("C", "HDFC", 400)}, 1, R::None},
        {{}, 1, R::None},  // nothing above 0
    };
    for (const Case& c : cases) {
        Rig rig(VoucherKindId::Contra);
        rig.lines(c.lines);
        EXPECT_EQ(rig.keys->arrived(2, c.col).kind, c.want);
    }
}

TEST(VoucherGridKeys, MovingTheCursorAwayFromAnOpenEditorWritesNothing)
{
    Rig rig(VoucherKindId::Payment);
    rig.keys->setCell(1, col::kNarration);
    press(*rig.keys, "paid");
    ASSERT_TRUE(rig.keys->boxShown());
    rig.keys->arrived(2, col::kNarration);
    EXPECT_FALSE(rig.keys->boxShown());
    EXPECT_EQ(rig.keys->text(), "");
    press(*rig.keys, "x\n");
    EXPECT_EQ(rig.cell(1, col::kNarration), "");
    EXPECT_EQ(rig.cell(2, col::kNarration), "x");
}

TEST(VoucherGridKeys, F3AsksForTheMasterAndTheNewEntryComesBackIntoTheRowThatAsked)
{
    Rig rig(VoucherKindId::Journal);
    rig.lines({test::voucherLine("D", "CASH", 10), test::voucherLine("C", "", 0)});
    rig.keys->setCell(2, col::kAccount);
    EXPECT_EQ(press(*rig.keys, "h" F3).kind, R::AccountMaster);
    rig.keys->setCell(1, col::kNarration);  // the user moved on meanwhile
    rig.source.accountRows.prepend(FakeGridSource::Entry{QStringLiteral("New Bank"), {}, {}});
    rig.keys->accountSaved(QStringLiteral("New Bank"));
    EXPECT_EQ(rig.cell(2, col::kAccount), "New Bank");
    EXPECT_EQ(rig.cell(1, col::kAccount), "CASH");
    EXPECT_EQ(rig.keys->row(), 2);
    EXPECT_EQ(rig.keys->col(), col::kAccount);
    EXPECT_FALSE(rig.keys->boxShown());
    EXPECT_EQ(rig.keys->entries().last(), "New Bank") << "added last, the list not read again";
    EXPECT_EQ(rig.keys->entries().count("New Bank"), 1);
}

// The opening list is read when first needed; an account or payment type the master makes
// meanwhile is read with the rest, and an account made after F3 still comes last.
TEST(VoucherGridKeys, TheOpeningListIsReadWhenFirstNeeded)
{
    Rig rig(VoucherKindId::Journal);
    rig.source.accountRows.append(FakeGridSource::Entry{QStringLiteral("ACME"), {}, {}});
    EXPECT_EQ(rig.keys->entries(), (QStringList{"CASH", "HDFC", "ACME"}));
    EXPECT_EQ(rig.keys->highlighted(), 0);

    // The receipt's payment types alike.
    FakeGridSource types;
    types.types = {QStringLiteral("CASH")};
    Rig receipt(VoucherKindId::Receipt, types);
    receipt.source.types.append(QStringLiteral("CHEQUE"));
    EXPECT_EQ(receipt.keys->entries(), (QStringList{"CASH", "CHEQUE"}));
    EXPECT_EQ(receipt.keys->highlighted(), 0);

    Rig asked(VoucherKindId::Journal);
    asked.keys->setCell(1, col::kAccount);
    EXPECT_EQ(press(*asked.keys, F3).kind, R::AccountMaster);
    asked.source.accountRows.prepend(FakeGridSource::Entry{QStringLiteral("New Bank"), {}, {}});
    asked.keys->accountSaved(QStringLiteral("New Bank"));
    EXPECT_EQ(asked.keys->entries(), (QStringList{"CASH", "HDFC", "New Bank"}));
}

TEST(VoucherGridKeys, TheListHoldsTheOpeningAccountsUntilALinesSideIsTaken)
{
    for (VoucherKindId kind : kSideKinds) {
        FakeGridSource s = test::fakeAccounts({"Cash", "HDFC"});
        s.opening = QStringList{"Cash", "HDFC", "Rent"};
        Rig rig(kind, s);
        EXPECT_EQ(rig.keys->entries(), *s.opening) << "as the window opens";
        press(*rig.keys, "d\n");
        EXPECT_EQ(rig.keys->entries(), (QStringList{"Cash", "HDFC"})) << "read for the side";
        rig.keys->restart();
        EXPECT_EQ(rig.keys->entries(), *s.opening) << "a new voucher starts as the window did";
    }
}

// The row check of the payment and the journal steps onto the line above and back, which on a
// voucher that balances sends the focus to SAVE; the contra's looks without moving.
TEST(VoucherGridKeys, AKeyOnTheSideOfTheNextLineOfABalancedVoucherGoesToSave)
{
    struct Case {
        VoucherKindId kind;
        const char* keys;
        int row;
        R::Kind want;
        int wantCol;
    };
    const Case cases[] = {
        {VoucherKindId::Payment, "\n", 3, R::Save, col::kAccount},
        {VoucherKindId::Journal, "\n", 3, R::Save, col::kAccount},
        {VoucherKindId::Journal, "x", 3, R::Save, col::kSide},
        {VoucherKindId::Journal, "d", 3, R::None, col::kSide},  // the editor opens instead
        {VoucherKindId::Contra, "\n", 3, R::None, col::kAccount},
        {VoucherKindId::Journal, "\n", 1, R::None, col::kAccount},  // no line above
    };
    for (const Case& c : cases) {
        Rig rig(c.kind);
        rig.lines({test::voucherLine("D", "CASH", 100), test::voucherLine("C", "HDFC", 100)});
        rig.keys->setCell(c.row, col::kSide);
        EXPECT_EQ(press(*rig.keys, c.keys).kind, c.want) << int(c.kind) << c.keys;
        EXPECT_EQ(rig.keys->col(), c.wantCol) << int(c.kind) << c.keys;
        // unbalanced, nothing goes to SAVE
        rig.lines({test::voucherLine("D", "CASH", 100), test::voucherLine("C", "HDFC", 60)});
        rig.keys->setCell(3, col::kSide);
        EXPECT_NE(press(*rig.keys, "\n").kind, R::Save) << int(c.kind);
    }
}

TEST(VoucherGridKeys, TakenFromTheListALineWithoutADebitSideIsACreditLine)
{
    struct Case {
        const char* side;
        const char* route;  // the editor's Enter, or Down into the list and Enter there
        int wantCol;
        const char* wantCredit;
    };
    const Case cases[] = {
        {"", "s\x02\n", col::kCredit, "500"},
        {"", "s\n", col::kDebit, ""},
        {"D", "s\x02\n", col::kDebit, ""},
        {"C", "s\n", col::kCredit, "500"},
    };
    for (VoucherKindId kind : kSideKinds) {
        for (const Case& c : cases) {
            Rig rig(kind, test::fakeAccounts({"Cash", "State Bank", "State Bank 2"}));
            rig.lines({test::voucherLine("D", "Cash", 500), test::voucherLine(c.side, "", 0)});
            rig.keys->setCell(2, col::kAccount);
            press(*rig.keys, c.route);
            EXPECT_EQ(rig.keys->col(), c.wantCol) << int(kind) << c.side << c.route;
            EXPECT_EQ(rig.cell(2, col::kCredit), QLatin1String(c.wantCredit))
                << int(kind) << c.side << c.route;
        }
    }
}

TEST(VoucherGridKeys, APaymentTakesADeclinedEscOnTheGridAsAKeyOfItsColumn)
{
    struct Case {
        VoucherKindId kind;
        int col;
        bool opens;
        bool list;
    };
    const Case cases[] = {
        {VoucherKindId::Payment, col::kAccount, true, true},
        {VoucherKindId::Payment, col::kNarration, true, false},
        {VoucherKindId::Payment, col::kSide, false, false},
        {VoucherKindId::Journal, col::kAccount, false, false},
        {VoucherKindId::Contra, col::kNarration, false, false},
    };
    for (const Case& c : cases) {
        Rig rig(c.kind);
        rig.keys->setCell(1, c.col);
        EXPECT_EQ(press(*rig.keys, "\x1b").kind, R::Quit);
        EXPECT_EQ(rig.keys->escapeDeclined(), c.opens) << int(c.kind) << c.col;
        EXPECT_EQ(rig.keys->boxShown(), c.opens) << int(c.kind) << c.col;
        EXPECT_EQ(rig.keys->listShown(), c.list) << int(c.kind) << c.col;
        EXPECT_EQ(rig.keys->text(), "") << "no control character is kept";
    }
}

// ---- the receipt

Rig receiptRig()
{
    FakeGridSource s;
    s.types = {QStringLiteral("CASH RECEIVED"), QStringLiteral("CHEQUE"),
               QStringLiteral("DISCOUNT")};
    return Rig(VoucherKindId::Receipt, s);
}

TEST(VoucherGridKeys, EnterOnAnEmptyDescriptionOpensTheListOnItsFirstEntryAndTakesIt)
{
    Rig rig = receiptRig();
    press(*rig.keys, "\n");
    EXPECT_TRUE(rig.keys->listShown());
    EXPECT_TRUE(rig.keys->boxShown());
    EXPECT_EQ(rig.keys->highlighted(), 0);
    press(*rig.keys, "\n");
    EXPECT_EQ(rig.cell(1, col::kDescription), "CASH RECEIVED");
    EXPECT_EQ(rig.keys->col(), col::kAmount);
    EXPECT_FALSE(rig.keys->listShown());
}

TEST(VoucherGridKeys, TheFirstCharacterOfADescriptionOpensTheEditorAloneAndTheNextTheList)
{
    struct Case {
        const char* keys;
        const char* text;
        bool list;
        int highlighted;
    };
    const Case cases[] = {
        {"d", "d", false, 2},
        {"x", "x", false, 0},  // kept as typed; the list decides at the next key
        {"ch", "ch", true, 1},
        {"xq", "x", true, 0},
    };
    for (const Case& c : cases) {
        Rig rig = receiptRig();
        press(*rig.keys, c.keys);
        EXPECT_TRUE(rig.keys->boxShown()) << c.keys;
        EXPECT_EQ(rig.keys->text(), QLatin1String(c.text)) << c.keys;
        EXPECT_EQ(rig.keys->listShown(), c.list) << c.keys;
        EXPECT_EQ(rig.keys->highlighted(), c.highlighted) << c.keys;
    }
}

TEST(VoucherGridKeys, TheDescriptionTakesThePaymentTypeItsTextBeginsWith)
{
    struct Case {
        const char* keys;
        const char* want;
    };
    const Case cases[] = {
        {"ch\n", "CHEQUE"},          {"d\n", "DISCOUNT"}, {"chz\n", "CHEQUE"},
        {"di\b\n", "CASH RECEIVED"},  // Backspace searches nothing: the first entry
        {"c\x02\n", "CHEQUE"},        // Down steps into the list
    };
    for (const Case& c : cases) {
        Rig rig = receiptRig();
        press(*rig.keys, c.keys);
        EXPECT_EQ(rig.cell(1, col::kDescription), QLatin1String(c.want)) << c.keys;
        EXPECT_EQ(rig.keys->col(), col::kAmount) << c.keys;
    }
}

TEST(VoucherGridKeys, APaymentTypeWithoutItsStoredRowIsNotTaken)
{
    for (const char* route : {"c\n", "c\x02\n"}) {
        Rig rig = receiptRig();
        rig.source.unknown = {QStringLiteral("CASH RECEIVED"), QStringLiteral("CHEQUE")};
        const R r = press(*rig.keys, route);
        EXPECT_EQ(r.kind, R::Tell);
        EXPECT_EQ(r.text, "PAYMENT TYPE NOT FOUND");
        EXPECT_EQ(rig.cell(1, col::kDescription), "");
        EXPECT_TRUE(rig.keys->boxShown()) << route;
        EXPECT_FALSE(rig.keys->listShown()) << route;
        EXPECT_EQ(rig.keys->focus(), P::Box) << route;
    }
}

TEST(VoucherGridKeys, NoPaymentTypesSaysWhereToMakeOneAndTakesOneMadeMeanwhile)
{
    for (const char* route : {"\n\n", "c\n", "c\x02\n"}) {
        Rig rig(VoucherKindId::Receipt, FakeGridSource{});
        const R r = press(*rig.keys, route);
        EXPECT_EQ(r.kind, R::Tell) << route;
        EXPECT_EQ(r.text, "NO PAYMENT TYPE IS MADE YET: ADD ONE FROM Master > PAYMENT TYPE > ADD")
            << route;
        EXPECT_FALSE(rig.keys->boxShown()) << route;
        EXPECT_EQ(rig.keys->col(), col::kDescription) << route;
        rig.source.types = {QStringLiteral("CASH RECEIVED")};
        press(*rig.keys, "c\n");
        EXPECT_EQ(rig.cell(1, col::kDescription), "CASH RECEIVED") << route;
    }
}

// A payment type the editor's Enter takes: the receipt's cursor waits on the line's AMOUNT, the
// cell as it was; a note's AMOUNT takes the working amount, what the total added last (0.00 on
// the first line after the window opened, still the last amount after the note on the screen
// gave way to a new one), and the cursor goes on to BILL NO. Taken from the list, every kind
// waits on AMOUNT.
TEST(VoucherGridKeys, APaymentTypeTakenFillsANotesAmountWithTheWorkingAmount)
{
    struct Kind {
        VoucherKindId kind;
        bool fills;
    };
    const Kind kinds[] = {{VoucherKindId::Receipt, false},
                          {VoucherKindId::DebitNote, true},
                          {VoucherKindId::CreditNote, true}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(int(k.kind));
        FakeGridSource types;
        types.types = {QStringLiteral("CASH"), QStringLiteral("DISCOUNT")};
        Rig rig(k.kind, types);
        press(*rig.keys, "ca\n");
        EXPECT_EQ(rig.cell(1, col::kDescription), "CASH");
        EXPECT_EQ(rig.cell(1, col::kAmount), k.fills ? "0.00" : "");
        EXPECT_EQ(rig.keys->col(), k.fills ? col::kBill : col::kAmount);
        EXPECT_EQ(rig.keys->row(), 1);

        rig.keys->setCell(1, col::kAmount);
        press(*rig.keys, "250\n7\n");
        ASSERT_EQ(rig.keys->row(), 2);
        press(*rig.keys, "di\n");
        EXPECT_EQ(rig.cell(2, col::kAmount), k.fills ? "250.00" : "");
        EXPECT_EQ(rig.keys->col(), k.fills ? col::kBill : col::kAmount);
        EXPECT_EQ(voucherTotals(rig.voucher).credit(), k.fills ? 500 : 250);

        // From the list: the cell stays as it was.
        rig.keys->setCell(3, col::kDescription);
        press(*rig.keys, "ca\x02\n");
        EXPECT_EQ(rig.cell(3, col::kDescription), "DISCOUNT");
        EXPECT_EQ(rig.cell(3, col::kAmount), "");
        EXPECT_EQ(rig.keys->col(), col::kAmount);

        // A new voucher in the window: the working amount is the last one added.
        rig.keys->setCell(2, col::kAmount);
        press(*rig.keys, "1234.75\n");
        rig.lines({});
        press(*rig.keys, "ca\n");
        EXPECT_EQ(rig.cell(1, col::kAmount), k.fills ? "1,234.00" : "");
    }
}

// A typed amount keeps its whole rupees, the fraction dropped, and shows them grouped with
// ".00"; below 0 and from ten crore up it stays as typed.
TEST(VoucherGridKeys, ReceiptAmountsKeepTheirWholeRupeesGroupedTheIndianWay)
{
    struct Case {
        const char* typed;
        const char* shown;
        double amount;
    };
    const Case cases[] = {{"5", "5.00", 5},
                          {"250.50", "250.00", 250},
                          {"100000", "1,00,000.00", 100000},
                          {"1,234.75", "1,234.00", 1234},
                          {"99999999", "9,99,99,999.00", 99999999},
                          {"-40", "-40", -40},
                          {"100000000", "100000000", 100000000}};
    for (const Case& c : cases) {
        Rig rig = receiptRig();
        rig.keys->setCell(1, col::kAmount);
        press(*rig.keys, (std::string(c.typed) + "\n").c_str());
        EXPECT_EQ(rig.cell(1, col::kAmount), QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(rig.voucher.lines[0].credit, c.amount) << c.typed;
        EXPECT_EQ(rig.keys->col(), col::kBill);
    }
}

// A recalled line shows its whole rupees the same way and keeps its amount as stored.
TEST(VoucherGridKeys, ARecalledReceiptLineShowsItsWholeRupees)
{
    struct Case {
        double stored;
        const char* shown;
    };
    const Case cases[] = {{12.75, "12.00"},
                          {1234.5, "1,234.00"},
                          {123456, "1,23,456.00"},
                          {12345678, "1,23,45,678.00"}};
    for (const Case& c : cases) {
        Rig rig = receiptRig();
        rig.lines({receiptLine(QStringLiteral("CASH"), c.stored, 12)});
        EXPECT_EQ(rig.cell(1, col::kAmount), QLatin1String(c.shown)) << c.stored;
        EXPECT_EQ(rig.voucher.lines[0].credit, c.stored);
    }
}

TEST(VoucherGridKeys, AReceiptLineEndsOnTheNextRowAndTheLastRowStays)
{
    Rig rig = receiptRig();
    press(*rig.keys, "\n\n500\n12\n");
    EXPECT_EQ(rig.keys->row(), 2);
    EXPECT_EQ(rig.keys->col(), col::kDescription);
    ASSERT_EQ(rig.voucher.lines.size(), 1u);
    EXPECT_EQ(rig.voucher.lines[0].side, "C");
    EXPECT_EQ(rig.voucher.lines[0].credit, 500);
    EXPECT_EQ(rig.voucher.lines[0].billNumber(), 12);
    rig.keys->setCell(kMaxVoucherLines, col::kBill);
    press(*rig.keys, "\n");
    EXPECT_EQ(rig.keys->row(), kMaxVoucherLines);
    EXPECT_EQ(rig.keys->col(), col::kDescription);
    EXPECT_EQ(press(*rig.keys, F2).kind, R::Next);
}

TEST(VoucherGridKeys, TheReceiptsProductHandBackRunsOnceForTheF3ThatAsked)
{
    Rig rig = receiptRig();
    rig.keys->setCell(1, col::kDescription);
    EXPECT_EQ(press(*rig.keys, F3).kind, R::ProductMaster);
    rig.keys->productSaved(QStringLiteral("SOAP"));
    EXPECT_EQ(rig.cell(1, col::kDescription), "SOAP");
    EXPECT_EQ(rig.keys->col(), col::kAmount);
    rig.keys->setCell(2, col::kDescription);
    rig.keys->productSaved(QStringLiteral("OIL"));  // nobody asked this time
    EXPECT_EQ(rig.cell(2, col::kDescription), "");
}

TEST(VoucherGridKeys, EscAsksTheWindowAndChangesNothing)
{
    Rig rig(VoucherKindId::Contra, test::fakeAccounts({"Cash", "State Bank"}));
    rig.keys->setCell(1, col::kAccount);
    press(*rig.keys, "s");
    EXPECT_EQ(press(*rig.keys, "\x1b").kind, R::Quit);
    EXPECT_EQ(rig.keys->text(), "s");
    EXPECT_TRUE(rig.keys->listShown());
    EXPECT_TRUE(rig.keys->boxShown());
}

}  // namespace
}  // namespace lekha::vouchers
