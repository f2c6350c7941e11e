// The key walk over the report windows that list and open: from the grid's first row, Enter
// opens the row in the next window, on its grid, and Esc closes a window and gives the one
// under it back. The grids are named with their windows, as they share the name MF2.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/open_period.h"
#include "support/sale_books.h"
#include "support/working_books.h"
#include "ui/kit/windows.h"
#include "ui/reports/final_account_windows.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/stock/stock_windows.h"
#include "ui/reports/trial_windows.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

// The report a menu opener shows, as the walk's window.
std::function<QWidget*()> report(void (*opener)(), const char* name)
{
    return [opener, name] {
        opener();
        return ui::Windows::findNamed<QWidget>(QString::fromLatin1(name));
    };
}

class ListKeyWalk : public KeyWalk {
protected:
    OpenPeriod period{"01/01/2000", "31/12/2099"};  // the date dialog's

    ListKeyWalk()
    {
        post(file, {"RAVI STORES", QDate::currentDate(), "SALES", 1, 500, 0});
        post(file, {"CASH", QDate::currentDate(), "SALES", 1, 0, 500, "RAVI STORES"});
    }
};

TEST_F(ListKeyWalk, TheTrialBalancesAndDayBooksOpenTheirRowsByEnterAndCloseByEsc)
{
    const std::vector<Walk> walks = {
        {"trial balance",
         report(ui::openTrialBalance, "FRMTRIAL"),
         "FRMTRIAL/MF2 1,1",
         {{"\n", "FRMTRIALEN/MF2 1,1"},
          {"\n", "FRMOLED/MF2 1,1"},
          {"\x1b", "FRMTRIALEN/MF2 1,1"},
          {"\x1b", "FRMTRIAL/MF2 1,1"}}},
        {"trial balance by accounts",
         report(ui::openTrialBalanceByAccounts, "FRMTRIALDET"),
         "FRMTRIALDET/MF2 1,1",
         {{"\n", "FRMTRIALEN/MF2 1,1"}, {"\x1b", "FRMTRIALDET/MF2 1,1"}}},
        {"day book",
         report(ui::openDayBook, "FRMDB"),
         "FRMDB/MF2 1,1",
         {{"\n", "FRMDBEN/MF2 1,1"},
          {"\n", "FRMOLED/MF2 1,1"},
          {"\x1b", "FRMDBEN/MF2 1,1"},
          {"\x1b", "FRMDB/MF2 1,1"},
          {"\x1b", kClosed}}},
        {"day book by accounts",
         report(ui::openDayBookByAccounts, "FRMDBDET"),
         "FRMDBDET/MF2 1,1",
         {{"\n", "FRMTRIALEN/MF2 1,1"}, {"\x1b", "FRMDBDET/MF2 1,1"}, {"\x1b", kClosed}}},
    };
    for (const Walk& w : walks)
        walk(w);
}

// The final accounts open a group's amount in the group balance; the balance sheet's first cell
// opens the profit and loss account. The stock statements open a product's stock ledger.
TEST_F(ListKeyWalk, TheFinalAccountsAndTheStockStatementOpenTheirRowsByEnter)
{
    const std::vector<Walk> walks = {
        {"profit and loss",
         report(ui::openProfitAndLoss, "FRMPL"),
         "FRMPL/MF2 1,1",
         {{"\x02", "FRMPL/MF2 2,1"},
          {"\n", "FRMTRIALEN/MF2 1,1"},
          {"\x1b", "FRMPL/MF2 1,1"},  // refilled at its activation
          {"\x1b", kClosed}}},
        {"balance sheet",
         report(ui::openBalanceSheet, "FRMABL"),
         "FRMABL/MF2 1,1",
         {{"\n", "FRMPL/MF2 1,1"}, {"\x1b", "FRMABL/MF2 1,1"}, {"\x1b", kClosed}}},
        {"stock statement",
         report(ui::openStockStatement, "FRMSTOCK"),
         "FRMSTOCK/MF2 1,1",
         // The product has no movement: the ledger has no row. Enter reads the row's cells
         // up to column 3, which it leaves current.
         {{"\n", "FRMSTLED/MF2"}, {"\x1b", "FRMSTOCK/MF2 1,3"}, {"\x1b", kClosed}}},
        {"stock status with price",
         report(ui::openStockWithPrice, "FRMSTOCKV"),
         "FRMSTOCKV/MF2 1,1",
         {{"\n", "FRMSTLED/MF2"}, {"\x1b", "FRMSTOCKV/MF2 1,3"}, {"\x1b", kClosed}}},
    };
    for (const Walk& w : walks)
        walk(w);
}

// The sale list opens a bill's first row in the sale window, on its date box (the number box
// locked); Esc does nothing there (the list closes by its title bar).
TEST_F(ListKeyWalk, TheTransactionListOpensABillByEnter)
{
    entry::Document d;
    d.header.number = 1;
    d.header.date = QDate::currentDate();
    d.header.saleType = QStringLiteral("GST SALE");
    d.party.name = QStringLiteral("RAVI STORES");
    d.lines = {saleLine(QStringLiteral("SOAP BAR"), 2, 50, 0, 0, QString())};
    for (entry::Line& l : d.lines)
        entry::priceLine(l, entry::pricingRules(entry::kSaleKind, d.header.saleType, 0));
    const entry::SaveResult r =
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(d, QTime(10, 0));
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    test::settings().D_FNY_DT = 1;
    const auto list =
        report([] { ui::openTransactionList(dialogs::ReportCaller::SaleList); }, "FRMSLLIST");
    // The build ends on its END row; the bill's first row is clicked before its Enter.
    walk({"sale list",
          list,
          "FRMSLLIST/MF2 15,1",
          {{"MF2 1,1\x04", "FRMSLLIST/MF2 1,1"}, {"\n", "FRMNKOTO/txtdt"}}});
    walk({"sale list, Esc", list, "FRMSLLIST/MF2 15,1", {{"\x1b", "FRMSLLIST/MF2 15,1"}}});
}

}  // namespace
}  // namespace lekha::test
