#pragma once

namespace lekha::ui {

// The final accounts, each a ReportWindow over the date dialog's period, filled at every
// activation after the postings' group refresh. PRINT writes TRAIL.txt with the statement's
// own title and period line, every row down to "END".

// The profit and loss account (FRMPL). Enter on a group amount (rows 2, 3 and 9, by the
// side of the current cell) opens that group's balance, asked by the profit and loss account;
// F2 the trial balance by accounts.
void openProfitAndLoss();

// The balance sheet (FRMABL). Enter on the period's result opens the profit and loss
// account; on a group line the balance of the accounts of that primary group.
void openBalanceSheet();

}  // namespace lekha::ui
