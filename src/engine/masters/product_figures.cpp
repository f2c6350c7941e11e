/*
 * Works out the figures and texts that go with a product: the split of its tax rate, its opening
 * stock in the alternate unit, and the entry window that a saved product goes back to. The
 * functions keep no state between calls. The window lookups share one constant table, in which a
 * row's position is its ProductCallerId, so ids turn into rows and back without a stored key.
 */
#include "engine/masters/product_figures.h"

#include "engine/base/typed_number.h"
#include "engine/masters/code_master.h"

#include <iterator>

namespace lekha::masters {

namespace {

// Rows stand in the order of ProductCallerId; a row out of place would pair an id with another
// window.
const ProductCaller kCallers[] = {
    {"ORDER", "ORDER", "FRMNKOT", false},
    {"WARRANTY", "WARRANTY", "FRMNKOT_WR", false},
    {"SALES", "SALES", "FRMNKOTO", true},
    {"PURCHASE", "PURCHASE", "FRMPUR2", true},
    {"STOCK JOURNAL", "FRMST_J", "FRMST_J", true},
    {"SALES RETURN", "SALES RETURN", "FRMSRR2", true},
    {"PURCHASE RETURN", "PURCHASE RETURN", "FRMPRR2", true},
    {"STOCK JOURNAL OUT", "FRMST_J_OUT", "FRMST_J_OUT", true},
    {"RECEIVE", "RECEIVE", "FRMNKOTR", false},  // the receipt's grid
    {"DEBIT NOTE", "DEBIT NOTE", "FRMNKOT_DR", false},
    {"CREDIT NOTE", "CREDIT NOTE", "FRMNKOT_CR", false},
};
// Compares only the row count with the last id, so swapped rows still compile; an id added after
// CreditNote must take its place here.
static_assert(std::size(kCallers) == size_t(ProductCallerId::CreditNote) + 1);

}  // namespace

TaxSplit taxSplit(const QString& taxText)
{
    TaxSplit split;
    // Comes before the whole-text test so that "abc" is Cleared, while "5abc" gets past and is
    // Kept.
    if (!(shell::leadingNumber(taxText) > 0))
        return split;
    const std::optional<double> rate = shell::wholeTextNumber(taxText);
    if (!rate) {
        split.state = TaxSplit::State::Kept;
        return split;
    }
    split.state = TaxSplit::State::Shown;
    // A tax of "5" gives 2.5 for each half and 5 for the whole.
    split.half = *rate / 2;
    split.whole = *rate;
    split.halfLabel = plainNumber(split.half) + QStringLiteral(" %");
    split.wholeLabel = plainNumber(split.whole) + QStringLiteral(" %");
    return split;
}

double halfRate(double tax)
{
    return tax > 0 ? tax / 2 : 0.0;
}

QString perMainUnit(const QString& mainUnit, const QString& altUnit)
{
    return altUnit + u'/' + mainUnit;
}

QString perAlternateUnit(const QString& mainUnit, const QString& altUnit)
{
    return mainUnit + u'/' + altUnit;
}

std::optional<QString> alternateOpeningStock(const QString& mainUnit, const QString& altUnit,
                                             const QString& factorText,
                                             const QString& openingStockText,
                                             const QString& conversionType)
{
    // Letter case counts: "Box" and "BOX" are two units here.
    if (mainUnit == altUnit)
        return std::nullopt;
    const double factor = shell::leadingNumber(factorText);
    const double stock = shell::leadingNumber(openingStockText);
    // With main unit BOX, alternate PCS, factor 10 and stock 5, "PCS/BOX" gives 50 and "BOX/PCS"
    // gives 0.5.
    if (conversionType == perMainUnit(mainUnit, altUnit))
        return plainNumber(stock * factor);
    // Guards the division only; when multiplying, a factor of 0 gives a stock of 0.
    if (factor == 0)
        return std::nullopt;
    return plainNumber(stock / factor);
}

const ProductCaller& productCaller(ProductCallerId caller)
{
    return kCallers[size_t(caller)];
}

namespace {

template <typename Names>
std::optional<ProductCallerId> firstCaller(Names names)
{
    // The first matching row wins, and its index becomes the id.
    for (size_t i = 0; i < std::size(kCallers); ++i)
        if (names(kCallers[i]))
            return ProductCallerId(i);
    return std::nullopt;
}

}  // namespace

std::optional<ProductCallerId> productCallerOfTag(const QString& tag)
{
    return firstCaller([&tag](const ProductCaller& c) {
        return tag == QLatin1String(c.productCaller) || tag == QLatin1String(c.callerForm);
    });
}

std::optional<ProductCallerId> productCallerOfWindow(const QString& window)
{
    return firstCaller(
        [&window](const ProductCaller& c) { return window == QLatin1String(c.window); });
}

}  // namespace lekha::masters
