/*
 * Turns typed characters into dates and checks the texts of the date boxes. Each text becomes a
 * date in readDate: typedDate, typedEndDate and hubTypedDate cut their characters at fixed places,
 * put together a day/month/year text and hand it over, so impossible days and months are refused
 * there. typedDateAfterKey builds an overlay's text one key at a time. Nothing is kept between
 * calls; the current date comes in as `today`.
 */
#include "engine/base/typed_date.h"

#include "engine/base/typed_number.h"

#include <QStringList>

namespace lekha::years {

namespace {

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'-' || c == u'.';
}

// One number of a date text: digits only, blanks around it allowed.
std::optional<int> datePart(const QString& part, qsizetype* digits = nullptr)
{
    const QString p = part.trimmed();
    // Nine digits fit an int, so toInt below cannot overflow.
    if (p.isEmpty() || p.size() > 9)
        return std::nullopt;
    // isDigit is also true for the digits of other scripts; the second test leaves 0 to 9 only.
    for (QChar c : p)
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    if (digits)
        *digits = p.size();
    return p.toInt();
}

// The value of the number at the start of `text`: an optional minus and the digits after it,
// 0 when no digit stands there.
int leadingNumber(const QString& text)
{
    return int(shell::leadingNumber(text, shell::NumberText::DatePart));
}

// Characters `from` to `from + count - 1`, counted from 1.
QString chars(const QString& text, int from, int count)
{
    return text.mid(from - 1, count);
}

// The day both typed dates begin with: the number the first two characters begin with, a zero
// put before one digit.
QString typedDay(const QString& typed)
{
    // "5/" gives 05. "/5" gives 00, which readDate refuses as a day.
    const int day = leadingNumber(chars(typed, 1, 2));
    return day > 9 ? QString::number(day) : u'0' + QString::number(day);
}

// The year both typed dates end with: the current one unless six or more characters are typed.
QString typedYear(const QString& typed, const QDate& today)
{
    const int n = int(typed.size());
    // With eight characters, "01/05/24", only two stand from place 7, and readDate widens 24 to
    // 2024.
    if (n >= 7)
        return QString::number(leadingNumber(chars(typed, 7, 4)));
    if (n == 6)
        return QString::number(leadingNumber(chars(typed, 5, 2)));
    return QString::number(today.year());
}

// A whole number and nothing else.
std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

std::optional<QDate> readDate(const QString& text)
{
    QStringList parts;
    QString current;
    for (QChar c : text) {
        if (isSeparator(c)) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last part has no separator after it. Empty parts are kept, so a doubled separator makes
    // a fourth part and no date.
    parts << current;
    if (parts.size() != 3)
        return std::nullopt;
    qsizetype yearDigits = 0;
    const auto day = datePart(parts[0]);
    const auto month = datePart(parts[1]);
    auto year = datePart(parts[2], &yearDigits);
    if (!day || !month || !year)
        return std::nullopt;
    // The typed digits are counted, not the value: "24" is 2024 and "30" is 1930, but "024" has
    // three digits and a value below 100, so it is refused.
    if (yearDigits <= 2)
        *year += *year < 30 ? 2000 : 1900;
    else if (*year < 100 || *year > 9999)
        return std::nullopt;
    // QDate knows the length of each month, so 31/02 stops here.
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString shortDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString checkStartDate(const QString& startText)
{
    return readDate(startText) ? QString() : QString::fromLatin1(kDateNotValid);
}

QString checkEndDate(const QString& startText, const QString& endText)
{
    // The end text is judged first, so an end that is no date gets its own message whatever the
    // start box holds.
    const auto end = readDate(endText);
    if (!end)
        return QString::fromLatin1(kDateNotValid);
    const auto start = readDate(startText);
    if (!start || *end < *start)
        return QString::fromLatin1(kEndBeforeStart);
    return {};
}

bool isTypedDateCharacter(QChar c)
{
    // The point is not kept, although readDate takes it as a separator.
    return (c >= u'0' && c <= u'9') || c == u'/' || c == u'-';
}

QString typedDateAfterKey(const QString& typed, QChar key, bool backspace)
{
    // Backspace wins over `key`, which is then not looked at.
    if (backspace)
        return typed.isEmpty() ? typed : typed.left(typed.size() - 1);
    return isTypedDateCharacter(key) ? typed + key : typed;
}

std::optional<QDate> typedDate(const QString& typed, const QDate& today)
{
    const int n = int(typed.size());
    const QString currentMonth = QString::number(today.month());

    const QString dayText = typedDay(typed);

    QString monthText = currentMonth;
    if (n == 3) {
        const QString p = chars(typed, 3, 1);
        // "015" gives month 05; "01/" has no month yet and keeps the current one.
        if (leadingNumber(p) > 0)
            monthText = u'0' + p;
    } else if (n == 4 || n == 5) {
        // Four characters are read as DDMM and five as DD/MM, so the month starts one place later
        // in the second.
        const QString p = n == 4 ? chars(typed, 3, 2) : chars(typed, 4, 2);
        const int m = leadingNumber(p);
        if (m > 9)
            monthText = p;
        else if (m > 0)
            monthText = n == 4 ? u'0' + p : p;  // "05" at 3-4 gives 005, which reads as 5
    } else if (n >= 6) {
        // From six characters on, the current month no longer fills in: a month of 0 stays "0",
        // and readDate refuses it.
        const QString p = chars(typed, 4, 2);
        const int m = leadingNumber(p);
        monthText = m > 0 && m <= 9 ? u'0' + p : QString::number(m);
    }

    return readDate(dayText + u'/' + monthText + u'/' + typedYear(typed, today));
}

std::optional<QDate> typedEndDate(const QString& typed, const QDate& today)
{
    const int n = int(typed.size());
    QString monthText = QString::number(today.month());
    if (n == 3) {
        const auto m = wholeNumber(chars(typed, 3, 1));
        if (!m)
            return std::nullopt;
        if (*m > 0)
            monthText = u'0' + QString::number(*m);
    } else if (n == 4 || n == 5) {
        // "/5" from "01/5" is no whole number and ends here, where typedDate would go on with the
        // current month.
        const auto m = wholeNumber(n == 4 ? chars(typed, 3, 2) : chars(typed, 4, 2));
        if (!m)
            return std::nullopt;
        monthText = *m >= 1 && *m <= 9 ? u'0' + QString::number(*m) : QString::number(*m);
    } else if (n >= 6) {
        // Six characters give the month three places: "01/05/" yields "005/", whose extra
        // separator makes four parts and no date. From seven on the month is places 4 and 5.
        const QString p = n == 6 ? chars(typed, 4, 3) : chars(typed, 4, 2);
        const int m = leadingNumber(p);
        monthText = m >= 1 && m <= 9 ? u'0' + p : p;
    }
    return readDate(typedDay(typed) + u'/' + monthText + u'/' + typedYear(typed, today));
}

std::optional<QDate> hubTypedDate(const QString& typed, const QDate& today)
{
    // The number the characters' leading digits form, and how many digits that took.
    const auto leadingDigits = [&typed](int from, int count, int* digits = nullptr) {
        // Unlike leadingNumber, this takes no minus: a "-" ends the digits as "/" does.
        int value = 0;
        int n = 0;
        for (QChar c : chars(typed, from, count)) {
            if (c < u'0' || c > u'9')
                break;
            value = value * 10 + (c.unicode() - u'0');
            ++n;
        }
        if (digits)
            *digits = n;
        return value;
    };
    const int n = int(typed.size());
    const int day = leadingDigits(1, 2);
    // The current month stands only for one, two or no characters. "01/" reads month 0 and so
    // gives no date, where typedDate keeps the current month.
    int month = today.month();
    if (n == 3)
        month = leadingDigits(3, 1);
    else if (n == 4 || n == 6)
        month = leadingDigits(3, 2);
    else if (n >= 5)
        month = leadingDigits(4, 2);
    QString year = QString::number(today.year());
    // Six characters are read as DDMMYY: "010524" is 1 May 2024.
    if (n == 6) {
        year = QString::number(leadingDigits(5, 2));
    } else if (n >= 7) {
        int digits = 0;
        const int whole = leadingDigits(7, 4, &digits);
        // Four digits are taken whole; otherwise the first two places count, so "01/05/202", with
        // three digits, gives year 20 and so 2020.
        year = QString::number(digits == 4 ? whole : leadingDigits(7, 2));
    }
    const auto twoDigits = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    return readDate(twoDigits(day) + u'/' + twoDigits(month) + u'/' + year);
}

}  // namespace lekha::years
