// Every value of every document kind's row, each as the kind's own window, save and print show
// it: a kind that differs from its neighbour shows it here. The item grid's values have their
// own table (ItemGridTable); the stored column lists are what the stores write (StoredColumns).

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/doc_kind.h"
#include "support/row_fields.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;
using namespace lekha::entry;

namespace {

// The ETYPE words the sales return's row lists in alsoPostedAs, beside the "SALE RET" it states as
// its own ETYPE. "SALES RET" and "SALE RET" differ by one letter and are separate words, so
// neither makes the other redundant.
constexpr const char* kSalesReturnAlso[] = {"SALES RETURN", "SALES RET"};
// The same for the purchase return, whose own ETYPE is "PUR. RET.". Only the two return kinds have
// such words; the other five rows state an empty list. Both arrays stand at namespace scope, so
// they live as long as the rows that name them.
constexpr const char* kPurchaseReturnAlso[] = {"PURCHASE RETURN", "PURC RET"};
// The names the breakage and expiry window's party list offers after the accounts.
constexpr const char* kBreakageParties[] = {"BREAKAGE", "EXPIRY", "ADJUSTMENT", "STOCK TRANSFER",
                                            "OTHERS"};

// Designated initializers must follow the order in which DocKind declares its members, so a member
// moved there moves in all seven rows. The three column lists are left empty and the grid is taken
// from the kind itself, because expectRow compares neither; an empty list here does not say the
// kind stores no columns. The sale alone has an info table, a payment grid with its over-payment
// message, a payment remark, serials whose party is Kept, and cancelling. It is also the one row
// with newBatchFromLine false.
const DocKind kWantSale{
    .id = DocKindId::Sale,
    .document = books::DocumentKind::Sale,
    .lineTable = "SALES",
    .headerTable = "DSALE",
    .sundryTable = "SUND",
    .infoTable = "BILL_INFO",
    .notes = {"DNOTE_SALE", "DNT_DT"},
    .numberColumn = "BILL_NO",
    .lineColumns = {},
    .headerColumns = {},
    .sundryColumns = {},
    .stored = {.code = StoredCode::ProductCode,
               .unsignedMark = " ",
               .remark = LineRemark::Blank,
               .noOrder = NoText::Blank,
               .noType = NoText::Blank,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Rate,
               .addressLinesSwapped = false},
    .unprefixed = false,
    .recalledTimeAndTable = RecalledTimeAndTable::Cleared,
    .stock = {.batch = {"SALE", "SALE_FREE"}, .createsBatchRows = false},
    .serials = {.column = "S_BILL_NO",
                .dateColumn = "S_DT",
                .heldMessage = " THIS SERIAL NO IS ALRADY EXSIT IN SALE BILL NO ",
                .twiceMessage = "THIS SERIAL NO IS ENTERED TWICE",
                .alsoHeldBy = nullptr,
                .move = SerialMove::FromStock,
                .party = TakenSerialParty::Kept,
                .releasedKeepDate = true},
    .orders = {.table = "KOT",
               .billedWords = nullptr,
               .tableTickets = false,
               .takeTickets = nullptr,
               .readTickets = nullptr},
    .postings = {.ledgerKeyColumn = "BILL_NO",
                 .ETYPE = "SALES",
                 .alsoPostedAs = {},
                 .tradeDebited = false,
                 .tax = TaxPostings::CentralFirst,
                 .paymentRemark = "PAY BILL",
                 .partyGroup = "Sundry Debtors",
                 .tradeAccount = "Sales Account",
                 .settledBy = books::BillBook::Sale},
    .payment = {.grid = true,
                .overPaymentMessage = "PAYMENT SHOULD NOT MORE THAN BILL AMOUNT",
                .duesNeedAccount = "DUES NEED A CUSTOMER ACCOUNT",
                .fixedParties = {}},
    .sundries = {.mark = SundryMark::AsItStands, .printState = SundryPrintState::LastRow},
    .texts = {.windowName = "FRMNKOTO",
              .notFoundMessage = "SALE BILL_NO NOT FOUND  ",
              .reloadNotFoundMessage = nullptr,
              .deletedMessage = "BILL HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A SALE BILL NEEDS AT LEAST ONE ITEM LINE",
              .unreadableMessage = "THE BILL COULD NOT BE READ",
              .smsNumberWords = " your Bill No ",
              .smsTotalWords = ", Total Rs.",
              .registerNumber = RegisterNumber::RemarkAndNumber},
    .pricing = PricingSide::Sale,
    .linesEnd = LinesEnd::NoItem,
    .fill = {.pickedRate = FillRate::PriceLessDiscount,
             .editorRate = FillRate::PriceLessDiscount,
             .handBackRate = FillRate::PriceLessDiscount,
             .alternateUnit = AlternateUnitFills::BoxAndEditor,
             .editorFillsMrpCell = false,
             .editorShowsHistory = true,
             .taxCells = FilledTaxCells::BySetting,
             .rates = RatesByType::Every,
             .packingNamesUnit = false,
             .rateShown = FilledRateShown::LessDiscount,
             .handBackRateShown = FilledRateShown::LessDiscount,
             .editorRateShown = std::nullopt,
             .mrpIntoLine = false,
             .unknownHandBack = UnknownHandBack::NameThenNotFound},
    .grid = kSaleKind.grid,
    // The sale's price dialog names the line's unit ("Price/ PCS"), never "SALE PRICE".
    .handOver = {.priceCaption = nullptr,
                 .quantityAsShown = false,
                 .missingUnit = MissingUnit::AsText,
                 .schemeHanded = true,
                 .newBatchFromSale = false,
                 .newBatchFromLine = false},
    .numberBox = NumberBoxReading::Whole,
    .handedOverNumberBox = std::nullopt,
    .focusReload = FocusReload::AsRecalled,
    .cancellable = true,
    // Every kind's delete leaves the notes to the next document saved under its number.
    .ownTotals = nullptr,
};

// The purchase differs from the other rows in small texts that are easy to level out by mistake:
// its unsignedMark is the empty text where the rest have one blank, its sundry mark is AddsSign,
// so an additive sundry marked "%" is stored as "+", and its register number is PartyBill. It
// alone hands over the quantity as shown. Picking an item fills no rate, while the editor fills
// the plain price. Like the sales return and the stock journal in, it adds to stock, debits its
// trade account and has createsBatchRows true.
const DocKind kWantPurchase{
    .id = DocKindId::Purchase,
    .document = books::DocumentKind::Purchase,
    .lineTable = "PUR",
    .headerTable = "DPUR",
    .sundryTable = "PSUND",
    .infoTable = nullptr,
    .notes = {"DNOTE_PUR", "BILL_DT"},
    .numberColumn = "BILL_NO",
    .lineColumns = {},
    .headerColumns = {},
    .sundryColumns = {},
    .stored = {.code = StoredCode::Empty,
               .unsignedMark = "",
               .remark = LineRemark::Blank,
               .noOrder = NoText::Blank,
               .noType = NoText::Blank,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Batch,
               .addressLinesSwapped = true},
    .unprefixed = false,
    .recalledTimeAndTable = RecalledTimeAndTable::Cleared,
    .stock = {.batch = {"PUR", "PUR_FREE"}, .createsBatchRows = true},
    .serials = {.column = "P_BILL_NO",
                .dateColumn = "P_DT",
                .heldMessage = " THIS SERIAL NO IS ALRADY EXSIT IN PURCHASE  BILL NO ",
                .twiceMessage = "THIS SERIAL NO IS ENTERED TWICE",
                .alsoHeldBy = nullptr,
                .move = SerialMove::Recorded,
                .party = TakenSerialParty::NotKept,
                .releasedKeepDate = false},
    .orders = {.table = nullptr,
               .billedWords = nullptr,
               .tableTickets = false,
               .takeTickets = nullptr,
               .readTickets = nullptr},
    .postings = {.ledgerKeyColumn = "PBILL_NO",
                 .ETYPE = "PURCHASE",
                 .alsoPostedAs = {},
                 .tradeDebited = true,
                 .tax = TaxPostings::CentralFirst,
                 .paymentRemark = nullptr,
                 .partyGroup = "Sundry Creditors",
                 .tradeAccount = "Purchase Account",
                 .settledBy = books::BillBook::Purchase},
    .payment = {.grid = false,
                .overPaymentMessage = nullptr,
                .duesNeedAccount = "DUES NEED A SUPPLIER ACCOUNT",
                .fixedParties = {}},
    .sundries = {.mark = SundryMark::AddsSign, .printState = SundryPrintState::Untouched},
    .texts = {.windowName = "FRMPUR2",
              .notFoundMessage = "PURCHASE BILL_NO NOT FOUND  ",
              .reloadNotFoundMessage = nullptr,
              .deletedMessage = "PURCHASE INVOICE HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A PURCHASE BILL NEEDS AT LEAST ONE ITEM LINE",
              .unreadableMessage = "THE BILL COULD NOT BE READ",
              .smsNumberWords = " your Bill No ",
              .smsTotalWords = ", Total Rs.",
              .registerNumber = RegisterNumber::PartyBill},
    .pricing = PricingSide::Purchase,
    .linesEnd = LinesEnd::NoItem,
    .fill = {.pickedRate = FillRate::None,
             .editorRate = FillRate::Price,
             .handBackRate = FillRate::None,
             .alternateUnit = AlternateUnitFills::BoxOnly,
             .editorFillsMrpCell = false,
             .editorShowsHistory = false,
             .taxCells = FilledTaxCells::BySetting,
             .rates = RatesByType::Every,
             .packingNamesUnit = false,
             .rateShown = FilledRateShown::LineRate,
             .handBackRateShown = FilledRateShown::LessDiscount,
             .editorRateShown = FilledRateShown::PriceUntilAmount,
             .mrpIntoLine = false,
             .unknownHandBack = UnknownHandBack::NameThenNotFound},
    .grid = kPurchaseKind.grid,
    .handOver = {.priceCaption = "PUR. PRICE",
                 .quantityAsShown = true,
                 .missingUnit = MissingUnit::Differs,
                 .schemeHanded = true,
                 .newBatchFromSale = false,
                 .newBatchFromLine = true},
    .numberBox = NumberBoxReading::LeadingWhole,
    .handedOverNumberBox = std::nullopt,
    .focusReload = FocusReload::OwnCellForms,
    .cancellable = false,
    .ownTotals = nullptr,
};

// Goods come back in here, so the trade side is debited and batch rows may be created as for a
// purchase, yet the party group, the pricing side and the filled rates are those of a sale. noType
// is Empty where the other six rows have Blank: a line without a type stores "" in DCLASS, not "
// ". It alone has newBatchFromSale, NotFoundOnly for an unknown hand-back, and message words that
// speak of a GR. No twiceMessage and no settledBy are stated values, not gaps.
const DocKind kWantSalesReturn{
    .id = DocKindId::SalesReturn,
    .document = books::DocumentKind::SaleReturn,
    .lineTable = "SRR",
    .headerTable = "DSRR",
    .sundryTable = "SRSUND",
    .infoTable = nullptr,
    .notes = {"DNOTE_SRR", "NOTE_DT"},
    .numberColumn = "BILL_NO",
    .lineColumns = {},
    .headerColumns = {},
    .sundryColumns = {},
    .stored = {.code = StoredCode::Empty,
               .unsignedMark = " ",
               .remark = LineRemark::Blank,
               .noOrder = NoText::Blank,
               .noType = NoText::Empty,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Batch,
               .addressLinesSwapped = false},
    .unprefixed = false,
    .recalledTimeAndTable = RecalledTimeAndTable::Cleared,
    .stock = {.batch = {"SALE_RET", "SALE_RET_FREE"}, .createsBatchRows = true},
    .serials = {.column = "SR_BILL_NO",
                .dateColumn = "SR_DT",
                .heldMessage = " THIS SERIAL NO IS ALRADY EXSIT IN SALE RETURN BILL NO ",
                .twiceMessage = nullptr,
                .alsoHeldBy = nullptr,
                .move = SerialMove::TakenBack,
                .party = TakenSerialParty::NotKept,
                .releasedKeepDate = false},
    .orders = {.table = nullptr,
               .billedWords = nullptr,
               .tableTickets = false,
               .takeTickets = nullptr,
               .readTickets = nullptr},
    .postings = {.ledgerKeyColumn = "SRBILL_NO",
                 .ETYPE = "SALE RET",
                 .alsoPostedAs = kSalesReturnAlso,
                 .tradeDebited = true,
                 .tax = TaxPostings::CentralFirst,
                 .paymentRemark = nullptr,
                 .partyGroup = "Sundry Debtors",
                 .tradeAccount = "Sales Return",
                 .settledBy = std::nullopt},
    .payment = {.grid = false,
                .overPaymentMessage = nullptr,
                .duesNeedAccount = "DUES NEED A CUSTOMER ACCOUNT",
                .fixedParties = {}},
    .sundries = {.mark = SundryMark::AsItStands, .printState = SundryPrintState::EveryRow},
    .texts = {.windowName = "FRMSRR2",
              .notFoundMessage = "SALE RETURN BILL_NO NOT FOUND  ",
              .reloadNotFoundMessage = nullptr,
              .deletedMessage = "SALES RETURN INVOICE HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A SALES RETURN NEEDS AT LEAST ONE ITEM LINE",
              .unreadableMessage = "THE BILL COULD NOT BE READ",
              .smsNumberWords = " your GR No ",
              .smsTotalWords = ", Total GR Amount Rs.",
              .registerNumber = RegisterNumber::RemarkAndNumber},
    .pricing = PricingSide::Sale,
    .linesEnd = LinesEnd::NoItem,
    .fill = {.pickedRate = FillRate::PriceLessDiscount,
             .editorRate = FillRate::PriceLessDiscount,
             .handBackRate = FillRate::PriceLessDiscount,
             .alternateUnit = AlternateUnitFills::BoxOnly,
             .editorFillsMrpCell = false,
             .editorShowsHistory = true,
             .taxCells = FilledTaxCells::BySetting,
             .rates = RatesByType::Every,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LessDiscount,
             .handBackRateShown = FilledRateShown::LessDiscount,
             .editorRateShown = FilledRateShown::PriceUntilAmount,
             .mrpIntoLine = false,
             .unknownHandBack = UnknownHandBack::NotFoundOnly},
    .grid = kSalesReturnKind.grid,
    .handOver = {.priceCaption = "SALE PRICE",
                 .quantityAsShown = false,
                 .missingUnit = MissingUnit::AsText,
                 .schemeHanded = true,
                 .newBatchFromSale = true,
                 .newBatchFromLine = true},
    .numberBox = NumberBoxReading::Whole,
    .handedOverNumberBox = std::nullopt,
    .focusReload = FocusReload::PaidWithDecimals,
    .cancellable = false,
    .ownTotals = nullptr,
};

// The mirror of the sales return: goods go out, the trade side is credited and no batch rows are
// created, while the party group and pricing side are the purchase's. It shares the swapped
// address lines with the purchase alone. Its tax postings are StateFirst, the only row to have
// that order. It is also the only row where the number box is read in two ways: Whole as a rule,
// LeadingWhole when the number is handed over.
const DocKind kWantPurchaseReturn{
    .id = DocKindId::PurchaseReturn,
    .document = books::DocumentKind::PurchaseReturn,
    .lineTable = "PRR",
    .headerTable = "DPRR",
    .sundryTable = "PRSUND",
    .infoTable = nullptr,
    .notes = {"DNOTE_PRR", "BILL_DT"},
    .numberColumn = "BILL_NO",
    .lineColumns = {},
    .headerColumns = {},
    .sundryColumns = {},
    .stored = {.code = StoredCode::Empty,
               .unsignedMark = " ",
               .remark = LineRemark::Blank,
               .noOrder = NoText::Blank,
               .noType = NoText::Blank,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Batch,
               .addressLinesSwapped = true},
    .unprefixed = false,
    .recalledTimeAndTable = RecalledTimeAndTable::Cleared,
    .stock = {.batch = {"PUR_RET", "PUR_RET_FREE"}, .createsBatchRows = false},
    .serials = {.column = "PR_BILL_NO",
                .dateColumn = "PR_DT",
                .heldMessage = " THIS SERIAL NO IS ALRADY EXSIT IN PURCHASE RETURN BILL NO ",
                .twiceMessage = nullptr,
                .alsoHeldBy = nullptr,
                .move = SerialMove::FromStock,
                .party = TakenSerialParty::NotKept,
                .releasedKeepDate = true},
    .orders = {.table = nullptr,
               .billedWords = nullptr,
               .tableTickets = false,
               .takeTickets = nullptr,
               .readTickets = nullptr},
    .postings = {.ledgerKeyColumn = "PRBILL_NO",
                 .ETYPE = "PUR. RET.",
                 .alsoPostedAs = kPurchaseReturnAlso,
                 .tradeDebited = false,
                 .tax = TaxPostings::StateFirst,
                 .paymentRemark = nullptr,
                 .partyGroup = "Sundry Creditors",
                 .tradeAccount = "Purchase Return",
                 .settledBy = std::nullopt},
    .payment = {.grid = false,
                .overPaymentMessage = nullptr,
                .duesNeedAccount = "DUES NEED A SUPPLIER ACCOUNT",
                .fixedParties = {}},
    .sundries = {.mark = SundryMark::AsItStands, .printState = SundryPrintState::EveryRow},
    .texts = {.windowName = "FRMPRR2",
              .notFoundMessage = "PURCHASE RETURN BILL_NO NOT FOUND  ",
              .reloadNotFoundMessage = nullptr,
              .deletedMessage = "PURCHASE RETURN INVOICE HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A PURCHASE RETURN NEEDS AT LEAST ONE ITEM LINE",
              .unreadableMessage = "THE BILL COULD NOT BE READ",
              .smsNumberWords = " your Bill No ",
              .smsTotalWords = ", Total Rs.",
              .registerNumber = RegisterNumber::RemarkAndNumber},
    .pricing = PricingSide::Purchase,
    .linesEnd = LinesEnd::NoItem,
    .fill = {.pickedRate = FillRate::PriceLessDiscount,
             .editorRate = FillRate::PriceLessDiscount,
             .handBackRate = FillRate::PriceLessDiscount,
             .alternateUnit = AlternateUnitFills::Every,
             .editorFillsMrpCell = false,
             .editorShowsHistory = true,
             .taxCells = FilledTaxCells::BySetting,
             .rates = RatesByType::Every,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LineRate,
             .handBackRateShown = FilledRateShown::LineRate,
             .editorRateShown = FilledRateShown::PriceUntilAmount,
             .mrpIntoLine = false,
             .unknownHandBack = UnknownHandBack::NameThenNotFound},
    .grid = kPurchaseReturnKind.grid,
    .handOver = {.priceCaption = "PUR. PRICE",
                 .quantityAsShown = false,
                 .missingUnit = MissingUnit::AsText,
                 .schemeHanded = true,
                 .newBatchFromSale = false,
                 .newBatchFromLine = true},
    .numberBox = NumberBoxReading::Whole,
    .handedOverNumberBox = NumberBoxReading::LeadingWhole,
    .focusReload = FocusReload::AsRecalled,
    .cancellable = false,
    .ownTotals = nullptr,
};

// Its ledger key column is PBILL_NO, the purchase's own, so purchase 5 and stock journal 5 both
// post under PBILL_NO = 5 and only ETYPE, "PURCHASE" against "CHALLAN", tells them apart. Tax is
// InTrade, and no rate is filled by the pick, the editor or the hand-back. OP_BAL is the batch
// column for the quantity and there is none for free goods. It is the one kind whose reload has
// its own not-found message, and that one speaks of a sale bill; the held-serial message is the
// purchase's, word for word.
const DocKind kWantStockIn{
    .id = DocKindId::StockIn,
    .document = books::DocumentKind::StockIn,
    .lineTable = "ST_PUR",
    .headerTable = "ST_DPUR",
    .sundryTable = "ST_PSUND",
    .infoTable = nullptr,
    .notes = {"DNOTE_ST_PUR", "BILL_DT"},
    .numberColumn = "BILL_NO",
    .lineColumns = {},
    .headerColumns = {},
    .sundryColumns = {},
    .stored = {.code = StoredCode::Empty,
               .unsignedMark = " ",
               .remark = LineRemark::Blank,
               .noOrder = NoText::Blank,
               .noType = NoText::Blank,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Batch,
               .addressLinesSwapped = false},
    .unprefixed = false,
    .recalledTimeAndTable = RecalledTimeAndTable::Cleared,
    .stock = {.batch = {"OP_BAL", nullptr}, .createsBatchRows = true},
    .serials = {.column = "J_IN_NO",
                .dateColumn = "J_DT",
                .heldMessage = " THIS SERIAL NO IS ALRADY EXSIT IN PURCHASE  BILL NO ",
                .twiceMessage = "THIS SERIAL NO IS ENTERED TWICE",
                .alsoHeldBy = nullptr,
                .move = SerialMove::Recorded,
                .party = TakenSerialParty::NotKept,
                .releasedKeepDate = false},
    .orders = {.table = nullptr,
               .billedWords = nullptr,
               .tableTickets = false,
               .takeTickets = nullptr,
               .readTickets = nullptr},
    .postings = {.ledgerKeyColumn = "PBILL_NO",
                 .ETYPE = "CHALLAN",
                 .alsoPostedAs = {},
                 .tradeDebited = true,
                 .tax = TaxPostings::InTrade,
                 .paymentRemark = nullptr,
                 .partyGroup = "Sundry Creditors",
                 .tradeAccount = "Purchase Account",
                 .settledBy = std::nullopt},
    .payment = {.grid = false,
                .overPaymentMessage = nullptr,
                .duesNeedAccount = "DUES NEED A SUPPLIER ACCOUNT",
                .fixedParties = {}},
    .sundries = {.mark = SundryMark::AsItStands, .printState = SundryPrintState::Untouched},
    .texts = {.windowName = "FRMST_J",
              .notFoundMessage = "STOCK JOURNAL ENTRY NOT FOUND  ",
              .reloadNotFoundMessage = "SALE BILL_NO NOT FOUND  ",
              .deletedMessage = "STOCK JOURNAL ENTRY HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A STOCK JOURNAL NEEDS AT LEAST ONE ITEM LINE",
              .unreadableMessage = "THE ENTRY COULD NOT BE READ",
              .smsNumberWords = " your Bill No ",
              .smsTotalWords = ", Total Rs.",
              .registerNumber = RegisterNumber::RemarkAndNumber},
    .pricing = PricingSide::Purchase,
    .linesEnd = LinesEnd::NoItem,
    .fill = {.pickedRate = FillRate::None,
             .editorRate = FillRate::None,
             .handBackRate = FillRate::None,
             .alternateUnit = AlternateUnitFills::BoxOnly,
             .editorFillsMrpCell = false,
             .editorShowsHistory = false,
             .taxCells = FilledTaxCells::Always,
             .rates = RatesByType::IgstOrSgst,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LessDiscount,
             .handBackRateShown = FilledRateShown::LessDiscount,
             .editorRateShown = FilledRateShown::Price,
             .mrpIntoLine = false,
             .unknownHandBack = UnknownHandBack::NameThenNotFound},
    .grid = kStockInKind.grid,
    .handOver = {.priceCaption = nullptr,
                 .quantityAsShown = false,
                 .missingUnit = MissingUnit::Differs,
                 .schemeHanded = false,
                 .newBatchFromSale = false,
                 .newBatchFromLine = true},
    .numberBox = NumberBoxReading::LeadingWhole,
    .handedOverNumberBox = std::nullopt,
    .focusReload = FocusReload::AsRecalled,
    .cancellable = false,
    .ownTotals = nullptr,
};

// It shares BILL_NO with the sale and "CHALLAN" with the stock journal in, so its ledger rows are
// known only by the two together: BILL_NO = 5 with "CHALLAN" is neither sale 5 nor journal 5,
// which is under PBILL_NO. A serial is also checked against S_BILL_NO, the sale's column. An entry
// remark of "77" goes to BL_REM on its lines where the other trading kinds store a blank, and a
// missing order gives "" rather than " ". It alone offers fixed parties, puts the MRP into the
// line and reads its number box as Leading.
const DocKind kWantStockOut{
    .id = DocKindId::StockOut,
    .document = books::DocumentKind::StockOut,
    .lineTable = "ST_RET",
    .headerTable = "ST_DRET",
    .sundryTable = "ST_retsund",
    .infoTable = nullptr,
    .notes = {"DNOTE_ST_RET", "BILL_DT"},
    .numberColumn = "BILL_NO",
    .lineColumns = {},
    .headerColumns = {},
    .sundryColumns = {},
    .stored = {.code = StoredCode::Empty,
               .unsignedMark = " ",
               .remark = LineRemark::EntryRemark,
               .noOrder = NoText::Empty,
               .noType = NoText::Blank,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Batch,
               .addressLinesSwapped = false},
    .unprefixed = false,
    .recalledTimeAndTable = RecalledTimeAndTable::Cleared,
    .stock = {.batch = {"D_QTY_OUT", nullptr}, .createsBatchRows = false},
    .serials = {.column = "J_OUT_NO",
                .dateColumn = "J_OUT_DT",
                .heldMessage = " THIS SERIAL NO IS ALRADY EXSIT IN SALE BILL NO ",
                .twiceMessage = "THIS SERIAL NO IS ENTERED TWICE",
                .alsoHeldBy = "S_BILL_NO",
                .move = SerialMove::FromStock,
                .party = TakenSerialParty::NotKept,
                .releasedKeepDate = true},
    .orders = {.table = "KOT",
               .billedWords = "BILL IS ALREADY EXIT FOR THIS ORDER NO OR CANCELLED  ",
               .tableTickets = false,
               .takeTickets = nullptr,
               .readTickets = nullptr},
    .postings = {.ledgerKeyColumn = "BILL_NO",
                 .ETYPE = "CHALLAN",
                 .alsoPostedAs = {},
                 .tradeDebited = false,
                 .tax = TaxPostings::CentralFirst,
                 .paymentRemark = nullptr,
                 .partyGroup = "Sundry Debtors",
                 .tradeAccount = "Sales Account",
                 .settledBy = std::nullopt},
    .payment = {.grid = false,
                .overPaymentMessage = nullptr,
                .duesNeedAccount = "DUES NEED A CUSTOMER ACCOUNT",
                .fixedParties = kBreakageParties},
    .sundries = {.mark = SundryMark::AsItStands, .printState = SundryPrintState::EveryRow},
    .texts = {.windowName = "FRMST_J_OUT",
              .notFoundMessage = "STOCK JOURNAL ENTRY NOT FOUND  ",
              .reloadNotFoundMessage = nullptr,
              .deletedMessage = "STOCK JOURNAL ENTRY HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A STOCK JOURNAL NEEDS AT LEAST ONE ITEM LINE",
              .unreadableMessage = "THE ENTRY COULD NOT BE READ",
              .smsNumberWords = " your Bill No ",
              .smsTotalWords = ", Total Rs.",
              .registerNumber = RegisterNumber::RemarkAndNumber},
    .pricing = PricingSide::Sale,
    .linesEnd = LinesEnd::NoItem,
    .fill = {.pickedRate = FillRate::PriceLessDiscount,
             .editorRate = FillRate::PriceLessDiscount,
             .handBackRate = FillRate::PriceLessDiscount,
             .alternateUnit = AlternateUnitFills::Every,
             .editorFillsMrpCell = false,
             .editorShowsHistory = true,
             .taxCells = FilledTaxCells::Always,
             .rates = RatesByType::IgstOrSgst,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LessDiscountUntilAmount,
             .handBackRateShown = FilledRateShown::LessDiscountUntilAmount,
             .editorRateShown = std::nullopt,
             .mrpIntoLine = true,
             .unknownHandBack = UnknownHandBack::NameThenNotFound},
    .grid = kStockOutKind.grid,
    .handOver = {.priceCaption = nullptr,
                 .quantityAsShown = false,
                 .missingUnit = MissingUnit::Differs,
                 .schemeHanded = false,
                 .newBatchFromSale = false,
                 .newBatchFromLine = true},
    .numberBox = NumberBoxReading::Leading,
    .handedOverNumberBox = std::nullopt,
    .focusReload = FocusReload::AsRecalled,
    .cancellable = false,
    .ownTotals = nullptr,
};

// Stand-ins for the table bill's own routines: the table states that the kind has them.
bool takesTickets(const db::Books&, const Document&, QString*, QString*)
{
    // Nothing in this test calls the function, so the answer has no effect and the two text
    // pointers are left untouched. What the row needs is a function whose signature fits
    // orders.takeTickets.
    return true;
}
// This and its neighbours are local to this file, so their addresses can never equal those of the
// routines the real table bill names. The rows can agree only if a routine is compared by whether
// it is set; a comparison by address would fail for all three fields.
db::Result<void> readsTickets(const db::Books&, Document&)
{
    // A default result is enough, since the row uses the function only as a value that is not
    // null. The document passed in is not changed.
    return {};
}
// Fills ownTotals in the table bill's row; the other six rows state nullptr there. An empty body
// will do, as no sums are worked out in this test.
void ownSums(Document&)
{
}

// The table bill names the sale's line and header tables, SALES and DSALE, but is unprefixed and
// has no sundry, notes or info table. With no batch columns, serial columns, ledger key or ETYPE,
// the enum values and flags beside those nulls are still compared, so they must match the kind
// even where they look idle. It alone ends its lines at NoAmount, stores Zero as the code, recalls
// time and table AsStored, and has its own totals and ticket routines. Its order table is written
// "kot", in small letters, unlike the "KOT" of the sale and the stock journal out.
const DocKind kWantTableBill{
    .id = DocKindId::TableBill,
    .document = std::nullopt,
    .lineTable = "SALES",
    .headerTable = "DSALE",
    .sundryTable = nullptr,
    .infoTable = nullptr,
    .notes = {nullptr, nullptr},
    .numberColumn = "BILL_NO",
    .lineColumns = {},
    .headerColumns = {},
    .sundryColumns = {},
    .stored = {.code = StoredCode::Zero,
               .unsignedMark = " ",
               .remark = LineRemark::Blank,
               .noOrder = NoText::Blank,
               .noType = NoText::Blank,
               .noTable = NoText::Empty,
               .salePrice = StoredSalePrice::Rate,
               .addressLinesSwapped = false},
    .unprefixed = true,
    .recalledTimeAndTable = RecalledTimeAndTable::AsStored,
    .stock = {.batch = {.quantity = nullptr, .freeQuantity = nullptr}, .createsBatchRows = false},
    .serials = {.column = nullptr,
                .dateColumn = nullptr,
                .heldMessage = nullptr,
                .twiceMessage = nullptr,
                .alsoHeldBy = nullptr,
                .move = SerialMove::FromStock,
                .party = TakenSerialParty::NotKept,
                .releasedKeepDate = false},
    .orders = {.table = "kot",
               .billedWords = nullptr,
               .tableTickets = true,
               .takeTickets = takesTickets,
               .readTickets = readsTickets},
    .postings = {.ledgerKeyColumn = nullptr,
                 .ETYPE = nullptr,
                 .alsoPostedAs = {},
                 .tradeDebited = false,
                 .tax = TaxPostings::CentralFirst,
                 .paymentRemark = nullptr,
                 .partyGroup = nullptr,
                 .tradeAccount = nullptr,
                 .settledBy = std::nullopt},
    .payment = {.grid = false,
                .overPaymentMessage = nullptr,
                .duesNeedAccount = nullptr,
                .fixedParties = {}},
    .sundries = {.mark = SundryMark::AsItStands, .printState = SundryPrintState::Untouched},
    .texts = {.windowName = "fmsale",
              .notFoundMessage = "SALE BILL_NO NOT FOUND  ",
              .reloadNotFoundMessage = nullptr,
              .deletedMessage = "BILL HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "NO LINE TO SAVE",
              .unreadableMessage = "THE BILL COULD NOT BE READ",
              .smsNumberWords = " your Bill No ",
              .smsTotalWords = ", Total Rs.",
              .registerNumber = RegisterNumber::RemarkAndNumber},
    .pricing = PricingSide::Sale,
    .linesEnd = LinesEnd::NoAmount,
    .fill = {.pickedRate = FillRate::PriceLessDiscount,
             .editorRate = FillRate::PriceLessDiscount,
             .handBackRate = FillRate::PriceLessDiscount,
             .alternateUnit = AlternateUnitFills::Every,
             .editorFillsMrpCell = true,
             .editorShowsHistory = true,
             .taxCells = FilledTaxCells::BySetting,
             .rates = RatesByType::Every,
             .packingNamesUnit = false,
             .rateShown = FilledRateShown::LineRate,
             .handBackRateShown = FilledRateShown::LineRate,
             .editorRateShown = std::nullopt,
             .mrpIntoLine = false,
             .unknownHandBack = UnknownHandBack::NameThenNotFound},
    .grid = restaurant::kTableBillKind.grid,
    .handOver = {.priceCaption = nullptr,
                 .quantityAsShown = false,
                 .missingUnit = MissingUnit::AsText,
                 .schemeHanded = true,
                 .newBatchFromSale = false,
                 .newBatchFromLine = true},
    .numberBox = NumberBoxReading::Whole,
    .handedOverNumberBox = std::nullopt,
    .focusReload = FocusReload::AsRecalled,
    .cancellable = false,
    .ownTotals = ownSums,
};

// Compares one expected row with the engine's, a field at a time. The macro is handed only a
// field's path, so it relies on the names of these parameters: renaming want, got or kindName
// breaks it. The list is kept by hand. A member added to DocKind goes unchecked until it has a
// line here, and a row that does not state it silently holds its default. Four members are left
// out: the line, header and sundry column lists, and the grid, which the expected rows copy from
// the kinds and which would therefore always agree.
void expectRow(const std::string& kindName, const DocKind& want, const DocKind& got)
{
    // The id guards the pairing in the test below: a sale row set against the purchase kind
    // differs here at once, before the many differences that follow from it.
    EXPECT_ROW_FIELD(id);
    // An optional value. The table bill states nullopt, which is different from every
    // DocumentKind, so giving that kind a document would show here.
    EXPECT_ROW_FIELD(document);
    EXPECT_ROW_FIELD(lineTable);
    EXPECT_ROW_FIELD(headerTable);
    EXPECT_ROW_FIELD(sundryTable);
    EXPECT_ROW_FIELD(infoTable);
    // A nested member is compared value by value, so a difference can be laid to the one that
    // changed. For the notes the date column matters as much as the table: it is DNT_DT for the
    // sale, NOTE_DT for the sales return and BILL_DT for the other four trading kinds.
    EXPECT_ROW_FIELD(notes.base);
    EXPECT_ROW_FIELD(notes.dateColumn);
    EXPECT_ROW_FIELD(numberColumn);
    EXPECT_ROW_FIELD(stored.code);
    // One blank and the empty text are different values here: the purchase has "" and the other
    // rows " ".
    EXPECT_ROW_FIELD(stored.unsignedMark);
    EXPECT_ROW_FIELD(stored.remark);
    // Blank and Empty name two stored forms of a missing text, " " and "". For the order number
    // only the stock journal out has Empty, for the type only the sales return, and for the table
    // only the table bill, so a value copied from a neighbouring row is caught by one of these
    // three lines.
    EXPECT_ROW_FIELD(stored.noOrder);
    EXPECT_ROW_FIELD(stored.noType);
    EXPECT_ROW_FIELD(stored.noTable);
    EXPECT_ROW_FIELD(stored.salePrice);
    EXPECT_ROW_FIELD(stored.addressLinesSwapped);
    EXPECT_ROW_FIELD(unprefixed);
    EXPECT_ROW_FIELD(recalledTimeAndTable);
    // Null stands for no such column. The two stock journals have a quantity column but no
    // free-quantity column; the table bill has neither.
    EXPECT_ROW_FIELD(stock.batch.quantity);
    EXPECT_ROW_FIELD(stock.batch.freeQuantity);
    // True for the purchase, the sales return and the stock journal in, the same three kinds that
    // add to stock and debit their trade account. The three values are stated separately, so
    // changing one does not change the others.
    EXPECT_ROW_FIELD(stock.createsBatchRows);
    // The serial columns differ in all six trading kinds, which lets one serial row carry several
    // documents' numbers side by side, such as P_BILL_NO for its purchase and S_BILL_NO for its
    // sale.
    EXPECT_ROW_FIELD(serials.column);
    EXPECT_ROW_FIELD(serials.dateColumn);
    // The wording, the leading blank and the doubled blanks are part of the expected value. A text
    // tidied here and not in the kind, or the other way round, makes the rows differ.
    EXPECT_ROW_FIELD(serials.heldMessage);
    EXPECT_ROW_FIELD(serials.twiceMessage);
    EXPECT_ROW_FIELD(serials.alsoHeldBy);
    EXPECT_ROW_FIELD(serials.move);
    EXPECT_ROW_FIELD(serials.party);
    // Among the trading kinds this is true exactly where the move is FromStock: the sale, the
    // purchase return and the stock journal out. The table bill also has FromStock but states
    // false, and it has no serial columns.
    EXPECT_ROW_FIELD(serials.releasedKeepDate);
    EXPECT_ROW_FIELD(orders.table);
    EXPECT_ROW_FIELD(orders.billedWords);
    EXPECT_ROW_FIELD(orders.tableTickets);
    // Only the table bill has the two ticket routines; in the other six rows they are null. These
    // two lines, with the one for ownTotals, ask whether the kind has a routine and not what the
    // routine does.
    EXPECT_ROW_FIELD(orders.takeTickets);
    EXPECT_ROW_FIELD(orders.readTickets);
    // The key column and ETYPE identify a document's ledger rows only as a pair. BILL_NO serves
    // both the sale and the stock journal out, PBILL_NO both the purchase and the stock journal
    // in, and "CHALLAN" both journals.
    EXPECT_ROW_FIELD(postings.ledgerKeyColumn);
    EXPECT_ROW_FIELD(postings.ETYPE);
    // An empty list is a value too: a further word given to the sale, say, would differ from its
    // {}.
    EXPECT_ROW_FIELD(postings.alsoPostedAs);
    EXPECT_ROW_FIELD(postings.tradeDebited);
    EXPECT_ROW_FIELD(postings.tax);
    EXPECT_ROW_FIELD(postings.paymentRemark);
    EXPECT_ROW_FIELD(postings.partyGroup);
    EXPECT_ROW_FIELD(postings.tradeAccount);
    // Set only for the sale and the purchase, each to its own bill book. The returns, the journals
    // and the table bill state nullopt.
    EXPECT_ROW_FIELD(postings.settledBy);
    // True for the sale alone, which is also the only kind with an over-payment message. The two
    // are separate fields, so a kind that gains a grid needs its message stated as well.
    EXPECT_ROW_FIELD(payment.grid);
    EXPECT_ROW_FIELD(payment.overPaymentMessage);
    EXPECT_ROW_FIELD(payment.duesNeedAccount);
    EXPECT_ROW_FIELD(payment.fixedParties);
    EXPECT_ROW_FIELD(sundries.mark);
    EXPECT_ROW_FIELD(sundries.printState);
    EXPECT_ROW_FIELD(texts.windowName);
    EXPECT_ROW_FIELD(texts.notFoundMessage);
    // Null in every row but the stock journal in's, where the reload's words differ from those of
    // notFoundMessage one line up.
    EXPECT_ROW_FIELD(texts.reloadNotFoundMessage);
    EXPECT_ROW_FIELD(texts.deletedMessage);
    EXPECT_ROW_FIELD(texts.noLinesMessage);
    EXPECT_ROW_FIELD(texts.unreadableMessage);
    // The blanks at the ends belong to the words: " your Bill No " keeps one on either side, so
    // that text joined before or after it does not run into it.
    EXPECT_ROW_FIELD(texts.smsNumberWords);
    EXPECT_ROW_FIELD(texts.smsTotalWords);
    EXPECT_ROW_FIELD(texts.registerNumber);
    EXPECT_ROW_FIELD(pricing);
    EXPECT_ROW_FIELD(linesEnd);
    // The rate filled and the form in which it is shown are separate choices, made for the pick,
    // the editor and the hand-back. In the purchase all three places show different forms, so one
    // place cannot be taken as proof of another.
    EXPECT_ROW_FIELD(fill.pickedRate);
    EXPECT_ROW_FIELD(fill.editorRate);
    EXPECT_ROW_FIELD(fill.handBackRate);
    EXPECT_ROW_FIELD(fill.alternateUnit);
    EXPECT_ROW_FIELD(fill.editorFillsMrpCell);
    EXPECT_ROW_FIELD(fill.editorShowsHistory);
    EXPECT_ROW_FIELD(fill.taxCells);
    // Goes with taxCells: the two stock journals have Always and IgstOrSgst, the other five rows
    // BySetting and Every.
    EXPECT_ROW_FIELD(fill.rates);
    EXPECT_ROW_FIELD(fill.packingNamesUnit);
    EXPECT_ROW_FIELD(fill.rateShown);
    EXPECT_ROW_FIELD(fill.handBackRateShown);
    // An optional form. The sale, the stock journal out and the table bill state nullopt, which is
    // not the same as naming the form that rateShown has.
    EXPECT_ROW_FIELD(fill.editorRateShown);
    EXPECT_ROW_FIELD(fill.mrpIntoLine);
    EXPECT_ROW_FIELD(fill.unknownHandBack);
    // Null and a caption are different answers. The sales return has "SALE PRICE", the purchase
    // and its return "PUR. PRICE", and the other four rows null.
    EXPECT_ROW_FIELD(handOver.priceCaption);
    EXPECT_ROW_FIELD(handOver.quantityAsShown);
    EXPECT_ROW_FIELD(handOver.missingUnit);
    EXPECT_ROW_FIELD(handOver.schemeHanded);
    // The two sources of a new batch are independent: the sales return has both, the sale neither,
    // and the other five only the line.
    EXPECT_ROW_FIELD(handOver.newBatchFromSale);
    EXPECT_ROW_FIELD(handOver.newBatchFromLine);
    EXPECT_ROW_FIELD(numberBox);
    // Only the purchase return sets this. The nullopt of the others is compared as it stands, so
    // writing out the same reading as numberBox would count as a difference.
    EXPECT_ROW_FIELD(handedOverNumberBox);
    EXPECT_ROW_FIELD(focusReload);
    EXPECT_ROW_FIELD(cancellable);
    EXPECT_ROW_FIELD(ownTotals);
}

}  // namespace

// Runs the seven kinds through one comparison. It only reads constant rows and opens no data file,
// so it can tell that a kind's stated value changed but not what the store then does with it; the
// six trading kinds are saved for real in the DocKindRows tests.
TEST(DocKindTable, EveryKindStatesEachValueAsItsOwnWindowSaveAndPrintShowIt)
{
    // A kind is checked only if it is listed here. A new one needs its expected row above and a
    // line in this table, or it passes unnoticed.
    const struct {
        const char* name;
        // References, so no row is copied; they are bound to objects at namespace scope, which
        // outlive the test.
        const DocKind& want;
        const DocKind& got;
    } kinds[] = {
        {"sale", kWantSale, kSaleKind},
        {"purchase", kWantPurchase, kPurchaseKind},
        {"sales return", kWantSalesReturn, kSalesReturnKind},
        {"purchase return", kWantPurchaseReturn, kPurchaseReturnKind},
        {"stock journal in", kWantStockIn, kStockInKind},
        {"breakage and expiry", kWantStockOut, kStockOutKind},
        {"table bill", kWantTableBill, restaurant::kTableBillKind},
    };
    // expectRow returns nothing and the loop does not stop on a failure, so a wrong sale row does
    // not hide a wrong table bill. The name passed first is what tells the kinds apart, as the
    // same field paths are used for all seven.
    for (const auto& k : kinds)
        expectRow(k.name, k.want, k.got);
}
