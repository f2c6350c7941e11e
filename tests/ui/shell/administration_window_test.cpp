#include "ui/shell/administration_window.h"
#include "engine/db/database.h"
#include "engine/registers/register_admin.h"
#include "engine/shell/passwords.h"
#include "engine/shell/users.h"
#include "engine/vouchers/voucher_store.h"
#include "support/cheap_passwords.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/qt_printers.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/shell/login_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace lekha;
using namespace lekha::ui;

namespace {

// Each message is a real message box over the window, answered at once: it takes the
// activation away from the window for a moment, as at the counter.
class BoxTakingMessages : public ScriptedMessages {
public:
    void tell(const QString& text, const QString& title, Icon icon) override
    {
        ScriptedMessages::tell(text, title, icon);
        QWidget* from = QApplication::activeWindow();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Lekha"), text, QMessageBox::Ok, from);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            if (QApplication::activeWindow() == &box)
                box.accept();
        });
        poll.start(5);
        box.exec();
        if (from) {
            from->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(from));
        }
    }
};

struct Admin : ::testing::Test {
    test::CheapPasswords cheap;
    test::TestDataFile file;
    ScriptedMessagesScope scripted;
    ScriptedMessages* messages = &*scripted;
    std::unique_ptr<AdministrationWindow> w;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        makeUsers();
        file.exec("UPDATE RPT SET RPTS_TY = 'Goods once sold'");
    }
    void makeUsers()
    {
        ASSERT_TRUE(
            shell::createFirstUsers(test::workingBooks(), {{"OWNER", "BOSS1", shell::kTypeSuadm},
                                                           {"BOOKS", "LEDGER", shell::kTypeSadm},
                                                           {"RAVI", "DEL9", shell::kTypeAdm}})
                .ok());
        ASSERT_TRUE(shell::createUser(test::workingBooks(), "MEENA", "SALE1").ok());
    }
    void TearDown() override
    {
        if (w)
            w->close();
        w.reset();
    }

    void open()
    {
        w = std::make_unique<AdministrationWindow>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QCoreApplication::processEvents();
    }
    void useBoxes()
    {
        auto sink = std::make_unique<BoxTakingMessages>();
        messages = sink.get();
        Messages::install(std::move(sink));
    }

    // The control a table names.
    template <class T = QLineEdit>
    T* child(const char* name) const
    {
        return w->findChild<T*>(QString::fromLatin1(name));
    }

    static QWidget* focus() { return QApplication::focusWidget(); }
    static void keys(const QString& text) { QTest::keyClicks(focus(), text); }
    static void key(Qt::Key k) { QTest::keyClick(focus(), k); }
    static void enter() { key(Qt::Key_Return); }
    QStringList shown() const { return messages->texts(); }

    void signIn(const char* name, const char* password)
    {
        w->controls().name.setFocus();
        keys(QString::fromLatin1(name));
        enter();
        keys(QString::fromLatin1(password));
        enter();
    }
    bool editing() const { return w->controls().newName.isVisible(); }
    QString usm(const char* column, const char* name)
    {
        return file
            .scalar(QStringLiteral("SELECT %1 FROM usm WHERE USER_NAME = ?")
                        .arg(QString::fromLatin1(column)),
                    {QString::fromLatin1(name)})
            .toString();
    }
};

}  // namespace

TEST_F(Admin, ANewUserIsStoredAsAHashOfTypeFourBlanksAndCanLogIn)
{
    open();
    signIn("owner", "BOSS1");
    ASSERT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(w->controls().name.text(), "OWNER") << "typed letters become capitals";
    ASSERT_TRUE(editing());
    EXPECT_EQ(focus(), &w->controls().newName);
    EXPECT_EQ(w->controls().footer.text(), "Goods once sold");

    w->controls().create.click();
    EXPECT_EQ(w->controls().newNameLabel.text(), "NEW USER");
    EXPECT_EQ(w->controls().confirmedLabel.text(), "NEW PASSWORD");
    w->controls().newName.setFocus();
    keys("kiran");
    enter();
    keys("KIRAN7");
    enter();
    keys("kiran7");
    EXPECT_EQ(w->controls().confirmed.text(), "KIRAN7");
    enter();
    EXPECT_EQ(focus(), &w->controls().footer);
    enter();
    EXPECT_EQ(focus(), &w->controls().save);
    enter();
    EXPECT_TRUE(shown().isEmpty()) << "no message confirms the save";

    EXPECT_EQ(usm("P_TYPE", "KIRAN"), "    ");
    const QString pass = usm("PASS", "KIRAN");
    EXPECT_TRUE(pass.startsWith("$argon2id$")) << pass.toStdString();
    EXPECT_TRUE(shell::verifyPassword("KIRAN7", pass));
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        EXPECT_TRUE(child(name)->text().isEmpty()) << name;
    EXPECT_FALSE(editing());

    // The new user logs in at the real login window.
    LoginWindow login;
    QSignalSpy loggedIn(&login, &LoginWindow::loggedIn);
    login.show();
    login.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
    keys("KIRAN");
    enter();
    keys("KIRAN7");
    enter();
    enter();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(loggedIn.count(), 1);
    EXPECT_EQ(test::session().USER_NAME, "KIRAN");
    EXPECT_EQ(test::session().USER_TYPE, "    ");
}

TEST_F(Admin, ASecondUserWithATakenNameIsRefusedAndTheBoxesKeepTheirTexts)
{
    open();
    signIn("OWNER", "BOSS1");
    w->controls().create.click();
    w->controls().newName.setText("MEENA");
    w->controls().newPassword.setText("OTHER1");
    w->controls().confirmed.setText("OTHER1");
    w->save();
    EXPECT_EQ(shown(), QStringList{"A user named MEENA exists already."});
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM usm WHERE USER_NAME = 'MEENA'").toInt(), 1);
    EXPECT_TRUE(shell::verifyPassword("SALE1", usm("PASS", "MEENA")));
    EXPECT_EQ(w->controls().newName.text(), "MEENA");
    EXPECT_TRUE(editing());
}

TEST_F(Admin, TheAdministrationCommandIsForTheSuperUserAlone)
{
    test::session().USER_TYPE = shell::kTypeSadm;
    EXPECT_EQ(runCommand("ADM"), CommandResult::Refused);
    EXPECT_EQ(shown(), QStringList{"YOU ARE NOT AUTHORISED"});
    EXPECT_EQ(Windows::find<AdministrationWindow>(), nullptr);

    messages->clear();
    test::session().USER_TYPE = shell::kTypeSuadm;
    EXPECT_EQ(runCommand("ADM"), CommandResult::Opened);
    EXPECT_TRUE(shown().isEmpty());
    AdministrationWindow* opened = Windows::find<AdministrationWindow>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->objectName(), "FRMADM");
    EXPECT_EQ(opened->windowTitle(), "Administration");
    opened->close();
}

TEST_F(Admin, OnlyASuperUserOrDeleterWithHisPasswordGetsTheEditingBoxes)
{
    const struct {
        const char* name;
        const char* password;
        const char* message;
    } cases[] = {
        {"BOOKS", "LEDGER", "YOU ARE NOT AUTHORISED"},
        {"MEENA", "SALE1", "YOU ARE NOT AUTHORISED"},
        {"RAVI", "del9", "PASSWORD IS NOT CORRECT"},
        {"NOBODY", "BOSS1", "USER NAME NOT FOUND"},
    };
    open();
    for (const auto& c : cases) {
        messages->clear();
        w->controls().name.clear();
        w->controls().password.clear();
        signIn(c.name, c.password);
        EXPECT_EQ(shown(), QStringList{c.message}) << c.name;
        EXPECT_FALSE(editing()) << c.name;
        EXPECT_FALSE(w->controls().choose.isVisible()) << c.name;
    }
    // A refused sign-in also closes the boxes an earlier one opened.
    w->controls().name.clear();
    w->controls().password.clear();
    signIn("RAVI", "DEL9");
    ASSERT_TRUE(editing());
    w->controls().name.clear();
    w->controls().password.clear();
    signIn("BOOKS", "LEDGER");
    EXPECT_FALSE(editing());
}

TEST_F(Admin, TheSignedInUserChangesHisOwnNameAndPasswordAndKeepsHisType)
{
    open();
    signIn("RAVI", "DEL9");
    ASSERT_TRUE(editing());
    EXPECT_TRUE(w->controls().change.isChecked());
    EXPECT_EQ(w->controls().newNameLabel.text(), "CHNAGE USER NAME");
    keys("ravi k");
    enter();
    keys("NEW9");
    enter();
    keys("NEW9");
    enter();
    enter();
    enter();
    EXPECT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
    EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM usm WHERE USER_NAME = 'RAVI'").toInt(), 0);
    EXPECT_EQ(usm("P_TYPE", "RAVI K"), shell::kTypeAdm);
    const std::optional<shell::UserRow> row =
        test::found(shell::findUser(test::workingBooks(), "RAVI K"));
    ASSERT_TRUE(row);
    EXPECT_TRUE(shell::verifyPassword("NEW9", row->PASS));
    EXPECT_FALSE(shell::verifyPassword("DEL9", row->PASS));
    EXPECT_TRUE(test::session().USER_NAME.isEmpty())
        << "the program's user stays as the login set it";
}

// SAVE of a change by a user of type "ADM" makes his new password the register hub's
// administrator password as well, so that a new data file gets its first one; the super
// user's change and a new user leave the hub's password as it was.
TEST_F(Admin, AnAdmUsersNewPasswordBecomesTheRegisterHubsAdministratorPassword)
{
    const struct {
        const char* name;
        const char* password;
        bool create;
        const char* earlier;  // the hub's password before, or nullptr: none yet
        bool hubTakesIt;
    } cases[] = {
        {"RAVI", "DEL9", false, nullptr, true},    {"RAVI", "DEL9", false, "Shop@1", true},
        {"OWNER", "BOSS1", false, nullptr, false}, {"OWNER", "BOSS1", false, "Shop@1", false},
        {"RAVI", "DEL9", true, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.create ? " creates" : " changes") +
                     (c.earlier ? " over an earlier one" : ""));
        file.exec("DELETE FROM usm");
        makeUsers();
        file.exec("UPDATE RPT SET DPASS = NULL");
        if (c.earlier) {
            ASSERT_EQ(test::told(registers::updateRegisterSettings(test::workingBooks(), "0",
                                                                   c.earlier, "5")),
                      "");
        }
        scripted->clear();
        w.reset();
        open();
        signIn(c.name, c.password);
        ASSERT_TRUE(editing());
        if (c.create)
            w->controls().create.click();
        w->controls().newName.setFocus();
        keys("KIRAN");
        enter();
        keys("NEW77");
        enter();
        keys("NEW77");
        enter();
        enter();
        enter();
        ASSERT_TRUE(shown().isEmpty()) << shown().join(" | ").toStdString();
        ASSERT_TRUE(test::found(shell::findUser(test::workingBooks(), "KIRAN"))) << "saved";
        EXPECT_EQ(registers::isAdminPassword(test::workingBooks(), "NEW77"), c.hubTakesIt);
        if (c.earlier) {
            EXPECT_EQ(
                registers::isAdminPassword(test::workingBooks(), QString::fromLatin1(c.earlier)),
                !c.hubTakesIt);
        } else if (!c.hubTakesIt) {
            EXPECT_EQ(file.scalar("SELECT COUNT(*) FROM RPT WHERE DPASS IS NOT NULL").toInt(), 0);
        }
        if (c.hubTakesIt) {
            EXPECT_EQ(file.scalar("SELECT DPASS FROM RPT").toString(), usm("PASS", "KIRAN"))
                << "stored as the users' passwords are";
        }
    }
}

TEST_F(Admin, PasswordsTypedInSmallLettersDoNotMatchTheirConfirmation)
{
    open();
    signIn("OWNER", "BOSS1");
    keys("OWNER");
    enter();
    keys("boss2");
    enter();
    keys("boss2");
    EXPECT_EQ(w->controls().confirmed.text(), "BOSS2");
    enter();
    EXPECT_EQ(focus(), &w->controls().confirmed) << "Enter does not pass two entries that differ";
    key(Qt::Key_Tab);
    EXPECT_EQ(shown(), QStringList{"CHANGE PASSWORD AND CONFIRMED PASSWORD NOT MATCHING "
                                   "PLEASE CORRECT IT"});
    EXPECT_EQ(focus(), &w->controls().newPassword);

    // SAVE from there stores nothing the two entries disagree on.
    messages->clear();
    QTest::mouseClick(&w->controls().save, Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"CHANGE PASSWORD AND CONFIRMED PASSWORD NOT MATCHING "
                                   "PLEASE CORRECT IT"});
    EXPECT_TRUE(shell::verifyPassword("BOSS1", usm("PASS", "OWNER")));
}

TEST_F(Admin, LeavingTheConfirmationForSaveShowsTheMismatchOnce)
{
    open();
    signIn("OWNER", "BOSS1");
    w->controls().newName.setText("OWNER");
    w->controls().newPassword.setText("abc");
    w->controls().confirmed.setFocus();
    keys("abc");
    QTest::mouseClick(&w->controls().save, Qt::LeftButton);
    EXPECT_EQ(shown().size(), 1) << shown().join(" | ").toStdString();
    EXPECT_EQ(focus(), &w->controls().newPassword);
    EXPECT_TRUE(shell::verifyPassword("BOSS1", usm("PASS", "OWNER")));
}

TEST_F(Admin, SaveChecksTheBoxesInOrderAndNeedsTheSignIn)
{
    open();
    w->save();
    EXPECT_EQ(shown(), QStringList{"USER NAME shound not be empty"});
    EXPECT_EQ(focus(), &w->controls().name);
    messages->clear();
    w->controls().name.setText("OWNER");
    w->save();
    EXPECT_EQ(shown(), QStringList{"PASSWORD is NOT mentioned"});
    EXPECT_EQ(focus(), &w->controls().password);
    messages->clear();
    w->controls().password.setText(" ");  // a blank is text
    w->save();
    EXPECT_EQ(shown(), QStringList{"CHANGE USER NAME IS EMPTY"});

    // Texts left in the hidden boxes do not stand in for a sign-in.
    w->controls().password.setText("BOSS1");
    w->controls().newName.setText("INTRUDER");
    w->controls().newPassword.setText("X1");
    w->controls().confirmed.setText("X1");
    messages->clear();
    w->save();
    EXPECT_EQ(shown(), QStringList{"CHANGE USER NAME IS EMPTY"});
    EXPECT_FALSE(test::found(shell::findUser(test::workingBooks(), "INTRUDER")));

    signIn("", "");  // Enter in the filled boxes
    ASSERT_TRUE(editing());
    w->controls().confirmed.clear();
    messages->clear();
    w->save();
    EXPECT_EQ(shown(), QStringList{"CONFIRMED PASSWORD FIELD is empty"});
    EXPECT_EQ(focus(), &w->controls().confirmed);
}

TEST_F(Admin, CreatingNeedsTheSignedInUserStill)
{
    open();
    signIn("OWNER", "BOSS1");
    w->controls().create.click();
    w->controls().password.setText("WRONG");
    w->controls().newName.setText("KIRAN");
    w->controls().newPassword.setText("K1");
    w->controls().confirmed.setText("K1");
    w->save();
    EXPECT_EQ(shown(), QStringList{"PASSWORD IS NOT CORRECT"});
    EXPECT_FALSE(test::found(shell::findUser(test::workingBooks(), "KIRAN")));
}

TEST_F(Admin, ComingBackFromAnotherWindowAsksForTheSignInAgain)
{
    useBoxes();
    open();
    signIn("OWNER", "BOSS1");
    w->controls().create.click();
    w->controls().newName.setText("KIRAN");

    // A message of the window's own is no leaving.
    w->controls().newPassword.setText("A");
    w->controls().confirmed.setFocus();
    keys("B");
    key(Qt::Key_Tab);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(editing());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_FALSE(editing());
    EXPECT_FALSE(w->controls().choose.isVisible());
    EXPECT_TRUE(w->controls().change.isChecked());
    EXPECT_EQ(w->controls().newNameLabel.text(), "CHNAGE USER NAME");
    EXPECT_TRUE(w->controls().newNameLabel.isVisible());
    EXPECT_EQ(w->controls().newName.text(), "KIRAN") << "the texts stay";
    EXPECT_EQ(w->controls().name.text(), "OWNER");
}

TEST_F(Admin, AnRptTableWithoutRowsLeavesTheFooterBoxAsItWas)
{
    file.exec("DELETE FROM RPT");
    open();
    w->controls().footer.setText("kept");
    signIn("OWNER", "BOSS1");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(editing());
    EXPECT_EQ(w->controls().footer.text(), "kept");
}

TEST_F(Admin, TheDeleteCommandsArePresentButNothingShowsThem)
{
    open();
    signIn("OWNER", "BOSS1");
    ASSERT_TRUE(editing());
    for (const char* name : {"Command3", "Command4", "Command5", "Command6", "Command7"}) {
        auto* b = child<QPushButton>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->isVisible()) << name;
    }
    EXPECT_FALSE(w->controls().deleteData.isVisible());
    EXPECT_FALSE(w->controls().monthFrame.isVisible());
    EXPECT_EQ(w->controls().month.count(), 12);
    EXPECT_EQ(w->controls().deleteVouchers.text(), "DELE DEP &   REC");
}

TEST_F(Admin, CleanDataRunsOnlyAfterASignInAndSaysSoWhenDone)
{
    test::addVoucherAccounts(file);
    vouchers::Voucher paid = test::makeVoucher(
        vouchers::VoucherKindId::Payment, 1, QDate(2024, 6, 10),
        {test::voucherLine("D", "Rent", 500), test::voucherLine("C", "Cash", 500)});
    ASSERT_TRUE(vouchers::VoucherStore(paid.kind, test::workingBooks()).save(paid).ok);
    open();
    w->controls().cleanData.click();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("PAYMENT"))).toInt(),
              2)
        << "the voucher's two lines stay";

    signIn("OWNER", "BOSS1");
    test::session().YEAR_CODE = 0;
    w->controls().cleanData.click();
    EXPECT_EQ(shown(), QStringList{"please select finiancial year"});
    messages->clear();
    test::session().YEAR_CODE = 4;
    w->controls().cleanData.click();
    EXPECT_EQ(shown(), QStringList{"DATABASE IS READY"});
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("PAYMENT"))).toInt(),
              0);
}
