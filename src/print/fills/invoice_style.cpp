#include "print/fills/invoice_style.h"

#include "print/fills/invoice_texts.h"
#include "print/fills/stored_bill_input.h"

namespace lekha::print {

namespace {

using LineFour = InvoiceStyle::LineFour;
using RetailPhone = InvoiceStyle::RetailPhone;
using HeadingFont = InvoiceStyle::HeadingFont;

// The company name in the heading size on layout D, in the layout's own on every other print.
constexpr InvoiceStyle::HeadingFonts kHeadingSizeOnDAlone{.layout1Wide = HeadingFont::AsStored,
                                                          .gOnePage = HeadingFont::AsStored,
                                                          .gIgstPages = HeadingFont::AsStored,
                                                          .gSgstPages = HeadingFont::AsStored,
                                                          .layoutD = HeadingFont::BySetting,
                                                          .dotMatrixPages = HeadingFont::AsStored};

constexpr InvoiceStyle kSaleStyle{
    .freeInQuantity = true,
    .lineRows = InvoiceStyle::LineRows::DealsAndSerials,
    .longBill = InvoiceStyle::LongBill::PageByPage,
    .notes = InvoiceStyle::Notes::AfterEveryLineSet,
    .previousDues = InvoiceStyle::PreviousDues::OwedToShop,
    .grandTotalLessNet = false,
    .wholeRupeePayment = false,
    .formats = InvoiceStyle::Formats::AllLayouts,
    .format3Wide = false,
    .compactHeading = nullptr,
    .igstHeading = "TAX INVOICE",
    .wideGstHeading = "TAX INVOICE",
    .widePreviewCaption = "SALE INVOICE",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .retailTaxLines = false,
    .family1WideHeader = false,
    .family1WideGstHeading = nullptr,
    .wideGstTitle = "TAX INVOICE",
    .igstDTitle = "TAX INVOICE",
    .billInformation = true,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
    .headingFonts = {.layout1Wide = HeadingFont::AsStored,
                     .gOnePage = HeadingFont::BySetting,
                     .gIgstPages = HeadingFont::BySetting,
                     .gSgstPages = HeadingFont::BySetting,
                     .layoutD = HeadingFont::BySetting,
                     .dotMatrixPages = HeadingFont::BySetting},
    .receiptInvoicePath = true,
    .licenceLine = InvoiceStyle::LicenceLine::AloneOnG,
    .retailPhoneOnOne = InvoiceStyle::RetailPhone::MobileWhenTelephone,
    .retailPhoneOnG = InvoiceStyle::RetailPhone::MobileWhenMobile,
    .igstFirstColumn = InvoiceStyle::FirstColumn::StoredWhenTaken,
};

// The purchase differs from the sale in most of the row, so it is written out whole.
constexpr InvoiceStyle kPurchaseStyle{
    .freeInQuantity = false,
    .lineRows = InvoiceStyle::LineRows::ItemsAlone,
    .longBill = InvoiceStyle::LongBill::RunOn,
    .notes = InvoiceStyle::Notes::AfterShortLineSet,
    .previousDues = InvoiceStyle::PreviousDues::None,
    .grandTotalLessNet = false,
    .wholeRupeePayment = false,
    .formats = InvoiceStyle::Formats::Layout1Only,
    .format3Wide = true,
    .compactHeading = nullptr,
    .igstHeading = "TAX INVOICE",
    .wideGstHeading = "PURCHASE INVOICE",
    .widePreviewCaption = "PURCHASE INVOICE",
    .igstCaption = "IGST TAX AMOUNT",
    .igstTop = 300,
    .igstTotalTop = 600,
    .retailTaxLines = true,
    .family1WideHeader = true,
    .family1WideGstHeading = "TAX INVOICE",
    .wideGstTitle = "TAX INVOICE",
    .igstDTitle = "TAX INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD4,
                    &CompanyLines::CADD5, &CompanyLines::CADD6},
    // It prints on layout 1 alone, and sets no font there.
    .headingFonts = {.layout1Wide = HeadingFont::AsStored,
                     .gOnePage = HeadingFont::AsStored,
                     .gIgstPages = HeadingFont::AsStored,
                     .gSgstPages = HeadingFont::AsStored,
                     .layoutD = HeadingFont::AsStored,
                     .dotMatrixPages = HeadingFont::AsStored},
    .itemCodeRows = false,
    .retailLineSix = &CompanyLines::CADD6,
    .terms = InvoiceStyle::Terms::PayeeLines,
    .receiptChequeBox = true,
    .receiptInvoicePath = true,
    .partyNumbers = InvoiceStyle::PartyNumbers::BareMobileUnderAddress,
    .igstGPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,
    .sgstGPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,
    .dPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,
    .billNumber = InvoiceStyle::BillNumber::Alone,
    .dotMatrixCaptions = InvoiceStyle::DotMatrixCaptions::AsStored,
    .wideHiddenTotals = InvoiceStyle::WideHiddenTotals::OnePageTaxTotals,
    .paymentAsShownOn = InvoiceStyle::kLayout1,
    .unitDetailsCell = InvoiceStyle::UnitDetailsCell::EmptyWhenLong,
    .notStored = InvoiceStyle::NotStored::KindsNotFound,
};

// The rows below are a kind's row set over with what it does differently, so the difference
// reads at a glance.

// The sale's prints with the return's captions; no free quantity, and the notes only after a
// line set that ends before its last row.
constexpr InvoiceStyle kSalesReturnStyle = [] {
    InvoiceStyle s = kSaleStyle;
    s.igstFirstColumn = InvoiceStyle::FirstColumn::Stored;
    s.freeInQuantity = false;
    s.notes = InvoiceStyle::Notes::AfterShortLineSet;
    s.grandTotalLessNet = true;
    s.wholeRupeePayment = true;
    s.paymentAsShownOn = InvoiceStyle::kLayout1 | InvoiceStyle::kG | InvoiceStyle::kD |
                         InvoiceStyle::kDotMatrixPages;
    s.format3Wide = true;
    s.compactHeading = "GOODS RETURN";
    s.serialHeading = "SL";
    s.igstHeading = "SALES RETURN INVOICE";
    s.wideGstHeading = "SALES RETURN INVOICE";
    s.widePreviewCaption = "SALES RETURN INVOICE";
    s.family1WideHeader = true;
    s.family1WideGstHeading = "SALES RETURN INVOICE";
    s.wideGstTitle = "SALES RETURN INVOICE";
    s.igstDTitle = "SALE RETURN INVOICE";
    s.billInformation = false;
    s.emailAfterLine4 = true;
    s.plainLineFourOnD = true;
    s.mobileCaption = "Ph. No.  : ";
    s.smallBillAddressAndFor = true;
    s.igstGLineFour = LineFour::AddressAndPhone;
    s.wideGLineFour = LineFour::AddressAndPhone;
    s.gOnePageOnlyPaymentWord = true;
    s.gPagesLineFour = LineFour::AddressAndEmail;
    s.igstGPagesBillHead = InvoiceStyle::BillHead::None;
    s.sgstGPagesBillHead = InvoiceStyle::BillHead::Always;
    s.retailPhoneOnOne = RetailPhone::MobileAlways;
    s.retailPhoneOnG = RetailPhone::MobileAlways;
    s.layout1WideLineFour = LineFour::UntrimmedAddressAndPhone;
    s.gFormat3LineFour = LineFour::UntrimmedAddressAndEmail;
    s.wideHiddenTotals = InvoiceStyle::WideHiddenTotals::Format3TaxTotals;
    s.dotMatrixPagesGstinCaption = true;
    s.dotMatrixPagesFirstColumn = InvoiceStyle::FirstColumn::StoredUnlessSixOrSeven;
    s.wideGTitle = InvoiceStyle::Title::FormC;
    s.pagesTitle = InvoiceStyle::Title::FormC;
    s.dPagesTitle = InvoiceStyle::Title::FormC;
    s.formats = InvoiceStyle::Formats::CompactOnSave;
    s.receiptInvoicePath = false;
    s.productTypeFromProduct = true;
    s.wordsOnD = InvoiceStyle::WordsOnD::LaidOutOnPages;
    s.dPagesBillHead = InvoiceStyle::BillHead::Always;
    s.wordsBlankBeforeTwoDigits = true;
    // The heading size on its CGST/SGST G pages and on layout D alone.
    s.headingFonts = {.layout1Wide = HeadingFont::AsStored,
                      .gOnePage = HeadingFont::AsStored,
                      .gIgstPages = HeadingFont::AsStored,
                      .gSgstPages = HeadingFont::BySetting,
                      .layoutD = HeadingFont::BySetting,
                      .dotMatrixPages = HeadingFont::AsStored};
    return s;
}();

// The sale's prints with the stock-out entry's captions: headings by the type, serial rows
// opening "SL", no bill information of its own, the estimate slip, the net to the paisa.
constexpr InvoiceStyle kStockOutStyle = [] {
    InvoiceStyle s = kSaleStyle;
    s.igstFirstColumn = InvoiceStyle::FirstColumn::Stored;
    s.notes = InvoiceStyle::Notes::AfterShortLineSet;
    s.billInformation = false;
    s.serialHeading = "SL";
    s.itemCodeRows = false;  // its line set prints the name whatever D_ITEM_CODE_PRINT says
    s.hsnCell = InvoiceStyle::HsnCell::OnlyOnGst;
    s.headings = InvoiceStyle::Title::ByType;
    s.counterHeading = "ESTIMATE";
    s.layoutDWide = "RPTEST";
    s.wordsOnD = InvoiceStyle::WordsOnD::StayOnOneWide;
    s.dHiddenTotals = InvoiceStyle::DHiddenTotals::OwnWideLayout;
    s.licenceLine = InvoiceStyle::LicenceLine::Alone;
    s.mobileCaption = "Ph. No.  : ";
    s.retailPhoneOnOne = RetailPhone::MobileAlways;
    s.retailPhoneOnG = RetailPhone::MobileAlways;
    s.dotMatrixPagesGstinCaption = true;
    s.dotMatrixPagesLineFour = LineFour::AddressAndEmail;
    // The heading size on every print of layouts G and D, none on the dot-matrix pages.
    s.headingFonts = {.layout1Wide = HeadingFont::AsStored,
                      .gOnePage = HeadingFont::BySetting,
                      .gIgstPages = HeadingFont::BySetting,
                      .gSgstPages = HeadingFont::BySetting,
                      .layoutD = HeadingFont::BySetting,
                      .dotMatrixPages = HeadingFont::AsStored};
    s.upperSundryWordsOnD = true;
    s.paymentAsShownOn = InvoiceStyle::kLayout1 | InvoiceStyle::kG | InvoiceStyle::kD |
                         InvoiceStyle::kDotMatrixPages;
    s.receiptChequeBox = true;
    s.receiptInvoicePath = false;
    s.taxRateCell = InvoiceStyle::TaxRateCell::EmptyWhenUntaxed;
    s.smallBillAddressAndFor = true;
    s.wordsBlankBeforeTwoDigits = true;
    // Its window's net is to the paisa, and so is the net its compact and counter bills print.
    s.compactNet = InvoiceStyle::CompactNet::InPaise;
    s.unitDetailsCell = InvoiceStyle::UnitDetailsCell::EmptyWhenLong;
    return s;
}();

// The stock journal in: the sale's line set (free quantity, scheme, serial and continuation
// rows) on the purchase's pricing side, no bill information and no compact bills.
constexpr InvoiceStyle kStockInStyle = [] {
    InvoiceStyle s = kSaleStyle;
    s.igstFirstColumn = InvoiceStyle::FirstColumn::Stored;
    s.notes = InvoiceStyle::Notes::UnlessLineSetFull;
    s.widePreviewCaption = "";
    s.retailTaxLines = true;
    s.billInformation = false;
    s.wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD4,
                     &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE};
    s.formats = InvoiceStyle::Formats::NoCompactLayouts;
    s.itemCodeRows = false;
    s.serialHeading = "SL";
    s.emailAfterLine4 = true;
    s.upperSundryWordsOnD = true;
    s.sundryAmountTextOnD = true;
    s.partyNumbers = InvoiceStyle::PartyNumbers::Bare;
    s.previousDues = InvoiceStyle::PreviousDues::OwedToParty;
    s.gOnePageOnlyPaymentWord = true;
    s.dPagesLineFour = LineFour::Email;
    s.oneDHeader = InvoiceStyle::OneDHeader::AsPages;
    s.licenceLine = InvoiceStyle::LicenceLine::Alone;
    s.igstGPagesBillHead = InvoiceStyle::BillHead::None;
    s.sgstGPagesBillHead = InvoiceStyle::BillHead::None;
    s.dHiddenTotals = InvoiceStyle::DHiddenTotals::GrossAlone;
    s.dotMatrixFirstColumn = InvoiceStyle::FirstColumn::Captioned;
    s.paymentAsShownOn = InvoiceStyle::kLayout1 | InvoiceStyle::kG | InvoiceStyle::kD |
                         InvoiceStyle::kDotMatrixPages;
    s.retailLabel11 = InvoiceStyle::RetailLabel11::AsStored;
    // Its one-page layout G heads by the type, its pages as a form-C sale.
    s.wideGTitle = InvoiceStyle::Title::ByType;
    s.pagesTitle = InvoiceStyle::Title::FormC;
    s.receiptChequeBox = true;
    s.receiptInvoicePath = false;
    s.headingFonts = kHeadingSizeOnDAlone;
    return s;
}();

// The sales return's prints with the purchase return's headings, on the purchase's pricing
// side (the kind's): serial rows headed "SL", and no small bill or counter slip (the save prints
// nothing under their formats).
constexpr InvoiceStyle kPurchaseReturnStyle = [] {
    InvoiceStyle s = kSalesReturnStyle;
    s.compactHeading = "PURCHASE RETURN";
    s.igstHeading = "PURCHASE RETURN INVOICE";
    s.wideGstHeading = "PURCHASE RETURN INVOICE";
    s.widePreviewCaption = "PURCHASE RETURN INVOICE";
    s.retailTaxLines = true;
    s.family1WideGstHeading = "PURCHASE RETURN INVOICE";
    s.wideGstTitle = "PURCHASE RETURN INVOICE";
    s.igstDTitle = "PURCHASE RETURN INVOICE";
    s.serialHeading = "SL";
    s.emailAfterLine4 = true;
    s.formats = InvoiceStyle::Formats::CompactBillOnSave;
    s.partyNumbers = InvoiceStyle::PartyNumbers::Bare;
    s.previousDues = InvoiceStyle::PreviousDues::OwedToParty;
    s.plainLineFourOnD = true;
    s.dHiddenTotals = InvoiceStyle::DHiddenTotals::PlainDiscount;
    s.igstGPagesHeader = InvoiceStyle::PagesHeader::AsOnePage;
    s.dPagesHeader = InvoiceStyle::PagesHeader::AsOnePage;  // its CGST/SGST G pages the name alone
    s.gPagesLineFour = LineFour::AsOnePage;
    s.igstGPagesBillHead = InvoiceStyle::BillHead::BySettings;
    s.sgstGPagesBillHead = InvoiceStyle::BillHead::None;
    s.licenceLine = InvoiceStyle::LicenceLine::AfterAddress;
    s.mobileCaption = "Ph. No. : ";
    s.wideGLineFour = LineFour::AsOnePage;
    s.layout1PaymentField = 10;
    s.layout1WideLineFour = LineFour::UntrimmedAddressAndEmail;
    s.compactNet = InvoiceStyle::CompactNet::InPaise;
    s.unitDetailsCell = InvoiceStyle::UnitDetailsCell::EmptyWhenLong;
    s.dotMatrixPagesGstinCaption = false;
    s.dotMatrixPagesFirstColumn = InvoiceStyle::FirstColumn::Stored;
    s.paymentAsShownOn = InvoiceStyle::kLayout1 | InvoiceStyle::kDotMatrixPages;
    s.wordsOnD = InvoiceStyle::WordsOnD::AmongTheLines;
    s.dPagesBillHead = InvoiceStyle::BillHead::BySettings;
    s.headingFonts = kHeadingSizeOnDAlone;  // its G pages too keep the layout's
    return s;
}();

// The print row of each kind that prints invoices.
struct KindStyle {
    entry::DocKindId kind;
    const InvoiceStyle& style;
};
const KindStyle kKindStyles[] = {
    {entry::DocKindId::Sale, kSaleStyle},
    {entry::DocKindId::Purchase, kPurchaseStyle},
    {entry::DocKindId::SalesReturn, kSalesReturnStyle},
    {entry::DocKindId::PurchaseReturn, kPurchaseReturnStyle},
    {entry::DocKindId::StockIn, kStockInStyle},
    {entry::DocKindId::StockOut, kStockOutStyle},
};

const InvoiceStyle* styleOf(const entry::DocKind& kind)
{
    for (const KindStyle& k : kKindStyles)
        if (k.kind == kind.id)
            return &k.style;
    return nullptr;
}

}  // namespace

const InvoiceStyle& invoiceStyle(const entry::DocKind& kind)
{
    const InvoiceStyle* style = styleOf(kind);
    return style ? *style : kSaleStyle;
}

bool hasInvoiceLayouts(const entry::DocKind& kind)
{
    return styleOf(kind) != nullptr;
}

QString wideGstTitle(const PrintInput& input)
{
    const char* title = invoiceStyle(*input.kind).wideGstTitle;
    return QString::fromLatin1(title ? title : "TAX INVOICE");
}

QString igstDTitle(const PrintInput& input)
{
    const char* title = invoiceStyle(*input.kind).igstDTitle;
    return title ? QString::fromLatin1(title) : wideGstTitle(input);
}

QString compactHeading(const PrintInput& input)
{
    const char* heading = invoiceStyle(*input.kind).compactHeading;
    return heading ? QString::fromLatin1(heading) : input.settings.D_POS_BILL_HD;
}

QString counterHeading(const PrintInput& input)
{
    const char* heading = invoiceStyle(*input.kind).counterHeading;
    return heading ? QString::fromLatin1(heading) : compactHeading(input);
}

QString titleByType(const PrintInput& input)
{
    const QString& saleType = input.doc.header.saleType;
    const bool gst = saleType.startsWith(u"SGST") || saleType.startsWith(u"IGST");
    if (gst)
        return wideGstTitle(input);
    // An empty type is an empty title, never a null one that keeps the layout's heading.
    return saleType.isNull() ? QStringLiteral("") : saleType;
}

QString wideTitle(const PrintInput& input, InvoiceStyle::Title rule)
{
    if (rule == InvoiceStyle::Title::ByType)
        return titleByType(input);
    return invoiceHeading(input.doc.header.saleType, wideGstTitle(input)).value_or(QString());
}

std::optional<QString> kindHeading(const PrintInput& input, const QString& gstHeading)
{
    if (invoiceStyle(*input.kind).headings == InvoiceStyle::Title::FormC)
        return invoiceHeading(input.doc.header.saleType, gstHeading);
    return titleByType(input);
}

QString notStoredMessage(const entry::DocKind& kind)
{
    if (invoiceStyle(kind).notStored == InvoiceStyle::NotStored::KindsNotFound)
        return QString::fromLatin1(kind.texts.notFoundMessage);
    return QString::fromLatin1(kBillNotSaved);
}

}  // namespace lekha::print
