#include "engine/vouchers/voucher_kind_rows.h"

namespace lekha::vouchers {

// The notes are the receipt's design without its settling: a line is an amount against one of
// the party's bills, posted twice against the account of the payment-mode box, and the bills'
// dues stay as they are. No cancel and no delete.
VoucherKind debitNoteVoucher()
{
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
        .payModePlaceholder = QStringLiteral("AMOUNT DEBITED"),
        .recalledPayment = format::GroupedForm::Grid,
        .partyListAfterQuitNo = ListAfterQuitNo::ShownAgain,
        .payModeListAfterQuitNo = ListAfterQuitNo::LeftHidden,
        .partyListQuitNo = PartyListQuitNo::Grid,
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

}  // namespace lekha::vouchers
