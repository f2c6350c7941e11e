/*
 * Keeps a line edit, the text remembered for it and its list of names in step, and governs when
 * the list opens and where it stands. A new text is stored in the remembered string first and the
 * box is restored from that. Each way of showing the list first settles which widget owns it, then
 * reads the names and may tell of an empty list instead. The remembered text, the prefix and the
 * opened mark may live in a caller's variables, reached through accessors that otherwise use the
 * box's own members.
 */
#include "ui/kit/pick_box.h"

#include "ui/kit/arrow_nav.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace lekha::ui {

namespace {

constexpr int kVisibleRows = 8;

}  // namespace

// OnChange is added to whatever events the caller asks for. The restore object is built from
// m_restoreEvents and reads the remembered text, so those members must stay declared before
// m_restore.
PickBox::PickBox(QLineEdit* box, const QString& listName, int topTwips, QString* rememberedIn,
                 int restoreEvents)
    : QObject(box),
      m_box(box),
      m_list(new PickList(box->parentWidget())),
      m_owner(box->parentWidget()),
      m_external(rememberedIn),
      m_topTwips(topTwips),
      m_restoreEvents(restoreEvents | TextRestore::OnChange),
      m_restore(TextRestore::install(
          box, [this] { return remembered(); }, m_restoreEvents))
{
    m_list->setObjectName(listName);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->hide();
    m_box->installEventFilter(this);
    m_list->installEventFilter(this);
    m_upNav = ArrowNav::installList(m_list, m_box);  // runs before the list keys below
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] {
        if (!m_pickNeedsEnter)
            emit enterInList();
    });
}

void PickBox::setUpAtFirst(UpAtFirst up)
{
    // Qt runs the filter installed last first, so taking it off and putting it back keeps it ahead
    // of this box's own filter on the list.
    m_list->removeEventFilter(m_upNav);
    if (up == UpAtFirst::BackToBox)
        m_list->installEventFilter(m_upNav);
}

void PickBox::setOtherChangesStay(bool on)
{
    m_restore->setEvents(on ? m_restoreEvents & ~TextRestore::OnChange : m_restoreEvents);
}

void PickBox::setListTakesTab(bool on)
{
    m_list->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void PickBox::setItems(const QStringList& names)
{
    m_list->setNames(names);
}

void PickBox::setNames(const shell::NameList& names)
{
    m_list->setNames(names);
}

void PickBox::setNamesWhenNeeded(std::function<shell::NameList()> read)
{
    m_list->setNamesWhenNeeded(std::move(read));
}

void PickBox::addItem(const QString& name, bool movedToEnd)
{
    m_list->addItem(name, movedToEnd);
}

void PickBox::addFurtherItem(const QString& name)
{
    m_list->addFurtherItem(name);
}

QStringList PickBox::items() const
{
    return m_list->names().toStringList();
}

// A caller's string is read and written through the pointer, so it must outlive this box.
QString& PickBox::remembered()
{
    return m_external ? *m_external : m_own;
}

const QString& PickBox::remembered() const
{
    return m_external ? *m_external : m_own;
}

QString& PickBox::prefixRef()
{
    return m_externalPrefix ? *m_externalPrefix : m_prefix;
}

const QString& PickBox::prefixRef() const
{
    return m_externalPrefix ? *m_externalPrefix : m_prefix;
}

QString PickBox::text() const
{
    return remembered();
}

void PickBox::setText(const QString& text)
{
    // Stored before the box is touched, because a change in the box makes TextRestore put back
    // whatever is remembered.
    remembered() = text;
    prefixRef() = text;
    // Set to what it shows already, the box sees no change: it keeps its colour.
    if (m_box->text() != text)
        restore();
}

void PickBox::setTextKeepingPrefix(const QString& text)
{
    remembered() = text;
    restore();
}

void PickBox::take(const QString& storedName)
{
    setText(storedName);
    hideList();
}

int PickBox::highlighted() const
{
    return m_list->count() ? m_list->currentRow() : -1;
}

QString PickBox::highlightedText() const
{
    return m_list->currentText();
}

void PickBox::highlight(int row)
{
    // A row out of range is ignored, so asking for row 0 of an empty list does nothing.
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}

void PickBox::clearHighlight()
{
    m_list->setCurrentRow(-1);
}

bool PickBox::listShown() const
{
    // Asked relative to the parent, so a list that is shown inside a window not yet visible still
    // counts as shown.
    return m_list->isVisibleTo(m_list->parentWidget());
}

void PickBox::place()
{
    QWidget* parent = m_list->parentWidget();
    QRect b = m_box->geometry();
    // The box's geometry is in its own parent's coordinates; a list owned by an ancestor further
    // up needs the corner mapped there.
    if (parent && parent != m_box->parentWidget() && parent->isAncestorOf(m_box))
        b.moveTopLeft(m_box->mapTo(parent, QPoint(0, 0)));
    const int top = b.top() + (m_topTwips < 0 ? b.height() : px(m_topTwips));
    const int left = b.left() + px(m_leftTwips);
    if (m_sizeTwips.isValid()) {
        m_list->setGeometry(left, top, px(m_sizeTwips.width()), px(m_sizeTwips.height()));
        return;
    }
    // The size hint is -1 for a list without rows, so the font's height plus 2 serves as the least
    // row height. Rows of 20 pixels and a frame of 1 give 8 * 20 + 2 = 162.
    const int rowHeight = std::max(m_list->sizeHintForRow(0), m_box->fontMetrics().height() + 2);
    int height = rowHeight * kVisibleRows + 2 * m_list->frameWidth();
    // The list is cut at the parent's lower edge only when more than three rows fit. With that 162
    // and a top of 100, a parent 220 high passes 160 and leaves 120; one 150 high does not, and
    // the list keeps 162.
    if (parent && parent->height() > top + 3 * rowHeight)
        height = std::min(height, parent->height() - top);
    m_list->setGeometry(left, top, b.width(), height);
}

void PickBox::setListOver(QWidget* window)
{
    // Read before the owner changes, because setParent hides a widget and the list would stay
    // closed.
    const bool shown = listShown();
    m_owner = window;
    ownedBy(window);
    if (shown)
        showList();
}

void PickBox::ownedBy(QWidget* parent)
{
    if (m_list->parentWidget() != parent)
        m_list->setParent(parent);
}

bool PickBox::mayShow()
{
    // The names may be read only now, so this must come before the count. When the empty list has
    // been told of, the list is hidden in case it was still open.
    m_list->readOnOpening();
    if (!toldEmpty(m_list->count(), m_emptyText, m_emptyTold))
        return true;
    m_list->hide();
    return false;
}

void PickBox::showList()
{
    ownedBy(m_owner);
    if (!mayShow())
        return;
    place();
    m_list->show();
    m_list->raise();
}

void PickBox::showListUnder(QWidget* window, const QRect& cell, int topTwips)
{
    ownedBy(window);
    if (!mayShow())
        return;
    place();  // the height it has under the box
    m_list->setGeometry(cell.left(), cell.top() + px(topTwips), cell.width(), m_list->height());
    m_list->show();
    m_list->raise();
}

void PickBox::hideList()
{
    m_emptyTold = false;
    // A list hidden with the focus would hand it to whatever follows it in the window.
    if (m_list->hasFocus())
        m_box->setFocus(Qt::OtherFocusReason);
    m_list->hide();
}

bool PickBox::tellIfEmpty()
{
    // Read as an opening reads it: a name made meanwhile counts.
    m_list->readOnOpening();
    const int names = m_list->count();
    if (m_list->isHidden())
        m_list->hide();  // still closed: the next opening reads the names again
    return toldEmpty(names, m_emptyText, m_emptyTold);
}

bool PickBox::openOnFirstEnter()
{
    if (!m_box->text().isEmpty() || openedRef()) {
        tellIfEmpty();
        return false;
    }
    showForFirstEnter();
    // Marked even when there were no names to show, so the next Enter goes on to take a name.
    openedRef() = true;
    return true;
}

void PickBox::showForFirstEnter()
{
    // The new place stays in m_topTwips and m_leftTwips, so later showings use it too until
    // another is set.
    if (m_enterTopTwips >= 0)
        m_topTwips = m_enterTopTwips;
    if (m_enterLeftTwips >= 0)
        m_leftTwips = m_enterLeftTwips;
    showList();
    highlight(0);
}

int PickBox::find(const QString& text) const
{
    const shell::NameList& names = m_list->names();
    // Starting at 1 skips the first entry, yet the answer is still the row in the whole list.
    for (qsizetype i = m_searchFrom; i < names.size(); ++i) {
        const QStringView name = names.at(i);
        // For "ab", the name "Abacus" is a hit in both searches, "Cab" only in the contains
        // search. An empty text hits the first name searched.
        const bool hit = m_search == Search::BeginsWith
                             ? name.left(text.size()).compare(text, Qt::CaseInsensitive) == 0
                             : name.contains(text, Qt::CaseInsensitive);
        if (hit)
            return int(i);
    }
    return -1;
}

bool enterTakesName(PickBox* pick, bool* offered,
                    const std::function<db::Result<std::optional<QString>>(const QString&)>& find,
                    const char* unreadable)
{
    FocusPaint::paint(pick->box(), Qt::white);
    if (pick->box()->text().isEmpty() && !*offered) {
        pick->showForFirstEnter();
        *offered = true;
        return false;
    }
    pick->tellIfEmpty();
    const db::Result<std::optional<QString>> found = find(pick->highlightedText());
    if (found && *found) {
        pick->take(**found);
        return true;
    }
    // The typed text is looked up only when the first read worked and found nothing; a failed read
    // is carried on to be told below.
    const db::Result<std::optional<QString>> read = found ? find(pick->text()) : found;
    if (!read) {
        tellUnreadable(unreadable, read.failure());
        return false;
    }
    const std::optional<QString>& typed = *read;
    if (!typed)
        return false;
    // Noted before take() hides the list, so a list that was open comes back with the added name
    // in it.
    const bool shown = pick->listShown();
    pick->take(*typed);
    pick->addItem(*typed);
    if (shown)
        pick->showList();
    *offered = false;
    return true;
}

}  // namespace lekha::ui
