#pragma once

#include "engine/books/period.h"
#include "engine/books/statement_rows.h"
#include "engine/db/books.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace lekha::books {

// The final accounts: the closing stock, the profit and loss account and the balance sheet.
// Amounts are whole paise, so that sides and results compare exactly. Postings dated up to
// the period's end count, as in the trial balance; the stock follows the period.

// What values one product's closing stock: its quantities by the one movement rule (the
// main unit) and its purchases, split on the period's first day. Purchases count by the same
// rule (quantity and free quantity, a minus line not at all: it is a return).
struct StockValuation {
    double opening = 0;          // OP_BAL
    double purchasedBefore = 0;  // purchased quantity before the period
    double purchasedWithin = 0;
    double amountBefore = 0;  // purchase amounts
    double amountWithin = 0;
    double inward = 0;        // what came in within the period, every kind that brings stock in
    double closing = 0;       // the quantity at the period's end
    double openingValue = 0;  // DOP_AMT
};

// The one closing rate of the final accounts and the stock status with price: the opening
// value and every purchase amount up to the period's end over the opening quantity and every
// purchased quantity up to then (0 when there is neither).
double closingRate(const StockValuation& v);
// The closing quantity at that rate, to the paisa (a negative value too).
qint64 closingValuePaise(const StockValuation& v);

struct ProductStock {
    QString name;
    qint64 openingValue = 0;  // DOP_AMT
    qint64 closingValue = 0;
};
struct ClosingStock {
    std::vector<ProductStock> products;  // by name
    qint64 opening = 0;                  // the products' opening values
    qint64 closing = 0;
};

// Every product of the working year valued at the period's end: one read of each line table,
// summed by item, for the quantities and the purchases (stockValuations).
std::optional<ClosingStock> closingStock(const db::Books& books, const Period& period,
                                         QString* error);

// The profit and loss account: six group amounts filled by PL_DATA (slot 1 purchases, 2
// sales, 3 direct expenses, 4 direct incomes, 5 indirect expenses, 6 indirect incomes; two
// rows of one slot add up), the opening stock (the products' opening values) and the closing
// stock.
struct ProfitAndLoss {
    std::array<qint64, 6> lines{};  // slot n at n - 1; expenses debit less credit, incomes the
                                    // other way round
    qint64 openingStock = 0;
    qint64 closingStock = 0;

    qint64 slot(int n) const { return lines[size_t(n - 1)]; }
    qint64 tradingDebit() const { return openingStock + slot(1) + slot(3); }
    qint64 tradingCredit() const { return closingStock + slot(2) + slot(4); }
    // Equal trading sides are a gross profit of 0.
    bool grossProfitMade() const { return tradingCredit() >= tradingDebit(); }
    qint64 grossProfit() const { return grossProfitMade() ? tradingCredit() - tradingDebit() : 0; }
    qint64 grossLoss() const { return grossProfitMade() ? 0 : tradingDebit() - tradingCredit(); }
    qint64 expenses() const { return slot(5) + grossLoss(); }
    qint64 incomes() const { return slot(6) + grossProfit(); }
    // The period's result: equal sides are a profit of 0 here (the statement shows them as a
    // net loss of 0).
    qint64 profit() const { return incomes() >= expenses() ? incomes() - expenses() : 0; }
    qint64 loss() const { return incomes() >= expenses() ? 0 : expenses() - incomes(); }
};

// Refreshes the postings' groups (in its own transaction), then sums them by PL_DATA in one
// grouped statement and values the stock. None with the error text when a statement fails.
std::optional<ProfitAndLoss> profitAndLoss(const db::Books& books, const Period& period,
                                           QString* error);

// The balance sheet: four lines filled by bL_DATA through the accounts' primary group, each
// the openings and postings of its accounts on its own side (a balance on the other side
// counts negative; two rows of one slot add up), the period's result and the closing stock.
struct BalanceSheet {
    ProfitAndLoss result;
    std::array<qint64, 4> lines{};  // slot n at n - 2: 2 capital, 3 fixed assets,
                                    // 4 current liabilities, 5 current assets
    qint64 slot(int n) const { return lines[size_t(n - 2)]; }
    qint64 liabilities() const { return slot(2) + slot(4) + result.profit() - result.loss(); }
    qint64 assets() const { return slot(3) + slot(5) + result.closingStock; }
};

// Refreshes both group columns of the postings (one transaction), then the lines in one
// grouped statement and the period's result.
std::optional<BalanceSheet> balanceSheet(const db::Books& books, const Period& period,
                                         QString* error);

// The grid of a final account: its rows (columns 1 and 2) down to "END", and its totals.
struct FinalAccountView {
    std::vector<StatementRow> rows;
    QString leftTotalText;  // under the first column (empty for the profit and loss account)
    QString rightTotalText;
};

// An amount cell: the caption, `fixed` blanks, the alignment pad (1.5 blanks for each
// character the amount's text falls short of 12, a half to the even number), "-" below 0 and
// the amount's text.
QString finalAccountCell(const QString& caption, int fixed, qint64 paise);
// That pad for an amount text of `length` characters.
int amountPad(qsizetype length);

// The profit and loss account's 13 rows, an empty row and "END".
FinalAccountView profitAndLossView(const ProfitAndLoss& pl);

// The balance sheet's rows: the period's result, the four lines and the closing stock, the
// difference on the smaller side when the sides differ, "END"; both totals the larger side.
FinalAccountView balanceSheetView(const BalanceSheet& bs);

}  // namespace lekha::books
