// The PF returns window's two grids, a table over months chosen one after another from saved
// months: which employees' lines the statement grid lists, in code order, and whether the two
// grids show, enabled, or stand put away after a month with nothing to list.
#include "ui/editions/payroll/pf_returns_window.h"

#include "engine/db/data_folder.h"
#include "support/payroll_rows.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

// The rows differ from a paid one in one figure at a time, so a wrong list points to its rule: 5
// has pfr 0 and 6 has no work days, and neither is listed, while 3 is Temp/Casual and is. Employee
// 7 is saved before 3, so a list in saving order would read 7, 3 and fail.
struct PfGridsSweep : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        ASSERT_TRUE(db::payrollCompany(nullptr));
        test::establishment("3.67", "0.5");
        const test::Figures paid = {
            {"pfr", 1}, {"work_day", 26}, {"total", 10000}, {"grand_total", 12000}};
        // Takes a copy, so paid stays whole for the next row. The added figures go last and must
        // win over an earlier one of the same name: 5 ends with pfr 1, then pfr 0.
        auto with = [&](test::Figures f, test::Figures more) {
            f.insert(f.end(), more.begin(), more.end());
            return f;
        };
        test::savedPayRow(file, 7, "2024", "July", paid);
        test::savedPayRow(file, 3, "2024", "July", with(paid, {{"emp_type", "Temp/Casual"}}));
        test::savedPayRow(file, 5, "2024", "July", with(paid, {{"pfr", 0}}));
        test::savedPayRow(file, 6, "2024", "July", with(paid, {{"work_day", 0}}));
        test::savedPayRow(file, 8, "2023", "July", paid);
        test::savedPayRow(file, 9, "2024", "January", paid);
        // March has a row but nobody to list, August has no row; both must give the same message.
        test::savedPayRow(file, 4, "2024", "March", with(paid, {{"work_day", 0}}));
    }
};

}  // namespace

TEST_F(PfGridsSweep, EachMonthListsItsPaidEmployeesOrPutsTheGridsAway)
{
    // One window serves all the steps, so the last July proves that grids put away by August come
    // back. It has to be shown first, because isVisible() is false for a child of a hidden window.
    ui::PfReturnsWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* lines = w.controls().lines;
    auto* totals = w.controls().totals;
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(totals, nullptr);
    const struct {
        const char* year;
        const char* month;
        QStringList codes;  // column 0 of DataGrid1, top down
        bool shown;         // both grids shown and enabled
        QStringList said;
    } steps[] = {
        {"2024", "July", {"3", "7"}, true, {}},
        {"2024", "January", {"9"}, true, {}},
        {"2023", "July", {"8"}, true, {}},
        {"2024", "March", {}, false, {"No data found for this month "}},
        {"2024", "August", {}, false, {"No data found for this month "}},
        {"2024", "July", {"3", "7"}, true, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.year) + " " + s.month);
        messages->clear();
        w.controls().year->setText(QString::fromLatin1(s.year));
        w.controls().month->setCurrentText(QString::fromLatin1(s.month));
        w.chooseMonth();
        EXPECT_EQ(messages->texts(), s.said);
        for (QTableWidget* grid : {lines, totals}) {
            EXPECT_EQ(grid->isVisible(), s.shown) << grid->objectName().toStdString();
            EXPECT_EQ(grid->isEnabled(), s.shown) << grid->objectName().toStdString();
        }
        // Nothing is expected of the contents of grids that are put away.
        if (!s.shown)
            continue;
        QStringList codes;
        // A missing cell counts as an empty code, so it fails the comparison instead of crashing.
        for (int r = 0; r < lines->rowCount(); ++r)
            codes << (lines->item(r, 0) ? lines->item(r, 0)->text() : QString());
        EXPECT_EQ(codes, s.codes);
        EXPECT_EQ(totals->rowCount(), 1) << "one totals row";
    }
}
