/*
 * Opens a code master over a test data file, presses its FIND and checks the search dialog that
 * comes up: what it lists, which key picks, and which master the pick goes to.
 * SearchDialog::find() is read once after the first FIND, and later FINDs in a test are checked
 * through that same pointer. A pick shows as a changed selection in the dialog's list, which hides
 * the dialog and fills the asking master's code and name boxes.
 */
#include "ui/masters/search_dialog.h"

#include "support/code_masters.h"
#include "support/master_windows.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/masters/code_master_window.h"

#include <gtest/gtest.h>

#include <QListWidget>

using namespace lekha;
using namespace lekha::test;
using lekha::masters::CodeMaster;
using lekha::ui::CodeMasterWindow;
using lekha::ui::SearchDialog;

namespace {

// Texts in row order, so a comparison checks the sorting as well as the names.
QStringList entries(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

}  // namespace

TEST(SearchDialog, FindListsTheMastersNamesBesideIt)
{
    TestDataFile file;
    // Codes 1 and 3 differ in name by case alone, so a pick has to go by the row and not by the
    // name.
    file.exec("INSERT INTO \"4CCAT\" VALUES (1, 'Retail'), (2, 'IGST Sale'), (3, 'retail')");
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::SaleType);
    ASSERT_TRUE(activate(w));
    press(w->controls().find);
    SearchDialog* dialog = SearchDialog::find();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(activate(dialog));
    EXPECT_EQ(dialog->windowTitle(), "SEARCH");
    EXPECT_EQ(dialog->pos(), w->pos() + QPoint(ui::px(4000), ui::px(900)));
    EXPECT_EQ(entries(dialog->list()).first(), "IGST Sale");
    EXPECT_EQ(entries(dialog->list()).size(), 3);

    // Typing moves the highlight; Enter picks nothing.
    dialog->editLine()->setFocus();
    // The rows are IGST Sale, Retail, retail. Typing "ret" stops on Retail, and one Down moves to
    // retail, code 3.
    type("ret");
    key(Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(w->nameBox()->text().isEmpty());
    // The arrow key that moves the selection picks: the second "retail" row is code 3.
    key(Qt::Key_Down);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(w->codeBox()->text(), "3");
    EXPECT_EQ(w->nameBox()->text(), "retail");
    w->close();
}

TEST(SearchDialog, EscLeavesTheMastersBoxesAndTheNextFindListsAfresh)
{
    TestDataFile file;
    addCodes(masters::CodeMaster::BrandName, {"Sunrise"});
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::BrandName);
    ASSERT_TRUE(activate(w));
    w->nameBox()->setText("typed");
    press(w->controls().find);
    SearchDialog* dialog = SearchDialog::find();
    ASSERT_TRUE(activate(dialog));
    dialog->editLine()->setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->listOpen());
    EXPECT_EQ(w->nameBox()->text(), "typed");

    // Stored after the first FIND, so it can be listed only if the second FIND reads the table
    // again. It comes before Sunrise because the list goes by name.
    addCoded(masters::CodeMaster::BrandName, {{2, "Moonlight"}});
    ASSERT_TRUE(activate(w));
    press(w->controls().find);
    ASSERT_TRUE(activate(dialog));
    EXPECT_EQ(entries(dialog->list()), QStringList({"Moonlight", "Sunrise"}));
    w->close();
}

TEST(SearchDialog, AnEmptyTableGivesAnEmptyListAndOnlyAFindReTargetsTheDialog)
{
    TestDataFile file;
    // A unit is stored while the state table stays empty, so a list read from the wrong master
    // would show BOX.
    addCodes(masters::CodeMaster::Unit, {"BOX"});
    CodeMasterWindow* states = CodeMasterWindow::open(CodeMaster::State);
    ASSERT_TRUE(activate(states));
    press(states->controls().find);
    SearchDialog* dialog = SearchDialog::find();
    ASSERT_TRUE(activate(dialog));
    EXPECT_EQ(dialog->list()->count(), 0);
    EXPECT_FALSE(dialog->listOpen());

    CodeMasterWindow* units = CodeMasterWindow::open(CodeMaster::Unit);
    ASSERT_TRUE(activate(units));
    press(units->controls().find);
    ASSERT_TRUE(activate(dialog));
    EXPECT_EQ(entries(dialog->list()), QStringList({"BOX"})) << "FIND re-targets the dialog";

    // Another window comes forward; returning to the dialog lists the units again.
    ASSERT_TRUE(activate(states));
    // Coming forward is not a FIND, so the units stay the dialog's target.
    ASSERT_TRUE(activate(units));
    ASSERT_TRUE(activate(dialog));
    EXPECT_EQ(entries(dialog->list()), QStringList({"BOX"}));
    // Neither a pick nor Esc has hidden the dialog here, so the test does it.
    dialog->hide();
    states->close();
    units->close();
}

TEST(SearchDialog, APickForAClosedMasterIsDropped)
{
    TestDataFile file;
    addCoded(masters::CodeMaster::State, {{29, "Karnataka"}});
    CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::State);
    ASSERT_TRUE(activate(w));
    press(w->controls().find);
    SearchDialog* dialog = SearchDialog::find();
    ASSERT_TRUE(activate(dialog));
    w->close();
    // Carries out a deletion put off by the close, so that w is gone before the pick; w must not
    // be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The same master is opened on purpose: a pick that found its target by kind would reach it.
    CodeMasterWindow* again = CodeMasterWindow::open(CodeMaster::State);  // not the one that asked
    dialog->list()->setCurrentRow(0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(again->nameBox()->text(), "") << "the pick reaches no other master";
    again->close();
}
