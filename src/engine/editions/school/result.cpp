/*
 * Builds a student's marks grid from the year's tables, totals and grades it in memory, and stores
 * it again in one transaction. resultLayout makes the empty grid, loadResult fills it by row
 * position, the total and grade functions change its cells in place, and saveResult checks the
 * boxes and replaces the stored rows. Totalling and grading touch no database: they work with
 * bands that gradeBands read beforehand. The loops rely on marks standing in odd columns with the
 * grade one column to the right. A read that breaks off part way is returned as a failure, so a
 * partial grid is not taken for a full one.
 */
#include "engine/editions/school/result.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"

#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::school {

namespace {

const QString kSpace = QStringLiteral(" ");

// Only a text of no characters is changed, and a second pass changes nothing more, so a cell
// recalled as one space is saved as the same space.
QString spaceIfEmpty(const QString& text)
{
    return text.isEmpty() ? kSpace : text;
}

// Blanks around the word are ignored but case counts: "END " ends the subjects, "End" does not.
// saveResult and savedCardLines share this test, which keeps the stored rows and the card lines to
// the same subjects.
bool endsSubjects(const QString& subject)
{
    return subject.trimmed() == QLatin1String(kResultEnd);
}

QString sumText(double sum)
{
    return money::plainText(sum);
}

QString resultAColumn(int item, const char* kind, int n)
{
    return QStringLiteral("W%1_%2%3").arg(item).arg(QLatin1String(kind)).arg(n);
}

// The sixty texts of the second section, in the table's order after ADNO.
QStringList resultAColumns()
{
    // The kind is the outer loop, so the order is W1_G1, W1_G2, W2_G1 up to W15_G2, then W1_D1 to
    // W15_D2: 2 x 15 x 2 = 60. The select, the recalled texts and the insert are matched by
    // position alone, so they must all take their order from here.
    QStringList names;
    for (const char* kind : {"G", "D"})
        for (int item = 1; item <= 15; ++item)
            for (int n = 1; n <= 2; ++n)
                names << resultAColumn(item, kind, n);
    return names;
}

// The student's RESULTA texts, each empty where none is stored; none when the read fails.
db::Result<QStringList> storedSection2(const db::Books& books, const QString& adno)
{
    const QStringList second = resultAColumns();
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    const db::Result<bool> found = db::firstRow(
        q, QStringLiteral("SELECT %1 FROM RESULTA WHERE ADNO = ?").arg(second.join(u", ")), {adno});
    if (!found)
        return db::failureOf(QStringLiteral("The second section"), found.failure());
    QStringList texts;
    // A student without a row still gets sixty empty texts, so the list has the length saveResult
    // asks for before it reuses one. *found is tested first because without a row there is no
    // value to read.
    for (int i = 0; i < second.size(); ++i)
        texts << (*found && !q.value(i).isNull() ? q.value(i).toString() : QString());
    return texts;
}

}  // namespace

std::optional<double> markOf(const QString& text)
{
    // The total functions read "AB" as 0, so the pattern decides first whether there is a mark at
    // all. After blanks and one optional sign it wants a digit, or a point and a digit: "45 x",
    // "-3" and ".5" are marks, "AB", "+" and "." are none, and a typed 0 stays a mark.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d|\\.\\d)"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return shell::leadingNumber(text);
}

QString Result::exam(int markCol) const
{
    // Whole division gives a mark column and its grade column the same exam: (7 + 1) / 2 and (8 +
    // 1) / 2 are both 4. Column 19 gives 10, past the nine exams kept in this list, so it has no
    // exam to grade by even when it has a heading.
    const int k = (markCol + 1) / 2;
    return k >= 1 && k <= exams.size() ? exams[k - 1] : QString();
}

QString Result::heading(int col) const
{
    const int k = (col + 1) / 2;
    // Checked before the "GR." case, so a grade column without an exam gets no heading either.
    if (k < 1 || k > exams.size() + laterExams.size())
        return {};
    if (col % 2 == 0)
        return QStringLiteral("GR.");
    // The later exams carry the count on: with nine in exams, column 19 gives k = 10 and so
    // laterExams[0].
    return k <= exams.size() ? exams[k - 1] : laterExams[k - exams.size() - 1];
}

db::Result<Result> resultLayout(const db::Books& books)
{
    Result r;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    // Subjects or exams read in part would put stored marks under other rows and columns.
    if (!db::run(q,
                 QStringLiteral("SELECT SU_NAME FROM %1 ORDER BY SU_NO").arg(books.table("SUBM")),
                 {}, &error))
        return db::failureOf(QStringLiteral("The subjects"), {error});
    // One place is held back for the "END" row: at most 103 subjects are read, and the grid stays
    // within its 104 rows.
    while (q.next() && int(r.rows.size()) < kResultRows - 1)
        r.rows.push_back({q.value(0).toString(), {}});
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The subjects"), {error});
    r.rows.push_back({QString::fromLatin1(kResultEnd), {}});
    if (!db::run(q, QStringLiteral("SELECT * FROM WTM ORDER BY WT_NO"), {}, &error))
        return db::failureOf(QStringLiteral("The exams"), {error});
    // Columns are looked up by name because dmarks may be absent. Its index is then -1 and an
    // empty text is added instead, which keeps maxMarks as long as exams.
    const int name = q.record().indexOf(QStringLiteral("WT_NAME"));
    const int marks = q.record().indexOf(QStringLiteral("dmarks"));
    // Exam k heads column 2k - 1 of the 21 after the subject.
    while (q.next() && r.exams.size() + r.laterExams.size() < (kGridColumns + 1) / 2) {
        // The limit above is (21 + 1) / 2 = 11 exams: the first nine can be saved, the tenth and
        // eleventh only head columns 19 and 21.
        if (r.exams.size() < kResultColumns / 2) {
            r.exams << q.value(name).toString();
            r.maxMarks << (marks < 0 ? QString() : q.value(marks).toString());
        } else {
            r.laterExams << q.value(name).toString();
        }
    }
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The exams"), {error});
    return r;
}

void totalRow(Result& r, int row, int a, int b, int c, int into)
{
    // Rows count from 1, as in the grid, where row 0 is the heading. A row not yet in the list is
    // ignored, not added.
    if (row < 1 || row > int(r.rows.size()))
        return;
    ResultRow& line = r.rows[row - 1];
    // A text without a number counts as 0, so an absence does not spoil the total: 20, "AB" and
    // 15.5 give 35.5.
    const double sum = shell::leadingNumber(line.cell(a)) + shell::leadingNumber(line.cell(b)) +
                       shell::leadingNumber(line.cell(c));
    if (sum > 0)
        line.cell(into) = sumText(sum);
}

// Takes the part totals as they stand, so totalA and totalB must have run for the rows first. With
// 35 in column 7 and 40 in column 15, column 17 gets 75.
void totalAB(Result& r)
{
    for (ResultRow& line : r.rows) {
        const double sum = shell::leadingNumber(line.cell(7)) + shell::leadingNumber(line.cell(15));
        if (sum > 0)
            line.cell(17) = sumText(sum);
    }
}

void totalsIntoTotalRow(Result& r)
{
    std::array<double, kResultColumns / 2> sums{};
    // One pass with running sums: a "TOTAL" row gets what stands above it, and subjects below it
    // do not count towards it. The sums are not reset, and a "TOTAL" row is not itself added, so a
    // second one would hold the subjects above both. Index k stands for column 2k + 1, so 0 is
    // column 1 and 8 is column 17.
    for (ResultRow& line : r.rows) {
        if (line.subject != QLatin1String(kResultTotal)) {
            for (int k = 0; k < int(sums.size()); ++k)
                sums[k] += shell::leadingNumber(line.cell(2 * k + 1));
            continue;
        }
        for (int k = 0; k < int(sums.size()); ++k)
            if (sums[k] > 0)
                line.cell(2 * k + 1) = sumText(sums[k]);
    }
}

db::Result<std::vector<GradeBand>> gradeBands(const db::Books& books)
{
    std::vector<GradeBand> bands;
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT SUBJECT, EXAM, DCN1, DCN2, dgrade FROM FRMU "
                                "ORDER BY SUBJECT"),
                 {}, &error))
        return db::failureOf(QStringLiteral("The grade ranges"), {error});
    // A bound that is null or no number becomes none, and bandOf then passes over the band. Read
    // as 0, it would wrongly take in low marks.
    auto number = [](const QVariant& v) -> std::optional<double> {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return v.isNull() || !ok ? std::nullopt : std::optional<double>(d);
    };
    while (q.next()) {
        GradeBand b;
        b.subject = q.value(0).toString();
        b.exam = q.value(1).toString();
        b.low = number(q.value(2));
        b.high = number(q.value(3));
        // A null grade stays none, apart from an empty text: gradeColumn leaves the cell alone for
        // the first and writes the second.
        if (!q.value(4).isNull())
            b.grade = q.value(4).toString();
        if (!q.value(0).isNull() && !q.value(1).isNull())
            bands.push_back(b);
    }
    // Part of the bands would grade by ranges that are not all of them.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The grade ranges"), {error});
    return bands;
}

// The pointer returned leads into bands, so it holds only while that vector exists and is not
// changed.
const GradeBand* bandOf(const std::vector<GradeBand>& bands, const QString& subject,
                        const QString& exam, double mark)
{
    // Marks are no money: a half goes to the even mark (32.5 is 32, 33.5 is 34).
    const double m = shell::roundHalfEven(mark);
    for (const GradeBand& b : bands) {
        // Exact: the data file compares names without regard to case, the bands do not.
        if (b.subject != subject || b.exam != exam || !b.low || !b.high)
            continue;
        // Rounding beforehand closes the gap between whole ranges: with 0 to 32 and 33 to 100, a
        // mark of 32.6 becomes 33 and falls in the second.
        if (m >= *b.low && m <= *b.high)
            return &b;
    }
    return nullptr;
}

QStringList gradeColumn(Result& r, const std::vector<GradeBand>& bands, int markCol,
                        bool totalRowOnly)
{
    QStringList messages;
    const QString exam = r.exam(markCol);
    for (ResultRow& line : r.rows) {
        // Skipped before the mark is read, so that an empty subject row cannot end a walk that is
        // only looking for "TOTAL".
        if (totalRowOnly && line.subject != QLatin1String(kResultTotal))
            continue;
        // The "END" row, a subject without marks in this part or a 0 ends the walk; the rows
        // from there on keep the grades they had.
        const double mark = shell::roundHalfEven(shell::leadingNumber(line.cell(markCol)));
        // The test is on the rounded mark: 0.5 goes to the even 0 and ends the walk, 0.6 becomes 1
        // and is graded.
        if (mark < 1)
            break;
        QString& grade = line.cell(markCol + 1);
        // On a "TOTAL" row the subject looked up is "TOTAL" itself, so its grade comes from ranges
        // entered under that name.
        if (const GradeBand* b = bandOf(bands, line.subject, exam, mark)) {
            if (b->grade)
                grade = *b->grade;
        } else {
            grade.clear();
            messages << QString::fromLatin1(kGradeNotFound);
        }
    }
    return messages;
}

QStringList generateTotalA(Result& r, const std::vector<GradeBand>& bands)
{
    // Grades column 7 as it stands; the rows' part totals must be there already. If the walk
    // reaches the "TOTAL" row, it is graded on its earlier sum here, and again below on the new
    // one.
    QStringList said = gradeColumn(r, bands, 7, false);
    // Must come before the loop, which grades the "TOTAL" row on these sums.
    totalsIntoTotalRow(r);
    for (int col : {1, 3, 5, 7})
        said << gradeColumn(r, bands, col, true);
    return said;
}

// Same order as for part A, on columns 9 to 15. The sums are renewed for all nine mark columns,
// but only those of this part are graded.
QStringList generateTotalB(Result& r, const std::vector<GradeBand>& bands)
{
    QStringList said = gradeColumn(r, bands, 15, false);
    totalsIntoTotalRow(r);
    for (int col : {9, 11, 13, 15})
        said << gradeColumn(r, bands, col, true);
    return said;
}

QStringList generateTotalAB(Result& r, const std::vector<GradeBand>& bands)
{
    // Column 17 is filled here first because entering a mark in the grid renews only the part
    // totals in 7 and 15.
    totalAB(r);
    QStringList said = gradeColumn(r, bands, 17, false);
    totalsIntoTotalRow(r);
    said << gradeColumn(r, bands, 17, true);
    return said;
}

StudentCheck checkResult(Result& r)
{
    StudentCheck check;
    auto warn = [&](const char* text, const char* box) {
        check.warnings.push_back({QString::fromLatin1(text), box});
        check.ready = false;
    };
    if (r.ADNO.isEmpty())
        warn(kAdmissionNoBlank, "TXTCODE");
    if (r.ADATE.isEmpty())
        warn(kAdmissionDateBlank, "TXTDTA");
    // Filled in the caller's Result even when a warning has already been given, so a refused check
    // still changes these boxes.
    for (QString* box : {&r.CLASSP, &r.DAL_ADNO, &r.DAD_TY, &r.DBIRTH})
        *box = spaceIfEmpty(*box);
    if (r.CLASS.isEmpty())
        warn(kPresentClassBlank, "txtclp");
    if (r.SECTION.isEmpty())
        warn(kSectionBlank, "TXTSECTION");
    // Judged by its leading number, the same value saveResult stores: "12A" passes as 12, while
    // "0" and "AB" are refused.
    if (shell::leadingNumber(r.ROLL) <= 0)
        warn(kRollBlank, "TXTROLL");
    r.DSEX = spaceIfEmpty(r.DSEX);
    if (r.NAME.isEmpty())
        warn(kStudentNameBlank, "txtname");
    r.FNAME = spaceIfEmpty(r.FNAME);
    r.MNAME = spaceIfEmpty(r.MNAME);
    return check;
}

// Works on its own copy of the result, so the spaces put in for empty boxes and terms reach the
// tables but not the caller's object.
ResultSave saveResult(const db::Books& books, Result r)
{
    ResultSave result;
    const StudentCheck check = checkResult(r);
    if (!check.ready) {
        result.message = check.warnings.front().text;
        return result;
    }
    for (QString& term : r.terms)
        term = spaceIfEmpty(term);

    QSqlDatabase db = books.db();
    // The returns from here to the commit rely on this transaction to leave the stored rows as
    // they were.
    db::Transaction t(db);
    if (!t.ok()) {
        result.message = t.error();
        return result;
    }
    QSqlQuery q(db);
    QString error;
    const QStringList second = resultAColumns();
    // The second section's texts are its own window's: a result save keeps them.
    QVariantList kept;
    // Recalled texts are used only for the student they were read for and only at full length.
    // Otherwise a changed admission number would write one student's texts under another.
    if (r.section2Adno == r.ADNO && r.section2.size() == second.size()) {
        for (const QString& text : r.section2)
            kept << text;
    } else {
        // Has to be read before the deletes below, which remove this very row.
        const db::Result<QStringList> stored = storedSection2(books, r.ADNO);
        if (!stored) {
            result.message = stored.error();
            return result;
        }
        for (const QString& text : *stored)
            kept << text;
    }

    // Deleting first leaves no old rows behind when the grid now has fewer subjects than at the
    // last save.
    bool ok = db::run(q, QStringLiteral("DELETE FROM RESULT WHERE ADNO = ?"), {r.ADNO}, &error) &&
              db::run(q, QStringLiteral("DELETE FROM RESULTA WHERE ADNO = ?"), {r.ADNO}, &error);
    QStringList marks;
    for (int k = 1; k <= kResultColumns / 2; ++k)
        marks << QStringLiteral("EXAM%1").arg(k) << QStringLiteral("GRADE%1").arg(k);
    // Forty values: 9 up to SL, 18 marks and grades, 5 further boxes and 8 terms. The values below
    // are appended in exactly this order, so a new column needs its place in both and a higher
    // count.
    const QString insert =
        QStringLiteral("INSERT INTO RESULT (ADNO, ADATE, ROLL, CLASS, SECTION, NAME, FNAME, MNAME, "
                       "SL, %1, CLASSP, DAL_ADNO, DAD_TY, DBIRTH, DSEX, hwk, hatn, hg1, hr1, awk, "
                       "aatn, ag1, ar1) VALUES (%2)")
            .arg(marks.join(u", "), QStringList(40, QStringLiteral("?")).join(u", "));
    for (int i = 0; ok && i < int(r.rows.size()); ++i) {
        const ResultRow& line = r.rows[i];
        if (endsSubjects(line.subject))
            break;
        // The boxes and terms are repeated on each subject's row. SL is the row's place from 1
        // without gaps, and loadResult puts the marks back by that order.
        QVariantList values{r.ADNO,  r.ADATE, shell::leadingNumber(r.ROLL), r.CLASS, r.SECTION,
                            r.NAME,  r.FNAME, r.MNAME, i + 1};
        for (const QString& cell : line.cells)
            values << spaceIfEmpty(cell);
        values << r.CLASSP << r.DAL_ADNO << r.DAD_TY << r.DBIRTH << r.DSEX;
        for (const QString& term : r.terms)
            values << term;
        ok = db::run(q, insert, values, &error);
    }
    if (ok) {
        // The admission number and the sixty kept texts make the 61 values.
        QVariantList values{r.ADNO};
        values << kept;
        ok = db::run(q,
                     QStringLiteral("INSERT INTO RESULTA (ADNO, %1) VALUES (%2)")
                         .arg(second.join(u", "), QStringList(61, QStringLiteral("?")).join(u", ")),
                     values, &error);
    }
    // The commit is tried only when the statements went through, so ok also tells whose error to
    // show.
    if (!ok || !t.commit()) {
        result.message = ok ? t.error() : error;
        return result;
    }
    result.saved = true;
    result.message = QString::fromLatin1(kResultSaved);
    return result;
}

db::Result<std::optional<Result>> loadResult(const db::Books& books, const QString& adno)
{
    db::Result<Result> layout = resultLayout(books);
    if (!layout)
        return layout.failure();
    Result r = std::move(*layout);
    QSqlQuery q(books.db());
    q.setForwardOnly(true);
    QString error;
    if (!db::run(q, QStringLiteral("SELECT * FROM RESULT WHERE ADNO = ? ORDER BY SL"), {adno},
                 &error))
        return db::failureOf(QStringLiteral("The marks"), {error});
    bool found = false;
    int k = 0;  // the grid row of the saved row, counted in SL order
    while (q.next()) {
        const QSqlRecord rec = q.record();
        auto text = [&](const char* column) { return q.value(rec.indexOf(column)).toString(); };
        // The boxes other than ADNO are not filled from the row: the name, class and dates stay
        // empty in the result returned.
        if (!found) {
            found = true;
            r.ADNO = text("ADNO");
            // A term figure stored without a value shows as one blank, as a save writes it.
            for (int i = 0; i < 8; ++i)
                r.terms[i] =
                    spaceIfEmpty(q.value(rec.indexOf(QStringList{"hwk", "hatn", "hg1", "hr1", "awk",
                                                                 "aatn", "ag1", "ar1"}[i]))
                                     .toString());
        }
        // A saved row goes by its place, whatever subject the grid now shows there: rows
        // saved under subjects since taken out land on "END" and the rows below it.
        if (++k > kResultRows)
            continue;
        // More saved rows than the layout has are given rows with an empty subject, so their marks
        // are still shown.
        while (int(r.rows.size()) < k)
            r.rows.push_back({});
        ResultRow& row = r.rows[k - 1];
        for (int j = 1; j <= kResultColumns / 2; ++j) {
            // The text behind qPrintable lives until the end of the whole statement, long enough
            // for the lookup.
            row.cell(2 * j - 1) = text(qPrintable(QStringLiteral("EXAM%1").arg(j)));
            row.cell(2 * j) = text(qPrintable(QStringLiteral("GRADE%1").arg(j)));
        }
        // Copied after the cells are filled, so later typing in the grid does not alter what the
        // card prints.
        r.cardLines.push_back(row);
    }
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The marks"), {error});
    // An empty optional means no result is stored; a failed read has already returned as a
    // failure.
    if (!found)
        return std::optional<Result>();
    q.finish();
    // The save writes the second section back as recalled: never texts it could not read.
    db::Result<QStringList> texts = storedSection2(books, r.ADNO);
    if (!texts)
        return texts.failure();
    r.section2 = std::move(*texts);
    // Set together with the texts: saveResult takes them only when this number matches.
    r.section2Adno = r.ADNO;
    return std::optional(std::move(r));
}

std::vector<ResultRow> savedCardLines(const Result& r)
{
    std::vector<ResultRow> lines;
    for (const ResultRow& row : r.rows) {
        if (endsSubjects(row.subject))
            break;
        // A copy, so the grid's own empty cells stay empty.
        ResultRow line = row;
        for (QString& cell : line.cells)
            cell = spaceIfEmpty(cell);
        lines.push_back(line);
    }
    return lines;
}

QString installedSchoolName()
{
    QSettings& ini = db::installSettings();
    // Takes in changes another process made to the settings file, so a new name shows without a
    // restart.
    ini.sync();
    return ini.value(QStringLiteral("school/name")).toString();
}

}  // namespace lekha::school
// NOLINTEND(readability-identifier-naming)
