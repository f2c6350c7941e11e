// The labels the configuration's switches show or hide on each invoice family: the payment and
// the dues only with the paid/due switch, the previous dues and a grand total under "Current
// Bill Amount" only with the previous-balance switch; the bill-head fields' captions from the
// settings with the bill-information switch, else "Order No." and "Order Date" with the order
// switch, else nothing. Each bill is saved by its kind's store, printed from the stored bill by
// the window's route, and its labels read back one by one.
#include "figure_forms.h"

#include "print/fills/foot_lines.h"

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::forms;

namespace {

struct Switches {
    double due;   // d_rpt_due_pt
    qint16 prev;  // D_prv_bal_show
};

// A bill of 1000 at 12 %, 400 of it paid: no round off, a payment and dues.
const Bill kPaidInPart{{{"Pen", 1, 1000, 12}}, 400};

// The foot captions in order, by the kind's rule: the purchase's print knows no previous
// balance, and calls its net "NET AMOUNT" whatever the switch says.
QStringList captions(const entry::DocKind* kind, const Switches& s)
{
    const bool previous = s.prev > 0 && kind != &entry::kPurchaseKind;
    QStringList c{QStringLiteral("Round off (-)"),
                  previous ? QStringLiteral("Current Bill Amount") : QStringLiteral("NET AMOUNT")};
    if (s.due > 0)
        c << QStringLiteral("Payment") << QStringLiteral("Dues");
    if (previous)
        c << QStringLiteral("Previous Dues") << QStringLiteral("Grand Total");
    return c;
}

class PrintSwitchesSweep : public FigureForms {
protected:
    void checkSwitches(const Row& r, const Switches& s, qint64 number)
    {
        SCOPED_TRACE(std::string(r.what) + " on " + r.layout + ", paid/due " +
                     std::to_string(s.due) + ", previous balance " + std::to_string(s.prev));
        PrintInput in = stored(r, number);
        in.settings.d_rpt_due_pt = s.due;
        in.settings.D_prv_bal_show = s.prev;
        const std::optional<BillPrint> p = r.route(in);
        ASSERT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "no print");
        ASSERT_EQ(p->layout.layout().name, QString::fromLatin1(r.layout));
        const std::map<QString, QString> printed =
            test::printedLabels(paginate(p->layout, p->lines));
        const QStringList want = captions(r.kind, s);
        for (int n = 1; n <= int(want.size()) + 1; ++n) {
            const Control* c = p->layout.control(footCaptionName(n));
            const QString expected = n <= int(want.size()) ? want[n - 1] : QString();
            const QString shown = c ? c->caption.simplified() : QString();
            EXPECT_EQ(shown, expected) << "foot line " << n;
            const auto read = c ? printed.find(c->name) : printed.end();
            EXPECT_EQ(read != printed.end() ? read->second : QString(), expected)
                << "foot line " << n << " as printed";
        }
    }
};

constexpr const char* kIgstG = "RPTIGST_G";

struct Kind {
    const char* what;
    const entry::DocKind* kind;
};
const Kind kKinds[] = {{"sale", &entry::kSaleKind},
                       {"purchase", &entry::kPurchaseKind},
                       {"sales return", &entry::kSalesReturnKind},
                       {"purchase return", &entry::kPurchaseReturnKind},
                       {"stock journal in", &entry::kStockInKind},
                       {"breakage and expiry", &entry::kStockOutKind}};

TEST_F(PrintSwitchesSweep, EachFamilyPrintsThePaymentDuesAndPreviousBalanceLinesAsTheSwitchesSay)
{
    std::vector<Row> rows;
    for (const Kind& k : kKinds) {
        const bool purchase = k.kind == &entry::kPurchaseKind;
        // Layout 1 (format 4), layout G (format 4) and layout D (format 8), where the kind
        // prints on it.
        rows.push_back({k.what, k.kind, 4, kPaidInPart, viaSaleBill(), "RPTZORM_DMP", {}, 1});
        if (purchase)
            continue;
        rows.push_back({k.what, k.kind, 4, kPaidInPart, viaSaleBill(), "RPTZORMW", {}});
        rows.push_back({k.what,
                        k.kind,
                        8,
                        kPaidInPart,
                        viaSaleBill(),
                        k.kind == &entry::kStockOutKind ? "RPTEST" : "RPTZORMW_D",
                        {}});
    }
    qint64 number = 200;
    for (const Row& r : rows)
        for (const Switches& s : {Switches{0, 0}, Switches{1, 0}, Switches{0, 1}, Switches{1, 1}})
            checkSwitches(r, s, ++number);
}

// The bill-head fields of layouts G and D: with the bill-information switch the ten captions
// of the settings (the order switch then prints nothing of the order), else with the order
// switch "Order No." and "Order Date" over the first two fields and the rest empty, else all
// empty. The sales return's, the purchase return's and the stock journal in's one-page G prints
// leave the captions as the layout holds them, whatever the switches.
TEST_F(PrintSwitchesSweep, TheBillHeadFieldsOfLayoutsGAndDFollowTheBillInfoAndOrderSwitches)
{
    const struct {
        double info;
        qint16 order;
        const char* captions[4];  // LBL_BL_HD1_C, _HD2_C, _HD3_C, _HD10_C
    } switches[] = {
        {1, 1, {"Challan No.", "Vehicle", "Transport", "Mode"}},
        {1, 0, {"Challan No.", "Vehicle", "Transport", "Mode"}},
        {0, 1, {"Order No.", "Order Date", "", ""}},
        {0, 0, {"", "", "", ""}},
    };
    const char* names[] = {"LBL_BL_HD1_C", "LBL_BL_HD2_C", "LBL_BL_HD3_C", "LBL_BL_HD10_C"};
    std::vector<Row> rows;
    for (const Kind& k : kKinds) {
        if (k.kind == &entry::kPurchaseKind)
            continue;  // printed on layout 1 only, which has no bill-head fields
        rows.push_back({k.what, k.kind, 4, kPaidInPart, viaSaleBill(), "RPTZORMW", {}});
        rows.push_back(
            {k.what, k.kind, 4, {{{"Pen", 1, 1000, 12}}, 400, 0, true}, viaSaleBill(), kIgstG, {}});
        if (k.kind != &entry::kStockOutKind)
            rows.push_back({k.what, k.kind, 8, kPaidInPart, viaSaleBill(), "RPTZORMW_D", {}});
        rows.push_back({k.what,
                        k.kind,
                        8,
                        {{{"Pen", 1, 1000, 12}}, 400, 0, true},
                        viaSaleBill(),
                        "RPTIGST_D",
                        {}});
    }
    qint64 number = 400;
    for (const Row& r : rows) {
        const bool layoutG = QByteArray(r.layout) == "RPTZORMW" || QByteArray(r.layout) == kIgstG;
        const bool own =
            layoutG && (r.kind == &entry::kSalesReturnKind ||
                        r.kind == &entry::kPurchaseReturnKind || r.kind == &entry::kStockInKind);
        const BillPrint stock = openBillPrint(QString::fromLatin1(r.layout));
        for (const auto& s : switches) {
            SCOPED_TRACE(std::string(r.what) + " on " + r.layout + ", bill info " +
                         std::to_string(s.info) + ", order " + std::to_string(s.order));
            PrintInput in = stored(r, ++number);
            in.settings.D_BILL_INFO_SHOW = s.info;
            in.settings.D_OD_NO_P = s.order;
            in.settings.D_bl_OTH_FLD = {
                "Challan No.", "Vehicle", "Transport", "", "", "", "", "", "", "Mode"};
            const std::optional<BillPrint> p = r.route(in);
            ASSERT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "no print");
            ASSERT_EQ(p->layout.layout().name, QString::fromLatin1(r.layout));
            const std::map<QString, QString> printed =
                test::printedLabels(paginate(p->layout, p->lines));
            for (int n = 0; n < 4; ++n) {
                const QString name = QString::fromLatin1(names[n]);
                const Control* c = p->layout.control(name);
                ASSERT_NE(c, nullptr) << names[n];
                const QString want =
                    own ? stock.layout.control(name)->caption : QString::fromLatin1(s.captions[n]);
                EXPECT_EQ(c->caption, want) << names[n];
                const auto read = printed.find(c->name);
                EXPECT_EQ(read != printed.end() ? read->second : QString(),
                          c->visible ? want.simplified() : QString())
                    << names[n] << " as printed";
            }
        }
    }
}

// The logo of the counter bills (print format 6): shown at the logo settings' place and size
// only when the company names a picture and the logo switch is above 0, on each kind that prints
// the counter bill.
TEST_F(PrintSwitchesSweep, TheCounterBillsLogoFollowsTheLogoSwitchOnEveryKind)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(books.file.folder() + QStringLiteral("/logo.png")));
    const struct {
        const char* file;
        qint16 D_LOGO_P;
        bool shown;
    } switches[] = {{"logo.png", 1, true}, {"", 1, false}, {"logo.png", 0, false}};
    qint64 number = 600;
    for (const Kind& k : kKinds) {
        if (k.kind != &entry::kSaleKind && k.kind != &entry::kSalesReturnKind &&
            k.kind != &entry::kStockOutKind)
            continue;
        for (const auto& s : switches) {
            SCOPED_TRACE(std::string(k.what) + " logo \"" + s.file + "\" switch " +
                         std::to_string(s.D_LOGO_P));
            const Row r{k.what, k.kind, 6, kPaidInPart, viaSaleBill(), "RPTSALES_CU_GST", {}};
            PrintInput in = stored(r, ++number);
            in.company.COMP_LOGO = QString::fromLatin1(s.file);
            in.settings.D_LOGO_P = s.D_LOGO_P;
            in.settings.D_LOGO_TOP = 40;
            in.settings.D_LOGO_LEFT = 60;
            in.settings.D_LOGO_WD = 600;
            in.settings.D_LOGO_HT = 500;
            const std::optional<BillPrint> p = r.route(in);
            ASSERT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "no print");
            ASSERT_EQ(p->layout.layout().name, QString::fromLatin1(r.layout));
            const Control* logo = p->layout.control(QStringLiteral("Image1"));
            ASSERT_NE(logo, nullptr);
            EXPECT_EQ(logo->visible && !logo->picture.isNull(), s.shown);
            if (s.shown) {
                EXPECT_EQ(QRect(logo->left, logo->top, logo->width, logo->height),
                          QRect(60, 40, 600, 500));
            }
        }
    }
}

}  // namespace
