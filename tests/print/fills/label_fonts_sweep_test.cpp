// Every label of every invoice and bill layout prints in the font its layout gives it, but the
// company's heading lines, which print in the sizes of the heading settings where that kind's
// print on that layout sets them. Each document is saved by its kind's store and printed from the
// stored document by the window's route (the save's print, REPRINT) or, for the page-by-page
// prints of layout D, by their own routine; then each label's font is read off the filled layout.
#include "engine/entry/doc_kinds.h"
#include "kind_print_forms.h"
#include "label_font_tables.h"
#include "print/fills/page_by_page_bill.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <span>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::test_forms;

namespace {

using fonts::LabelFont;

// Which heading labels the print sizes by the settings.
enum class Sized {
    None,     // every label as its layout gives it
    Heading,  // LBLCHD1 by the heading font size
    Compact,  // LBLHD1 by the heading font size
    Counter,  // LBLHD1 to LBLHD4 and LBLHD6 by the five heading sizes
};

enum class Via { Window, PagesIgstD, PagesSgstD };

struct Row {
    const char* what;
    const entry::DocKind* kind;
    qint16 format;
    bool layoutG;  // D_ST_AD_SALE 0 (layout G) or 1 (layout 1)
    bool igst;
    bool pages;  // a bill longer than a page
    const char* layout;
    std::span<const LabelFont> fonts;
    Sized sized;
    Via via = Via::Window;
    PrintRoute route = PrintRoute::Reprint;
};

struct HeadingSizes {
    qint16 first, second, third, fourth, fifth;
};

// The size the print gives label `name`, when its heading settings size it.
std::optional<double> sizedBy(Sized sized, const QString& name, const HeadingSizes& h)
{
    switch (sized) {
        case Sized::None:
            return std::nullopt;
        case Sized::Heading:
            return name == u"LBLCHD1" ? std::optional<double>(h.first) : std::nullopt;
        case Sized::Compact:
            return name == u"LBLHD1" ? std::optional<double>(h.first) : std::nullopt;
        case Sized::Counter:
            for (const auto& [label, size] : {std::pair{"LBLHD1", h.first},
                                              {"LBLHD2", h.second},
                                              {"LBLHD3", h.third},
                                              {"LBLHD4", h.fourth},
                                              {"LBLHD6", h.fifth}})
                if (name == QLatin1String(label))
                    return size;
            return std::nullopt;
    }
    return std::nullopt;
}

class LabelFontsSweep : public KindPrintForms {
protected:
    qint64 next = 100;

    // The row's document saved and printed; every label of the layout's font table read back,
    // with each heading setting at `h`.
    void check(const Row& r, const HeadingSizes& h)
    {
        SCOPED_TRACE(std::string(r.what) + " on " + r.layout + " by sizes " +
                     std::to_string(h.first));
        test::settings().D_HD_FNT_SZ = h.first;
        test::settings().D_HD2_FNT_SZ = h.second;
        test::settings().D_HD3_FNT_SZ = h.third;
        test::settings().D_HD4_FNT_SZ = h.fourth;
        test::settings().D_HD5_FNT_SZ = h.fifth;
        const qint64 number = ++next;
        store(*r.kind, number, r.pages ? 6 : 2, {},
              r.igst ? QStringLiteral("IGST") : QStringLiteral("SGST"));
        const float perPage = r.pages ? 3 : 20;
        std::optional<BillPrint> p =
            printedOn(*r.kind, number, r.format, r.route, perPage, r.layoutG);
        if (r.via != Via::Window) {
            const StoredBillInput stored = storedBillInput(test::storedSource(), *r.kind, number);
            ASSERT_TRUE(stored.input) << stored.message.toStdString();
            p = r.via == Via::PagesIgstD ? PRT_IGST_PG_D(*stored.input)
                                         : PRT_SGST_PG_D(*stored.input);
        }
        ASSERT_TRUE(p && p->ok());
        ASSERT_EQ(layoutName(p), QString::fromLatin1(r.layout));
        for (const LabelFont& want : r.fonts) {
            const QString name = QString::fromLatin1(want.name);
            const Control* c = p->layout.control(name);
            if (!c) {
                ADD_FAILURE() << want.name << ": the layout has no such label";
                continue;
            }
            const FontSpec& f = p->layout.layout().fontOf(*c);
            const double size = sizedBy(r.sized, name, h).value_or(want.size);
            EXPECT_EQ(f.family, QString::fromLatin1(want.family)) << want.name;
            EXPECT_DOUBLE_EQ(f.size, size) << want.name;
            EXPECT_EQ(f.bold, want.bold) << want.name;
            EXPECT_EQ(f.italic, want.italic) << want.name;
            EXPECT_EQ(f.underline, want.underline) << want.name;
        }
    }

    void checkAll(const std::vector<Row>& rows)
    {
        // Two sets of heading sizes, none of them a size any layout stores.
        for (const HeadingSizes& h :
             {HeadingSizes{20, 13, 12, 11, 10}, HeadingSizes{12, 7, 6, 5, 4}})
            for (const Row& r : rows)
                check(r, h);
    }
};

const auto* const kSale = &entry::kSaleKind;
const auto* const kPurchase = &entry::kPurchaseKind;
const auto* const kSalesReturn = &entry::kSalesReturnKind;
const auto* const kPurchaseReturn = &entry::kPurchaseReturnKind;
const auto* const kStockIn = &entry::kStockInKind;
const auto* const kStockOut = &entry::kStockOutKind;

}  // namespace

TEST_F(LabelFontsSweep, LayoutOnePrintsEveryLabelInItsLayoutsFont)
{
    using namespace fonts;
    std::vector<Row> rows;
    // Layout 1 sets no font of its own for any kind.
    for (const auto* kind :
         {kSale, kPurchase, kSalesReturn, kPurchaseReturn, kStockIn, kStockOut}) {
        const char* what = entry::kindWindowName(*kind);
        rows.push_back({what, kind, 4, false, true, false, "RPTIGST", kRPTIGST, Sized::None});
        rows.push_back({what, kind, 1, false, false, false, "RPTZOR", kRPTZOR, Sized::None});
        rows.push_back(
            {what, kind, 4, false, false, false, "RPTZORM_DMP", kRPTZORMDMP, Sized::None});
        rows.push_back({what, kind, 2, false, false, false, "RPTZORA5", kRPTZORA5, Sized::None});
    }
    // The sale's format 3 is its small bill.
    for (const auto* kind : {kPurchase, kSalesReturn, kPurchaseReturn})
        rows.push_back({entry::kindWindowName(*kind), kind, 3, false, false, false, "RPTZORMW",
                        kRPTZORMW, Sized::None});
    checkAll(rows);
}

TEST_F(LabelFontsSweep, LayoutGPrintsTheCompanyNameInTheHeadingSizeWhereItsKindSetsIt)
{
    using namespace fonts;
    const std::vector<Row> rows = {
        {"sale", kSale, 4, true, true, false, "RPTIGST_G", kRPTIGSTG, Sized::Heading},
        {"sale", kSale, 4, true, false, false, "RPTZORMW", kRPTZORMW, Sized::Heading},
        {"sale", kSale, 1, true, false, false, "RPTZOR", kRPTZOR, Sized::None},
        {"sale", kSale, 2, true, false, false, "RPTZORA5", kRPTZORA5, Sized::None},
        {"sales return", kSalesReturn, 4, true, true, false, "RPTIGST_G", kRPTIGSTG, Sized::None},
        {"sales return", kSalesReturn, 4, true, false, false, "RPTZORMW", kRPTZORMW, Sized::None},
        {"sales return", kSalesReturn, 3, true, false, false, "RPTZORMW", kRPTZORMW, Sized::None},
        {"sales return", kSalesReturn, 1, true, false, false, "RPTZOR", kRPTZOR, Sized::None},
        {"sales return", kSalesReturn, 2, true, false, false, "RPTZORA5", kRPTZORA5, Sized::None},
        {"purchase return", kPurchaseReturn, 4, true, true, false, "RPTIGST_G", kRPTIGSTG,
         Sized::None},
        {"purchase return", kPurchaseReturn, 4, true, false, false, "RPTZORMW", kRPTZORMW,
         Sized::None},
        {"purchase return", kPurchaseReturn, 3, true, false, false, "RPTZORMW", kRPTZORMW,
         Sized::None},
        {"purchase return", kPurchaseReturn, 1, true, false, false, "RPTZOR", kRPTZOR, Sized::None},
        {"purchase return", kPurchaseReturn, 2, true, false, false, "RPTZORA5", kRPTZORA5,
         Sized::None},
        {"stock journal in", kStockIn, 4, true, true, false, "RPTIGST_G", kRPTIGSTG, Sized::None},
        {"stock journal in", kStockIn, 4, true, false, false, "RPTZORMW", kRPTZORMW, Sized::None},
        {"stock journal in", kStockIn, 1, true, false, false, "RPTZOR", kRPTZOR, Sized::None},
        {"stock journal in", kStockIn, 2, true, false, false, "RPTZORA5", kRPTZORA5, Sized::None},
        {"breakage and expiry", kStockOut, 4, true, true, false, "RPTIGST_G", kRPTIGSTG,
         Sized::Heading},
        {"breakage and expiry", kStockOut, 4, true, false, false, "RPTZORMW", kRPTZORMW,
         Sized::Heading},
        {"breakage and expiry", kStockOut, 1, true, false, false, "RPTZOR", kRPTZOR, Sized::None},
        {"breakage and expiry", kStockOut, 2, true, false, false, "RPTZORA5", kRPTZORA5,
         Sized::None},
    };
    checkAll(rows);
}

TEST_F(LabelFontsSweep, LayoutDPrintsTheCompanyNameInTheHeadingSizeForEveryKind)
{
    using namespace fonts;
    std::vector<Row> rows;
    for (const auto* kind : {kSale, kSalesReturn, kPurchaseReturn, kStockIn}) {
        rows.push_back({entry::kindWindowName(*kind), kind, 8, false, true, false, "RPTIGST_D",
                        kRPTIGSTD, Sized::Heading});
        rows.push_back({entry::kindWindowName(*kind), kind, 8, false, false, false, "RPTZORMW_D",
                        kRPTZORMWD, Sized::Heading});
    }
    // The breakage entry's CGST/SGST bill prints on its own wide layout.
    rows.push_back({"breakage and expiry", kStockOut, 8, false, true, false, "RPTIGST_D", kRPTIGSTD,
                    Sized::Heading});
    rows.push_back({"breakage and expiry", kStockOut, 8, false, false, false, "RPTEST", kRPTEST,
                    Sized::Heading});
    checkAll(rows);
}

TEST_F(LabelFontsSweep, PageByPagePrintsSizeTheCompanyNameAsEachKindsPrintSays)
{
    using namespace fonts;
    const std::vector<Row> rows = {
        // The sale: every page-by-page print but layout 1's IGST pages.
        {"sale", kSale, 4, true, true, true, "RPTIGST_G", kRPTIGSTG, Sized::Heading},
        {"sale", kSale, 4, false, true, true, "RPTIGST_DMP", kRPTIGSTDMP, Sized::None},
        {"sale", kSale, 4, true, false, true, "RPTZORMW_DIS", kRPTZORMWDIS, Sized::Heading},
        {"sale", kSale, 4, false, false, true, "RPTZORM_DMP_DIS", kRPTZORMDMPDIS, Sized::Heading},
        {"sale", kSale, 8, false, true, true, "RPTIGST_D", kRPTIGSTD, Sized::Heading,
         Via::PagesIgstD},
        {"sale", kSale, 8, false, false, true, "RPTZORMW_DIS_D", kRPTZORMWDISD, Sized::Heading,
         Via::PagesSgstD},
        // The sales return: its G CGST/SGST pages and its D pages.
        {"sales return", kSalesReturn, 4, true, true, true, "RPTIGST_G", kRPTIGSTG, Sized::None},
        {"sales return", kSalesReturn, 4, false, true, true, "RPTIGST_DMP", kRPTIGSTDMP,
         Sized::None},
        {"sales return", kSalesReturn, 4, true, false, true, "RPTZORMW_DIS", kRPTZORMWDIS,
         Sized::Heading},
        {"sales return", kSalesReturn, 4, false, false, true, "RPTZORM_DMP_DIS", kRPTZORMDMPDIS,
         Sized::None},
        {"sales return", kSalesReturn, 8, false, true, true, "RPTIGST_D", kRPTIGSTD, Sized::Heading,
         Via::PagesIgstD},
        {"sales return", kSalesReturn, 8, false, false, true, "RPTZORMW_DIS_D", kRPTZORMWDISD,
         Sized::Heading, Via::PagesSgstD},
        // The purchase return and the stock journal in: none.
        {"purchase return", kPurchaseReturn, 4, false, true, true, "RPTIGST_DMP", kRPTIGSTDMP,
         Sized::None},
        {"purchase return", kPurchaseReturn, 4, false, false, true, "RPTZORM_DMP_DIS",
         kRPTZORMDMPDIS, Sized::None},
        {"purchase return", kPurchaseReturn, 4, true, true, true, "RPTIGST_G", kRPTIGSTG,
         Sized::None},
        {"purchase return", kPurchaseReturn, 4, true, false, true, "RPTZORMW_DIS", kRPTZORMWDIS,
         Sized::None},
        {"stock journal in", kStockIn, 4, false, true, true, "RPTIGST_DMP", kRPTIGSTDMP,
         Sized::None},
        {"stock journal in", kStockIn, 4, false, false, true, "RPTZORM_DMP_DIS", kRPTZORMDMPDIS,
         Sized::None},
        {"stock journal in", kStockIn, 4, true, true, true, "RPTIGST_G", kRPTIGSTG, Sized::None},
        {"stock journal in", kStockIn, 4, true, false, true, "RPTZORMW_DIS", kRPTZORMWDIS,
         Sized::None},
        // The breakage entry: its G pair sized, its plain pair not; its D pages sized.
        {"breakage and expiry", kStockOut, 4, true, true, true, "RPTIGST_G", kRPTIGSTG,
         Sized::Heading},
        {"breakage and expiry", kStockOut, 4, true, false, true, "RPTZORMW_DIS", kRPTZORMWDIS,
         Sized::Heading},
        {"breakage and expiry", kStockOut, 4, false, true, true, "RPTIGST_DMP", kRPTIGSTDMP,
         Sized::None},
        {"breakage and expiry", kStockOut, 4, false, false, true, "RPTZORM_DMP_DIS", kRPTZORMDMPDIS,
         Sized::None},
        {"breakage and expiry", kStockOut, 8, false, true, true, "RPTIGST_D", kRPTIGSTD,
         Sized::Heading, Via::PagesIgstD},
        {"breakage and expiry", kStockOut, 8, false, false, true, "RPTZORMW_DIS_D", kRPTZORMWDISD,
         Sized::Heading, Via::PagesSgstD},
    };
    checkAll(rows);
}

TEST_F(LabelFontsSweep, CompactBillsPrintTheHeadingLinesInTheHeadingSizes)
{
    using namespace fonts;
    // The save prints the compact bills; REPRINT prints the kinds but the sale on layout 1 or G.
    constexpr PrintRoute kSave = PrintRoute::Save;
    const std::vector<Row> rows = {
        {"sale", kSale, 5, false, false, false, "RPTSALES", kRPTSALES, Sized::Compact, Via::Window,
         kSave},
        {"sale", kSale, 3, false, false, false, "RPTSALES", kRPTSALES, Sized::Compact, Via::Window,
         kSave},
        {"sale", kSale, 6, false, false, false, "RPTSALES_CU_GST", kRPTSALESCUGST, Sized::Counter,
         Via::Window, kSave},
        {"sales return", kSalesReturn, 5, false, false, false, "RPTSALES", kRPTSALES,
         Sized::Compact, Via::Window, kSave},
        {"sales return", kSalesReturn, 3, false, false, false, "RPTSALES", kRPTSALES,
         Sized::Compact, Via::Window, kSave},
        {"sales return", kSalesReturn, 6, false, false, false, "RPTSALES_CU_GST", kRPTSALESCUGST,
         Sized::Counter, Via::Window, kSave},
        {"purchase return", kPurchaseReturn, 5, false, false, false, "RPTSALES", kRPTSALES,
         Sized::Compact, Via::Window, kSave},
        // The breakage entry's small bill names heading labels the narrow layout does not hold, so
        // its print would stop before the preview: its company name takes the size where the
        // layout holds it.
        {"breakage and expiry", kStockOut, 3, false, false, false, "RPTSALES", kRPTSALES,
         Sized::Compact, Via::Window, kSave},
        {"breakage and expiry", kStockOut, 5, false, false, false, "RPTSALES", kRPTSALES,
         Sized::Compact, Via::Window, kSave},
        {"breakage and expiry", kStockOut, 6, false, false, false, "RPTSALES_CU_GST",
         kRPTSALESCUGST, Sized::Counter, Via::Window, kSave},
    };
    checkAll(rows);
}
