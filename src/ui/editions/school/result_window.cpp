/*
 * Enters, grades, saves and prints one student's exam result. Leaving the admission number box
 * runs recall(), which reads the student, the stored marks or an empty layout, and the grade bands
 * into m_result and m_bands. Keys in the marks grid go through gridKey() and editorEnter() to
 * m_keys, and sync() then shows the outcome in the grid, the floating editor and the focus.
 * generate() and save() first take the boxes into m_result; both refuse while m_unreadable holds a
 * message. A successful save fills the card lines that printCard() needs. m_ownMove silences the
 * leave checks while the code itself moves the focus.
 */
#include "ui/editions/school/result_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/grade_ranges.h"
#include "engine/editions/school/student_store.h"
#include "print/fills/result_card_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/editions/school/result2_window.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/caption_fit.h"
#include "ui/kit/current_books.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::ui {

namespace {

using school::Result;

const QColor kBackColour(128, 128, 255);
const QColor kOptionColour(192, 64, 0);
const QColor kFrameCaptionColour(128, 0, 0);
const QColor kCellColour(255, 255, 192);
const QColor kFixedColour(0, 255, 0);
// The labels, the admission date, the marks grid and its editor are in 9.75 points; the other
// boxes keep the window's own size.
constexpr double kPoints = 9.75;

void setPoints(QWidget* w)
{
    QFont f = w->font();
    f.setPointSizeF(kPoints);
    w->setFont(f);
}
const QColor kEnterColour(255, 100, 100);
const QColor kLeaveColour(255, 255, 200);

struct Place {
    int left, top, width, height;
    QRect px() const { return pxRect(left, top, width, height); }
};

// One row of the table that drives several jobs: the constructor creates the box and its label
// from it, recall() writes the member into the box, and takeBoxes() reads the box back into the
// member. The Tab list and clearFields() do not use the table, so a new box has to be named there
// as well.
struct StudentBox {
    const char* name;
    const char* caption;
    QString Result::*member;
    Place label;
    Place box;
    // Filled by the recall from the student master; the other four are typed here.
    bool recalled = true;
};

// In the frame "General Info", in the order the recall fills them.
const std::vector<StudentBox>& studentBoxes()
{
    static const std::vector<StudentBox> boxes = {
        {"TXTCODE", "Admission No", &Result::ADNO, {120, 240, 1455, 300}, {1800, 240, 1335, 360}},
        {"TXTDTA",
         "Date of Admission ",
         &Result::ADATE,
         {3240, 240, 1935, 255},
         {5160, 240, 1335, 360}},
        {"TXTROLL", "Roll", &Result::ROLL, {4920, 1320, 495, 300}, {5520, 1320, 495, 360}},
        {"txtclp",
         "Class(Pressent)",
         &Result::CLASS,
         {120, 1320, 1695, 300},
         {1800, 1320, 1335, 360}},
        {"TXTSECTION", "Section", &Result::SECTION, {3240, 1320, 855, 300}, {4200, 1320, 495, 360}},
        {"txtname", "Name", &Result::NAME, {120, 1800, 1575, 300}, {1800, 1800, 4215, 360}},
        {"txtfname",
         "Fathers Name",
         &Result::FNAME,
         {120, 2280, 1575, 300},
         {1800, 2280, 4215, 360}},
        {"txtmname",
         "Mothers Name",
         &Result::MNAME,
         {120, 2760, 1575, 300},
         {1800, 2760, 4215, 360}},
        {"TXTCLA",
         "Class(Admitted)",
         &Result::CLASSP,
         {6600, 240, 1695, 300},
         {8400, 240, 1095, 300},
         false},
        {"TXTALTADM",
         "Alt. Adm. No",
         &Result::DAL_ADNO,
         {120, 720, 1455, 300},
         {1800, 720, 1335, 360},
         false},
        {"txtadty",
         "Admission Type",
         &Result::DAD_TY,
         {3240, 720, 1695, 300},
         {5160, 720, 495, 360},
         false},
        {"TXTBDT",
         "Date of Birth",
         &Result::DBIRTH,
         {5760, 720, 1335, 300},
         {7080, 720, 1095, 360}},
        {"txtsex", "Sex", &Result::DSEX, {8280, 720, 495, 300}, {8880, 720, 495, 360}, false},
    };
    return boxes;
}

// Enter walks the student boxes in this order, from the admission date to SAVE.
const char* const kEnterOrder[] = {"TXTDTA",  "TXTCLA",  "TXTALTADM", "txtadty",
                                   "TXTBDT",  "txtsex",  "txtclp",    "TXTSECTION",
                                   "TXTROLL", "txtname", "txtfname",  "txtmname"};

// The first four belong to the half yearly exam and the last four to the annual one, in the order
// of m_result.terms. Box f * 4 + i is row i of frame f: f = 1 and i = 3 give index 7, txtar1.
const char* const kTermBoxes[] = {"txthwk", "txthatn", "txthg1", "txthr1",
                                  "txtawk", "txtaatn", "txtag1", "txtar1"};
const char* const kTermCaptions[] = {"Total Working Days", "Attendence", "Over All Grade Point",
                                     "Rank in Class"};

QGroupBox* frame(QWidget* parent, const char* name, const char* caption, const Place& at)
{
    auto* f = new QGroupBox(QString::fromLatin1(caption), parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(at.px());
    f->setStyleSheet(QStringLiteral("QGroupBox { color: %1; }").arg(kFrameCaptionColour.name()));
    paintWindowColour(f, kBackColour);
    return f;
}

QLabel* label(QWidget* parent, const char* caption, const Place& at, QWidget* buddy,
              QPalette::ColorRole colour = QPalette::ToolTipBase)
{
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setGeometry(at.px());
    QFont bold = l->font();
    bold.setBold(true);
    bold.setPointSizeF(kPoints);
    l->setFont(bold);
    fitCaption(l, kPoints);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QApplication::palette().color(colour));
    l->setPalette(p);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

ResultWindow::ResultWindow(QWidget* parent) : QWidget(parent), m_keys(m_result, m_bands)
{
    setObjectName(QStringLiteral("FRMRESULT"));
    setWindowTitle(QString::fromLatin1(school::kResultCaption));
    paintWindowColour(this, kBackColour);

    auto* general = frame(this, "Frame1", "General Info", {240, 240, 14535, 7215});
    m_general = general;
    // Each box is registered under its exact name, which box() looks up, and gets this window as
    // event filter, so leaving it and pressing keys in it reach eventFilter().
    auto add = [this](QWidget* parent, const char* name, const Place& at) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(at.px());
        m_boxes[QString::fromLatin1(name)] = edit;
        FocusPaint::install(edit);
        edit->installEventFilter(this);
        return edit;
    };
    for (const StudentBox& b : studentBoxes()) {
        QLineEdit* edit = add(general, b.name, b.box);
        if (b.name == std::string_view("TXTDTA"))
            setPoints(edit);
        label(general, b.caption, b.label, edit,
              b.name == std::string_view("TXTDTA") ? QPalette::Light : QPalette::ToolTipBase);
    }
    const Place terms[] = {{3480, 7440, 3855, 2415}, {11040, 7560, 3855, 2415}};
    for (int f = 0; f < 2; ++f) {
        QGroupBox* g = frame(this, f == 0 ? "Frame2" : "Frame3",
                             f == 0 ? "Half Yearly Exam" : "Annual Exam", terms[f]);
        (f == 0 ? m_halfYearly : m_annual) = g;
        for (int i = 0; i < 4; ++i) {
            const int top = 480 + 480 * i;
            QLineEdit* edit = add(g, kTermBoxes[f * 4 + i], {3120, top, 615, 360});
            label(g, kTermCaptions[i], {120, top, 2655, 300}, edit);
        }
        // The caption alone is large: the boxes and labels inside keep their own fonts.
        QFont caption = g->font();
        caption.setBold(true);
        caption.setPointSize(12);
        // Qt hands a parent's font down to children for the attributes they have not set
        // themselves. Writing each child's own size and weight back marks them as set, so this has
        // to happen before the frame gets its bold 12 points.
        for (QWidget* child : g->findChildren<QWidget*>()) {
            QFont own = child->font();
            own.setPointSizeF(own.pointSizeF());
            own.setBold(own.bold());
            child->setFont(own);
        }
        g->setFont(caption);
    }

    m_second = namedButton(general, "CMDCN", "SECOND PART");
    m_second->setGeometry(pxRect(6960, 1320, 1575, 495));
    connect(m_second, &QPushButton::clicked, this, [] { ResultSection2Window::open(); });
    m_options = frame(general, "Frame4", "", {6960, 1920, 2535, 1215});
    m_gradeOnly = new QRadioButton(QStringLiteral("Without Marks only grade"), m_options);
    m_gradeOnly->setObjectName(QStringLiteral("Option2"));
    m_gradeOnly->setGeometry(pxRect(120, 240, 2175, 255));
    m_withMarks = new QRadioButton(QStringLiteral("Grade with marks"), m_options);
    m_withMarks->setObjectName(QStringLiteral("Option3"));
    m_withMarks->setGeometry(pxRect(120, 600, 2175, 255));
    for (QRadioButton* o : {m_gradeOnly, m_withMarks}) {
        QPalette p = o->palette();
        p.setColor(QPalette::WindowText, kOptionColour);
        o->setPalette(p);
    }
    fitCaption(m_gradeOnly);
    fitCaption(m_withMarks);
    m_gradeOnly->setChecked(true);
    // The two options are one stop of the Tab order, the chosen one taking the cursor.
    const auto chosenStops = [this] {
        for (QRadioButton* o : {m_gradeOnly, m_withMarks})
            o->setFocusPolicy(o->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    // Called once directly, because the option was checked before the connection below exists. One
    // connection is enough afterwards: radio buttons under one parent exclude each other, so a
    // change of either toggles this one too.
    chosenStops();
    connect(m_gradeOnly, &QRadioButton::toggled, this, chosenStops);

    m_grid = new Grid(school::kResultRows + 1, school::kGridColumns + 1, general);
    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setGeometry(pxRect(240, 3240, 14175, 3975));
    setPoints(m_grid);
    m_grid->setFixedColour(kFixedColour);
    const int widths[] = {1500, 600, 500, 600, 500, 600,  500, 1000, 500, 600,
                          500,  600, 500, 600, 500, 1000, 500, 1300, 800, 500};
    for (int c = 0; c < int(std::size(widths)); ++c)
        m_grid->setColumnWidthTwips(c, widths[c]);
    QPalette cells = m_grid->palette();
    cells.setColor(QPalette::Base, kCellColour);
    m_grid->setPalette(cells);
    m_grid->setCellColours(kEnterColour, kLeaveColour);
    m_grid->installEventFilter(this);
    // A cell the user enters becomes the keys' cell. While sync() sets the current cell from
    // m_keys, m_syncing keeps that change from coming back here.
    connect(m_grid, &Grid::cellEntered, this, [this](int row, int col) {
        if (!m_syncing)
            m_keys.setCell(row, col);
    });
    // Marks are typed in this one floating editor, which sync() lays over the cell the keys name.
    // It is a child of the general frame, like the grid, so its geometry counts from that frame.
    m_editor = new QLineEdit(general);
    m_editor->setObjectName(QStringLiteral("Text2"));
    m_editor->setFrame(false);
    setPoints(m_editor);
    m_editor->setGeometry(pxRect(2880, 4080, 1452, 372));
    m_editor->hide();
    m_editor->installEventFilter(this);

    auto button = [&](QWidget* parent, const char* name, const char* text, const Place& at,
                      auto slot) {
        auto* b = namedButton(parent, name, text);
        b->setGeometry(at.px());
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    m_save = button(this, "Command1", "SAVE", {360, 8160, 975, 495}, [this] { save(); });
    m_print = button(this, "Command2", "PRINT", {1440, 8160, 855, 495}, [this] { printCard(); });
    m_quit = button(this, "Command3", "QUIT", {2400, 8160, 855, 495}, [this] { close(); });
    m_totalA = button(this, "Command4", "GENERATE TOTAL (A)", {7560, 7560, 3255, 495},
                      [this] { generate(1); });
    m_totalB = button(this, "Command5", "GENERATE TOTAL (B)", {7560, 8160, 3255, 495},
                      [this] { generate(2); });
    m_totalAB = button(this, "Command6", "GENERATE TOTAL  (A+B)", {7560, 8760, 3255, 495},
                       [this] { generate(3); });

    // Enter walks the boxes; the chain comes before the class boxes' own keys, which take
    // their Enter first.
    auto* chain = new EnterChain(this);
    // TXTCODE is not in the chain, as its Enter is handled in eventFilter().
    for (const char* name : kEnterOrder)
        chain->add(box(name), enterCheck(name));
    chain->add(m_save);
    buildPicks();

    QList<QWidget*> tabs;
    for (const char* name :
         {"TXTCODE", "TXTDTA", "TXTCLA", "TXTALTADM", "txtadty", "TXTBDT", "txtsex", "txtclp",
          "TXTSECTION", "TXTROLL", "txtname", "txtfname", "txtmname"})
        tabs << box(name);
    tabs << m_save << m_quit << m_editor << m_second << m_print << m_totalA << m_grid;
    for (const char* name : kTermBoxes)
        tabs << box(name);
    tabs << m_totalB << m_totalAB << m_gradeOnly << m_withMarks;
    for (int i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);

    placeOnActivation(this, {.at = QPoint(100, 600), .size = QSize(15100, 10400)});

    // The grid opens with the books' result layout before any student is recalled. If that cannot
    // be read, takeLayout() says so and the window opens with SAVE and the totals refusing.
    takeLayout(school::resultLayout(currentBooks()));
    showCells();
    // The load walks row 0 and column 0 only, from the first cell, which it leaves tinted, and
    // ends on the heading row: the first move into the marks enters its cell afresh.
    m_grid->setCellColour(1, 1, kLeaveColour);
    m_grid->setCurrentCell(0, m_grid->cols() - 1);
    box("TXTCODE")->setFocus();
}

ResultWindow* ResultWindow::open()
{
    return Windows::show<ResultWindow>();
}

QLineEdit* ResultWindow::box(const char* name) const
{
    // Names are matched with their letter case here, and an unknown one throws std::out_of_range,
    // so callers use the result unchecked.
    return m_boxes.at(QString::fromLatin1(name));
}

ResultWindow::Controls ResultWindow::controls() const
{
    return {.general = *m_general,
            .halfYearly = *m_halfYearly,
            .annual = *m_annual,
            .options = *m_options,
            .admitted = *m_admitted,
            .present = *m_present,
            .second = *m_second,
            .gradeOnly = *m_gradeOnly,
            .withMarks = *m_withMarks,
            .grid = *m_grid,
            .editor = *m_editor,
            .save = *m_save,
            .print = *m_print,
            .quit = *m_quit,
            .totalA = *m_totalA,
            .totalB = *m_totalB,
            .totalAB = *m_totalAB,
            .number = *box("TXTCODE"),
            .admittedOn = *box("TXTDTA"),
            .roll = *box("TXTROLL"),
            .name = *box("txtname"),
            .fatherName = *box("txtfname"),
            .motherName = *box("txtmname"),
            .halfWorkDays = *box("txthwk"),
            .annualRank = *box("txtar1")};
}

// Both class boxes get the same pick list behaviour from one loop; a row of wirings holds what
// differs, and pick points to the member that receives the finished box. recall() writes through
// m_present, so this must run before a student can be recalled.
void ResultWindow::buildPicks()
{
    struct Wiring {
        const char* name;
        const char* list;
        int topTwips;
        bool* offered;
        const char* next;
        PickBox** pick;
    };
    const Wiring wirings[] = {
        // The admitted class's first Enter is the one the name boxes share.
        {"TXTCLA", "LISTCLA", -1, &shell::pickListOpen(), "TXTALTADM", &m_admitted},
        {"txtclp", "LISTCLP", 550, &m_presentOffered, "TXTSECTION", &m_present},
    };
    const QStringList classes =
        valueOrTold(school::courseNames(currentBooks()), school::kCoursesUnreadable, QStringList());
    for (const Wiring& w : wirings) {
        // Each box remembers its own typed text and matched prefix.
        auto* p = new PickBox(box(w.name), QString::fromLatin1(w.list), w.topTwips, nullptr,
                              TextRestore::OnFocus);
        p->setParent(this);
        // The box keeps a text set on it; only the focus shows the typed text again.
        p->setOtherChangesStay(true);
        p->setMatchedRowIn(&m_matchIndex);
        p->setMiss(PickBox::Miss::BackToPrefix);
        p->setBackspace(PickBox::Backspace::CutTrimmedOrPrefix);
        p->setSearchFromSecond(true);
        p->setControlsTyped(true);
        p->setDownStepsIn(true);
        p->setDownLeavesHiddenList(true);
        p->setListKeys(PickBox::ListKeys::Own);
        p->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
        p->setPickNeedsEnter(true);
        p->setItems(classes);
        p->setEmptyText(QString::fromLatin1(school::kNoCourses));
        *w.pick = p;
        // The handlers copy these pointers, since wirings and w are gone by the time a key is
        // pressed.
        QLineEdit* next = box(w.next);
        bool* offered = w.offered;
        connect(p, &PickBox::enterInBox, this, [p, offered, next] {
            if (enterTakesName(
                    p, offered,
                    [](const QString& name) { return school::findCourse(currentBooks(), name); },
                    school::kCoursesUnreadable))
                next->setFocus();
        });
        connect(p, &PickBox::enterInList, this, [p, next] {
            p->take(p->highlightedText());
            next->setFocus();
        });
    }
}

// Leaving a box is handled first, and the event still goes on to the box. After that just key
// presses matter: the grid's go to gridKey(), the editor gives up its Enter, and the student boxes
// give up Up in the class boxes and Enter in TXTCODE. Returning true uses the key up; other keys
// reach their widget as usual.
bool ResultWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && leftWithinWindow(event)) {
        leftBox(edit);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_grid)
        return gridKey(key);
    if (watched == m_editor) {
        if (!isEntryKey(key, entry::EntryKey::Enter))
            return false;
        editorEnter();
        return true;
    }
    if (!edit)
        return QWidget::eventFilter(watched, event);
    if (key->key() == Qt::Key_Up && (edit == box("TXTCLA") || edit == box("txtclp"))) {
        box(edit == box("TXTCLA") ? "TXTALTADM" : "TXTSECTION")->setFocus();
        return true;
    }
    if (!isEntryKey(key, entry::EntryKey::Enter) || edit != box("TXTCODE"))
        return QWidget::eventFilter(watched, event);
    // An empty number keeps the focus in the box, so no recall is started.
    if (edit->text().isEmpty()) {
        tell(QString::fromLatin1(school::kAdmissionNoInvalid),
             QString::fromLatin1(school::kResultCaption), Messages::Icon::Information);
        return true;
    }
    // The keys go to the first mark before the focus moves, because sync() below takes the current
    // cell from them.
    m_keys.setCell(1, 1);
    sync(true);  // the recall runs as the box loses the focus
    return true;
}

// What Enter in a student box checks before the focus moves on; none for most.
EnterChain::Check ResultWindow::enterCheck(const char* name)
{
    // The checks returned below outlive this call, so they hold copies of refuse and of the box
    // pointer. Each shows its message through refuse, whose false then becomes the result of the
    // check.
    auto refuse = [](const char* text, Messages::Icon icon) {
        tell(QString::fromLatin1(text), {}, icon);
        return false;
    };
    const std::string_view n(name);
    QLineEdit* b = box(name);
    if (n == "TXTDTA")
        return [b, refuse] {
            return !b->text().isEmpty() ||
                   refuse(school::kAdmissionDateEmpty, Messages::Icon::Critical);
        };
    if (n == "TXTSECTION")
        return [b, refuse] {
            return !b->text().isEmpty() || refuse(school::kSectionBlank, Messages::Icon::None);
        };
    if (n == "TXTROLL")
        return [b, refuse] {
            return shell::leadingNumber(b->text()) > 0 ||
                   refuse(school::kRollBlank, Messages::Icon::None);
        };
    if (n == "txtname")
        return [b, refuse] {
            return !b->text().isEmpty() ||
                   refuse(school::kStudentNameBlank, Messages::Icon::Critical);
        };
    return {};
}

// The rules differ in how firm they are: leaving the number starts the recall, an unreadable date
// is told and gets the focus back, and an empty name is told while the focus goes on. Any other
// box is left without a check.
void ResultWindow::leftBox(QLineEdit* left)
{
    // Set while the code moves the focus itself, as in recall() and clearFields(); checking then
    // would show messages for a move the user did not make and could start a second recall.
    if (m_ownMove)
        return;
    if (left == box("TXTCODE")) {
        recall();
        return;
    }
    if (left == box("TXTDTA") && !years::readDate(left->text())) {
        tell(QString::fromLatin1(school::kAdmissionDateInvalid),
             QString::fromLatin1(school::kResultCaption), Messages::Icon::Information);
        backInto(left);
        return;
    }
    if (left == box("txtname") && left->text().isEmpty())
        tell(QString::fromLatin1(school::kNameInvalid), QString::fromLatin1(school::kResultCaption),
             Messages::Icon::Information);
}

// A leave check putting the focus back: the box the focus was going to checks nothing.
void ResultWindow::backInto(QLineEdit* b)
{
    m_ownMove = true;
    b->setFocus();
    m_ownMove = false;
}

// Returns true for a key used up here and false for one the grid is to handle. Enter and a single
// printable character are passed to m_keys; arrows, function keys and combinations with Ctrl or
// Alt go to the grid.
bool ResultWindow::gridKey(QKeyEvent* key)
{
    if (isEntryKey(key, entry::EntryKey::Enter)) {
        m_keys.setCell(m_grid->row(), m_grid->col());
        m_keys.gridEnter();
        sync(true);
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    // A typed 7 arrives as a text of one character and goes on to m_keys, while an arrow key has
    // an empty text and returns to the grid. Tab and Backtab are let through so that they still
    // move the focus; other control characters are swallowed.
    const QString text = key->text();
    if (text.size() != 1)
        return false;
    // A control character (Esc, Backspace) would be kept in the mark unseen.
    if (!text[0].isPrint())
        return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
    m_keys.setCell(m_grid->row(), m_grid->col());
    m_keys.gridCharacter(text[0]);
    // The character may have opened the editor. Its text is set before sync() shows and focuses
    // it, and the cursor is put at the end afterwards, so a second digit follows the first.
    if (m_keys.editorShown() && m_keys.focus() == school::ResultGridKeys::Focus::Editor) {
        m_editor->setText(m_keys.editorText());
        sync(true);
        m_editor->setCursorPosition(int(m_editor->text().size()));
    }
    return true;
}

void ResultWindow::editorEnter()
{
    // The text is handed over before the editor is emptied, and the messages wait until sync() has
    // shown the new cells, so they appear over the finished state.
    const QStringList said = m_keys.editorEnter(m_editor->text());
    m_editor->clear();
    sync(true);
    say(said);
}

void ResultWindow::say(const QStringList& texts)
{
    for (const QString& text : texts)
        tell(text);
}

void ResultWindow::cellTyped(int row, int col, const QString& text)
{
    m_keys.setCell(row, col);
    say(m_keys.editorEnter(text));
    sync();
}

// Writes m_result into the grid, touching a cell just when its text differs. Headings stand in row
// 0 and subjects in column 0, so grid row r shows rows[r - 1]. With 5 rows held, the grid rows
// from 6 on are blanked, which removes what an earlier result left there.
void ResultWindow::showCells()
{
    auto put = [this](int row, int col, const QString& text) {
        if (m_grid->text(row, col) != text)
            m_grid->setText(row, col, text);
    };
    put(0, 0, QString());
    for (int c = 1; c <= school::kGridColumns; ++c)
        put(0, c, m_result.heading(c));
    for (int r = 1; r <= school::kResultRows; ++r) {
        const bool held = r <= int(m_result.rows.size());
        put(r, 0, held ? m_result.rows[r - 1].subject : QString());
        for (int c = 1; c <= school::kGridColumns; ++c)
            put(r, c, held ? m_result.rows[r - 1].cell(c) : QString());
    }
}

// The cells, the current cell and the editor as the keys left them, and the focus where the
// keys have it when a key moved it.
void ResultWindow::sync(bool moveFocus)
{
    m_syncing = true;
    showCells();
    m_grid->setCurrentCell(m_keys.row(), m_keys.col());
    // Item rows are one less than the keys' rows, so editor row 3 looks up item row 2. Where there
    // is no item or its rectangle is not valid, the editor keeps its former place.
    QTableWidgetItem* over = m_grid->item(m_keys.editorRow() - 1, m_keys.editorCol());
    const QRect cell = over ? m_grid->visualItemRect(over) : QRect();
    // The cell's rectangle counts from the grid's viewport and the editor lies in m_general, so
    // the corner is mapped across.
    if (cell.isValid())
        m_editor->setGeometry(
            QRect(m_grid->viewport()->mapTo(m_general, cell.topLeft()), cell.size()));
    m_editor->raise();
    // Looked up before hiding: Qt passes the focus of a hidden widget on to another one, so the
    // grid takes it first.
    const bool hadFocus = m_editor->hasFocus();
    if (!m_keys.editorShown() && hadFocus)
        m_grid->setFocus();
    m_editor->setVisible(m_keys.editorShown());
    m_syncing = false;
    if (!moveFocus)
        return;
    if (m_keys.focus() == school::ResultGridKeys::Focus::Editor && m_keys.editorShown())
        m_editor->setFocus();
    else
        m_grid->setFocus();
}

void ResultWindow::recall()
{
    QLineEdit* code = box("TXTCODE");
    FocusPaint::paint(code, Qt::white);
    if (code->text().isEmpty()) {
        tell(QString::fromLatin1(school::kRecallNoBlank), {}, Messages::Icon::Critical);
        backInto(code);
        return;
    }
    // The card lines belong to an earlier save; with them gone, PRINT asks for a save first
    // instead of printing that card again.
    m_result.cardLines.clear();
    m_cardOpen = true;
    const auto student = school::loadStudent(currentBooks(), code->text());
    if (!student)
        tellUnreadable(school::kStudentUnreadable, student.failure());
    const std::optional<school::Student> s = student.value_or(std::nullopt);
    if (!s)
        return;
    const db::Result<std::optional<Result>> stored = school::loadResult(currentBooks(), s->ADNO);
    // The failure is sent through takeLayout(), which shows the message, empties the marks and
    // sets m_unreadable, so neither SAVE nor the totals work on them.
    if (!stored) {
        takeLayout(stored.failure());
        showCells();
        return;
    }
    // Stored marks are taken whole. A student without any starts from the layout of the books, and
    // both ways clear m_unreadable on success.
    if (*stored) {
        m_result = **stored;
        m_unreadable.clear();
    } else if (!takeLayout(school::resultLayout(currentBooks()))) {
        showCells();
        return;
    }
    // These come after m_result was replaced as a whole, which would wipe them. The student master
    // thus wins over the same fields in the stored result.
    m_result.ADNO = s->ADNO;
    m_result.ADATE = s->ADATE;
    m_result.ROLL = s->ROLL;
    m_result.CLASS = s->CLASS;
    // Every value as the student master stored it: a section saved empty is one blank, which
    // the save's check takes as filled.
    m_result.SECTION = s->SECTION;
    m_result.NAME = s->NAME;
    m_result.FNAME = s->FNAME;
    m_result.MNAME = s->MNAME;
    m_result.DBIRTH = s->DBIRTH;
    // Holds until the end, because the focus may go to the grid below, and leaving a box then must
    // check nothing.
    m_ownMove = true;
    for (const StudentBox& b : studentBoxes())
        if (b.recalled)
            box(b.name)->setText(m_result.*b.member);
    // A class box written here keeps the class when the focus enters it.
    m_present->setTextKeepingPrefix(m_result.CLASS);
    for (int i = 0; i < 8; ++i)
        box(kTermBoxes[i])->setText(m_result.terms[i]);
    // Read after the marks, so that a failure here sets m_unreadable last; the success of the
    // marks' own read would clear it.
    const db::Result<std::vector<school::GradeBand>> bands = school::gradeBands(currentBooks());
    m_bands = bands ? *bands : std::vector<school::GradeBand>();
    if (!bands) {
        // Marks graded by no ranges would be generated and saved as graded.
        m_unreadable = db::unreadableMessage(QString::fromLatin1(school::kGradeRangesUnreadable),
                                             bands.failure());
        tell(m_unreadable);
    }
    // Without bands, be they unreadable or not stored, the user is not led to the first mark:
    // neither the keys' cell nor the focus is set.
    if (!m_bands.empty())
        m_keys.setCell(1, 1);
    sync();
    if (!m_bands.empty())
        m_grid->setFocus();
    m_ownMove = false;
}

// Part 1 is total A, 2 is total B and any other value both together. The boxes are taken first so
// that the totals work on what is typed now, and sync() shows the rows after the messages.
void ResultWindow::generate(int part)
{
    if (!m_unreadable.isEmpty()) {
        tell(m_unreadable);
        return;
    }
    takeBoxes();
    say(part == 1   ? school::generateTotalA(m_result, m_bands)
        : part == 2 ? school::generateTotalB(m_result, m_bands)
                    : school::generateTotalAB(m_result, m_bands));
    sync();
}

// Copies every student and term box into m_result, also those the recall filled, so a correction
// typed over a recalled value is what gets saved. The marks are not read here, as m_result is what
// the grid itself is filled from.
void ResultWindow::takeBoxes()
{
    for (const StudentBox& b : studentBoxes())
        m_result.*b.member = box(b.name)->text();
    for (int i = 0; i < 8; ++i)
        m_result.terms[i] = box(kTermBoxes[i])->text();
}

void ResultWindow::clearFields()
{
    m_ownMove = true;
    for (const char* name :
         {"TXTCODE", "TXTDTA", "TXTROLL", "txtclp", "TXTSECTION", "txtname", "txtfname", "TXTBDT",
          "txtmname", "TXTCLA", "txtadty", "txtsex", "TXTALTADM"})
        box(name)->clear();
    box("TXTCODE")->setFocus();
    m_ownMove = false;
}

// Replaces m_result either way and returns whether it now holds the layout. On success
// m_unreadable is cleared; on failure it is set and told, and it bars saving and generating until
// a later read succeeds.
bool ResultWindow::takeLayout(const db::Result<Result>& layout)
{
    if (layout) {
        m_result = *layout;
        m_unreadable.clear();
        return true;
    }
    // Nothing of marks read in part stays to be saved over them: no subject row is shown.
    m_result = Result();
    m_result.rows = {{QString::fromLatin1(school::kResultEnd), {}}};
    m_unreadable =
        db::unreadableMessage(QString::fromLatin1(school::kResultUnreadable), layout.failure());
    tell(m_unreadable);
    return false;
}

void ResultWindow::save()
{
    // The save replaces the student's rows: over rows it could not read, it would drop them.
    if (!m_unreadable.isEmpty()) {
        tell(m_unreadable);
        return;
    }
    takeBoxes();
    // The check gets a copy, so whatever it changes reaches the boxes below and not the m_result
    // that is saved.
    Result checked = m_result;
    const school::StudentCheck check = school::checkResult(checked);
    // The check's blanks stand in the empty optional boxes, also when it refuses.
    m_ownMove = true;
    for (const StudentBox& b : studentBoxes())
        if (box(b.name)->text() != checked.*b.member)
            box(b.name)->setText(checked.*b.member);
    m_ownMove = false;
    QLineEdit* last = nullptr;
    // Every warning is shown in turn. When the save is refused, the box of the last one gets the
    // focus: with warnings for the section and then the roll, it is the roll. check.ready decides
    // on the refusal, so a warning alone does not stop the save.
    for (const school::StudentWarning& w : check.warnings) {
        tell(w.text);
        last = box(w.box);
    }
    if (!check.ready) {
        if (last)
            last->setFocus();
        return;
    }
    const school::ResultSave saved = school::saveResult(currentBooks(), m_result);
    tell(saved.message);
    // The boxes are kept after a failed save, so it can be tried again.
    if (!saved.saved)
        return;
    // Made from the result just saved, these lines are what lets printCard() go past its message.
    m_result.cardLines = school::savedCardLines(m_result);
    m_cardOpen = true;
    for (int i = 0; i < 8; ++i)
        if (box(kTermBoxes[i])->text().isEmpty())
            box(kTermBoxes[i])->setText(QStringLiteral(" "));
    clearFields();
}

void ResultWindow::printCard()
{
    // Until a recall or a save has set this, PRINT does nothing and says nothing.
    if (!m_cardOpen)
        return;
    if (m_result.cardLines.empty()) {
        tell(QString::fromLatin1(school::kSaveBeforeCard));
        return;
    }
    // Lines, exams and maximum marks come from m_result, the student's particulars and the term
    // figures from the boxes as they stand.
    print::ResultCard card;
    card.lines = m_result.cardLines;
    card.exams = m_result.exams;
    card.maxMarks = m_result.maxMarks;
    card.adno = box("TXTCODE")->text();
    card.name = box("txtname")->text();
    card.mname = box("txtmname")->text();
    card.fname = box("txtfname")->text();
    card.dbirth = box("TXTBDT")->text();
    card.school = school::installedSchoolName();
    card.roll = box("TXTROLL")->text();
    card.classp = box("txtclp")->text();
    card.section = box("TXTSECTION")->text();
    for (int i = 0; i < 8; ++i)
        card.terms[i] = box(kTermBoxes[i])->text();
    const QString error =
        print::previewResultCard(print::fillResultCard(card, m_withMarks->isChecked()),
                                 m_output ? *m_output : print::programOutput());
    if (!error.isEmpty())
        tell(error);
}

}  // namespace lekha::ui
// NOLINTEND(readability-identifier-naming)
