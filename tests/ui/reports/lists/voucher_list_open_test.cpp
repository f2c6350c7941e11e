// The accounting voucher list by keys on vouchers their store saved: Enter on a voucher's first
// line hands its number to the kind's window, which shows that voucher; other rows hand over 0; the
// list is built again, as the vouchers now stand, whenever it becomes active.
#include "ui/reports/lists/list_windows.h"

#include "engine/vouchers/voucher_store.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/listed_windows.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;
using vouchers::VoucherKindId;

namespace {

// The date lies inside 01/04/2024 to 31/03/2025, the period the list's heading is expected to
// show.
const QDate kOn(2024, 6, 15);

struct VoucherBooks {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    VoucherBooks()
    {
        listYear();
        addVoucherAccounts(file);
        messages->setDefaultAnswer(false);
    }
    // The lines are taken by value and moved into the voucher, so a caller can pass the same set
    // twice, as the first test does for numbers 12 and 14.
    void save(VoucherKindId kind, qint64 number, std::vector<vouchers::VoucherLine> lines)
    {
        vouchers::Voucher v = makeVoucher(kind, number, kOn, std::move(lines));
        const vouchers::StoreResult r = vouchers::VoucherStore(kind, test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }
};

}  // namespace

TEST(VoucherListOpening, EnterOnAFirstLineHandsTheNumberToTheKindsWindow)
{
    // Commands and entry windows differ by kind, but all three lists open in FRMPAYLIST. The
    // account of lines[0] is also what the opened window must show in its first row.
    struct Case {
        const char* command;
        VoucherKindId kind;
        std::vector<vouchers::VoucherLine> lines;
        const char* window;
    };
    const Case cases[] = {
        {"PAY2",
         VoucherKindId::Payment,
         {voucherLine("D", "Rent", 1500), voucherLine("C", "Cash", 1500)},
         "FRMPAY"},
        {"JRLIST",
         VoucherKindId::Journal,
         {voucherLine("D", "Rent", 250), voucherLine("C", "Mohan Traders", 250)},
         "FRMJVNAD"},
        {"CNLIST",
         VoucherKindId::Contra,
         {voucherLine("D", "State Bank", 900), voucherLine("C", "Cash", 900)},
         "FRMCNAD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each pass has its own books, so numbers 12 and 14 can be used again and only one kind is
        // ever stored.
        VoucherBooks b;
        b.save(c.kind, 12, c.lines);
        b.save(c.kind, 14, c.lines);
        ReportWindow* w = listByMenu(c.command, "FRMPAYLIST");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01/04/2024 TO 31/03/2025");
        // Two vouchers of two lines fill rows 1 to 5: voucher 12 on 1 and 2, a separator on 3,
        // voucher 14 on 4 and 5. The number stands on a first line only, and no separator follows
        // the last voucher.
        ASSERT_EQ(column(w, 2), QStringList({"12", "", "", "14", ""}));
        EXPECT_EQ(w->grid()->cellColour(3, 4), QColor(112, 146, 150));

        // A further line, the separator and an empty row below the list open nothing.
        for (int row : {2, 3, 7}) {
            keyOnCell(w, row, 4, Qt::Key_Return);
            // The current cell moves to column 2 even on a row without a number, so the key was
            // handled and still opened nothing.
            EXPECT_EQ(w->grid()->col(), 2) << row;
            EXPECT_EQ(shownWindow(c.window), nullptr) << row;
        }
        EXPECT_EQ(w->grid()->cellColour(3, 2), QColor(112, 146, 150)) << "a separator keeps it";

        keyOnCell(w, 1, 5, Qt::Key_Return);
        EXPECT_EQ(w->grid()->col(), 2);
        EXPECT_EQ(shownNumberBox(c.window), "12");
        // A matching number box alone could hide an empty form, so the window's own grid is read
        // as well.
        const auto* lines = shownWindow(c.window)->findChild<ui::Grid*>(QStringLiteral("MF2"));
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->text(1, 2), c.lines[0].account) << "the voucher's own lines";
        EXPECT_TRUE(w->isVisible());
    }
}

TEST(VoucherListOpening, ACommandGivenSinceStillOpensTheListsOwnVoucher)
{
    VoucherBooks b;
    b.save(VoucherKindId::Payment, 12,
           {voucherLine("D", "Rent", 10), voucherLine("C", "Cash", 10)});
    ReportWindow* w = listByMenu("PAY2", "FRMPAYLIST");
    ASSERT_NE(w, nullptr);
    // JRLIST is the closer test of the two: journals are listed in the same kind of window as
    // payments, yet Enter in this one must still open payment 12.
    for (const char* since : {"SL3", "JRLIST"}) {
        SCOPED_TRACE(since);
        ASSERT_EQ(runCommand(QString::fromLatin1(since)), CommandResult::Opened);
        enterOnRow(w, 1);
        EXPECT_EQ(shownNumberBox("FRMPAY"), "12");
        // Closed on each pass, so that the next one cannot read the number from a window left
        // open.
        shownWindow("FRMPAY")->close();
    }
}

TEST(VoucherListOpening, BackFromAnotherWindowTheListShowsTheVouchersAsNowSaved)
{
    VoucherBooks b;
    b.save(VoucherKindId::Payment, 12,
           {voucherLine("D", "Rent", 10), voucherLine("C", "Cash", 10)});
    b.save(VoucherKindId::Payment, 14,
           {voucherLine("D", "Rent", 20), voucherLine("C", "Cash", 20)});
    ReportWindow* w = listByMenu("PAY2", "FRMPAYLIST");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(column(w, 2), QStringList({"12", "", "", "14", ""}));
    // A plain widget takes the activation away from the list. Without it the list would stay
    // active, and the later wait would bring no new activation to rebuild it.
    QWidget other;
    other.show();
    waitActive(&other);
    ASSERT_TRUE(vouchers::VoucherStore(VoucherKindId::Payment, test::workingBooks())
                    .remove(14, QStringLiteral("HXJMA"))
                    .ok);
    vouchers::Voucher changed =
        makeVoucher(VoucherKindId::Payment, 12, kOn,
                    {voucherLine("D", "Rent", 75), voucherLine("C", "Cash", 75)});
    vouchers::VoucherStore payments(VoucherKindId::Payment, test::workingBooks());
    // The voucher was built by hand, so it must be given the state and stamp of a recalled one to
    // be saved over the stored number 12. The stamp is read just before the save and is thus the
    // current one.
    changed.state = vouchers::VoucherState::Loaded;
    changed.recalledStamp = test::readValue(payments.stamp(12));  // recalled, typed afresh
    ASSERT_TRUE(payments.save(changed).ok);
    // Nothing asks the list to refresh; becoming active is the only trigger.
    waitActive(w);
    // Five rows shrink to two: voucher 14 is gone, and the separator with it.
    EXPECT_EQ(column(w, 2), QStringList({"12", ""}));
    EXPECT_EQ(w->grid()->text(1, 4), "75.00");
    // Row 3 was the separator between 12 and 14 and is now below the list, so a rebuild that
    // cleared only the text would leave its colour behind.
    EXPECT_EQ(w->grid()->cellColour(3, 4), QColor(255, 255, 255)) << "no colour of the old list";
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01/04/2024 TO 31/03/2025");
}
