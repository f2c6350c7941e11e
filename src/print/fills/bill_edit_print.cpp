#include "print/fills/bill_edit_print.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/bill_footer.h"
#include "engine/entry/number_text.h"
#include "engine/entry/totals.h"
#include "print/engine/paginator.h"
#include "print/fills/invoice_texts.h"
#include "print/fills/stored_bill_input.h"

#include <QStringList>

namespace lekha::print {

namespace {

QString plain(double v)
{
    return money::plainText(v);
}

// The stored lines as the print's records, SL counted from 1, blank rows up to `rows`. A line
// with serial numbers has them on a row of their own under it, and a long serial text (more
// than 50 characters, which the row wraps) an empty row after that.
RecordSet printRows(const entry::Document& doc, int rows)
{
    RecordSet r({QStringLiteral("SL"), QStringLiteral("ITEM"), QStringLiteral("QTY"),
                 QStringLiteral("RATE"), QStringLiteral("AMOUNT")});
    for (int i = 0; i < doc.lineCount(); ++i) {
        const entry::Line& l = doc.lines[size_t(i)];
        const int row = r.addRow();
        r.set(row, QStringLiteral("SL"), i + 1);
        r.set(row, QStringLiteral("ITEM"), l.ITEM);
        r.set(row, QStringLiteral("QTY"), plain(l.QTY));
        r.set(row, QStringLiteral("RATE"), format::amountText(l.PR_A_F_S));
        r.set(row, QStringLiteral("AMOUNT"), format::amountText(l.AMOUNT));
        if (l.shade.trimmed().isEmpty())
            continue;
        r.set(r.addRow(), QStringLiteral("ITEM"), QStringLiteral("SL. NO. ") + l.shade);
        if (l.shade.size() > 50)
            r.addRow();
    }
    while (r.rowCount() < rows)
        r.addRow();
    return r;
}

// A layout without a label the print names prints nothing: the bill would come out without
// its figures.
void refuseMissing(BillPrint& p, const QString& layoutName)
{
    for (const LayoutInstance::Skipped& s : p.layout.skipped())
        if (s.missing && p.ok())
            p.error =
                QStringLiteral("ERROR The layout %1 has no control %2").arg(layoutName, s.control);
}

QString discountCaption(const entry::EditFooter& f)
{
    return QStringLiteral("Disc.  %1 %").arg(f.TXTDISP);
}

}  // namespace

FreightCaptions freightCaptions(const entry::EditFooter& footer)
{
    if (!(footer.framt > 0))
        return {};
    if (footer.frpm == QLatin1String("+"))
        return {QStringLiteral("Add Freight"), plain(footer.framt)};
    if (footer.frpm == QLatin1String("-"))
        return {QStringLiteral("Less Freight"), plain(footer.framt)};
    return {};  // a sign the net passes over: no freight on the paper either
}

BillPrint billEditInvoice(const entry::EditMode& mode, const PrintInput& input,
                          const QString& layoutName)
{
    BillPrint p = openBillPrint(layoutName);
    if (!p.ok())
        return p;
    const entry::Document& doc = input.doc;
    const entry::EditFooter f = entry::editFooter(doc);
    const CompanyLines& c = input.company;

    p.lines = printRows(doc, kEditInvoiceRows);
    p.KP = p.lines.rowCount();

    LayoutInstance& L = p.layout;
    auto set = [&](const char* name, const QString& caption) {
        L.setCaption(QString::fromLatin1(name), caption);
    };
    set("LBLBLHD", QString::fromLatin1(mode.heading));
    set("LBLCHD1", c.comp_N);
    const QString* lines[] = {&c.CADD2, &c.CADD3, &c.CADD4, &c.CADD5, &c.CADD6, &c.CADD7};
    for (int i = 0; i < 6; ++i)
        L.setCaption(QStringLiteral("LBLCHD%1").arg(i + 2), *lines[i]);
    set("LBLPHD1", doc.party.name);
    set("LBLPHD2", doc.party.address[0]);
    set("LBLPHD3", doc.party.address[1]);
    // Only the narration fills a bill-head cell here; the other four print empty.
    set("LBLBHD1", QString());
    set("LBLBHD2", QString());
    set("LBLBHD3", QString());
    set("LBLBHD4", doc.payment.PAY_NAR);
    set("LBLBHD5", QString());
    set("LBLPHD4", doc.party.PARTY_MOBILE);
    set("LBLPHD5",
        doc.party.PARTY_TIN.isEmpty() ? QString() : QStringLiteral("TIN: ") + doc.party.PARTY_TIN);
    set("LBLkot", input.numberText());
    set("LBLDt", input.dateText());
    fillRetailCompanyLines(L, c);
    set("LBLTM1", c.PAYEE_LINE);
    set("LBLTM2", c.TERM_LINE2);
    set("LBLTM3", c.TERM_LINE3);
    set("LBLTM4", c.TERM_LINE4);

    set("LBLTOt", plain(f.TOT));
    set("LBLdisp", discountCaption(f));
    set("LBLdisam", f.LBLDISAMT);
    set("LBLTxp", f.TAX_LINE_LABEL);
    set("LBLsvm", plain(f.VAT_TOTAL));
    set("LBLcston", f.CST_LINE_TEXT);
    set("LBLCSTAM", plain(f.CST_AMOUNT));
    const FreightCaptions freight = freightCaptions(f);
    set("LBLFRPM", freight.LBLFRPM);
    set("LBLFRAM", freight.LBLFRAM);
    // The edit windows spell the net as the vouchers do, whatever the kind's entry window
    // prints: a two-digit net's words begin with a blank.
    set("LBLnump", wordsCaption(input, p, WordsLead::BlankBeforeTwoDigits));
    set("LBLnet", f.LBLNETAMT);
    set("LBLpayment", f.payment > 0 ? entry::paycal(plain(f.payment)).text : QStringLiteral("0"));
    set("LBLdues", f.TXTDUES);
    set("LBLFOR", QStringLiteral("FOR ") + c.comp_N);

    refuseMissing(p, layoutName);
    return p;
}

namespace {

// The compact bill's heading and footer; the edit windows and the table bill fill it alike.
BillPrint compactBill(const PrintInput& input, const CompactFooter& f, const QString& layoutName)
{
    BillPrint p = openBillPrint(layoutName);
    if (!p.ok())
        return p;
    p.lines = printRows(input.doc, 0);
    p.KP = p.lines.rowCount();
    LayoutInstance& L = p.layout;
    auto set = [&](const char* name, const QString& caption) {
        L.setCaption(QString::fromLatin1(name), caption);
    };
    set("LBLBLHD", QStringLiteral("BILL"));
    set("LBLkot", input.numberText());
    set("LBLDt", f.date.isEmpty() ? input.dateText() : f.date);
    if (f.table)
        set("LBLtbl", *f.table);
    if (f.time)
        set("LBLtm", *f.time);
    set("LBLWT", input.doc.party.name);
    set("LBLTOt", f.total);
    set("LBLdisp", f.discount);
    set("LBLdisam", f.discountAmount);
    set("LBLTxp", f.vat);
    set("LBLsvm", f.vatAmount);
    set("LBLnump", f.wordsLead ? wordsCaption(input, p, *f.wordsLead) : wordsCaption(input, p));
    set("LBLnet", f.net);
    refuseMissing(p, layoutName);
    return p;
}

}  // namespace

BillPrint billEditCompact(const PrintInput& input, const QString& layoutName)
{
    const entry::EditFooter f = entry::editFooter(input.doc);
    return compactBill(
        input,
        {plain(f.TOT), discountCaption(f), f.LBLDISAMT,
         QStringLiteral(" Vat %1 %").arg(plain(f.PUR_TAX_PERCENT)), f.LBLSVAMT, f.LBLNETAMT},
        layoutName);
}

BillPrint tableBillCompact(const PrintInput& input, const QString& discountBox,
                           const QString& vatBox, const QString& layoutName)
{
    const entry::OrderTotals t = restaurant::tableBillSums(input.doc);
    const restaurant::TableBillTexts texts = restaurant::tableBillTexts(t);
    CompactFooter f{plain(t.TOT),    QStringLiteral("Disc.  %1 %").arg(discountBox),
                    texts.LBLDISAMT, QStringLiteral(" Vat %1 %").arg(vatBox),
                    texts.LBLSVAMT,  texts.LBLNETAMT};
    f.date = restaurant::boxDateText(input.doc.header.date);
    f.table = input.doc.header.tableNo.value_or(QString());
    f.time = input.doc.header.time;
    // A two-digit net's words begin with a blank, as the vouchers spell them.
    f.wordsLead = WordsLead::BlankBeforeTwoDigits;
    return compactBill(input, f, layoutName);
}

FeeReceiptPrint billEditSimplePrint(const PrintInput& input, const NumberWords& words)
{
    FeeReceipt slip = receiptSlipOf(input);
    const entry::BillFooter footer = input.doc.footer.value_or(entry::BillFooter{});
    slip.chequeNo = footer.noteS;
    slip.bank = footer.DBANK;
    slip.bankDate = footer.DBKDT;
    slip.total = input.doc.totals.TOT;
    slip.payment = entry::editFooter(input.doc).payment;
    slip.rows = kEditSimpleRows;
    slip.plainPayment = true;
    return fillFeeReceipt(slip, words);
}

namespace {

// Why a stored bill does not print. The edit windows say the same of every kind that is not
// stored (the entry windows name their kind's bill); a bill that cannot be read says why.
QString notPrintedMessage(const StoredBillInput& stored)
{
    return stored.unreadable ? stored.message : QString::fromLatin1(kBillNotSaved);
}

}  // namespace

QString printEditedBill(const StoredSource& source, const entry::EditMode& mode, qint64 number,
                        PrintOutput& output)
{
    const StoredBillInput stored = storedBillInput(source, mode.kind, number);
    if (!stored.input)
        return notPrintedMessage(stored);
    // A bill an entry window saved prints the figures it was stored with (editFooter).
    const PrintInput& input = *stored.input;
    // A point-of-sale counter prints the compact bill; every other the invoice.
    const bool pos = source.settings.POS_MODE == QLatin1String("POS");
    return outputBill(pos ? billEditCompact(input) : billEditInvoice(mode, input), 0, output);
}

BillPrint slipOnTheInvoice(const entry::EditMode& mode, const PrintInput& input)
{
    BillPrint p = billEditInvoice(mode, input);
    if (!p.ok())
        return p;
    // The simple print writes its own figures over the invoice's: the total, and the payment
    // and dues only when above 0, each in the mask "##,###.00".
    const entry::EditFooter f = entry::editFooter(input.doc);
    const auto above0 = [](double amount) {
        return amount > 0 ? format::threesMaskText(amount) : QString();
    };
    p.layout.setCaption(QStringLiteral("LBLTOt"), format::threesMaskText(f.TOT));
    p.layout.setCaption(QStringLiteral("LBLpayment"), above0(f.payment));
    p.layout.setCaption(QStringLiteral("LBLdues"), above0(f.dues));
    return p;
}

QString printEditedSlip(const StoredSource& source, const entry::EditMode& mode, qint64 number,
                        bool PRINT_ENABLED, PrintOutput& output)
{
    const StoredBillInput stored = storedBillInput(source, mode.kind, number);
    if (!stored.input)
        return notPrintedMessage(stored);
    if (!PRINT_ENABLED)
        return outputBill(slipOnTheInvoice(mode, *stored.input), 0, output);
    const db::Result<NumberWords> words = NumberWords::load(source.books);
    if (!words)
        return QStringLiteral("ERROR ") + words.error();
    const FeeReceiptPrint slip = billEditSimplePrint(*stored.input, *words);
    const QString error = output.print(paginate(slip.layout, slip.records));
    return error.isEmpty() ? QString() : QStringLiteral("ERROR ") + error;
}

}  // namespace lekha::print
