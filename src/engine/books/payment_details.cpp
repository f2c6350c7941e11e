#include "engine/books/payment_details.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "engine/books/bills.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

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
    // What a receipt or payment line paid on its bill at its save: its number alone pays
    // nothing.
    if (mode == DetailsMode::Sale)
        return {"SALES",       "DSALE",   "SUND",    "RECEIVE",
                "D_SALE_BILL", "SETTLED", "CR_NOTE", DocumentKind::Sale};
    // A payment line names its bill in a text column: its leading number.
    return {"PUR",
            "DPUR",
            "PSUND",
            "PAYMENT",
            "CAST(M_VOUCHER AS INTEGER)",
            "SETTLED",
            "DR_NOTE",
            DocumentKind::Purchase};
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

DetailsListing readPaymentDetails(const db::Books& books, DetailsMode mode, const Period& period,
                                  const std::optional<QString>& party, bool sundries)
{
    DetailsListing listing;
    listing.sundries = sundries;
    const Tables t = tablesOf(mode);
    const QString name = party ? format::trimBlanks(*party) : QString();
    // A cancelled bill keeps its payment and some of its lines' figures: it is left out.
    const QString standing = QStringLiteral(" AND COALESCE(BL_REM, '') <> 'CANCEL'");
    QString billsOf = QStringLiteral("SELECT BILL_NO FROM %1 WHERE BILL_DT BETWEEN ? AND ?%2")
                          .arg(books.table(QString::fromLatin1(t.lines)), standing);
    QVariantList values{period.from, period.to};
    if (!name.isEmpty()) {
        billsOf += QStringLiteral(" AND WT_NAME = ?");
        values << name;
    }

    std::map<qint64, size_t> at;
    {
        db::Rows r(
            books.db(),
            QStringLiteral("SELECT BILL_NO, BILL_DT, WT_NAME, ITEM, RATE, QTY, DIST_unit, "
                           "AMOUNT, D_CGST_AMT, D_SGST_AMT, DTAX_AMT, DCLASS, DDIS_AMT "
                           "FROM %1 WHERE BILL_DT BETWEEN ? AND ?%2%3 ORDER BY BILL_NO, rowid")
                .arg(books.table(QString::fromLatin1(t.lines)), standing,
                     name.isEmpty() ? QString() : QStringLiteral(" AND WT_NAME = ?")),
            values);
        while (r.next()) {
            const qint64 number = r.integer(0);
            if (listing.bills.empty() || listing.bills.back().number != number) {
                at[number] = listing.bills.size();
                listing.bills.push_back({number, dateOf(r.text(1)), r.text(2), {}, 0, 0, 0, {}});
            }
            DetailsLine l;
            l.item = r.text(3);
            l.rate = r.number(4).value_or(0);
            l.quantity = r.number(5).value_or(0);
            l.unit = r.text(6);
            l.amount = r.number(7).value_or(0);
            l.cgst = r.number(8).value_or(0);
            l.sgst = r.number(9).value_or(0);
            // The bill's tax kind as the entry reads its type.
            if (entry::taxPath(r.text(11)) == entry::TaxPath::Igst)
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
        return listing;  // no bill: no notes read

    // The headers, deducting sundries and settling lines of the listed bills, one statement each.
    // Each read of the listed bills: its rows, then whether it failed.
    const auto read = [&](const QString& sql, const auto& row) {
        db::Rows r(books.db(), sql, values);
        while (r.next())
            row(r);
        listing.error = r.error();
        return r.ok();
    };
    std::map<qint64, double> paidAtHeader;
    if (!read(QStringLiteral("SELECT BILL_NO, NET_AMOUNT, PAYMENT FROM %1 WHERE BILL_NO IN (%2)")
                  .arg(books.table(QString::fromLatin1(t.header)), billsOf),
              [&](db::Rows& r) {
                  const auto it = at.find(r.integer(0));
                  if (it == at.end())
                      return;
                  listing.bills[it->second].net = r.number(1).value_or(0);
                  paidAtHeader[it->first] = r.number(2).value_or(0);
              }))
        return listing;
    // A sundry's amount is stored as the grid shows it, grouped ("1,250.00").
    if (sundries &&
        !read(QStringLiteral("SELECT BILL_NO, SUM(CAST(REPLACE(DES4, ',', '') AS REAL)) FROM %1 "
                             "WHERE DES5 = 'Substractive' AND BILL_NO IN (%2) GROUP BY BILL_NO")
                  .arg(books.table(QString::fromLatin1(t.sundries)), billsOf),
              [&](db::Rows& r) {
                  if (const auto it = at.find(r.integer(0)); it != at.end())
                      listing.bills[it->second].deductingSundries = r.number(1).value_or(0);
              }))
        return listing;
    std::map<qint64, std::vector<DetailsReceipt>> vouchers;
    if (!read(QStringLiteral("SELECT %1, BILL_DT, %2 FROM %3 WHERE %2 > 0 AND %1 IN (%4) "
                             "ORDER BY rowid")
                  .arg(QString::fromLatin1(t.receiptBill), QString::fromLatin1(t.receiptAmount),
                       books.table(QString::fromLatin1(t.receipts)), billsOf),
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
        b.dues = billOwing(b.net, paidAtHeader[b.number], settled);
        if (own > 0)
            b.receipts.push_back({b.date, own});
        for (const DetailsReceipt& r : vouchers[b.number])
            b.receipts.push_back(r);
    }

    if (party) {
        QSqlQuery q(books.db());
        q.setForwardOnly(true);
        if (!db::run(q,
                     QStringLiteral("SELECT COALESCE(SUM(AMOUNT), 0) FROM %1 WHERE WT_NAME = ?")
                         .arg(books.table(QString::fromLatin1(t.notes))),
                     {name}, &listing.error))
            return listing;
        listing.adjustment = q.next() ? q.value(0).toDouble() : 0.0;
        if (!db::allRead(q, &listing.error))
            return listing;
    }
    return listing;
}

namespace {

// The listing's grid rows kept as places in the listing: a cell's text is made when it is read,
// so a window pays for the rows it paints and an export for what it reads.
class DetailsRows : public RowSource {
public:
    // What a cell shows.
    enum class Shows : quint8 {
        Nothing,
        Number,  // of the bill
        Date,
        Party,
        Item,  // of the bill's line `at`
        Rate,
        Quantity,
        Amount,
        Cgst,
        Sgst,
        Igst,
        Discount,
        Received,  // by the bill's receipt `at`
        ReceivedOn,
        Sum,      // the sum `at`
        Caption,  // the caption `at`
    };
    struct Cell {
        Shows shows = Shows::Nothing;
        quint32 bill = 0;
        quint32 at = 0;
    };
    static constexpr int kCells = 14;

    DetailsRows(DetailsListing listing, DetailsMode mode);

    size_t size() const override { return m_rows; }

    QStringList cells(size_t row) const override
    {
        return row < m_rows && written(row) ? cellsOf(row, kCells) : QStringList();
    }

    QString cell(size_t row, int col) const override
    {
        if (row >= m_rows || col < 0 || col >= kCells)
            return {};
        const Cell& c = m_cells[row * kCells + size_t(col)];
        switch (c.shows) {
            case Shows::Nothing:
                return {};
            case Shows::Sum:
                return format::amountText(m_sums[c.at]);
            case Shows::Caption:
                return m_captions[c.at];
            default:
                break;
        }
        const DetailsBill& b = m_listing.bills[c.bill];
        switch (c.shows) {
            case Shows::Number:
                return QString::number(b.number);
            case Shows::Date:
                return b.date.toString(QStringLiteral("dd-MM-yyyy"));
            case Shows::Party:
                return b.party;
            case Shows::Item:
                return b.lines[c.at].item;
            case Shows::Rate:
                return format::amountText(b.lines[c.at].rate);
            case Shows::Quantity:
                return quantityCell(b.lines[c.at].quantity, b.lines[c.at].unit);
            case Shows::Amount:
                return format::amountText(b.lines[c.at].amount);
            case Shows::Cgst:
                return format::amountText(b.lines[c.at].cgst);
            case Shows::Sgst:
                return format::amountText(b.lines[c.at].sgst);
            case Shows::Igst:
                return format::amountText(b.lines[c.at].igst);
            case Shows::Discount:
                return format::amountText(b.lines[c.at].discount);
            case Shows::Received:
                return format::amountText(b.receipts[c.at].amount);
            case Shows::ReceivedOn:
                return b.receipts[c.at].date.toString(QStringLiteral("dd-MM-yyyy"));
            default:
                return {};
        }
    }

    // A bill's first row leads to the bill.
    std::optional<DocumentRef> document(size_t row) const override
    {
        if (row >= m_rows)
            return std::nullopt;
        const Cell& c = m_cells[row * kCells];
        if (c.shows != Shows::Number)
            return std::nullopt;
        return DocumentRef{m_kind, m_listing.bills[c.bill].number};
    }

private:
    bool written(size_t row) const
    {
        const auto first = m_cells.begin() + ptrdiff_t(row * kCells);
        return std::any_of(first, first + kCells,
                           [](const Cell& c) { return c.shows != Shows::Nothing; });
    }

    // Grid row `row` (1 on), column `col` (1 to 14) shows `cell`; the grid grows to it.
    void put(int row, int col, Cell cell)
    {
        if (int(m_rows) < row) {
            m_rows = size_t(row);
            m_cells.resize(m_rows * kCells);
        }
        m_cells[size_t(row - 1) * kCells + size_t(col - 1)] = cell;
    }
    Cell sum(double amount)
    {
        m_sums.push_back(amount);
        return {Shows::Sum, 0, quint32(m_sums.size() - 1)};
    }
    Cell caption(const QString& text)
    {
        m_captions.push_back(text);
        return {Shows::Caption, 0, quint32(m_captions.size() - 1)};
    }
    void layOut(DetailsMode mode);

    DetailsListing m_listing;
    DocumentKind m_kind;
    size_t m_rows = 0;
    std::vector<Cell> m_cells;  // kCells a row
    std::vector<double> m_sums;
    std::vector<QString> m_captions;
};

DetailsRows::DetailsRows(DetailsListing listing, DetailsMode mode)
    : m_listing(std::move(listing)), m_kind(tablesOf(mode).kind)
{
    layOut(mode);
}

void DetailsRows::layOut(DetailsMode mode)
{
    m_cells.reserve((m_listing.bills.size() * 3 + 16) * kCells);
    struct Sums {
        double amount = 0, cgst = 0, sgst = 0, igst = 0, discount = 0, invoice = 0;
    } grand;
    const auto sumsAt = [this](int row, const Sums& s) {
        put(row, 9, sum(s.amount));
        put(row, 10, sum(s.cgst));
        put(row, 11, sum(s.sgst));
        put(row, 12, sum(s.igst));
        put(row, 13, sum(s.discount));
        put(row, 14, sum(s.invoice));
    };
    double grandReceived = 0;
    double grandDues = 0;

    int cursor = 1;
    int totalRow = 2;  // the grand total row when nothing is listed
    for (size_t i = 0; i < m_listing.bills.size(); ++i) {
        const DetailsBill& b = m_listing.bills[i];
        const auto of = [i](Shows shows, int at = 0) {
            return Cell{shows, quint32(i), quint32(at)};
        };
        const bool last = i + 1 == m_listing.bills.size();
        const int first = cursor;
        const int n = int(b.lines.size());
        put(first, 1, of(Shows::Number));
        put(first, 2, of(Shows::Date));
        put(first, 5, of(Shows::Party));
        Sums bill;
        for (int k = 0; k < n; ++k) {
            const DetailsLine& l = b.lines[size_t(k)];
            const int row = first + k;
            put(row, 6, of(Shows::Item, k));
            put(row, 7, of(Shows::Rate, k));
            put(row, 8, of(Shows::Quantity, k));
            put(row, 9, of(Shows::Amount, k));
            put(row, 10, of(Shows::Cgst, k));
            put(row, 11, of(Shows::Sgst, k));
            put(row, 12, of(Shows::Igst, k));
            put(row, 13, of(Shows::Discount, k));
            bill.amount += l.amount;
            bill.cgst += l.cgst;
            bill.sgst += l.sgst;
            bill.igst += l.igst;
            // The purchase's lines show their discounts; its net has them already.
            if (mode == DetailsMode::Sale)
                bill.discount += l.discount;
        }
        // With the sundries the invoice is the bill's net as stored; without them, what its
        // lines come to. Either stands as the bill was issued, in whole rupees, as its dues do.
        if (m_listing.sundries) {
            bill.discount += b.deductingSundries;
            bill.invoice = issuedAmount(b.net);
        } else {
            bill.invoice =
                issuedAmount(bill.amount + bill.cgst + bill.sgst + bill.igst - bill.discount);
        }
        grand.amount += bill.amount;
        grand.cgst += bill.cgst;
        grand.sgst += bill.sgst;
        grand.igst += bill.igst;
        grand.discount += bill.discount;
        grand.invoice += bill.invoice;
        grandDues += b.dues;

        const int lastLine = first + n - 1;
        int total = lastLine;
        if (last)
            total = lastLine + 2;
        else if (n > 1)
            total = lastLine + 1;
        if (last || n > 1) {
            sumsAt(total, bill);
        } else {
            put(total, 13, sum(bill.discount));
            put(total, 14, sum(bill.invoice));
        }

        const int k = int(b.receipts.size());
        const int start = last && n == 1 ? total : first;
        double received = 0;
        for (int j = 0; j < k; ++j) {
            put(start + j, 3, of(Shows::Received, j));
            put(start + j, 4, of(Shows::ReceivedOn, j));
            received += b.receipts[size_t(j)].amount;
        }
        grandReceived += received;
        if (k > 1) {
            put(start + k, 2, caption(QStringLiteral("TOTAL")));
            put(start + k, 3, sum(received));
        }
        if (!last) {
            cursor = k <= 1 ? total + 1 : (k > n ? total + k + 1 : total + 2);
        } else if (k <= 1) {
            totalRow = total + 2;
        } else {
            totalRow = k > n ? total + k + 2 : (k < n ? total + 3 : total + 1);
        }
    }

    put(totalRow, 2, caption(QStringLiteral("TOTAL")));
    put(totalRow, 3, sum(grandReceived));
    sumsAt(totalRow, grand);
    int end = totalRow + 3;
    // The dues are the bills' own, in whole rupees of their printed nets: the exact nets less
    // what was received would leave the paise of a bill paid in full.
    if (money::paise(grandDues) > 0) {
        const QString rule = QStringLiteral("=================");
        int row = totalRow + 2;
        put(row, 4, caption(QStringLiteral("TOTAL BILL AMOUNT")));
        put(row++, 5, sum(grand.invoice));
        put(row, 4,
            caption(mode == DetailsMode::Sale ? QStringLiteral("TOTAL RECV. AMOUNT")
                                              : QStringLiteral("TOTAL PAID AMOUNT")));
        put(row++, 5, sum(grandReceived));
        double dues = grandDues;
        if (m_listing.adjustment) {
            put(row, 4, caption(QStringLiteral("ADJ. AMOUNT")));
            put(row++, 5, sum(*m_listing.adjustment));
            dues -= *m_listing.adjustment;
        }
        put(row, 4, caption(rule));
        put(row++, 5, caption(rule));
        put(row, 4, caption(QStringLiteral("TOTAL DUES")));
        put(row, 5, sum(dues));
        end = row + 2;
    }
    put(end, 1, caption(QStringLiteral("END")));
    m_rows = size_t(end);
    m_cells.resize(m_rows * kCells);
}

}  // namespace

StatementRows paymentDetailsRows(DetailsListing listing, DetailsMode mode)
{
    StatementRows rows;
    rows.append(std::make_shared<DetailsRows>(std::move(listing), mode));
    return rows;
}

}  // namespace lekha::books
