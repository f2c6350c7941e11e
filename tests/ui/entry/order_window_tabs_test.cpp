// The order windows' Tab order: each shown control, left by one Tab, hands the focus to the next
// one of the window's design, the hidden ones passed over, the last back to the number box.
#include "ui/entry/order_window.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

using ui::OrderWindow;

class OrderWindowTabs : public MasterWindowTest {
public:
    using MasterWindowTest::find;
    using MasterWindowTest::focusName;
    using MasterWindowTest::key;
};

struct Tab {
    const char* from;
    const char* to;
};

// Each window's Tab from every shown control; the date box goes on to the customer's name as it
// is left, whatever the order.
void tabsFrom(OrderWindowTabs& t, std::initializer_list<Tab> rows)
{
    for (const Tab& r : rows) {
        QWidget* from = t.find<QWidget>(r.from);
        ASSERT_NE(from, nullptr) << r.from;
        from->setFocus();
        ASSERT_EQ(t.focusName(), QString::fromLatin1(r.from));
        t.key(Qt::Key_Tab);
        EXPECT_EQ(t.focusName(), QString::fromLatin1(r.to)) << "Tab from " << r.from;
    }
}

TEST_F(OrderWindowTabs, TheOrderWindowTabsFromEachShownControlToTheNextOfItsDesign)
{
    activate(OrderWindow::open());
    tabsFrom(*this, {{"txtkot", "txtdt"},
                     {"txtdt", "TXT_CU_NAME"},
                     {"TXTNAME", "MF3"},
                     {"MF3", "TXTAD1"},
                     {"TXTAD1", "TXT_CU_NAME"},
                     {"TXT_CU_NAME", "TXT_MOB"},
                     {"TXT_MOB", "TXTDUE_AMT"},
                     {"TXTDUE_AMT", "TXTDRCR"},
                     {"TXTDRCR", "MF2"},
                     {"MF2", "Txtad3"},
                     {"Txtad3", "TXtad2"},
                     {"TXtad2", "TXT_MSG"},
                     {"TXT_MSG", "SEND"},
                     {"SEND", "cmd_clear"},
                     {"cmd_clear", "txtkot"}});
}

TEST_F(OrderWindowTabs, TheOrderCancelWindowTabsInItsOwnOrder)
{
    activate(OrderWindow::openCancel());
    tabsFrom(*this, {{"txtkot", "txtdt"},
                     {"cmd_clear", "SEND"},
                     {"SEND", "TXT_MSG"},
                     {"TXT_MSG", "TXtad2"},
                     {"TXtad2", "Txtad3"},
                     {"Txtad3", "TXTDRCR"},
                     {"TXTDRCR", "TXTDUE_AMT"},
                     {"TXTDUE_AMT", "TXT_MOB"},
                     {"TXT_MOB", "TXT_CU_NAME"},
                     {"TXT_CU_NAME", "TXTAD1"},
                     {"TXTAD1", "TXTNAME"},
                     {"TXTNAME", "MF3"},
                     {"MF3", "MF2"},
                     {"MF2", "txtkot"}});
}

}  // namespace
}  // namespace lekha::test
