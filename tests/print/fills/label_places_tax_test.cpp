// Where layout 1's invoices put the lines their fills move on a taxed bill, with bill sundries
// and without: the tax lines, the TOTAL line and the foot lines at the places each kind's own
// print is described with for the case, and every other label where its layout is described. Each
// document is saved by its kind's store and printed by the save's route and by REPRINT.
#include "engine/entry/doc_kinds.h"
#include "kind_print_forms.h"
#include "label_places.h"
#include "label_places_one.h"
#include "support/working_books.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::places;
using namespace lekha::print::test_forms;

namespace {

using Tops = std::vector<std::pair<const char*, int>>;
// The tops a fill gives the lines it moves, with bill sundries or without.
using Rule = std::function<Tops(bool sundries)>;

// Foot lines `from` to `to` (caption and value label alike), the first at `first`, 300 apart.
void footLines(Tops& tops, int from, int to, int first)
{
    static const char* const captions[] = {"LBLSUND1", "LBLSUND2", "LBLSUND3",
                                           "LBLSUND4", "LBLSUND5", "LBLSUND6",
                                           "LBLSUND7", "LBLSUND8", "LBLSUND9"};
    static const char* const values[] = {"LBLSUND11", "LBLSUND22", "LBLSUND33",
                                         "LBLSUND44", "LBLSUND55", "LBLSUND66",
                                         "LBLSUND77", "LBLSUND88", "LBLSUND99"};
    for (int n = from; n <= to; ++n) {
        tops.push_back({captions[n - 1], first + 300 * (n - from)});
        tops.push_back({values[n - 1], first + 300 * (n - from)});
    }
}
void line(Tops& tops, const char* caption, const char* value, int top)
{
    tops.push_back({caption, top});
    tops.push_back({value, top});
}

// The wide invoices: the first tax line at `tax`, the second 300 below it where `second`, TOTAL
// at `total` with sundries, and the four foot lines from 300 below TOTAL, or from its place
// without sundries.
Rule wide(int tax, bool second, int total)
{
    return [=](bool sundries) {
        Tops t;
        line(t, "LBL_TX_CGST_C", "LBL_TX_CGST_V", tax);
        if (second)
            line(t, "LBL_TX_SGST_C", "LBL_TX_SGST_V", tax + 300);
        if (sundries)
            line(t, "LBLTOT_ATXC", "LBLTOT_ATXV", total);
        footLines(t, 1, 4, sundries ? total + 300 : total);
        return t;
    };
}
// RPTZOR: the CGST and SGST lines at 300 and 600 where the kind's print sets them, TOTAL at 900
// with sundries, foot lines 1 to `lines` from 1200 with sundries and from 900 without.
Rule retail(int lines, bool taxLines)
{
    return [=](bool sundries) {
        Tops t;
        if (taxLines) {
            line(t, "LBL_TX_CGST_C", "LBL_TX_CGST_V", 300);
            line(t, "LBL_TX_SGST_C", "LBL_TX_SGST_V", 600);
        }
        if (sundries)
            line(t, "LBLTOT_ATXC", "LBLTOT_ATXV", 900);
        footLines(t, 1, lines, sundries ? 1200 : 900);
        return t;
    };
}
// RPTZORA5: the tax line at 300, TOTAL at 600 with sundries, all nine foot lines under them.
Tops halfSheet(bool sundries)
{
    Tops t;
    line(t, "LBLTXC", "LBLTXV", 300);
    if (sundries)
        line(t, "LBLTOT_ATXC", "LBLTOT_ATXV", 600);
    footLines(t, 1, 9, sundries ? 900 : 600);
    return t;
}

// The layout's rows, with each moved label at its case's top; a label the layout's description
// lacks and the kind's print places, at that top alone.
std::vector<LabelPlace> movedOn(std::span<const LabelPlace> layout, const Tops& tops)
{
    std::vector<LabelPlace> rows(layout.begin(), layout.end());
    for (const auto& [name, top] : tops) {
        const auto r =
            std::ranges::find_if(rows, [&](const LabelPlace& p) { return !qstrcmp(p.name, name); });
        if (r != rows.end())
            r->top = top;
        else
            rows.push_back({RF, name, -1, top, -1, -1});
    }
    return rows;
}

struct Row {
    const entry::DocKind* kind;
    qint16 format;
    bool igst;
    const char* layout;
    std::span<const LabelPlace> places;
    Rule rule;
    bool reprintOnly = false;  // the save prints the kind's small bill
};

class LabelPlacesTax : public KindPrintForms {
protected:
    qint64 next = 500;

    void check(const Row& r, bool sundries, bool discount, PlaceCheck& places)
    {
        const char* kind = entry::kindWindowName(*r.kind);
        SCOPED_TRACE(std::string(kind) + " on " + r.layout + (sundries ? ", sundries" : "") +
                     (discount ? ", discount" : ""));
        const qint64 number = ++next;
        const QString type = r.igst ? QStringLiteral("IGST") : QStringLiteral("SGST");
        std::vector<entry::Line> lines;
        for (int n = 0; n < 2; ++n) {
            lines.push_back(
                test::saleLine(QStringLiteral("Pen"), 1, 50, 12, discount ? 10 : 0, "B1", type));
            lines.back().ICODE = QStringLiteral("P-01");
        }
        entry::Document doc = test::kindBill(*r.kind, number, std::move(lines));
        doc.header.saleType = type;
        if (sundries) {
            entry::SundryRow freight;
            freight.sun_name = QStringLiteral("FREIGHT");
            freight.sun_amt = 10;
            freight.sun_type = QString::fromLatin1(entry::kAdditive);
            doc.sundries.push_back(freight);
        }
        const entry::SaveResult saved = test::storeAs(*r.kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const std::vector<LabelPlace> rows = movedOn(r.places, r.rule(sundries));
        for (const PrintRoute route : {PrintRoute::Save, PrintRoute::Reprint}) {
            if (route == PrintRoute::Save && r.reprintOnly)
                continue;
            const std::optional<BillPrint> p = printedOn(*r.kind, number, r.format, route);
            ASSERT_TRUE(p && p->ok());
            ASSERT_EQ(layoutName(p), QString::fromLatin1(r.layout));
            places.check(p->layout, p->lines, rows,
                         {kind, r.format + (discount ? 100 : 0),
                          route == PrintRoute::Save ? "save" : "REPRINT"});
        }
    }
};

const auto* const kSale = &entry::kSaleKind;
const auto* const kPurchase = &entry::kPurchaseKind;
const auto* const kSalesReturn = &entry::kSalesReturnKind;
const auto* const kPurchaseReturn = &entry::kPurchaseReturnKind;
const auto* const kStockIn = &entry::kStockInKind;
const auto* const kStockOut = &entry::kStockOutKind;

// The differences this sweep found, each with its described value and the program's.
constexpr Known kKnown[] = {
    // The sales return and the breakage entry move RPTZOR's ninth foot line with the eight above
    // it, where their prints are described keeping it at the layout's 2350, over the moved fifth or
    // sixth line: two lines printed one over the other lose a figure, so the ninth moves on.
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 1, "LBLSUND9", "top", 2350, 3300},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 1, "LBLSUND9", "top", 2350, 3600},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 1, "LBLSUND99", "top", 2350, 3300},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 1, "LBLSUND99", "top", 2350, 3600},
    // A discounted bill of the sale side puts "LESS DISCOUNT" at 300 and everything below it 300
    // lower, where nothing is described moving by the discount: the printed figures add up to the
    // net.
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND1", "top", 1200, 1500},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND11", "top", 1200, 1500},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND2", "top", 1500, 1800},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND22", "top", 1500, 1800},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND3", "top", 1800, 2100},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND33", "top", 1800, 2100},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND4", "top", 2100, 2400},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND44", "top", 2100, 2400},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND5", "top", 2400, 2700},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND55", "top", 2400, 2700},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND6", "top", 2700, 3000},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND66", "top", 2700, 3000},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND7", "top", 3000, 3300},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND77", "top", 3000, 3300},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND8", "top", 3300, 3600},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLSUND88", "top", 3300, 3600},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 101, "LBLSUND9", "top", 2350, 3900},
    {"RPTZOR", "FRMNKOTO", 101, "LBLSUND9", "top", 3600, 3900},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 101, "LBLSUND99", "top", 2350, 3900},
    {"RPTZOR", "FRMNKOTO", 101, "LBLSUND99", "top", 3600, 3900},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLTOT_ATXC", "top", 900, 1200},
    {"RPTZOR", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 101, "LBLTOT_ATXV", "top", 900, 1200},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 101, "LBL_TX_CGST_C", "top", 300, 600},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 101, "LBL_TX_CGST_V", "top", 300, 600},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 101, "LBL_TX_SGST_C", "top", 600, 900},
    {"RPTZOR", "FRMSRR2 FRMST_J_OUT", 101, "LBL_TX_SGST_V", "top", 600, 900},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND1", "top", 900, 1200},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND11", "top", 900, 1200},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND2", "top", 1200, 1500},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND22", "top", 1200, 1500},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND3", "top", 1500, 1800},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND33", "top", 1500, 1800},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND4", "top", 1800, 2100},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND44", "top", 1800, 2100},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND5", "top", 2100, 2400},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND55", "top", 2100, 2400},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND6", "top", 2400, 2700},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND66", "top", 2400, 2700},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND7", "top", 2700, 3000},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND77", "top", 2700, 3000},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND8", "top", 3000, 3300},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND88", "top", 3000, 3300},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND9", "top", 3300, 3600},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLSUND99", "top", 3300, 3600},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLTOT_ATXC", "top", 600, 900},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLTOT_ATXV", "top", 600, 900},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLTXC", "top", 300, 600},
    {"RPTZORA5", "FRMNKOTO FRMSRR2 FRMST_J_OUT", 102, "LBLTXV", "top", 300, 600},
    // The sixth foot line's caption prints black, not the layout's white that leaves it unseen
    // on paper: its amount would print with nothing to say what it is, and an amount never
    // prints without its caption.
    {"RPTZORA5", nullptr, 2, "LBLSUND6", "ink", 16777215, 0},
    {"RPTZORA5", nullptr, 102, "LBLSUND6", "ink", 16777215, 0},
};

}  // namespace

TEST_F(LabelPlacesTax, LayoutOneMovesItsTaxBlockAsEachKindsPartPlacesIt)
{
    const std::vector<Row> rows = {
        // RPTIGST: the IGST line at 900 and TOTAL at 1500, but the purchase's at 300 and 600.
        {kSale, 4, true, "RPTIGST", kRPTIGST, wide(900, false, 1500)},
        {kPurchase, 4, true, "RPTIGST", kRPTIGST, wide(300, false, 600)},
        {kSalesReturn, 4, true, "RPTIGST", kRPTIGST, wide(900, false, 1500)},
        {kPurchaseReturn, 4, true, "RPTIGST", kRPTIGST, wide(900, false, 1500)},
        {kStockIn, 4, true, "RPTIGST", kRPTIGST, wide(900, false, 1500)},
        {kStockOut, 4, true, "RPTIGST", kRPTIGST, wide(900, false, 1500)},
        // RPTZORM_DMP: CGST at 900, SGST at 1200, for every kind.
        {kSale, 4, false, "RPTZORM_DMP", kRPTZORMDMP, wide(900, true, 1500)},
        {kPurchase, 4, false, "RPTZORM_DMP", kRPTZORMDMP, wide(900, true, 1500)},
        {kSalesReturn, 4, false, "RPTZORM_DMP", kRPTZORMDMP, wide(900, true, 1500)},
        {kPurchaseReturn, 4, false, "RPTZORM_DMP", kRPTZORMDMP, wide(900, true, 1500)},
        {kStockIn, 4, false, "RPTZORM_DMP", kRPTZORMDMP, wide(900, true, 1500)},
        {kStockOut, 4, false, "RPTZORM_DMP", kRPTZORMDMP, wide(900, true, 1500)},
        // RPTZOR: the sale moves all nine foot lines and sets no tax lines; the other kinds move
        // the first eight, and all but the purchase return set the tax lines at 300 and 600.
        {kSale, 1, false, "RPTZOR", kRPTZOR, retail(9, false)},
        {kPurchase, 1, false, "RPTZOR", kRPTZOR, retail(8, true)},
        {kSalesReturn, 1, false, "RPTZOR", kRPTZOR, retail(8, true)},
        {kPurchaseReturn, 1, false, "RPTZOR", kRPTZOR, retail(8, false)},
        {kStockIn, 1, false, "RPTZOR", kRPTZOR, retail(8, true)},
        {kStockOut, 1, false, "RPTZOR", kRPTZOR, retail(8, true)},
        // RPTZORA5, every kind alike.
        {kSale, 2, false, "RPTZORA5", kRPTZORA5, halfSheet},
        {kPurchase, 2, false, "RPTZORA5", kRPTZORA5, halfSheet},
        {kSalesReturn, 2, false, "RPTZORA5", kRPTZORA5, halfSheet},
        {kPurchaseReturn, 2, false, "RPTZORA5", kRPTZORA5, halfSheet},
        {kStockIn, 2, false, "RPTZORA5", kRPTZORA5, halfSheet},
        {kStockOut, 2, false, "RPTZORA5", kRPTZORA5, halfSheet},
        // RPTZORMW by format 3: CGST at 900, SGST at 1200, the foot lines it holds under them.
        {kPurchase, 3, false, "RPTZORMW", kRPTZORMW, wide(900, true, 1500)},
        {kSalesReturn, 3, false, "RPTZORMW", kRPTZORMW, wide(900, true, 1500), true},
    };
    PlaceCheck places(kKnown);
    // Nothing is described moving by the discount: a discounted bill's lines stand as an
    // undiscounted one's (its known differences carry the format plus 100).
    for (const Row& r : rows)
        for (const auto& [sundries, discount] :
             {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}})
            check(r, sundries, discount, places);
    places.expectEveryKnownMet({"RPTIGST", "RPTZORM_DMP", "RPTZOR", "RPTZORA5", "RPTZORMW"});
    RecordProperty("compared", places.compared());
    RecordProperty("differing", places.differing());
}
