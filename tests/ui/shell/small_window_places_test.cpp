// The small shell windows not reached before as they open: the login window, the second login
// form, the clear data window and the printer settings. Each control at the size its window is
// designed with, read back in twips through the program's rule, its colours, its font, shown or
// hidden, its caption whole inside it. None of these windows hands out its controls, so they are
// reached by their names.

#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/control_places.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"
#include "ui/shell/clear_data_window.h"
#include "ui/shell/login_window.h"
#include "ui/shell/printer_window.h"
#include "ui/shell/second_login_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr std::span<const KnownDifference> kKnown;

constexpr int kFocusRed = rgb(255, 100, 100);
constexpr int kWhite = rgb(255, 255, 255);

struct SmallWindowPlaces : ::testing::Test {
    CheapPasswords cheap;
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    static void active(QWidget* w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
    }

    void users()
    {
        const shell::UsersResult made =
            shell::createFirstUsers(workingBooks(), {{"ADMIN", "secret1", shell::kTypeSuadm},
                                                     {"BOOKS", "books", shell::kTypeSadm},
                                                     {"RAVI", "counter", shell::kTypeAdm}});
        ASSERT_TRUE(made.ok()) << made.error.toStdString();
    }
};

void echoesStars(PlaceCheck& check, const char* name)
{
    auto* box = qobject_cast<QLineEdit*>(check.control(name));
    if (box)
        check.compare(name, QStringLiteral("shows stars"), box->echoMode() == QLineEdit::Password,
                      QStringLiteral("a star a letter"),
                      QStringLiteral("echo mode %1").arg(int(box->echoMode())));
}

TEST_F(SmallWindowPlaces, TheLoginWindowStandsAsDesigned)
{
    users();
    auto w = std::make_unique<ui::LoginWindow>();
    active(w.get());
    PlaceCheck check(w.get(), "login", kKnown);
    check.rows({
        {.control = "window", .place = {kAny, kAny, 8000, 4600}, .shown = 1},
        {.control = "TXTUSER", .shown = 1},
        {.control = "TXTPASS", .shown = 1},
        {.control = "Command1", .shown = 1, .caption = "OK"},
        {.control = "Command2", .shown = 1, .caption = "CANCEL"},
        {.control = "MK_MD", .shown = 1},
        {.control = "Frame2", .shown = 1},
        {.control = "Label10", .shown = 1},
    });
    check.labelled("User Name", 1);
    check.labelled("Password", 1);
    check.labelled("Marketed by", 1);
    check.labelLeftOf("User Name", "TXTUSER");
    check.labelLeftOf("Password", "TXTPASS");
    check.labelLeftOf("Marketed by", "MK_MD");
    echoesStars(check, "TXTPASS");
    check.inOrder("below Frame2", {"Frame2", "Label10"}, false);
    for (const char* name : {"TXTUSER", "TXTPASS", "Command1", "Command2", "MK_MD", "Label10"})
        check.insideWindow(name);
    check.noOverlaps();
    // OK and CANCEL red while they hold the focus, white once it leaves; the focus walks
    // between the two buttons, so that no box's lookup runs.
    check.focusColours({"Command1"}, "Command2", kFocusRed, kWhite);
    check.focusColours({"Command2"}, "Command1", kFocusRed, kWhite);
    w->close();
}

TEST_F(SmallWindowPlaces, TheSecondLoginFormStandsAsDesigned)
{
    users();
    auto w = std::make_unique<ui::SecondLoginWindow>();
    active(w.get());
    PlaceCheck check(w.get(), "second login", kKnown);
    check.rows({
        {.control = "window", .place = {kAny, kAny, 6000, 5000}, .shown = 1},
        {.control = "Text1", .shown = 1},
        {.control = "Text2", .shown = 1},
        {.control = "Command1", .place = {2000, kAny, kAny, kAny}, .shown = 1, .caption = "OK"},
        {.control = "Command2", .place = {3000, kAny, kAny, kAny}, .shown = 1, .caption = "CANCEL"},
    });
    check.labelled("USER NAME", 1);
    check.labelled("PASSWORD", 1);
    check.labelLeftOf("USER NAME", "Text1");
    check.labelLeftOf("PASSWORD", "Text2");
    echoesStars(check, "Text2");
    for (const char* name : {"LBL6", "LBL7", "LBL8", "LBL9", "LBL10"})
        check.control(name);
    for (const char* name : {"Text1", "Text2", "Command1", "Command2"})
        check.insideWindow(name);
    check.noOverlaps();
    w->close();
}

TEST_F(SmallWindowPlaces, TheClearDataWindowStandsAsDesigned)
{
    ui::ClearDataWindow* w = ui::ClearDataWindow::open();
    ASSERT_NE(w, nullptr);
    active(w);
    PlaceCheck check(w, "clear data", kKnown);
    check.rows({
        {.control = "window", .shown = 1},
        {.control = "TEXTB", .shown = 1, .caption = ""},
        {.control = "Frame1", .shown = 1, .caption = "OPTION"},
        {.control = "Check1", .shown = 1, .caption = "ACCOUNT"},
        {.control = "Check2", .shown = 1, .caption = "PRODUCT"},
        {.control = "Check3", .shown = 1, .caption = "ALL TRANSACTION"},
        {.control = "Command1", .shown = 1, .caption = "CLEAR DATA"},
    });
    check.within("Frame1", {"Check1", "Check2", "Check3", "Command1"});
    for (const char* name : {"Check1", "Check2", "Check3"})
        if (auto* box = qobject_cast<QCheckBox*>(check.control(name)))
            check.compare(name, QStringLiteral("clear"), !box->isChecked(), QStringLiteral("clear"),
                          QStringLiteral("ticked"));
    // The year box near the top, above the options.
    check.inOrder("below the year box", {"TEXTB", "Frame1"}, false);
    check.insideWindow("TEXTB");
    // The working box stands outside what is seen: unseen, built or not.
    check.rows({{.control = "texta", .shown = 0}});
    check.noOverlaps();
    w->close();
}

TEST_F(SmallWindowPlaces, ThePrinterSettingsStandAsDesigned)
{
    ui::PrinterWindow* w = ui::PrinterWindow::open();
    ASSERT_NE(w, nullptr);
    active(w);
    PlaceCheck check(w, "printer settings", kKnown);
    check.rows({
        {.control = "window", .shown = 1},
        {.control = "List2", .shown = 1},
        {.control = "Command1", .shown = 1, .caption = "Command1"},
        {.control = "List1", .shown = 0},
    });
    check.font("List2", 12, false);
    check.insideWindow("List2");
    check.insideWindow("Command1");
    check.noOverlaps();
    w->close();
}

}  // namespace
}  // namespace lekha::test
