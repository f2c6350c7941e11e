// The ticket's item grid, a table over a code and a quantity typed into its first line: the
// line's cells afterwards and what is said.
#include "engine/masters/product.h"
#include "support/code_masters.h"
#include "support/combo_pick.h"
#include "support/products.h"
#include "support/working_books.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

#include <QComboBox>

namespace lekha::test {
namespace {

using ui::Grid;
using ui::KotWindow;

struct TypedLine {
    const char* what;
    bool header;  // table and waiter picked first
    const char* code;
    const char* qty;
    QStringList cells;  // ICODE, ITEM, QTY, RATE, AMOUNT, TAX of line 1 afterwards
    QStringList said;
};

class KotGridSweep : public MasterWindowTest {
protected:
    KotGridSweep()
    {
        for (const auto& [code, name, price] :
             {std::tuple{"7", "TEA", "12.5"}, {"21", "HALF", "2.5"}, {"22", "FEAST", "500"}}) {
            masters::ProductEntry e = product(QString::fromLatin1(code), QString::fromLatin1(name));
            e.price = QString::fromLatin1(price);
            EXPECT_EQ(masters::saveProduct(test::workingBooks(), e).outcome, masters::Outcome::Done)
                << name;
        }
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    }
    Grid* grid() const { return find<Grid>("DataGrid1"); }
    void pick(const char* name, const QString& entry) { pickEntry(find<QComboBox>(name), entry); }
};

}  // namespace

TEST_F(KotGridSweep, ACodeAndAQuantityFillTheLineOrLeaveItAsItWas)
{
    const TypedLine cases[] = {
        {"3 at 12.5", true, "7", "3", {"7", "TEA", "3", "12.5", "38", "5"}, {}},
        // A stored amount is whole rupees with the half away from nought, as every other bill
        // of the shop rounds it.
        {"1 at 2.5", true, "21", "1", {"21", "HALF", "1", "2.5", "3", "5"}, {}},
        {"0 at 12.5", true, "7", "0", {"7", "TEA", "0", "12.5", "0", "5"}, {}},
        {"-1 at 12.5", true, "7", "-1", {"7", "TEA", "-1", "12.5", "", "5"}, {}},
        // A ticket of 35000 is worked out, never left unpriced for being large.
        {"70 at 500, a large ticket",
         true,
         "22",
         "70",
         {"22", "FEAST", "70", "500", "35000", "5"},
         {}},
        {"a code not in the products",
         true,
         "99",
         "",
         {"99", "", "", "", "", ""},
         {"CODE NOT FOUND"}},
    };
    for (const TypedLine& c : cases) {
        SCOPED_TRACE(c.what);
        KotWindow* kot = KotWindow::open();
        activate(kot);
        messages->clear();
        if (c.header) {
            pick("tcombo", "5");
            pick("wcombo", "Mysuru");
        }
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        keys(QString::fromLatin1(c.code));
        enter();  // the code: the product's name, rate and tax
        if (*c.qty) {
            grid()->setCurrentCell(1, 3);
            keys(QString::fromLatin1(c.qty));
            enter();
        }
        QStringList cells;
        for (int col = 1; col <= 6; ++col)
            cells << grid()->text(1, col);
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(shown(), c.said);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Without the table or the waiter a typed code fills nothing and says which is missing.
TEST_F(KotGridSweep, ACodeTypedBeforeTheTableOrTheWaiterFillsNothing)
{
    for (const char* picked : {"", "tcombo", "wcombo"}) {
        SCOPED_TRACE(picked);
        KotWindow* kot = KotWindow::open();
        activate(kot);
        messages->clear();
        if (QString::fromLatin1(picked) == "tcombo")
            pick("tcombo", "5");
        if (QString::fromLatin1(picked) == "wcombo")
            pick("wcombo", "Mysuru");
        grid()->setFocus();
        grid()->setCurrentCell(1, 1);
        keys("7");
        enter();
        EXPECT_EQ(grid()->text(1, 2), "");
        EXPECT_EQ(grid()->text(1, 4), "");
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().first(), "TABLE NO OR WATER NAME IS EMPTY");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace lekha::test
