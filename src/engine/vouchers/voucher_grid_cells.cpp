#include "engine/vouchers/voucher_grid_cells.h"

#include "engine/base/format.h"
#include "engine/base/money.h"

namespace lekha::vouchers {

namespace {

VoucherGridLayout sideGrid(const char* reference, const char* seventh)
{
    VoucherGridLayout l;
    l.headings = {QStringLiteral("SL"),           QStringLiteral("D/C"),
                  QStringLiteral("ACCOUNT"),      QStringLiteral("DEBIT (Rs.)"),
                  QStringLiteral("CREDIT (Rs.)"), QString::fromLatin1(reference),
                  QStringLiteral("NARRATION"),    QString::fromLatin1(seventh)};
    l.widths = {500, 500, 4000, 1500, 1500, 2300, 5000, 1900};
    l.recallCursorCol = col::kSeventh;
    return l;
}

VoucherGridLayout paymentGrid()
{
    VoucherGridLayout l = sideGrid("VOUCHER / BILL NO", "CLEARING DT.");
    l.listGroupColumn = true;
    l.declinedEscape = DeclinedEscape::OpensEditor;
    l.afterAmount = AfterAmount::DebitBelowFirstCredit;
    l.gridSearchFrom = 1;
    return l;
}

VoucherGridLayout journalGrid()
{
    VoucherGridLayout l = sideGrid("VOUCHER / BILL NO", "A/C GROUP");
    l.groupColumn = true;
    l.gstinNarration = true;
    l.recallCursorCol = col::kNarration;
    return l;
}

VoucherGridLayout contraGrid()
{
    VoucherGridLayout l = sideGrid("VOUCHER NO", "CLEARING DT.");
    l.widths = {500, 500, 4000, 1300, 1300, 0, 6000, 1900};
    l.saveOffer = SaveOffer::AtLineEnd;
    l.afterAmount = AfterAmount::DebitBelowFirstCreditAccount;
    l.lastWalkedCol = col::kSeventh;
    l.lineEndText = LineEndText::LeadingBlank;
    return l;
}

VoucherGridLayout receiptGrid(masters::ProductCallerId product = masters::ProductCallerId::Receipt)
{
    VoucherGridLayout l;
    l.headings = {QStringLiteral("SL"), QStringLiteral("DESCRIPTION"), QStringLiteral("AMOUNT"),
                  QStringLiteral("BILL NO")};
    l.widths = {500, 6000, 1500, 0};
    l.sideColumn = false;
    l.accountCaller = masters::AccountCaller::Receipt;
    l.productCaller = product;
    l.editorEscape = EditorEscape::HidesList;
    return l;
}

VoucherGridLayout noteGrid(masters::ProductCallerId product)
{
    VoucherGridLayout l = receiptGrid(product);
    l.headings[0] = QString();  // the row numbers stand without a heading
    l.containsSearch = true;
    l.notFoundMovesOn = true;
    l.typeTakesWorkingAmount = true;
    l.editorEscape = EditorEscape::KeepsEditing;
    return l;
}

VoucherGridLayout creditNoteGrid()
{
    VoucherGridLayout l = noteGrid(masters::ProductCallerId::CreditNote);
    l.deleteWritesNumbers = true;
    l.editorEscape = EditorEscape::HidesList;
    l.clearingWalksRows = true;
    return l;
}

QString amountCell(const VoucherLine& line, double amount, const QString& typed)
{
    if (!typed.isEmpty())
        return typed;
    return amount == 0 && !line.zeroShown ? QString() : money::plainText(amount);
}

}  // namespace

const VoucherGridLayout& voucherGridLayout(VoucherKindId kind)
{
    static const VoucherGridLayout layouts[] = {
        paymentGrid(),
        receiptGrid(),
        journalGrid(),
        contraGrid(),
        noteGrid(masters::ProductCallerId::DebitNote),
        creditNoteGrid(),
    };
    return layouts[int(kind)];
}

QString voucherCellText(const Voucher& voucher, int row, int col)
{
    if (row < 1 || row > int(voucher.lines.size()))
        return {};
    const VoucherLine& line = voucher.lines[size_t(row - 1)];
    const VoucherGridLayout& layout = voucherGridLayout(voucher.kind);
    if (!layout.sideColumn) {
        switch (col) {
            case col::kDescription:
                return line.narration;
            case col::kAmount:
                if (layout.deleteWritesNumbers && line.zeroShown)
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
            return line.creditZeroShown ? QStringLiteral("0")
                                        : amountCell(line, line.credit, line.creditTyped);
        case col::kReference:
            // A line without a bill is stored as bill 0.
            return line.zeroShown &&
                           voucherKind(voucher.kind).reference == ReferenceForm::BillNumber &&
                           line.reference.isEmpty()
                       ? QStringLiteral("0")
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
