/*
 * Reads and replaces the fee heads kept for each course, and offers them to fee bills. The course
 * fee window's functions (loadCourseFees, saveCourseFees and the fee name lookups) go through
 * structureTable to the template year, while proposedFeeLines, feeHeadNames and feeHeadOf read
 * FEED of the year being worked in. Heads have no order column: saveCourseFees inserts them in
 * grid order and the readers sort by rowid to get that order back. Typed amounts pass through
 * amountOf wherever they are judged, added up or stored, so these agree on a cell's value. Reads
 * return a failure apart from an empty or missing result.
 */
#include "engine/editions/school/course_fees.h"

#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/db/schema.h"

#include <QSqlQuery>

namespace lekha::school {

namespace {

// A grouped amount ("1,500") is read whole; any other text by the number it begins with.
double amountOf(const QString& text)
{
    // A negative amount or a text with no number counts as 0, so it can never lower a total.
    const double amount = shell::typedFigure(text);
    return amount > 0 ? amount : 0;
}

// The fee structure is kept once, in the template year's fee names and heads, whatever year
// is being worked in.
QString structureTable(const char* base)
{
    return db::yt(QString::fromLatin1(base), db::kTemplateYear);
}

QString blankAsSpace(const QString& text)
{
    // Only a text of no characters is replaced; one made of spaces is returned as it is.
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

db::Result<std::optional<QString>> stored(const db::Books& books, const QString& what,
                                          const QString& sql, const QString& name)
{
    // The text returned is the one in the table, not the one asked for. A successful result
    // holding no text means no such name, while a failed read comes back under the heading in
    // `what`.
    const db::Result<std::optional<QString>> found = db::firstText(sql, {name}, books.db());
    if (!found)
        return db::failureOf(what, found.failure());
    return *found;
}

}  // namespace

QString feeAmountProblem(const QString& text)
{
    return shell::paiseAmountProblem(QStringLiteral("AMOUNT"), text);
}

bool feeRowUsed(const FeeRow& row)
{
    // Cells are trimmed first, so a row holding only spaces still counts as unused and is passed
    // over by the save.
    for (const QString* cell : {&row.feeName, &row.oldNew, &row.amount, &row.mode, &row.category})
        if (!cell->trimmed().isEmpty())
            return true;
    return false;
}

bool feeRowComplete(const FeeRow& row)
{
    // A fee name and an O or N mark are not enough by themselves: with no amount, mode or category
    // the row is used but incomplete, and the save refuses it.
    return amountOf(row.amount) > 0 || !row.mode.isEmpty() || !row.category.isEmpty();
}

double courseFeeTotal(const std::vector<FeeRow>& rows)
{
    double total = 0;
    // Rows of "1,500", an empty cell and "250" give 1750. Text that the save would refuse still
    // adds the number it begins with, so a total is not proof that the rows can be saved.
    for (const FeeRow& row : rows)
        total += amountOf(row.amount);
    return total;
}

db::Result<QStringList> courseNames(const db::Books& books)
{
    // TBL is named without a year, so the same courses are listed in every year.
    return db::firstColumnTexts("The courses",
                                QStringLiteral("SELECT TBL_NAME FROM TBL ORDER BY TBL_NAME"), {},
                                books.db());
}

db::Result<QStringList> feeNames(const db::Books& books)
{
    return db::firstColumnTexts(
        "The fee names",
        QStringLiteral("SELECT FEENAME FROM %1 ORDER BY FEENAME").arg(structureTable("FEEN")), {},
        books.db());
}

db::Result<QStringList> feeCategoryNames(const db::Books& books)
{
    // Unlike the fee names, the categories come from the books' own year.
    return db::firstColumnTexts(
        "The fee categories",
        QStringLiteral("SELECT FC_NAME FROM %1 ORDER BY FC_NAME").arg(books.table("FCAT")), {},
        books.db());
}

db::Result<std::optional<QString>> findFeeName(const db::Books& books, const QString& name)
{
    return stored(
        books, QStringLiteral("The fee names"),
        QStringLiteral("SELECT FEENAME FROM %1 WHERE FEENAME = ?").arg(structureTable("FEEN")),
        name);
}

db::Result<std::optional<QString>> findFeeCategory(const db::Books& books, const QString& name)
{
    return stored(
        books, QStringLiteral("The fee categories"),
        QStringLiteral("SELECT FC_NAME FROM %1 WHERE FC_NAME = ?").arg(books.table("FCAT")), name);
}

db::Result<QStringList> casteCategoryNames(const db::Books& books)
{
    return db::firstColumnTexts(
        "The caste categories",
        QStringLiteral("SELECT CC_NAME FROM %1 ORDER BY CC_NAME").arg(books.table("CCAT")), {},
        books.db());
}

db::Result<std::optional<QString>> findCourse(const db::Books& books, const QString& name)
{
    return stored(books, QStringLiteral("The courses"),
                  QStringLiteral("SELECT TBL_NAME FROM TBL WHERE TBL_NAME = ?"), name);
}

db::Result<std::optional<QString>> findCasteCategory(const db::Books& books, const QString& name)
{
    return stored(
        books, QStringLiteral("The caste categories"),
        QStringLiteral("SELECT CC_NAME FROM %1 WHERE CC_NAME = ?").arg(books.table("CCAT")), name);
}

db::Result<std::vector<FeeRow>> loadCourseFees(const db::Books& books, const QString& course)
{
    std::vector<FeeRow> rows;
    QSqlQuery q(books.db());
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT FEENAME, FP, AMOUNT, FEEREM, FEECATEG FROM %1 "
                                "WHERE CCODE = ? ORDER BY rowid")
                     .arg(structureTable("FEED")),
                 {course}, &error))
        return db::failureOf(QStringLiteral("The course's heads"), {error});
    // Reading stops once the 599 rows of the grid are filled.
    while (q.next() && static_cast<int>(rows.size()) < kFeeRows) {
        // Fifteen significant digits keep a large amount in plain figures: 1234567.5 stays
        // "1234567.5", where the default six digits would give "1.23457e+06". Whole amounts get no
        // decimals, so 1500 becomes "1500".
        rows.push_back({q.value(0).toString(), q.value(1).toString(),
                        QString::number(q.value(2).toDouble(), 'g', 15), q.value(3).toString(),
                        q.value(4).toString()});
    }
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The course's heads"), {error});
    return rows;
}

db::Result<void> saveCourseFees(const db::Books& books, const QString& course,
                                const std::vector<FeeRow>& rows)
{
    if (course.isEmpty())
        return db::Failure{QString::fromLatin1(kCourseBlank)};
    // These point into the caller's rows, which stay unchanged for the whole call, so no row is
    // copied.
    std::vector<const FeeRow*> written;
    bool emptyAbove = false;
    for (std::size_t i = 0; i < rows.size() && i < std::size_t{kFeeRows}; ++i) {
        if (!feeRowUsed(rows[i])) {
            emptyAbove = true;
            continue;
        }
        // A head may go without a fee name (stored as a blank), but not below an empty row:
        // the grid takes a fee name only under another, so nothing there belongs to the course.
        const bool nameless = rows[i].feeName.trimmed().isEmpty();
        // A nameless row with 500 is accepted in row 2 under a filled row 1, but refused in row 3
        // when row 2 is empty. A named row below a gap is written, and the gap is gone when the
        // course is loaded again. Rows are reported by their number in the grid, counted from 1
        // with the empty ones included.
        if (!feeRowComplete(rows[i]) || (nameless && emptyAbove))
            return db::Failure{QString::fromLatin1(kFeeRowIncomplete) + QString::number(i + 1)};
        // This check is needed after the one above, which goes by the number a text begins with:
        // "12 days" counts there as 12 and is refused only here.
        if (const QString problem = feeAmountProblem(rows[i].amount); !problem.isEmpty())
            return db::Failure{QStringLiteral("ROW %1: %2").arg(i + 1).arg(problem)};
        written.push_back(&rows[i]);
    }

    // Opened only after every row has passed, so a refusal never touches the database. The delete
    // and the inserts share it so that a failed insert cannot leave the course with part of its
    // heads.
    db::Transaction t(books.db());
    if (!t.ok())
        return db::Failure{t.error()};
    const QString feed = structureTable("FEED");
    QSqlQuery q(books.db());
    QString error;
    // This runs even when no row is to be written, so saving an empty grid removes all the
    // course's heads.
    if (!db::run(q, QStringLiteral("DELETE FROM %1 WHERE CCODE = ?").arg(feed), {course}, &error))
        return db::Failure{error};
    // The order of these inserts becomes the rowid order that every reader of the heads sorts by.
    for (const FeeRow* row : written) {
        // The mark is stored without outer spaces, or as one space when blank. The readers compare
        // TRIM(FP), so a head with a blank mark is found by asking for an empty one.
        const QVariantList values = {
            blankAsSpace(row->feeName),
            course,
            blankAsSpace(row->oldNew.trimmed()),
            amountOf(row->amount),
            row->mode.isEmpty() ? QStringLiteral(" ") : row->mode.trimmed(),
            blankAsSpace(row->category)};
        if (!db::run(q,
                     QStringLiteral("INSERT INTO %1 (FEENAME, CCODE, FP, AMOUNT, FEEREM, FEECATEG) "
                                    "VALUES (?, ?, ?, ?, ?, ?)")
                         .arg(feed),
                     values, &error))
            return db::Failure{error};
    }
    if (!t.commit())
        return db::Failure{t.error()};
    return {};
}

db::Result<std::vector<entry::FeeLine>> proposedFeeLines(const db::Books& books,
                                                         const QString& course,
                                                         const QString& oldNew, const QDate& from)
{
    std::vector<entry::FeeLine> lines;
    QSqlQuery q(books.db());
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT FEENAME, AMOUNT, FEEREM FROM %1 "
                                "WHERE CCODE = ? AND TRIM(FP) = ? ORDER BY rowid")
                     .arg(books.table("FEED")),
                 {course, oldNew.trimmed()}, &error))
        return db::failureOf(QStringLiteral("The course fees"), {error});
    while (q.next()) {
        entry::FeeLine line;
        line.feeName = q.value(0).toString();
        line.fee = q.value(1).toDouble();
        line.fm = q.value(2).toString();
        // The months must be known first, as both the end date and the total are worked out from
        // them. A head with "Y" gets 12 months and any other gets 1.
        const int months = entry::feeMonthsOf(line.fm);
        line.months = months;
        line.from = from;
        line.to = entry::feePeriodEnd(from, months);
        line.total = entry::feeLineTotal(line.fee, months, line.fm);
        lines.push_back(line);
    }
    // A read that broke off returns the failure rather than the lines gathered so far, which would
    // bill the student for only some of the heads.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The course fees"), {error});
    return lines;
}

db::Result<QStringList> feeHeadNames(const db::Books& books, const QString& course,
                                     const QString& oldNew)
{
    const db::Result<QStringList> read = db::firstColumnTexts(
        "The course fees",
        QStringLiteral("SELECT FEENAME FROM %1 WHERE CCODE = ? AND TRIM(FP) = ? ORDER BY rowid")
            .arg(books.table("FEED")),
        {course, oldNew.trimmed()}, books.db());
    if (!read)
        return read.failure();
    QStringList names;
    // Done here rather than in the query so that each name keeps the place of its first head:
    // TUITION, BUS, TUITION gives TUITION, BUS. Letter case counts, so "Bus" and "BUS" are both
    // listed.
    for (const QString& name : *read)
        if (!names.contains(name))
            names << name;
    return names;
}

db::Result<std::optional<FeeHead>> feeHeadOf(const db::Books& books, const QString& course,
                                             const QString& oldNew, const QString& name)
{
    QSqlQuery q(books.db());
    // When a course has several heads of one name for the mark, the first stored is taken, the
    // same one that gives the name its place in feeHeadNames. The name is bound untrimmed, so it
    // must be passed just as the list shows it.
    const db::Result<bool> found =
        db::firstRow(q,
                     QStringLiteral("SELECT FEENAME, AMOUNT, FEEREM FROM %1 WHERE FEENAME = ? AND "
                                    "CCODE = ? AND TRIM(FP) = ? ORDER BY rowid LIMIT 1")
                         .arg(books.table("FEED")),
                     {name, course, oldNew.trimmed()});
    if (!found)
        return db::failureOf(QStringLiteral("The course fees"), found.failure());
    // A missing head is a successful result with nothing in it, which lets the caller tell it from
    // a failed read.
    if (!*found)
        return std::optional<FeeHead>();
    return std::optional(
        FeeHead{q.value(0).toString(), q.value(1).toDouble(), q.value(2).toString()});
}

}  // namespace lekha::school
