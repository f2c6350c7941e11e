#pragma once

#include "engine/base/complete_rows.h"
#include "engine/base/format.h"
#include "engine/books/bills.h"
#include "engine/books/document_kind.h"
#include "engine/books/ledger.h"
#include "engine/masters/account.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::vouchers {

enum class VoucherKindId { Payment, Receipt, Journal, Contra, DebitNote, CreditNote };

inline constexpr VoucherKindId kVoucherKinds[] = {
    VoucherKindId::Payment, VoucherKindId::Receipt,   VoucherKindId::Journal,
    VoucherKindId::Contra,  VoucherKindId::DebitNote, VoucherKindId::CreditNote};

// Which bills a saved line pays: none, the purchase bills of a debit line's account (payment)
// or the sale bills of the receipt's party.
enum class Settles { Nothing, PurchaseBillsOfDebitAccount, SaleBillsOfParty };

// How a saved voucher's lines are posted.
enum class LinePostings {
    // A row a line; the credit rows describe the bills and narrations of the lines up to them,
    // against the accounts up to them (the payment).
    BillsSoFar,
    // A row a line: its reference and narration, against the first account of the other side
    // (journal, contra).
    Referenced,
    // Two rows a line, the party's and the payment-mode account's (receipt, notes).
    AgainstPayMode,
};

// What a D/C line's VOUCHER / BILL NO cell keeps: the text as typed, or the number of the bill
// it pays, stored as 0 for none and shown so on a line read back (the payment).
enum class ReferenceForm { Text, BillNumber };

// Which accounts the D/C grid's pick list offers (voucher_grid_source.h).
enum class AccountList {
    None,  // no accounts: the grid lists payment types (receipt, notes)
    // The paying side cash and bank, the paid side by the setting SD_V_PAY_YN (the payment).
    BySetting,
    AllButCash,   // every account but the cash in hand (journal)
    CashAndBank,  // only cash and bank accounts, in the order they were stored (contra)
};

// What Esc in a pick box of the party panel, answered No, leaves: the list shown again (its
// search takes the key), or hidden as Esc left it.
enum class ListAfterQuitNo { ShownAgain, LeftHidden };

// Where the focus goes after Esc in the party list answered No: the grid's first cell (the
// receipt, the debit note), or back to the party box (the credit note).
enum class PartyListQuitNo { Grid, PartyBox };

// What the party box's loss of the focus does: lists the balance and the bills of whatever the
// box holds, its own list taking the focus included (the receipt), or only whitens the box, the
// bills waiting for a party to be taken (the notes).
enum class PartyBoxLeft { ShowsDues, OnlyWhitens };

// What a party the account master hands back (F3) fills beside the name and address boxes: the
// balance and the bills of the party (the receipt), or nothing, the balance and bills left as
// they stood until Enter takes the party (the notes).
enum class PartyHandBack { ShowsDues, NamesOnly };

// What Enter in the party box does when neither the highlighted entry nor the typed name is an
// account: nothing (the receipt), or it goes on to the grid's first cell (the notes).
enum class PartyMiss { StaysInBox, GoesToGrid };

// A party found under its typed name, not under the highlighted entry: taken with the list
// hidden (the receipt), or its name added at the end of the list, which stays shown (the debit
// note) or is hidden as the grid takes the focus (the credit note).
enum class TypedNameParty { ListHidden, AddedListShown, AddedListHidden };

// Which of a party voucher's two rows a line the party's is: the credit (receipt, credit note)
// or the debit (debit note); the payment mode's is the other.
enum class PartySide { Credited, Debited };

// The postings' narration of a party voucher: the bank, "  CHQ. ", the cheque number and the
// bank date (the receipt), or the three note lines joined by single blanks (the notes).
enum class PartyNarration { BankAndCheque, NoteLines };

// A party voucher's net amount: the line total itself (the receipt), or in whole rupees (notes).
enum class NetAmount { LineTotal, WholeRupees };

// The order a recalled party voucher's lines come in: as they were typed, or by the bills they
// name (the receipt).
enum class RecallOrder { AsTyped, ByBill };

// How the "INVALID SL.NO" message joins its text and the row's number.
enum class SerialMessage { TextThenNumber, NumberThenText };

// What a saved voucher prints.
enum class VoucherPrint {
    Trail,           // the text printout (TRAIL.txt) in the text viewer (payment, journal, contra)
    ReceiptPreview,  // the receipt's layout, always in the preview
    NoteToPrinter,   // the note's layout, straight to the printer whatever the preview setting
};

// What SAVE does with a recalled cancelled voucher: refuses it with the recall's notice, or
// stores its lines afresh, no longer marked cancelled (the contra; its zero amounts post
// nothing).
enum class CancelledSave { Refused, Revived };

// The text printout's heading and how its columns are sized.
struct TrailTitles {
    const char* title;
    const char* numberLabel;  // before the voucher's number
    bool sizedByNarration;
    bool narrationHeadingCut;
    bool referenceHeadingCut;
    bool textCellsCut;  // a line's reference and narration cut to their columns
};

// What differs between the accounting vouchers and the two notes. One row of values per kind; the
// document, totals, postings and store read these values and never ask which kind it is,
// except where a kind's stored rows have their own columns.
struct VoucherKind {
    VoucherKindId id;
    // What a ledger or register row that leads back to one of its vouchers calls it.
    books::DocumentKind document;
    const char* lineTable;     // year table of the lines, number in BILL_NO, ordered by dsl
    const char* headerTable;   // year table of the header row; empty when lines only
    const char* cancelColumn;  // where the lines carry "CANCEL"
    books::LedgerKey ledgerKey;
    const char* etype;

    AccountList accounts;
    // Lines of one side against a payment-mode account of the header (receipt, notes): the
    // totals need not balance, each line posts twice.
    bool againstPayMode;
    // The groups the payment-mode account must belong to; empty: any account of the year.
    QStringList payModeGroups;
    // The payment-mode box's text as the window opens; never an account to post to.
    QString payModeOpening;
    // How a recalled voucher's amount box shows the payment: the debit note writes it as its grid
    // does, ".00" on every amount (1,50,000.00); the others drop it from one lakh up.
    format::GroupedForm recalledPayment;
    // Esc answered No in the party box, and in the payment-mode box.
    ListAfterQuitNo partyListAfterQuitNo;
    ListAfterQuitNo payModeListAfterQuitNo;
    PartyListQuitNo partyListQuitNo;
    PartyBoxLeft partyBoxLeft;
    PartyHandBack partyHandBack;
    PartyMiss partyMiss;
    TypedNameParty typedNameParty;
    PartySide partySide;
    PartyNarration narration;
    NetAmount net;
    // A line needs a bill number above 0 as well as an amount; rows with nothing typed in them
    // after the last line are no lines.
    bool linesNeedBill;
    // The party's bills with dues shown beside the grid.
    std::optional<books::BillBook> partyBills;
    // A recalled voucher shows its party's balance and bills (receipt); a recalled note lists
    // them only once a party is taken.
    bool recallShowsPartyBills;
    // The party line table's columns that differ: the fifteenth (the course, or the note's
    // class or code) and the bill a line is against, and whether the lines keep a mobile number.
    const char* courseColumn;
    const char* billColumn;
    bool keepsMobile;
    // The D/C line table's column of the seventh cell, the clearing date; nullptr where that
    // cell is the account's group and is not stored (the journal).
    const char* seventhColumn;
    ReferenceForm reference;
    LinePostings postings;
    // The amount received must be the line total in whole rupees: the party is credited with
    // the lines, and the printed receipt says the amount received.
    bool receivedIsLineTotal;
    // The date must lie in the working year: its box refuses another when it is left, and the
    // save refuses it too (payment, journal, contra); the others save any date as typed.
    bool dateInWorkingYear;

    Settles settles;
    RecallOrder recallOrder;
    // The bills shown for reference while a line's account is entered, by the line's side.
    std::optional<books::BillBook> debitBills;
    std::optional<books::BillBook> creditBills;

    // Empty reference or narration cells take the value of the closest saved line above.
    bool carriesNarration;
    bool carriesReference;

    // The user type that may delete or cancel; empty when every user may.
    const char* deleteType;
    const char* cancelType;
    CancelledSave cancelledSave;

    // What a failed save's message begins with, the driver's text following it.
    QString saveFailed;
    // Over the reason, when a stored voucher cannot be read: nothing of it is shown.
    QString unreadable;

    SerialMessage invalidSerial;
    VoucherPrint print;
    // The save's print puts down the entry windows' print hand-shake (another window's save may
    // leave it up); the save starts the next voucher itself, so nothing is cleared twice.
    bool printTakesHandShake;
    TrailTitles trail;

    // Texts: the recall's notice after the number and one blank, the questions and the
    // confirmations of the window.
    QString cancelledNotice;
    QString printQuestion;
    QString saveQuestion;  // empty when the save asks nothing
    QString deleteQuestion;
    QString deletedText;
    QString cancelQuestion;  // empty when the cancel asks nothing
    QString cancelledText;

    books::PostingOwner owner(qint64 number) const
    {
        return {ledgerKey, number, QString::fromLatin1(etype)};
    }
};

const VoucherKind& voucherKind(VoucherKindId id);

// The groups of the accounts money is kept in.
using masters::kBankGroup;
using masters::kCashGroup;

}  // namespace lekha::vouchers
