// A new shop's first keys into the pick boxes of a data file the program made: a list with
// nothing in it does not open empty and swallow the keys, it says which master fills it, by the
// menu that opens that master. The windows are opened as the menu opens them.
#include "engine/base/session.h"
#include "engine/books/stock_report_options.h"
#include "engine/editions/school/course_fees.h"
#include "engine/entry/entry_lists.h"
#include "engine/masters/code_master.h"
#include "engine/masters/empty_lists.h"
#include "engine/shell/rights.h"
#include "engine/shell/startup.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/entry/one_box_window.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/windows.h"
#include "ui/masters/product_master_window.h"
#include "ui/reports/registers/item_windows.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

namespace lekha::test {
namespace {

// How the list would have opened: the first Enter on the empty box, typing into it (two
// letters, the second of which would show it again), or the window's own opening.
enum class Way { Enter, Typing, Opening };

struct EmptyList {
    const char* opens;  // the menu item, or a name for the way the window is reached
    std::function<void()> open;
    const char* window;
    const char* box;
    const char* list;
    const char* told;
    Way way;
    // The box and the keys that bring the box on show first, where it is hidden until then.
    const char* reachedFrom = nullptr;
    const char* reachingKeys = nullptr;
};

// The menu item run by the user its gate lets through (an administrator where none is set).
std::function<void()> menu(const char* item)
{
    return [item] {
        const std::optional<shell::Gate> gate = shell::menuGate(QString::fromLatin1(item));
        test::session().USER_TYPE =
            gate ? gate->requiredType : QString::fromLatin1(shell::kSuperAdmin);
        EXPECT_EQ(ui::runCommand(QString::fromLatin1(item)), ui::CommandResult::Opened) << item;
    };
}

std::vector<EmptyList> emptyLists()
{
    const char* const noProducts = entry::kNoProducts;
    struct Box {
        const char* item;
        const char* window;
        const char* box;
        const char* list;
        const char* told;
    };
    const Box typedInto[] = {
        {"PDA", "FRMSC", "TXTUN", "ULIST", masters::kNoUnits},
        {"PDA", "FRMSC", "TXTBRAND", "BLIST", masters::kNoBrandNames},
        {"PDA", "FRMSC", "TXTGROUP", "GLIST", masters::kNoProductGroups},
        {"ACADA", "FRMACN", "TXTAD3", "LIST2", masters::kNoDistricts},
        {"ACADA", "FRMACN", "TXT_P_GROUP", "GLIST", masters::kNoProductGroups},
        {"ACLISTA", "FRMACLISTN", "TXTAD3", "LIST2", masters::kNoDistricts},
        {"ACLISTA", "FRMACLISTN", "TXT_P_GROUP", "GLIST", masters::kNoProductGroups},
        {"EXAD", "FRMWTM", "TXT_STATE", "ST_LIST", masters::kNoStates},
        {"BLAD", "FRMNKOTO", "txtclp", "List2", masters::kNoSaleTypes},
        {"PUADD", "FRMPUR2", "txtclp", "List2", masters::kNoSaleTypes},
        {"SRADD", "FRMSRR2", "txtclp", "List2", masters::kNoSaleTypes},
        {"PRADD", "FRMPRR2", "txtclp", "List2", masters::kNoSaleTypes},
        {"SLAD", "FRMNKOT", "TXTNAME", "wlist", entry::kNoStaff},
        {"USTUD", "FRMAC", "txtclp", "LIST2", school::kNoCourses},
        {"USTUD", "FRMAC", "txtccateg", "LIST3", school::kNoCasteCategories},
        {"USTUD", "FRMAC", "txtfcateg", "LIST4", school::kNoFeeCategories},
        {"URES", "FRMRESULT", "TXTCLA", "LISTCLA", school::kNoCourses},
        {"URES", "FRMRESULT", "txtclp", "LISTCLP", school::kNoCourses},
        {"UFEED", "FRMNM", "TXTNAME", "wlist", school::kNoCourses},
    };
    std::vector<EmptyList> cases;
    for (const Box& b : typedInto)
        for (const Way way : {Way::Enter, Way::Typing})
            cases.push_back({b.item, menu(b.item), b.window, b.box, b.list, b.told, way});
    // The GST report's item box, whose hub opens without a word about it.
    for (const Way way : {Way::Enter, Way::Typing})
        cases.push_back({ui::kGstReportItem, menu(ui::kGstReportItem), "frmreg", "ITNAME", "ITLIST",
                         noProducts, way});
    // The alternate unit, once the switch before it says Y.
    for (const Way way : {Way::Enter, Way::Typing})
        cases.push_back({"PDA", menu("PDA"), "FRMSC", "TXTAUN", "AULIST", masters::kNoUnits, way,
                         "TXTAL_YN", "Y"});
    cases.push_back({"CNFG", menu("CNFG"), "FRM_CONFO", "TXTCLP_S", "LIST2", masters::kNoSaleTypes,
                     Way::Enter});
    cases.push_back({"CNFG", menu("CNFG"), "FRM_CONFO", "TXTCLP_P", "LIST2_P",
                     masters::kNoSaleTypes, Way::Typing});
    // The product list of a party's items, opened over the GST report's hub.
    const auto partyItems = [] {
        menu(ui::kGstReportItem)();
        ui::openPartyItemSale();
    };
    for (const Way way : {Way::Enter, Way::Typing})
        cases.push_back(
            {"party item sale", partyItems, "FRMPTIT", "TXTNAME", "wlist", noProducts, way});
    // Lists the window shows as it opens.
    cases.push_back(
        {"PMFI", menu("PMFI"), "FRMAC_SEARC", "TXTNAME", "wlist", noProducts, Way::Opening});
    const std::pair<dialogs::StockScope, const char*> scopes[] = {
        {dialogs::StockScope::Group, masters::kNoProductGroups},
        {dialogs::StockScope::Brand, masters::kNoBrandNames},
        {dialogs::StockScope::Product, noProducts},
    };
    for (const auto& [scope, told] : scopes)
        cases.push_back({"stock report options",
                         [scope = scope] { ui::StockReportOptionsWindow::open(scope); }, "FRMST_RP",
                         "TXTNAME", "wlist", told, Way::Opening});
    return cases;
}

class EmptyPickLists : public ::testing::TestWithParam<EmptyList> {
protected:
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    EmptyPickLists()
    {
        EXPECT_TRUE(file.ok()) << file.error().toStdString();
        QSqlDatabase db = file.db();
        EXPECT_TRUE(shell::runStartUp(db).ok());
    }
    ~EmptyPickLists() override
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QWidget* shown(const char* name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name) && top->isVisible())
            return top;
    return nullptr;
}

TEST_P(EmptyPickLists, SaysWhichMasterFillsItInsteadOfOpeningEmpty)
{
    const EmptyList& c = GetParam();
    messages->clear();
    c.open();
    if (c.way != Way::Opening) {
        EXPECT_TRUE(messages->texts().isEmpty()) << "nothing said before the box is used";
    }
    QWidget* w = shown(c.window);
    ASSERT_NE(w, nullptr) << c.window;
    waitActive(w);
    auto* box = w->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    auto* list = w->findChild<QAbstractItemView*>(QString::fromLatin1(c.list));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
    if (c.reachedFrom) {
        w->findChild<QLineEdit*>(QString::fromLatin1(c.reachedFrom))->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.reachingKeys));
        ASSERT_TRUE(box->isVisible());
    }
    if (c.way != Way::Opening) {
        box->setFocus();
        messages->clear();  // what reaching the box says, the window's own checks of its others
        if (c.way == Way::Enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClicks(box, QStringLiteral("ab"));
    }
    EXPECT_EQ(messages->texts(), QStringList{QString::fromLatin1(c.told)});
    EXPECT_FALSE(list->isVisible()) << "no empty list stands over the window";
}

std::string caseName(const ::testing::TestParamInfo<EmptyList>& info)
{
    const char* ways[] = {"Enter", "Typing", "Opening"};
    std::string name = std::string(info.param.opens) + "_" + info.param.box + "_" +
                       ways[int(info.param.way)] + "_" + std::to_string(info.index);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(NewDataFile, EmptyPickLists, ::testing::ValuesIn(emptyLists()), caseName);

// Each text names the menu path that opens the master filling its list, word for word as the
// main menu shows it.
TEST(EmptyPickListTexts, EachNamesTheMenuThatOpensItsMaster)
{
    const std::pair<const char*, const char*> texts[] = {
        {masters::kNoUnits, "frmuna"},         {masters::kNoBrandNames, "FRMFC"},
        {masters::kNoProductGroups, "FRMFNA"}, {masters::kNoDistricts, "FRMWTM"},
        {masters::kNoStates, "FRMWR"},         {masters::kNoSaleTypes, "FRMCC"},
        {entry::kNoProducts, "FRMSC"},         {entry::kNoStaff, "FRMWTM"},
        {entry::kNoSundries, "FRMSUBA"},       {school::kNoCourses, "FRMCLA"},
        {school::kNoCasteCategories, "FRMCC"}, {school::kNoFeeCategories, "FRMFC"},
    };
    const QString from = QStringLiteral(" IS MADE YET: ADD ONE FROM ");
    for (const auto& [text, master] : texts) {
        SCOPED_TRACE(text);
        const QString t = QString::fromLatin1(text);
        ASSERT_TRUE(t.startsWith(QLatin1String("NO ")) && t.contains(from));
        const QStringList path = t.mid(t.indexOf(from) + from.size()).split(QStringLiteral(" > "));
        ASSERT_EQ(path.size(), 3);
        const char* parent = nullptr;
        const ui::MenuEntry* found = nullptr;
        for (const QString& caption : path) {
            found = nullptr;
            for (const ui::MenuEntry& e : ui::menuTree())
                if (!e.hidden &&
                    QByteArray(e.parent ? e.parent : "") == QByteArray(parent ? parent : "") &&
                    QString::fromLatin1(e.caption) == caption)
                    found = &e;
            ASSERT_NE(found, nullptr) << caption.toStdString();
            parent = found->name;
        }
        EXPECT_FALSE(found->isMenu);
        EXPECT_EQ(QString::fromLatin1(found->window), QString::fromLatin1(master));
    }
}

// A pick box and its list, as the window hands them out.
struct Pick {
    QLineEdit* box;
    QAbstractItemView* list;
};
using Reach = std::function<Pick(QWidget*)>;

Pick productUnit(QWidget* w)
{
    const auto c = dynamic_cast<ui::ProductMasterWindow&>(*w).controls();
    return {&c.unit, c.units.list()};
}

Pick productBrand(QWidget* w)
{
    const auto c = dynamic_cast<ui::ProductMasterWindow&>(*w).controls();
    return {&c.brand, c.brands.list()};
}

Pick saleType(QWidget* w)
{
    const auto c = dynamic_cast<ui::SaleWindow&>(*w).controls();
    return {c.type, c.types};
}

Pick purchaseType(QWidget* w)
{
    const auto c = dynamic_cast<ui::OneBoxWindow&>(*w).controls();
    return {c.type, c.types};
}

Pick purchasePayMode(QWidget* w)
{
    const auto c = dynamic_cast<ui::OneBoxWindow&>(*w).controls();
    return {c.payMode, c.payModes};
}

// A new data file and the window the menu item opens on it, active.
struct OpenedOnNewFile {
    TestDataFile file;
    QWidget* window = nullptr;

    explicit OpenedOnNewFile(const char* item, const char* name)
    {
        EXPECT_TRUE(file.ok());
        QSqlDatabase db = file.db();
        EXPECT_TRUE(shell::runStartUp(db).ok());
        menu(item)();
        window = shown(name);
        if (window)
            waitActive(window);
    }
    ~OpenedOnNewFile()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        shell::pickListOpen() = false;
    }
};

// The first Enter's mark already up (another window's name box put up the one the product
// master's main unit shares; the purchase's payment mode box, the one its type box shares): the
// Enter that would take a name from the empty list says which master fills it all the same.
TEST(EmptyPickListMarkUp, TheEnterThatTakesANameSaysWhichMasterFillsTheEmptyList)
{
    struct Box {
        const char* item;
        const char* window;
        Reach pick;
        Reach markedBy;  // the box whose Enter puts the shared mark up; none: another window
        const char* told;
    };
    const Box boxes[] = {
        {"PDA", "FRMSC", productUnit, nullptr, masters::kNoUnits},
        {"PUADD", "FRMPUR2", purchaseType, purchasePayMode, masters::kNoSaleTypes},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.window);
        ui::ScriptedMessagesScope messages;
        OpenedOnNewFile opened(b.item, b.window);
        ASSERT_NE(opened.window, nullptr);
        if (b.markedBy) {
            QLineEdit* marking = b.markedBy(opened.window).box;
            marking->setFocus();
            QTest::keyClick(marking, Qt::Key_Return);
        } else {
            shell::pickListOpen() = true;
        }
        QLineEdit* box = b.pick(opened.window).box;
        box->setFocus();
        messages->clear();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(messages->texts(), QStringList{QString::fromLatin1(b.told)});
    }
}

// A master made while a window that lists it stands open (by another window, another counter)
// is listed at the list's next opening: the box that said its master was empty finds it by its
// first letter, with no word more. The product master's unit and brand boxes, and the type box
// of the sale and the purchase.
TEST(MasterMadeMeanwhile, IsListedAtTheListsNextOpening)
{
    struct Box {
        const char* item;
        const char* window;
        Reach pick;
        masters::CodeMaster master;
        const char* made;
        const char* told;
    };
    const Box boxes[] = {
        {"PDA", "FRMSC", productUnit, masters::CodeMaster::Unit, "BOX", masters::kNoUnits},
        {"PDA", "FRMSC", productBrand, masters::CodeMaster::BrandName, "BATA",
         masters::kNoBrandNames},
        {"BLAD", "FRMNKOTO", saleType, masters::CodeMaster::SaleType, "BULK SALE",
         masters::kNoSaleTypes},
        {"PUADD", "FRMPUR2", purchaseType, masters::CodeMaster::SaleType, "BULK PURCHASE",
         masters::kNoSaleTypes},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(std::string(b.window) + " " + b.made);
        ui::ScriptedMessagesScope messages;
        OpenedOnNewFile opened(b.item, b.window);
        ASSERT_NE(opened.window, nullptr);
        const Pick pick = b.pick(opened.window);
        pick.box->setFocus();
        QTest::keyClicks(pick.box, QStringLiteral("b"));
        ASSERT_EQ(messages->texts(), QStringList{QString::fromLatin1(b.told)});
        masters::CodeEntry made;
        made.code = QStringLiteral("1");
        made.name = QString::fromLatin1(b.made);
        ASSERT_EQ(masters::save(test::workingBooks(), b.master, made).outcome,
                  masters::Outcome::Done);
        messages->clear();
        pick.box->setFocus();
        QTest::keyClicks(pick.box, QStringLiteral("b"));
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        EXPECT_TRUE(pick.list->isVisible());
        EXPECT_EQ(pick.list->currentIndex().data().toString(), QString::fromLatin1(b.made));
    }
}

}  // namespace
}  // namespace lekha::test
