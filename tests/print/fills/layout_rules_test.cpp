// Rules that differ from layout to layout of one kind, each layout by its own rule: the title by
// the sale type, the extra item columns with their maker column, and the "Payment" foot line.
// Every case is a document saved by its kind's store and printed as the save's print and
// REPRINT print it, read back from the filled layout.
#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "support/settled_books.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace lekha;
using namespace lekha::print;

namespace {

// How a case reaches its layout: the print format, layout G or 1, a long document (page by
// page) or a short one, by the save's print or by REPRINT; or one of the page-by-page D prints
// that no format offers, called on the stored document's snapshot.
struct Route {
    const char* layout;
    qint16 format;
    qint16 D_ST_AD_SALE;
    bool pages;
    BillPrint (*direct)(const PrintInput&) = nullptr;
    PrintRoute by = PrintRoute::Save;
};

// The page-by-page IGST prints of families 1 and G, called as their layout routines call them.
BillPrint igstDotMatrixPages(const PrintInput& in)
{
    return PRT_IGST_PG(in, invoiceFrame(in));
}
BillPrint igstGPages(const PrintInput& in)
{
    return PRT_IGST_PG_G(in, invoiceFrame(in, InvoiceStyle::kG));
}

constexpr Route kG4{"RPTZORMW", 4, 0, false};
constexpr Route kGPages{"RPTZORMW_DIS", 4, 0, true};
constexpr Route kDotPages{"RPTZORM_DMP_DIS", 4, 1, true};
constexpr Route kIgstDotPages{"RPTIGST_DMP", 4, 1, true};
constexpr Route kDotMatrix{"RPTZORM_DMP", 4, 1, false};
constexpr Route kIgst1{"RPTIGST", 4, 1, false};
constexpr Route kRetail1{"RPTZOR", 1, 1, false};
constexpr Route kHalfSheet1{"RPTZORA5", 2, 1, false};
constexpr Route kWide1{"RPTZORMW", 3, 1, false, nullptr, PrintRoute::Reprint};
constexpr Route kD{"RPTZORMW_D", 8, 1, false};
constexpr Route kIgstD{"RPTIGST_D", 8, 1, false};
constexpr Route kEstimateD{"RPTEST", 8, 1, false};
constexpr Route kIgstG{"RPTIGST_G", 4, 0, false};
constexpr Route kRetailG{"RPTZOR", 1, 0, false};
constexpr Route kSgstPagesD{"RPTZORMW_DIS_D", 4, 1, true, &PRT_SGST_PG_D};
constexpr Route kIgstPagesD{"RPTIGST_D", 4, 1, true, &PRT_IGST_PG_D};
constexpr Route kIgstPagesDot{"RPTIGST_DMP", 4, 1, true, &igstDotMatrixPages};
constexpr Route kIgstPagesG{"RPTIGST_G", 4, 0, true, &igstGPages};

class LayoutRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok());
        test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
        test::settings().D_RPT_PV = 1;
        test::settings().DHECA = 0;
        test::settings().d_rpt_due_pt = 0;
    }

    // Document `number` of the kind and sale type, three lines of Pen made by ACME (long enough
    // for the page-by-page prints at two rows a page), `paid` in cash; saved by its store.
    void store(const entry::DocKind& kind, qint64 number, const QString& saleType, double paid = 0)
    {
        std::vector<entry::Line> lines;
        for (int n = 0; n < 3; ++n) {
            entry::Line l = test::saleLine(QStringLiteral("Pen"), 2, 500, 12, 0, "B1", saleType);
            l.MFG = QStringLiteral("ACME");
            l.EXP_DT = QStringLiteral("12/27");
            l.MFG_DT = QStringLiteral("01/25");
            l.PACKING = QStringLiteral("10 NOS");
            lines.push_back(l);
        }
        entry::Document doc = test::kindBill(kind, number, std::move(lines), paid);
        doc.header.saleType = saleType;
        const entry::SaveResult saved = test::storeAs(kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }

    // The stored document printed by the route, its settings changed by `adjust` first.
    static std::optional<BillPrint> printed(const entry::DocKind& kind, qint64 number,
                                            const Route& route,
                                            const std::function<void(BillPrintSettings&)>& adjust)
    {
        test::settings().RPT_NO = route.format;
        test::settings().D_ST_AD_SALE = route.D_ST_AD_SALE;
        test::settings().dbDl = route.pages ? 2 : 20;
        const StoredBillInput stored = storedBillInput(test::storedSource(), kind, number);
        if (!stored.input) {
            ADD_FAILURE() << stored.message.toStdString();
            return std::nullopt;
        }
        PrintInput in = *stored.input;
        adjust(in.settings);
        std::optional<BillPrint> p = route.direct ? route.direct(in) : saleBillPrint(in, route.by);
        if (!p || !p->ok()) {
            ADD_FAILURE() << route.layout << (p ? " " + p->error.toStdString() : " none");
            return std::nullopt;
        }
        EXPECT_EQ(p->layout.layout().name, QString::fromLatin1(route.layout));
        return p;
    }
    static std::optional<BillPrint> printed(const entry::DocKind& kind, qint64 number,
                                            const Route& route)
    {
        return printed(kind, number, route, [](BillPrintSettings&) {});
    }

    static QString caption(const BillPrint& p, const QString& name)
    {
        const Control* c = p.layout.control(name);
        EXPECT_TRUE(c) << name.toStdString();
        return c ? c->caption : QString();
    }

    test::SettledBooks books;
};

TEST_F(LayoutRules, EachWideAndPageLayoutTitlesTheSaleTypeByItsOwnRule)
{
    // The title of a GST type, "STOCK TRANSFER", "CST", "VAT", an empty type and "cst" (letter
    // case counts). "Form C" layouts print "SALE AGAINST FORM C" for "CST" and keep their own
    // "TAX/RETAIL INVOICE" for any other type; the others print the type itself, an empty one
    // too.
    constexpr const char* kOwn = "TAX/RETAIL INVOICE";
    const struct {
        const entry::DocKind* kind;
        Route route;
        const char* gstType;
        std::array<const char*, 6> titles;
    } cases[] = {
        // Form C: the sales return, the purchase return and the stock journal in.
        {&entry::kSalesReturnKind,
         kG4,
         "SGST",
         {"SALES RETURN INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kSalesReturnKind,
         kGPages,
         "SGST",
         {"SALES RETURN INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kSalesReturnKind,
         kDotPages,
         "SGST",
         {"SALES RETURN INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kSalesReturnKind,
         kSgstPagesD,
         "SGST",
         {"SALES RETURN INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kSalesReturnKind,
         kIgstPagesD,
         "IGST",
         {"SALES RETURN INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kPurchaseReturnKind,
         kDotPages,
         "SGST",
         {"PURCHASE RETURN INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kPurchaseReturnKind,
         kG4,
         "SGST",
         {"PURCHASE RETURN INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kPurchaseReturnKind,
         kGPages,
         "SGST",
         {"PURCHASE RETURN INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kStockInKind,
         kDotPages,
         "SGST",
         {"TAX INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        {&entry::kStockInKind,
         kGPages,
         "SGST",
         {"TAX INVOICE", "STOCK TRANSFER", "SALE AGAINST FORM C", kOwn, kOwn, kOwn}},
        // The stock journal in's one-page layout G titles by the type, its pages by Form C.
        {&entry::kStockInKind,
         kG4,
         "SGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        // By the type: the sale's layout D and pages, its three IGST page prints, whatever
        // type reaches them, and the IGST D pages of the stock entries.
        {&entry::kSaleKind, kD, "SGST", {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        {&entry::kSaleKind,
         kDotPages,
         "SGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        {&entry::kSaleKind,
         kGPages,
         "SGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        {&entry::kSaleKind,
         kSgstPagesD,
         "SGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        {&entry::kSaleKind,
         kIgstPagesDot,
         "IGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        {&entry::kSaleKind,
         kIgstPagesG,
         "SGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        {&entry::kSaleKind,
         kIgstPagesD,
         "IGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        {&entry::kStockInKind,
         kIgstPagesD,
         "IGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
        {&entry::kStockOutKind,
         kIgstPagesD,
         "IGST",
         {"TAX INVOICE", "STOCK TRANSFER", "CST", "VAT", "", "cst"}},
    };
    qint64 number = 0;
    for (const auto& c : cases) {
        const entry::DocKind& kind = *c.kind;
        const char* types[] = {c.gstType, "STOCK TRANSFER", "CST", "VAT", "", "cst"};
        for (size_t t = 0; t < 6; ++t) {
            store(kind, ++number, QString::fromLatin1(types[t]));
            const std::optional<BillPrint> p = printed(kind, number, c.route);
            if (!p)
                continue;
            EXPECT_EQ(caption(*p, QStringLiteral("LBLBLHD")), QString::fromLatin1(c.titles[t]))
                << entry::kindLineTable(kind) << " " << c.route.layout << " \"" << types[t] << '"';
        }
    }
}

TEST_F(LayoutRules, EachLayoutHeadsItsExtraColumnsByItsOwnRuleOverTheLinesOwnFields)
{
    // What heads the first extra column, over the maker: the layout's own "Company" always, or
    // only while a field takes the column (empty when none does), or the caption of the field
    // that takes it; or "Company" unless field 6 or 7 takes it, which heads it with its caption.
    enum class First { Company, CompanyWhenTaken, Caption, CompanyOrSixOrSeven };
    const struct {
        const entry::DocKind* kind;
        Route route;
        const char* type;
        First first;
    } layouts[] = {
        {&entry::kSalesReturnKind, kDotMatrix, "SGST", First::Company},
        {&entry::kSalesReturnKind, kDotPages, "SGST", First::CompanyOrSixOrSeven},
        {&entry::kPurchaseReturnKind, kDotPages, "SGST", First::Company},
        {&entry::kPurchaseReturnKind, kDotMatrix, "SGST", First::Company},
        {&entry::kPurchaseReturnKind, kIgst1, "IGST", First::Company},
        {&entry::kStockInKind, kIgst1, "IGST", First::Company},
        {&entry::kStockInKind, kIgstDotPages, "IGST", First::Company},
        {&entry::kStockInKind, kDotMatrix, "SGST", First::Caption},
        {&entry::kStockOutKind, kIgstDotPages, "IGST", First::Company},
        {&entry::kStockOutKind, kDotPages, "SGST", First::Company},
        {&entry::kStockOutKind, kIgst1, "IGST", First::Company},
        {&entry::kStockOutKind, kDotMatrix, "SGST", First::Company},
        {&entry::kSaleKind, kDotPages, "SGST", First::Company},
        {&entry::kSaleKind, kDotMatrix, "SGST", First::Company},
        {&entry::kSaleKind, kIgst1, "IGST", First::CompanyWhenTaken},
    };
    // The fields switched on, the field that takes the first column and the three headings
    // after it.
    const struct {
        std::vector<int> on;
        int first;
        QStringList rest;
    } switches[] = {
        {{}, 0, {"", "", ""}},
        {{1}, 1, {"", "", ""}},
        {{2}, 2, {"", "", ""}},
        {{7}, 7, {"", "", ""}},
        {{6}, 6, {"", "", ""}},
        {{6, 7}, 6, {"F7", "", ""}},
        {{2, 6}, 2, {"F6", "", ""}},
        {{1, 7}, 1, {"F7", "", ""}},
        {{1, 3, 5}, 1, {"F3", "F5", ""}},
        {{2, 3, 4, 5, 6, 7}, 2, {"F3", "F4", "F5"}},
        {{1, 2, 3, 4, 5, 6, 7}, 1, {"F2", "F3", "F4"}},
    };
    qint64 number = 0;
    for (const auto& c : layouts) {
        const entry::DocKind& kind = *c.kind;
        store(kind, ++number, QString::fromLatin1(c.type));
        for (const auto& s : switches) {
            const std::optional<BillPrint> p =
                printed(kind, number, c.route, [&](BillPrintSettings& settings) {
                    for (int f = 1; f <= 7; ++f) {
                        settings.D_OTH_FLD[f - 1] = QStringLiteral("F%1").arg(f);
                        settings.D_OTH_FLD_P[f - 1] = std::ranges::count(s.on, f) ? 1 : 0;
                    }
                });
            if (!p)
                continue;
            QString first = QStringLiteral("Company");
            const bool late = s.first == 6 || s.first == 7;
            if (c.first == First::CompanyWhenTaken && s.first == 0)
                first.clear();
            else if (c.first == First::Caption)
                first = s.first == 0 ? QString() : QStringLiteral("F%1").arg(s.first);
            else if (c.first == First::CompanyOrSixOrSeven && late)
                first = QStringLiteral("F%1").arg(s.first);
            const QStringList headings = {
                caption(*p, QStringLiteral("LBL_COMP")), caption(*p, QStringLiteral("LBL_PACK")),
                caption(*p, QStringLiteral("LBL_BATCH")), caption(*p, QStringLiteral("LBL_EXP"))};
            EXPECT_EQ(headings, QStringList{first} + s.rest)
                << entry::kindLineTable(kind) << " " << c.route.layout << " " << s.on.size();
            // The columns keep the line's own maker, dates and packing whatever heads them.
            const QStringList row = {p->lines.value(0, QStringLiteral("MFG")).toString(),
                                     p->lines.value(0, QStringLiteral("EXP_DT")).toString(),
                                     p->lines.value(0, QStringLiteral("MFG_DT")).toString(),
                                     p->lines.value(0, QStringLiteral("PACKING")).toString()};
            EXPECT_EQ(row, (QStringList{"ACME", "12/27", "01/25", "10 NOS"}))
                << entry::kindLineTable(kind) << " " << c.route.layout << " " << s.on.size();
        }
    }
}

TEST_F(LayoutRules, EachLayoutWritesThePaymentLineInItsOwnForm)
{
    // 500 and 1500 paid: some layouts show the payment box's text after Enter, the others the
    // number as it was typed; both after one blank.
    enum Form { kShown, kTyped };
    const struct {
        double paid;
        const char* forms[2];
    } amounts[] = {{500, {" 500.00", " 500"}}, {1500, {" 1,500.00", " 1500"}}};
    constexpr Route kG3{"RPTZORMW", 3, 0, false, nullptr, PrintRoute::Reprint};
    const struct {
        const entry::DocKind* kind;
        Route route;
        const char* type;
        Form form;
    } cases[] = {
        {&entry::kStockOutKind, kIgst1, "IGST", kShown},
        {&entry::kStockOutKind, kDotMatrix, "SGST", kShown},
        {&entry::kStockOutKind, kRetail1, "SGST", kShown},
        {&entry::kStockOutKind, kIgstDotPages, "IGST", kShown},
        {&entry::kStockOutKind, kDotPages, "SGST", kShown},
        {&entry::kStockOutKind, kEstimateD, "SGST", kShown},
        {&entry::kStockOutKind, kIgstD, "IGST", kShown},
        {&entry::kStockOutKind, kG4, "SGST", kShown},
        {&entry::kStockOutKind, kIgstG, "IGST", kShown},
        {&entry::kStockOutKind, kRetailG, "SGST", kShown},
        {&entry::kStockInKind, kIgstDotPages, "IGST", kShown},
        {&entry::kStockInKind, kDotPages, "SGST", kShown},
        {&entry::kStockInKind, kD, "SGST", kShown},
        {&entry::kStockInKind, kIgstD, "IGST", kShown},
        // The purchase prints on layout 1 alone, by REPRINT.
        {&entry::kPurchaseKind, kIgst1, "IGST", kShown},
        {&entry::kPurchaseKind, kDotMatrix, "SGST", kShown},
        {&entry::kPurchaseKind, kRetail1, "SGST", kShown},
        {&entry::kPurchaseKind, kWide1, "SGST", kShown},
        {&entry::kPurchaseKind, kHalfSheet1, "SGST", kShown},
        {&entry::kPurchaseReturnKind, kIgstDotPages, "IGST", kShown},
        {&entry::kPurchaseReturnKind, kDotPages, "SGST", kShown},
        {&entry::kPurchaseReturnKind, kIgst1, "IGST", kShown},
        {&entry::kPurchaseReturnKind, kDotMatrix, "SGST", kShown},
        {&entry::kPurchaseReturnKind, kRetail1, "SGST", kShown},
        {&entry::kPurchaseReturnKind, kWide1, "SGST", kShown},
        {&entry::kPurchaseReturnKind, kHalfSheet1, "SGST", kShown},
        {&entry::kPurchaseReturnKind, kG4, "SGST", kTyped},
        {&entry::kPurchaseReturnKind, kG3, "SGST", kTyped},
        {&entry::kPurchaseReturnKind, kIgstG, "IGST", kTyped},
        {&entry::kPurchaseReturnKind, kRetailG, "SGST", kTyped},
        {&entry::kPurchaseReturnKind, kGPages, "SGST", kTyped},
        // The sales return as its payment box shows it on every layout.
        {&entry::kSalesReturnKind, kIgst1, "IGST", kShown},
        {&entry::kSalesReturnKind, kDotMatrix, "SGST", kShown},
        {&entry::kSalesReturnKind, kRetail1, "SGST", kShown},
        {&entry::kSalesReturnKind, kIgstDotPages, "IGST", kShown},
        {&entry::kSalesReturnKind, kDotPages, "SGST", kShown},
        {&entry::kSalesReturnKind, kD, "SGST", kShown},
        {&entry::kSalesReturnKind, kIgstD, "IGST", kShown},
        {&entry::kSalesReturnKind, kG4, "SGST", kShown},
        {&entry::kSalesReturnKind, kIgstG, "IGST", kShown},
        {&entry::kSalesReturnKind, kRetailG, "SGST", kShown},
        {&entry::kSalesReturnKind, kGPages, "SGST", kShown},
    };
    test::settings().d_rpt_due_pt = 1;
    qint64 number = 0;
    for (const auto& a : amounts) {
        for (const auto& c : cases) {
            const entry::DocKind& kind = *c.kind;
            store(kind, ++number, QString::fromLatin1(c.type), a.paid);
            const std::optional<BillPrint> p = printed(kind, number, c.route);
            if (!p)
                continue;
            std::optional<QString> payment;
            for (int n = 1; n <= 10; ++n) {
                const Control* line = p->layout.control(footCaptionName(n));
                if (line && line->caption == u"Payment")
                    payment = caption(*p, footValueName(n));
            }
            EXPECT_EQ(payment, QString::fromLatin1(a.forms[c.form]))
                << entry::kindLineTable(kind) << " " << c.route.layout << " format "
                << c.route.format;
        }
    }
}

}  // namespace
