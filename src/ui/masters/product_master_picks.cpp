// The product master's type-ahead boxes: main unit, alternate unit, brand and group, their
// lists, F3 into their masters and the masters' hand-back.
#include "engine/base/program_values.h"
#include "engine/base/session.h"
#include "engine/masters/code_master.h"
#include "engine/masters/empty_lists.h"
#include "engine/masters/product_figures.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/text_restore.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/product_master_window.h"

#include <QLineEdit>
#include <QListWidget>

#include <optional>

namespace lekha::ui {

namespace {

using masters::CodeMaster;

constexpr int kListTop = 350;
const QColor kListColour(255, 192, 255);

// The name as its table stores it; the failure when the table cannot be read.
db::Result<std::optional<QString>> stored(CodeMaster kind, const QString& text)
{
    const auto found = masters::findByName(ui::currentBooks(), kind, text);
    if (!found)
        return found.failure();
    return *found ? std::optional((*found)->name) : std::nullopt;
}

// The highlighted entry's stored name, or failing that the typed text's; a table that cannot be
// read is told and names nothing.
std::optional<QString> pickedOrTyped(CodeMaster kind, const PickBox* pick)
{
    return foundOrTold(pick->findPicked([kind](const QString& text) { return stored(kind, text); }),
                       masters::kCodeMasterUnreadable);
}

// Enter in a code list: the highlighted entry is taken, or else the typed text, when stored,
// gets its stored spelling and the list stays open. False when neither is stored, or the table
// cannot be read (told).
bool takeFromList(CodeMaster kind, PickBox* pick)
{
    for (const bool highlighted : {true, false}) {
        const auto read = stored(kind, highlighted ? pick->highlightedText() : pick->text());
        if (!read) {
            tellUnreadable(masters::kCodeMasterUnreadable, read.failure());
            return false;
        }
        if (!*read)
            continue;
        if (highlighted)
            pick->take(**read);
        else
            pick->setText(**read);
        return true;
    }
    return false;
}

ProductMasterWindow::ListsOpened& listsOpened()
{
    static ProductMasterWindow::ListsOpened marks;
    return marks;
}

}  // namespace

void ProductMasterWindow::forgetListsOpened()
{
    listsOpened() = {};
}

void ProductMasterWindow::wirePicks()
{
    m_units = new PickBox(m_unit, QStringLiteral("ULIST"), kListTop);
    // The alternate unit shows its kept text again whenever it takes the focus.
    m_altUnits = new PickBox(m_altUnit, QStringLiteral("AULIST"), kListTop, nullptr,
                             TextRestore::OnFocusAndChange);
    m_brands = new PickBox(m_brand, QStringLiteral("BLIST"), kListTop);
    m_groups = new PickBox(m_group, QStringLiteral("GLIST"), kListTop);
    // Each list at its own size in twips, whatever its box's width.
    m_units->setListSize(1215, 1740);
    m_altUnits->setListSize(1215, 780);
    m_brands->setListSize(2775, 1740);
    m_groups->setListSize(2775, 1740);
    m_altUnits->setOpenedByEnterIn(&listsOpened().altUnit);
    m_brands->setOpenedByEnterIn(&listsOpened().brand);
    m_groups->setOpenedByEnterIn(&listsOpened().group);
    for (PickBox* units : {m_units, m_altUnits})
        units->setEmptyText(QString::fromLatin1(masters::kNoUnits));
    m_brands->setEmptyText(QString::fromLatin1(masters::kNoBrandNames));
    m_groups->setEmptyText(QString::fromLatin1(masters::kNoProductGroups));
    for (PickBox* pick : {m_units, m_altUnits, m_brands, m_groups}) {
        pick->setDownOpensList(false);
        FocusPaint::paint(pick->list(), kListColour);
        connect(pick, &PickBox::escapeInBox, this, [this, pick] {
            // Kept open: the Esc is typed like any key, which no name continues.
            if (!ES_CALL2())
                pick->type(QChar(27));
        });
    }
    FocusPaint::paint(m_convTypes, kListColour);

    connect(m_units, &PickBox::enterInBox, this, &ProductMasterWindow::unitEnter);
    connect(m_units, &PickBox::enterInList, this, &ProductMasterWindow::unitListEnter);
    connect(m_units, &PickBox::otherKeyInList, this, &ProductMasterWindow::unitListKey);
    connect(m_altUnits, &PickBox::enterInBox, this, &ProductMasterWindow::altUnitEnter);
    connect(m_altUnits, &PickBox::enterInList, this, &ProductMasterWindow::altUnitListEnter);
    connect(m_altUnits, &PickBox::otherKeyInList, this, &ProductMasterWindow::altUnitListKey);
    connect(m_brands, &PickBox::enterInBox, this, &ProductMasterWindow::brandEnter);
    connect(m_brands, &PickBox::enterInList, this, &ProductMasterWindow::brandListEnter);
    connect(m_brands, &PickBox::otherKeyInList, this, &ProductMasterWindow::brandListKey);
    connect(m_groups, &PickBox::enterInBox, this, &ProductMasterWindow::groupEnter);
    connect(m_groups, &PickBox::enterInList, this, &ProductMasterWindow::groupListEnter);
    connect(m_groups, &PickBox::otherKeyInList, this, &ProductMasterWindow::groupListKey);
}

void ProductMasterWindow::boxDown(PickBox* pick)
{
    pick->showList();
    if (pick->list()->count() > 1)
        pick->highlight(1);
    pick->list()->setFocus(Qt::OtherFocusReason);
}

void ProductMasterWindow::openCodeMaster(QLineEdit* box)
{
    if (box == m_unit || box == m_altUnit) {
        CodeMasterWindow::open(CodeMaster::Unit, this, CodeMasterCaller::ProductMaster,
                               box == m_unit ? UnitBox::Main : UnitBox::Alternate);
        return;
    }
    CodeMasterWindow::open(box == m_brand ? CodeMaster::BrandName : CodeMaster::ProductGroup, this,
                           CodeMasterCaller::ProductMaster);
}

// --- main unit ---

void ProductMasterWindow::unitEnter()
{
    // Only the first Enter in the empty box shows the list, the mark the name boxes share.
    if (m_unit->text().isEmpty() && !shell::pickListOpen()) {
        m_units->showList();
        m_units->highlight(0);
        shell::pickListOpen() = true;
        return;
    }
    // The mark another window's name box put up leaves an empty list unopened: said all the same.
    m_units->tellIfEmpty();
    if (const auto name = pickedOrTyped(CodeMaster::Unit, m_units)) {
        m_units->take(*name);
        // A product without a second unit has its main unit as the alternate one.
        m_altUnits->setText(*name);
    }
    go(m_altYn);
}

void ProductMasterWindow::unitListEnter()
{
    if (!takeFromList(CodeMaster::Unit, m_units))
        return;
    m_altUnits->setText(m_units->text());
    go(m_altYn);
}

void ProductMasterWindow::unitListKey(int key)
{
    if (key == Qt::Key_Escape && ES_CALL2())
        return;
    go(m_altYn);
}

// --- alternate unit ---

void ProductMasterWindow::altUnitEnter()
{
    if (m_altUnits->openOnFirstEnter())
        return;
    const auto name = pickedOrTyped(CodeMaster::Unit, m_altUnits);
    if (!name) {
        go(m_brand);
        return;
    }
    m_altUnits->take(*name);
    altUnitTaken();
    if (m_unit->text() != m_altUnit->text())
        convcalWhenFactor();
}

void ProductMasterWindow::altUnitListEnter()
{
    if (takeFromList(CodeMaster::Unit, m_altUnits))
        altUnitTaken();
}

void ProductMasterWindow::altUnitTaken()
{
    // Letter case counts: the same text is the same unit, with nothing to convert.
    if (m_unit->text() == m_altUnit->text()) {
        go(m_brand);
        return;
    }
    m_factor->setText(QStringLiteral("1"));
    m_convType->setText(masters::perMainUnit(m_unit->text(), m_altUnit->text()));
    fillConversionTypes();
    go(m_factor);
}

void ProductMasterWindow::altUnitListKey(int key)
{
    if (key == Qt::Key_Escape && ES_CALL2())
        return;
    go(m_factor);
}

// --- brand ---

void ProductMasterWindow::brandEnter()
{
    if (m_brands->openOnFirstEnter())
        return;
    if (const auto name = pickedOrTyped(CodeMaster::BrandName, m_brands))
        m_brands->take(*name);
    m_brands->hideList();
    go(m_group);
}

void ProductMasterWindow::brandListEnter()
{
    const auto name = pickedOrTyped(CodeMaster::BrandName, m_brands);
    if (!name)
        return;
    m_brands->take(*name);
    go(m_group);
}

void ProductMasterWindow::brandListKey(int key)
{
    if (key == Qt::Key_Escape && ES_CALL2())
        return;
    m_brands->hideList();
    go(m_group);
}

// --- group ---

void ProductMasterWindow::groupEnter()
{
    if (m_groups->openOnFirstEnter())
        return;
    if (const auto name = pickedOrTyped(CodeMaster::ProductGroup, m_groups))
        m_groups->take(*name);
    go(m_reorder);
}

void ProductMasterWindow::groupListEnter()
{
    if (takeFromList(CodeMaster::ProductGroup, m_groups))
        go(m_reorder);
}

void ProductMasterWindow::groupListKey(int key)
{
    if (key == Qt::Key_Escape && ES_CALL2())
        return;
    go(m_reorder);
}

// --- hand-back from the masters F3 opened ---
// The name handed back stands at its list's end, read before or after it was saved.

void ProductMasterWindow::brandNameSaved(const QString& name)
{
    m_brands->addItem(name, true);
    m_brands->take(name);
    go(m_group);
}

void ProductMasterWindow::unitSaved(const QString& name, UnitBox box)
{
    if (box == UnitBox::Main) {
        m_units->addItem(name, true);
        m_units->take(name);
    }
    m_altUnits->addItem(name, true);
    m_altUnits->take(name);
    go(box == UnitBox::Main ? m_altYn : m_factor);
}

void ProductMasterWindow::productGroupSaved(const QString& name)
{
    m_groups->addItem(name, true);
    m_groups->take(name);
    go(m_reorder);
}

}  // namespace lekha::ui
