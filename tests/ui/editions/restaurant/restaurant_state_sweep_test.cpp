// What the ticket window and the table bill show after each thing the counter does to them:
// opened, a ticket or bill saved and the window cleared for the next, a saved one called back by
// its number, and the ticket window's UPDATE, REFRESH and CANCEL. Each step is a row of the
// boxes' texts, shown or hidden, enabled or not, and where the cursor stands; the table bill's
// rows also say which grid cell is current and how it is painted.
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "engine/masters/product.h"
#include "engine/registers/register_admin.h"
#include "support/cheap_passwords.h"
#include "support/code_masters.h"
#include "support/combo_pick.h"
#include "support/control_states.h"
#include "support/products.h"
#include "support/recording_output.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <QComboBox>
#include <QDate>

#include <functional>
#include <vector>

namespace lekha::test {
namespace {

using ui::Grid;

const QColor kEntered(255, 100, 100);
const QColor kLeft(255, 255, 200);

// A list box of the ticket window: the text it holds and whether it is on screen.
struct ComboShows {
    const char* control;
    const char* text;
    int visible = kShown;
};

class RestaurantStateSweep : public MasterWindowTest {
protected:
    RecordingOutput output;
    CheapPasswords cheap;

    RestaurantStateSweep()
    {
        // A tea at 10 with 5% tax, a vada at 20, and the party BALRAM, saved through the masters.
        masters::ProductEntry tea = product("7", "TEA");
        tea.group = "Rice";
        tea.price = "10";
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), tea).outcome, masters::Outcome::Done);
        masters::ProductEntry vada = product("8", "VADA");
        vada.group = "Rice";
        vada.price = "20";
        vada.tax = "0";
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), vada).outcome, masters::Outcome::Done);
        masters::AccountEntry party;
        party.name = "BALRAM";
        party.group = "Sundry Debtors";
        party.district = "Mysuru";
        party.entryTy = "ACCOUNT";
        EXPECT_EQ(test::told(masters::saveAccount(
                      test::workingBooks(),
                      masters::accountFromEntry(masters::preparedForSave(party)), {})),
                  QString());
        // The restaurant's tables have no master window of their own: the data file brings them.
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
        EXPECT_EQ(test::told(registers::updateRegisterSettings(
                      test::workingBooks(), QStringLiteral("0"), QStringLiteral("Admin1"),
                      QStringLiteral("5"))),
                  QString());
        test::session().USER_TYPE = QStringLiteral("ADM");
    }
    static QString today() { return QDate::currentDate().toString("dd-MM-yyyy"); }
    void expectCombos(const char* action, std::initializer_list<ComboShows> rows) const
    {
        for (const ComboShows& r : rows) {
            auto* c = find<QComboBox>(r.control);
            ASSERT_NE(c, nullptr) << action << ": " << r.control;
            EXPECT_EQ(c->currentText(), QString::fromLatin1(r.text)) << action << ": " << r.control;
            EXPECT_EQ(c->isVisibleTo(window), r.visible == kShown)
                << action << ": " << r.control << " shown";
        }
    }
    void pick(const char* name, const QString& entry) { pickEntry(find<QComboBox>(name), entry); }
    // The ticket's number typed and the box left by Tab, as the counter calls a ticket back.
    void leaveNumber(const char* number)
    {
        box("txtkot")->setFocus();
        retype(QString::fromLatin1(number));
        key(Qt::Key_Tab);
    }
};

TEST_F(RestaurantStateSweep, TheTicketWindowAfterEachOfItsActions)
{
    ui::KotWindow* kot = ui::KotWindow::open();
    kot->setPrintOutput(&output);
    activate(kot);
    Grid* grid = find<Grid>("DataGrid1");
    const std::string date = today().toStdString();

    const struct Step {
        const char* action;
        std::function<void()> act;
        QStringList said;
        std::vector<Shows> boxes;
        std::vector<ComboShows> combos;
        const char* focus;
        const char* firstItem;  // the grid's first line's item, nullptr when not checked
    } steps[] = {
        {"opened",
         [] {},
         {},
         {{"txtkot", "1"}, {"txtdt", date.c_str()}},
         {{"tcombo", ""}, {"wcombo", ""}, {"icombo", "", kHidden}},
         "txtkot",
         nullptr},
        {"a ticket saved, the print declined",
         [&] {
             pick("tcombo", "5");
             pick("wcombo", "Mysuru");
             keys("7\n\n3\n\n\n");
             messages->answer(false);  // PRINT INVOICE
             click("Command1");
         },
         {"PRINT INVOICE"},
         {{"txtkot", "2"}, {"txtdt", date.c_str()}},
         // The item picker, shown by the waiter's pick, is hidden only when the window loads.
         {{"tcombo", ""}, {"wcombo", ""}, {"icombo", nullptr, kShown}},
         "txtdt",
         ""},
        {"ticket 1 called back",
         [&] { leaveNumber("1"); },
         {},
         {{"txtkot", "1"}, {"txtdt", date.c_str()}},
         {{"tcombo", "5"}, {"wcombo", "Mysuru"}},
         "DataGrid1",
         "TEA"},
        // The window keeps what it shows, and the box names the recalled ticket again: it is
        // never saved as another one.
        {"a number without a ticket",
         [&] { leaveNumber("9"); },
         {},
         {{"txtkot", "1"}, {"txtdt", date.c_str()}},
         {{"tcombo", "5"}, {"wcombo", "Mysuru"}},
         nullptr,
         "TEA"},
        {"REFRESH",
         [&] { click("Command3"); },
         {},
         {{"txtkot", "2"}, {"txtdt", date.c_str()}},
         {{"tcombo", ""}, {"wcombo", ""}},
         "txtdt",
         ""},
        {"UPDATE",
         [&] { click("Command6"); },
         {"Please Enter Kot No. Then Press Tab after correction press save "},
         {{"txtkot", "2"}, {"txtdt", date.c_str()}},
         {{"tcombo", ""}, {"wcombo", ""}},
         "txtkot",
         ""},
        {"ticket 1 called back and cancelled",
         [&] {
             leaveNumber("1");
             QApplication::processEvents();
             click("Command5");
         },
         {"KOT HASBEEN CANCELLED SUCCESFULLY"},
         {{"txtkot", "2"}, {"txtdt", date.c_str()}},
         {{"tcombo", ""}, {"wcombo", ""}},
         "txtdt",
         ""},
        // A cancelled ticket comes back like an open one, its quantity and amount 0.
        {"the cancelled ticket called back",
         [&] { leaveNumber("1"); },
         {},
         {{"txtkot", "1"}, {"txtdt", date.c_str()}},
         {{"tcombo", "5"}, {"wcombo", "Mysuru"}},
         nullptr,
         "TEA"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        messages->clear();
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(shown(), s.said);
        for (const Shows& b : s.boxes)
            expectShows(kot, s.action, {b});
        for (const ComboShows& c : s.combos) {
            if (c.text) {
                expectCombos(s.action, {c});
            } else {
                EXPECT_EQ(find<QComboBox>(c.control)->isVisibleTo(kot), c.visible == kShown)
                    << c.control;
            }
        }
        if (s.focus) {
            EXPECT_EQ(focusName(), s.focus);
        }
        if (s.firstItem) {
            EXPECT_EQ(grid->text(1, 2), s.firstItem);
        }
        for (const char* b :
             {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"})
            EXPECT_TRUE(button(b)->isEnabled()) << b;
    }
    EXPECT_EQ(grid->text(1, 3), "0") << "the cancelled line's quantity";
    EXPECT_EQ(grid->text(1, 5), "0") << "the cancelled line's amount";
}

TEST_F(RestaurantStateSweep, TheTableBillAfterEachOfItsActions)
{
    ui::TableBillWindow* bill = ui::TableBillWindow::open();
    bill->setPrintOutput(&output);
    activate(bill);
    Grid* grid = find<Grid>("MF2");
    const std::string date = today().toStdString();
    // What never shows, whatever the bill does. The table list and the selection frame are
    // never shown either, and the window does without them.
    const std::vector<Shows> hidden = {{"TXTTBL", nullptr, kOn, kHidden},
                                       {"Label3", nullptr, kOn, kHidden},
                                       {"Command6", nullptr, kOn, kHidden},
                                       {"TXTTOT", nullptr, kOn, kHidden}};

    const struct Step {
        const char* action;
        std::function<void()> act;
        QStringList said;
        std::vector<Shows> shows;
        const char* focus;
        bool gridEnabled;
        const char* firstItem;  // the first line's item
        // A cell painted and its colour, row 0 when not checked, and whether it is the current.
        int row, col;
        QColor paint;
        bool current;
    } steps[] = {
        {"opened",
         [] {},
         {},
         {{"txtkot", "1"},
          {"txtdt", date.c_str()},
          {"TXTNAME", ""},
          {"TXTDISP", ""},
          {"TXTTXP", "5"},
          {"lbltot", ""},
          {"LBLDISAMT", ""},
          {"LBLSVAMT", ""},
          {"LBLNETAMT", ""},
          {"wlist", nullptr, kOn, kHidden},
          {"List1", nullptr, kOn, kHidden},
          {"Text2", nullptr, kOn, kHidden}},
         "txtkot",
         true,
         "",
         0,
         0,
         {},
         false},
        {"a bill of 3 teas saved, the print declined",
         [&] {
             box("TXTNAME")->setFocus();
             enters(2);  // the party list on its first name, taken
             keys("T\n3\n");
             key(Qt::Key_F2);
             keys("\n");               // the discount box left empty
             messages->answer(false);  // PRINT INVOICE
             enter();
         },
         {"PRINT INVOICE"},
         // Cleared for the next bill; the date stays, the VAT per cent comes back. The cursor
         // leaving the VAT box works the empty bill's figures out: 0 discount and .00 labels,
         // the VAT of no line included (the last bill's VAT on an empty bill would be wrong).
         {{"txtkot", "2"},
          {"txtdt", date.c_str()},
          {"TXTNAME", ""},
          {"TXTDISP", "0"},
          {"TXTTXP", "5"},
          {"lbltot", ".00"},
          {"LBLDISAMT", ".00"},
          {"LBLSVAMT", ".00"},
          {"LBLNETAMT", ".00"},
          {"wlist", nullptr, kOn, kHidden},
          {"List1", nullptr, kOn, kHidden}},
         "txtdt",
         true,
         "",
         // The first line emptied, the clearing stops on row 2's empty item cell.
         2,
         1,
         kLeft,
         true},
        {"bill 1 called back",
         [&] {
             box("txtkot")->setFocus();
             retype("1");
             key(Qt::Key_Tab);
         },
         {},
         // The discount box, empty, is read as 0 and shows it.
         {{"txtkot", "1"},
          {"txtdt", date.c_str()},
          {"TXTNAME", "BALRAM"},
          {"TXTDISP", "0"},
          {"TXTTXP", "5"},
          {"lbltot", "30.00"},
          {"LBLDISAMT", ".00"}},
         nullptr,
         // A called-back bill's lines cannot be edited.
         false,
         "TEA",
         // The typed number's load paints the last line's tax cell.
         1,
         5,
         kLeft,
         false},
        {"bill 1 deleted",
         [&] {
             messages->answer(true);
             click("Command5");
         },
         // The delete asks first, naming the bill.
         {QStringLiteral("ARE YOU SURE TO DELETE INVOICE\nBILL NO 1  DATE %1  PARTY BALRAM  "
                         "NET 32.00")
              .arg(QDate::currentDate().toString("dd/MM/yyyy")),
          "BILL HASBEEN DELETED SUCCESSFULLY"},
         // Nothing is cleared by the delete.
         {{"txtkot", "1"}, {"TXTNAME", "BALRAM"}, {"lbltot", "30.00"}},
         nullptr,
         false,
         "TEA",
         0,
         0,
         {},
         false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        messages->clear();
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(shown(), s.said);
        for (const Shows& b : s.shows)
            expectShows(bill, s.action, {b});
        for (const Shows& b : hidden)
            expectShows(bill, s.action, {b});
        if (s.focus) {
            EXPECT_EQ(focusName(), s.focus);
        }
        EXPECT_EQ(grid->isEnabled(), s.gridEnabled) << "MF2 enabled";
        EXPECT_EQ(grid->text(1, 1), s.firstItem);
        if (s.current) {
            EXPECT_EQ(grid->row(), s.row);
            EXPECT_EQ(grid->col(), s.col);
        }
        if (s.row > 0) {
            EXPECT_EQ(grid->cellColour(s.row, s.col), s.paint);
        }
    }
}

// The table bill's grid as the cursor goes along a line by Enter: the cell entered red, the
// cell left pale yellow, the cell it stands on pale yellow once the grid lets the focus go.
TEST_F(RestaurantStateSweep, TheTableBillsGridColoursAlongALine)
{
    ui::TableBillWindow* bill = ui::TableBillWindow::open();
    bill->setPrintOutput(&output);
    activate(bill);
    Grid* grid = find<Grid>("MF2");
    struct Painted {
        int row, col;
        QColor colour;
    };
    const struct Step {
        const char* action;
        std::function<void()> act;
        QStringList said;
        const char* focus;
        int row, col;  // the current cell
        std::vector<Painted> painted;
    } steps[] = {
        {"the party taken",
         [&] {
             box("TXTNAME")->setFocus();
             enters(2);
         },
         {},
         "MF2",
         1,
         1,
         {{1, 1, kEntered}}},
        {"TEA taken from the item list",
         [&] { keys("T\n"); },
         {},
         "MF2",
         1,
         2,
         {{1, 2, kEntered}, {1, 1, kLeft}}},
        {"Enter on the quantity",
         [&] { enter(); },
         {},
         "MF2",
         1,
         3,
         {{1, 3, kEntered}, {1, 2, kLeft}}},
        {"Enter on the rate and the amount",
         [&] { enters(2); },
         {},
         "MF2",
         1,
         5,
         {{1, 5, kEntered}, {1, 4, kLeft}}},
        {"Enter on the tax", [&] { enter(); }, {}, "MF2", 2, 1, {{2, 1, kEntered}, {1, 5, kLeft}}},
        {"F2", [&] { key(Qt::Key_F2); }, {}, "TXTDISP", 2, 1, {{2, 1, kLeft}}},
        // A key on line 3's item cell with line 2 empty goes back to line 2 and says so.
        {"a letter on line 3 below an empty line",
         [&] {
             grid->setFocus();
             grid->setCurrentCell(3, 1);
             keys("V");
         },
         {"INVALID SL.NO1"},
         "MF2",
         2,
         1,
         {{2, 1, kEntered}, {3, 1, kLeft}}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.action);
        messages->clear();
        s.act();
        QApplication::processEvents();
        EXPECT_EQ(shown(), s.said);
        EXPECT_EQ(focusName(), s.focus);
        EXPECT_EQ(grid->row(), s.row);
        EXPECT_EQ(grid->col(), s.col);
        for (const Painted& p : s.painted)
            EXPECT_EQ(grid->cellColour(p.row, p.col), p.colour) << p.row << "," << p.col;
    }
    EXPECT_EQ(grid->text(1, 1), "TEA");
}

}  // namespace
}  // namespace lekha::test
