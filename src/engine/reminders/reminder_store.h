#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QDate>
#include <QString>

#include <vector>

namespace lekha::reminders {

// One row of the reminder schedule REMIN. Rows are only appended: a reschedule adds a row
// under the reminder's own number and the earlier row stays.
struct Reminder {
    qint64 number = 0;  // REMI_NO
    QDate date;         // RDATE
    QString description;
    QString contact;
    QString time;        // DTIME, as typed
    QString informTime;  // DTIME2, as typed
    QString mobile;
    QString representative;
};

// The number a new reminder would take: the highest stored plus one, 1 for an empty table;
// the failure when the table cannot be read.
db::Result<qint64> nextReminderNumber(const db::Books& books);
inline constexpr char kRemindersUnreadable[] = "THE REMINDERS COULD NOT BE READ";

struct [[nodiscard]] AppendResult {
    bool ok = false;
    qint64 number = 0;  // the number the row was written under
    QString message;    // "ERROR " and the reason when not ok
};

// A new reminder under the next number, drawn inside the one transaction that writes it.
AppendResult appendNewReminder(const db::Books& books, Reminder reminder);
// A further date of reminder `reminder.number`, which must be a number above 0.
AppendResult appendReschedule(const db::Books& books, const Reminder& reminder);

// The reminders due on `day`, in stored order; the failure when they cannot all be read.
db::Result<std::vector<Reminder>> remindersOn(const db::Books& books, const QDate& day);

// The entry window's checks before a save, in order; empty when the entry may be saved.
// `dateText` is the date box's text (DD/MM/YYYY).
QString entryProblem(const QString& dateText, const QString& timeText, const QString& contact,
                     const QString& description);

// A time box's text reads as a time (or a date and time).
bool readsAsTime(const QString& text);

inline constexpr char kDateNotCorrect[] = "DATE IS NOT CORRECT";
inline constexpr char kTimeNotCorrect[] = "TIME IS NOT CORRECT";
inline constexpr char kNameMissing[] = "NAME  IS NOT MENTIONED";
inline constexpr char kDescriptionMissing[] = "DESCRIPTION IS NOT MENTIONED";

}  // namespace lekha::reminders
