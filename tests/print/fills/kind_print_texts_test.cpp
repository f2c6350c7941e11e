// Further tables of each trading kind's prints, read back label by label: the bill sundry's amount
// on each layout family, the small bill's heading and the retail invoice's company lines.
#include "engine/entry/doc_kinds.h"
#include "kind_print_forms.h"

#include "engine/entry/bill_rows.h"
#include "engine/entry/entry_lists.h"
#include "print/engine/paginator.h"
#include "print/fills/bill_edit_print.h"
#include "printed_labels.h"
#include "support/recording_output.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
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
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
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
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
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

TEST_F(KindPrintTexts, TheRetailInvoiceCarriesTheCompanysGstinWhereTheBankLineStood)
{
    // The company's PAN, GSTIN, bank details and TIN as the company details window keeps them
    // (CADD7 to CADD10). On the retail invoice of every kind (RPTZOR by layout 1 and by layout G,
    // the half sheet RPTZORA5, the bill edit windows' copy of RPTZOR), the GSTIN prints after
    // "GSTIN NO." in the bank line's stored place under the tax number; the bank details after
    // "Bank Details : ", the PAN after "PAN" and the declaration follow it in that order above
    // the terms. Without a GSTIN the lines stand as the layout has them.
    test::session().CADD7 = QStringLiteral("AAAPG1234C");
    test::session().CADD9 = QStringLiteral("SBI KOTTAYAM 12345");
    test::session().CADD10 = QStringLiteral("3207012345");
    test::session().TAX_NO_LABEL = QStringLiteral("GSTIN NO.");
    test::settings().BANK_LABEL = QStringLiteral("Bank Details : ");
    test::settings().PAN_LABEL = QStringLiteral("PAN");
    test::settings().DECLARATION_LABEL = QStringLiteral("Declaration :-");
    using Print = std::function<std::optional<BillPrint>(qint64)>;
    const auto onFormat = [](const entry::DocKind& kind, qint16 format, PrintRoute route,
                             bool layoutG) {
        return Print([&kind, format, route, layoutG](qint64 number) {
            return printedOn(kind, number, format, route, 20, layoutG);
        });
    };
    const auto editWindow = [](const entry::EditMode& mode) {
        return Print([&mode](qint64 number) -> std::optional<BillPrint> {
            const StoredBillInput stored = storedBillInput(test::storedSource(), mode.kind, number);
            if (!stored.input)
                return std::nullopt;
            return billEditInvoice(mode, *stored.input);
        });
    };
    struct Case {
        std::string what;
        const char* layout;
        Print print;
    };
    std::vector<Case> cases;
    const entry::DocKind* kinds[] = {&entry::kSaleKind,        &entry::kPurchaseKind,
                                     &entry::kSalesReturnKind, &entry::kPurchaseReturnKind,
                                     &entry::kStockInKind,     &entry::kStockOutKind};
    for (const entry::DocKind* kind : kinds) {
        const std::string name = entry::kindWindowName(*kind);
        // The purchase's save prints nothing: REPRINT alone; the others by both routes.
        const PrintRoute save =
            kind == &entry::kPurchaseKind ? PrintRoute::Reprint : PrintRoute::Save;
        cases.push_back({name + ", format 1", "RPTZOR", onFormat(*kind, 1, save, false)});
        cases.push_back({name + ", format 2", "RPTZORA5", onFormat(*kind, 2, save, false)});
        if (kind != &entry::kPurchaseKind) {
            cases.push_back(
                {name + ", G", "RPTZOR", onFormat(*kind, 1, PrintRoute::Reprint, true)});
        }
    }
    for (const entry::EditMode* mode :
         {&entry::kPurchaseEdit, &entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
        cases.push_back({std::string(entry::kindWindowName(mode->kind)) + " edit", "RPTZOR_EDIT",
                         editWindow(*mode)});
    const auto topOf = [](const BillPrint& p, const char* name) {
        const Control* c = p.layout.control(QString::fromLatin1(name));
        return c ? c->top : -1;
    };
    for (const entry::DocKind* kind : kinds)
        store(*kind, 1, 2, {}, QStringLiteral("SGST"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& gstin : {QStringLiteral("32AAAPG1234C1Z5"), QString()}) {
            SCOPED_TRACE(gstin.toStdString());
            test::session().CADD8 = gstin;
            const std::optional<BillPrint> p = c.print(1);
            ASSERT_TRUE(p && p->ok());
            ASSERT_EQ(layoutName(p), QString::fromLatin1(c.layout));
            const BillPrint stored = openBillPrint(layoutName(p));
            EXPECT_EQ(captionOf(*p, "LBLTINC"), QStringLiteral("GSTIN NO."));
            EXPECT_EQ(captionOf(*p, "LBLTIN"), QStringLiteral("3207012345"));
            EXPECT_EQ(captionOf(*p, "LBLCSTC"), QStringLiteral("Bank Details : "));
            EXPECT_EQ(captionOf(*p, "LBLCST"), QStringLiteral("SBI KOTTAYAM 12345"));
            EXPECT_EQ(captionOf(*p, "LBLPANC"), QStringLiteral("PAN"));
            EXPECT_EQ(captionOf(*p, "LBLPAN"), QStringLiteral("AAAPG1234C"));
            EXPECT_EQ(captionOf(*p, "LBLSVC"), QStringLiteral("Declaration :-"));
            const std::map<QString, QString> printed =
                test::printedLabels(paginate(p->layout, p->lines));
            const auto read = [&](const char* name) {
                const auto it = printed.find(QString::fromLatin1(name));
                return it == printed.end() ? QString() : it->second;
            };
            if (gstin.isEmpty()) {
                EXPECT_EQ(read("LBLGSTINC") + read("LBLGSTIN"), QString());
                for (const char* name : {"LBLCSTC", "LBLPANC", "LBLSVC"})
                    EXPECT_EQ(topOf(*p, name), topOf(stored, name)) << name;
                continue;
            }
            EXPECT_EQ(captionOf(*p, "LBLGSTINC"), QStringLiteral("GSTIN NO."));
            EXPECT_EQ(captionOf(*p, "LBLGSTIN"), gstin);
            // What the paper shows on each line, read back from the print.
            EXPECT_EQ(read("LBLGSTINC") + u'|' + read("LBLGSTIN"), "GSTIN NO.|" + gstin);
            EXPECT_EQ(read("LBLCSTC") + u'|' + read("LBLCST"), "Bank Details :|SBI KOTTAYAM 12345");
            EXPECT_EQ(read("LBLPANC") + u'|' + read("LBLPAN"), "PAN|AAAPG1234C");
            EXPECT_EQ(topOf(*p, "LBLGSTINC"), topOf(stored, "LBLCSTC"));
            EXPECT_EQ(topOf(*p, "LBLGSTIN"), topOf(stored, "LBLCST"));
            int above = topOf(*p, "LBLTIN");
            for (const char* name : {"LBLGSTIN", "LBLCST", "LBLPAN", "LBLSVN"}) {
                const Control* line = p->layout.control(QString::fromLatin1(name));
                ASSERT_TRUE(line) << name;
                EXPECT_GT(line->top, above) << name;
                above = line->top;
                EXPECT_LE(line->top + line->height, topOf(*p, "LBLTM1")) << name;
            }
        }
    }
}

TEST_F(KindPrintTexts, AFormatWithoutAPrintOfTheKindPrintsNothingAndSaysNothing)
{
    // Formats 3, 5 and 6 by the save's print and by REPRINT: where the kind's print has nothing
    // for the format (the stock journal in's 3, 5 and 6, the purchase's 5, the purchase return's
    // save under 3 and 6), nothing is printed and nothing is said; every other prints once. The
    // purchase's save prints nothing under any format.
    const struct {
        const entry::DocKind* kind;
        bool saveAsks;
        std::array<bool, 3> saved;  // formats 3, 5 and 6: printed by the save
        std::array<bool, 3> reprinted;
    } cases[] = {
        {&entry::kSaleKind, true, {true, true, true}, {true, true, true}},
        {&entry::kPurchaseKind, false, {false, false, false}, {true, false, true}},
        {&entry::kSalesReturnKind, true, {true, true, true}, {true, true, true}},
        {&entry::kPurchaseReturnKind, true, {false, true, false}, {true, true, true}},
        {&entry::kStockInKind, true, {false, false, false}, {false, false, false}},
        {&entry::kStockOutKind, true, {true, true, true}, {true, true, true}},
    };
    constexpr qint16 kFormats[] = {3, 5, 6};
    for (const auto& c : cases) {
        SCOPED_TRACE(entry::kindWindowName(*c.kind));
        store(*c.kind, 1, 2, {}, QStringLiteral("SGST"));
        for (int f = 0; f < 3; ++f) {
            SCOPED_TRACE(kFormats[f]);
            test::settings().RPT_NO = kFormats[f];
            for (const PrintRoute route : {PrintRoute::Save, PrintRoute::Reprint}) {
                const bool save = route == PrintRoute::Save;
                if (save && !c.saveAsks)
                    continue;
                test::RecordingOutput out;
                const SaleBillPrinted done =
                    printStoredBill(test::storedSource(), *c.kind, 1, out, route);
                EXPECT_EQ(done.error, QString()) << (save ? "save" : "REPRINT");
                const bool prints = save ? c.saved[f] : c.reprinted[f];
                EXPECT_EQ(out.printed.size() + out.previewed.size(), prints ? 1u : 0u)
                    << (save ? "save" : "REPRINT");
            }
        }
    }
}

}  // namespace
