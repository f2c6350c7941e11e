#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/restaurant/table_tickets.h"
#include "engine/entry/document_store.h"

namespace lekha::restaurant {

namespace {

constexpr const char* kLineColumns[] = {"BILL_NO", "BILL_DT", "TIME", "TBL_NO", "WT_NAME", "SL",
                                        "ICODE",   "ITEM",    "QTY",  "RATE",   "AMOUNT",  "TAX"};

// The header puts the table before the time, the other way round from the lines; the VAT per
// cent the bill was charged at comes last.
constexpr const char* kHeaderColumns[] = {"BILL_NO", "BILL_DT",    "TBL_NO", "TIME",
                                          "WT_NAME", "GROSS",      "discp",  "DISCOUNT",
                                          "SV_AMT",  "NET_AMOUNT", "TX_PER"};

using entry::OrderColumn;

constexpr OrderColumn kGrid[] = {OrderColumn::Item, OrderColumn::Quantity, OrderColumn::Rate,
                                 OrderColumn::Amount, OrderColumn::Tax};
constexpr const char* kHeadings[] = {"DESCRIPTION", "QTY.", "RATE", "AMOUNT", ""};
constexpr int kWidths[] = {500, 6000, 1000, 1000, 1000, 0};

}  // namespace

const entry::OrderKind kTableBillLines{
    .table = "SALES",
    .columns = kLineColumns,
    .gridColumns = kGrid,
    .gridHeadings = kHeadings,
    .gridWidths = kWidths,
    .finishColumn = OrderColumn::Tax,
    .walksOnTo = std::nullopt,
    .listHeadings = {},
    .listWidths = {},
    .listTail = entry::OpenListTail::Staff,
    .windowName = "fmsale",
    .caption = "SALE ENTRY SYSTEM",
    .numberCaption = "BILL NO",
    .printQuestion = "PRINT INVOICE",
    .recallQuestion = nullptr,
    .layout = "RPTSALES_EDIT",
    .title = "BILL",
    .slipSignedByCompany = false,
    .productCaller = "TABLE BILL",
    .savedAsMessage = entry::kSavedAsNumber,
    .pickTakesMrp = false,
    .taxFromSettings = false,
    .date = entry::OrderDate::ToldAtBox,
    .unprefixed = true,
    .unpriced = entry::UnpricedLine::Kept,
    .marksTable = false,
    .itemCode = entry::OrderItemCode::Blank,
    .cancel = entry::OrderCancel::MarkedCancelled,
    .cancelledMessage = nullptr,
    // A picked item's amount is its price as it stands; a typed quantity or rate makes it
    // again with the tenth (orderLineAmount).
    .amount = entry::OrderAmount::WithTenth,
    .productNotFoundMessage = kBarcodeNotFound,
    .gridFinishColumn = std::nullopt,
    .gridFinishPiece = entry::GridFinishPiece::Added,
    .hintLabel = "Label15",
    .listF3OpensMaster = true,
    .listHoldsCodes = false,
    .gridEscTyped = true,
    .editorEscTyped = true,
    .smsPiece = entry::SmsPiece::WithShade,
    .smsNumberAsTyped = false,
    .cellsAsTyped = true,
    .unreadableMessage = "THE ORDER COULD NOT BE READ",
    .emptySave = entry::EmptySave::Refused,
    .cancelsBilled = false,
    .listEntryMiss = entry::ListEntryMiss::StaffText,
    .listKeepsTotalColour = false,
    .tabOrder = {},
    .listNumberedRows = std::nullopt,
    .focusOutLeavesCell = false,
    .recallCursor = std::nullopt,
    .clearingKeepsCursor = false,
};

const entry::DocKind kTableBillKind{
    .id = entry::DocKindId::TableBill,
    .lineTable = "SALES",
    .headerTable = "DSALE",
    .lineColumns = kLineColumns,
    .headerColumns = kHeaderColumns,
    // The grid has no code column: its lines keep 0.
    .stored = {.code = entry::StoredCode::Zero,
               .noTable = entry::NoText::Empty,
               .salePrice = entry::StoredSalePrice::Rate},
    .unprefixed = true,
    .orders = {.table = "kot",
               .tableTickets = true,
               .takeTickets = takeTableTickets,
               .readTickets = readTableTickets},
    .texts = {.windowName = "fmsale",
              .notFoundMessage = entry::kBillNotFound,
              .deletedMessage = "BILL HASBEEN DELETED SUCCESSFULLY",
              .noLinesMessage = kNoBillLine},
    .pricing = entry::PricingSide::Sale,
    // A charge typed without an item is a line of the bill all the same.
    .linesEnd = entry::LinesEnd::NoAmount,
    .deleteRemovesNotes = false,
    .ownTotals = tableBillTotals,
};

}  // namespace lekha::restaurant
