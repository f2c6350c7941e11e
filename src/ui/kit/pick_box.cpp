#include "ui/kit/pick_box.h"

#include "ui/kit/arrow_nav.h"
#include "ui/kit/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace lekha::ui {

namespace {

constexpr int kVisibleRows = 8;

}  // namespace

PickBox::PickBox(QLineEdit* box, const QString& listName, int topTwips, QString* rememberedIn,
                 int restoreEvents)
    : QObject(box),
      m_box(box),
      m_list(new QListWidget(box->parentWidget())),
      m_external(rememberedIn),
      m_topTwips(topTwips),
      m_restore(TextRestore::install(
          box, [this] { return remembered(); }, restoreEvents | TextRestore::OnChange))
{
    m_list->setObjectName(listName);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->hide();
    m_box->installEventFilter(this);
    m_list->installEventFilter(this);
    ArrowNav::installList(m_list, m_box);  // runs before the list keys below
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { emit enterInList(); });
}

void PickBox::setItems(const QStringList& names)
{
    m_list->clear();
    m_list->addItems(names);
}

void PickBox::addItem(const QString& name)
{
    m_list->addItem(name);
}

QStringList PickBox::items() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->item(i)->text();
    return names;
}

QString& PickBox::remembered()
{
    return m_external ? *m_external : m_own;
}

const QString& PickBox::remembered() const
{
    return m_external ? *m_external : m_own;
}

QString PickBox::text() const
{
    return remembered();
}

void PickBox::setText(const QString& text)
{
    remembered() = text;
    m_prefix = text;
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
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->text() : QString();
}

void PickBox::highlight(int row)
{
    if (row >= 0 && row < m_list->count())
        m_list->setCurrentRow(row);
}

bool PickBox::listShown() const
{
    return m_list->isVisibleTo(m_list->parentWidget());
}

void PickBox::place()
{
    QWidget* parent = m_list->parentWidget();
    const QRect b = m_box->geometry();
    const int top = b.top() + (m_topTwips < 0 ? b.height() : px(m_topTwips));
    const int rowHeight = std::max(m_list->sizeHintForRow(0), m_box->fontMetrics().height() + 2);
    int height = rowHeight * kVisibleRows + 2 * m_list->frameWidth();
    if (parent && parent->height() > top + 3 * rowHeight)
        height = std::min(height, parent->height() - top);
    m_list->setGeometry(b.left(), top, b.width(), height);
}

void PickBox::showList()
{
    place();
    m_list->show();
    m_list->raise();
}

void PickBox::hideList()
{
    // A list hidden with the focus would hand it to whatever follows it in the window.
    if (m_list->hasFocus())
        m_box->setFocus(Qt::OtherFocusReason);
    m_list->hide();
}

bool PickBox::openOnFirstEnter()
{
    if (!m_box->text().isEmpty() || m_openedByEnter)
        return false;
    showList();
    highlight(0);
    m_openedByEnter = true;
    return true;
}

int PickBox::find(const QString& text) const
{
    for (int i = 0; i < m_list->count(); ++i) {
        const QString name = m_list->item(i)->text();
        const bool hit = m_search == Search::BeginsWith
                             ? name.left(text.size()).compare(text, Qt::CaseInsensitive) == 0
                             : name.contains(text, Qt::CaseInsensitive);
        if (hit)
            return i;
    }
    return -1;
}

void PickBox::type(QChar c)
{
    showList();
    const QString candidate = remembered() + c;
    // Trailing blanks do not narrow the search: "sun " still finds "Sundry Debtors".
    QString sought = candidate;
    while (sought.endsWith(u' '))
        sought.chop(1);
    const int row = find(sought);
    if (row < 0) {
        // The character goes again; the box keeps the beginning of a listed name.
        highlight(m_row);
        restore();
        return;
    }
    remembered() = candidate;
    m_prefix = sought;
    m_row = row;
    highlight(row);
    restore();
    emit matched(row);
}

void PickBox::backspace()
{
    showList();
    QString t = remembered();
    while (t.endsWith(u' '))
        t.chop(1);
    t.chop(1);
    if (t.trimmed().isEmpty())
        t.clear();
    remembered() = t;
    m_prefix = t;
    restore();
}

void PickBox::restore()
{
    m_restore->restore();
}

bool PickBox::boxKey(QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterInBox();
            return true;
        case Qt::Key_Escape:
            if (m_escTyped)
                type(QChar(27));
            else
                emit escapeInBox();
            return true;
        case Qt::Key_Backspace:
            backspace();
            return true;
        case Qt::Key_Delete:
            return true;
        case Qt::Key_F9:
            if (!m_f9Switches)
                return false;
            m_search = m_search == Search::BeginsWith ? Search::Contains : Search::BeginsWith;
            return true;
        case Qt::Key_Down:
            if (!m_downOpensList)
                return false;
            if (m_downHighlightsSecond) {
                highlight(1);  // a list of one entry keeps its highlight
                if (listShown())
                    m_list->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (listShown() && m_list->count()) {
                highlight(std::min(m_row + 1, m_list->count() - 1));
                m_list->setFocus(Qt::OtherFocusReason);
            } else {
                showList();
                highlight(0);
            }
            return true;
        default:
            break;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    for (QChar c : text)
        type(c);
    return true;
}

bool PickBox::listKey(QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit enterInList();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            if (key->key() >= Qt::Key_Shift && key->key() <= Qt::Key_ScrollLock)
                return false;  // a modifier on its own
            emit otherKeyInList(key->key());
            return true;
    }
}

bool PickBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_box)
        return boxKey(key);
    if (watched == m_list)
        return listKey(key);
    return false;
}

}  // namespace lekha::ui
