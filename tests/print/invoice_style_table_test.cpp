// Every value of every document kind's print style, each as that kind's own prints show it: a
// kind whose prints differ from its neighbour's shows it here.

#include "engine/entry/doc_kinds.h"
#include "print/fills/invoice_style.h"
#include "support/row_fields.h"

#include <gtest/gtest.h>

#include <string>

using namespace lekha;
using namespace lekha::print;

namespace {

using LineFour = InvoiceStyle::LineFour;
using RetailPhone = InvoiceStyle::RetailPhone;
using HeadingFont = InvoiceStyle::HeadingFont;

// Shared by the purchase return and stock in rows, whose six heading fonts agree: layoutD follows
// the setting and the other five keep the font as stored. Each row copies the whole group, so a
// change here moves both expectations at once. If one of the two kinds should differ, write its
// group out in its own row, as the other four rows do.
constexpr InvoiceStyle::HeadingFonts kHeadingOnDAlone{.layout1Wide = HeadingFont::AsStored,
                                                      .gOnePage = HeadingFont::AsStored,
                                                      .gIgstPages = HeadingFont::AsStored,
                                                      .gSgstPages = HeadingFont::AsStored,
                                                      .layoutD = HeadingFont::BySetting,
                                                      .dotMatrixPages = HeadingFont::AsStored};

// The fields are named in the order InvoiceStyle declares them, as C++20 requires, so a field
// moved in that struct must move in all six rows. A field left out of a row compiles and quietly
// takes its default, so a new field has to be written into each row and into expectRow. Sale alone
// expects billInformation, notes AfterEveryLineSet, igstFirstColumn StoredWhenTaken and a
// paymentAsShownOn of 0, which names no layout. Its heading fonts follow the setting everywhere
// but layout1Wide.
const InvoiceStyle kWantSale{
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
    .wideCompany = {entry::CompanyLine::CADD2, entry::CompanyLine::CADD3, entry::CompanyLine::CADD6,
                    entry::CompanyLine::CADD5, entry::CompanyLine::CMP_DIST_STATE},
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
    .retailLineSix = entry::CompanyLine::CMP_DIST_STATE,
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
    .retailNinthLineMovesOnG = false,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

// Purchase stands furthest from the others: it alone expects ItemsAlone, RunOn, no previous dues,
// Layout1Only, PayeeLines and KindsNotFound. Its IGST figures are its own as well, with tops of
// 300 and 600, a gap of 300, where the other five rows hold 900 and 1500, a gap of 600. The
// headings are mixed on purpose within the row: wideGstHeading reads PURCHASE INVOICE while
// igstHeading, wideGstTitle and igstDTitle read TAX INVOICE, so one text cannot be put in place of
// the four.
const InvoiceStyle kWantPurchase{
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
    .wideCompany = {entry::CompanyLine::CADD2, entry::CompanyLine::CADD3, entry::CompanyLine::CADD4,
                    entry::CompanyLine::CADD5, entry::CompanyLine::CADD6},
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
    .retailLineSix = entry::CompanyLine::CADD6,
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
    .retailNinthLineMovesOnG = false,
    .notStored = InvoiceStyle::NotStored::KindsNotFound,
};

// The headings of this row are not one text repeated. Five fields say SALES RETURN INVOICE,
// igstDTitle says SALE RETURN INVOICE without the S, and compactHeading says GOODS RETURN; making
// them alike would make the test expect another print. The bill head also differs by page set:
// None on the IGST G pages, Always on the SGST G pages and on the D pages. LineFour:: and
// InvoiceStyle::LineFour:: name the same type, so the mixture of the two spellings in the rows
// carries no meaning.
const InvoiceStyle kWantSalesReturn{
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
    .wideCompany = {entry::CompanyLine::CADD2, entry::CompanyLine::CADD3, entry::CompanyLine::CADD6,
                    entry::CompanyLine::CADD5, entry::CompanyLine::CMP_DIST_STATE},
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
    .retailLineSix = entry::CompanyLine::CMP_DIST_STATE,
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
    .retailNinthLineMovesOnG = false,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

// Close to the sales return row, and easily copied from it by mistake. Here the dues are
// OwedToParty, formats is CompactBillOnSave, compactNet is InPaise, dHiddenTotals is
// PlainDiscount, and layout1PaymentField is 10 where each other kind has 4. The three page headers
// do not agree either: the SGST G pages expect NameAndAddress while the IGST G pages and the D
// pages expect AsOnePage. The same split runs through the bill heads, where SGST has None and the
// other two have BySettings.
const InvoiceStyle kWantPurchaseReturn{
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
    .wideCompany = {entry::CompanyLine::CADD2, entry::CompanyLine::CADD3, entry::CompanyLine::CADD6,
                    entry::CompanyLine::CADD5, entry::CompanyLine::CMP_DIST_STATE},
    .headingFonts = kHeadingOnDAlone,
    .itemCodeRows = true,
    .serialHeading = "SL",
    .emailAfterLine4 = true,
    .upperSundryWordsOnD = false,
    .sundryAmountTextOnD = false,
    .retailLineSix = entry::CompanyLine::CMP_DIST_STATE,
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
    .dPagesHeader = InvoiceStyle::PagesHeader::AsOnePage,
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
    .retailNinthLineMovesOnG = false,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

// Stock in shares its dues and heading fonts with the purchase return, yet keeps the plain TAX
// INVOICE headings. Found in no other row are notes UnlessLineSetFull, NoCompactLayouts,
// oneDHeader AsPages, dPagesLineFour Email, dHiddenTotals GrossAlone, dotMatrixFirstColumn
// Captioned, sundryAmountTextOnD and retailLabel11 AsStored. The titles need care: pagesTitle is
// FormC, while wideGTitle and dPagesTitle stay ByType, so the three cannot be set as a group.
const InvoiceStyle kWantStockIn{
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
    .wideCompany = {entry::CompanyLine::CADD2, entry::CompanyLine::CADD3, entry::CompanyLine::CADD4,
                    entry::CompanyLine::CADD5, entry::CompanyLine::CMP_DIST_STATE},
    .headingFonts = kHeadingOnDAlone,
    .itemCodeRows = false,
    .serialHeading = "SL",
    .emailAfterLine4 = true,
    .upperSundryWordsOnD = true,
    .sundryAmountTextOnD = true,
    .retailLineSix = entry::CompanyLine::CMP_DIST_STATE,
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
    .retailNinthLineMovesOnG = false,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

// Stock out follows the sale row in its formats, dues, headings and even the SALE INVOICE preview
// caption, though the test below labels the kind breakage and expiry. It is the one row that gives
// a counterHeading, ESTIMATE, and a layoutDWide, RPTEST; the other five hold null in both. It also
// stands alone with hsnCell OnlyOnGst, taxRateCell EmptyWhenUntaxed, wordsOnD StayOnOneWide,
// dHiddenTotals OwnWideLayout, headings ByType and retailNinthLineMovesOnG.
const InvoiceStyle kWantStockOut{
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
    .wideCompany = {entry::CompanyLine::CADD2, entry::CompanyLine::CADD3, entry::CompanyLine::CADD6,
                    entry::CompanyLine::CADD5, entry::CompanyLine::CMP_DIST_STATE},
    .headingFonts = {.layout1Wide = HeadingFont::AsStored,
                     .gOnePage = HeadingFont::BySetting,
                     .gIgstPages = HeadingFont::BySetting,
                     .gSgstPages = HeadingFont::BySetting,
                     .layoutD = HeadingFont::BySetting,
                     .dotMatrixPages = HeadingFont::AsStored},
    .itemCodeRows = false,
    .serialHeading = "SL",
    .emailAfterLine4 = false,
    .upperSundryWordsOnD = true,
    .sundryAmountTextOnD = false,
    .retailLineSix = entry::CompanyLine::CMP_DIST_STATE,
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
    .retailNinthLineMovesOnG = true,
    .notStored = InvoiceStyle::NotStored::BillNotSaved,
};

// Compares one kind's row field by field instead of as a whole, so that a failure can name the
// field that moved. EXPECT_ROW_FIELD is handed nothing but the field's name, so the parameters
// kindName, want and got must keep these names for it to find them. The list has to cover each
// field of the rows: a value written in a row but not checked here could be wrong without failing
// the test. The order follows the rows, which makes a gap easy to spot.
void expectRow(const std::string& kindName, const InvoiceStyle& want, const InvoiceStyle& got)
{
    // True for sale, stock in and stock out; false for purchase and both returns. Stock in thus
    // goes with sale here, not with purchase, so the direction of the goods does not settle the
    // value.
    EXPECT_ROW_FIELD(freeInQuantity);
    EXPECT_ROW_FIELD(lineRows);
    EXPECT_ROW_FIELD(longBill);
    EXPECT_ROW_FIELD(notes);
    // Three answers are in use: sale, sales return and stock out expect OwedToShop, purchase
    // return and stock in expect OwedToParty, and purchase expects None. A return therefore does
    // not simply take the answer of the kind it reverses.
    EXPECT_ROW_FIELD(previousDues);
    EXPECT_ROW_FIELD(grandTotalLessNet);
    EXPECT_ROW_FIELD(wholeRupeePayment);
    EXPECT_ROW_FIELD(formats);
    EXPECT_ROW_FIELD(format3Wide);
    // Null is a value of its own in the rows, meaning the kind states no heading here. Only the
    // two returns hold a text, so a heading that turns up for another kind is a difference, just
    // as a lost one is.
    EXPECT_ROW_FIELD(compactHeading);
    EXPECT_ROW_FIELD(igstHeading);
    EXPECT_ROW_FIELD(wideGstHeading);
    EXPECT_ROW_FIELD(widePreviewCaption);
    EXPECT_ROW_FIELD(igstCaption);
    // This top and the next belong to one pair and change together between the rows: 900 with
    // 1500, or 300 with 600 for purchase. Moving one alone would alter the distance between the
    // two.
    EXPECT_ROW_FIELD(igstTop);
    EXPECT_ROW_FIELD(igstTotalTop);
    EXPECT_ROW_FIELD(retailTaxLines);
    EXPECT_ROW_FIELD(family1WideHeader);
    // The rows keep this in step with family1WideHeader: purchase and the two returns have the
    // flag true and a text here, while sale, stock in and stock out have it false and null here. A
    // change to one of the two fields calls for a look at the other.
    EXPECT_ROW_FIELD(family1WideGstHeading);
    EXPECT_ROW_FIELD(wideGstTitle);
    EXPECT_ROW_FIELD(igstDTitle);
    EXPECT_ROW_FIELD(billInformation);
    // Checks the five company lines as one list, so their order counts. Sale expects CADD2, CADD3,
    // CADD6, CADD5, CMP_DIST_STATE and stock in has CADD4 in third place instead of CADD6; the
    // same lines in another order would fail too. The message gives the kind and the field but not
    // which of the five places differs, so that has to be looked up.
    EXPECT_TRUE(want.wideCompany == got.wideCompany) << kindName << ": wideCompany";
    // The group is taken apart into its six fonts, so that a failure points at one print and not
    // at the group. AsStored is expected for this first one in each row; the other five vary by
    // kind.
    EXPECT_ROW_FIELD(headingFonts.layout1Wide);
    EXPECT_ROW_FIELD(headingFonts.gOnePage);
    EXPECT_ROW_FIELD(headingFonts.gIgstPages);
    EXPECT_ROW_FIELD(headingFonts.gSgstPages);
    EXPECT_ROW_FIELD(headingFonts.layoutD);
    EXPECT_ROW_FIELD(headingFonts.dotMatrixPages);
    EXPECT_ROW_FIELD(itemCodeRows);
    EXPECT_ROW_FIELD(serialHeading);
    EXPECT_ROW_FIELD(emailAfterLine4);
    EXPECT_ROW_FIELD(upperSundryWordsOnD);
    EXPECT_ROW_FIELD(sundryAmountTextOnD);
    // Written out like wideCompany, with the kind and field added by hand to the message. Purchase
    // expects CADD6 and the other five kinds CMP_DIST_STATE.
    EXPECT_TRUE(want.retailLineSix == got.retailLineSix) << kindName << ": retailLineSix";
    EXPECT_ROW_FIELD(terms);
    EXPECT_ROW_FIELD(receiptChequeBox);
    EXPECT_ROW_FIELD(receiptInvoicePath);
    EXPECT_ROW_FIELD(partyNumbers);
    EXPECT_ROW_FIELD(licenceLine);
    EXPECT_ROW_FIELD(hsnCell);
    EXPECT_ROW_FIELD(counterHeading);
    EXPECT_ROW_FIELD(layoutDWide);
    EXPECT_ROW_FIELD(wordsOnD);
    EXPECT_ROW_FIELD(oneDHeader);
    EXPECT_ROW_FIELD(plainLineFourOnD);
    // The three page headers are checked separately because a kind may split them. Purchase has
    // AsOnePage in all three, but purchase return has it in the first and third only, with
    // NameAndAddress in the second.
    EXPECT_ROW_FIELD(igstGPagesHeader);
    EXPECT_ROW_FIELD(sgstGPagesHeader);
    EXPECT_ROW_FIELD(dPagesHeader);
    // Line four is stated per print, in six fields across this list, and most rows leave them at
    // AsOnePage. The exceptions are scattered: here it is sales return with AddressAndEmail, and
    // in the next field stock in with Email.
    EXPECT_ROW_FIELD(gPagesLineFour);
    EXPECT_ROW_FIELD(dPagesLineFour);
    EXPECT_ROW_FIELD(igstGPagesBillHead);
    EXPECT_ROW_FIELD(sgstGPagesBillHead);
    EXPECT_ROW_FIELD(dPagesBillHead);
    // The blanks inside the caption are part of the expected value. Sales return and stock out
    // have two blanks before the colon, the other four kinds one, so tidying the spacing in a row
    // changes what it asks for.
    EXPECT_ROW_FIELD(mobileCaption);
    EXPECT_ROW_FIELD(igstGLineFour);
    EXPECT_ROW_FIELD(wideGLineFour);
    EXPECT_ROW_FIELD(gOnePageOnlyPaymentWord);
    EXPECT_ROW_FIELD(billNumber);
    EXPECT_ROW_FIELD(dotMatrixCaptions);
    // A field number, 4 for five of the kinds and 10 for purchase return.
    EXPECT_ROW_FIELD(layout1PaymentField);
    EXPECT_ROW_FIELD(layout1WideLineFour);
    EXPECT_ROW_FIELD(gFormat3LineFour);
    // The two phone rules can differ within one kind: sale and stock in expect MobileWhenTelephone
    // here and MobileWhenMobile in the next field. The remaining four kinds use the same rule in
    // both.
    EXPECT_ROW_FIELD(retailPhoneOnOne);
    EXPECT_ROW_FIELD(retailPhoneOnG);
    EXPECT_ROW_FIELD(wideHiddenTotals);
    EXPECT_ROW_FIELD(dHiddenTotals);
    EXPECT_ROW_FIELD(compactNet);
    EXPECT_ROW_FIELD(wordsBlankBeforeTwoDigits);
    EXPECT_ROW_FIELD(igstFirstColumn);
    EXPECT_ROW_FIELD(dotMatrixFirstColumn);
    EXPECT_ROW_FIELD(dotMatrixPagesFirstColumn);
    EXPECT_ROW_FIELD(dotMatrixPagesGstinCaption);
    EXPECT_ROW_FIELD(dotMatrixPagesLineFour);
    // Both returns have FormC in all four title fields from here to headings. Stock in mixes the
    // two values, and stock out is the only kind with ByType in headings, so no one of the four
    // can be worked out from another.
    EXPECT_ROW_FIELD(wideGTitle);
    EXPECT_ROW_FIELD(pagesTitle);
    EXPECT_ROW_FIELD(dPagesTitle);
    EXPECT_ROW_FIELD(headings);
    // A set of layout flags joined with a bitwise or, compared as one number, so a flag too many
    // fails as surely as one missing. Sale has 0, purchase kLayout1 alone, purchase return
    // kLayout1 with kDotMatrixPages, and the remaining three kinds hold all four flags used in
    // this table.
    EXPECT_ROW_FIELD(paymentAsShownOn);
    EXPECT_ROW_FIELD(productTypeFromProduct);
    EXPECT_ROW_FIELD(taxRateCell);
    EXPECT_ROW_FIELD(unitDetailsCell);
    EXPECT_ROW_FIELD(smallBillAddressAndFor);
    EXPECT_ROW_FIELD(retailLabel11);
    EXPECT_ROW_FIELD(retailNinthLineMovesOnG);
    // Last field of the rows. Purchase expects KindsNotFound and each other kind BillNotSaved.
    EXPECT_ROW_FIELD(notStored);
}

}  // namespace

// Looks up the style of six document kinds through invoiceStyle and holds each against its
// handwritten row. The rows are spelled out in full and not derived from one another or from the
// code under test, so a change to a kind's style has to be made in both places before this passes
// again. Values that agree between two kinds are repeated in both rows, which keeps a change meant
// for one kind from moving the expectation of its neighbour.
TEST(InvoiceStyleTable, EveryKindsPrintsStateEachValueAsTheKindsOwnPrintsShowIt)
{
    // Pairs each row with the kind it describes. The pairing is by position in the braces, and the
    // rows share one type, so two rows swapped here would still compile and show up only as failed
    // fields.
    const struct {
        // Used only to tell the kinds apart in failure messages, so the wording is free. It need
        // not match the kind's identifier: kStockOutKind is called breakage and expiry here.
        const char* name;
        // References, so neither the large style rows nor the kinds are copied into the table. The
        // objects they refer to are declared outside the test and outlive it.
        const InvoiceStyle& want;
        const entry::DocKind& kind;
    } kinds[] = {
        {"sale", kWantSale, entry::kSaleKind},
        {"purchase", kWantPurchase, entry::kPurchaseKind},
        {"sales return", kWantSalesReturn, entry::kSalesReturnKind},
        {"purchase return", kWantPurchaseReturn, entry::kPurchaseReturnKind},
        {"stock journal in", kWantStockIn, entry::kStockInKind},
        {"breakage and expiry", kWantStockOut, entry::kStockOutKind},
    };
    // Goes on to the next kind after a mismatch, since the checks in expectRow are expectations
    // and not assertions. One run can therefore report the differences of several kinds, which
    // helps when a shared default has changed.
    for (const auto& k : kinds)
        expectRow(k.name, k.want, invoiceStyle(k.kind));
}
