/*
 * Supplies the choices for the credit note: a voucher with a party header whose lines are amounts
 * against the party's sale bills. Storage and posting, grid, look and entry behaviour are each
 * built by a file-local function, and creditNoteRows() hands them over together. They are constant
 * values with no state between calls. The debit note has the same shape but differs in many single
 * fields, so a change to one note should be checked against the other field by field.
 */
#include "engine/vouchers/voucher_kind_rows.h"

namespace lekha::vouchers {

// The credit note is the debit note's design on the party's credit side.
namespace {

// The side and the bill book have to agree: the party is credited and its bills come from the Sale
// book, where the debit note pairs Debited with Purchase. Changing one of the two alone would set
// the lines against bills of the other side.
VoucherKind kind()
{
    // againstPayMode and LinePostings::AgainstPayMode state the same design twice and have to stay
    // in step, since the other side of a line is the account in the payment-mode box.
    // Settles::Nothing means the note leaves the dues of its bills alone, even though
    // linesNeedBill ties each line to one. After a declined quit both lists stay hidden and the
    // party list returns to the party box; the debit note shows its lists again and goes to the
    // grid.
    return {
        .id = VoucherKindId::CreditNote,
        .document = books::DocumentKind::CreditNote,
        .lineTable = "CR_NOTE",
        .headerTable = "CR_NT",
        .cancelColumn = "BREMARK",
        // Contra vouchers keep their numbers in CRV_NO too; ETYPE tells the two apart.
        .ledgerKey = books::LedgerKey::Contra,
        .etype = "CREDIT NOTE",
        .accounts = AccountList::None,
        .againstPayMode = true,
        .payModeGroups = {},
        .payModeOpening = QStringLiteral("AMOUNT CREDITED"),
        .recalledPayment = format::GroupedForm::Payment,
        .partyListAfterQuitNo = ListAfterQuitNo::LeftHidden,
        .payModeListAfterQuitNo = ListAfterQuitNo::LeftHidden,
        .partyListQuitNo = PartyListQuitNo::PartyBox,
        .partyBoxLeft = PartyBoxLeft::OnlyWhitens,
        .partyHandBack = PartyHandBack::NamesOnly,
        .partyMiss = PartyMiss::GoesToGrid,
        .typedNameParty = TypedNameParty::AddedListHidden,
        .partySide = PartySide::Credited,
        .narration = PartyNarration::NoteLines,
        .net = NetAmount::WholeRupees,
        .linesNeedBill = true,
        .partyBills = books::BillBook::Sale,
        .recallShowsPartyBills = false,
        .courseColumn = "ADNO",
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

// Four columns are matched to four widths by position. BILL NO, entry 3 counting from 0, has width
// 0, so the bill each line needs takes no visible room; the entry still has to stay so that the
// column exists.
VoucherGridLayout grid()
{
    // Three settings separate this grid from the debit note's beyond the product caller. Moved
    // lines carry amount and bill as numbers instead of as they stand, Escape in the editor hides
    // the list instead of carrying on with the edit, and clearing walks the rows. recallCursorCol
    // is nullopt, so there is no column to read from it after a recall.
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
        .movedLines = MovedLines::AmountAndBillAsNumbers,
        .accountCaller = masters::AccountCaller::Receipt,
        .saveOffer = SaveOffer::OnNextLine,
        .lastWalkedCol = col::kNarration,
        .lineEndText = LineEndText::AsTyped,
        .declinedEscape = DeclinedEscape::Nothing,
        .editorEscape = EditorEscape::HidesList,
        .afterAmount = AfterAmount::Reference,
        .productCaller = masters::ProductCallerId::CreditNote,
        .gridSearchFrom = 0,
        .recallCursorCol = std::nullopt,
        .clearingWalksRows = true,
        .editorListTopTwips = 350,
    };
}

// opensOnParty goes with kPartyHeader in choices(): this window starts from a party, while the
// contra and journal windows have a lines header and leave the flag false.
VoucherLook look()
{
    // The lower boxes are placed by hand, so moving one means checking its neighbours. The
    // payment-mode list runs from 7560 for 1740 twips and ends at 9300, which is 420 above the net
    // box at 9720. The party list runs from 1200 to 3660 and so reaches past the grid's top of
    // 2400.
    return {
        .name = "FRMNKOT_CR",
        .caption = "CREDIT NOTE ENTRY SYSTEM",
        .colour = entry::Rgb{203, 228, 220},
        .widthTwips = 19500,
        .opensOnParty = true,
        .numberCaption = "CREDIT NOTE NO",
        .gridTwips = QRect(240, 2400, 17535, 2775),
        .duesTwips = QRect(11520, 2640, 7215, 5775),
        .duesRows = 16,
        .dateLeftTwips = 5040,
        .numberLabelTopTwips = 0,
        .dateLabelLeftTwips = 3960,
        .refusesNoDate = false,
        .dateLeftLeadsOn = false,
        .dateUncolouredOnFocus = false,
        .changesOnlyANumber = false,
        .cancelLeavesZero = false,
        .escOnReprintQuits = false,
        .gridFixedColour = entry::Rgb{192, 255, 192},
        .listColour = entry::Rgb{255, 192, 255},
        .listHeightTwips = 3180,
        .partyListColour = entry::Rgb{255, 192, 255},
        .payModeListColour = entry::Rgb{255, 192, 255},
        .partyListTwips = QRect(2520, 1200, 6855, 2460),
        .payModeListTwips = QRect(6240, 7560, 2175, 1740),
        .newVoucherHidesBills = true,
        .netBoxTwips = QPoint(7680, 9720),
        .admissionBox = false,
        .lineTotal = LineTotalText::Plain,
        .unpaid = UnpaidAmount::Zero,
        .emptied = EmptiedTotals::PlainZero,
        .tabOrder = PartyTabOrder::Notes,
        .secondNoteCaption = "NOTE 2",
        .payModeCaptioned = true,
        .bankLedgerForm = BankLedgerForm::Own,
    };
}

// Apart from windowName these choices are the same as the debit note's, so a change in how notes
// are entered normally belongs in both.
entry::EntryChoices choices()
{
    // With Removal::None the right and the refusal are null pointers, and so is the remove
    // question. Code that acts on a removal has to look at the way first, because calling through
    // a null right is undefined. The number box is disabled both at opening and for the next note,
    // which is why the focus goes to the date in both cases. DateCheck::None agrees with
    // dateInWorkingYear being false in kind().
    return {
        .windowName = "FRMNKOT_CR",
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

// Has external linkage, unlike the builders above, whose names recur in the other kinds.
VoucherRows creditNoteRows()
{
    // The members are named in declaration order, as C++ requires of designated initialisers;
    // reordering them here would not compile.
    return {.kind = kind(), .grid = grid(), .look = look(), .choices = choices()};
}

}  // namespace lekha::vouchers
