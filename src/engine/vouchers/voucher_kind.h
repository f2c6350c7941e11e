#pragma once

#include "engine/books/bills.h"
#include "engine/books/ledger.h"
#include "engine/masters/account.h"
#include "engine/shell/format.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::vouchers {

enum class VoucherKindId { Payment, Receipt, Journal, Contra, DebitNote, CreditNote };

// Which bills a saved line pays: none, the purchase bills of a debit line's account (payment)
// or the sale bills of the receipt's party.
enum class Settles { Nothing, PurchaseBillsOfDebitAccount, SaleBillsOfParty };

// What differs between the accounting vouchers and the two notes. One row of values per kind; the
// document, totals, postings and store read these values and never ask which kind it is,
// except where a kind's stored rows have their own columns.
struct VoucherKind {
    VoucherKindId id = VoucherKindId::Payment;
    const char* lineTable = "";     // year table of the lines, number in BILL_NO, ordered by dsl
    const char* headerTable = "";   // year table of the header row; empty when lines only
    const char* cancelColumn = "";  // where the lines carry "CANCEL"
    books::LedgerKey ledgerKey = books::LedgerKey::Payment;
    const char* etype = "";

    // The account groups each side's pick list offers; empty when any account.
    QStringList debitGroups;
    QStringList creditGroups;
    // Every line must be a cash or a bank account (checked on saving).
    bool cashOrBankOnly = false;
    // Lines of one side against a payment-mode account of the header (receipt, notes): the
    // totals need not balance, each line posts twice.
    bool againstPayMode = false;
    // The groups the payment-mode account must belong to; empty: any account of the year.
    QStringList payModeGroups;
    // What the payment-mode box shows before anything is picked; never an account to post to.
    QString payModePlaceholder;
    // How a recalled voucher's amount box shows the payment: the debit note writes it as its grid
    // does, ".00" on every amount (1,50,000.00); the others drop it from one lakh up.
    format::GroupedForm recalledPayment = format::GroupedForm::Payment;
    // Esc in the party box answered No shows the party list again (its search takes the key);
    // the credit note leaves it hidden.
    bool partyListAfterQuitNo = true;
    // Esc in the payment-mode box answered No shows the payment-mode list again (the receipt's
    // search takes the key); the notes do nothing more, a list Esc hid staying hidden.
    bool payModeListAfterQuitNo = true;
    // The party's line of the two is the debit (debit note); else the payment mode's.
    bool partyDebited = false;
    // The postings' narration is the three note lines; else the bank and cheque line.
    bool noteLinesNarration = false;
    // The net amount is the line total in whole rupees (notes); else the line total itself.
    bool netInRupees = false;
    // A line needs a bill number above 0 as well as an amount; rows with nothing typed in them
    // are no lines.
    bool linesNeedBill = false;
    // The party's bills with dues shown beside the grid.
    std::optional<books::BillBook> partyBills;
    // A recalled voucher shows its party's balance and bills (receipt); a recalled note lists
    // them only once a party is taken.
    bool recallShowsPartyBills = true;
    // The party line table's columns that differ: the fifteenth (the course, or the note's
    // class or code) and the bill a line is against, and whether the lines keep a mobile number.
    const char* courseColumn = "";
    const char* billColumn = "";
    bool keepsMobile = false;
    // The year's date range is checked on saving.
    bool checksYear = true;
    // The amount received must be the line total in whole rupees: the party is credited with
    // the lines, and the printed receipt says the amount received.
    bool receivedIsLineTotal = false;

    Settles settles = Settles::Nothing;
    // A recalled voucher's lines come in the order of the bills they name (receipt); else as
    // they were typed.
    bool recallsByBill = false;
    // The bills shown for reference while a line's account is entered, by the line's side.
    std::optional<books::BillBook> debitBills;
    std::optional<books::BillBook> creditBills;

    // Empty reference or narration cells take the value of the closest saved line above.
    bool carriesNarration = false;
    bool carriesReference = false;

    // The user type that may delete or cancel; empty when every user may.
    const char* deleteType = "";
    const char* cancelType = "";

    // What a failed save's message begins with, the driver's text following it.
    QString saveFailed = QStringLiteral("VOUCHER NOT SAVED: ");
    // Over the reason, when a stored voucher cannot be read: nothing of it is shown.
    QString unreadable = QStringLiteral("THE VOUCHER COULD NOT BE READ");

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
