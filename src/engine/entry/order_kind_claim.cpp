/*
 * Describes the warranty claim window to the shared order code as one row of data: where a claim
 * is stored, how its grid and its list of open lines are laid out, and which rules its save and
 * cancel follow. The arrays are matched by position, so a grid column, its heading and its width
 * must be added, moved or removed together. OrderStore takes the stored columns and the save and
 * cancel rules from this row, while openListRows takes the table and the tail columns.
 */
#include "engine/entry/order_kind.h"

namespace lekha::entry {

namespace {

// The save builds both the names and the values of its INSERT from this list. Each name must be
// spelt exactly as the store's value() tests it, since an unmatched one is stored as null.
constexpr const char* kColumns[] = {
    "KOT_NO",  "BILL_DT",    "TIME",    "TBL_NO",    "WT_NAME", "SL",       "ICODE",    "ITEM",
    "QTY",     "RATE",       "AMOUNT",  "TAX",       "BLR",     "BILL_NO",  "D_USER",   "D_UN",
    "D_HSN",   "D_PD_TY",    "P_NAME",  "ADD1",      "ADD2",    "ADD3",     "D_MOB",    "D_EMAIL",
    "D_GSTIN", "D_TOOTH_NO", "D_SHADE", "D_BILL_DT", "D_LAB",   "D_WAR_NO", "D_VERI_NO"};

constexpr OrderColumn kGrid[] = {
    OrderColumn::Item,       OrderColumn::ToothNo,    OrderColumn::Shade,
    OrderColumn::Quantity,   OrderColumn::Rate,       OrderColumn::Amount,
    OrderColumn::Tax,        OrderColumn::Unit,       OrderColumn::Hsn,
    OrderColumn::Lab,        OrderColumn::WarrantyNo, OrderColumn::VerificationNo,
    OrderColumn::ProductType};

// Entry n heads entry n of kGrid: the fourth, UNIT, stands over the quantity and the eighth, UNIT
// again, over the unit.
constexpr const char* kHeadings[] = {"DESCRIPTION",
                                     "TOOTH NO.",
                                     "SHADE",
                                     "UNIT",
                                     "RATE",
                                     "AMOUNT",
                                     "TAX",
                                     "UNIT",
                                     "HSN CODE",
                                     "LAB ",
                                     "WARRANTY NO",
                                     "VERFICATION CODE",
                                     ""};

// One width more than kGrid has columns: the leading 500 belongs to column 0, ahead of the item,
// so kGrid entry n (from 0) takes width n + 1. The HSN code, entry 8, gets 1300, and the product
// type gets 0.
constexpr int kWidths[] = {500,  3000, 2000, 2000, 1000, 1500, 1000,
                           1000, 1000, 1300, 2000, 2000, 2000, 0};

// SL heads column 0, which openListRows does not fill; its eleven cells for a claim's line start
// at DATE.
constexpr const char* kListHeadings[] = {"SL",    "DATE",     "CUSTOMER NAME", "CASE NO",
                                         "ITEM",  "TOOTH NO", "SHADE",         "UNIT",
                                         "PRICE", "LAB ",     "WARRANTY NO",   "VERFICATION CODE"};

constexpr int kListWidths[] = {500,  1500, 3500, 1300, 3000, 1000,
                               1000, 1000, 1000, 2000, 2000, 2000};

}  // namespace

// A claim dated outside the working year is refused at save, and saving a recalled claim with no
// lines deletes its rows. A cancel zeroes the figures and sets BLR to 2, and is refused once the
// claim is billed.
const OrderKind kClaimKind{
    .table = "KOT_WR",
    .columns = kColumns,
    .gridColumns = kGrid,
    .gridHeadings = kHeadings,
    .gridWidths = kWidths,
    // The quantity finishes the line and adds its piece; Enter walks on from the rate to the
    // verification code.
    .finishColumn = OrderColumn::Quantity,
    .walksOnTo = OrderColumn::VerificationNo,
    .listHeadings = kListHeadings,
    .listWidths = kListWidths,
    .listTail = OpenListTail::LabWarrantyVerification,
    .windowName = "FRMNKOT_WR",
    .caption = "WARRANTY CLAIM",
    .numberCaption = "CASE NO",
    .printQuestion = "PRINT WARRANTY RECEIPT",
    .recallQuestion = "PRINT WARRANTY INVOICE",
    .layout = "RPTKOT_WR",
    .title = "WARRANTY/REPLACEMENT RECEIPT",
    .slipSignedByCompany = true,
    // Its own tag: the product master hands a new product back to this window alone.
    .productCaller = "WARRANTY",
    .savedAsMessage = "THE CASE NO WAS TAKEN MEANWHILE, SAVED AS CASE NO ",
    .pickTakesMrp = false,
    .taxFromSettings = true,
    .date = OrderDate::InYearAtSave,
    .unprefixed = false,
    .unpriced = UnpricedLine::Kept,
    .marksTable = false,
    .productsHeld = false,
    .itemCode = OrderItemCode::Blank,
    .cancel = OrderCancel::MarkedCancelled,
    .cancelledMessage = nullptr,
    .amount = OrderAmount::WithTenth,
    .productNotFoundMessage = nullptr,
    // The grid's own Enter walks on to the verification code, which adds the line's piece.
    .gridFinishColumn = OrderColumn::VerificationNo,
    .gridFinishPiece = GridFinishPiece::Added,
    .hintLabel = "Label10",
    .listF3OpensMaster = false,
    .listEscCloses = true,
    .listHoldsCodes = true,
    .gridEscTyped = false,
    .editorEscTyped = false,
    .smsPiece = SmsPiece::WithShade,
    .smsNumberAsTyped = true,
    .cellsAsTyped = true,
    .unreadableMessage = "THE CASE COULD NOT BE READ",
    .emptySave = EmptySave::RemovesStored,
    .cancelsBilled = false,
    .listEntryMiss = ListEntryMiss::NameText,
    .partialPick = PartialPick::AsRead,
    .listKeepsTotalColour = false,
    .tabOrder = {},
    .listNumberedRows = 4999,  // as its load numbers them
    .focusOutLeavesCell = true,
    .recallCursor = std::nullopt,
    .clearingCursor = ClearingCursor::Kept,
};

}  // namespace lekha::entry
