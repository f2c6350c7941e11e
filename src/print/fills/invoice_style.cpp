#include "print/fills/invoice_style.h"

#include "print/fills/invoice_texts.h"
#include "print/fills/stored_bill_input.h"

namespace lekha::print {

namespace {

constexpr InvoiceStyle kSaleStyle{
    .freeInQuantity = true,
    .lineExtras = true,
    .carriedTotals = false,
    .notesAfterFullBill = true,
    .previousDues = true,
    .grandTotalLessNet = false,
    .wholeRupeePayment = false,
    .pageByPage = true,
    .onlyLayout1 = false,
    .format3Wide = false,
    .compactHeading = nullptr,
    .igstHeading = "TAX INVOICE",
    .wideGstHeading = "TAX INVOICE",
    .widePreviewCaption = "SALE INVOICE",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .discountTotalAsNumber = false,
    .retailTaxLines = false,
    .family1WideHeader = false,
    .family1WideGstHeading = nullptr,
    .wideGstTitle = "TAX INVOICE",
    .igstDTitle = "TAX INVOICE",
    .billInformation = true,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
};

constexpr InvoiceStyle kPurchaseStyle{
    .freeInQuantity = false,
    .lineExtras = false,
    .carriedTotals = true,
    .notesAfterFullBill = false,
    .previousDues = false,
    .grandTotalLessNet = false,
    .wholeRupeePayment = false,
    .pageByPage = false,
    .onlyLayout1 = true,
    .format3Wide = true,
    .compactHeading = nullptr,
    .igstHeading = "TAX INVOICE",
    .wideGstHeading = "PURCHASE INVOICE",
    .widePreviewCaption = "PURCHASE INVOICE",
    .igstCaption = "IGST TAX AMOUNT",
    .igstTop = 300,
    .igstTotalTop = 600,
    .discountTotalAsNumber = true,
    .retailTaxLines = true,
    .family1WideHeader = true,
    .family1WideGstHeading = "TAX INVOICE",
    .wideGstTitle = "TAX INVOICE",
    .igstDTitle = "TAX INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD4,
                    &CompanyLines::CADD5, &CompanyLines::CADD6},
};

// The sale's prints with the return's captions; no free quantity, and the notes only after a
// line set that ends before its last row.
constexpr InvoiceStyle kSalesReturnStyle{
    .freeInQuantity = false,
    .lineExtras = true,
    .carriedTotals = false,
    .notesAfterFullBill = false,
    .previousDues = true,
    .grandTotalLessNet = true,
    .wholeRupeePayment = true,
    .pageByPage = true,
    .onlyLayout1 = false,
    .format3Wide = true,
    .compactHeading = "GOODS RETURN",
    .igstHeading = "SALES RETURN INVOICE",
    .wideGstHeading = "SALES RETURN INVOICE",
    .widePreviewCaption = "SALES RETURN INVOICE",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .discountTotalAsNumber = false,
    .retailTaxLines = false,
    .family1WideHeader = true,
    .family1WideGstHeading = "SALES RETURN INVOICE",
    .wideGstTitle = "SALES RETURN INVOICE",
    .igstDTitle = "SALE RETURN INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
};

// The sale's prints with the stock-out entry's captions: headings by the type, serial rows
// opening "SL", no bill information of its own, the estimate slip.
constexpr InvoiceStyle kStockOutStyle{
    .freeInQuantity = true,
    .lineExtras = true,
    .carriedTotals = false,
    .notesAfterFullBill = false,
    .previousDues = true,
    .grandTotalLessNet = false,
    .wholeRupeePayment = false,
    .pageByPage = true,
    .onlyLayout1 = false,
    .format3Wide = false,
    .compactHeading = nullptr,
    .igstHeading = "TAX INVOICE",
    .wideGstHeading = "TAX INVOICE",
    .widePreviewCaption = "SALE INVOICE",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .discountTotalAsNumber = false,
    .retailTaxLines = false,
    .family1WideHeader = false,
    .family1WideGstHeading = nullptr,
    .wideGstTitle = "TAX INVOICE",
    .igstDTitle = "TAX INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
    .serialHeading = "SL",
    .plainSecondUnitRate = true,
    .hsnOnlyOnGst = true,
    .headingByType = true,
    .counterHeading = "ESTIMATE",
    .layoutDWide = "RPTEST",
};

// The stock journal in: the sale's line set (free quantity, scheme, serial and continuation
// rows) on the purchase's pricing side, no bill information and no compact bills.
constexpr InvoiceStyle kStockInStyle{
    .freeInQuantity = true,
    .lineExtras = true,
    .carriedTotals = false,
    .notesAfterFullBill = false,
    .previousDues = true,
    .grandTotalLessNet = false,
    .wholeRupeePayment = false,
    .pageByPage = true,
    .onlyLayout1 = false,
    .format3Wide = false,
    .compactHeading = nullptr,
    .igstHeading = "TAX INVOICE",
    .wideGstHeading = "TAX INVOICE",
    .widePreviewCaption = "",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .discountTotalAsNumber = false,
    .retailTaxLines = true,
    .family1WideHeader = false,
    .family1WideGstHeading = nullptr,
    .wideGstTitle = "TAX INVOICE",
    .igstDTitle = "TAX INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD4,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
    .compactFormats = false,
    .itemCodeRows = false,
    .serialHeading = "SL",
    .plainSecondUnitRate = true,
    .notesWithoutLines = true,
    .emailAfterLine4 = true,
    .bareLicenceLines = true,
    .upperSundryWordsOnD = true,
    .barePartyNumbers = true,
    .duesOwedToParty = true,  // a supplier's credit balance
};

// The sale's prints with the purchase return's headings, on the purchase's pricing side (the
// kind's): no free quantity, serial rows headed "SL", the notes only after a line set that ends
// before its last row, and the small bill and counter slip formats printing as layout 1 or G.
constexpr InvoiceStyle kPurchaseReturnStyle{
    .freeInQuantity = false,
    .lineExtras = true,
    .carriedTotals = false,
    .notesAfterFullBill = false,
    .previousDues = true,
    .grandTotalLessNet = true,
    .wholeRupeePayment = true,
    .pageByPage = true,
    .onlyLayout1 = false,
    .format3Wide = true,
    .compactHeading = "PURCHASE RETURN",
    .igstHeading = "PURCHASE RETURN INVOICE",
    .wideGstHeading = "PURCHASE RETURN INVOICE",
    .widePreviewCaption = "PURCHASE RETURN INVOICE",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .discountTotalAsNumber = false,
    .retailTaxLines = true,
    .family1WideHeader = true,
    .family1WideGstHeading = "PURCHASE RETURN INVOICE",
    .wideGstTitle = "PURCHASE RETURN INVOICE",
    .igstDTitle = "PURCHASE RETURN INVOICE",
    .billInformation = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
    .serialHeading = "SL",
    .emailAfterLine4 = true,
    .bareLicenceLines = true,
    .smallFormats = false,
    .barePartyNumbers = true,
    .duesOwedToParty = true,
    .plainLineFourOnD = true,
    .gPagesAsOnePage = true,
};

}  // namespace

const InvoiceStyle& invoiceStyle(const entry::DocKind& kind)
{
    switch (kind.id) {
        case entry::DocKindId::Purchase:
            return kPurchaseStyle;
        case entry::DocKindId::SalesReturn:
            return kSalesReturnStyle;
        case entry::DocKindId::StockIn:
            return kStockInStyle;
        case entry::DocKindId::PurchaseReturn:
            return kPurchaseReturnStyle;
        case entry::DocKindId::StockOut:
            return kStockOutStyle;
        default:
            return kSaleStyle;
    }
}

bool hasInvoiceLayouts(const entry::DocKind& kind)
{
    return kind.id == entry::DocKindId::Sale || kind.id == entry::DocKindId::Purchase ||
           kind.id == entry::DocKindId::SalesReturn || kind.id == entry::DocKindId::StockIn ||
           kind.id == entry::DocKindId::PurchaseReturn || kind.id == entry::DocKindId::StockOut;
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

std::optional<QString> kindHeading(const PrintInput& input, const QString& gstHeading)
{
    const QString& saleType = input.doc.header.saleType;
    if (!invoiceStyle(*input.kind).headingByType)
        return invoiceHeading(saleType, gstHeading);
    const bool gst = saleType.startsWith(u"SGST") || saleType.startsWith(u"IGST");
    return gst ? wideGstTitle(input) : saleType;
}

QString notStoredMessage(const entry::DocKind& kind)
{
    if (kind.id == entry::DocKindId::Purchase)
        return QString::fromLatin1(kind.notFoundMessage);
    return QString::fromLatin1(kBillNotSaved);
}

}  // namespace lekha::print
