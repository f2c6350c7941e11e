// The name box over the list windows (TXTNAME and its pick list wlist), window by window:
// whether the list stays after Enter in the box has listed the name, and which entry Down takes
// the list onto.
#include "engine/db/database.h"
#include "engine/registers/register_params.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/register_hub.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/window_openers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace lekha;
using namespace lekha::test;
using dialogs::ReportCaller;

namespace {

struct NameBoxCase {
    const char* window;
    std::optional<dialogs::ReportCaller> report;  // the report the menu hands the window
    bool listStays;        // after the box's second Enter has listed the first name
    bool downTakesSecond;  // Down takes the second entry, else the one after the match
};

}  // namespace

TEST(NameBoxes, EachListWindowsBoxKeepsOrHidesItsListAndStepsDownAsItsReportSays)
{
    ReportYear year;
    year.messages->setDefaultAnswer(false);
    test::session().USER_TYPE = QStringLiteral("SADM");
    for (const char* name : {"AMAR STORES", "BHARAT TRADERS", "CHETAN AGENCIES", "DEEPAK & CO"}) {
        addAccount(year.file, QString::fromLatin1(name), 0, 0, QStringLiteral("Sundry Debtors"));
        addProduct(madeProduct(QString::fromLatin1(name).left(3), QString::fromLatin1(name)));
    }
    const NameBoxCase cases[] = {
        {"FRMSLLIST", ReportCaller::SaleList, false, false},      // its rebuild hides the list
        {"FRMRECLIST", ReportCaller::ReceiptList, false, false},  // so does the receipts'
        {"FRMRECLIST_DCNT", ReportCaller::CreditNoteList, false, false},  // and the notes'
        {"FRMPAY_SALE", std::nullopt, false, false},  // its listing hides it too
        {"FRMPTIT", std::nullopt, false, true},       // Down: always the second
        {"FRMODLIST", std::nullopt, true, false},     // Enter in the box neither shows nor hides it
        {"FRMWRLIST", std::nullopt, true, false},
    };
    for (const NameBoxCase& c : cases) {
        SCOPED_TRACE(c.window);
        ui::Opening opening;
        opening.report = c.report;
        ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(c.window), opening));
        ui::ReportWindow* w = report(c.window);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QLineEdit* box = w->controls().nameBox;
        ui::PickList* list = w->controls().names;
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

// With leading blanks typed, a refused character and Backspace cut the text to its length
// without leading and trailing blanks, less one: more than one character goes.
TEST(NameBoxes, EachListWindowsBoxCutsLeadingBlankTextByItsTrimmedLength)
{
    ReportYear year;
    year.messages->setDefaultAnswer(false);
    test::session().USER_TYPE = QStringLiteral("SADM");
    for (const char* name : {"AMAR STORES", "BHARAT TRADERS"}) {
        addAccount(year.file, QString::fromLatin1(name), 0, 0, QStringLiteral("Sundry Debtors"));
        addProduct(madeProduct(QString::fromLatin1(name).left(3), QString::fromLatin1(name)));
    }
    const struct {
        const char* window;
        std::optional<dialogs::ReportCaller> report;
    } windows[] = {
        {"FRMSLLIST", ReportCaller::SaleList},
        {"FRMRECLIST", ReportCaller::ReceiptList},
        {"FRMRECLIST_DCNT", ReportCaller::CreditNoteList},
        {"FRMPAY_SALE", std::nullopt},
        {"FRMPTIT", std::nullopt},
        {"FRMODLIST", std::nullopt},
        {"FRMWRLIST", std::nullopt},
    };
    const struct {
        const char* typed;
        bool backspace;  // then Backspace, else the refused "x"
        const char* kept;
    } keys[] = {
        {" st", false, " s"},  // " stx": three characters without blanks, two kept
        {" st", true, " "},    // "st": one kept, the leading blank
        {" s", true, ""},      // one character only: nothing
        {"st", false, "st"},   // without leading blanks just the refused character goes
        {"st", true, "s"},
    };
    for (const auto& win : windows) {
        SCOPED_TRACE(win.window);
        ui::Opening opening;
        opening.report = win.report;
        ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(win.window), opening));
        ui::ReportWindow* w = report(win.window);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QLineEdit* box = w->controls().nameBox;
        ASSERT_NE(box, nullptr);
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string("[") + k.typed + (k.backspace ? "] Backspace" : "] x"));
            emptyNameBox(box);
            QTest::keyClicks(box, QString::fromLatin1(k.typed));
            ASSERT_EQ(box->text(), QString::fromLatin1(k.typed));
            QTest::keyClick(box, k.backspace ? Qt::Key_Backspace : Qt::Key_X);
            EXPECT_EQ(box->text(), QString::fromLatin1(k.kept));
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The order and warranty lists write in 9.75 point bold, their party box and its list too.
TEST(NameBoxes, TheOrderListsBoxAndListWriteInBold)
{
    ReportYear year;
    for (const char* window : {"FRMODLIST", "FRMWRLIST"}) {
        SCOPED_TRACE(window);
        ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(window)));
        ui::ReportWindow* w = report(window);
        ASSERT_NE(w, nullptr);
        const ui::ReportWindow::Controls controls = w->controls();
        ASSERT_NE(controls.nameBox, nullptr);
        ASSERT_NE(controls.names, nullptr);
        for (const QWidget* shown : {static_cast<const QWidget*>(controls.nameBox),
                                     static_cast<const QWidget*>(controls.names)}) {
            EXPECT_NEAR(shown->font().pointSizeF(), 9.75, 0.01);
            EXPECT_TRUE(shown->font().bold());
        }
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
