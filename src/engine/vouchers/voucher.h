#pragma once

#include "engine/vouchers/voucher_kind.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lekha::vouchers {

inline constexpr int kMaxVoucherLines = 104;

// One line of a voucher: an account on one side with its amount. The receipt's and the notes'
// lines are all of side "C" with the line's amount in `credit`, for the header's party:
// `narration` holds the line's description (a payment type) and `reference` the bill it pays
// or is raised against.
struct VoucherLine {
    QString side;  // "D" or "C" as typed
    QString account;
    double debit = 0;
    double credit = 0;
    QString reference;  // VOUCHER / BILL NO: the bill paid (payment, receipt) or a free text
    QString narration;
    QString clearing;  // the seventh cell: a clearing date, or the group the pick list wrote
    // The D/C grid's amount cells as typed ("12abc" shows so and counts 12); empty: the cell is
    // written from the amount.
    QString debitTyped;
    QString creditTyped;
    // Read back from the data file, or moved up by an F7 that writes figures from their values
    // (VoucherGridLayout::movedLines): the D/C grid writes its amounts from their values, 0 as 0,
    // where a line being typed leaves those cells empty; so does the receipt-form grid of the
    // credit note, until the amount is typed again.
    bool zeroShown = false;
    // A payment's line read back without a bill: its VOUCHER / BILL NO shows the stored 0.
    bool billZeroShown = false;
    // A credit of 0 written, not left empty: the editor proposed it, the voucher balancing
    // without it (the cell shows "0"), or a note's payment type took a working amount of 0
    // ("0.00").
    bool creditZeroShown = false;

    bool isDebit() const;   // side "D", letter case ignored
    bool isCredit() const;  // side "C"
    // The side the line posts on is the debit: its "D", or without a mark an amount in its
    // debit column.
    bool postsDebit() const;
    // The bill number the reference names: its leading number, 0 when none.
    qint64 billNumber() const;
    // Nothing typed in any cell.
    bool isBlank() const;

    bool operator==(const VoucherLine&) const = default;
};

// The receipt's header: who paid, how, and what was received. The notes keep their party the
// same way, their three note lines in `bank`, `chequeNo` and `bankDate`, and the account of the
// counter-posting in `payMode`.
struct ReceiptHeader {
    QString party;  // the party's account, credited with every line
    QString address1;
    QString address2;
    QString address3;
    QString mobile;
    QString bank;
    QString chequeNo;
    QString bankDate;  // as typed
    QString payMode;   // the cash or bank account debited
    QString course;    // the name picked from TBL_P
    // The discount percent the header stores: the window never offers one, but a voucher
    // written before this program may carry it, and a resave keeps it. 0 unless above 0.
    double discountPercent = 0;
    // The tax amount the header stores, in rupees, added to the net: as the discount, only a
    // voucher written before this program carries one, and a resave keeps it.
    double taxAmount = 0;
    // The amount received in whole rupees as confirmed in the window; none: the net amount.
    std::optional<double> received;

    bool operator==(const ReceiptHeader&) const = default;
};

enum class VoucherState { New, Loaded, Cancelled };

struct Voucher {
    VoucherKindId kind = VoucherKindId::Payment;
    qint64 number = 0;
    QDate date;  // invalid when the date box holds no date
    std::vector<VoucherLine> lines;
    ReceiptHeader receipt;
    VoucherState state = VoucherState::New;
    // The stamp of the stored rows it was read from (entry/recall_stamp.h): its save stores
    // nothing over rows another window or counter changed since. None on a voucher never read.
    std::optional<QByteArray> recalledStamp;

    // Appends a line; false when the voucher has its 104 lines already.
    bool addLine(const VoucherLine& line);
    // Removes line `index` (0-based); the lines below move up whole, every cell with its line.
    void removeLine(int index);
    // The same lines and header typed: nothing of one is unsaved against the other.
    bool sameEntries(const Voucher& other) const
    {
        return lines == other.lines && receipt == other.receipt;
    }
};

// The lines as they are stored and posted: where the kind carries them, an empty reference or
// narration takes the one of the closest line above that has it.
std::vector<VoucherLine> linesAsSaved(const Voucher& voucher);

// The receipt's line: `amount` received on `bill` (0 for none) for `description`.
VoucherLine receiptLine(const QString& description, double amount, qint64 bill = 0);

}  // namespace lekha::vouchers
