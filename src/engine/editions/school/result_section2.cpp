/*
 * Reads and writes the second section's area names and indicators in RESULTM, and builds the names
 * of the boxes and columns for them. Loading and saving take their columns from the same two
 * functions, so place m - 1 of an array means the same column in both.
 */
#include "engine/editions/school/result_section2.h"

#include "engine/db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::school {

QString areaNameBox(int m)
{
    return m == 10 ? QStringLiteral("txtw10") : QStringLiteral("TXTW%1").arg(m);
}

QString areaIndicatorBox(int m)
{
    // Areas past 15 start again at item 1 with the second suffix: 15 is TXTW15_D1, 16 is TXTW1_D2.
    return m <= 15 ? QStringLiteral("TXTW%1_D1").arg(m) : QStringLiteral("TXTW%1_D2").arg(m - 15);
}

QString areaGradeBox(int m)
{
    // Area 25 is item 10's second grade (25 - 15 = 10), and its box name is in small letters,
    // outside the pattern; area 10 follows the pattern as TXTW10_G1.
    if (m == 25)
        return QStringLiteral("txtw10_g2");
    return m <= 15 ? QStringLiteral("TXTW%1_G1").arg(m) : QStringLiteral("TXTW%1_G2").arg(m - 15);
}

QString areaNameColumn(int m)
{
    return QStringLiteral("W%1").arg(m);
}

QString areaIndicatorColumn(int m)
{
    // Unlike the name column, which keeps the area's own number, this one folds: area 18 has its
    // name in W18 and its indicator in W3_D2.
    return m <= 15 ? QStringLiteral("W%1_D1").arg(m) : QStringLiteral("W%1_D2").arg(m - 15);
}

db::Result<std::optional<Section2Row>> loadSection2(const db::Books& books)
{
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> found = db::firstRow(q, QStringLiteral("SELECT * FROM RESULTM"));
    if (!found)
        return db::failureOf(QStringLiteral("The second section's areas"), found.failure());
    if (!*found)
        return std::optional<Section2Row>();
    const QSqlRecord rec = q.record();
    // A column the table lacks and a null value both give none, while a stored empty text stays a
    // text.
    auto value = [&](const QString& column) -> std::optional<QString> {
        const int i = rec.indexOf(column);
        if (i < 0 || q.value(i).isNull())
            return std::nullopt;
        return q.value(i).toString();
    };
    Section2Row row;
    for (int m = 1; m <= kSection2Areas; ++m) {
        row.names[m - 1] = value(areaNameColumn(m));
        row.indicators[m - 1] = value(areaIndicatorColumn(m));
    }
    return std::optional(std::move(row));
}

ResultSave saveSection2(const db::Books& books, const std::array<QString, kSection2Areas>& names,
                        const std::array<QString, kSection2Areas>& indicators)
{
    ResultSave result;
    QStringList sets;
    QVariantList values;
    for (int m = 1; m <= kSection2Areas; ++m) {
        // Each pass adds name then indicator to both lists, because the placeholders are filled by
        // position.
        sets << areaNameColumn(m) + QStringLiteral(" = ?")
             << areaIndicatorColumn(m) + QStringLiteral(" = ?");
        values << names[m - 1] << indicators[m - 1];
    }
    QSqlDatabase db = books.db();
    db::Transaction t(db);
    if (!t.ok()) {
        result.message = t.error();
        return result;
    }
    QSqlQuery q(db);
    QString error;
    // There is no WHERE: the texts go into every row of RESULTM, and loadSection2 reads the first.
    if (!db::run(q, QStringLiteral("UPDATE RESULTM SET %1").arg(sets.join(u", ")), values,
                 &error)) {
        result.message = error;
        return result;
    }
    if (!t.commit()) {
        result.message = t.error();
        return result;
    }
    // Set only after the commit, so the success text cannot go with a save that failed.
    result.saved = true;
    result.message = QString::fromLatin1(kDescriptionUpdated);
    return result;
}

}  // namespace lekha::school
// NOLINTEND(readability-identifier-naming)
