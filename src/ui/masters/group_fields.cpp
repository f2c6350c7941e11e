#include "ui/masters/group_fields.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/text_restore.h"
#include "ui/kit/twips.h"
#include "ui/masters/code_master_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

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
    paintBox(m_primary);
    paintBox(m_under);

    // The box keeps its colour and shows its type-ahead text on the focus and after its keys
    // only, so what a check or a paste puts in it stays; the first group is never found by
    // typing, and a character no group continues still shows after the text it went back to.
    m_groups = new PickBox(m_under, QStringLiteral("List2"), -1, nullptr,
                           TextRestore::OnFocus | TextRestore::Unpainted);
    m_groups->setOtherChangesStay(true);
    m_groups->setSearchFromSecond(true);
    m_groups->setMiss(PickBox::Miss::BackToPrefixKeyShown);
    m_groups->setBackspace(PickBox::Backspace::CutTrimmed);
    m_groups->setDownHighlightsSecond(true);
    m_groups->setDownStepsIn(true);
    m_groups->setListKeys(PickBox::ListKeys::Own);
    m_groups->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    m_groups->setPickNeedsEnter(true);
    m_groups->setListTakesTab(true);  // it has its tab position
    connect(m_groups, &PickBox::enterInBox, this, &GroupFields::enterInBox);
    connect(m_groups, &PickBox::enterInList, this, &GroupFields::enterInList);
    PickList* list = m_groups->list();
    list->setFixedSize(pxSize(3375, 1860));
    paintList(list);

    grid->addWidget(m_primaryLabel, row, 0);
    grid->addWidget(m_primary, row++, 1, Qt::AlignLeft);
    grid->addWidget(m_underLabel, row, 0);
    // The box as wide as its list; the list in no row of its own, so that it opens right
    // under the box over what lies below.
    m_under->setFixedWidth(px(3375));
    m_under->installEventFilter(this);
    grid->addWidget(m_under, row++, 1, Qt::AlignLeft);

    for (QWidget* hidden :
         std::initializer_list<QWidget*>{m_primaryLabel, m_primary, m_underLabel, m_under, list})
        hidden->hide();
    m_groups->setItems(
        valueOrTold(masters::allNames(ui::currentBooks(), masters::CodeMaster::ProductGroup),
                    masters::kCodeMasterUnreadable, QStringList()));
}

// The hidden list keeps its place right under the box wherever the layout puts the box.
bool GroupFields::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_under && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        if (QWidget* list = m_groups->list(); !list->isVisible())
            list->move(m_under->x(), m_under->y() + m_under->height());
    return QObject::eventFilter(watched, event);
}

void GroupFields::clear(bool)
{
    m_under->clear();
    m_primary->setText(QStringLiteral("Y"));
    m_groups->hideList();
    shell::pickListOpen() = false;
}

void GroupFields::fillFromPick(const masters::PickedRow& picked)
{
    m_primary->setText(picked.PICKED_FIELD6);
    m_groups->setTextKeepingPrefix(picked.PICKED_FIELD7);
    m_under->show();
    m_pickedName = picked.PICKED_CODE;
    m_pickedCode = picked.PICKED_NAME;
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
        m_groups->addItem(name);
}

QList<QWidget*> GroupFields::quitWidgets() const
{
    return {m_under, m_groups->list()};
}

std::optional<masters::Result> GroupFields::update(const masters::CodeEntry& entry)
{
    return masters::updateGroup(ui::currentBooks(), entry, m_pickedName, m_pickedCode);
}

std::optional<masters::Result> GroupFields::remove(const masters::CodeEntry& entry)
{
    return masters::removeGroup(ui::currentBooks(), entry);
}

void GroupFields::enterInBox()
{
    if (m_under->text().isEmpty() && !shell::pickListOpen()) {
        m_groups->showList();
        m_groups->highlight(0);
        shell::pickListOpen() = true;
        return;
    }
    if (m_groups->highlighted() < 0)
        return;
    const std::optional<masters::CodeEntry> group =
        foundOrTold(masters::findByName(ui::currentBooks(), masters::CodeMaster::ProductGroup,
                                        m_groups->highlightedText()),
                    masters::kCodeMasterUnreadable);
    if (!group)
        return;
    m_groups->setTextKeepingPrefix(group->name);
    m_groups->hideList();
    m_window.saveButton()->setFocus();
}

void GroupFields::enterInList()
{
    if (m_groups->highlighted() < 0)
        return;
    m_groups->setTextKeepingPrefix(m_groups->highlightedText());
    m_groups->hideList();
    m_window.saveButton()->setFocus();
}

}  // namespace lekha::ui
