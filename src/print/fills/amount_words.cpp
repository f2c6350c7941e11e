#include "print/fills/amount_words.h"

#include "engine/base/money.h"

#include <cmath>

namespace lekha::print {

namespace {

void append(QString& text, const QString& piece)
{
    if (piece.isEmpty())
        return;
    if (!text.isEmpty())
        text += u' ';
    text += piece;
}

// One group below 100 with its scale word; nothing for 0 or a number without a word.
void appendGroup(QString& text, qint64 group, const char* scale, const NumberWords& words)
{
    if (group <= 0 || group > 99 || words.word[group].isEmpty())
        return;
    append(text, words.word[group]);
    if (scale)
        append(text, QString::fromLatin1(scale));
}

// Below one crore: lakhs, thousands, hundreds, the rest.
void appendBelowCrore(QString& text, qint64 n, const NumberWords& words)
{
    appendGroup(text, n / 100000, "lakh", words);
    appendGroup(text, n / 1000 % 100, "Thousand", words);
    appendGroup(text, n / 100 % 10, "Hundred", words);
    appendGroup(text, n % 100, nullptr, words);
}

void appendWords(QString& text, qint64 n, const NumberWords& words)
{
    // The crores can themselves run past 99; they are counted the same way.
    const qint64 crores = n / 10000000;
    if (crores > 0) {
        appendWords(text, crores, words);
        append(text, QStringLiteral("Crore"));
    }
    appendBelowCrore(text, n % 10000000, words);
}

// Whether the group the amount's figure begins with (lakhs, thousands or hundreds; none below
// 100) has a word. The windows write every later group behind a blank, even into empty words.
bool leadingGroupHasWord(qint64 n, const NumberWords& words)
{
    if (n >= 10000000)
        return true;  // the crores always lead with a word
    const qint64 group = n >= 100000 ? n / 100000 : n >= 1000 ? n / 1000 : n >= 100 ? n / 100 : 0;
    return group > 0 && !words.word[group].isEmpty();
}

}  // namespace

QString amountWords(qint64 rupees, const NumberWords& words, WordsLead lead)
{
    if (rupees == 0)
        return QStringLiteral("Zero");
    QString text;
    if (rupees < 0)
        text = QStringLiteral("Minus");
    appendWords(text, rupees < 0 ? -rupees : rupees, words);
    if (lead == WordsLead::BlankBeforeTwoDigits && rupees >= 10 && !text.isEmpty() &&
        !leadingGroupHasWord(rupees, words))
        text.prepend(u' ');
    return text;
}

std::optional<QString> netWords(double NETTOT, const NumberWords& words, QString* error,
                                WordsLead lead)
{
    const double whole = money::rupees(NETTOT);
    if (whole <= 0)
        return QString();
    if (!money::isAmount(whole)) {
        if (error)
            *error = QStringLiteral("the amount cannot be written in words");
        return std::nullopt;
    }
    return amountWords(static_cast<qint64>(whole), words, lead);
}

std::optional<QString> NTOWORD(const db::Books& books, double NETTOT, QString* error,
                               WordsLead lead)
{
    const db::Result<NumberWords> words = NumberWords::load(books);
    if (!words.ok(error))
        return std::nullopt;
    return netWords(NETTOT, *words, error, lead);
}

QString rupeesOnly(const QString& NUMP)
{
    return QStringLiteral("Rupees ") + NUMP + QStringLiteral(" only.");
}

}  // namespace lekha::print
