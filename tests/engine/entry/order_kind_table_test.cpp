// Every value of every order-like kind's row, each as its own window shows it: a kind that
// differs from its neighbour shows it here. The stored columns are what its store writes and the
// column widths the windows' layout (their own tests).

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/entry/order_kind.h"
#include "support/row_fields.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;

namespace {

using namespace lekha::entry;

// The grid's columns from left to right. A heading belongs to the column at the same index of
// kOrderHeadings, so an entry moved, added or dropped here needs the same change there; both
// arrays hold ten entries.
constexpr OrderColumn kOrderGrid[] = {
    OrderColumn::Item, OrderColumn::ToothNo,    OrderColumn::Shade, OrderColumn::Quantity,
    OrderColumn::Rate, OrderColumn::Amount,     OrderColumn::Tax,   OrderColumn::Unit,
    OrderColumn::Hsn,  OrderColumn::ProductType};

// Read beside kOrderGrid, ToothNo is headed M R P, Shade is headed SERIAL NO, and both Quantity
// and Unit are headed UNIT. Hsn and ProductType close the row with empty headings, which keep the
// two arrays the same length.
constexpr const char* kOrderHeadings[] = {"DESCRIPTION", "M R P", "SERIAL NO", "UNIT", "RATE",
                                          "AMOUNT",      "TAX",   "UNIT",      "",     ""};

// SL has no cell of its own in the rows openListRows returns: ten headings stand here, while the
// order store's OpenOrders test finds nine cells in a row, from date to staff.
constexpr const char* kOrderListHeadings[] = {"SL",    "DATE",  "CUSTOMER NAME", "ORDER NO",
                                              "ITEM",  "M R P", "SERIAL NO",     "UNIT",
                                              "PRICE", "STAFF"};

// The sequence is part of the expected value, not just the set of names. The mixed case, as in
// Txtad3 beside TXtad2, belongs to the names as well.
constexpr const char* kOrderTabs[] = {
    "txtkot",  "txtdt", "TXTNAME", "MF3",    "TXTAD1",  "TXT_CU_NAME", "TXT_MOB",  "TXTDUE_AMT",
    "TXTDRCR", "MF2",   "Txtad3",  "TXtad2", "TXT_MSG", "SEND",        "cmd_clear"};

// Differs from kOrderHeadings in one entry: MRP is written without spaces. Pointing the cancel row
// at the order's array would therefore expect the wrong text in the second column.
constexpr const char* kOrderCancelHeadings[] = {"DESCRIPTION", "MRP", "SERIAL NO", "UNIT", "RATE",
                                                "AMOUNT",      "TAX", "UNIT",      "",     ""};

// Here too the sixth heading, MRP, is the one that differs from kOrderListHeadings.
constexpr const char* kOrderCancelListHeadings[] = {"SL",    "DATE", "CUSTOMER NAME", "ORDER NO",
                                                    "ITEM",  "MRP",  "SERIAL NO",     "UNIT",
                                                    "PRICE", "STAFF"};

// The same fifteen names as kOrderTabs in another sequence: after txtkot and txtdt it runs from
// cmd_clear back to TXTAD1, then ends with TXTNAME, MF3 and MF2. Sorting it like the other array
// would lose the difference this row states.
constexpr const char* kOrderCancelTabs[] = {
    "txtkot",     "txtdt",   "cmd_clear",   "SEND",   "TXT_MSG", "TXtad2", "Txtad3", "TXTDRCR",
    "TXTDUE_AMT", "TXT_MOB", "TXT_CU_NAME", "TXTAD1", "TXTNAME", "MF3",    "MF2"};

// Equal to kOrderGrid today, column for column. Being its own array, it lets one window's grid
// change without moving what is expected of the other.
constexpr OrderColumn kOrderCancelGrid[] = {
    OrderColumn::Item, OrderColumn::ToothNo,    OrderColumn::Shade, OrderColumn::Quantity,
    OrderColumn::Rate, OrderColumn::Amount,     OrderColumn::Tax,   OrderColumn::Unit,
    OrderColumn::Hsn,  OrderColumn::ProductType};

// The first nine columns are those of the order grid; Lab, WarrantyNo and VerificationNo then come
// before ProductType, which stays last. VerificationNo is thus the last column with a heading, and
// kWantClaim names it in both walksOnTo and gridFinishColumn.
constexpr OrderColumn kClaimGrid[] = {
    OrderColumn::Item,       OrderColumn::ToothNo,    OrderColumn::Shade,
    OrderColumn::Quantity,   OrderColumn::Rate,       OrderColumn::Amount,
    OrderColumn::Tax,        OrderColumn::Unit,       OrderColumn::Hsn,
    OrderColumn::Lab,        OrderColumn::WarrantyNo, OrderColumn::VerificationNo,
    OrderColumn::ProductType};

// Thirteen headings for thirteen columns. Unlike the two order grids, ToothNo, Shade and Hsn are
// headed as what they are, and ProductType alone is left without a title. The trailing space in
// "LAB " is part of the expected text.
constexpr const char* kClaimHeadings[] = {"DESCRIPTION",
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

// Twelve headings. Where the two order lists end with STAFF, this one ends with the lab, warranty
// and verification columns, which goes with listTail being LabWarrantyVerification in kWantClaim.
constexpr const char* kClaimListHeadings[] = {
    "SL",    "DATE", "CUSTOMER NAME", "CASE NO", "ITEM",        "TOOTH NO",
    "SHADE", "UNIT", "PRICE",         "LAB ",    "WARRANTY NO", "VERFICATION CODE"};

// The one grid here that has a Code column, in line with itemCode being ProductCode for this kind
// and Blank for the other four. Tax comes last and is also the row's finishColumn.
constexpr OrderColumn kKotGrid[] = {OrderColumn::Code, OrderColumn::Item,   OrderColumn::Quantity,
                                    OrderColumn::Rate, OrderColumn::Amount, OrderColumn::Tax};

// One heading for each of the six columns, none of them empty.
constexpr const char* kKotHeadings[] = {"ICODE", "ITEM", "QTY", "RATE", "AMOUNT", "TAX"};

// The ticket's grid without Code: the remaining five columns keep their sequence, and Tax is again
// both the last column and the finishColumn.
constexpr OrderColumn kTableBillLinesGrid[] = {OrderColumn::Item, OrderColumn::Quantity,
                                               OrderColumn::Rate, OrderColumn::Amount,
                                               OrderColumn::Tax};

// The fifth heading is empty, so Tax has a place in this grid but no title, while kKotHeadings
// writes TAX over the same column.
constexpr const char* kTableBillLinesHeadings[] = {"DESCRIPTION", "QTY.", "RATE", "AMOUNT", ""};

// Shares txtkot, txtdt, TXTNAME and MF2 with the two order windows; the other nine names occur in
// this kind alone.
constexpr const char* kTableBillLinesTabs[] = {
    "txtkot",   "txtdt",   "TXTNAME", "wlist",  "MF2",   "Command2", "Command4",
    "Command5", "TXTDISP", "txtnet",  "TXTTXP", "Text2", "List1"};

// The expected rows are written out in full, with no shared base row, so a value that two kinds
// have in common is stated twice and can change for one alone. This is the one kind with
// pickTakesMrp set, with a recallCursor (Hsn) and with the list tail StaffButNotCustomer, under
// which a staff name equal to the customer's is left blank. columns, gridWidths and listWidths are
// empty because expectRow does not compare them; an empty value there says nothing about the real
// row.
const OrderKind kWantOrder{
    .table = "KOT",
    .columns = {},
    .gridColumns = kOrderGrid,
    .gridHeadings = kOrderHeadings,
    .gridWidths = {},
    .finishColumn = OrderColumn::Quantity,
    .walksOnTo = std::nullopt,
    .listHeadings = kOrderListHeadings,
    .listWidths = {},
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
    .tabOrder = kOrderTabs,
    .listNumberedRows = std::nullopt,
    .focusOutLeavesCell = true,
    .recallCursor = OrderColumn::Hsn,
    .clearingCursor = ClearingCursor::Kept,
};

// Shares its table, slip layout, title and messages with kWantOrder, since both windows work on
// the same stored orders. It parts from it in what the window does: the date is TakenAsTyped,
// cancelsBilled is true, the grid finishes at Rate with NotAdded, the SMS piece goes without the
// shade, and the list keeps its total's colour. productCaller is KOT here, not ORDER. Copying a
// value across from the order row is therefore safe only after checking the window itself.
const OrderKind kWantOrderCancel{
    .table = "KOT",
    .columns = {},
    .gridColumns = kOrderCancelGrid,
    .gridHeadings = kOrderCancelHeadings,
    .gridWidths = {},
    .finishColumn = OrderColumn::Quantity,
    .walksOnTo = std::nullopt,
    .listHeadings = kOrderCancelListHeadings,
    .listWidths = {},
    .listTail = OpenListTail::Staff,
    .windowName = "FRMNKOTCN",
    .caption = "ORDER CANCEL",
    .numberCaption = "ORDER NO",
    .printQuestion = "PRINT ORDER",
    .recallQuestion = "PRINT ORDER",
    .layout = "RPTKOT",
    .title = "ORDER SLIP",
    .slipSignedByCompany = false,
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
    .tabOrder = kOrderCancelTabs,
    .listNumberedRows = std::nullopt,
    .focusOutLeavesCell = true,
    .recallCursor = std::nullopt,  // its grid starts on the first cell
    .clearingCursor = ClearingCursor::Kept,
};

// The one kind with walksOnTo set: finishColumn is Quantity as for orders, yet entry goes on to
// VerificationNo, which is also the gridFinishColumn. It is also alone in having a slip signed by
// the company, a date checked as InYearAtSave, a partial pick taken AsRead and a numbered list.
// printQuestion and recallQuestion differ, RECEIPT against INVOICE, while the two order kinds ask
// the same question both times. tabOrder is empty, so no sequence is expected.
const OrderKind kWantClaim{
    .table = "KOT_WR",
    .columns = {},
    .gridColumns = kClaimGrid,
    .gridHeadings = kClaimHeadings,
    .gridWidths = {},
    .finishColumn = OrderColumn::Quantity,
    .walksOnTo = OrderColumn::VerificationNo,
    .listHeadings = kClaimListHeadings,
    .listWidths = {},
    .listTail = OpenListTail::LabWarrantyVerification,
    .windowName = "FRMNKOT_WR",
    .caption = "WARRANTY CLAIM",
    .numberCaption = "CASE NO",
    .printQuestion = "PRINT WARRANTY RECEIPT",
    .recallQuestion = "PRINT WARRANTY INVOICE",
    .layout = "RPTKOT_WR",
    .title = "WARRANTY/REPLACEMENT RECEIPT",
    .slipSignedByCompany = true,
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

// The kind that differs most from the orders. A cancelled ticket is KeptOpenAtNought, not marked
// cancelled, and it alone has a cancelledMessage; unpriced lines are PassedOver, amounts are
// WholeRupeesAtRate, and an empty save is MarksTable. marksTable is true and cellsAsTyped false in
// this row alone. recallQuestion is null and listHeadings empty, as in the table bill row, with
// which it also shares unprefixed, productsHeld and a tax not taken from the settings.
const OrderKind kWantKot{
    .table = "kot",
    .columns = {},
    .gridColumns = kKotGrid,
    .gridHeadings = kKotHeadings,
    .gridWidths = {},
    .finishColumn = OrderColumn::Tax,
    .walksOnTo = std::nullopt,
    .listHeadings = {},
    .listWidths = {},
    .listTail = OpenListTail::Staff,
    .windowName = "FRMKOT",
    .caption = "KOT ENTRY SYSTEM",
    .numberCaption = "KOT NO.",
    .printQuestion = "PRINT INVOICE",
    .recallQuestion = nullptr,
    .layout = "RPTKOT",
    .title = "KOT",
    .slipSignedByCompany = false,
    .productCaller = "KOT",
    .savedAsMessage = "THE KOT NO WAS TAKEN MEANWHILE, SAVED AS KOT NO ",
    .pickTakesMrp = false,
    .taxFromSettings = false,
    .date = OrderDate::ToldAtBox,
    .unprefixed = true,
    .unpriced = UnpricedLine::PassedOver,
    .marksTable = true,
    .productsHeld = true,
    .itemCode = OrderItemCode::ProductCode,
    .cancel = OrderCancel::KeptOpenAtNought,
    .cancelledMessage = "KOT HASBEEN CANCELLED SUCCESFULLY",
    .amount = OrderAmount::WholeRupeesAtRate,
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
    .cellsAsTyped = false,
    .unreadableMessage = "THE KOT COULD NOT BE READ",
    .emptySave = EmptySave::MarksTable,
    .cancelsBilled = false,
    .listEntryMiss = ListEntryMiss::StaffText,
    .partialPick = PartialPick::Whole,
    .listKeepsTotalColour = false,
    .tabOrder = {},
    .listNumberedRows = std::nullopt,
    .focusOutLeavesCell = false,
    .recallCursor = std::nullopt,
    .clearingCursor = ClearingCursor::FirstCell,
};

// Lines of a table's bill, kept in SALES and not in an order table. It alone refuses an empty
// save, has a productNotFoundMessage, puts the cursor on the FirstEmptyItem after clearing, and
// has both Esc fields, gridEscTyped and editorEscTyped, set while listEscCloses and listHoldsCodes
// are off. Its itemCode is Blank, which fits a grid without a Code column, although productsHeld
// is true as for the ticket.
const OrderKind kWantTableBillLines{
    .table = "SALES",
    .columns = {},
    .gridColumns = kTableBillLinesGrid,
    .gridHeadings = kTableBillLinesHeadings,
    .gridWidths = {},
    .finishColumn = OrderColumn::Tax,
    .walksOnTo = std::nullopt,
    .listHeadings = {},
    .listWidths = {},
    .listTail = OpenListTail::Staff,
    .windowName = "fmsale",
    .caption = "SALE ENTRY SYSTEM",
    .numberCaption = "BILL NO",
    .printQuestion = "PRINT INVOICE",
    .recallQuestion = nullptr,
    .layout = "RPTSALES_EDIT",
    .title = "BILL",
    .slipSignedByCompany = false,
    .productCaller = "TABLE BILL",
    .savedAsMessage = "THE BILL NO WAS TAKEN MEANWHILE, SAVED AS BILL NO ",
    .pickTakesMrp = false,
    .taxFromSettings = false,
    .date = OrderDate::ToldAtBox,
    .unprefixed = true,
    .unpriced = UnpricedLine::Kept,
    .marksTable = false,
    .productsHeld = true,
    .itemCode = OrderItemCode::Blank,
    .cancel = OrderCancel::MarkedCancelled,
    .cancelledMessage = nullptr,
    .amount = OrderAmount::WithTenth,
    .productNotFoundMessage = "BARCODE NOT FOUND",
    .gridFinishColumn = std::nullopt,
    .gridFinishPiece = GridFinishPiece::Added,
    .hintLabel = "Label15",
    .listF3OpensMaster = true,
    .listEscCloses = false,
    .listHoldsCodes = false,
    .gridEscTyped = true,
    .editorEscTyped = true,
    .smsPiece = SmsPiece::WithShade,
    .smsNumberAsTyped = false,
    .cellsAsTyped = true,
    .unreadableMessage = "THE ORDER COULD NOT BE READ",
    .emptySave = EmptySave::Refused,
    .cancelsBilled = false,
    .listEntryMiss = ListEntryMiss::StaffText,
    .partialPick = PartialPick::Whole,
    .listKeepsTotalColour = false,
    .tabOrder = kTableBillLinesTabs,
    .listNumberedRows = std::nullopt,
    .focusOutLeavesCell = false,
    .recallCursor = std::nullopt,
    .clearingCursor = ClearingCursor::FirstEmptyItem,
};

// Compares one row field by field. The macro is given just a field's name, so it relies on the
// parameter names here; renaming want or got would break it. A field added to OrderKind needs a
// line below as well as a value in the five expected rows, or its value is stated but never
// compared.
void expectRow(const std::string& kindName, const OrderKind& want, const OrderKind& got)
{
    EXPECT_ROW_FIELD(table);
    EXPECT_ROW_FIELD(gridColumns);
    // gridWidths would follow here and listWidths after listHeadings; both are passed over, as is
    // columns, so their empty initialisers cannot fail against a filled row.
    EXPECT_ROW_FIELD(gridHeadings);
    EXPECT_ROW_FIELD(finishColumn);
    EXPECT_ROW_FIELD(walksOnTo);
    // Empty for the ticket and the table bill. An empty expectation is a value too, not a field
    // left out.
    EXPECT_ROW_FIELD(listHeadings);
    EXPECT_ROW_FIELD(listTail);
    EXPECT_ROW_FIELD(windowName);
    EXPECT_ROW_FIELD(caption);
    EXPECT_ROW_FIELD(numberCaption);
    EXPECT_ROW_FIELD(printQuestion);
    // Null for the ticket and the table bill, text for the other three, so the comparison has to
    // cope with a null pointer as well as with two texts.
    EXPECT_ROW_FIELD(recallQuestion);
    EXPECT_ROW_FIELD(layout);
    EXPECT_ROW_FIELD(title);
    EXPECT_ROW_FIELD(slipSignedByCompany);
    EXPECT_ROW_FIELD(productCaller);
    // The expected texts end in a space because the number is put straight after them: a second
    // order saved under 1 is told SAVED AS ORDER NO 2.
    EXPECT_ROW_FIELD(savedAsMessage);
    EXPECT_ROW_FIELD(pickTakesMrp);
    EXPECT_ROW_FIELD(taxFromSettings);
    EXPECT_ROW_FIELD(date);
    EXPECT_ROW_FIELD(unprefixed);
    EXPECT_ROW_FIELD(unpriced);
    EXPECT_ROW_FIELD(marksTable);
    EXPECT_ROW_FIELD(productsHeld);
    EXPECT_ROW_FIELD(itemCode);
    EXPECT_ROW_FIELD(cancel);
    EXPECT_ROW_FIELD(cancelledMessage);
    EXPECT_ROW_FIELD(amount);
    EXPECT_ROW_FIELD(productNotFoundMessage);
    // No value for the order, the ticket and the table bill; Rate for order cancel and
    // VerificationNo for the claim.
    EXPECT_ROW_FIELD(gridFinishColumn);
    EXPECT_ROW_FIELD(gridFinishPiece);
    EXPECT_ROW_FIELD(hintLabel);
    EXPECT_ROW_FIELD(listF3OpensMaster);
    EXPECT_ROW_FIELD(listEscCloses);
    EXPECT_ROW_FIELD(listHoldsCodes);
    EXPECT_ROW_FIELD(gridEscTyped);
    EXPECT_ROW_FIELD(editorEscTyped);
    EXPECT_ROW_FIELD(smsPiece);
    EXPECT_ROW_FIELD(smsNumberAsTyped);
    EXPECT_ROW_FIELD(cellsAsTyped);
    EXPECT_ROW_FIELD(unreadableMessage);
    EXPECT_ROW_FIELD(emptySave);
    EXPECT_ROW_FIELD(cancelsBilled);
    EXPECT_ROW_FIELD(listEntryMiss);
    EXPECT_ROW_FIELD(partialPick);
    EXPECT_ROW_FIELD(listKeepsTotalColour);
    EXPECT_ROW_FIELD(tabOrder);
    // 4999 for the claim; the other four expect no value at all, which is not the same as
    // expecting 0.
    EXPECT_ROW_FIELD(listNumberedRows);
    EXPECT_ROW_FIELD(focusOutLeavesCell);
    EXPECT_ROW_FIELD(recallCursor);
    EXPECT_ROW_FIELD(clearingCursor);
}

}  // namespace

// A single test walks all five kinds, so a new kind is covered once it has an expected row and an
// entry in the array below.
TEST(OrderKindTable, EveryOrderKindStatesEachValueAsItsOwnWindowShowsIt)
{
    // want and got are references, so the rows are read where they stand and not copied. got must
    // name the engine's own constant: pointing it at an expected row would compare that row with
    // itself and pass whatever the engine holds.
    const struct {
        const char* name;
        const OrderKind& want;
        const OrderKind& got;
    } kinds[] = {
        {"customer order", kWantOrder, entry::kOrderKind},
        {"order cancel", kWantOrderCancel, entry::kOrderCancelKind},
        {"warranty claim", kWantClaim, entry::kClaimKind},
        {"kitchen ticket", kWantKot, restaurant::kKotKind},
        {"table bill lines", kWantTableBillLines, restaurant::kTableBillLines},
    };
    // The name goes along so that a failure can be tied to its kind, since all five share the
    // comparison code.
    for (const auto& k : kinds)
        expectRow(k.name, k.want, k.got);
}
