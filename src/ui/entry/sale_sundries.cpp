// The sale window's bill-sundry grid, its entry box and its sundry list.
#include "ui/entry/sale_window.h"

#include "engine/entry/bill_rows.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/number_text.h"
#include "engine/masters/code_master.h"
#include "engine/shell/format.h"
#include "engine/shell/globals.h"
#include "engine/shell/money.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_editor.h"
#include "ui/masters/code_master_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace lekha::ui {

// Turns keys in the bill-sundry grid, its box and its list into changes of the document. sundryKey
// asks m_sundryKeys what a key means, sundryCommand carries out the answer on m_doc, and
// showSundryEditing then lays the box and list out again. m_sundryKeys holds the editing state
// (cell, highlight, entries) and m_doc holds the rows, while the widgets only display them. A
// change to the sundry rows is followed by recalculate() so that the totals keep up.
void SaleWindow::wireSundries()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_sundries, m_sundryBox, m_sundryList})
        w->installEventFilter(this);
    // The box never edits by itself: it shows what the keys made of the typed text.
    m_sundryBox->setReadOnly(true);
    FocusPaint::paint(m_sundryBox, kFocusColour);
    connect(m_sundries, &Grid::cellEntered, this,
            [this](int row, int col) { m_sundryKeys.setCell(row, col); });
    connect(m_sundryList, &QListWidget::currentRowChanged, this,
            [this](int row) { m_sundryKeys.setHighlighted(row); });
}

// Returns true when the key is used up and false when the widget should handle it itself. A key
// with no meaning here is swallowed in the box but passed on from the grid and the list, and so is
// Down in those two.
bool SaleWindow::sundryKey(entry::EditPlace where, QKeyEvent* key)
{
    const auto k = gridEditKey(key);
    // Arrows move the grid's cursor and the list's highlight as they do by themselves.
    if (!k || (k->kind == entry::EditKey::Down && where != entry::EditPlace::Box))
        return where == entry::EditPlace::Box;
    // In the grid the cursor decides the cell, so the state is brought level with it before the
    // empty test below. From the box or the list the cell being edited stays as it was.
    if (where == entry::EditPlace::Grid)
        m_sundryKeys.setCell(m_sundries->row(), m_sundries->col());
    const bool cellEmpty = m_sundries->text(m_sundryKeys.row(), m_sundryKeys.col()).isEmpty();
    const entry::EditCommand command =
        m_sundryKeys.key(where, *k, cellEmpty, m_barcode->isChecked());
    // A successful quit returns at once without touching the editor again. If quit() answers
    // false, editing goes on and the box and list are laid out anew.
    if (command.kind == entry::EditCommand::Quit) {
        if (!quit())
            showSundryEditing();
        return true;
    }
    // The command runs first because it can change the cell and the state that showSundryEditing
    // draws from.
    sundryCommand(command);
    showSundryEditing();
    return true;
}

void SaleWindow::sundryCommand(const entry::EditCommand& command)
{
    using C = entry::EditCommand;
    switch (command.kind) {
        case C::Take:
            takeSundryInto(command.row, command.first, command.second);
            break;
        case C::TakeRate:
            entry::typeSundryRate(m_doc, command.row, command.first);
            recalculate();
            break;
        case C::TakeAmount:
            // Unlike the rate case, the column goes along too, since the typed text belongs to the
            // cell in that column.
            entry::typeSundryCell(m_doc, command.row, command.col, command.first);
            recalculate();
            break;
        case C::DeleteRow:
            entry::deleteSundry(m_doc, command.row);
            recalculate();
            // The count is read after the deletion, so the cursor lands on the row after the
            // remaining sundries: with two left, row 3, column 1.
            m_sundryKeys.setCell(m_doc.sundryCount() + 1, 1);
            break;
        case C::OpenMaster:
            G().CALLER_FORM = QStringLiteral("SALES");
            CodeMasterWindow::open(masters::CodeMaster::BillSundry, this);
            break;
        case C::Next:
            // The current cell is whitened before the focus leaves, so no highlight stays behind.
            // The payment cell must be set before showPaymentEditing, which lays the editor out
            // from m_paymentKeys.
            m_sundries->setCellColour(m_sundries->row(), m_sundries->col(), Qt::white);
            m_paymentKeys.setCell(1, 1);
            showPaymentEditing();
            m_payments->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
}

// Looks up first, and second only if first finds nothing and second is not empty. With no match
// the row and totals stay untouched, but taken(false) still reports the outcome to the key state.
void SaleWindow::takeSundryInto(int row, const QString& first, const QString& second)
{
    // The highlighted entry wins over the typed text when both name sundries.
    auto found = entry::findSundry(first);
    if (!found && !second.isEmpty())
        found = entry::findSundry(second);
    if (found) {
        entry::takeSundry(m_doc, row, *found);
        recalculate();
    }
    m_sundryKeys.taken(found.has_value());
}

void SaleWindow::billSundrySaved(const QString& name)
{
    // The name goes into both the key state and the visible list, because highlights pass between
    // them as row numbers and the two must stay in step.
    m_sundryKeys.addEntry(name);
    m_sundryList->addItem(name);
    m_sundryList->hide();
    m_sundryKeys.listHidden();
    // This is the row the key state remembers for the master window, so the new sundry goes there
    // and not wherever the cursor is now.
    const int row = m_sundryKeys.masterRow();
    m_sundryKeys.setCell(row, 1);
    takeSundryInto(row, name, {});
    showSundryEditing();
}

void SaleWindow::showSundries()
{
    const auto& rows = m_doc.sundries;
    for (int r = 1; r <= entry::SundryKeys::kRows; ++r) {
        // Grid rows count from 1 and the vector from 0. Rows past the end get an empty SundryRow:
        // with two sundries, row 3 is blanked, which clears text left from a longer bill.
        const entry::SundryRow row =
            r <= int(rows.size()) ? rows[size_t(r - 1)] : entry::SundryRow();
        const bool named = !row.isEmpty();
        m_sundries->setText(r, 1, row.sun_name);
        m_sundries->setText(r, 2, row.sun_per > 0 ? money::plainText(row.sun_per) : QString());
        m_sundries->setText(r, 3, row.mark);
        // A named row shows its amount even when it is 0, whereas a rate of 0 is left blank. An
        // amount that cannot be turned into text also leaves the cell empty.
        m_sundries->setText(
            r, 4, named ? entry::cellAmountText(row.sun_amt).value_or(QString()) : QString());
    }
}

void SaleWindow::showSundryEditing()
{
    layGridEditor(this, m_sundries, m_sundryKeys, m_sundryBox, m_sundryList);
}

}  // namespace lekha::ui
