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
    .notes = kStockOutNotes,
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    .sundryColumns = kSundryColumns,
    // The entry's lines carry its remark; no order is the empty order number.
    .stored = {.remark = LineRemark::EntryRemark, .noOrder = NoText::Empty},
    .stock = {.batch = {"D_QTY_OUT", nullptr}},
    .serials = {.column = "J_OUT_NO",
                .dateColumn = "J_OUT_DT",
                .heldMessage = kSerialSold,
                .twiceMessage = kSerialTwice,
                .alsoHeldBy = "S_BILL_NO",
                .releasedKeepDate = true},
    .orders = {.table = "KOT",
               .billedWords = "BILL IS ALREADY EXIT FOR THIS ORDER NO OR CANCELLED  "},
    .postings = {.ledgerKeyColumn = "BILL_NO",
                 .ETYPE = "CHALLAN",
                 .partyGroup = "Sundry Debtors",
                 .tradeAccount = "Sales Account"},
    .payment = {.duesNeedAccount = kDuesWithoutAccount, .fixedParties = kFixedParties},
    // The rows are looked at from the first up to an empty one.
    .sundries = {.printState = SundryPrintState::EveryRow},
    .texts = {.windowName = "FRMST_J_OUT",
              .notFoundMessage = "STOCK JOURNAL ENTRY NOT FOUND  ",
              .deletedMessage = "STOCK JOURNAL ENTRY HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A STOCK JOURNAL NEEDS AT LEAST ONE ITEM LINE",
              .unreadableMessage = "THE ENTRY COULD NOT BE READ"},
    .pricing = PricingSide::Sale,
    // The price and the product's discount, RATE showing the price less it until the line has
    // an amount; its fixed entry types carry no tax, and the rates an entry type carries show
    // whatever D_BL_TX_SHOW says. Its line keeps the product's M R P.
    .fill = {.editorFillsMrpCell = false,
             .taxCells = FilledTaxCells::Always,
             .rates = RatesByType::SgstOrShownIgst,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LessDiscountUntilAmount,
             .handBackRateShown = FilledRateShown::LessDiscountUntilAmount,
             .mrpIntoLine = true},
    // The sale's grid; its lines keep no minus, typed figures stand as typed but a quantity as
    // its cell shows it, and a line not below its stock keeps the cursor on QTY. The free
    // quantity is held to the stock with it; UNIT opens the batch list on every line.
    .grid = {.typedUnit = TypedUnit::InCellOnly,
             .freeCell = FreeCell::HeldWithQuantity,
             .typedMinus = TypedMinus::Refused,
             .typedRate = TypedRate::AsTyped,
             .listFill = FillCursor::Mrp,
             .productEscape = EditorEscape::SearchGoesOn,
             .takenHistoryKeepsKeys = true},
    .handOver = {.missingUnit = MissingUnit::Differs, .schemeHanded = false},
    .numberBox = NumberBoxReading::Leading,
    // A deleted entry's note row waits for the next entry saved under its number, which
    // replaces it.
    .deleteRemovesNotes = false,
};

}  // namespace lekha::entry
