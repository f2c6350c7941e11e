/*
 * Builds the full set of choices for the contra voucher as plain values: what is stored and
 * posted, how the line grid is laid out, how the window looks, and how keys and questions behave.
 * Four file-local functions each return one part, and contraRows() joins them for its caller. The
 * code reads constants only, so there is no shared state and the parts do not depend on each
 * other's call order. Some facts stand in two parts at once, among them the window name and the
 * delete question, so an edit to one part may need its twin changed too.
 */
#include "engine/vouchers/voucher_kind_rows.h"

#include "engine/shell/rights.h"

namespace lekha::vouchers {

namespace {

// The other voucher kinds define builders with these same four names. The unnamed namespace gives
// them internal linkage, which is what keeps them apart; compiling two kinds as one translation
// unit would make the names collide.
VoucherKind kind()
{
    // Designated initialisers have to follow the declaration order of the struct, so a new field
    // goes in at its declared place, not at the end. Contra lines are not tied to bills:
    // linesNeedBill is false and all three bill books are nullopt. The DCL_DT column pairs with
    // the CLEARING DT. heading in grid(). cancelledSave is Revived here but Refused for the
    // journal, so the two rows cannot simply be shared.
    return {
        .id = VoucherKindId::Contra,
        .document = books::DocumentKind::Contra,
        .lineTable = "CONTRA",
        .headerTable = "",
        .cancelColumn = "BL_REM",
        // Credit notes keep their numbers in CRV_NO too; ETYPE tells the two apart.
        .ledgerKey = books::LedgerKey::Contra,
        .etype = "CONTRA",
        .accounts = AccountList::CashAndBank,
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
        .reference = ReferenceForm::Text,
        .postings = LinePostings::Referenced,
        .receivedIsLineTotal = false,
        .dateInWorkingYear = true,
        .settles = Settles::Nothing,
        .recallOrder = RecallOrder::AsTyped,
        .debitBills = std::nullopt,
        .creditBills = std::nullopt,
        .carriesNarration = true,
        .carriesReference = true,
        .deleteType = shell::kSuperAdmin,
        .cancelType = "",
        .cancelledSave = CancelledSave::Revived,
        .saveFailed = QStringLiteral("VOUCHER NOT SAVED: "),
        .unreadable = QStringLiteral("THE VOUCHER COULD NOT BE READ"),
        .invalidSerial = SerialMessage::TextThenNumber,
        .print = VoucherPrint::Trail,
        .printTakesHandShake = false,
        .trail = {.title = "CONTRA VOUCHER",
                  .numberLabel = "COMPUTTER CONTRA VOUCHER NO ",
                  .sizedByNarration = true,
                  .narrationHeadingCut = false,
                  .referenceHeadingCut = true,
                  .textCellsCut = false},
        .cancelledNotice = QStringLiteral("CONTRA VOUCHER Is Cancelled"),
        .printQuestion = QStringLiteral("PRINT CONTRA VOUCHER"),
        .saveQuestion = {},
        .deleteQuestion = QStringLiteral("DELETE CONTRA VOUCHER"),
        .deletedText = QStringLiteral("CONTRA VOUCHER IS DELETED SUCCESSFULY"),
        .cancelQuestion = QStringLiteral("CANCEL CONTRA VOUCHER"),
        .cancelledText = QStringLiteral("CONTRA VOUCHER IS CANCEL SUCCESSFULY"),
    };
}

// Headings and widths are matched by position. Counting from 0, VOUCHER NO is entry 5 with width
// 0: it takes no room but keeps NARRATION at 6 and CLEARING DT. at 7. Dropping that pair would
// move both columns one place to the left, away from the positions the journal grid also uses.
VoucherGridLayout grid()
{
    // The cursor walk, the save offer and the recall position belong together: the walk ends at
    // kSeventh, the save is offered at the line end, and a recalled voucher puts the cursor in
    // kSeventh as well. Ending the walk at kNarration, as the journal does, would leave the
    // clearing date out of it.
    return {
        .headings = {QStringLiteral("SL"), QStringLiteral("D/C"), QStringLiteral("ACCOUNT"),
                     QStringLiteral("DEBIT (Rs.)"), QStringLiteral("CREDIT (Rs.)"),
                     QStringLiteral("VOUCHER NO"), QStringLiteral("NARRATION"),
                     QStringLiteral("CLEARING DT.")},
        .widths = {500, 500, 4000, 1300, 1300, 0, 6000, 1900},
        .sideColumn = true,
        .groupColumn = false,
        .listGroupColumn = false,
        .gstinNarration = false,
        .containsSearch = false,
        .typeTakesWorkingAmount = false,
        .notFoundMovesOn = false,
        .movedLines = MovedLines::AsTheyStand,
        .accountCaller = masters::AccountCaller::Voucher,
        .saveOffer = SaveOffer::AtLineEnd,
        .lastWalkedCol = col::kSeventh,
        .lineEndText = LineEndText::LeadingBlank,
        .declinedEscape = DeclinedEscape::Nothing,
        .editorEscape = EditorEscape::KeepsEditing,
        .afterAmount = AfterAmount::DebitBelowFirstCreditAccount,
        .productCaller = std::nullopt,
        .gridSearchFrom = 0,
        .recallCursorCol = col::kSeventh,
        .clearingWalksRows = false,
        .editorListTopTwips = 300,
    };
}

// Positions are in twips, 1440 to the inch, so 15 twips make one pixel at 96 dpi. The grid's left
// edge of 240 is then 16 pixels and its top of 1320 is 88.
VoucherLook look()
{
    // The QRect values are left, top, width and height, not two corners. Fields set to nullopt
    // hold no position or colour at all, so a reader has to test them before dereferencing.
    return {
        .name = "FRMCNAD",
        .caption = "CONTRA  ENTRY SYSTEM",
        .colour = entry::Rgb{255, 226, 138},
        .widthTwips = 17000,
        .opensOnParty = false,
        .numberCaption = "SERIAL  NO",
        .gridTwips = QRect(240, 1320, 17775, 3975),
        .duesTwips = QRect(12840, 1080, 7215, 5775),
        .duesRows = 16,
        .dateLeftTwips = 5040,
        .numberLabelTopTwips = 0,
        .dateLabelLeftTwips = 3960,
        .refusesNoDate = true,
        .dateLeftLeadsOn = false,
        .dateUncolouredOnFocus = true,
        .changesOnlyANumber = false,
        .cancelLeavesZero = true,
        .escOnReprintQuits = true,
        .gridFixedColour = entry::Rgb{192, 255, 192},
        .listColour = entry::Rgb{255, 192, 255},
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
        .bankLedgerForm = BankLedgerForm::Older,
    };
}

// The name and the delete and print questions repeat texts from look() and kind(). Here they are
// plain literals, there partly QStringLiteral, and nothing ties the copies together.
entry::EntryChoices choices()
{
    // The first document opens with the focus in the number box, while the one after a save starts
    // in the date, which clearing keeps. InBooksYear goes with dateInWorkingYear in kind().
    // isSuperAdmin is named without being called, so the right is tested when a removal is asked
    // for and not while this row is built.
    return {
        .windowName = "FRMCNAD",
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
                      .remove = "DELETE CONTRA VOUCHER",
                      .print = "PRINT CONTRA VOUCHER",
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
                   .right = shell::isSuperAdmin,
                   .refusal = shell::kNotAuthorisedCaps},
        .dropAsked = entry::DropAsked::FoundOverLines,
    };
}

}  // namespace

// The one function here that other translation units can link to.
VoucherRows contraRows()
{
    // Each call runs the four builders again; nothing is cached between calls.
    return {.kind = kind(), .grid = grid(), .look = look(), .choices = choices()};
}

}  // namespace lekha::vouchers
