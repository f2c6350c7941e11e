/*
 * Checks that entering a filled box by focus selects its text, so typing replaces it, while a
 * mouse click does not.
 */
#include "ui/kit/select_on_entry.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

using namespace lekha::ui;

TEST(SelectOnEntry, AFilledBoxEnteredByKeyOrByTheProgramIsTypedOver)
{
    QWidget form;
    auto* before = new QLineEdit(&form);
    auto* paid = new QLineEdit(QStringLiteral("0.00"), &form);
    paid->move(0, 40);
    SelectOnEntry::install({paid});
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason}) {
        // The focus must leave first, or the second round would be no entry at all.
        before->setFocus();
        paid->setText(QStringLiteral("0.00"));
        paid->setFocus(reason);
        // Had the old text not been selected, its characters would remain beside the typed 1000.
        QTest::keyClicks(paid, QStringLiteral("1000"));
        EXPECT_EQ(paid->text(), "1000") << reason;
    }
    before->setFocus();
    QTest::mouseClick(paid, Qt::LeftButton, {}, QPoint(2, paid->height() / 2));
    EXPECT_FALSE(paid->hasSelectedText()) << "a click places the caret";
}
