#pragma once

#include "engine/db/books.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace lekha::years {

inline constexpr const char* kDataTransferred = "DATA IS TRANSFERD";
inline constexpr const char* kStockTransferred = " Stock Transfered Successfully";
inline constexpr const char* kProductWithStock = "PRODUCT WITH STOCK";
inline constexpr const char* kChooseTargetYear = "SELECT THE YEAR TO TRANSFER TO";
inline constexpr const char* kTargetIsWorkingYear =
    "THE WORKING YEAR CANNOT BE TRANSFERRED INTO ITSELF. SELECT ANOTHER YEAR";

// What the Transfer button carries into the target year.
struct TransferOptions {
    bool openingBalances = false;  // every account with its closing balance as its opening
    bool masters = false;          // products and unsold serial numbers replace the target's
    bool withStock = false;        // with masters: each product's and each batch's closing
                                   // stock as its opening
};

struct [[nodiscard]] TransferResult {
    bool ok = false;
    QStringList messages;  // to show in this order
};

// Why `targetCode` cannot take a transfer (the working year, a code the year table does not
// hold), empty when it can.
QString refuseTarget(const db::Books& books, qint16 targetCode);

// Carries the balances and masters into `targetCode` in one transaction, so a
// failure leaves the target as it was. An account's closing balance is the books' rule over its
// opening (OP_BAL debit, OP_BAL_CR credit) and its postings. Income and expense accounts carry
// their balances like any other: nothing is reset or moved to capital. Refuses the working year and
// a code the year table does not hold.
TransferResult transferBalances(const db::Books& source, qint16 targetCode,
                                const TransferOptions& options);

}  // namespace lekha::years
