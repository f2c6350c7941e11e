// The stock report options as each scope of the stock status chooser opens them, and after Esc
// answered No with the name list shown: each control's text, shown or hidden, and the focus.
#include "engine/books/stock_report_options.h"
#include "support/control_states.h"
#include "support/made_masters.h"
#include "support/tab_walk.h"
#include "support/typed_controls.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"

#include <QTest>

namespace lekha::test {
namespace {

using dialogs::StockScope;

class StockOptionsStateSweep : public MasterWindowTest {
protected:
    ui::StockReportOptionsWindow::Controls controls() const
    {
        return controlsOf<ui::StockReportOptionsWindow>(window);
    }
    StockOptionsStateSweep()
    {
        // A brand and a product beside the fixture's groups: every scope's list has names.
        addCodes(masters::CodeMaster::BrandName, {QStringLiteral("Cello")});
        addProduct(madeProduct(QStringLiteral("1"), QStringLiteral("Gel Pen")));
    }

    void openOn(StockScope scope)
    {
        ui::StockReportOptionsWindow::open(scope);
        auto* w = ui::Windows::find<ui::StockReportOptionsWindow>();
        ASSERT_NE(w, nullptr);
        activate(w);
        QApplication::processEvents();
    }
};

TEST_F(StockOptionsStateSweep, EachScopeOpensTheOptionsAfreshUnderItsOwnLabel)
{
    const struct {
        StockScope scope;
        const char* label;  // nullptr: the label and the name box hidden
        const char* focus;
    } scopes[] = {
        {StockScope::AllItems, nullptr, "TXT_ST_ZERO"},
        {StockScope::Group, "Specify the Group Name ", "TXTNAME"},
        {StockScope::Brand, "Specify the Brand Name ", "TXTNAME"},
        {StockScope::Product, "Specify the Item Name ", "TXTNAME"},
    };
    for (const auto& s : scopes) {
        const std::string scope = dialogs::stockScopeText(s.scope).toStdString();
        SCOPED_TRACE(scope);
        openOn(s.scope);
        const int named = s.label ? kShown : kHidden;
        expectShows(window, scope.c_str(),
                    {{"LBLHD1", s.label, kOn, named},
                     {"TXTNAME", "", kOn, named},
                     // The filled name list is shown with the name box.
                     {"wlist", nullptr, kOn, named},
                     {"TXT_ST_ZERO", "N"},
                     {"TXT_ST_N", "N"},
                     {"TXTUN", "MAIN UNIT"},
                     {"ULIST", nullptr, kOn, kHidden},
                     {"TXTSTV", "N"},
                     {"txt_pd_ty", "Y"},
                     {"Command1", "OK"},
                     {"Command2", "UPDATE STOCK ITEM ONLY"}});
        EXPECT_EQ(focusName().toStdString(), s.focus);
        closeWindows();
    }
    messages->clear();
}

// Esc with the name list shown hides the list and asks; No keeps the window and every answer,
// and the Esc then counts in the name box as a character no name holds: the typed text kept
// and the list shown again.
TEST_F(StockOptionsStateSweep, EscAnsweredNoHidesTheListAndKeepsTheAnswers)
{
    openOn(StockScope::Group);
    controls().value.setText("Y");
    controls().name.setFocus();
    type("ri");
    ASSERT_TRUE(controls().names.list()->isVisible());
    messages->answer(false);
    key(Qt::Key_Escape);
    QApplication::processEvents();
    expectShows(window, "Esc answered No",
                {{"LBLHD1", "Specify the Group Name "},
                 {"TXTNAME", "ri"},
                 {"wlist", nullptr, kOn, kShown},
                 {"TXT_ST_ZERO", "N"},
                 {"TXTUN", "MAIN UNIT"},
                 {"TXTSTV", "Y"},
                 {"txt_pd_ty", "Y"}});
    EXPECT_EQ(focusName(), "TXTNAME");
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(messages->entries().size(), 1u);
    EXPECT_EQ(messages->entries()[0].text, "DO WANT TO QUIT ");
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
