// The FORM 3A window's two grids, a table over months chosen one after another from saved
// months: the statement grid's lines in code order, the one totals line, whether both grids
// show, enabled, and where the focus stands.
#include "ui/editions/payroll/form3a_window.h"

#include "support/payroll_rows.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace lekha;
using lekha::test::TestDataFile;

namespace {

struct Form3aGridsSweep : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        for (int code : {10, 2})
            test::savedPayRow(file, code, "2024", "July",
                              {{"EMP_NAME", QStringLiteral("P%1").arg(code)},
                               {"EMP_TYPE", "Permanent"},
                               {"current_basic", 1000 * code}});
        test::savedPayRow(file, 3, "2024", "July",
                          {{"EMP_NAME", "Casual Worker"}, {"EMP_TYPE", "Temp/Casual"}});
        test::savedPayRow(file, 3, "2024", "August",
                          {{"EMP_NAME", "Casual Worker"}, {"EMP_TYPE", "Temp/Casual"}});
        test::savedPayRow(file, 4, "2024", "May", {{"EMP_NAME", "P4"}, {"EMP_TYPE", "Permanent"}});
    }
};

}  // namespace

TEST_F(Form3aGridsSweep, EachMonthShowsOnlyItsPermanentStaffOrPutsTheGridsAway)
{
    ui::Form3aWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* lines = w.controls().rows;
    auto* totals = w.controls().totals;
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(totals, nullptr);
    const struct {
        const char* month;
        QStringList codes;  // the statement grid's first column, top down
        bool shown;         // both grids shown and enabled, the statement grid focused
        QStringList said;
    } steps[] = {
        {"July", {"2", "10"}, true, {}},
        {"July", {"2", "10"}, true, {}},
        {"May", {"4"}, true, {}},
        // Casual staff only: the month passes, with no line and one empty totals line.
        {"August", {}, true, {}},
        {"July", {"2", "10"}, true, {}},
        {"March", {}, false, {"No data found for this month "}},
    };
    w.controls().year->setText("2024");
    for (const auto& s : steps) {
        SCOPED_TRACE(s.month);
        messages->clear();
        w.controls().month->setCurrentText(QString::fromLatin1(s.month));
        w.chooseMonth();
        QApplication::processEvents();
        EXPECT_EQ(messages->texts(), s.said);
        for (QTableWidget* grid : {lines, totals}) {
            EXPECT_EQ(grid->isVisible(), s.shown) << grid->objectName().toStdString();
            EXPECT_EQ(grid->isEnabled(), s.shown) << grid->objectName().toStdString();
        }
        if (!s.shown)
            continue;
        EXPECT_EQ(QApplication::focusWidget(), lines) << "the statement grid has the focus";
        QStringList codes;
        for (int r = 0; r < lines->rowCount(); ++r)
            codes << (lines->item(r, 0) ? lines->item(r, 0)->text() : QString());
        EXPECT_EQ(codes, s.codes);
        EXPECT_EQ(totals->rowCount(), 1) << "one totals line";
        if (s.codes.isEmpty()) {
            for (int c = 0; c < totals->columnCount(); ++c)
                EXPECT_EQ(totals->item(0, c) ? totals->item(0, c)->text() : QString(), "")
                    << "totals column " << c;
        }
    }
}
