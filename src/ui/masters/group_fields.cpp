#include "ui/masters/group_fields.h"

#include "engine/shell/globals.h"
#include "ui/kit/keys.h"
#include "ui/kit/twips.h"
#include "ui/masters/code_master_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    return text.left(n);
}

}  // namespace

GroupFields::GroupFields(CodeMasterWindow& window) : m_window(window)
{
}

void GroupFields::build(QGridLayout* grid, int& row)
{
    QWidget* w = &m_window;
    m_primaryLabel = new QLabel(QStringLiteral("PRIMARY GROUP"), w);
    m_primaryLabel->setObjectName(QStringLiteral("Label4"));
    m_primary = new QLineEdit(QStringLiteral("Y"), w);
    m_primary->setObjectName(QStringLiteral("TXTPRY"));
    m_primary->setMaxLength(1);
    m_primaryLabel->setBuddy(m_primary);
    m_underLabel = new QLabel(QStringLiteral("UNDER GROUP"), w);
    m_underLabel->setObjectName(QStringLiteral("LBLUGP"));
    m_under = new QLineEdit(w);
    m_under->setObjectName(QStringLiteral("TXTEXUND"));
    m_underLabel->setBuddy(m_under);
    m_list = new QListWidget(w);
    m_list->setObjectName(QStringLiteral("List2"));
    m_list->setFixedSize(pxSize(3375, 1860));
    paintBox(m_primary);
    paintBox(m_under);
    paintList(m_list);

    grid->addWidget(m_primaryLabel, row, 0);
    grid->addWidget(m_primary, row++, 1, Qt::AlignLeft);
    grid->addWidget(m_underLabel, row, 0);
    grid->addWidget(m_under, row++, 1);
    grid->addWidget(m_list, row++, 1, Qt::AlignLeft);

    for (QWidget* hidden :
         std::initializer_list<QWidget*>{m_primaryLabel, m_primary, m_underLabel, m_under, m_list})
        hidden->hide();
    m_list->addItems(masters::allNames(masters::CodeMaster::ProductGroup));

    m_under->installEventFilter(this);
    m_list->installEventFilter(this);
}

void GroupFields::clear(bool)
{
    m_under->clear();
    m_primary->setText(QStringLiteral("Y"));
    m_list->hide();
    G().PICK_LIST_OPEN = false;
}

void GroupFields::fillFromPick()
{
    m_primary->setText(G().PICKED_FIELD6);
    G().PICK_TEXT = G().PICKED_FIELD7;
    m_under->setText(G().PICKED_FIELD7);
    m_under->show();
    m_pickedName = G().PICKED_CODE;
    m_pickedCode = G().PICKED_NAME;
}

void GroupFields::collect(masters::CodeEntry& entry) const
{
    entry.primary = m_primary->text();
    entry.under = m_under->text();
}

void GroupFields::showChecked(const masters::CodeEntry& entry)
{
    if (m_under->text() != entry.under)
        m_under->setText(entry.under);
}

QWidget* GroupFields::box(masters::Field field) const
{
    switch (field) {
        case masters::Field::Primary:
            return m_primary;
        case masters::Field::Under:
            return m_under;
        default:
            return nullptr;
    }
}

void GroupFields::nameEntered(const QString& name)
{
    // Every Enter on a name puts it at the end of the list, saved or not.
    if (!name.isEmpty())
        m_list->addItem(name);
}

QList<QWidget*> GroupFields::quitWidgets() const
{
    return {m_under, m_list};
}

std::optional<masters::Result> GroupFields::update(const masters::CodeEntry& entry)
{
    return masters::updateGroup(entry, m_pickedName, m_pickedCode);
}

std::optional<masters::Result> GroupFields::remove(const masters::CodeEntry& entry)
{
    return masters::removeGroup(entry);
}

void GroupFields::showUnder(const QString& text)
{
    m_under->setText(text);
    m_under->setCursorPosition(int(G().PICK_TEXT.size()));
}

void GroupFields::showList()
{
    m_list->show();
}

bool GroupFields::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_under && e->type() == QEvent::FocusIn) {
        showUnder(G().PICK_TEXT);
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape)
        return false;  // the window's quit question
    if (watched == m_list) {
        if (!isEnterKey(k))
            return false;
        enterInList();
        return true;
    }
    if (isEnterKey(k)) {
        enterInBox();
    } else if (k->key() == Qt::Key_Backspace) {
        backspace();
    } else if (k->key() == Qt::Key_Down) {
        showList();
        if (m_list->count() > 1)
            m_list->setCurrentRow(1);
        m_list->setFocus();
    } else if (k->key() == Qt::Key_Up) {
        // nothing
    } else if (!k->text().isEmpty() && k->text()[0].isPrint()) {
        typed(k->text()[0]);
    } else {
        return false;
    }
    return true;
}

void GroupFields::typed(QChar ch)
{
    showList();
    QString& text = G().PICK_TEXT;
    text += ch;
    const QString wanted = withoutTrailingBlanks(text).toLower();
    const qsizetype length = wanted.size();
    // The search starts at the second entry, so the first is never found by typing.
    for (int i = 1; i < m_list->count(); ++i) {
        if (m_list->item(i)->text().left(length).toLower() == wanted) {
            m_list->setCurrentRow(i);
            G().PICK_PREFIX = text.left(length);
            m_lastMatch = i;
            showUnder(text);
            return;
        }
    }
    if (m_list->count() > 0)
        m_list->setCurrentRow(m_lastMatch < m_list->count() ? m_lastMatch : 0);
    text = G().PICK_PREFIX;
    showUnder(text);
}

void GroupFields::backspace()
{
    showList();
    const qsizetype n = G().PICK_TEXT.trimmed().size();
    G().PICK_TEXT = n > 0 ? G().PICK_TEXT.left(n - 1) : QString();
    G().PICK_PREFIX = G().PICK_TEXT;
    showUnder(G().PICK_TEXT);
}

void GroupFields::enterInBox()
{
    if (m_under->text().isEmpty() && !G().PICK_LIST_OPEN) {
        showList();
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
        G().PICK_LIST_OPEN = true;
        return;
    }
    const QListWidgetItem* current = m_list->currentItem();
    if (!current)
        return;
    const std::optional<masters::CodeEntry> group =
        masters::findByName(masters::CodeMaster::ProductGroup, current->text());
    if (!group)
        return;
    G().PICK_TEXT = group->name;
    showUnder(group->name);
    m_list->hide();
    m_window.saveButton()->setFocus();
}

void GroupFields::enterInList()
{
    const QListWidgetItem* current = m_list->currentItem();
    if (!current)
        return;
    G().PICK_TEXT = current->text();
    showUnder(current->text());
    m_list->hide();
    G().LIST_PICKED = true;
    m_window.saveButton()->setFocus();
}

}  // namespace lekha::ui
