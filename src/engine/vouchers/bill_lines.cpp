/*
 * Works out what each line of a voucher pays on the bill it names, and stops at the first line
 * that may not pay. billLines first gathers what storedPaid finds for the stored version, then
 * goes down the lines with a running remainder for each bill, so the order of the lines decides
 * which one is refused. Nothing is written here.
 */
#include "engine/vouchers/bill_lines.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/bills.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/vouchers/voucher_rows.h"

#include <map>

namespace lekha::vouchers {

namespace {

std::optional<books::BillBook> billBook(const VoucherKind& kind)
{
    switch (kind.settles) {
        case Settles::SaleBillsOfParty:
            return books::BillBook::Sale;
        case Settles::PurchaseBillsOfDebitAccount:
            return books::BillBook::Purchase;
        case Settles::Nothing:
            break;
    }
    return std::nullopt;
}

// Whose bill a line pays: the payment's debit account, the receipt's party.
QString payer(const VoucherKind& kind, const Voucher& voucher, const VoucherLine& line)
{
    // Blanks around the name are cut here because the result is compared with the bill's party,
    // where they would count as a difference.
    return format::trimBlanks(kind.settles == Settles::PurchaseBillsOfDebitAccount
                                  ? line.account
                                  : voucher.receipt.party);
}

double paidBy(const VoucherKind& kind, const VoucherLine& line)
{
    return kind.settles == Settles::PurchaseBillsOfDebitAccount ? line.debit : line.credit;
}

// One bill as the lines meet it: what it may still take, in paise, or why it takes nothing.
struct OpenBill {
    bool carried = false;  // some bill carries the number
    QString refusal;       // another party's or a cancelled bill
    // Whole paise, so repeated subtraction leaves no rounding remainder that could refuse the last
    // exact payment.
    qint64 left = 0;
};

}  // namespace

db::Result<std::vector<LinePaid>> storedPaid(const db::Books& books, const VoucherKind& kind,
                                             qint64 number)
{
    std::vector<LinePaid> paid;
    const std::optional<books::BillBook> book = billBook(kind);
    // A kind that settles no bills, or a voucher without a number yet, has paid nothing, so the
    // data file is not read.
    if (!book || number <= 0)
        return paid;
    const books::SettlingLines s = books::settlingLines(*book);
    db::Rows r(books.db(),
               QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE BILL_NO = ? AND %3 > 0")
                   .arg(QString::fromLatin1(s.billColumn), QString::fromLatin1(s.partyColumn),
                        QString::fromLatin1(s.paidColumn), books.table(QString::fromLatin1(s.table))),
               {number});
    // One entry for each stored line, so a bill paid by two lines comes twice; billLines adds them
    // up.
    while (r.next())
        paid.push_back({r.integer(0), r.text(1), money::r2(r.real(2))});
    // The loop also ends when reading breaks off. A partial list would give back too little and
    // refuse a payment that is due.
    if (!r.ok())
        return r.failure();
    return paid;
}

db::Result<BillLines> billLines(const db::Books& books, const Voucher& voucher)
{
    const VoucherKind& kind = voucherKind(voucher.kind);
    BillLines result;
    // Sized before any return, so paid[i] belongs to lines[i] and skipped lines keep 0.
    result.paid.assign(voucher.lines.size(), 0.0);
    const std::optional<books::BillBook> book = billBook(kind);
    if (!book)
        return result;
    // What the stored version paid comes back to its bills when it is replaced; a new voucher
    // replaces nothing.
    std::map<qint64, qint64> again;
    if (voucher.state != VoucherState::New) {
        const db::Result<std::vector<LinePaid>> stored = storedPaid(books, kind, voucher.number);
        if (!stored)
            return stored.failure();
        for (const LinePaid& p : *stored)
            again[p.bill] += money::paise(p.amount);
    }
    std::map<qint64, OpenBill> bills;
    for (size_t i = 0; i < voucher.lines.size(); ++i) {
        const VoucherLine& line = voucher.lines[i];
        if (!rows::paysBill(kind, line))
            continue;
        const qint64 number = line.billNumber();
        auto it = bills.find(number);
        if (it == bills.end()) {
            // Read only at the first line that names the bill. Later lines find the entry in the
            // map with its remainder already reduced, which is how two lines cannot both use the
            // same dues.
            const db::Result<books::NamedBill> named = books::namedBill(books, *book, number);
            if (!named)
                return named.failure();
            OpenBill open;
            open.carried = named->found;
            // Dues below 0 count as 0 before the stored payment is added back. With dues of 500.00
            // and 200.00 paid by the stored version, left is 50000 + 20000 = 70000 paise: lines of
            // 400.00 and 300.00 both pass, and one more of 1.00 is refused.
            if (named->cancelled ||
                (named->found &&
                 named->party.compare(payer(kind, voucher, line), Qt::CaseInsensitive) != 0))
                open.refusal = books::notADueBill(number);
            else
                open.left = std::max<qint64>(0, money::paise(named->dues)) + again[number];
            it = bills.emplace(number, open).first;
        }
        OpenBill& bill = it->second;
        if (!bill.carried)
            continue;  // kept as typed; it pays nothing
        const qint64 amount = money::paise(paidBy(kind, line));
        const QString refusal = !bill.refusal.isEmpty() ? bill.refusal
                                : amount > bill.left     ? books::moreThanDues(number)
                                                         : QString();
        if (!refusal.isEmpty()) {
            // After a refusal, paid is filled only for the lines above the refused one, so a
            // caller has to look at refusal first.
            result.refusal = refusal;
            result.refusedBill = number;
            return result;
        }
        // Taken off only once the amount is known to fit, so left never falls below 0 through a
        // line above 0.
        bill.left -= amount;
        result.paid[i] = double(amount) / 100;
    }
    return result;
}

}  // namespace lekha::vouchers
