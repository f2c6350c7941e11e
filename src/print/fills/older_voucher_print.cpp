/*
 * Opens the compact bill, spells the net amount and only then fills the captions, so a failure in
 * either of the first two steps returns a print without any of them.
 */
#include "print/fills/older_voucher_print.h"

#include "engine/base/money.h"
#include "print/fills/amount_words.h"

namespace lekha::print {

BillPrint olderVoucherPrint(const db::Books& books, const OlderVoucherFields& fields)
{
    BillPrint print = openBillPrint(QStringLiteral("RPTSALES"));
    if (!print.ok())
        return print;
    QString error;
    // Laid out as the receipt's words: a two-digit amount stands two blanks after "Rupees".
    const std::optional<QString> words =
        NTOWORD(books, fields.netAmount, &error, WordsLead::BlankBeforeTwoDigits);
    // The layout is already open here, so the error text is what tells the caller that this print
    // failed.
    if (!words) {
        print.error = QStringLiteral("ERROR ") + error;
        return print;
    }
    LayoutInstance& l = print.layout;
    l.setCaption(QStringLiteral("lblkot"), fields.number);
    l.setCaption(QStringLiteral("lbldt"), fields.date);
    l.setCaption(QStringLiteral("lbltbl"), fields.table);
    l.setCaption(QStringLiteral("lbltm"), fields.time);
    l.setCaption(QStringLiteral("lblwt"), fields.name);
    l.setCaption(QStringLiteral("lbltot"), money::plainText(fields.total));
    l.setCaption(QStringLiteral("lblnump"), rupeesOnly(*words));
    return print;
}

}  // namespace lekha::print
