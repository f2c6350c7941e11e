// Every value of every voucher's and note's row, each as its own window, save and print show it:
// a kind that differs from its neighbour shows it here.

#include "engine/vouchers/voucher_kind.h"
#include "support/row_fields.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;
using namespace lekha::vouchers;

namespace {

// Each wanted row spells its values out as literals instead of reading them from the table, so a
// value changed in the table fails until it is changed here too. Designated initializers must
// follow the order of the struct's members, and a member left out would take its default without a
// word. The payment alone pairs ReferenceForm::BillNumber with LinePostings::BillsSoFar: a debit
// line with reference 12 and narration CHQ 44 gives the credit row the description " V. NO 12 CHQ
// 44". The party values are stated as well, although againstPayMode is false.
const VoucherKind kWantPayment{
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
    .deleteType = "HXJMA",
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

// Like the two notes, the receipt posts against a payment mode, so it has a header table and its
// accounts are None. It alone fills payModeGroups, sets keepsMobile and receivedIsLineTotal, and
// recalls ByBill. Sale is its bill book for the party and for the credit side, and the debit side
// has none, which fits a party that is credited: 1500.25 from RAVI TRADERS into SBI debits SBI and
// credits the party. Its delete and cancel questions are empty while the texts for a finished
// delete and cancel are not, so a text does not imply a question.
const VoucherKind kWantReceipt{
    .id = VoucherKindId::Receipt,
    .document = books::DocumentKind::Receipt,
    .lineTable = "RECEIVE",
    .headerTable = "DREC",
    .cancelColumn = "BREMARK",
    .ledgerKey = books::LedgerKey::Receipt,
    .etype = "RECEIVE",
    .accounts = AccountList::None,
    .againstPayMode = true,
    .payModeGroups = {"Cash in Hands", "Bank Accounts"},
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
    .deleteType = "SUADM",
    .cancelType = "SUADM",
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

// The journal is the one kind whose row message puts the number first: an empty row 1 gives
// "0INVALID SL.NO". It carries the narration down but not the reference, so after a line with
// reference 31 and narration JUNE RENT, an empty line is saved with no reference and JUNE RENT.
// Its seventhColumn is a null pointer, a different value from the "" that courseColumn and
// billColumn hold. The blank at the end of printQuestion is part of the wanted text, and removing
// it fails the comparison. All three cut flags of the trail are true here and in no other row.
const VoucherKind kWantJournal{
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
    .deleteType = "SUADM",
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

// The contra shares LinePostings::Referenced with the journal but carries both cells down: under a
// line with 31 and JUNE RENT, an empty line is saved with both. It is the only row with
// CancelledSave::Revived; the other five refuse. Its accounts are CashAndBank, and in keeping with
// that it has no bill book on either side and settles nothing. Its trail is sized by the
// narration, unlike the payment's and the journal's, so a trail value copied from either of those
// needs checking here.
const VoucherKind kWantContra{
    .id = VoucherKindId::Contra,
    .document = books::DocumentKind::Contra,
    .lineTable = "CONTRA",
    .headerTable = "",
    .cancelColumn = "BL_REM",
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
    .deleteType = "SUADM",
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

// The debit note is the only row with PartySide::Debited, so a line of 150.50 for RAVI against
// CASH posts RAVI's debit first and CASH's credit second. NetAmount::WholeRupees does not reach
// those postings: both rows keep 150.50. Its party bills come from the Purchase book, where the
// receipt and the credit note use Sale. It is also alone in GroupedForm::Grid for the recalled
// payment and in TypedNameParty::AddedListShown. The questions and texts for delete and cancel are
// all empty, as in the credit note.
const VoucherKind kWantDebitNote{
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

// The credit note looks like a copy of the debit note but parts from it in behaviour as well as in
// names. The party is credited, so 150.50 debits CASH and credits RAVI, and its party bills are
// Sale. It is the only row that leaves both lists hidden after a quit answered no, and the only
// one with PartyListQuitNo::PartyBox. A typed name is added with the list hidden, where the debit
// note shows it. A change meant for both notes therefore has to be made in each row, and these
// values must not be levelled out.
const VoucherKind kWantCreditNote{
    .id = VoucherKindId::CreditNote,
    .document = books::DocumentKind::CreditNote,
    .lineTable = "CR_NOTE",
    .headerTable = "CR_NT",
    .cancelColumn = "BREMARK",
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

// Compares one row field by field, so that a difference points to a single value and not just to
// unequal rows. The macro is handed the field name alone, so it relies on the parameter names in
// scope here; renaming kindName, want or got means looking at the macro too. Nothing walks the
// struct's members by itself: a member added to VoucherKind stays unchecked until it gets a line
// here and a value in the six wanted rows.
void expectRow(const std::string& kindName, const VoucherKind& want, const VoucherKind& got)
{
    // The id shows whether the lookup returned the right row at all; if this differs, the
    // differences below come from comparing two kinds.
    EXPECT_ROW_FIELD(id);
    EXPECT_ROW_FIELD(document);
    EXPECT_ROW_FIELD(lineTable);
    EXPECT_ROW_FIELD(headerTable);
    EXPECT_ROW_FIELD(cancelColumn);
    EXPECT_ROW_FIELD(ledgerKey);
    EXPECT_ROW_FIELD(etype);
    EXPECT_ROW_FIELD(accounts);
    EXPECT_ROW_FIELD(againstPayMode);
    EXPECT_ROW_FIELD(payModeGroups);
    EXPECT_ROW_FIELD(payModeOpening);
    EXPECT_ROW_FIELD(recalledPayment);
    EXPECT_ROW_FIELD(partyListAfterQuitNo);
    EXPECT_ROW_FIELD(payModeListAfterQuitNo);
    EXPECT_ROW_FIELD(partyListQuitNo);
    EXPECT_ROW_FIELD(partyBoxLeft);
    EXPECT_ROW_FIELD(partyHandBack);
    EXPECT_ROW_FIELD(partyMiss);
    EXPECT_ROW_FIELD(typedNameParty);
    EXPECT_ROW_FIELD(partySide);
    EXPECT_ROW_FIELD(narration);
    EXPECT_ROW_FIELD(net);
    EXPECT_ROW_FIELD(linesNeedBill);
    // An empty optional equals only another empty one, so a kind without party bills is told apart
    // from one naming either book.
    EXPECT_ROW_FIELD(partyBills);
    EXPECT_ROW_FIELD(recallShowsPartyBills);
    EXPECT_ROW_FIELD(courseColumn);
    EXPECT_ROW_FIELD(billColumn);
    EXPECT_ROW_FIELD(keepsMobile);
    // The journal's value is null, so this comparison has to cope with a null pointer as well as
    // with text.
    EXPECT_ROW_FIELD(seventhColumn);
    EXPECT_ROW_FIELD(reference);
    EXPECT_ROW_FIELD(postings);
    EXPECT_ROW_FIELD(receivedIsLineTotal);
    EXPECT_ROW_FIELD(dateInWorkingYear);
    EXPECT_ROW_FIELD(settles);
    EXPECT_ROW_FIELD(recallOrder);
    EXPECT_ROW_FIELD(debitBills);
    EXPECT_ROW_FIELD(creditBills);
    EXPECT_ROW_FIELD(carriesNarration);
    EXPECT_ROW_FIELD(carriesReference);
    EXPECT_ROW_FIELD(deleteType);
    EXPECT_ROW_FIELD(cancelType);
    EXPECT_ROW_FIELD(cancelledSave);
    // Texts are compared to the last character, so the blank after the colon in "VOUCHER NOT
    // SAVED: " counts.
    EXPECT_ROW_FIELD(saveFailed);
    EXPECT_ROW_FIELD(unreadable);
    // Only the order of text and number is held here; for an empty row 4 the contra's order gives
    // "INVALID SL.NO3".
    EXPECT_ROW_FIELD(invalidSerial);
    EXPECT_ROW_FIELD(print);
    EXPECT_ROW_FIELD(printTakesHandShake);
    // The trail is a nested struct and is taken member by member like the rest, so a member added
    // to it needs its own line as well.
    EXPECT_ROW_FIELD(trail.title);
    EXPECT_ROW_FIELD(trail.numberLabel);
    EXPECT_ROW_FIELD(trail.sizedByNarration);
    EXPECT_ROW_FIELD(trail.narrationHeadingCut);
    EXPECT_ROW_FIELD(trail.referenceHeadingCut);
    EXPECT_ROW_FIELD(trail.textCellsCut);
    // The stored text has no number in it; the notice puts the voucher's number in front, as in "7
    // Bill Is Cancelled".
    EXPECT_ROW_FIELD(cancelledNotice);
    EXPECT_ROW_FIELD(printQuestion);
    // An empty question is written {} in the wanted rows. Qt compares a null and an empty QString
    // as equal, so either form in the table matches.
    EXPECT_ROW_FIELD(saveQuestion);
    EXPECT_ROW_FIELD(deleteQuestion);
    EXPECT_ROW_FIELD(deletedText);
    EXPECT_ROW_FIELD(cancelQuestion);
    EXPECT_ROW_FIELD(cancelledText);
}

}  // namespace

// Runs the six wanted rows against the rows voucherKind returns, under the kind's name.
TEST(VoucherKindTable, EveryVoucherAndNoteStatesEachValueAsItsOwnWindowShowsIt)
{
    // The loop covers just the kinds listed here, so a new kind needs both a wanted row above and
    // an entry in this table.
    const struct {
        const char* name;
        // A reference, so the large row is not copied; the constants it binds to live as long as
        // the program.
        const VoucherKind& want;
        // Given apart from want.id, so the lookup does not depend on the row it is checked
        // against.
        VoucherKindId id;
    } kinds[] = {
        {"payment", kWantPayment, VoucherKindId::Payment},
        {"receipt", kWantReceipt, VoucherKindId::Receipt},
        {"journal", kWantJournal, VoucherKindId::Journal},
        {"contra", kWantContra, VoucherKindId::Contra},
        {"debit note", kWantDebitNote, VoucherKindId::DebitNote},
        {"credit note", kWantCreditNote, VoucherKindId::CreditNote},
    };
    for (const auto& k : kinds)
        expectRow(k.name, k.want, voucherKind(k.id));
}
