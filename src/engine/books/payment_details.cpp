#include "engine/books/payment_details.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"

#include <QSqlQuery>

#include <cmath>
#include <map>

namespace lekha::books {

namespace {

struct Tables {
    const char* lines;
    const char* header;
    const char* sundries;
    const char* receipts;
    const char* receiptBill;    // the bill a receipt or payment line names
    const char* receiptAmount;  // what it received or paid
    const char* notes;
    DocumentKind kind;
};

Tables tablesOf(DetailsMode mode)
{
    if (mode == DetailsMode::Sale)
        return {"SALES",       "DSALE",  "SUND",    "RECEIVE",
                "D_SALE_BILL", "AMOUNT", "CR_NOTE", DocumentKind::Sale};
    // A payment line names its bill in a text column: its leading number.
    return {"PUR",
            "DPUR",
            "PSUND",
            "PAYMENT",
            "CAST(M_VOUCHER AS INTEGER)",
            "debit",
            "DR_NOTE",
            DocumentKind::Purchase};
}

QString yt(const char* base)
{
    return db::yt(QString::fromLatin1(base));
}

QDate dateOf(const QString& text)
{
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// The quantity as a whole number grouped as amounts are, then its unit (a quantity of 0 shows
// the unit alone).
QString quantityCell(double quantity, const QString& unit)
{
    const double whole = std::round(quantity);
    QString digits;
    if (whole != 0) {
        digits = format::amountText(whole);
        digits.chop(3);  // ".00"
    }
    return digits + u' ' + unit;
}

}  // namespace

DetailsListing readPaymentDetails(QSqlDatabase& db, DetailsMode mode, const Period& period,
                                  const QString& party)
{
    DetailsListing listing;
    const Tables t = tablesOf(mode);
    const QString name = format::trimBlanks(party);
    QString billsOf =
        QStringLiteral("SELECT BILL_NO FROM %1 WHERE BILL_DT BETWEEN ? AND ?").arg(yt(t.lines));
    QVariantList values{period.from, period.to};
    if (!name.isEmpty()) {
        billsOf += QStringLiteral(" AND WT_NAME = ?");
        values << party;
    }

    std::map<qint64, size_t> at;
    {
        db::Rows r(
            db,
            QStringLiteral("SELECT BILL_NO, BILL_DT, WT_NAME, ITEM, RATE, QTY, DIST_unit, "
                           "AMOUNT, D_CGST_AMT, D_SGST_AMT, DTAX_AMT, DCLASS, DDIS_AMT "
                           "FROM %1 WHERE BILL_DT BETWEEN ? AND ?%2 ORDER BY BILL_NO, rowid")
                .arg(yt(t.lines), name.isEmpty() ? QString() : QStringLiteral(" AND WT_NAME = ?")),
            values);
        while (r.next()) {
            const qint64 number = r.integer(0);
            if (listing.bills.empty() || listing.bills.back().number != number) {
                at[number] = listing.bills.size();
                listing.bills.push_back({number, dateOf(r.text(1)), r.text(2), {}, 0, 0, {}});
            }
            DetailsLine l;
            l.item = r.text(3);
            l.rate = r.number(4).value_or(0);
            l.quantity = r.number(5).value_or(0);
            l.unit = r.text(6);
            l.amount = r.number(7).value_or(0);
            l.cgst = r.number(8).value_or(0);
            l.sgst = r.number(9).value_or(0);
            // The bill's path by its type's first four letters, compared exactly.
            if (r.text(11).left(4) == QLatin1String("IGST"))
                l.igst = r.number(10).value_or(0);
            l.discount = r.number(12).value_or(0);
            listing.bills.back().lines.push_back(l);
        }
        if (!r.ok()) {
            listing.error = r.error();
            return listing;
        }
    }
    if (listing.bills.empty())
        return listing;

    // The headers, deducting sundries and settling lines of the listed bills, one statement each.
    // Each read of the listed bills: its rows, then whether it failed.
    const auto read = [&](const QString& sql, const auto& row) {
        db::Rows r(db, sql, values);
        while (r.next())
            row(r);
        listing.error = r.error();
        return r.ok();
    };
    std::map<qint64, double> paidAtHeader;
    if (!read(QStringLiteral("SELECT BILL_NO, NET_AMOUNT, PAYMENT FROM %1 WHERE BILL_NO IN (%2)")
                  .arg(yt(t.header), billsOf),
              [&](db::Rows& r) {
                  const auto it = at.find(r.integer(0));
                  if (it == at.end())
                      return;
                  listing.bills[it->second].net = r.number(1).value_or(0);
                  paidAtHeader[it->first] = r.number(2).value_or(0);
              }))
        return listing;
    if (!read(QStringLiteral("SELECT BILL_NO, SUM(CAST(DES4 AS REAL)) FROM %1 "
                             "WHERE DES5 = 'Substractive' AND BILL_NO IN (%2) GROUP BY BILL_NO")
                  .arg(yt(t.sundries), billsOf),
              [&](db::Rows& r) {
                  if (const auto it = at.find(r.integer(0)); it != at.end())
                      listing.bills[it->second].deductingSundries = r.number(1).value_or(0);
              }))
        return listing;
    std::map<qint64, std::vector<DetailsReceipt>> vouchers;
    if (!read(QStringLiteral("SELECT %1, BILL_DT, %2 FROM %3 WHERE %2 > 0 AND %1 IN (%4) "
                             "ORDER BY rowid")
                  .arg(QString::fromLatin1(t.receiptBill), QString::fromLatin1(t.receiptAmount),
                       yt(t.receipts), billsOf),
              [&](db::Rows& r) {
                  vouchers[r.integer(0)].push_back({dateOf(r.text(1)), r.number(2).value_or(0)});
              }))
        return listing;
    for (DetailsBill& b : listing.bills) {
        // The bill's own payment is what its header holds beyond what vouchers settled.
        double settled = 0;
        for (const DetailsReceipt& r : vouchers[b.number])
            settled += r.amount;
        const double own = money::r2(paidAtHeader[b.number] - settled);
        if (own > 0)
            b.receipts.push_back({b.date, own});
        for (const DetailsReceipt& r : vouchers[b.number])
            b.receipts.push_back(r);
    }

    if (!name.isEmpty()) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!db::run(q,
                     QStringLiteral("SELECT COALESCE(SUM(AMOUNT), 0) FROM %1 WHERE WT_NAME = ?")
                         .arg(yt(t.notes)),
                     {party}, &listing.error))
            return listing;
        listing.adjustment = q.next() ? q.value(0).toDouble() : 0.0;
    }
    return listing;
}

std::vector<StatementRow> paymentDetailsRows(const DetailsListing& listing, DetailsMode mode)
{
    std::vector<StatementRow> grid;  // grid rows 1 on, columns 1 to 14
    format::SharedTexts amount(&format::amountText);
    grid.reserve(listing.bills.size() * 3 + 16);
    const auto rowAt = [&](int row) -> StatementRow& {
        if (int(grid.size()) < row)
            grid.resize(size_t(row));
        return grid[size_t(row - 1)];
    };
    const auto put = [&](int row, int col, const QString& text) {
        StatementRow& r = rowAt(row);
        if (r.cells.isEmpty())
            r.cells.resize(14);
        r.cells[col - 1] = text;
    };
    struct Sums {
        double amount = 0, cgst = 0, sgst = 0, igst = 0, discount = 0, invoice = 0;
        void sumsInto(const std::function<void(int, const QString&)>& at) const
        {
            at(9, format::amountText(amount));
            at(10, format::amountText(cgst));
            at(11, format::amountText(sgst));
            at(12, format::amountText(igst));
            at(13, format::amountText(discount));
            at(14, format::amountText(invoice));
        }
    } grand;
    double grandReceived = 0;
    const Tables t = tablesOf(mode);

    int cursor = 1;
    int totalRow = 2;  // the grand total row when nothing is listed
    for (size_t i = 0; i < listing.bills.size(); ++i) {
        const DetailsBill& b = listing.bills[i];
        const bool last = i + 1 == listing.bills.size();
        const int first = cursor;
        const int n = int(b.lines.size());
        put(first, 1, QString::number(b.number));
        put(first, 2, b.date.toString(QStringLiteral("dd-MM-yyyy")));
        put(first, 5, b.party);
        rowAt(first).document = DocumentRef{t.kind, b.number};
        Sums bill;
        for (int k = 0; k < n; ++k) {
            const DetailsLine& l = b.lines[size_t(k)];
            const int row = first + k;
            put(row, 6, l.item);
            put(row, 7, amount(l.rate));
            put(row, 8, quantityCell(l.quantity, l.unit));
            put(row, 9, amount(l.amount));
            put(row, 10, amount(l.cgst));
            put(row, 11, amount(l.sgst));
            put(row, 12, amount(l.igst));
            put(row, 13, amount(l.discount));
            bill.amount += l.amount;
            bill.cgst += l.cgst;
            bill.sgst += l.sgst;
            bill.igst += l.igst;
            // The purchase's lines show their discounts; its net has them already.
            if (mode == DetailsMode::Sale)
                bill.discount += l.discount;
        }
        bill.discount += b.deductingSundries;
        bill.invoice = b.net;
        grand.amount += bill.amount;
        grand.cgst += bill.cgst;
        grand.sgst += bill.sgst;
        grand.igst += bill.igst;
        grand.discount += bill.discount;
        grand.invoice += bill.invoice;

        const int lastLine = first + n - 1;
        int total = lastLine;
        if (last)
            total = lastLine + 2;
        else if (n > 1)
            total = lastLine + 1;
        if (last || n > 1) {
            bill.sumsInto([&](int col, const QString& text) { put(total, col, text); });
        } else {
            put(total, 13, amount(bill.discount));
            put(total, 14, amount(bill.invoice));
        }

        const int k = int(b.receipts.size());
        const int start = last && n == 1 ? total : first;
        double received = 0;
        for (int j = 0; j < k; ++j) {
            put(start + j, 3, amount(b.receipts[size_t(j)].amount));
            put(start + j, 4, b.receipts[size_t(j)].date.toString(QStringLiteral("dd-MM-yyyy")));
            received += b.receipts[size_t(j)].amount;
        }
        grandReceived += received;
        if (k > 1) {
            put(start + k, 2, QStringLiteral("TOTAL"));
            put(start + k, 3, amount(received));
        }
        if (!last) {
            cursor = k <= 1 ? total + 1 : (k > n ? total + k + 1 : total + 2);
        } else if (k <= 1) {
            totalRow = total + 2;
        } else {
            totalRow = k > n ? total + k + 2 : (k < n ? total + 3 : total + 1);
        }
    }

    put(totalRow, 2, QStringLiteral("TOTAL"));
    put(totalRow, 3, amount(grandReceived));
    grand.sumsInto([&](int col, const QString& text) { put(totalRow, col, text); });
    int end = totalRow + 3;
    if (money::r2(grand.invoice) > money::r2(grandReceived)) {
        const QString rule = QStringLiteral("=================");
        int row = totalRow + 2;
        put(row, 4, QStringLiteral("TOTAL BILL AMOUNT"));
        put(row++, 5, amount(grand.invoice));
        put(row, 4,
            mode == DetailsMode::Sale ? QStringLiteral("TOTAL RECV. AMOUNT")
                                      : QStringLiteral("TOTAL PAID AMOUNT"));
        put(row++, 5, amount(grandReceived));
        double dues = grand.invoice - grandReceived;
        if (listing.adjustment) {
            put(row, 4, QStringLiteral("ADJ. AMOUNT"));
            put(row++, 5, amount(*listing.adjustment));
            dues -= *listing.adjustment;
        }
        put(row, 4, rule);
        put(row++, 5, rule);
        put(row, 4, QStringLiteral("TOTAL DUES"));
        put(row, 5, amount(dues));
        end = row + 2;
    }
    put(end, 1, QStringLiteral("END"));
    grid.resize(size_t(end));
    return grid;
}

}  // namespace lekha::books
