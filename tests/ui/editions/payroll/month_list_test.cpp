// The payroll windows' month lists, driven by keys: only an entry picked from the list chooses
// the month; a month's name typed into the list's text and left, or a window closed with the
// focus in the list, chooses nothing.
#include "ui/editions/payroll/form3a_window.h"
#include "ui/editions/payroll/pf_returns_window.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/editions/payroll/salary_sheet_window.h"

#include "engine/editions/payroll/month_store.h"
#include "engine/shell/administration.h"
#include "support/payroll_windows.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

using namespace lekha;

namespace {

struct MonthWindow {
    const char* name;
    test::MadeWindow (*make)();
    // What choosing a month says on a file that holds no pay and no employee.
    const char* choiceSays;
    bool takesTyping;  // a list with a text of its own
};

const MonthWindow windows[] = {
    {"PF returns", test::madeWindow<ui::PfReturnsWindow>, "No data found for this month ", true},
    {"Form 3A", test::madeWindow<ui::Form3aWindow>, "No data found for this month ", true},
    {"monthly salary", test::madeWindow<ui::SalaryMonthWindow>, payroll::kMasterEmpty, false},
};

struct MonthListTest : ::testing::Test {
    test::TestDataFile file;
    ui::ScriptedMessagesScope messages;

    // The window shown and active, its year typed, the focus in its month list.
    QComboBox* opened(const test::MadeWindow& made)
    {
        QWidget* w = made.window.get();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        made.year->setText("2024");
        QComboBox* month = made.month;
        month->setFocus(Qt::TabFocusReason);
        messages->clear();
        return month;
    }
    QStringList said() { return messages->texts(); }
};

TEST_F(MonthListTest, TypingAMonthChoosesNothingAndPickingAnEntryChoosesIt)
{
    for (const MonthWindow& m : windows) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(file.ok());
        const QStringList choice{QString::fromLatin1(m.choiceSays)};
        if (m.takesTyping) {
            // A month's whole name, its first letters, a text that is no month.
            for (const char* typed : {"April", "Apr", "Diwali"})
                for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
                    const test::MadeWindow w = m.make();
                    QComboBox* month = opened(w);
                    QTest::keyClicks(QApplication::focusWidget(), typed);
                    QTest::keyClick(QApplication::focusWidget(), leave);
                    EXPECT_TRUE(said().isEmpty()) << typed << " left by " << leave;
                    EXPECT_EQ(month->count(), 12) << "typing adds nothing to the list";
                }
        }
        {
            // Down on the list picks its next entry.
            const test::MadeWindow w = m.make();
            QComboBox* month = opened(w);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_EQ(said(), choice) << "by Down";
            EXPECT_EQ(month->currentText(), "January");
        }
        {
            const test::MadeWindow w = m.make();
            QComboBox* month = opened(w);
            month->showPopup();
            QAbstractItemView* list = month->view();
            list->setCurrentIndex(list->model()->index(3, 0));
            QTest::keyClick(list, Qt::Key_Return);
            EXPECT_EQ(said(), choice) << "picked from the list";
            EXPECT_EQ(month->currentText(), "April");
        }
    }
}

// The focus leaves the list as the window's controls go: nothing may run on a window that is
// being destroyed.
TEST_F(MonthListTest, AWindowClosedWithAMonthTypedInItsListChoosesNothing)
{
    for (const MonthWindow& m : windows) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(file.ok());
        test::MadeWindow w = m.make();
        opened(w);
        QTest::keyClicks(QApplication::focusWidget(), "April");
        messages->clear();
        w.window.reset();
        EXPECT_TRUE(said().isEmpty());
    }
}

// Every payroll window lists the months the file's month table holds, in its stored order, with
// none chosen; a row without a month adds nothing. A month table that cannot be read is told,
// and the list stays empty.
TEST_F(MonthListTest, EachWindowListsTheMonthTableInItsOwnOrderOrSaysItCannotBeRead)
{
    struct Listing {
        const char* name;
        test::MadeWindow (*make)();
    };
    const Listing listings[] = {
        {"PF returns", test::madeWindow<ui::PfReturnsWindow>},
        {"Form 3A", test::madeWindow<ui::Form3aWindow>},
        {"monthly salary", test::madeWindow<ui::SalaryMonthWindow>},
        {"salary sheet", test::madeWindow<ui::SalarySheetWindow>},
    };
    auto entries = [](const QComboBox* month) {
        QStringList out;
        for (int i = 0; i < month->count(); ++i)
            out << month->itemText(i);
        return out;
    };
    ASSERT_TRUE(file.ok());
    file.exec("DELETE FROM MONTHD");
    file.exec(
        "INSERT INTO MONTHD (month) VALUES ('April'), (NULL), ('January'), ('April'), ('March')");
    for (const Listing& l : listings) {
        messages->clear();
        const test::MadeWindow w = l.make();
        const QComboBox* month = w.month;
        EXPECT_EQ(entries(month), QStringList({"April", "January", "April", "March"})) << l.name;
        EXPECT_EQ(month->currentIndex(), -1) << l.name << ": none chosen";
        EXPECT_TRUE(messages->texts().isEmpty()) << l.name;
    }
    file.exec("DROP TABLE MONTHD");
    for (const Listing& l : listings) {
        messages->clear();
        const test::MadeWindow w = l.make();
        EXPECT_EQ(w.month->count(), 0) << l.name;
        ASSERT_EQ(messages->texts().size(), 1) << l.name;
        EXPECT_TRUE(messages->texts().first().startsWith(shell::kMonthsUnreadable))
            << l.name << ": " << messages->texts().first().toStdString();
    }
}

}  // namespace
