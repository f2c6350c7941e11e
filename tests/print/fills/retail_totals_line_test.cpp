// The totals line of the full-page and half-sheet retail invoices, on every kind that prints
// them: the sub-total beside "TOTAL" is the document's own, as its window shows it, and a
// discount line stands under it only for a discount the document holds. Each case is a
// document saved by its kind's store and printed as the save's print and REPRINT print it.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "support/settled_books.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <optional>

using namespace lekha;
using namespace lekha::print;

namespace {

class RetailTotalsLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok());
        test::settings().D_RPT_PV = 1;
        test::settings().DHECA = 0;
        test::settings().dbDl = 20;
        test::settings().d_rpt_due_pt = 0;
    }

    // Document `number` of the kind: 4 Pen at 100 with the 12 % tax in the price, less
    // `discount` per cent, the tax taken after the discount when `afterDiscount`; priced and
    // saved as the kind's window saves it.
    void store(const entry::DocKind& kind, qint64 number, double discount, bool afterDiscount)
    {
        const QString type = QStringLiteral("SGST-TAXINCL.");
        entry::Line l = test::saleLine(QStringLiteral("Pen"), 4, 100, 12, discount, "B1", type);
        entry::priceLine(l, entry::pricingRules(kind, type, afterDiscount ? 1 : 0));
        entry::Document doc = test::kindBill(kind, number, {l});
        doc.header.saleType = type;
        entry::calculate(doc, kind);
        const entry::SaveResult saved =
            entry::DocumentStore(kind, test::programContext()).save(doc, test::kSaleTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }

    static std::optional<BillPrint> printed(const entry::DocKind& kind, qint64 number,
                                            qint16 format, qint16 D_ST_AD_SALE)
    {
        test::settings().RPT_NO = format;
        test::settings().D_ST_AD_SALE = D_ST_AD_SALE;
        const StoredBillInput stored = storedBillInput(test::storedSource(), kind, number);
        if (!stored.input) {
            ADD_FAILURE() << stored.message.toStdString();
            return std::nullopt;
        }
        std::optional<BillPrint> p = saleBillPrint(*stored.input, PrintRoute::Reprint);
        if (!p || !p->ok()) {
            ADD_FAILURE() << (p ? p->error.toStdString() : "none");
            return std::nullopt;
        }
        return p;
    }

    test::SettledBooks books;
};

TEST_F(RetailTotalsLine, TheSubTotalIsTheDocumentsOwnAndADiscountLineOnlyForItsDiscount)
{
    // The lines' taxable values round each line (4 x 89.29 = 357.16); the sub-total is the
    // document's (357.14), and the paisa between them is no discount. A discount the lines'
    // amounts do not show yet prints once below the sub-total, as the document holds it; lines
    // that show it (the purchase side's, or a tax reckoned after it) print none and stand over
    // the sub-total after it.
    const struct {
        const entry::DocKind* kind;
        double discount;
        bool afterDiscount;
        const char* subTotal;
        const char* discountLine;  // nullptr: none
    } cases[] = {
        {&entry::kSaleKind, 0, false, "357.14", nullptr},
        {&entry::kSaleKind, 10, false, "357.14", "40.00"},
        {&entry::kSaleKind, 10, true, "317.14", nullptr},
        {&entry::kSalesReturnKind, 0, false, "357.14", nullptr},
        {&entry::kSalesReturnKind, 10, false, "357.14", "40.00"},
        {&entry::kSalesReturnKind, 10, true, "317.14", nullptr},
        {&entry::kStockOutKind, 0, false, "357.14", nullptr},
        {&entry::kStockOutKind, 10, false, "357.14", "40.00"},
        {&entry::kStockOutKind, 10, true, "317.14", nullptr},
        {&entry::kPurchaseReturnKind, 0, false, "357.14", nullptr},
        {&entry::kPurchaseReturnKind, 10, false, "321.43", nullptr},
        {&entry::kStockInKind, 0, false, "357.14", nullptr},
        {&entry::kStockInKind, 10, false, "321.43", nullptr},
    };
    // Print format 1 (the full page, two tax lines) and 0 (the half sheet, one), on layouts 1
    // and G; the first tax line at 300 and the first foot line under the last tax line, each
    // 300 lower under a discount line.
    const struct {
        qint16 format;
        const char* layout;
        const char* taxLine;
        int footTop;
    } layouts[] = {{1, "RPTZOR", "LBL_TX_CGST_V", 900}, {0, "RPTZORA5", "LBLTXV", 600}};
    qint64 number = 0;
    for (const auto& c : cases) {
        store(*c.kind, ++number, c.discount, c.afterDiscount);
        for (const auto& layout : layouts) {
            for (const qint16 family1 : {1, 0}) {
                SCOPED_TRACE(testing::Message()
                             << entry::kindLineTable(*c.kind) << " " << layout.layout
                             << " layout 1 " << family1 << " discount " << c.discount << " after "
                             << c.afterDiscount);
                const std::optional<BillPrint> p = printed(*c.kind, number, layout.format, family1);
                if (!p)
                    continue;
                const LayoutInstance& l = p->layout;
                EXPECT_EQ(l.layout().name, QString::fromLatin1(layout.layout));
                const Control* sub = l.control(QStringLiteral("LBLSBV"));
                ASSERT_TRUE(sub);
                EXPECT_EQ(sub->caption, QString::fromLatin1(c.subTotal));
                const Control* caption = l.control(QStringLiteral("LBL_DIS_C"));
                const Control* amount = l.control(QStringLiteral("LBL_DIS_AMT"));
                ASSERT_TRUE(caption && amount);
                const int shift = c.discountLine ? 300 : 0;
                if (c.discountLine) {
                    EXPECT_EQ(caption->caption, "LESS DISCOUNT");
                    EXPECT_EQ(amount->caption, QString::fromLatin1(c.discountLine));
                    EXPECT_EQ(amount->top, 300);
                } else {
                    EXPECT_NE(caption->caption, "LESS DISCOUNT");
                    EXPECT_EQ(amount->caption, QString());
                }
                const Control* tax = l.control(QString::fromLatin1(layout.taxLine));
                ASSERT_TRUE(tax);
                EXPECT_EQ(tax->top, 300 + shift);
                const Control* foot = l.control(QStringLiteral("LBLSUND1"));
                ASSERT_TRUE(foot);
                EXPECT_EQ(foot->top, layout.footTop + shift);
            }
        }
    }
}

}  // namespace
