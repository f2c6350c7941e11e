/*
 * Supplies the receipt voucher's fixed values for storage, posting, grid, window and flow, which
 * receiptRows() joins into one VoucherRows. Unlike a voucher with debit and credit lines, a
 * receipt names one party and one payment mode for the whole voucher, so againstPayMode = true
 * sends it to the code that keeps a line table and a header table. The same flag governs reading,
 * writing and cancelling, while LinePostings::AgainstPayMode separately picks the two ledger rows
 * a line gets. The four helpers share no state, but some of their values restate each other.
 */
#include "engine/vouchers/voucher_kind_rows.h"

#include "engine/shell/rights.h"

namespace lekha::vouchers {

namespace {

// RECEIVE holds the lines and DREC the header, and a receipt is complete with rows in both.
// courseColumn, billColumn and keepsMobile complete the column list of the line table, so they
// must name columns that exist in RECEIVE. RecallOrder::ByBill sorts a recalled receipt by its
// bill column first, so its lines need not come back in the order typed.
VoucherKind kind()
{
    // PartySide::Credited decides which account gets which side: a line of 500 debits the payment
    // mode with 500 and credits the party with 500, each naming the other.
    // Settles::SaleBillsOfParty makes a line with an amount above 0 and a bill number pay that
    // sale bill, and adds the SETTLED column to the stored lines.
    return {
        .id = VoucherKindId::Receipt,
        .document = books::DocumentKind::Receipt,
        .lineTable = "RECEIVE",
        .headerTable = "DREC",
        .cancelColumn = "BREMARK",
        .ledgerKey = books::LedgerKey::Receipt,
        .etype = "RECEIVE",
        .accounts = AccountList::None,
        .againstPayMode = true,
        .payModeGroups = {QString::fromLatin1(kCashGroup), QString::fromLatin1(kBankGroup)},
        .payModeOpening = {},
        .recalledPayment = format::GroupedForm::Payment,
        .partyListAfterQuitNo = ListAfterQuitNo::ShownAgain,
        .payModeListAfterQuitNo = ListAfterQuitNo::ShownAgain,
        .partyListQuitNo = PartyListQuitNo::Grid,
        .partyBoxLeft = PartyBoxLeft::ShowsDues,
        .partyHandBack = PartyHandBack::ShowsDues,
        .partyMiss = PartyMiss::StaysInBox,
        .typedNameParty = TypedNameParty::ListHidden,
        .partySide = PartySide::Credited,
        .narration = PartyNarration::BankAndCheque,
        .net = NetAmount::LineTotal,
        .linesNeedBill = false,
        .partyBills = books::BillBook::Sale,
        .recallShowsPartyBills = true,
        .courseColumn = "D_TBL_P_NAME",
        .billColumn = "D_SALE_BILL",
        .keepsMobile = true,
        .seventhColumn = "DCL_DT",
        .reference = ReferenceForm::Text,
        .postings = LinePostings::AgainstPayMode,
        .receivedIsLineTotal = true,
        .dateInWorkingYear = false,
        .settles = Settles::SaleBillsOfParty,
        .recallOrder = RecallOrder::ByBill,
        .debitBills = std::nullopt,
        .creditBills = books::BillBook::Sale,
        .carriesNarration = false,
        .carriesReference = false,
        .deleteType = shell::kSuperAdmin,
        .cancelType = shell::kSuperAdmin,
        .cancelledSave = CancelledSave::Refused,
        .saveFailed = QStringLiteral("VOUCHER NOT SAVED: "),
        .unreadable = QStringLiteral("THE VOUCHER COULD NOT BE READ"),
        .invalidSerial = SerialMessage::TextThenNumber,
        .print = VoucherPrint::ReceiptPreview,
        .printTakesHandShake = true,
        .trail = {.title = "",
                  .numberLabel = "",
                  .sizedByNarration = true,
                  .narrationHeadingCut = false,
                  .referenceHeadingCut = true,
                  .textCellsCut = false},
        .cancelledNotice = QStringLiteral("Bill Is Cancelled"),
        .printQuestion = QStringLiteral("PRINT VOUCHER"),
        .saveQuestion = QStringLiteral("SAVE VOUCHER"),
        .deleteQuestion = {},
        .deletedText = QStringLiteral("BILL HASBEEN DELETED SUCCESSFULLY"),
        .cancelQuestion = {},
        .cancelledText = QStringLiteral("BILL IS CANCEL SUCCESSFULY"),
    };
}

// A receipt line has no side and no account of its own, so four columns do. Headings and widths
// pair by position; the bill number's width of 0 gives it no room, yet the cell keeps its place in
// the column numbering. The widths add up to 8000 against a grid 9000 wide in look().
VoucherGridLayout grid()
{
    // An empty recallCursorCol names no cell for the cursor after a recall, which differs from
    // naming column 0.
    return {
        .headings = {QStringLiteral("SL"), QStringLiteral("DESCRIPTION"), QStringLiteral("AMOUNT"),
                     QStringLiteral("BILL NO")},
        .widths = {500, 6000, 1500, 0},
        .sideColumn = false,
        .groupColumn = false,
        .listGroupColumn = false,
        .gstinNarration = false,
        .containsSearch = false,
        .typeTakesWorkingAmount = false,
        .notFoundMovesOn = false,
        .movedLines = MovedLines::AsTheyStand,
        .accountCaller = masters::AccountCaller::Receipt,
        .saveOffer = SaveOffer::OnNextLine,
        .lastWalkedCol = col::kNarration,
        .lineEndText = LineEndText::AsTyped,
        .declinedEscape = DeclinedEscape::Nothing,
        .editorEscape = EditorEscape::HidesList,
        .afterAmount = AfterAmount::Reference,
        .productCaller = masters::ProductCallerId::Receipt,
        .gridSearchFrom = 0,
        .recallCursorCol = std::nullopt,
        .clearingWalksRows = false,
        .editorListTopTwips = 350,
    };
}

// The grid ends at 240 + 9000 = 9240 and the bills box starts at 12840, so the two stand side by
// side without overlapping. The heading row counts towards duesRows, so 105 leaves 104 rows for
// bills before rows are added.
VoucherLook look()
{
    // lineTotal and emptied belong to the same total: it is written like the amount received while
    // lines are typed, and falls back to "0.00" once the last line goes, not to an empty box.
    return {
        .name = "FRMNKOTR",
        .caption = "RECEIVE ENTRY SYSTEM",
        .colour = entry::Rgb{233, 191, 221},
        .widthTwips = 20500,
        .opensOnParty = false,
        .numberCaption = "Receipt No",
        .gridTwips = QRect(240, 2400, 9000, 3400),
        .duesTwips = QRect(12840, 480, 7215, 5775),
        .duesRows = 105,
        .dateLeftTwips = 5400,
        .numberLabelTopTwips = 0,
        .dateLabelLeftTwips = 3960,
        .refusesNoDate = false,
        .dateLeftLeadsOn = true,
        .dateUncolouredOnFocus = false,
        .changesOnlyANumber = false,
        .cancelLeavesZero = false,
        .escOnReprintQuits = false,
        .gridFixedColour = std::nullopt,
        .listColour = std::nullopt,
        .listHeightTwips = std::nullopt,
        .partyListColour = std::nullopt,
        .payModeListColour = entry::Rgb{255, 192, 255},
        .partyListTwips = std::nullopt,
        .payModeListTwips = std::nullopt,
        .newVoucherHidesBills = false,
        .netBoxTwips = QPoint(7560, 9720),
        .admissionBox = true,
        .lineTotal = LineTotalText::AsReceived,
        .unpaid = UnpaidAmount::AsItStood,
        .emptied = EmptiedTotals::Zero,
        .tabOrder = PartyTabOrder::Receipt,
        .secondNoteCaption = "NOTE 2",
        .payModeCaptioned = true,
        .bankLedgerForm = BankLedgerForm::Own,
    };
}

// The new number box is disabled with the focus in the date, both at opening and for the next
// voucher, so entry starts at the date and kMobileHeader leads on from there to the mobile number.
// MovesOnAsEnter goes with dateLeftLeadsOn in look(), and DateCheck::None with dateInWorkingYear =
// false in kind(); change them in pairs.
entry::EntryChoices choices()
{
    // Removal::None comes with a null right and a null refusal, so neither may be used before the
    // way has been looked at. The save and print questions repeat the texts in kind(), and the
    // null remove question matches the empty deleteQuestion there.
    return {
        .windowName = "FRMNKOTR",
        .header = kMobileHeader,
        .fixed = {},
        .dateLeft = entry::DateLeft::MovesOnAsEnter,
        .dateUp = entry::DateUp::Moves,
        .dateCheck = entry::DateCheck::None,
        .dateEsc = entry::DateEsc::AsksToQuit,
        .numberBoxAtOpening = entry::NewNumberBox::DisabledFocusInDate,
        .numberBoxForNext = entry::NewNumberBox::DisabledFocusInDate,
        .numberEnter = entry::NumberBoxEnter::OnToDate,
        .numberLeft = entry::NumberBoxLeft::RecallsEvenShown,
        .reading = entry::NumberBoxReading::WholeOrEmptied,
        .notFound = {.text = nullptr, .leaves = entry::NotFoundLeaves::EmptiedUnderTyped},
        .numberEsc = entry::NumberBoxEsc::AsksToQuit,
        .handOver = entry::HandOver::LoadedOnFocusStays,
        .clearingKeeps = kDateKept,
        .questions = {.save = "SAVE VOUCHER",
                      .remove = nullptr,
                      .print = "PRINT VOUCHER",
                      .post = nullptr,
                      .handedOverNotFound = nullptr,
                      .smsAnsweredBeforePrint = false,
                      .smsNumberAsItStands = false},
        .recallQuestion = nullptr,
        .afterSave = entry::AfterSave::NextDocument,
        .savePrint = entry::SavePrint::Asked,
        .printGoesTo = entry::PrintGoesTo::Preview,
        .reprint = entry::ReprintClearing::NoReprint,
        .remove = {.way = entry::Removal::None, .right = nullptr, .refusal = nullptr},
        .dropAsked = entry::DropAsked::FoundOverLines,
    };
}

}  // namespace

// Builds the whole row anew at each call, so a caller that wants lasting references has to keep
// the returned value.
VoucherRows receiptRows()
{
    // The fields follow the order of VoucherRows, as designated initialisers must.
    return {.kind = kind(), .grid = grid(), .look = look(), .choices = choices()};
}

}  // namespace lekha::vouchers
