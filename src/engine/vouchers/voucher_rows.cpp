/*
 * Stores, finds, reads, cancels and deletes vouchers in the tables their VoucherKind names. The
 * kind's againstPayMode flag splits the work: party vouchers keep lines plus a header row, the
 * others keep lines alone, and read, insert and cancel have to branch on the same flag. Table and
 * column names come from the kind and are pasted into the SQL, while numbers and texts are bound.
 * Functions here may run several statements and begin no transaction themselves, so a caller that
 * wants all or nothing must hold one. Ledger rows are not written here.
 */
#include "engine/vouchers/voucher_rows.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_date.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/vouchers/voucher_totals.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>
#include <optional>

namespace lekha::vouchers::rows {

namespace {

// A stored date: as this program writes it, or typed day first as older files hold it.
QDate storedDate(const QVariant& value)
{
    // The ISO form is tried first, so 2024-03-05 never reaches the day-first reader. Text that
    // neither reader accepts, and an empty column, give an invalid QDate, which the callers then
    // tell apart by the text.
    const QDate iso = value.toDate();
    return iso.isValid() ? iso : years::readDate(value.toString()).value_or(QDate());
}

// A bill column holds a whole number; what older files hold otherwise names no bill.
qint64 storedBill(const QVariant& value)
{
    // The upper bound lies below 2^53, where a double still holds whole numbers exactly, so the
    // cast cannot overflow. 12.7 gives bill 12, while 0.5, a negative number or text that is no
    // number gives 0.
    const double n = value.toDouble();
    return n >= 1 && n <= 9.0e15 ? qint64(n) : 0;
}

// Readers expect a single blank where a text is empty.
QString blankIfEmpty(const QString& text)
{
    // Undone on reading by the textOf that takes a QVariant, so an empty box survives a save and a
    // recall.
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// A box written as it stands, an empty one as the empty text (QtSql binds a null text as Null).
QString textOf(const QString& text)
{
    // A QString never assigned is null, not merely empty, and would be stored as NULL without
    // this.
    return text.isNull() ? QStringLiteral("") : text;
}

// ...and a stored blank reads back as nothing.
QString textOf(const QVariant& value)
{
    // The trimming serves the test alone: text with anything in it comes back with its outer
    // blanks intact.
    const QString text = value.toString();
    return format::trimBlanks(text).isEmpty() ? QString() : text;
}

// SQL cannot bind a table name, so this result is pasted into statements and must come from the
// kind's constants, never from typed text.
QString lineTable(const db::Books& books, const VoucherKind& kind)
{
    return books.table(QString::fromLatin1(kind.lineTable));
}

// Ask hasHeader() first: for a kind without a header table the name passed on is empty.
QString headerTable(const db::Books& books, const VoucherKind& kind)
{
    return books.table(QString::fromLatin1(kind.headerTable));
}

// Reads the first character, so headerTable must never be null. seventhColumn works the other way
// and uses nullptr for "none".
bool hasHeader(const VoucherKind& kind)
{
    return *kind.headerTable != '\0';
}

// One statement prepared once and run for each row of values.
bool runAll(const db::Books& books, const QString& sql, const std::vector<QVariantList>& rows,
            QString* error)
{
    // The column order and count of the statement must fit each list in rows, since values are
    // bound by position.
    db::Repeated insert(books.db(), sql);
    for (const QVariantList& values : rows) {
        db::Rows& written = insert.with(values);
        // Stops at the first row that fails; the rows before it have already been written and stay
        // unless the caller rolls back.
        if (!written.run()) {
            if (error)
                *error = written.qtError();
            return false;
        }
    }
    // An empty list of rows also ends here, as a success.
    return true;
}

// Counts the columns by their commas: "a, b, c" has two, hence three marks. A column list holding
// a comma of any other sort would get too many.
QString insertSql(const QString& table, const QString& columns)
{
    const int count = int(columns.count(u',')) + 1;
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    // The three texts go into one arg() call, so a percent sign inside one of them is not taken
    // for a place marker.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns, marks.join(QStringLiteral(", ")));
}

// Ten columns, in the order in which insertVoucherLines lists its values; a column added here
// needs its value at the same place there.
const QString kVoucherColumns =
    QStringLiteral("BILL_NO, BILL_DT, ac_NAME, debit, credit, rem, sh_nar, BL_REM, M_VOUCHER, dsl");
// The receipt's and the notes' lines: the columns from the fifteenth on are the kind's.
QString partyLineColumns(const VoucherKind& kind)
{
    // For the receipt, D_TBL_P_NAME becomes the fifteenth column, D_SALE_BILL the eighteenth and
    // D_MOB the nineteenth. insertPartyVoucher appends the mobile number in that same place,
    // before the settled amount.
    return QStringLiteral(
               "BILL_NO, BILL_DT, TIME, TBL_NO, WT_NAME, SL, ICODE, ITEM, QTY, RATE, AMOUNT, TAX, "
               "DFNAME, DAD1, %1, BREMARK, DAD3, %2")
               .arg(QString::fromLatin1(kind.courseColumn), QString::fromLatin1(kind.billColumn)) +
           (kind.keepsMobile ? QStringLiteral(", D_MOB") : QString());
}
// Seventeen columns, matched by position with the header values in insertPartyVoucher. TBL_NO
// stands before TIME here but after it in the line columns, so the two value lists cannot be
// copied from each other. noteS takes the cheque number.
const QString kReceiptHeaderColumns = QStringLiteral(
    "BILL_NO, BILL_DT, TBL_NO, TIME, WT_NAME, gross, discp, discount, sv_amt, net_amount, noteS, "
    "PAY_MODE, payment, dues, BREMARK, DBANK, DBKDT");

// Payment, journal and contra lines: the reference as its kind keeps it, and the seventh cell
// where the kind stores it.
bool insertVoucherLines(const db::Books& books, const Voucher& v, const VoucherKind& kind,
                        const std::vector<double>& paid, QString* error)
{
    const bool billNumber = kind.reference == ReferenceForm::BillNumber;
    const bool clearing = kind.seventhColumn != nullptr;
    const bool settles = kind.settles != Settles::Nothing;
    // The optional columns are appended as clearing, then SETTLED, and the values below are
    // appended in the same order. A payment has both, which makes twelve columns.
    const QString columns =
        kVoucherColumns +
        (clearing ? QStringLiteral(", ") + QString::fromLatin1(kind.seventhColumn) : QString()) +
        (settles ? QStringLiteral(", SETTLED") : QString());
    std::vector<QVariantList> rows;
    int dsl = 0;
    // paid must follow the order of linesAsSaved(v), not that of v.lines, because its entries are
    // picked by the line's running number.
    for (const VoucherLine& line : linesAsSaved(v)) {
        // The blank for BL_REM marks the line as not cancelled. ++dsl numbers the lines from 1,
        // and recall sorts by that number, so it is what keeps their order.
        QVariantList values{
            v.number,
            v.date,
            line.account,
            money::r2(line.debit),
            money::r2(line.credit),
            blankIfEmpty(line.side),
            blankIfEmpty(line.narration),
            QStringLiteral(" "),
            billNumber ? QVariant(line.billNumber()) : QVariant(blankIfEmpty(line.reference)),
            ++dsl};
        if (clearing)
            values << blankIfEmpty(line.clearing);
        if (settles)
            values << paid.at(size_t(dsl - 1));
        rows.push_back(std::move(values));
    }
    return runAll(books, insertSql(lineTable(books, kind), columns), rows, error);
}

// Writes the lines first and the header after them, with the party, addresses and mobile number
// repeated on the lines.
bool insertPartyVoucher(const db::Books& books, const Voucher& v, const VoucherKind& kind,
                        const std::vector<double>& paid, QString* error)
{
    const bool settles = kind.settles != Settles::Nothing;
    const ReceiptHeader& h = v.receipt;
    // Taken once, so the lines and the header carry the same time even if the clock ticks during
    // the save.
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    std::vector<QVariantList> rows;
    int sl = 0;
    for (const VoucherLine& line : v.lines) {
        // The line's amount is held in its credit whichever side the party is posted on; quantity,
        // rate and tax are stored as 0.
        QVariantList values{v.number,
                            v.date,
                            time,
                            QStringLiteral("1"),
                            blankIfEmpty(h.party),
                            ++sl,
                            QStringLiteral(""),
                            blankIfEmpty(line.narration),
                            0,
                            0,
                            money::r2(line.credit),
                            0,
                            blankIfEmpty(h.address1),
                            blankIfEmpty(h.address2),
                            textOf(h.course),
                            QStringLiteral(" "),
                            blankIfEmpty(h.address3),
                            line.billNumber()};
        if (kind.keepsMobile)
            values << blankIfEmpty(format::trimBlanks(h.mobile));
        if (settles)
            values << paid.at(size_t(sl - 1));
        rows.push_back(std::move(values));
    }
    const QString columns =
        partyLineColumns(kind) + (settles ? QStringLiteral(", SETTLED") : QString());
    // A failed line ends the save before the header is tried.
    if (!runAll(books, insertSql(lineTable(books, kind), columns), rows, error))
        return false;
    // The header's figures are worked out anew from the voucher, not taken from what a window
    // shows.
    const ReceiptFigures f = receiptFigures(v);
    return runAll(
        books, insertSql(headerTable(books, kind), kReceiptHeaderColumns),
        {{v.number, v.date, QStringLiteral("1"), time, blankIfEmpty(h.party), f.gross,
          h.discountPercent, f.discount, f.tax, f.net, blankIfEmpty(h.chequeNo), textOf(h.payMode),
          f.payment, f.dues, QStringLiteral(" "), blankIfEmpty(h.bank), blankIfEmpty(h.bankDate)}},
        error);
}

// A number with no rows is not a failure: it gives a voucher without lines, and the caller has to
// look for that.
db::Result<Voucher> readVoucherLines(const db::Books& books, const VoucherKind& kind, qint64 number)
{
    // The result is read by position, so a kind without a seventh column selects NULL in its place
    // and its clearing text comes back empty.
    db::Rows q(books.db(),
               QStringLiteral("SELECT BILL_DT, ac_NAME, debit, credit, rem, sh_nar, BL_REM, "
                              "M_VOUCHER, %1 FROM %2 WHERE BILL_NO = ? ORDER BY dsl")
                   .arg(kind.seventhColumn ? QString::fromLatin1(kind.seventhColumn)
                                           : QStringLiteral("NULL"),
                        lineTable(books, kind)),
               {number});
    Voucher v;
    v.kind = kind.id;
    v.number = number;
    QString unreadableDate;
    while (q.next()) {
        // The date and the state are taken from the first line alone, which suffices because
        // insert and cancel write them alike on all lines of a number.
        if (v.lines.empty()) {
            // No date stored leaves the voucher without one; a text that is no date is told.
            const QVariant date = q.value(0);
            v.date = storedDate(date);
            if (!v.date.isValid() && !format::trimBlanks(date.toString()).isEmpty())
                unreadableDate = date.toString();
            v.state = q.valueText(6) == u"CANCEL" ? VoucherState::Cancelled : VoucherState::Loaded;
        }
        VoucherLine line;
        line.account = q.valueText(1);
        line.debit = q.valueReal(2);
        line.credit = q.valueReal(3);
        line.side = textOf(q.value(4));
        line.narration = textOf(q.value(5));
        line.reference = textOf(q.value(7));
        // A line without a bill is stored as bill 0.
        if (kind.reference == ReferenceForm::BillNumber && line.reference == u"0") {
            // The text "0" is cleared for kinds whose reference is a bill number; where the
            // reference is free text, a typed 0 is kept. The flag remembers that a zero was
            // stored.
            line.reference.clear();
            line.billZeroShown = true;
        }
        line.clearing = textOf(q.value(8));
        line.zeroShown = true;
        v.lines.push_back(std::move(line));
    }
    // A failed read is reported ahead of an unreadable date, since lines cut short say nothing
    // reliable about the voucher.
    if (!q.ok())
        return db::failureOf(QStringLiteral("The voucher lines"), q.failure());
    if (!unreadableDate.isNull())
        return db::Failure{QStringLiteral("The voucher date is no date: ") + unreadableDate};
    return v;
}

// Takes the lines first, then the header row. Date, party and state come from the first line, so a
// receipt with a header but no lines comes back undated and without a party.
db::Result<Voucher> readPartyVoucher(const db::Books& books, const VoucherKind& kind, qint64 number)
{
    // With RecallOrder::ByBill the bill column sorts first and SL decides within one bill;
    // otherwise SL sorts alone. The first row read, which fills the header fields, can thus be
    // another line than the one typed first.
    db::Rows q(books.db(),
               QStringLiteral("SELECT BILL_DT, WT_NAME, ITEM, AMOUNT, %1, BREMARK, "
                              "DFNAME, DAD1, DAD3, %2, %3 FROM %4 "
                              "WHERE BILL_NO = ? ORDER BY %5SL")
                   .arg(QString::fromLatin1(kind.billColumn),
                        kind.keepsMobile ? QStringLiteral("D_MOB") : QStringLiteral("NULL"),
                        QString::fromLatin1(kind.courseColumn), lineTable(books, kind),
                        kind.recallOrder == RecallOrder::ByBill
                            ? QString::fromLatin1(kind.billColumn) + QStringLiteral(", ")
                            : QString()),
               {number});
    Voucher v;
    v.kind = kind.id;
    v.number = number;
    ReceiptHeader& h = v.receipt;
    QString unreadableDate;
    while (q.next()) {
        if (v.lines.empty()) {
            // As for the other vouchers: no date stored leaves it undated, a text that is no
            // date is told.
            const QVariant date = q.value(0);
            v.date = storedDate(date);
            if (!v.date.isValid() && !format::trimBlanks(date.toString()).isEmpty())
                unreadableDate = date.toString();
            h.party = textOf(q.value(1));
            v.state = q.valueText(5) == u"CANCEL" ? VoucherState::Cancelled : VoucherState::Loaded;
            h.address1 = textOf(q.value(6));
            h.address2 = textOf(q.value(7));
            h.address3 = textOf(q.value(8));
            h.mobile = textOf(q.value(9));
            h.course = q.valueText(10);
        }
        // A stored bill that is no whole number of at least 1 becomes 0 on the way, which means no
        // bill.
        v.lines.push_back(
            receiptLine(textOf(q.value(2)), money::r2(q.valueReal(3)), storedBill(q.value(4))));
    }
    if (!q.ok())
        return db::failureOf(QStringLiteral("The voucher lines"), q.failure());
    if (!unreadableDate.isNull())
        return db::Failure{QStringLiteral("The voucher date is no date: ") + unreadableDate};
    db::Rows header(books.db(),
                    QStringLiteral("SELECT noteS, PAY_MODE, DBANK, DBKDT, payment, discp, sv_amt "
                                   "FROM %1 WHERE BILL_NO = ?")
                        .arg(headerTable(books, kind)),
                    {number});
    // A missing header row is no failure; the fields it would fill keep their defaults.
    if (header.next()) {
        h.chequeNo = textOf(header.value(0));
        h.payMode = header.valueText(1);
        h.bank = textOf(header.value(2));
        h.bankDate = textOf(header.value(3));
        // A NULL payment leaves received untouched, so "nothing stored" stays distinct from a
        // stored 0.
        if (!header.isNull(4))
            h.received = money::rupees(header.valueReal(4));
        // A stored percentage below 0 is read as 0, so -5 gives no discount; the tax amount on the
        // next line is taken as it is.
        h.discountPercent = std::max(0.0, header.valueReal(5));
        h.taxAmount = header.valueReal(6);
    }
    if (!header.ok())
        return db::failureOf(QStringLiteral("The voucher's header"), header.failure());
    return v;
}

}  // namespace

// Tells whether a number is taken. For a kind with a header table a row in either table is enough,
// so a number left in just one of them still counts.
db::Result<bool> stored(const db::Books& books, const VoucherKind& kind, qint64 number)
{
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE BILL_NO = ?").arg(lineTable(books, kind));
    QVariantList values{number};
    if (hasHeader(kind)) {
        sql += QStringLiteral(" UNION ALL SELECT 1 FROM %1 WHERE BILL_NO = ?")
                   .arg(headerTable(books, kind));
        // The second SELECT brings its own question mark, so the number is bound twice.
        values << number;
    }
    // LIMIT applies to the whole union, so at most one row comes back.
    db::Rows q(books.db(), sql + QStringLiteral(" LIMIT 1"), values);
    const bool found = q.next();
    if (!q.ok())
        return q.failure();
    return found;
}

// Looks at the first line alone, as cancel() marks all lines of a number. The two line tables
// number their lines in different columns, hence the choice of sort column.
db::Result<bool> cancelled(const db::Books& books, const VoucherKind& kind, qint64 number)
{
    // Every save of a stored voucher asks: through the kept statements.
    db::Rows q(books.db(),
               QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ? ORDER BY %3 LIMIT 1")
                   .arg(QString::fromLatin1(kind.cancelColumn), lineTable(books, kind),
                        kind.againstPayMode ? QStringLiteral("SL") : QStringLiteral("dsl")),
               {number});
    // A number without lines gives false, the same answer as a voucher that stands; use stored()
    // to tell them apart.
    const bool cancel = q.next() && q.queryText(0) == u"CANCEL";
    if (!q.ok())
        return q.failure();
    return cancel;
}

// Covers the voucher's lines, its header where the kind has one, and its ledger postings. A table
// that insert() starts to write belongs here as well.
std::vector<entry::StampedRows> stampedRows(const db::Books& books, const VoucherKind& kind,
                                            qint64 number)
{
    std::vector<entry::StampedRows> rows{
        entry::stampedNumberRows(lineTable(books, kind), number, "The lines")};
    if (hasHeader(kind))
        rows.push_back(entry::stampedNumberRows(headerTable(books, kind), number, "The header"));
    rows.push_back(entry::stampedPostings(books, kind.owner(number)));
    return rows;
}

db::Result<qint64> highestNumber(const db::Books& books, const VoucherKind& kind)
{
    QString sql = QStringLiteral("SELECT MAX(BILL_NO) FROM %1").arg(lineTable(books, kind));
    // The larger of the two tables' numbers wins: lines up to 41 and a header 42 give 42. An empty
    // table adds a NULL, which the outer MAX skips.
    if (hasHeader(kind))
        sql = QStringLiteral(
                  "SELECT MAX(n) FROM (SELECT MAX(BILL_NO) AS n FROM %1 "
                  "UNION ALL SELECT MAX(BILL_NO) FROM %2) AS numbers")
                  .arg(lineTable(books, kind), headerTable(books, kind));
    db::Rows q(books.db(), sql);
    // MAX over an empty table still returns one row, holding NULL, so the 0 written here serves a
    // query that returns no row at all.
    const qint64 highest = q.next() ? q.valueInteger(0) : 0;
    if (!q.ok())
        return q.failure();
    return highest;
}

db::Result<Voucher> read(const db::Books& books, const VoucherKind& kind, qint64 number)
{
    return kind.againstPayMode ? readPartyVoucher(books, kind, number)
                               : readVoucherLines(books, kind, number);
}

// Adds rows and removes none, so replacing a stored voucher takes a remove() first. For a kind
// that settles bills, paid needs one amount per line in the order the lines are written.
db::Result<void> insert(const db::Books& books, const Voucher& voucher,
                        const std::vector<double>& paid)
{
    const VoucherKind& kind = voucherKind(voucher.kind);
    QString error;
    return db::outcome(kind.againstPayMode ? insertPartyVoucher(books, voucher, kind, paid, &error)
                                           : insertVoucherLines(books, voucher, kind, paid, &error),
                       error);
}

db::Result<void> remove(const db::Books& books, const VoucherKind& kind, qint64 number)
{
    QSqlQuery q(books.db());
    QString error;
    // Lines go first; if that fails, the header is left alone and the error is returned.
    if (!db::run(q, QStringLiteral("DELETE FROM %1 WHERE BILL_NO = ?").arg(lineTable(books, kind)),
                 {number}, &error))
        return db::Failure{error};
    // Without a header table the first operand is already true, so no second statement runs and
    // the outcome is a success.
    return db::outcome(
        !hasHeader(kind) ||
            db::run(
                q, QStringLiteral("DELETE FROM %1 WHERE BILL_NO = ?").arg(headerTable(books, kind)),
                {number}, &error),
        error);
}

// Keeps the rows and zeroes their amounts, so the number stays taken for stored() and
// highestNumber(). The word CANCEL must stay exactly as cancelled() and the two readers compare
// it.
db::Result<void> cancel(const db::Books& books, const VoucherKind& kind, qint64 number)
{
    QSqlQuery q(books.db());
    // Only kinds that settle bills have the SETTLED column, so naming it for the others would make
    // the statement fail. Setting it to 0 takes back what the voucher had paid.
    const QString paid =
        kind.settles != Settles::Nothing ? QStringLiteral("SETTLED = 0, ") : QString();
    QString error;
    if (!kind.againstPayMode)
        return db::outcome(
            db::run(q,
                    QStringLiteral("UPDATE %1 SET debit = 0, credit = 0, %2BL_REM = 'CANCEL' "
                                   "WHERE BILL_NO = ?")
                        .arg(lineTable(books, kind), paid),
                    {number}, &error),
            error);
    // The && runs the header's update after the lines' has succeeded. Party, narration and bill
    // numbers are left as stored, so a cancelled voucher can still be read.
    return db::outcome(
        db::run(q,
                QStringLiteral("UPDATE %1 SET QTY = 0, RATE = 0, AMOUNT = 0, %2BREMARK = "
                               "'CANCEL' WHERE BILL_NO = ?")
                    .arg(lineTable(books, kind), paid),
                {number}, &error) &&
            db::run(q,
                    QStringLiteral("UPDATE %1 SET gross = 0, discp = 0, discount = 0, sv_amt = 0, "
                                   "net_amount = 0, BREMARK = 'CANCEL' WHERE BILL_NO = ?")
                        .arg(headerTable(books, kind)),
                    {number}, &error),
        error);
}

// Needs a bill number above 0 and an amount on the side the kind settles. A payment line debiting
// 500 for bill 12 pays it and one crediting 500 does not; for a receipt the credit counts. A kind
// that settles nothing always gets false.
bool paysBill(const VoucherKind& kind, const VoucherLine& line)
{
    if (line.billNumber() <= 0)
        return false;
    return (kind.settles == Settles::PurchaseBillsOfDebitAccount && line.debit > 0) ||
           (kind.settles == Settles::SaleBillsOfParty && line.credit > 0);
}

}  // namespace lekha::vouchers::rows
