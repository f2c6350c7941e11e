// Every value of every one-payment-box window's frame, each as that kind's own window shows it:
// a window that differs from its neighbour shows it here.

#include "engine/entry/doc_kind.h"
#include "support/row_fields.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"

#include <gtest/gtest.h>

#include <string>

namespace lekha::test {
namespace {

using namespace lekha::entry;
using namespace lekha::ui;

// The child widgets' names in the order focus is meant to pass through them, 31 in all, running on
// from the header boxes to the lists, grids, option buttons and payment boxes. The order is part
// of the wanted value, so a widget moved in the purchase window's tab chain has to be moved here
// too. The array lives for the whole program, so a frame that only refers to it stays valid.
constexpr const char* kPurchaseTabOrder[] = {
    "txtkot",  "txtdt",    "TXTCODE",   "txtclp",      "List2", "TXTNAME", "TXTAD1",
    "TXtad2",  "Txtad3",   "wlist",     "TXT_PRODUCT", "List1", "TXT_SL",  "MF15",
    "CMD_SL",  "MF2",      "TEXT6",     "SUNDLIST",    "Text2", "tlist",   "Option2",
    "Option1", "TXTCHQDD", "TXTPAYMOD", "Option3",     "CMDRP", "MF6",     "TXTPAYMENT",
    "TXTDUES", "Command5", "Option4"};

// Seven header names alone. They follow the start of the purchase's order with txtclp and List2
// left out, so TXTNAME comes straight after TXTCODE here.
constexpr const char* kPurchaseReturnTabOrder[] = {"txtkot", "txtdt",  "TXTCODE", "TXTNAME",
                                                   "TXTAD1", "TXtad2", "Txtad3"};

// The entry types this kind brings itself, as against those kept in the type master; the three
// kinds without such a list have an empty ownTypes.
constexpr const char* kStockInOwnTypes[] = {"OPENING BALANCE", "CHALLAN"};

// Shares only CHALLAN with the stock journal in's list, and has it first where that list has it
// second, so the two can't be merged into one array.
constexpr const char* kStockOutOwnTypes[] = {"CHALLAN", "ESTIMATE/QUOTATION", "BREAKAGE",
                                             "EXPIRY",  "ADJUSTMENT",         "OTHERS"};

// Each row is written out in full instead of being copied from a neighbour and altered, so a
// change to one kind can't silently change what is wanted of another. Designated initializers have
// to keep the order in which the struct declares its fields, and a field left out takes its
// default without an error. Among the five, this kind alone has no print question, opens with no
// type (TypeAtOpen::None), offers only the code source frame and is 20000 wide where the others
// are 20500.
const OneBoxFrame kWantPurchase{
    .kind = entry::kPurchaseKind,
    .caption = "PURCHASE ENTRY SYSTEM",
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE PURCHASE INVOICE",
                  .print = nullptr,
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .caller = "PURCHASE",
    .newAccount = NewPartyAccount::IntoPartyBoxes,
    .typeCaption = "PUR. TYPE",
    .colour = Rgb{255, 232, 221},
    .partyBill = true,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::CodeSourceOnly,
    .dateToCode = false,
    .fixedParty = {&config::Settings::d_PUR_FIX, &config::Settings::d_PUR_N_FIX},
    .fixedType = {&config::Settings::d_PUR_TY_FIX, &config::Settings::d_PUR_TY_N_FIX},
    .numberCaption = "Bill No.",
    .ownTypes = {},
    .typeLeft = TypeLeft::AsTyped,
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = false,
    .manualCode = ManualCode::AccountName,
    .codeCaption = "Code",
    .partyBillCaption = "PARTY BILL NO",
    .sundryCaller = nullptr,
    .partyEscNo = PartyEscNo::ListToItemsNameShowsList,
    .noAccountName = NoAccountName::AsTyped,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .paidBoxColour = PaidBoxColour::FocusColour,
    .width = 20000,
    .serialColumnWidth = 2000,
    .linesFixed = {},
    .earlierFixed = {},
    .sundryHelp = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = false,
    .sundrySumsEnd = SundrySumsEnd::MoveOnACell,
    .sundryValueKey = SundryValueKey::IntoRateAndAmount,
    .sundryDeleteMovesTexts = false,
    .absoluteSundryAmount = AbsoluteSundryAmount::WaitsWhenListed,
    .sundryEscKeptShowsNames = true,
    .sundryNames = SundryNameGate::BelowASundry,
    .summaryRates = entry::SummaryRates::Plain,
    .rowDeleteHelp = RowDeleteHelp::OverGridAndItems,
    .firstEnterMark = FirstEnterMark::SharedTillTypeTakenInBox,
    .matchedRow = MatchedRow::EachBoxOwn,
    .typeAtOpen = TypeAtOpen::None,
    .serialHint = "LBL_CL_MF15",
    .tabOrder = kPurchaseTabOrder,
    .typeListKeptOnLeave = false,
    // The type box and its caption on the header line after the code box.
    .typeCaptionPlace = QRect(7350, 100, 1320, 300),
    .typePlace = QRect(8700, 100, 3000, 300),
    .paymentColumn = PaymentColumn::LeftOfSundries,
};

// The only row with a message box, with the SMS question answered before printing, with a refused
// type shown and with ManualCode::StudentAdmission, the value behind an admission number bringing
// in a student as the party. It also stands alone in keeping the paid box's colour, and in
// SundryValueKey::IntoEveryValueBackspaceCuts. Both fixed pairs are empty, so no setting supplies
// a party or a type. The two blanks that end the not-found text are part of the wanted value.
const OneBoxFrame kWantSalesReturn{
    .kind = entry::kSalesReturnKind,
    .caption = "SALES RETURN",
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE SALES RETURN INVOICE",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = "SALES RETURN BILL_NO NOT FOUND  ",
                  .smsAnsweredBeforePrint = true,
                  .smsNumberAsItStands = false},
    .caller = "SALES RETURN",
    .newAccount = NewPartyAccount::IntoPartyBoxes,
    .typeCaption = "Sale Ret. Type",
    .colour = Rgb{233, 191, 221},
    .partyBill = false,
    .messageBox = true,
    .choiceFrames = ChoiceFrames::Both,
    .dateToCode = true,
    .fixedParty = {},
    .fixedType = {},
    .numberCaption = "Bill No.",
    .ownTypes = {},
    .typeLeft = TypeLeft::AsTyped,
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = true,
    .manualCode = ManualCode::StudentAdmission,
    .codeCaption = "Code",
    .partyBillCaption = "PARTY BILL NO",
    .sundryCaller = nullptr,
    .partyEscNo = PartyEscNo::Stays,
    .noAccountName = NoAccountName::AsTyped,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .paidBoxColour = PaidBoxColour::Kept,
    .width = 20500,
    .serialColumnWidth = 2000,
    .linesFixed = Rgb{192, 255, 192},
    .earlierFixed = Rgb{128, 128, 255},
    .sundryHelp = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = false,
    .sundrySumsEnd = SundrySumsEnd::MoveOnACell,
    .sundryValueKey = SundryValueKey::IntoEveryValueBackspaceCuts,
    .sundryDeleteMovesTexts = false,
    .absoluteSundryAmount = AbsoluteSundryAmount::Taken,
    .sundryEscKeptShowsNames = false,
    .sundryNames = SundryNameGate::BelowASundry,
    .summaryRates = entry::SummaryRates::Plain,
    .rowDeleteHelp = RowDeleteHelp::OverGridAndItems,
    .firstEnterMark = FirstEnterMark::SharedTillTypedType,
    .matchedRow = MatchedRow::EachBoxOwn,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .serialHint = "Label10",
    .tabOrder = {},
    .typeListKeptOnLeave = true,
    // The type box and its caption on the header line after the code box.
    .typeCaptionPlace = QRect(7350, 100, 1320, 300),
    .typePlace = QRect(8700, 100, 3000, 300),
    .paymentColumn = PaymentColumn::RightOfSundries,
};

// Close to the purchase in its party box and payment mode choices: Esc answered No goes from the
// list to the items and shows the list again from the name box. Its sundry handling follows the
// stock journal in instead: sums end on the first free row, a delete moves the texts, and the help
// names the party first. MatchedRow::SharedByWindow is found in this row only; the other four keep
// a matched row for each box. A change made for either neighbour therefore needs checking against
// this row as well.
const OneBoxFrame kWantPurchaseReturn{
    .kind = entry::kPurchaseReturnKind,
    .caption = "PURCHASE RETURN ENTRY SYSTEM",
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = "PURCASE RETURN BILL_NO NOT FOUND  ",
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .caller = "PURCHASE RETURN",
    .newAccount = NewPartyAccount::IntoPartyBoxes,
    .typeCaption = "Pur. Ret. Type",
    .colour = Rgb{255, 226, 138},
    .partyBill = false,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::None,
    .dateToCode = true,
    .fixedParty = {},
    .fixedType = {},
    .numberCaption = "Bill No.",
    .ownTypes = {},
    .typeLeft = TypeLeft::AsTyped,
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = false,
    .manualCode = ManualCode::AccountName,
    .codeCaption = "Code",
    .partyBillCaption = "PARTY BILL NO",
    .sundryCaller = nullptr,
    .partyEscNo = PartyEscNo::ListToItemsNameShowsList,
    .noAccountName = NoAccountName::AsTyped,
    .payModeMiss = PayModeMiss::MovesOnAfterAFind,
    .paidBoxColour = PaidBoxColour::FocusColour,
    .width = 20500,
    .serialColumnWidth = 2000,
    .linesFixed = {},
    .earlierFixed = {},
    .sundryHelp = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = true,
    .sundrySumsEnd = SundrySumsEnd::OnFirstFreeRow,
    .sundryValueKey = SundryValueKey::IntoRateAndAmount,
    .sundryDeleteMovesTexts = true,
    .absoluteSundryAmount = AbsoluteSundryAmount::Taken,
    .sundryEscKeptShowsNames = true,
    .sundryNames = SundryNameGate::BelowASundry,
    .summaryRates = entry::SummaryRates::Plain,
    .rowDeleteHelp = RowDeleteHelp::OverGridOnly,
    .firstEnterMark = FirstEnterMark::SharedTillTypedType,
    .matchedRow = MatchedRow::SharedByWindow,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .serialHint = "Label10",
    .tabOrder = kPurchaseReturnTabOrder,
    .typeListKeptOnLeave = false,
    // The type box and its caption on the header line after the code box.
    .typeCaptionPlace = QRect(7350, 100, 1320, 300),
    .typePlace = QRect(8700, 100, 3000, 300),
    .paymentColumn = PaymentColumn::RightOfSundries,
};

// Reads the same d_PUR_ settings as the purchase for its fixed party and type, so changing one of
// those settings bears on both windows. It alone has a question for posting, an account master
// that clears for the next account, and TypeLeft::DocumentsType, which puts the journal's type
// back into a box left without one. Its type box also sits elsewhere: the caption runs from 9600
// to 11175 (9600 + 1575) and the box starts at 11280, while in the other rows the caption ends at
// 8670 and the box starts at 8700.
const OneBoxFrame kWantStockIn{
    .kind = entry::kStockInKind,
    .caption = "STOCK JOURNAL ENTRY SYSTEM",
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY",
                  .print = "PRINT INVOICE",
                  .post = "POST CHALLAN IN LEDGER",
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .caller = "FRMST_J",
    .newAccount = NewPartyAccount::MasterClearsForNext,
    .typeCaption = "ENTRY TYPE",
    .colour = Rgb{255, 232, 221},
    .partyBill = true,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::None,
    .dateToCode = false,
    .fixedParty = {&config::Settings::d_PUR_FIX, &config::Settings::d_PUR_N_FIX},
    .fixedType = {&config::Settings::d_PUR_TY_FIX, &config::Settings::d_PUR_TY_N_FIX},
    .numberCaption = "SL No.",
    .ownTypes = kStockInOwnTypes,
    .typeLeft = TypeLeft::DocumentsType,
    .escTypedInType = true,
    .escTypedInPayMode = false,
    .typeRefusedShown = false,
    .manualCode = ManualCode::AccountName,
    .codeCaption = "Code",
    .partyBillCaption = "PARTY BILL NO",
    .sundryCaller = nullptr,
    .partyEscNo = PartyEscNo::ListToItems,
    .noAccountName = NoAccountName::AsTyped,
    .payModeMiss = PayModeMiss::Dropped,
    .paidBoxColour = PaidBoxColour::FocusColour,
    .width = 20500,
    .serialColumnWidth = 1500,
    .linesFixed = {},
    .earlierFixed = {},
    .sundryHelp = "PRESS F3 TO ADD  BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = true,
    .sundrySumsEnd = SundrySumsEnd::OnFirstFreeRow,
    .sundryValueKey = SundryValueKey::IntoRateAndAmount,
    .sundryDeleteMovesTexts = true,
    .absoluteSundryAmount = AbsoluteSundryAmount::WaitsWhenListedOrHandedBack,
    .sundryEscKeptShowsNames = true,
    .sundryNames = SundryNameGate::BelowASundry,
    .summaryRates = entry::SummaryRates::Plain,
    .rowDeleteHelp = RowDeleteHelp::OverGridOnly,
    .firstEnterMark = FirstEnterMark::SharedTillTypedType,
    .matchedRow = MatchedRow::EachBoxOwn,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .serialHint = "Label20",
    .tabOrder = {},
    .typeListKeptOnLeave = false,
    .typeCaptionPlace = QRect(9600, 120, 1575, 300),
    .typePlace = QRect(11280, 120, 3000, 360),
    .paymentColumn = PaymentColumn::LeftOfSundries,
};

// Takes its fixed party and type from the d_SALE_ settings, unlike the stock journal in, though
// the two share the delete question's text, the serial column's width and the serial hint.
// SummaryRates::NumberText is what puts a blank before each rate, so a line without tax reads " 0+
// 0%" here and "0+0%" in the other kinds. The sundry help has one blank after ADD where the other
// rows have two, so the text can't be shared with them. Sundries are opened under a caller name of
// their own, FRMST_J_OUT, which differs from the window's FRMST_J_O.
const OneBoxFrame kWantStockOut{
    .kind = entry::kStockOutKind,
    .caption = "BREAKAGE/EXPIRY ENTRY  SYSTEM",
    .questions = {.save = "SAVE INVOICE",
                  .remove = "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY",
                  .print = "PRINT INVOICE",
                  .post = nullptr,
                  .handedOverNotFound = nullptr,
                  .smsAnsweredBeforePrint = false,
                  .smsNumberAsItStands = false},
    .caller = "FRMST_J_O",
    .newAccount = NewPartyAccount::IntoPartyBoxes,
    .typeCaption = "ENTRY TYPE",
    .colour = Rgb{233, 191, 221},
    .partyBill = true,
    .messageBox = false,
    .choiceFrames = ChoiceFrames::Both,
    .dateToCode = false,
    .fixedParty = {&config::Settings::d_SALE_FIX, &config::Settings::d_SALE_N_FIX},
    .fixedType = {&config::Settings::d_SALE_TY_FIX, &config::Settings::d_SALE_TY_N_FIX},
    .numberCaption = "BK/EX  SL NO",
    .ownTypes = kStockOutOwnTypes,
    .typeLeft = TypeLeft::AsTyped,
    .escTypedInType = true,
    .escTypedInPayMode = true,
    .typeRefusedShown = false,
    .manualCode = ManualCode::AccountName,
    .codeCaption = "Order No.",
    .partyBillCaption = "REMARKS",
    .sundryCaller = "FRMST_J_OUT",
    .partyEscNo = PartyEscNo::Stays,
    .noAccountName = NoAccountName::ListEntry,
    .payModeMiss = PayModeMiss::Dropped,
    .paidBoxColour = PaidBoxColour::FocusColour,
    .width = 20500,
    .serialColumnWidth = 1500,
    .linesFixed = Rgb{192, 255, 192},
    .earlierFixed = Rgb{128, 128, 255},
    .sundryHelp = "PRESS F3 TO ADD BILL SUNDRY  IN BILL SUNDRY ",
    .helpPartyFirst = false,
    .sundrySumsEnd = SundrySumsEnd::RateOnFirstFreeRow,
    .sundryValueKey = SundryValueKey::IntoRateAndAmount,
    .sundryDeleteMovesTexts = false,
    .absoluteSundryAmount = AbsoluteSundryAmount::Taken,
    .sundryEscKeptShowsNames = true,
    .sundryNames = SundryNameGate::ByItemRowCheck,
    .summaryRates = entry::SummaryRates::NumberText,
    .rowDeleteHelp = RowDeleteHelp::OverGridAndItems,
    .firstEnterMark = FirstEnterMark::EachBoxOwn,
    .matchedRow = MatchedRow::EachBoxOwn,
    .typeAtOpen = TypeAtOpen::LastLeft,
    .serialHint = "Label20",
    .tabOrder = {},
    .typeListKeptOnLeave = true,
    // The type box and its caption on the header line after the code box.
    .typeCaptionPlace = QRect(7350, 100, 1320, 300),
    .typePlace = QRect(8700, 100, 3000, 300),
    .paymentColumn = PaymentColumn::RightOfSundries,
};

// Compares field by field, not whole frame with whole frame, so a failure names the field that
// differs. EXPECT_ROW_FIELD is given only the field, so it depends on the parameter names want and
// got, which can't be renamed on their own. A field added to OneBoxFrame goes unchecked until it
// has a line here and a value in all five rows. The checks don't stop at the first difference, so
// one run lists all the fields that differ.
void expectRow(const std::string& kindName, const OneBoxFrame& want, const OneBoxFrame& got)
{
    // The kind is matched by its id alone; its other values are not compared here.
    EXPECT_ROW_FIELD(kind.id);
    EXPECT_ROW_FIELD(caption);
    EXPECT_ROW_FIELD(questions.save);
    EXPECT_ROW_FIELD(questions.remove);
    // The questions may be null, as this one is for the purchase, so the comparison meets null as
    // well as text. Null is the wanted value there, not a gap in the row.
    EXPECT_ROW_FIELD(questions.print);
    EXPECT_ROW_FIELD(questions.post);
    // Null in three rows; only the sales return and the purchase return have a text here.
    EXPECT_ROW_FIELD(questions.handedOverNotFound);
    EXPECT_ROW_FIELD(questions.smsAnsweredBeforePrint);
    EXPECT_ROW_FIELD(questions.smsNumberAsItStands);
    EXPECT_ROW_FIELD(caller);
    EXPECT_ROW_FIELD(newAccount);
    EXPECT_ROW_FIELD(typeCaption);
    EXPECT_ROW_FIELD(colour);
    EXPECT_ROW_FIELD(partyBill);
    EXPECT_ROW_FIELD(messageBox);
    EXPECT_ROW_FIELD(choiceFrames);
    EXPECT_ROW_FIELD(dateToCode);
    // Compares which settings the frame points at, not what those settings hold, so the result
    // doesn't depend on the configuration of the test run. The sales return and the purchase
    // return leave the pair empty, and two empty pairs compare equal. The kind and field are added
    // by hand because EXPECT_TRUE would report only the expression.
    EXPECT_TRUE(want.fixedParty.on == got.fixedParty.on &&
                want.fixedParty.name == got.fixedParty.name)
        << kindName << ": fixedParty";
    // Same comparison for the type's pair: both the switch and the name have to match, so a frame
    // with the right switch but another kind's name setting fails.
    EXPECT_TRUE(want.fixedType.on == got.fixedType.on && want.fixedType.name == got.fixedType.name)
        << kindName << ": fixedType";
    EXPECT_ROW_FIELD(numberCaption);
    EXPECT_ROW_FIELD(ownTypes);
    EXPECT_ROW_FIELD(typeLeft);
    EXPECT_ROW_FIELD(escTypedInType);
    EXPECT_ROW_FIELD(escTypedInPayMode);
    EXPECT_ROW_FIELD(typeRefusedShown);
    EXPECT_ROW_FIELD(manualCode);
    EXPECT_ROW_FIELD(codeCaption);
    EXPECT_ROW_FIELD(partyBillCaption);
    EXPECT_ROW_FIELD(sundryCaller);
    EXPECT_ROW_FIELD(partyEscNo);
    EXPECT_ROW_FIELD(noAccountName);
    EXPECT_ROW_FIELD(payModeMiss);
    EXPECT_ROW_FIELD(paidBoxColour);
    EXPECT_ROW_FIELD(width);
    EXPECT_ROW_FIELD(serialColumnWidth);
    EXPECT_ROW_FIELD(linesFixed);
    EXPECT_ROW_FIELD(earlierFixed);
    EXPECT_ROW_FIELD(sundryHelp);
    EXPECT_ROW_FIELD(helpPartyFirst);
    EXPECT_ROW_FIELD(sundrySumsEnd);
    EXPECT_ROW_FIELD(sundryValueKey);
    EXPECT_ROW_FIELD(sundryDeleteMovesTexts);
    EXPECT_ROW_FIELD(absoluteSundryAmount);
    EXPECT_ROW_FIELD(sundryEscKeptShowsNames);
    EXPECT_ROW_FIELD(sundryNames);
    EXPECT_ROW_FIELD(summaryRates);
    EXPECT_ROW_FIELD(rowDeleteHelp);
    EXPECT_ROW_FIELD(firstEnterMark);
    EXPECT_ROW_FIELD(matchedRow);
    EXPECT_ROW_FIELD(typeAtOpen);
    EXPECT_ROW_FIELD(serialHint);
    EXPECT_ROW_FIELD(tabOrder);
    EXPECT_ROW_FIELD(typeListKeptOnLeave);
    // Position and size are compared together, so a box that keeps its corner but changes its
    // height fails too: the stock journal in's type box is 360 high, the others' 300.
    EXPECT_ROW_FIELD(typeCaptionPlace);
    EXPECT_ROW_FIELD(typePlace);
    EXPECT_ROW_FIELD(paymentColumn);
}

// The window each kind's frame makes, opened as the menu opens it.
template <typename Window>
const OneBoxFrame& frameOf()
{
    // The frame is passed on by reference, not copied, and the window is left open. Closing it
    // here would leave the caller with a dangling reference if the frame belonged to the window.
    return Window::open()->kindFrame();
}

// Adds nothing to EntryWindowTest; it gives the table a suite name of its own while the windows
// open on the books and application state the base prepares.
class OneBoxFrameTable : public EntryWindowTest {};

}  // namespace

// Reads each frame from an opened window and not from the table it was defined in, so a window
// wired to its neighbour's frame fails as surely as a wrong value does. A new one-box kind needs a
// wanted row above and an entry in the table below.
TEST_F(OneBoxFrameTable, EveryOnePaymentBoxWindowStatesEachValueAsItShowsIt)
{
    // Each entry ties a wanted row to its window by hand. The name only labels failures, so a row
    // paired with the wrong window shows up as differences in kind.id and the captions.
    const struct {
        const char* name;
        const OneBoxFrame& want;
        // A function and not a frame, so building the table opens no window; each one opens when
        // its turn in the loop comes.
        const OneBoxFrame& (*got)();
    } kinds[] = {
        {"purchase", kWantPurchase, frameOf<PurchaseWindow>},
        {"sales return", kWantSalesReturn, frameOf<SalesReturnWindow>},
        {"purchase return", kWantPurchaseReturn, frameOf<PurchaseReturnWindow>},
        {"stock journal in", kWantStockIn, frameOf<StockJournalInWindow>},
        {"breakage and expiry", kWantStockOut, frameOf<StockOutWindow>},
    };
    // The window opens while the arguments are made ready, just before its frame is compared.
    // Nothing closes it between turns, so the earlier kinds' windows are still open when the later
    // ones open. A kind that differs doesn't end the loop, so the rest are compared as well.
    for (const auto& k : kinds)
        expectRow(k.name, k.want, k.got());
}

}  // namespace lekha::test
