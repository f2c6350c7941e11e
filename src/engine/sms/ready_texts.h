#pragma once

#include <QString>

namespace lekha::sms {

// The kind of a reminder, by its description without blanks around it, compared exactly.
enum class ReminderKind { Birthday, MarriageDay, Visit };
ReminderKind reminderKind(const QString& description);

// The ready message of a reminder: a birthday or marriage-day greeting, or the notice of a
// representative's visit for the description, each from `company`. The contact is greeted
// without the blanks around the name; the representative and description stand as given.
QString reminderText(const QString& description, const QString& contact,
                     const QString& representative, const QString& company);

// A debtor's message: the typed text, then the outstanding amount as plain digits ("2,000.00"
// is 2000, "1,500.50" 1500.5) and "/=". None when the amount text is no amount.
struct DebtorMessage {
    bool ok = false;
    QString text;
};
DebtorMessage debtorMessage(const QString& typed, const QString& amountText);

inline constexpr char kDebtorMessageStart[] =
    "Dear Customer your Total Outstanding amount is Rs. ";

}  // namespace lekha::sms
