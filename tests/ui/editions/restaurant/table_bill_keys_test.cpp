// The table bill's party box and item grid driven by keys: what their lists hold and what
// Enter, Backspace and Esc do there.
#include "ui/editions/restaurant/table_bill_window.h"
#include "engine/db/database.h"
#include "support/cheap_passwords.h"
#include "support/recording_output.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

using ui::Grid;
using ui::TableBillWindow;

class TableBillKeysTest : public MasterWindowTest {
protected:
    CheapPasswords cheap;
    TableBillWindow* bill = nullptr;
    RecordingOutput output;

    TableBillKeysTest()
    {
        file.exec(QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME, PRICE, TAX) VALUES "
                                 "('1', 'apple', 10, 5), ('2', 'Cake', 25, 0), "
                                 "('3', 'cola', 12.5, 12)")
                      .arg(db::yt("SCHEEM")));
        file.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES "
                                 "('BALRAM', 'Sundry Debtors'), ('ELM', 'Sundry Debtors')")
                      .arg(db::yt("ACCOUNT")));
    }
    void open()
    {
        bill = TableBillWindow::open();
        bill->setPrintOutput(&output);
        activate(bill);
    }
    Grid* grid() const { return find<Grid>("MF2"); }
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 1; c <= 5; ++c)
            cells << grid()->text(r, c);
        return cells;
    }
    // The party taken by the first Enter's list and the second Enter: the cursor on line 1.
    void toTheLines()
    {
        box("TXTNAME")->setFocus();
        enter();
        enter();
        ASSERT_EQ(focusName(), "MF2");
    }
};

// The item list holds the products' names in name order and nothing else; Enter on any of its
// entries takes that product into the line: its name, 1, its price, the price as the amount,
// its tax.
TEST_F(TableBillKeysTest, TheItemListHoldsTheProductNamesAloneAndEachEntryTakesItsProduct)
{
    open();
    toTheLines();
    const struct {
        int downs;  // from the list's first entry
        QStringList cells;
    } cases[] = {
        {0, {"apple", "1", "10", "10", "5"}},
        {1, {"Cake", "1", "25", "25", "0"}},
        {2, {"cola", "1", "12.5", "12.5", "12"}},
    };
    int line = 0;
    for (const auto& c : cases) {
        ++line;
        SCOPED_TRACE(c.cells.front().toStdString());
        ASSERT_EQ(grid()->row(), line);
        ASSERT_EQ(grid()->col(), 1);
        enter();  // the empty item cell opens the list on its first entry
        ASSERT_TRUE(list("List1")->isVisible());
        EXPECT_EQ(entries(list("List1")), (QStringList{"apple", "Cake", "cola"}));
        EXPECT_EQ(highlighted(list("List1")), "apple");
        for (int i = 0; i < c.downs; ++i)
            key(Qt::Key_Down);
        enter();
        EXPECT_EQ(row(line), c.cells);
        EXPECT_FALSE(list("List1")->isVisible());
        enters(4);  // on through the line to the next line's item cell
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

// The party box's first Enter while it is empty shows the party list on its first name and
// keeps the focus, even where a type-ahead emptied again left another name lit; every later
// Enter takes the name the list has lit.
TEST_F(TableBillKeysTest, TheFirstEnterInAnEmptyPartyBoxShowsTheListOnItsFirstName)
{
    open();
    box("TXTNAME")->setFocus();
    const struct {
        const char* step;
        Qt::Key key;
        const char* box;
        bool listShown;
        const char* lit;  // the party list's lit name; nullptr: not looked at
        const char* focus;
    } steps[] = {
        {"e lights ELM", Qt::Key_E, "e", true, "ELM", "TXTNAME"},
        {"Backspace empties the box", Qt::Key_Backspace, "", true, nullptr, "TXTNAME"},
        {"the first Enter", Qt::Key_Return, "", true, "BALRAM", "TXTNAME"},
        {"the second Enter", Qt::Key_Return, "BALRAM", false, nullptr, "MF2"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        key(s.key);
        EXPECT_EQ(box("TXTNAME")->text(), s.box);
        EXPECT_EQ(list("wlist")->isVisible(), s.listShown);
        if (s.lit) {
            EXPECT_EQ(highlighted(list("wlist")), s.lit);
        }
        EXPECT_EQ(focusName(), s.focus);
    }
    // The box emptied again, its list hidden: Enter takes the lit name at once.
    box("TXTNAME")->setFocus();
    for (int i = 0; i < 6; ++i)
        key(Qt::Key_Backspace);
    ASSERT_EQ(box("TXTNAME")->text(), "");
    list("wlist")->hide();
    const QString lit = highlighted(list("wlist"));
    ASSERT_FALSE(lit.isEmpty());
    enter();
    EXPECT_EQ(box("TXTNAME")->text(), lit);
    EXPECT_EQ(focusName(), "MF2");
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

}  // namespace
}  // namespace lekha::test
