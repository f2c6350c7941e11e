// Windows over a list or a figure they cannot read, its table missing or failing on its last
// row: each says so once in words, shows none of it (never an empty day, an empty list or
// another party's dues), prints none of it and writes nothing.
#include "engine/books/party_list.h"
#include "engine/db/database.h"
#include "engine/editions/school/fee_register.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/masters/account.h"
#include "engine/masters/product_list.h"
#include "engine/reminders/reminder_store.h"
#include "engine/vouchers/party_dues.h"
#include "engine/vouchers/voucher_store.h"
#include "engine/years/working_year.h"
#include "engine/years/year_creation.h"
#include "exchange/textprint/fee_register_text.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/open_period.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/test_settings.h"
#include "support/unreadable_windows.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/editions/school/fee_register_window.h"
#include "ui/editions/school/student_list_window.h"
#include "ui/entry/order_window.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/report_window.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_list_window.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/masters/product_list_window.h"
#include "ui/reminders/reminder_list_window.h"
#include "ui/sms/sms_window.h"
#include "ui/vouchers/voucher_window.h"
#include "ui/years/select_year_window.h"
#include "ui/years/year_list_box.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <utility>

namespace lekha::test {
namespace {

// Makes a table missing or lets it fail on its last row, brings up the window that reads it, and
// checks that the window tells the fault and shows nothing of the list or figure. The constructor
// stores what the tests share: accounts, reminders and one posting. storeListedRows() adds the
// rows for the windows that need more. Two tests describe their windows as WindowCase rows, with a
// first step, a step that meets the bad table and a function returning what is then seen, and hand
// them to expectEachWindowTells(). The order of storing matters, since the last row stored is the
// one that fails.
class UnreadableListWindows : public MasterWindowTest {
protected:
    UnreadableListWindows()
    {
        addVoucherAccounts(file);
        // RAMESH owes 500 from his openings; BALRAM's only figure is a posting.
        for (const auto& [name, opening] : {std::pair{"RAMESH", std::pair{200.0, 700.0}},
                                            std::pair{"BALRAM", std::pair{0.0, 0.0}}}) {
            masters::Account a = newAccount(QString::fromLatin1(name));
            // RAMESH has 200 here and 700 in OP_BAL_CR; the difference is the 500 the windows show
            // as his dues. It comes from the account alone, without any posting.
            a.OP_BAL = opening.first;
            a.OP_BAL_CR = opening.second;
            // The SEND SMS window lists only accounts with a mobile. Without one its list would be
            // empty even when the table reads well, and the check would prove nothing.
            a.mobile = QStringLiteral("9845000000");
            storeAccount(a);
        }
        test::session().USER_NAME = QStringLiteral("admin");
        // Two reminders, so that a table failing on its last row has already given a good one.
        for (const char* contact : {"Asha", "Balu"}) {
            reminders::Reminder r;
            // Today's date, because the window tested shows today's reminders; on another day an
            // empty grid would be no proof.
            r.date = QDate::currentDate();
            r.contact = QString::fromLatin1(contact);
            r.description = QStringLiteral("DEMO");
            r.time = QStringLiteral("10:00");
            EXPECT_TRUE(reminders::appendNewReminder(test::workingBooks(), r).ok);
        }
        // BALRAM's posting written last: a table failing on its last row fails his read.
        vouchers::Voucher v =
            makeVoucher(vouchers::VoucherKindId::Journal, 1, QDate(2024, 6, 10),
                        {voucherLine("D", "Rent", 300), voucherLine("C", "BALRAM", 300)});
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(vouchers::VoucherKindId::Journal, test::workingBooks()).save(v);
        EXPECT_TRUE(saved.ok) << saved.message.toStdString();
        // Reads back the name on the newest LEDGER row. If saving ever wrote the voucher's lines
        // in another order, the failing row would no longer be BALRAM's and the dues cases would
        // test something else, so it is caught here.
        EXPECT_EQ(file.scalar(QStringLiteral("SELECT NAME FROM %1 ORDER BY rowid DESC LIMIT 1")
                                  .arg(db::yt("LEDGER")))
                      .toString(),
                  "BALRAM");
    }
    ~UnreadableListWindows() override { test::resetSettingsAndSession(); }

    // Two rows of each list the windows below read, the last one a row each list takes:
    // products, orders, students, fee bills and labelled years.
    void storeListedRows()
    {
        // The products come before the orders below, whose lines name Rice and Dal.
        addProduct(madeProduct(QStringLiteral("1"), QStringLiteral("Dal")));
        addProduct(madeProduct(QStringLiteral("7"), QStringLiteral("Rice")));
        storeOrder(entry::kOrderKind, typedOrder({4, QDate(2024, 6, 15), "RAMESH"}, {{"Rice"}}));
        storeOrder(entry::kOrderKind, typedOrder({5, QDate(2024, 6, 15), "BALRAM"}, {{"Dal"}}));
        for (const auto& [adno, name] : {std::pair{"A11", "ASHA"}, std::pair{"A12", "RAVI"}}) {
            school::Student s;
            s.ADNO = QString::fromLatin1(adno), s.NAME = QString::fromLatin1(name);
            s.ADATE = "05/03/2019", s.CLASS = "BCA", s.ROLL = "7", s.SECTION = "A";
            s.DBIRTH = "01/05/2004";
            const school::StudentSave saved = school::saveStudent(test::workingBooks(), s, true);
            // Each save is checked on the spot: a row refused here would later leave a list empty,
            // which looks just like a window rightly showing nothing.
            EXPECT_TRUE(saved.saved) << saved.message.toStdString();
        }
        // The group named by the line of both fee bills, stored before them.
        addProductGroup(QStringLiteral("BUS"));
        for (const qint64 number : {1, 2}) {
            entry::FeeBill fees;
            fees.number = number;
            // Inside April 2024, the period the fee register is opened for below, so a register
            // that could be read would list both bills.
            fees.date = QDate(2024, 4, 30);
            fees.name = QStringLiteral("RAMESH");
            fees.lines = {{"BUS", {2024, 4, 1}, {2024, 4, 30}, "", 1, 300, 300}};
            const entry::FeeSaveResult saved = entry::FeeBillStore(test::workingBooks()).save(fees);
            EXPECT_TRUE(saved.saved) << saved.message.toStdString();
        }
        const db::Books books = workingBooks();
        // The working year is already one row of the year list; this one, from April 2025 to March
        // 2026, is the second.
        const years::CreateYearResult next = years::createYear(
            books, {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
            readValue(years::companyForNewYear(books, session())));
        EXPECT_TRUE(next.created) << next.message.toStdString();
    }
};

}  // namespace

TEST_F(UnreadableListWindows, EachTellsWhatItCannotReadAndShowsNoneOfIt)
{
    // The party typed into the window's name box and taken with Enter.
    const auto typedInto = [this](const char* nameBox) {
        // The inner function keeps its own copy of the pointer to the box's name, since it is
        // called long after typedInto has returned. A reference to the parameter would no longer
        // be good then.
        return [this, nameBox](const char* name) {
            box(nameBox)->setFocus();
            // Emptied key by key, as a user would do it, because the second party is typed over
            // the first in the same box.
            while (!box(nameBox)->text().isEmpty())
                key(Qt::Key_Backspace);
            type(QString::fromLatin1(name));
            enter();
            // Leaves only this function when it fails, not the test; the case goes on with its
            // next check.
            ASSERT_EQ(box(nameBox)->text(), name);
        };
    };
    const auto customer = typedInto("TXT_CU_NAME");
    const auto sale = typedInto("TXTNAME");
    const auto receipt = [this](const char* name) {
        box("TXTNAME")->setFocus();
        // Only the name is filled in, so a balance that shows beside it was looked up by the
        // window and not carried in with the account.
        masters::Account a;
        a.NAME = QString::fromLatin1(name);
        // The cast gives null unless a voucher window is the current one, so this may be called
        // only after the case's first step has opened the receipt.
        dynamic_cast<ui::VoucherWindow*>(window)->takeAccount(a);
        ASSERT_EQ(box("TXTNAME")->text(), name);
    };
    // In each row the last function returns what the window shows, and an empty string means none
    // of it. The steps hold customer, sale and receipt by reference, which is good because the
    // rows are used only inside this test.
    const WindowCase cases[] = {
        {"today's reminders", "REMIN", false, reminders::kRemindersUnreadable, [] {},
         [this] { activate(ui::ReminderListWindow::open()); },
         [this] { return find<ui::Grid>("MF3")->text(1, 1); }},
        {"the SMS window's parties", "ACCOUNT", true, books::kAccountsUnreadable, [] {},
         [this] { activate(ui::SmsWindow::open()); },
         [this] {
             // item(0) of an empty list is null, so the count is asked first.
             auto* list = find<QListWidget>("List1");
             return list->count() == 0 ? QString() : list->item(0)->text();
         }},
        // Another customer's dues on the screen first: none of them stays beside this one.
        {"the order's previous dues", "LEDGER", true, vouchers::kPreviousDuesUnreadable,
         [&] {
             activate(ui::OrderWindow::open(entry::kOrderKind));
             customer("RAMESH");
             // Proves that a figure really stood on the screen before the failing read; otherwise
             // an empty box afterwards could mean it was never filled.
             ASSERT_EQ(box("TXTDUE_AMT")->text(), "500");
         },
         [&] { customer("BALRAM"); },
         [this] { return box("TXTDUE_AMT")->text() + box("TXTDRCR")->text(); }},
        {"the sale's previous balance", "LEDGER", true, vouchers::kPreviousDuesUnreadable,
         [&] {
             activate(ui::SaleWindow::open());
             sale("RAMESH");
             // BALRAM's openings are both zero and his 300 is on the failing row, so a sale that
             // kept what it had read so far would show him owing nothing instead of telling the
             // fault.
             ASSERT_EQ(box("TXTDUE_AMT")->text(), "500");
         },
         [&] { sale("BALRAM"); },
         [this] { return box("TXTDUE_AMT")->text() + box("TXTDRCR")->text(); }},
        {"the receipt's party balance", "LEDGER", true, vouchers::kPreviousDuesUnreadable,
         [&] {
             // The amount and its Dr. or Cr. box are joined in the last step, so either one left
             // over from RAMESH fails the case.
             activate(ui::VoucherWindow::open(vouchers::VoucherKindId::Receipt));
             receipt("RAMESH");
             ASSERT_EQ(box("TXTDUE_AMT")->text(), "500");
         },
         [&] { receipt("BALRAM"); },
         [this] { return box("TXTDUE_AMT")->text() + box("TXTDRCR")->text(); }},
    };
    // A missing table fails at once, while one failing on its last row has already handed over
    // good rows; the second catches a window that fills its list as it reads.
    for (const bool failingPartWay : {false, true}) {
        SCOPED_TRACE(failingPartWay ? "failing part way" : "missing");
        expectEachWindowTells(file, *messages, cases, failingPartWay);
    }
}

// The order window reads its open list and its next number from the one table: each read
// that fails is told, and the list shows none of the open orders.
TEST_F(UnreadableListWindows, TheOrdersOpenListThatCannotBeReadIsToldAndListsNone)
{
    storeListedRows();
    // The message opens with this heading on a line of its own, and what could not be read follows
    // on the next.
    const QString heading = QString::fromLatin1(entry::kOrderKind.unreadableMessage) + u'\n';
    for (const bool failingPartWay : {false, true}) {
        SCOPED_TRACE(failingPartWay ? "failing part way" : "missing");
        messages->clear();
        {
            // The table is out of reach only within these braces, which are there for that: the
            // window opens and reads inside them, and the table is whole again after them.
            HiddenTable hidden(file, "KOT", true, failingPartWay);
            activate(ui::OrderWindow::open(entry::kOrderKind));
        }
        const QStringList told = messages->texts();
        // Only the first message is compared, as the failed read of the next number may add
        // another. The test for empty comes first because told[0] needs an entry.
        EXPECT_TRUE(!told.isEmpty() && told[0].startsWith(heading + "The open lines "))
            << told.join(u'|').toStdString();
        EXPECT_EQ(find<ui::Grid>("MF3")->text(1, 1), "");
        ui::Windows::closeAll();
        // Qt puts off deleteLater until control returns to the event loop. Sending those events
        // now removes the closed window, so that the next pass builds a new one and reads the
        // table again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The counter-check: with the table back, the same cell is filled, so the blank cell above
    // came from the failed read and not from a lack of orders.
    activate(ui::OrderWindow::open(entry::kOrderKind));
    EXPECT_NE(find<ui::Grid>("MF3")->text(1, 1), "") << "read whole again";
}

TEST_F(UnreadableListWindows, EachListOrRegisterTellsWhatItCannotReadAndListsOrPrintsNone)
{
    storeListedRows();
    // A window that did not open gives an empty string as well, so refusing to open counts as
    // showing none.
    const auto reportCell = [](const char* name, int row, int col) {
        ui::ReportWindow* w = ui::ReportWindow::find(QString::fromLatin1(name));
        return w ? w->findChild<ui::ReportGrid*>("MF2")->text(row, col) : QString();
    };
    // Kept to the end of the test, because the fee register is opened again in the second pass.
    OpenPeriod dates{"01/04/2024", "30/04/2024"};  // the fee register's date dialog
    // A file left by an earlier run would be taken for a print made here. It is removed once for
    // both passes, since neither may write it.
    QFile::remove(exchange::feeRegisterPath());
    const WindowCase cases[] = {
        {"the account list", "ACCOUNT", true, books::kAccountsUnreadable, [] {},
         [this] { activate(ui::AccountListWindow::open()); },
         [this] { return find<ui::Grid>("MF2")->text(1, 1); }},
        {"the product list", "SCHEEM", true, masters::kProductsUnreadable, [] {},
         [this] { activate(ui::ProductListWindow::open()); },
         [this] { return find<ui::Grid>("MF2")->text(1, 1); }},
        {"the student list", "AGEN", true, school::kStudentsUnreadable, [] {},
         [] { ui::openStudentList(); }, [=] { return reportCell("FRMACLIST", 1, 1); }},
        {"the fee register", "NFEE", true, school::kFeeRegisterUnreadable, [] {},
         [] { ui::openFeeRegister(); },
         [=] {
             // PRINT is pressed if the register opened at all. The cell and the word "printed" are
             // then joined, so a fee shown or a file written is enough to fail the case.
             ui::ReportWindow* w = ui::ReportWindow::find(QStringLiteral("RMSLR4"));
             if (w)
                 w->findChild<QPushButton*>("Command1")->click();  // PRINT
             return reportCell("RMSLR4", 1, 3) +
                    (QFile::exists(exchange::feeRegisterPath()) ? "printed" : "");
         }},
        {"the year list", "FFYR", false, years::kYearsUnreadable, [] {},
         [this] { activate(ui::Windows::show<ui::SelectYearWindow>()); },
         [this] {
             // The same guard as for the parties: an empty list has no first item to ask for its
             // text.
             auto* list = find<ui::YearListBox>("FLIST");
             return list->count() == 0 ? QString() : list->item(0)->text();
         }},
    };
    for (const bool failingPartWay : {false, true}) {
        SCOPED_TRACE(failingPartWay ? "failing part way" : "missing");
        expectEachWindowTells(file, *messages, cases, failingPartWay);
    }
}

}  // namespace lekha::test
