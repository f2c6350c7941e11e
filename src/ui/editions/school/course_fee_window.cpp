/*
 * Edits the fee heads stored for one course. The state of the edit (rows, cursor cell, editor
 * text, list in use, total) lives in m_keys, and the widgets are a picture of it: eventFilter()
 * turns a key press into a FeeGridKeys::Key, m_keys works out the outcome, and answer() has sync()
 * draw it back. recall() loads a course into m_keys, and save() writes the rows out and empties
 * them. Between the two, m_recalled names the course the rows belong to and m_unreadable blocks a
 * save after a failed read. A change made to m_keys shows up once sync() has run.
 */
#include "ui/editions/school/course_fee_window.h"
#include "engine/base/program_values.h"

#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/editions/school/course_fees.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/text_restore.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

using school::FeeGridKeys;

inline constexpr char kTooManyHeads[] =
    "THE COURSE HAS MORE FEE HEADS THAN THE GRID HOLDS, IT CAN NOT BE SHOWN";

const QColor kEnterColour(255, 100, 100);
const QColor kLeaveColour(255, 255, 200);

// Sorts a key press into the kinds m_keys understands. An empty result leaves the key to the
// widget itself, which is how Left, Tab or Esc keep their usual Qt behaviour.
std::optional<FeeGridKeys::Key> keyOf(const QKeyEvent* e)
{
    if (isEntryKey(e, entry::EntryKey::Enter))
        return FeeGridKeys::Key::Enter;
    switch (e->key()) {
        case Qt::Key_Backspace:
            return FeeGridKeys::Key::Backspace;
        case Qt::Key_Down:
            return FeeGridKeys::Key::Down;
        case Qt::Key_F2:
            return FeeGridKeys::Key::F2;
        case Qt::Key_F7:
            return FeeGridKeys::Key::F7;
        default:
            break;
    }
    // Ctrl and Alt combinations carry text on some keyboards, so they are turned away before the
    // text is looked at. The named keys above are matched first and count whatever modifiers are
    // held.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return std::nullopt;
    const QString text = e->text();
    // Control characters fail isPrint(): Esc arrives as a one-character text too, and must not be
    // typed into a cell.
    if (text.size() == 1 && text[0].isPrint())
        return FeeGridKeys::Key::Character;
    return std::nullopt;
}

}  // namespace

// Builds the controls and ties them to m_keys. The two name lists are read once, here; a list that
// can't be read is told to the user and stands empty, so the window still opens. The two lookups
// run against the books current when they are called, not those of the construction.
CourseFeeWindow::CourseFeeWindow(QWidget* parent)
    : QWidget(parent),
      m_keys(
          valueOrTold(school::feeNames(currentBooks()), school::kFeeNamesUnreadable, QStringList()),
          valueOrTold(school::feeCategoryNames(currentBooks()), school::kFeeCategoriesUnreadable,
                      QStringList()),
          [](const QString& name) { return school::findFeeName(currentBooks(), name); },
          [](const QString& name) { return school::findFeeCategory(currentBooks(), name); })
{
    setObjectName(QStringLiteral("FRMNM"));
    setWindowTitle(QStringLiteral("FRMNKOT"));

    auto* label = make<QLabel>(this, "Label4", 240, 240, 1575, 255);
    label->setText(QStringLiteral(" COURSE"));
    m_courseBox = make<QLineEdit>(this, "TXTNAME", 2040, 120, 3855, 525);
    label->setBuddy(m_courseBox);

    // The box remembers its own typed text and matched prefix.
    m_course =
        new PickBox(m_courseBox, QStringLiteral("wlist"), 500, nullptr, TextRestore::OnFocus);
    m_course->setParent(this);
    m_course->setListSize(3855, 1560);
    m_course->setMatchedRowIn(&m_lastMatch);
    m_course->setMiss(PickBox::Miss::BackToPrefix);
    m_course->setMissHighlightsFirst(true);
    m_course->setBackspace(PickBox::Backspace::CutTrimmed);
    m_course->setDownStepsIn(true);
    m_course->setDownLeavesHiddenList(true);
    // Esc is typed like any key: no course holds it, so the list goes back to its first.
    m_course->setEscTyped(true);
    m_course->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    // A recalled course stands in the box until its next focus brings back the typed text.
    m_course->setOtherChangesStay(true);
    m_course->setItems(valueOrTold(school::courseNames(currentBooks()), school::kCoursesUnreadable,
                                   QStringList()));
    m_course->setEmptyText(QString::fromLatin1(school::kNoCourses));
    connect(m_course, &PickBox::enterInBox, this, [this] { courseEnter(); });
    connect(m_course, &PickBox::enterInList, this, [this] {
        const QString c = m_course->highlightedText();
        m_course->take(c);
        recall(c, true);
    });
    FocusPaint::install(m_courseBox);

    // One row more than the heads it can hold, because row 0 is the heading. Fee heads therefore
    // run from row 1 to kFeeRows, and columns 1 to 5 hold their values beside the row number in
    // column 0.
    m_grid = new Grid(school::kFeeRows + 1, 6, this);
    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setGeometry(pxRect(120, 2400, 13575, 3975));
    const char* headings[] = {"",       "FEE NAME", "OLD(O)/NEW (N)",
                              "AMOUNT", "FEE MODE", "FEE CATEGORY"};
    const int widths[] = {500, 6000, 1400, 1400, 1400, 1400};
    for (int c = 0; c < 6; ++c) {
        m_grid->setText(0, c, QString::fromLatin1(headings[c]));
        m_grid->setColumnWidthTwips(c, widths[c]);
    }
    m_grid->numberRows();
    m_grid->setCellColours(kEnterColour, kLeaveColour);
    m_grid->installEventFilter(this);
    // Mouse clicks and the arrows move the grid by Qt's own handling, so m_keys learns of the new
    // cell here. While sync() is moving the cursor the signal is only an echo of m_keys and is
    // dropped.
    connect(m_grid, &Grid::cellEntered, this, [this](int row, int col) {
        if (!m_syncing)
            m_keys.setCell(row, col);
    });

    // A child of the viewport, so that cell rectangles, which are in viewport coordinates, can be
    // used for it unchanged.
    m_editor = new QLineEdit(m_grid->viewport());
    m_editor->setObjectName(QStringLiteral("Text2"));
    m_editor->hide();
    m_editor->installEventFilter(this);
    m_names = new QListWidget(this);
    m_names->setObjectName(QStringLiteral("List1"));
    // Filled from m_keys' own entries rather than from a second read: the two sides exchange bare
    // row numbers, so both need the same names in the same order.
    m_names->addItems(m_keys.entries(FeeGridKeys::List::Names));
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("List2"));
    m_categories->addItems(m_keys.entries(FeeGridKeys::List::Categories));
    for (QListWidget* list : {m_names, m_categories}) {
        list->hide();
        list->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) {
            // m_keys keeps one highlight for whichever list is in use, so a row change in the
            // hidden list must not overwrite it.
            if (!m_syncing && list == shownList())
                m_keys.setHighlighted(row);
        });
    }

    make<QLabel>(this, "Label1", 5880, 8040, 1335, 255)->setText(QStringLiteral("TOTAL"));
    m_total = make<QLabel>(this, "lbltot", 8280, 7920, 1215, 375);
    m_total->setText(QStringLiteral("0"));
    m_save = namedButton(this, "Command1", "SAVE");
    m_save->setGeometry(pxRect(1200, 8640, 735, 495));
    m_exit = namedButton(this, "Command2", "EXIT");
    m_exit->setGeometry(pxRect(2040, 8640, 735, 495));
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(m_exit, &QPushButton::clicked, this, [this] { close(); });

    placeOnActivation(this, {.at = QPoint(100, 600), .size = QSize(14000, 10000)});
    // Comes last, since sync() touches the grid, the editor, both lists and the total, which all
    // have to exist by then.
    sync();
}

CourseFeeWindow::Controls CourseFeeWindow::controls() const
{
    return {.course = *m_courseBox,
            .courses = *m_course,
            .grid = *m_grid,
            .editor = *m_editor,
            .names = *m_names,
            .categories = *m_categories,
            .total = *m_total,
            .save = *m_save,
            .exit = *m_exit};
}

CourseFeeWindow* CourseFeeWindow::open()
{
    return Windows::show<CourseFeeWindow>();
}

// Enter in the course box. On an empty box the first Enter opens the list at its first course and
// marks a pick list as open; with that mark set, the next Enter goes on to recall the highlighted
// course. The text typed is not what is recalled: the highlighted row is.
void CourseFeeWindow::courseEnter()
{
    FocusPaint::paint(m_courseBox, Qt::white);
    if (m_courseBox->text().isEmpty() && !shell::pickListOpen()) {
        m_course->showList();
        m_course->highlight(0);
        shell::pickListOpen() = true;
        return;
    }
    recall(m_course->highlightedText(), false);
}

// Brings a course's heads into the grid. fromList tells a pick in the list from Enter in the box,
// and decides where the cursor lands: for a course of three heads, a pick goes to row 1, column 5,
// and Enter in the box to row 3, column 5. A course without heads starts at row 1, column 1 either
// way.
void CourseFeeWindow::recall(const QString& course, bool fromList)
{
    m_course->hideList();
    const db::Result<std::vector<school::FeeRow>> read =
        school::loadCourseFees(currentBooks(), course);
    // The reason is kept in m_unreadable as well as told, because save() refuses on it until a
    // later recall reads its course.
    if (!read) {
        // Nothing of heads read in part stays to be saved over them.
        m_unreadable = db::unreadableMessage(QString::fromLatin1(school::kCourseFeesUnreadable),
                                             read.failure());
        m_recalled.clear();
        m_keys.clearRows();
        m_keys.setCell(1, 1);
        // Drawn before the message, so the grid is already empty while the user reads it.
        sync();
        tell(m_unreadable);
        return;
    }
    m_unreadable.clear();
    const std::vector<school::FeeRow>& rows = *read;
    // Tested before m_recalled and the rows are touched, so a course with too many heads leaves
    // the last recalled course and its rows paired as they were.
    if (int(rows.size()) > school::kFeeRows) {
        tell(QString::fromLatin1(kTooManyHeads));
        return;
    }
    m_recalled = course;
    m_courseBox->setText(course);
    if (rows.empty()) {
        if (!fromList)
            m_keys.clearRows();
        m_keys.setCell(1, 1);
    } else {
        m_keys.setRows(rows);
        m_keys.setCell(fromList ? 1 : int(rows.size()), 5);
    }
    // A pick from the list starts Down afresh; so does a recall that found heads.
    if (fromList || !rows.empty())
        m_lastMatch = 0;
    sync();
    m_grid->setFocus();
}

// Replaces the stored heads of the course with the grid's rows, then empties the window for the
// next course. A failed save returns before the clearing, so what was typed stays on the screen
// for another try.
void CourseFeeWindow::save()
{
    // The save replaces the course's heads: over heads it could not read, it would drop them.
    if (!m_unreadable.isEmpty()) {
        tell(m_unreadable);
        return;
    }
    // The recalled name goes before the box, whose text can change after the recall: its next
    // focus brings back what was typed there. Without this the heads of one course could be stored
    // under a half-typed name. The box counts when no course has been recalled.
    const QString course = m_recalled.isEmpty() ? m_courseBox->text() : m_recalled;
    if (const db::Result<void> saved =
            school::saveCourseFees(currentBooks(), course, m_keys.rows());
        !saved) {
        tell(saved.error());
        if (saved.error() == QLatin1String(school::kCourseBlank))
            m_courseBox->setFocus();
        return;
    }
    // Total and stop are both taken while the rows are still there. m_recalled has to be emptied
    // before sync(), which drops the saved total as soon as a course is recalled.
    m_savedTotal = m_keys.total();
    const std::optional<int> stop = m_keys.clearingStop();
    // The clearing leaves the cursor where it stood.
    m_keys.clearRows();
    m_recalled.clear();
    sync();
    if (stop)
        m_grid->setCellColour(*stop, 1, kLeaveColour);
    // The saved course is not offered again: a second SAVE would empty its heads.
    m_course->setText(QStringLiteral(" "));
    m_courseBox->setFocus();
}

// Routes the keys of the grid, the editor and the two lists to m_keys. A handled key returns true,
// so the widget doesn't act on it a second time; the rest goes on to Qt.
bool CourseFeeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched == m_grid) {
        m_course->hideList();
        m_grid->paintCurrent();
    }
    if (watched == m_grid && leftWithinWindow(event))
        m_grid->paintCurrentLeft();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    const std::optional<FeeGridKeys::Key> key = keyOf(e);
    const QChar c = e->text().isEmpty() ? QChar() : e->text()[0];
    // Down is left to the grid, whose own move reports back through cellEntered. The cell is
    // copied into m_keys first so the key acts on the cell the user sees.
    if (watched == m_grid && key && *key != FeeGridKeys::Key::Down) {
        m_keys.setCell(m_grid->row(), m_grid->col());
        answer(m_keys.gridKey(*key, c));
        return true;
    }
    // The line edit doesn't insert these characters itself: m_keys changes its editor text, and
    // sync() copies that into the box.
    if (watched == m_editor && key) {
        answer(m_keys.editorKey(*key, c));
        return true;
    }
    // Just Enter is taken from a list; its arrows move the row as usual, and currentRowChanged
    // passes that on.
    if ((watched == m_names || watched == m_categories) && key == FeeGridKeys::Key::Enter) {
        m_keys.setHighlighted(static_cast<QListWidget*>(watched)->currentRow());
        answer(m_keys.listEnter());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Draws what the key did, focus included, before telling the message, so the message appears over
// the finished state.
void CourseFeeWindow::answer(const QString& message)
{
    sync(true);
    if (!message.isEmpty())
        tell(message);
}

QListWidget* CourseFeeWindow::shownList() const
{
    switch (m_keys.list()) {
        case FeeGridKeys::List::Names:
            return m_names;
        case FeeGridKeys::List::Categories:
            return m_categories;
        default:
            return nullptr;
    }
}

void CourseFeeWindow::showCells()
{
    for (int r = 1; r <= school::kFeeRows; ++r)
        for (int c = 1; c <= 5; ++c)
            if (const QString text = m_keys.cell(r, c); m_grid->text(r, c) != text)
                m_grid->setText(r, c, text);
}

// The grid, the editor over the current cell and the list under it as the keys left them.
void CourseFeeWindow::sync(bool moveFocus)
{
    // Setting the current cell and list row below emits the same signals a user's move does. Until
    // the flag drops, the handlers ignore them, so a half-drawn widget can't write back into
    // m_keys.
    m_syncing = true;
    showCells();
    m_grid->setCurrentCell(m_keys.row(), m_keys.col());
    // A cursor moved while the focus is elsewhere stands as a cell left, until the grid has it.
    if (focusWidget() != m_grid)
        m_grid->paintCurrentLeft();
    // m_keys counts the heading as row 0 and Qt's items don't, so row 1 of the keys is item row 0.
    // A cell with no item yet gives an invalid rectangle, and the column and row positions stand
    // in for it.
    const QRect cell = m_grid->visualItemRect(m_grid->item(m_keys.row() - 1, m_keys.col()));
    const QRect at = cell.isValid() ? cell
                                    : QRect(m_grid->columnViewportPosition(m_keys.col()),
                                            m_grid->rowViewportPosition(m_keys.row() - 1),
                                            m_grid->columnWidth(m_keys.col()),
                                            m_grid->rowHeight(m_keys.row() - 1));
    m_editor->setGeometry(at);
    // Qt hands the focus of a widget being hidden to the next one in the tab order, so the grid
    // takes it before the editor goes.
    if (!m_keys.editorShown() && m_editor->hasFocus())
        m_grid->setFocus();
    m_editor->setVisible(m_keys.editorShown());
    // Equal text is not set again, since setText() would throw the caret to the end.
    if (m_editor->text() != m_keys.editorText())
        m_editor->setText(m_keys.editorText());
    QListWidget* list = shownList();
    for (QListWidget* l : {m_names, m_categories}) {
        if (l != list) {
            l->hide();
            continue;
        }
        // The lists are children of the window, not of the viewport, so the cell's corner is
        // translated first.
        const QPoint below = m_grid->viewport()->mapTo(this, at.topLeft());
        l->setGeometry(below.x(), below.y() + px(m_keys.editorShown() ? 300 : 400), at.width(),
                       px(1560));
        l->setCurrentRow(m_keys.highlighted());
        l->show();
        l->raise();
    }
    // After a save of 1500 the rows are empty and no course is recalled, so 1500 stays in the
    // label; typing an amount of 200 makes the total non-zero and the label shows 200.
    if (m_keys.total() != 0 || !m_recalled.isEmpty())
        m_savedTotal.reset();
    m_total->setText(money::plainText(m_savedTotal.value_or(m_keys.total())));
    m_syncing = false;
    if (!moveFocus)
        return;
    switch (m_keys.focus()) {
        case FeeGridKeys::Focus::Grid:
            m_grid->setFocus();
            break;
        case FeeGridKeys::Focus::Editor:
            m_editor->setFocus();
            break;
        case FeeGridKeys::Focus::List:
            if (list)
                list->setFocus();
            break;
        case FeeGridKeys::Focus::Save:
            m_save->setFocus();
            break;
    }
}

}  // namespace lekha::ui
