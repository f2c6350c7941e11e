#include "ui/config/fixed_default_pick.h"

#include "engine/config/configuration.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/text_restore.h"
#include "ui/kit/twips.h"
#include "ui/kit/keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace lekha::ui {

namespace {

// Where the list stands below its box, by what opened it.
constexpr int kTwipsWhenLoaded = 350;
constexpr int kTwipsWhenTyping = 550;
constexpr int kTwipsWhenEmptyEnter = 400;

QString withoutTrailingBlanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

// Blanks at both ends, as the search counts them when it cuts a character off.
qsizetype trimmedLength(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s.at(from) == u' ')
        ++from;
    while (to > from && s.at(to - 1) == u' ')
        --to;
    return to - from;
}

}  // namespace

FixedDefaultPick::FixedDefaultPick(const Setup& setup)
    : QObject(setup.box),
      m_kind(setup.kind),
      m_box(setup.box),
      m_list(setup.list),
      m_typeAheadGlobal(setup.typeAheadGlobal),
      m_openFlag(setup.openFlag),
      m_moveOn(setup.moveOn),
      m_onF3(setup.onF3)
{
    m_restore = TextRestore::install(m_box, [this] { return text(); });
    FocusPaint::install(m_box, FocusPaint::OnLeave);
    m_box->installEventFilter(this);
    m_list->installEventFilter(this);
    m_list->move(m_box->x(), m_box->y() + px(kTwipsWhenLoaded));
    m_list->setFixedWidth(m_box->width());
    m_list->hide();
}

QString& FixedDefaultPick::text()
{
    return m_typeAheadGlobal ? G().*m_typeAheadGlobal : m_ownText;
}

const QString& FixedDefaultPick::typeAhead() const
{
    return m_typeAheadGlobal ? G().*m_typeAheadGlobal : m_ownText;
}

QString& FixedDefaultPick::matchedPrefix()
{
    // The two type boxes share theirs with the sale window's type box.
    return isParty() ? m_ownPrefix : G().SALE_TYPE_PREFIX;
}

bool& FixedDefaultPick::openFlag()
{
    return G().*m_openFlag;
}

void FixedDefaultPick::setLoaded(const QString& value)
{
    // A blank setting is stored as one space; shown as such, the first letter typed would be
    // cut off with it and Enter could not open the list.
    const QString shown = value.trimmed().isEmpty() ? QString() : value;
    text() = shown;
    m_box->setText(shown);
}

QString FixedDefaultPick::highlighted() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->text() : QString();
}

void FixedDefaultPick::showList(int twipsBelowBox)
{
    if (twipsBelowBox > 0)
        m_list->move(m_list->x(), m_box->y() + px(twipsBelowBox));
    m_list->show();
    m_list->raise();
}

void FixedDefaultPick::hideList()
{
    m_list->hide();
}

void FixedDefaultPick::typed(const QString& character)
{
    showList(isParty() ? 0 : kTwipsWhenTyping);
    if (isParty())
        openFlag() = false;
    QString& t = text();
    t += character;
    const QString wanted = withoutTrailingBlanks(t).toLower();
    const qsizetype n = wanted.size();
    int match = -1;
    for (int row = isParty() ? 0 : 1; row < m_list->count(); ++row) {
        if (m_list->item(row)->text().left(n).toLower() == wanted) {
            match = row;
            break;
        }
    }
    if (match >= 0) {
        m_list->setCurrentRow(match);
        m_lastMatch = match;
        matchedPrefix() = withoutTrailingBlanks(t);
    } else {
        if (m_lastMatch < m_list->count())
            m_list->setCurrentRow(m_lastMatch);
        if (!isParty()) {
            t = G().SALE_TYPE_PREFIX;
        } else if (const qsizetype m = trimmedLength(t); m > 0) {
            t = t.left(m - 1);
            matchedPrefix() = t;
        } else {
            t = matchedPrefix();
        }
    }
    m_restore->restore();
}

void FixedDefaultPick::backspace()
{
    showList(isParty() ? 0 : kTwipsWhenTyping);
    QString& t = text();
    if (const qsizetype m = trimmedLength(t); m > 0) {
        t = t.left(m - 1);
        matchedPrefix() = t;
    } else if (isParty()) {
        t.clear();
        matchedPrefix().clear();
    } else {
        t = G().SALE_TYPE_PREFIX;
    }
    m_restore->restore();
}

void FixedDefaultPick::down()
{
    showList(0);
    if (m_lastMatch + 1 < m_list->count())
        m_list->setCurrentRow(m_lastMatch + 1);
    m_list->setFocus(Qt::OtherFocusReason);
}

bool FixedDefaultPick::enterInBox()
{
    FocusPaint::paint(m_box, Qt::white);
    const bool empty = m_box->text().isEmpty();
    if (isParty()) {
        if (!empty && openFlag())
            return true;
        if (empty && !openFlag()) {
            showList(0);
            m_list->setCurrentRow(0);
            openFlag() = true;
            return false;
        }
        return pickAccount();
    }
    if (empty && !openFlag()) {
        m_list->move(m_box->x(), m_box->y() + px(kTwipsWhenEmptyEnter));
        showList(0);
        m_list->setCurrentRow(0);
        openFlag() = true;
        return false;
    }
    if (const auto name = config::findSaleTypeName(highlighted())) {
        text() = *name;
        m_restore->restore();
        hideList();
        return true;
    }
    if (const auto name = config::findSaleTypeName(text())) {
        // Confirming the typed type puts its name at the end of the list once more.
        text() = *name;
        m_restore->restore();
        m_list->addItem(*name);
        openFlag() = false;
        return true;
    }
    return false;
}

bool FixedDefaultPick::pickAccount()
{
    auto name = config::findAccountName(highlighted());
    if (!name)
        name = config::findAccountName(text());
    if (!name)
        return false;
    text() = *name;
    m_restore->restore();
    hideList();
    return true;
}

void FixedDefaultPick::enterInList()
{
    if (isParty()) {
        if (pickAccount())
            m_moveOn();
        return;
    }
    text() = highlighted();
    m_restore->restore();
    hideList();
    m_moveOn();
}

bool FixedDefaultPick::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = isEnterKey(key);
    if (watched == m_list) {
        if (!enter)
            return false;
        enterInList();
        return true;
    }
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return false;  // the window's Enter chain asks enterInBox()
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        case Qt::Key_Backspace:
            backspace();
            return true;
        case Qt::Key_Down:
            down();
            return true;
        case Qt::Key_F3:
            if (m_onF3)
                m_onF3();
            return true;
        default:
            break;
    }
    // Every other character, Esc and control characters included, goes to the search.
    if (key->text().isEmpty() || key->key() == Qt::Key_Delete)
        return false;
    typed(key->text());
    return true;
}

}  // namespace lekha::ui
