/*
 * Gathers a fee bill or a document into one flat receipt record, then pours that record into the
 * RPTZORP layout and a record set of detail rows. feeReceiptOf and receiptSlipOf only build the
 * FeeReceipt, and fillFeeReceipt does the printing from it. receiptStylePrint joins both steps: it
 * adjusts the slip before the fill and afterwards overwrites some of the captions the fill wrote,
 * so that order matters.
 */
#include "print/fills/fee_receipt_print.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/entry/totals.h"
#include "print/fills/bill_print.h"
#include "print/fills/invoice_style.h"
#include "print/fills/invoice_texts.h"

namespace lekha::print {

FeeReceiptPrint fillFeeReceipt(const FeeReceipt& receipt, const NumberWords& words)
{
    FeeReceiptPrint print{LayoutInstance::open(QStringLiteral("RPTZORP"), nullptr), RecordSet()};
    RecordSet& r = print.records;
    for (const char* name : {"SL", "ICODE", "ITEM", "QTY", "RATE", "AMOUNT"})
        r.addField(QString::fromLatin1(name));
    int serial = 0;
    for (const FeeReceipt::Line& line : receipt.lines) {
        const int row = r.addRow();
        r.set(row, QStringLiteral("SL"), ++serial);
        r.set(row, QStringLiteral("ITEM"), line.item);
        r.set(row, QStringLiteral("QTY"), line.qty);
        r.set(row, QStringLiteral("RATE"), line.rate);
        r.set(row, QStringLiteral("AMOUNT"), line.amount);
    }
    // A positive row count is a minimum: 3 lines with rows 15 get 12 blank rows, while 16 lines
    // get none and keep all 16. Otherwise 13 blanks follow however many lines there are, so 3
    // lines make 16 rows.
    if (receipt.rows > 0) {
        while (r.rowCount() < receipt.rows)
            r.addRow();
    } else {
        for (int i = 0; i < kFeeReceiptBlankRows; ++i)
            r.addRow();
        // The serial the window writes into the record set's current row: the last one added.
        r.set(r.rowCount() - 1, QStringLiteral("SL"), 1);
    }

    LayoutInstance& l = print.layout;
    l.setCaption(QStringLiteral("lblkot"), receipt.number);
    l.setCaption(QStringLiteral("lbldt"), receipt.date);
    l.setCaption(QStringLiteral("lbLN"), receipt.name);
    l.setCaption(QStringLiteral("LBLFN"), receipt.address1);
    l.setCaption(QStringLiteral("lblad1"), receipt.address2);
    l.setCaption(QStringLiteral("lbltot"), format::threesMaskText(receipt.total));
    // money::rupees rounds the net before the cast to qint64, which by itself would just cut the
    // paise off.
    l.setCaption(QStringLiteral("lblnump"),
                 rupeesOnly(amountWords(qint64(money::rupees(receipt.net)), words)));
    l.setCaption(QStringLiteral("lblchqdd"), receipt.chequeNo);
    l.setCaption(QStringLiteral("lblpaymod"), receipt.payMode);
    l.setCaption(QStringLiteral("LBLBANK"), receipt.bank);
    l.setCaption(QStringLiteral("LBLBKDT"), receipt.bankDate);
    l.setCaption(QStringLiteral("lblpayment"), receipt.payment <= 0 ? QString()
                                               : receipt.plainPayment
                                                   ? money::plainText(receipt.payment)
                                                   : format::threesMaskText(receipt.payment));
    return print;
}

// The total, net and payment come from one call of figures(), not from adding up the receipt's
// lines here. Address, rows and plainPayment keep their defaults, so the fill adds its fixed block
// of blank rows and masks the payment.
FeeReceipt feeReceiptOf(const entry::FeeBill& bill)
{
    const entry::FeeFigures f = bill.figures();
    FeeReceipt r;
    r.number = QString::number(bill.number);
    r.date = bill.date.toString(QStringLiteral("dd/MM/yyyy"));
    r.name = bill.name;
    r.payMode = bill.payMode;
    r.chequeNo = bill.chequeNo;
    r.bank = bill.bank;
    r.bankDate = bill.bankDate;
    r.total = f.total;
    r.net = f.net;
    r.payment = f.payment;
    // The braces below fill FeeReceipt::Line by position (item, qty, rate, amount), so a change in
    // the order of its fields would swap printed columns.
    for (const entry::FeeLine& line : bill.lines)
        r.lines.push_back({line.feeName, line.months, line.fee, line.total});
    return r;
}

FeeReceipt receiptSlipOf(const PrintInput& input)
{
    const entry::Document& doc = input.doc;
    FeeReceipt r;
    r.number = input.numberText();
    r.date = input.dateText();
    r.name = doc.party.name;
    r.address1 = doc.party.address[0];
    r.address2 = doc.party.address[1];
    r.payMode = doc.payment.PAY_NAR;
    r.bank = r.bankDate = QStringLiteral(" ");
    r.total = totalAfterTax(input);
    // Passed on as stored; fillFeeReceipt brings it to whole rupees when it makes the words.
    r.net = doc.totals.NETTOT;
    r.payment = doc.payment.PAY_TOT_VL;
    for (int i = 0; i < doc.lineCount(); ++i) {
        const entry::Line& line = doc.lines[i];
        r.lines.push_back({line.ITEM, line.QTY, line.PR_A_F_S, line.signedAmount()});
    }
    return r;
}

ShownTexts shownTexts(const entry::Document& doc)
{
    const double paid = doc.payment.PAY_TOT_VL;
    return {entry::summaryTexts(doc).lbltot, paid > 0 ? money::plainText(paid) : QString()};
}

FeeReceiptPrint receiptStylePrint(const PrintInput& input, const NumberWords& words)
{
    FeeReceipt slip = receiptSlipOf(input);
    // Replaces the single blanks receiptSlipOf put there.
    slip.bank = slip.bankDate = QString();
    if (invoiceStyle(*input.kind).receiptChequeBox)
        slip.chequeNo = input.doc.header.partyBill;
    // Must be set before the fill, which reads it to choose between padding up to a row count and
    // adding the fixed block.
    slip.rows = kSimpleSlipRows;
    FeeReceiptPrint p = fillFeeReceipt(slip, words);
    // The words its window writes, as on its bills: none below half a rupee.
    p.layout.setCaption(
        QStringLiteral("lblnump"),
        rupeesOnly(netWords(slip.net, words, nullptr, wordsLead(input)).value_or(QString())));
    // The serial the window writes into the line set's current row: the last one added.
    if (int(slip.lines.size()) < kSimpleSlipRows)
        p.records.set(p.records.rowCount() - 1, QStringLiteral("SL"), 1);
    const ShownTexts shown = input.shown.value_or(shownTexts(input.doc));
    p.layout.setCaption(QStringLiteral("lbltot"), shown.LBLTOT);
    // The parsed number only decides whether the payment prints; the label gets the text itself.
    p.layout.setCaption(QStringLiteral("lblpayment"),
                        shell::leadingNumber(shown.TXTPAYMENT) > 0 ? shown.TXTPAYMENT : QString());
    return p;
}

}  // namespace lekha::print
