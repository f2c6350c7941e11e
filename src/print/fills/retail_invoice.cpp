// The invoices of family 1 with the bill-information box: RPTZOR for print format 1 and the
// half-sheet RPTZORA5.
#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/totals.h"
#include "print/fills/invoice_style.h"
#include "print/fills/invoice_texts.h"
#include "print/fills/layout1_bill.h"

#include <cmath>

namespace lekha::print {

namespace {

enum class Retail { FullPage, A5 };

void set(LayoutInstance& l, const QString& name, const QString& caption)
{
    l.setCaption(name, caption);
}

std::vector<int> steps(int first, int count)
{
    std::vector<int> tops;
    for (int n = 0; n < count; ++n)
        tops.push_back(first + 300 * n);
    return tops;
}

// A kind whose lines are after their discount prints each line's stored rate and amount, the
// ones its first total adds up, never the taxable value: that is worked out from the rate before
// discount and may differ from the amount by a paisa.
void printStoredAmounts(LayoutInstance& l)
{
    for (Control& c : l.layout().section(SectionRole::Detail).controls) {
        if (c.field.compare(u"PR_EX_TX_AMT", Qt::CaseInsensitive) == 0)
            c.field = QStringLiteral("AMT_A_F_S");
        else if (c.field.compare(u"PR_EX_TX", Qt::CaseInsensitive) == 0)
            c.field = QStringLiteral("PR_A_F_S");
    }
}

// The heading of a kind that heads by its type (the stock-out's) on the retail layouts: layout 1
// prints any type but the GST ones (the full page) or "VAT" (the half sheet) as it stands; layout G
// keeps the layout's own heading for a type it does not know.
std::optional<QString> retailHeadingByType(const QString& saleType, bool fullPage, Family family)
{
    const QString retail = QStringLiteral("TAX/RETAIL INVOICE");
    if (fullPage ? saleType.startsWith(u"SGST") || saleType.startsWith(u"IGST")
                 : saleType == u"VAT")
        return retail;
    if (family != Family::G)
        return saleType;
    // The stock transfer's and the form-C sale's own headings; no other.
    const std::optional<QString> own = invoiceHeading(saleType, QString());
    return own && !own->isEmpty() ? own : std::nullopt;
}

BillPrint retailLayoutInvoice(const PrintInput& in, InvoiceFrame frame, Retail kind,
                              Family family = Family::One)
{
    QString words;
    BillPrint print = startInvoice(
        kind == Retail::FullPage ? QStringLiteral("RPTZOR") : QStringLiteral("RPTZORA5"), in, frame,
        &words);
    if (!print.ok())
        return print;
    LayoutInstance& l = print.layout;
    const entry::Document& doc = in.doc;
    const CompanyLines& c = in.company;

    if (invoiceStyle(*in.kind).headings == InvoiceStyle::Title::FormC) {
        fillInvoiceHeading(l, in, QStringLiteral("TAX/RETAIL INVOICE"));
    } else if (const std::optional<QString> heading =
                   retailHeadingByType(doc.header.saleType, kind == Retail::FullPage, family)) {
        set(l, QStringLiteral("LBLBLHD"), *heading);
    }
    const QString company[] = {c.comp_N, c.CADD2,
                               c.CADD3,  c.CADD4,
                               c.CADD5,  companyLine(c, invoiceStyle(*in.kind).retailLineSix),
                               c.CADD7};
    for (int i = 0; i < 7; ++i)
        set(l, QStringLiteral("LBLCHD%1").arg(i + 1), company[i]);
    const entry::Party& party = doc.party;
    set(l, QStringLiteral("LBLPHD1"), party.name);
    set(l, QStringLiteral("LBLPHD2"), party.address[0]);
    set(l, QStringLiteral("LBLPHD3"), party.address[1]);
    // The payment modes of the bill stand in the fourth cell, not the fourth information value.
    const int cells = kind == Retail::FullPage ? 9 : 5;
    const bool information = invoiceStyle(*in.kind).billInformation;
    for (int n = 1; n <= cells; ++n) {
        set(l, QStringLiteral("LBLBHD%1").arg(n),
            n == 4        ? doc.payment.PAY_NAR
            : information ? doc.information.values[n - 1]
                          : QString());
    }
    set(l, QStringLiteral("LBLPHD4"), retailPhoneLine(in, family == Family::G));
    set(l, QStringLiteral("LBLPHD5"),
        party.PARTY_TIN.isEmpty() ? QString() : QStringLiteral("TIN: ") + party.PARTY_TIN);
    set(l, QStringLiteral("lblkot"), invoiceNumberText(in));
    set(l, QStringLiteral("lbldt"), in.dateText());

    const entry::Totals& t = doc.totals;
    const bool fullPage = kind == Retail::FullPage;
    std::vector<int> places =
        fullPage ? std::vector<int>{280, 550, 810, 1070, 1330, 1590, 1850, 2110, 2350}
                 : std::vector<int>{225, 450, 670, 890, 1100, 1320, 1540, 1700, 1920};
    // Under the lines' amounts the document's sub-total, then what leads from it to the net,
    // each line below the one before: the document's discount where the amounts do not show it
    // yet (a sale's tax reckoned before the discount), the tax, the total after tax. Lines that
    // show their discount (off the sale side, or the tax after it) stand over the sub-total
    // after it, with no discount line. A paisa between the lines' rounded taxable values and the
    // sub-total is no discount.
    const bool linesAfterDiscount = entry::kindPricing(*in.kind) != entry::PricingSide::Sale;
    if (linesAfterDiscount)
        printStoredAmounts(l);
    const entry::PrintTotals totals = entry::printTotals(t, entry::kindPricing(*in.kind));
    const double taxable = taxableLinesTotal(doc);
    const bool discountBelow =
        money::paise(totals.lessDiscount) > 0 &&
        std::fabs(taxable - totals.gross) <= std::fabs(taxable - totals.subTotal);
    const double subTotal = discountBelow ? totals.gross : totals.subTotal;
    int top = 300;
    if (discountBelow) {
        setAmountLine(l, "LBL_DIS_C", "LBL_DIS_AMT", QStringLiteral("LESS DISCOUNT"),
                      format::amountText(totals.lessDiscount), top);
        top += 300;
        for (int& place : places)
            place += 300;
    }
    if (t.TOT_TX > 0) {
        if (!fullPage) {
            // The half sheet has one tax line for the bill's whole tax.
            setAmountLine(l, "LBLTXC", "LBLTXV", QStringLiteral("VAT AMOUNT"),
                          format::amountText(money::r2(t.TOT_TX)), top);
            top += 300;
        } else {
            setAmountLine(l, "LBL_TX_CGST_C", "LBL_TX_CGST_V", QStringLiteral("CGST TAX AMOUNT"),
                          format::amountText(t.TOT1_TX), top);
            setAmountLine(l, "LBL_TX_SGST_C", "LBL_TX_SGST_V", QStringLiteral("SGST TAX AMOUNT"),
                          format::amountText(t.TOT2_TX), top + 300);
            top += 600;
        }
        if (frame.SUNDBOOLEAN) {
            setAmountLine(l, "LBLTOT_ATXC", "LBLTOT_ATXV", QStringLiteral("TOTAL"),
                          format::amountText(totalAfterTax(in)), top);
            top += 300;
        }
        places = steps(top, 9);
        const Control* ninth = l.control(QStringLiteral("LBLSUND9"));
        if (fullPage && family == Family::G && frame.foot.size() < 9 && ninth &&
            !invoiceStyle(*in.kind).retailNinthLineMovesOnG)
            places[8] = ninth->top;
    }
    set(l, QStringLiteral("lblnump"), words);
    fillRetailCompanyLines(l, c);
    fillTermsLines(l, in);
    set(l, QStringLiteral("LBLTAX"), frame.TAXPRINT);
    set(l, QStringLiteral("LBLSBV"), format::amountText(subTotal));
    set(l, QStringLiteral("LBLFOR"), QStringLiteral("FOR ") + c.comp_N);
    if (invoiceStyle(*in.kind).retailLabel11 == InvoiceStyle::RetailLabel11::Jurisdiction)
        set(l, QStringLiteral("Label11"), jurisdictionLine(c));
    placeFootLines(l, frame.foot, places);
    return print;
}

}  // namespace

BillPrint retailInvoice(const PrintInput& input, InvoiceFrame frame, Family family)
{
    return retailLayoutInvoice(input, std::move(frame), Retail::FullPage, family);
}

BillPrint a5Invoice(const PrintInput& input, InvoiceFrame frame, Family family)
{
    return retailLayoutInvoice(input, std::move(frame), Retail::A5, family);
}

}  // namespace lekha::print
