/*
 * Sorts a reminder by its description, builds the message for it, and turns a debtor's amount text
 * into the end of a dues message. reminderText leaves the choice of wording to reminderKind.
 */
#include "engine/sms/ready_texts.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"

namespace lekha::sms {

ReminderKind reminderKind(const QString& description)
{
    const QString d = description.trimmed();
    if (d == QLatin1String("BIRTH DAY"))
        return ReminderKind::Birthday;
    if (d == QLatin1String("MARRIAGE DAY"))
        return ReminderKind::MarriageDay;
    // A description in other letter case, such as "Birth Day", also ends here, and so does an
    // empty one.
    return ReminderKind::Visit;
}

QString reminderText(const QString& description, const QString& contact,
                     const QString& representative, const QString& company)
{
    const QString greeting = QStringLiteral("Hi ") + contact.trimmed() + u' ';
    switch (reminderKind(description)) {
        case ReminderKind::Birthday:
            return greeting + QStringLiteral("Wish you very Happy BIRTH DAY from ") + company;
        case ReminderKind::MarriageDay:
            return greeting + QStringLiteral("Wish you very Happy MARRIAGE ANNIVERSARY from ") +
                   company;
        case ReminderKind::Visit:
            break;
    }
    return greeting + QStringLiteral("Our representative ") + representative +
           QStringLiteral(" will contact you sonn for ") + description + QStringLiteral(" from ") +
           company;
}

DebtorMessage debtorMessage(const QString& typed, const QString& amountText)
{
    QString digits = amountText;
    // The grouping commas go first, since the whole text has to read as one number: "1,500.50"
    // becomes "1500.50", then 1500.5, and the message ends in "1500.5/=".
    digits.remove(u',');
    const std::optional<double> amount = shell::wholeTextNumber(digits);
    if (!amount)
        return {};
    return {true, typed + money::plainText(*amount) + QStringLiteral("/=")};
}

}  // namespace lekha::sms
