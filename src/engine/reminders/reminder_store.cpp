/*
 * Appends reminders to the REMIN table, lists those of one day and checks the entry window's
 * texts. Both public appends go through one helper that opens a transaction, draws a number when
 * asked, inserts the row and commits. They do not run the entry checks themselves; a caller does
 * that before the save.
 */
#include "engine/reminders/reminder_store.h"

#include "engine/base/typed_date.h"
#include "engine/db/database.h"

#include <QSqlQuery>
#include <QTime>

namespace lekha::reminders {

namespace {

// insert binds its values and remindersOn reads its columns by their position in this list, so a
// change of order here must be made in both.
const char kColumns[] = "REMI_NO, RDATE, DES, CP, DTIME, DTIME2, D_MOB, D_rep";

// An empty mobile or representative is kept as one blank, as the reminder list reads them.
QString blankWhenEmpty(const QString& text)
{
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

db::Result<qint64> highestNumber(const db::Books& books)
{
    QSqlQuery q(books.db());
    const db::Result<bool> found =
        db::firstRow(q, QStringLiteral("SELECT MAX(REMI_NO) FROM REMIN"));
    if (!found)
        return found.failure();
    // MAX over an empty table still gives one row, holding NULL, which reads as 0; the first
    // reminder so gets number 1.
    return *found ? q.value(0).toLongLong() : qint64(0);
}

bool insert(const db::Books& books, const Reminder& r, QString* error)
{
    return db::exec(QStringLiteral("INSERT INTO REMIN (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(QLatin1String(kColumns)),
                    {r.number, r.date, r.description, r.contact, r.time, r.informTime,
                     blankWhenEmpty(r.mobile), blankWhenEmpty(r.representative)},
                    error, books.db());
}

AppendResult failed(const QString& reason)
{
    return {false, 0, QStringLiteral("ERROR ") + reason};
}

AppendResult append(const db::Books& books, Reminder reminder, bool drawNumber)
{
    db::Transaction tx(books.db());
    if (!tx.ok())
        return failed(tx.error());
    QString error;
    if (drawNumber) {
        const db::Result<qint64> highest = highestNumber(books);
        if (!highest)
            return failed(highest.error());
        // Replaces whatever number the caller had set; a reschedule skips this and keeps its own.
        reminder.number = *highest + 1;
    }
    if (!insert(books, reminder, &error))
        return failed(error);
    if (!tx.commit())
        return failed(tx.error());
    return {true, reminder.number, {}};
}

}  // namespace

db::Result<qint64> nextReminderNumber(const db::Books& books)
{
    // Only a preview: appendNewReminder draws the number again, so a row added in between makes
    // the written number higher than the one shown.
    const db::Result<qint64> highest = highestNumber(books);
    if (!highest)
        return highest;
    return *highest + 1;
}

AppendResult appendNewReminder(const db::Books& books, Reminder reminder)
{
    return append(books, std::move(reminder), true);
}

AppendResult appendReschedule(const db::Books& books, const Reminder& reminder)
{
    if (reminder.number < 1)
        return failed(QStringLiteral("the reminder number is not a number"));
    return append(books, reminder, false);
}

db::Result<std::vector<Reminder>> remindersOn(const db::Books& books, const QDate& day)
{
    QSqlQuery q(books.db());
    QString error;
    if (!db::run(q,
                 QStringLiteral("SELECT %1 FROM REMIN WHERE RDATE = ? ORDER BY rowid")
                     .arg(QLatin1String(kColumns)),
                 {day}, &error))
        return db::failureOf(QStringLiteral("The reminders"), {error});
    std::vector<Reminder> rows;
    while (q.next()) {
        Reminder r;
        r.number = q.value(0).toLongLong();
        // The first ten characters hold yyyy-MM-dd, so a time stored behind the date does not
        // spoil the reading.
        r.date = QDate::fromString(q.value(1).toString().left(10), Qt::ISODate);
        r.description = q.value(2).toString();
        r.contact = q.value(3).toString();
        r.time = q.value(4).toString();
        r.informTime = q.value(5).toString();
        r.mobile = q.value(6).toString();
        r.representative = q.value(7).toString();
        rows.push_back(std::move(r));
    }
    // The loop also ends when a read fails; without this check a part of the day's reminders would
    // pass for all of them.
    if (!db::allRead(q, &error))
        return db::failureOf(QStringLiteral("The reminders"), {error});
    return rows;
}

bool readsAsTime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // One fitting format is enough: 14:30 fits the first, 2:30 PM the third.
    for (const char* format : {"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP", "h:mmAP", "h AP"})
        if (QTime::fromString(t, QLatin1String(format)).isValid())
            return true;
    return years::readDate(t).has_value();
}

QString entryProblem(const QString& dateText, const QString& timeText, const QString& contact,
                     const QString& description)
{
    // The first failing check decides the message: a wrong date with an empty name reports only
    // the date.
    if (!years::readDate(dateText))
        return QString::fromLatin1(kDateNotCorrect);
    if (!readsAsTime(timeText))
        return QString::fromLatin1(kTimeNotCorrect);
    // A box of blanks is filled in: only an empty one is refused.
    if (contact.isEmpty())
        return QString::fromLatin1(kNameMissing);
    if (description.isEmpty())
        return QString::fromLatin1(kDescriptionMissing);
    return {};
}

}  // namespace lekha::reminders
