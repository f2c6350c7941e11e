/*
 * Supplies the payment voucher's fixed values: how it is stored and posted, how its line grid is
 * laid out, how its window looks and how focus and questions run. paymentRows() gathers the four
 * helpers' results into one VoucherRows, built anew at each call, and the helpers share no state.
 * The values steer code elsewhere: againstPayMode = false sends storage down the path with a
 * single line table, and BillsSoFar picks the payment's own form of ledger rows. Some facts stand
 * in two helpers, such as the window name and the question texts, and have to change together.
 */
#include "engine/vouchers/voucher_kind_rows.h"

#include "engine/shell/rights.h"

namespace lekha::vouchers {

namespace {

// The empty headerTable marks a voucher without a header table; it must be "" and not null,
// because its first character is read to tell. courseColumn and billColumn stay empty since it is
// the party path that puts them into SQL, and a payment does not take that path. seventhColumn
// names a column, so the clearing date is written and read with the line.
VoucherKind kind()
{
    // ReferenceForm::BillNumber makes the stored reference a number, 0 for a line without a bill,
    // and the settles value adds the SETTLED column. A line debiting 500 with bill 12 therefore
    // counts as paying bill 12, while a line crediting 500 with the same bill does not. deleteType
    // is the same right that choices() tests.
    return {
        .id = VoucherKindId::Payment,
        .document = books::DocumentKind::Payment,
        .lineTable = "PAYMENT",
        .headerTable = "",
        .cancelColumn = "BL_REM",
        .ledgerKey = books::LedgerKey::Payment,
        .etype = "PAYMENT",
        .accounts = AccountList::BySetting,
        .againstPayMode = false,
        .payModeGroups = {},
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
        .partyBills = std::nullopt,
        .recallShowsPartyBills = true,
        .courseColumn = "",
        .billColumn = "",
        .keepsMobile = false,
        .seventhColumn = "DCL_DT",
        .reference = ReferenceForm::BillNumber,
        .postings = LinePostings::BillsSoFar,
        .receivedIsLineTotal = false,
        .dateInWorkingYear = true,
        .settles = Settles::PurchaseBillsOfDebitAccount,
        .recallOrder = RecallOrder::AsTyped,
        .debitBills = books::BillBook::Purchase,
        .creditBills = books::BillBook::Purchase,
        .carriesNarration = false,
        .carriesReference = false,
        .deleteType = shell::kAccountDeleter,
        .cancelType = "",
        .cancelledSave = CancelledSave::Refused,
        .saveFailed = QStringLiteral("VOUCHER NOT SAVED: "),
        .unreadable = QStringLiteral("THE VOUCHER COULD NOT BE READ"),
        .invalidSerial = SerialMessage::TextThenNumber,
        .print = VoucherPrint::Trail,
        .printTakesHandShake = false,
        .trail = {.title = "PAYMENT VOUCHER",
                  .numberLabel = "COMPUTTER PAYMENT VOUCHER NO ",
                  .sizedByNarration = false,
                  .narrationHeadingCut = false,
                  .referenceHeadingCut = false,
                  .textCellsCut = false},
        .cancelledNotice = QStringLiteral("PAYMENT VOUCHER Is Cancelled"),
        .printQuestion = QStringLiteral("PRINT PAYMENT VOUCHER"),
        .saveQuestion = {},
        .deleteQuestion = QStringLiteral("DELETE PAYMENT VOUCHER"),
        .deletedText = QStringLiteral("PAYMENT VOUCHER IS DELETED SUCCESSFULY"),
        .cancelQuestion = QStringLiteral("CANCEL PAYMENT VOUCHER"),
        .cancelledText = QStringLiteral("PAYMENT VOUCHER IS CANCEL SUCCESSFULY"),
    };
}

// Headings and widths pair by position, eight of each, so a column added or moved has to change
// both lists. The widths add up to 17200 against a grid 18375 wide in look(), which leaves 1175
// over.
VoucherGridLayout grid()
{
    // lastWalkedCol and recallCursorCol are set apart from each other: the first names the
    // narration, the second the clearing date's cell behind it.
    return {
        .headings = {QStringLiteral("SL"), QStringLiteral("D/C"), QStringLiteral("ACCOUNT"),
                     QStringLiteral("DEBIT (Rs.)"), QStringLiteral("CREDIT (Rs.)"),
                     QStringLiteral("VOUCHER / BILL NO"), QStringLiteral("NARRATION"),
                     QStringLiteral("CLEARING DT.")},
        .widths = {500, 500, 4000, 1500, 1500, 2300, 5000, 1900},
        .sideColumn = true,
        .groupColumn = false,
        .listGroupColumn = true,
        .gstinNarration = false,
        .containsSearch = false,
        .typeTakesWorkingAmount = false,
        .notFoundMovesOn = false,
        .movedLines = MovedLines::AmountsAsValues,
        .accountCaller = masters::AccountCaller::Voucher,
        .saveOffer = SaveOffer::OnNextLine,
        .lastWalkedCol = col::kNarration,
        .lineEndText = LineEndText::AsTyped,
        .declinedEscape = DeclinedEscape::OpensEditor,
        .editorEscape = EditorEscape::KeepsEditing,
        .afterAmount = AfterAmount::DebitBelowFirstCredit,
        .productCaller = std::nullopt,
        .gridSearchFrom = 1,
        .recallCursorCol = col::kSeventh,
        .clearingWalksRows = false,
        .editorListTopTwips = 300,
    };
}

// The rectangles give left, top, width and height. The grid runs from 240 to 18615 across and the
// bills box from 12840 to 20055, both within the window's 20500. They share the strip from 12840
// to 18615, so it matters which of the two is drawn on top.
VoucherLook look()
{
    // With the heading counted, 16 rows leave room for 15 bills before rows are added.
    // std::nullopt says the window gives no value of its own, which is not the same as a zero or a
    // black colour.
    return {
        .name = "FRMPAY",
        .caption = "PAYMENT ENTRY SYSTEM",
        .colour = entry::Rgb{255, 232, 221},
        .widthTwips = 20500,
        .opensOnParty = false,
        .numberCaption = "SERIAL  NO",
        .gridTwips = QRect(240, 1320, 18375, 3975),
        .duesTwips = QRect(12840, 1080, 7215, 5775),
        .duesRows = 16,
        .dateLeftTwips = 5400,
        .numberLabelTopTwips = 0,
        .dateLabelLeftTwips = 3960,
        .refusesNoDate = false,
        .dateLeftLeadsOn = false,
        .dateUncolouredOnFocus = false,
        .changesOnlyANumber = false,
        .cancelLeavesZero = true,
        .escOnReprintQuits = false,
        .gridFixedColour = std::nullopt,
        .listColour = entry::Rgb{255, 192, 255},
        .listHeightTwips = std::nullopt,
        .partyListColour = std::nullopt,
        .payModeListColour = std::nullopt,
        .partyListTwips = std::nullopt,
        .payModeListTwips = std::nullopt,
        .newVoucherHidesBills = false,
        .netBoxTwips = std::nullopt,
        .admissionBox = false,
        .lineTotal = LineTotalText::Plain,
        .unpaid = UnpaidAmount::AsItStood,
        .emptied = EmptiedTotals::Blank,
        .tabOrder = PartyTabOrder::Receipt,
        .secondNoteCaption = "NOTE 2",
        .payModeCaptioned = true,
        .bankLedgerForm = BankLedgerForm::Own,
    };
}

// The date settings repeat choices made in the other helpers: InBooksYear goes with
// dateInWorkingYear in kind(), and StaysWhereMoved with dateLeftLeadsOn = false in look(). Change
// them in pairs.
entry::EntryChoices choices()
{
    // The delete and print questions are spelled again here as plain C strings, so a new wording
    // goes into kind() too. The null save question matches the empty saveQuestion there.
    return {
        .windowName = "FRMPAY",
        .header = kLinesHeader,
        .fixed = {},
        .dateLeft = entry::DateLeft::StaysWhereMoved,
        .dateUp = entry::DateUp::Nothing,
        .dateCheck = entry::DateCheck::InBooksYear,
        .dateEsc = entry::DateEsc::AsksToQuit,
        .numberBoxAtOpening = entry::NewNumberBox::EnabledFocusInNumber,
        .numberBoxForNext = entry::NewNumberBox::EnabledFocusInDate,
        .numberEnter = entry::NumberBoxEnter::OnToDate,
        .numberLeft = entry::NumberBoxLeft::RecallsEvenShown,
        .reading = entry::NumberBoxReading::WholeOrEmptied,
        .notFound = {.text = nullptr, .leaves = entry::NotFoundLeaves::EmptiedUnderTyped},
        .numberEsc = entry::NumberBoxEsc::AsksToQuit,
        .handOver = entry::HandOver::LoadedOnFocusStays,
        .clearingKeeps = kDateKept,
        .questions = {.save = nullptr,
                      .remove = "DELETE PAYMENT VOUCHER",
                      .print = "PRINT PAYMENT VOUCHER",
                      .post = nullptr,
                      .handedOverNotFound = nullptr,
                      .smsAnsweredBeforePrint = false,
                      .smsNumberAsItStands = false},
        .recallQuestion = nullptr,
        .afterSave = entry::AfterSave::NextDocument,
        .savePrint = entry::SavePrint::Asked,
        .printGoesTo = entry::PrintGoesTo::Preview,
        .reprint = entry::ReprintClearing::StoredUnchanged,
        .remove = {.way = entry::Removal::ShownAsked,
                   .right =
                       [](const QString& userType) {
                           // The lambda captures nothing and judges the user type it is handed, so
                           // the right is tested when it is called and not when the row is built.
                           return shell::isType(userType, shell::kAccountDeleter);
                       },
                   .refusal = shell::kNotAuthorisedCaps},
        .dropAsked = entry::DropAsked::FoundOverLines,
    };
}

}  // namespace

// The helpers sit in an unnamed namespace because the receipt's file defines the same four names;
// putting both files into one translation unit would make them clash.
VoucherRows paymentRows()
{
    // Designated initialisers have to follow the order in which VoucherRows declares its fields.
    return {.kind = kind(), .grid = grid(), .look = look(), .choices = choices()};
}

}  // namespace lekha::vouchers
