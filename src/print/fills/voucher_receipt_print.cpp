/*
 * Fills the receipt layout with a single record of ready-made texts. The amount appears twice in
 * one field, as figures and as words, both taken from the same received figure so they cannot
 * disagree.
 */
#include "print/fills/voucher_receipt_print.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/vouchers/voucher_totals.h"

#include <iterator>

namespace lekha::print {

QString receiptPaymentLine(const vouchers::ReceiptHeader& h)
{
    // One blank part out of the three is enough to fall back to the payment mode, so half a cheque
    // line never prints.
    if (format::trimBlanks(h.bank).isEmpty() || format::trimBlanks(h.chequeNo).isEmpty() ||
        format::trimBlanks(h.bankDate).isEmpty())
        return h.payMode;
    return format::trimLeadingBlanks(h.bank) + u' ' + format::trimLeadingBlanks(h.chequeNo) +
           QStringLiteral("  Dt. ") + format::trimLeadingBlanks(h.bankDate);
}

ReceiptPrint fillReceipt(const vouchers::Voucher& receipt, const ReceiptCompany& company,
                         const NumberWords& words)
{
    ReceiptPrint print{LayoutInstance::open(QStringLiteral("RPTRECEIPT"), nullptr), RecordSet()};
    RecordSet& r = print.records;
    constexpr const char* kFields[] = {"REC_NO", "REC_DT",   "NAME",  "ADD1",  "RP",
                                       "NRP",    "FORECOMP", "COMP1", "COMP2", "COMP3"};
    // Code fields keep their text as it stands, so a name or number made of digits is not
    // reformatted.
    for (const char* name : kFields)
        r.addField(QString::fromLatin1(name), RecordSet::FieldKind::Code);

    // One amount in figures and in words: the amount received, whole rupees.
    const double received = vouchers::receiptFigures(receipt).payment;
    // An amount that yields no text leaves the figures empty; the words in brackets still print.
    const QString figures =
        format::groupedAmountText(received, format::GroupedForm::Payment).value_or(QString());
    const QString inWords =
        amountWords(qint64(money::rupees(received)), words, WordsLead::BlankBeforeTwoDigits);
    const vouchers::ReceiptHeader& h = receipt.receipt;
    // Stands in the order of kFields, value for value. A field added to one needs its partner at
    // the same place in the other, or the loop below pairs wrong texts or reads past the end.
    const QString values[] = {QString::number(receipt.number),
                              receipt.date.toString(QStringLiteral("dd/MM/yyyy")),
                              h.party,
                              h.address1,
                              figures + QStringLiteral(" ( ") + inWords + u')',
                              receiptPaymentLine(h),
                              company.name,
                              company.name,
                              company.address2,
                              company.address3};
    const int row = r.addRow();
    for (size_t f = 0; f < std::size(kFields); ++f)
        r.set(row, QString::fromLatin1(kFields[f]), values[f]);
    return print;
}

}  // namespace lekha::print
