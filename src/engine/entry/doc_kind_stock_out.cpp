#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/totals.h"

namespace lekha::entry {

namespace {

// The two blank columns of an entry's line: D_SPARE1 and D_SPARE2. BL_REM carries the
// entry's remark (doc_rows.cpp).
constexpr const char* kLineColumns[] = {
    "BILL_NO",       "BILL_DT",     "TIME",         "TBL_NO",      "WT_NAME",   "SL",
    "ICODE",         "ITEM",        "QTY",          "RATE",        "AMOUNT",    "TAX",
    "DFNAME",        "DAD1",        "DCLASS",       "D_SPARE1",    "DAD3",      "PH",
    "MOB",           "FAX",         "EMAIL",        "LST",         "CST",       "TIN",
    "D_SPARE2",      "DIT_SL",      "DBFD_RATE",    "DAfd_rate",   "DIST_unit", "D2nd_unit",
    "Dsdisp",        "DDIS_AMT",    "DTAX_AMT",     "dcnvf",       "dcnv_ty",   "dpr_ex_tx",
    "dpr_ex_tx_amt", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN", "D_SGST_P",  "D_CGST_P",
    "D_SGST_AMT",    "D_CGST_AMT",  "D_HSN_CODE",   "BL_REM",      "D_batch",   "D_exp_dt",
    "D_MFG_DT",      "D_MRP",       "D_SALE_PR",    "D_PACKING",   "D_mfg",     "D_tooth_no",
    "D_shade",       "D_OD_NO",     "D_OD_DT",      "D_SL_NO"};

constexpr const char* kHeaderColumns[] = {
    "BILL_NO",    "BILL_DT",    "WT_NAME",   "GROSS",       "NET_AMOUNT", "PAY_MODE",
    "PAYMENT",    "DUES",       "BREMARK",   "DTX1_ON",     "DTX1_PER",   "DTX1_AMT",
    "DTX2_ON",    "DTX2_PER",   "DTX2_AMT",  "DTX3_ON",     "DTX3_PER",   "DTX3_AMT",
    "DTX11_PER",  "DTX11_AMT",  "DTX22_PER", "DTX22_AMT",   "DTX33_PER",  "DTX33_AMT",
    "d_pty_bill", "D_SALES_TY", "D_GSTIN",   "D_OTHER_AMT", "TOT_DIS",    "TOT_TaX"};

constexpr const char* kFixedParties[] = {"BREAKAGE", "EXPIRY", "ADJUSTMENT", "STOCK TRANSFER",
                                         "OTHERS"};

constexpr const char* kSundryColumns[] = {"BILL_NO", "BILL_DT", "WT_NAME", "SL",   "DES1",
                                          "DES2",    "DES3",    "DES4",    "DES5", "DES6"};

}  // namespace

const DocKind kStockOutKind{
    .id = DocKindId::StockOut,
    .lineTable = "ST_RET",
    .headerTable = "ST_DRET",
    .sundryTable = "ST_retsund",
    .infoTable = nullptr,
    .notes = kStockOutNotes,
    .numberColumn = "BILL_NO",
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    .sundryColumns = kSundryColumns,
    // The entry's lines carry its remark; no order is the empty order number.
    .stored = {.code = StoredCode::Empty,
               .unsignedMark = " ",
               .remark = LineRemark::EntryRemark,
               .noOrder = NoText::Empty,
               .noType = NoText::Blank,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Batch,
               .addressLinesSwapped = false},
    .unprefixed = false,
    .stock = {.batch = {"D_QTY_OUT", nullptr}, .createsBatchRows = false},
    .serials = {.column = "J_OUT_NO",
                .dateColumn = "J_OUT_DT",
                .heldMessage = kSerialSold,
                .twiceMessage = kSerialTwice,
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
                .duesNeedAccount = kDuesWithoutAccount,
                .fixedParties = kFixedParties},
    // The rows are looked at from the first up to an empty one.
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
    // The price and the product's discount, RATE showing the price less it until the line has
    // an amount; its fixed entry types carry no tax, and the rates an entry type carries show
    // whatever D_BL_TX_SHOW says. Its line keeps the product's M R P.
    .fill = {.pickedRate = FillRate::PriceLessDiscount,
             .editorRate = FillRate::PriceLessDiscount,
             .handBackRate = FillRate::PriceLessDiscount,
             .alternateUnit = AlternateUnitFills::Every,
             .editorFillsMrpCell = false,
             .editorShowsHistory = true,
             .taxCells = FilledTaxCells::Always,
             .rates = RatesByType::SgstOrShownIgst,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LessDiscountUntilAmount,
             .handBackRateShown = FilledRateShown::LessDiscountUntilAmount,
             .editorRateShown = std::nullopt,
             .mrpIntoLine = true,
             .unknownHandBack = UnknownHandBack::NameThenNotFound},
    // The sale's grid; its lines keep no minus, typed figures stand as typed but a quantity as
    // its cell shows it, and a line not below its stock keeps the cursor on QTY. The free
    // quantity is held to the stock with it; UNIT opens the batch list on every line.
    .grid = {.lastRow = 104,
             .lastCol = 11,
             .product = 1,
             .mrp = 2,
             .serial = 3,
             .quantity = 4,
             .unit = 5,
             .rate = 6,
             .amount = 7,
             .igst = 8,
             .free = 9,
             .cgst = 10,
             .sgst = 11,
             .amountCell = AmountCell::Derived,
             .recalledPricedLine = RecalledPricedLine::AsAnyLine,
             .quantityStock = QuantityStock::InEditor,
             .typedUnit = TypedUnit::InCellOnly,
             .freeCell = FreeCell::HeldWithQuantity,
             .upLeavesToHeader = true,
             .editorStartsEmpty = false,
             .typedMinus = TypedMinus::Refused,
             .minusQuantity = MinusMark::Before,
             .recalledMinusAmount = MinusMark::After,
             .typedRate = TypedRate::AsTyped,
             .typedRateDiscount = TypedRateDiscount::ComesOff,
             .recalledZeroQuantity = RecalledZeroQuantity::Empty,
             .mrpCell = CellForm::AsTyped,
             .editorFill = FillCursor::FillColumn,
             .listFill = FillCursor::Mrp,
             .productEscape = EditorEscape::SearchGoesOn,
             .emptiedQuantity = EmptiedQuantity::KeptShown,
             .historyTable = nullptr,
             .takenHistoryKeepsKeys = true,
             .movedCells = MovedCells::Plain},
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
    // A deleted entry's note row waits for the next entry saved under its number, which
    // replaces it.
    .deleteRemovesNotes = false,
    .ownTotals = nullptr,
};

}  // namespace lekha::entry
