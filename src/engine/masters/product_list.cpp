/*
 * Builds the headings, column widths and text rows of two grids over the SCHEEM table: one flat by
 * product name, one split by the groups in FEEN. Row texts start at grid column 1, so heading 4,
 * "OP_STOCK", stands over text 3 of a row. Each row builder either returns its whole list or a
 * failure; rows gathered before a database error are dropped.
 */
#include "engine/masters/product_list.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/masters/account_list.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace lekha::masters {

namespace {

// The mask "#,##,###.00": grouped by threes, two decimals, no digit before the point below a
// rupee.
QString maskedOrEmpty(const QVariant& v)
{
    // NULL leaves the cell blank, while a stored 0 still goes through the mask, so the two stay
    // distinct on the grid.
    return v.isNull() ? QString() : format::threesMaskText(v.toDouble());
}

}  // namespace

const QStringList& productListHeadings()
{
    static const QStringList headings = {
        QStringLiteral("SL"),         QStringLiteral("NAME"),     QStringLiteral("HSN CODE"),
        QStringLiteral("ALIAS/CODE"), QStringLiteral("OP_STOCK"), QStringLiteral("PRICE"),
        QStringLiteral("TAX"),
    };
    return headings;
}

const std::vector<int>& productListWidths()
{
    static const std::vector<int> widths = {500, 4000, 1500, 1500, 1500, 1500};
    return widths;
}

db::Result<std::vector<QStringList>> productItemRows(const db::Books& books)
{
    std::vector<QStringList> rows;
    QSqlQuery q(books.db());
    // Has to be set before the query runs; the loop only steps ahead with next().
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q, QStringLiteral("SELECT * FROM %1 ORDER BY SG_NAME").arg(books.table("SCHEEM")),
                 {}, &error))
        return db::failureOf(QStringLiteral("The products"), {error});
    while (q.next()) {
        // Looked up by column name because the SELECT takes every column. A column the table lacks
        // yields an invalid QVariant, which counts as null here and so gives a blank price or tax.
        const QSqlRecord r = q.record();
        const QVariant stock = r.value(QStringLiteral("OP_BAL"));
        rows.push_back({r.value(QStringLiteral("SG_NAME")).toString(),
                        r.value(QStringLiteral("DHSN")).toString(),
                        r.value(QStringLiteral("SG_CODE")).toString(),
                        money::plainText(stock.isNull() ? 0.0 : stock.toDouble()),
                        maskedOrEmpty(r.value(QStringLiteral("PRICE"))),
                        maskedOrEmpty(r.value(QStringLiteral("TAX")))});
    }
    // next() returns false at the end and on an error alike, so this check has to precede the
    // closing rows.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The products"), {error});
    rows.push_back(QStringList());
    rows.push_back(QStringList{QString::fromLatin1(kEndRow)});
    return rows;
}

const QStringList& productGroupListHeadings()
{
    static const QStringList headings = {
        QStringLiteral("SL"),
        QStringLiteral("NAME"),
        QStringLiteral("ALIAS/CODE"),
        QStringLiteral("PRICE"),
        QStringLiteral("GROUP"),
        QString(),
        QString(),
    };
    return headings;
}

const std::vector<int>& productGroupListWidths()
{
    static const std::vector<int> widths = {500, 4000, 1500, 1500, 1500};
    return widths;
}

db::Result<std::vector<QStringList>> productGroupRows(const db::Books& books)
{
    std::vector<QStringList> rows{QStringList()};
    // The group names are all in memory before the first product query, and their order fixes the
    // order of the blocks.
    const db::Result<QStringList> names = db::firstColumnTexts(
        "The product groups",
        QStringLiteral("SELECT FEENAME FROM %1 ORDER BY FN_CODE").arg(books.table("FEEN")), {},
        books.db());
    if (!names)
        return names.failure();

    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    // Products hang on a group by its name, not its code: one whose GR_NAME matches no listed
    // group appears nowhere in this list.
    const QString sql = QStringLiteral("SELECT SG_NAME, SG_CODE, PRICE FROM %1 WHERE GR_NAME = ?")
                            .arg(books.table("SCHEEM"));
    for (const QString& group : *names) {
        // The blank first text pushes the group's name to grid column 2. A group without products
        // still gets this row and its closing empty row.
        rows.push_back({QString(), group});
        // Keeps the number parsed from the code beside the finished texts, so sorting doesn't
        // parse it again at each comparison. Equal numbers stay in the order the query returned
        // them.
        struct Product {
            double order;
            QStringList cells;
        };
        std::vector<Product> products;
        if (!db::run(q, sql, {group}, &error))
            return db::failureOf(QStringLiteral("The products"), {error});
        while (q.next()) {
            const QString code = q.value(1).toString();
            products.push_back({shell::leadingNumber(code),
                                {q.value(0).toString(), code, maskedOrEmpty(q.value(2))}});
        }
        if (!db::allRead(q, &error))
            return db::failureOf(QStringLiteral("The products"), {error});
        // Codes are free text: "10" comes after "2", as their numbers do.
        std::stable_sort(products.begin(), products.end(),
                         [](const Product& a, const Product& b) { return a.order < b.order; });
        for (Product& p : products)
            rows.push_back(std::move(p.cells));
        rows.push_back(QStringList());
    }
    return rows;
}

}  // namespace lekha::masters
