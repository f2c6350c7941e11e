/*
 * Turns key presses on the sundry grid, its edit box and its pick list into changes to the
 * document's bill sundries. The event filter passes a press to key(), which maps it, checks that
 * the row may be entered and lets m_keys choose a command; command() then alters m_doc, has the
 * window recalculate and moves the cell. m_keys holds the cell being edited, m_doc the values, and
 * showRows() draws the grid from the document.
 */
#include "ui/entry/sundry_panel.h"

#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/number_text.h"
#include "engine/masters/code_master.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_editor.h"
#include "ui/kit/master_hand_back.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/shell_context.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

SundryPanel::SundryPanel(QWidget* window, const SundryArea& area, entry::Document& doc,
                         WindowSide side)
    : QObject(window),
      m_window(window),
      m_doc(doc),
      m_side(std::move(side)),
      m_grid(area.grid),
      m_box(area.box),
      m_list(area.list)
{
    // One filter serves all three widgets: eventFilter tells the grid and the box apart and takes
    // whatever else is watched for the list.
    for (QWidget* w : std::initializer_list<QWidget*>{m_grid, m_box, m_list})
        w->installEventFilter(this);
    // The box never edits by itself: it shows what the keys made of the typed text.
    m_keys.setBarcodeShowsList(m_side.barcodeShowsList);
    // One setting, valueKey, drives two switches: IntoRateAndAmount turns the mark key off, and
    // IntoEveryValueBackspaceCuts alone turns backspace cutting on.
    m_keys.setMarkTakesKey(m_side.valueKey != entry::SundryValueKey::IntoRateAndAmount);
    m_keys.setBackspaceCutsValue(m_side.valueKey ==
                                 entry::SundryValueKey::IntoEveryValueBackspaceCuts);
    m_keys.setEscKeptShowsNames(m_side.escKeptShowsNames);
    m_keys.setListEnterTakesAtOnce(m_side.listEnterTakesAtOnce);
    m_keys.setOpenedByEnterIn(&shellContext().marks().PICK_LIST_OPEN);
    m_box->setReadOnly(true);
    FocusPaint::paint(m_box, kFocusColour);
    connect(m_grid, &Grid::cellEntered, this,
            [this](int row, int col) { m_keys.setCell(row, col); });
    connect(m_list, &PickList::currentRowChanged, this,
            [this](int row) { m_keys.setHighlighted(row); });
}

void SundryPanel::load()
{
    // The list is filled from m_keys' own entries so that a highlighted row number means the same
    // entry in both; sundrySaved likewise adds a name to both.
    m_keys.setEntries(entry::sundryEntries(ui::currentBooks()));
    m_list->clear();
    m_list->addItems(m_keys.entries());
}

// The document is not emptied here: its sundries must be cleared first, or showRows draws them
// again.
void SundryPanel::clear()
{
    m_keys.clear();
    showRows();
}

bool SundryPanel::hideList()
{
    if (!m_list->isVisible())
        return false;
    m_list->hide();
    m_keys.listHidden();
    return true;
}

void SundryPanel::listHidden()
{
    m_list->hide();
    m_keys.listHidden();
}

void SundryPanel::enter()
{
    // The first cell is entered afresh, and so coloured, even when the cursor stood on it.
    m_grid->setCurrentCell(0, 1);
    // The grid's cursor was just put on row 0, above the sundry rows, so the real starting cell is
    // set in m_keys before showEditing lays the editor from it.
    m_keys.setCell(1, 1);
    showEditing();
    m_grid->setFocus(Qt::OtherFocusReason);
}

bool SundryPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    return key(watched == m_grid  ? entry::EditPlace::Grid
               : watched == m_box ? entry::EditPlace::Box
                                  : entry::EditPlace::List,
               static_cast<QKeyEvent*>(event));
}

// True swallows the key. An unmapped key is swallowed in the box but left to the grid and the
// list; Down reaches m_keys from the box alone.
bool SundryPanel::key(entry::EditPlace where, QKeyEvent* key)
{
    const auto k = gridEditKey(key);
    // Arrows move the grid's cursor and the list's highlight as they do by themselves.
    if (!k || (k->kind == entry::EditKey::Down && where != entry::EditPlace::Box))
        return where == entry::EditPlace::Box;
    // On the grid the cursor decides the cell; from the box or the list m_keys keeps the cell it
    // is already editing.
    if (where == entry::EditPlace::Grid)
        m_keys.setCell(m_grid->row(), m_grid->col());
    if (outOfSequence(where, *k))
        return true;
    const bool cellEmpty = m_grid->text(m_keys.row(), m_keys.col()).isEmpty();
    const entry::EditCommand c = m_keys.key(where, *k, cellEmpty, m_side.barcode());
    // The searched callback may be left unset, while quit, barcode, recalculate and next are
    // called without a test and must be supplied.
    if (const std::optional<bool> found = m_keys.takeSearched(); found && m_side.searched)
        m_side.searched(*found);
    if (c.kind == entry::EditCommand::Quit) {
        // When quit() answers true, nothing more of the panel is touched; only a refused quit puts
        // the keys and the focus back.
        if (!m_side.quit()) {
            if (namesClosed(where))
                refuseName();
            m_keys.quitRefused(where);
            // Esc on the grid only asks: a box the mouse left open is not laid again over the
            // cell the cursor moved to, and the grid keeps the focus.
            if (where == entry::EditPlace::Grid)
                m_grid->setFocus(Qt::OtherFocusReason);
            else
                showEditing();
        }
        return true;
    }
    command(c);
    // On to the window's next stage: the focus stays where that put it.
    if (c.kind != entry::EditCommand::Next)
        showEditing();
    return true;
}

// The window's item-row check comes last, so it runs only for the name column of the grid under
// the ByItemRowCheck gate.
bool SundryPanel::namesClosed(entry::EditPlace where) const
{
    return m_side.names == entry::SundryNameGate::ByItemRowCheck &&
           where == entry::EditPlace::Grid && m_keys.col() == 1 && !m_side.itemRowEntryOk();
}

void SundryPanel::refuseName() const
{
    tell(QStringLiteral("INVALID SL.NO") + QString::number(m_keys.row() - 1));
}

// Under BelowASundry a name needs the rows above it filled: on row 3 with one sundry, 1 < 2
// refuses the key, and with two it passes. Row 1 is always open, and Backspace is not held back by
// this gate.
bool SundryPanel::outOfSequence(entry::EditPlace where, const entry::EditKey& key)
{
    using K = entry::EditKey;
    const int row = m_keys.row();
    bool refused = false;
    if (m_side.names == entry::SundryNameGate::ByItemRowCheck)
        // The typed keys only: F2, F3 and F7 work on any cell, and Esc asks first.
        refused = (key.kind == K::Character || key.kind == K::Enter || key.kind == K::Backspace) &&
                  namesClosed(where);
    else
        refused = m_side.names == entry::SundryNameGate::BelowASundry &&
                  where == entry::EditPlace::Grid && m_keys.col() == 1 && row >= 2 &&
                  (key.kind == K::Character || key.kind == K::Enter) &&
                  m_doc.sundryCount() < row - 1;
    if (refused)
        refuseName();
    return refused;
}

void SundryPanel::command(const entry::EditCommand& command)
{
    using C = entry::EditCommand;
    switch (command.kind) {
        case C::Take:
            take(command.row, command.first, command.second);
            break;
        case C::TakeRate:
            entry::typeSundryRate(m_doc, command.row, command.first);
            m_side.recalculate();
            afterSums(command.col);
            break;
        case C::TakeAmount:
            entry::typeSundryCell(m_doc, command.row, command.col, command.first);
            m_side.recalculate();
            afterSums(command.col);
            break;
        case C::DeleteRow:
            entry::deleteSundry(m_doc, command.row, m_side.deleteMovesTexts);
            m_side.recalculate();
            // The cell goes to the first free row, counted after the deletion: with two sundries
            // left, row 3.
            m_keys.setCell(m_doc.sundryCount() + 1, 1);
            break;
        case C::OpenMaster:
            MasterOpeners::code(masters::CodeMaster::BillSundry,
                                dynamic_cast<MasterHandBack*>(m_window),
                                CodeMasterCaller::BillSundryGrid);
            break;
        case C::Next:
            m_grid->setCellColour(m_grid->row(), m_grid->col(), Qt::white);
            m_side.next();
            break;
        default:
            break;
    }
}

// The lookup has three outcomes: no result means the master could not be read, an empty one means
// no such name, and a filled one is the sundry to take.
void SundryPanel::take(int row, const QString& first, const QString& second, bool handedBack)
{
    // The highlighted entry wins over the typed text when both name sundries.
    auto found = entry::findSundry(ui::currentBooks(), first);
    // Settled before the second lookup, so a sundry found only by the typed text does not wait for
    // its amount. One handed back from the master waits under a single setting, a listed one under
    // every setting but Taken.
    const entry::AbsoluteSundryAmount form = m_side.absoluteAmount;
    const bool waits =
        found.value_or(std::nullopt) &&
        (handedBack ? form == entry::AbsoluteSundryAmount::WaitsWhenListedOrHandedBack
                    : form != entry::AbsoluteSundryAmount::Taken);
    if (found && !*found && !second.isEmpty())
        found = entry::findSundry(ui::currentBooks(), second);
    if (!found) {
        // Nothing is taken from a master that could not be read, never as a name not found.
        tellUnreadable(entry::kSundriesUnreadable, found.failure());
        m_keys.taken(false);
        return;
    }
    if (*found) {
        entry::takeSundry(m_doc, row, **found, waits);
        m_side.recalculate();
    }
    m_keys.taken(found->has_value());
}

// Chooses the cell after a rate or amount is taken. MoveOnACell leaves it where m_keys has it, and
// RateOnFirstFreeRow moves on only from the rate, column 2.
void SundryPanel::afterSums(int col)
{
    const entry::SundrySumsEnd end = m_side.sumsEnd;
    if (end == entry::SundrySumsEnd::MoveOnACell ||
        (end == entry::SundrySumsEnd::RateOnFirstFreeRow && col != 2))
        return;
    // With three sundries the free row is 4; with kRows of them it falls past the grid, which the
    // next test catches.
    const int free = m_doc.sundryCount() + 1;
    if (free > entry::SundryKeys::kRows) {
        // Every row named: the sums end on the last amount, and the amount's Enter moves on.
        if (col != entry::SundryKeys::kCols)
            m_keys.setCell(entry::SundryKeys::kRows, entry::SundryKeys::kCols);
        return;
    }
    // Leaving the mark column leads to the last column of the free row, any other column to its
    // name.
    m_keys.setCell(free, col == entry::SundryKeys::kMarkCol ? entry::SundryKeys::kCols : 1);
}

void SundryPanel::sundrySaved(const QString& name)
{
    m_keys.addEntry(name);
    m_list->addItem(name);
    listHidden();
    // The sundry goes to the row m_keys remembers for the master, not to wherever the grid's
    // cursor now stands. The cell is set first, since take() may move it again through
    // m_keys.taken.
    const int row = m_keys.masterRow();
    m_keys.setCell(row, 1);
    take(row, name, {}, true);
    showEditing();
}

void SundryPanel::showRows()
{
    const auto& rows = m_doc.sundries;
    // All kRows rows are written, those past the document's from an empty SundryRow, so texts of
    // removed sundries do not linger.
    for (int r = 1; r <= entry::SundryKeys::kRows; ++r) {
        const entry::SundryRow row =
            r <= int(rows.size()) ? rows[size_t(r - 1)] : entry::SundryRow();
        const entry::SundryCells cells = entry::sundryCells(row);
        m_grid->setText(r, 1, row.sun_name);
        m_grid->setText(r, 2, cells.rate);
        m_grid->setText(r, 3, row.mark);
        // An absolute sundry's amount still to be typed shows none.
        const bool awaited = row.amountAwaited && row.sun_per <= 0;
        m_grid->setText(r, 4, awaited ? QString() : cells.amount);
    }
}

// Puts the stored amount back into column 4 of the cursor's row. The cursor moves there even when
// the row has no sundry, and the text stays as it is when cellAmountText gives none.
void SundryPanel::DATASUNDPR()
{
    const int row = m_grid->row();
    m_grid->setCurrentCell(row, 4);
    if (row < 1 || row > int(m_doc.sundries.size()) || m_doc.sundries[size_t(row - 1)].isEmpty())
        return;
    if (const auto text = entry::cellAmountText(m_doc.sundries[size_t(row - 1)].sun_amt))
        m_grid->setText(row, 4, *text);
}

// Works from the rate as the grid shows it and the document's total TOT, and writes the result to
// the grid only; the document's sundry is unchanged, so a later showRows replaces the text.
void SundryPanel::PRESUNCAL()
{
    const int row = m_grid->row();
    m_grid->setCurrentCell(row, 2);
    const double rate = shell::leadingNumber(m_grid->text(row, 2));
    // Written as a negation so that NaN stops here along with zero and negative rates, leaving the
    // cursor on the rate.
    if (!(rate > 0))
        return;
    m_grid->setCurrentCell(row, 4);
    if (const auto text = entry::percentSundryText(rate, m_doc.totals.TOT))
        m_grid->setText(row, 4, *text);
}

void SundryPanel::showEditing()
{
    layGridEditor(m_window, m_grid, m_keys, m_box, m_list, QString::fromLatin1(entry::kNoSundries));
}

}  // namespace lekha::ui
