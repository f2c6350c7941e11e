/*
 * Reads accounting documents of a period from the books and lays them out as grouped grid rows.
 * Each list runs one statement sorted by document number and feeds its lines to a GroupedRows,
 * which tells when a new document begins and calls the list's closing function when one ends.
 * Date, number and the like are written only on a document's first row. A database error at any
 * point drops the rows gathered so far and returns a sheet that holds only the error.
 */
#include "engine/registers/lists/accounting_lists.h"

#include "engine/base/format.h"
#include "engine/books/statement_rows.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"

#include <QSqlError>
#include <QSqlQuery>

namespace lekha::registers {

namespace {

using dialogs::ReportCaller;
using vouchers::VoucherKindId;

// Receipts stand in this table and in kSettlementLists under the same caller, so a caller alone
// does not settle which list is meant; the two lookups below keep the choice with whoever asks.
const AccountListKind kVoucherLists[] = {
    {VoucherKindId::Payment, ReportCaller::PaymentList, "LIST OF PAYMENT VOUCHER", ""},
    {VoucherKindId::Journal, ReportCaller::JournalList, "LIST OF JOURNAL VOUCHER", ""},
    {VoucherKindId::Contra, ReportCaller::ContraList, "LIST OF CONTRA VOUCHER", ""},
    {VoucherKindId::Receipt, ReportCaller::ReceiptList, "LIST OF RECEIVE VOUCHER", ""},
};

const AccountListKind kSettlementLists[] = {
    {VoucherKindId::Receipt, ReportCaller::ReceiptList, "LIST OF RECEIVING", "RECV. VCH NO", true},
    {VoucherKindId::DebitNote, ReportCaller::DebitNoteList, "LIST OF DEBIT NOTE", "DEBIT NOTE NO"},
    {VoucherKindId::CreditNote, ReportCaller::CreditNoteList, "LIST OF CREDIT NOTE",
     "CREDIT NOTE NO"},
};

// The pointer leads into one of the static tables, so it stays valid for the whole run and is not
// to be deleted.
template <size_t N>
const AccountListKind* kindOf(const AccountListKind (&kinds)[N], ReportCaller caller)
{
    for (const AccountListKind& k : kinds)
        if (k.caller == caller)
            return &k;
    return nullptr;
}

QString dateCell(const QVariant& v)
{
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

GroupedSheet failed(const QString& error)
{
    GroupedSheet out;
    out.list.sheet.error = error;
    return out;
}

// The header's payment mode, remark, bank and bank date of document `number`; empty when one is
// missing, one blank without a header row; the failure when the header cannot be read.
db::Result<QString> narration(QSqlQuery& q, const QString& sql, qint64 number)
{
    const db::Result<bool> found = db::firstRow(q, sql, {number});
    if (!found)
        return found.failure();
    if (!*found)
        return QStringLiteral(" ");
    QStringList parts;
    for (int i = 0; i < 4; ++i) {
        // One NULL among the four drops the whole text, while an empty string is kept and still
        // gets its joining blank.
        if (q.value(i).isNull())
            return QString();
        parts << q.value(i).toString();
    }
    return parts.join(u' ');
}

}  // namespace

const AccountListKind* voucherListKindOf(ReportCaller caller)
{
    return kindOf(kVoucherLists, caller);
}

const AccountListKind* settlementListKindOf(ReportCaller caller)
{
    return kindOf(kSettlementLists, caller);
}

GroupedSheet accountVoucherList(const db::Books& books, const vouchers::VoucherKind& kind,
                                const books::Period& period)
{
    GroupedSheet out;
    out.list.sheet.headings = {QStringLiteral("SL"),          QStringLiteral("DATE"),
                               QStringLiteral("VCH/BILL NO"), QStringLiteral("ACCOUNT"),
                               QStringLiteral("DEBIT (Rs.)"), QStringLiteral("CREDIT (Rs.)"),
                               QStringLiteral("VOUCHER NO"),  QStringLiteral("SHORT NARRATION")};
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    // A receipt keeps its lines by party and its cash or bank side in the header: as a voucher
    // it is the payment mode debited with the lines' total, then the party credited line by line
    // against the bills they settle.
    const QString receipts = QStringLiteral(
        "SELECT BILL_NO, BILL_DT, ac_name, debit, credit, M_VOUCHER, sh_nar FROM ("
        "SELECT d.BILL_NO, d.BILL_DT, d.PAY_MODE AS ac_name, (SELECT TOTAL(r.AMOUNT) FROM %1 r "
        "WHERE r.BILL_NO = d.BILL_NO) AS debit, 0 AS credit, NULL AS M_VOUCHER, ' ' AS sh_nar, "
        "0 AS part, 0 AS sl FROM %2 d WHERE d.BILL_DT BETWEEN ? AND ? "
        "UNION ALL SELECT BILL_NO, BILL_DT, WT_NAME, 0, AMOUNT, %3, ITEM, 1, SL "
        "FROM %1 WHERE BILL_DT BETWEEN ? AND ?) ORDER BY BILL_NO, part, sl");
    // Debit lines carry a credit of 0, so sorting by credit puts them ahead of the credit lines;
    // rowid keeps equal credits in stored order.
    const QString vouchers = QStringLiteral(
        "SELECT BILL_NO, BILL_DT, ac_name, debit, credit, M_VOUCHER, sh_nar FROM %1 WHERE "
        "BILL_DT BETWEEN ? AND ? ORDER BY BILL_NO, credit, rowid");
    const QString lines = books.table(QString::fromLatin1(kind.lineTable));
    const bool receipt = kind.againstPayMode;
    // The receipt statement names the period once for the header half and once for the line half,
    // so it takes four values where the plain one takes two; the count must follow the
    // placeholders.
    if (!db::run(q,
                 receipt ? receipts.arg(lines, books.table(QString::fromLatin1(kind.headerTable)),
                                        QString::fromLatin1(kind.billColumn))
                         : vouchers.arg(lines),
                 receipt ? QVariantList{period.from, period.to, period.from, period.to}
                         : QVariantList{period.from, period.to},
                 &error))
        return failed(error);
    // Seven cells, though there are eight headings: SL has no cell here, and column 1 is DATE. A
    // voucher of two lines fills rows 1 and 2, its separator is row 3 and the next voucher starts
    // on row 4. The last voucher gets no separator.
    GroupedRows rows(out, 7, [](GroupedRows& g, const GroupedRows::Group& group) {
        if (!group.last) {
            g.separator();
            g.next();
        }
    });
    while (q.next()) {
        const qint64 number = q.value(0).toLongLong();
        const double debit = q.value(3).toDouble();
        const double credit = q.value(4).toDouble();
        // line() has to come before any set(), since it moves to the row that the cells below are
        // written to.
        if (rows.line(number)) {
            rows.set(1, dateCell(q.value(1)));
            rows.set(2, QString::number(number));
            rows.opens(number);
        }
        rows.set(3, q.value(2).toString());
        rows.set(4, books::bookAmount(debit));
        rows.set(5, books::bookAmount(credit));
        // The payment mode row of a receipt has NULL here, as it settles no bill, and shows one
        // blank.
        rows.set(6, q.value(5).isNull() ? QStringLiteral(" ") : q.value(5).toString());
        rows.set(7, q.value(6).toString());
        // A receipt with lines of 300 and 200 adds 500 to the debit on its payment mode row and
        // 300 + 200 to the credit on its party rows, so both sums grow by 500.
        out.debitTotal += debit;
        out.creditTotal += credit;
    }
    // next() returns false at the end and on a failure alike; without this test a broken read
    // would pass for a complete, shorter list.
    if (q.lastError().isValid())
        return failed(q.lastError().text());
    rows.finish();
    return out;
}

GroupedSheet settlementList(const db::Books& books, const vouchers::VoucherKind& kind,
                            const books::Period& period, const QString& party)
{
    GroupedSheet out;
    const AccountListKind* list = nullptr;
    // A kind outside the table leaves `list` null; the rows are still read and the number column
    // just has an empty heading.
    for (const AccountListKind& k : kSettlementLists)
        if (k.kind == kind.id)
            list = &k;
    out.list.sheet.headings = {QStringLiteral("SL"),
                               QStringLiteral("DATE"),
                               QString::fromLatin1(list ? list->numberHeading : ""),
                               QStringLiteral("NAME"),
                               QStringLiteral("DESCRIPTION"),
                               QStringLiteral("AMOUNT"),
                               QStringLiteral("AGAINST BILL "),
                               QStringLiteral("NARRATION ")};
    // The trimmed party is bound twice, once to ask whether it is blank and once to compare.
    // COALESCE makes a null string count as blank too, which switches the party condition off.
    const QString who = format::trimBlanks(party);
    const QString bill = QString::fromLatin1(kind.billColumn);
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q,
                 QStringLiteral(
                     "SELECT BILL_NO, BILL_DT, WT_NAME, ITEM, AMOUNT, %2 FROM %1 "
                     "WHERE BILL_DT BETWEEN ? AND ? AND (COALESCE(?, '') = '' OR WT_NAME = ?) "
                     "ORDER BY BILL_NO, %2, rowid")
                     .arg(books.table(QString::fromLatin1(kind.lineTable)), bill),
                 {period.from, period.to, who, who}, &error))
        return failed(error);
    // A second query object, because the header is read while `q` is still stepping through the
    // lines; running it on `q` would discard the remaining lines.
    QSqlQuery header(books.db());
    header.setForwardOnly(true);
    const QString headerSql = QStringLiteral(
                                  "SELECT PAY_MODE, BREMARK, DBANK, DBKDT FROM %1 "
                                  "WHERE BILL_NO = ? ORDER BY rowid LIMIT 1")
                                  .arg(books.table(QString::fromLatin1(kind.headerTable)));
    // A document of one line writes nothing here, so the next one follows directly. With lines of
    // 100 and 50 on rows 1 and 2, row 3 gets TOTAL 150 and next() leaves row 4 free for the next
    // document.
    GroupedRows rows(out, 7, [](GroupedRows& g, const GroupedRows::Group& group) {
        if (group.lines < 2)
            return;
        g.set(4, QStringLiteral("TOTAL"));
        g.totalCell(5, format::amountText(group.total));
        g.next();
    });
    while (q.next()) {
        const qint64 number = q.value(0).toLongLong();
        const double amount = q.value(4).toDouble();
        // Passing the amount feeds both the document's total, used when it closes, and the grand
        // total below the list.
        if (rows.line(number, amount)) {
            rows.set(1, dateCell(q.value(1)));
            rows.set(2, QString::number(number));
            rows.set(3, q.value(2).toString());
            const db::Result<QString> said = narration(header, headerSql, number);
            if (!said)
                return failed(said.error());
            rows.set(7, *said);
            rows.opens(number);  // a note's too: Enter hands it over, though it opens no window
        }
        rows.set(4, q.value(3).toString());
        rows.set(5, format::amountText(amount));
        rows.set(6, q.value(5).toString());
    }
    if (q.lastError().isValid())
        return failed(q.lastError().text());
    // finish() must run before the grand total, as it writes the last document's own TOTAL and
    // leaves the cursor on a free row. The next() after it keeps that row empty. Without any line
    // the cursor is still on row 1, so the TOTAL of 0 lands on row 2 and END on row 3.
    rows.finish();
    rows.next();
    rows.set(4, QStringLiteral("TOTAL"));
    // Written with set() and not totalCell(), so this row is not entered in `totalRows`.
    rows.set(5, format::amountText(rows.grandTotal()));
    rows.next();
    rows.set(1, QStringLiteral("END"));
    return out;
}

}  // namespace lekha::registers
