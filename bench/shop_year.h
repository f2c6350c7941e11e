#pragma once

// A wholesaler's year of books, made through the program's own stores as its windows would
// save it, day by day: sale bills of five lines to 9,800 customers, one in three paid at the
// counter and the others settled later by a receipt, purchases of twenty lines from 200
// suppliers paid by payment vouchers, the shop's expenses, and a few returns and stock journals,
// over 20,000 products. At 100,000 postings the
// year holds about 100,000 bill lines; at 1,000,000 postings, ten times as many documents over
// the same masters. Made once and kept in the build folder, since the larger takes many minutes.

#include "engine/db/result.h"

#include <QDate>
#include <QString>

namespace lekha::bench {

// As many accounts and products as the entry windows' benchmarks open on, so that their opens
// here weigh the same lists.
inline constexpr int kShopCustomers = 9800;
inline constexpr int kShopSuppliers = 200;
inline constexpr int kShopProducts = 20000;

// The shop's year: 1 April 2024 to 31 March 2025.
inline const QDate kShopYearStart(2024, 4, 1);
inline const QDate kShopYearEnd(2025, 3, 31);

QString shopCustomer(int i);  // "Customer 0001" …
QString shopSupplier(int i);  // "Supplier 001" …
QString shopProduct(int i);   // "Product 00001" …

// What one year of the shop holds per 100,000 postings.
struct ShopScale {
    int sales = 16000;         // five lines each
    int purchases = 1000;      // twenty lines each
    int salesReturns = 100;    // two lines each
    int purchaseReturns = 50;  // two lines each
    int stockIns = 50;         // two lines each
    int stockOuts = 50;        // two lines each
    int expenses = 2400;       // rent, salary, electricity and cartage paid
};

// The folder the made files are kept in, under the build folder.
QString keptFilesFolder();

// The data file of a kept folder open as the working year 4 while this lives; nothing is opened
// for an empty folder (its making failed).
class KeptFile {
public:
    explicit KeptFile(const QString& folder);
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

private:
    bool m_open;
};

// The data folder of the shop's year of `postings`, made first when none is kept; empty with
// `failure` set when the making failed. Nothing stays open.
QString shopYearFolder(int postings, QString* failure);

// Every posting of the shop's year of `postings` carried into one account, "Busy Account", and
// nothing else: the ledger of an account that holds all of a year's postings. Each row is
// a posting as the stores wrote it, its account name alone changed.
QString oneAccountFolder(int postings, QString* failure);

// Opens the data file of `folder` as the working year 4, as the program opens it.
db::Result<void> openKeptFile(const QString& folder);

}  // namespace lekha::bench
