/*
 * Checks a document's typed figures and row counts, and answers with the text to show or with
 * nothing when all pass. refusedValue walks the lines, then the sundries, then the payments, and
 * stops at the first bad value, so the order of the checks decides which text the user sees.
 * refusedLineCount looks only at how many rows are filled. Neither changes the document.
 */
#include "engine/entry/doc_values.h"

#include "engine/base/money.h"
#include "engine/entry/pricing.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace lekha::entry {

namespace {

using Values = std::initializer_list<std::pair<const char*, double>>;

bool takes(double value)
{
    return money::isAmount(value) && value >= 0;
}

// The values are tried in the order listed, and the name beside the first bad one goes into the
// text: a QTY of -1 on the first line gives "ROW 1: THE QUANTITY IS NOT CORRECT".
std::optional<QString> refused(const QString& row, const Values& values)
{
    for (const auto& [name, value] : values)
        if (!takes(value))
            return row + QStringLiteral(": THE ") + QLatin1String(name) +
                   QStringLiteral(" IS NOT CORRECT");
    return std::nullopt;
}

}  // namespace

std::optional<QString> refusedValue(const Document& doc)
{
    // lineCount stops at kMaxLines, so lines past it are not examined here; refusedLineCount is
    // what reports them.
    for (int i = 0; i < doc.lineCount(); ++i) {
        const Line& l = doc.lines[size_t(i)];
        const QString row = QStringLiteral("ROW %1").arg(i + 1);
        if (auto r = refused(row, {{"QUANTITY", l.QTY},
                                   {"FREE QUANTITY", l.FREE_QTY},
                                   {"QUANTITY IN THE SECOND UNIT", l.QTY_2ND},
                                   {"RATE", l.BFD_RATE},
                                   {"RATE BEFORE THE SCHEME", l.BFD_SCHEME},
                                   {"RATE OF THE SECOND UNIT", l.RATE_2ND_UN},
                                   {"SCHEME", l.DEALS},
                                   {"SCHEME", l.DQTY},
                                   {"TAX", l.TAXP},
                                   {"IGST", l.IGST_RATE},
                                   {"CGST", l.CGST_RATE},
                                   {"SGST", l.SGST_RATE},
                                   {"M R P", l.MRP},
                                   {"SALE PRICE", l.sale_price},
                                   {"UNIT FACTOR", l.CNVF},
                                   {"AMOUNT", l.AMOUNT},
                                   {"AMOUNT", l.PR_EX_TX_AMT},
                                   {"DISCOUNT", l.DIS_AMT}}))
            return r;
        // SDISP is missing from the list above on purpose of the rule that a negative discount is
        // not refused; only the upper bound is tested, and this text names no row.
        if (l.SDISP > kMaxDiscountPercent)
            return QString::fromLatin1(kDiscountTooHigh);
        // These rates have already passed as finite and not negative, so only the upper bound is
        // left. Exactly 100 is accepted.
        for (const auto& [name, rate] : Values{{"TAX", l.TAXP},
                                               {"IGST", l.IGST_RATE},
                                               {"CGST", l.CGST_RATE},
                                               {"SGST", l.SGST_RATE}})
            if (rate > 100)
                return row + QStringLiteral(": THE ") + QLatin1String(name) +
                       QStringLiteral(" IS MORE THAN 100 %");
    }
    // sundryRows reaches to the last named row, so empty rows can lie in between and are passed
    // over. The number shown is still the grid's row.
    for (int i = 0; i < doc.sundryRows(); ++i) {
        const SundryRow& s = doc.sundries[size_t(i)];
        if (s.isEmpty())
            continue;
        const QString row = QStringLiteral("SUNDRY ROW %1").arg(i + 1);
        if (auto r = refused(row, {{"RATE", s.sun_per}, {"AMOUNT", s.sun_amt}}))
            return r;
        if (s.sun_per > 100)
            return row + QStringLiteral(": THE RATE IS MORE THAN 100 %");
    }
    // This goes over the whole vector, not paymentCount, which ends at the first amount not above
    // 0. A payment of -5 would end that count and never be looked at; here it is refused.
    for (int i = 0; i < int(doc.payments.size()); ++i) {
        if (auto r = refused(QStringLiteral("PAYMENT ROW %1").arg(i + 1),
                             {{"AMOUNT", doc.payments[size_t(i)].amount}}))
            return r;
    }
    return std::nullopt;
}

std::optional<QString> refusedLineCount(const Document& doc)
{
    // Rows up to the first empty one are the document's; what the fixed counts cannot hold
    // would be left out without a word.
    auto filled = [](const auto& rows, auto empty) {
        // The count is not capped, unlike lineCount and its like, which cut off at the maximum and
        // could never show an excess. With 104 filled lines the test 104 > 104 lets the document
        // through; with 105 it is refused.
        return std::find_if(rows.begin(), rows.end(), empty) - rows.begin();
    };
    if (filled(doc.lines, [&doc](const Line& l) { return l.endsLines(doc.linesEnd); }) >
        Document::kMaxLines)
        return QString::fromLatin1(kTooManyLines);
    if (filled(doc.sundries, [](const SundryRow& s) { return s.isEmpty(); }) >
        Document::kMaxSundries)
        return QString::fromLatin1(kTooManySundries);
    if (filled(doc.payments, [](const PaymentRow& p) { return p.isEmpty() || !(p.amount > 0); }) >
        Document::kMaxPayments)
        return QString::fromLatin1(kTooManyPayments);
    return std::nullopt;
}

}  // namespace lekha::entry
