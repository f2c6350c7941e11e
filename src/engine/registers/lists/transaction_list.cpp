#include "engine/registers/lists/transaction_list.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document.h"
#include "engine/entry/signed_lines.h"
#include "engine/registers/lists/list_kinds.h"
#include "engine/registers/lists/transaction_sums.h"

#include <QSqlError>
#include <QSqlQuery>

#include <deque>
#include <memory>

namespace lekha::registers {

namespace {

// The sheet's columns, after its headings; the summary by product has headings of its own over
// the same columns.
enum ListColumn : int {
    Sl,
    Date,
    Number,
    Particulars,
    ItemDetails,
    Unit,
    TaxPercent,
    TaxAmount,
    UnitRate,
    Amount,
};
constexpr int kCells = Amount;  // DATE to AMOUNT

QString plainOrBlank(const std::optional<double>& v)
{
    return v ? QString::number(*v, 'g', 15) : QStringLiteral(" ");
}

QString plain(double v)
{
    return QString::number(v + 0.0, 'g', 15);
}

// A total as plain number text; nothing for a total that holds no value yet.
QString plainTotal(const std::optional<double>& v)
{
    return v ? money::plainText(*v) : QString();
}

// A product's row of the summary.
struct ProductRow {
    QString hsn;
    QString item;
    double qty = 0;  // the free quantity with it
    QString unit;
    double tax = 0;
    std::optional<double> taxPercent;  // the master's
    double amount = 0;
};

// The lines as read, one value fetch a row, their texts held once in `texts`; `order` is the
// statement's order when the rows were made in another (db::Rows::readEach). In blocks, so that
// a year's lines are never moved, nor held twice, as they grow.
struct ReadLines {
    std::deque<ListLine> lines;
    std::vector<quint32> order;
    db::TextPool texts;

    size_t size() const { return order.empty() ? lines.size() : order.size(); }
    // The place among `lines` of the statement's row `i`.
    size_t at(size_t i) const { return order.empty() ? i : order[i]; }
};

// A document's closing rows, each one of these.
enum class Closing : quint8 { Total, Discount, Tax, LinesNet, Net };

// The list's rows: a line's row, a document's closing rows and a product's row of the summary
// keep their values and make their texts when read (a year's lines, bills and a wholesaler's
// products are many); the other rows hold their texts.
class ListRows : public books::RowSource {
public:
    size_t size() const override { return m_rows.size(); }

    QStringList cells(size_t row) const override { return cellsOf(row, kCells); }

    QString cell(size_t row, int col) const override
    {
        if (row >= m_rows.size() || col < 0 || col >= kCells)
            return {};
        const Row& r = m_rows[row];
        if (r.product >= 0)
            return productCell(m_products[size_t(r.product)], col);
        if (r.closed >= 0)
            return closingCell(m_closed[size_t(r.closed)], r.closing, col);
        if (r.line < 0)
            return r.texts < 0 ? QString() : m_texts[size_t(r.texts)].value(col);
        const ListLine& l = m_lines[size_t(r.line)];
        const db::TextPool& t = m_lineTexts;
        switch (ListColumn(col + 1)) {  // a row's texts start at DATE
            case Date:
                return r.first && l.date.isValid() ? l.date.toString(QStringLiteral("dd-MM-yyyy"))
                                                   : QString();
            case Number:
                return r.first ? numberCell(t[l.remark], l.number) : QString();
            case Particulars:
                return r.first ? t[l.party] : QString();
            case ItemDetails:
                return t[l.item];
            case Unit:
                return wholeGrouped(l.qty) + u' ' + t[l.unit];
            case TaxPercent:
                return plainOrBlank(l.taxRate);
            case TaxAmount:
                return plainOrBlank(l.tax);
            case UnitRate:
                return format::threesMaskText(l.rate);
            default:
                return format::threesMaskText(l.amount);
        }
    }

    std::optional<books::DocumentRef> document(size_t) const override { return std::nullopt; }

    void grow(int rows)
    {
        if (int(m_rows.size()) < rows)
            m_rows.resize(size_t(rows));
    }
    QStringList& texts(int r)
    {
        Row& row = m_rows[size_t(r - 1)];
        if (row.texts < 0) {
            row.texts = qint32(m_texts.size());
            m_texts.emplace_back(kCells, QString());
        }
        return m_texts[size_t(row.texts)];
    }
    // The lines as read, kept whole: a row names its line by its place among them.
    const std::deque<ListLine>& adopt(ReadLines& read)
    {
        m_lines = std::move(read.lines);
        m_lineTexts = std::move(read.texts);
        return m_lines;
    }
    const db::TextPool& lineTexts() const { return m_lineTexts; }
    void line(int r, size_t line, bool first)
    {
        m_rows[size_t(r - 1)].line = qint32(line);
        m_rows[size_t(r - 1)].first = first;
    }
    void product(int r, const ProductRow& p)
    {
        m_rows[size_t(r - 1)].product = qint32(m_products.size());
        m_products.push_back(p);
    }
    // A closed document, its total's amount in the amount text (the list's last when the party
    // box did not rebuild it) or as a plain number: its place for its closing rows.
    size_t closed(const ClosedDocument& d, bool amountText)
    {
        m_closed.push_back({d, amountText});
        return m_closed.size() - 1;
    }
    void closing(int r, size_t closed, Closing what)
    {
        m_rows[size_t(r - 1)].closed = qint32(closed);
        m_rows[size_t(r - 1)].closing = what;
    }

private:
    struct Closed {
        ClosedDocument d;
        bool amountText = false;
    };

    static QString productCell(const ProductRow& p, int col)
    {
        switch (ListColumn(col + 1)) {
            case Particulars:
                return p.hsn;
            case ItemDetails:
                return p.item;
            case Unit:
                return plain(p.qty) + QStringLiteral("  ") + p.unit;
            case TaxAmount:
                return plain(p.tax);
            case UnitRate:
                return p.taxPercent ? plain(*p.taxPercent) : QString();
            case Amount:
                return plain(p.amount);
            default:
                return {};
        }
    }

    static QString closingCell(const Closed& c, Closing what, int col)
    {
        const ClosedDocument& d = c.d;
        const ListColumn at = ListColumn(col + 1);
        if (what == Closing::Total) {
            switch (at) {
                case TaxPercent:
                case UnitRate:
                    return QStringLiteral("TOTAL");
                case TaxAmount:
                    return plainTotal(d.sums.tax);
                case Amount:
                    // The amount total holds no value in a list without documents.
                    return c.amountText
                               ? format::amountText(d.sums.amount)
                               : plainTotal(d.sums.lines > 0 ? std::optional<double>(d.sums.amount)
                                                             : std::nullopt);
                default:
                    return {};
            }
        }
        if (at == UnitRate) {
            switch (what) {
                case Closing::Discount:
                    return QStringLiteral("DISCOUNT");
                case Closing::Tax:
                    return QStringLiteral("TAX");
                default:
                    return QStringLiteral("NET AMOUNT");
            }
        }
        if (at != Amount)
            return {};
        switch (what) {
            case Closing::Discount:
                return money::plainText(d.sums.discount);
            case Closing::Tax:
                return money::plainText(d.sums.tax.value_or(0));
            case Closing::LinesNet:
                return format::amountText(d.linesNet);
            default:
                return format::amountText(d.net);
        }
    }

    struct Row {
        qint32 line = -1;     // else a closing or summary row
        qint32 product = -1;  // a product's row of the summary
        qint32 closed = -1;   // a document's closing row
        qint32 texts = -1;    // the texts of any other row written
        Closing closing = Closing::Total;
        bool first = false;
    };
    std::deque<Row> m_rows;
    std::deque<ListLine> m_lines;
    db::TextPool m_lineTexts;
    std::vector<ProductRow> m_products;
    std::vector<Closed> m_closed;
    std::deque<QStringList> m_texts;
};

class Builder {
public:
    explicit Builder(ListSheet& out) : m_out(out), m_rows(std::make_shared<ListRows>()) {}

    void set(int r, ListColumn col, const QString& text)
    {
        grow(r);
        m_rows->texts(r)[col - 1] = text;
    }
    const std::deque<ListLine>& adopt(ReadLines& read) { return m_rows->adopt(read); }
    const db::TextPool& lineTexts() const { return m_rows->lineTexts(); }
    void line(int r, size_t line, bool first)
    {
        grow(r);
        m_rows->line(r, line, first);
    }
    void product(int r, const ProductRow& p)
    {
        grow(r);
        m_rows->product(r, p);
    }
    size_t closed(const ClosedDocument& d, bool amountText)
    {
        return m_rows->closed(d, amountText);
    }
    void closing(int r, size_t closed, Closing what)
    {
        grow(r);
        m_rows->closing(r, closed, what);
    }
    void opens(int r, qint64 number)
    {
        grow(r);
        m_out.opens[size_t(r - 1)] = number;
    }
    // The rows into the list, once they are all laid out.
    void finish() { m_out.sheet.rows.append(std::move(m_rows)); }

private:
    void grow(int r)
    {
        m_rows->grow(r);
        if (int(m_out.opens.size()) < r)
            m_out.opens.resize(size_t(r), 0);
    }

    ListSheet& m_out;
    std::shared_ptr<ListRows> m_rows;
};

ListSheet failedList(const QString& error)
{
    ListSheet out;
    out.sheet.error = error;
    return out;
}

// A minus line shows and counts negative; a document's net is the one its header stores.
// The lines of one document come in their own order, whichever way the numbers run.
bool readTransactionLines(const db::Books& books, const entry::DocKind& kind,
                          const books::Period& period, const QString& who,
                          const ListSettings& settings, ReadLines& read, QString* error)
{
    enum LineColumn : int {
        Number,
        Date,
        Remark,
        Party,
        Item,
        SignedQty,
        Unit,
        TaxRate,
        SignedTax,
        Rate,
        RateBeforeDiscount,
        SignedAmount,
        SignedDiscount,
        SignedLineDiscount,
        StoredNet,
    };
    const QString number = QString::fromLatin1(kind.numberColumn);
    const QString columns =
        QStringLiteral(
            "l.%1, l.BILL_DT, l.BL_REM, l.WT_NAME, l.ITEM, l.SIGNED_QTY, l.DIST_unit, "
            "l.TAX, l.SIGNED_TAX, l.RATE, l.DBFD_RATE, l.SIGNED_AMOUNT, l.SIGNED_DISCOUNT, "
            "l.SIGNED_LINE_DISCOUNT, (SELECT h.NET_AMOUNT FROM %2 h WHERE h.%1 = l.%1 "
            "ORDER BY h.rowid LIMIT 1)")
            .arg(number, entry::kindTable(books, kind, kind.headerTable));
    const QString rest =
        QStringLiteral(
            "FROM %1 l WHERE l.BILL_DT BETWEEN ? AND ? "
            "AND (COALESCE(?, '') = '' OR l.WT_NAME = ?) ORDER BY l.%2 %3, l.rowid")
            .arg(books::signedLines(books, kind), number,
                 settings.ascending ? QString() : QStringLiteral("DESC"));
    QString lastDateText;
    QDate lastDate;
    const auto readLine = [&](db::Rows& row) {
        ListLine& l = read.lines.emplace_back();
        l.number = row.integer(Number);
        const QString dateText = row.text(Date);
        if (dateText.isNull() || dateText != lastDateText) {
            lastDate = QVariant(dateText).toDate();
            lastDateText = dateText;
        }
        l.date = lastDate;
        l.remark = row.pooled(Remark, read.texts);
        l.party = row.pooled(Party, read.texts);
        l.item = row.pooled(Item, read.texts);
        l.qty = row.number(SignedQty).value_or(0);
        l.unit = row.pooled(Unit, read.texts);
        if (!row.isNull(TaxRate))
            l.taxRate = row.number(TaxRate).value_or(0);
        if (!row.isNull(SignedTax))
            l.tax = row.number(SignedTax).value_or(0);
        const double storedRate = row.number(Rate).value_or(0);
        const double rateBefore = row.number(RateBeforeDiscount).value_or(0);
        l.rate = settings.rateBeforeDiscount ? rateBefore : storedRate;
        // A stored amount is already in paise; only the product is rounded.
        l.amount = settings.rateBeforeDiscount ? money::r2(rateBefore * l.qty)
                                               : row.number(SignedAmount).value_or(0);
        l.lineDiscount = row.number(SignedLineDiscount).value_or(0);
        // At the rate before discount every kind's discount is still to come off.
        l.discount =
            settings.rateBeforeDiscount ? l.lineDiscount : row.number(SignedDiscount).value_or(0);
        if (!row.isNull(StoredNet))
            l.storedNet = row.number(StoredNet);
    };
    return db::Rows::readEach(books.db(), columns, rest,
                              QVariantList{period.from, period.to, who, who}, readLine, read.order,
                              error);
}

std::optional<std::vector<ListSundry>> sundriesOf(const db::Books& books,
                                                  const entry::DocKind& kind, qint64 number,
                                                  QString* error)
{
    enum SundryColumn : int { DES1, DES4, DES5 };
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT DES1, DES4, DES5 FROM %1 WHERE %2 = ? ORDER BY rowid")
                     .arg(books.table(QString::fromLatin1(kind.sundryTable)),
                          QString::fromLatin1(kind.numberColumn)),
                 {number}, error))
        return std::nullopt;
    std::vector<ListSundry> rows;
    while (q.next()) {
        // The amount as the document's own net took it.
        const QString text = q.value(DES4).toString();
        rows.push_back({q.value(DES1).toString(), text, money::r2(entry::sundryAmount(text)),
                        q.value(DES5).toString() == QLatin1String(entry::kAdditive)});
    }
    if (!db::allRead(q, error))
        return std::nullopt;
    return rows;
}

// The summary by product: one grouped statement over the lines, each product's master row (the
// first of its name) found once; a name the product master no longer holds keeps its row.
std::optional<std::vector<ProductRow>> readProductSummary(const db::Books& books,
                                                          const entry::DocKind& kind,
                                                          const books::Period& period,
                                                          const QString& who, QString* error)
{
    enum SummaryColumn : int { Item, Qty, Free, Amount, Tax, Hsn, TaxPercent, Unit };
    const QString summary =
        QStringLiteral(
            "SELECT s.ITEM, s.q, s.f, s.a, s.t, m.DHSN, m.TAX, m.DUN "
            "FROM (SELECT ITEM, SUM(SIGNED_QTY) AS q, SUM(SIGNED_FREE) AS f, "
            "SUM(SIGNED_RATE_AMOUNT) AS a, SUM(SIGNED_TAX) AS t FROM %2 "
            "WHERE BILL_DT BETWEEN ? AND ? AND (COALESCE(?, '') = '' OR WT_NAME = ?) GROUP BY "
            "ITEM) s "
            "LEFT JOIN %1 m ON m.rowid = "
            "(SELECT rowid FROM %1 f WHERE f.SG_NAME = s.ITEM ORDER BY rowid LIMIT 1) "
            "WHERE s.q > 0 ORDER BY s.ITEM")
            .arg(books.table(QStringLiteral("SCHEEM")), books::signedLines(books, kind));
    QSqlQuery p(books.db());
    p.setForwardOnly(true);
    if (!db::run(p, summary, {period.from, period.to, who, who}, error))
        return std::nullopt;
    std::vector<ProductRow> rows;
    while (p.next()) {
        ProductRow& row = rows.emplace_back();
        row.hsn = p.value(Hsn).toString();
        row.item = format::trimLeadingBlanks(p.value(Item).toString());
        row.qty = p.value(Qty).toDouble() + p.value(Free).toDouble();
        row.unit = p.value(Unit).toString();
        row.tax = money::r2(p.value(Tax).toDouble());
        if (!p.value(TaxPercent).isNull())
            row.taxPercent = p.value(TaxPercent).toDouble();
        row.amount = money::r2(p.value(Amount).toDouble());
    }
    if (!db::allRead(p, error))
        return std::nullopt;
    return rows;
}

// How a document's closing rows stand.
struct CloseLayout {
    bool last = false;      // the list's last document
    bool rebuilt = false;   // the party box's rebuild
    bool sundries = false;  // each document's sundries are listed
};

// The closing rows of a document from row r on; r is left on the next free row.
void layDocumentClose(Builder& b, int& r, const ClosedDocument& d,
                      const std::vector<ListSundry>& sundries, const CloseLayout& how)
{
    const size_t closed = b.closed(d, how.last && !how.rebuilt);
    b.closing(r, closed, Closing::Total);
    if (d.showsDiscount()) {
        ++r;
        b.closing(r, closed, Closing::Discount);
    }
    if (d.showsTax()) {
        ++r;
        b.closing(r, closed, Closing::Tax);
    }
    ++r;
    const int netRow = r;
    ++r;
    if (how.sundries && how.last)
        ++r;  // the last document's sundries stand one row below
    if (sundries.empty()) {
        b.closing(netRow, closed, Closing::Net);
        return;
    }
    // Its sundries listed: the lines' net above them, the document's own net below.
    b.closing(netRow, closed, Closing::LinesNet);
    for (const ListSundry& s : sundries) {
        b.set(r, UnitRate, s.name);
        b.set(r, Amount, s.text);
        ++r;
    }
    b.closing(r, closed, Closing::Net);
    ++r;
}

void layGrandTotal(Builder& b, int& r, const ListSums& sums)
{
    r += 2;
    b.set(r, ItemDetails, QStringLiteral("GRAND TOTAL"));
    b.set(r, Amount, format::amountText(sums.grandTotal));
}

// The summary by product under its own headings, then its TOTAL, TOTAL DISCOUNT, TOTAL TAX
// and NET AMOUNT rows.
void layProductSummary(Builder& b, int& r, const std::vector<ProductRow>& products,
                       const ListSums& sums, bool rebuilt)
{
    r += 2;
    b.set(r, Particulars, QStringLiteral("HSN CODE"));
    b.set(r, ItemDetails, QStringLiteral("PRODUCT"));
    b.set(r, Unit, QStringLiteral("QTY."));
    b.set(r, TaxAmount, QStringLiteral("TAX AMOUNT"));
    b.set(r, UnitRate, QStringLiteral("TAX %"));
    b.set(r, Amount, QStringLiteral("AMOUNT"));
    r += rebuilt ? 4 : 2;
    for (const ProductRow& p : products) {
        b.product(r, p);
        ++r;
    }
    ++r;
    b.set(r, ItemDetails, QStringLiteral("TOTAL"));
    b.set(r, Amount, sums.products > 0 ? money::plainText(sums.productAmount) : QString());
    b.set(r, TaxAmount, money::plainText(sums.productTax));
    if (sums.discount > 0) {
        ++r;
        b.set(r, ItemDetails, QStringLiteral("TOTAL DISCOUNT"));
        b.set(r, Amount, money::plainText(sums.discount));
    }
    if (sums.tax > 0) {
        ++r;
        b.set(r, ItemDetails, QStringLiteral("TOTAL TAX"));
        b.set(r, Amount, money::plainText(sums.tax));
    }
    ++r;
    b.set(r, ItemDetails, QStringLiteral("NET AMOUNT"));
    b.set(r, Amount, money::plainText(sums.summaryNet()));
}

void layEnd(Builder& b, int& r, bool rebuilt)
{
    for (int ends = rebuilt ? 2 : 1; ends > 0; --ends) {
        ++r;
        b.set(r, Date, QStringLiteral("END"));
    }
}

}  // namespace

ListSheet transactionList(const db::Books& books, const entry::DocKind* kind,
                          const books::Period& period, const QString& party,
                          const ListSettings& settings, ListBuild build)
{
    const bool rebuilt = build == ListBuild::PartyRebuild;
    ListSheet out;
    out.sheet.headings = {QStringLiteral("SL"),           QStringLiteral("DATE"),
                          QStringLiteral("VCH/BILL NO"),  QStringLiteral("PARTICULARS"),
                          QStringLiteral("ITEM DETAILS"), QStringLiteral("UNIT"),
                          QStringLiteral("TAX % "),       QStringLiteral("TAX AMOUNT"),
                          QStringLiteral("UNIT RATE"),    QStringLiteral("AMOUNT")};
    const QString who = format::trimBlanks(party);
    QString error;
    ReadLines read;
    if (kind && !readTransactionLines(books, *kind, period, who, settings, read, &error)) {
        out.sheet.error = error;
        return out;
    }

    Builder b(out);
    int r = 1;
    ListSums sums;
    DocumentSums document;
    qint64 current = 0;
    // The closing rows of the document summed so far, with its sundries when they are listed.
    const auto close = [&](bool last) -> bool {
        std::vector<ListSundry> sundries;
        if (settings.sundries && document.lines > 0) {
            auto stored = sundriesOf(books, *kind, current, &error);
            if (!stored)
                return false;
            sundries = std::move(*stored);
        }
        const ClosedDocument closed = closeDocument(document, sundries);
        layDocumentClose(b, r, closed, sundries, {last, rebuilt, settings.sundries});
        sums.add(closed, sundries);
        // Past the first document a TOTAL shows its tax, 0 included.
        document = {};
        document.tax = 0;
        return true;
    };
    // The rows keep the lines as read, not a copy of each: a year's lines are many.
    const size_t count = read.size();
    const std::deque<ListLine>& lines = b.adopt(read);
    const db::TextPool& texts = b.lineTexts();
    for (size_t i = 0; i < count; ++i) {
        const size_t at = read.at(i);
        const ListLine& l = lines[at];
        bool first = false;
        if (document.lines == 0 || l.number != current) {
            if (document.lines > 0 && !close(false))
                return failedList(error);
            current = l.number;
            first = true;
            if (!isCancelRemark(texts[l.remark]))
                b.opens(r, l.number);
        }
        document.add(l);
        b.line(r, at, first);
        ++r;
    }
    ++r;
    if (!close(true))
        return failedList(error);
    layGrandTotal(b, r, sums);

    std::vector<ProductRow> products;
    if (kind) {
        auto summary = readProductSummary(books, *kind, period, who, &error);
        if (!summary)
            return failedList(error);
        products = std::move(*summary);
    }
    for (const ProductRow& p : products)
        sums.addProduct(p.amount, p.tax);
    layProductSummary(b, r, products, sums, rebuilt);
    layEnd(b, r, rebuilt);
    b.finish();
    return out;
}

}  // namespace lekha::registers
