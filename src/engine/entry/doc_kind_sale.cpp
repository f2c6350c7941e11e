#include "engine/entry/doc_kind.h"

namespace lekha::entry {

const DocKind kSaleKind{
    .id = DocKindId::Sale,
    .lineTable = "SALES",
    .headerTable = "DSALE",
    .sundryTable = "SUND",
    .infoTable = "BILL_INFO",
    .notes = kSaleNotes,
    .numberColumn = "BILL_NO",
    .ledgerKeyColumn = "BILL_NO",
    .ETYPE = "SALES",
    .batchStock = {"SALE", "SALE_FREE"},
    .pricing = PricingSide::Sale,
    .acceptsOverPayment = false,
    .paymentGrid = true,
    .windowName = "FRMNKOTO",
    .caption = "SALE ENTRY STSTEM",
    .priceCaption = "SALE PRICE",
    .saveQuestion = "SAVE INVOICE",
    .printQuestion = "PRINT INVOICE",
    .overPaymentMessage = "PAYMENT SHOULD NOT MORE THAN BILL AMOUNT",
    .partyGroup = "Sundry Debtors",
    .tradeAccount = "Sales Account",
};

}  // namespace lekha::entry
