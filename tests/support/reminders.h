#pragma once

// A reminder as the clerk books it for a day (today unless told), at ten, for Mohan.

#include <gtest/gtest.h>
#include "engine/reminders/reminder_store.h"
#include "support/working_books.h"

#include <QDate>
#include <QString>

namespace lekha::test {

inline void remind(const char* contact, const char* description,
                   const char* mobile = "9800000001", const QDate& day = QDate::currentDate())
{
    reminders::Reminder r;
    r.date = day;
    r.contact = QString::fromLatin1(contact);
    r.description = QString::fromLatin1(description);
    r.time = QStringLiteral("10:00");
    r.mobile = QString::fromLatin1(mobile);
    r.representative = QStringLiteral("Mohan");
    ASSERT_TRUE(reminders::appendNewReminder(test::workingBooks(), r).ok);
}

}  // namespace lekha::test
