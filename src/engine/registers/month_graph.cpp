/*
 * Fills twelve month slots from one statement grouped by calendar month, then writes each month's
 * legend and the totals. Whether a product is given decides the table, the summed columns, the
 * bound values and the wording together, so a change to one of these has to be carried through the
 * others. The slots are labelled before the read, so a month without rows, or a failed read, still
 * has its label.
 */
#include "engine/registers/month_graph.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/signed_lines.h"

namespace lekha::registers {

namespace {

const char* const kMonthNames[] = {"January", "February", "March",     "April",
                                   "May",     "June",     "July",      "August",
                                   "September", "October", "November", "December"};

}  // namespace

MonthGraph monthGraph(const db::Books& books, bool purchase, const QDate& yearStart,
                      const QString& party, const QString& item)
{
    MonthGraph g;
    // A box counts as empty only when it holds nothing: one of blanks is a name no bill bears.
    const bool product = !item.isEmpty();
    if (!party.isEmpty() && product)
        g.title = QStringLiteral("PARTY : ") + party + QStringLiteral(" PRODUCT :  ") + item;
    else if (product)
        g.title = QStringLiteral("PRODUCT : ") + item;
    else if (!party.isEmpty())
        g.title = QStringLiteral("PARTY : ") + party;

    // Before a year is worked on there is no first day: the months run as the shop's year does.
    const QDate first = yearStart.isValid() ? QDate(yearStart.year(), yearStart.month(), 1)
                                            : QDate(2000, 4, 1);
    // Starting from the first of a month keeps addMonths from meeting a day that a shorter month
    // lacks.
    for (int i = 0; i < 12; ++i)
        g.months[size_t(i)].label =
            QString::fromLatin1(kMonthNames[first.addMonths(i).month() - 1]);

    const entry::DocKind& kind = purchase ? entry::kPurchaseKind : entry::kSaleKind;
    const QString table = product ? books::signedLines(books, kind)
                                  : books.table(QString::fromLatin1(entry::kindHeaderTable(kind)));
    // The NULL fills the third column when there is no product, so both modes read their figures
    // at the same positions.
    const QString sums = product ? QStringLiteral("SUM(SIGNED_QTY), SUM(SIGNED_AMOUNT)")
                                 : QStringLiteral("SUM(NET_AMOUNT), NULL");
    // The year's table is the only bound: a bill in it dated in another calendar year counts
    // in its calendar month.
    db::Rows r(books.db(),
               QStringLiteral("SELECT CAST(substr(BILL_DT, 6, 2) AS INTEGER), %1 FROM %2 "
                              "WHERE BILL_DT IS NOT NULL "
                              "AND (COALESCE(?, '') = '' OR WT_NAME = ?) %3 GROUP BY 1")
                   .arg(sums, table, product ? QStringLiteral("AND ITEM = ?") : QString()),
               product ? QVariantList{party, party, item} : QVariantList{party, party});
    double quantity = 0, amount = 0;
    while (r.next()) {
        const int month = int(r.real(0));
        // Without this test an unreadable month would land in another's slot: 0 with an April
        // start gives (0 - 4 + 12) % 12 = 8, December.
        if (month < 1 || month > 12)
            continue;
        // Slots count from the year's first month: with an April start, April is 0 and January is
        // (1 - 4 + 12) % 12 = 9.
        const int i = (month - first.month() + 12) % 12;
        MonthGraph::Month& m = g.months[size_t(i)];
        // A sum over nothing but NULLs is NULL and leaves the month without a value, which is not
        // the same as a sum of 0.
        if (!r.isNull(1)) {
            m.value = r.real(1);
            (product ? quantity : amount) += *m.value;
        }
        if (product && !r.isNull(2)) {
            m.amount = r.real(2);
            amount += *m.amount;
        }
    }
    if (!r.ok()) {
        g.error = r.error();
        return g;
    }
    for (MonthGraph::Month& m : g.months) {
        m.legend = m.label;
        // Only the label stands for a month without a plotted figure.
        if (!m.value)
            continue;
        if (product)
            m.legend += QStringLiteral("  Qty. ") + format::amountText(*m.value) +
                        QStringLiteral(" Amount  Rs.") + format::amountText(m.amount.value_or(0)) +
                        QStringLiteral("/=");
        else
            m.legend += QStringLiteral(" Amount  Rs.") + format::amountText(*m.value) +
                        QStringLiteral("/=");
    }
    // Without a product nothing is added to `quantity`, so this text stays empty in the bill
    // modes.
    if (quantity > 0)
        g.totalQuantity = QStringLiteral("TOTAL QTY. = ") + format::amountText(quantity);
    if (amount > 0)
        g.totalAmount = QStringLiteral("TOTAL AMOUNT = Rs.") + format::amountText(amount);
    return g;
}

}  // namespace lekha::registers
