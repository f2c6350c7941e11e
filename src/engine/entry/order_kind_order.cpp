/*
 * Describes two windows over the same KOT table to the shared order code: the one that takes
 * orders and the one that cancels them. Both rows use the same stored columns, grid columns and
 * list widths, so a change to one of those arrays reaches both windows, while headings, grid
 * widths and Tab order are separate. Because the table is shared, an order saved in one window can
 * be recalled by its number in the other, and a number taken in one is taken in both. The arrays
 * are matched by position and must be changed together.
 */
#include "engine/entry/order_kind.h"

namespace lekha::entry {

namespace {

// The save writes these columns in this order for both windows. ICODE is listed but stored as a
// single space, as both rows set itemCode to Blank. D_BILL_DT is likewise written as a space.
constexpr const char* kColumns[] = {
    "KOT_NO", "BILL_DT", "TIME",    "TBL_NO",  "WT_NAME",    "SL",      "ICODE",
    "ITEM",   "QTY",     "RATE",    "AMOUNT",  "TAX",        "BLR",     "BILL_NO",
    "D_USER", "D_UN",    "D_HSN",   "D_PD_TY", "P_NAME",     "ADD1",    "ADD2",
    "ADD3",   "D_MOB",   "D_EMAIL", "D_GSTIN", "D_TOOTH_NO", "D_SHADE", "D_BILL_DT"};

// The tooth number and shade fields carry other contents here: they stand under "M R P" and
// "SERIAL NO" in the order grid, and are stored in D_TOOTH_NO and D_SHADE all the same.
constexpr OrderColumn kGrid[] = {OrderColumn::Item,       OrderColumn::ToothNo, OrderColumn::Shade,
                                 OrderColumn::Quantity,   OrderColumn::Rate,    OrderColumn::Amount,
                                 OrderColumn::Tax,        OrderColumn::Unit,    OrderColumn::Hsn,
                                 OrderColumn::ProductType};

// Column 4 holds the quantity under "UNIT"; column 8 the unit, under "UNIT" too.
constexpr const char* kHeadings[] = {"DESCRIPTION", "M R P", "SERIAL NO", "UNIT", "RATE",
                                     "AMOUNT",      "TAX",   "UNIT",      "",     ""};

// Column 0, SL, is not filled by openListRows; its nine cells for an order's line start at DATE,
// with D_TOOTH_NO under "M R P" and D_SHADE under "SERIAL NO".
constexpr const char* kListHeadings[] = {"SL",    "DATE",  "CUSTOMER NAME", "ORDER NO",
                                         "ITEM",  "M R P", "SERIAL NO",     "UNIT",
                                         "PRICE", "STAFF"};

// Used by both windows, so kListHeadings and kCancelListHeadings must keep the same ten columns in
// the same order.
constexpr int kListWidths[] = {500, 1500, 3500, 1000, 3000, 1000, 1000, 1000, 1000, 2000};

// The first width is for column 0, so kGrid entry n (from 0) takes width n + 1. The amount, entry
// 5, gets 1000; tax, unit, HSN and product type get 0 and take no room, though the lines still
// carry them.
constexpr int kWidths[] = {500, 4000, 2000, 2000, 1000, 1500, 1000, 0, 0, 0, 0};

// Heads the same kGrid as kHeadings does, entry for entry, so a column added there needs a heading
// in both arrays.
constexpr const char* kCancelHeadings[] = {"DESCRIPTION", "MRP", "SERIAL NO", "UNIT", "RATE",
                                           "AMOUNT",      "TAX", "UNIT",      "",     ""};

constexpr const char* kCancelListHeadings[] = {"SL",    "DATE", "CUSTOMER NAME", "ORDER NO",
                                               "ITEM",  "MRP",  "SERIAL NO",     "UNIT",
                                               "PRICE", "STAFF"};

// Differs from kWidths only in the second and third grid columns, 1500 each instead of 2000.
constexpr int kCancelWidths[] = {500, 4000, 1500, 1500, 1000, 1500, 1000, 0, 0, 0, 0};

// The shown controls in the order Tab visits them in each window.
constexpr const char* kTabs[] = {"txtkot",      "txtdt",   "TXTNAME",    "MF3",     "TXTAD1",
                                 "TXT_CU_NAME", "TXT_MOB", "TXTDUE_AMT", "TXTDRCR", "MF2",
                                 "Txtad3",      "TXtad2",  "TXT_MSG",    "SEND",    "cmd_clear"};

// Names the same fifteen controls as kTabs. After the number and date, Tab goes to cmd_clear here,
// where the order window has it last.
constexpr const char* kCancelTabs[] = {
    "txtkot",     "txtdt",   "cmd_clear",   "SEND",   "TXT_MSG", "TXtad2", "Txtad3", "TXTDRCR",
    "TXTDUE_AMT", "TXT_MOB", "TXT_CU_NAME", "TXTAD1", "TXTNAME", "MF3",    "MF2"};

}  // namespace

// The store checks the working year only for InYearAtSave, so with ToldAtBox its save refuses just
// an invalid date. Lines without an amount are kept, and a recalled order saved with no lines
// loses its rows. A cancel from this window is refused once the order is billed; the cancel
// window's row sets cancelsBilled and lets it through.
const OrderKind kOrderKind{
    .table = "KOT",
    .columns = kColumns,
    .gridColumns = kGrid,
    .gridHeadings = kHeadings,
    .gridWidths = kWidths,
    .finishColumn = OrderColumn::Quantity,
    .walksOnTo = std::nullopt,
    .listHeadings = kListHeadings,
    .listWidths = kListWidths,
    .listTail = OpenListTail::StaffButNotCustomer,
    .windowName = "FRMNKOT",
    .caption = "ORDER",
    .numberCaption = "ORDER NO",
    .printQuestion = "PRINT ORDER",
    .recallQuestion = "PRINT ORDER",
    .layout = "RPTKOT",
    .title = "ORDER SLIP",
    .slipSignedByCompany = false,
    .productCaller = "ORDER",
    .savedAsMessage = "THE ORDER NO WAS TAKEN MEANWHILE, SAVED AS ORDER NO ",
    .pickTakesMrp = true,
    .taxFromSettings = true,
    .date = OrderDate::ToldAtBox,
    .unprefixed = false,
    .unpriced = UnpricedLine::Kept,
    .marksTable = false,
    .productsHeld = false,
    .itemCode = OrderItemCode::Blank,
    .cancel = OrderCancel::MarkedCancelled,
    .cancelledMessage = nullptr,
    .amount = OrderAmount::WithTenth,
    .productNotFoundMessage = nullptr,
    .gridFinishColumn = std::nullopt,
    .gridFinishPiece = GridFinishPiece::Added,
    .hintLabel = "Label15",
    .listF3OpensMaster = true,
    .listEscCloses = true,
    .listHoldsCodes = true,
    .gridEscTyped = false,
    .editorEscTyped = false,
    .smsPiece = SmsPiece::WithShade,
    .smsNumberAsTyped = false,
    .cellsAsTyped = true,
    .unreadableMessage = "THE ORDER COULD NOT BE READ",
    .emptySave = EmptySave::RemovesStored,
    .cancelsBilled = false,
    .listEntryMiss = ListEntryMiss::StaffText,
    .partialPick = PartialPick::Whole,
    .listKeepsTotalColour = false,
    .tabOrder = kTabs,
    .listNumberedRows = std::nullopt,
    .focusOutLeavesCell = true,
    .recallCursor = OrderColumn::Hsn,
    .clearingCursor = ClearingCursor::Kept,
};

// The order cancel window: the order's row but for its own captions, keys and list.
const OrderKind kOrderCancelKind{
    .table = "KOT",
    .columns = kColumns,
    .gridColumns = kGrid,
    .gridHeadings = kCancelHeadings,
    .gridWidths = kCancelWidths,
    .finishColumn = OrderColumn::Quantity,
    .walksOnTo = std::nullopt,
    .listHeadings = kCancelListHeadings,
    .listWidths = kListWidths,
    .listTail = OpenListTail::Staff,
    .windowName = "FRMNKOTCN",
    .caption = "ORDER CANCEL",
    .numberCaption = "ORDER NO",
    .printQuestion = "PRINT ORDER",
    .recallQuestion = "PRINT ORDER",
    .layout = "RPTKOT",
    .title = "ORDER SLIP",
    .slipSignedByCompany = false,
    // Its own tag: the product master has no hand-back for it and stays open for the next.
    .productCaller = "KOT",
    .savedAsMessage = "THE ORDER NO WAS TAKEN MEANWHILE, SAVED AS ORDER NO ",
    .pickTakesMrp = false,
    .taxFromSettings = true,
    .date = OrderDate::TakenAsTyped,
    .unprefixed = false,
    .unpriced = UnpricedLine::Kept,
    .marksTable = false,
    .productsHeld = false,
    .itemCode = OrderItemCode::Blank,
    .cancel = OrderCancel::MarkedCancelled,
    .cancelledMessage = nullptr,
    .amount = OrderAmount::WithTenth,
    .productNotFoundMessage = nullptr,
    // The grid's own Enter walks on from the quantity and ends the line without a piece.
    .gridFinishColumn = OrderColumn::Rate,
    .gridFinishPiece = GridFinishPiece::NotAdded,
    .hintLabel = nullptr,  // F5 prints nothing here
    .listF3OpensMaster = true,
    .listEscCloses = true,
    .listHoldsCodes = true,
    .gridEscTyped = false,
    .editorEscTyped = false,
    .smsPiece = SmsPiece::WithoutShade,
    .smsNumberAsTyped = true,
    .cellsAsTyped = true,
    .unreadableMessage = "THE ORDER COULD NOT BE READ",
    .emptySave = EmptySave::RemovesStored,
    .cancelsBilled = true,
    .listEntryMiss = ListEntryMiss::NameText,
    .partialPick = PartialPick::Whole,
    .listKeepsTotalColour = true,
    .tabOrder = kCancelTabs,
    .listNumberedRows = std::nullopt,
    .focusOutLeavesCell = true,
    .recallCursor = std::nullopt,  // its grid starts on the first cell
    .clearingCursor = ClearingCursor::Kept,
};

}  // namespace lekha::entry
