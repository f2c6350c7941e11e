/*
 * Holds the steps the bill fills share, from opening the layout and showing the logo to spelling
 * the net and reading what was paid. A fill opens its print first, tests ok(), then writes into
 * the layout. A layout or number words that cannot be read leave "ERROR " and the reason in the
 * print. The styles are looked up through input.kind, which is dereferenced untested, so it must
 * be set.
 */
#include "print/fills/bill_print.h"

#include "engine/base/money.h"
#include "engine/base/sale_type.h"
#include "print/fills/amount_words.h"
#include "print/fills/invoice_style.h"

namespace lekha::print {

BillPrint openBillPrint(const QString& name)
{
    BillPrint print;
    QString error;
    print.layout = LayoutInstance::open(name, &error);
    if (!error.isEmpty())
        print.error = QStringLiteral("ERROR ") + error;
    return print;
}

void fillLogo(LayoutInstance& layout, const QString& image, const PrintInput& input, bool wanted)
{
    const QString path = input.logoPath();
    // An unwanted logo and an empty path both skip to the hiding below, without a warning.
    if (wanted && !path.isEmpty()) {
        // A picture that cannot be read is recorded on the instance (setPicture) and logged;
        // the bill prints without it.
        if (layout.setPicture(image, path)) {
            layout.setVisible(image, true);
            return;
        }
        qWarning("Company logo not printed: %s cannot be read", qPrintable(path));
    }
    layout.setVisible(image, false);
}

WordsLead wordsLead(const PrintInput& input)
{
    return invoiceStyle(*input.kind).wordsBlankBeforeTwoDigits ? WordsLead::BlankBeforeTwoDigits
                                                               : WordsLead::None;
}

db::Result<NumberWords> numberWords(const PrintInput& input)
{
    // Tested before the load below dereferences the pointer; the failure reaches the user through
    // wordsCaption.
    if (!input.books)
        return db::Failure{QStringLiteral(
            "The words of the numbers could not be read: the document's data file is not known")};
    return NumberWords::load(*input.books);
}

QString wordsCaption(const PrintInput& input, BillPrint& print)
{
    return wordsCaption(input, print, wordsLead(input));
}

QString wordsCaption(const PrintInput& input, BillPrint& print, WordsLead lead)
{
    QString error;
    const db::Result<NumberWords> read = numberWords(input);
    // The read is dereferenced only once ok() has passed, and a failure of either step leaves its
    // reason in the same `error`.
    const std::optional<QString> words =
        read.ok(&error) ? netWords(input.doc.totals.NETTOT, *read, &error, lead) : std::nullopt;
    if (!words) {
        // An error already on the print is kept, so the first cause is the one reported.
        if (print.ok())
            print.error = QStringLiteral("ERROR ") + error;
        return {};
    }
    return rupeesOnly(*words);
}

bool isIgstBill(const PrintInput& input)
{
    return entry::taxPath(input.doc.header.saleType) == entry::TaxPath::Igst;
}

QString firstTaxCaption(const PrintInput& input)
{
    return isIgstBill(input) ? QStringLiteral("ADD IGST ") : QStringLiteral("ADD CGST ");
}

double paidAmount(const PrintInput& input)
{
    const double paid = input.doc.payment.PAY_TOT_VL;
    return invoiceStyle(*input.kind).wholeRupeePayment ? money::rupees(paid) : paid;
}

double duesAmount(const PrintInput& input)
{
    const double dues = input.doc.payment.dues;
    return invoiceStyle(*input.kind).wholeRupeePayment ? money::rupees(dues) : dues;
}

}  // namespace lekha::print
