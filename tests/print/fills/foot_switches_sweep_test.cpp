// The foot lines each invoice family prints under the totals as the two switches of the
// configuration set them: the payment and the dues only with the paid/due switch, the previous
// dues and a grand total under "Current Bill Amount" only with the previous-balance switch.
// Each bill is saved by its kind's store, printed from the stored bill by the window's route,
// and its foot captions read back one by one, down to the first foot label left empty.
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

class FootSwitchesSweep : public FigureForms {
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

TEST_F(FootSwitchesSweep, EachFamilyPrintsThePaymentDuesAndPreviousBalanceLinesAsTheSwitchesSay)
{
    struct Kind {
        const char* what;
        const entry::DocKind* kind;
    };
    const Kind kinds[] = {{"sale", &entry::kSaleKind},
                          {"purchase", &entry::kPurchaseKind},
                          {"sales return", &entry::kSalesReturnKind},
                          {"purchase return", &entry::kPurchaseReturnKind},
                          {"stock journal in", &entry::kStockInKind},
                          {"breakage and expiry", &entry::kStockOutKind}};
    std::vector<Row> rows;
    for (const Kind& k : kinds) {
        const bool purchase = k.kind == &entry::kPurchaseKind;
        // Layout 1 (format 4), layout G (format 4) and layout D (format 8), where the kind
        // prints on it.
        rows.push_back({k.what, k.kind, 4, kPaidInPart, viaSaleBill(), "RPTZORM_DMP", {}, 1});
        if (purchase)
            continue;
        rows.push_back({k.what, k.kind, 4, kPaidInPart, viaSaleBill(), "RPTZORMW", {}});
        rows.push_back({k.what, k.kind, 8, kPaidInPart, viaSaleBill(),
                        k.kind == &entry::kStockOutKind ? "RPTEST" : "RPTZORMW_D", {}});
    }
    qint64 number = 200;
    for (const Row& r : rows)
        for (const Switches& s : {Switches{0, 0}, Switches{1, 0}, Switches{0, 1}, Switches{1, 1}})
            checkSwitches(r, s, ++number);
}

}  // namespace
