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
    .itemCodeRows = true,
    .serialHeading = nullptr,
    .emailAfterLine4 = false,
    .upperSundryWordsOnD = false,
    .sundryAmountTextOnD = false,
    .retailLineSix = &CompanyLines::CMP_DIST_STATE,
    .terms = InvoiceStyle::Terms::YearsTerms,
    .receiptChequeBox = false,
    .receiptInvoicePath = true,
    .partyNumbers = InvoiceStyle::PartyNumbers::Captioned,
    .licenceLine = InvoiceStyle::LicenceLine::AloneOnG,
    .hsnCell = InvoiceStyle::HsnCell::Always,
    .counterHeading = nullptr,
    .layoutDWide = nullptr,
    .wordsOnD = InvoiceStyle::WordsOnD::AmongTheLines,
    .oneDHeader = InvoiceStyle::OneDHeader::OwnHeader,
    .plainLineFourOnD = false,
    .igstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .sgstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .dPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .gPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .dPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .igstGPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .sgstGPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .dPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .mobileCaption = "Ph. No. : ",
    .igstGLineFour = InvoiceStyle::LineFour::AsOnePage,
    .wideGLineFour = InvoiceStyle::LineFour::AsOnePage,
    .gOnePageOnlyPaymentWord = false,
    .billNumber = InvoiceStyle::BillNumber::AfterSeries,
    .dotMatrixCaptions = InvoiceStyle::DotMatrixCaptions::Filled,
    .layout1PaymentField = 4,
    .layout1WideLineFour = InvoiceStyle::LineFour::AsOnePage,
    .gFormat3LineFour = InvoiceStyle::LineFour::AsOnePage,
    .retailPhoneOnOne = InvoiceStyle::RetailPhone::MobileWhenTelephone,
    .retailPhoneOnG = InvoiceStyle::RetailPhone::MobileWhenMobile,
    .wideHiddenTotals = InvoiceStyle::WideHiddenTotals::AsLaidOut,
    .dHiddenTotals = InvoiceStyle::DHiddenTotals::Gross,
    .compactNet = InvoiceStyle::CompactNet::InWholeRupees,
    .wordsBlankBeforeTwoDigits = false,
    .igstFirstColumn = InvoiceStyle::FirstColumn::StoredWhenTaken,
    .dotMatrixFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesGstinCaption = false,
    .dotMatrixPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .wideGTitle = InvoiceStyle::Title::ByType,
    .pagesTitle = InvoiceStyle::Title::ByType,
    .dPagesTitle = InvoiceStyle::Title::ByType,
    .headings = InvoiceStyle::Title::FormC,
    .paymentAsShownOn = 0,
    .productTypeFromProduct = false,
    .taxRateCell = InvoiceStyle::TaxRateCell::AsStored,
    .unitDetailsCell = InvoiceStyle::UnitDetailsCell::Whole,
    .smallBillAddressAndFor = false,
    .retailLabel11 = InvoiceStyle::RetailLabel11::Jurisdiction,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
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
    .serialHeading = nullptr,
    .emailAfterLine4 = false,
    .upperSundryWordsOnD = false,
    .sundryAmountTextOnD = false,
    .retailLineSix = &CompanyLines::CADD6,
    .terms = InvoiceStyle::Terms::PayeeLines,
    .receiptChequeBox = true,
    .receiptInvoicePath = true,
    .partyNumbers = InvoiceStyle::PartyNumbers::BareMobileUnderAddress,
    .licenceLine = InvoiceStyle::LicenceLine::AfterAddress,
    .hsnCell = InvoiceStyle::HsnCell::Always,
    .counterHeading = nullptr,
    .layoutDWide = nullptr,
    .wordsOnD = InvoiceStyle::WordsOnD::AmongTheLines,
    .oneDHeader = InvoiceStyle::OneDHeader::OwnHeader,
    .plainLineFourOnD = false,
    .igstGPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,
    .sgstGPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,
    .dPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,
    .gPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .dPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .igstGPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .sgstGPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .dPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .mobileCaption = "Ph. No. : ",
    .igstGLineFour = InvoiceStyle::LineFour::AsOnePage,
    .wideGLineFour = InvoiceStyle::LineFour::AsOnePage,
    .gOnePageOnlyPaymentWord = false,
    .billNumber = InvoiceStyle::BillNumber::Alone,
    .dotMatrixCaptions = InvoiceStyle::DotMatrixCaptions::AsStored,
    .layout1PaymentField = 4,
    .layout1WideLineFour = InvoiceStyle::LineFour::AsOnePage,
    .gFormat3LineFour = InvoiceStyle::LineFour::AsOnePage,
    .retailPhoneOnOne = InvoiceStyle::RetailPhone::AnyNumber,
    .retailPhoneOnG = InvoiceStyle::RetailPhone::AnyNumber,
    .wideHiddenTotals = InvoiceStyle::WideHiddenTotals::OnePageTaxTotals,
    .dHiddenTotals = InvoiceStyle::DHiddenTotals::Gross,
    .compactNet = InvoiceStyle::CompactNet::InWholeRupees,
    .wordsBlankBeforeTwoDigits = false,
    .igstFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesGstinCaption = false,
    .dotMatrixPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .wideGTitle = InvoiceStyle::Title::ByType,
    .pagesTitle = InvoiceStyle::Title::ByType,
    .dPagesTitle = InvoiceStyle::Title::ByType,
    .headings = InvoiceStyle::Title::FormC,
    .paymentAsShownOn = InvoiceStyle::kLayout1,
    .productTypeFromProduct = false,
    .taxRateCell = InvoiceStyle::TaxRateCell::AsStored,
    .unitDetailsCell = InvoiceStyle::UnitDetailsCell::EmptyWhenLong,
    .smallBillAddressAndFor = false,
    .retailLabel11 = InvoiceStyle::RetailLabel11::Jurisdiction,
    .notStored = InvoiceStyle::NotStored::KindsNotFound,
};

// The rows below are a kind's row set over with what it does differently, so the difference
// reads at a glance.

// The sale's prints with the return's captions; no free quantity, and the notes only after a
// line set that ends before its last row.
constexpr InvoiceStyle kSalesReturnStyle{
    .freeInQuantity = false,
    .lineRows = InvoiceStyle::LineRows::DealsAndSerials,
    .longBill = InvoiceStyle::LongBill::PageByPage,
    .notes = InvoiceStyle::Notes::AfterShortLineSet,
    .previousDues = InvoiceStyle::PreviousDues::OwedToShop,
    .grandTotalLessNet = true,
    .wholeRupeePayment = true,
    .formats = InvoiceStyle::Formats::CompactOnSave,
    .format3Wide = true,
    .compactHeading = "GOODS RETURN",
    .igstHeading = "SALES RETURN INVOICE",
    .wideGstHeading = "SALES RETURN INVOICE",
    .widePreviewCaption = "SALES RETURN INVOICE",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .retailTaxLines = false,
    .family1WideHeader = true,
    .family1WideGstHeading = "SALES RETURN INVOICE",
    .wideGstTitle = "SALES RETURN INVOICE",
    .igstDTitle = "SALE RETURN INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
    // The heading size on its CGST/SGST G pages and on layout D alone.
    .headingFonts = {.layout1Wide = HeadingFont::AsStored,
                     .gOnePage = HeadingFont::AsStored,
                     .gIgstPages = HeadingFont::AsStored,
                     .gSgstPages = HeadingFont::BySetting,
                     .layoutD = HeadingFont::BySetting,
                     .dotMatrixPages = HeadingFont::AsStored},
    .itemCodeRows = true,
    .serialHeading = "SL",
    .emailAfterLine4 = true,
    .upperSundryWordsOnD = false,
    .sundryAmountTextOnD = false,
    .retailLineSix = &CompanyLines::CMP_DIST_STATE,
    .terms = InvoiceStyle::Terms::YearsTerms,
    .receiptChequeBox = false,
    .receiptInvoicePath = false,
    .partyNumbers = InvoiceStyle::PartyNumbers::Captioned,
    .licenceLine = InvoiceStyle::LicenceLine::AloneOnG,
    .hsnCell = InvoiceStyle::HsnCell::Always,
    .counterHeading = nullptr,
    .layoutDWide = nullptr,
    .wordsOnD = InvoiceStyle::WordsOnD::LaidOutOnPages,
    .oneDHeader = InvoiceStyle::OneDHeader::OwnHeader,
    .plainLineFourOnD = true,
    .igstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .sgstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .dPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .gPagesLineFour = LineFour::AddressAndEmail,
    .dPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .igstGPagesBillHead = InvoiceStyle::BillHead::None,
    .sgstGPagesBillHead = InvoiceStyle::BillHead::Always,
    .dPagesBillHead = InvoiceStyle::BillHead::Always,
    .mobileCaption = "Ph. No.  : ",
    .igstGLineFour = LineFour::AddressAndPhone,
    .wideGLineFour = LineFour::AddressAndPhone,
    .gOnePageOnlyPaymentWord = true,
    .billNumber = InvoiceStyle::BillNumber::AfterSeries,
    .dotMatrixCaptions = InvoiceStyle::DotMatrixCaptions::Filled,
    .layout1PaymentField = 4,
    .layout1WideLineFour = LineFour::UntrimmedAddressAndPhone,
    .gFormat3LineFour = LineFour::UntrimmedAddressAndEmail,
    .retailPhoneOnOne = RetailPhone::MobileAlways,
    .retailPhoneOnG = RetailPhone::MobileAlways,
    .wideHiddenTotals = InvoiceStyle::WideHiddenTotals::Format3TaxTotals,
    .dHiddenTotals = InvoiceStyle::DHiddenTotals::Gross,
    .compactNet = InvoiceStyle::CompactNet::InWholeRupees,
    .wordsBlankBeforeTwoDigits = true,
    .igstFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesFirstColumn = InvoiceStyle::FirstColumn::StoredUnlessSixOrSeven,
    .dotMatrixPagesGstinCaption = true,
    .dotMatrixPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .wideGTitle = InvoiceStyle::Title::FormC,
    .pagesTitle = InvoiceStyle::Title::FormC,
    .dPagesTitle = InvoiceStyle::Title::FormC,
    .headings = InvoiceStyle::Title::FormC,
    .paymentAsShownOn = InvoiceStyle::kLayout1 | InvoiceStyle::kG | InvoiceStyle::kD |
                        InvoiceStyle::kDotMatrixPages,
    .productTypeFromProduct = true,
    .taxRateCell = InvoiceStyle::TaxRateCell::AsStored,
    .unitDetailsCell = InvoiceStyle::UnitDetailsCell::Whole,
    .smallBillAddressAndFor = true,
    .retailLabel11 = InvoiceStyle::RetailLabel11::Jurisdiction,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

// The sale's prints with the stock-out entry's captions: headings by the type, serial rows
// opening "SL", no bill information of its own, the estimate slip, the net to the paisa.
constexpr InvoiceStyle kStockOutStyle{
    .freeInQuantity = true,
    .lineRows = InvoiceStyle::LineRows::DealsAndSerials,
    .longBill = InvoiceStyle::LongBill::PageByPage,
    .notes = InvoiceStyle::Notes::AfterShortLineSet,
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
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
    // The heading size on every print of layouts G and D, none on the dot-matrix pages.
    .headingFonts = {.layout1Wide = HeadingFont::AsStored,
                     .gOnePage = HeadingFont::BySetting,
                     .gIgstPages = HeadingFont::BySetting,
                     .gSgstPages = HeadingFont::BySetting,
                     .layoutD = HeadingFont::BySetting,
                     .dotMatrixPages = HeadingFont::AsStored},
    .itemCodeRows = false,  // its line set prints the name whatever D_ITEM_CODE_PRINT says
    .serialHeading = "SL",
    .emailAfterLine4 = false,
    .upperSundryWordsOnD = true,
    .sundryAmountTextOnD = false,
    .retailLineSix = &CompanyLines::CMP_DIST_STATE,
    .terms = InvoiceStyle::Terms::YearsTerms,
    .receiptChequeBox = true,
    .receiptInvoicePath = false,
    .partyNumbers = InvoiceStyle::PartyNumbers::Captioned,
    .licenceLine = InvoiceStyle::LicenceLine::Alone,
    .hsnCell = InvoiceStyle::HsnCell::OnlyOnGst,
    .counterHeading = "ESTIMATE",
    .layoutDWide = "RPTEST",
    .wordsOnD = InvoiceStyle::WordsOnD::StayOnOneWide,
    .oneDHeader = InvoiceStyle::OneDHeader::OwnHeader,
    .plainLineFourOnD = false,
    .igstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .sgstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .dPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .gPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .dPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .igstGPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .sgstGPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .dPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .mobileCaption = "Ph. No.  : ",
    .igstGLineFour = InvoiceStyle::LineFour::AsOnePage,
    .wideGLineFour = InvoiceStyle::LineFour::AsOnePage,
    .gOnePageOnlyPaymentWord = false,
    .billNumber = InvoiceStyle::BillNumber::AfterSeries,
    .dotMatrixCaptions = InvoiceStyle::DotMatrixCaptions::Filled,
    .layout1PaymentField = 4,
    .layout1WideLineFour = InvoiceStyle::LineFour::AsOnePage,
    .gFormat3LineFour = InvoiceStyle::LineFour::AsOnePage,
    .retailPhoneOnOne = RetailPhone::MobileAlways,
    .retailPhoneOnG = RetailPhone::MobileAlways,
    .wideHiddenTotals = InvoiceStyle::WideHiddenTotals::AsLaidOut,
    .dHiddenTotals = InvoiceStyle::DHiddenTotals::OwnWideLayout,
    // Its window's net is to the paisa, and so is the net its compact and counter bills print.
    .compactNet = InvoiceStyle::CompactNet::InPaise,
    .wordsBlankBeforeTwoDigits = true,
    .igstFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesGstinCaption = true,
    .dotMatrixPagesLineFour = LineFour::AddressAndEmail,
    .wideGTitle = InvoiceStyle::Title::ByType,
    .pagesTitle = InvoiceStyle::Title::ByType,
    .dPagesTitle = InvoiceStyle::Title::ByType,
    .headings = InvoiceStyle::Title::ByType,
    .paymentAsShownOn = InvoiceStyle::kLayout1 | InvoiceStyle::kG | InvoiceStyle::kD |
                        InvoiceStyle::kDotMatrixPages,
    .productTypeFromProduct = false,
    .taxRateCell = InvoiceStyle::TaxRateCell::EmptyWhenUntaxed,
    .unitDetailsCell = InvoiceStyle::UnitDetailsCell::EmptyWhenLong,
    .smallBillAddressAndFor = true,
    .retailLabel11 = InvoiceStyle::RetailLabel11::Jurisdiction,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

// The stock journal in: the sale's line set (free quantity, scheme, serial and continuation
// rows) on the purchase's pricing side, no bill information and no compact bills.
constexpr InvoiceStyle kStockInStyle{
    .freeInQuantity = true,
    .lineRows = InvoiceStyle::LineRows::DealsAndSerials,
    .longBill = InvoiceStyle::LongBill::PageByPage,
    .notes = InvoiceStyle::Notes::UnlessLineSetFull,
    .previousDues = InvoiceStyle::PreviousDues::OwedToParty,
    .grandTotalLessNet = false,
    .wholeRupeePayment = false,
    .formats = InvoiceStyle::Formats::NoCompactLayouts,
    .format3Wide = false,
    .compactHeading = nullptr,
    .igstHeading = "TAX INVOICE",
    .wideGstHeading = "TAX INVOICE",
    .widePreviewCaption = "",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .retailTaxLines = true,
    .family1WideHeader = false,
    .family1WideGstHeading = nullptr,
    .wideGstTitle = "TAX INVOICE",
    .igstDTitle = "TAX INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD4,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
    .headingFonts = kHeadingSizeOnDAlone,
    .itemCodeRows = false,
    .serialHeading = "SL",
    .emailAfterLine4 = true,
    .upperSundryWordsOnD = true,
    .sundryAmountTextOnD = true,
    .retailLineSix = &CompanyLines::CMP_DIST_STATE,
    .terms = InvoiceStyle::Terms::YearsTerms,
    .receiptChequeBox = true,
    .receiptInvoicePath = false,
    .partyNumbers = InvoiceStyle::PartyNumbers::Bare,
    .licenceLine = InvoiceStyle::LicenceLine::Alone,
    .hsnCell = InvoiceStyle::HsnCell::Always,
    .counterHeading = nullptr,
    .layoutDWide = nullptr,
    .wordsOnD = InvoiceStyle::WordsOnD::AmongTheLines,
    .oneDHeader = InvoiceStyle::OneDHeader::AsPages,
    .plainLineFourOnD = false,
    .igstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .sgstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .dPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .gPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .dPagesLineFour = LineFour::Email,
    .igstGPagesBillHead = InvoiceStyle::BillHead::None,
    .sgstGPagesBillHead = InvoiceStyle::BillHead::None,
    .dPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .mobileCaption = "Ph. No. : ",
    .igstGLineFour = InvoiceStyle::LineFour::AsOnePage,
    .wideGLineFour = InvoiceStyle::LineFour::AsOnePage,
    .gOnePageOnlyPaymentWord = true,
    .billNumber = InvoiceStyle::BillNumber::AfterSeries,
    .dotMatrixCaptions = InvoiceStyle::DotMatrixCaptions::Filled,
    .layout1PaymentField = 4,
    .layout1WideLineFour = InvoiceStyle::LineFour::AsOnePage,
    .gFormat3LineFour = InvoiceStyle::LineFour::AsOnePage,
    .retailPhoneOnOne = InvoiceStyle::RetailPhone::MobileWhenTelephone,
    .retailPhoneOnG = InvoiceStyle::RetailPhone::MobileWhenMobile,
    .wideHiddenTotals = InvoiceStyle::WideHiddenTotals::AsLaidOut,
    .dHiddenTotals = InvoiceStyle::DHiddenTotals::GrossAlone,
    .compactNet = InvoiceStyle::CompactNet::InWholeRupees,
    .wordsBlankBeforeTwoDigits = false,
    .igstFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixFirstColumn = InvoiceStyle::FirstColumn::Captioned,
    .dotMatrixPagesFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesGstinCaption = false,
    .dotMatrixPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    // Its one-page layout G heads by the type, its pages as a form-C sale.
    .wideGTitle = InvoiceStyle::Title::ByType,
    .pagesTitle = InvoiceStyle::Title::FormC,
    .dPagesTitle = InvoiceStyle::Title::ByType,
    .headings = InvoiceStyle::Title::FormC,
    .paymentAsShownOn = InvoiceStyle::kLayout1 | InvoiceStyle::kG | InvoiceStyle::kD |
                        InvoiceStyle::kDotMatrixPages,
    .productTypeFromProduct = false,
    .taxRateCell = InvoiceStyle::TaxRateCell::AsStored,
    .unitDetailsCell = InvoiceStyle::UnitDetailsCell::Whole,
    .smallBillAddressAndFor = false,
    .retailLabel11 = InvoiceStyle::RetailLabel11::AsStored,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

// The sales return's prints with the purchase return's headings, on the purchase's pricing
// side (the kind's): serial rows headed "SL", and no small bill or counter slip (the save prints
// nothing under their formats).
constexpr InvoiceStyle kPurchaseReturnStyle{
    .freeInQuantity = false,
    .lineRows = InvoiceStyle::LineRows::DealsAndSerials,
    .longBill = InvoiceStyle::LongBill::PageByPage,
    .notes = InvoiceStyle::Notes::AfterShortLineSet,
    .previousDues = InvoiceStyle::PreviousDues::OwedToParty,
    .grandTotalLessNet = true,
    .wholeRupeePayment = true,
    .formats = InvoiceStyle::Formats::CompactBillOnSave,
    .format3Wide = true,
    .compactHeading = "PURCHASE RETURN",
    .igstHeading = "PURCHASE RETURN INVOICE",
    .wideGstHeading = "PURCHASE RETURN INVOICE",
    .widePreviewCaption = "PURCHASE RETURN INVOICE",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .retailTaxLines = true,
    .family1WideHeader = true,
    .family1WideGstHeading = "PURCHASE RETURN INVOICE",
    .wideGstTitle = "PURCHASE RETURN INVOICE",
    .igstDTitle = "PURCHASE RETURN INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
    .headingFonts = kHeadingSizeOnDAlone,  // its G pages too keep the layout's
    .itemCodeRows = true,
    .serialHeading = "SL",
    .emailAfterLine4 = true,
    .upperSundryWordsOnD = false,
    .sundryAmountTextOnD = false,
    .retailLineSix = &CompanyLines::CMP_DIST_STATE,
    .terms = InvoiceStyle::Terms::YearsTerms,
    .receiptChequeBox = false,
    .receiptInvoicePath = false,
    .partyNumbers = InvoiceStyle::PartyNumbers::Bare,
    .licenceLine = InvoiceStyle::LicenceLine::AfterAddress,
    .hsnCell = InvoiceStyle::HsnCell::Always,
    .counterHeading = nullptr,
    .layoutDWide = nullptr,
    .wordsOnD = InvoiceStyle::WordsOnD::AmongTheLines,
    .oneDHeader = InvoiceStyle::OneDHeader::OwnHeader,
    .plainLineFourOnD = true,
    .igstGPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,
    .sgstGPagesHeader = InvoiceStyle::PagesHeader::NameAndAddress,
    .dPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,  // its CGST/SGST G pages the name alone
    .gPagesLineFour = LineFour::AsOnePage,
    .dPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .igstGPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .sgstGPagesBillHead = InvoiceStyle::BillHead::None,
    .dPagesBillHead = InvoiceStyle::BillHead::BySettings,
    .mobileCaption = "Ph. No. : ",
    .igstGLineFour = LineFour::AddressAndPhone,
    .wideGLineFour = LineFour::AsOnePage,
    .gOnePageOnlyPaymentWord = true,
    .billNumber = InvoiceStyle::BillNumber::AfterSeries,
    .dotMatrixCaptions = InvoiceStyle::DotMatrixCaptions::Filled,
    .layout1PaymentField = 10,
    .layout1WideLineFour = LineFour::UntrimmedAddressAndEmail,
    .gFormat3LineFour = LineFour::UntrimmedAddressAndEmail,
    .retailPhoneOnOne = RetailPhone::MobileAlways,
    .retailPhoneOnG = RetailPhone::MobileAlways,
    .wideHiddenTotals = InvoiceStyle::WideHiddenTotals::Format3TaxTotals,
    .dHiddenTotals = InvoiceStyle::DHiddenTotals::PlainDiscount,
    .compactNet = InvoiceStyle::CompactNet::InPaise,
    .wordsBlankBeforeTwoDigits = true,
    .igstFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesFirstColumn = InvoiceStyle::FirstColumn::Stored,
    .dotMatrixPagesGstinCaption = false,
    .dotMatrixPagesLineFour = InvoiceStyle::LineFour::AsOnePage,
    .wideGTitle = InvoiceStyle::Title::FormC,
    .pagesTitle = InvoiceStyle::Title::FormC,
    .dPagesTitle = InvoiceStyle::Title::FormC,
    .headings = InvoiceStyle::Title::FormC,
    .paymentAsShownOn = InvoiceStyle::kLayout1 | InvoiceStyle::kDotMatrixPages,
    .productTypeFromProduct = true,
    .taxRateCell = InvoiceStyle::TaxRateCell::AsStored,
    .unitDetailsCell = InvoiceStyle::UnitDetailsCell::EmptyWhenLong,
    .smallBillAddressAndFor = true,
    .retailLabel11 = InvoiceStyle::RetailLabel11::Jurisdiction,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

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
