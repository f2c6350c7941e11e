/*
 * Describes the sales return, goods coming back from a customer, as one constant row that shared
 * entry code reads. It prices from the sale side but posts the other way round: the goods and
 * their tax are debited, and the party is credited with what stays due. Its lines bring stock in,
 * so it has batch and serial columns of its own, separate from the sale's. The column lists above
 * the row name the fields of its tables, and the row spells out most choices that the sale leaves
 * to the defaults of DocKind.
 */
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/totals.h"

namespace lekha::entry {

namespace {

// The sale's line list with SPARE1 in place of DAD2, and without D_QTY_SIN, d_pd_ty, D_OD_NO and
// D_OD_DT. With no D_QTY_SIN a line has nowhere to keep a minus mark, which goes with the grid
// refusing a typed minus (TypedMinus::Refused). A column copied over from the sale's list must
// exist in SRR first.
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

// The first 24 names match the sale's header; the totals after them differ. For a document with a
// footer, documentPostings takes the goods amount from editFooter, because that footer nets in
// whole rupees. Goods of 100.40 with two taxes of 9.04 make 118.48 of debits; against a net of 118
// paid or due, the remaining 0.48 is credited to Round Off.
constexpr const char* kHeaderColumns[] = {
    "BILL_NO", "BILL_DT", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES",
    "BREMARK", "DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX2_ON", "DTX2_PER", "DTX2_AMT", "DTX3_ON",
    "DTX3_PER", "DTX3_AMT", "DTX11_PER", "DTX11_AMT", "DTX22_PER", "DTX22_AMT", "DTX33_PER",
    "DTX33_AMT", "D_SALES_TY", "D_GSTIN", "D_OTHER_AMT", "D_DISC_TOT", "TOT_TaX",
    // the bill edit windows' footer
    "DISCP", "DISCOUNT", "TX_PER", "SV_AMT", "FRPM", "FREIGHT", "NOTES", "DBANK", "DBKDT"};

// Other spellings of this kind's entry type. postingOwner builds the owner of a document's
// postings from ETYPE alone, "SALE RET", so these two are never the type it hands out.
constexpr const char* kAlsoPostedAs[] = {"SALES RETURN", "SALES RET"};

// Same ten fields in the same order as the sale's sundry list, but the date, party and serial
// columns begin with SUND_ where the sale has SUN_.
constexpr const char* kSundryColumns[] = {"BILL_NO", "SUND_DT", "SUND_PARTY", "SUND_SL", "DES1",
                                          "DES2",    "DES3",    "DES4",       "DES5",    "DES6"};

}  // namespace

// The number has two column names: BILL_NO in the kind's own tables and SRBILL_NO in the ledger.
// The latter must equal the key column of a LedgerKey, or postingOwner returns nullopt. With
// tradeDebited set, a net of 118 holding taxes of 9 and 9 debits Sales Return 100, CGST 9 and SGST
// 9, in that order, and credits the party 118 if nothing is paid; dues below 0 turn to the debit
// side. createsBatchRows lets returned goods open a batch row that does not exist yet. Grid
// columns 1 to 11 are each used once, so lastCol must follow any column added.
const DocKind kSalesReturnKind{
    .id = DocKindId::SalesReturn,
    .lineTable = "SRR",
    .headerTable = "DSRR",
    .sundryTable = "SRSUND",
    .infoTable = nullptr,
    .notes = kSalesReturnNotes,
    .numberColumn = "BILL_NO",
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    .sundryColumns = kSundryColumns,
    .stored = {.code = StoredCode::Empty,
               .unsignedMark = " ",
               .remark = LineRemark::Blank,
               .noOrder = NoText::Blank,
               .noType = NoText::Empty,
               .noTable = NoText::Blank,
               .salePrice = StoredSalePrice::Batch,
               .addressLinesSwapped = false},
    .unprefixed = false,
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
                 .alsoPostedAs = kAlsoPostedAs,
                 .tradeDebited = true,
                 .tax = TaxPostings::CentralFirst,
                 .paymentRemark = nullptr,
                 .partyGroup = "Sundry Debtors",
                 .tradeAccount = "Sales Return",
                 .settledBy = std::nullopt},
    .payment = {.grid = false,
                .overPaymentMessage = nullptr,
                .duesNeedAccount = kDuesWithoutAccount,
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
    // The rate cell in the cell editor's form, the price less its discount as worked out (a
    // price of 86.625 shows 86.625, not the line's rate in paise), a typed rate as typed; a
    // quantity typed leaves it as it stands. Only the product box puts a line in the alternate
    // unit (D_Sale_un 2).
    .fill = {.pickedRate = FillRate::PriceLessDiscount,
             .editorRate = FillRate::PriceLessDiscount,
             .handBackRate = FillRate::PriceLessDiscount,
             .alternateUnit = AlternateUnitFills::BoxOnly,
             .editorFillsMrpCell = true,
             .editorShowsHistory = true,
             .taxCells = FilledTaxCells::BySetting,
             .rates = RatesByType::Every,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LessDiscount,
             .handBackRateShown = FilledRateShown::LessDiscount,
             .editorRateShown = std::nullopt,
             .mrpIntoLine = false,
             .unknownHandBack = UnknownHandBack::NotFoundOnly},
    // The sale's grid with only Enter in QTY. checking the stock shown; its lines keep no minus,
    // and a unit typed stands in its cell alone. The earlier sales shown on a pick stand beside
    // the line, which keeps the cursor.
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
             .recalledPricedLine = RecalledPricedLine::PriceDialog,
             .quantityStock = QuantityStock::Shown,
             .typedUnit = TypedUnit::InCellOnly,
             .freeCell = FreeCell::Unheld,
             .upLeavesToHeader = true,
             .editorStartsEmpty = false,
             .typedMinus = TypedMinus::Refused,
             .minusQuantity = MinusMark::Before,
             .recalledMinusAmount = MinusMark::After,
             .typedRate = TypedRate::EditorForm,
             .typedRateDiscount = TypedRateDiscount::ComesOff,
             .recalledZeroQuantity = RecalledZeroQuantity::Empty,
             .mrpCell = CellForm::EditorForm,
             .editorFill = FillCursor::FillColumn,
             .listFill = FillCursor::FillColumn,
             .productEscape = EditorEscape::SearchGoesOn,
             .emptiedQuantity = EmptiedQuantity::KeptShown,
             .historyTable = "SALES",
             .takenHistoryKeepsKeys = true,
             .movedCells = MovedCells::Plain},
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
    // A deleted document's notes wait for the next one saved under its number, which replaces
    // them.
    .deleteRemovesNotes = false,
    .ownTotals = nullptr,
};

}  // namespace lekha::entry
