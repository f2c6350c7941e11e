// The payroll windows' month lists, driven by keys: only an entry picked from the list chooses
// the month; a month's name typed into the list's text and left, or a window closed with the
// focus in the list, chooses nothing.
#include "ui/editions/payroll/form3a_window.h"
#include "ui/editions/payroll/pf_returns_window.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/editions/payroll/salary_sheet_window.h"

#include "engine/editions/payroll/month_store.h"
#include "engine/shell/administration.h"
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
    std::function<QWidget*()> make;
    // What choosing a month says on a file that holds no pay and no employee.
    const char* choiceSays;
    bool takesTyping;  // a list with a text of its own
};

const MonthWindow windows[] = {
    {"PF returns", [] { return new ui::PfReturnsWindow; }, "No data found for this month ", true},
    {"Form 3A", [] { return new ui::Form3aWindow; }, "No data found for this month ", true},
    {"monthly salary", [] { return new ui::SalaryMonthWindow; }, payroll::kMasterEmpty, false},
};

struct MonthListTest : ::testing::Test {
    test::TestDataFile file;
    ui::ScriptedMessagesScope messages;

    // The window shown and active, its year typed, the focus in its month list.
    QComboBox* opened(QWidget* w)
    {
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->findChild<QLineEdit*>("TXTYR")->setText("2024");
        auto* month = w->findChild<QComboBox*>("MCOMBO");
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
                    std::unique_ptr<QWidget> w(m.make());
                    QComboBox* month = opened(w.get());
                    QTest::keyClicks(QApplication::focusWidget(), typed);
                    QTest::keyClick(QApplication::focusWidget(), leave);
                    EXPECT_TRUE(said().isEmpty()) << typed << " left by " << leave;
                    EXPECT_EQ(month->count(), 12) << "typing adds nothing to the list";
                }
        }
        {
            // Down on the list picks its next entry.
            std::unique_ptr<QWidget> w(m.make());
            QComboBox* month = opened(w.get());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            EXPECT_EQ(said(), choice) << "by Down";
            EXPECT_EQ(month->currentText(), "January");
        }
        {
            std::unique_ptr<QWidget> w(m.make());
            QComboBox* month = opened(w.get());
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
        QWidget* w = m.make();
        opened(w);
        QTest::keyClicks(QApplication::focusWidget(), "April");
        messages->clear();
        delete w;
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
        std::function<QWidget*()> make;
        const char* list;
    };
    const Listing listings[] = {
        {"PF returns", [] { return new ui::PfReturnsWindow; }, "MCOMBO"},
        {"Form 3A", [] { return new ui::Form3aWindow; }, "MCOMBO"},
        {"monthly salary", [] { return new ui::SalaryMonthWindow; }, "MCOMBO"},
        {"salary sheet", [] { return new ui::SalarySheetWindow; }, "mcombo"},
    };
    auto entries = [](const QComboBox* month) {
        QStringList out;
        for (int i = 0; i < month->count(); ++i)
            out << month->itemText(i);
        return out;
    };
    ASSERT_TRUE(file.ok());
    file.exec("DELETE FROM MONTHD");
    file.exec("INSERT INTO MONTHD (month) VALUES ('April'), (NULL), ('January'), ('April'), ('March')");
    for (const Listing& l : listings) {
        messages->clear();
        std::unique_ptr<QWidget> w(l.make());
        auto* month = w->findChild<QComboBox*>(l.list);
        ASSERT_NE(month, nullptr) << l.name;
        EXPECT_EQ(entries(month), QStringList({"April", "January", "April", "March"})) << l.name;
        EXPECT_EQ(month->currentIndex(), -1) << l.name << ": none chosen";
        EXPECT_TRUE(messages->texts().isEmpty()) << l.name;
    }
    file.exec("DROP TABLE MONTHD");
    for (const Listing& l : listings) {
        messages->clear();
        std::unique_ptr<QWidget> w(l.make());
        EXPECT_EQ(w->findChild<QComboBox*>(l.list)->count(), 0) << l.name;
        ASSERT_EQ(messages->texts().size(), 1) << l.name;
        EXPECT_TRUE(messages->texts().first().startsWith(shell::kMonthsUnreadable))
            << l.name << ": " << messages->texts().first().toStdString();
    }
}

}  // namespace
