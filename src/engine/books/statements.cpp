/*
 * Reads the postings of an account or a group over a period, and for the ledger with items the
 * bills behind them. Both kinds of statement go through statementOf: the accounts' opening sums,
 * the sums of the postings before the period, then the postings within it. The bills are read
 * afterwards, kind by kind, into one map where lines and header meet under the kind and bill
 * number. A failed query ends the reading, and its error comes back in a statement without sums or
 * postings.
 */
#include "engine/books/statements.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace lekha::books {

namespace {

const QString kChallan = QStringLiteral("CHALLAN");

// Dates are stored as ISO text; a stored date and time reads as its day.
QDate storedDate(const QVariant& v)
{
    // A null or unreadable value gives an invalid date.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QString text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Which postings of the scope count: the SQL condition and its values.
struct Scope {
    QString where;
    QVariantList values;
};

// The condition begins with AND, so it can only stand behind another one; accountScope puts that
// in front. Both gives no condition and no values.
Scope challanScope(ChallanChoice choice)
{
    switch (choice) {
        case ChallanChoice::ChallanOnly:
            return {QStringLiteral(" AND ETYPE = ?"), {kChallan}};
        case ChallanChoice::WithoutChallan:
            // A null ETYPE compared by <> gives null in SQL, which would drop the row; COALESCE
            // makes it count as not a challan.
            return {QStringLiteral(" AND COALESCE(ETYPE, '') <> ?"), {kChallan}};
        case ChallanChoice::Both:
            break;
    }
    return {};
}

// The statement of the postings `scope` selects: the opening that `openingSql` reads (one row
// of two sums, over `openingValues`), the postings before the period, then the period's.
Statement statementOf(const db::Books& books, const QString& openingSql,
                      const QVariantList& openingValues, const Scope& scope, const Period& period)
{
    Statement s;
    {
        db::Rows r(books.db(), openingSql, openingValues);
        if (r.next())
            s.opening = {r.real(0), r.real(1)};
        if (!r.ok())
            return {r.error(), {}, {}};
    }

    const QString ledger = books.table("LEDGER");
    QVariantList before = scope.values;
    // Values are bound by position, so the date comes after the scope's own values, as its mark
    // comes after the scope's condition.
    before << period.from;
    {
        db::Rows r(books.db(),
                   QStringLiteral("SELECT COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) "
                                  "FROM %1 WHERE %2 AND LRDATE < ?")
                       .arg(ledger, scope.where),
                   before);
        // The two sides are added apart and not netted: an opening of 1000 debit, with 300 debit
        // and 500 credit posted before the period, gives 1300 debit and 500 credit.
        if (r.next())
            s.opening += Sides{r.real(0), r.real(1)};
        if (!r.ok())
            return {r.error(), {}, {}};
    }

    QVariantList within = scope.values;
    within << period.from << period.to;
    std::vector<quint32> order;
    QString error;
    // Postings::read takes these columns by position, so the list and its indexes must change
    // together.
    if (!db::Rows::readEach(
            books.db(),
            QStringLiteral("LRDATE, ETYPE, VOUCHER, NAME, ac_name1, DEBIT, CREDIT, DESCRIPTION"),
            QStringLiteral("FROM %1 WHERE %2 AND LRDATE >= ? AND LRDATE <= ? "
                           "ORDER BY LRDATE, VOUCHER")
                .arg(ledger, scope.where),
            within, [&s](db::Rows& r) { s.postings.read(r); }, order, &error))
        return {error, {}, {}};
    s.postings.arrange(order);
    return s;
}

Scope accountScope(const QString& account, ChallanChoice choice)
{
    Scope s = challanScope(choice);
    // Condition and value both go to the front, which keeps marks and values in step: "NAME = ?
    // AND ETYPE = ?" with the account, then CHALLAN.
    s.where.prepend(QStringLiteral("NAME = ?"));
    s.values.prepend(account);
    return s;
}

// The columns of a year table, upper-cased, to read the optional ones only where they exist.
QStringList columnsOf(const db::Books& books, const char* base)
{
    // For a table that does not exist Qt gives an empty record, so its optional columns are all
    // taken as absent.
    const QSqlRecord r =
        books.db().record(QString::number(books.yearCode()) + QString::fromLatin1(base));
    QStringList names;
    for (int i = 0; i < r.count(); ++i)
        names << r.fieldName(i).toUpper();
    return names;
}

QString optionalColumn(const QStringList& present, const char* column)
{
    const QString name = QString::fromLatin1(column);
    // An absent column is selected as NULL, which keeps the positions of the columns after it;
    // readers then get 0 or an empty text.
    return present.contains(name.toUpper()) ? name : QStringLiteral("NULL");
}

// The bill numbers of the kind among the statement's postings, as a subquery and its values.
Scope billsOf(const db::Books& books, DocumentKind kind, const QString& account,
              const Period& period)
{
    // Each type name gets a mark of its own, two of them giving IN (?,?), and the values follow
    // the marks: account, both dates, then the types.
    const QStringList types = typesOf(kind, LedgerTypes::ItemsAndBank);
    QStringList marks;
    QVariantList values{account, period.from, period.to};
    for (const QString& t : types) {
        marks << QStringLiteral("?");
        values << t;
    }
    return {QStringLiteral("BILL_NO IN (SELECT VOUCHER FROM %1 WHERE NAME = ? AND LRDATE >= ? "
                           "AND LRDATE <= ? AND ETYPE IN (%2))")
                .arg(books.table("LEDGER"), marks.join(u',')),
            values};
}

QString readLines(const db::Books& books, DocumentKind kind, const BillTables& tables,
                  const Scope& bills, std::map<BillKey, Bill>& out)
{
    const QStringList present = columnsOf(books, tables.lines);
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(
            q,
            QStringLiteral("SELECT BILL_NO, BILL_DT, ITEM, QTY, RATE, AMOUNT, %1, %2 FROM %3 "
                           "WHERE %4 ORDER BY BILL_NO, SL")
                .arg(optionalColumn(present, "SITE_LOCATION"), optionalColumn(present, "VECH_NO"),
                     books.table(QString::fromLatin1(tables.lines)), bills.where),
            bills.values, &error))
        return error;
    while (q.next()) {
        BillLine line{storedDate(q.value(1)),
                      q.value(0).toLongLong(),
                      text(q.value(2)),
                      q.value(3).toDouble(),
                      q.value(4).toDouble(),
                      q.value(5).toDouble(),
                      std::nullopt};
        // The site needs both columns; if either is null in the row or absent from the table, it
        // stays unset.
        if (!q.value(6).isNull() && !q.value(7).isNull())
            line.site = format::trimBlanks(q.value(6).toString()) + u' ' + q.value(7).toString();
        // The bill is made with its first line, and the rest follow in the order of SL.
        out[{kind, line.billNo}].lines.push_back(line);
    }
    // The loop ends in the same way after the last row and on a read error, so a cut-off result
    // has to be told from a full one here.
    if (!db::allRead(q, &error))
        return error;
    return {};
}

QString readHeaders(const db::Books& books, DocumentKind kind, const BillTables& tables,
                    const Scope& bills, std::map<BillKey, Bill>& out)
{
    const QStringList present = columnsOf(books, tables.header);
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT BILL_NO, GROSS, NET_AMOUNT, %1, %2, %3, %4, %5 FROM %6 "
                                "WHERE %7 ORDER BY BILL_NO")
                     .arg(optionalColumn(present, "discp"), optionalColumn(present, "discount"),
                          optionalColumn(present, "sv_amt"), optionalColumn(present, "dfrpm"),
                          optionalColumn(present, "dfreight"),
                          books.table(QString::fromLatin1(tables.header)), bills.where),
                 bills.values, &error))
        return error;
    while (q.next()) {
        // Finds the bill its lines have made, or makes one without lines when the number has a
        // header only.
        Bill& bill = out[{kind, q.value(0).toLongLong()}];
        if (bill.header)
            continue;  // the first header row of a number is the bill's
        bill.header =
            BillHeader{q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
                       q.value(4).toDouble(), q.value(5).toDouble(), text(q.value(6)),
                       q.value(7).toDouble()};
    }
    if (!db::allRead(q, &error))
        return error;
    return {};
}

}  // namespace

// The match is exact, case included; any other text, an empty one too, gives Both.
ChallanChoice challanChoiceOf(const QString& text)
{
    if (text == QLatin1String("CHALLAN"))
        return ChallanChoice::ChallanOnly;
    if (text == QLatin1String("WITHOUT CHALLAN"))
        return ChallanChoice::WithoutChallan;
    return ChallanChoice::Both;
}

PostedRow Postings::operator[](size_t row) const
{
    return {date(row),     type(row),  voucher(row), account(row),
            opposite(row), debit(row), credit(row),  narration(row)};
}

// Emptied blocks of this thread, left by destroyed postings for the next ones to fill. The list
// belongs to one thread, so it needs no lock; a block joins the list of the thread that destroys
// it.
std::vector<std::vector<Postings::Row>>& Postings::Blocks::spare()
{
    // Never destroyed: a statement may outlive the thread's other objects at its end.
    thread_local auto* blocks = new std::vector<std::vector<Row>>;
    return *blocks;
}

// Goes row by row through add, so that every block of the copy has room for kBlock rows. A plain
// copy of a part-filled vector need not have that room, and later rows could then move the earlier
// ones.
Postings::Blocks::Blocks(const Blocks& other)
{
    size_t size = 0;
    for (const std::vector<Row>& block : other.m_blocks)
        for (const Row& row : block)
            add(row, size++);
}

// Hands its blocks to the thread's spare list until that holds kKept of them; the rest are freed
// with the object.
Postings::Blocks::~Blocks()
{
    constexpr size_t kKept = 128;  // a year of 260,000 postings, 12 MB
    std::vector<std::vector<Row>>& kept = spare();
    for (std::vector<Row>& block : m_blocks) {
        if (kept.size() == kKept)
            break;
        // Clearing drops the rows but keeps the memory, which is what makes the block worth
        // keeping.
        block.clear();
        kept.push_back(std::move(block));
    }
}

// `size` must be the number of rows already held: at 0 and at each multiple of kBlock a new block
// begins, spare or fresh. A block has its full room from the start, so its rows do not move and
// the returned reference stays good while more are added.
const Postings::Row& Postings::Blocks::add(const Row& row, size_t size)
{
    if (size % kBlock == 0) {
        std::vector<std::vector<Row>>& kept = spare();
        if (kept.empty()) {
            m_blocks.emplace_back().reserve(kBlock);
        } else {
            m_blocks.push_back(std::move(kept.back()));
            kept.pop_back();
        }
    }
    return m_blocks.back().emplace_back(row);
}

// The indexes are places in statementOf's column list: 0 LRDATE, 2 VOUCHER, 5 DEBIT, 6 CREDIT, and
// as pooled texts 1 ETYPE, 3 NAME, 4 ac_name1, 7 DESCRIPTION. The sum grows with each row, so
// period() need not go over the postings.
void Postings::read(db::Rows& r)
{
    const Row& row =
        m_blocks.add(Row{r.day(0), r.integer(2), r.real(5), r.real(6), r.pooled(1, m_texts),
                         r.pooled(3, m_texts), r.pooled(4, m_texts), r.pooled(7, m_texts)},
                     m_size);
    m_sum += {row.debit, row.credit};
    ++m_size;
}

// Rebuilds the postings in the given order of row indexes: {2, 0, 1} puts the third row read
// first. An empty order leaves them as they were read; otherwise it must name each row once, as a
// row left out would be lost and one named twice counted twice.
void Postings::arrange(const std::vector<quint32>& order)
{
    if (order.empty())
        return;
    Postings arranged;
    // The text pool goes over whole, so the rows can be copied as they are without pooling their
    // texts again.
    arranged.m_texts = std::move(m_texts);
    for (const quint32 row : order) {
        const Row& r = arranged.m_blocks.add(at(row), arranged.m_size);
        arranged.m_sum += {r.debit, r.credit};
        ++arranged.m_size;
    }
    *this = std::move(arranged);
}

Sides Statement::period() const
{
    return postings.sum();
}

// The choice narrows the postings before and within the period, but not the opening sums, which
// come from ACCOUNT.
Statement accountLedger(const db::Books& books, const QString& account, const Period& period,
                        ChallanChoice choice)
{
    return statementOf(
        books,
        QStringLiteral("SELECT COALESCE(SUM(OP_BAL), 0), COALESCE(SUM(OP_BAL_CR), 0) FROM %1 "
                       "WHERE NAME = ?")
            .arg(books.table("ACCOUNT")),
        {account}, accountScope(account, choice), period);
}

// The group's accounts are looked up in ACCOUNT when the query runs, so postings count under the
// group their account has now, whatever their date.
Statement groupBook(const db::Books& books, const QString& group, const Period& period)
{
    const QString accounts = books.table("ACCOUNT");
    return statementOf(
        books,
        QStringLiteral("SELECT COALESCE(SUM(OP_BAL), 0), COALESCE(SUM(OP_BAL_CR), 0) FROM %1 "
                       "WHERE AC_GROUP = ?")
            .arg(accounts),
        {group},
        {QStringLiteral("NAME IN (SELECT NAME FROM %1 WHERE AC_GROUP = ?)").arg(accounts), {group}},
        period);
}

ItemStatement ledgerWithItems(const db::Books& books, const QString& account, const Period& period)
{
    ItemStatement s{accountLedger(books, account, period), {}};
    if (!s.statement.error.isEmpty())
        return s;
    for (DocumentKind kind : {DocumentKind::Sale, DocumentKind::Purchase, DocumentKind::SaleReturn,
                              DocumentKind::PurchaseReturn}) {
        // The result is dereferenced at once, so a kind may join the list above only if it has
        // bill tables.
        const BillTables tables = *billTablesOf(kind);
        const Scope bills = billsOf(books, kind, account, period);
        QString error = readLines(books, kind, tables, bills, s.bills);
        if (error.isEmpty())
            error = readHeaders(books, kind, tables, bills, s.bills);
        if (!error.isEmpty()) {
            // It is all or nothing: an error at a later kind also drops the postings and the bills
            // read so far, and the caller gets the error alone.
            s.statement = {error, {}, {}};
            s.bills.clear();
            return s;
        }
    }
    return s;
}

}  // namespace lekha::books
