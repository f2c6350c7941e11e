// What each of the nine code masters shows after each thing the shop does to it, one table
// over the windows of the one design: opened from the menu, a new entry saved, the code box
// left on a stored code and on a new one, an entry picked with FIND, Esc answered No, UPDATE and
// DELETE. Each row gives one window's boxes, shown or hidden, and where the cursor stands.
#include "support/code_masters.h"
#include "support/control_states.h"
#include "support/master_windows.h"
#include "support/test_data_file.h"
#include "support/typed_controls.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/masters/code_master_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include <functional>
#include <vector>

using namespace lekha;
using namespace lekha::test;
using lekha::masters::CodeMaster;
using lekha::ui::CodeMasterWindow;

namespace {

struct CodeWindow {
    const char* menuItem;
    CodeMaster kind;
    const char* caption;
    std::function<void()> seed;  // rows it needs from elsewhere
    bool codeShown;
    const char* openFocus;
    const char* name;                // the entry made
    std::function<void()> moreKeys;  // after the name's Enter, up to the focus on SAVE
    bool asksOnEsc;
    // The boxes beyond code and name: as opened, as every clearing leaves them, as a pick of
    // the entry fills them.
    std::vector<Shows> opened;
    std::vector<Shows> cleared;
    std::vector<Shows> picked;
    // Whether UPDATE and DELETE draw the next code; the product group master keeps the code.
    bool nextCodeAfterChange;
};

void nothingMore()
{
}

const CodeWindow kWindows[] = {
    {"FCAD",
     CodeMaster::SaleType,
     "SALE TYPE MASTER",
     nullptr,
     false,
     "TXTNAME",
     "IGST SALE",
     nothingMore,
     false,
     {},
     {},
     {},
     true},
    {"CLAD",
     CodeMaster::PaymentType,
     "PAYMENT TYPE",
     nullptr,
     false,
     "TXTNAME",
     "CARD",
     nothingMore,
     true,
     {},
     {},
     {},
     true},
    {"UBRAND",
     CodeMaster::Brand,
     "BRAND",
     nullptr,
     true,
     "TXTCODE",
     "Sunrise",
     nothingMore,
     false,
     {},
     {},
     {},
     true},
    {"AFADD",
     CodeMaster::BrandName,
     "BRAND NAME",
     nullptr,
     false,
     "TXTNAME",
     "Sunrise",
     nothingMore,
     true,
     {},
     {},
     {},
     true},
    {"ACAD",
     CodeMaster::Unit,
     "UNIT MASTER",
     nullptr,
     true,
     "TXTCODE",
     "BOX",
     nothingMore,
     true,
     {},
     {},
     {},
     true},
    {"CSAD",
     CodeMaster::ProductGroup,
     "PRODUCT GROUP MASTER",
     nullptr,
     false,
     "TXTNAME",
     "Grocery",
     nothingMore,
     true,
     {{"TXTPRY", "Y", kOn, kHidden},
      {"TXTEXUND", "", kOn, kHidden},
      {"LBLUGP", nullptr, kOn, kHidden},
      {"List2", nullptr, kOn, kHidden}},
     {{"TXTPRY", "Y", kOn, kHidden},
      {"TXTEXUND", ""},
      {"LBLUGP", nullptr, kOn, kHidden},
      {"List2", nullptr, kOn, kHidden}},
     {{"TXTPRY", "Y", kOn, kHidden},
      {"TXTEXUND", " "},
      {"LBLUGP", nullptr, kOn, kHidden},
      {"List2", nullptr, kOn, kHidden}},
     false},
    {"SDMAD",
     CodeMaster::BillSundry,
     "MM",
     nullptr,
     true,
     "TXTCODE",
     "Freight",
     [] {
         key(Qt::Key_Return);  // an empty type box opens the type list
         key(Qt::Key_Down);
         key(Qt::Key_Return);  // "Substractive" into the type box
         key(Qt::Key_Return);
         type("5");
         key(Qt::Key_Return);
     },
     true,
     {{"txtsnd_ty", ""},
      {"TXTSNDAMT", ""},
      {"LISTSUND", nullptr, kOn, kHidden},
      {"Option1", "Absolute"},
      {"Option2", "Percentage"}},
     {{"txtsnd_ty", ""}, {"TXTSNDAMT", ""}, {"LISTSUND", nullptr, kOn, kHidden}},
     {{"txtsnd_ty", "Substractive"}, {"TXTSNDAMT", "5"}, {"LISTSUND", nullptr, kOn, kHidden}},
     true},
    {"EXAD",
     CodeMaster::District,
     "DISTRICT / AREA",
     [] {
         addCoded(CodeMaster::State, {{29, "Karnataka"}, {32, "Kerala"}});
     },
     true,
     "TXTCODE",
     "Mysore",
     [] {
         type("ke");
         key(Qt::Key_Return);
     },
     false,
     {{"TXT_STATE", ""}, {"TXT_ST_C", ""}, {"ST_LIST", nullptr, kOn, kHidden}},
     {{"TXT_STATE", ""}, {"TXT_ST_C", ""}, {"ST_LIST", nullptr, kOn, kHidden}},
     {{"TXT_STATE", "Kerala"}, {"TXT_ST_C", "32"}, {"ST_LIST", nullptr, kOn, kHidden}},
     true},
    {"SUA",
     CodeMaster::State,
     "STATE MASTER",
     nullptr,
     true,
     "TXTCODE",
     "Goa",
     nothingMore,
     false,
     {},
     {},
     {},
     true},
};

void expectBoxes(const CodeWindow& c, const QWidget* w, const char* action, const char* code,
                 const char* name, const std::vector<Shows>& more)
{
    expectShows(w, action,
                {{"TXTCODE", code, kOn, c.codeShown ? kShown : kHidden},
                 {"TXTNAME", name},
                 {"Command1", "SAVE"},
                 {"Command2", "UPDATE"},
                 {"Command3", "DELETE"},
                 {"Command4", "EXIT"},
                 {"Command5", "FIND"}});
    for (const Shows& s : more)
        expectShows(w, action, {s});
}

bool percentageOn(const QWidget* w)
{
    return controlsOf<CodeMasterWindow>(w).fields.percentage->isChecked();
}

}  // namespace

TEST(CodeMasterStateSweep, EachMasterShowsWhatItsOwnStepsLeaveAfterEachAction)
{
    for (const CodeWindow& c : kWindows) {
        SCOPED_TRACE(masters::config(c.kind).window);
        TestDataFile file;
        ASSERT_TRUE(file.ok());
        if (c.seed)
            c.seed();
        ui::ScriptedMessagesScope messages;
        ASSERT_EQ(ui::runCommand(QString::fromLatin1(c.menuItem)), ui::CommandResult::Opened);
        CodeMasterWindow* w = CodeMasterWindow::find(c.kind);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(activate(w));
        const QString entry = QString::fromLatin1(c.name);

        // Opened: the next code of an empty table, the name empty.
        EXPECT_EQ(w->windowTitle(), c.caption);
        expectBoxes(c, w, "opened", "1", "", c.opened);
        EXPECT_EQ(focusedName(), c.openFocus);
        if (c.kind == CodeMaster::BillSundry) {
            EXPECT_TRUE(percentageOn(w)) << "Percentage is on at load";
        }

        // A new entry saved: emptied for the next one, the next code, the cursor in the name.
        if (c.codeShown) {
            w->codeBox()->setFocus();
            key(Qt::Key_Return);
        }
        ASSERT_EQ(focused(), w->nameBox());
        type(entry);
        key(Qt::Key_Return);
        c.moreKeys();
        ASSERT_EQ(focused(), w->saveButton());
        key(Qt::Key_Return);
        ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join(", ").toStdString();
        expectBoxes(c, w, "saved", "2", "", c.opened);
        EXPECT_EQ(focusedName(), "TXTNAME");

        // Leaving a shown code box: a stored code brings its name, a new one empties the name
        // and keeps the code.
        if (c.codeShown) {
            w->codeBox()->setFocus();
            key(Qt::Key_A, Qt::ControlModifier);
            type("1");
            key(Qt::Key_Return);
            EXPECT_EQ(w->nameBox()->text(), entry) << "code 1 left";
            w->codeBox()->setFocus();
            key(Qt::Key_A, Qt::ControlModifier);
            type("9");
            key(Qt::Key_Return);
            expectBoxes(c, w, "code 9 left", "9", "", {});
        }

        // FIND and a pick: the entry's code and name and fields; the cursor stays on FIND.
        findAndPick(w, entry);
        expectBoxes(c, w, "picked", "1", c.name, c.picked);
        EXPECT_EQ(focusedName(), "Command5");

        // Esc answered No, where the master asks: nothing changes.
        if (c.asksOnEsc) {
            w->nameBox()->setFocus();
            messages->clear();
            messages->answer(false);
            key(Qt::Key_Escape);
            EXPECT_EQ(messages->texts(), QStringList({"DO WANT TO QUIT "}));
            EXPECT_TRUE(w->isVisible());
            expectBoxes(c, w, "Esc answered No", "1", c.name, c.picked);
            EXPECT_EQ(focusedName(), "TXTNAME");
        }

        // UPDATE under a new name: emptied, the next code (the group master keeps the code),
        // the cursor on UPDATE.
        w->nameBox()->setFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        type("Renamed");
        messages->clear();
        press(w->controls().update);
        EXPECT_EQ(messages->texts(), QStringList({"DATA UPDATED"}));
        expectBoxes(c, w, "updated", c.nextCodeAfterChange ? "2" : "1", "", c.cleared);
        EXPECT_EQ(focusedName(), "Command2");

        // DELETE of the picked entry: emptied, the next code of the now empty table.
        findAndPick(w, "Renamed");
        messages->clear();
        press(w->controls().remove);
        EXPECT_EQ(messages->texts(), QStringList({"DATA DELETED"}));
        expectBoxes(c, w, "deleted", "1", "", c.cleared);
        if (c.kind == CodeMaster::BillSundry) {
            EXPECT_TRUE(percentageOn(w)) << "no clearing touches the effect";
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
