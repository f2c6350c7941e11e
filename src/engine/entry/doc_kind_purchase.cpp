#include "engine/entry/doc_kind.h"

namespace lekha::entry {

const DocKind kPurchaseKind{
    .id = DocKindId::Purchase,
    .lineTable = "PUR",
    .headerTable = "DPUR",
    .sundryTable = "PSUND",
    .infoTable = nullptr,
    .notes = kPurchaseNotes,
    .numberColumn = "BILL_NO",
    .ledgerKeyColumn = "PBILL_NO",
    .ETYPE = "PURCHASE",
    .batchStock = {"PUR", "PUR_FREE"},
    .pricing = PricingSide::Purchase,
    .acceptsOverPayment = true,
    .paymentGrid = false,
    .windowName = "FRMPUR2",
    .caption = "PURCHASE ENTRY SYSTEM",
    .priceCaption = "PUR. PRICE",
    .saveQuestion = "SAVE INVOICE",
    .printQuestion = nullptr,
    .overPaymentMessage = nullptr,
    .partyGroup = "Sundry Creditors",
    .tradeAccount = "Purchase Account",
};

}  // namespace lekha::entry
