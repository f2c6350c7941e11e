/*
 * Checks that Enter in a date box moves on only for a real date inside the period the window
 * gives, and otherwise tells why and keeps the focus. PeriodForm holds the period in two fields
 * that its callback reads, and each test types a date, presses Return and looks at the messages
 * and the focus.
 */
#include "ui/kit/period_date_check.h"

#include "ui/kit/date_box.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace lekha::ui;

namespace {

// A date box checked against a period the form holds, and the control after it.
struct PeriodForm : QWidget {
    QDate from{2025, 4, 1};
    QDate to{2026, 3, 31};
    DateBox* date = new DateBox(this);
    QLineEdit* next = new QLineEdit(this);
    PeriodForm()
    {
        next->move(0, 40);
        // The callback returns the fields as they stand at the call, so changing them on the form
        // is enough to change the period.
        PeriodDateCheck::install(date, next, [this] { return std::pair(from, to); });
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        date->setFocus();
    }
};

}  // namespace

TEST(PeriodDateCheck, EnterTakesOnlyADateOfThePeriodTheWindowGives)
{
    struct Case {
        const char* typed;
        const char* told;  // nullptr: the focus moves on
    };
    // One date inside the period, one a day past its end of 31/03/2026, and one that no calendar
    // has.
    const Case cases[] = {
        {"15/05/2025", nullptr},
        {"01/04/2026", "DATE MUST BE01/04/2025 AND 31/03/2026"},
        {"31/02/2026", "DATE IS NOT VALIED"},
    };
    for (const Case& c : cases) {
        PeriodForm form;
        ScriptedMessagesScope messages;
        form.date->setDateText(QString::fromLatin1(c.typed));
        QTest::keyClick(form.date, Qt::Key_Return);
        if (c.told) {
            EXPECT_EQ(messages->texts(), QStringList{QString::fromLatin1(c.told)}) << c.typed;
            EXPECT_TRUE(form.date->hasFocus()) << c.typed;
        } else {
            EXPECT_TRUE(messages->texts().isEmpty()) << c.typed;
            EXPECT_TRUE(form.next->hasFocus()) << c.typed;
        }
    }
}

TEST(PeriodDateCheck, APeriodChangedAfterwardsIsTheOneChecked)
{
    PeriodForm form;
    ScriptedMessagesScope messages;
    // 15/05/2026 lies beyond the period the form started with, so it passes only if the new one is
    // read.
    form.from = QDate(2026, 4, 1);
    form.to = QDate(2027, 3, 31);
    form.date->setDateText(QStringLiteral("15/05/2026"));
    QTest::keyClick(form.date, Qt::Key_Return);
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_TRUE(form.next->hasFocus());
}
