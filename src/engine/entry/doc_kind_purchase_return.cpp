/*
 * Describes goods going back to a supplier as one constant row of values, which the shared entry
 * code reads instead of branching on the kind. The column lists come first because the row holds
 * only spans over them; being constants of static storage, they last as long as the row does. The
 * store goes through those lists by name to write and read the line, header and sundry tables,
 * while the rest of the row steers stock, serials, ledger postings, messages and the item grid.
 * Much of it matches the purchase, but goods and money move the opposite way.
 */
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

// Names must be spelled as the return's header table has them, since the store addresses each
// column by name. They are not interchangeable with the purchase's: the second set of tax figures
// is TXP1_PER to TXP3_AMT here and DTX11_PER to DTX33_AMT there, and the tax total is D_TOT_TX
// against TOT_TaX. There is no d_pty_bill either, which fits the register showing the remark and
// the return's own number rather than a supplier's bill number.
constexpr const char* kHeaderColumns[] = {
    "BILL_NO", "BILL_DT", "WT_NAME", "GROSS", "NET_AMOUNT", "PAY_MODE", "PAYMENT", "DUES",
    "BREMARK", "DTX1_ON", "DTX1_PER", "DTX1_AMT", "DTX2_ON", "DTX2_PER", "DTX2_AMT", "DTX3_ON",
    "DTX3_PER", "DTX3_AMT", "TXP1_PER", "TXP1_AMT", "TXP2_PER", "TXP2_AMT", "TXP3_PER", "TXP3_AMT",
    "D_SALES_TY", "D_GSTIN", "D_OTHER_AMT", "D_DIS_TOT", "D_TOT_TX",
    // the bill edit windows' footer
    "DISCP", "DISCOUNT", "TX_PER", "SV_AMT", "FRPM", "FREIGHT", "NOTES", "DBANK", "DBKDT"};

// A save posts under "PUR. RET." alone; these are the other types under which the books may
// already hold the same return. If return 13 stands in the ledger as "PURC RET", saving it removes
// those rows together with any "PUR. RET." ones before its postings count once. Without the entry
// here the old rows would stay beside the new and the return would be counted twice. The kind's
// own type needs no place in the list, as it is removed anyway.
constexpr const char* kAlsoPostedAs[] = {"PURCHASE RETURN", "PURC RET"};

// The names equal the purchase's, but the rows go to PRSUND, so a return and a purchase with the
// same number stay apart. DES3 also differs in content: with SundryMark::AsItStands a "%" is
// stored as "%" and read back into the row, where the purchase stores only "+" or "-".
constexpr const char* kSundryColumns[] = {"BILL_NO", "BILL_DT", "WT_NAME", "SL",   "DES1",
                                          "DES2",    "DES3",    "DES4",    "DES5", "DES6"};

}  // namespace

// Goods and tax are credited, so the party's dues and payments are debited, the state tax row
// coming before the central one. A batch without a SCHEEMS row gets none, so such a line moves no
// batch stock. A serial let go loses its PR_BILL_NO but keeps PR_DT, so a date alone does not show
// that a return holds it. Filled rates are already less the discount: a price of 100 at 10 per
// cent fills 90. With no over-payment text, a payment above the net total is accepted and the
// excess posted to the party.
const DocKind kPurchaseReturnKind{
    .id = DocKindId::PurchaseReturn,
    .lineTable = "PRR",
    .headerTable = "DPRR",
    .sundryTable = "PRSUND",
    .infoTable = nullptr,
    .notes = kPurchaseReturnNotes,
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
               .addressLinesSwapped = true},
    .unprefixed = false,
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
                 .alsoPostedAs = kAlsoPostedAs,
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
             .editorFillsMrpCell = true,
             .editorShowsHistory = true,
             .taxCells = FilledTaxCells::BySetting,
             .rates = RatesByType::Every,
             .packingNamesUnit = true,
             .rateShown = FilledRateShown::LineRate,
             .handBackRateShown = FilledRateShown::LineRate,
             .editorRateShown = std::nullopt,
             .mrpIntoLine = false,
             .unknownHandBack = UnknownHandBack::NameThenNotFound},
    // The purchase grid, with the stock test of goods going out on Enter in QTY.; the cell
    // editor takes whatever is typed. A typed quantity is its digits alone, kept as its cell
    // shows it; a typed rate or amount stands as typed, the rate being the one after the
    // discount that its cell shows.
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
             .quantityStock = QuantityStock::OnEnter,
             .typedUnit = TypedUnit::SetsLine,
             .freeCell = FreeCell::Unheld,
             .upLeavesToHeader = false,
             .editorStartsEmpty = true,
             .typedMinus = TypedMinus::Dropped,
             .minusQuantity = MinusMark::Before,
             .recalledMinusAmount = MinusMark::After,
             .typedRate = TypedRate::AsTyped,
             .typedRateDiscount = TypedRateDiscount::GivesWay,
             .recalledZeroQuantity = RecalledZeroQuantity::Shown,
             .mrpCell = CellForm::AsTyped,
             .editorFill = FillCursor::FillColumn,
             .listFill = FillCursor::FillColumn,
             .productEscape = EditorEscape::SearchGoesOn,
             .emptiedQuantity = EmptiedQuantity::KeptShown,
             .historyTable = "PUR",
             .takenHistoryKeepsKeys = true,
             .movedCells = MovedCells::Plain},
    .handOver = {.priceCaption = "PUR. PRICE",
                 .quantityAsShown = false,
                 .missingUnit = MissingUnit::AsText,
                 .schemeHanded = true,
                 .newBatchFromSale = false,
                 .newBatchFromLine = true},
    .numberBox = NumberBoxReading::Whole,
    // Typed over a return opened from a list or register, a number with letters after it is
    // looked up and finds nothing; else it reads nothing.
    .handedOverNumberBox = NumberBoxReading::LeadingWhole,
    .focusReload = FocusReload::AsRecalled,
    .cancellable = false,
    // A deleted return's notes wait for the next return saved under its number, which replaces
    // them.
    .deleteRemovesNotes = false,
    .ownTotals = nullptr,
};

}  // namespace lekha::entry
