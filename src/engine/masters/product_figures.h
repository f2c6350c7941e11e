#pragma once

#include <QString>

#include <optional>

namespace lekha::masters {

// The product's GST split as its tax box gives it: CGST and SGST are each half the rate, IGST
// the rate itself (never the sum of the halves).
struct TaxSplit {
    enum class State {
        Shown,    // a rate above 0: the three rates and their labels
        Cleared,  // empty, 0, negative or no number: rates 0, labels empty
        Kept,     // a rate above 0 followed by more text ("5abc"): everything stays as it was
    };
    State state = State::Cleared;
    double half = 0;   // CGST and SGST, to the last digit of the rate
    double whole = 0;  // IGST
    QString halfLabel;
    QString wholeLabel;
};
TaxSplit taxSplit(const QString& taxText);

// The CGST (and SGST) rate stored with a tax rate: half of it, 0 when it is not above 0.
double halfRate(double tax);

// The opening stock in the alternate unit. The type "alternate/main" counts alternate units
// per main unit, so the stock is multiplied by the factor; any other type divides by it. No
// result when the two units are the same text or the factor is 0.
std::optional<QString> alternateOpeningStock(const QString& mainUnit, const QString& altUnit,
                                             const QString& factorText,
                                             const QString& openingStockText,
                                             const QString& conversionType);

// The two entries of the conversion-type list: "alternate/main", then "main/alternate".
QString perMainUnit(const QString& mainUnit, const QString& altUnit);
QString perAlternateUnit(const QString& mainUnit, const QString& altUnit);

// The entry windows whose F3 opens the product master for a product they wait for.
enum class ProductCallerId {
    Order,
    Warranty,
    Sale,
    Purchase,
    StockJournal,
    SaleReturn,
    PurchaseReturn,
    StockJournalOut,
    Receipt,
    DebitNote,
    CreditNote,
};
// How a saved product goes back to the entry window that asked: the window, by its name, and
// whether it hides its frame Frame4 then. The two tags are the texts the window's F3 names
// itself by.
struct ProductCaller {
    const char* productCaller;
    const char* callerForm;
    const char* window;
    bool hidesProductFrame;
};
const ProductCaller& productCaller(ProductCallerId caller);
// The caller that a window's F3 tag names (either of a row's two tags, compared exactly); none:
// no window waits for the product.
std::optional<ProductCallerId> productCallerOfTag(const QString& tag);
// The caller of the entry window `window` ("FRMST_J").
std::optional<ProductCallerId> productCallerOfWindow(const QString& window);

}  // namespace lekha::masters
