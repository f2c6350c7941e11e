// F3 in a list's party box opens the account master: the account saved there goes back to the
// box that opened it, or to no window at all, as each list says.
#include "engine/db/database.h"
#include "support/ledger_fixture.h"
#include "support/listed_windows.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/masters/account_master_window.h"
#include "ui/reports/registers/payment_windows.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// The account master in front: a new account of that name in Sundry Debtors, typed and saved.
void saveNewAccount(const QString& name)
{
    // A failed ASSERT here returns from this helper only, so the caller has to wrap the call to
    // stop its own test.
    auto* master = Windows::find<AccountMasterWindow>();
    ASSERT_NE(master, nullptr) << "F3 opens the account master";
    // The keys that follow are meant for the master, so it is brought to the front and waited for
    // before the first one is sent.
    master->activateWindow();
    waitActive(master);
    type(name);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    // The first letters are enough to reach Sundry Debtors, and the Enter after them takes it.
    type(QStringLiteral("sun"));
    press(Qt::Key_Return);
    QTest::mouseClick(&master->controls().save, Qt::LeftButton);
    QCoreApplication::processEvents();
}

}  // namespace

TEST(PartyBoxMaster, AnAccountSavedAfterF3GoesBackToTheListsBoxOrToNoWindowAsTheListSays)
{
    struct Case {
        const char* window;
        std::function<ReportWindow*()> open;
        bool handedToBox;  // else the master stays open, ready for the next account
    };
    // FRMRECLIST_DCNT stands twice because two menu commands, DRNLIST and CRNLIST, open it.
    const Case cases[] = {
        {"FRMRECLIST", [] { return listByMenu("RCLIST", "FRMRECLIST"); }, true},
        {"FRMRECLIST_DCNT", [] { return listByMenu("DRNLIST", "FRMRECLIST_DCNT"); }, true},
        {"FRMRECLIST_DCNT", [] { return listByMenu("CRNLIST", "FRMRECLIST_DCNT"); }, true},
        {"FRMPAY_SALE",
         [] {
             openPaymentDetails();
             ReportWindow* w = report("FRMPAY_SALE");
             // A window that did not open is returned as null without waiting on it, and the
             // loop's ASSERT_NE reports it.
             if (w)
                 waitActive(w);
             return w;
         },
         true},
        {"FRMSLLIST", [] { return listByMenu("SL3", "FRMSLLIST"); }, false},
        {"FRMODLIST", [] { return listByMenu("OD_L", "FRMODLIST"); }, false},
        {"FRMWRLIST", [] { return listByMenu("WRLIST", "FRMWRLIST"); }, false},
    };
    // Counted outside the loop so that each case saves a name of its own, from NEW TRADERS 1 to
    // NEW TRADERS 7.
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // Made anew for each case and destroyed in reverse order at its end: the windows' reset
        // first, the data file last.
        TestDataFile file;
        ScriptedMessagesScope messages;
        ReportWindowsReset reset;
        listYear();
        addVoucherAccounts(file);
        messages->setDefaultAnswer(false);
        ReportWindow* w = c.open();
        ASSERT_NE(w, nullptr);
        auto* box = w->controls().nameBox;
        auto* list = w->controls().names;
        ASSERT_NE(box, nullptr);
        ASSERT_NE(list, nullptr);
        // F3 is a key press like any other, so the party box must hold the focus before it is
        // sent.
        box->setFocus();
        press(Qt::Key_F3);
        const QString name = QStringLiteral("NEW TRADERS %1").arg(++made);
        ASSERT_NO_FATAL_FAILURE(saveNewAccount(name));
        // Checked before the windows are, so that a save that failed is not mistaken for a name
        // that was not handed back.
        ASSERT_EQ(
            file.scalar(
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = ?").arg(db::yt("ACCOUNT")),
                    {name})
                .toInt(),
            1)
            << "the account is saved";

        // Looked up again after the save: a master that is gone and one that is merely hidden both
        // count as not shown.
        auto* master = Windows::find<AccountMasterWindow>();
        const bool masterShown = master && master->isVisible();
        EXPECT_EQ(masterShown, !c.handedToBox);
        EXPECT_EQ(box->text(), c.handedToBox ? name : QString());
        EXPECT_EQ(!list->findItems(name, Qt::MatchExactly).isEmpty(), c.handedToBox);
        EXPECT_EQ(shownWindow("FRMNKOTO"), nullptr) << "nothing goes to the sale window";
        if (c.handedToBox) {
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(list->currentText(), name) << "the next Enter takes it";
        } else {
            EXPECT_EQ(master->loadedName(), QString()) << "the master is ready for the next";
        }
    }
}
