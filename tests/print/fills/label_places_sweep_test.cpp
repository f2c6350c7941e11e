// Every label of every invoice and bill layout stands where its layout's description puts it
// (section, left, top, width, height), in its ink, shown or hidden, on the print of each kind
// that prints on it, by the save's route and by REPRINT. Each document is saved by its kind's
// store, printed from the stored document and read back from the filled layout and from the
// page the print draws. The bills carry no tax, so that no routine moves a label, but for the
// rows a case names; the small bills' moves are those of their case.
#include "engine/entry/doc_kinds.h"
#include "kind_print_forms.h"
#include "label_places.h"
#include "label_places_d.h"
#include "label_places_one.h"
#include "label_places_pages.h"
#include "label_places_small.h"
#include "print/fills/page_by_page_bill.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <span>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::places;
using namespace lekha::print::test_forms;

namespace {

enum class Via { Window, PagesIgstD, PagesSgstD };
// The routes that print the row's document on its layout: a kind whose save prints its small
// bill prints its invoice by REPRINT alone.
enum class Routes { Both, Save, Reprint };

struct Row {
    const entry::DocKind* kind;
    qint16 format;
    bool layoutG;  // D_ST_AD_SALE 0 (layout G) or 1 (layout 1)
    bool igst;
    bool pages;  // a bill longer than a page
    const char* layout;
    std::span<const LabelPlace> places;
    std::span<const LabelPlace> own{};  // the kind's or the case's own rows
    Via via = Via::Window;
    double tax = 0;  // the lines' tax in per cent
    Routes routes = Routes::Both;
};

const auto* const kSale = &entry::kSaleKind;
const auto* const kPurchase = &entry::kPurchaseKind;
const auto* const kSalesReturn = &entry::kSalesReturnKind;
const auto* const kPurchaseReturn = &entry::kPurchaseReturnKind;
const auto* const kStockIn = &entry::kStockInKind;
const auto* const kStockOut = &entry::kStockOutKind;

// The compact bill without a discount hides its discount and sub-total lines; without tax it
// moves none of the others.
constexpr LabelPlace kCompactUntaxed[] = {
    {RF, "LBL_DIS_C", 100, 300, 1667, 240, Hidden},
    {RF, "LBL_DIS_AMT", 2450, 300, 1100, 240, Hidden},
    {RF, "LBL_TOT_AD_C", 100, 1550, 1667, 255, Hidden},
    {RF, "LBL_TOT_AD_V", 2450, 1530, 1100, 255, Hidden},
};
// Format 3 shows its paid and dues lines at the layout's places: the bill is described printing
// "the paid amount and dues", and an empty one keeps or empties its caption.
constexpr LabelPlace kCompactPaidAndDues[] = {
    {RF, "LBL_PAY_C", 100, 1825, 1967, 216},
    {RF, "LBL_PAYMENT", 2450, 1825, 1100, 240},
    {RF, "LBL_DUES_C", 100, 2100, 1967, 216},
    {RF, "LBL_DUES", 2450, 2100, 1100, 240},
};
// The counter bill with tax and no discount: CGST at 350, SGST at 650, the net at 925.
constexpr LabelPlace kCounterTaxed[] = {
    {RF, "LBL_CGST_P", 850, 350, 1500, 228}, {RF, "LBL_CGST_AMT", 2450, 350, 1100, 282},
    {RF, "LBL_SGST_P", 850, 650, 1500, 228}, {RF, "LBL_SGST_AMT", 2450, 650, 1100, 282},
    {RF, "LBL_NET_C", 850, 925, 1500, 216},  {RF, "lblnet", 2450, 925, 1100, 240},
};

class LabelPlacesSweep : public KindPrintForms {
protected:
    qint64 next = 300;

    // The row's document saved and printed by both routes; every row of its table read back.
    void check(const Row& r, PlaceCheck& places)
    {
        const char* kind = entry::kindWindowName(*r.kind);
        SCOPED_TRACE(std::string(kind) + " on " + r.layout);
        const qint64 number = ++next;
        const QString type = r.igst ? QStringLiteral("IGST") : QStringLiteral("SGST");
        std::vector<entry::Line> lines;
        for (int n = 0; n < (r.pages ? 6 : 2); ++n) {
            lines.push_back(test::saleLine(QStringLiteral("Pen"), 1, 10, r.tax, 0, "B1", type));
            lines.back().ICODE = QStringLiteral("P-01");
        }
        entry::Document doc = test::kindBill(*r.kind, number, std::move(lines));
        doc.header.saleType = type;
        const entry::SaveResult saved = test::storeAs(*r.kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const std::vector<LabelPlace> rows = overlaid(r.places, r.own);
        for (const PrintRoute route : {PrintRoute::Save, PrintRoute::Reprint}) {
            if ((route == PrintRoute::Save && r.routes == Routes::Reprint) ||
                (route == PrintRoute::Reprint && r.routes == Routes::Save))
                continue;
            std::optional<BillPrint> p =
                printedOn(*r.kind, number, r.format, route, r.pages ? 3 : 20, r.layoutG);
            if (r.via != Via::Window) {
                const StoredBillInput stored =
                    storedBillInput(test::storedSource(), *r.kind, number);
                ASSERT_TRUE(stored.input) << stored.message.toStdString();
                p = r.via == Via::PagesIgstD ? PRT_IGST_PG_D(*stored.input)
                                             : PRT_SGST_PG_D(*stored.input);
            }
            ASSERT_TRUE(p && p->ok());
            ASSERT_EQ(layoutName(p), QString::fromLatin1(r.layout));
            places.check(p->layout, p->lines, rows,
                         {kind, r.format, route == PrintRoute::Save ? "save" : "REPRINT"});
        }
    }

    void checkAll(const std::vector<Row>& rows, std::span<const Known> known,
                  std::initializer_list<const char*> layouts)
    {
        PlaceCheck places(known);
        for (const Row& r : rows)
            check(r, places);
        places.expectEveryKnownMet(layouts);
        RecordProperty("compared", places.compared());
        RecordProperty("differing", places.differing());
    }
};

// The differences this sweep found, each with its description's value and the program's.
constexpr Known kLayoutOneKnown[] = {
    // The sixth foot line's caption prints black, where the layout stores it white and so unseen
    // on paper: its amount would print with nothing to say what it is, and an amount never
    // prints without its caption.
    {"RPTZORA5", nullptr, 2, "LBLSUND6", "ink", 16777215, 0},
};
constexpr Known kLayoutGKnown[] = {
    // The sixth foot line's caption prints black, where the layout stores it white and so unseen
    // on paper: its amount would print with nothing to say what it is, and an amount never
    // prints without its caption.
    {"RPTZORA5", nullptr, 2, "LBLSUND6", "ink", 16777215, 0},
};

}  // namespace

TEST_F(LabelPlacesSweep, LayoutOnePlacesEveryLabelAsItsLayoutIsDescribed)
{
    std::vector<Row> rows;
    for (const auto* kind :
         {kSale, kPurchase, kSalesReturn, kPurchaseReturn, kStockIn, kStockOut}) {
        rows.push_back({kind, 4, false, true, false, "RPTIGST", kRPTIGST});
        rows.push_back({kind, 1, false, false, false, "RPTZOR", kRPTZOR});
        rows.push_back({kind, 4, false, false, false, "RPTZORM_DMP", kRPTZORMDMP});
        rows.push_back({kind, 2, false, false, false, "RPTZORA5", kRPTZORA5});
    }
    // The sale's format 3 is its small bill; the returns' save prints theirs, or nothing.
    rows.push_back({kPurchase, 3, false, false, false, "RPTZORMW", kRPTZORMW});
    for (const auto* kind : {kSalesReturn, kPurchaseReturn})
        rows.push_back({kind,
                        3,
                        false,
                        false,
                        false,
                        "RPTZORMW",
                        kRPTZORMW,
                        {},
                        Via::Window,
                        0,
                        Routes::Reprint});
    checkAll(rows, kLayoutOneKnown, {"RPTIGST", "RPTZOR", "RPTZORM_DMP", "RPTZORA5", "RPTZORMW"});
}

TEST_F(LabelPlacesSweep, LayoutGPlacesEveryLabelAsItsLayoutIsDescribed)
{
    std::vector<Row> rows;
    for (const auto* kind : {kSale, kSalesReturn, kPurchaseReturn, kStockIn, kStockOut}) {
        rows.push_back({kind, 4, true, true, false, "RPTIGST_G", kRPTIGSTG});
        rows.push_back({kind, 4, true, false, false, "RPTZORMW", kRPTZORMW});
        rows.push_back({kind, 1, true, false, false, "RPTZOR", kRPTZOR});
        rows.push_back({kind, 2, true, false, false, "RPTZORA5", kRPTZORA5});
    }
    for (const auto* kind : {kSalesReturn, kPurchaseReturn})
        rows.push_back({kind,
                        3,
                        true,
                        false,
                        false,
                        "RPTZORMW",
                        kRPTZORMW,
                        {},
                        Via::Window,
                        0,
                        Routes::Reprint});
    checkAll(rows, kLayoutGKnown, {"RPTIGST_G", "RPTZORMW", "RPTZOR", "RPTZORA5"});
}

TEST_F(LabelPlacesSweep, LayoutDPlacesEveryLabelAsItsLayoutIsDescribed)
{
    std::vector<Row> rows;
    for (const auto* kind : {kSale, kSalesReturn, kPurchaseReturn, kStockIn}) {
        // The sales return's print is described with places of its own for the labels it fills.
        const bool own = kind == kSalesReturn;
        rows.push_back({kind, 8, false, true, false, "RPTIGST_D", kRPTIGSTD,
                        own ? std::span<const LabelPlace>(kRPTIGSTDSalesReturn)
                            : std::span<const LabelPlace>()});
        rows.push_back({kind, 8, false, false, false, "RPTZORMW_D", kRPTZORMWD,
                        own ? std::span<const LabelPlace>(kRPTZORMWDSalesReturn)
                            : std::span<const LabelPlace>()});
    }
    rows.push_back({kStockOut, 8, false, true, false, "RPTIGST_D", kRPTIGSTD});
    rows.push_back({kStockOut, 8, false, false, false, "RPTEST", kRPTEST});
    checkAll(rows, {}, {"RPTIGST_D", "RPTZORMW_D", "RPTEST"});
}

TEST_F(LabelPlacesSweep, PageByPagePrintsPlaceEveryLabelAsTheirLayoutsAreDescribed)
{
    std::vector<Row> rows;
    for (const auto* kind : {kSale, kSalesReturn, kPurchaseReturn, kStockIn, kStockOut}) {
        rows.push_back({kind, 4, true, true, true, "RPTIGST_G", kRPTIGSTG});
        rows.push_back({kind, 4, false, true, true, "RPTIGST_DMP", kRPTIGSTDMP});
        rows.push_back({kind, 4, true, false, true, "RPTZORMW_DIS", kRPTZORMWDIS});
        rows.push_back({kind, 4, false, false, true, "RPTZORM_DMP_DIS", kRPTZORMDMPDIS});
    }
    for (const auto* kind : {kSale, kSalesReturn, kStockOut}) {
        rows.push_back({kind, 8, false, true, true, "RPTIGST_D", kRPTIGSTD, {}, Via::PagesIgstD});
        rows.push_back(
            {kind, 8, false, false, true, "RPTZORMW_DIS_D", kRPTZORMWDISD, {}, Via::PagesSgstD});
    }
    checkAll(rows, {},
             {"RPTIGST_G", "RPTIGST_DMP", "RPTZORMW_DIS", "RPTZORM_DMP_DIS", "RPTIGST_D",
              "RPTZORMW_DIS_D"});
}

TEST_F(LabelPlacesSweep, SmallBillsPlaceEveryLabelAsTheirLayoutsAreDescribed)
{
    std::vector<Row> rows;
    // The returns print their small bills from the save alone. Format 3 is the sale's alone: the
    // sales return's and the breakage entry's fill labels the compact layout lacks, and how they
    // lay it out is theirs.
    for (const auto* kind : {kSale, kSalesReturn, kPurchaseReturn, kStockOut}) {
        const Routes routes = kind == kSale || kind == kStockOut ? Routes::Both : Routes::Save;
        rows.push_back({kind, 5, false, false, false, "RPTSALES", kRPTSALES, kCompactUntaxed,
                        Via::Window, 0, routes});
    }
    rows.push_back({kSale, 3, false, false, false, "RPTSALES", kRPTSALES, kCompactPaidAndDues});
    for (const auto* kind : {kSale, kSalesReturn, kStockOut})
        rows.push_back({kind, 6, false, false, false, "RPTSALES_CU_GST", kRPTSALESCUGST,
                        kCounterTaxed, Via::Window, 5,
                        kind == kSalesReturn ? Routes::Save : Routes::Both});
    checkAll(rows, {}, {"RPTSALES", "RPTSALES_CU_GST"});
}
