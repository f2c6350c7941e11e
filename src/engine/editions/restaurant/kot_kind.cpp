#include "engine/editions/restaurant/restaurant_kinds.h"

namespace lekha::restaurant {

namespace {

using entry::OrderColumn;

// kot's columns in their stored order; BLR and BILL_NO stay 0 until a table bill takes a row.
constexpr const char* kColumns[] = {"KOT_NO", "date",  "TBL_NO", "WT_NAME", "time",
                                    "SL_no",  "ICODE", "ITEM",   "QTY",     "PRICE",
                                    "AMOUNT", "TAX",   "BLR",    "BILL_NO"};

constexpr OrderColumn kGrid[] = {OrderColumn::Code, OrderColumn::Item,   OrderColumn::Quantity,
                                 OrderColumn::Rate, OrderColumn::Amount, OrderColumn::Tax};

constexpr const char* kHeadings[] = {"ICODE", "ITEM", "QTY", "RATE", "AMOUNT", "TAX"};

constexpr int kWidths[] = {600, 1500, 2500, 1000, 1000, 1000, 1000};

}  // namespace

const entry::OrderKind kKotKind{
    .table = "kot",
    .columns = kColumns,
    .gridColumns = kGrid,
    .gridHeadings = kHeadings,
    .gridWidths = kWidths,
    .finishColumn = OrderColumn::Tax,
    .walksOnTo = std::nullopt,
    .listHeadings = {},
    .listWidths = {},
    .listTail = entry::OpenListTail::Staff,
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
    .date = entry::OrderDate::ToldAtBox,
    .unprefixed = true,
    .unpriced = entry::UnpricedLine::PassedOver,
    .marksTable = true,
    .productsHeld = true,
    .itemCode = entry::OrderItemCode::ProductCode,
    .cancel = entry::OrderCancel::KeptOpenAtNought,
    .cancelledMessage = kKotCancelled,
    .amount = entry::OrderAmount::WholeRupeesAtRate,
    .productNotFoundMessage = nullptr,
    .gridFinishColumn = std::nullopt,
    .gridFinishPiece = entry::GridFinishPiece::Added,
    .hintLabel = "Label15",
    .listF3OpensMaster = true,
    .listEscCloses = true,
    .listHoldsCodes = true,
    .gridEscTyped = false,
    .editorEscTyped = false,
    .smsPiece = entry::SmsPiece::WithShade,
    .smsNumberAsTyped = false,
    .cellsAsTyped = false,
    .unreadableMessage = "THE KOT COULD NOT BE READ",
    .emptySave = entry::EmptySave::MarksTable,
    .cancelsBilled = false,
    .listEntryMiss = entry::ListEntryMiss::StaffText,
    .partialPick = entry::PartialPick::Whole,
    .listKeepsTotalColour = false,
    .tabOrder = {},
    .listNumberedRows = std::nullopt,
    .focusOutLeavesCell = false,
    .recallCursor = std::nullopt,
    .clearingCursor = entry::ClearingCursor::FirstCell,
};

}  // namespace lekha::restaurant
