// Further tables of each trading kind's print forms: the line set's cells, the headings by the
// type, the compact bill's net, the page-by-page company name and what REPRINT says of a number
// never stored.
#include "engine/entry/doc_kinds.h"
#include "kind_print_forms.h"
#include "print/fills/compact_bill.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace lekha;
using namespace lekha::print;
using lekha::print::test_forms::KindPrintForms;

namespace {

TEST_F(KindPrintForms, TheLineSetsCellsTakeEachKindsForm)
{
    // An untaxed line with an HSN code and a second unit whose text runs past its 20 characters
    // ("2 BOXES OF TWELVE PCS", 21), on a bill of a type that is not GST ("RETAIL") and on an
    // SGST bill: the breakage entry prints the HSN code only on a GST type and an untaxed line's
    // rate empty, the purchase, the purchase return and the breakage entry leave the long unit
    // text out; the others print all three.
    const struct {
        const entry::DocKind* kind;
        bool hsnOnlyOnGst;
        bool untaxedRateEmpty;
        bool longUnitTextEmpty;
    } cases[] = {
        {&entry::kSaleKind, false, false, false},
        {&entry::kPurchaseKind, false, false, true},
        {&entry::kSalesReturnKind, false, false, false},
        {&entry::kPurchaseReturnKind, false, false, true},
        {&entry::kStockInKind, false, false, false},
        {&entry::kStockOutKind, true, true, true},
    };
    const QString units = QStringLiteral("2 BOXES OF TWELVE PCS");
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        for (const qint64 number : {1, 2}) {
            const QString type = number == 1 ? QStringLiteral("RETAIL") : QStringLiteral("SGST");
            entry::Line line = test::saleLine(QStringLiteral("Pen"), 5, 100, 0, 0, "B1", type);
            line.HSN_CODE = QStringLiteral("9608");
            line.UNIT_2ND = QStringLiteral("BOXES OF TWELVE PCS");
            line.QTY_2ND = 2;
            entry::Document doc = test::kindBill(*c.kind, number, {line});
            doc.header.saleType = type;
            const entry::SaveResult saved = test::storeAs(*c.kind, doc);
            ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        }
        for (const qint64 number : {1, 2}) {
            SCOPED_TRACE(number == 1 ? "RETAIL" : "SGST");
            const StoredBillInput stored = storedBillInput(test::storedSource(), *c.kind, number);
            ASSERT_TRUE(stored.input) << stored.message.toStdString();
            const PrintLines p = PRINTDATA(*stored.input);
            ASSERT_GE(p.rows.rowCount(), 1);
            const auto field = [&](const char* name) {
                return p.rows.value(0, QString::fromLatin1(name)).toString();
            };
            const bool hsnEmpty = c.hsnOnlyOnGst && number == 1;
            EXPECT_EQ(field("HSN_CODE"), hsnEmpty ? QString() : QStringLiteral("9608"));
            EXPECT_EQ(field("TAXP"), c.untaxedRateEmpty ? QString() : QStringLiteral("0"));
            EXPECT_EQ(field("QTY_DETAILS"), c.longUnitTextEmpty ? QString() : units);
        }
    }
}

TEST_F(KindPrintForms, TheDotMatrixInvoiceIsHeadedByTheTypeOnTheBreakageEntryAlone)
{
    // Format 4 of layout 1 for a type that is not GST: "STOCK TRANSFER" and "CST" have headings
    // of their own ("SALE AGAINST FORM C"), any other type keeps the layout's; the breakage
    // entry heads every type with the type's own text.
    const struct {
        const entry::DocKind* kind;
        bool byType;
    } cases[] = {
        {&entry::kSaleKind, false},        {&entry::kPurchaseKind, false},
        {&entry::kSalesReturnKind, false}, {&entry::kPurchaseReturnKind, false},
        {&entry::kStockInKind, false},     {&entry::kStockOutKind, true},
    };
    const std::array<const char*, 3> types = {"STOCK TRANSFER", "CST", "RETAIL"};
    const QString own = captionOf(openBillPrint(QStringLiteral("RPTZORM_DMP")), "LBLBLHD");
    const std::array<QString, 3> formC = {QStringLiteral("STOCK TRANSFER"),
                                          QStringLiteral("SALE AGAINST FORM C"), own};
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(types[n]);
            store(*c.kind, n + 1, 1, {}, QString::fromLatin1(types[n]));
            const std::optional<BillPrint> p = printedOn(*c.kind, n + 1, 4, PrintRoute::Reprint);
            ASSERT_TRUE(p);
            ASSERT_EQ(layoutName(p), QStringLiteral("RPTZORM_DMP"));
            EXPECT_EQ(captionOf(*p, "LBLBLHD"),
                      c.byType ? QString::fromLatin1(types[n]) : formC[n]);
        }
    }
}

TEST_F(KindPrintForms, ReprintOfANumberNeverStoredSaysSoInEachKindsWords)
{
    const struct {
        const entry::DocKind* kind;
        const char* message;
    } cases[] = {
        {&entry::kSaleKind, kBillNotSaved},
        {&entry::kPurchaseKind, "PURCHASE BILL_NO NOT FOUND  "},
        {&entry::kSalesReturnKind, kBillNotSaved},
        {&entry::kPurchaseReturnKind, kBillNotSaved},
        {&entry::kStockInKind, kBillNotSaved},
        {&entry::kStockOutKind, kBillNotSaved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        const StoredBillInput stored = storedBillInput(test::storedSource(), *c.kind, 99);
        EXPECT_FALSE(stored.input);
        EXPECT_EQ(stored.message, QString::fromLatin1(c.message));
    }
}

TEST_F(KindPrintForms, TheCompactAndCounterBillsPrintTheNetInEachKindsForm)
{
    // A line of 10.30 taxed 5 %, printed by the save on the compact bill of format 5 and on the
    // counter bill of format 6: the sale's and the sales return's net in whole rupees beside its
    // words, under a round-off line; the purchase return's and the breakage entry's to the
    // paisa, with nothing to round off, in the place the tax lines leave it (900 and 925). The
    // purchase and the stock journal in have no compact bill, the purchase return no counter
    // bill.
    const struct {
        const entry::DocKind* kind;
        qint16 format;
        bool inPaise;
    } cases[] = {
        {&entry::kSaleKind, 5, false},          {&entry::kSalesReturnKind, 5, false},
        {&entry::kPurchaseReturnKind, 5, true}, {&entry::kStockOutKind, 5, true},
        {&entry::kSaleKind, 6, false},          {&entry::kSalesReturnKind, 6, false},
        {&entry::kStockOutKind, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(entry::kindWindowName(*c.kind)) + " format " +
                     std::to_string(c.format));
        const qint64 number = c.format;  // each kind's bill of each format a number of its own
        entry::Document doc = test::kindBill(*c.kind, number,
                                             {test::saleLine(QStringLiteral("Pen"), 1, 10.30, 5, 0,
                                                             "B1", test::saleTypeOf(*c.kind))});
        const entry::SaveResult saved = test::storeAs(*c.kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const std::optional<BillPrint> p = printedOn(*c.kind, number, c.format, PrintRoute::Save);
        ASSERT_TRUE(p);
        ASSERT_EQ(layoutName(p),
                  c.format == 5 ? QStringLiteral("RPTSALES") : QStringLiteral("RPTSALES_CU_GST"));
        const char* net = c.format == 5 ? "LBL_NET_AMT" : "lblnet";
        EXPECT_EQ(captionOf(*p, net),
                  c.inPaise ? QStringLiteral("10.82") : QStringLiteral("11.00"));
        const QString firstFootLine = captionOf(*p, "LBLSUND1");
        if (c.inPaise) {
            EXPECT_EQ(firstFootLine, QStringLiteral("(none)"));
            EXPECT_EQ(p->layout.control(QString::fromLatin1(net))->top, c.format == 5 ? 900 : 925);
        } else {
            EXPECT_TRUE(firstFootLine.startsWith(QStringLiteral("Round off")))
                << firstFootLine.toStdString();
        }
    }
}

TEST_F(KindPrintForms, OnlyTheSalesPageByPageDotMatrixPrintSizesTheCompanyNameByTheSetting)
{
    // A long CGST/SGST bill on format 4 of layout 1 with D_HD_FNT_SZ 14: RPTZORM_DMP_DIS prints
    // the sale's company name in 14 points, every other kind's in the layout's own size. The
    // purchase has no page-by-page print.
    const struct {
        const entry::DocKind* kind;
        bool bySetting;
    } cases[] = {
        {&entry::kSaleKind, true},
        {&entry::kSalesReturnKind, false},
        {&entry::kPurchaseReturnKind, false},
        {&entry::kStockInKind, false},
        {&entry::kStockOutKind, false},
    };
    test::settings().D_HD_FNT_SZ = 14;
    const BillPrint stored = openBillPrint(QStringLiteral("RPTZORM_DMP_DIS"));
    const Control* stock = stored.layout.control(QStringLiteral("LBLCHD1"));
    ASSERT_TRUE(stock);
    const double own = stock->font ? stock->font->size : 0;
    ASSERT_NE(own, 14);
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 6, {}, QStringLiteral("SGST"));
        const std::optional<BillPrint> p = printedOn(*c.kind, 1, 4, PrintRoute::Reprint, 3);
        ASSERT_TRUE(p);
        ASSERT_EQ(layoutName(p), QStringLiteral("RPTZORM_DMP_DIS"));
        const Control* name = p->layout.control(QStringLiteral("LBLCHD1"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->font ? name->font->size : 0, c.bySetting ? 14 : own);
    }
}

TEST_F(KindPrintForms, TheRetailInvoiceNumbersTheBillAndClosesInEachKindsForm)
{
    // Format 1 of layout 1 (RPTZOR) with the invoice series "GT/": the number after the series
    // but on the purchase; the terms lines the year's terms, the purchase's the payee line; and
    // Label11 the jurisdiction line, the stock journal in's the layout's own text.
    const struct {
        const entry::DocKind* kind;
        bool numberAlone;
        bool payeeTerms;
        bool jurisdiction;
    } cases[] = {
        {&entry::kSaleKind, false, false, true},
        {&entry::kPurchaseKind, true, true, true},
        {&entry::kSalesReturnKind, false, false, true},
        {&entry::kPurchaseReturnKind, false, false, true},
        {&entry::kStockInKind, false, false, false},
        {&entry::kStockOutKind, false, false, true},
    };
    test::session().D_INV_SER = QStringLiteral("GT/");
    test::session().D_TM1 = QStringLiteral("GOODS ONCE SOLD WILL NOT BE TAKEN BACK");
    test::session().PAYEE_LINE = QStringLiteral("1)  Please pay by A/C Payee Cheque");
    test::session().CMP_DIST_STATE = QStringLiteral("PUNE");
    const QString own = captionOf(openBillPrint(QStringLiteral("RPTZOR")), "Label11");
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 7, 1);
        const std::optional<BillPrint> p = printedOn(*c.kind, 7, 1, PrintRoute::Reprint);
        ASSERT_TRUE(p);
        ASSERT_EQ(layoutName(p), QStringLiteral("RPTZOR"));
        EXPECT_EQ(captionOf(*p, "lblkot"),
                  c.numberAlone ? QStringLiteral("7") : QStringLiteral("GT/7"));
        EXPECT_EQ(captionOf(*p, "LBLTM1"),
                  c.payeeTerms ? test::session().PAYEE_LINE : test::session().D_TM1);
        EXPECT_EQ(captionOf(*p, "Label11"),
                  c.jurisdiction ? QStringLiteral("Subject to PUNE Jurisdiction") : own);
    }
}

TEST_F(KindPrintForms, LayoutDPutsTheAmountInWordsByEachKindsRule)
{
    // A CGST/SGST bill with tax, no sundry and no discount: on the one-page layout D print the
    // words stand at 2700, between the third and fourth foot line, the breakage entry's at 3000
    // on its own layout; on the page-by-page D print (the sale's and the sales return's) in the
    // fourth line's row at 2400, the sales return's where the layout has them.
    const struct {
        const entry::DocKind* kind;
        const char* layout;
        int onePage;
        std::optional<int> pages;  // null: the layout's own place
    } cases[] = {
        {&entry::kSaleKind, "RPTZORMW_D", 2700, 2400},
        {&entry::kSalesReturnKind, "RPTZORMW_D", 2700, std::nullopt},
        {&entry::kPurchaseReturnKind, "RPTZORMW_D", 2700, 2400},
        {&entry::kStockInKind, "RPTZORMW_D", 2700, 2400},
        {&entry::kStockOutKind, "RPTEST", 3000, 2400},
    };
    const auto wordsTop = [](const BillPrint& p) {
        const Control* c = p.layout.control(QStringLiteral("lblnump"));
        return c ? c->top : -1;
    };
    const int ownPages = wordsTop(openBillPrint(QStringLiteral("RPTZORMW_DIS_D")));
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 1, {}, QStringLiteral("SGST"));
        const std::optional<BillPrint> p = printedOn(*c.kind, 1, 8, PrintRoute::Reprint);
        ASSERT_TRUE(p);
        ASSERT_EQ(layoutName(p), QString::fromLatin1(c.layout));
        EXPECT_EQ(wordsTop(*p), c.onePage);
        const StoredBillInput stored = storedBillInput(test::storedSource(), *c.kind, 1);
        ASSERT_TRUE(stored.input);
        const BillPrint pages = PRT_SGST_PG_D(*stored.input);
        ASSERT_EQ(pages.layout.layout().name, QStringLiteral("RPTZORMW_DIS_D"));
        EXPECT_EQ(wordsTop(pages), c.pages.value_or(ownPages));
    }
}

TEST_F(KindPrintForms, OnlyThePurchasesIgstInvoiceFillsItsPageOneRowPastTheLinesAPage)
{
    // Two lines of an IGST bill on format 4 of layout 1 at five lines a page: RPTIGST's line set
    // is filled with empty rows to five, the purchase's to six.
    const struct {
        const entry::DocKind* kind;
        int rows;
    } cases[] = {
        {&entry::kSaleKind, 5},           {&entry::kPurchaseKind, 6}, {&entry::kSalesReturnKind, 5},
        {&entry::kPurchaseReturnKind, 5}, {&entry::kStockInKind, 5},  {&entry::kStockOutKind, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 2, {}, QStringLiteral("IGST"));
        const std::optional<BillPrint> p = printedOn(*c.kind, 1, 4, PrintRoute::Reprint, 5);
        ASSERT_TRUE(p);
        ASSERT_EQ(layoutName(p), QStringLiteral("RPTIGST"));
        EXPECT_EQ(p->lines.rowCount(), c.rows);
    }
}

TEST_F(KindPrintForms, TheDotMatrixInvoiceFillsItsLicenceCaptionPaymentLineAndTermsButOnThePurchase)
{
    // Format 4 of layout 1, a CGST/SGST bill paid in CASH: RPTZORM_DMP's licence caption is the
    // setting D_INDS, its payment line "CASH" and its terms lines the year's terms; the purchase's
    // keeps the layout's own three.
    const struct {
        const entry::DocKind* kind;
        bool filled;
    } cases[] = {
        {&entry::kSaleKind, true},        {&entry::kPurchaseKind, false},
        {&entry::kSalesReturnKind, true}, {&entry::kPurchaseReturnKind, true},
        {&entry::kStockInKind, true},     {&entry::kStockOutKind, true},
    };
    test::settings().D_INDS = QStringLiteral("D.L. NO.");
    test::session().D_TM1 = QStringLiteral("GOODS ONCE SOLD WILL NOT BE TAKEN BACK");
    constexpr const char* kLabels[] = {"LBL_DL", "LBL_PAY_MOD", "LBLTM1"};
    constexpr const char* filled[] = {"D.L. NO.", "CASH", "GOODS ONCE SOLD WILL NOT BE TAKEN BACK"};
    constexpr const char* asStored[] = {kOwn, kOwn, kOwn};
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 1, {}, QStringLiteral("SGST"), 10);
        const std::optional<BillPrint> p = printedOn(*c.kind, 1, 4, PrintRoute::Reprint);
        ASSERT_TRUE(p);
        ASSERT_EQ(layoutName(p), QStringLiteral("RPTZORM_DMP"));
        expectLabels(*p, kLabels, c.filled ? filled : asStored);
    }
}

}  // namespace
