#include "ui/masters/district_fields.h"

#include "engine/masters/empty_lists.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/text_restore.h"
#include "ui/kit/twips.h"
#include "ui/masters/code_master_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

DistrictFields::DistrictFields(CodeMasterWindow& window) : m_window(window)
{
}

void DistrictFields::build(QGridLayout* grid, int& row)
{
    QWidget* w = &m_window;
    auto* stateLabel = new QLabel(QStringLiteral("STATE"), w);
    m_state = new QLineEdit(w);
    m_state->setObjectName(QStringLiteral("TXT_STATE"));
    stateLabel->setBuddy(m_state);
    auto* codeLabel = new QLabel(QStringLiteral("CODE"), w);
    m_stateCode = new QLineEdit(w);
    m_stateCode->setObjectName(QStringLiteral("TXT_ST_C"));
    codeLabel->setBuddy(m_stateCode);
    paintBox(m_state);
    paintBox(m_stateCode);

    // The box shows the prefix and nothing else: a key, a paste or a deletion that changes it
    // is undone, and only the prefix rules change what it shows. It turns white on its first
    // change. Every key that gives a character is typed; a refused one cuts the prefix.
    m_states = new PickBox(m_state, QStringLiteral("ST_LIST"), -1, nullptr,
                           TextRestore::OnChange | TextRestore::SkipsSameText);
    m_states->setMiss(PickBox::Miss::CutTrimmed);
    m_states->setBackspace(PickBox::Backspace::CutTrimmed);
    m_states->setListTakesTab(true);  // it has its tab position
    m_states->setControlsTyped(true);
    m_states->setDownOpensList(false);
    m_states->setListKeys(PickBox::ListKeys::ReportTyped);  // Backspace leaves for SAVE too
    m_states->setPickNeedsEnter(true);
    m_states->setEmptyText(QString::fromLatin1(masters::kNoStates));
    connect(m_states, &PickBox::enterInBox, this, &DistrictFields::enter);
    connect(m_states, &PickBox::enterInList, this, [this] {
        lookUp();  // nothing found: the list stays open with the focus
    });
    connect(m_states, &PickBox::otherKeyInList, this, [this] {
        m_states->hideList();
        m_window.saveButton()->setFocus();
    });
    PickList* list = m_states->list();
    list->setFixedHeight(px(1740));
    paintList(list);
    m_states->setItems(
        valueOrTold(masters::allNames(ui::currentBooks(), masters::CodeMaster::State),
                    masters::kCodeMasterUnreadable, QStringList()));

    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(m_state, 1);
    stateRow->addWidget(codeLabel);
    stateRow->addWidget(m_stateCode);
    grid->addWidget(stateLabel, row, 0);
    grid->addLayout(stateRow, row++, 1);
    // The list stands in no row of its own: it opens right under the box, as wide as it, over
    // what lies below.
}

void DistrictFields::clear(bool)
{
    m_states->setText({});
    m_stateCode->clear();
}

void DistrictFields::fillFromPick(const masters::PickedRow& picked)
{
    m_states->setTextKeepingPrefix(picked.PICKED_FIELD4);
    m_stateCode->setText(masters::plainNumber(picked.PICKED_AMOUNT));
}

void DistrictFields::collect(masters::CodeEntry& entry) const
{
    entry.stateName = m_state->text();
    entry.stateCode = m_stateCode->text();
}

void DistrictFields::showLoaded(const masters::CodeEntry& entry)
{
    m_states->setTextKeepingPrefix(entry.stateName);
    m_stateCode->setText(entry.stateCode);
}

QWidget* DistrictFields::box(masters::Field field) const
{
    switch (field) {
        case masters::Field::StateName:
            return m_state;
        case masters::Field::StateCode:
            return m_stateCode;
        default:
            return nullptr;
    }
}

QWidget* DistrictFields::afterName() const
{
    return m_state;
}

void DistrictFields::enter()
{
    if (m_states->openOnFirstEnter())
        return;
    lookUp();
    // A state that is not stored leaves the boxes as they are; the list closes all the same.
    m_states->hideList();
    m_window.saveButton()->setFocus();
}

bool DistrictFields::lookUp()
{
    if (QLineEdit* textA = m_window.textA())
        textA->setText(QStringLiteral("WR_MAST"));
    const auto state = foundOrTold(m_states->findPicked([](const QString& name) {
        return masters::findByName(ui::currentBooks(), masters::CodeMaster::State, name);
    }),
                                   masters::kCodeMasterUnreadable);
    if (!state)
        return false;
    m_states->setTextKeepingPrefix(state->name);
    m_stateCode->setText(state->code);
    m_states->hideList();
    m_window.saveButton()->setFocus();
    return true;
}

}  // namespace lekha::ui
