/*
 * Runs a keyword search for the master windows: present() records who asked under a tag,
 * buildList() fills the list with that tag's names, and pick() reads the chosen row and hands it
 * to the asker's FILLFIELDS. Typing only moves the highlight, while a click or an arrow key picks.
 * Two flags steer this: m_quiet holds back the pick when code moves the current row, and
 * m_listOpen says whether a pick counts at all. A return from another window rebuilds the list, so
 * typed text and highlight start afresh then.
 */
#include "ui/masters/search_dialog.h"

#include "engine/masters/code_master.h"
#include "engine/masters/search_tags.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace lekha::ui {

namespace {

const QColor kBackground(138, 255, 255);
const QColor kListText(0, 0, 128);

}  // namespace

// The tag and the asker must be stored before buildList(), which looks the table up by m_tag. A
// second FIND with the same tag replaces the earlier asker; askers under other tags stay in
// m_clients, but a pick goes to the current tag's one alone.
SearchDialog* SearchDialog::present(QWidget* master, SearchClient* client,
                                    const masters::SearchTag& tag)
{
    SearchDialog* d = Windows::show<SearchDialog>();
    d->m_tag = QString::fromLatin1(tag.tag);
    d->m_clients[d->m_tag] = {master, client};
    sizeFrame(d, pxSize(7000, 5000));
    if (master)
        moveFrame(d, master->pos() + QPoint(px(4000), px(900)));
    d->show();
    d->buildList();
    // The list is fresh at this point, so the activation requested below must not build it a
    // second time.
    d->m_rebuildOnReturn = false;
    d->raise();
    d->activateWindow();
    return d;
}

SearchDialog* SearchDialog::find()
{
    return Windows::find<SearchDialog>();
}

SearchDialog::SearchDialog()
{
    setObjectName(QStringLiteral("FRMFIND"));
    setWindowTitle(QStringLiteral("SEARCH"));
    setAutoFillBackground(true);

    auto* prompt = new QLabel(QStringLiteral("Type in the Keyword to find"), this);
    // An edit line with its list always open below it.
    auto* combo = new QWidget(this);
    combo->setObjectName(QStringLiteral("CmbFind"));
    combo->setFixedSize(pxSize(6465, 3540));
    m_edit = new QLineEdit(combo);
    m_list = new QListWidget(combo);
    // The focus stays in the edit line, as in a combo box: a list taking the focus would make
    // its first entry current, and that is a pick.
    m_list->setFocusPolicy(Qt::NoFocus);
    // Focus given to the dialog itself lands in the edit line, where the event filter handles the
    // arrows, Enter and Escape.
    setFocusProxy(m_edit);
    prompt->setBuddy(m_edit);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_edit, m_list}) {
        w->setFont(font);
        QPalette p = w->palette();
        p.setColor(QPalette::Text, kListText);
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        w->setPalette(p);
        w->installEventFilter(this);
    }
    auto* comboLayout = new QVBoxLayout(combo);
    comboLayout->setContentsMargins(0, 0, 0, 0);
    comboLayout->setSpacing(0);
    comboLayout->addWidget(m_edit);
    comboLayout->addWidget(m_list);

    // The prompt in the line at the top; the combo box 240 twips below the window's top.
    prompt->setGeometry(pxRect(120, 0, 6465, 240));
    combo->move(px(120), px(240));

    // textEdited comes from the user's typing alone, so the clear() calls on the edit line do not
    // reach highlightTyped().
    connect(m_edit, &QLineEdit::textEdited, this, &SearchDialog::highlightTyped);
    // A change of the current row is a pick unless m_quiet is set. Code that moves the row or
    // empties the list for its own ends must set m_quiet around it.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_quiet)
            pick(row);
    });
    // Clicking the row that typing has already highlighted changes no current row, so the signal
    // above stays silent and this one makes the pick. Where both fire for one click, a completed
    // first pick has cleared m_listOpen and the second does nothing.
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { pick(m_list->row(item)); });
}

bool SearchDialog::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        QPalette p = palette();
        p.setColor(QPalette::Window, kBackground);
        setPalette(p);
        // Returning to the dialog from another window shows what is stored now.
        if (m_rebuildOnReturn)
            buildList();
        m_rebuildOnReturn = false;
    } else if (e->type() == QEvent::WindowDeactivate) {
        // Only a real loss of activation asks for a rebuild; present() and the next activation
        // take the request back.
        m_rebuildOnReturn = true;
    }
    return QWidget::event(e);
}

// Watches both the edit line and the list. Returning true swallows the key, and whatever is not
// handled here goes on to the widget as usual.
bool SearchDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape) {
        closeSearch();
        return true;
    }
    if (watched == m_edit) {
        if (isEnterKey(k))
            return true;  // Enter picks nothing
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
            moveSelection(k->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    if (watched == m_list && isEnterKey(k))
        return true;
    return QWidget::eventFilter(watched, e);
}

void SearchDialog::closeEvent(QCloseEvent* e)
{
    // Emptying the list can change its current row, which must not count as a pick.
    m_quiet = true;
    m_list->clear();
    m_edit->clear();
    m_quiet = false;
    m_listOpen = false;
    QWidget::closeEvent(e);
}

void SearchDialog::buildList()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackground);
    setPalette(p);
    m_quiet = true;
    m_list->clear();
    m_edit->clear();
    m_quiet = false;
    const masters::SearchTag* tag = masters::searchTag(m_tag);
    if (!tag)
        return;
    QString error;
    const QStringList names = masters::searchList(ui::currentBooks(), *tag, &error);
    if (!error.isEmpty())
        tell(QStringLiteral("ERROR") + error);
    // An empty table leaves the list shut, so pick() returns at its first test.
    m_listOpen = !names.isEmpty();
    // m_listOpen may already be true here, so m_quiet alone stops a row change during filling from
    // being picked. Row -1 leaves nothing highlighted: the first Down then goes to row 0.
    m_quiet = true;
    m_list->addItems(names);
    m_list->setCurrentRow(-1);
    m_quiet = false;
    m_edit->setFocus();
}

// Highlights the first name from the top that begins with the text, whatever its case. With
// "Anand" and "Anil" listed, "an" stops at row 0 and "ANI" at row 1. Empty text or no match leaves
// the highlight where it was.
void SearchDialog::highlightTyped(const QString& text)
{
    if (text.isEmpty())
        return;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            m_quiet = true;
            m_list->setCurrentRow(i);
            m_quiet = false;
            return;
        }
    }
}

// Moves without m_quiet, so the new row is picked at once: with row 4 highlighted by typing, Down
// picks row 5. A step past either end does nothing.
void SearchDialog::moveSelection(int step)
{
    const int row = m_list->currentRow() + step;
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}

// Ends in one of two ways. A failed read or a vanished row keeps the dialog open with its list; a
// row found, or an asker that has closed, hides it.
void SearchDialog::pick(int row)
{
    if (!m_listOpen || row < 0 || row >= m_list->count())
        return;
    const masters::SearchTag* tag = masters::searchTag(m_tag);
    if (!tag)
        return;
    const auto it = m_clients.find(m_tag);
    // The QPointer turns null when the master's window is destroyed, so it is tested before the
    // plain client pointer is used.
    const bool clientOpen = it != m_clients.end() && it->second.window && it->second.client;
    // The master that asked has closed: the pick is dropped.
    std::optional<masters::PickedRow> picked;
    if (clientOpen) {
        const db::Result<std::optional<masters::PickedRow>> read =
            masters::pickRow(ui::currentBooks(), *tag, m_list->item(row)->text());
        // Two levels of result: the outer one says whether the books could be read, the optional
        // inside it whether the row was found.
        if (!read) {
            tellUnreadable(masters::kCodeMasterUnreadable, read.failure());
            return;  // nothing is picked from rows not read: the dialog stays with its list
        }
        picked = *read;
        if (!picked)
            return;  // the row is gone or renamed: the dialog stays with its list
    }
    // Shut before FILLFIELDS runs, so that a further signal from the list during or after the
    // hand-over cannot pick again.
    m_listOpen = false;
    if (picked)
        it->second.client->FILLFIELDS(*picked);
    hide();
}

void SearchDialog::closeSearch()
{
    m_quiet = true;
    m_list->clear();
    m_edit->clear();
    m_quiet = false;
    m_listOpen = false;
    hide();
}

}  // namespace lekha::ui
