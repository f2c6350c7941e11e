/*
 * Lets the user pick the working year from a list and shows the choice on the desktop. A key in
 * the empty year box brings up the list, Enter on an entry runs loadHighlightedYear(), and Enter
 * back in the box runs finish(), which closes the window. m_picked links these steps: it is set
 * after a year has been loaded, and the year box is refilled from it whenever it gains the focus.
 * The switch touches other open windows too, so they are asked before the year changes and moved
 * after it.
 */
#include "ui/years/select_year_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/db/database.h"
#include "engine/years/working_year.h"
#include "ui/dialogs/desktop_window.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/kit/year_follower.h"
#include "ui/years/year_list_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

namespace {

// Keys that only move the focus or change a modifier start nothing in the empty year box.
bool opensTheList(const QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return false;
        // Everything else counts as a wish to choose, be it a letter, a digit, an arrow or a
        // function key.
        default:
            return true;
    }
}

}  // namespace

void showYearOnDesktop(const QString& yearLabel, bool setYear)
{
    // With no desktop window open there is nothing to write on, and the call does nothing.
    if (DesktopWindow* desktop = Windows::find<DesktopWindow>())
        desktop->showChosenYear(yearLabel, setYear);
}

SelectYearWindow::SelectYearWindow(QWidget* parent)
    : QWidget(parent),
      m_caption(new QLabel(QStringLiteral("Select Year"), this)),
      m_yearBox(new QLineEdit(this)),
      m_list(new YearListBox(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("FRMFYSL"));
    setWindowTitle(QStringLiteral("SELECT FINANCIAL YEAR"));
    m_caption->setObjectName(QStringLiteral("Label4"));
    m_caption->setGeometry(pxRect(480, 840, 1572, 252));
    m_caption->setBuddy(m_yearBox);
    m_yearBox->setObjectName(QStringLiteral("txtfr"));
    m_yearBox->setGeometry(pxRect(2400, 840, 4212, 405));
    m_list->setGeometry(pxRect(2400, 840 + 500, 4212, 1980));
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(pxRect(11040, 3480, 1095, 375));
    setTabOrder(m_yearBox, m_ok);
    setTabOrder(m_ok, m_list);

    FocusPaint::install(m_yearBox);
    m_yearBox->installEventFilter(this);
    m_list->installEventFilter(this);
    // The button takes no part in the choice; it closes the window, putting a chosen year on
    // the desktop as Enter in the year box does.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // An empty box passes false, so the desktop's year label is not replaced by an empty text.
        showYearOnDesktop(m_yearBox->text(), !m_yearBox->text().isEmpty());
        close();
    });
    // Puts the cursor after the loaded label when the text changes; this relies on m_picked being
    // set before the text is.
    connect(m_yearBox, &QLineEdit::textChanged, this,
            [this] { m_yearBox->setCursorPosition(int(m_picked.size())); });

    m_list->fill();
    placeOnActivation(this, {.at = QPoint(100, 600), .size = QSize(8500, 6000)});
    m_yearBox->setFocus();
}

bool SelectYearWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Text typed but not loaded gives way here to the last loaded label. Returning false lets the
    // box go on to handle the focus event itself.
    if (watched == m_yearBox && event->type() == QEvent::FocusIn) {
        m_yearBox->setText(m_picked);
        m_yearBox->setCursorPosition(int(m_picked.size()));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_list && isEnterKey(key)) {
        loadHighlightedYear();
        return true;
    }
    // Keys other than Enter pass through to the list, so the arrows still move its highlight.
    if (watched != m_yearBox)
        return false;
    if (isEnterKey(key)) {
        FocusPaint::paint(m_yearBox, Qt::white);
        // The first Enter in an empty box shows the list and sets the flag, with the focus staying
        // in the box; Enter with a label in the box, or with the flag already set, finishes.
        if (!m_yearBox->text().isEmpty() || shell::pickListOpen()) {
            finish();
        } else {
            m_list->showFirst();
            shell::pickListOpen() = true;
        }
        return true;
    }
    // The key that opens the list is swallowed: typing 2 moves to the first entry and writes no 2.
    // With no years to list, the key goes to the box as ordinary typing.
    if (m_yearBox->text().isEmpty() && opensTheList(key) && m_list->count() > 0) {
        m_list->showFirst();
        m_list->setFocus();
        return true;
    }
    return false;
}

void SelectYearWindow::loadHighlightedYear()
{
    const QString label = m_list->highlighted();
    const db::Books books = currentBooks();
    if (label.isEmpty())
        return;
    const db::Result<std::optional<qint16>> code = years::yearCodeOfLabel(books, label);
    if (!code) {
        tellUnreadable(years::kYearsUnreadable, code.failure());
        return;
    }
    // The open windows move to another year, each asked first where work not saved would be
    // given up; the year already worked in moves none.
    const bool another = *code && **code != books.yearCode();
    // Asked before selectWorkingYear, so that a refusal leaves the working year, the session and
    // the list as they were.
    if (another && !openWindowsMayLeaveYear())
        return;
    const db::Result<bool> selected = years::selectWorkingYear(books, label);
    if (!selected) {
        tellUnreadable(years::kYearsUnreadable, selected.failure());
        return;
    }
    // A false result without a failure means no year was selected; the list stays up and nothing
    // is told.
    if (!*selected)
        return;
    // Must follow the selection, as the windows move to the year that is now the working one.
    if (another)
        moveOpenWindowsToYear();
    // Set before the two lines that use it: setFocus() can trigger the FocusIn branch, which
    // writes m_picked into the box, and setText() triggers the handler that places the cursor by
    // its length.
    m_picked = session().REMARKS;
    m_list->hide();
    // Passing false leaves the desktop's year label for finish() or OK to write.
    showYearOnDesktop(QString(), false);
    m_yearBox->setFocus();
    // Needed besides the FocusIn branch, because setFocus() sends no such event when the box
    // already has the focus.
    m_yearBox->setText(m_picked);
}

void SelectYearWindow::finish()
{
    showYearOnDesktop(m_yearBox->text(), true);
    close();
}

}  // namespace lekha::ui
