// The pick lists of the entry windows' header and payment boxes once their box is left: by the
// Enter that takes an entry, by Tab, or by a click on the date box. A list left behind stands
// over the fields and the item grid below it for the whole bill, so it goes with its box, unless
// its window keeps it showing until an entry is taken (the sales return's and the stock-out's
// type lists, and the party lists, which only a pick or the item grid puts away).
#include "engine/entry/edit_mode.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/order_window.h"
#include "ui/vouchers/voucher_window.h"

#include <functional>
#include <string>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

enum class Out { Enter, Tab, Click };

struct LeftList {
    std::string window;
    std::function<QWidget*()> open;
    const char* box;
    const char* list;
    const char* typed;  // shows the list on a name, which Enter then takes
    bool kept;          // the list keeps showing when its box is left by Tab or a click
};

std::vector<LeftList> leftLists()
{
    std::vector<LeftList> lists;
    for (const EntryWindow& w : kEntryWindows) {
        const std::string name = w.window;
        lists.push_back(
            {name, w.open, "txtclp", "List2", "s", name == "sales return" || name == "stock out"});
        if (name != "sale")
            lists.push_back({name, w.open, "TXTPAYMOD", "tlist", "c", false});
    }
    lists.push_back(
        {"purchase", [] { return openEntryWindow("purchase"); }, "TXTNAME", "wlist", "rav", true});
    const auto order = [] { return ui::OrderWindow::open(entry::kOrderKind); };
    lists.push_back({"order", order, "TXT_CU_NAME", "List2", "rav", false});
    lists.push_back({"order", order, "TXTNAME", "wlist", "m", true});
    for (const auto& [mode, name] :
         {std::pair{&entry::kPurchaseEdit, "purchase edit"},
          std::pair{&entry::kSalesReturnEdit, "sales return edit"},
          std::pair{&entry::kPurchaseReturnEdit, "purchase return edit"}})
        lists.push_back({name, [mode = mode] { return ui::BillEditWindow::open(*mode); },
                         "TXTPAYMOD", "tlist", "c", false});
    for (const VoucherKindId kind : {VoucherKindId::Receipt, VoucherKindId::DebitNote}) {
        const auto voucher = [kind] { return ui::VoucherWindow::open(kind); };
        const std::string name = "voucher " + std::to_string(int(kind));
        lists.push_back({name, voucher, "TXTPAYMOD", "tlist", "c", false});
        lists.push_back({name, voucher, "TXTNAME", "wlist", "rav", true});
    }
    return lists;
}

class ListLeft : public EntryWindowTest {
protected:
    ListLeft()
    {
        QSqlDatabase db = file.db();
        EXPECT_TRUE(shell::runStartUp(db).ok());  // the settings a new data file holds
        addCodes(masters::CodeMaster::SaleType, {QStringLiteral("SGST"), QStringLiteral("IGST")});
        addAccount(QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"));
    }
};

TEST_F(ListLeft, AListGoesWithItsBoxUnlessItsWindowKeepsIt)
{
    for (const LeftList& l : leftLists()) {
        for (const Out out : {Out::Enter, Out::Tab, Out::Click}) {
            const char* ways[] = {"Enter", "Tab", "a click"};
            SCOPED_TRACE(l.window + " " + l.box + " left by " + ways[int(out)]);
            activate(l.open());
            box(l.box)->setFocus();
            keys(QString::fromLatin1(l.typed));
            ASSERT_TRUE(list(l.list)->isVisible());
            switch (out) {
                case Out::Enter:
                    enter();
                    break;
                case Out::Tab:
                    key(Qt::Key_Tab);
                    break;
                case Out::Click:
                    QTest::mouseClick(box("txtdt"), Qt::LeftButton);
                    break;
            }
            EXPECT_NE(focus(), box(l.box)) << "the box was left";
            EXPECT_NE(focus(), list(l.list));
            EXPECT_EQ(list(l.list)->isVisible(), l.kept && out != Out::Enter);
            messages->clear();
            ui::Windows::closeAll();
        }
    }
}

}  // namespace
}  // namespace lekha::test
