// The half-sheet invoice's report footer as the page draws it, with and without a discount line,
// a tax line and bill sundries enough for nine foot lines: no text prints over another, the
// labels nothing pushes stand where the layout has them, and what stands under the foot lines
// moves down together, only when the lines reach it. And the IGST invoice D's foot lines when one
// wraps: the lines under it move down, each caption still beside its figure.
#include "kind_print_forms.h"

#include <QFontMetricsF>

#include <map>
#include <utility>

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::test_forms;

namespace {

// Where a drawn line of text shows across the page: its words where its alignment puts them.
std::pair<double, double> printedSpan(const TextOp& t)
{
    const double wide = std::min<double>(
        QFontMetricsF(t.font).horizontalAdvance(t.text.trimmed()), t.rect.width());
    switch (t.align) {
        case Align::Right:
            return {t.rect.right() - wide, t.rect.right()};
        case Align::Centre:
            return {t.rect.center().x() - wide / 2, t.rect.center().x() + wide / 2};
        default:
            return {t.rect.left(), t.rect.left() + wide};
    }
}

// Two texts print over each other when their lines cross by more than `slack` of the lower one's
// height (a line's box runs past its letters).
bool overlap(const TextOp& a, const TextOp& b, double slack = 0)
{
    const auto [al, ar] = printedSpan(a);
    const auto [bl, br] = printedSpan(b);
    const double tall = slack * std::min(a.rect.height(), b.rect.height());
    return al < br && bl < ar && a.rect.top() + tall < b.rect.bottom() &&
           b.rect.top() + tall < a.rect.bottom();
}

// Labels of the page header and report footer that no line of the fill pushes, at their places.
constexpr std::pair<SectionRole, std::pair<const char*, int>> kUnpushed[] = {
    {SectionRole::PageHeader, {"LBLBLHD", 0}},   {SectionRole::PageHeader, {"Label5", 495}},
    {SectionRole::PageHeader, {"Label1", 1025}}, {SectionRole::PageHeader, {"Label7", 1600}},
    {SectionRole::PageHeader, {"Label26", 2200}}, {SectionRole::PageHeader, {"Label18", 2900}},
    {SectionRole::PageHeader, {"Label14", 3800}}, {SectionRole::ReportFooter, {"LBLSBV", 0}},
    {SectionRole::ReportFooter, {"Label20", 200}}, {SectionRole::ReportFooter, {"LBLTAX", 2150}},
    {SectionRole::ReportFooter, {"lblnump", 2400}},
};
// What stands under the foot lines, at its places when the lines do not reach it.
constexpr std::pair<const char*, int> kUnder[] = {
    {"LBLFOR", 2600}, {"Label17", 3100}, {"Label11", 3450}, {"Label21", 3701}};

class HalfSheetFootRoom : public KindPrintForms {
protected:
    // A sale of 2 Pen at 1250, `discount` per cent off, taxed 5 % or not, with seven bill
    // sundries (nine foot lines with the round off and the net) or none.
    void store(qint64 number, double discount, bool tax, bool sundries)
    {
        const QString type = test::saleTypeOf(entry::kSaleKind);
        entry::Line pen =
            test::saleLine(QStringLiteral("Pen"), 2, 1250, tax ? 5 : 0, discount, "B1", type);
        pen.ICODE = QStringLiteral("P-01");
        entry::Document doc = test::kindBill(entry::kSaleKind, number, {pen});
        doc.header.saleType = type;
        for (int n = 1; sundries && n <= 7; ++n) {
            entry::SundryRow s;
            s.sun_name = QStringLiteral("FREIGHT %1").arg(n);
            s.sun_amt = 10.25;
            s.sun_type = QString::fromLatin1(entry::kAdditive);
            doc.sundries.push_back(s);
        }
        const entry::SaveResult saved = test::storeAs(entry::kSaleKind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
};

TEST_F(HalfSheetFootRoom, NoTextPrintsOverAnotherAndOnlyWhatTheFootLinesReachMoves)
{
    const struct {
        double discount;
        bool tax, sundries;
    } cases[] = {
        {10, true, true},  {0, true, true},  {10, false, true},  {0, false, true},
        {10, true, false}, {0, true, false}, {10, false, false}, {0, false, false},
    };
    qint64 number = 700;
    for (const auto& c : cases) {
        store(++number, c.discount, c.tax, c.sundries);
        for (const qint16 format : {0, 2, 7, 9}) {
            for (const PrintRoute route : {PrintRoute::Save, PrintRoute::Reprint}) {
                SCOPED_TRACE(testing::Message()
                             << "discount " << c.discount << " tax " << c.tax << " sundries "
                             << c.sundries << " format " << format << " route " << int(route));
                const std::optional<BillPrint> p =
                    printedOn(entry::kSaleKind, number, format, route);
                ASSERT_TRUE(p && p->ok());
                ASSERT_EQ(layoutName(p), QStringLiteral("RPTZORA5"));
                const PageDocument doc = paginate(p->layout, p->lines);

                // Each label's first line as drawn, and each section's top on its page.
                std::map<QString, const TextOp*> drawn;
                for (const Page& page : doc.pages) {
                    std::vector<const TextOp*> texts;
                    for (const DrawOp& op : page.ops) {
                        const auto* t = std::get_if<TextOp>(&op);
                        if (!t || t->origin.section == SectionRole::Detail ||
                            t->text.trimmed().isEmpty())
                            continue;
                        texts.push_back(t);
                        drawn.emplace(t->origin.control, t);
                    }
                    for (std::size_t i = 0; i < texts.size(); ++i)
                        for (std::size_t j = i + 1; j < texts.size(); ++j)
                            EXPECT_FALSE(overlap(*texts[i], *texts[j]))
                                << texts[i]->origin.control.toStdString() << " \""
                                << texts[i]->text.toStdString() << "\" and "
                                << texts[j]->origin.control.toStdString() << " \""
                                << texts[j]->text.toStdString() << "\"";
                }
                ASSERT_TRUE(drawn.contains("LBLBLHD") && drawn.contains("LBLSBC"));
                const std::map<SectionRole, double> band = {
                    {SectionRole::PageHeader, drawn.at("LBLBLHD")->rect.top()},
                    {SectionRole::ReportFooter, drawn.at("LBLSBC")->rect.top()}};
                const auto at = [&](const char* name) {
                    return drawn.contains(name) ? drawn.at(name) : nullptr;
                };
                for (const auto& [section, place] : kUnpushed) {
                    // Only an untaxed bill's tax note prints nothing.
                    const TextOp* t = at(place.first);
                    if (!t) {
                        EXPECT_TRUE(!c.tax && !qstrcmp(place.first, "LBLTAX")) << place.first;
                        continue;
                    }
                    EXPECT_EQ(t->rect.top() - band.at(section), place.second) << place.first;
                }

                // Nine foot lines with the sundries, the net on the ninth.
                const TextOp* ninth = at("LBLSUND9");
                ASSERT_EQ(ninth != nullptr, c.sundries);
                const TextOp* last = ninth ? ninth : at("LBLSUND2");
                ASSERT_TRUE(last);
                EXPECT_EQ(last->text, QStringLiteral("NET AMOUNT"));

                const TextOp* first = at(kUnder[0].first);
                ASSERT_TRUE(first);
                const double moved = first->rect.top() - band.at(SectionRole::ReportFooter) -
                                     kUnder[0].second;
                for (const auto& [name, top] : kUnder) {
                    const TextOp* t = at(name);
                    ASSERT_TRUE(t) << name;
                    EXPECT_EQ(t->rect.top() - band.at(SectionRole::ReportFooter) - top, moved)
                        << name;
                }
                const double lastBottom =
                    last->rect.bottom() - band.at(SectionRole::ReportFooter);
                if (lastBottom <= kUnder[0].second)
                    EXPECT_EQ(moved, 0);
                else
                    EXPECT_GE(first->rect.top(), last->rect.bottom());
            }
        }
    }
}

TEST_F(KindPrintForms, AWrappedFootLinePushesTheLinesUnderItDownCaptionsAndFiguresTogether)
{
    // An untaxed IGST bill with one sundry and a payment, the previous balance and the payment on
    // its foot: line 3, "Current Bill Amount", takes two lines in its box, and line 4, "Payment",
    // stands in the same box's last part. The layout's own lines stand a little closer than a
    // line's box.
    const entry::DocKind* kinds[] = {&entry::kSaleKind, &entry::kSalesReturnKind,
                                     &entry::kPurchaseReturnKind, &entry::kStockInKind,
                                     &entry::kStockOutKind};
    test::settings().D_prv_bal_show = 1;
    test::settings().d_rpt_due_pt = 1;
    for (const entry::DocKind* kind : kinds) {
        const QString type = QStringLiteral("IGST");
        entry::Line pen = test::saleLine(QStringLiteral("Pen"), 2, 100, 0, 0, "B1", type);
        entry::Document doc = test::kindBill(*kind, 1, {pen}, 50);
        doc.header.saleType = type;
        entry::SundryRow freight;
        freight.sun_name = QStringLiteral("FREIGHT");
        freight.sun_amt = 20;
        freight.sun_type = QString::fromLatin1(entry::kAdditive);
        doc.sundries.push_back(freight);
        const entry::SaveResult saved = test::storeAs(*kind, doc);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        for (const PrintRoute route : {PrintRoute::Save, PrintRoute::Reprint}) {
            SCOPED_TRACE(testing::Message()
                         << entry::kindWindowName(*kind) << " route " << int(route));
            const std::optional<BillPrint> p = printedOn(*kind, 1, 8, route, 20, true);
            ASSERT_TRUE(p && p->ok());
            ASSERT_EQ(layoutName(p), QStringLiteral("RPTIGST_D"));
            const PageDocument drawn = paginate(p->layout, p->lines);
            std::map<QString, std::vector<const TextOp*>> foot;
            for (const Page& page : drawn.pages) {
                std::vector<const TextOp*> texts;
                for (const DrawOp& op : page.ops) {
                    const auto* t = std::get_if<TextOp>(&op);
                    if (!t || t->origin.section == SectionRole::Detail ||
                        t->text.trimmed().isEmpty())
                        continue;
                    texts.push_back(t);
                    if (t->origin.section == SectionRole::ReportFooter)
                        foot[t->origin.control].push_back(t);
                }
                for (std::size_t i = 0; i < texts.size(); ++i)
                    for (std::size_t j = i + 1; j < texts.size(); ++j)
                        EXPECT_FALSE(overlap(*texts[i], *texts[j], 0.25))
                            << texts[i]->origin.control.toStdString() << " \""
                            << texts[i]->text.toStdString() << "\" and "
                            << texts[j]->origin.control.toStdString() << " \""
                            << texts[j]->text.toStdString() << "\"";
            }
            const auto& third = foot["LBLSUND3"];
            const auto& fourth = foot["LBLSUND4"];
            const auto& fourthFigure = foot["LBLSUND44"];
            ASSERT_EQ(third.size(), 2u) << "Current Bill Amount wraps in its box";
            EXPECT_EQ(third[0]->text.trimmed() + u' ' + third[1]->text.trimmed(),
                      QStringLiteral("Current Bill Amount"));
            ASSERT_EQ(fourth.size(), 1u);
            ASSERT_EQ(fourthFigure.size(), 1u);
            EXPECT_EQ(fourth[0]->text, QStringLiteral("Payment"));
            EXPECT_EQ(fourthFigure[0]->rect.top(), fourth[0]->rect.top());
            EXPECT_GE(fourth[0]->rect.top(), third[1]->rect.bottom());
        }
    }
}

}  // namespace
