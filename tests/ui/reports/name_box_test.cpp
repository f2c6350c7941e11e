// The name box over the list windows (TXTNAME and its pick list wlist), window by window:
// whether the list stays after Enter in the box has listed the name, and which entry Down takes
// the list onto.
#include "engine/db/database.h"
#include "engine/registers/register_params.h"
#include "engine/shell/globals.h"
#include "support/register_hub.h"
#include "support/report_windows.h"
#include "ui/kit/pick_list.h"
#include "ui/shell/window_openers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace lekha;
using namespace lekha::test;

namespace {

struct NameBoxCase {
    const char* window;
    const char* callerForm;  // the tag the menu sets before the window opens
    bool listStays;          // after the box's second Enter has listed the first name
    bool downTakesSecond;    // Down takes the second entry, else the one after the match
};

}  // namespace

TEST(NameBoxes, EachListWindowsBoxKeepsOrHidesItsListAndStepsDownAsItsReportSays)
{
    ReportYear year;
    year.messages->setDefaultAnswer(false);
    G().USER_TYPE = QStringLiteral("SADM");
    for (const char* name : {"AMAR STORES", "BHARAT TRADERS", "CHETAN AGENCIES", "DEEPAK & CO"}) {
        year.file.exec(
            QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES (?, 'Sundry Debtors')")
                .arg(db::yt("ACCOUNT")),
            {QString::fromLatin1(name)});
        year.file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME) VALUES (?)").arg(db::yt("SCHEEM")),
                       {QString::fromLatin1(name)});
    }
    const NameBoxCase cases[] = {
        {"FRMSLLIST", "FRMSLLIST", false, false},               // its rebuild hides the list
        {"FRMRECLIST", "FRMRECLIST", false, false},             // so does the receipts'
        {"FRMRECLIST_DCNT", "CREDIT NOTE LIST", false, false},  // and the notes'
        {"FRMPAY_SALE", "", false, false},                      // its listing hides it too
        {"FRMPTIT", "", false, true},                           // Down: always the second
        {"FRMODLIST", "", true, false},  // Enter in the box neither shows nor hides it
        {"FRMWRLIST", "", true, false},
    };
    for (const NameBoxCase& c : cases) {
        SCOPED_TRACE(c.window);
        G().CALLER_FORM = QString::fromLatin1(c.callerForm);
        ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(c.window)));
        ui::ReportWindow* w = report(c.window);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("TXTNAME"));
        auto* list = w->findChild<ui::PickList*>(QStringLiteral("wlist"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(list, nullptr);
        box->setFocus();
        ASSERT_EQ(box->text(), "");
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(list->isVisible()) << "the first Enter opens the list";
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(list->isVisible(), c.listStays);

        // Typed letters that match an entry past the first two, then Down.
        w->grid()->setFocus();
        emptyNameBox(box);
        QTest::keyClicks(box, QStringLiteral("chetan"));
        const int matched = list->currentRow();
        ASSERT_GE(matched, 2);
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), list);
        EXPECT_EQ(list->currentRow(), c.downTakesSecond ? 1 : matched + 1);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
