#include "engine/entry/doc_kind.h"

namespace lekha::entry {

namespace {

// The return's lines keep no sign mark and no party bill; the spare party column stands where
// the purchase has D_SPARE1.
constexpr const char* kLineColumns[] = {
    "BILL_NO",       "BILL_DT",     "TIME",         "TBL_NO",      "WT_NAME",     "SL",
    "ICODE",         "ITEM",        "QTY",          "RATE",        "AMOUNT",      "TAX",
    "DFNAME",        "DAD1",        "DCLASS",       "D_PTY_SPARE", "DAD3",        "PH",
    "MOB",           "FAX",         "EMAIL",        "LST",         "CST",         "TIN",
    "BL_REM",        "DIT_SL",      "DBFD_RATE",    "DAfd_rate",   "DIST_unit",   "D2nd_unit",
    "Dsdisp",        "DDIS_AMT",    "DTAX_AMT",     "dcnvf",       "dcnv_ty",     "dpr_ex_tx",
    "dpr_ex_tx_amt", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN", "D_SGST_P",    "D_CGST_P",
    "D_SGST_AMT",    "D_CGST_AMT",  "D_HSN_CODE",   "D_batch",     "D_exp_dt",    "D_MFG_DT",
    "D_MRP",         "D_SALE_PR",   "D_PACKING",    "D_mfg",       "D_SCH_DEALS", "D_SCH_QTY",
    "D_tooth_no",    "D_shade",     "D_SL_NO"};

constexpr const char* kHeaderColumns[] = {
    "BILL_NO", "BILL_DT", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES",
    "BREMARK", "DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX2_ON", "DTX2_PER", "DTX2_AMT", "DTX3_ON",
    "DTX3_PER", "DTX3_AMT", "TXP1_PER", "TXP1_AMT", "TXP2_PER", "TXP2_AMT", "TXP3_PER", "TXP3_AMT",
    "D_SALES_TY", "D_GSTIN", "D_OTHER_AMT", "D_DIS_TOT", "D_TOT_TX",
    // the bill edit windows' footer
    "DISCP", "DISCOUNT", "TX_PER", "SV_AMT", "FRPM", "FREIGHT", "NOTES", "DBANK", "DBKDT"};

constexpr const char* kAlsoPostedAs[] = {"PURCHASE RETURN", "PURC RET"};

constexpr const char* kSundryColumns[] = {"BILL_NO", "BILL_DT", "WT_NAME", "SL",   "DES1",
                                          "DES2",    "DES3",    "DES4",    "DES5", "DES6"};

}  // namespace

const DocKind kPurchaseReturnKind{
    .id = DocKindId::PurchaseReturn,
    .lineTable = "PRR",
    .headerTable = "DPRR",
    .sundryTable = "PRSUND",
    .notes = kPurchaseReturnNotes,
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    .sundryColumns = kSundryColumns,
    .stored = {.addressLinesSwapped = true},
    .stock = {.batch = {"PUR_RET", "PUR_RET_FREE"}},
    .serials = {.column = "PR_BILL_NO",
                .dateColumn = "PR_DT",
                .heldMessage = " THIS SERIAL NO IS ALRADY EXSIT IN PURCHASE RETURN BILL NO ",
                .releasedKeepDate = true},
    .postings = {.ledgerKeyColumn = "PRBILL_NO",
                 .ETYPE = "PUR. RET.",
                 .alsoPostedAs = kAlsoPostedAs,
                 .tax = TaxPostings::StateFirst,
                 .partyGroup = "Sundry Creditors",
                 .tradeAccount = "Purchase Return"},
    .payment = {.duesNeedAccount = "DUES NEED A SUPPLIER ACCOUNT"},
    .sundries = {.printState = SundryPrintState::EveryRow},
    .texts = {.windowName = "FRMPRR2",
              .notFoundMessage = "PURCHASE RETURN BILL_NO NOT FOUND  ",
              .deletedMessage = "PURCHASE RETURN INVOICE HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A PURCHASE RETURN NEEDS AT LEAST ONE ITEM LINE"},
    .pricing = PricingSide::Purchase,
    .fill = {.packingNamesUnit = true},
    // The purchase grid, with the stock test of goods going out on Enter in QTY.; the cell
    // editor takes whatever is typed. A typed quantity is its digits alone, kept as its cell
    // shows it; a typed rate or amount stands as typed, the rate being the one after the
    // discount that its cell shows.
    .grid = {.amountCell = AmountCell::Typed,
             .quantityStock = QuantityStock::OnEnter,
             .upLeavesToHeader = false,
             .editorStartsEmpty = true,
             .typedMinus = TypedMinus::Dropped,
             .typedRate = TypedRate::AsTyped,
             .typedRateDiscount = TypedRateDiscount::GivesWay,
             .recalledZeroQuantity = RecalledZeroQuantity::Shown,
             .productEscape = EditorEscape::SearchGoesOn,
             .historyTable = "PUR",
             .takenHistoryKeepsKeys = true},
    .handOver = {.priceCaption = "PUR. PRICE"},
    // Typed over a return opened from a list or register, a number with letters after it is
    // looked up and finds nothing; else it reads nothing.
    .handedOverNumberBox = NumberBoxReading::LeadingWhole,
    // A deleted return's notes wait for the next return saved under its number, which replaces
    // them.
    .deleteRemovesNotes = false,
};

}  // namespace lekha::entry
