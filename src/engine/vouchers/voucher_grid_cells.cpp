/*
 * Turns a voucher's lines into the text shown at a grid position, and answers two questions about
 * rows: whether one is started and what to say about a gap. Rows count from 1 while the lines
 * count from 0, so row 1 reads lines[0]. The kind's layout decides which field stands behind a
 * column. Nothing here changes the voucher.
 */
#include "engine/vouchers/voucher_grid_cells.h"

#include "engine/base/format.h"
#include "engine/base/money.h"

namespace lekha::vouchers {

namespace {

// Typed text wins over the value, so an amount keeps the form it was entered in until that text is
// cleared.
QString amountCell(const VoucherLine& line, double amount, const QString& typed)
{
    if (!typed.isEmpty())
        return typed;
    return amount == 0 && !line.zeroShown ? QString() : money::plainText(amount);
}

}  // namespace

QString voucherCellText(const Voucher& voucher, int row, int col)
{
    // Row 0 and rows below the last line are valid questions and give an empty text.
    if (row < 1 || row > int(voucher.lines.size()))
        return {};
    const VoucherLine& line = voucher.lines[size_t(row - 1)];
    const VoucherGridLayout& layout = voucherGridLayout(voucher.kind);
    // The layout has to be settled before the switch: column 2 is the account in the D/C grid but
    // the amount here.
    if (!layout.sideColumn) {
        switch (col) {
            case col::kDescription:
                return line.narration;
            case col::kAmount:
                if (layout.movedLines == MovedLines::AmountAndBillAsNumbers && line.zeroShown)
                    return money::plainText(line.credit);
                // The whole rupees grouped from 0 up to ten crore; any other amount as it is.
                if (line.credit == 0 && !line.creditZeroShown)
                    return {};
                return format::groupedAmountText(line.credit, format::GroupedForm::Grid)
                    .value_or(money::plainText(line.credit));
            case col::kBill:
                return line.reference;
            default:
                return {};
        }
    }
    switch (col) {
        case col::kSide:
            return line.side;
        case col::kAccount:
            return line.account;
        case col::kDebit:
            return amountCell(line, line.debit, line.debitTyped);
        case col::kCredit:
            // This flag is tested before the typed text, so the 0 shows whatever creditTyped
            // holds.
            return line.creditZeroShown ? QStringLiteral("0")
                                        : amountCell(line, line.credit, line.creditTyped);
        case col::kReference:
            return line.billZeroShown && line.reference.isEmpty() ? QStringLiteral("0")
                                                                  : line.reference;
        case col::kNarration:
            return line.narration;
        case col::kSeventh:
            return line.clearing;
        default:
            return {};
    }
}

bool rowStarted(const Voucher& voucher, int row)
{
    if (row < 1 || row > int(voucher.lines.size()))
        return false;
    const VoucherLine& line = voucher.lines[size_t(row - 1)];
    // The description of a grid without sides is kept in the line's narration.
    return !(voucherGridLayout(voucher.kind).sideColumn ? line.side : line.narration).isEmpty();
}

QString invalidSerial(VoucherKindId kind, int emptyRow)
{
    const QString number = QString::number(emptyRow - 1);
    const QString text = QStringLiteral("INVALID SL.NO");
    return voucherKind(kind).invalidSerial == SerialMessage::NumberThenText ? number + text
                                                                            : text + number;
}

}  // namespace lekha::vouchers
