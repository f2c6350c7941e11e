/*
 * Finds a window's row of choices by comparing its objectName as text, case included, so "FRMNKOT"
 * never matches "FRMNKOTO".
 */
#include "engine/entry/entry_choices.h"

#include <QLatin1String>

namespace lekha::entry {

const EntryChoices* entryChoicesNamed(const char* windowName)
{
    // A row left out of this list is not found, even where it is defined.
    for (const EntryChoices* row :
         {&kSaleChoices, &kPurchaseChoices, &kSalesReturnChoices, &kPurchaseReturnChoices,
          &kStockInChoices, &kStockOutChoices, &kPurchaseEditChoices, &kSalesReturnEditChoices,
          &kPurchaseReturnEditChoices, &kOrderChoices, &kOrderCancelChoices, &kClaimChoices,
          &kSaleCancellationChoices})
        if (QLatin1String(row->windowName) == QLatin1String(windowName))
            return row;
    return nullptr;
}

}  // namespace lekha::entry
