#pragma once

#include "engine/books/bills.h"
#include "engine/books/ledger.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::vouchers {

enum class VoucherKindId { Payment, Receipt, Journal, Contra };

// Which bills a saved line pays: none, the purchase bills of a debit line's account (payment)
// or the sale bills of the receipt's party.
enum class Settles { Nothing, PurchaseBillsOfDebitAccount, SaleBillsOfParty };

// What differs between the four accounting vouchers. One row of values per kind; the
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
    // Lines of one side against a payment-mode account of the header (receipt): the totals
    // need not balance, each line posts twice.
    bool againstPayMode = false;
    // The year's date range is checked on saving.
    bool checksYear = true;

    Settles settles = Settles::Nothing;
    // The bills shown for reference while a line's account is entered, by the line's side.
    std::optional<books::BillBook> debitBills;
    std::optional<books::BillBook> creditBills;

    // Empty reference or narration cells take the value of the closest saved line above.
    bool carriesNarration = false;
    bool carriesReference = false;

    // The user type that may delete or cancel; empty when every user may.
    const char* deleteType = "";
    const char* cancelType = "";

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
inline constexpr char kCashGroup[] = "Cash in Hands";
inline constexpr char kBankGroup[] = "Bank Accounts";

}  // namespace lekha::vouchers
