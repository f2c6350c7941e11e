// Every cell of the bills grid (MF3) beside a voucher after each action that fills or hides it:
// an account taken on a payment's or a journal's line, a party chosen in a receipt or a note, a
// party with no bill, a reference typed on the line.
#include "engine/entry/doc_kinds.h"
#include "support/ledger_fixture.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "ui/entry/cell_table.h"
#include "ui/kit/pick_box.h"
#include "ui/vouchers/voucher_cells_fixture.h"

#include <array>
#include <vector>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

enum Window { Payment, Journal, Receipt, DebitNote, CreditNote };
const char* const kWindowNames[] = {"payment", "journal", "receipt", "debit note", "credit note"};
const VoucherKindId kIds[] = {VoucherKindId::Payment, VoucherKindId::Journal,
                              VoucherKindId::Receipt, VoucherKindId::DebitNote,
                              VoucherKindId::CreditNote};

const QDate kDay(2024, 6, 10);

// Columns 0 to 4: SL, DATE, BILL NO, BILL AMOUNT, DUES.
using BillRow = std::array<const char*, 5>;
const BillRow kHeadings = {"SL", "DATE", "BILL NO", "BILL AMOUNT", "DUES"};

// Mohan Traders' purchase bills 41 (800, nothing paid) and 42 (1,200, 200 paid), bill 43 paid
// whole: the two owing, a row left empty, the TOTAL row.
const std::vector<BillRow> kPurchaseBills = {
    kHeadings,
    {"1", "10-06-2024", "41", "800.00", "800.00"},
    {"2", "10-06-2024", "42", "1,200.00", "1,000.00"},
    {"3", "", "", "", ""},
    {"4", "", "TOTAL", "2,000.00", "1,800.00"},
    {"5", "", "", "", ""},
};
// Ravi Stores' sale bill 51 (900, nothing paid).
const std::vector<BillRow> kSaleBills = {
    kHeadings,
    {"1", "10-06-2024", "51", "900.00", "900.00"},
    {"2", "", "", "", ""},
    {"3", "", "TOTAL", "900.00", "900.00"},
    {"4", "", "", "", ""},
    {"5", "", "", "", ""},
};
// A party without a bill owing, where the window lists even none: line 1 empty, the TOTAL row
// with nothing.
const std::vector<BillRow> kNoBills = {
    kHeadings,
    {"1", "", "", "", ""},
    {"2", "", "TOTAL", "0.00", "0.00"},
    {"3", "", "", "", ""},
    {"4", "", "", "", ""},
};

class VoucherBillsGridCells : public VoucherCellsTest {
protected:
    VoucherBillsGridCells()
    {
        addVoucherAccounts(file);
        addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
        addAccount(file, QStringLiteral("Ravindra"), 0, 0);
        test::session().USER_TYPE = QStringLiteral("SUADM");
        test::settings().SC_V_REC_YN = QStringLiteral("A");
        test::settings().SD_V_PAY_YN = QStringLiteral("A");
        storeTyped(entry::kPurchaseKind, {.number = 41, .date = kDay, .party = "Mohan Traders"},
                   {{"Pen", 1, 800, 0}});
        storeTyped(entry::kPurchaseKind,
                   {.number = 42, .date = kDay, .party = "Mohan Traders", .paid = 200},
                   {{"Pen", 1, 1200, 0}});
        storeTyped(entry::kPurchaseKind,
                   {.number = 43, .date = kDay, .party = "Mohan Traders", .paid = 500},
                   {{"Pen", 1, 500, 0}});
        storeTyped(entry::kSaleKind, {.number = 51, .date = kDay, .party = "Ravi Stores"},
                   {{"Pen", 1, 900, 0}});
    }

    ui::Grid* bills() const { return &controls().dues; }

    // The bills grid's rows against `rows`, shown.
    void expectBills(CellTable& table, const std::string& action, int w,
                     const std::vector<BillRow>& rows)
    {
        table.expect(action, w, "MF3 shown", 10, "shown",
                     QString::fromLatin1(bills()->isVisible() ? "shown" : "hidden"));
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 5; ++c)
                table.expect(
                    action, w, "MF3 row " + std::to_string(r) + " col " + std::to_string(c),
                    int(20 + 5 * r + size_t(c)), rows[r][size_t(c)], bills()->text(int(r), c));
    }
    void expectHidden(CellTable& table, const std::string& action, int w)
    {
        table.expect(action, w, "MF3 shown", 10, "hidden",
                     QString::fromLatin1(bills()->isVisible() ? "shown" : "hidden"));
    }
    void expectQuiet(CellTable& table, const std::string& action, int w)
    {
        table.expect(action, w, "told", kTold, "", QStringList(shown()).join(u'|'));
        messages->clear();
    }
    // The bills grid listing `listed` (none: hidden), nothing told.
    void expectListedQuietly(CellTable& table, const std::string& action, int w,
                             const std::vector<BillRow>* listed)
    {
        if (listed)
            expectBills(table, action, w, *listed);
        else
            expectHidden(table, action, w);
        expectQuiet(table, action, w);
    }
    // The party typed into the empty name box and taken by Enter.
    void chooseParty(const char* typed, const char* name)
    {
        controls().name->setFocus();
        type(QString::fromLatin1(typed));
        enter();
        ASSERT_EQ(controls().name->text(), QString::fromLatin1(name));
    }
};

// A payment's and a journal's debit line takes the supplier: its purchase bills owing; the
// journal's credit line takes a customer: its sale bills. Enter in the editor on the reference
// hides the grid.
TEST_F(VoucherBillsGridCells, AnAccountTakenOnAVoucherLineListsItsBills)
{
    CellTable table({}, kWindowNames);
    for (int w : {Payment, Journal}) {
        SCOPED_TRACE(kWindowNames[w]);
        openVoucher(kIds[w]);
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        press("d\nm\n");
        ASSERT_EQ(grid()->text(1, 2), "Mohan Traders");
        expectBills(table, "debit account taken", w, kPurchaseBills);
        expectQuiet(table, "debit account taken", w);
        press("1000\n42\n");
        expectHidden(table, "reference typed in the editor", w);
        expectQuiet(table, "reference typed in the editor", w);
        if (w == Journal) {
            press("\n\nr\n");  // the line ended, the proposed credit side, Ravi Stores
            ASSERT_EQ(grid()->text(2, 2), "Ravi Stores");
            expectBills(table, "credit account taken", w, kSaleBills);
            expectQuiet(table, "credit account taken", w);
        }
        closeAll();
    }
}

// A receipt's or a note's party chosen by its name: the receipt's and the credit note's its sale
// bills, the debit note's its purchase bills; then a party with none.
TEST_F(VoucherBillsGridCells, APartyChosenListsItsBills)
{
    CellTable table({}, kWindowNames);
    struct Case {
        int window;
        const char* typed;
        const char* party;
        const std::vector<BillRow>* listed;
    };
    const Case cases[] = {
        {Receipt, "ravi s", "Ravi Stores", &kSaleBills},
        {DebitNote, "moh", "Mohan Traders", &kPurchaseBills},
        {CreditNote, "ravi s", "Ravi Stores", &kSaleBills},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kWindowNames[c.window]);
        openVoucher(kIds[c.window]);
        chooseParty(c.typed, c.party);
        expectBills(table, "party with bills chosen", c.window, *c.listed);
        expectQuiet(table, "party with bills chosen", c.window);
        closeAll();
        openVoucher(kIds[c.window]);
        chooseParty("ravin", "Ravindra");
        expectBills(table, "party without bills chosen", c.window, kNoBills);
        expectQuiet(table, "party without bills chosen", c.window);
        closeAll();
    }
}

// A new party the account master hands back (F3 in the name box) fills the name and address
// boxes only: the notes' bills grid stays as it stood, hidden on a fresh note, the last party's
// bills still listed after one was chosen, until Enter takes the party.
TEST_F(VoucherBillsGridCells, ANotesPartyHandedBackByTheAccountMasterLeavesTheBillsGrid)
{
    CellTable table({}, kWindowNames);
    struct Case {
        int window;
        const char* typed;  // a party chosen first; none: a fresh note
        const char* party;
        const char* handedBack;
        const std::vector<BillRow>* listed;  // none: hidden
    };
    // Ravi Stores has a sale bill owing, Ravindra none.
    const Case cases[] = {
        {DebitNote, nullptr, nullptr, "Ravi Stores", nullptr},
        {CreditNote, nullptr, nullptr, "Ravi Stores", nullptr},
        {DebitNote, "moh", "Mohan Traders", "Ravindra", &kPurchaseBills},
        {CreditNote, "ravi s", "Ravi Stores", "Ravindra", &kSaleBills},
    };
    for (const Case& c : cases) {
        const std::string action = c.typed ? "handed back after a party chosen" : "handed back";
        SCOPED_TRACE(std::string(kWindowNames[c.window]) + " " + action);
        ui::VoucherWindow* w = openVoucher(kIds[c.window]);
        if (c.typed)
            chooseParty(c.typed, c.party);
        controls().name->setFocus();
        key(Qt::Key_F3);
        activate(w);
        masters::Account a;
        a.NAME = QString::fromLatin1(c.handedBack);
        a.add1 = QStringLiteral("MG ROAD");
        w->takeAccount(a);
        ASSERT_EQ(controls().name->text(), QString::fromLatin1(c.handedBack));
        ASSERT_EQ(focusName(), "TXTAD1");
        expectListedQuietly(table, action, c.window, c.listed);
        closeAll();
    }
}

}  // namespace
// A party's whole name typed and the name box left, by Tab or by Down into its list: the
// receipt lists the bills of the name the box holds; the notes list none until a party is
// taken.
TEST_F(VoucherBillsGridCells, ANameBoxLeftListsBillsOnlyInTheReceipt)
{
    CellTable table({}, kWindowNames);
    struct Case {
        int window;
        const char* typed;
        const std::vector<BillRow>* listed;  // none: hidden
    };
    const Case cases[] = {
        {Receipt, "ravi stores", &kSaleBills},
        {DebitNote, "mohan traders", nullptr},
        {CreditNote, "ravi stores", nullptr},
    };
    for (const Case& c : cases) {
        for (const Qt::Key leaving : {Qt::Key_Tab, Qt::Key_Down}) {
            const std::string action =
                leaving == Qt::Key_Tab ? "name box left by Tab" : "name box left for its list";
            SCOPED_TRACE(std::string(kWindowNames[c.window]) + " " + action);
            openVoucher(kIds[c.window]);
            controls().name->setFocus();
            type(QString::fromLatin1(c.typed));
            ASSERT_TRUE(controls().parties->list()->isVisible());
            key(leaving);
            ASSERT_NE(focusName(), "TXTNAME");
            expectListedQuietly(table, action, c.window, c.listed);
            closeAll();
        }
    }
}

}  // namespace lekha::test
