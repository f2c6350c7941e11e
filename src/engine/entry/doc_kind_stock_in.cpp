#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"

namespace lekha::entry {

namespace {

// The two blank columns of a journal line: D_SPARE1, and BL_REM where a cancelled entry
// carries its remark. The M R P and SERIAL NO cells are kept as typed.
constexpr const char* kLineColumns[] = {
    "BILL_NO",       "BILL_DT",     "TIME",         "TBL_NO",      "WT_NAME",   "SL",
    "ICODE",         "ITEM",        "QTY",          "RATE",        "AMOUNT",    "TAX",
    "DFNAME",        "DAD1",        "DCLASS",       "D_SPARE1",    "DAD3",      "PH",
    "MOB",           "FAX",         "EMAIL",        "LST",         "CST",       "TIN",
    "BL_REM",        "DIT_SL",      "DBFD_RATE",    "DAfd_rate",   "DIST_unit", "D2nd_unit",
    "Dsdisp",        "DDIS_AMT",    "DTAX_AMT",     "dcnvf",       "dcnv_ty",   "dpr_ex_tx",
    "dpr_ex_tx_amt", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN", "D_SGST_P",  "D_CGST_P",
    "D_SGST_AMT",    "D_CGST_AMT",  "D_HSN_CODE",   "d_pty_bill",  "D_batch",   "D_exp_dt",
    "D_MFG_DT",      "D_MRP",       "D_SALE_PR",    "D_PACKING",   "D_mfg",     "D_GRID_MRP",
    "D_GRID_SLNO",   "D_SL_NO"};

constexpr const char* kHeaderColumns[] = {
    "BILL_NO",    "BILL_DT",   "WT_NAME",   "GROSS",      "NET_AMOUNT", "PAY_MODE",
    "PAYMENT",    "DUES",      "BREMARK",   "DTX1_ON",    "DTX1_PER",   "DTX1_AMT",
    "DTX2_ON",    "DTX2_PER",  "DTX2_AMT",  "DTX3_ON",    "DTX3_PER",   "DTX3_AMT",
    "DTX11_PER",  "DTX11_AMT", "DTX22_PER", "DTX22_AMT",  "DTX33_PER",  "DTX33_AMT",
    "d_pty_bill", "DCLASS",    "LST",       "D_SUND_TOT", "D_DIS_TOT",  "TOT_TaX"};

constexpr const char* kSundryColumns[] = {"BILL_NO", "BILL_DT", "SUN_PARTY", "SL",   "DES1",
                                          "DES2",    "DES3",    "DES4",      "DES5", "DES6"};

}  // namespace

const DocKind kStockInKind{
    .id = DocKindId::StockIn,
    .lineTable = "ST_PUR",
    .headerTable = "ST_DPUR",
    .sundryTable = "ST_PSUND",
    .infoTable = nullptr,
    .notes = kStockInNotes,
    .numberColumn = "BILL_NO",
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    .sundryColumns = kSundryColumns,
    .stored = {.code = StoredCode::Empty,
               .unsignedMark = " ",
               .remark = LineRemark::Blank,
               .noOrder = NoText::Blank,
               .noType = NoText::Blank,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Batch,
               .addressLinesSwapped = false},
    .unprefixed = false,
    .stock = {.batch = {"OP_BAL", nullptr}, .createsBatchRows = true},
    .serials = {.column = "J_IN_NO",
                .dateColumn = "J_DT",
                .heldMessage = kSerialRecorded,
                .twiceMessage = kSerialTwice,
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
    // The purchase's fill, its rates by its entry type and shown as the line holds them. The
    // line takes no price and keeps its own discount, whichever way the product comes: what
    // the goods cost is typed in the price dialog, which opens on the line's own figures. RATE
    // shows the price less the product's discount, from the cell editor the price itself.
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
    // The purchase grid; its lines keep no minus. Enter on QTY. holds the quantity to the
    // stock its label shows. A rate typed stands in its cell alone; an amount typed is the
    // line's amount. Esc in the editor on DESCRIPTION, answered No, goes on with its search.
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
             .amountCell = AmountCell::Typed,
             .recalledPricedLine = RecalledPricedLine::AsAnyLine,
             .quantityStock = QuantityStock::Shown,
             .typedUnit = TypedUnit::InCellOnly,
             .freeCell = FreeCell::Unheld,
             .upLeavesToHeader = false,
             .editorStartsEmpty = true,
             .typedMinus = TypedMinus::Refused,
             .minusQuantity = MinusMark::Before,
             .recalledMinusAmount = MinusMark::After,
             .typedRate = TypedRate::InCellOnly,
             .typedRateDiscount = TypedRateDiscount::ComesOff,
             .recalledZeroQuantity = RecalledZeroQuantity::Empty,
             .mrpCell = CellForm::AsTyped,
             .editorFill = FillCursor::Mrp,
             .listFill = FillCursor::FillColumn,
             .productEscape = EditorEscape::SearchGoesOn,
             .emptiedQuantity = EmptiedQuantity::KeptShown,
             .historyTable = nullptr,
             .takenHistoryKeepsKeys = false,
             .movedCells = MovedCells::AsTheyStood},
    .handOver = {.priceCaption = nullptr,
                 .quantityAsShown = false,
                 .missingUnit = MissingUnit::Differs,
                 .schemeHanded = false,
                 .newBatchFromSale = false,
                 .newBatchFromLine = true},
    // "12A" is looked up and, like "12.5", finds nothing: told, and the window emptied.
    .numberBox = NumberBoxReading::LeadingWhole,
    .handedOverNumberBox = std::nullopt,
    .focusReload = FocusReload::AsRecalled,
    .cancellable = false,
    // A deleted document's notes wait for the next one saved under its number, which replaces
    // them.
    .deleteRemovesNotes = false,
    .ownTotals = nullptr,
};

}  // namespace lekha::entry
