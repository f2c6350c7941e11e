// The utility windows as they open (the extra settings panel, backup and restore, the
// administration window, the desktop): each control at the place and size its window is
// designed with, read back in twips through the program's rule, its colours, its font, shown or
// hidden, and its caption whole inside it. These windows expose no struct of their controls:
// they are reached by their names.

#include "engine/shell/users.h"
#include "support/cheap_passwords.h"
#include "support/control_places.h"
#include "support/stored_settings.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/config/extra_settings_window.h"
#include "ui/dialogs/desktop_window.h"
#include "ui/kit/messages.h"
#include "ui/shell/administration_window.h"
#include "ui/shell/backup_window.h"
#include "ui/shell/main_window.h"
#include "ui/sms/message_panel.h"
#include "ui/sms/sms_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"backup", "Command1", "fits",
     "unseen: by the rule's margins 2 px short (103 against 101); the text is drawn whole, 5 px "
     "in from each side"},
    {"desktop", "Label1", "width in FRMD",
     "unseen: stops at the desktop's right edge, 115 twips "
     "short; the centred text stands 4 px left"},
    {"desktop", "Label2", "width in FRMD", "unseen: as Label1"},
    {"desktop", "LABEL3", "width in FRMD", "unseen: as Label1"},
    {"desktop", "LBLFY", "width in FRMD", "unseen: as Label1"},
    {"desktop", "Label2", "fits",
     "b: the design's 495 twips (33 px) hold less than a 24 pt line; the capitals show whole"},
};

// The back colour expected of a control that holds the focus: START BACKUP in the backup window
// and the message box in SEND SMS.
constexpr int kFocusRed = rgb(255, 100, 100);

// Holds one window at a time for the tests that show a window by itself; the desktop test builds
// its main window locally and leaves `held` empty.
class ShellControlPlaces : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(file.ok()); }
    void TearDown() override
    {
        // Closed and destroyed here, while the data file still stands.
        if (held)
            held->close();
        held.reset();
    }

    // The window shown and made active, as the menu leaves it.
    template <class W>
    W* opened()
    {
        // The fixture owns the window before it is shown, so a failed wait still frees it. The
        // returned pointer is good until TearDown or the next call, which destroys the window
        // before it.
        auto* w = new W;
        held.reset(w);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // Lets work posted by the load and the activation finish before anything is measured.
        QCoreApplication::processEvents();
        return w;
    }

    TestDataFile file;
    // Declared after `file`, so it is destroyed before it.
    std::unique_ptr<QWidget> held;
};

// A control's place measured from the corner of the frame or window that holds it.
void placeFrom(PlaceCheck& check, const char* name, QWidget* w, QWidget* holder, const Twips& t)
{
    // With either widget missing there is nothing to measure, so callers may pass the result of a
    // lookup without testing it.
    if (!w || !holder)
        return;
    // Both places are taken in the window's coordinates and then subtracted. A frame at 10,40 px
    // holding a control at 30,100 px gives the control the place 20,60. For a holder that is
    // itself the window the corner is 0,0 and nothing changes.
    const QPoint corner = holder->mapTo(holder->window(), QPoint(0, 0));
    const QRect r = placeInWindow(w).translated(-corner);
    // Each pair is the designed side in twips and the measured side in pixels; `names` below must
    // keep the same order. A designed side of kAny is not compared.
    const std::pair<int, int> sides[] = {
        {t.left, r.left()}, {t.top, r.top()}, {t.width, r.width()}, {t.height, r.height()}};
    const char* names[] = {"left", "top", "width", "height"};
    for (int i = 0; i < 4; ++i)
        if (sides[i].first != kAny)
            check.compare(name, QStringLiteral("%1 in %2").arg(names[i], holder->objectName()),
                          nearTwips(sides[i].second, sides[i].first), twipsText(sides[i].first),
                          pixelsText(sides[i].second));
}

// The shown label reading `text`, or none.
QLabel* labelReading(QWidget* window, const char* text)
{
    // The text must match exactly and the first match wins. Hidden labels are passed over, so a
    // caption kept by a hidden control is not mistaken for a shown one.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(text) && l->isVisibleTo(window))
            return l;
    return nullptr;
}

TEST_F(ShellControlPlaces, TheExtraSettingsPanelStandsAsDesigned)
{
    QWidget* window = opened<ui::ExtraSettingsWindow>();
    PlaceCheck check(window, "extra settings", kKnown);
    check.rows({
        {.control = "window", .place = {2000, 100, 13000, 10500}, .shown = 1, .caption = "Form3"},
        {.control = "Command7", .shown = 1, .caption = "UPDATE"},
        {.control = "Frame1", .shown = 1, .caption = ""},
    });
    // The button stands at the top of the window, above the frame that holds the rest.
    check.inOrder("above the frame", {"Command7", "Frame1"}, false);
    // The places below are designed from this frame's corner, not the window's. If it is missing,
    // placeFrom skips them.
    QWidget* frame = check.control("Frame1");
    // QRect's bottom() is the last row inside the rectangle, so touching edges pass: a button 30
    // px high at 10 ends at 39, and a frame beginning at 40 is still wholly below it.
    if (QWidget* b = check.control("Command7"); b && frame)
        check.compare("Command7", QStringLiteral("above Frame1"),
                      placeInWindow(b).bottom() < placeInWindow(frame).top(),
                      QStringLiteral("wholly above"),
                      QStringLiteral("ends at %1, frame begins at %2")
                          .arg(placeInWindow(b).bottom())
                          .arg(placeInWindow(frame).top()));

    // One labelled box of the panel. Lengths are twips from the corner of Frame1, and the label
    // and its box share one top.
    struct Line {
        const char* label;  // the label's text
        const char* box;
        int top;
        int labelLeft;
        int boxLeft;
        int boxWidth;
    };
    // The rows that stand outside the regular block of seven, which the loop below adds. Where a
    // box has kAny for its left and width, only its top is compared.
    std::vector<Line> lines = {
        {"REMINDER", "TXT_REMI", 600, 240, 2280, 3015},
        {"REMINDER AUTO", "TXT_REMI_A", 1080, 240, 2280, 3015},
        {"DMSDR", "TXT_DMSDR", 1680, 6240, 7560, 1215},
        {"OTH1_BL", "TXT_OTH_FLD1_BL", 2160, 6240, 7560, 2775},
        {"OTH2_BL", "TXT_OTH_FLD2_BL", 2640, 6240, kAny, kAny},
        {"FMCG/OTHERS", "TXT_IND", 6480, 240, 2040, 1815},
        {"OTH10_BL", "TXT_OTH_FLD10_BL", 6480, 6240, kAny, kAny},
    };
    // These five arrays run in parallel: index n names the label, box and switch of one item row
    // and the label and box of the bill field beside it. An entry added to one needs its partner
    // in the others and a new loop bound.
    static const char* const kItemLabels[] = {"OTHER FIELDS1", "OTHER FIELDS2", "OTHER FIELDS3",
                                              "OTHER FIELDS4", "OTHER FIELDS5", "OTHER FIELDS6",
                                              "OTHER FIELDS7"};
    static const char* const kItemBoxes[] = {"TXT_OTH_FLD1", "TXT_OTH_FLD2", "TXT_OTH_FLD3",
                                             "TXT_OTH_FLD4", "TXT_OTH_FLD5", "TXT_OTH_FLD6",
                                             "TXT_OTH_FLD7"};
    static const char* const kSwitches[] = {"TXT_OTH_FLD1_P", "TXT_OTH_FLD2_P", "TXT_OTH_FLD3_P",
                                            "TXT_OTH_FLD4_P", "TXT_OTH_FLD5_P", "TXT_OTH_FLD6_P",
                                            "TXT_OTH_FLD7_P"};
    static const char* const kBillLabels[] = {"OTH3_BL", "OTH4_BL", "OTH5_BL", "OTH6_BL",
                                              "OTH7_BL", "OTH8_BL", "OTH9_BL"};
    static const char* const kBillBoxes[] = {
        "TXT_OTH_FLD3_BL", "TXT_OTH_FLD4_BL", "TXT_OTH_FLD5_BL", "TXT_OTH_FLD6_BL",
        "TXT_OTH_FLD7_BL", "TXT_OTH_FLD8_BL", "TXT_OTH_FLD9_BL"};
    for (int n = 0; n < 7; ++n) {
        // Seven rows 480 twips apart, from 3120 for n = 0 to 6000 for n = 6. The next step would
        // be 6480, where the fixed row FMCG/OTHERS stands.
        const int top = 3120 + 480 * n;
        // A Line keeps bare pointers; these point into static arrays of literals, so they outlive
        // the loop.
        lines.push_back({kItemLabels[n], kItemBoxes[n], top, 240, 2040, 2535});
        lines.push_back({kBillLabels[n], kBillBoxes[n], top, 6240, kAny, kAny});
        // The caption box ends at 2040 + 2535 = 4575, so a switch at 5040 leaves a gap of 465
        // twips.
        placeFrom(check, kSwitches[n], check.control(kSwitches[n]), frame, {5040, top, 615, kAny});
        check.rows({{.control = kSwitches[n], .shown = 1}});
        // The switch stands right of its field's caption box.
        check.inOrder("right of the caption box", {kItemBoxes[n], kSwitches[n]}, true);
        // The item captions are the named labels LBL_OTH_CP1 to LBL_OTH_CP7.
        const std::string named = "LBL_OTH_CP" + std::to_string(n + 1);
        // The name is built for this pass only and its c_str() dies with it, so the row must be
        // checked before the pass ends.
        check.rows({{.control = named.c_str(), .shown = 1, .caption = kItemLabels[n]}});
    }
    // Runs once the list is complete: the 7 fixed rows and 2 for each of the 7 passes, 21 in all.
    for (const Line& line : lines) {
        QWidget* box = check.control(line.box);
        check.rows({{.control = line.box, .shown = 1}});
        placeFrom(check, line.box, box, frame, {line.boxLeft, line.top, line.boxWidth, kAny});
        QLabel* label = labelReading(window, line.label);
        // A missing label is recorded as a difference of its own; the checks that need the label
        // are then skipped, while those of the box are already done.
        check.compare(line.label, QStringLiteral("label"), label != nullptr,
                      QStringLiteral("a shown label"), QStringLiteral("none"));
        if (!label)
            continue;
        placeFrom(check, line.label, label, frame, {line.labelLeft, line.top, kAny, kAny});
        check.labelled(line.label, 1);
        check.labelLeftOf(line.label, line.box);
    }
    check.noOverlaps();
}

TEST_F(ShellControlPlaces, TheBackupWindowStandsAsDesigned)
{
    // Set before the window is built, so its load already sees this user type.
    session().USER_TYPE = QStringLiteral("SADM");
    PlaceCheck check(opened<ui::BackupWindow>(), "backup", kKnown);
    // The left side is kAny, so only the window's top and size are compared. File1 must exist but
    // stay hidden.
    check.rows({
        {.control = "window",
         .place = {kAny, 600, 8000, 6000},
         .shown = 1,
         .caption = "DATA BACKUP SYSTEM"},
        {.control = "Drive1", .shown = 1},
        {.control = "Dir1", .shown = 1},
        {.control = "TXTPI", .shown = 1},
        {.control = "Label1", .shown = 1, .caption = "BACK UP TO"},
        {.control = "File1", .shown = 0},
        // START BACKUP takes the focus and its colour at the load.
        {.control = "Command1", .back = kFocusRed, .shown = 1, .caption = "START  BACKUP"},
        {.control = "Command2", .shown = 1, .caption = "SAVE BACKUP LOCATION"},
    });
    check.labelLeftOf("BACK UP TO", "TXTPI");
    check.noOverlaps();
}

TEST_F(ShellControlPlaces, TheRestoreWindowStandsAsDesigned)
{
    PlaceCheck check(opened<ui::RestoreWindow>(), "restore", kKnown);
    // The same top and size as the backup window, with its own captions. No back colour is asked
    // of the start button here.
    check.rows({
        {.control = "window",
         .place = {kAny, 600, 8000, 6000},
         .shown = 1,
         .caption = "DATA RESTORATION"},
        {.control = "Drive1", .shown = 1},
        {.control = "Dir1", .shown = 1},
        {.control = "TXTPI", .shown = 1},
        {.control = "Label1", .shown = 1, .caption = "RESTORE FROM"},
        {.control = "File1", .shown = 0},
        {.control = "Command1", .shown = 1, .caption = "START  RESTORATION"},
    });
    check.labelLeftOf("RESTORE FROM", "TXTPI");
    check.noOverlaps();
}

TEST_F(ShellControlPlaces, TheAdministrationWindowStandsAsDesignedBeforeTheSignIn)
{
    QWidget* window = opened<ui::AdministrationWindow>();
    PlaceCheck check(window, "administration", kKnown);
    // Hidden controls are listed too, with their captions, so a control that shows too early is
    // caught as well as one that is missing.
    check.rows({
        {.control = "window", .place = {1, 1, 9000, 6500}, .shown = 1, .caption = "Administration"},
        {.control = "Frame1", .shown = 1},
        {.control = "Command1", .shown = 1, .caption = "SAVE"},
        {.control = "Command2", .shown = 1, .caption = "EXIT"},
        {.control = "Text1", .shown = 1},
        {.control = "Label10", .shown = 1, .caption = "USER NAME"},
        {.control = "Text2", .shown = 1},
        {.control = "Label11", .shown = 1, .caption = "PASSWORD"},
        // The signed-out layout hides the editing boxes and selects CHANGE PASSWORD, whose
        // captions the two option labels take.
        {.control = "Frame2", .shown = 0, .caption = "CHOOSE"},
        {.control = "Option1", .shown = 0, .caption = "CREATENEW USER"},
        {.control = "Option2", .shown = 0, .caption = "CHANGE PASSWORD"},
        {.control = "Text5", .shown = 0},
        {.control = "Label3", .shown = 1, .caption = "CHNAGE USER NAME"},
        {.control = "Text3", .shown = 0},
        {.control = "Label1", .shown = 0, .caption = "CHANGE PASSWORD"},
        {.control = "Text4", .shown = 0},
        {.control = "Label2", .shown = 0, .caption = "CHANGE PASSWORD"},
        {.control = "TXTRPT", .shown = 1},
        {.control = "Label6", .shown = 1, .caption = "REPORT FOOTER"},
        {.control = "Command3", .shown = 0, .caption = "DELETE PAY"},
        {.control = "Command4", .shown = 0, .caption = "CLEAN DATA"},
        {.control = "Command5", .shown = 0, .caption = "DELETE SCHEME"},
        {.control = "Command6", .shown = 0, .caption = "DELETE GROUP"},
        {.control = "Command7", .shown = 0, .caption = "DELE DEP &   REC"},
        {.control = "Option3", .shown = 0, .caption = "DELETE DATA"},
        {.control = "Frame3", .shown = 0, .caption = "MONTH"},
        {.control = "MCOMBO", .shown = 0},
        {.control = "TXTYR", .shown = 0},
    });
    // The buttons of Frame1 and the hidden CLEAN DATA lie in it; DELETE DATA in CHOOSE.
    for (auto [inside, frame] : {std::pair{"Command1", "Frame1"}, std::pair{"Command2", "Frame1"},
                                 std::pair{"Command4", "Frame1"}, std::pair{"Option1", "Frame2"},
                                 std::pair{"Option2", "Frame2"}, std::pair{"Option3", "Frame2"},
                                 std::pair{"MCOMBO", "Frame3"}, std::pair{"TXTYR", "Frame3"}}) {
        // This tests parentage, not geometry: isAncestorOf holds at any depth and for hidden
        // widgets, so the frames hidden before the sign-in can be checked as well.
        QWidget* w = check.control(inside);
        QWidget* f = check.control(frame);
        if (w && f)
            check.compare(inside, QStringLiteral("inside %1").arg(frame), f->isAncestorOf(w),
                          QStringLiteral("inside"), QStringLiteral("outside"));
    }
    // The shown controls in their order from the top of the window, each box on its label's
    // line.
    check.inOrder("below", {"Frame1", "Text1", "Text2", "TXTRPT"}, false);
    // Found by text, which works here because each of these captions is read by one label.
    for (auto [label, box] : {std::pair{"USER NAME", "Text1"}, std::pair{"PASSWORD", "Text2"},
                              std::pair{"REPORT FOOTER", "TXTRPT"}})
        check.labelLeftOf(label, box);
    check.noOverlaps();
}

TEST_F(ShellControlPlaces, TheAdministrationWindowShowsItsEditingBoxesInPlaceAfterTheSignIn)
{
    // This and the message scope begin before the users are created and last through the sign-in.
    CheapPasswords cheap;
    ui::ScriptedMessagesScope messages;
    ASSERT_TRUE(shell::createFirstUsers(workingBooks(), {{"OWNER", "BOSS1", shell::kTypeSuadm},
                                                         {"BOOKS", "LEDGER", shell::kTypeSadm}})
                    .ok());
    auto* window = opened<ui::AdministrationWindow>();
    // From here the keys go to whichever widget has the focus: Enter after the name moves to the
    // password, and Enter after the password signs in without a button.
    window->controls().name.setFocus();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("OWNER"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("BOSS1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A message means the sign-in did not go through. The test stops there, since every row below
    // would only report the signed-out layout.
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    // Made after the sign-in and under its own window name. The known differences are listed by
    // window name, so those of the signed-out layout would not cover this one.
    PlaceCheck check(window, "administration signed in", kKnown);
    // Signing in brings up the editing boxes only; the deleting buttons, DELETE DATA and the month
    // frame stay hidden even for OWNER, created with kTypeSuadm.
    check.rows({
        {.control = "Frame2", .shown = 1, .caption = "CHOOSE"},
        {.control = "Option1", .shown = 1, .caption = "CREATENEW USER"},
        {.control = "Option2", .shown = 1, .caption = "CHANGE PASSWORD"},
        {.control = "Text5", .shown = 1},
        {.control = "Label3", .shown = 1, .caption = "CHNAGE USER NAME"},
        {.control = "Text3", .shown = 1},
        {.control = "Label1", .shown = 1, .caption = "CHANGE PASSWORD"},
        {.control = "Text4", .shown = 1},
        {.control = "Label2", .shown = 1, .caption = "CHANGE PASSWORD"},
        {.control = "Frame3", .shown = 0},
        {.control = "Option3", .shown = 0},
        {.control = "Command3", .shown = 0},
        {.control = "Command4", .shown = 0},
        {.control = "Command5", .shown = 0},
        {.control = "Command6", .shown = 0},
        {.control = "Command7", .shown = 0},
    });
    // The boxes from top to bottom, which is not the order of their numbers: Text5, for the user
    // name, stands above Text3 and Text4. The last argument false asks for a vertical order; true
    // asks for left to right.
    check.inOrder("below",
                  {"Frame1", "Text1", "Text2", "Frame2", "Text5", "Text3", "Text4", "TXTRPT"},
                  false);
    // Each label stands left of its box, on its line.
    for (auto [label, box] : {std::pair{"Label10", "Text1"}, std::pair{"Label11", "Text2"},
                              std::pair{"Label3", "Text5"}, std::pair{"Label1", "Text3"},
                              std::pair{"Label2", "Text4"}, std::pair{"Label6", "TXTRPT"}}) {
        // Looked up by control name, because Label1 and Label2 both read CHANGE PASSWORD and the
        // text could not tell them apart.
        QWidget* l = check.control(label);
        QWidget* b = check.control(box);
        if (!l || !b)
            continue;
        const QRect lr = placeInWindow(l), br = placeInWindow(b);
        // On its line means that the two overlap in height, not that their tops agree. A label
        // over rows 100 to 119 passes beside a box over rows 95 to 124; one ending at row 94
        // fails.
        check.compare(label, QStringLiteral("left of %1").arg(box),
                      lr.right() <= br.left() && lr.top() < br.bottom() && lr.bottom() > br.top(),
                      QStringLiteral("left of the box, on its line"),
                      QStringLiteral("label at %1,%2 %3x%4, box at %5,%6 %7x%8")
                          .arg(lr.left())
                          .arg(lr.top())
                          .arg(lr.width())
                          .arg(lr.height())
                          .arg(br.left())
                          .arg(br.top())
                          .arg(br.width())
                          .arg(br.height()));
    }
    check.noOverlaps();
}

// The desktop inside the main window: its controls measured from the desktop's own corner.
TEST_F(ShellControlPlaces, TheDesktopStandsAsDesigned)
{
    // Stored before the main window is built, so the desktop takes its size from these settings.
    storeConfiguration({{"s_height", "10000"}, {"s_WIDTH", "20500"}});
    ui::MainWindow main;
    main.show();
    // Belongs to the main window, which is local to this test, so it is not handed to `held`.
    ui::DesktopWindow* desktop = main.desktop();
    ASSERT_NE(desktop, nullptr);
    desktop->activateWindow();
    QCoreApplication::processEvents();
    PlaceCheck check(desktop, "desktop", kKnown);
    // In twips, and also the designed width of the four labels and the picture. At 15 twips to a
    // pixel it is no whole number of pixels, so it is compared through nearTwips and not for
    // equality.
    const int width = 20500;
    check.compare("window", QStringLiteral("width"), nearTwips(desktop->width(), width),
                  twipsText(width), pixelsText(desktop->width()));
    check.compare("window", QStringLiteral("height"), nearTwips(desktop->height(), 10000),
                  twipsText(10000), pixelsText(desktop->height()));
    const QColor back = desktop->palette().color(desktop->backgroundRole());
    // Both parts are needed: a child widget paints its palette's colour only when it fills its own
    // background.
    check.compare("window", QStringLiteral("back"),
                  sameColour(back, rgb(192, 192, 255)) && desktop->autoFillBackground(),
                  rgbText(rgb(192, 192, 255)),
                  rgbText(back) + (desktop->autoFillBackground() ? "" : " (not filled)"));

    struct Label {
        const char* name;
        int top;
        int height;
        double points;
        bool bold;
        int fore;
    };
    // Each label begins at 100 and is designed 20500 wide, which would pass the desktop's right
    // edge by 100. The widths that result are among the known differences above.
    const Label labels[] = {
        {"Label1", 6800, 945, 36, true, rgb(0, 0, 64)},
        {"Label2", 7800, 495, 24, false, rgb(64, 0, 0)},
        {"LABEL3", 8300, 615, 24, true, rgb(128, 64, 0)},
        {"LBLFY", 9300, 495, 24, false, rgb(64, 0, 0)},
    };
    // Taken once for all the labels, in the desktop's own coordinates, so that the colours
    // compared are those really drawn.
    const QImage shot = desktop->grab().toImage();
    for (const Label& l : labels) {
        auto* w = qobject_cast<QLabel*>(check.control(l.name));
        if (!w)
            continue;
        placeFrom(check, l.name, w, desktop, {100, l.top, width, l.height});
        check.font(l.name, l.points, l.bold);
        // Read from the palette and not from the picture, where the smoothed edges of the letters
        // would mix in other colours.
        const QColor fore = w->palette().color(w->foregroundRole());
        check.compare(l.name, QStringLiteral("fore"),
                      rgb(fore.red(), fore.green(), fore.blue()) == l.fore, rgbText(l.fore),
                      rgbText(fore));
        // The alignment also carries the vertical flag, so only the horizontal one is picked out.
        check.compare(l.name, QStringLiteral("centred"),
                      (w->alignment() & Qt::AlignHCenter) == Qt::AlignHCenter,
                      QStringLiteral("centred"), QStringLiteral("not centred"));
        // Only the text shows: the label lies on the desktop's own colour.
        const QRect r = w->geometry() & shot.rect();
        // Sampled 2 px in from the label's corner, well away from the centred text. A label lying
        // wholly outside the picture gives an invalid colour, so no pixel is read beyond the
        // image.
        const QColor at = r.isEmpty() ? QColor() : QColor(shot.pixel(r.left() + 2, r.top() + 2));
        check.compare(l.name, QStringLiteral("back"), sameColour(at, rgb(192, 192, 255)),
                      rgbText(rgb(192, 192, 255)), rgbText(at));
    }
    check.rows({{.control = "Label2", .caption = "INVENTORY CONTROL SYSTEM"}});
    // Only the size is compared here, since the corner has two accepted places and is judged
    // below.
    placeFrom(check, "img1", check.control("img1"), desktop, {kAny, kAny, width, 6400});
    // The picture keeps the place the settings give it, or takes the activation's fixed place:
    // the design leaves the choice open.
    if (QWidget* picture = check.control("img1")) {
        const QPoint at = picture->geometry().topLeft();
        // Both coordinates must fit the same place; a left from one and a top from the other do
        // not pass.
        const auto near = [&](int left, int top) {
            return nearTwips(at.x(), left) && nearTwips(at.y(), top);
        };
        check.compare("img1", QStringLiteral("corner"),
                      near(3500, 100) || near(settings().D_bg_left, settings().D_bg_top),
                      QStringLiteral("3500,100 or %1,%2 twips")
                          .arg(settings().D_bg_left)
                          .arg(settings().D_bg_top),
                      QStringLiteral("%1,%2 twips").arg(ui::twips(at.x())).arg(ui::twips(at.y())));
    }

    // One button of the two columns; `right` chooses the column and `top` is in twips from the
    // desktop's corner.
    struct Button {
        const char* name;
        const char* face;
        bool right;
        int top;
    };
    // The tops are written out because the steps are uneven: 1080 from the first to the second on
    // the left, then 960. The control numbers do not follow the order down the column either.
    const Button buttons[] = {
        {"Command1", "Ledger Creation", false, 360},
        {"Command2", "Product Master", false, 1440},
        {"Command3", "Reorder List", false, 2400},
        {"Command4", "Sundry Debtors", false, 3360},
        {"Command5", "Bulk SMS", false, 4320},
        {"Command6", "Schedule", false, 5280},
        {"Command15", "Reminder", false, 6240},
        {"Command13", "Quit", false, 7200},
        {"Command7", "Order", true, 480},
        {"Command8", "Sales", true, 1440},
        {"Command9", "Purchase", true, 2400},
        {"Command10", "Sales Return", true, 3360},
        {"Command11", "Purchase Return", true, 4320},
        {"Command12", "Breakage/Expiry", true, 5280},
        {"Command14", "Stock", true, 6360},
        {"Command16", "Ledger", true, 7320},
    };
    for (const Button& b : buttons) {
        QWidget* w = check.control(b.name);
        // The right column ends at 16800 + 3135 = 19935, inside the 20500 of the desktop.
        placeFrom(check, b.name, w, desktop, {b.right ? 16800 : 0, b.top, 3135, 495});
        check.rows({{.control = b.name, .shown = 1, .caption = b.face}});
    }
    check.noOverlaps();
}

// SEND SMS: the message panel's controls at the window's own places, the lists pink, the boxes
// and lists in bold 9.75 pt, the message box holding the focus and its colour.
TEST_F(ShellControlPlaces, TheSendSmsWindowStandsAsDesigned)
{
    // Stands before the window is built, so that it covers the load too.
    ui::ScriptedMessagesScope messages;
    auto* w = opened<ui::SmsWindow>();
    PlaceCheck check(w, "send sms", kKnown);
    constexpr int kViolet = rgb(128, 128, 255);
    constexpr int kPink = rgb(255, 192, 255);
    constexpr int kFace = rgb(224, 224, 224);
    // The message box is expected in the focus colour and not in a resting one, because it holds
    // the focus once the window is open; the focus itself is checked further down.
    check.rows({
        {.control = "window", .place = {200, 100, 20500, 9000}, .shown = 1, .caption = "SEND SMS"},
        {.control = "TXT_FNT", .place = {3360, 2400, 2415, 495}, .shown = 1},
        {.control = "FN_LIST", .shown = 0},
        {.control = "TXT_MSG", .place = {3360, 3120, 4455, 2535}, .back = kFocusRed, .shown = 1},
        {.control = "Command3",
         .place = {1440, 6480, 2295, 495},
         .back = kFace,
         .shown = 1,
         .caption = "CLEAR MESSAGE BOX"},
        {.control = "Command1",
         .place = {4080, 6480, 1215, 495},
         .back = kFace,
         .shown = 1,
         .caption = "SEND"},
        {.control = "List1", .place = {8040, 960, 4815, 6810}, .back = kPink, .shown = 1},
        {.control = "Command4",
         .place = {12120, 120, 1575, 495},
         .back = kFace,
         .shown = 1,
         .caption = "SELECT ALL"},
    });
    // The panel that holds the controls covers the window: its colour is read where no
    // control stands, left of the message box and under the buttons.
    const QImage shot = w->grab().toImage();
    // At 300 the first point lies left of the labels, which begin at 600. At 7500 the second lies
    // below the buttons, which end at 6480 + 495 = 6975.
    for (const QPoint& at :
         {QPoint(ui::px(300), ui::px(1200)), QPoint(ui::px(900), ui::px(7500))}) {
        const QColor seen(shot.pixel(at));
        check.compare("window", QStringLiteral("back at %1,%2").arg(at.x()).arg(at.y()),
                      sameColour(seen, kViolet), rgbText(kViolet), rgbText(seen));
    }
    // Both labels end at 600 + 2535 = 3135, 225 twips short of their boxes at 3360, and each
    // begins 120 below the top of its box.
    check.labelled("LANGWAGE", 1, {600, 2520, 2535, 375});
    check.labelled("MESSAGE", 1, {600, 3240, 2535, 495});
    for (const char* text : {"LANGWAGE", "MESSAGE"})
        if (QLabel* l = labelReading(w, text)) {
            // Takes the colour as seen behind the text, which must be the panel's violet.
            const QColor seen = check.seenBack(l);
            check.compare(text, QStringLiteral("back"), sameColour(seen, kViolet), rgbText(kViolet),
                          rgbText(seen));
        }
    // FN_LIST is included although it is hidden, so its font is right before it is ever shown.
    for (const char* name : {"TXT_FNT", "TXT_MSG", "FN_LIST", "List1"})
        check.font(name, 9.75, true);
    // The checks above find controls by name. This one ties the name to the box that the panel
    // hands out, so a second control of the same name cannot pass in its place.
    check.compare("TXT_MSG", QStringLiteral("the window's own"),
                  check.control("TXT_MSG") == static_cast<QWidget*>(w->panel()->message()),
                  QStringLiteral("the panel's message box"), QStringLiteral("another control"));
    check.compare("List1", QStringLiteral("the window's own"),
                  check.control("List1") == static_cast<QWidget*>(w->panel()->recipients()),
                  QStringLiteral("the panel's list"), QStringLiteral("another control"));
    // The red back asked of this box above rests on it having the focus, so a failure here
    // explains one there.
    check.compare("TXT_MSG", QStringLiteral("focus"),
                  QApplication::focusWidget() == check.control("TXT_MSG"),
                  QStringLiteral("the focus"),
                  QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("none"));
    check.noOverlaps();
}

}  // namespace
}  // namespace lekha::test
