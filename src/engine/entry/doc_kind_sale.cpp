/*
 * Describes the sale bill as one constant row of data, which shared entry code reads instead of
 * branching on the kind of document. The column lists name what its line, header and sundry tables
 * hold, and the row ties them to table names, stock and serial columns, messages, window behaviour
 * and ledger wording. documentPostings, for one, takes the trade account, party group and payment
 * remark from such a row and the amounts from the document.
 */
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "engine/entry/totals.h"

namespace lekha::entry {

namespace {

// Two of these columns are what storesSign and storesProductType ask about: D_QTY_SIN keeps a
// line's minus mark and d_pd_ty its product type. The sales return's list has neither, nor the
// order pair D_OD_NO and D_OD_DT. The compiler cannot check a name against the table.
constexpr const char* kLineColumns[] = {
    "BILL_NO",       "BILL_DT",     "TIME",         "TBL_NO",      "WT_NAME",   "SL",
    "ICODE",         "ITEM",        "QTY",          "RATE",        "AMOUNT",    "TAX",
    "DFNAME",        "DAD1",        "DCLASS",       "DAD2",        "DAD3",      "PH",
    "MOB",           "FAX",         "EMAIL",        "LST",         "CST",       "TIN",
    "BL_REM",        "DIT_SL",      "DBFD_RATE",    "DAfd_rate",   "DIST_unit", "D2nd_unit",
    "Dsdisp",        "DDIS_AMT",    "DTAX_AMT",     "dcnvf",       "dcnv_ty",   "dpr_ex_tx",
    "dpr_ex_tx_amt", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN", "D_SGST_P",  "D_CGST_P",
    "D_SGST_AMT",    "D_CGST_AMT",  "D_HSN_CODE",   "D_batch",     "D_exp_dt",  "D_MFG_DT",
    "D_MRP",         "D_SALE_PR",   "D_PACKING",    "D_mfg",       "D_QTY_SIN", "D_SCH_DEALS",
    "D_SCH_QTY",     "d_pd_ty",     "D_tooth_no",   "D_shade",     "D_OD_NO",   "D_OD_DT",
    "D_SL_NO"};

// The discount total is D_DIS_TOT here but D_DISC_TOT in the sales return's header, so the lists
// are not interchangeable.
constexpr const char* kHeaderColumns[] = {
    "BILL_NO",   "BILL_DT",   "WT_NAME",    "GROSS",     "NET_AMOUNT", "PAY_MODE",
    "PAYMENT",   "DUES",      "BREMARK",    "DTX1_ON",   "DTX1_PER",   "DTX1_AMT",
    "DTX2_ON",   "DTX2_PER",  "DTX2_AMT",   "DTX3_ON",   "DTX3_PER",   "DTX3_AMT",
    "DTX11_PER", "DTX11_AMT", "DTX22_PER",  "DTX22_AMT", "DTX33_PER",  "DTX33_AMT",
    "DCLASS",    "LST",       "D_SUND_TOT", "d_prv_bal", "D_DIS_TOT",  "TOT_TaX"};

// The sundry tables spell their date, party and serial columns differently, so each kind keeps its
// own list.
constexpr const char* kSundryColumns[] = {"BILL_NO", "SUN_DT", "SUN_PARTY", "SUN_SL", "DES1",
                                          "DES2",    "DES3",   "DES4",      "DES5",   "DES6"};

}  // namespace

// Members not named here take the defaults of DocKind, so changing a default there changes the
// sale too. Designated initializers must follow the order in which the members are declared. The
// extern declaration in doc_kinds.h has to be visible, or this const would be local to its file.
// In the postings each payment row carries "PAY BILL", and the dues row the party group: a net of
// 1180 with 1000 paid leaves 180 on the party's account.
const DocKind kSaleKind{
    .id = DocKindId::Sale,
    .lineTable = "SALES",
    .headerTable = "DSALE",
    .sundryTable = "SUND",
    .infoTable = "BILL_INFO",
    .notes = kSaleNotes,
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    .sundryColumns = kSundryColumns,
    .stored = {.code = StoredCode::ProductCode, .salePrice = StoredSalePrice::Rate},
    .stock = {.batch = {"SALE", "SALE_FREE"}},
    .serials = {.column = "S_BILL_NO",
                .dateColumn = "S_DT",
                .heldMessage = kSerialSold,
                .twiceMessage = kSerialTwice,
                .party = TakenSerialParty::Kept,
                .releasedKeepDate = true},
    .orders = {.table = "KOT"},
    .postings = {.ledgerKeyColumn = "BILL_NO",
                 .ETYPE = "SALES",
                 .paymentRemark = "PAY BILL",
                 .partyGroup = "Sundry Debtors",
                 .tradeAccount = "Sales Account",
                 .settledBy = books::BillBook::Sale},
    .payment = {.grid = true,
                .overPaymentMessage = "PAYMENT SHOULD NOT MORE THAN BILL AMOUNT",
                .duesNeedAccount = kDuesWithoutAccount},
    // Every row of the grid is looked at, so the last one decides the print hand-shake.
    .sundries = {.printState = SundryPrintState::LastRow},
    .texts = {.windowName = "FRMNKOTO",
              .notFoundMessage = kBillNotFound,
              .deletedMessage = kBillDeleted,
              .noLinesMessage = "A SALE BILL NEEDS AT LEAST ONE ITEM LINE"},
    .pricing = PricingSide::Sale,
    .fill = {.alternateUnit = AlternateUnitFills::BoxAndEditor,
             .rateShown = FilledRateShown::LessDiscount,
             .handBackRateShown = FilledRateShown::LessDiscount},
    .grid = {.recalledPricedLine = RecalledPricedLine::PriceDialog,
             .recalledMinusAmount = MinusMark::Before},
    // The price dialog names the line's unit ("Price/ PCS"): the sale's hand-over leaves it no
    // caption of the kind's own.
    .handOver = {.newBatchFromLine = false},
    .cancellable = true,
    // A deleted bill's notes and information wait for the next bill saved under its number,
    // which replaces them.
    .deleteRemovesNotes = false,
};

}  // namespace lekha::entry
