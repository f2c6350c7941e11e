// The receipt-style print of each kind that has one, on the slip RPTZORP: a document saved by its
// kind's store, printed by the entry window's route from the stored document, and read back row
// by row and label by label. The lines are filled up to fifteen rows, the last row added showing
// only the serial 1; the total and the paid amount print as the window shows them (the total in
// "#.##", the payment as typed), the net in words between "Rupees" and "only.".
#include "figure_forms.h"

#include "support/recording_output.h"

using namespace lekha;
using namespace lekha::print;
using namespace lekha::print::forms;

namespace {

TEST_F(FigureForms, EveryKindsReceiptStylePrintFillsItsRowsAndFiguresInTheirForms)
{
    const struct {
        const char* what;
        const entry::DocKind* kind;
    } kinds[] = {{"sale", &entry::kSaleKind},
                 {"purchase", &entry::kPurchaseKind},
                 {"sales return", &entry::kSalesReturnKind},
                 {"stock journal in", &entry::kStockInKind},
                 {"breakage and expiry", &entry::kStockOutKind}};
    // Two lines of 500 at 12 %, 500 paid.
    const Bill bill{{{"Pen", 1, 500, 12}, {"Book", 1, 500, 12}}, 500};
    const Labels labels = {{"lbltot", "1120."},
                           {"lblpayment", "500"},
                           {"lblnump", "Rupees One Thousand One Hundred Twenty only."},
                           {"lbldt", "15/06/2024"}};
    qint64 number = 300;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.what);
        const Row r{k.what, k.kind, 4, bill, viaSaleBill(), "RPTZORP", labels};
        const PrintInput in = stored(r, ++number);
        test::RecordingOutput out;
        ASSERT_EQ(previewReceiptStyle(in, true, out), QString());
        ASSERT_EQ(out.previewed.size(), 1u);
        const PageDocument& doc = out.previewed.front();
        const std::map<QString, QString> printed = test::printedLabels(doc);
        Labels want = labels;
        want["lblkot"] = QString::number(number);
        for (const auto& [name, text] : want) {
            const auto read = printed.find(name);
            EXPECT_EQ(read != printed.end() ? read->second : QString(), text) << name.toStdString();
        }
        std::map<int, QString> serials;
        for (const Page& page : doc.pages)
            for (const DrawOp& op : page.ops)
                if (const auto* t = std::get_if<TextOp>(&op);
                    t && t->origin.section == SectionRole::Detail &&
                    t->origin.control.compare(u"Text2", Qt::CaseInsensitive) == 0)
                    serials[t->origin.row] = t->text;
        EXPECT_EQ(serials, (std::map<int, QString>{{0, "1"}, {1, "2"}, {14, "1"}}));
    }
}

}  // namespace
