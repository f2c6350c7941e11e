#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"

namespace lekha::entry {

namespace {

// The purchase lines keep the cancel remark BL_REM where the sale lines have theirs; the
// supplier's own bill number rides on every line.
constexpr const char* kLineColumns[] = {
    "BILL_NO",       "BILL_DT",     "TIME",         "TBL_NO",      "WT_NAME",   "SL",
    "ICODE",         "ITEM",        "QTY",          "RATE",        "AMOUNT",    "TAX",
    "DFNAME",        "DAD1",        "DCLASS",       "D_SPARE1",    "DAD3",      "PH",
    "MOB",           "FAX",         "EMAIL",        "LST",         "CST",       "TIN",
    "BL_REM",        "DIT_SL",      "DBFD_RATE",    "DAfd_rate",   "DIST_unit", "D2nd_unit",
    "Dsdisp",        "DDIS_AMT",    "DTAX_AMT",     "DCNVF",       "DCNV_TY",   "DPR_EX_TX",
    "DPR_EX_TX_AMT", "dQTY_2ND_UN", "DRATE_2ND_UN", "RAFD_2ND_UN", "D_SGST_P",  "D_CGST_P",
    "D_SGST_AMT",    "D_CGST_AMT",  "D_HSN_CODE",   "d_pty_bill",  "D_batch",   "D_exp_dt",
    "D_MFG_DT",      "D_MRP",       "D_SALE_PR",    "D_PACKING",   "D_MFG",     "D_QTY_SIN",
    "D_SCH_DEALS",   "D_SCH_QTY",   "D_TOOTH_NO",   "D_SHADE"};

constexpr const char* kHeaderColumns[] = {
    "BILL_NO", "BILL_DT", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES",
    "BREMARK", "DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX2_ON", "DTX2_PER", "DTX2_AMT", "DTX3_ON",
    "DTX3_PER", "DTX3_AMT", "DTX11_PER", "DTX11_AMT", "DTX22_PER", "DTX22_AMT", "DTX33_PER",
    "DTX33_AMT", "d_pty_bill", "D_SALES_TY", "D_GSTIN", "D_OTHER_AMT", "D_DIS_TOT", "TOT_TaX",
    // the bill edit windows' footer
    "DISCP", "DISCOUNT", "TX_PER", "SV_AMT", "FRPM", "FREIGHT", "NOTES", "DBANK", "DBKDT"};

constexpr const char* kSundryColumns[] = {"BILL_NO", "BILL_DT", "WT_NAME", "SL",   "DES1",
                                          "DES2",    "DES3",    "DES4",    "DES5", "DES6"};

}  // namespace

const DocKind kPurchaseKind{
    .id = DocKindId::Purchase,
    .lineTable = "PUR",
    .headerTable = "DPUR",
    .sundryTable = "PSUND",
    .notes = kPurchaseNotes,
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    .sundryColumns = kSundryColumns,
    .stored = {.unsignedMark = "", .addressLinesSwapped = true},
    .stock = {.batch = {"PUR", "PUR_FREE"}, .createsBatchRows = true},
    .serials = {.column = "P_BILL_NO",
                .dateColumn = "P_DT",
                .heldMessage = kSerialRecorded,
                .twiceMessage = kSerialTwice,
                .move = SerialMove::Recorded},
    .postings = {.ledgerKeyColumn = "PBILL_NO",
                 .ETYPE = "PURCHASE",
                 .tradeDebited = true,
                 .partyGroup = "Sundry Creditors",
                 .tradeAccount = "Purchase Account",
                 .settledBy = books::BillBook::Purchase},
    .payment = {.duesNeedAccount = "DUES NEED A SUPPLIER ACCOUNT"},
    .sundries = {.mark = SundryMark::AddsSign},
    .texts = {.windowName = "FRMPUR2",
              .notFoundMessage = "PURCHASE BILL_NO NOT FOUND  ",
              .deletedMessage = "PURCHASE INVOICE HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = "A PURCHASE BILL NEEDS AT LEAST ONE ITEM LINE",
              .registerNumber = RegisterNumber::PartyBill},
    .pricing = PricingSide::Purchase,
    .fill = {.pickedRate = FillRate::None,
             .editorRate = FillRate::Price,
             .handBackRate = FillRate::None,
             .alternateUnit = AlternateUnitFills::BoxOnly,
             .editorFillsMrpCell = false,
             .editorShowsHistory = false,
             .taxCells = FilledTaxCells::AlwaysFromEditor,
             .handBackRateShown = FilledRateShown::LessDiscount},
    // Goods come in, so no stock test; nothing to recall a price from. A typed quantity is its
    // digits alone; only a stored minus line shows its "-", after the figure. The earlier
    // purchases shown on a pick stand beside the line, which keeps the cursor. The supplier's
    // line amount may be typed over the line's own.
    .grid = {.amountCell = AmountCell::Typed,
             .quantityStock = QuantityStock::None,
             .upLeavesToHeader = false,
             .editorStartsEmpty = true,
             .typedMinus = TypedMinus::Dropped,
             .minusQuantity = MinusMark::After,
             .typedRate = TypedRate::AsTyped,
             .productEscape = EditorEscape::SearchGoesOn,
             .emptiedQuantity = EmptiedQuantity::AsItStood,
             .takenHistoryKeepsKeys = true},
    .handOver = {.priceCaption = "PUR. PRICE",
                 .quantityAsShown = true,
                 .missingUnit = MissingUnit::Differs},
    .numberBox = NumberBoxReading::LeadingWhole,
    .focusReload = FocusReload::OwnCellForms,
};

}  // namespace lekha::entry
