// The payroll windows as they open: each control at the place and size its window is designed
// with (twips read back through the program's rule), its colours and fonts, shown or hidden,
// its caption whole inside it.

#include "support/control_places.h"
#include "support/payroll_rows.h"
#include "support/test_data_file.h"
#include "ui/editions/payroll/bonus_window.h"
#include "ui/editions/payroll/employee_master_window.h"
#include "ui/editions/payroll/employee_update_window.h"
#include "ui/editions/payroll/esi_return_window.h"
#include "ui/editions/payroll/form3a_window.h"
#include "ui/editions/payroll/pf_returns_window.h"
#include "ui/editions/payroll/salary_month_window.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind), as in the other
// tables of places: none stands in these windows.
constexpr std::span<const KnownDifference> kPayrollKnown{};

// Compares a control's font with the design. A null widget is passed over without an entry, so a
// label that labelReading cannot find adds nothing here.
void font(PlaceCheck& check, const char* name, QWidget* w, double points, bool bold)
{
    if (!w)
        return;
    const QFont f = w->font();
    // Sizes may differ by less than 0.3 point, so 9.75 accepts 9.5 or 10 but not 9 or 12; the
    // weight has to agree exactly. A font set in pixels has a point size of -1 and so fails.
    check.compare(name, QStringLiteral("font"),
                  std::abs(f.pointSizeF() - points) < 0.3 && f.bold() == bold,
                  QStringLiteral("%1 pt%2").arg(points).arg(bold ? " bold" : " regular"),
                  QStringLiteral("%1 pt%2").arg(f.pointSizeF()).arg(f.bold() ? " bold" : ""));
}

// Gives the first label below the window, at any depth, whose text is exactly the one asked for,
// runs of spaces included, or null when there is none.
QLabel* labelReading(QWidget* window, const char* text)
{
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(text))
            return l;
    return nullptr;
}

// The file and the messages belong to the fixture and outlast each test's windows, which are
// locals or, in the frame test, closed before the test ends.
struct PayrollPlacesTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    // Places and focus can be read only once the window is laid out and active, so the tests call
    // this before they check. A failed wait ends this function alone: the test is marked as failed
    // but runs on.
    static void shown(QWidget* w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
};

TEST_F(PayrollPlacesTest, TheEsiReturnWindowStandsAsDesigned)
{
    ui::EsiReturnWindow w;
    shown(&w);
    PlaceCheck check(&w, "esi form 6", kPayrollKnown);
    // Places are left, top, width and height in twips, 1440 to the inch, so a left of 5400 is 3.75
    // inches. The rows leave narrow gaps: CMdpf ends at 4680 + 2055 = 6735 and cmdpd starts at
    // 6840, ends at 9015, and CMDEXIT starts at 9240. The message label calco ends at 7440 + 255 =
    // 7695, above the buttons at 7800; it is hidden on opening, but its place is still checked.
    check.rows({
        {.control = "window", .caption = "Form3"},
        {.control = "TXT_EN", .place = {5400, 1560, 3015, 405}, .shown = 1},
        {.control = "TXTEN_DESIG", .place = {5400, 2040, 3615, 375}, .shown = 1},
        {.control = "TXTEN_ADD", .place = {5400, 2520, 3615, 375}, .shown = 1},
        {.control = "Option1",
         .place = {5280, 3120, 2415, 375},
         .shown = 1,
         .caption = "April to September"},
        {.control = "Option2",
         .place = {5280, 3720, 2415, 375},
         .shown = 1,
         .caption = "October to March"},
        {.control = "TXTYR", .place = {9960, 3360, 1335, 375}, .shown = 1},
        {.control = "TXTFR", .place = {5400, 4320, 2295, 375}, .shown = 1},
        {.control = "TXTTO", .place = {9120, 4320, 1935, 375}, .shown = 1},
        {.control = "CHDT1", .place = {4680, 5520, 2055, 375}, .shown = 1},
        {.control = "CHDT3", .place = {4680, 6120, 2055, 375}, .shown = 1},
        {.control = "CHDT5", .place = {4680, 6960, 2055, 375}, .shown = 1},
        {.control = "CHDT2", .place = {8760, 5520, 2055, 375}, .shown = 1},
        {.control = "CHDT4", .place = {8760, 6120, 2055, 375}, .shown = 1},
        {.control = "CHDT6", .place = {8760, 6960, 2055, 375}, .shown = 1},
        {.control = "calco", .place = {5760, 7440, 4335, 255}, .shown = 0},
        {.control = "CMdpf",
         .place = {4680, 7800, 2055, 375},
         .shown = 1,
         .caption = "PRINT(Front Page)"},
        {.control = "cmdpd",
         .place = {6840, 7800, 2175, 375},
         .shown = 1,
         .caption = "PRINT(Details)"},
        {.control = "CMDEXIT", .place = {9240, 7800, 1335, 375}, .shown = 1, .caption = "EXIT"},
    });
    // The labels by their texts, at their left and top, and the fonts they are given.
    struct Label {
        // The text both finds the label and is what is checked, so it has to match the window's
        // letter for letter, odd spellings and spaces included.
        const char* text;
        Twips place;
        double points;
        bool bold;
    };
    // A place gives left and top, and for the one long caption a width too: 120 + 4935 = 5055,
    // which ends it short of the name box at 5400. kAny as the size marks a label whose font is
    // not compared.
    const Label labels[] = {
        {"FORM 6", {5040, 120}, 9.75, true},
        {"Employes State Insurance Corporation", {3000, 480}, 12, true},
        {"RETURN OF CONTRIBUTIONS   (Regulationg -26)", {3120, 960}, 9.75, false},
        {"Particulars of the Principal Employers:                   Name",
         {120, 1680, 4935},
         9.75,
         false},
        {"Designation", {2520, 2160}, 9.75, false},
        {"Residential Address", {2520, 2520}, 9.75, false},
        {"Year", {9000, 3480}, kAny, false},
        {"From", {4200, 4320}, 9.75, false},
        {"to", {8040, 4440}, 9.75, false},
        {"Paid as under", {3240, 4800}, 9.75, true},
        {"1.  Challan dated", {3120, 5520}, kAny, false},
        {"3.  Challan dated", {3120, 6240}, kAny, false},
        {"5.  Challan dated", {3120, 7080}, kAny, false},
        {"2.  Challan dated", {6960, 5520}, kAny, false},
        {"4.  Challan dated", {6960, 6240}, kAny, false},
        {"6. Challan dated", {6960, 7080}, kAny, false},
    };
    for (const Label& l : labels) {
        check.labelled(l.text, 1, l.place);
        if (l.points != kAny)
            font(check, l.text, labelReading(&w, l.text), l.points, l.bold);
    }
    // The two choices and the message label are found by their object names, not by their texts,
    // so their fonts are checked apart from the labels above.
    font(check, "Option1", check.control("Option1"), 9.75, true);
    font(check, "Option2", check.control("Option2"), 9.75, true);
    font(check, "calco", check.control("calco"), 12, false);
    // Neither half-year is chosen as the window opens; the focus is in the employer's name.
    for (const char* name : {"Option1", "Option2"})
        if (auto* o = qobject_cast<QRadioButton*>(check.control(name)))
            check.compare(name, QStringLiteral("chosen"), !o->isChecked(),
                          QStringLiteral("not chosen"),
                          o->isChecked() ? QStringLiteral("chosen") : QStringLiteral("not chosen"));
    // The focus may be nowhere, which is a null pointer; it is then reported as none and not read.
    QWidget* focus = QApplication::focusWidget();
    check.compare("TXT_EN", QStringLiteral("focus"),
                  focus && focus->objectName() == QLatin1String("TXT_EN"), QStringLiteral("TXT_EN"),
                  focus ? focus->objectName() : QStringLiteral("none"));
    check.noOverlaps();
}

// Opened in the main frame, the window is as big as its controls' places need: EXIT, the
// furthest right and lowest of them, shows whole inside it.
TEST_F(PayrollPlacesTest, TheEsiWindowInTheFrameHoldsItsControls)
{
    // The area is a local, while the frame set below is shared by the whole program, so the frame
    // has to be taken back before this test ends.
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    ui::Windows::setFrame(&area);
    // The window opens through its own open() here, which places it in the frame, and not as a
    // local like in the other tests; the test gets a plain pointer and has to close the window
    // through the area.
    ui::EsiReturnWindow* w = ui::EsiReturnWindow::open();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    {
        // The check works on the window's pointer, so this block ends it before the window is
        // closed below.
        PlaceCheck check(w, "esi form 6, in the frame", kPayrollKnown);
        // These three reach the furthest. CMDEXIT is the lowest, ending at 7800 + 375 = 8175 with
        // its right edge at 10575. TXTYR goes furthest right, 9960 + 1335 = 11295, and CHDT6 comes
        // next at 8760 + 2055 = 10815. A window sized to hold just the lowest button would cut the
        // year box.
        for (const char* name : {"CMDEXIT", "TXTYR", "CHDT6"})
            check.insideWindow(name);
    }
    // subWindowList() gives a list of its own, so closing a window while going through it does not
    // disturb the loop.
    for (QMdiSubWindow* sub : area.subWindowList())
        sub->close();
    // Processing events in the ordinary way leaves deferred deletions waiting for an outer event
    // loop, and a test has none. Sending them by hand destroys the closed windows now, while the
    // area and the frame still stand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Without this the next test's windows would be opened in an area that no longer exists.
    ui::Windows::setFrame(nullptr);
}

// After a calculation the completion message shows at the message label's place, whole.
TEST_F(PayrollPlacesTest, TheEsiCompletionMessageShowsWholeAtItsPlace)
{
    // One insured employee and one month of pay give the calculation something to work on. They
    // are saved before the window is made. The pay stands under January 2017, while the year typed
    // below is 2016.
    masterRow(file, 1, "Asha", {{"esr", 1}, {"INSURANCE_NUMBER", "77"}});
    savedPayRow(file, 1, "2017", "January", {{"esr", 1}, {"WORK_DAY", 26}, {"grand_total", 5200}});
    ui::EsiReturnWindow w;
    shown(&w);
    w.controls().year->setText("2016");
    // Leaving the year box is what runs the calculation; neither half-year has been picked, and
    // the message still has to come. The check is made afterwards, so it sees the label as shown.
    w.yearLeft();
    PlaceCheck check(&w, "esi form 6, calculated", kPayrollKnown);
    // Just the left and top are asked for, not the 4335 by 255 of the opening test; what counts
    // here is that the label is now shown and has the finished message.
    check.rows({{.control = "calco",
                 .place = {5760, 7440},
                 .shown = 1,
                 .caption = "Calculation is completed click any button"}});
    font(check, "calco", check.control("calco"), 12, false);
}

TEST_F(PayrollPlacesTest, TheEmployeeUpdateAndInstructionsWindowsTakeTheirColours)
{
    masterRow(file, 1, "Asha", {});
    ui::EmployeeUpdateWindow update;
    shown(&update);
    PlaceCheck check(&update, "employee update", kPayrollKnown);
    check.rows({{.control = "window", .back = rgb(138, 255, 255)}});

    // The update window stays open behind this one. Showing the second window activates it, and
    // each check looks at the window it was given, so the two do not mix.
    ui::PayrollHelpWindow help;
    shown(&help);
    PlaceCheck instructions(&help, "instructions", kPayrollKnown);
    instructions.rows({{.control = "window", .back = rgb(138, 255, 255)}});
    const int red = rgb(150, 10, 10);
    // The texts are matched as they are spelled, trailing spaces included. Neighbouring literals
    // join, so points 5 and 6 are one label each and the list has seven. No place or size is asked
    // for, only the red of the text.
    for (const char* text : {"HOW TO USE SOFTWARE", "1. NO FIELDS SHOULD EMPTY ",
                             "2. FIRTS SET RULES OF COMPANY IN COMPANY DETAILS IN MASTER",
                             "3. ENTER EMPLOYEE DETAILS IN MASTER THEN PROCED FOR SALARY",
                             "4. BEFORE USE UPDATE/PRINT/EXIT BUTTON YOU HAVE TO CLICK REFRESH",
                             "5. BEFORE REPEATING ANY PROCESS YOU HAVE TO REFRESH IF REFRESH "
                             "BUTTON IS EXSIST",
                             "6. IN REPORT 3A USE PAPER SIZE = LETTER OR IN OTHER REPORTS USE "
                             "PAPER SIZE CUSTOM "})
        instructions.labelled(text, 1, {}, kAny, red);
}

// The windows whose design gives only the window's own place, size, caption and colour, and a
// control or two as they open.
TEST_F(PayrollPlacesTest, EachPayrollWindowTakesItsPlaceCaptionAndColour)
{
    const int cyan = rgb(138, 255, 255);
    {
        // Each window lives in a block of its own, so it is gone before the next one is shown and
        // takes the focus.
        ui::EmployeeMasterWindow w;
        shown(&w);
        PlaceCheck check(&w, "employee master", kPayrollKnown);
        check.rows(
            {{.control = "window", .place = {1, 1, 11800, 8700}, .caption = "EMPLOYEE MASTER"}});
    }
    {
        ui::PfReturnsWindow w;
        shown(&w);
        PlaceCheck check(&w, "pf returns", kPayrollKnown);
        // An empty caption for TXTYR asks for an empty box, where leaving the field out would ask
        // nothing. The two grids and the REFRESH button have to exist but stay hidden, since no
        // month has been chosen yet.
        check.rows({
            {.control = "window", .back = cyan, .caption = "PF_Details"},
            {.control = "Label1", .shown = 1, .caption = "Year"},
            {.control = "TXTYR", .shown = 1, .caption = ""},
            {.control = "Label2", .shown = 1, .caption = "Month"},
            {.control = "MCOMBO", .shown = 1},
            {.control = "DataGrid1", .shown = 0},
            {.control = "DataGrid2", .shown = 0},
            {.control = "Label3", .shown = 1, .caption = "Statutory rate of contribution"},
            {.control = "txtstatu", .shown = 1, .caption = "12 %"},
            {.control = "Command1", .shown = 1, .caption = "PRINT"},
            {.control = "Checkesi", .shown = 1, .caption = "WITH  ESI"},
            {.control = "Command2", .shown = 1, .caption = "PF CHALLAN"},
            {.control = "Command3", .shown = 1, .caption = "ESI CHALLAN"},
            {.control = "Command4", .shown = 1, .caption = "FORM 12-A"},
            {.control = "CMDEXIT", .shown = 1, .caption = "EXIT"},
            {.control = "cmdref", .shown = 0, .caption = "REFRESH"},
        });
        // Being hidden and being disabled are separate states, and the rows above ask just for the
        // first, so the second is compared here.
        for (const char* name : {"DataGrid1", "DataGrid2"})
            if (QWidget* g = check.control(name))
                check.compare(
                    name, QStringLiteral("enabled"), !g->isEnabled(), QStringLiteral("disabled"),
                    g->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        check.noOverlaps();
    }
    {
        ui::Form3aWindow w;
        shown(&w);
        PlaceCheck check(&w, "form 3a", kPayrollKnown);
        check.rows({{.control = "window", .back = cyan, .caption = "FORM 3A"}});
    }
    {
        ui::BonusWindow w;
        shown(&w);
        PlaceCheck check(&w, "bonus", kPayrollKnown);
        // The place on the screen is left open with kAny; only the size is fixed, 6500 by 4000
        // twips.
        check.rows({{.control = "window", .place = {kAny, kAny, 6500, 4000}, .back = cyan},
                    {.control = "lbld", .shown = 0}});
        // Unlike the ESI window, which opens with neither half-year picked, this one opens with
        // its first option chosen.
        if (auto* o = qobject_cast<QRadioButton*>(check.control("Option1")))
            check.compare("Option1", QStringLiteral("chosen"), o->isChecked(),
                          QStringLiteral("chosen"),
                          o->isChecked() ? QStringLiteral("chosen") : QStringLiteral("not chosen"));
    }
}

// The monthly salary window gives no places, only its arrangement from top to bottom: each box
// with its caption beside it, the allowances at the left and the deductions at the right, the
// two grids under them and the three frames of buttons at the bottom.
TEST_F(PayrollPlacesTest, TheSalaryMonthWindowKeepsItsArrangement)
{
    ui::SalaryMonthWindow w;
    shown(&w);
    PlaceCheck check(&w, "salary month", kPayrollKnown);
    check.rows({{.control = "window", .caption = "S"}});
    // Each caption goes with the box it has to stand beside. The pairs follow the window's
    // captions and not the object names, which can differ: CPF LOAN belongs to TXTMED_AD and GLI
    // to TXTGLI.
    const std::pair<const char*, const char*> boxes[] = {
        {"YEAR", "TXTYR"},
        {"MONTH", "MCOMBO"},
        {"EMP_CODE", "TXTEMP_CODE"},
        {"NAME", "TXTEMPNAME"},
        {"WORK_DAYS", "TXTWORK"},
        {"EL", "TXTEL"},
        {"CL", "TXTCL"},
        {"SP LEAVE", "TXTSPC"},
        {"MED LEAVE", "TXTMED"},
        {"BASIC", "TXTBASIC"},
        {"50 % OF BASIC", "TXTFPB"},
        {"TOTAL BASIC", "TXTTOTAL"},
        {"OTHERS", "TXTOTHERS"},
        {"PREVIOUS SALARY DUE", "TXTPDUE"},
        {"GPF", "TXTGPF"},
        {"CPF", "TXTCPF"},
        {"GLI", "TXTGLI"},
        {"H.R", "TXTHR"},
        {"W.T.", "TXTWT"},
        {"PAY ADV", "TXTADVANCE"},
        {"FEST ADV", "TXTFE_AD"},
        {"CPF LOAN", "TXTMED_AD"},
        {"INCOME TAX", "TXTITAX"},
        {"OTHER DEDUCTION", "TXTOTHER"},
        {"BANK LOAN", "TXTBANK"},
        {"LEMPLOYEE CODE", "TXT_ECODE"},
    };
    for (const auto& [caption, box] : boxes) {
        // Three things are asked of each pair: the box is shown, the caption is there, and the
        // caption lies to the left of its own box. The last catches two captions that have changed
        // places, which the first two would let pass.
        check.rows({{.control = box, .shown = 1}});
        check.labelled(caption, 1);
        check.labelLeftOf(caption, box);
    }
    check.labelled("ALLOWANCE", 1);
    check.labelled("DEDUCTION", 1);
    // Both grids show from the start here, while the PF returns window keeps its own hidden until
    // a month is chosen.
    check.rows({
        {.control = "DataGrid1", .shown = 1},
        {.control = "DataGrid2", .shown = 1},
        {.control = "Command1", .shown = 1, .caption = "SAVE"},
        {.control = "CMDEXIT", .shown = 1, .caption = "EXIT"},
        {.control = "Command3", .shown = 1, .caption = "FIRST"},
        {.control = "Command4", .shown = 1, .caption = "NEXT"},
        {.control = "Command5", .shown = 1, .caption = "PREVIOUS"},
        {.control = "Command6", .shown = 1, .caption = "LAST"},
        {.control = "Command8", .shown = 1, .caption = "ENTRY CONFIRMED"},
        {.control = "Option2", .shown = 1, .caption = "PAYSLIP"},
        {.control = "Option1", .shown = 1, .caption = "SHEET"},
        {.control = "Command2", .shown = 1, .caption = "PRINT"},
    });
    // The last argument gives the direction: true asks for an order from left to right, false for
    // one from top to bottom.
    check.inOrder("top line", {"TXTYR", "MCOMBO", "TXTEMP_CODE", "TXTEMPNAME"}, true);
    check.inOrder("allowances' first line", {"TXTWORK", "TXTEL", "TXTCL", "TXTSPC", "TXTMED"},
                  true);
    check.inOrder("deductions' first line", {"TXTGPF", "TXTCPF", "TXTGLI", "TXTHR"}, true);
    // The last box of the allowances' first line comes before the first box of the deductions'
    // line. With the two orders above, that puts the whole of the one line to the left of the
    // other.
    check.inOrder("allowances at the left", {"TXTMED", "TXTGPF"}, true);
    check.inOrder("allowances' lines", {"TXTYR", "TXTWORK", "TXTBASIC", "TXTOTHERS"}, false);
    // Both sides start from the year box, so each is held below the top line. Nothing is asked
    // about how the lines of one side stand against those of the other.
    check.inOrder("deductions' lines", {"TXTYR", "TXTGPF", "TXTWT", "TXTITAX"}, false);
    check.inOrder("the grids under the boxes", {"TXTOTHERS", "DataGrid1", "DataGrid2"}, false);
    // One button speaks for each of the three frames: SAVE, FIRST and PRINT. Each is compared with
    // the lower grid, which the order above already puts below the upper one.
    check.inOrder("the buttons under the grids", {"DataGrid2", "Command1"}, false);
    check.inOrder("the buttons under the grids", {"DataGrid2", "Command3"}, false);
    check.inOrder("the buttons under the grids", {"DataGrid2", "Command2"}, false);
    // The orders compare chosen boxes only, so this looks for controls lying over one another,
    // which they could miss.
    check.noOverlaps();
}

}  // namespace
}  // namespace lekha::test
