/*
 * Holds the rules by which a voucher's typed cells are read: which side a line is on, which bill
 * it names, and what its empty cells take from above. linesAsSaved works on a copy, so the voucher
 * being edited keeps its gaps.
 */
#include "engine/vouchers/voucher.h"

#include "engine/base/format.h"
#include "engine/base/typed_number.h"

#include <cmath>

namespace lekha::vouchers {

bool VoucherLine::isDebit() const
{
    return format::trimBlanks(side).compare(u"D", Qt::CaseInsensitive) == 0;
}

bool VoucherLine::isCredit() const
{
    return format::trimBlanks(side).compare(u"C", Qt::CaseInsensitive) == 0;
}

bool VoucherLine::postsDebit() const
{
    // The amount decides only when the side is blank; with "C" or any other mark, a debit amount
    // does not make the line a debit.
    return isDebit() || (format::trimBlanks(side).isEmpty() && debit > 0);
}

qint64 VoucherLine::billNumber() const
{
    const double n = shell::leadingNumber(reference);
    // a bill number is whole and above 0; anything else names no bill
    if (!(n >= 1) || n > 9.0e15 || n != std::floor(n))
        return 0;
    return qint64(n);
}

bool VoucherLine::isBlank() const
{
    // Texts are not trimmed, so a single space makes the line not blank.
    return side.isEmpty() && account.isEmpty() && debit == 0 && credit == 0 &&
           reference.isEmpty() && narration.isEmpty() && clearing.isEmpty();
}

bool Voucher::addLine(const VoucherLine& line)
{
    if (int(lines.size()) >= kMaxVoucherLines)
        return false;
    lines.push_back(line);
    return true;
}

void Voucher::removeLine(int index)
{
    if (index < 0 || index >= int(lines.size()))
        return;
    lines.erase(lines.begin() + index);
}

std::vector<VoucherLine> linesAsSaved(const Voucher& voucher)
{
    const VoucherKind& kind = voucherKind(voucher.kind);
    std::vector<VoucherLine> lines = voucher.lines;
    QString reference;
    QString narration;
    for (VoucherLine& line : lines) {
        // References "15", "", "20", "" become 15, 15, 20, 20; empty cells above the first filled
        // one stay empty.
        if (kind.carriesReference) {
            if (format::trimBlanks(line.reference).isEmpty())
                line.reference = reference;
            else
                reference = line.reference;
        }
        if (kind.carriesNarration) {
            if (format::trimBlanks(line.narration).isEmpty())
                line.narration = narration;
            else
                narration = line.narration;
        }
    }
    return lines;
}

VoucherLine receiptLine(const QString& description, double amount, qint64 bill)
{
    VoucherLine line;
    line.side = QStringLiteral("C");
    line.credit = amount;
    line.narration = description;
    line.reference = bill > 0 ? QString::number(bill) : QString();
    return line;
}

}  // namespace lekha::vouchers
