#include "engine/registers/gst_register.h"

#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/sale_type.h"
#include "engine/registers/lists/list_kinds.h"
#include "engine/registers/register_kinds.h"
#include "engine/shell/format.h"
#include "engine/years/typed_date.h"

#include <array>
#include <map>
#include <memory>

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
    db::Rows r(db, sql, {party, party, period.from, period.to});
    std::vector<HeaderBill> bills;
    std::optional<qint64> last;
    QString lastDateText;
    QDate lastDate;
    while (r.next()) {
        const qint64 billNo = r.integer(0);
        if (last && *last == billNo)
            continue;  // a number stored twice is one bill
        last = billNo;
        HeaderBill b;
        b.number = billNo;
        const QString dateText = r.text(1);
        if (dateText.isNull() || dateText != lastDateText) {
            lastDate = QVariant(dateText).toDate();
            lastDateText = dateText;
        }
        b.date = lastDate;
        if (purchase) {
            b.numberText = r.text(3);
        } else {
            b.numberText = numberCell(r.text(2), billNo);
        }
        b.party = r.text(4);
        b.gstin = r.text(5);
        b.net = r.number(6).value_or(0);
        b.other = r.number(7);
        b.path = entry::taxPath(r.text(8));
        for (int n = 0; n < kSlots; ++n) {
            const int c = 9 + 4 * n;
            const auto rate = r.number(c);
            const double taxable = r.number(c + 1).value_or(0);
            const double tax = r.number(c + 2).value_or(0);
            if (!rate || (taxable == 0 && tax == 0))
                continue;
            const auto second = r.number(c + 3);
            b.taxes.push_back({*rate, taxable, tax, second ? *second : tax});
        }
        b.listed = r.integer(9 + 4 * kSlots) != 0;
        bills.push_back(std::move(b));
    }
    if (!r.ok()) {
        if (error)
            *error = r.error();
        return std::nullopt;
    }
    return bills;
}

// The listed bills, a row each: a bill's texts are made when its row is read.
class BillRows : public books::RowSource {
public:
    BillRows(std::vector<HeaderBill> bills, std::map<double, int> igst,
             std::map<double, int> cgstSgst, int otherCol, int cells, books::DocumentKind kind)
        : m_bills(std::move(bills)),
          m_igst(std::move(igst)),
          m_cgstSgst(std::move(cgstSgst)),
          m_otherCol(otherCol),
          m_cells(cells),
          m_kind(kind)
    {
    }

    size_t size() const override { return m_bills.size(); }

    QStringList cells(size_t row) const override { return cellsOf(row, m_cells); }

    // Cell `col` is grid column col + 1.
    QString cell(size_t row, int col) const override
    {
        if (row >= m_bills.size())
            return {};
        const HeaderBill& b = m_bills[row];
        switch (col) {
            case 0:
                return years::shortDateText(b.date);
            case 1:
                return b.numberText;
            case 2:
                return b.party;
            case 3:
                return b.gstin;
            case 4:
                return plainAmount(b.net);
            default:
                break;
        }
        const int c = col + 1;
        if (c == m_otherCol)
            return b.other ? plainAmount(*b.other) : QString();
        if (c < kFixedColumns || c > m_otherCol)
            return {};
        // The slots writing into the column, added in the order the bill holds them.
        double amount = 0.0;
        bool written = false;
        const auto add = [&](int at, double value) {
            if (at == c) {
                amount += value;
                written = true;
            }
        };
        for (const Slot& s : b.taxes) {
            if (b.path == entry::TaxPath::Igst) {
                const int first = m_igst.at(s.rate);
                add(first, s.taxable);
                add(first + 1, s.tax);
            } else {
                const int first = m_cgstSgst.at(s.rate);
                add(first, s.taxable);
                add(first + 1, s.tax);
                add(first + 2, s.taxable);
                add(first + 3, s.second);
            }
        }
        return written ? plainAmount(amount) : QString();
    }

    std::optional<books::DocumentRef> document(size_t row) const override
    {
        if (row >= m_bills.size())
            return std::nullopt;
        return books::DocumentRef{m_kind, m_bills[row].number};
    }

private:
    std::vector<HeaderBill> m_bills;
    std::map<double, int> m_igst;  // the first column of each rate's cells
    std::map<double, int> m_cgstSgst;
    int m_otherCol;
    int m_cells;
    books::DocumentKind m_kind;
};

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
        std::erase_if(bills, [](const HeaderBill& b) { return !b.listed; });
        for (const HeaderBill& b : bills) {
            netTotal += b.net;
            for (const Slot& s : b.taxes) {
                if (b.path == entry::TaxPath::Igst) {
                    const int c = igst.at(s.rate);
                    totals[size_t(c)] += s.taxable;
                    totals[size_t(c + 1)] += s.tax;
                } else {
                    const int c = cgstSgst.at(s.rate);
                    totals[size_t(c)] += s.taxable;
                    totals[size_t(c + 1)] += s.tax;
                    totals[size_t(c + 2)] += s.taxable;
                    totals[size_t(c + 3)] += s.second;
                }
            }
            if (b.other)
                totals[size_t(otherCol)] += *b.other;
        }
        sheet.rows.append(std::make_shared<BillRows>(std::move(bills), std::move(igst),
                                                     std::move(cgstSgst), otherCol, cells,
                                                     *billKindOf(kind)));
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
