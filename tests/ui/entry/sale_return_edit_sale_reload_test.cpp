// The sales return edit window's reload of a sale bill, which only the window's own focus would
// run: bills saved through the sale's and the return's stores, the routine called as that focus
// would call it, with the sale window's flag that a sale bill is held there.
#include "ui/entry/bill_edit_fixture.h"

#include "engine/entry/totals.h"

#include "support/test_settings.h"
#include "support/hidden_table.h"
#include "support/working_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"

#include <QLabel>

namespace lekha::test {
namespace {

const char* const kNotFound = "OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION ";

class SaleReload : public BillEditEntry {
protected:
    SaleReload()
    {
        addAccount(QStringLiteral("MOHAN AND CO"), QStringLiteral("Sundry Debtors"));
        for (const char* item : {"BOLT", "AXLE", "CLAMP"})
            changeProduct(QString::fromLatin1(item),
                          [](masters::ProductEntry& e) { e.opStock = QStringLiteral("100"); });
    }
    // Sale bill 5 of MOHAN AND CO under SGST: 3 BOLT at 40 with 5 % tax and 1 CLAMP at 10
    // without, 50 paid in cash.
    void storeSale()
    {
        entry::Line bolt = typedLine(QStringLiteral("BOLT"), 3, 40);
        bolt.TAXP = bolt.IGST_RATE = 5;
        bolt.CGST_RATE = bolt.SGST_RATE = 2.5;
        entry::Document d = todays(5, QStringLiteral("MOHAN AND CO"),
                                   {bolt, typedLine(QStringLiteral("CLAMP"), 1, 10)});
        d.header.date = QDate::currentDate().addDays(-2);
        d.payments = {{QStringLiteral("CASH"), 50, QStringLiteral("Cash in Hands")}};
        entry::calculate(d, entry::kSaleKind);
        storeDocument(entry::kSaleKind, d);
    }
    // Sales return 5 of RAVI STORES, one each of BOLT, AXLE and CLAMP, by the return's own save.
    void storeReturn()
    {
        const entry::EditMode& mode = entry::kSalesReturnEdit;
        entry::Document d = entry::newEditDocument(5, QDate::currentDate(), 0);
        d.party.name = QStringLiteral("RAVI STORES");
        int row = 0;
        for (const char* code : {"B1", "A7", "C3"}) {
            ++row;
            ASSERT_TRUE(entry::takeEditProduct(test::workingBooks(), d, row,
                                               QString::fromLatin1(code), nullptr, &mode.kind));
            entry::takeEditCell(d, row, entry::EditColumn::Quantity, QStringLiteral("1"), mode);
        }
        const entry::SaveResult r = entry::saveEditedBill(test::programContext(), mode, d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    QStringList stored()
    {
        QStringList rows;
        for (const char* table : {"SALES", "DSALE", "SRR", "DSRR", "LEDGER", "SCHEEMS"})
            rows += queryRows(file.db(), QStringLiteral("SELECT * FROM \"4%1\" ORDER BY rowid")
                                             .arg(QString::fromLatin1(table)));
        return rows;
    }
    QString row(int r) const
    {
        const ui::Grid* g = editCtl().items;
        QStringList cells;
        for (int c = 1; c <= 5; ++c)
            cells << g->text(r, c);
        return cells.join(u'|');
    }
    void paintNumberRed() { ui::FocusPaint::paint(editCtl().number, ui::kFocusColour); }
    QString numberColour() const { return ui::FocusPaint::colour(editCtl().number).name(); }
};

// The sale bill of the box's number (its leading number) takes the window's date, class, party,
// lines and payment, and its figures are worked out afresh: 3 x 40 + 10 is 130, VAT 5 % on the
// taxed 120 is 6, 136 in all, 86 due after the 50 paid. None of the return's lines stays below
// the sale's, nothing stored changes, and the sale window's flag is cleared.
TEST_F(SaleReload, TheSaleBillOfTheNumberBoxTakesTheWindowWhileASaleIsHeld)
{
    storeSale();
    storeReturn();
    for (const char* typed : {"5", "5abc"}) {
        SCOPED_TRACE(typed);
        handOver(entry::kSalesReturnEdit, 5);
        ASSERT_EQ(editCtl().name->text(), "RAVI STORES");
        ASSERT_TRUE(row(3).startsWith("CLAMP|")) << "the return's third line";
        const QStringList before = stored();
        editCtl().number->setText(QString::fromLatin1(typed));
        paintNumberRed();
        bool ACTIVE_SALE = true;
        edit->reloadSaleBill(ACTIVE_SALE);
        EXPECT_FALSE(ACTIVE_SALE);
        EXPECT_TRUE(shown().isEmpty());
        EXPECT_EQ(numberColour(), QColor(Qt::white).name());
        EXPECT_EQ(editCtl().name->text(), "MOHAN AND CO");
        EXPECT_EQ(editCtl().course->text(), "SGST");
        EXPECT_EQ(editCtl().date->text(), QDate::currentDate().addDays(-2).toString("dd/MM/yyyy"));
        EXPECT_EQ(row(1), "BOLT|3.00|40.00|120.00|5");
        EXPECT_EQ(row(2), "CLAMP|1.00|10.00|10.00|0");
        EXPECT_EQ(row(3), "||||") << "no line of the return left below the sale's";
        const ui::Grid* g = editCtl().items;
        EXPECT_EQ(g->row(), 2) << "the cursor on the last loaded line";
        EXPECT_EQ(g->col(), 5) << "in its tax cell";
        EXPECT_EQ(editCtl().footer.total->text(), "130.00");
        EXPECT_EQ(editCtl().footer.net->text(), "136.00");
        EXPECT_EQ(editCtl().footer.payMode->text(), "CASH");
        EXPECT_EQ(editCtl().footer.paid->text(), "50.00");
        EXPECT_EQ(editCtl().footer.dues->text(), "86");
        EXPECT_EQ(edit->document().header.number, 5);
        EXPECT_EQ(edit->document().lines.size(), 2u);
        EXPECT_EQ(stored(), before) << "the reload only reads";
        ui::Windows::closeAll();
    }
}

// Nothing is shown where the reload does not run or finds no sale bill: without a sale held
// the box keeps even its colour; a box without a number above 0 only turns white and the flag
// stays; a number no sale bill has, or none can carry, is told and the flag is cleared; a window
// whose mode has no reload does nothing.
TEST_F(SaleReload, NothingOfTheReturnChangesWhereNoSaleBillIsShown)
{
    const struct Case {
        const entry::EditMode* mode;
        bool held;
        const char* typed;
        const char* told;  // nullptr: nothing
        const char* colour;
        bool heldAfter;
    } cases[] = {
        {&entry::kSalesReturnEdit, false, "5", nullptr, "#ff6464", false},
        {&entry::kSalesReturnEdit, true, "", nullptr, "#ffffff", true},
        {&entry::kSalesReturnEdit, true, "0", nullptr, "#ffffff", true},
        {&entry::kSalesReturnEdit, true, "abc", nullptr, "#ffffff", true},
        {&entry::kSalesReturnEdit, true, "9", kNotFound, "#ffffff", false},
        {&entry::kSalesReturnEdit, true, "5.5", kNotFound, "#ffffff", false},
        {&entry::kPurchaseEdit, true, "5", nullptr, "#ff6464", true},
    };
    storeSale();
    storeReturn();
    storeEdited(5, 2);  // purchase 5 of GUPTA TRADERS
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode->windowName) + " " + c.typed);
        handOver(*c.mode, 5);
        const QString party = editCtl().name->text();
        const QString first = row(1);
        messages->clear();
        editCtl().number->setText(QString::fromLatin1(c.typed));
        paintNumberRed();
        bool ACTIVE_SALE = c.held;
        edit->reloadSaleBill(ACTIVE_SALE);
        EXPECT_EQ(shown(), c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList{});
        EXPECT_EQ(numberColour(), c.colour);
        EXPECT_EQ(ACTIVE_SALE, c.heldAfter);
        EXPECT_EQ(editCtl().name->text(), party);
        EXPECT_EQ(row(1), first);
        EXPECT_EQ(edit->document().lines.size(), c.mode == &entry::kSalesReturnEdit ? 3u : 1u);
        ui::Windows::closeAll();
    }
}

// A sale bill whose lines fail part way through the read is told, and none of it is shown.
TEST_F(SaleReload, ASaleBillThatCannotBeReadIsToldAndShowsNothing)
{
    storeSale();
    storeReturn();
    handOver(entry::kSalesReturnEdit, 5);
    const entry::Document before = edit->document();
    const QString first = row(1);
    editCtl().number->setText(QStringLiteral("5"));
    bool ACTIVE_SALE = true;
    {
        HiddenTable failing(file, "SALES", true, /*failingView=*/true);
        edit->reloadSaleBill(ACTIVE_SALE);
    }
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().front().startsWith("THE BILL COULD NOT BE READ"))
        << shown().front().toStdString();
    EXPECT_EQ(editCtl().name->text(), "RAVI STORES");
    EXPECT_EQ(row(1), first);
    EXPECT_EQ(edit->document().lines, before.lines);
}

}  // namespace
}  // namespace lekha::test
