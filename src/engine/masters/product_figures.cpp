#include "engine/masters/product_figures.h"

#include "engine/masters/code_master.h"
#include "engine/shell/typed_number.h"

#include <iterator>

namespace lekha::masters {

namespace {

using shell::Globals;

const ProductCaller kCallers[] = {
    {"ORDER", "ORDER", "FRMNKOT", false, nullptr},
    {"WARRANTY", "WARRANTY", "FRMNKOT_WR", false, nullptr},
    {"SALES", "SALES", "FRMNKOTO", true, &Globals::ACTIVE_SALE},
    {"PURCHASE", "PURCHASE", "FRMPUR2", true, &Globals::ACTIVE_PURCHASE},
    {"STOCK JOURNAL", "FRMST_J", "FRMST_J", true, &Globals::ACTIVE_STOCK_JOURNAL},
    {"SALES RETURN", "SALES RETURN", "FRMSRR2", true, &Globals::ACTIVE_SALE_RETURN},
    {"PURCHASE RETURN", "PURCHASE RETURN", "FRMPRR2", true, &Globals::ACTIVE_PURCHASE_RETURN},
    {"STOCK JOURNAL OUT", "FRMST_J_OUT", "FRMST_J_OUT", true, &Globals::ACTIVE_STOCK_JOURNAL_OUT},
    {"RECEIVE", "RECEIVE", "FRMNKOTR", false, nullptr},  // the receipt's grid
    {"DEBIT NOTE", "DEBIT NOTE", "FRMNKOT_DR", false, nullptr},
    {"CREDIT NOTE", "CREDIT NOTE", "FRMNKOT_CR", false, nullptr},
};
static_assert(std::size(kCallers) == size_t(ProductCallerId::CreditNote) + 1);

}  // namespace

TaxSplit taxSplit(const QString& taxText)
{
    TaxSplit split;
    if (!(shell::leadingNumber(taxText) > 0))
        return split;
    const std::optional<double> rate = shell::wholeTextNumber(taxText);
    if (!rate) {
        split.state = TaxSplit::State::Kept;
        return split;
    }
    split.state = TaxSplit::State::Shown;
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
    if (conversionType == perMainUnit(mainUnit, altUnit))
        return plainNumber(stock * factor);
    if (factor == 0)
        return std::nullopt;
    return plainNumber(stock / factor);
}

std::optional<ProductCaller> productCaller(const QString& productCallerTag,
                                           const QString& callerFormTag)
{
    for (const ProductCaller& c : kCallers) {
        if (productCallerTag == QLatin1String(c.productCaller) ||
            callerFormTag == QLatin1String(c.callerForm))
            return c;
    }
    return std::nullopt;
}

const ProductCaller& productCaller(ProductCallerId caller)
{
    return kCallers[size_t(caller)];
}

std::optional<ProductCaller> productCallerOfWindow(const QString& window)
{
    for (const ProductCaller& c : kCallers)
        if (window == QLatin1String(c.window))
            return c;
    return std::nullopt;
}

}  // namespace lekha::masters
