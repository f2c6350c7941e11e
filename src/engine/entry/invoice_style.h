#pragma once

#include "engine/base/complete_rows.h"

#include <array>

namespace lekha::entry {

// A line of the company's details as the year's row gives them to the prints: its address lines
// (CADD2 to CADD4), the phone (CADD5) and e-mail (CADD6) lines, and its district and state.
enum class CompanyLine { CADD2, CADD3, CADD4, CADD5, CADD6, CMP_DIST_STATE };

// What the invoice prints of the document kinds differ in, as a row of values per kind: the
// fills are the same for every kind and read their kind's row.
struct InvoiceStyle {
    // the line set
    bool freeInQuantity;  // QTY adds " + " and the free quantity
    // What a line puts into the line set after its item rows: nothing (ItemsAlone); or the deal
    // row of its scheme and the rows of its serial numbers (DealsAndSerials).
    enum class LineRows { ItemsAlone, DealsAndSerials };
    LineRows lineRows;
    // How a bill longer than its page prints. PageByPage: on the page-by-page prints, the line
    // set (PRINTDATA) marking each page change (D_PG_CH) with a continuation row and
    // D_PG_BT_AD - 1 blank rows; RunOn: on over the layout's own pages, each page break of the
    // line set carrying the total of the lines above it over, RPTIGST filling its page while
    // the count is not above dbDl (one row past it; the other kinds' up to it).
    enum class LongBill { PageByPage, RunOn };
    LongBill longBill;
    // When the notes print after the line set. AfterEveryLineSet: after every one, one filled to
    // its last row too, and for a document without lines; AfterShortLineSet: only after one that
    // ends before its last row, none for a document without lines; UnlessLineSetFull: after one
    // that ends before its last row, and for a document without lines.
    enum class Notes { AfterEveryLineSet, AfterShortLineSet, UnlessLineSetFull };
    Notes notes;
    // The party's previous dues the foot lines may add (D_prv_bal_show). None: no such lines;
    // OwedToShop: what the party owes the shop (its debit balance); OwedToParty: what the shop
    // owes it (a supplier's credit balance).
    enum class PreviousDues { None, OwedToShop, OwedToParty };
    PreviousDues previousDues;
    bool grandTotalLessNet;  // the grand total is the previous dues less the net (money back)
    bool wholeRupeePayment;  // the paid amount and the dues print in whole rupees
    // the choice
    // What the print formats print. AllLayouts: 3, 5 and 6 the small bill, the compact bill and
    // the counter slip, 8 layout D, the others layout 1 or G by D_ST_AD_SALE; CompactOnSave: so
    // on the save's print, REPRINT printing 3, 5 and 6 as any other format; CompactBillOnSave: as
    // CompactOnSave, the save printing nothing under 3 and 6; NoCompactLayouts: 3, 5 and 6 print
    // nothing, by the save (Yes to its print question) and by REPRINT alike, and say nothing;
    // Layout1Only: every format but 5 prints on layout 1, 5 nothing.
    enum class Formats {
        AllLayouts,
        CompactOnSave,
        CompactBillOnSave,
        NoCompactLayouts,
        Layout1Only
    };
    Formats formats;
    bool format3Wide;  // format 3 on family 1 is RPTZORMW, filled to L rows; else RPTZORA5
    // texts and places
    // The heading of the compact bill of format 5 and the counter slips; null: the setting
    // D_POS_BILL_HD. The small bill of format 3 keeps its layout's own whatever the kind.
    const char* compactHeading;
    const char* igstHeading;         // RPTIGST's heading
    const char* wideGstHeading;      // RPTZORM_DMP's heading of a GST bill
    const char* widePreviewCaption;  // RPTZORM_DMP's preview title
    const char* igstCaption;         // the IGST line of RPTIGST, at igstTop
    int igstTop;
    int igstTotalTop;     // the TOTAL line under it (with sundries), the foot lines under that
    bool retailTaxLines;  // RPTZOR prints the CGST and SGST lines above TOTAL
    // RPTZORMW's page header as family 1 fills it: the heading by the type, a "D.L.No " line, a
    // GSTIN line only when there is one, and of the bill-head values only the payment mode in
    // the fourth (the captions as the layout has them); else as family G fills it.
    bool family1WideHeader;
    const char* family1WideGstHeading;  // its heading of a GST bill (by family1WideHeader)
    // The title of a GST bill on the full-width G, D and page-by-page invoices (null: "TAX
    // INVOICE"), and RPTIGST_D's own on the one-page D print (null: the same title).
    const char* wideGstTitle;
    const char* igstDTitle;
    // The bill-head fields print the bill's information values; else they stay empty but the
    // payment mode, as a kind without bill information has none of its own.
    bool billInformation;
    // LBLCHD2 to LBLCHD6 of the wide invoices
    std::array<CompanyLine, 5> wideCompany;
    // The company name's (LBLCHD1) font size on each family of the full-width prints: BySetting,
    // D_HD_FNT_SZ when above 0; AsStored, the layout's own. The other prints keep the layout's.
    enum class HeadingFont { BySetting, AsStored };
    struct HeadingFonts {
        HeadingFont layout1Wide;     // format 3's RPTZORMW on layout 1
        HeadingFont gOnePage;        // the one-page RPTIGST_G and RPTZORMW of layout G
        HeadingFont gIgstPages;      // RPTIGST_G page by page
        HeadingFont gSgstPages;      // RPTZORMW_DIS
        HeadingFont layoutD;         // layout D, on one page and page by page
        HeadingFont dotMatrixPages;  // RPTZORM_DMP_DIS (RPTIGST_DMP keeps the layout's)
    };
    HeadingFonts headingFonts;

    // Rows of values added later: their defaults are the sale's.
    bool itemCodeRows;  // D_ITEM_CODE_PRINT prints the item code in place of the name
    // The heading of the first serial row; null: the setting D_SL_HD.
    const char* serialHeading;
    // LBLCHD4 of the wide invoices is CADD4 without its outer blanks, a blank and the e-mail
    // line (CADD6); the fourth of wideCompany is then not used.
    bool emailAfterLine4;
    // Layout D's sundry lines begin "ADD" and "LESS" (else "Add" and "less").
    bool upperSundryWordsOnD;
    // Layout D's sundry lines print the amount as an amount text ("30" typed gives "30.00"); else
    // as the sundry grid shows it.
    bool sundryAmountTextOnD;
    // LBLCHD6 of RPTZOR and RPTZORA5.
    CompanyLine retailLineSix;
    // The terms lines LBLTM1 to LBLTM4: YearsTerms the year's D_TM1 to D_TM4; PayeeLines the
    // payee line and the three fixed lines.
    enum class Terms { YearsTerms, PayeeLines };
    Terms terms;
    // The receipt-style print fills the slip's cheque or DD label from the window's box (the
    // party bill number), and may print on the invoice layout RPTZOR instead (PRINT_ENABLED).
    bool receiptChequeBox;
    bool receiptInvoicePath;
    // How the party's GSTIN, mobile and licence number print beside its address. Captioned:
    // after "GSTIN : " and the mobile caption, RPTIGST's LBL_P_GSTN, LBL_DL, LBL_P_DL and
    // LBL_P_MOB beside the address; Bare: family 1's invoices print the GSTIN and the mobile bare
    // (the mobile even when the party has none but a telephone), and the one-page full-width G
    // invoices and RPTIGST_D the licence number, mobile and GSTIN bare on LBLPHD3 to LBLPHD5
    // (fillBareLicenceLines), RPTZORMW "CASH" or "CREDIT" by the payment mode in LBLBHD4;
    // BareMobileUnderAddress: family 1's bare, and RPTIGST the mobile in LBLPHD4 and none of
    // the labels beside the address.
    enum class PartyNumbers { Captioned, Bare, BareMobileUnderAddress };
    PartyNumbers partyNumbers;
    // The party's licence number on the one-page full-width G invoices (LBLPHD3) and on layout D's
    // CGST/SGST invoice (LBLPHD4). AfterAddress: the second address line and the licence after
    // it on G, the licence after a blank on D; AloneOnG: the licence alone on G, after a blank on
    // D; Alone: the licence alone on both.
    enum class LicenceLine { AfterAddress, AloneOnG, Alone };
    LicenceLine licenceLine;
    // The line set's HSN_CODE: Always the line's code; OnlyOnGst only on a type beginning
    // "IGST" or "SGST", empty on any other.
    enum class HsnCell { Always, OnlyOnGst };
    HsnCell hsnCell;
    const char* counterHeading;  // the counter slip's heading; null: compactHeading
    // Layout D's layout of a type not beginning "IGST"; null: RPTZORMW_D.
    const char* layoutDWide;
    // Where layout D puts the amount in words of a bill with tax. AmongTheLines: between the
    // third and fourth foot line, on the one-page CGST/SGST print and in the fourth line's row
    // on its page-by-page one (that line one row lower); StayOnOneWide: so, but on the one-page
    // CGST/SGST print the words stay at 3000 and, unless the bill has both sundries and a
    // discount, the fourth line stands beside them; LaidOutOnPages: as AmongTheLines, but the
    // page-by-page print leaves the words where the layout has them.
    enum class WordsOnD { AmongTheLines, StayOnOneWide, LaidOutOnPages };
    WordsOnD wordsOnD;
    // How layout D's one-page invoices head: OwnHeader as the wide invoices of layout G, or
    // AsPages as its page-by-page ones (pagesHeader), the party's numbers still after its address.
    enum class OneDHeader { OwnHeader, AsPages };
    OneDHeader oneDHeader;
    // Layout D's company block takes its fourth line from wideCompany; emailAfterLine4 does not
    // reach it.
    bool plainLineFourOnD;
    // The page header of the page-by-page IGST G (RPTIGST_G), CGST/SGST G (RPTZORMW_DIS) and D
    // prints. NameAndAddress: the party's name and two address lines alone (the layout keeps its
    // LBLPHD4 and LBLPHD5), LBLCHD4 as the LineFour says and the bill head as the BillHead says;
    // AsOnePage: as the kind's one-page print of the tax path fills it (on the G pages, as
    // RPTIGST_G and format 4's RPTZORMW do).
    enum class PagesHeader { NameAndAddress, AsOnePage };
    PagesHeader igstGPagesHeader;
    PagesHeader sgstGPagesHeader;
    PagesHeader dPagesHeader;
    // AddressAndEmail: CADD4 trimmed, a blank and CADD6; UntrimmedAddressAndEmail: CADD4 as it is;
    // AddressAndPhone: CADD4 trimmed, a blank and CADD5, LBLCHD5 then keeping the layout's;
    // UntrimmedAddressAndPhone: CADD4 as it is, two blanks and CADD5, LBLCHD5 left as it stands.
    enum class LineFour {
        AsOnePage,
        Email,
        AddressAndEmail,
        UntrimmedAddressAndEmail,
        AddressAndPhone,
        UntrimmedAddressAndPhone
    };
    LineFour gPagesLineFour;
    LineFour dPagesLineFour;
    // ... and their bill-head fields, on the IGST and the CGST/SGST G pages and on the D pages.
    // None: none written (the layout's own); BySettings: by D_BILL_INFO_SHOW
    // (fillBillHeadFields); Always: the ten fields and the payment mode whatever
    // D_BILL_INFO_SHOW holds.
    enum class BillHead { None, BySettings, Always };
    BillHead igstGPagesBillHead;
    BillHead sgstGPagesBillHead;
    BillHead dPagesBillHead;
    // The text before the party's mobile number on the full-width invoices.
    const char* mobileCaption;
    // The one-page G invoices' LBLCHD4: RPTIGST_G's, and format 4's RPTZORMW's.
    LineFour igstGLineFour;
    LineFour wideGLineFour;
    // ... and they write no bill-head field but, on RPTZORMW, "CASH" or "CREDIT" in LBLBHD4.
    bool gOnePageOnlyPaymentWord;
    // The bill's number: AfterSeries, after the invoice series (D_INV_SER); Alone, without it.
    enum class BillNumber { AfterSeries, Alone };
    BillNumber billNumber;
    // RPTZORM_DMP's licence caption (LBL_DL), payment line (LBL_PAY_MOD) and terms lines:
    // Filled, D_INDS, "CASH" or "CREDIT" by the payment mode and the terms by `terms`; AsStored,
    // the layout's own.
    enum class DotMatrixCaptions { Filled, AsStored };
    DotMatrixCaptions dotMatrixCaptions;
    // Layout 1's format 3 on RPTZORMW puts the payment mode in this bill-head field (layout G's
    // format 3 in the fourth).
    int layout1PaymentField;
    // Format 3's LBLCHD4 on RPTZORMW: on layout 1, and on layout G.
    LineFour layout1WideLineFour;
    LineFour gFormat3LineFour;
    // RPTZOR's and RPTZORA5's LBLPHD4 (Bare party numbers aside): "Ph. No. : " and the mobile, or
    // else the telephone; the mobile only when the party has a telephone, or a mobile; or the
    // mobile after mobileCaption, also when there is none.
    enum class RetailPhone { AnyNumber, MobileWhenTelephone, MobileWhenMobile, MobileAlways };
    RetailPhone retailPhoneOnOne;  // on layout 1
    RetailPhone retailPhoneOnG;    // on layout G
    // What the wide invoices write in the hidden totals row of their footer (it never prints:
    // LBL_DIS_TOT, LBL_G_TOT, LBLSBV, LBL_CGST_TOT, LBL_SGST_TOT).
    // On the one-page wide invoices of layouts 1 and G. AsLaidOut: the discount as its amount
    // text (empty without one), the gross and the column total, no tax totals; OnePageTaxTotals:
    // also the tax totals where the layout has them, and RPTIGST's discount as a plain number
    // ("0"); Format3TaxTotals: format 3's RPTZORMW on layout G writes the tax totals and, under
    // tax, the discount as a plain number, the others as AsLaidOut. The page-by-page prints
    // write the tax totals whatever the kind.
    enum class WideHiddenTotals { AsLaidOut, OnePageTaxTotals, Format3TaxTotals };
    WideHiddenTotals wideHiddenTotals;
    // On layout D. Gross: the gross on LBL_G_TOT and LBLSBV, the tax totals on the page-by-page
    // print only; PlainDiscount: on RPTZORMW_D, under tax, the discount as a plain number and
    // LBL_G_TOT left as the layout has it, on RPTIGST_D LBLSBV left so; OwnWideLayout: on the
    // CGST/SGST layout the plain discount under tax and the tax totals, LBL_G_TOT left, on
    // RPTIGST_D LBLSBV written on the page-by-page print only; GrossAlone: the row left as the
    // layout has it, the gross on its visible LBL_G_TOT2 alone and the company's tax number
    // without its caption (LBLTINC the layout's).
    enum class DHiddenTotals { Gross, PlainDiscount, OwnWideLayout, GrossAlone };
    DHiddenTotals dHiddenTotals;
    // The net on the compact bill of format 5 and the counter bill of format 6: InWholeRupees
    // beside its words, under a round-off line, or InPaise, to the paisa with nothing to round
    // off.
    enum class CompactNet { InWholeRupees, InPaise };
    CompactNet compactNet;
    // The net in words of 10 to 99 rupees, or of a net whose first group has no word, begins with
    // a blank, so the bills show two blanks between "Rupees" and the words.
    bool wordsBlankBeforeTwoDigits;
    // What heads the first extra item column, over the maker (LBL_COMP): Stored, the layout's
    // own "Company" whatever takes the column; StoredWhenTaken, that heading emptied while no
    // field takes the column; Captioned, the caption of the field that takes it, empty while
    // none does; StoredUnlessSixOrSeven, the layout's own unless field 6 or 7 takes the column,
    // which heads it with its caption. On RPTIGST, on RPTZORM_DMP and on its pages
    // (RPTZORM_DMP_DIS); the other page-by-page prints keep the layout's.
    enum class FirstColumn { Stored, StoredWhenTaken, Captioned, StoredUnlessSixOrSeven };
    FirstColumn igstFirstColumn;
    FirstColumn dotMatrixFirstColumn;
    FirstColumn dotMatrixPagesFirstColumn;
    // RPTZORM_DMP_DIS prints the party's GSTIN after "GSTIN : ", as RPTIGST_DMP does; else bare,
    // beside the layout's own heading. Its LBLCHD4 by the LineFour rule.
    bool dotMatrixPagesGstinCaption;
    LineFour dotMatrixPagesLineFour;
    // How a full-width or page-by-page invoice is titled by the sale type. ByType: the GST title
    // (wideGstTitle) for a type beginning "SGST" or "IGST", else the type's own text, an empty
    // one too. FormC: the GST title, "STOCK TRANSFER" for that type, "SALE AGAINST FORM C" for
    // "CST", and for any other type the layout's own heading.
    enum class Title { ByType, FormC };
    Title wideGTitle;  // format 4's one-page RPTZORMW on layout G
    // The page-by-page RPTZORM_DMP_DIS and RPTZORMW_DIS, and the D ones (RPTZORMW_DIS_D, and
    // RPTIGST_D for an IGST bill).
    Title pagesTitle;
    Title dPagesTitle;
    // Every other heading of the invoice layouts (RPTIGST's, RPTZORM_DMP's, RPTZOR's and
    // RPTZORA5's); ByType there is the retail layouts' own reading of the type on RPTZOR and
    // RPTZORA5.
    Title headings;
    // The prints whose "Payment" foot line is the text the payment box shows after Enter
    // (" 1,500.00"); the others print the number as it was typed (" 500"). Bits of Foot; the
    // page-by-page D prints build theirs as layout 1 does.
    enum Foot : unsigned { kLayout1 = 1, kG = 2, kD = 4, kDotMatrixPages = 8 };
    unsigned paymentAsShownOn;
    // The line set blanks a non-stock line's quantity, unit, rate and discount by its product's
    // type in the product master, the kind's line table storing none.
    bool productTypeFromProduct;
    // The line set's TAXP: AsStored the rate as it is ("0" too); EmptyWhenUntaxed empty on a
    // line not taxed above 0.
    enum class TaxRateCell { AsStored, EmptyWhenUntaxed };
    TaxRateCell taxRateCell;
    // The line set's QTY_DETAILS: Whole the whole text; EmptyWhenLong empty when the text is
    // longer than its 20 characters.
    enum class UnitDetailsCell { Whole, EmptyWhenLong };
    UnitDetailsCell unitDetailsCell;
    // The small bill of format 3 prints the party's second address line and "For " and the
    // company's name under the dues (the breakage entry's and the sales return's).
    bool smallBillAddressAndFor;
    // Label11 of RPTZOR and RPTZORA5: Jurisdiction, "Subject to ... Jurisdiction"; AsStored, the
    // layout's own text.
    enum class RetailLabel11 { Jurisdiction, AsStored };
    RetailLabel11 retailLabel11;
    // Under tax, RPTZOR on layout G moves its ninth foot line with the eight above it; else the
    // ninth keeps the layout's place while no ninth line fills it.
    bool retailNinthLineMovesOnG;
    // What REPRINT says of a number the kind never stored: BillNotSaved (kBillNotSaved), or
    // KindsNotFound, the kind's own not-found text.
    enum class NotStored { BillNotSaved, KindsNotFound };
    NotStored notStored;
};

// The company name in the heading size on layout D, in the layout's own on every other print.
inline constexpr InvoiceStyle::HeadingFonts kHeadingSizeOnDAlone{
    .layout1Wide = InvoiceStyle::HeadingFont::AsStored,
    .gOnePage = InvoiceStyle::HeadingFont::AsStored,
    .gIgstPages = InvoiceStyle::HeadingFont::AsStored,
    .gSgstPages = InvoiceStyle::HeadingFont::AsStored,
    .layoutD = InvoiceStyle::HeadingFont::BySetting,
    .dotMatrixPages = InvoiceStyle::HeadingFont::AsStored};

}  // namespace lekha::entry
