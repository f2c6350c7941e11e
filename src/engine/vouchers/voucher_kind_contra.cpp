#include "engine/vouchers/voucher_kind_rows.h"

#include "engine/shell/rights.h"

namespace lekha::vouchers {

VoucherKind contraVoucher()
{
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
        .payModePlaceholder = {},
        .recalledPayment = format::GroupedForm::Payment,
        .partyListAfterQuitNo = ListAfterQuitNo::ShownAgain,
        .payModeListAfterQuitNo = ListAfterQuitNo::ShownAgain,
        .partyListQuitNo = PartyListQuitNo::Grid,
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

}  // namespace lekha::vouchers
