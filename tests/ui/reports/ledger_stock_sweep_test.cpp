// The ledger options, the ledger with items and the stock reports swept as the user meets them:
// each control's text, shown or hidden, and the focus after each action the window names (its
// load, Enter in the account box, a pick from the list, OK with a date box left empty), and each
// grid's headings, column widths and current cell after its fill and after a return to it.
#include "engine/masters/product.h"
#include "support/code_masters.h"
#include "support/control_states.h"
#include "support/ledger_books.h"
#include "support/products.h"
#include "support/report_sweeps.h"
#include "support/saved_bills.h"
#include "support/tab_walk.h"
#include "support/working_books.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/dialogs/stock_status_chooser.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"
#include "ui/reports/stock/stock_windows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace lekha;
using namespace lekha::test;

namespace {

using Mode = ui::LedgerOptionsWindow::Mode;
using dialogs::ReportCaller;

QString rgb(const QColor& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

void keyIn(QWidget* control, Qt::Key k)
{
    ASSERT_NE(control, nullptr);
    control->setFocus();
    QTest::keyClick(control, k);
}

void typeIn(QWidget* control, const char* typed)
{
    ASSERT_NE(control, nullptr);
    control->setFocus();
    QTest::keyClicks(control, QString::fromLatin1(typed));
}

ui::PickList* accounts(const ui::LedgerOptionsWindow* window)
{
    return window->controls().accounts.list();
}

// One action of the options window and what it leaves: the controls, the focus, the list's
// current entry (nullptr: not spoken of; "first": the list's first entry, whatever the data
// file's own accounts put there).
struct OptionsStep {
    const char* action;
    std::function<void(ui::LedgerOptionsWindow*)> act;
    std::vector<Shows> shows;
    const char* focus = nullptr;
    const char* current = nullptr;
};

void expectOptionsStep(ui::LedgerOptionsWindow* w, const OptionsStep& step)
{
    SCOPED_TRACE(step.action);
    if (step.act)
        step.act(w);
    QApplication::processEvents();
    for (const Shows& s : step.shows)
        expectShows(w, step.action, {s});
    if (step.focus) {
        EXPECT_EQ(focusedName(), QString::fromLatin1(step.focus)) << "focus";
    }
    if (step.current) {
        ui::PickList* list = accounts(w);
        ASSERT_NE(list, nullptr);
        const QString expected = QLatin1String(step.current) == QLatin1String("first")
                                     ? list->text(0)
                                     : QString::fromLatin1(step.current);
        EXPECT_EQ(list->currentText(), expected) << "the list's current entry";
    }
}

// What the options show at their load, before the user touches them; the sale's party-ledger
// options have no calculation box.
std::vector<Shows> optionsAtLoad(Mode mode = Mode::Report)
{
    std::vector<Shows> rows = {{"LBL2", "Select Account"},       {"TXTNAME", ""},
                               {"wlist", nullptr, kOn, kHidden}, {"Label5", "STARTING DATE"},
                               {"txtdt1", "01/04/2024"},         {"Label1", "ENDING DATE"},
                               {"TXTDT2", "31/03/2025"}};
    if (mode == Mode::Report)
        rows.insert(rows.end(), {{"Label2", "CALCULATION  ON"},
                                 {"TXT_C_TY", "BOTH"},
                                 {"LIST_C", nullptr, kOn, kHidden}});
    rows.push_back({"Command1", "OK"});
    return rows;
}

}  // namespace

TEST(LedgerOptionsSweep, TheOptionsControlsAfterTheLoadTheAccountKeysAndAnEmptyDate)
{
    struct Run {
        const char* name;
        ReportCaller report;
        std::vector<OptionsStep> steps;
    };
    const auto selected = [](ui::LedgerOptionsWindow* w) { return accounts(w)->currentText(); };
    const std::vector<Run> runs = {
        {"the ledger with items",
         ReportCaller::LedgerWithItems,
         {{"the load", {}, optionsAtLoad()},
          {"Enter in the empty account box",
           [](ui::LedgerOptionsWindow* w) { keyIn(&w->controls().account, Qt::Key_Return); },
           {{"TXTNAME", ""}, {"wlist", nullptr, kOn, kShown}},
           "TXTNAME",
           "first"},
          {"a second Enter takes the first entry",
           [selected](ui::LedgerOptionsWindow* w) {
               const QString first = selected(w);
               keyIn(&w->controls().account, Qt::Key_Return);
               EXPECT_EQ(w->controls().account.text(), first);
           },
           {{"wlist", nullptr, kOn, kHidden}, {"txtdt1", "01/04/2024"}},
           "txtdt1"}}},
        {"the account ledger, typed ahead",
         ReportCaller::AccountLedger,
         {{"the load", {}, optionsAtLoad()},
          {"\"rav\" typed",
           [](ui::LedgerOptionsWindow* w) { typeIn(&w->controls().account, "rav"); },
           {{"TXTNAME", "rav"}, {"wlist", nullptr, kOn, kShown}},
           "TXTNAME",
           "Ravi Traders"},
          {"a further \"q\" no name holds",
           [](ui::LedgerOptionsWindow* w) { typeIn(&w->controls().account, "q"); },
           {{"TXTNAME", "rav"}, {"wlist", nullptr, kOn, kShown}},
           "TXTNAME",
           "Ravi Traders"},
          {"Enter on the typed name",
           [](ui::LedgerOptionsWindow* w) { keyIn(&w->controls().account, Qt::Key_Return); },
           {{"TXTNAME", "Ravi Traders"}, {"wlist", nullptr, kOn, kHidden}},
           "txtdt1"},
          {"OK with the start date emptied",
           [](ui::LedgerOptionsWindow* w) {
               w->controls().start.clear();
               w->ok();
           },
           {{"TXTNAME", "Ravi Traders"}},
           "txtdt1"},
          {"OK with the end date emptied",
           [](ui::LedgerOptionsWindow* w) {
               w->controls().start.setDateText(QStringLiteral("01/04/2024"));
               w->controls().end.clear();
               w->ok();
           },
           {},
           "TXTDT2"}}},
        {"the sale register's period",
         ReportCaller::SalePurchaseRegister,
         {{"the load",
           {},
           {{"LBL2", nullptr, kOn, kHidden},
            {"TXTNAME", nullptr, kOn, kHidden},
            {"wlist", nullptr, kOn, kHidden},
            {"Label5", "STARTING DATE", kOn, kShown},
            {"txtdt1", "01/04/2024", kOn, kShown},
            {"TXTDT2", "31/03/2025", kOn, kShown},
            {"Command1", "OK", kOn, kShown}},
           "txtdt1"}}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        LedgerBooks books;
        ui::LedgerOptionsWindow* w = ui::LedgerOptionsWindow::open(Mode::Report, run.report);
        ASSERT_NE(w, nullptr);
        waitActive(w);
        for (const OptionsStep& step : run.steps)
            expectOptionsStep(w, step);
        if (run.report == ReportCaller::AccountLedger) {
            EXPECT_EQ(books.messages->texts(),
                      (QStringList{"STARTING DATE IS EMPTY", "ENDING DATE IS EMPTY"}));
            EXPECT_EQ(ui::ReportWindow::find(QStringLiteral("FRMOLED")), nullptr)
                << "an empty date opens nothing";
        }
    }
}

// The account box is red while it holds the focus, white again when its text changes and when
// the focus leaves it.
TEST(LedgerOptionsSweep, TheAccountBoxIsRedWhileItHoldsTheFocus)
{
    LedgerBooks books;
    ui::LedgerOptionsWindow* w =
        ui::LedgerOptionsWindow::open(Mode::Report, ReportCaller::LedgerWithItems);
    waitActive(w);
    QLineEdit* box = &w->controls().account;
    QWidget* start = &w->controls().start;
    struct Case {
        const char* action;
        std::function<void()> act;
        QColor colour;
    };
    const Case cases[] = {
        {"the focus put in",
         [&] {
             start->setFocus();
             box->setFocus();
         },
         ui::kFocusColour},
        {"\"rav\" typed", [&] { QTest::keyClicks(box, "rav"); }, Qt::white},
        {"the focus taken back",
         [&] {
             start->setFocus();
             box->setFocus();
         },
         ui::kFocusColour},
        {"the focus gone to the start date", [&] { start->setFocus(); }, Qt::white},
    };
    for (const Case& c : cases) {
        c.act();
        QApplication::processEvents();
        EXPECT_EQ(rgb(ui::FocusPaint::colour(box)), rgb(c.colour)) << c.action;
    }
}

namespace {

// A report's grid as its fill leaves it: the heading row, the column widths in twips (0: the
// grid's own, not checked), the current cell (row 0: not spoken of), and its labels.
struct GridShows {
    const char* window;
    std::function<void()> open;
    std::vector<const char*> headings;
    std::vector<int> widths;
    std::pair<int, int> current;
    std::vector<Shows> labels;
    std::vector<std::pair<const char*, int>> lefts;  // a label's left edge in twips
};

void expectGrid(ui::ReportWindow* w, const GridShows& g, const char* when)
{
    SCOPED_TRACE(when);
    ui::ReportGrid* grid = w->grid();
    for (size_t c = 0; c < g.headings.size(); ++c)
        if (g.headings[c]) {  // nullptr: the heading the unit box gives, not spoken of here
            EXPECT_EQ(grid->text(0, int(c)), QString::fromLatin1(g.headings[c])) << "heading " << c;
        }
    for (size_t c = 0; c < g.widths.size(); ++c)
        if (g.widths[c]) {
            EXPECT_EQ(grid->columnWidth(int(c)), ui::px(g.widths[c]))
                << "column " << c << " of " << g.widths[c] << " twips";
        }
    if (g.current.first) {
        EXPECT_EQ(grid->row(), g.current.first) << "current row";
        EXPECT_EQ(grid->col(), g.current.second) << "current column";
    }
    for (const Shows& s : g.labels)
        expectShows(w, when, {s});
    for (const auto& [name, left] : g.lefts) {
        QLabel* l = w->label(QString::fromLatin1(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->geometry().left(), ui::px(left)) << name << " left";
    }
}

void sweepGrid(const GridShows& g)
{
    SCOPED_TRACE(g.window);
    g.open();
    ui::ReportWindow* w = report(g.window);
    ASSERT_NE(w, nullptr);
    waitActive(w);
    expectGrid(w, g, "the fill");
    // The user moves on; a window that fills at each activation starts again where its fill
    // puts the cursor, one built once by its load keeps the user's cell.
    w->grid()->setFocus();
    w->grid()->setCurrentCell(2, 1);
    returnTo(w);
    GridShows again = g;
    again.current = {0, 0};
    expectGrid(w, again, "a return");
    w->close();
}

// Gel Pen made in the product master, bought and sold through the bills' stores.
struct StockShop {
    SavedBills books;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025")};

    StockShop()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        masters::ProductEntry pen = product(QStringLiteral("88"), QStringLiteral("Gel Pen"));
        pen.opStock = QStringLiteral("0");
        EXPECT_EQ(masters::saveProduct(test::workingBooks(), pen).outcome, masters::Outcome::Done);
        // A group and a brand, so that every scope's name list has a name to show.
        addProductGroup(QStringLiteral("Stationery"));
        addCodes(masters::CodeMaster::BrandName, {QStringLiteral("Cello")});
        books.save(entry::kPurchaseKind, 13, QDate(2024, 6, 5), {{"Gel Pen", 10, 10}});
        books.save(entry::kSaleKind, 11, QDate(2024, 6, 7), {{"Gel Pen", 3, 12}});
    }
};

const std::vector<const char*> kSerialHeadings = {"NO",      "SERIAL NO", "PRODUCT",   "PUR. BILL",
                                                  "DATE",    "PUR. FROM", "SALE BILL", "DATE",
                                                  "SOLD TO", "REMARKS",   "",          ""};
const std::vector<int> kSerialWidths = {600,  2500, 3500, 1500, 1500, 3500, 1500,
                                        1500, 3500, 2000, 2000, 2000, 2000};

}  // namespace

TEST(LedgerStockGridSweep, EachLedgerAndStockGridsHeadingsWidthsAndCursorAfterItsFillAndAReturn)
{
    const std::vector<GridShows> grids = {
        {"FRMSTLED",
         [] { ui::openStockLedgerOf(QStringLiteral("Gel Pen"), QString()); },
         {"SL", "DATE", "TYPE", "VCH/BILL NO", "PARTICULAR"},
         {500, 1500, 1500, 1900, 4300, 1900, 1900, 2800},
         {0, 0},
         {{"LBLHD1", "STOCK LEDGER"}, {"Command2", "EXPORT TO EXCEL"}},
         {{"LBLDBTOT", 9400}, {"LBLCBTOT", 10900}}},
        {"FRMSTLED_B",
         [] { ui::openBatchLedger(QStringLiteral("Gel Pen"), QString()); },
         {"SL", "DATE", "TYPE", "VCH/BILL NO", "PARTICULAR"},
         {500, 1500, 1500, 1900, 4300, 1900, 1900, 2800},
         {0, 0},
         {{"LBLHD1", "STOCK LEDGER"}},
         {{"LBLDBTOT", 9400}, {"LBLCBTOT", 10900}}},
        {"FRMSTOCKV",
         [] { ui::openStockWithPrice(); },
         {"SL", "ITEM DETAILS", nullptr, "OP_QTY.", "PRICE", "OP_AMT", "QTY IN", "AVG. PRICE",
          "AMT IN", "QTY OUT", "AVG. PRICE", "AMT OUT", "CL. QTY", "PRICE", "CL. AMT"},
         {500, 7000, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 0, 0, 1500, 0, 0, 1500},
         {1, 1},
         {},
         {}},
        {"FRM_OD_L",
         [] { ui::openReorderList(); },
         {"SL", "ITEM DETAILS", nullptr, "OP_QTY.", "QTY IN", "QTY OUT", "CL. QTY"},
         {500, 7000, 1500, 1500, 1500, 1500, 1500},
         {1, 1},
         {{"LBLHD1", "ORDER LIST"},
          {"LBLHD2", "FROM  TO "},
          {"LBLHD3", ""},
          {"LBLHD4", ""},
          {"LBLDBTOT", ""},
          {"LBLCBTOT", ""},
          {"Command1", "PRINT"},
          {"Command2", "EXPORT TO EXCEL"}},
         {{"LBLDBTOT", 9400}, {"LBLCBTOT", 10900}}},
        // A product without serial numbers: the grid is set up all the same, and the message
        // says why it stays empty.
        {"FRMSTOCK_SL",
         [] { ui::openSerialStock(); },
         kSerialHeadings,
         kSerialWidths,
         {0, 0},
         {},
         {}},
        {"FRM_PD_FI",
         [] { ui::openSerialFinder(); },
         kSerialHeadings,
         kSerialWidths,
         {0, 0},
         {{"TXT_SL", ""}, {"CMD_QUIT", "QUIT"}, {"Command1", "SEND TO EXCEL  "}},
         {}},
    };
    for (const GridShows& g : grids) {
        StockShop shop;
        sweepGrid(g);
    }
}

// The ledger with items after the options' OK: its title, its thirteen headings and widths, its
// totals under their columns; the options stay open behind it.
TEST(LedgerStockGridSweep, TheLedgerWithItemsAfterTheOptionsOkAndAReturn)
{
    LedgerBooks books;
    ui::LedgerOptionsWindow* options =
        ui::LedgerOptionsWindow::open(Mode::Report, ReportCaller::LedgerWithItems);
    waitActive(options);
    typeIn(&options->controls().account, "Ravi");
    keyIn(&options->controls().account, Qt::Key_Return);
    options->ok();
    const GridShows g{
        "FRMLEDGER",
        [] {},
        {"SL", "DATE", "TYPE", "VCH/BILL NO", "ACCOUNT/ITEM", "RATE", "QTY.", "AMOUNT",
         "SITE/LOCATION", "DEBIT (Rs.)", "CREDIT (Rs.)", "BALANCE", "NARRATION"},
        {500, 1100, 1000, 600, 1400, 800, 1000, 1000, 2500, 0, 0, 1500, 2500},
        {0, 0},
        {{"LBLHD1", "ACCOUNT LEDGER"}},
        {{"LBLDBTOT", 9800}, {"LBLCBTOT", 10900}}};
    sweepGrid(g);
    EXPECT_TRUE(options->isVisible()) << "the options stay open";
}

// The serial finder's Enter with nothing typed moves to QUIT and keeps the grid as it was.
TEST(LedgerStockGridSweep, TheSerialFinderEnterOnNothingTypedGoesToQuit)
{
    StockShop shop;
    ui::openSerialFinder();
    ui::ReportWindow* w = report("FRM_PD_FI");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    for (const char* typed : {"", "   "}) {
        typeIn(w->box(QStringLiteral("TXT_SL")), typed);
        keyIn(w->box(QStringLiteral("TXT_SL")), Qt::Key_Return);
        EXPECT_EQ(focusedName(), QStringLiteral("CMD_QUIT")) << '"' << typed << '"';
        EXPECT_TRUE(shop.messages->texts().isEmpty()) << "no lookup runs";
    }
}

namespace {

enum class DateBoxOf { Start, End };

// A date box's Enter with `text` in it, or Tab or Shift+Tab from it.
void keyOnDate(const ui::LedgerOptionsWindow* w, DateBoxOf box, const char* text, Qt::Key k)
{
    ui::DateBox* b = box == DateBoxOf::Start ? &w->controls().start : &w->controls().end;
    b->setFocus();
    if (text)
        b->setDateText(QString::fromLatin1(text));
    QTest::keyClick(b, k, k == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

}  // namespace

// Both options windows: Tab and Shift+Tab between the two date boxes, which stand next to each
// other in the window's order; Enter in each with no date, a date outside the year and the year's
// own dates, and where the focus goes.
TEST(LedgerOptionsSweep, TheDateBoxesTabAndEnterInBothOptionsWindows)
{
    struct Row {
        DateBoxOf box;
        const char* text;  // nullptr: the box as it loads
        Qt::Key key;
        const char* focus;
        const char* message;  // from its start; nullptr: none
    };
    struct Window {
        Mode mode;
        const char* afterEnd;  // where a valid end date's Enter goes
    };
    for (const Window& win : {Window{Mode::Report, "TXT_C_TY"}, Window{Mode::Party, "Command1"}}) {
        const std::vector<Row> rows = {
            {DateBoxOf::Start, nullptr, Qt::Key_Tab, "TXTDT2", nullptr},
            {DateBoxOf::End, nullptr, Qt::Key_Backtab, "txtdt1", nullptr},
            {DateBoxOf::Start, "  /  /    ", Qt::Key_Return, "txtdt1", "DATE IS NOT VALIED"},
            {DateBoxOf::Start, "31/03/2024", Qt::Key_Return, "txtdt1", "DATE MUST BE"},
            {DateBoxOf::Start, "01/04/2024", Qt::Key_Return, "TXTDT2", nullptr},
            {DateBoxOf::End, "01/04/2025", Qt::Key_Return, "TXTDT2", "DATE MUST BE"},
            {DateBoxOf::End, "31/03/2025", Qt::Key_Return, win.afterEnd, nullptr},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message()
                         << ui::LedgerOptionsWindow::windowName(win.mode).toStdString() << ": "
                         << (r.box == DateBoxOf::Start ? "txtdt1" : "TXTDT2") << " "
                         << (r.text ? r.text : "as loaded") << " key " << r.key);
            LedgerBooks books;
            ui::LedgerOptionsWindow* w = ui::LedgerOptionsWindow::open(
                win.mode, win.mode == Mode::Report ? std::optional(ReportCaller::AccountLedger)
                                                   : std::nullopt);
            ASSERT_NE(w, nullptr);
            waitActive(w);
            keyOnDate(w, r.box, r.text, r.key);
            QApplication::processEvents();
            EXPECT_EQ(focusedName(), QString::fromLatin1(r.focus)) << "focus";
            const QStringList said = books.messages->texts();
            if (r.message) {
                ASSERT_EQ(said.size(), 1);
                EXPECT_TRUE(said[0].startsWith(QString::fromLatin1(r.message)))
                    << said[0].toStdString();
            } else {
                EXPECT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();
            }
        }
    }
}

namespace {

struct OptionsScope {
    dialogs::StockScope scope;
    const char* label;  // nullptr: the label and the name box hidden
};

// The answers every activation of the stock report options starts from.
std::vector<Shows> stockAnswersAfresh()
{
    return {{"TXTNAME", ""},        {"wlist", nullptr, kOn, kHidden},
            {"TXT_ST_ZERO", "N"},   {"TXT_ST_N", "N"},
            {"TXTUN", "MAIN UNIT"}, {"ULIST", nullptr, kOn, kHidden},
            {"TXTSTV", "N"},        {"txt_pd_ty", "Y"}};
}

}  // namespace

// The stock report options in each scope: the answers and the name box after the activation and
// after a return from a report, Enter and Down down the answers, and which report OK shows.
TEST(StockOptionsSweep, EachScopesAnswersAfterItsActivationItsKeysAndItsOk)
{
    const OptionsScope scopes[] = {
        {dialogs::StockScope::AllItems, nullptr},
        {dialogs::StockScope::Group, "Specify the Group Name "},
        {dialogs::StockScope::Brand, "Specify the Brand Name "},
        {dialogs::StockScope::Product, "Specify the Item Name "},
    };
    for (const OptionsScope& s : scopes) {
        SCOPED_TRACE(dialogs::stockScopeText(s.scope).toStdString());
        StockShop shop;
        ui::StockReportOptionsWindow* w = ui::StockReportOptionsWindow::open(s.scope);
        ASSERT_NE(w, nullptr);
        waitActive(w);
        std::vector<Shows> fresh = stockAnswersAfresh();
        if (s.label) {
            // A scope with a name fills the name's list afresh and shows it, the focus in the box.
            fresh.push_back({"LBLHD1", s.label, kOn, kShown});
            fresh[1].visible = kShown;
            EXPECT_EQ(focusedName(), QStringLiteral("TXTNAME")) << "the activation's focus";
        } else {
            fresh.push_back({"LBLHD1", nullptr, kOn, kHidden});
            fresh[0] = {"TXTNAME", nullptr, kOn, kHidden};
            EXPECT_EQ(focusedName(), QStringLiteral("TXT_ST_ZERO")) << "the activation's focus";
        }
        for (const Shows& row : fresh)
            expectShows(w, "the activation", {row});

        const ui::StockReportOptionsWindow::Controls c = w->controls();
        struct Key {
            QWidget* box;
            Qt::Key key;
            const char* focus;
        };
        for (const Key& k :
             {Key{&c.zero, Qt::Key_Return, "TXTUN"}, Key{&c.zero, Qt::Key_Down, "TXTUN"},
              Key{&c.unit, Qt::Key_Return, "TXTSTV"}, Key{&c.value, Qt::Key_Return, "txt_pd_ty"},
              Key{&c.stockOnly, Qt::Key_Return, "Command1"}}) {
            keyIn(k.box, k.key);
            QApplication::processEvents();
            EXPECT_EQ(focusedName(), QString::fromLatin1(k.focus))
                << k.box->objectName().toStdString() << " key " << k.key;
        }

        // Answers changed, then OK by a click: the value answer "y" shows the stock with price;
        // else the group and brand scopes the statement and the others the stock kind chooser.
        c.zero.setText("Y");
        c.value.setText("y");
        QTest::mouseClick(&c.ok, Qt::LeftButton);
        EXPECT_NE(shownWindow("FRMSTOCKV"), nullptr) << "OK with the value answer y";
        {
            QWidget elsewhere;
            elsewhere.resize(200, 100);
            elsewhere.show();
            waitActive(&elsewhere);
            waitActive(w);
        }
        for (const Shows& row : fresh)
            expectShows(w, "a return from the report", {row});
        QTest::mouseClick(&c.ok, Qt::LeftButton);
        const bool statement =
            s.scope == dialogs::StockScope::Group || s.scope == dialogs::StockScope::Brand;
        EXPECT_NE(shownWindow(statement ? "FRMSTOCK" : "FRMCNBT"), nullptr) << "OK with N";
        // Enter on OK shows the statement whatever the scope and the answers.
        for (const char* shown : {"FRMSTOCKV", "FRMSTOCK", "FRMCNBT"})
            if (QWidget* r = shownWindow(shown))
                r->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        waitActive(w);
        c.value.setText("Y");
        keyIn(&c.ok, Qt::Key_Return);
        EXPECT_NE(shownWindow("FRMSTOCK"), nullptr) << "Enter on OK";
        EXPECT_EQ(shownWindow("FRMSTOCKV"), nullptr) << "Enter on OK";
        closeWindows();
    }
}

// The stock status chooser: Tab goes round its four buttons in their stored order, Shift+Tab back.
TEST(StockOptionsSweep, TheStockStatusChoosersTabOrderBothWays)
{
    StockShop shop;
    expectTabSteps(tabCycle({"Command1", "Command2", "Command3", "Command4"}),
                   [] { return static_cast<QWidget*>(ui::StockStatusChooser::open()); });
}

// The sale entry's party-ledger options: the account box first, then OK, then the two dates, and
// round again; the account list between the box and OK only while it shows. No calculation box.
TEST(LedgerOptionsSweep, ThePartyLedgerOptionsTabOrderAndLoad)
{
    LedgerBooks books;
    const auto open = [] {
        ui::LedgerOptionsWindow* w = ui::LedgerOptionsWindow::open(Mode::Party);
        return static_cast<QWidget*>(w);
    };
    expectTabSteps(tabCycle({"TXTNAME", "Command1", "txtdt1", "TXTDT2"}), open);

    ui::LedgerOptionsWindow* w = ui::LedgerOptionsWindow::open(Mode::Party);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(focusOnOpening(*w).toStdString(), "TXTNAME");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Form2"));
    for (const Shows& s : optionsAtLoad(Mode::Party))
        expectShows(w, "the load", {s});
    for (const char* absent : {"Label2", "TXT_C_TY", "LIST_C"}) {
        const auto* c = w->findChild<const QWidget*>(QString::fromLatin1(absent));
        EXPECT_TRUE(!c || !c->isVisibleTo(w)) << absent << " on show";
    }
    // A name matched from its start: "bank" begins no name, so it is dropped.
    QLineEdit* account = &w->controls().account;
    typeIn(account, "bank");
    EXPECT_EQ(account->text(), QString()) << "nothing begins with bank";
    typeIn(account, "ra");
    EXPECT_EQ(account->text(), QStringLiteral("ra"));
    EXPECT_EQ(accounts(w)->currentText(), QStringLiteral("Ravi Traders"));
    // While the list shows, Tab goes from the box into it and on to OK.
    expectShows(w, "\"ra\" typed", {{"wlist", nullptr, kOn, kShown}});
    EXPECT_EQ(tabFrom(*w, "TXTNAME").toStdString(), "wlist") << "the list on show";
    expectShows(w, "Tab from the box", {{"wlist", nullptr, kOn, kShown}});
    EXPECT_EQ(tabFrom(*w, "wlist").toStdString(), "Command1") << "from the list on show";

    // OK opens the bill-linked party ledger, whose build closes the options.
    QPointer<ui::LedgerOptionsWindow> options(w);
    w->ok();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(ui::ReportWindow::find(QStringLiteral("FRMOLED_BL")), nullptr);
    EXPECT_EQ(ui::ReportWindow::find(QStringLiteral("FRMOLED")), nullptr);
    EXPECT_EQ(ui::ReportWindow::find(QStringLiteral("FRMLEDGER")), nullptr);
    EXPECT_TRUE(!options || !options->isVisible()) << "the options closed by the ledger's build";
}

// The menu's ledger options: the account list, while it shows, stands between the account box
// and the start date in the Tab order, both ways.
TEST(LedgerOptionsSweep, TheMenusLedgerOptionsAccountListOnShowIsATabStop)
{
    LedgerBooks books;
    ui::LedgerOptionsWindow* w =
        ui::LedgerOptionsWindow::open(Mode::Report, ReportCaller::AccountLedger);
    ASSERT_NE(w, nullptr);
    waitActive(w);
    typeIn(&w->controls().account, "rav");
    expectShows(w, "\"rav\" typed", {{"wlist", nullptr, kOn, kShown}});
    const TabStep steps[] = {{"TXTNAME", "wlist", nullptr}, {"wlist", "txtdt1", "TXTNAME"}};
    for (const TabStep& s : steps) {
        EXPECT_EQ(tabFrom(*w, s.from).toStdString(), s.byTab) << "Tab from " << s.from;
        if (s.byShiftTab) {
            EXPECT_EQ(backTabFrom(*w, s.from).toStdString(), s.byShiftTab)
                << "Shift+Tab from " << s.from;
        }
        expectShows(w, s.from, {{"wlist", nullptr, kOn, kShown}});
    }
    closeWindows();
}
