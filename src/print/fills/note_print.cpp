/*
 * Builds the printout of a debit or credit note in two passes: first the record set, one row per
 * voucher line plus padding, then the captions from the receipt header and the figures
 * receiptFigures works out. Nothing is written back to the note.
 */
#include "print/fills/note_print.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/vouchers/voucher_totals.h"

namespace lekha::print {

NotePrint fillNote(const vouchers::Voucher& note, const NumberWords& words)
{
    NotePrint print{LayoutInstance::open(QStringLiteral("RPTZORPR"), nullptr), RecordSet()};
    RecordSet& r = print.records;
    // The amounts print as the grid showed them (Indian grouping), not through the threes mask.
    for (const char* name : {"SL", "ICODE", "ITEM", "QTY", "RATE", "AMOUNT"})
        r.addField(QString::fromLatin1(name), RecordSet::FieldKind::Code);
    int sl = 0;
    // Three lines give serials 1 to 3 and eleven blank rows after them. Sixteen lines give sixteen
    // rows, as the padding only adds and nothing is cut.
    for (const vouchers::VoucherLine& line : note.lines) {
        const int row = r.addRow();
        r.set(row, QStringLiteral("SL"), QString::number(++sl));
        r.set(row, QStringLiteral("ITEM"), line.narration);
        // A line without a credit leaves its amount cell unset, so no zero prints.
        if (line.credit != 0)
            r.set(row, QStringLiteral("AMOUNT"), format::amountText(line.credit));
    }
    // Blank rows keep the foot at the same place on a short note; they carry no serial.
    while (r.rowCount() < kNotePrintRows)
        r.addRow();

    const vouchers::ReceiptHeader& h = note.receipt;
    const vouchers::ReceiptFigures f = vouchers::receiptFigures(note);
    LayoutInstance& l = print.layout;
    l.setVisible(QStringLiteral("LBLBI"), false);
    l.setCaption(QStringLiteral("LBLADNO"), QString());
    l.setCaption(QStringLiteral("LBLkot"), QString::number(note.number));
    l.setCaption(QStringLiteral("LBLDt"), note.date.toString(QStringLiteral("dd/MM/yyyy")));
    l.setCaption(QStringLiteral("LBLN"), h.party);
    l.setCaption(QStringLiteral("LBLFN"), h.address1);
    l.setCaption(QStringLiteral("LBLAD1"), h.address2);
    l.setCaption(QStringLiteral("LBLAD3"), h.address3);
    l.setCaption(QStringLiteral("LBLTOt"), format::threesMaskText(f.gross));
    // The cast drops any fraction: if money::rupees gives 1250.75, the words spell 1250.
    l.setCaption(QStringLiteral("LBLnump"),
                 rupeesOnly(amountWords(qint64(money::rupees(f.net)), words)));
    l.setCaption(QStringLiteral("LBLCHQDD"), h.chequeNo);
    l.setCaption(QStringLiteral("LBLPAYMOD"), h.payMode);
    l.setCaption(QStringLiteral("LBLBANK"), h.bank);
    l.setCaption(QStringLiteral("LBLBKDT"), h.bankDate);
    // A payment of zero or less, or one that groupedAmountText has no text for, clears the label.
    l.setCaption(
        QStringLiteral("LBLPAYMENT"),
        f.payment > 0
            ? format::groupedAmountText(f.payment, format::GroupedForm::Payment).value_or(QString())
            : QString());
    return print;
}

}  // namespace lekha::print
