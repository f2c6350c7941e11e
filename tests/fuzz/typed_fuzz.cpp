// The typed-number and typed-date readers on any text: each gives a finite number or a date
// that exists, or refuses; an amount a box takes shows again as the amount it stores.

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/masters/product_import.h"
#include "fuzz/runner/fuzz_target.h"

#include <cmath>

namespace {

using namespace lekha;
using fuzz::fuzzFailed;

// Reads the input as one text and puts it through the number readers, then the date readers. Where
// a rule ties a result to the text or to another reader's answer, a breach ends the program
// through fuzzFailed. The other calls drop their results and are there for a crash or a sanitizer
// report. Nothing is kept from one input to the next.
void expectFinite(double value, const char* reader, const QString& text)
{
    if (!std::isfinite(value))
        fuzzFailed(QStringLiteral("%1(\"%2\") is %3")
                       .arg(QLatin1String(reader), text, QString::number(value)));
}

void numbers(const QString& text)
{
    const double leading = shell::leadingNumber(text);
    expectFinite(leading, "leadingNumber", text);
    expectFinite(shell::leadingNumber(text, shell::NumberText::DatePart), "leadingNumber", text);
    // This reader may refuse where leadingNumber does not, but a value it gives has to equal that
    // one exactly.
    if (const auto trusted = shell::trustedLeadingNumber(text); trusted && *trusted != leading)
        fuzzFailed(QStringLiteral("trustedLeadingNumber(\"%1\")").arg(text));
    if (const auto whole = shell::wholeTextNumber(text))
        expectFinite(*whole, "wholeTextNumber", text);
    expectFinite(shell::typedFigure(text), "typedFigure", text);
    if (const auto amount = shell::leadingAmount(text))
        expectFinite(*amount, "leadingAmount", text);
    // A finite double can still lie far outside 16 bits, so the narrowing itself is what runs
    // here.
    shell::toInt16(leading);
    shell::toInt16(shell::typedFigure(text));
    masters::importRange(text, text + text);

    const std::optional<double> grouped = shell::groupedNumber(text);
    const QString box = QStringLiteral("AMOUNT");
    // An empty problem means the text is taken. What amountProblem refuses, paiseAmountProblem
    // must refuse too; blank text may be taken but holds no figure to compare.
    if (!shell::amountProblem(box, text).isEmpty()) {
        if (shell::paiseAmountProblem(box, text).isEmpty())
            fuzzFailed(QStringLiteral("paiseAmountProblem takes \"%1\"").arg(text));
    } else if (!text.trimmed().isEmpty()) {
        if (!grouped || !money::isAmount(*grouped))
            fuzzFailed(QStringLiteral("amountProblem takes \"%1\"").arg(text));
        // What the box stores shows as itself and reads back as itself.
        const double stored = money::r2(*grouped);
        const QString shown = format::amountText(stored);
        // Compared without tolerance, and an empty optional differs from every number, so a shown
        // text that no longer reads fails as well.
        if (shell::groupedNumber(shown) != stored)
            fuzzFailed(QStringLiteral("\"%1\" is stored as %2 and shown as %3")
                           .arg(text, money::plainText(stored), shown));
    }
    shell::paymentProblem(box, text);
    shell::paymentProblem(box, text, shell::SecondPoint::EndsFigure);
    shell::leadingAmountProblem(box, text);
    // A text that groupedNumber refuses goes through as 0; `leading` is only known to be finite,
    // not to be an amount a box would take.
    for (double v : {leading, grouped.value_or(0)}) {
        format::amountText(v);
        format::pointMaskText(v);
        format::numberText(v);
        format::threesText(v);
        format::groupedAmountText(v, format::GroupedForm::Payment);
        money::rupees(v);
        money::r2(v);
        money::single(v);
    }
}

void dates(const QString& text)
{
    // An empty optional passes, since refusing is a right answer.
    const auto expectDate = [&text](const std::optional<QDate>& date, const char* reader) {
        if (date && !date->isValid())
            fuzzFailed(QStringLiteral("%1(\"%2\") is no date").arg(QLatin1String(reader), text));
    };
    const std::optional<QDate> read = years::readDate(text);
    expectDate(read, "readDate");
    // A date read shows as a text that reads back as the same date.
    if (read && years::readDate(years::shortDateText(*read)) != read)
        fuzzFailed(QStringLiteral("readDate(\"%1\") does not read back").arg(text));
    // Fixed days keep an input repeatable. A leap day and a year's last day are where filling in a
    // missing part can go wrong: 29 February moved to 2025 does not exist.
    for (const QDate today : {QDate(2024, 2, 29), QDate(2023, 12, 31)}) {
        expectDate(years::typedDate(text, today), "typedDate");
        expectDate(years::typedEndDate(text, today), "typedEndDate");
        expectDate(years::hubTypedDate(text, today), "hubTypedDate");
    }
    years::checkEndDate(text, text);
    QString typed;
    // Each result is the next key's starting text. Keys are UTF-16 units, so a character beyond
    // the basic plane arrives as two halves.
    for (QChar c : text)
        typed = years::typedDateAfterKey(typed, c, c == u'\b');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Malformed UTF-8 becomes replacement characters, and the explicit size keeps NULs inside the
    // text, so no input is turned away.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    numbers(text);
    dates(text);
    return 0;
}
