// Further tables of each trading kind's prints, read back label by label: the bill sundry's amount
// on each layout family, the small bill's heading and the retail invoice's company lines.
#include "kind_print_forms.h"

#include "engine/entry/bill_rows.h"
#include "engine/entry/entry_lists.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <tuple>

using namespace lekha;
using namespace lekha::print;
using lekha::print::test_forms::KindPrintForms;

namespace {

class KindPrintTexts : public KindPrintForms {
protected:
    // Document `number` of the kind and type, one line of Pen and the additive fixed sundry
    // FREIGHT whose amount was typed "30" into the grid; saved by its store.
    void storeWithFreight(const entry::DocKind& kind, qint64 number, const QString& type)
    {
        entry::Document doc = test::kindBill(
            kind, number, {test::saleLine(QStringLiteral("Pen"), 1, 100, 5, 0, "B1", type)});
        doc.header.saleType = type;
        entry::takeSundry(doc, 1,
                          {QStringLiteral("FREIGHT"), QString::fromLatin1(entry::kAdditive),
                           QStringLiteral("Absolute"), 0},
                          true);
        entry::typeSundryCell(doc, 1, 4, QStringLiteral("30"));
        const entry::SaveResult saved = test::storeAs(kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
};

TEST_F(KindPrintTexts, ATypedSundryAmountPrintsAsTypedButOnTheStockJournalInsLayoutD)
{
    // FREIGHT typed "30", on a CGST/SGST and an IGST document: every family prints the amount
    // cell as the grid shows it, but the stock journal in's layout D writes its sundry rows with
    // two decimals, on both of its designers. The purchase prints layout 1 alone.
    const struct {
        const entry::DocKind* kind;
        std::array<const char*, 3> amount;  // layout 1, G, D; null: the kind has no such layout
    } cases[] = {
        {&entry::kSaleKind, {"30", "30", "30"}},
        {&entry::kPurchaseKind, {"30", nullptr, nullptr}},
        {&entry::kSalesReturnKind, {"30", "30", "30"}},
        {&entry::kPurchaseReturnKind, {"30", "30", "30"}},
        {&entry::kStockInKind, {"30", "30", "30.00"}},
        {&entry::kStockOutKind, {"30", "30", "30"}},
    };
    constexpr qint16 kFormats[] = {1, 1, 8};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind->texts.windowName);
        storeWithFreight(*c.kind, 1, QStringLiteral("SGST"));
        storeWithFreight(*c.kind, 2, QStringLiteral("IGST"));
        for (int family = 0; family < 3; ++family) {
            if (!c.amount[family])
                continue;
            SCOPED_TRACE("1GD"[family]);
            for (const qint64 number : {1, 2}) {
                for (const PrintRoute route : {PrintRoute::Save, PrintRoute::Reprint}) {
                    const std::optional<BillPrint> p =
                        printedOn(*c.kind, number, kFormats[family], route, 20, family == 1);
                    if (!p && c.kind == &entry::kPurchaseKind && route == PrintRoute::Save)
                        continue;  // its save prints nothing
                    ASSERT_TRUE(p) << number;
                    const std::string layout = layoutName(p).toStdString();
                    EXPECT_EQ(captionOf(*p, "LBLSUND1").trimmed().toUpper(),
                              QStringLiteral("ADD FREIGHT"))
                        << layout;
                    EXPECT_EQ(captionOf(*p, "LBLSUND11"), QString::fromLatin1(c.amount[family]))
                        << layout;
                }
            }
        }
    }
}

TEST_F(KindPrintTexts, FormatThreesSmallBillKeepsItsOwnHeadingAndTheInvoicesHeadByTheType)
{
    // A CGST/SGST document on print format 3: the small bill heads nothing of its own, so the
    // layout's "BILL" prints for every kind that has one; REPRINT of a kind whose small bill is
    // the save's alone prints the invoice of format 3, headed by the type. The purchase's save and
    // the purchase return's print nothing under format 3 (the purchase's save asks nothing), the
    // stock journal in's neither route.
    struct Printed {
        const char* layout;  // null: nothing printed
        const char* heading;
    };
    constexpr Printed kNothing{nullptr, nullptr};
    constexpr Printed kSmallBill{"RPTSALES", "BILL"};
    const struct {
        const entry::DocKind* kind;
        std::optional<Printed> saved;  // none: the save prints nothing whatever the format
        Printed reprinted, reprintedOnG;
    } cases[] = {
        {&entry::kSaleKind, kSmallBill, kSmallBill, kSmallBill},
        {&entry::kPurchaseKind,
         std::nullopt,
         {"RPTZORMW", "TAX INVOICE"},
         {"RPTZORMW", "TAX INVOICE"}},
        {&entry::kSalesReturnKind,
         kSmallBill,
         {"RPTZORMW", "SALES RETURN INVOICE"},
         {"RPTZORMW", "SALES RETURN INVOICE"}},
        {&entry::kPurchaseReturnKind,
         kNothing,
         {"RPTZORMW", "PURCHASE RETURN INVOICE"},
         {"RPTZORMW", "PURCHASE RETURN INVOICE"}},
        {&entry::kStockInKind, kNothing, kNothing, kNothing},
        {&entry::kStockOutKind, kSmallBill, kSmallBill, kSmallBill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind->texts.windowName);
        store(*c.kind, 1, 3, {}, QStringLiteral("SGST"));
        for (const auto& [route, layoutG, want] :
             {std::tuple{PrintRoute::Save, false, c.saved.value_or(kNothing)},
              std::tuple{PrintRoute::Reprint, false, c.reprinted},
              std::tuple{PrintRoute::Reprint, true, c.reprintedOnG}}) {
            SCOPED_TRACE(std::string(route == PrintRoute::Save ? "save" : "REPRINT") +
                         (layoutG ? " on G" : ""));
            if (route == PrintRoute::Save && !c.saved)
                continue;
            const std::optional<BillPrint> p = printedOn(*c.kind, 1, 3, route, 20, layoutG);
            EXPECT_EQ(layoutName(p), QString::fromLatin1(want.layout));
            if (p && want.heading) {
                EXPECT_EQ(captionOf(*p, "LBLBLHD"), QString::fromLatin1(want.heading));
            }
        }
    }
}

}  // namespace
