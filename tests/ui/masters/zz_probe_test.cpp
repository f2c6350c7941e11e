/*
 * Sends arrow keys, Enter and typed letters to the account and product master windows and checks
 * which box or button has the cursor after each. It also reads background colours from the palette
 * and prints the messages shown to the error stream. Each test clears one global name before it
 * opens its window, then either walks on from the last box or sets the focus itself to start a new
 * stretch.
 */
#include "ui/masters/account_master_window.h"
#include "ui/masters/product_master_window.h"
#include "engine/shell/globals.h"
#include "master_window_fixture.h"
#include "ui/kit/focus_paint.h"
#include <QLabel>
#include <iostream>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {
class Probe : public MasterWindowTest {};
QColor bg(QWidget* w) { return w->palette().color(w->backgroundRole()); }
}

TEST_F(Probe, AccountArrows)
{
    // A global outlives the window, so a name left by an earlier test is cleared before the window
    // opens.
    G().EDIT_ACCOUNT_NAME.clear();
    auto* m = AccountMasterWindow::open();
    activate(m);
    type("Ravi");
    EXPECT_EQ(focusName(), "TXTCNAME");
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTCNAME") << "up in name";
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "TXTCODE") << "down in name";
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTCNAME") << "up in code";
    key(Qt::Key_Down);
    // The first Down goes from the name to the code, as checked above; the second goes on from the
    // code.
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "TXTGROUP") << "down in code";
    std::cerr << "shown " << shown().join("|").toStdString() << "\n";
    type("sun"); enter();
    EXPECT_EQ(focusName(), "TXTOPBAL");
    key(Qt::Key_Up);
    // Up from TXTOPBAL passes over TXTGROUP, though Enter came from there.
    EXPECT_EQ(focusName(), "TXTCODE") << "up in opbal";
    box("TXTAD1")->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTDC") << "up in ad1";
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTOPBAL") << "up in dc";
    box("TXTAD3")->setFocus();
    type("m");
    EXPECT_TRUE(list("LIST2")->isVisible());
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "TXTAD4") << "down in district";
    EXPECT_TRUE(list("LIST2")->isVisible()) << "list stays shown";
    enter();
    EXPECT_EQ(focusName(), "TXTTEL") << "enter in state";
    box("TXTTIN")->setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "TXT_P_GROUP") << "down in tin";
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXT_P_GROUP") << "p group takes no arrows";
    // button colours
    button("Command1")->setFocus();
    EXPECT_EQ(bg(button("Command1")), QColor(255, 204, 204));
    // Command1 gets its plain colour back because the focus moves to another button.
    button("Command3")->setFocus();
    EXPECT_EQ(bg(button("Command1")), QColor(240, 240, 240));
    std::cerr << "shown " << shown().join("|").toStdString() << "\n";
}

TEST_F(Probe, ProductArrows)
{
    G().PICKED_NAME.clear();
    auto* m = ProductMasterWindow::open();
    activate(m);
    EXPECT_EQ(focusName(), "TXTCODE");
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTCODE");
    box("TXTHSN")->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "txtpr");
    box("TXT_MRP")->setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "TXTHSN");
    EXPECT_EQ(bg(box("TXTHSN")), QColor(192, 192, 255));
    // TXT_PD_TY has this colour without the cursor, so the colour alone does not tell which box is
    // focused.
    EXPECT_EQ(bg(box("TXT_PD_TY")), QColor(192, 192, 255));
    box("TXTAL_YN")->setFocus();
    type("y");
    // The letter itself moves the cursor on, with no Enter, and stays in lower case.
    EXPECT_EQ(focusName(), "TXTAUN");
    EXPECT_EQ(box("TXTAL_YN")->text(), "y");
    box("TXTALT_OP")->setFocus();
    key(Qt::Key_Up);
    EXPECT_EQ(focusName(), "TXTALT_OP");
    key(Qt::Key_Down);
    EXPECT_EQ(focusName(), "TXTALT_OP");
    box("TXTAL_YN")->setFocus();
    enter();
    // Enter on the switch goes to TXTBRAND, while typing y went to TXTAUN.
    EXPECT_EQ(focusName(), "TXTBRAND");
    box("txttx")->setFocus();
    type("18");
    key(Qt::Key_Tab);
    std::cerr << find<QLabel>("LBLCGSTP")->text().toStdString() << "|" << find<QLabel>("LBLIGSTP")->text().toStdString() << "\n";
    std::cerr << "shown " << shown().join("|").toStdString() << "\n";
}
