#include "engine/vouchers/voucher_kind.h"

#include "engine/shell/rights.h"

namespace lekha::vouchers {

namespace {

const QStringList kMoneyGroups = {QString::fromLatin1(kCashGroup), QString::fromLatin1(kBankGroup)};

VoucherKind payment()
{
    VoucherKind k;
    k.id = VoucherKindId::Payment;
    k.lineTable = "PAYMENT";
    k.dateInWorkingYear = true;
    k.cancelColumn = "BL_REM";
    k.ledgerKey = books::LedgerKey::Payment;
    k.etype = "PAYMENT";
    k.accounts = AccountList::BySetting;
    k.reference = ReferenceForm::BillNumber;
    k.postings = LinePostings::BillsSoFar;
    k.trail = {.title = "PAYMENT VOUCHER",
               .numberLabel = "COMPUTTER PAYMENT VOUCHER NO ",
               .sizedByNarration = false,
               .referenceHeadingCut = false};
    k.settles = Settles::PurchaseBillsOfDebitAccount;
    k.debitBills = books::BillBook::Purchase;
    k.creditBills = books::BillBook::Purchase;
    k.deleteType = shell::kAccountDeleter;
    k.cancelledNotice = QStringLiteral("PAYMENT VOUCHER Is Cancelled");
    k.printQuestion = QStringLiteral("PRINT PAYMENT VOUCHER");
    k.deleteQuestion = QStringLiteral("DELETE PAYMENT VOUCHER");
    k.deletedText = QStringLiteral("PAYMENT VOUCHER IS DELETED SUCCESSFULY");
    k.cancelQuestion = QStringLiteral("CANCEL PAYMENT VOUCHER");
    k.cancelledText = QStringLiteral("PAYMENT VOUCHER IS CANCEL SUCCESSFULY");
    return k;
}

VoucherKind receipt()
{
    VoucherKind k;
    k.id = VoucherKindId::Receipt;
    k.lineTable = "RECEIVE";
    k.headerTable = "DREC";
    k.cancelColumn = "BREMARK";
    k.ledgerKey = books::LedgerKey::Receipt;
    k.etype = "RECEIVE";
    k.againstPayMode = true;
    k.postings = LinePostings::AgainstPayMode;
    k.print = VoucherPrint::ReceiptPreview;
    k.printTakesHandShake = true;
    k.payModeGroups = kMoneyGroups;
    k.settles = Settles::SaleBillsOfParty;
    k.recallOrder = RecallOrder::ByBill;
    k.creditBills = books::BillBook::Sale;
    k.partyBills = books::BillBook::Sale;
    k.courseColumn = "D_TBL_P_NAME";
    k.billColumn = "D_SALE_BILL";
    k.keepsMobile = true;
    k.receivedIsLineTotal = true;
    k.deleteType = shell::kSuperAdmin;
    k.cancelType = shell::kSuperAdmin;
    k.cancelledNotice = QStringLiteral("Bill Is Cancelled");
    k.printQuestion = QStringLiteral("PRINT VOUCHER");
    k.saveQuestion = QStringLiteral("SAVE VOUCHER");
    k.deletedText = QStringLiteral("BILL HASBEEN DELETED SUCCESSFULLY");
    k.cancelledText = QStringLiteral("BILL IS CANCEL SUCCESSFULY");
    return k;
}

VoucherKind journal()
{
    VoucherKind k;
    k.id = VoucherKindId::Journal;
    k.lineTable = "JOURNAL";
    k.dateInWorkingYear = true;
    k.cancelColumn = "BL_REM";
    k.ledgerKey = books::LedgerKey::Journal;
    k.etype = "JOURNAL";
    k.accounts = AccountList::AllButCash;
    k.seventhColumn = nullptr;
    k.invalidSerial = SerialMessage::NumberThenText;
    k.trail = {.title = "JOURNAL VOUCHER",
               .numberLabel = "COMPUTTER JOURNAL VOUCHER NO ",
               .sizedByNarration = false,
               .narrationHeadingCut = true,
               .textCellsCut = true};
    k.debitBills = books::BillBook::Purchase;
    k.creditBills = books::BillBook::Sale;
    k.carriesNarration = true;
    k.deleteType = shell::kSuperAdmin;
    k.cancelledNotice = QStringLiteral("JOURNAL VOUCHER Is Cancelled");
    k.printQuestion = QStringLiteral("PRINT JOURNAL VOUCHER ");
    k.deleteQuestion = QStringLiteral("DELETE JOURNAL VOUCHER");
    k.deletedText = QStringLiteral("JOURNAL VOUCHER IS DELETED SUCCESSFULY");
    k.cancelQuestion = QStringLiteral("CANCEL JOURNAL VOUCHER");
    k.cancelledText = QStringLiteral("JOURNAL VOUCHER IS CANCEL SUCCESSFULY");
    return k;
}

VoucherKind contra()
{
    VoucherKind k;
    k.id = VoucherKindId::Contra;
    k.lineTable = "CONTRA";
    k.dateInWorkingYear = true;
    k.cancelColumn = "BL_REM";
    // Credit notes keep their numbers in CRV_NO too; ETYPE tells the two apart.
    k.ledgerKey = books::LedgerKey::Contra;
    k.etype = "CONTRA";
    k.accounts = AccountList::CashAndBank;
    k.trail = {.title = "CONTRA VOUCHER", .numberLabel = "COMPUTTER CONTRA VOUCHER NO "};
    k.carriesNarration = true;
    k.carriesReference = true;
    k.deleteType = shell::kSuperAdmin;
    k.cancelledSave = CancelledSave::Revived;
    k.cancelledNotice = QStringLiteral("CONTRA VOUCHER Is Cancelled");
    k.printQuestion = QStringLiteral("PRINT CONTRA VOUCHER");
    k.deleteQuestion = QStringLiteral("DELETE CONTRA VOUCHER");
    k.deletedText = QStringLiteral("CONTRA VOUCHER IS DELETED SUCCESSFULY");
    k.cancelQuestion = QStringLiteral("CANCEL CONTRA VOUCHER");
    k.cancelledText = QStringLiteral("CONTRA VOUCHER IS CANCEL SUCCESSFULY");
    return k;
}

// The notes are the receipt's design without its settling: a line is an amount against one of
// the party's bills, posted twice against the account of the payment-mode box, and the bills'
// dues stay as they are. No cancel and no delete.
VoucherKind note(const char* lineTable, const char* headerTable, const char* courseColumn)
{
    VoucherKind k;
    k.lineTable = lineTable;
    k.headerTable = headerTable;
    k.cancelColumn = "BREMARK";
    k.unreadable = QStringLiteral("THE NOTE COULD NOT BE READ");
    k.againstPayMode = true;
    k.postings = LinePostings::AgainstPayMode;
    k.print = VoucherPrint::NoteToPrinter;
    k.printTakesHandShake = true;
    k.narration = PartyNarration::NoteLines;
    k.net = NetAmount::WholeRupees;
    k.linesNeedBill = true;
    k.courseColumn = courseColumn;
    k.billColumn = "M_VOUCHER";
    k.saveFailed = QStringLiteral("SAVE");
    k.cancelledNotice = QStringLiteral("Bill Is Cancelled");
    k.printQuestion = QStringLiteral("PRINT VOUCHER");
    k.saveQuestion = QStringLiteral("SAVE VOUCHER");
    k.payModeListAfterQuitNo = ListAfterQuitNo::LeftHidden;
    k.partyMiss = PartyMiss::GoesToGrid;
    k.recallShowsPartyBills = false;
    return k;
}

VoucherKind debitNote()
{
    VoucherKind k = note("DR_NOTE", "DR_NT", "DCLASS");
    k.id = VoucherKindId::DebitNote;
    k.ledgerKey = books::LedgerKey::DebitNote;
    k.etype = "DEBIT NOTE";
    k.payModePlaceholder = QStringLiteral("AMOUNT DEBITED");
    k.recalledPayment = format::GroupedForm::Grid;
    k.partySide = PartySide::Debited;
    k.typedNameParty = TypedNameParty::AddedListShown;
    k.partyBills = books::BillBook::Purchase;
    return k;
}

VoucherKind creditNote()
{
    VoucherKind k = note("CR_NOTE", "CR_NT", "ADNO");
    k.id = VoucherKindId::CreditNote;
    // Contra vouchers keep their numbers in CRV_NO too; ETYPE tells the two apart.
    k.ledgerKey = books::LedgerKey::Contra;
    k.etype = "CREDIT NOTE";
    k.payModePlaceholder = QStringLiteral("AMOUNT CREDITED");
    k.partyListAfterQuitNo = ListAfterQuitNo::LeftHidden;
    k.partyListQuitNo = PartyListQuitNo::PartyBox;
    k.typedNameParty = TypedNameParty::AddedListHidden;
    k.partyBills = books::BillBook::Sale;
    return k;
}

}  // namespace

const VoucherKind& voucherKind(VoucherKindId id)
{
    static const VoucherKind kinds[] = {payment(), receipt(),   journal(),
                                        contra(),  debitNote(), creditNote()};
    return kinds[int(id)];
}

}  // namespace lekha::vouchers
