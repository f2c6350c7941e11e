// Windows over a list or a figure they cannot read, its table missing or failing on its last
// row: each says so once in words, shows none of it (never an empty day, an empty list or
// another party's dues) and writes nothing.
#include "engine/books/party_list.h"
#include "engine/db/database.h"
#include "engine/reminders/reminder_store.h"
#include "engine/vouchers/party_dues.h"
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/unreadable_windows.h"
#include "support/vouchers.h"
#include "ui/entry/order_window.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/reminders/reminder_list_window.h"
#include "ui/sms/sms_window.h"

#include <QListWidget>

namespace lekha::test {
namespace {

class UnreadableListWindows : public MasterWindowTest {
protected:
    UnreadableListWindows()
    {
        addVoucherAccounts(file);
        // RAMESH owes 500 from his openings; BALRAM's only figure is a posting.
        addAccount(file, QStringLiteral("RAMESH"), 200, 700);
        addAccount(file, QStringLiteral("BALRAM"), 0, 0);
        file.exec(QStringLiteral("UPDATE %1 SET mobile = '9845000000' WHERE NAME IN "
                                 "('RAMESH', 'BALRAM')")
                      .arg(db::yt("ACCOUNT")));
        test::session().USER_NAME = QStringLiteral("admin");
        for (const char* contact : {"Asha", "Balu"}) {
            reminders::Reminder r;
            r.date = QDate::currentDate();
            r.contact = QString::fromLatin1(contact);
            r.description = QStringLiteral("DEMO");
            r.time = QStringLiteral("10:00");
            EXPECT_TRUE(reminders::appendNewReminder(r).ok);
        }
        // BALRAM's posting written last: a table failing on its last row fails his read.
        vouchers::Voucher v =
            makeVoucher(vouchers::VoucherKindId::Journal, 1, QDate(2024, 6, 10),
                        {voucherLine("D", "Rent", 300), voucherLine("C", "BALRAM", 300)});
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(vouchers::VoucherKindId::Journal).save(v);
        EXPECT_TRUE(saved.ok) << saved.message.toStdString();
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT NAME FROM %1 ORDER BY rowid DESC LIMIT 1")
                                  .arg(db::yt("LEDGER")))
                      .toString(),
                  "BALRAM");
    }
    ~UnreadableListWindows() override { test::resetSettingsAndSession(); }
};

}  // namespace

TEST_F(UnreadableListWindows, EachTellsWhatItCannotReadAndShowsNoneOfIt)
{
    const auto customer = [this](const char* name) {
        box("TXT_CU_NAME")->setFocus();
        while (!box("TXT_CU_NAME")->text().isEmpty())
            key(Qt::Key_Backspace);
        type(QString::fromLatin1(name));
        enter();
        ASSERT_EQ(box("TXT_CU_NAME")->text(), name);
    };
    const WindowCase cases[] = {
        {"today's reminders", "REMIN", false, reminders::kRemindersUnreadable, [] {},
         [this] { activate(ui::ReminderListWindow::open()); },
         [this] { return find<ui::Grid>("MF3")->text(1, 1); }},
        {"the SMS window's parties", "ACCOUNT", true, books::kAccountsUnreadable, [] {},
         [this] { activate(ui::SmsWindow::open()); },
         [this] {
             auto* list = find<QListWidget>("List1");
             return list->count() == 0 ? QString() : list->item(0)->text();
         }},
        // Another customer's dues on the screen first: none of them stays beside this one.
        {"the order's previous dues", "LEDGER", true, vouchers::kPreviousDuesUnreadable,
         [&] {
             activate(ui::OrderWindow::open(entry::kOrderKind));
             customer("RAMESH");
             ASSERT_EQ(box("TXTDUE_AMT")->text(), "500");
         },
         [&] { customer("BALRAM"); },
         [this] { return box("TXTDUE_AMT")->text() + box("TXTDRCR")->text(); }},
    };
    for (const bool failingPartWay : {false, true}) {
        SCOPED_TRACE(failingPartWay ? "failing part way" : "missing");
        expectEachWindowTells(file, *messages, cases, failingPartWay);
    }
}

}  // namespace lekha::test
