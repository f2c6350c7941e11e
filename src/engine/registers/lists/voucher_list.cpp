/*
 * Lists a kind's signed lines as blocks of rows, one block per document, in a single forward pass
 * over an ordered query. A change of document number is the only sign of a new block, so the order
 * by number is what holds a document's lines together. Three outputs grow in step: the sheet's
 * rows, the `opens` number beside each row, and the row numbers of the separators.
 */
#include "engine/registers/lists/voucher_list.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/signed_lines.h"
#include "engine/registers/lists/list_kinds.h"

#include <QSqlError>
#include <QSqlQuery>

namespace lekha::registers {

namespace {

// One less than the headings, because SL has a heading but no cell: cells[0] is DATE.
constexpr int kCells = 6;  // DATE to UNIT PRICE

}  // namespace

QString voucherListHeading(const QString& party, const QString& item, const QString& fromText,
                           const QString& toText)
{
    const QString p = format::trimBlanks(party);
    const QString i = format::trimBlanks(item);
    const QString period = QStringLiteral("FROM ") + fromText + QStringLiteral(" TO ") + toText;
    if (p.isEmpty() && i.isEmpty())
        return period;
    if (p.isEmpty())
        return QStringLiteral("PRODUCT : ") + i + QStringLiteral("  ") + period;
    if (i.isEmpty())
        return QStringLiteral("PARTY : ") + p + QStringLiteral("   ") + period;
    return QStringLiteral("PARTY : ") + p + QStringLiteral("    PRODUCT : ") + i +
           QStringLiteral("   ") + period;
}

VoucherList voucherList(const db::Books& books, const entry::DocKind& kind,
                        const books::Period& period, const QString& party, const QString& item,
                        bool ascending)
{
    VoucherList out;
    out.list.sheet.headings = {QStringLiteral("SL"),           QStringLiteral("DATE"),
                               QStringLiteral("VCH/BILL NO"),  QStringLiteral("PARTICULARS"),
                               QStringLiteral("ITEM DETAILS"), QStringLiteral("QTY"),
                               QStringLiteral("UNIT PRICE")};
    const QString who = format::trimBlanks(party);
    const QString what = format::trimBlanks(item);
    const QString number = QString::fromLatin1(entry::kindNumberColumn(kind));
    // A minus line shows its quantity negative; the lines of one document come in their own
    // order, whichever way the numbers run.
    const QString sql =
        QStringLiteral(
            "SELECT %1, BILL_DT, BL_REM, WT_NAME, ITEM, SIGNED_QTY, DIST_unit, RATE FROM %2 "
            "WHERE BILL_DT BETWEEN ? AND ? AND (COALESCE(?, '') = '' OR WT_NAME = ?) "
            "AND (COALESCE(?, '') = '' OR ITEM = ?) ORDER BY %1 %3, rowid")
            .arg(number, books::signedLines(books, kind), ascending ? QString() : QStringLiteral("DESC"));
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    // Each filter is bound twice, once for the test that it is empty and once for the comparison;
    // an empty one lets every line through.
    if (!db::run(q, sql, {period.from, period.to, who, who, what, what}, &error)) {
        out.list.sheet.error = error;
        return out;
    }
    auto& rows = out.list.sheet.rows;
    bool any = false;
    qint64 current = 0;
    while (q.next()) {
        const qint64 n = q.value(0).toLongLong();
        books::StatementRow row = emptyRow(kCells);
        qint64 opens = 0;
        // `any` marks the first line apart, so a first document numbered 0 still opens its block.
        if (!any || n != current) {
            if (any) {
                rows.push_back(emptyRow(kCells));
                // `opens` needs an entry for each row pushed, separators too, or the numbers would
                // slip against the rows.
                out.list.opens.push_back(0);
                // Taken after the push, so it counts from 1: after a first document of two lines
                // the separator is row 3.
                out.separators.push_back(int(rows.size()));
            }
            any = true;
            current = n;
            const QDate date = q.value(1).toDate();
            const QString remark = q.value(2).toString();
            row.cells[0] = date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
            row.cells[1] = numberCell(remark, n);
            row.cells[2] = q.value(3).toString();
            // A cancelled document keeps its number cell but leaves `opens` at 0, as do the later
            // rows of a block.
            if (!isCancelRemark(remark))
                opens = n;
        }
        row.cells[3] = q.value(4).toString();
        row.cells[4] = format::threesMaskText(q.value(5).toDouble()) + u' ' + q.value(6).toString();
        row.cells[5] = format::threesMaskText(q.value(7).toDouble());
        rows.push_back(std::move(row));
        out.list.opens.push_back(opens);
    }
    // next() returns false at the end and on a failure alike, so the error is looked at here. A
    // list cut short is dropped whole, headings included, and only the error text goes back.
    if (q.lastError().isValid()) {
        out = {};
        out.list.sheet.error = q.lastError().text();
    }
    return out;
}

}  // namespace lekha::registers
