#include "ui/masters/district_fields.h"

#include "engine/shell/globals.h"
#include "ui/kit/keys.h"
#include "ui/kit/text_restore.h"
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

// A key that types a character, Esc and the control characters included.
bool typesCharacter(const QKeyEvent* k)
{
    return !k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab &&
           k->key() != Qt::Key_Backspace && !isEnterKey(k);
}

}  // namespace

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
    m_list = new QListWidget(w);
    m_list->setObjectName(QStringLiteral("ST_LIST"));
    m_list->setFixedHeight(px(1740));
    m_list->addItems(masters::allNames(masters::CodeMaster::State));
    m_list->hide();
    paintBox(m_state);
    paintBox(m_stateCode);
    paintList(m_list);

    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(m_state, 1);
    stateRow->addWidget(codeLabel);
    stateRow->addWidget(m_stateCode);
    grid->addWidget(stateLabel, row, 0);
    grid->addLayout(stateRow, row++, 1);
    grid->addWidget(m_list, row++, 1);

    m_state->installEventFilter(this);
    m_list->installEventFilter(this);
    // The box shows the prefix and nothing else: a key, a paste or a deletion that changes it
    // is undone, and only the prefix rules change what it shows.
    m_restore = TextRestore::install(
        m_state, [this] { return m_prefix; }, TextRestore::OnChange);
}

void DistrictFields::clear(bool)
{
    m_lastAccepted.clear();
    setPrefix({});
    m_stateCode->clear();
}

void DistrictFields::fillFromPick()
{
    setPrefix(G().PICKED_FIELD4);
    m_stateCode->setText(masters::plainNumber(G().PICKED_AMOUNT));
}

void DistrictFields::collect(masters::CodeEntry& entry) const
{
    entry.stateName = m_state->text();
    entry.stateCode = m_stateCode->text();
}

void DistrictFields::showLoaded(const masters::CodeEntry& entry)
{
    setPrefix(entry.stateName);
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

void DistrictFields::setPrefix(const QString& prefix)
{
    m_prefix = prefix;
    if (m_state->text() != m_prefix)
        m_restore->restore();
}

void DistrictFields::showList()
{
    m_list->show();
}

bool DistrictFields::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (watched == m_list) {
        bool handled = false;
        listKey(k, &handled);
        return handled;
    }
    if (isEnterKey(k))
        enter();
    else if (k->key() == Qt::Key_Backspace)
        backspace();
    else if (typesCharacter(k))
        typed(k->text()[0]);
    else
        return false;
    return true;
}

void DistrictFields::enter()
{
    if (m_state->text().isEmpty() && !m_listOffered) {
        showList();
        if (m_list->count() > 0)
            m_list->setCurrentRow(0);
        m_listOffered = true;
        return;
    }
    lookUp();
    // A state that is not stored leaves the boxes as they are; the list closes all the same.
    m_list->hide();
    m_window.saveButton()->setFocus();
}

bool DistrictFields::lookUp()
{
    if (auto* textA = m_window.findChild<QLineEdit*>(QStringLiteral("TEXTA")))
        textA->setText(QStringLiteral("WR_MAST"));
    std::optional<masters::CodeEntry> state;
    if (const QListWidgetItem* current = m_list->currentItem())
        state = masters::findByName(masters::CodeMaster::State, current->text());
    if (!state)
        state = masters::findByName(masters::CodeMaster::State, m_prefix);
    if (!state)
        return false;
    setPrefix(state->name);
    m_stateCode->setText(state->code);
    m_list->hide();
    m_window.saveButton()->setFocus();
    return true;
}

void DistrictFields::backspace()
{
    showList();
    const qsizetype length = m_prefix.trimmed().size();
    m_lastAccepted = length > 0 ? m_prefix.left(length - 1) : QString();
    setPrefix(m_lastAccepted);
}

void DistrictFields::typed(QChar ch)
{
    showList();
    const QString candidate = m_prefix + ch;
    const QString wanted = withoutTrailingBlanks(candidate).toLower();
    const qsizetype n = wanted.size();
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->text().left(n).toLower() == wanted) {
            m_list->setCurrentRow(i);
            m_lastMatched = i;
            m_lastAccepted = candidate.left(n);
            setPrefix(candidate);
            return;
        }
    }
    // Refused: the highlight goes back to the state the last accepted character matched.
    if (m_list->count() > 0)
        m_list->setCurrentRow(m_lastMatched < m_list->count() ? m_lastMatched : 0);
    const qsizetype length = candidate.trimmed().size();
    if (length > 0)
        m_lastAccepted = candidate.left(length - 1);
    setPrefix(m_lastAccepted);
}

void DistrictFields::listKey(QKeyEvent* k, bool* handled)
{
    if (k->key() == Qt::Key_Up && m_list->currentRow() == 0) {
        m_list->hide();
        m_state->setFocus();
        *handled = true;
    } else if (isEnterKey(k)) {
        lookUp();  // nothing found: the list stays open with the focus
        *handled = true;
    } else if (typesCharacter(k)) {
        m_list->hide();
        m_window.saveButton()->setFocus();
        *handled = true;
    }
}

}  // namespace lekha::ui
