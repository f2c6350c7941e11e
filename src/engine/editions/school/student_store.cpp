/*
 * Keeps each student as one row in AGEN, one in AGENO under the same admission number, and an
 * account row found by the student's name. Two column tables pair the database columns with
 * members of Student, and the insert and the read both walk them, so a column is added in one
 * place. A save checks and fills the boxes, then replaces both rows and writes the account in one
 * transaction; a delete also works in one transaction. An early return comes before the commit and
 * leaves the saved or deleted flag false. Reads keep a row that is not there apart from a row that
 * could not be read.
 */
#include "engine/editions/school/student_store.h"

#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/db/rows.h"
#include "engine/masters/account.h"
#include "engine/masters/account_lookups.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

#include <limits>

namespace lekha::school {

namespace {

using Member = QString Student::*;

// A pointer to member lets one loop copy values in either direction. Each entry sets either member
// or fill: valueOf turns fill into text when member is null, so a spare column needs its fill.
struct Column {
    const char* name;
    Member member;     // null for a spare column
    const char* fill;  // what a spare column always holds
};

// AGEN in stored order.
const std::vector<Column>& agenColumns()
{
    // Built once, on the first call. Column names and bound values are both taken from this list
    // in this order, so they stay in step with each other.
    static const std::vector<Column> columns = {
        {"ADNO", &Student::ADNO, nullptr},
        {"ADATE", &Student::ADATE, nullptr},
        {"ROLL", &Student::ROLL, nullptr},
        {"CLASS", &Student::CLASS, nullptr},
        {"SECTION", &Student::SECTION, nullptr},
        {"NAME", &Student::NAME, nullptr},
        {"FNAME", &Student::FNAME, nullptr},
        {"ADD1", &Student::ADD1, nullptr},
        {"ADD2", &Student::ADD2, nullptr},
        {"DCAST_CATEG", &Student::DCAST_CATEG, nullptr},
        {"DBIRTH", &Student::DBIRTH, nullptr},
        {"MNAME", &Student::MNAME, nullptr},
        {"DTC", &Student::DTC, nullptr},
        {"DTCN", &Student::DTCN, nullptr},
        {"DTCDT", &Student::DTCDT, nullptr},
        {"TRUNCK", &Student::TRUNCK, nullptr},
        {"TRUNCKDT", &Student::TRUNCKDT, nullptr},
        {"CLASSP", &Student::CLASSP, nullptr},
        {"HFD", &Student::HFD, nullptr},
        {"DFCATEG", &Student::DFCATEG, nullptr},
        {"DSPARE1", nullptr, " "},
        {"DSPARE2", nullptr, " "},
        {"DAD_TY", &Student::DAD_TY, nullptr},
        {"Dbrem", &Student::Dbrem, nullptr},
        {"DSPARE3", nullptr, " "},
        {"DSPARE4", nullptr, "0"},
        {"DREASON", &Student::DREASON, nullptr},
        {"DSEX", &Student::DSEX, nullptr},
        {"DAL_ADNO", &Student::DAL_ADNO, nullptr},
        {"DMBN", &Student::DMBN, nullptr},
        {"Dhouners", &Student::Dhouners, nullptr},
        {"Dhounper", &Student::Dhounper, nullptr},
        {"Dpg", &Student::Dpg, nullptr},
        {"Dpgper", &Student::Dpgper, nullptr},
        {"SUB_TAKEN", &Student::SUB_TAKEN, nullptr},
        {"dspcat", &Student::dspcat, nullptr},
    };
    return columns;
}

// AGENO in stored order.
const std::vector<Column>& agenoColumns()
{
    // ADNO stands here as well, since it ties this row to the one in AGEN. Every entry has a
    // member; furtherDetails copies the pointers without a test, so a spare column added here
    // would put a null pointer in its list.
    static const std::vector<Column> columns = {
        {"ADNO", &Student::ADNO, nullptr},   {"ADD3", &Student::ADD3, nullptr},
        {"ADD4", &Student::ADD4, nullptr},   {"DTEL", &Student::DTEL, nullptr},
        {"DFAX", &Student::DFAX, nullptr},   {"DEMAIL", &Student::DEMAIL, nullptr},
        {"DCP", &Student::DCP, nullptr},     {"DFOCU", &Student::DFOCU, nullptr},
        {"DMOCU", &Student::DMOCU, nullptr}, {"DBRS", &Student::DBRS, nullptr},
        {"DREM", &Student::DREM, nullptr},   {"DPTH", &Student::DPTH, nullptr},
    };
    return columns;
}

// Replaces a text of no characters with one space. A text that already holds blanks is left as it
// is.
void spaceWhenEmpty(Student& s, std::initializer_list<Member> members)
{
    for (Member m : members) {
        if ((s.*m).isEmpty())
            s.*m = QStringLiteral(" ");
    }
}

// A date box left at its mask, or empty, holds no date.
bool blankDate(const QString& text)
{
    // Works on a copy because remove changes the string it is called on. A mask such as "  /  /
    // " loses its slashes, is trimmed to nothing and counts as blank.
    return QString(text).remove(u'/').trimmed().isEmpty();
}

// Turns the text of a date box into the stored form: 05/04/2024 becomes 05-04-2024. A blank or
// unreadable date gives an empty text, but prepareStudent refuses both before saveStudent writes a
// row.
QString storedDate(const QString& shown)
{
    if (blankDate(shown))
        return {};
    const std::optional<QDate> d = years::readDate(shown);
    return d ? d->toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// The stored dd-mm-yyyy read by its places, so a date stored with slashes reads the same.
QString shownDate(const QString& stored)
{
    if (stored.trimmed().isEmpty())
        return {};
    // A text under ten characters has no full day, month and year to cut out by place, so it is
    // shown as stored.
    if (stored.size() < 10)
        return stored;
    // From 05-04-2024 the cuts are 05, 04 and 2024, giving 05/04/2024. The separators at the third
    // and sixth places are skipped whatever they are.
    return stored.left(2) + u'/' + stored.mid(3, 2) + u'/' + stored.right(4);
}

// Gives the value to bind for one column. Admission and birth dates change form and the roll
// becomes a number; the other members, DTCDT and TRUNCKDT among them, go in as the text of their
// box.
QVariant valueOf(const Student& s, const Column& c)
{
    if (!c.member)
        return QString::fromLatin1(c.fill);
    const QString& text = s.*(c.member);
    if (c.member == &Student::ADATE || c.member == &Student::DBIRTH)
        return storedDate(text);
    // prepareStudent has already set a roll without a positive number to 0 and refused one that is
    // not wholly a number, so the fallback does not hide a wrong entry in a save.
    if (c.member == &Student::ROLL)
        return shell::wholeTextNumber(text).value_or(0);
    return text;
}

// The table and column names are put into the text because SQL cannot bind names; the values stay
// as placeholders. Columns ADNO and ADD3 give (ADNO, ADD3) VALUES (?, ?).
QString insertSql(const QString& table, const std::vector<Column>& columns)
{
    QStringList names;
    QStringList marks;
    for (const Column& c : columns) {
        names << QString::fromLatin1(c.name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, names.join(u", "), marks.join(u", "));
}

// A plain insert that replaces nothing: saveStudent deletes the rows of the number first. The
// values are gathered in the order in which insertSql lists the names.
bool writeRow(QSqlQuery& q, const QString& table, const std::vector<Column>& columns,
              const Student& s, QString* error)
{
    QVariantList values;
    for (const Column& c : columns)
        values << valueOf(s, c);
    return db::run(q, insertSql(table, columns), values, error);
}

// Fills just the members named in the column list and leaves the rest alone, so the AGEN and AGENO
// rows can be read one after the other into the same student. Spare columns have no member and are
// passed over.
void readRow(const QSqlRecord& r, const std::vector<Column>& columns, Student& s)
{
    for (const Column& c : columns) {
        if (c.member)
            s.*(c.member) = r.value(QString::fromLatin1(c.name)).toString();
    }
}

// The return value tells whether the ledger could be read, and found tells the answer. A caller
// must test the return first, as found is not written on a failure.
bool hasPostings(const db::Books& books, QSqlQuery& q, const QString& name, QString* error,
                 bool* found)
{
    const db::Result<bool> posted = db::firstRow(
        q, QStringLiteral("SELECT 1 FROM %1 WHERE NAME = ? LIMIT 1").arg(books.table("LEDGER")),
        {name});
    // The query belongs to the caller, which runs its deletes on it next, so the select is closed
    // here.
    q.finish();
    if (!posted.ok(error))
        return false;
    *found = *posted;
    return true;
}

// The student's own account: the row of that name with the student entry type.
db::Result<std::optional<masters::StoredAccount>> studentAccount(const db::Books& books,
                                                                 const QString& name)
{
    db::Result<std::optional<masters::StoredAccount>> a = masters::loadAccount(books, name);
    if (!a)
        return a;
    // The name must match to the letter case and the entry type must be the student's. An account
    // of the same name but another type is treated as none, so its opening balance is not taken
    // over.
    if (*a && (*a)->row.NAME == name && (*a)->row.ENTRY_TY == QLatin1String(kStudentEntryType))
        return a;
    return std::optional<masters::StoredAccount>();
}

// The account written for the student; the failure when its group cannot be read.
db::Result<masters::Account> accountOf(const db::Books& books, const Student& s,
                                       const std::optional<masters::StoredAccount>& old)
{
    masters::Account a;
    a.NAME = s.NAME;
    // The admission number stays in AGEN: the account is the student's by name alone (the
    // account master's UPDATE code copies the numbers in when they are wanted there).
    a.CODE = QStringLiteral(" ");
    a.AC_GROUP = QStringLiteral("Sundry Debtors");
    a.ADC = QStringLiteral("D");
    // Just the opening balance and its side are carried over from the earlier account. The other
    // fields set here come from the student or from fixed values, so an address changed in the
    // account master is replaced at the next save.
    if (old) {
        // An opening balance given in the account master stays with the student.
        a.OP_BAL = old->row.OP_BAL;
        a.ADC = old->row.ADC;
        a.OP_BAL_CR = old->row.OP_BAL_CR;
    }
    a.add1 = s.ADD1;
    a.add2 = s.ADD2;
    a.add3 = s.ADD3;
    a.add4 = s.ADD4;
    a.tel = s.DTEL;
    a.fax = s.DFAX;
    a.mobile = s.DMBN;
    a.email = s.DEMAIL;
    a.cp = s.DCP;
    // The student has no PAN, GSTIN, licence or TIN: the empty text.
    a.it_PAN = a.lst = a.cst = a.TIN = QStringLiteral("");
    a.ENTRY_TY = QString::fromLatin1(kStudentEntryType);
    // A group that cannot be read stops the save. A group that is not stored does not: UN_GROUP
    // then keeps its initial value.
    const auto group = masters::findAccountGroup(books, a.AC_GROUP);
    if (!group)
        return db::failureOf(QStringLiteral("The account group"), group.failure());
    if (*group)
        a.UN_GROUP = (*group)->O_GROUP;
    a.D_EN_TYPE = QStringLiteral(" ");
    a.d_prd_group = QStringLiteral(" ");
    return a;
}

// The digits an admission number begins with, blanks before them skipped.
qint64 leadingWhole(const QString& text)
{
    qint64 value = 0;
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    // Reading stops at the first character that is no digit: "  12A7" gives 12, and "A12" gives 0.
    for (; i < text.size() && text[i].isDigit(); ++i) {
        const int digit = text[i].digitValue();
        // Tested before the multiplication, since signed overflow is undefined in C++. With
        // 922337203685477580 read so far, a next digit 7 still fits and gives the maximum exactly;
        // an 8 does not, and the maximum is returned instead.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace

// Changes the student in place while it collects warnings, so the caller's boxes take the filled
// values. The order of the checks matters: saveStudent reports the first warning that refuses.
StudentCheck prepareStudent(Student& s)
{
    StudentCheck check;
    // The box name is kept as a pointer, so callers pass string literals, which outlive the check.
    // The flag ready can only go from true to false here; no later check sets it back.
    auto warn = [&](const char* text, const char* box, bool refuses) {
        check.warnings.push_back({QString::fromLatin1(text), box});
        if (refuses)
            check.ready = false;
    };
    if (s.ADNO.isEmpty())
        warn(kAdmissionNoBlank, "TXTCODE", true);
    // An empty date has its own message. A box left at its mask is not empty and is told as
    // invalid, unlike the birth date below, where the mask counts as blank.
    if (s.ADATE.isEmpty())
        warn(kAdmissionDateBlank, "txtdtA", true);
    else if (blankDate(s.ADATE) || !years::readDate(s.ADATE))
        warn(kAdmissionDateInvalid, "txtdtA", true);
    spaceWhenEmpty(s, {&Student::CLASSP, &Student::DAL_ADNO, &Student::DAD_TY, &Student::DSEX});
    if (s.CLASS.isEmpty())
        warn(kPresentClassBlank, "txtclp", true);
    spaceWhenEmpty(s, {&Student::SECTION});
    // A roll that does not begin with a number above zero is set to 0 without a warning. Once it
    // does, the whole text has to be a number, so 12A is refused and not cut to 12.
    if (shell::leadingNumber(s.ROLL) <= 0)
        s.ROLL = QStringLiteral("0");
    else if (!shell::wholeTextNumber(s.ROLL))
        warn(kRollInvalid, "TXTROLL", true);
    if (s.NAME.isEmpty())
        warn(kStudentNameBlank, "txtname", true);
    spaceWhenEmpty(
        s, {&Student::FNAME, &Student::MNAME, &Student::DCAST_CATEG, &Student::DFCATEG,
            &Student::HFD, &Student::DREASON, &Student::DTC, &Student::DTCN, &Student::DTCDT,
            &Student::TRUNCK, &Student::TRUNCKDT, &Student::Dbrem, &Student::dspcat});
    // Both honours warnings pass false, so they are shown without holding up the save, and the
    // boxes keep what was typed.
    if (s.Dhouners.isEmpty())
        warn(kHonoursBlank, "txthsub", false);
    if (shell::leadingNumber(s.Dhounper) <= 0)
        warn(kHonoursPercent, "txthper", false);
    spaceWhenEmpty(s, {&Student::Dpg});
    // Unlike the honours per cent, this one is set to 0 silently.
    if (shell::leadingNumber(s.Dpgper) <= 0)
        s.Dpgper = QStringLiteral("0");
    spaceWhenEmpty(s, {&Student::ADD1, &Student::ADD2, &Student::DTEL, &Student::DFAX,
                       &Student::DMBN, &Student::DEMAIL, &Student::DCP});
    // A blank birth date is no date either: a student is never stored without one.
    if (blankDate(s.DBIRTH))
        warn(kBirthDateBlank, "TXTBDT", true);
    else if (!years::readDate(s.DBIRTH))
        warn(kBirthDateInvalid, "TXTBDT", true);
    return check;
}

// Takes the student by value, so the blanks filled in by prepareStudent do not reach the caller's
// copy. The account of the stored name is read before the rows are deleted, and the flag saved is
// set after the commit alone.
StudentSave saveStudent(const db::Books& books, Student s, bool isNew)
{
    StudentSave result;
    const StudentCheck check = prepareStudent(s);
    if (!check.ready) {
        // Picks the first warning that refuses. With the honours subject and the birth date both
        // blank, the honours text comes first in the list, yet the message is the one about the
        // birth date.
        for (const StudentWarning& w : check.warnings) {
            if (result.message.isEmpty() && w.text != QLatin1String(kHonoursBlank) &&
                w.text != QLatin1String(kHonoursPercent))
                result.message = w.text;
        }
        return result;
    }

    db::Transaction t(books.db());
    if (!t.ok()) {
        result.message = t.error();
        return result;
    }
    const QString agen = books.table("AGEN");
    const QString ageno = books.table("AGENO");
    QSqlQuery q(books.db());
    const db::Result<bool> found =
        db::firstRow(q, QStringLiteral("SELECT NAME FROM %1 WHERE ADNO = ?").arg(agen), {s.ADNO});
    if (!found) {
        result.message = found.error();
        return result;
    }
    const bool stored = *found;
    // The name has to be taken before the query is finished, which drops its row. It decides below
    // whether this save is a renaming.
    const QString oldName = stored ? q.value(0).toString() : QString();
    q.finish();
    // Just a new admission is refused on a stored number. With isNew false the stored rows are
    // replaced, or written for the first time when there are none.
    if (stored && isNew) {
        result.message = QString::fromLatin1(kAdmissionStored);
        return result;
    }

    // A student saved under its name again has its account row written again. Renamed, it
    // keeps the account of the earlier name, with all that was posted to it, and the new name
    // gets an account of its own; a change of case alone is the same name. A name another
    // account holds is refused below, so no student ever takes over an account.
    const bool renamed = stored && oldName.compare(s.NAME, Qt::CaseInsensitive) != 0;
    // A first save and a renaming both go on with no earlier account, so accountOf starts without
    // an opening balance and writeAccount is given an empty old name.
    const db::Result<std::optional<masters::StoredAccount>> account =
        stored && !renamed ? studentAccount(books, oldName)
                           : std::optional<masters::StoredAccount>();
    if (!account) {
        result.message = account.error();
        return result;
    }
    const std::optional<masters::StoredAccount>& old = *account;
    // Replacing is a delete followed by an insert, so a column left out of the column tables does
    // not keep its old value. For a number new to AGEN this also clears an AGENO row stored alone,
    // which would otherwise stand beside the new one.
    for (const QString& table : {agen, ageno}) {
        if (!db::run(q, QStringLiteral("DELETE FROM %1 WHERE ADNO = ?").arg(table), {s.ADNO},
                     &result.message))
            return result;
    }
    if (!writeRow(q, agen, agenColumns(), s, &result.message) ||
        !writeRow(q, ageno, agenoColumns(), s, &result.message))
        return result;
    const db::Result<masters::Account> written = accountOf(books, s, old);
    if (!written) {
        result.message = written.error();
        return result;
    }
    // The old name tells the writer which account row this one replaces; an empty name means a new
    // account. The account is written inside the same transaction, so a name refused here also
    // undoes the student's rows.
    if (const db::Result<void> account =
            masters::writeAccount(books, *written, old ? old->row.NAME : QString());
        !account) {
        result.message = account.error();
        return result;
    }
    if (!t.commit()) {
        result.message = t.error();
        return result;
    }
    result.saved = true;
    return result;
}

// Looks for the two rows separately and reports each by its own flag. A number stored nowhere is
// no failure: both flags are false and the student holds just the number asked for.
db::Result<StoredStudent> storedStudent(const db::Books& books, const QString& adno)
{
    StoredStudent found;
    Student& s = found.student;
    QSqlQuery q(books.db());
    const db::Result<bool> admitted = db::firstRow(
        q, QStringLiteral("SELECT * FROM %1 WHERE ADNO = ?").arg(books.table("AGEN")), {adno});
    if (!admitted)
        return admitted.failure();
    found.admitted = *admitted;
    // Set before the rows are read so that the AGENO query has its key even when AGEN has no row.
    // When there is one, readRow puts the stored spelling in its place.
    s.ADNO = adno;
    if (found.admitted) {
        readRow(q.record(), agenColumns(), s);
        s.ADATE = shownDate(s.ADATE);
        s.DBIRTH = shownDate(s.DBIRTH);
        // Goes through a number so that a whole roll shows without decimals: 12.0 becomes 12. A
        // roll stored as null shows as 0.
        s.ROLL = QString::number(q.value(QStringLiteral("ROLL")).toDouble(), 'g', 15);
        // The stop goes with the bus facility: without one there is no stop to show.
        if (q.value(QStringLiteral("Dbrem")).isNull())
            s.dspcat.clear();
    }
    q.finish();
    // The second row may be missing (the student then has none of its values), never unread:
    // a save over a student read in part would blank them.
    const db::Result<bool> further = db::firstRow(
        q, QStringLiteral("SELECT * FROM %1 WHERE ADNO = ?").arg(books.table("AGENO")), {s.ADNO});
    if (!further)
        return further.failure();
    found.further = *further;
    if (found.further) {
        // The AGENO row carries an ADNO too, and readRow would put it over the one from AGEN. The
        // AGEN spelling is kept when that row exists; otherwise the AGENO spelling stands.
        const QString key = s.ADNO;
        readRow(q.record(), agenoColumns(), s);
        if (found.admitted)
            s.ADNO = key;
    }
    return found;
}

// Derived from the AGENO column table, so a column added there appears here by itself. The list is
// static, and the reference stays valid while the program runs.
const std::vector<QString Student::*>& furtherDetails()
{
    static const std::vector<QString Student::*> members = [] {
        std::vector<QString Student::*> list;
        for (const Column& c : agenoColumns())
            list.push_back(c.member);
        return list;
    }();
    return members;
}

// The AGEN row decides whether the student exists. An AGENO row alone gives none, while a missing
// AGENO row leaves its members empty.
db::Result<std::optional<Student>> loadStudent(const db::Books& books, const QString& adno)
{
    db::Result<StoredStudent> found = storedStudent(books, adno);
    if (!found)
        return found.failure();
    if (!found->admitted)
        return std::optional<Student>();
    return std::optional(std::move(found->student));
}

// An admission number may have letters after its digits, so the highest is sought here by value
// and not by text. Stored numbers 9, 10 and 12A give 13; an empty table gives 1.
db::Result<qint64> nextAdmissionNumber(const db::Books& books)
{
    QSqlQuery q(books.db());
    qint64 highest = 0;
    QString error;
    if (!db::run(q, QStringLiteral("SELECT ADNO FROM %1").arg(books.table("AGEN")), {}, &error))
        return db::failureOf(QStringLiteral("The admission numbers"), {error});
    while (q.next())
        highest = std::max(highest, leadingWhole(q.value(0).toString()));
    // The loop ends both at the last row and at a read error. Without this test a broken read
    // could propose a number already in use.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The admission numbers"), {error});
    // At the largest value adding one would overflow, so that value itself is returned.
    return highest == std::numeric_limits<qint64>::max() ? highest : highest + 1;
}

db::Result<bool> hasStudents(const db::Books& books)
{
    // Kept prepared: every receipt window asks at its open.
    db::Rows q(books.db(), QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(books.table("AGEN")));
    const bool found = q.next();
    // A false next means either no row or a failed read; this tells the two apart.
    if (!q.ok())
        return q.failure();
    return found;
}

// The stored name is the link to the ledger and the account, so it is read before the rows go. A
// number without an AGEN row is answered as not found, even if AGENO holds one.
StudentDelete deleteStudent(const db::Books& books, const QString& adno)
{
    StudentDelete result;
    db::Transaction t(books.db());
    if (!t.ok()) {
        result.message = t.error();
        return result;
    }
    const QString agen = books.table("AGEN");
    QSqlQuery q(books.db());
    const db::Result<bool> found =
        db::firstRow(q, QStringLiteral("SELECT NAME FROM %1 WHERE ADNO = ?").arg(agen), {adno});
    if (!found.ok(&result.message))
        return result;
    if (!*found) {
        result.message = QString::fromLatin1(kAdmissionNotFound);
        return result;
    }
    const QString name = q.value(0).toString();
    q.finish();
    bool posted = false;
    if (!hasPostings(books, q, name, &result.message, &posted))
        return result;
    if (posted) {
        result.message = QString::fromLatin1(kStudentHasPostings);
        return result;
    }
    for (const QString& table : {agen, books.table("AGENO")}) {
        if (!db::run(q, QStringLiteral("DELETE FROM %1 WHERE ADNO = ?").arg(table), {adno},
                     &result.message))
            return result;
    }
    // The entry type in the condition leaves an account of the same name but another type
    // standing.
    if (!db::run(q,
                 QStringLiteral("DELETE FROM %1 WHERE NAME = ? AND ENTRY_TY = ?")
                     .arg(books.table("ACCOUNT")),
                 {name, QString::fromLatin1(kStudentEntryType)}, &result.message))
        return result;
    if (!t.commit()) {
        result.message = t.error();
        return result;
    }
    result.deleted = true;
    result.message = QString::fromLatin1(kStudentDeleted);
    return result;
}

db::Result<std::vector<QStringList>> studentListRows(const db::Books& books, const QString& subject)
{
    std::vector<QStringList> rows;
    QSqlQuery q(books.db());
    // Has to be set before the query runs. The rows are read once from first to last, so the
    // driver need not keep those already passed.
    q.setForwardOnly(true);
    const QString columns = QStringLiteral("NAME, ADNO, FNAME, CLASSP, SECTION, ROLL, SUB_TAKEN");
    const bool all = subject.isEmpty();
    QString error;
    // The WHERE clause and the bound value both follow the same flag, so the number of
    // placeholders matches the number of values.
    if (!db::run(q,
                 QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY NAME")
                     .arg(columns, books.table("AGEN"),
                          all ? QString() : QStringLiteral("WHERE SUB_TAKEN = ?")),
                 all ? QVariantList{} : QVariantList{subject}, &error))
        return db::failureOf(QStringLiteral("The students"), {error});
    while (q.next()) {
        QStringList row;
        // The count matches the seven names in the column list above; the two must change
        // together.
        for (int c = 0; c < 7; ++c)
            row << q.value(c).toString();
        rows.push_back(row);
    }
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The students"), {error});
    return rows;
}

// Texts are trimmed, so the single space stored for a blank box comes back empty. A stored row
// with a blank name still sets NAME, which keeps it apart from a missing row, where NAME stays
// unset.
db::Result<StudentAddress> studentAddress(const db::Books& books, const QString& adno)
{
    StudentAddress a;
    QSqlQuery q(books.db());
    const db::Result<bool> first = db::firstRow(
        q,
        QStringLiteral("SELECT NAME, ADD1, ADD2 FROM %1 WHERE ADNO = ?").arg(books.table("AGEN")),
        {adno});
    if (!first)
        return first.failure();
    if (*first) {
        a.NAME = q.value(0).toString().trimmed();
        a.ADD1 = q.value(1).toString().trimmed();
        a.ADD2 = q.value(2).toString().trimmed();
    }
    q.finish();
    const db::Result<bool> second = db::firstRow(
        q, QStringLiteral("SELECT ADD3 FROM %1 WHERE ADNO = ?").arg(books.table("AGENO")), {adno});
    if (!second)
        return second.failure();
    if (*second)
        a.ADD3 = q.value(0).toString().trimmed();
    return a;
}

}  // namespace lekha::school
