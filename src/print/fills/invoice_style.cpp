#include "print/fills/invoice_style.h"

#include "print/fills/stored_bill_input.h"

namespace lekha::print {

namespace {

constexpr InvoiceStyle kSaleStyle{
    .freeInQuantity = true,
    .lineExtras = true,
    .carriedTotals = false,
    .notesAfterFullBill = true,
    .previousDues = true,
    .pageByPage = true,
    .onlyLayout1 = false,
    .wideGstHeading = "TAX INVOICE",
    .widePreviewCaption = "SALE INVOICE",
    .igstCaption = "ADD IGST ",
    .igstTop = 900,
    .igstTotalTop = 1500,
    .discountTotalAsNumber = false,
    .retailTaxLines = false,
    .family1WideHeader = false,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD6,
                    &CompanyLines::CADD5, &CompanyLines::CMP_DIST_STATE},
};

constexpr InvoiceStyle kPurchaseStyle{
    .freeInQuantity = false,
    .lineExtras = false,
    .carriedTotals = true,
    .notesAfterFullBill = false,
    .previousDues = false,
    .pageByPage = false,
    .onlyLayout1 = true,
    .wideGstHeading = "PURCHASE INVOICE",
    .widePreviewCaption = "PURCHASE INVOICE",
    .igstCaption = "IGST TAX AMOUNT",
    .igstTop = 300,
    .igstTotalTop = 600,
    .discountTotalAsNumber = true,
    .retailTaxLines = true,
    .family1WideHeader = true,
    .wideCompany = {&CompanyLines::CADD2, &CompanyLines::CADD3, &CompanyLines::CADD4,
                    &CompanyLines::CADD5, &CompanyLines::CADD6},
};

}  // namespace

const InvoiceStyle& invoiceStyle(const entry::DocKind& kind)
{
    return kind.id == entry::DocKindId::Purchase ? kPurchaseStyle : kSaleStyle;
}

bool hasInvoiceLayouts(const entry::DocKind& kind)
{
    return kind.id == entry::DocKindId::Sale || kind.id == entry::DocKindId::Purchase;
}

QString notStoredMessage(const entry::DocKind& kind)
{
    if (kind.id == entry::DocKindId::Purchase)
        return QString::fromLatin1(kind.notFoundMessage);
    return QString::fromLatin1(kBillNotSaved);
}

}  // namespace lekha::print
