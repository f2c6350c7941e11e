/*
 * Makes bills of an entry kind and the vouchers that pay them, saves both through their stores,
 * and reads the outcome back from the data file with plain queries. The flag tradeDebited decides
 * the party, the settling voucher and its deletion alike, so a bill from kindBill and a voucher
 * from settle for the same kind name the same account. The stores work on the working books, while
 * paid, balance and rows look at the file the fixture holds.
 */
#include "support/test_settings.h"
#include "support/settled_books.h"

#include "engine/entry/doc_kind.h"
#include "support/process_books.h"

#include <algorithm>

namespace lekha::test {

QString partyOf(const entry::DocKind& kind)
{
    return QString::fromLatin1(kind.postings.tradeDebited ? kSupplier : kCustomer);
}

// kindLine and kindBill both ask here, which keeps the sale type of a line's pricing rules equal
// to that of its bill.
QString saleTypeOf(const entry::DocKind& kind)
{
    return QString::fromLatin1(kind.id == entry::DocKindId::StockOut ? "BREAKAGE" : "SGST");
}

entry::Line kindLine(const entry::DocKind& kind, double qty, double price)
{
    entry::Line l = saleLine(QStringLiteral("Pen"), qty, price, 5);
    // Both are set before priceLine, so the line already holds them when it is priced. A price of
    // 100 gives an MRP of 150 and a sale price of 120.
    l.MRP = price * 1.5;
    l.sale_price = price * 1.2;
    entry::priceLine(l, entry::pricingRules(kind, saleTypeOf(kind), 0));
    return l;
}

entry::Document kindBill(const entry::DocKind& kind, qint64 number, std::vector<entry::Line> lines,
                         double paid)
{
    entry::Document d = saleBill(number, std::move(lines), saleTypeOf(kind));
    d.party.name = partyOf(kind);
    if (paid > 0)
        d.payments = {{QStringLiteral("CASH"), paid, QStringLiteral("Cash in Hands")}};
    return d;
}

// The base has built the file by now. addPurchaseAccounts names its supplier by a literal of its
// own, which must stay equal to kSupplier or payments would name an account not made here.
SettledBooks::SettledBooks(const SaleMasters& made) : SaleBooks(made)
{
    addPurchaseAccounts(file);
    addAccount(file, QStringLiteral("Sales Account"), 0, 0, QStringLiteral("Sales Account"));
}

entry::SaveResult SettledBooks::saveBill(const entry::DocKind& kind, const entry::Document& doc)
{
    return entry::DocumentStore(kind, test::programContext()).save(doc, kSaleTime);
}

vouchers::StoreResult SettledBooks::receive(qint64 number,
                                            std::vector<std::pair<qint64, double>> bills)
{
    vouchers::Voucher v = makeVoucher(vouchers::VoucherKindId::Receipt, number, kSaleDate, {});
    v.receipt.party = QString::fromLatin1(kCustomer);
    v.receipt.payMode = QStringLiteral("CASH");
    for (const auto& [bill, amount] : bills)
        v.lines.push_back(vouchers::receiptLine(QStringLiteral("CASH"), amount, bill));
    return vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
}

vouchers::StoreResult SettledBooks::pay(qint64 number, std::vector<std::pair<qint64, double>> bills)
{
    vouchers::Voucher v = makeVoucher(vouchers::VoucherKindId::Payment, number, kSaleDate, {});
    double total = 0;
    for (const auto& [bill, amount] : bills) {
        const QByteArray reference = QByteArray::number(bill);
        v.lines.push_back(voucherLine("D", kSupplier, amount, reference.constData()));
        total += amount;
    }
    // One CASH credit balances the debits: bills 1 and 2 paid 100 and 50 give two supplier debits
    // and a credit of 150.
    v.lines.push_back(voucherLine("C", "CASH", total));
    return vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
}

vouchers::StoreResult SettledBooks::settle(const entry::DocKind& kind, qint64 number,
                                           std::vector<std::pair<qint64, double>> bills)
{
    return kind.postings.tradeDebited ? pay(number, std::move(bills))
                                      : receive(number, std::move(bills));
}

vouchers::StoreResult SettledBooks::unsettle(const entry::DocKind& kind, qint64 number)
{
    const auto id = kind.postings.tradeDebited ? vouchers::VoucherKindId::Payment
                                               : vouchers::VoucherKindId::Receipt;
    vouchers::VoucherStore store(id, test::workingBooks());
    return store.remove(number, QString::fromLatin1(store.kind().deleteType));
}

QString SettledBooks::paid(const entry::DocKind& kind, qint64 number)
{
    return file
        .scalar(QStringLiteral("SELECT PAYMENT || '|' || DUES FROM %1 WHERE BILL_NO = ?")
                    .arg(db::yt(QString::fromLatin1(kind.headerTable))),
                {number})
        .toString();
}

double SettledBooks::balance(const QString& account)
{
    // An account without postings sums to null, turned into 0. Rounding drops binary residue, so
    // 0.1 + 0.2 - 0.3 reads as 0.
    return file
        .scalar(QStringLiteral("SELECT ROUND(COALESCE(SUM(DEBIT - CREDIT), 0), 2) FROM %1 "
                               "WHERE NAME = ?")
                    .arg(db::yt("LEDGER")),
                {account})
        .toDouble();
}

QStringList SettledBooks::rows(const entry::DocKind& kind)
{
    QStringList all = tableRows(file, {"LEDGER", "PAYMENT", "RECEIVE", "DREC"});
    const QByteArray header = kind.headerTable;
    const QByteArray lines = kind.lineTable;
    all += tableRows(file, {header.constData(), lines.constData()});
    // Each row begins with its table's name, so rows of different tables stay distinct once mixed.
    // Repeated rows are kept, so a doubled posting shows.
    std::sort(all.begin(), all.end());
    return all;
}

}  // namespace lekha::test
