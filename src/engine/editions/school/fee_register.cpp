/*
 * Builds the fee register as a grid of texts in one pass over the period's bill lines. The year's
 * fee heads are read first, since they fix the columns; the ordered lines are then gathered into
 * one Bill per number, and the bills are written out as rows while the column sums and the grand
 * total build up. A failed read returns the failure in place of a partial grid.
 */
#include "engine/editions/school/fee_register.h"

#include "engine/base/money.h"
#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"

#include <QSqlQuery>

#include <map>

namespace lekha::school {

namespace {

struct Bill {
    qint64 number = 0;
    QDate date;
    QString name;
    // Always one longer than the heads, so a line of unknown head has a place before it is known
    // whether the column will be shown.
    std::vector<double> amounts;  // per head, OTHERS last
};

QString amountText(double amount)
{
    return money::plainText(money::r2(amount));
}

}  // namespace

QString feeRegisterDateText(const QDate& date)
{
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

db::Result<std::vector<QStringList>> feeRegisterGrid(const db::Books& books, const QDate& from,
                                                     const QDate& to)
{
    const db::Result<QStringList> readHeads = db::firstColumnTexts(
        "The fee names",
        QStringLiteral("SELECT FEENAME FROM %1 ORDER BY FEENAME").arg(books.table("FEEN")), {},
        books.db());
    if (!readHeads)
        return readHeads.failure();
    const QStringList& heads = *readHeads;
    // When two heads differ only in case, the first takes the amounts of both and the second's
    // column stays blank in the bill rows.
    std::map<QString, int> headAt;  // lower-cased name -> column of the head, first one wins
    for (int i = 0; i < heads.size(); ++i)
        headAt.emplace(heads[i].toLower(), i);

    std::vector<Bill> bills;
    bool others = false;
    // With an invalid date no bill is read, and the grid holds only the headings and the three
    // closing rows.
    if (from.isValid() && to.isValid()) {
        QSqlQuery q(books.db());
        q.setForwardOnly(true);
        QString error;
        if (!db::run(q,
                     QStringLiteral("SELECT BILL_NO, BlDATE, NAME, FEENAME, AMOUNT FROM %1 "
                                    "WHERE BlDATE BETWEEN ? AND ? ORDER BY BILL_NO, rowid")
                         .arg(books.table("NFEE")),
                     {from, to}, &error))
            return db::failureOf(QStringLiteral("The fee bills"), {error});
        while (q.next()) {
            const qint64 number = q.value(0).toLongLong();
            // Comparing with the last bill alone is enough because the query orders by BILL_NO;
            // without that order a bill would split into several rows. Date and name come from the
            // bill's first line.
            if (bills.empty() || bills.back().number != number)
                bills.push_back({number, q.value(1).toDate(), q.value(2).toString().trimmed(),
                                 std::vector<double>(heads.size() + 1, 0.0)});
            const auto at = headAt.find(q.value(3).toString().trimmed().toLower());
            const int column = at == headAt.end() ? int(heads.size()) : at->second;
            others = others || at == headAt.end();
            bills.back().amounts[column] += q.value(4).toDouble();
        }
        // Part of the bills would show part of the fees as the whole.
        if (!db::allRead(q, &error))
            return db::failureOf(QStringLiteral("The fee bills"), {error});
    }

    // Without a line of unknown head the extra slot is zero in every bill, so leaving it out loses
    // no amount.
    const int columns = int(heads.size()) + (others ? 1 : 0);
    std::vector<QStringList> grid;
    QStringList heading{QStringLiteral("SL"), QStringLiteral("DATE"), QStringLiteral("NAME"),
                        QStringLiteral("BILL NO")};
    for (const QString& h : heads)
        heading << h.left(6);
    if (others)
        heading << QString::fromLatin1(kOthersHead);
    heading << QStringLiteral("TOTAL");
    grid.push_back(heading);

    std::vector<double> sums(columns, 0.0);
    double grand = 0;
    auto emptyRow = [&](int serial) {
        // Four leading cells, the amount columns and the total: 3 heads with OTHERS give 4 columns
        // and 9 cells, the total at index 8.
        QStringList row(columns + 5);
        row[0] = QString::number(serial);
        return row;
    };
    for (const Bill& b : bills) {
        // The heading is row 0, so the grid's size before the push is the serial: 1 for the first
        // bill. After two bills the closing rows are numbered 3, 4 and 5.
        QStringList row = emptyRow(int(grid.size()));
        row[1] = years::shortDateText(b.date);
        row[2] = b.name;
        row[3] = QString::number(b.number);
        double total = 0;
        for (int c = 0; c < columns; ++c) {
            const double amount = b.amounts[c];
            // A zero stays blank in a bill's row, while the TOTAL row shows its zeros.
            if (amount != 0)
                row[4 + c] = amountText(amount);
            // Sums add the unrounded amounts; rounding happens only in amountText.
            sums[c] += amount;
            total += amount;
        }
        row[4 + columns] = amountText(total);
        grand += total;
        grid.push_back(row);
    }
    grid.push_back(emptyRow(int(grid.size())));
    QStringList totals = emptyRow(int(grid.size()));
    totals[1] = QStringLiteral("TOTAL");
    for (int c = 0; c < columns; ++c)
        totals[4 + c] = amountText(sums[c]);
    totals[4 + columns] = amountText(grand);
    grid.push_back(totals);
    QStringList end = emptyRow(int(grid.size()));
    end[1] = QStringLiteral("END");
    grid.push_back(end);
    return grid;
}

}  // namespace lekha::school
