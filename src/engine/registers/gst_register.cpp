#include "engine/registers/gst_register.h"

#include "engine/db/database.h"
#include "engine/entry/sale_type.h"
#include "engine/registers/lists/list_kinds.h"
#include "engine/registers/register_kinds.h"
#include "engine/shell/format.h"
#include "engine/years/typed_date.h"

#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <map>

namespace lekha::registers {

namespace {

constexpr int kSlots = 3;
constexpr int kFixedColumns = 6;  // SL, DATE, BILL_NO, PARTY NAMEE, GSTIN, BILL AMOUNT

struct Slot {
    double rate = 0;
    double taxable = 0;
    double tax = 0;     // IGST, or the CGST of a CGST/SGST bill
    double second = 0;  // the SGST of a CGST/SGST bill
};

struct HeaderBill {
    qint64 number = 0;
    QDate date;
    QString numberText;
    QString party;
    QString gstin;
    double net = 0;
    std::optional<double> other;
    entry::TaxPath path = entry::TaxPath::CgstSgst;
    std::vector<Slot> taxes;  // the used ones
    bool listed = false;      // the party asked for, or every party
};

const char* titleOf(ReportType type)
{
    switch (type) {
        case ReportType::Sale:
            return "BILL WISE SALE DETAILS FROM ";
        case ReportType::SaleReturn:
            return "BILL WISE SALE RETURN DETAILS FROM ";
        case ReportType::Purchase:
            return "BILL WISE PURCHASE DETAILS FROM ";
        case ReportType::PurchaseReturn:
            return "BILL WISE PURCHASE RETURN DETAILS FROM ";
        default:
            return nullptr;
    }
}

QString columnOrNull(const char* column)
{
    return column ? QString::fromLatin1(column) : QStringLiteral("NULL");
}

QString rateText(double rate)
{
    return QString::number(rate, 'g', 15);
}

std::optional<double> storedNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// The bills of the period, every party's, with their used slots.
std::optional<std::vector<HeaderBill>> readBills(QSqlDatabase& db, const entry::DocKind& kind,
                                                 const books::Period& period, const QString& party,
                                                 QString* error)
{
    const bool purchase = kind.id == entry::DocKindId::Purchase;
    // The second tax of a slot: DTX11_AMT and on, or TXP1_AMT and on in the purchase return.
    static const char* const kSecondTax[kSlots][2] = {
        {"DTX11_AMT", "TXP1_AMT"}, {"DTX22_AMT", "TXP2_AMT"}, {"DTX33_AMT", "TXP3_AMT"}};
    QString slotColumns;
    for (int n = 1; n <= kSlots; ++n)
        slotColumns += QStringLiteral(", DTX%1_PER, DTX%1_ON, DTX%1_AMT, %2")
                           .arg(n)
                           .arg(columnOrNull(
                               headerColumn(kind, {kSecondTax[n - 1][0], kSecondTax[n - 1][1]})));
    const QString number = QString::fromLatin1(kind.numberColumn);
    const QString sql =
        QStringLiteral(
            "SELECT %1, BILL_DT, BREMARK, %2, WT_NAME, %3, NET_AMOUNT, %4, %5%6, "
            "CASE WHEN COALESCE(?, '') = '' THEN 1 WHEN WT_NAME = ? THEN 1 ELSE 0 END "
            "FROM %7 WHERE BILL_DT BETWEEN ? AND ? ORDER BY %1")
            .arg(number, columnOrNull(purchase ? headerColumn(kind, {"d_pty_bill"}) : nullptr),
                 columnOrNull(headerColumn(kind, {"D_GSTIN", "LST"})),
                 columnOrNull(headerColumn(kind, {"D_OTHER_AMT", "D_SUND_TOT"})),
                 columnOrNull(headerColumn(kind, {"D_SALES_TY", "DCLASS"})), slotColumns,
                 db::yt(QString::fromLatin1(kind.headerTable)));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q, sql, {party, party, period.from, period.to}, error))
        return std::nullopt;
    std::vector<HeaderBill> bills;
    std::optional<qint64> last;
    while (q.next()) {
        const qint64 billNo = q.value(0).toLongLong();
        if (last && *last == billNo)
            continue;  // a number stored twice is one bill
        last = billNo;
        HeaderBill b;
        b.number = billNo;
        b.date = q.value(1).toDate();
        if (purchase) {
            b.numberText = q.value(3).toString();
        } else {
            b.numberText = numberCell(q.value(2).toString(), billNo);
        }
        b.party = q.value(4).toString();
        b.gstin = q.value(5).toString();
        b.net = q.value(6).toDouble();
        b.other = storedNumber(q.value(7));
        b.path = entry::taxPath(q.value(8).toString());
        for (int n = 0; n < kSlots; ++n) {
            const int c = 9 + 4 * n;
            const auto rate = storedNumber(q.value(c));
            const double taxable = q.value(c + 1).toDouble();
            const double tax = q.value(c + 2).toDouble();
            if (!rate || (taxable == 0 && tax == 0))
                continue;
            const auto second = storedNumber(q.value(c + 3));
            b.taxes.push_back({*rate, taxable, tax, second ? *second : tax});
        }
        b.listed = q.value(9 + 4 * kSlots).toInt() != 0;
        bills.push_back(std::move(b));
    }
    if (q.lastError().isValid()) {
        if (error)
            *error = q.lastError().text();
        return std::nullopt;
    }
    return bills;
}

}  // namespace

QString gstRegisterTitle(ReportType kind, const QString& fromText, const QString& toText)
{
    const char* title = titleOf(kind);
    if (!title)
        return {};
    return QString::fromLatin1(title) + u' ' + fromText + QStringLiteral(" TO ") + toText;
}

RegisterSheet gstRegister(QSqlDatabase& db, ReportType kind, const books::Period& period,
                          const QString& party)
{
    RegisterSheet sheet;
    sheet.headings = {QStringLiteral("SL"),       QStringLiteral("DATE"),
                      QStringLiteral("BILL_NO "), QStringLiteral("PARTY NAMEE"),
                      QStringLiteral("GSTIN"),    QStringLiteral("BILL AMOUNT")};
    const bool registered = titleOf(kind) != nullptr;
    std::vector<HeaderBill> bills;
    if (registered) {
        QString error;
        auto read = readBills(db, *docKindOf(kind), period, format::trimBlanks(party), &error);
        if (!read) {
            sheet.error = error;
            sheet.headings.clear();
            return sheet;
        }
        bills = std::move(*read);
    }

    // The rate columns: every rate a bill of the period carries, whoever the party.
    std::map<double, int> igst;
    std::map<double, int> cgstSgst;
    for (const HeaderBill& b : bills)
        for (const Slot& s : b.taxes)
            (b.path == entry::TaxPath::Igst ? igst : cgstSgst).emplace(s.rate, 0);
    int col = kFixedColumns;
    for (auto& [rate, first] : igst) {
        first = col;
        col += 2;
        sheet.headings << QStringLiteral("IGST Txbl Amt @ ") + rateText(rate) + u'%'
                       << QStringLiteral("IGST Tax Amt @ ") + rateText(rate) + u'%';
    }
    for (auto& [rate, first] : cgstSgst) {
        first = col;
        col += 4;
        for (const char* prefix :
             {"CGST Txbl Amt @ ", "CGST Tax Amt @ ", "SGST Txbl Amt @ ", "SGST Tax Amt @ "})
            sheet.headings << QString::fromLatin1(prefix) + rateText(rate) + u'%';
    }
    const int otherCol = col;
    sheet.headings << QStringLiteral("OTHER CHARGES");
    const int cells = int(sheet.headings.size()) - 1;  // a row's texts are columns 1 on

    std::vector<double> totals(size_t(otherCol + 1), 0.0);
    double netTotal = 0;
    sheet.rows.push_back(emptyRow(cells));
    if (registered) {
        const books::DocumentKind documentKind = *billKindOf(kind);
        sheet.rows.reserve(bills.size() + 4);
        std::vector<double> amounts(size_t(otherCol), 0.0);
        std::vector<bool> written(size_t(otherCol), false);
        for (const HeaderBill& b : bills) {
            if (!b.listed)
                continue;
            books::StatementRow row = emptyRow(cells);
            row.cells[0] = years::shortDateText(b.date);
            row.cells[1] = b.numberText;
            row.cells[2] = b.party;
            row.cells[3] = b.gstin;
            row.cells[4] = plainAmount(b.net);
            netTotal += b.net;
            std::fill(amounts.begin(), amounts.end(), 0.0);
            std::fill(written.begin(), written.end(), false);
            auto add = [&](int c, double amount) {
                amounts[size_t(c)] += amount;
                written[size_t(c)] = true;
                totals[size_t(c)] += amount;
            };
            for (const Slot& s : b.taxes) {
                if (b.path == entry::TaxPath::Igst) {
                    const int c = igst.at(s.rate);
                    add(c, s.taxable);
                    add(c + 1, s.tax);
                } else {
                    const int c = cgstSgst.at(s.rate);
                    add(c, s.taxable);
                    add(c + 1, s.tax);
                    add(c + 2, s.taxable);
                    add(c + 3, s.second);
                }
            }
            for (int c = kFixedColumns; c < otherCol; ++c)
                if (written[size_t(c)])
                    row.cells[c - 1] = plainAmount(amounts[size_t(c)]);
            if (b.other) {
                row.cells[otherCol - 1] = plainAmount(*b.other);
                totals[size_t(otherCol)] += *b.other;
            }
            row.document = books::DocumentRef{documentKind, b.number};
            sheet.rows.push_back(std::move(row));
        }
        sheet.rows.push_back(emptyRow(cells));
    }
    books::StatementRow total = emptyRow(cells);
    total.cells[0] = QStringLiteral("TOTAL");
    total.cells[4] = format::amountText(netTotal);
    for (int c = kFixedColumns; c <= otherCol; ++c)
        total.cells[c - 1] = format::amountText(totals[size_t(c)]);
    sheet.rows.push_back(std::move(total));
    books::StatementRow end = emptyRow(cells);
    end.cells[0] = QStringLiteral("END");
    sheet.rows.push_back(std::move(end));
    return sheet;
}

}  // namespace lekha::registers
