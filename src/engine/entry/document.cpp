/*
 * Decides which rows belong to a document, compares and clears documents, and reads document
 * numbers from text. The counting methods set the extent that sameEntries compares, so a change to
 * what ends the rows also changes what counts as an edit. Both clearing methods rebuild the
 * document from its defaults and put back a few saved members.
 */
#include "engine/entry/document.h"

#include "engine/base/format.h"
#include "engine/entry/row_gap.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace lekha::entry {

namespace {

// The rows before the first that `ends` them; rows beyond what the grid holds are never part
// of the document.
template <typename Row, typename Ends>
int countUpTo(const std::vector<Row>& rows, int most, Ends ends)
{
    const auto end = std::find_if(rows.begin(), rows.end(), ends);
    return std::min(static_cast<int>(end - rows.begin()), most);
}

}  // namespace

// Blanks are trimmed here, unlike in Line and SundryRow, so an account name of blanks alone ends
// the payments.
bool PaymentRow::isEmpty() const
{
    return format::trimBlanks(NAME).isEmpty();
}

double TaxSummary::taxableTotal() const
{
    double sum = untaxedOn;
    for (const TaxSlot& s : rates)
        sum += s.DTX_ON;
    return sum;
}

int Document::lineCount() const
{
    return countUpTo(lines, kMaxLines, [this](const Line& l) { return l.endsLines(linesEnd); });
}

int Document::sundryCount() const
{
    return countUpTo(sundries, kMaxSundries, [](const SundryRow& r) { return r.isEmpty(); });
}

int Document::sundryRows() const
{
    // Searching from the back finds the last named row, and the distance to rend() is its row
    // number. For rows A, empty, B, empty this gives 3, where sundryCount gives 1; with no named
    // row it gives 0.
    const auto last = std::find_if(sundries.rbegin(), sundries.rend(),
                                   [](const SundryRow& r) { return !r.isEmpty(); });
    return std::min(static_cast<int>(sundries.rend() - last), kMaxSundries);
}

int Document::paymentCount() const
{
    return countUpTo(payments, kMaxPayments,
                     [](const PaymentRow& r) { return r.isEmpty() || !(r.amount > 0); });
}

bool Document::sameEntries(const Document& other) const
{
    // The counts are compared first, because std::equal then reads `na` rows of `b` without a
    // check of its own. Rows beyond the counts make no difference.
    auto samePart = [](const auto& a, int na, const auto& b, int nb) {
        return na == nb && std::equal(a.begin(), a.begin() + na, b.begin());
    };
    return header == other.header && party == other.party && notes == other.notes &&
           information == other.information && footer == other.footer &&
           samePart(lines, lineCount(), other.lines, other.lineCount()) &&
           samePart(sundries, sundryRows(), other.sundries, other.sundryRows()) &&
           samePart(payments, paymentCount(), other.payments, other.paymentCount());
}

void Document::clearForNext()
{
    const BillInformation kept = information;
    // A default Document ends its lines at NoItem, so a kind that ends them at NoAmount would lose
    // its rule without this copy.
    const LinesEnd end = linesEnd;
    *this = Document();
    information = kept;
    linesEnd = end;
}

void Document::clearForNumber(qint64 number)
{
    const Header kept = header;
    // Only TX_PER outlives the reset; discount, freight and bank boxes go back to their defaults.
    // A document without a footer stays without one.
    const std::optional<BillFooter> edited = footer;
    const LinesEnd end = linesEnd;
    *this = Document();
    linesEnd = end;
    header.number = number;
    header.date = kept.date;
    header.saleType = kept.saleType;
    header.orderNumber = kept.orderNumber;
    header.orderDate = kept.orderDate;
    header.partyBill = kept.partyBill;
    if (edited) {
        footer = BillFooter{};
        footer->TX_PER = edited->TX_PER;
    }
}

void deleteLine(Document& doc, int index)
{
    closeGap(doc.lines, index);
}

bool validNumber(qint64 number)
{
    // The highest number has no next one.
    return number > 0 && number < std::numeric_limits<qint64>::max();
}

qint64 parseNumber(const QString& text)
{
    bool ok = false;
    // Text too large for 64 bits makes toLongLong report failure, so it gives 0 like any other
    // text that is no number.
    const qint64 n = format::trimBlanks(text).toLongLong(&ok);
    return ok && validNumber(n) ? n : 0;
}

namespace {

// Where the digits after the leading blanks start and end.
std::pair<qsizetype, qsizetype> leadingRun(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    qsizetype end = start;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    return {start, end};
}

}  // namespace

qint64 leadingNumber(const QString& text)
{
    const auto [start, end] = leadingRun(text);
    // Zeros after the point are skipped to find a real fraction: "12.0" is read as 12, while
    // "12.05" reaches the 5 and gives 0.
    if (end < text.size() && text[end] == u'.') {
        qsizetype f = end + 1;
        while (f < text.size() && text[f] == u'0')
            ++f;
        if (f < text.size() && text[f] >= u'1' && text[f] <= u'9')
            return 0;
    }
    // Without leading digits, as in "AB" or "-5", the run is empty and parseNumber returns 0.
    return parseNumber(text.mid(start, end - start));
}

}  // namespace lekha::entry
