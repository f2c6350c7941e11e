// Where every kind's layout D and G prints put the tax lines, the TOTAL line, the sub-total, the
// foot lines and the amount in words, read back from a document saved through its kind's store:
// one table per layout family, by tax, bill sundries and discount.
#include "bill_checks.h"
#include "engine/base/format.h"
#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace lekha;
using namespace lekha::print;

namespace {

struct Kind {
    const char* name;
    const entry::DocKind* kind;
    // Its lines print their amounts after their discount: no discount or sub-total line under
    // them, and the foot lines placed as for a bill without one.
    bool linesAfterDiscount;
};
constexpr Kind kKinds[] = {
    {"sale", &entry::kSaleKind, false},
    {"sales return", &entry::kSalesReturnKind, false},
    {"purchase return", &entry::kPurchaseReturnKind, true},
    {"stock journal in", &entry::kStockInKind, true},
    {"breakage and expiry", &entry::kStockOutKind, false},
};

struct Bill {
    bool tax, sundries, discount;
};
constexpr Bill kBills[] = {
    {true, true, true},   {true, true, false}, {true, false, true},
    {true, false, false}, {false, true, true},
};

std::optional<BillPrint> reprint(const PrintInput& in)
{
    return saleBillPrint(in, PrintRoute::Reprint);
}

class TaxBlockPlaces : public ::testing::Test {
protected:
    test::SaleBooks books;
    qint64 number = 100;

    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok()) << books.file.error().toStdString();
        books.batch(QStringLiteral("Pen"), QStringLiteral("B9"), 100000);
    }

    // Two pens at 50, at 12 % tax or none, 10 % off or not, with a freight of 10 or no sundry,
    // saved as the kind's next document and read back as REPRINT reads it.
    PrintInput stored(const entry::DocKind& kind, bool igst, const Bill& b, qint16 format)
    {
        const QString type = igst ? QStringLiteral("IGST") : QStringLiteral("SGST");
        std::vector<entry::Line> lines(
            2, test::saleLine("Pen", 1, 50, b.tax ? 12 : 0, b.discount ? 10 : 0, "B9", type));
        entry::Document doc = test::saleBill(++number, std::move(lines), type);
        if (b.sundries) {
            entry::SundryRow freight;
            freight.sun_name = QStringLiteral("FREIGHT");
            freight.sun_amt = 10;
            freight.sun_type = QString::fromLatin1(entry::kAdditive);
            doc.sundries.push_back(freight);
        }
        doc.payments = {{QStringLiteral("CASH"), 10, QStringLiteral("Cash in Hands")}};
        const entry::SaveResult saved = test::storeAs(kind, doc);
        EXPECT_TRUE(saved.saved) << saved.message.toStdString();
        StoredBillInput read = storedBillInput(test::storedSource(), kind, number);
        EXPECT_TRUE(read.input) << read.message.toStdString();
        PrintInput in = read.input.value_or(PrintInput{});
        in.pictureFolder = books.file.folder();
        in.settings.RPT_NO = format;
        in.settings.D_ST_AD_SALE = 0;
        in.settings.dbDl = 20;
        in.settings.DTCU = 60;
        in.settings.D_PG_BT_AD = 0;
        return in;
    }

    static int top(const BillPrint& p, const QString& name)
    {
        const Control* c = p.layout.control(name);
        return c ? c->top : -1;
    }
    static QString caption(const BillPrint& p, const QString& name)
    {
        const Control* c = p.layout.control(name);
        return c ? c->caption : QStringLiteral("(none)");
    }
    static int storedTop(const LayoutInstance& fresh, const char* name)
    {
        const Control* c = fresh.control(QString::fromLatin1(name));
        return c ? c->top : -1;
    }
    static double figure(const BillPrint& p, const char* name)
    {
        return caption(p, QString::fromLatin1(name)).remove(u',').toDouble();
    }
    // Both labels of a line stand at `place`.
    static void expectLine(const BillPrint& p, const char* captionLabel, const char* valueLabel,
                           int place)
    {
        EXPECT_EQ(top(p, QString::fromLatin1(captionLabel)), place) << captionLabel;
        EXPECT_EQ(top(p, QString::fromLatin1(valueLabel)), place) << valueLabel;
    }
    static void expectFootLines(const BillPrint& p, const std::array<int, 4>& places)
    {
        for (int n = 1; n <= 4; ++n) {
            const QString line = QStringLiteral("LBLSUND%1").arg(n);
            EXPECT_EQ(top(p, line), places[size_t(n - 1)]) << n;
            EXPECT_EQ(top(p, line + QString::number(n)), places[size_t(n - 1)]) << n;
        }
    }
};

// What a print of the layout family puts where, for one bill; `discount` is the discount the
// lines print under them.
struct Column {
    int tax1 = 0, tax2 = 0;  // the first (CGST or IGST) and the second tax line; 0: none
    int total = 0;           // the TOTAL line; 0: not printed
    bool subTotal = false;   // the "SUB TOTAL" line at 940
    std::array<int, 4> lines{};
    int words = 0;  // 0: the layout's own place
};
using Rule = std::function<Column(bool sundries, bool discount)>;

// The one-page CGST/SGST invoice: the tax lines at 1200 and 1500 whatever the discount, no TOTAL
// line; with both sundries and a discount the foot lines from 2100, else from 1800; the words
// between the third and the fourth (RPTEST keeps them at 3000, the fourth beside them).
Column onePageCgstSgst(bool sundries, bool discount, bool wordsStay)
{
    if (sundries && discount)
        return {.tax1 = 1200,
                .tax2 = 1500,
                .subTotal = true,
                .lines = {2100, 2400, 2700, 3300},
                .words = 3000};
    return {.tax1 = 1200,
            .tax2 = 1500,
            .subTotal = discount,
            .lines = {1800, 2100, 2400, 3000},
            .words = wordsStay ? 3000 : 2700};
}
// The IGST invoice of layout D, on one page or page by page: the IGST line at 1200 under a
// sub-total, else at 900; TOTAL at 1500 with sundries; the foot lines from 1500, a row lower for
// each of TOTAL and the sub-total; the words between the third and the fourth.
Column layoutDIgst(bool sundries, bool discount)
{
    const int first = 1500 + (sundries ? 300 : 0) + (discount ? 300 : 0);
    return {.tax1 = discount ? 1200 : 900,
            .total = sundries ? 1500 : 0,
            .subTotal = discount,
            .lines = {first, first + 300, first + 600, first + 1200},
            .words = first + 900};
}
// The CGST/SGST pages of layout D: CGST at 900, SGST at 1200, TOTAL at 1500 with sundries, the
// foot lines under them; the words between the third and the fourth, or (`wordsStay`) where the
// layout has them with the four lines in one run. These pages have no sub-total line.
Column pagesCgstSgst(bool sundries, bool wordsStay)
{
    const int first = sundries ? 1800 : 1500;
    Column c{.tax1 = 900,
             .tax2 = 1200,
             .total = sundries ? 1500 : 0,
             .lines = {first, first + 300, first + 600, first + 1200},
             .words = first + 900};
    if (wordsStay) {
        c.lines[3] = first + 900;
        c.words = 0;
    }
    return c;
}

struct Route {
    const char* name;
    bool igst;
    qint16 format;
    std::function<std::optional<BillPrint>(const PrintInput&)> print;
    // The kind's layout and rule for this route.
    std::function<const char*(const Kind&)> layout;
    std::function<Rule(const Kind&)> rule;
};

bool isStockOut(const Kind& k)
{
    return k.kind == &entry::kStockOutKind;
}

}  // namespace

TEST_F(TaxBlockPlaces, EveryKindsLayoutDPlacesItsTaxBlockAsItsOwnTableSays)
{
    const Route routes[] = {
        {"REPRINT, format 8, CGST/SGST", false, 8, reprint,
         [](const Kind& k) { return isStockOut(k) ? "RPTEST" : "RPTZORMW_D"; },
         [](const Kind& k) -> Rule {
             return
                 [stays = isStockOut(k)](bool s, bool d) { return onePageCgstSgst(s, d, stays); };
         }},
        {"REPRINT, format 8, IGST", true, 8, reprint, [](const Kind&) { return "RPTIGST_D"; },
         [](const Kind&) -> Rule { return layoutDIgst; }},
        {"CGST/SGST pages of layout D", false, 8,
         [](const PrintInput& in) { return PRT_SGST_PG_D(in); },
         [](const Kind&) { return "RPTZORMW_DIS_D"; },
         [](const Kind& k) -> Rule {
             return [stays = k.kind == &entry::kSalesReturnKind](bool s, bool) {
                 return pagesCgstSgst(s, stays);
             };
         }},
        {"IGST pages of layout D", true, 8, [](const PrintInput& in) { return PRT_IGST_PG_D(in); },
         [](const Kind&) { return "RPTIGST_D"; }, [](const Kind&) -> Rule { return layoutDIgst; }},
    };
    for (const Kind& k : kKinds) {
        for (const Route& r : routes) {
            const QString layout = QString::fromLatin1(r.layout(k));
            const LayoutInstance fresh = LayoutInstance::open(layout, nullptr);
            for (const Bill& b : kBills) {
                SCOPED_TRACE(std::string(k.name) + ", " + r.name + ": tax " +
                             std::to_string(b.tax) + ", sundries " + std::to_string(b.sundries) +
                             ", discount " + std::to_string(b.discount));
                const std::optional<BillPrint> p = r.print(stored(*k.kind, r.igst, b, r.format));
                ASSERT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "no print");
                ASSERT_EQ(p->layout.layout().name, layout);
                if (!b.tax) {
                    // Nothing of the block moves: every line keeps the layout's own place.
                    for (const char* name : {"LBL_TX_CGST_C", "LBL_TX_SGST_C", "LBLTOT_ATXC",
                                             "LBLSUND1", "LBLSUND4", "lblnump"})
                        EXPECT_EQ(top(*p, QString::fromLatin1(name)), storedTop(fresh, name))
                            << name;
                    EXPECT_EQ(caption(*p, QStringLiteral("LBL_TX_CGST_C")), QString());
                    EXPECT_EQ(caption(*p, QStringLiteral("LBLTOT_ATXC")), QString());
                    continue;
                }
                const bool discount = b.discount && !k.linesAfterDiscount;
                const Column want = r.rule(k)(b.sundries, discount);
                expectLine(*p, "LBL_TX_CGST_C", "LBL_TX_CGST_V", want.tax1);
                EXPECT_EQ(caption(*p, QStringLiteral("LBL_TX_CGST_C")),
                          r.igst ? QStringLiteral("ADD IGST ") : QStringLiteral("ADD CGST "));
                if (want.tax2) {
                    expectLine(*p, "LBL_TX_SGST_C", "LBL_TX_SGST_V", want.tax2);
                    EXPECT_EQ(caption(*p, QStringLiteral("LBL_TX_SGST_C")),
                              QStringLiteral("ADD SGST"));
                } else if (fresh.control(QStringLiteral("LBL_TX_SGST_C"))) {
                    EXPECT_EQ(caption(*p, QStringLiteral("LBL_TX_SGST_C")), QString());
                    EXPECT_EQ(caption(*p, QStringLiteral("LBL_TX_SGST_V")), QString());
                }
                if (want.total) {
                    expectLine(*p, "LBLTOT_ATXC", "LBLTOT_ATXV", want.total);
                    EXPECT_EQ(caption(*p, QStringLiteral("LBLTOT_ATXC")), QStringLiteral("TOTAL"));
                    // The lines' total and the tax (112.00), less the discount printed above.
                    const double above = figure(*p, "LBL_G_TOT2") - figure(*p, "LBL_DIS_AMT") +
                                         figure(*p, "LBL_TX_CGST_V") +
                                         (r.igst ? 0 : figure(*p, "LBL_TX_SGST_V"));
                    EXPECT_EQ(caption(*p, QStringLiteral("LBLTOT_ATXV")),
                              b.discount ? format::amountText(above) : QStringLiteral("112.00"));
                } else {
                    expectLine(*p, "LBLTOT_ATXC", "LBLTOT_ATXV", storedTop(fresh, "LBLTOT_ATXC"));
                    EXPECT_EQ(caption(*p, QStringLiteral("LBLTOT_ATXC")), QString());
                    EXPECT_EQ(caption(*p, QStringLiteral("LBLTOT_ATXV")), QString());
                }
                if (layout != QStringLiteral("RPTZORMW_DIS_D")) {  // no sub-total on those pages
                    EXPECT_EQ(p->layout.control(QStringLiteral("LBL_TOT_AD_C"))->visible,
                              want.subTotal);
                    expectLine(*p, "LBL_TOT_AD_C", "LBL_TOT_AD_V", want.subTotal ? 940 : 4000);
                }
                expectFootLines(*p, want.lines);
                EXPECT_EQ(top(*p, QStringLiteral("lblnump")),
                          want.words ? want.words : storedTop(fresh, "lblnump"));
            }
        }
    }
}

TEST_F(TaxBlockPlaces, EveryKindsWideLayoutGPlacesItsTaxBlockUnderTheGrossAndDiscount)
{
    // RPTIGST_G and RPTZORMW, on one page (format 4) and page by page (dbDl 1): the tax lines at
    // 900 and 1200 whatever the discount, TOTAL at 1500 with sundries, the four foot lines after
    // them; the words stay where the layout has them.
    const struct {
        const char* name;
        bool igst;
        double dbDl;
        const char* layout;
    } routes[] = {
        {"format 4, CGST/SGST", false, 20, "RPTZORMW"},
        {"format 4, IGST", true, 20, "RPTIGST_G"},
        {"pages, CGST/SGST", false, 1, "RPTZORMW_DIS"},
        {"pages, IGST", true, 1, "RPTIGST_G"},
    };
    for (const Kind& k : kKinds) {
        for (const auto& r : routes) {
            const LayoutInstance fresh =
                LayoutInstance::open(QString::fromLatin1(r.layout), nullptr);
            for (const Bill& b : kBills) {
                if (!b.tax)
                    continue;
                SCOPED_TRACE(std::string(k.name) + ", " + r.name + ": sundries " +
                             std::to_string(b.sundries) + ", discount " +
                             std::to_string(b.discount));
                PrintInput in = stored(*k.kind, r.igst, b, 4);
                in.settings.dbDl = r.dbDl;
                const std::optional<BillPrint> p = reprint(in);
                ASSERT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "no print");
                ASSERT_EQ(p->layout.layout().name, QString::fromLatin1(r.layout));
                expectLine(*p, "LBL_TX_CGST_C", "LBL_TX_CGST_V", 900);
                if (!r.igst)
                    expectLine(*p, "LBL_TX_SGST_C", "LBL_TX_SGST_V", 1200);
                const int total = b.sundries ? 1500 : storedTop(fresh, "LBLTOT_ATXC");
                expectLine(*p, "LBLTOT_ATXC", "LBLTOT_ATXV", total);
                EXPECT_EQ(caption(*p, QStringLiteral("LBLTOT_ATXC")),
                          b.sundries ? QStringLiteral("TOTAL") : QString());
                const int first = b.sundries ? 1800 : 1500;
                expectFootLines(*p, {first, first + 300, first + 600, first + 900});
                EXPECT_EQ(top(*p, QStringLiteral("lblnump")), storedTop(fresh, "lblnump"));
            }
        }
    }
}

TEST_F(TaxBlockPlaces, TheRetailLayoutsOfGStackTheirFootLinesUnderTheTaxAsTheKindsPrint)
{
    // Under tax, RPTZOR (format 1) puts CGST at 300, SGST at 600, TOTAL at 900 with sundries and
    // its foot lines from 1200 (900 without); the breakage entry moves all nine, the other kinds
    // leave the ninth where the layout has it (2350). RPTZORA5 (format 2) has one tax line at
    // 300, TOTAL at 600 and all nine lines from 900 (600 without).
    const int ownNinth = 2350;
    for (const Kind& k : kKinds) {
        for (const bool sundries : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + ": sundries " + std::to_string(sundries));
            const Bill b{true, sundries, false};
            const std::optional<BillPrint> zor = reprint(stored(*k.kind, false, b, 1));
            ASSERT_TRUE(zor && zor->ok());
            ASSERT_EQ(zor->layout.layout().name, QStringLiteral("RPTZOR"));
            expectLine(*zor, "LBL_TX_CGST_C", "LBL_TX_CGST_V", 300);
            expectLine(*zor, "LBL_TX_SGST_C", "LBL_TX_SGST_V", 600);
            if (sundries)
                expectLine(*zor, "LBLTOT_ATXC", "LBLTOT_ATXV", 900);
            const int first = sundries ? 1200 : 900;
            for (int n = 1; n <= 9; ++n) {
                const QString line = QStringLiteral("LBLSUND%1").arg(n);
                const int want = n < 9 || isStockOut(k) ? first + 300 * (n - 1) : ownNinth;
                EXPECT_EQ(top(*zor, line), want) << n;
                EXPECT_EQ(top(*zor, line + QString::number(n)), want) << n;
            }

            const std::optional<BillPrint> a5 = reprint(stored(*k.kind, false, b, 2));
            ASSERT_TRUE(a5 && a5->ok());
            ASSERT_EQ(a5->layout.layout().name, QStringLiteral("RPTZORA5"));
            expectLine(*a5, "LBLTXC", "LBLTXV", 300);
            EXPECT_EQ(caption(*a5, QStringLiteral("LBLTXC")), QStringLiteral("VAT AMOUNT"));
            if (sundries)
                expectLine(*a5, "LBLTOT_ATXC", "LBLTOT_ATXV", 600);
            for (int n = 1; n <= 9; ++n)
                EXPECT_EQ(top(*a5, QStringLiteral("LBLSUND%1").arg(n)),
                          (sundries ? 900 : 600) + 300 * (n - 1))
                    << n;
        }
    }
}
