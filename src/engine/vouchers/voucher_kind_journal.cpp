/*
 * Supplies the choices for the journal voucher, whose lines are debits and credits between
 * accounts other than cash, with an optional bill reference on each side. journalRows() joins four
 * constant parts from file-local builders: storage and posting, the eight-column grid, the
 * window's look and the entry behaviour. No state is kept and no part calls another. The contra
 * voucher is the nearest relative, but bill books, cancelled saves, serial messages and the cursor
 * walk differ. Deleting is described in both kind() and choices(), and the two have to agree on
 * right and wording.
 */
#include "engine/vouchers/voucher_kind_rows.h"

#include "engine/shell/rights.h"

namespace lekha::vouchers {

namespace {

// The bill books depend on the side of the line: a debit of 500 is matched with Purchase bills and
// a credit of 500 with Sale bills. These are the pairings the debit and credit notes use for their
// party, so swapping them would contradict both.
VoucherKind kind()
{
    // seventhColumn is a null pointer, so code that builds column lists has to test it before
    // using it as text; the contra voucher names DCL_DT there. The account list leaves out cash,
    // while contra takes only cash and bank accounts. linesNeedBill is false although both bill
    // books are set, so a line may name a bill but need not.
    return {
        .id = VoucherKindId::Journal,
        .document = books::DocumentKind::Journal,
        .lineTable = "JOURNAL",
        .headerTable = "",
        .cancelColumn = "BL_REM",
        .ledgerKey = books::LedgerKey::Journal,
        .etype = "JOURNAL",
        .accounts = AccountList::AllButCash,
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
        .seventhColumn = nullptr,
        .reference = ReferenceForm::Text,
        .postings = LinePostings::Referenced,
        .receivedIsLineTotal = false,
        .dateInWorkingYear = true,
        .settles = Settles::Nothing,
        .recallOrder = RecallOrder::AsTyped,
        .debitBills = books::BillBook::Purchase,
        .creditBills = books::BillBook::Sale,
        .carriesNarration = true,
        .carriesReference = false,
        .deleteType = shell::kSuperAdmin,
        .cancelType = "",
        .cancelledSave = CancelledSave::Refused,
        .saveFailed = QStringLiteral("VOUCHER NOT SAVED: "),
        .unreadable = QStringLiteral("THE VOUCHER COULD NOT BE READ"),
        .invalidSerial = SerialMessage::NumberThenText,
        .print = VoucherPrint::Trail,
        .printTakesHandShake = false,
        .trail = {.title = "JOURNAL VOUCHER",
                  .numberLabel = "COMPUTTER JOURNAL VOUCHER NO ",
                  .sizedByNarration = false,
                  .narrationHeadingCut = true,
                  .referenceHeadingCut = true,
                  .textCellsCut = true},
        .cancelledNotice = QStringLiteral("JOURNAL VOUCHER Is Cancelled"),
        .printQuestion = QStringLiteral("PRINT JOURNAL VOUCHER "),
        .saveQuestion = {},
        .deleteQuestion = QStringLiteral("DELETE JOURNAL VOUCHER"),
        .deletedText = QStringLiteral("JOURNAL VOUCHER IS DELETED SUCCESSFULY"),
        .cancelQuestion = QStringLiteral("CANCEL JOURNAL VOUCHER"),
        .cancelledText = QStringLiteral("JOURNAL VOUCHER IS CANCEL SUCCESSFULY"),
    };
}

// The eighth column is A/C GROUP, switched on by groupColumn, where the contra grid has the
// clearing date. The two grids line up by position but not by meaning in that last column.
VoucherGridLayout grid()
{
    // Both the walk and the recall cursor stop at kNarration, entry 6 counting from 0, so the
    // group in entry 7 is displayed without being a stop for the cursor. The reference column has
    // a real width of 2300, which suits AfterAmount::Reference: the cursor goes there once an
    // amount is entered. The widths add up to 17200, inside the grid's 18135.
    return {
        .headings = {QStringLiteral("SL"), QStringLiteral("D/C"), QStringLiteral("ACCOUNT"),
                     QStringLiteral("DEBIT (Rs.)"), QStringLiteral("CREDIT (Rs.)"),
                     QStringLiteral("VOUCHER / BILL NO"), QStringLiteral("NARRATION"),
                     QStringLiteral("A/C GROUP")},
        .widths = {500, 500, 4000, 1500, 1500, 2300, 5000, 1900},
        .sideColumn = true,
        .groupColumn = true,
        .listGroupColumn = false,
        .gstinNarration = true,
        .containsSearch = false,
        .typeTakesWorkingAmount = false,
        .notFoundMovesOn = false,
        .movedLines = MovedLines::AsTheyStand,
        .accountCaller = masters::AccountCaller::Voucher,
        .saveOffer = SaveOffer::OnNextLine,
        .lastWalkedCol = col::kNarration,
        .lineEndText = LineEndText::AsTyped,
        .declinedEscape = DeclinedEscape::Nothing,
        .editorEscape = EditorEscape::KeepsEditing,
        .afterAmount = AfterAmount::Reference,
        .productCaller = std::nullopt,
        .gridSearchFrom = 0,
        .recallCursorCol = col::kNarration,
        .clearingWalksRows = false,
        .editorListTopTwips = 300,
    };
}

// changesOnlyANumber is true here and false for the contra voucher and both notes, so a check of
// that flag affects the journal alone among them.
VoucherLook look()
{
    // The dues box shares the grid's top of 1320 and spans 10920 to 18135, so it covers the right
    // part of the grid when shown. The date label and box both sit 360 twips further right than in
    // the contra window, which keeps the gap between them at 1080. Moving only one of the two
    // would change that gap.
    return {
        .name = "FRMJVNAD",
        .caption = "JOURNAL  ENTRY SYSTEM",
        .colour = entry::Rgb{255, 224, 192},
        .widthTwips = 19500,
        .opensOnParty = false,
        .numberCaption = "SERIAL  NO",
        .gridTwips = QRect(240, 1320, 18135, 3975),
        .duesTwips = QRect(10920, 1320, 7215, 5775),
        .duesRows = 16,
        .dateLeftTwips = 5400,
        .numberLabelTopTwips = 120,
        .dateLabelLeftTwips = 4320,
        .refusesNoDate = false,
        .dateLeftLeadsOn = false,
        .dateUncolouredOnFocus = false,
        .changesOnlyANumber = true,
        .cancelLeavesZero = true,
        .escOnReprintQuits = false,
        .gridFixedColour = std::nullopt,
        .listColour = std::nullopt,
        .listHeightTwips = 2940,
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

// Differs from the contra choices only in the window name, the delete and print texts and the way
// of removal, ShownNumberAsked in place of ShownAsked.
entry::EntryChoices choices()
{
    // The print question ends in a space, and printQuestion in kind() has the same space, so the
    // two texts match exactly. There is no save question: the pointer is null and has to be tested
    // before it is shown. Removal needs the super admin right, the same rank that deleteType names
    // in kind(); loosening only one would leave the two descriptions at odds.
    return {
        .windowName = "FRMJVNAD",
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
                      .remove = "DELETE JOURNAL VOUCHER",
                      .print = "PRINT JOURNAL VOUCHER ",
                      .post = nullptr,
                      .handedOverNotFound = nullptr,
                      .smsAnsweredBeforePrint = false,
                      .smsNumberAsItStands = false},
        .recallQuestion = nullptr,
        .afterSave = entry::AfterSave::NextDocument,
        .savePrint = entry::SavePrint::Asked,
        .printGoesTo = entry::PrintGoesTo::Preview,
        .reprint = entry::ReprintClearing::StoredUnchanged,
        .remove = {.way = entry::Removal::ShownNumberAsked,
                   .right = shell::isSuperAdmin,
                   .refusal = shell::kNotAuthorisedCaps},
        .dropAsked = entry::DropAsked::FoundOverLines,
    };
}

}  // namespace

// Sits outside the unnamed namespace so that it can be linked from other files, while kind(),
// grid(), look() and choices() stay private to this one.
VoucherRows journalRows()
{
    // The braces initialise the returned object in place, and the builders run in the order
    // written, although none depends on another.
    return {.kind = kind(), .grid = grid(), .look = look(), .choices = choices()};
}

}  // namespace lekha::vouchers
