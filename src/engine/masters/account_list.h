#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::masters {

// One account as the list of accounts shows it; a null text is empty, a null balance 0.
struct ListedAccount {
    QString name;
    QString code;
    QString group;
    double opBal = 0;
    double opBalCr = 0;
    QString mobile;
    QString email;
    QString add1;
    QString add2;
    QString add3;
};

// Every account of the working year in name order; the failure (heading
// books::kAccountsUnreadable) when the accounts cannot be read.
db::Result<std::vector<ListedAccount>> accountsByName(const db::Books& books);

// The accounts of a district and/or a product group (a box's whole text, an empty box not
// compared), in the order the table yields them. With both empty: every account.
db::Result<std::vector<ListedAccount>> accountsIn(const db::Books& books, const QString& district,
                                                  const QString& productGroup);

// The list's grid: headings of columns 0 to 10 and the texts of columns 1 to 10 of an account.
const QStringList& accountListHeadings();
const std::vector<int>& accountListWidths();  // twips, columns 0 to 10
QStringList accountCells(const ListedAccount& a);

inline constexpr char kDifferenceRow[] = "DIFFRENCE IN OPENING BALANCE";
inline constexpr char kEndRow[] = "END";

// The full list: the accounts, an empty row, the difference row when the opening balances do
// not agree (the difference in the smaller side's column), and the end row the exports stop
// at. The totals are the two sides' sums; both labels show the larger side.
struct AccountListing {
    std::vector<QStringList> rows;  // grid rows 1.., each the texts of columns 1 to 10
    double debitTotal = 0;
    double creditTotal = 0;
    QString debitLabel;
    QString creditLabel;
};
AccountListing accountListing(const std::vector<ListedAccount>& accounts);

}  // namespace lekha::masters
