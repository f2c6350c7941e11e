#pragma once

#include "engine/shell/globals.h"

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

// The entry window a saved product goes back to, by the caller tags the window was opened
// with; the first row that either tag names wins. None: no window waits for it.
struct ProductCaller {
    const char* productCaller;
    const char* callerForm;
    const char* window;
    bool hidesProductFrame;            // the entry window hides its frame Frame4
    bool shell::Globals::*activeFlag;  // set before the hand-back; null for orders
};
std::optional<ProductCaller> productCaller(const QString& productCallerTag,
                                           const QString& callerFormTag);
// The entry windows whose F3 opens the product master for a product they wait for, one per row
// above, in its order.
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
const ProductCaller& productCaller(ProductCallerId caller);
// The row of the entry window `window` ("FRMST_J"): the tags it opens the master with.
std::optional<ProductCaller> productCallerOfWindow(const QString& window);

}  // namespace lekha::masters
