#pragma once

#include "engine/books/statement_rows.h"
#include "engine/books/trial_balance.h"

#include <QString>

#include <vector>

namespace lekha::books {

// A trial balance or day book list laid out for its window and its prints: the rows' cells
// (name, debit, credit) and the texts of the two total labels. Totals are summed in paise.
struct BalanceView {
    std::vector<StatementRow> rows;
    Sides totals;           // the column sums of the listed lines, before any difference
    double lastAmount = 0;  // the amount of the last line listed
    QString debitTotalText;
    QString creditTotalText;
    QString closingText;  // the larger total less the smaller, without a side
};

// The form of a list's total labels: the amount text, or "##,#0.00" (grouped in threes, a
// digit before the point).
enum class TotalsForm { AmountText, Threes };

// The trial balances: every line with its amount on its side (trialBalanceOf), then, when the
// totals differ, "DIFFERENCE IN OB" with the difference on the smaller side (else an empty
// row), then "END". Both labels show the larger total then: in the amount text by groups, in
// "##,#0.00" by accounts.
BalanceView trialBalanceView(const BalanceList& list, TotalsForm labels = TotalsForm::AmountText);

// The group balance: every account, a debit when its debit side is at least its credit side
// (a zero too), an empty row and "END"; the labels show the two totals as they are.
BalanceView groupBalanceView(const BalanceList& list);

// The day book lists leave out every line whose balance is zero. The lists by groups and by
// accounts show amounts masked "##,##,###.00" and a "DIFFERENCE IN TOTAL" row (the difference
// as a plain number) when the totals differ, both labels showing the larger; the list of one
// group's accounts shows plain numbers and no difference row. The labels are "##,#0.00".
enum class DayBookList { Summary, GroupAccounts };
BalanceView dayBookView(const BalanceList& list, DayBookList kind);

}  // namespace lekha::books
