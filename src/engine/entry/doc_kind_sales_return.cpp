#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/totals.h"

namespace lekha::entry {

namespace {

constexpr const char* kLineColumns[] = {
    "BILL_NO",       "BILL_DT",     "TIME",         "TBL_NO",      "WT_NAME",     "SL",
    "ICODE",         "ITEM",        "QTY",          "RATE",        "AMOUNT",      "TAX",
    "DFNAME",        "DAD1",        "DCLASS",       "SPARE1",      "dad3",        "PH",
    "MOB",           "fax",         "EMAIL",        "LST",         "CST",         "TIN",
    "bl_rem",        "DIT_SL",      "DBFD_RATE",    "DAfd_rate",   "DIST_unit",   "D2nd_unit",
    "Dsdisp",        "Ddis_amt",    "DTAX_AMT",     "dcnvf",       "dcnv_ty",     "dpr_ex_tx",
    "dpr_ex_tx_amt", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN", "D_SGST_P",    "D_CGST_P",
    "D_SGST_AMT",    "D_CGST_AMT",  "D_HSN_CODE",   "D_batch",     "D_exp_dt",    "D_MFG_DT",
    "D_MRP",         "D_SALE_PR",   "D_PACKING",    "D_mfg",       "D_SCH_DEALS", "D_SCH_QTY",
    "D_tooth_no",    "D_shade",     "D_SL_NO"};

constexpr const char* kHeaderColumns[] = {
    "BILL_NO", "BILL_DT", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES",
    "BREMARK", "DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX2_ON", "DTX2_PER", "DTX2_AMT", "DTX3_ON",
    "DTX3_PER", "DTX3_AMT", "DTX11_PER", "DTX11_AMT", "DTX22_PER", "DTX22_AMT", "DTX33_PER",
    "DTX33_AMT", "D_SALES_TY", "D_GSTIN", "D_OTHER_AMT", "D_DISC_TOT", "TOT_TaX",
    // the bill edit windows' footer
    "DISCP", "DISCOUNT", "TX_PER", "SV_AMT", "FRPM", "FREIGHT", "NOTES", "DBANK", "DBKDT"};

constexpr const char* kAlsoPostedAs[] = {"SALES RETURN", "SALES RET"};

constexpr const char* kSundryColumns[] = {"BILL_NO", "SUND_DT", "SUND_PARTY", "SUND_SL", "DES1",
                                          "DES2",    "DES3",    "DES4",       "DES5",    "DES6"};

}  // namespace

const DocKind kSalesReturnKind{
    .id = DocKindId::SalesReturn,
    .lineTable = "SRR",
    .headerTable = "DSRR",
    .sundryTable = "SRSUND",
    .notes = kSalesReturnNotes,
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    .sundryColumns = kSundryColumns,
    .stored = {.noType = NoText::Empty},
    .stock = {.batch = {"SALE_RET", "SALE_RET_FREE"}, .createsBatchRows = true},
    .serials = {.column = "SR_BILL_NO",
                .dateColumn = "SR_DT",
                .heldMessage = " THIS SERIAL NO IS ALRADY EXSIT IN SALE RETURN BILL NO ",
                .move = SerialMove::TakenBack},
    .postings = {.ledgerKeyColumn = "SRBILL_NO",
                 .ETYPE = "SALE RET",
                 .alsoPostedAs = kAlsoPostedAs,
                 .tradeDebited = true,
                 .partyGroup = "Sundry Debtors",
                 .tradeAccount = "Sales Return"},
    .payment = {.duesNeedAccount = kDuesWithoutAccount},
    .sundries = {.printState = SundryPrintState::EveryRow},
    .texts = {.windowName = "FRMSRR2",
              .notFoundMessage = "SALE RETURN BILL_NO NOT FOUND  ",
              .deletedMessage = "SALES RETURN INVOICE HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A SALES RETURN NEEDS AT LEAST ONE ITEM LINE",
              .smsNumberWords = " your GR No ",
              .smsTotalWords = ", Total GR Amount Rs."},
    .pricing = PricingSide::Sale,
    // The rate cell in the cell editor's form, the price less its discount as worked out (a
    // price of 86.625 shows 86.625, not the line's rate in paise), a typed rate as typed; a
    // quantity typed leaves it as it stands. Only the product box puts a line in the alternate
    // unit (D_Sale_un 2).
    .fill = {.alternateUnit = AlternateUnitFills::BoxOnly,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LessDiscount,
             .handBackRateShown = FilledRateShown::LessDiscount,
             .unknownHandBack = UnknownHandBack::NotFoundOnly},
    // The sale's grid with only Enter in QTY. checking the stock shown; its lines keep no minus,
    // and a unit typed stands in its cell alone. The earlier sales shown on a pick stand beside
    // the line, which keeps the cursor.
    .grid = {.amountCell = AmountCell::Typed,
             .recalledPricedLine = RecalledPricedLine::PriceDialog,
             .quantityStock = QuantityStock::Shown,
             .typedUnit = TypedUnit::InCellOnly,
             .typedMinus = TypedMinus::Refused,
             .typedRate = TypedRate::EditorForm,
             .mrpCell = CellForm::EditorForm,
             .productEscape = EditorEscape::SearchGoesOn,
             .historyTable = "SALES",
             .takenHistoryKeepsKeys = true},
    .handOver = {.priceCaption = "SALE PRICE", .newBatchFromSale = true},
    .focusReload = FocusReload::PaidWithDecimals,
};

}  // namespace lekha::entry
