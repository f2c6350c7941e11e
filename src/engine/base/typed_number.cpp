/*
 * Reads numbers out of typed text and words the messages for figures a box cannot take. There are
 * two ways of reading: leadingNumber walks from the start and stops at the first character that
 * does not fit, while groupedNumber wants the whole text to be one figure, commas included. The
 * problem functions put the strict reading first, then the amount limit, then, for payments and
 * paise amounts, the decimals; an empty answer means no fault was found. figureFirst lets a word
 * follow the figure, as in "500/-". Nothing is stored between calls.
 */
#include "engine/base/typed_number.h"

#include "engine/base/money.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace lekha::shell {

namespace {

bool isBlank(QChar c)
{
    // Other spaces, such as the no-break space, are not blanks here and end a number.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

}  // namespace

double leadingNumber(const QString& text, NumberText rule)
{
    const bool typed = rule == NumberText::Typed;
    QString number;
    bool point = false;
    int datePart = 0;
    for (QChar c : text) {
        // Under the typed rule blanks are passed over even between digits, so "1 250" reads as
        // 1250.
        if (typed && isBlank(c))
            continue;
        // A sign counts only before everything else: "5-3" stops at the minus and reads as 5.
        if ((c == u'-' || (typed && c == u'+')) && number.isEmpty())
            number += c;
        else if (c.isDigit() && c.unicode() < 128) {
            number += c;
            if (typed)
                continue;
            datePart = datePart * 10 + c.digitValue();
            // The walk stops at the first value above 99999, so a date part has at most six digits
            // after its leading zeros and fits the int its caller turns it into.
            if (datePart > 99999)
                break;
        } else if (typed && c == u'.' && !point) {
            point = true;
            number += c;
        } else
            break;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // A sign or a point alone does not parse and reads as 0.
    return ok && std::isfinite(value) ? value : 0.0;
}

std::optional<double> trustedLeadingNumber(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    // The same walk as leadingNumber's, watching for a blank inside the number.
    bool started = false;  // a sign has been read
    bool digit = false;
    bool point = false;
    bool gap = false;  // a blank after a digit or the point
    for (QChar c : text) {
        if (isBlank(c)) {
            // A blank after a sign alone is no gap, so "- 5" passes.
            gap = gap || digit || point;
            continue;
        }
        const bool isDigit = c.isDigit() && c.unicode() < 128;
        if ((c == u'-' || c == u'+') && !started && !digit && !point) {
            started = true;
            continue;
        }
        if (!isDigit && !(c == u'.' && !point))
            break;
        // The number goes on after a blank: "1 250" is refused, while "12 kg" has already ended at
        // the k.
        if (gap)
            return std::nullopt;
        digit = digit || isDigit;
        point = point || c == u'.';
    }
    // Text without a leading figure is refused here, where leadingNumber would answer 0.
    if (!digit)
        return std::nullopt;
    return leadingNumber(text);
}

std::optional<double> wholeTextNumber(const QString& text)
{
    // No word may follow: "12 kg" gives nothing. An exponent is taken, so "1e3" is 1000, which
    // groupedNumber refuses.
    const QString trimmed = text.trimmed();
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> groupedNumber(const QString& text)
{
    // Whole digits bare, or grouped in threes, or in twos before a last three.
    static const QRegularExpression plain(QStringLiteral(
        "^[+-]?([0-9]+|[0-9]{1,3}(,[0-9]{3})+|[0-9]{1,2}(,[0-9]{2})*,[0-9]{3})?(\\.[0-9]*)?$"));
    const QString trimmed = text.trimmed();
    // Both halves of the pattern are optional, so "", "+" and "." would match it; a digit is asked
    // for separately.
    const bool digit =
        std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
    if (!digit || !plain.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern has checked where the commas stand, so they can go: "1,25,000" parses as 125000,
    // while "1,25" never gets here.
    const double value = QLocale::c().toDouble(QString(trimmed).remove(u','), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double typedFigure(const QString& text)
{
    // "1,250" is 1250 by the grouped reading; the leading walk alone would stop at the comma with
    // 1.
    return groupedNumber(text).value_or(leadingNumber(text));
}

namespace {

// The figure a typed text begins with, where the word after it is passed over: the figure has
// digits and the word none ("1 250" is not read as 1, nor "Rs. 500" as 0). What follows a
// second point is passed over where the box reads the figure up to it. Otherwise the whole
// text, blanks around it removed.
QString figureFirst(const QString& text, SecondPoint secondPoint)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    bool point = false;
    bool pointEnded = false;
    for (; end < trimmed.size(); ++end) {
        const QChar c = trimmed[end];
        if (c == u'.') {
            // With EndsFigure "12.5.3" gives "12.5". Otherwise the second point stays in the
            // figure, and groupedNumber refuses it.
            if (point && secondPoint == SecondPoint::EndsFigure) {
                pointEnded = true;
                break;
            }
            point = true;
        } else if (!c.isDigit() && c != u',' && !(end == 0 && (c == u'-' || c == u'+'))) {
            break;
        }
    }
    const QString figure = trimmed.left(end);
    const QString word = trimmed.mid(end);
    const auto digit = [](QChar c) { return c.isDigit(); };
    // "500/-" gives "500". "1 250" has digits in its rest, so the whole text is returned and then
    // refused as a number.
    const bool first = std::any_of(figure.begin(), figure.end(), digit) &&
                       (pointEnded || std::none_of(word.begin(), word.end(), digit));
    return first ? figure : trimmed;
}

// amountProblem of `figure`, told of the whole `text` the box holds.
QString figureProblem(const QString& box, const QString& text, const QString& figure)
{
    // An empty box is no fault.
    if (figure.trimmed().isEmpty())
        return {};
    const std::optional<double> value = groupedNumber(figure);
    if (!value)
        return QStringLiteral("The %1 box holds \"%2\", which is not a number.").arg(box, text);
    return amountLimitProblem(box, text, *value);
}

// paiseAmountProblem of `figure`, told of the whole `text` the box holds.
QString paiseFigureProblem(const QString& box, const QString& text, const QString& figure)
{
    // The number is checked first, so the search for decimals below meets only digits, commas, a
    // sign and one point.
    if (QString problem = figureProblem(box, text, figure); !problem.isEmpty())
        return problem;
    const QString trimmed = figure.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    // Skips the point and two decimals: "12.345" leaves "5" and is refused, "12.500" leaves "0"
    // and passes, "12.5" leaves nothing. Working on the text keeps binary noise out of the test.
    const QString beyondPaise = point < 0 ? QString() : trimmed.mid(point + 3);
    if (std::any_of(beyondPaise.begin(), beyondPaise.end(), [](QChar c) { return c != u'0'; }))
        return QStringLiteral(
                   "The %1 box holds \"%2\": an amount has at most two decimals (paise).")
            .arg(box, text);
    return {};
}

}  // namespace

QString amountProblem(const QString& box, const QString& text)
{
    return figureProblem(box, text, text);
}

QString paiseAmountProblem(const QString& box, const QString& text)
{
    return paiseFigureProblem(box, text, text);
}

QString paymentProblem(const QString& box, const QString& text, SecondPoint secondPoint)
{
    return paiseFigureProblem(box, text, figureFirst(text, secondPoint));
}

std::optional<double> leadingAmount(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    // The amount limit is not applied here; leadingAmountProblem reads the same figure and reports
    // it.
    return groupedNumber(figureFirst(text, SecondPoint::Refused));
}

QString leadingAmountProblem(const QString& box, const QString& text)
{
    return figureProblem(box, text, figureFirst(text, SecondPoint::Refused));
}

QString amountLimitProblem(const QString& box, const QString& text, double amount)
{
    if (money::isAmount(amount))
        return {};
    return QStringLiteral(
               "The %1 box holds \"%2\": an amount must be below "
               "1,00,00,00,00,00,000 (ten lakh crore).")
        .arg(box, text);
}

QString taxRateProblem(const QString& box, const QString& text, double rate)
{
    // Written as what passes, so that NaN, which fails both comparisons, gets the message.
    if (rate >= 0 && rate <= 100)
        return {};
    return QStringLiteral("The %1 box holds \"%2\": a tax rate is from 0 to 100 per cent.")
        .arg(box, text);
}

double roundHalfEven(double value)
{
    const double nearest = std::round(value);  // halves away from zero
    // An exact half goes to the even neighbour by rounding its half: 2.5 gives 2 × round(1.25) =
    // 2, and 3.5 gives 2 × round(1.75) = 4.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return nearest;
}

std::optional<qint16> toInt16(double value)
{
    const double whole = roundHalfEven(value);
    // The range is tested after rounding: 32767.5 becomes 32768 and is refused, -32768.5 becomes
    // -32768 and passes. The negated form refuses NaN too, before the cast.
    if (!(whole >= -32768.0 && whole <= 32767.0))
        return std::nullopt;
    return static_cast<qint16>(whole);
}

}  // namespace lekha::shell
