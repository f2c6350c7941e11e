// The sale list's party box, pick list and grid after each key the owner presses in the box:
// the box's text, whether the pick list is shown and on which entry, and where the focus is.
#include "engine/entry/doc_kinds.h"
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/pick_list.h"
#include "ui/reports/lists/list_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace lekha::test {
namespace {

class TransactionListStateSweep : public ::testing::Test {
protected:
    ReportYear year;

    TransactionListStateSweep()
    {
        test::session().USER_TYPE = QStringLiteral("SADM");
        test::settings().D_FNY_DT = 1;
        for (const char* name : {"CITY TRADERS", "Ravi Stores"}) {
            masters::AccountEntry e;
            e.name = QString::fromLatin1(name);
            e.group = QStringLiteral("Sundry Debtors");
            e.entryTy = QStringLiteral("ACCOUNT");
            EXPECT_EQ(test::told(masters::saveAccount(
                          test::workingBooks(),
                          masters::accountFromEntry(masters::preparedForSave(e)), {})),
                      QString());
        }
        storeTyped(entry::kSaleKind, {1, QDate(2024, 6, 15), QStringLiteral("CITY TRADERS")},
                   {{"Pen", 1, 10, 0}});
        storeTyped(entry::kSaleKind, {2, QDate(2024, 6, 15), QStringLiteral("Ravi Stores")},
                   {{"Book", 1, 10, 0}});
    }
};

// A key in the box: Qt::Key_unknown with `typed` for characters typed.
struct Press {
    Qt::Key key;
    const char* typed;
};

struct Row {
    const char* action;
    std::vector<Press> presses;
    const char* box;       // nullptr: the pick list's entry `entry`, or its first
    int shownList;         // kShown / kHidden
    int entry;             // the pick list's current entry; -1 not asked
    const char* focus;     // the control that holds the focus
    int gridRow, gridCol;  // -1: not asked
};

constexpr int kHidden = 0;
constexpr int kShown = 1;
constexpr Qt::Key kType = Qt::Key_unknown;

TEST_F(TransactionListStateSweep, ThePartyBoxAndItsListShowWhatEachKeyLeft)
{
    // The pick list's entries: every account in name order; CITY TRADERS is found by index.
    const Row rows[] = {
        {"opened", {}, "", kHidden, -1, nullptr, -1, -1},
        {"three letters", {{kType, "tra"}}, "tra", kShown, -2, "TXTNAME", -1, -1},
        // A letter that no entry holds is taken back, the last match highlighted again.
        {"a letter no name holds",
         {{kType, "tra"}, {kType, "z"}},
         "tra",
         kShown,
         -2,
         "TXTNAME",
         -1,
         -1},
        {"Backspace on the empty box",
         {{Qt::Key_Backspace, nullptr}},
         "",
         kShown,
         -1,
         "TXTNAME",
         -1,
         -1},
        {"Esc", {{Qt::Key_Escape, nullptr}}, "", kShown, -1, "TXTNAME", -1, -1},
        {"F2", {{Qt::Key_F2, nullptr}}, "", kHidden, -1, "MF2", 1, 1},
        // The first Enter on an empty box opens the list on its first entry; the second takes it.
        {"Enter on the empty box", {{Qt::Key_Return, nullptr}}, "", kShown, 0, "TXTNAME", -1, -1},
        {"a second Enter",
         {{Qt::Key_Return, nullptr}, {Qt::Key_Return, nullptr}},
         nullptr,
         kHidden,
         0,
         "TXTNAME",
         -1,
         -1},
        {"three letters and Enter",
         {{kType, "tra"}, {Qt::Key_Return, nullptr}},
         "CITY TRADERS",
         kHidden,
         -1,
         "TXTNAME",
         -1,
         -1},
        // Down before any search goes to the second entry, in the list.
        {"Down", {{Qt::Key_Down, nullptr}}, "", kShown, 1, "wlist", -1, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        ui::openTransactionList(dialogs::ReportCaller::SaleList);
        ui::ReportWindow* w = report("FRMSLLIST");
        ASSERT_NE(w, nullptr);
        waitActive(w);
        auto* box = w->controls().nameBox;
        auto* list = w->controls().names;
        ASSERT_NE(box, nullptr);
        ASSERT_NE(list, nullptr);
        int city = -1;
        for (int i = 0; i < list->count() && city < 0; ++i)
            if (list->text(i) == "CITY TRADERS")
                city = i;
        if (!r.presses.empty())
            box->setFocus();
        for (const Press& p : r.presses) {
            QWidget* target = QApplication::focusWidget();
            if (p.key == kType)
                QTest::keyClicks(target, QString::fromLatin1(p.typed));
            else
                QTest::keyClick(target, p.key);
            QApplication::processEvents();
        }
        const int entry = r.entry == -2 ? city : r.entry;
        EXPECT_EQ(box->text(), r.box ? QString::fromLatin1(r.box) : list->text(entry));
        EXPECT_EQ(list->isVisible(), r.shownList == kShown);
        if (r.entry != -1) {
            EXPECT_EQ(list->currentRow(), entry);
        }
        if (r.focus) {
            QWidget* f = QApplication::focusWidget();
            EXPECT_EQ(f ? f->objectName().toStdString() : std::string("(none)"), r.focus);
        }
        if (r.gridRow >= 0) {
            EXPECT_EQ(w->grid()->row(), r.gridRow);
            EXPECT_EQ(w->grid()->col(), r.gridCol);
        }
        EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF SALE  VOUCHER");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    year.messages->clear();
}

}  // namespace
}  // namespace lekha::test
