/*
 * Loads the grade ranges of FRMU as texts for editing and saves the edited rows back. A save
 * checks every filled row against the result's subjects and exams and against the rows before it,
 * and only when all pass replaces the whole table in one transaction. The first problem ends the
 * save with a message, before the table is touched.
 */
#include "engine/editions/school/grade_ranges.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/editions/school/result.h"

#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <optional>

namespace lekha::school {

namespace {

// Cells of spaces count as blank; such a row is skipped by the save and not stored.
bool blank(const GradeRangeRow& r)
{
    for (const QString* cell : {&r.subject, &r.exam, &r.from, &r.to, &r.grade})
        if (!cell->trimmed().isEmpty())
            return false;
    return true;
}

// A mark bound: a whole number the grading's marks can reach.
std::optional<int> boundOf(const QString& text)
{
    // Text that is no number, 7.5, -1 and 32768 all give nothing; the range test also keeps the
    // conversion to int within bounds.
    const auto n = shell::groupedNumber(text);
    if (!n || *n != std::floor(*n) || *n < 0 || *n > 32767)
        return std::nullopt;
    return int(*n);
}

struct Checked {
    QString subject, exam, grade;
    int from = 0, to = 0;
    int row = 0;  // 1-based, as the window numbers its rows
};

db::Failure rowProblem(int row, const QString& why)
{
    // The number is filled in first, so a percent sign in the reason, which can quote typed text,
    // is not taken for a place marker.
    return {QStringLiteral("ROW %1: %2").arg(row).arg(why)};
}

}  // namespace

db::Result<std::vector<GradeRangeRow>> loadGradeRanges(const db::Books& books)
{
    std::vector<GradeRangeRow> rows;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q, QStringLiteral("SELECT SUBJECT, EXAM, DCN1, DCN2, dgrade FROM FRMU "
                                   "ORDER BY SUBJECT, EXAM, DCN1"),
                 {}, &error))
        return db::failureOf(QStringLiteral("The grade ranges"), {error});
    auto number = [](const QVariant& v) {
        return v.isNull() ? QString() : money::plainText(v.toDouble());
    };
    while (q.next())
        rows.push_back({q.value(0).toString(), q.value(1).toString(), number(q.value(2)),
                        number(q.value(3)), q.value(4).toString()});
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The grade ranges"), {error});
    return rows;
}

db::Result<QString> saveGradeRanges(const db::Books& books, const std::vector<GradeRangeRow>& rows)
{
    const db::Result<Result> layout = resultLayout(books);
    if (!layout)
        return db::Failure{QStringLiteral("ERROR ") + layout.error()};
    // The row marked kResultEnd is left out, so its text is not accepted as a subject on that
    // account.
    QStringList subjects;
    for (const ResultRow& r : layout->rows)
        if (r.subject != QLatin1String(kResultEnd))
            subjects << r.subject;

    std::vector<Checked> ranges;
    for (int i = 0; i < int(rows.size()); ++i) {
        const GradeRangeRow& r = rows[i];
        if (blank(r))
            continue;
        // Counts blank rows too, so the message names the row as the window shows it: with row 2
        // blank, the next is still ROW 3.
        const int row = i + 1;
        // The grading compares names exactly, so a range must name them as the grid does.
        if (!subjects.contains(r.subject))
            return rowProblem(row, QStringLiteral("\"%1\" is no subject of the result").arg(r.subject));
        if (!layout->exams.contains(r.exam))
            return rowProblem(row, QStringLiteral("\"%1\" is no exam of the result").arg(r.exam));
        const auto from = boundOf(r.from);
        const auto to = boundOf(r.to);
        if (!from || !to)
            return rowProblem(row, QStringLiteral("the marks from and to are whole numbers from 0 to 32767"));
        if (*from > *to)
            return rowProblem(row, QStringLiteral("the marks from are above the marks to"));
        if (r.grade.trimmed().isEmpty())
            return rowProblem(row, QStringLiteral("the grade is blank"));
        // Both ends belong to a range, so 0 to 40 and 40 to 60 overlap at 40, while 0 to 39 and 40
        // to 60 do not. Only ranges of the same subject and exam are compared.
        for (const Checked& c : ranges)
            if (c.subject == r.subject && c.exam == r.exam && *from <= c.to && c.from <= *to)
                return rowProblem(row, QStringLiteral("the marks %1 to %2 overlap row %3 (%4 to %5)")
                                           .arg(*from).arg(*to).arg(c.row).arg(c.from).arg(c.to));
        // The grade is stored trimmed; subject and exam need no trimming, having matched the
        // layout exactly.
        ranges.push_back({r.subject, r.exam, r.grade.trimmed(), *from, *to, row});
    }

    const QString failed = QStringLiteral("ERROR :");
    // The delete and the inserts belong together: a failed insert returns before the commit, so
    // the emptied table is never committed without its new rows.
    db::Transaction tx(books.db());
    if (!tx.ok())
        return db::Failure{failed + tx.error()};
    QString error;
    // Removes all ranges, so saving only blank rows leaves the table empty.
    if (!db::exec(QStringLiteral("DELETE FROM FRMU"), {}, &error, books.db()))
        return db::Failure{failed + error};
    for (const Checked& c : ranges)
        if (!db::exec(QStringLiteral("INSERT INTO FRMU (SUBJECT, EXAM, DCN1, DCN2, dgrade) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {c.subject, c.exam, c.from, c.to, c.grade}, &error, books.db()))
            return db::Failure{failed + error};
    if (!tx.commit())
        return db::Failure{failed + tx.error()};
    return QString::fromLatin1(kGradeRangesSaved);
}

}  // namespace lekha::school
