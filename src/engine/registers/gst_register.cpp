#include "engine/registers/gst_register.h"

#include "engine/base/sale_type.h"
#include "engine/base/typed_date.h"
#include "engine/books/bills.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/registers/lists/list_kinds.h"
#include "engine/registers/register_kinds.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace lekha::registers {

namespace {

constexpr int kSlots = 3;
constexpr int kFixedColumns = 6;  // SL, DATE, BILL_NO, PARTY NAMEE, GSTIN, BILL AMOUNT

struct Slot {
    double rate = 0;
    double taxable = 0;
    double tax = 0;      // IGST, or the CGST of a CGST/SGST bill
    double second = 0;   // the SGST of a CGST/SGST bill
    bool first = false;  // the bill's first slot
};

// A bill as read; its texts are kept in the register's pool, made into cells when painted.
struct HeaderBill {
    qint64 number = 0;
    QDate date;
    quint32 numberText = 0;  // the remark, or the party's own bill number of a purchase
    quint32 party = 0;
    quint32 gstin = 0;
    double net = 0;  // the bill's amount as issued
    std::optional<double> other;
    entry::TaxPath path = entry::TaxPath::CgstSgst;  // as the entry read the bill's type
    std::array<Slot, kSlots> filled{};
    int used = 0;         // the used slots, from the first
    bool listed = false;  // the party asked for, or every party
    std::span<const Slot> taxes() const { return {filled.data(), size_t(used)}; }
    bool igst() const { return path == entry::TaxPath::Igst; }
};

struct ReadBills {
    std::vector<HeaderBill> bills;
    std::shared_ptr<db::TextPool> texts;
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

QString rateText(double rate)
{
    return QString::number(rate, 'g', 15);
}

// The product rates that lines of the kind in the period were taxed at on each path, whoever
// the party, the path read from each line's type as the entry reads it: an IGST line by its
// rate, a CGST/SGST line by its SGST rate. A zero-rated line counts like any other, though its
// bill's tax summary holds no slot for it.
bool addLineRates(const db::Books& books, const entry::DocKind& kind, const books::Period& period,
                  std::map<double, int>& igst, std::map<double, int>& cgstSgst, QString* error)
{
    // Both paths from one pass over the period's lines, a year's lines being the register's
    // largest read: each distinct type and rate pair once, then matched against the products'
    // rates. The lines are read in the file's order: seeking each from the item index costs more
    // than reading the whole table. The type's first four letters as written: the path rule
    // reads no more of it.
    const QString products = books.table("SCHEEM");
    db::Rows r(books.db(),
               QStringLiteral("SELECT SUBSTR(c, 1, 4), t, t IN (SELECT TAX FROM %2), "
                              "s, s IN (SELECT DSGSTP FROM %2) FROM (SELECT DISTINCT "
                              "DCLASS COLLATE BINARY AS c, TAX AS t, D_SGST_P AS s "
                              "FROM %1 NOT INDEXED WHERE BILL_DT BETWEEN ? AND ?)")
                   .arg(books.table(QString::fromLatin1(kind.lineTable)), products),
               {period.from, period.to});
    while (r.next()) {
        const entry::TaxPath path = entry::taxPath(r.text(0));
        if (path == entry::TaxPath::Igst && r.integer(2) != 0)
            igst.emplace(r.real(1), 0);
        else if (path == entry::TaxPath::CgstSgst && r.integer(4) != 0)
            cgstSgst.emplace(r.real(3), 0);
    }
    if (!r.ok()) {
        *error = r.error();
        return false;
    }
    return true;
}

// The bills of the period, every party's, with their used slots.
std::optional<ReadBills> readBills(const db::Books& books, const entry::DocKind& kind,
                                   const books::Period& period, const QString& party,
                                   QString* error)
{
    const bool partyBill = kind.texts.registerNumber == entry::RegisterNumber::PartyBill;
    // The second tax of a slot: DTX11_AMT and on, or TXP1_AMT and on in the purchase return.
    static const char* const kSecondTax[kSlots][2] = {
        {"DTX11_AMT", "TXP1_AMT"}, {"DTX22_AMT", "TXP2_AMT"}, {"DTX33_AMT", "TXP3_AMT"}};
    QString slotColumns;
    for (int n = 1; n <= kSlots; ++n)
        slotColumns +=
            QStringLiteral(", DTX%1_PER, DTX%1_ON, DTX%1_AMT, %2")
                .arg(n)
                .arg(headerColumnOrNull(kind, {kSecondTax[n - 1][0], kSecondTax[n - 1][1]}));
    const QString number = QString::fromLatin1(kind.numberColumn);
    const QString columns =
        QStringLiteral(
            "%1, BILL_DT, %2, WT_NAME, %3, NET_AMOUNT, %4, %5%6, "
            "CASE WHEN COALESCE(?, '') = '' THEN 1 WHEN WT_NAME = ? THEN 1 ELSE 0 END")
            .arg(number,
                 partyBill ? headerColumnOrNull(kind, {"d_pty_bill"}) : QStringLiteral("BREMARK"),
                 headerColumnOrNull(kind, {"D_GSTIN", "LST"}),
                 // a cancelled bill keeps its sundries, and shows none
                 QStringLiteral("CASE WHEN COALESCE(BREMARK, '') = 'CANCEL' THEN NULL ELSE %1 END")
                     .arg(headerColumnOrNull(kind, {"D_OTHER_AMT", "D_SUND_TOT"})),
                 headerColumnOrNull(kind, {"D_SALES_TY", "DCLASS"}), slotColumns);
    const QString rest = QStringLiteral("FROM %1 WHERE BILL_DT BETWEEN ? AND ? ORDER BY %2")
                             .arg(books.table(QString::fromLatin1(kind.headerTable)), number);
    ReadBills read{{}, std::make_shared<db::TextPool>()};
    db::TextPool& texts = *read.texts;
    // Dates and sale types are few: each distinct text is read once, as a QVariant reads it.
    db::TextPool dates, types;
    std::vector<QDate> dayOf;
    std::vector<entry::TaxPath> pathOf;
    std::vector<HeaderBill> made;
    const auto readRow = [&](db::Rows& r) {
        HeaderBill& b = made.emplace_back();
        b.number = r.integer(0);
        const quint32 date = r.pooled(1, dates);
        while (dayOf.size() < dates.size())
            dayOf.push_back(QVariant(dates[quint32(dayOf.size())]).toDate());
        b.date = dayOf[date];
        b.numberText = r.pooled(2, texts);
        b.party = r.pooled(3, texts);
        b.gstin = r.pooled(4, texts);
        b.net = books::issuedAmount(r.number(5).value_or(0));
        b.other = r.number(6);
        const quint32 type = r.pooled(7, types);
        while (pathOf.size() < types.size())
            pathOf.push_back(entry::taxPath(types[quint32(pathOf.size())]));
        b.path = pathOf[type];
        for (int n = 0; n < kSlots; ++n) {
            const int c = 8 + 4 * n;
            const auto rate = r.number(c);
            const double taxable = r.number(c + 1).value_or(0);
            const double tax = r.number(c + 2).value_or(0);
            if (!rate || (taxable == 0 && tax == 0))
                continue;
            const auto second = r.number(c + 3);
            b.filled[size_t(b.used++)] = {*rate, taxable, tax, second ? *second : tax, n == 0};
        }
        b.listed = r.integer(8 + 4 * kSlots) != 0;
    };
    std::vector<quint32> order;
    if (!db::Rows::readEach(books.db(), columns, rest, {party, party, period.from, period.to},
                            readRow, order, error))
        return std::nullopt;
    const size_t count = order.empty() ? made.size() : order.size();
    read.bills.reserve(count);
    std::optional<qint64> last;
    for (size_t i = 0; i < count; ++i) {
        HeaderBill& b = made[order.empty() ? i : order[i]];
        if (last && *last == b.number)
            continue;  // a number stored twice is one bill
        last = b.number;
        read.bills.push_back(b);
    }
    return read;
}

// The listed bills, a row each: a bill's texts are made when its row is read.
class BillRows : public books::RowSource {
public:
    BillRows(ReadBills bills, std::map<double, int> igst, std::map<double, int> cgstSgst,
             int otherCol, int cells, books::DocumentKind kind, entry::RegisterNumber number)
        : m_bills(std::move(bills.bills)),
          m_texts(std::move(bills.texts)),
          m_igst(std::move(igst)),
          m_cgstSgst(std::move(cgstSgst)),
          m_otherCol(otherCol),
          m_cells(cells),
          m_kind(kind),
          m_number(number)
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
                return m_number == entry::RegisterNumber::PartyBill
                           ? (*m_texts)[b.numberText]
                           : numberCell((*m_texts)[b.numberText], b.number);
            case 2:
                return (*m_texts)[b.party];
            case 3:
                return (*m_texts)[b.gstin];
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
        for (const Slot& s : b.taxes()) {
            if (b.igst()) {
                const int first = m_igst.at(s.rate);
                add(first, s.taxable);
                // The first slot's tax cell stays empty unless it holds a tax.
                if (!s.first || s.tax > 0)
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
    std::shared_ptr<const db::TextPool> m_texts;
    std::map<double, int> m_igst;  // the first column of each rate's cells
    std::map<double, int> m_cgstSgst;
    int m_otherCol;
    int m_cells;
    books::DocumentKind m_kind;
    entry::RegisterNumber m_number;
};

}  // namespace

bool gstRegisterLists(ReportType kind)
{
    return titleOf(kind) != nullptr;
}

QString gstRegisterTitle(ReportType kind, const QString& fromText, const QString& toText)
{
    const char* title = titleOf(kind);
    if (!title)
        return {};
    return QString::fromLatin1(title) + u' ' + fromText + QStringLiteral(" TO ") + toText;
}

RegisterSheet gstRegister(const db::Books& books, ReportType kind, const books::Period& period,
                          const QString& party)
{
    RegisterSheet sheet;
    sheet.headings = {QStringLiteral("SL"),       QStringLiteral("DATE"),
                      QStringLiteral("BILL_NO "), QStringLiteral("PARTY NAMEE"),
                      QStringLiteral("GSTIN"),    QStringLiteral("BILL AMOUNT")};
    const bool registered = titleOf(kind) != nullptr;
    ReadBills read{{}, std::make_shared<db::TextPool>()};
    std::vector<HeaderBill>& bills = read.bills;
    if (registered) {
        QString error;
        auto bills = readBills(books, *docKindOf(kind), period, party, &error);
        if (!bills) {
            sheet.error = error;
            sheet.headings.clear();
            return sheet;
        }
        read = std::move(*bills);
    }

    // The rate columns: every rate a bill of the period carries, whoever the party, and every
    // product rate its lines were taxed at.
    std::map<double, int> igst;
    std::map<double, int> cgstSgst;
    for (const HeaderBill& b : bills)
        for (const Slot& s : b.taxes())
            (b.igst() ? igst : cgstSgst).emplace(s.rate, 0);
    if (registered) {
        QString error;
        if (!addLineRates(books, *docKindOf(kind), period, igst, cgstSgst, &error)) {
            sheet.error = error;
            sheet.headings.clear();
            return sheet;
        }
    }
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
            for (const Slot& s : b.taxes()) {
                if (b.igst()) {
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
        sheet.rows.append(std::make_shared<BillRows>(
            std::move(read), std::move(igst), std::move(cgstSgst), otherCol, cells,
            *billKindOf(kind), docKindOf(kind)->texts.registerNumber));
        sheet.rows.push_back(emptyRow(cells));
    }
    books::StatementRow total = emptyRow(cells);
    total.cells[0] = QStringLiteral("TOTAL");
    // Plain numbers; a rate column whose total is not above 0, and other charges of 0, stay
    // empty.
    total.cells[4] = plainAmount(netTotal);
    for (int c = kFixedColumns; c <= otherCol; ++c) {
        const double t = totals[size_t(c)];
        if (c == otherCol ? t != 0 : t > 0)
            total.cells[c - 1] = plainAmount(t);
    }
    sheet.rows.push_back(std::move(total));
    books::StatementRow end = emptyRow(cells);
    end.cells[0] = QStringLiteral("END");
    sheet.rows.push_back(std::move(end));
    return sheet;
}

}  // namespace lekha::registers
