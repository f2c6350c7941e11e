#pragma once

#include "engine/db/books.h"
#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/entry/fee_bill.h"
#include "engine/entry/recall_stamp.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace lekha::entry {

inline constexpr const char* kNoFeeLine = "NO LINE TO SAVE";
// Followed by the number the fee bill took when its own was taken meanwhile.
inline constexpr const char* kFeeSavedAsNumber =
    "THE FEE BILL NO WAS TAKEN MEANWHILE, SAVED AS FEE BILL NO ";
// The accounts a fee bill's discount and fine go to; the rupee rounding goes to the round-off
// account, so a fee bill's postings always balance.
// Each is opened in its group by the first save that posts to it.
inline constexpr const char* kFeeDiscountAccount = "DISCOUNT";
inline constexpr const char* kFeeFineAccount = "FINE";
inline constexpr const char* kFeeDiscountGroup = "Expence(Indirect)";
inline constexpr const char* kFeeFineGroup = "Income(Indirect)";
// Each fee head posts to an account of its name; one the year has not got yet is opened in
// this group by the save.
inline constexpr const char* kFeeIncomeGroup = "Income(Revenue)";
inline constexpr const char* kFeePayModeNotCashOrBank =
    "THE PAYMENT MODE MUST BE A CASH OR BANK ACCOUNT";
// Followed by the name.
inline constexpr const char* kFeeNameNotAccount = "NO ACCOUNT OF THIS NAME: ";
inline constexpr const char* kFeeBillNotFound = "FEE BILL NO NOT FOUND";
inline constexpr const char* kFeeBillDeleted = "FEE BILL DELETED";
// Over the reason, when a stored fee bill cannot be read: nothing of it is shown.
inline constexpr const char* kFeeBillUnreadable = "THE FEE BILL COULD NOT BE READ";

// A school fee bill as the window holds it.
struct FeeBill {
    qint64 number = 0;    // BILL_NO of NFEE and FEESALE, FEE_BILL of its postings
    bool stored = false;  // recalled: saving replaces what is stored under its number
    // The stamp of the stored rows it was read from (recall_stamp.h): its save stores nothing
    // over rows another window or counter changed since.
    RecallStamp recalledStamp;
    QDate date;
    QString name;    // the student or party debited with the dues
    QString adno;    // the student's admission number, ADNO of the lines
    QString course;  // the course the heads came from, D_COURSE of the lines
    std::vector<FeeLine> lines;
    double discountPercent = 0;
    double fine = 0;
    QString chequeNo;
    QString payMode;  // the account the payment was received in
    double payment = 0;
    // The bank of a cheque or draft and its date, as typed; read back a single blank when none
    // was stored.
    QString bank;
    QString bankDate;

    FeeFigures figures() const;
    // What a save would store of it is the other's, whatever number either names.
    bool sameEntries(const FeeBill& other) const;
};

struct [[nodiscard]] FeeSaveResult {
    bool saved = false;
    QString message;    // why nothing was saved, or what to tell after the commit
    qint64 number = 0;  // the number saved under
    RecallStamp stamp;  // of the rows saved
};

// The fee bills of the working year: lines in NFEE, the header in FEESALE and the postings in
// LEDGER, tied to the bill by FEE_BILL alone (every other posting carries 0 there).
class FeeBillStore {
public:
    explicit FeeBillStore(const db::Books& books);

    // The highest fee bill number plus one (1 for the first); the failure when it cannot be read.
    db::Result<qint64> nextNumber();

    // One transaction: the bill's old lines, header and postings go and the lines that charge
    // something, the header and balanced postings are written. A new bill whose number was
    // taken meanwhile takes the next free one and says so. Refuses a bill without a line that
    // charges something, an invalid number or date, a payment whose mode is not a cash or bank
    // account of the year, a name that is no account of the year and a fee line without a fee
    // name; a fee name the year has no account of gets one in kFeeIncomeGroup; a recalled bill
    // whose rows were changed or deleted since its recall (its stamp). A refusal or a failure
    // changes nothing stored.
    FeeSaveResult save(const FeeBill& bill, const QTime& time = QTime::currentTime());

    // One transaction: the bill's lines, header and postings go. Refused for a user who may not
    // delete documents, and for a number with nothing stored.
    FeeSaveResult remove(qint64 number, const QString& userType);

    // The stored bill (stored = true); none when nothing is stored under the number. A bill that
    // cannot be read fails whole, kFeeBillUnreadable over why.
    db::Result<std::optional<FeeBill>> load(qint64 number);

    // The stamp of the bill's stored rows (lines, header, postings); none when nothing is stored.
    db::Result<RecallStamp> stamp(qint64 number);

private:
    db::Result<bool> stored(qint64 number);

    db::Books m_books;
};

}  // namespace lekha::entry
