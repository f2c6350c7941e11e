#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include <optional>

namespace lekha::years {

// The texts the date boxes and the typed-date overlay answer with.
inline constexpr const char* kDateNotValid = "DATE IS NOT VALIED";
inline constexpr const char* kEndBeforeStart = "END DATE MUST BE >= STARTING DATE";
inline constexpr const char* kDateNotCorrect = "DATE IS NOT CORRECT";

// What an empty masked date box shows.
inline constexpr const char* kBlankDateText = "  /  /    ";

// The system's date reading: three numbers between separators ("/", "-" or "."), day first,
// leading zeros and blanks around a number allowed. A year of one or two digits is completed
// to 2000-2029 or 1930-1999; longer years must lie between 100 and 9999. Anything else, the
// blank mask included, is no date.
std::optional<QDate> readDate(const QString& text);

// The short date format of the date boxes: dd/MM/yyyy.
QString shortDateText(const QDate& date);

// Enter in a start-date box: empty when the text is a date, else the message to show.
QString checkStartDate(const QString& startText);

// Enter in an end-date box: empty when both are dates in order (equal passes), else the message.
// A start box that holds no date counts as "end before start", as the user has to go back.
QString checkEndDate(const QString& startText, const QString& endText);

// The typed-date overlay. The characters it keeps are digits, "/" and "-".
bool isTypedDateCharacter(QChar c);

// The overlay's text after a key: a kept character is appended, Backspace removes the last
// one, any other key leaves the text as it was.
QString typedDateAfterKey(const QString& typed, QChar key, bool backspace);

// The date the typed characters spell, the current date filling what they leave out:
// DD/MM/YYYY, DD-MM-YYYY, DD/MM/YY, DD/MM, DDMM, DDM, DD and D. The characters are read at
// fixed places (day 1-2, month 3-5, year 5-10 by the length), so a longer run of digits without
// separators gives another date or none.
std::optional<QDate> typedDate(const QString& typed, const QDate& today);

// The same for an end-date box, whose month must be typed as a number: a month part that is no
// number (01/5, 0/1x) gives no date where the start date would take the current month, and a
// month typed as 0 or above 12 gives none either.
std::optional<QDate> typedEndDate(const QString& typed, const QDate& today);

// The register hub's overlay, which takes its characters as typed: read at fixed places by the
// text's length, each part the number its characters' leading digits form (0 when none), the
// current date filling what they leave out. Day 1-2; month 3 for three characters, 3-4 for four
// or six, 4-5 for five, seven and more; year 5-6 for six, 7-8 for seven or more (widened as
// readDate widens it), 7-10 when four digits stand there.
std::optional<QDate> hubTypedDate(const QString& typed, const QDate& today);

}  // namespace lekha::years
