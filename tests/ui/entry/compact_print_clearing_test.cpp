// After a small bill, a compact bill or a counter bill without tax, an entry window clears for
// the next document while the print hand-shake is up (another window's save left it so), and
// puts it down; every other print leaves the window as it was.

#include "engine/entry/bill_rows.h"
#include "engine/entry/doc_kinds.h"
#include "support/test_settings.h"
#include "ui/entry/sale_window.h"
#include "ui/entry/stock_out_fixture.h"

#include <functional>

namespace lekha::test {
namespace {

class CompactPrintClearing : public StockOutEntry {
protected:
    CompactPrintClearing()
    {
        addParty({QStringLiteral("BREAKAGE"), QStringLiteral("Indirect Expenses")});
        addProduct(QStringLiteral("Rice"), 100, 0, 500);
    }
    // 4 Rice at 100 under `type`, taxed 6 + 6 under a GST type.
    static entry::Document riceEntry(qint64 number, const QString& party, const QString& type)
    {
        entry::Line l = typedLine(QStringLiteral("Rice"), 4, 100);
        l.IST_UNIT = QStringLiteral("PCS");
        l.d_pd_ty = QStringLiteral("Y");
        if (type == QLatin1String("SGST")) {
            l.TAXP = l.IGST_RATE = 12;
            l.CGST_RATE = l.SGST_RATE = 6;
        }
        return todays(number, party, {l}, type);
    }
    // A sale whose grid's last sundry row names a sundry, saved through the sale's store: the
    // save leaves the hand-shake up.
    void raiseHandShake(qint64 number)
    {
        entry::Document d =
            riceEntry(number, QStringLiteral("RAVI STORES"), QStringLiteral("SGST"));
        entry::takeSundry(d, entry::Document::kMaxSundries,
                          {QStringLiteral("Freight"), QString::fromLatin1(entry::kAdditive),
                           QStringLiteral("Absolute"), 10});
        storeDocument(entry::kSaleKind, d);
        ASSERT_TRUE(test::marks().BILL_PRINT_STATE);
    }
    qint64 nextNumber(const entry::DocKind& kind)
    {
        return file.scalar(QStringLiteral("SELECT MAX(BILL_NO) FROM \"4%1\"")
                               .arg(QLatin1String(entry::kindLineTable(kind))))
                   .toLongLong() +
               1;
    }
    size_t outputs() const { return printer.printed.size() + printer.previewed.size(); }
};

TEST_F(CompactPrintClearing, AReprintClearsTheWindowForTheNextEntryOnlyAfterACompactPrint)
{
    using Recall = std::function<void(qint64)>;
    const Recall stockOut = [this](qint64 n) { recallEntry<ui::StockOutWindow>(n); };
    const Recall sale = [this](qint64 n) { recallEntry<ui::SaleWindow>(n); };
    const struct Case {
        const char* what;
        const entry::DocKind* kind;
        Recall recall;
        qint16 RPT_NO;
        const char* type;  // "SGST": the entry carries tax
        bool clears;
    } cases[] = {
        {"stock out, small bill", &entry::kStockOutKind, stockOut, 3, "BREAKAGE", true},
        {"stock out, compact bill", &entry::kStockOutKind, stockOut, 5, "BREAKAGE", true},
        {"stock out, estimate without tax", &entry::kStockOutKind, stockOut, 6, "BREAKAGE", true},
        {"stock out, estimate with tax", &entry::kStockOutKind, stockOut, 6, "SGST", false},
        {"stock out, layout 1", &entry::kStockOutKind, stockOut, 1, "BREAKAGE", false},
        {"sale, compact bill", &entry::kSaleKind, sale, 5, "SGST", true},
        {"sale, counter bill with tax", &entry::kSaleKind, sale, 6, "SGST", false},
        {"sale, small bill", &entry::kSaleKind, sale, 3, "SGST", true},
    };
    test::settings().D_ST_AD_SALE = 1;
    test::settings().D_RPT_PV = 1;
    qint64 number = 1;
    qint64 raising = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString party = c.kind == &entry::kStockOutKind ? QStringLiteral("BREAKAGE")
                                                              : QStringLiteral("RAVI STORES");
        storeDocument(*c.kind, riceEntry(number, party, QString::fromLatin1(c.type)));
        ASSERT_NO_FATAL_FAILURE(raiseHandShake(raising++));
        test::settings().RPT_NO = c.RPT_NO;
        const qint64 next = nextNumber(*c.kind);

        c.recall(number);
        ASSERT_EQ(cell(1, 1), "Rice");
        const size_t before = outputs();
        click(ctl().reprint);
        EXPECT_EQ(outputs(), before + 1) << "printed or shown";
        EXPECT_EQ(shown(), QStringList()) << "nothing said";
        if (c.clears) {
            EXPECT_EQ(ctl().number->text(), QString::number(next));
            EXPECT_EQ(cell(1, 1), "");
            EXPECT_EQ(focusName(), "txtdt");
            EXPECT_FALSE(test::marks().BILL_PRINT_STATE) << "put down";
            ui::Windows::closeAll();
            // Down now, the next reprint leaves the entry on the screen.
            c.recall(number);
            click(ctl().reprint);
            EXPECT_EQ(outputs(), before + 2);
        } else {
            EXPECT_TRUE(test::marks().BILL_PRINT_STATE) << "left up";
        }
        EXPECT_EQ(ctl().number->text(), QString::number(number));
        EXPECT_EQ(cell(1, 1), "Rice") << "the entry stays";
        ui::Windows::closeAll();
        test::marks().BILL_PRINT_STATE = false;
        messages->clear();
        ++number;
    }
}

}  // namespace
}  // namespace lekha::test
