/*
 * Finds the value row of a document kind and answers questions about it: its tables, its columns
 * and how its number box reads typed text. Number reading runs from the kind's setting through
 * leadingDecimal, which splits the text, to boxNumber, which decides between a document, a number
 * not found and nothing read. The functions keep no state and change no row.
 */
#include "engine/entry/doc_kind.h"

#include "engine/base/format.h"
#include "engine/db/database.h"
#include "engine/entry/document.h"
#include "engine/entry/kinds.h"

#include <QByteArray>

namespace lekha::entry {

// The pointer leads into the kind's own row, not to a copy; an id without rows gives nullptr,
// which callers must test.
const DocKind* docKind(DocKindId id)
{
    const KindRows* rows = kindRows(id);
    return rows ? &rows->doc : nullptr;
}

namespace {

// The decimal number a text begins with after its blanks: digits with at most one point.
struct LeadingDecimal {
    qsizetype end = 0;      // where it ends in the text; 0: the text begins with none
    qint64 whole = 0;       // its whole part as a document number (0: none)
    bool fraction = false;  // digits other than 0 follow the point
    bool above0() const { return whole > 0 || fraction; }
};

LeadingDecimal leadingDecimal(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    // Each call moves the shared position on, so the whole part must be taken before the point and
    // the fraction.
    const auto digits = [&text, &at] {
        const qsizetype from = at;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9')
            ++at;
        return text.mid(from, at - from);
    };
    LeadingDecimal d;
    const QString whole = digits();
    QString fraction;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        fraction = digits();
    }
    // A lone "." or a leading "-" ends here with end still 0, while "5." and ".5" both count as
    // decimals.
    if (whole.isEmpty() && fraction.isEmpty())
        return d;
    d.end = at;
    d.whole = parseNumber(whole);
    // "12.00" has no fraction, as both its digits are 0; "12.05" has one.
    d.fraction = fraction.count(u'0') != fraction.size();
    return d;
}

// Case is ignored because the kinds spell the same column differently, as D_MFG and D_mfg.
bool storesLineColumn(const DocKind& kind, const char* column)
{
    for (const char* c : kind.lineColumns)
        if (qstricmp(c, column) == 0)
            return true;
    return false;
}

}  // namespace

BoxNumber boxNumber(NumberBoxReading reading, const QString& text)
{
    // Here empty text, "0" and "12.0" are all NotFound with number 0, never an empty result.
    if (reading == NumberBoxReading::WholeOrEmptied) {
        bool whole = false;
        const qint64 n = format::trimBlanks(text).toLongLong(&whole);
        return whole && n > 0 ? BoxNumber{BoxNumber::Document, n}
                              : BoxNumber{BoxNumber::NotFound, 0};
    }
    const LeadingDecimal d = leadingDecimal(text);
    const bool wholeText = d.end > 0 && format::trimBlanks(text.mid(d.end)).isEmpty();
    if (!d.above0() || (reading == NumberBoxReading::Whole && !wholeText))
        return {};
    // "12abc" is document 12 under Leading, NotFound with 12 under LeadingWhole, and reads nothing
    // under Whole; "12.5" is NotFound with 12 under all three.
    const bool findable =
        !d.fraction && d.whole > 0 && (wholeText || reading == NumberBoxReading::Leading);
    return {findable ? BoxNumber::Document : BoxNumber::NotFound, d.whole};
}

BoxNumber boxNumber(const DocKind& kind, const QString& text)
{
    return boxNumber(kind.numberBox, text);
}

QString kindTable(const db::Books& books, const DocKind& kind, const char* base)
{
    const QString name = QString::fromLatin1(base);
    return kind.unprefixed ? db::quoted(name) : books.table(name);
}

DocKindId kindId(const DocKind& kind)
{
    return kind.id;
}

const char* kindWindowName(const DocKind& kind)
{
    return kind.texts.windowName;
}

const char* kindLineTable(const DocKind& kind)
{
    return kind.lineTable;
}

const char* kindHeaderTable(const DocKind& kind)
{
    return kind.headerTable;
}

const char* kindNumberColumn(const DocKind& kind)
{
    return kind.numberColumn;
}

PricingSide kindPricing(const DocKind& kind)
{
    return kind.pricing;
}

bool kindTradeDebited(const DocKind& kind)
{
    return kind.postings.tradeDebited;
}

// True for the purchase, whose columns include D_QTY_SIN; false for the purchase return, which has
// no such column.
bool storesSign(const DocKind& kind)
{
    return storesLineColumn(kind, "D_QTY_SIN");
}

bool storesProductType(const DocKind& kind)
{
    return storesLineColumn(kind, "d_pd_ty");
}

}  // namespace lekha::entry
