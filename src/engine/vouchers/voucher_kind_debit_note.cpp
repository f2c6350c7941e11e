/*
 * Supplies the choices for the debit note: a party is debited and each line is an amount against
 * one of its purchase bills. debitNoteRows() gathers four constant parts, covering storage and
 * posting, grid, look and entry behaviour, each from its own file-local builder. Nothing is
 * computed from earlier calls, so the parts can be read and changed on their own, except where two
 * of them state the same fact. Such pairs are the window name, the save and print questions, and
 * the rule that the date is not held to a year.
 */
#include "engine/vouchers/voucher_kind_rows.h"

namespace lekha::vouchers {

// The notes are the receipt's design without its settling: a line is an amount against one of
// the party's bills, posted twice against the account of the payment-mode box, and the bills'
// dues stay as they are. No cancel and no delete.
namespace {

// Unlike the credit note, which shares books::LedgerKey::Contra with the contra voucher, this kind
// has a ledger key of its own.
VoucherKind kind()
{
    // Debited and BillBook::Purchase form a pair, mirroring Credited and Sale on the credit note.
    // courseColumn is also particular to this kind: it names DCLASS where the credit note has
    // ADNO, so copying that row across would address the wrong column. A cancelled note is refused
    // on saving, not revived as a contra voucher is. Both lists come back after a declined quit,
    // and the party list then leads to the grid.
    return {
        .id = VoucherKindId::DebitNote,
        .document = books::DocumentKind::DebitNote,
        .lineTable = "DR_NOTE",
        .headerTable = "DR_NT",
        .cancelColumn = "BREMARK",
        .ledgerKey = books::LedgerKey::DebitNote,
        .etype = "DEBIT NOTE",
        .accounts = AccountList::None,
        .againstPayMode = true,
        .payModeGroups = {},
        .payModeOpening = QStringLiteral("AMOUNT DEBITED"),
        .recalledPayment = format::GroupedForm::Grid,
        .partyListAfterQuitNo = ListAfterQuitNo::ShownAgain,
        .payModeListAfterQuitNo = ListAfterQuitNo::ShownAgain,
        .partyListQuitNo = PartyListQuitNo::Grid,
        .partyBoxLeft = PartyBoxLeft::OnlyWhitens,
        .partyHandBack = PartyHandBack::NamesOnly,
        .partyMiss = PartyMiss::GoesToGrid,
        .typedNameParty = TypedNameParty::AddedListShown,
        .partySide = PartySide::Debited,
        .narration = PartyNarration::NoteLines,
        .net = NetAmount::WholeRupees,
        .linesNeedBill = true,
        .partyBills = books::BillBook::Purchase,
        .recallShowsPartyBills = false,
        .courseColumn = "DCLASS",
        .billColumn = "M_VOUCHER",
        .keepsMobile = false,
        .seventhColumn = "DCL_DT",
        .reference = ReferenceForm::Text,
        .postings = LinePostings::AgainstPayMode,
        .receivedIsLineTotal = false,
        .dateInWorkingYear = false,
        .settles = Settles::Nothing,
        .recallOrder = RecallOrder::AsTyped,
        .debitBills = std::nullopt,
        .creditBills = std::nullopt,
        .carriesNarration = false,
        .carriesReference = false,
        .deleteType = "",
        .cancelType = "",
        .cancelledSave = CancelledSave::Refused,
        .saveFailed = QStringLiteral("SAVE"),
        .unreadable = QStringLiteral("THE NOTE COULD NOT BE READ"),
        .invalidSerial = SerialMessage::TextThenNumber,
        .print = VoucherPrint::NoteToPrinter,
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
        .deletedText = {},
        .cancelQuestion = {},
        .cancelledText = {},
    };
}

// The walk ends at kNarration and the save is offered on the next line, so a line is finished
// before the question comes up. The contra grid asks at the line end instead.
VoucherGridLayout grid()
{
    // The text search matches anywhere in a name, and a name that is not found lets the cursor
    // move on; the journal and contra grids have both switched off. Headings and widths pair up by
    // position, with BILL NO kept at width 0. Moved lines stay as they stand and Escape keeps the
    // editor open, both unlike the credit note.
    return {
        .headings = {QString(), QStringLiteral("DESCRIPTION"), QStringLiteral("AMOUNT"),
                     QStringLiteral("BILL NO")},
        .widths = {500, 6000, 1500, 0},
        .sideColumn = false,
        .groupColumn = false,
        .listGroupColumn = false,
        .gstinNarration = false,
        .containsSearch = true,
        .typeTakesWorkingAmount = true,
        .notFoundMovesOn = true,
        .movedLines = MovedLines::AsTheyStand,
        .accountCaller = masters::AccountCaller::Receipt,
        .saveOffer = SaveOffer::OnNextLine,
        .lastWalkedCol = col::kNarration,
        .lineEndText = LineEndText::AsTyped,
        .declinedEscape = DeclinedEscape::Nothing,
        .editorEscape = EditorEscape::KeepsEditing,
        .afterAmount = AfterAmount::Reference,
        .productCaller = masters::ProductCallerId::DebitNote,
        .gridSearchFrom = 0,
        .recallCursorCol = std::nullopt,
        .clearingWalksRows = false,
        .editorListTopTwips = 350,
    };
}

// Colours are optional here. gridFixedColour, listColour and payModeListColour are nullopt
// although the credit note sets all three, so a reader needs its own fallback for each.
VoucherLook look()
{
    // The date box starts at 5160 and its label at 3960, a gap of 1200 twips or 80 pixels at 96
    // dpi; the credit note's gap is 1080, or 72 pixels. The payment-mode list ends at 7680 + 1740
    // = 9420, which leaves 300 twips above the net box at 9720. Moving the list down by more than
    // that would make the two overlap.
    return {
        .name = "FRMNKOT_DR",
        .caption = "DEBIT NOTE ENTRY SYSTEM",
        .colour = entry::Rgb{255, 232, 221},
        .widthTwips = 19500,
        .opensOnParty = true,
        .numberCaption = "DEBIT NOTE NO",
        .gridTwips = QRect(240, 2400, 17655, 2775),
        .duesTwips = QRect(11760, 2280, 7215, 5775),
        .duesRows = 16,
        .dateLeftTwips = 5160,
        .numberLabelTopTwips = 0,
        .dateLabelLeftTwips = 3960,
        .refusesNoDate = false,
        .dateLeftLeadsOn = false,
        .dateUncolouredOnFocus = false,
        .changesOnlyANumber = false,
        .cancelLeavesZero = false,
        .escOnReprintQuits = false,
        .gridFixedColour = std::nullopt,
        .listColour = std::nullopt,
        .listHeightTwips = 3180,
        .partyListColour = entry::Rgb{255, 192, 255},
        .payModeListColour = std::nullopt,
        .partyListTwips = QRect(2520, 1200, 6855, 2460),
        .payModeListTwips = QRect(6480, 7680, 2175, 1740),
        .newVoucherHidesBills = true,
        .netBoxTwips = QPoint(7680, 9720),
        .admissionBox = false,
        .lineTotal = LineTotalText::Plain,
        .unpaid = UnpaidAmount::Zero,
        .emptied = EmptiedTotals::PlainZero,
        .tabOrder = PartyTabOrder::Notes,
        .secondNoteCaption = "NOTE2 ",
        .payModeCaptioned = false,
        .bankLedgerForm = BankLedgerForm::Own,
    };
}

// A note is numbered without the user: the number box is disabled at opening and again for the
// next note, and entry begins in the date, which clearing keeps from the note before.
entry::EntryChoices choices()
{
    // Saving and printing are both asked about, and the two texts repeat saveQuestion and
    // printQuestion in kind(), so they have to be changed in both places. The print goes straight
    // to the printer, matching VoucherPrint::NoteToPrinter, and there is no reprint. The null
    // right and refusal are valid only because the way is Removal::None; another way would need
    // both filled in, along with the remove question.
    return {
        .windowName = "FRMNKOT_DR",
        .header = kPartyHeader,
        .fixed = {},
        .dateLeft = entry::DateLeft::StaysWhereMoved,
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
        .printGoesTo = entry::PrintGoesTo::StraightToPrinter,
        .reprint = entry::ReprintClearing::NoReprint,
        .remove = {.way = entry::Removal::None, .right = nullptr, .refusal = nullptr},
        .dropAsked = entry::DropAsked::FoundOverLines,
    };
}

}  // namespace

// Returns the finished set and takes no arguments, so the result is the same on each call.
VoucherRows debitNoteRows()
{
    // Each member is initialised from the local builder of the same name; the unnamed namespace
    // makes sure it is this file's version.
    return {.kind = kind(), .grid = grid(), .look = look(), .choices = choices()};
}

}  // namespace lekha::vouchers
