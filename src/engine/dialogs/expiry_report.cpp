/*
 * Lists the batches of the working year's stock that expire by a limit month, totals them and
 * shapes grid rows for print. loadExpiryList works out the limit once, tests each row with
 * isShortOfExpiry and keeps the values as text; expiryPrintRows later starts from such texts, not
 * from the table. Both turn a stock text back into a number with the same reader, so list and
 * printout begin from the same figure.
 */
#include "engine/dialogs/expiry_report.h"

#include "engine/base/format.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace lekha::dialogs {

namespace {

int numberAtStart(const QString& s)
{
    return int(shell::leadingNumber(s));
}

// A column the table may lack reads as empty.
QString textOf(const QSqlQuery& q, const char* column)
{
    const int i = q.record().indexOf(QString::fromLatin1(column));
    return i < 0 ? QString() : q.value(i).toString();
}

// A stored number as the grid shows it: no binary tail (0.1 + 0.2 shows as 0.3).
QString numberText(const QSqlQuery& q, const char* column)
{
    const int i = q.record().indexOf(QString::fromLatin1(column));
    if (i < 0 || q.value(i).isNull())
        return {};
    bool isNumber = false;
    const double v = q.value(i).toDouble(&isNumber);
    return isNumber ? QString::number(v, 'g', 15) : q.value(i).toString();
}

}  // namespace

LimitMonth limitMonth(const QDate& today, int monthsAhead)
{
    // 15/11/2026 with 3 months ahead gives February 2027, returned as 2 and 27.
    const QDate limit = QDate(today.year(), today.month(), 1).addMonths(monthsAhead);
    return {limit.month(), limit.year() % 100};
}

bool isShortOfExpiry(const QString& expiry, const LimitMonth& limit)
{
    // Against a limit of 2 and 27, 12/26 is short by its year and 02/27 by its month, while 03/27
    // is not. An empty text reads as 0 and 0, which lies before that limit.
    const int month = numberAtStart(format::trimLeadingBlanks(expiry).left(2));
    const int year = numberAtStart(format::trimTrailingBlanks(expiry).right(2));
    return year < limit.year || (year == limit.year && month <= limit.month);
}

ExpiryList loadExpiryList(const db::Books& books, const QDate& today, int monthsAhead)
{
    ExpiryList list;
    const LimitMonth limit = limitMonth(today, monthsAhead);
    QSqlQuery q(books.db());
    if (!db::run(q,
                 QStringLiteral("SELECT * FROM %1 ORDER BY SG_NAME")
                     .arg(books.table(QStringLiteral("SCHEEMS"))),
                 {}, &list.error))
        return list;
    while (q.next()) {
        const QString expiry = textOf(q, "EXPIRY");
        if (!isShortOfExpiry(expiry, limit))
            continue;
        list.rows.push_back({textOf(q, "SG_NAME"), textOf(q, "BATCH"), expiry, textOf(q, "MANUF"),
                             textOf(q, "MFGDT"), numberText(q, "STOCK")});
        // Adds the text just listed, not the stored value, so the total is the sum of the figures
        // as shown.
        list.stockTotal += shell::leadingNumber(list.rows.back().stock);
    }
    // Part of the batches would show part of the stock as the whole.
    if (!db::allRead(q, &list.error))
        return {.rows = {}, .stockTotal = 0, .error = list.error};
    return list;
}

QString expiryTotalText(double stockTotal)
{
    return QStringLiteral("Rs. ") + format::amountText(stockTotal);
}

std::vector<ExpiryPrintRow> expiryPrintRows(const std::vector<QStringList>& gridRows)
{
    std::vector<ExpiryPrintRow> rows;
    for (const QStringList& r : gridRows) {
        // A row with fewer than six texts reads as empty in the missing places instead of going
        // out of range.
        auto cell = [&](int i) { return i < r.size() ? r.at(i) : QString(); };
        if (cell(0).isEmpty())
            continue;
        // 2.5 prints as 2 and 3.5 as 4.
        const double stock = shell::roundHalfEven(shell::leadingNumber(cell(5)));
        rows.push_back(
            {cell(0), cell(1), cell(2), cell(3), cell(4), stock < 0 ? 0 : qint64(stock)});
    }
    return rows;
}

}  // namespace lekha::dialogs
