#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/vouchers/voucher.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// What the lines of a payment or a receipt pay on the bills they name, as one rule for the
// store that saves them and the grid that takes them: what the grid takes, the store saves.
namespace lekha::vouchers {

// A line pays a bill at most what the bill owes: the party's bill (the payment's debit
// account, the receipt's party) with dues above 0, the lines above it on the same bill
// counted first. A stored voucher saved again may pay again what its stored version paid.
// A number no bill carries is kept as typed and pays nothing; a bill saved later under it is
// not paid by the line either, since the books read what a line paid, never its number.
struct BillLines {
    // Empty, or the refusal: "AMOUNT MORE THAN DUES OF BILL NO n" (a bill paid already
    // included), "BILL NO n IS NOT A DUE BILL OF THIS PARTY" (another party's or a cancelled
    // bill).
    QString refusal;
    qint64 refusedBill = 0;
    // What each line pays on its bill, by line; 0 for a line that pays none.
    std::vector<double> paid;
};

db::Result<BillLines> billLines(const db::Books& books, const Voucher& voucher);

// What the stored lines of voucher `number` paid, bill by bill (a cancelled voucher paid
// nothing).
struct LinePaid {
    qint64 bill = 0;
    QString party;
    double amount = 0;
};
db::Result<std::vector<LinePaid>> storedPaid(const db::Books& books, const VoucherKind& kind,
                                             qint64 number);

}  // namespace lekha::vouchers
