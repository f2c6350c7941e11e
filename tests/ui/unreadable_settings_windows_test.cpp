// Windows over users, the administrator's password, the company row or the years they cannot
// read: each says so in words, never "User Not Found", "not authorised" or empty company lines,
// lets nobody in and stores nothing.
#include "engine/config/configuration.h"
#include "engine/db/database.h"
#include "engine/masters/account.h"
#include "engine/registers/register_admin.h"
#include "engine/shell/company_details.h"
#include "engine/shell/users.h"
#include "engine/years/working_year.h"
#include "engine/years/year_creation.h"
#include "support/cheap_passwords.h"
#include "support/found.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/report_windows.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/config/company_details_window.h"
#include "ui/config/configuration_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/shell/login_window.h"
#include "ui/shell/second_login_window.h"
#include "ui/years/create_year_window.h"
#include "ui/years/select_year_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace lekha;

namespace {

// findChild searches all descendants and gives null unless one has both this object name and the
// type T. The callers use the result at once, so the name and type must match the window's
// control; buttons and plain widgets need T spelled out.
template <class T = QLineEdit>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// The ASSERT ends only this helper, not the test that called it. The wait matters because focus
// and key handling depend on the window being active.
void showActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// That the one message told is `heading` over why.
void expectToldOnce(const QStringList& told, const char* heading)
{
    // The count is an EXPECT, so the next check still runs when nothing was told; its isEmpty test
    // comes first to keep told[0] from being read on an empty list.
    EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(!told.isEmpty() && told[0].startsWith(QString::fromLatin1(heading) + u'\n'))
        << told.join(u'|').toStdString();
}

void enterIn(QWidget* box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
}

// The year's row as the company details window saves it, `change` typed into its boxes.
void saveCompany(const db::Books& books, const std::function<void(config::CompanyDetails&)>& change)
{
    // Both layers must hold something before `**stored` takes the details: the outer result of the
    // load, then the row inside it.
    const auto stored = config::loadCompanyDetails(books);
    ASSERT_TRUE(stored && *stored) << "year " << books.yearCode();
    // Starts from the stored details so that fields which `change` leaves alone are saved back as
    // they were loaded.
    config::CompanyDetails d = **stored;
    change(d);
    // An empty text from test::told counts as success; any other text shows up in the failure as
    // the reason.
    ASSERT_EQ(test::told(config::saveCompanyDetails(books, config::preparedForSave(d))), QString());
}

}  // namespace

TEST(UnreadableSettingsWindows, APasswordCheckThatCannotReadSaysSoAndLetsNobodyIn)
{
    // One way in, played in three steps: `open` prepares the window while the table reads well,
    // `check` runs with it failing, and `letIn` is asked after the table is back.
    struct CheckCase {
        const char* what;
        const char* table;
        const char* heading;
        const char* wrongText;  // what it said of a read that failed
        std::function<void()> open;
        std::function<void()> check;  // with the table unreadable
        std::function<bool()> letIn;
    };
    test::CheapPasswords cheap;
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::ReportWindowsReset reset;
    // The user typed is the last row, the one a read failing part way cannot give.
    ASSERT_TRUE(shell::createFirstUsers(
                    test::workingBooks(),
                    {{"BOOKS", "LEDGER", shell::kTypeSadm}, {"OWNER", "BOSS1", shell::kTypeSuadm}})
                    .ok());
    // Stores the password that the hub case types later. Since it is the right one, as OWNER and
    // BOSS1 are for the logins, a refusal comes from the failed read and not from a wrong entry.
    ASSERT_EQ(
        test::told(registers::updateRegisterSettings(test::workingBooks(), "10", "Shop@1", "5")),
        QString());

    // The case lambdas capture these by reference, so they must be declared ahead of the table and
    // outlive the loop. Declared after `file` and `messages`, they are also destroyed before them.
    std::unique_ptr<ui::LoginWindow> login;
    std::unique_ptr<ui::SecondLoginWindow> second;
    std::unique_ptr<QSignalSpy> loggedIn;
    ui::RegisterHubWindow* hub = nullptr;
    // Each `letIn` looks for the trace its window leaves on success. The first login has three: a
    // session name, a loggedIn signal, or a box no longer reading OWNER. The hub case also sets
    // USER_TYPE, and the loop itself clears only USER_NAME, so a case added after it would start
    // with that type still set.
    const CheckCase cases[] = {
        {"the login's name", "usm", shell::kUsersUnreadable, "User Not Found",
         [&] {
             login = std::make_unique<ui::LoginWindow>();
             showActive(login.get());
             loggedIn = std::make_unique<QSignalSpy>(login.get(), &ui::LoginWindow::loggedIn);
             child(login.get(), "TXTUSER")->setText(QStringLiteral("OWNER"));
         },
         [&] { enterIn(child(login.get(), "TXTUSER")); },
         [&] {
             return !test::session().USER_NAME.isEmpty() || loggedIn->count() > 0 ||
                    child(login.get(), "TXTUSER")->text() != QLatin1String("OWNER");
         }},
        {"the second login", "usm", shell::kUsersUnreadable, "USER NAME NOT FOUND",
         [&] {
             second = std::make_unique<ui::SecondLoginWindow>();
             showActive(second.get());
             loggedIn =
                 std::make_unique<QSignalSpy>(second.get(), &ui::SecondLoginWindow::loggedIn);
             child(second.get(), "Text1")->setText(QStringLiteral("OWNER"));
             child(second.get(), "Text2")->setText(QStringLiteral("BOSS1"));
         },
         [&] { QTest::mouseClick(child<QPushButton>(second.get(), "Command1"), Qt::LeftButton); },
         [&] { return test::session().USER_NAME == QLatin1String("OWNER") || loggedIn->count(); }},
        {"the register hub's password", "RPT", registers::kRegisterSettingsUnreadable,
         "YOUR ARE NOT AUTHORISED",
         [&] {
             test::session().USER_TYPE = QStringLiteral("SADM");
             hub = ui::RegisterHubWindow::open();
             showActive(hub);
             child(hub, "TXTPASS")->setText(QStringLiteral("Shop@1"));
         },
         [&] { enterIn(child(hub, "TXTPASS")); },
         [&] { return child(hub, "TXTDIS")->isVisible(); }},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The login cases read this name as proof of entry, so one left over from an earlier case
        // would count as being let in.
        test::session().USER_NAME.clear();
        c.open();
        // Taken after `open`, so that whatever opening writes is not blamed on the check, and
        // before the table is hidden, so that every table can be read.
        const QStringList before = test::everyTableRows(file);
        messages->clear();
        {
            // The hiding lasts as long as this object. The block ends it before the rows are
            // compared, as that comparison has to read the real table again.
            test::HiddenTable failing(file, c.table, false, /*failingView=*/true);
            c.check();
        }
        const QStringList told = messages->texts();
        expectToldOnce(told, c.heading);
        EXPECT_FALSE(told.contains(QString::fromLatin1(c.wrongText)));
        EXPECT_FALSE(c.letIn()) << "let in on a row it could not read";
        EXPECT_EQ(test::everyTableRows(file), before);
        // Windows are closed and the owned ones destroyed before the next case opens its own. The
        // test does not return to the event loop between cases, so deletions posted by deleteLater
        // are carried out here by hand.
        ui::Windows::closeAll();
        login.reset();
        second.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Empty boxes shown for company lines it could not read are never saved over the stored ones.
TEST(UnreadableSettingsWindows, TheCompanyDetailsWindowTellsAnUnreadableRowAndSavesNothingOverIt)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::session().YEAR_CODE = 4;
    // The two lines serve different checks: comp_N is what TXT_COMP must not show after the failed
    // read, and cadd2 is a line never typed here, which a save from empty boxes would blank.
    saveCompany(test::workingBooks(), [](config::CompanyDetails& d) {
        d.comp_N = QStringLiteral("SRI GANESH");
        d.cadd2 = QStringLiteral("MG Road");
    });
    std::unique_ptr<ui::CompanyDetailsWindow> w;
    {
        // The window is built while the row is hidden, because the message is expected before it
        // is ever shown: the constructor does the reading.
        test::HiddenTable hidden(file, "FFYR", false);
        w = std::make_unique<ui::CompanyDetailsWindow>();
    }
    expectToldOnce(messages->texts(), config::kCompanyDetailsUnreadable);
    EXPECT_EQ(child(w.get(), "TXT_COMP")->text(), QString()) << "nothing of the row";

    // The row reads again; the window still holds nothing of it to save.
    const QStringList before = test::everyTableRows(file);
    showActive(w.get());
    // Gives the window something to save, so that unchanged rows mean the save was held back and
    // not that there was nothing to write.
    child(w.get(), "TXT_COMP")->setText(QStringLiteral("TYPED"));
    QTest::mouseClick(child<QPushButton>(w.get(), "Command1"), Qt::LeftButton);
    EXPECT_EQ(test::everyTableRows(file), before);
    // Asks for the stored text itself; comparing two snapshots would also pass if the line had
    // been lost before the first was taken.
    EXPECT_EQ(file.scalar("SELECT cadd2 FROM FFYR WHERE YCODE = 4").toString(), "MG Road");
}

// The year windows over a year table they cannot read: each says so, never takes a listed year
// as unknown or another year as the newest, and the working year stays.
TEST(UnreadableSettingsWindows, TheYearWindowsTellYearsTheyCannotReadAndTakeNone)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::session().YEAR_CODE = 4;
    const db::Books books = test::workingBooks();
    // A second year beside 4 gives the list more than one year to pick from and makes the newest
    // year differ from the working one.
    const years::CreateYearResult next = years::createYear(
        books, {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
        test::readValue(years::companyForNewYear(books, test::session())));
    // Stops here on failure, since next.code is used below to address the new year's row.
    ASSERT_TRUE(next.created) << next.message.toStdString();
    saveCompany(books.inYear(next.code), [](config::CompanyDetails& d) {
        d.comp_N = QStringLiteral("Five");
        d.remarks = QStringLiteral("Year five");
    });
    saveCompany(books, [](config::CompanyDetails& d) { d.remarks = QStringLiteral("Year four"); });
    struct YearCase {
        const char* what;
        std::function<void()> open;    // while the years read well
        std::function<void()> pick;    // with the year table out of sight
        std::function<bool()> stored;  // whether what it shows or would store stands on a year
    };
    // The create window is owned by the test. The select window belongs to the window kit, so a
    // QPointer is held, which turns null once closing deletes it.
    std::unique_ptr<ui::CreateYearWindow> create;
    QPointer<ui::SelectYearWindow> select;
    // In the first case Down moves from txtfr to the list while the years still read, then Down
    // and Enter choose one with the table hidden; txtfr must stay empty. The second opens nothing
    // beforehand because its window reads the years while being built, and Command1 must stay
    // disabled.
    const YearCase cases[] = {
        {"picking a listed year",
         [&] {
             select = ui::Windows::show<ui::SelectYearWindow>();
             ASSERT_TRUE(QTest::qWaitForWindowActive(select));
             QTest::keyClick(child(select, "txtfr"), Qt::Key_Down);
         },
         [&] {
             QWidget* list = child<QWidget>(select, "FLIST");
             QTest::keyClick(list, Qt::Key_Down);
             QTest::keyClick(list, Qt::Key_Return);
         },
         [&] { return !child(select, "txtfr")->text().isEmpty(); }},
        {"the year a new one follows", [] {},
         [&] { create = std::make_unique<ui::CreateYearWindow>(); },
         [&] { return child<QPushButton>(create.get(), "Command1")->isEnabled(); }},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        // Cleared after `open`, so that the single message expected is the one `pick` causes.
        messages->clear();
        {
            test::HiddenTable hidden(file, "FFYR", false);
            c.pick();
        }
        expectToldOnce(messages->texts(), years::kYearsUnreadable);
        EXPECT_FALSE(c.stored());
        EXPECT_EQ(test::session().YEAR_CODE, 4);
        ui::Windows::closeAll();
        create.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The configuration's fixed party and sale type boxes over names they cannot read: told, the
// typed text kept and nothing taken.
TEST(UnreadableSettingsWindows, TheFixedPartyAndTypeBoxesTellNamesTheyCannotRead)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    // SALES begins with the "sa" typed below and RETAIL with the "r", so each text has a real name
    // to find; only the hidden table stands in the way.
    test::addAccount(file, QStringLiteral("SALES"), 0, 0);
    test::addCodes(masters::CodeMaster::SaleType, {"CASH SALE", "RETAIL"});
    const struct {
        const char* box;
        const char* typed;
        const char* table;
        const char* heading;
    } cases[] = {
        {"TXTNAME_S", "sa", "ACCOUNT", masters::kAccountUnreadable},
        {"TXTCLP_S", "r", "CCAT", config::kSaleTypeUnreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ui::ConfigurationWindow w;
        showActive(&w);
        QTest::keyClick(child(&w, "TXT_POS"), '1');
        QLineEdit* box = child(&w, c.box);
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        // Read back from the box instead of using c.typed, so the later comparison holds even if
        // the box alters what is typed, such as its case.
        const QString typed = box->text();
        messages->clear();
        {
            // Hidden only after the typing, so the lookup made by Enter is the one that fails.
            test::HiddenTable hidden(file, c.table);
            QTest::keyClick(box, Qt::Key_Return);
        }
        expectToldOnce(messages->texts(), c.heading);
        EXPECT_EQ(box->text(), typed) << "nothing taken";
        // Enter on a name that was taken would move on; the cursor staying here lets the user try
        // again.
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}
