#include "ui/kit/master_hand_back.h"

#include "support/code_masters.h"
#include "support/master_windows.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/search_dialog.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

using namespace lekha;
using namespace lekha::test;
using lekha::masters::CodeMaster;
using lekha::ui::CodeMasterWindow;
using lekha::ui::UnitBox;

namespace {

// Stands in for the product master's unit boxes: F3 opens the unit master, and a new unit
// comes back into the box that asked, as the product master will do it.
struct ProductMasterStandIn : QWidget, ui::MasterHandBack {
    // These initialisers run before the constructor body, so each box already exists, with this
    // widget as parent, when the layout and the event filters use it. The object names are what
    // child() looks the boxes up by.
    QLineEdit* unit = box("TXTUN");
    QLineEdit* altUnit = box("TXTAUN");
    QLineEdit* altSwitch = box("TXTAL_YN");
    QLineEdit* factor = box("TXTCNVF");
    QListWidget* units = list("ULIST");
    QListWidget* altUnits = list("AULIST");
    QString altUnitText;  // the window's ALT_UNIT_TEXT

    ProductMasterStandIn()
    {
        setObjectName("FRMSC");
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w :
             std::initializer_list<QWidget*>{unit, altUnit, altSwitch, factor, units, altUnits})
            layout->addWidget(w);
        // Only these two boxes are filtered, which is why eventFilter can take anything other than
        // unit to be the alternate box.
        unit->installEventFilter(this);
        altUnit->installEventFilter(this);
        show();
    }
    QLineEdit* box(const char* name)
    {
        auto* b = new QLineEdit(this);
        b->setObjectName(name);
        return b;
    }
    QListWidget* list(const char* name)
    {
        auto* l = new QListWidget(this);
        l->setObjectName(name);
        return l;
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
            CodeMasterWindow::open(CodeMaster::Unit, this, ui::CodeMasterCaller::ProductMaster,
                                   watched == unit ? UnitBox::Main : UnitBox::Alternate);
            // The press is used up here and does not reach the line edit; every other event passes
            // on untouched.
            return true;
        }
        return false;
    }
    QWidget* handBackWindow() override { return this; }
    void unitSaved(const QString& name, UnitBox which) override
    {
        // A main unit fills both boxes, an alternate one leaves the main box alone. With KG in the
        // main box, BOX saved for Main gives BOX and BOX, while PCS saved for Alternate gives KG
        // and PCS. The focus then moves to the box after the one that asked: the switch for Main,
        // the factor for Alternate.
        if (which == UnitBox::Main) {
            units->addItem(name);
            units->hide();
            unit->setText(name);
        }
        altUnitText = name;
        altUnits->addItem(name);
        altUnits->hide();
        altUnit->setText(altUnitText);
        (which == UnitBox::Main ? altSwitch : factor)->setFocus();
    }
};

}  // namespace

TEST(UnitMasterHandBack, ANewUnitGoesBackIntoTheBoxThatOpenedTheMaster)
{
    struct Case {
        const char* box;
        const char* unit;
        const char* mainUnitAfter;
        const char* altUnitAfter;
        const char* focusAfter;
    };
    const Case cases[] = {
        {"TXTUN", "BOX", "BOX", "BOX", "TXTAL_YN"},
        {"TXTAUN", "PCS", "KG", "PCS", "TXTCNVF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TestDataFile file;
        ui::ScriptedMessagesScope messages;
        ProductMasterStandIn product;
        // Put there beforehand so the alternate case can show that the main unit is left as it
        // was.
        product.unit->setText("KG");
        ASSERT_TRUE(activate(&product));
        child(&product, c.box)->setFocus();
        key(Qt::Key_F3);
        CodeMasterWindow* master = CodeMasterWindow::find(CodeMaster::Unit);
        ASSERT_NE(master, nullptr);
        ASSERT_TRUE(activate(master));
        // The first Enter comes before the name, and the two after it are enough to save without
        // pressing the save button. The code is not typed: the stored row shows it as 1.
        key(Qt::Key_Return);
        type(c.unit);
        key(Qt::Key_Return);
        key(Qt::Key_Return);

        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(rowsOf(CodeMaster::Unit), QStringList{QString("1|") + c.unit});
        EXPECT_FALSE(master->isVisible()) << "the master closes after handing back";
        EXPECT_EQ(product.unit->text(), c.mainUnitAfter);
        EXPECT_EQ(product.altUnit->text(), c.altUnitAfter);
        // The alternate list gets the new unit in both cases, the main list only when the main box
        // asked.
        EXPECT_EQ(product.altUnits->item(product.altUnits->count() - 1)->text(), c.unit);
        EXPECT_EQ(product.units->count(), QString(c.box) == "TXTUN" ? 1 : 0);
        // Asks the window for its own focus child rather than the application for the focused
        // widget, so the answer does not hang on which window is active.
        EXPECT_EQ(product.focusWidget(), child(&product, c.focusAfter));
    }
}

TEST(UnitMasterHandBack, AFindInBetweenStillHandsBack)
{
    TestDataFile file;
    addCodes(masters::CodeMaster::Unit, {"KG"});
    ui::ScriptedMessagesScope messages;
    ProductMasterStandIn product;
    ASSERT_TRUE(activate(&product));
    product.altUnit->setFocus();
    key(Qt::Key_F3);
    CodeMasterWindow* master = CodeMasterWindow::find(CodeMaster::Unit);
    ASSERT_TRUE(activate(master));
    findAndPick(master, "KG");
    master->codeBox()->setFocus();
    // Selects the code left by the pick, so the typed 2 replaces it and DOZEN is entered under a
    // code of its own.
    key(Qt::Key_A, Qt::ControlModifier);
    type("2");
    key(Qt::Key_Return);
    type("DOZEN");
    press(master->controls().save);
    EXPECT_EQ(product.altUnit->text(), "DOZEN");
    EXPECT_FALSE(master->isVisible());
}

TEST(UnitMasterHandBack, TheMenuOpensTheMasterWithoutAHandBack)
{
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ProductMasterStandIn product;
    ASSERT_TRUE(activate(&product));
    product.unit->setFocus();
    key(Qt::Key_F3);
    CodeMasterWindow* master = CodeMasterWindow::find(CodeMaster::Unit);
    ASSERT_NE(master, nullptr);
    // The same window, brought forward by the menu: it no longer serves the product master.
    ASSERT_EQ(ui::runCommand("ACAD"), ui::CommandResult::Opened);
    EXPECT_EQ(CodeMasterWindow::find(CodeMaster::Unit), master);
    ASSERT_TRUE(activate(master));
    master->nameBox()->setFocus();
    type("LTR");
    press(master->controls().save);
    EXPECT_TRUE(master->isVisible()) << "opened from the menu it stays open";
    EXPECT_TRUE(product.unit->text().isEmpty());
    // The save under code 1 has moved the form on to the next code.
    EXPECT_EQ(master->codeBox()->text(), "2");
    EXPECT_EQ(rowsOf(CodeMaster::Unit), QStringList({"1|LTR"}));
    // Nothing was handed back, so the master is still open and has to be closed here.
    master->close();
}

namespace {

// Stands in for the entry windows' bill-sundry grid and the account master's district box.
struct CallerStandIn : QWidget, ui::MasterHandBack {
    // Lists rather than single names, so a name handed back twice would show as two entries and
    // none as an empty list.
    QStringList sundries;
    QStringList districts;
    QWidget* handBackWindow() override { return this; }
    void billSundrySaved(const QString& name) override { sundries << name; }
    void districtSaved(const QString& name) override { districts << name; }
};

}  // namespace

namespace {

// FIND, and the search dialog closed with Esc: nothing picked.
void findNothing(CodeMasterWindow* master)
{
    press(master->controls().find);
    ui::SearchDialog* dialog = ui::SearchDialog::find();
    // A failed ASSERT returns from this helper only; the test that called it carries on.
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(activate(dialog));
    // Esc is sent straight to the dialog's edit line, whatever holds the focus.
    QTest::keyClick(dialog->editLine(), Qt::Key_Escape);
    ASSERT_TRUE(activate(master));
}

}  // namespace

TEST(BillSundryHandBack, ANewSundryGoesBackToTheEntryWindowThatAsked)
{
    struct Case {
        const char* what;
        ui::CodeMasterCaller caller;
        bool find;        // FIND pressed before the save
        bool askedAgain;  // then F3 in the sundry grid again
        bool handedBack;
    };
    const Case cases[] = {
        {"an entry window's sundry grid", ui::CodeMasterCaller::BillSundryGrid, false, false, true},
        {"the menu", ui::CodeMasterCaller::None, false, false, false},
        {"the account master", ui::CodeMasterCaller::AccountMaster, false, false, false},
        // FIND makes the window its own caller: it no longer answers the grid.
        {"the grid, then FIND", ui::CodeMasterCaller::BillSundryGrid, true, false, false},
        {"the grid, FIND, then the grid again", ui::CodeMasterCaller::BillSundryGrid, true, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDataFile file;
        ui::ScriptedMessagesScope messages;
        CallerStandIn sale;
        CodeMasterWindow* master = CodeMasterWindow::open(CodeMaster::BillSundry, &sale, c.caller);
        ASSERT_TRUE(activate(master));
        if (c.find)
            findNothing(master);
        if (c.askedAgain) {
            // Opening again must return the same window and make it serve the grid once more,
            // which undoes the effect of FIND.
            ASSERT_EQ(CodeMasterWindow::open(CodeMaster::BillSundry, &sale, c.caller), master);
        }
        ASSERT_TRUE(activate(master));
        master->nameBox()->setFocus();
        type("Packing");
        child(master, "txtsnd_ty")->setText("Additive");
        press(master->controls().save);
        // The sundry is stored whoever opened the master; only the hand-back differs.
        EXPECT_EQ(rowsOf(CodeMaster::BillSundry).size(), 1);
        if (c.handedBack) {
            EXPECT_EQ(sale.sundries, QStringList({"Packing"}));
            EXPECT_FALSE(master->isVisible());
        } else {
            EXPECT_TRUE(sale.sundries.isEmpty()) << "any other opener keeps the window open";
            EXPECT_TRUE(master->isVisible());
            EXPECT_EQ(master->codeBox()->text(), "2");
            EXPECT_EQ(focused(), master->nameBox());
            master->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(DistrictHandBack, ADistrictSavedForTheAccountMasterGoesIntoItsList)
{
    // FIND leaves the district master serving the account master.
    for (const bool find : {false, true}) {
        // Both rounds expect the same result, unlike the bill sundry master, where FIND ends the
        // hand-back.
        SCOPED_TRACE(find ? "after FIND" : "straight away");
        TestDataFile file;
        addCoded(masters::CodeMaster::State, {{29, "Karnataka"}});
        ui::ScriptedMessagesScope messages;
        CallerStandIn account;
        CodeMasterWindow* master = CodeMasterWindow::open(CodeMaster::District, &account,
                                                          ui::CodeMasterCaller::AccountMaster);
        ASSERT_TRUE(activate(master));
        if (find)
            findNothing(master);
        master->nameBox()->setFocus();
        type("Udupi");
        child(master, "TXT_STATE")->setFocus();
        type("K");
        // The state code is set directly while the state box keeps the bare K, so the row reads 29
        // and K, not Karnataka.
        child(master, "TXT_ST_C")->setText("29");
        press(master->controls().save);
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(account.districts, QStringList({"Udupi"}));
        EXPECT_FALSE(master->isVisible());
        EXPECT_EQ(rowsOf(CodeMaster::District), QStringList({"1|Udupi|29|K|"}))
            << "a state prefix never completed is stored as typed";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
