#include "engine/vouchers/voucher_totals.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/document.h"

namespace lekha::vouchers {

namespace {

bool lineIsWhole(const VoucherKind& kind, const VoucherLine& line)
{
    if (!kind.againstPayMode && format::trimBlanks(line.account).isEmpty())
        return false;
    if (!money::isAmount(line.debit) || !money::isAmount(line.credit))
        return false;
    if (kind.linesNeedBill && line.billNumber() <= 0)
        return false;
    const qint64 d = money::paise(line.debit);
    const qint64 c = money::paise(line.credit);
    if (d < 0 || c < 0 || (d > 0 && c > 0))
        return false;
    // A D/C line with no amount is stored and posts nothing; a note's line, and a receipt's line
    // with its bill, is stored at 0.
    if (d == 0 && c == 0)
        return !kind.againstPayMode || kind.linesNeedBill || line.billNumber() > 0;
    if (line.isDebit())
        return d > 0;
    if (line.isCredit())
        return c > 0;
    // Without its D/C mark a line posts on the side of its amount.
    return !kind.againstPayMode && format::trimBlanks(line.side).isEmpty();
}

}  // namespace

VoucherTotals voucherTotals(const Voucher& voucher)
{
    VoucherTotals t;
    for (const VoucherLine& line : voucher.lines) {
        const qint64 d = money::paise(line.debit);
        const qint64 c = money::paise(line.credit);
        if (d > 0) {
            t.debitPaise += d;
            if (t.firstDebitAccount.isEmpty())
                t.firstDebitAccount = line.account;
        }
        if (c > 0) {
            t.creditPaise += c;
            if (t.firstCreditAccount.isEmpty()) {
                t.firstCreditAccount = line.account;
                t.firstCreditNarration = line.narration;
            }
        }
    }
    return t;
}

ReceiptFigures receiptFigures(const Voucher& voucher)
{
    ReceiptFigures f;
    f.gross = voucherTotals(voucher).credit();
    const double percent = voucher.receipt.discountPercent;
    f.discount = percent > 0 ? money::r2(f.gross * percent / 100) : 0;
    const double base = money::r2(f.gross - f.discount);
    f.tax = voucher.receipt.taxAmount;
    // A note's net adds the tax amount to the whole rupees of the base, with a tenth of a rupee
    // before it is made whole again: a stored note's net was figured so.
    f.net = voucherKind(voucher.kind).net == NetAmount::WholeRupees
                ? money::rupees(money::rupees(base) + f.tax + 0.1)
                : money::r2(base + f.tax);
    f.payment = voucher.receipt.received.value_or(money::rupees(f.net));
    f.dues = money::rupees(f.net) - f.payment;
    return f;
}

QString lineNotComplete(int row)
{
    return QStringLiteral("ROW %1: LINE NOT COMPLETE").arg(row);
}

QString lineOnBothSides(int row)
{
    return QStringLiteral("ROW %1: ENTER EITHER A DEBIT OR A CREDIT ON A LINE, NOT BOTH").arg(row);
}

QString dateOutsideYear(const QDate& yearStart, const QDate& yearEnd)
{
    const QString form = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("YOUR DATE MUST BE >") + yearStart.toString(form) +
           QStringLiteral(" AND  < ") + yearEnd.toString(form);
}

QString cancelledNotice(const VoucherKind& kind, qint64 number)
{
    return QString::number(number) + u' ' + kind.cancelledNotice;
}

QString checkVoucher(const Voucher& voucher, const QDate& yearStart, const QDate& yearEnd)
{
    const VoucherKind& kind = voucherKind(voucher.kind);
    if (!entry::validNumber(voucher.number))
        return QString::fromLatin1(kNumberNotCorrect);
    if (!voucher.date.isValid())
        return QString::fromLatin1(kDateNotCorrect);
    if (kind.dateInWorkingYear && yearStart.isValid() && yearEnd.isValid() &&
        (voucher.date < yearStart || voucher.date > yearEnd))
        return dateOutsideYear(yearStart, yearEnd);
    if (voucher.state == VoucherState::Cancelled && kind.cancelledSave == CancelledSave::Refused)
        return cancelledNotice(kind, voucher.number);
    int lines = 0;
    int firstWithoutAmount = 0;  // a note's: the lines with amounts come before it
    // Empty rows after the last line are no lines; an empty row with a line below it is a gap
    // the save refuses at that row, as a line typed there would otherwise be stored under
    // another serial.
    int typedRows = int(voucher.lines.size());
    while (typedRows > 0 && voucher.lines[size_t(typedRows - 1)].isBlank())
        --typedRows;
    for (int i = 0; i < int(voucher.lines.size()); ++i) {
        const VoucherLine& line = voucher.lines[i];
        if (kind.linesNeedBill && i >= typedRows)
            continue;
        if (money::paise(line.debit) > 0 && money::paise(line.credit) > 0)
            return lineOnBothSides(i + 1);
        if (!lineIsWhole(kind, line))
            return lineNotComplete(i + 1);
        if (kind.linesNeedBill && money::paise(line.credit) == 0 && firstWithoutAmount == 0)
            firstWithoutAmount = i + 1;
        else if (kind.linesNeedBill && money::paise(line.credit) > 0 && firstWithoutAmount > 0)
            return lineNotComplete(firstWithoutAmount);
        ++lines;
    }
    if (lines == 0)
        return QString::fromLatin1(kNoLine);
    if (!kind.againstPayMode && !voucherTotals(voucher).balanced())
        return QString::fromLatin1(kTotalsDiffer);
    const std::optional<double>& received = voucher.receipt.received;
    if (kind.receivedIsLineTotal && received &&
        money::paise(*received) != money::paise(money::rupees(voucherTotals(voucher).credit())))
        return QString::fromLatin1(kReceivedNotLineTotal);
    return {};
}

}  // namespace lekha::vouchers
