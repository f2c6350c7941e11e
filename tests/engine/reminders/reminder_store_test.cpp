/*
 * Checks how reminders are numbered, appended, rescheduled and read by day, and how the entry
 * window's texts are validated. Each store test opens its own data file, writes through the store
 * functions and compares the rows of REMIN read directly by SQL. The validation test needs no data
 * file.
 */
#include "engine/reminders/reminder_store.h"

#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace lekha;
using namespace lekha::reminders;
using lekha::test::TestDataFile;

namespace {

// Leaves number, mobile and representative unset: a new reminder gets its number from the save,
// and the other two show what the store writes for empty texts.
Reminder reminder(const char* contact, const QDate& date, const char* description = "VISIT")
{
    Reminder r;
    r.date = date;
    r.contact = QString::fromLatin1(contact);
    r.description = QString::fromLatin1(description);
    r.time = QStringLiteral("10:30:00 AM");
    r.informTime = QStringLiteral("");
    return r;
}

// Reads the table without going through the store, in the order of insertion. A row becomes one
// text with its eight columns separated by bars, so two adjacent bars mean an empty column.
QStringList rows(TestDataFile& file)
{
    QStringList all;
    QSqlQuery q(file.db());
    q.exec(QStringLiteral("SELECT REMI_NO, RDATE, DES, CP, DTIME, DTIME2, D_MOB, D_rep FROM "
                          "REMIN ORDER BY rowid"));
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < 8; ++i)
            cells << q.value(i).toString();
        all << cells.join(u'|');
    }
    return all;
}

}  // namespace

TEST(ReminderStore, ANewReminderTakesTheNextNumberInsideItsSave)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(nextReminderNumber(lekha::test::workingBooks()), 1);
    // Going beyond 9 matters: numbers compared as text would rank 9 above 41 and give the wrong
    // next number.
    for (int i = 1; i <= 41; ++i)
        ASSERT_TRUE(
            appendNewReminder(lekha::test::workingBooks(), reminder("Earlier", QDate(2026, 1, 1)))
                .ok);
    EXPECT_EQ(nextReminderNumber(lekha::test::workingBooks()), 42);
    Reminder r = reminder("O'Brien", QDate(2026, 12, 19));
    r.number = 7;  // what the window showed; another window took 42 meanwhile
    const AppendResult saved = appendNewReminder(lekha::test::workingBooks(), r);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    // The number carried in is ignored, and the caller learns the one really used from the result.
    EXPECT_EQ(saved.number, 42);
    EXPECT_EQ(rows(file).last(), "42|2026-12-19|VISIT|O'Brien|10:30:00 AM|| | ")
        << "an empty mobile and representative are kept as one blank";
}

TEST(ReminderStore, ARescheduleAddsARowUnderItsNumberAndChangesNone)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    Reminder first = reminder("Ravi", QDate(2026, 12, 19), "DEMO");
    ASSERT_TRUE(appendNewReminder(lekha::test::workingBooks(), first).ok);
    const QStringList before = rows(file);
    Reminder again = first;
    // A reschedule keeps the number it is given, unlike a new reminder. It is 1 here because the
    // first save went into an empty table.
    again.number = 1;
    again.date = QDate(2026, 12, 24);
    again.description = QStringLiteral("DEMO AGAIN");
    ASSERT_TRUE(appendReschedule(lekha::test::workingBooks(), again).ok);
    const QStringList after = rows(file);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_TRUE(after[1].startsWith("1|2026-12-24|DEMO AGAIN|Ravi"));
    again.number = 0;  // an empty list row handed over
    const AppendResult refused = appendReschedule(lekha::test::workingBooks(), again);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.message.startsWith("ERROR "));
    // The refusal must come before anything is written, so the table still has its two rows.
    EXPECT_EQ(rows(file).size(), 2);
}

TEST(ReminderStore, OnlyTheDaysRemindersAreRead)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    const QDate today(2026, 12, 19);
    // The four saves are numbered 1 to 4 in this order, so today's reminders are 2 and 4, and they
    // must come back in that order.
    for (const QDate& d : {today.addDays(-1), today, today.addDays(1), today})
        ASSERT_TRUE(appendNewReminder(lekha::test::workingBooks(), reminder("C", d)).ok);
    const auto due = remindersOn(lekha::test::workingBooks(), today);
    ASSERT_TRUE(due);
    ASSERT_EQ(due->size(), 2u);
    EXPECT_EQ((*due)[0].number, 2);
    EXPECT_EQ((*due)[1].number, 4);
    EXPECT_EQ((*due)[0].date, today);
    // A day without reminders gives an empty list, which is distinct from the missing result of a
    // read that failed.
    EXPECT_TRUE(remindersOn(lekha::test::workingBooks(), today.addDays(5))->empty());
}

TEST(ReminderEntry, TheChecksRunInOrderAndABoxOfBlanksPasses)
{
    // An empty problem means the entry is accepted. Times pass with or without seconds and AM. A
    // contact of three blanks passes while an empty one is refused, and 31/02/2026 fails because
    // there is no such day.
    const struct {
        const char* date;
        const char* time;
        const char* contact;
        const char* description;
        const char* problem;
    } cases[] = {
        {"19/12/2026", "10:30:00 AM", "Ravi", "DEMO", ""},
        {"19/12/2026", "14:05", "   ", "DEMO", ""},
        {"  /  /    ", "10:30", "Ravi", "DEMO", kDateNotCorrect},
        {"31/02/2026", "10:30", "Ravi", "DEMO", kDateNotCorrect},
        {"19/12/2026", "", "Ravi", "DEMO", kTimeNotCorrect},
        {"19/12/2026", "noon", "Ravi", "DEMO", kTimeNotCorrect},
        {"19/12/2026", "10:30", "", "DEMO", kNameMissing},
        {"19/12/2026", "10:30", "Ravi", "", kDescriptionMissing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entryProblem(c.date, c.time, c.contact, c.description), c.problem)
            << c.date << " " << c.time;
}
