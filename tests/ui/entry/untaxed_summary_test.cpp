// Goods at no tax rate in a sales return's GST summary, typed by keys: their value stays in a
// slot at 0 % and in the summary's totals, and no rate taken later taxes it.
#include "engine/entry/entry_type_left.h"
#include "support/code_masters.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/sales_return_window.h"

#include <QLabel>

namespace lekha::test {
namespace {

class UntaxedSummary : public EntryWindowTest {
protected:
    UntaxedSummary()
    {
        adminTypesLines();
        addCodes(masters::CodeMaster::SaleType, {"IGST INTER"});
        addTaxed("1", "BREAD", 100, 0);
        addTaxed("2", "TEA", 1000, 18);
        addTaxed("3", "SOAP", 700, 12);
    }
    static void addTaxed(const char* code, const char* name, double price, double tax)
    {
        MadeProduct p = madeProduct(QString::fromLatin1(code), QString::fromLatin1(name));
        p.price = price;
        p.tax = tax;
        addProduct(p);
    }
    QStringList captions(std::initializer_list<const char*> names) const
    {
        QStringList out;
        for (const char* name : names)
            out << caption(name);
        return out;
    }
};

TEST_F(UntaxedSummary, AReturnsUntaxedGoodsCountInItsSummarysTotals)
{
    struct Case {
        const char* type;    // typed into the type box; nullptr: none taken
        const char* codes;   // one product code a row, each line of quantity 1
        QStringList rates;   // LBLTXP1 to 3
        QStringList values;  // LBLTX1_ON to 3
        QStringList totals;  // LBLSBTOT, LBL_TOT_ON_CP, LBL_TOT_TX_AMT1_CP, LBLTOT
    };
    const Case cases[] = {
        {nullptr,
         "1",
         {"0+0%", "0+0%", "0+0%"},
         {"100.", ".", "."},
         {"100.00", "100.", ".", "100."}},
        {nullptr,
         "123",
         {"9+9%", "6+6%", "0+0%"},
         {"1000.", "700.", "100."},
         {"1,800.00", "1800.", "132.", "2064."}},
        {"ig",
         "123",
         {"18", "12", "0"},
         {"1000.", "700.", "100."},
         {"1,800.00", "1800.", "264.", "2064."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type ? c.type : "no type") + " " + c.codes);
        entry::leaveEntryType(QString());
        auto* window = openEntry<ui::SalesReturnWindow>();
        if (c.type) {
            ctl().type->setFocus();
            keys(QString::fromLatin1(c.type));
            enter();
            ASSERT_EQ(window->document().header.saleType, "IGST INTER");
        }
        int row = 1;
        for (const char* code = c.codes; *code; ++code, ++row) {
            onItems(row, 1);
            keys(QString(QChar::fromLatin1(*code)));
            enter();
            onItems(row, 4);
            keys("1");
            enter();
        }
        EXPECT_EQ(captions({"LBLTXP1", "LBLTXP2", "LBLTXP3"}), c.rates);
        EXPECT_EQ(captions({"LBLTX1_ON", "LBLTX2_ON", "LBLTX3_ON"}), c.values);
        EXPECT_EQ(captions({"LBLSBTOT", "LBL_TOT_ON_CP", "LBL_TOT_TX_AMT1_CP", "LBLTOT"}),
                  c.totals);
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
