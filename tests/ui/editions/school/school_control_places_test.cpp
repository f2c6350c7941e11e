// The school windows as they open: each control at the place and size its window is designed
// with (twips read back through the program's rule; a control in a frame at the frame's place
// plus its own), its colours and fonts, shown or hidden, its caption whole inside it, and each
// grid of the shape its window builds.

#include "support/code_masters.h"
#include "support/control_places.h"
#include "support/open_period.h"
#include "support/result_layout.h"
#include "support/test_data_file.h"
#include "ui/editions/school/course_fee_window.h"
#include "ui/editions/school/fee_register_window.h"
#include "ui/editions/school/result2_window.h"
#include "ui/editions/school/result_window.h"
#include "ui/editions/school/student_list_window.h"
#include "ui/editions/school/student_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/report_window.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace lekha::test {
namespace {

using ui::Grid;

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven; "name" only the control's name differs.
constexpr KnownDifference kSchoolKnown[] = {
    {"result 2", "TXTW3", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW12", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW13", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW14", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW18", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW19", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW20", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW27", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW28", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "TXTW29", "fits",
     "b: the design's default name is longer than its own box; the box scrolls it, as the design's "
     "does"},
    {"result 2", "Command2", "overlap Frame3",
     "b: the design stands BACK on the window within the names' panel; it is seen over it"},
};

// The background expected of the result and result 2 windows, their frames and the result window's
// labels; a change here moves both tests' expectations together.
constexpr int kBlue = rgb(128, 128, 255);

// A control's font: its size in points where the design gives one (kAny: not stated) and its
// boldness.
void font(PlaceCheck& check, const char* name, QWidget* w, double points, bool bold)
{
    // Callers pass the outcome of a lookup straight in, and labelReading gives null when nothing
    // matches. A null widget records no font comparison, so a control's absence has to be caught
    // by another check.
    if (!w)
        return;
    const QFont f = w->font();
    // The tolerance lets a size of 9.75 match anything between 9.45 and 10.05, so a font rounded
    // to 10 points passes and one of 9 fails. A font set in pixels reports -1 point and passes
    // only with kAny. Boldness must agree both ways.
    check.compare(name, QStringLiteral("font"),
                  (points == kAny || std::abs(f.pointSizeF() - points) < 0.3) && f.bold() == bold,
                  QStringLiteral("%1%2")
                      .arg(points == kAny ? QString() : QStringLiteral("%1 pt").arg(points))
                      .arg(bold ? " bold" : " regular"),
                  QStringLiteral("%1 pt%2").arg(f.pointSizeF()).arg(f.bold() ? " bold" : ""));
}

// Searches the window's labels at every depth, frames included, for one whose text is exactly the
// given one, trailing spaces counted. The first match wins, so it cannot tell apart two labels
// with the same text; null means none was found.
QLabel* labelReading(QWidget* window, const char* text)
{
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(text))
            return l;
    return nullptr;
}

// A fresh fixture is built for each test, so the data file and the message scope exist before any
// window opens. TearDown runs before these members are destroyed, which means the windows left
// over close while both are still there.
struct SchoolPlacesTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    // The lists open as the program's own windows: closed, so that no later test finds them.
    void TearDown() override
    {
        // Windows declared inside a test body are already gone by now. Those reached through a
        // pointer, as openStudentList and openFeeRegister return them, outlive the body and are
        // closed here.
        for (QWidget* top : QApplication::topLevelWidgets())
            top->close();
        // Events queued by the closing are handled now, within this test, and not during the next
        // one.
        QApplication::processEvents();
    }

    // Shows the window and waits until it is active, so that measurements and keystrokes meet a
    // window really on screen. ASSERT_TRUE needs a function returning void, and its failure leaves
    // only this function: the calling test is marked failed but runs on.
    static void shown(QWidget* w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

// A box of the student frame, with its label, each at the frame's place plus its own.
struct StudentBox {
    // Serves both as the text searched for and as the name in the reports, so it must match the
    // window's label letter for letter, the space at the end of "Date of Admission " included.
    const char* label;
    Twips labelPlace;
    const char* box;
    Twips boxPlace;
};

TEST_F(SchoolPlacesTest, TheResultWindowStandsAsDesigned)
{
    // The layout has to be in place before the window is constructed: the four names in the second
    // list are expected below as grid headings, in columns 1, 3, 5 and 7.
    resultLayout(file, {"ENGLISH", "TOTAL"}, {"UNIT 1", "UNIT 2", "UNIT 3", "PART A"});
    ui::ResultWindow w;
    shown(&w);
    PlaceCheck check(&w, "result", kSchoolKnown);
    // The labels' text in the system's tooltip colour.
    const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
    const int tipText = rgb(tip.red(), tip.green(), tip.blue());
    // Frame1's own left and top, which must agree with its row below. TXTCODE at 1800, 240 in the
    // frame is thus expected at 2040, 480 in the window.
    const int fl = 240, ft = 240;
    const StudentBox boxes[] = {
        {"Admission No", {120, 240, 1455, 300}, "TXTCODE", {1800, 240, 1335, 360}},
        {"Date of Admission ", {3240, 240, 1935, 255}, "TXTDTA", {5160, 240, 1335, 360}},
        {"Class(Admitted)", {6600, 240, 1695, 300}, "TXTCLA", {8400, 240, 1095, 300}},
        {"Alt. Adm. No", {120, 720, 1455, 300}, "TXTALTADM", {1800, 720, 1335, 360}},
        {"Admission Type", {3240, 720, 1695, 300}, "txtadty", {5160, 720, 495, 360}},
        {"Date of Birth", {5760, 720, 1335, 300}, "TXTBDT", {7080, 720, 1095, 360}},
        {"Sex", {8280, 720, 495, 300}, "txtsex", {8880, 720, 495, 360}},
        {"Class(Pressent)", {120, 1320, 1695, 300}, "txtclp", {1800, 1320, 1335, 360}},
        {"Section", {3240, 1320, 855, 300}, "TXTSECTION", {4200, 1320, 495, 360}},
        {"Roll", {4920, 1320, 495, 300}, "TXTROLL", {5520, 1320, 495, 360}},
        {"Name", {120, 1800, 1575, 300}, "txtname", {1800, 1800, 4215, 360}},
        {"Fathers Name", {120, 2280, 1575, 300}, "txtfname", {1800, 2280, 4215, 360}},
        {"Mothers Name", {120, 2760, 1575, 300}, "txtmname", {1800, 2760, 4215, 360}},
    };
    // Shifts a place by its container's corner and leaves the size alone. For a control two frames
    // deep the caller adds both corners: Option2 lies at left 240 + 6960 + 120 = 7320 and top 240
    // + 1920 + 240 = 2400.
    auto in = [](Twips t, int left, int top) {
        return Twips{t.left + left, t.top + top, t.width, t.height};
    };
    // A row states only the aspects of interest; fields it leaves out keep ControlRow's defaults.
    // The vector is not const because the student boxes and the term boxes are appended before it
    // is checked.
    std::vector<ControlRow> rows = {
        {.control = "window",
         .place = {100, 600, 15100, 10400},
         .back = kBlue,
         .caption = "RESULT ENTRY SYSTEM"},
        {.control = "Frame1",
         .place = {240, 240, 14535, 7215},
         .back = kBlue,
         .shown = 1,
         .caption = "General Info"},
        {.control = "CMDCN",
         .place = in({6960, 1320, 1575, 495}, fl, ft),
         .shown = 1,
         .caption = "SECOND PART"},
        {.control = "Frame4", .place = in({6960, 1920, 2535, 1215}, fl, ft), .back = kBlue},
        {.control = "Option2",
         .place = in({120, 240, 2175, 255}, fl + 6960, ft + 1920),
         .back = kBlue,
         .fore = rgb(192, 64, 0),
         .shown = 1,
         .caption = "Without Marks only grade"},
        {.control = "Option3",
         .place = in({120, 600, 2175, 255}, fl + 6960, ft + 1920),
         .back = kBlue,
         .fore = rgb(192, 64, 0),
         .shown = 1,
         .caption = "Grade with marks"},
        {.control = "Text2", .place = in({2880, 4080, 1452, 372}, fl, ft), .shown = 0},
        {.control = "LISTCLA", .shown = 0},
        {.control = "LISTCLP", .shown = 0},
        {.control = "Frame2",
         .place = {3480, 7440, 3855, 2415},
         .back = kBlue,
         .shown = 1,
         .caption = "Half Yearly Exam"},
        {.control = "Frame3",
         .place = {11040, 7560, 3855, 2415},
         .back = kBlue,
         .shown = 1,
         .caption = "Annual Exam"},
        {.control = "Command1", .place = {360, 8160, 975, 495}, .shown = 1, .caption = "SAVE"},
        {.control = "Command2", .place = {1440, 8160, 855, 495}, .shown = 1, .caption = "PRINT"},
        {.control = "Command3", .place = {2400, 8160, 855, 495}, .shown = 1, .caption = "QUIT"},
        {.control = "Command4",
         .place = {7560, 7560, 3255, 495},
         .shown = 1,
         .caption = "GENERATE TOTAL (A)"},
        {.control = "Command5",
         .place = {7560, 8160, 3255, 495},
         .shown = 1,
         .caption = "GENERATE TOTAL (B)"},
        {.control = "Command6",
         .place = {7560, 8760, 3255, 495},
         .shown = 1,
         .caption = "GENERATE TOTAL  (A+B)"},
    };
    // The boxes come from the same table that drives the label checks further down, so a box and
    // its label are changed in one entry.
    for (const StudentBox& b : boxes)
        rows.push_back({.control = b.box, .place = in(b.boxPlace, fl, ft), .shown = 1});
    // The term frames' labels at left 120 and boxes at left 3120, from top 480 a line of 480.
    const char* terms[][3] = {{"Total Working Days", "txthwk", "txtawk"},
                              {"Attendence", "txthatn", "txtaatn"},
                              {"Over All Grade Point", "txthg1", "txtag1"},
                              {"Rank in Class", "txthr1", "txtar1"}};
    // 3480, 7440 and 11040, 7560 are the corners of Frame2 and Frame3. The first line is therefore
    // expected at 7440 + 480 = 7920 on the left and 8040 on the right; the fourth, at 9360 on the
    // left, ends at 9720, inside the frame's bottom at 9855.
    for (int i = 0; i < 4; ++i) {
        rows.push_back(
            {.control = terms[i][1], .place = {3480 + 3120, 7440 + 480 * (i + 1), 615, 360}});
        rows.push_back(
            {.control = terms[i][2], .place = {11040 + 3120, 7560 + 480 * (i + 1), 615, 360}});
    }
    check.rows(rows);
    for (const StudentBox& b : boxes) {
        // This one label is exempt from the tooltip text colour and gets kAny instead. Wrapping
        // the text in QByteArray makes the comparison go by content; two bare char pointers would
        // be compared by address.
        const bool admission = QByteArray(b.label) == "Date of Admission ";
        check.labelled(b.label, 1, in(b.labelPlace, fl, ft), kBlue, admission ? kAny : tipText);
        font(check, b.label, labelReading(&w, b.label), 9.75, true);
    }
    // Each term text stands in both frames, so labelReading could return either label.
    for (int i = 0; i < 4; ++i) {
        QLabel* half = nullptr;
        QLabel* annual = nullptr;
        // The side is decided by whether the label's left edge falls before the middle of the
        // window. In twips the middle is about 7550, with the half yearly labels at 3600 and the
        // annual ones at 11160. A side without a match stays null.
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->text() == QString::fromLatin1(terms[i][0]))
                (placeInWindow(l).left() < w.width() / 2 ? half : annual) = l;
        const std::pair<QLabel*, Twips> both[] = {
            {half, {3480 + 120, 7440 + 480 * (i + 1), 2655, 300}},
            {annual, {11040 + 120, 7560 + 480 * (i + 1), 2655, 300}}};
        for (const auto& [l, t] : both) {
            // Existence is recorded first, so a missing label shows up as a difference of its own,
            // and the place and font checks that need the widget are then skipped.
            check.compare(terms[i][0], QStringLiteral("exists at %1").arg(t.left), l != nullptr,
                          QStringLiteral("a label"), QStringLiteral("none"));
            if (l) {
                const QString at =
                    QString::fromLatin1(terms[i][0]) + QStringLiteral(" at %1").arg(t.left);
                // The byte array is held in a variable because constData points into it; the
                // pointer must stay valid for both calls below. The left position in the name
                // keeps the pair apart, as in "Attendence at 3600" and "Attendence at 11160".
                const QByteArray name = at.toLatin1();
                check.place(name.constData(), l, t);
                font(check, name.constData(), l, 9.75, true);
            }
        }
    }
    font(check, "Frame2", check.control("Frame2"), 12, true);
    font(check, "Frame3", check.control("Frame3"), 12, true);
    font(check, "TXTDTA", check.control("TXTDTA"), 9.75, false);
    font(check, "Text2", check.control("Text2"), 9.75, false);
    // The frame's caption colour is read from its palette's WindowText role, apart from the
    // background that its row above already states.
    if (QWidget* f = check.control("Frame1")) {
        const QColor c = f->palette().color(QPalette::WindowText);
        check.compare("Frame1", QStringLiteral("caption colour"),
                      rgb(c.red(), c.green(), c.blue()) == rgb(128, 0, 0), rgbText(rgb(128, 0, 0)),
                      rgbText(c));
    }
    // Each unit takes two columns, its name and then "GR.", so the fourth unit lands in column 7.
    // Headings are listed up to column 8 and widths up to column 19, although the grid has 22
    // columns. Its corner works out at 480, 3480 in the window.
    check.grids({{"MF2",
                  105,
                  22,
                  {"", "UNIT 1", "GR.", "UNIT 2", "GR.", "UNIT 3", "GR.", "PART A", "GR."},
                  {{0, 1500}, {1, 600},   {2, 500},  {3, 600},   {4, 500},  {5, 600},  {6, 500},
                   {7, 1000}, {8, 500},   {9, 600},  {10, 500},  {11, 600}, {12, 500}, {13, 600},
                   {14, 500}, {15, 1000}, {16, 500}, {17, 1300}, {18, 800}, {19, 500}},
                  in({240, 3240, 14175, 3975}, fl, ft),
                  rgb(0, 255, 0)}});
    {
        Grid& grid = w.controls().grid;
        font(check, "MF2", &grid, 9.75, false);
        // The one cell the load's walk leaves tinted, and a cell in the design colour.
        const std::pair<std::pair<int, int>, int> cells[] = {{{1, 1}, rgb(255, 255, 200)},
                                                             {{2, 3}, rgb(255, 255, 192)}};
        for (const auto& [at, colour] : cells) {
            const QColor c = grid.cellColour(at.first, at.second);
            check.compare("MF2", QStringLiteral("cell %1,%2 colour").arg(at.first).arg(at.second),
                          sameColour(c, colour), rgbText(colour), rgbText(c));
        }
        // The layout was given two names, ENGLISH and TOTAL, and row 0 holds the headings, so the
        // closing "END" is looked for in row 3.
        check.compare("MF2", QStringLiteral("END row"), grid.text(3, 0) == "END",
                      QStringLiteral("\"END\" in row 3"),
                      QStringLiteral("\"%1\"").arg(grid.text(3, 0)));
    }
    check.noOverlaps();
}

TEST_F(SchoolPlacesTest, TheCourseFeeWindowStandsAsDesigned)
{
    // The codes are added before the window is built. Both begin with B, the letter typed into the
    // course box at the end of this test.
    test::addCodes(masters::CodeMaster::PaymentType, {"BCOM", "BCA"});
    ui::CourseFeeWindow w;
    shown(&w);
    PlaceCheck check(&w, "course fee", kSchoolKnown);
    check.rows({
        {.control = "window", .place = {100, 600, 14000, 10000}, .caption = "FRMNKOT"},
        {.control = "Label4", .place = {240, 240, 1575, 255}, .shown = 1, .caption = " COURSE"},
        {.control = "TXTNAME", .place = {2040, 120, 3855, 525}, .shown = 1},
        {.control = "wlist", .shown = 0},
        {.control = "List1", .shown = 0},
        {.control = "List2", .shown = 0},
        {.control = "Text2", .shown = 0},
        {.control = "Label1", .place = {5880, 8040, 1335, 255}, .shown = 1, .caption = "TOTAL"},
        {.control = "lbltot", .place = {8280, 7920, 1215, 375}, .shown = 1},
        {.control = "Command1", .place = {1200, 8640, 735, 495}, .shown = 1, .caption = "SAVE"},
        {.control = "Command2", .place = {2040, 8640, 735, 495}, .shown = 1, .caption = "EXIT"},
    });
    // The six widths add up to 12100, within the grid's 13575. The last figure is one less than
    // the row count, as it is for the student list and the fee register.
    check.grids({{"MF2",
                  600,
                  6,
                  {nullptr, "FEE NAME", "OLD(O)/NEW (N)", "AMOUNT", "FEE MODE", "FEE CATEGORY"},
                  {{0, 500}, {1, 6000}, {2, 1400}, {3, 1400}, {4, 1400}, {5, 1400}},
                  {120, 2400, 13575, 3975},
                  kAny,
                  599}});
    check.noOverlaps();
    // The course list as a typed letter in the course box shows it: 500 below the box's top, as
    // wide.
    PlaceCheck listed(&w, "course fee, list shown", kSchoolKnown);
    // Typing comes last because the first check expects wlist hidden, and this keystroke is meant
    // to show it. The box gets the focus first, as it would have under a user's hands.
    QLineEdit* box = &w.controls().course;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_B);
    // The box stands at 2040, 120 and is 3855 wide, so the list is expected at top 120 + 500 = 620
    // with the same left and width.
    listed.rows({{.control = "wlist", .place = {2040, 620, 3855, 1560}, .shown = 1}});
}

TEST_F(SchoolPlacesTest, TheResultSectionTwoWindowStandsAsDesigned)
{
    ui::ResultSection2Window w;
    shown(&w);
    // This name ties the check to the rows of kSchoolKnown that begin with "result 2"; the two
    // spellings must stay the same.
    PlaceCheck check(&w, "result 2", kSchoolKnown);
    // Expected captions of the thirty name boxes, entry m - 1 for box m. The test stores no names
    // before opening the window, so these defaults are what it should show. Spelling and double
    // spaces are part of the comparison.
    const char* defaults[] = {"Work Experince",
                              "Art Education",
                              "Physical and Health Education",
                              "Thinking Skills",
                              "Social Skills",
                              "Emottional Skills",
                              "Teachers",
                              "School Mates",
                              "School Programmes",
                              "School Programmes",
                              "Value Systems",
                              "Literary  & Creative Skills",
                              "Scientfic  & ICT Skills",
                              "Sports Indigenous/ Spor",
                              "Yoga",
                              "Work Experince",
                              "Art Education",
                              "Physical and Health Education",
                              "Physical and Health Education",
                              "Physical and Health Education",
                              "Emottional Skills",
                              "Teachers",
                              "School Mates",
                              "School Programmes",
                              "School Programmes",
                              "Value Systems",
                              "Literary  & Creative Skills",
                              "Scientfic  & ICT Skills",
                              "Sports Indigenous/ Spor",
                              "Yoga"};
    // Sixteen tops, for boxes 1 to 16, shared by the name and the two boxes beside it. They need
    // no shift, as Frame3 and Frame1 both start at top 0. The step is 480, except for two gaps of
    // 840, after 2160 and after 4920.
    const int firstTops[] = {720,  1200, 1680, 2160, 3000, 3480, 3960, 4440,
                             4920, 5760, 6240, 6720, 7200, 7680, 8160, 8640};
    // Tops of names 17 to 30 within Frame4, which also starts at 0.
    const int nameTops[] = {720,  1200, 1680, 2160, 2640, 3600, 4080,
                            4560, 5040, 5520, 7200, 7680, 8160, 8640};
    // The boxes beside those names lie in Frame2, whose top is 120, so they need their own list.
    // The first is expected at 600 + 120 = 720, level with its name; the last four come out 120
    // lower than theirs, such as 7320 beside 7200.
    const int boxTops[] = {600,  1080, 1560, 2040, 2520, 3480, 3960,
                           4440, 4920, 5400, 7200, 7680, 8160, 8640};
    std::vector<ControlRow> rows = {
        {.control = "window",
         .place = {200, 600, 25200, 20200},
         .back = kBlue,
         .caption = "RESULT SECTION 2"},
        {.control = "Frame3", .place = {120, 0, 2175, 10335}, .back = kBlue, .shown = 1},
        {.control = "Frame1", .place = {2520, 0, 4335, 10335}, .back = kBlue, .shown = 1},
        {.control = "Frame4", .place = {7080, 0, 2175, 10335}, .back = kBlue, .shown = 1},
        {.control = "Frame2", .place = {9480, 120, 5055, 10215}, .back = kBlue, .shown = 1},
        {.control = "Command1",
         .place = {2520 + 240, 9240, 1815, 495},
         .shown = 1,
         .caption = "UPDATE DESCRIPTION"},
        {.control = "Command3",
         .place = {2520 + 2400, 9240, 855, 495},
         .shown = 1,
         .caption = "PRINT"},
        {.control = "Command2",
         .place = {360, 9240, 1815, 495},
         .shown = 1,
         .caption = "BACK TO  IST PART"},
    };
    // The box names as the window's table spells them, kept alive for the rows.
    std::vector<QByteArray> names;
    // Thirty turns add three names each, 90 in all, so the vector never has to grow while the rows
    // hold pointers into its strings. It must also outlive the call that checks the rows.
    names.reserve(90);
    for (int m = 1; m <= 30; ++m) {
        // Place and naming split at different points: places after 16, names after 15. Box 16
        // still stands in the left pair of frames, at top 8640, yet its companions are already
        // TXTW1_D2 and TXTW1_G2. Merging the two conditions would misplace or misname that line.
        const bool first = m <= 16;
        const int k = m <= 15 ? m : m - 15;
        const char* side = m <= 15 ? "1" : "2";
        // Two names are spelled in lower case: the tenth name box, and the G box of m = 25, where
        // k is 10 and the side is 2. Their neighbours, such as TXTW10_D2, follow the general
        // pattern.
        names.push_back(m == 10 ? QByteArray("txtw10") : "TXTW" + QByteArray::number(m));
        names.push_back("TXTW" + QByteArray::number(k) + "_D" + side);
        names.push_back(m == 25 ? QByteArray("txtw10_g2")
                                : "TXTW" + QByteArray::number(k) + "_G" + side);
        // With three names just added, n - 3 is the name box, n - 2 its D box and n - 1 its G box;
        // on the first turn these are entries 0, 1 and 2.
        const size_t n = names.size();
        if (first) {
            const int top = firstTops[m - 1];
            rows.push_back({.control = names[n - 3].constData(),
                            .place = {120 + 240, top, 1815, 375},
                            .shown = 1,
                            .caption = defaults[m - 1]});
            rows.push_back({.control = names[n - 2].constData(),
                            .place = {2520 + 240, top, 2775, 375},
                            .shown = 1});
            rows.push_back({.control = names[n - 1].constData(),
                            .place = {2520 + 3240, top, 855, 405},
                            .shown = 1});
        } else {
            // Subtracting 17 starts both fourteen-entry lists at 0 for box 17 and ends at 13 for
            // box 30, while the captions go on counting through the full list of thirty.
            rows.push_back({.control = names[n - 3].constData(),
                            .place = {7080 + 240, nameTops[m - 17], 1815, 375},
                            .shown = 1,
                            .caption = defaults[m - 1]});
            rows.push_back({.control = names[n - 2].constData(),
                            .place = {9480 + 240, 120 + boxTops[m - 17], 3255, 375},
                            .shown = 1});
            rows.push_back({.control = names[n - 1].constData(),
                            .place = {9480 + 3840, 120 + boxTops[m - 17], 975, 405},
                            .shown = 1});
        }
    }
    check.rows(rows);
    check.noOverlaps();
    // BACK stands on the window where the names' panel reaches down: it must be seen over it.
    if (QWidget* back = check.control("Command2")) {
        // childAt gives the visible child on top at that point. The button's centre, near 1267,
        // 9487 in twips, also lies inside Frame3, so the answer shows which of the two is drawn
        // above the other.
        QWidget* at = w.childAt(placeInWindow(back).center());
        check.compare("Command2", QStringLiteral("over Frame3"), at == back,
                      QStringLiteral("the button seen"),
                      at ? at->objectName() : QStringLiteral("nothing"));
    }
}

TEST_F(SchoolPlacesTest, TheStudentListStandsAsDesigned)
{
    ui::ReportWindow* w = ui::openStudentList();
    // An assertion rather than an expectation, because the next lines dereference the pointer and
    // the test must stop here if no window came back.
    ASSERT_NE(w, nullptr);
    shown(w);
    PlaceCheck check(w, "student list", kSchoolKnown);
    // Here the tooltip colour is the window's background, where the result window uses it for its
    // labels' text. Reading it from the palette keeps the expectation in step with the desktop's
    // theme.
    const QColor tip = QApplication::palette().color(QPalette::ToolTipBase);
    check.rows({
        {.control = "window",
         .place = {100, 600, 19000, 10000},
         .back = rgb(tip.red(), tip.green(), tip.blue()),
         .caption = "REPORT"},
        {.control = "LBLHD1",
         .place = {0, 0, 15135, 615},
         .fore = rgb(0, 64, 0),
         .shown = 1,
         .caption = "LIST OF STUDENT"},
        {.control = "TXTSUB", .place = {10920, 240, 2295, 495}, .shown = 1, .caption = ""},
    });
    font(check, "LBLHD1", check.control("LBLHD1"), 9.75, false);
    font(check, "TXTSUB", check.control("TXTSUB"), 9.75, true);
    // Only the horizontal centring flag is tested, so a label centred both ways passes too. The
    // flags are reported in hexadecimal when it is absent.
    if (auto* l = qobject_cast<QLabel*>(check.control("LBLHD1")))
        check.compare("LBLHD1", QStringLiteral("centred"), bool(l->alignment() & Qt::AlignHCenter),
                      QStringLiteral("centred"),
                      QStringLiteral("flags %1").arg(int(l->alignment()), 0, 16));
    // The eight widths add up to 15200, so the columns fit within the grid's 15495 with 295 to
    // spare.
    check.grids(
        {{"MF2",
          2000,
          8,
          {"SL", "NAME", "ADMISSION NO", "FATHER'S NAME", "CLASS", "SECTION", "ROLL NO", "SUBJECT"},
          {{0, 500}, {1, 4000}, {2, 1500}, {3, 4300}, {4, 900}, {5, 1000}, {6, 1000}, {7, 2000}},
          {0, 1680, 15495, 6975},
          rgb(0, 255, 0),
          1999}});
    {
        // An empty list: every cell in the design's colour, the last row's too.
        ui::ReportGrid& grid = w->controls().grid;
        // Rows count from 0, so 1999 is the last of the 2000; with column 7 it is the bottom right
        // corner of the grid.
        for (const auto& [row, col] : {std::pair{2, 2}, std::pair{1999, 7}}) {
            const QColor c = grid.cellColour(row, col);
            check.compare("MF2", QStringLiteral("cell %1,%2 colour").arg(row).arg(col),
                          sameColour(c, rgb(255, 255, 192)), rgbText(rgb(255, 255, 192)),
                          rgbText(c));
        }
        font(check, "MF2", &grid, 9.75, false);
    }
    check.noOverlaps();
}

TEST_F(SchoolPlacesTest, TheStudentMasterKeepsTheAdmittedClassOutOfSight)
{
    ui::StudentWindow w;
    shown(&w);
    PlaceCheck check(&w, "student master", kSchoolKnown);
    // On the result window the same TXTCLA and its label are expected in view; here both must be
    // hidden. The test looks at nothing else but the window's caption.
    check.rows(
        {{.control = "window", .caption = "STUDENT MASTER"}, {.control = "TXTCLA", .shown = 0}});
    check.labelled("Class(Admitted)", 0);
}

// With four fee heads the grid has nine columns, the widths going by column number.
TEST_F(SchoolPlacesTest, TheFeeRegisterStandsAsDesigned)
{
    // The heads are added out of order on purpose of the comparison below: the grid is expected to
    // list them alphabetically, SPORTS before TUITION FEE, and to cut each to six characters,
    // giving "TUITIO".
    for (const char* head : {"BUS", "LAB", "TUITION FEE", "SPORTS"})
        addProductGroup(QString::fromLatin1(head));
    // A named object lasts until the test ends, so it is there while the window opens and is
    // checked; an unnamed temporary would be gone after its own line.
    OpenPeriod dates{"01/04/2024", "30/04/2024"};
    ui::ReportWindow* w = ui::openFeeRegister();
    ASSERT_NE(w, nullptr);
    shown(w);
    PlaceCheck check(w, "fee register", kSchoolKnown);
    check.rows({{.control = "window", .caption = "SALE REGISTER"},
                {.control = "Command1", .shown = 1, .caption = "PRINT"},
                {.control = "TEXTA", .shown = 0},
                {.control = "LBLDBTOT", .place = {.left = 9400}},
                {.control = "LBLCBTOT", .place = {.left = 10700}}});
    // Four leading columns, four heads and TOTAL make the nine. A width belongs to the position
    // and not to the head: column 4 is 1500 wide, and BUS gets that width only because it sorts
    // first.
    check.grids({{"MF2",
                  5000,
                  9,
                  {"SL", "DATE", "NAME", "BILL NO", "BUS", "LAB", "SPORTS", "TUITIO", "TOTAL"},
                  {{0, 500},
                   {1, 1500},
                   {2, 4000},
                   {3, 1000},
                   {4, 1500},
                   {5, 1000},
                   {6, 1000},
                   {7, 1000},
                   {8, 1500}},
                  {},
                  kAny,
                  4999}});
}

}  // namespace
}  // namespace lekha::test
