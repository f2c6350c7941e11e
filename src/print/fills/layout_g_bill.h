#pragma once

#include "print/engine/layout_instance.h"
#include "print/fills/bill_print.h"
#include "print/fills/invoice_style.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/print_input.h"

#include <QString>

#include <optional>

namespace lekha::print {

// What the page header of a full-width G or D invoice shows of the party and the bill head.
enum class PartyBlock {
    // The print name, the second address line with the licence number after it (the licence
    // alone for a kind whose InvoiceStyle::licenceLine is not AfterAddress), the mobile and GSTIN
    // lines.
    Wide,
    // As family 1 fills RPTZORMW: a "D.L.No " line, a GSTIN line only when there is one, and of
    // the bill-head values only the payment mode, in `paymentField` (the captions the layout's).
    Family1,
    // The print name and the two address lines; LBLPHD4 and LBLPHD5 keep the layout's.
    NameAndAddress,
};
using BillHead = InvoiceStyle::BillHead;
struct WideHeader {
    PartyBlock party = PartyBlock::Wide;
    BillHead billHead = BillHead::BySettings;  // Wide and NameAndAddress (fillBillHeadFields)
    int paymentField = 4;                      // Family1
    InvoiceStyle::LineFour lineFour = InvoiceStyle::LineFour::AsOnePage;  // LBLCHD4
    InvoiceStyle::Title title = InvoiceStyle::Title::ByType;  // a page-by-page print's (wideTitle)
    // LBLCHD1's size: each route sets it from its family's InvoiceStyle::headingFonts.
    InvoiceStyle::HeadingFont headingFont = InvoiceStyle::HeadingFont::AsStored;
};

// PRT_G: the sale bill on layout family G, chosen as family 1 chooses (chooseLayout1): an IGST
// bill on RPTIGST_G filled to dbDl rows, format 1 on RPTZOR and any other format on RPTZORA5
// filled to 15 rows, format 4 on RPTZORMW filled to the page's rows (dotMatrixRows). A long bill
// goes page by page: PRT_IGST_PG_G or PRT_SGST_PG_G.
std::optional<BillPrint> PRT_G(const PrintInput& input);

// The fills of the two full-width G invoices, each on a fresh instance of its layout.
BillPrint igstInvoiceG(const PrintInput& input, InvoiceFrame frame);  // RPTIGST_G
BillPrint wideInvoiceG(const PrintInput& input, InvoiceFrame frame,
                       Family family = Family::G);  // RPTZORMW

// The G-family full-width invoice on the layout `name`: its page header (fillWidePageHeader), the
// words and the wide footer; the one-page IGST bill titled by the kind (wideGstTitle), page by
// page by igstPagesTitle, any other by wideTitle: the one-page print by
// InvoiceStyle::wideGTitle, page by page by `pages`. `onePage`:
// the one-page RPTIGST_G or RPTZORMW; RPTZORMW is headed as family 1 for a kind whose
// InvoiceStyle::family1WideHeader is set, and both take the bare licence lines of a kind whose
// InvoiceStyle::partyNumbers is Bare. RPTZORMW's LBLBHD4 reads "CASH" or "CREDIT" (cashOrCredit)
// for either kind, but on format 3 (`family` says whose format 3 it is: the payment mode's field is
// InvoiceStyle::layout1PaymentField on family 1's). `pages`: the page header of a page-by-page
// print (pagesHeader) in place of the one-page prints'.
BillPrint wideInvoiceG(const QString& name, const PrintInput& input, InvoiceFrame frame, bool igst,
                       const WideFooterRows& rows = {}, bool onePage = false,
                       Family family = Family::G, const WideHeader* pages = nullptr);

// "CASH" when the payment mode is exactly "CASH", else "CREDIT".
QString cashOrCredit(const entry::PaymentTotals& payment);
// The party's licence number, mobile and GSTIN, bare, on LBLPHD3 to LBLPHD5.
void fillBareLicenceLines(LayoutInstance& layout, const PrintInput& input);

// LBLCHD4 by the rule `lineFour` (AsOnePage leaves it as it stands).
void fillLineFour(LayoutInstance& layout, const PrintInput& input, InvoiceStyle::LineFour lineFour);

// The title, the logo and the company block (its name in D_HD_FNT_SZ points when that is set
// and `headingFont` is BySetting).
void fillCompanyHeading(LayoutInstance& layout, const PrintInput& input, const QString& title,
                        InvoiceStyle::HeadingFont headingFont);

// The page header the full-width G and D invoices share: the title, the logo, the company block
// (its name's size by header.headingFont), the party block and bill head as `header` says, and
// the bill's number and date. A null title keeps the layout's heading.
void fillWidePageHeader(LayoutInstance& layout, const PrintInput& input, const QString& title,
                        const WideHeader& header);

// The page header of the kind's page-by-page G or D print (`layoutD`), IGST or CGST/SGST.
WideHeader pagesHeader(const PrintInput& input, bool igst, bool layoutD);
// The title of the page-by-page IGST prints (RPTIGST_DMP, RPTIGST_G, or on layout D
// RPTIGST_D), all three by the kind's rule for its page-by-page prints (wideTitle): whatever
// sale type a caller brings them, not only one beginning "IGST".
QString igstPagesTitle(const PrintInput& input, bool layoutD);

// The twenty bill-head labels (LBL_BL_HDn_C captions, LBLBHDn values), every one set on every
// print: with D_BILL_INFO_SHOW above 0 the ten captions, the bill's nine information values (empty
// for a kind without bill information, InvoiceStyle::billInformation) and its payment modes as
// the tenth; else with D_OD_NO_P 1 or more "Order No." and "Order Date"
// over the bill's order number and date and the rest empty; else all empty.
void fillBillHeadFields(LayoutInstance& layout, const PrintInput& input, bool always = false);

}  // namespace lekha::print
