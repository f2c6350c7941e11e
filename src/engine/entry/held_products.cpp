/*
 * Looks up each distinct non-empty name in SCHEEM, in row order, and stops at the first one
 * missing or at the first database error.
 */
#include "engine/entry/held_products.h"

#include "engine/db/rows.h"

#include <QSet>

namespace lekha::entry {

QString notInFile(const QString& master)
{
    return master + QStringLiteral(" IS NOT IN THIS DATA FILE");
}

namespace {

db::Result<bool> isProduct(db::Repeated& exact, db::Repeated& trimmed, const QString& name)
{
    for (db::Repeated* find : {&exact, &trimmed}) {
        db::Rows& r = find->with({name});
        const bool found = r.next();
        // next() is false on an error too; without this test a failed look-up would pass for a
        // missing product.
        if (!r.ok())
            return r.failure();
        if (found)
            return true;
    }
    return false;
}

}  // namespace

db::Result<std::optional<QString>> productNotHeld(const db::Books& books,
                                                  const std::vector<NamedRow>& rows)
{
    const QString table = books.table(QStringLiteral("SCHEEM"));
    db::Repeated exact(books.db(),
                       QStringLiteral("SELECT 1 FROM %1 WHERE SG_NAME = ? LIMIT 1").arg(table));
    // Run only when the exact compare misses: it lets "PEN" find a name stored as "PEN  ".
    db::Repeated trimmed(
        books.db(), QStringLiteral("SELECT 1 FROM %1 WHERE RTRIM(SG_NAME) = ? LIMIT 1").arg(table));
    QSet<QString> held;
    for (const NamedRow& r : rows) {
        if (r.name.isEmpty() || held.contains(r.name))
            continue;
        const db::Result<bool> product = isProduct(exact, trimmed, r.name);
        if (!product)
            return product.failure();
        if (!*product)
            return std::optional(QStringLiteral("ROW %1: ").arg(r.row) +
                                 notInFile(QStringLiteral("THE PRODUCT ") + r.name));
        // Only names found go in. With PEN, PEN, INK in rows 1 to 3 and INK absent, PEN is looked
        // up once and the refusal names row 3.
        held.insert(r.name);
    }
    return std::optional<QString>();
}

}  // namespace lekha::entry
