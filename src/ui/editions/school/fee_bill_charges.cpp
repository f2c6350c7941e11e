/*
 * Runs the charges grid of the fee bill, where m_lines holds the charges and m_keys holds the
 * cursor, the editor and the step of the entry. chargeKey() passes each key to m_keys and carries
 * out the command it gets back; the take functions change one line of m_lines, redraw it with
 * showLines() and report the outcome to m_keys, which decides what is asked next. showCharges()
 * then lays the editor, the fee list or the date box over the grid. Grid rows count from 1, so row
 * r is m_lines[r - 1]. offerFees() has to set the course's heads and m_oldNew before a head is
 * taken.
 */
#include "ui/editions/school/fee_bill_window.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/bill_named.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_choices.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/fee_bill.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/product_line.h"
#include "engine/masters/product.h"
#include "engine/shell/rights.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/drop_changes.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_editor.h"
#include "ui/kit/leave_action.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/pay_mode_pick.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/windows.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The fee bill's charges grid: a fee head or a product taken into a line, its months and
// figures typed, and the heads the student's course offers.

namespace lekha::ui {

// Returns true when the key is used up. In the edit box that includes keys m_keys has no use for,
// so they are not typed into it; from the grid and the list such keys are handed back.
bool FeeBillWindow::chargeKey(entry::EditPlace where, QKeyEvent* key)
{
    const auto k = gridEditKey(key);
    // The arrows move the grid and the list themselves.
    if (!k || (k->kind == entry::EditKey::Down && where != entry::EditPlace::Box))
        return where == entry::EditPlace::Box;
    if (where == entry::EditPlace::Grid)
        m_keys.setCell(m_c.grid->row(), m_c.grid->col());
    // The totals row depends on the lines and the last head's remark, both of which the previous
    // key may have changed, so it is worked out anew before each command.
    m_keys.setTotalsRow(entry::feeTotalsRow(m_lines, m_lastRemark));
    const entry::EditCommand command = m_keys.key(where, *k, int(m_lines.size()));
    using C = entry::EditCommand;
    switch (command.kind) {
        case C::Quit:
            // Esc on the fee list hides it and asks, as on every list: at once it would drop
            // the bill typed so far.
            if (where == entry::EditPlace::List) {
                m_keys.listHidden();
                showCharges();
                if (!ui::ask(QString::fromLatin1(entry::kQuitQuestion))) {
                    m_c.editor->setFocus();
                    return true;
                }
            }
            close();
            return true;
        case C::Next:
            m_c.discount->setFocus();
            return true;
        case C::DeleteRow:
            removeLine(command.row);
            return true;
        case C::OpenMaster:
            askProduct();
            return true;
        case C::Take:
            takeFee(command.row, command.first);
            break;
        case C::TakeAmount:
            // Months go their own way because they also move the line's end date and total; the
            // other cells change a single value.
            if (command.col == school::ChargeGridKeys::kMonthsCol)
                takeMonths(command.row, command.first);
            else
                takeCell(command.row, command.col, command.first);
            break;
        default:
            break;
    }
    // Reached by the commands that leave the user in the grid. Those that quit, move on, delete or
    // open a master have returned already.
    if (const QString said = m_keys.takeMessage(); !said.isEmpty())
        tell(said);
    showCharges();
    return true;
}

// Puts a fee head on a row, with its amount and months read for the bill's course and m_oldNew. A
// failed read and a head not found are told apart in the message, but both leave the lines alone
// and report false to m_keys.
void FeeBillWindow::takeFee(int row, const QString& name)
{
    const auto read = school::feeHeadOf(currentBooks(), m_c.course->text(), m_oldNew, name);
    if (!read) {
        tellUnreadable(school::kCourseFeesUnreadable, read.failure());
        m_keys.taken(false);
        return;
    }
    const std::optional<school::FeeHead>& head = *read;
    if (!head) {
        tell(QString::fromLatin1(school::kFeeDetailsNotFound));
        m_keys.taken(false);
        return;
    }
    entry::FeeLine line;
    line.feeName = head->name;
    line.fm = head->remark;
    line.months = entry::feeMonthsOf(head->remark);
    line.fee = head->amount;
    m_lastRemark = head->remark;
    // With three lines, row 2 replaces m_lines[1] and row 4 is appended. The replaced line goes as
    // a whole, so dates typed for the old head don't carry over to the new one.
    if (row <= int(m_lines.size()))
        m_lines[size_t(row - 1)] = line;
    else
        m_lines.push_back(line);
    showLines();
    m_keys.taken(true);
}

// Clears the name left from an earlier request before the product window opens, so that an old
// product can't be taken for the new answer.
void FeeBillWindow::askProduct()
{
    m_productAsked = true;
    m_productSaved.clear();
    MasterOpeners::unaskedProduct(this, [this](const QString& name) { productSaved(name); });
}

void FeeBillWindow::productSaved(const QString& name)
{
    // A name counts from askProduct() until fillProduct() has put a product on a line; one
    // reported outside that span is ignored.
    if (m_productAsked)
        m_productSaved = name;
}

// Turns the saved product into a charge line. If the product can't be read or isn't found, the
// request and its name are kept, so a further call looks it up again; they are dropped once the
// product is there to be used.
void FeeBillWindow::fillProduct()
{
    const auto read = entry::productForLine(ui::currentBooks(), m_productSaved);
    if (!read) {
        tellUnreadable(masters::kProductUnreadable, read.failure());
        return;
    }
    if (!*read)
        return;  // no such product: the grid stays as it was
    m_productAsked = false;
    m_productSaved.clear();
    const int row = entry::feeProductRow(m_c.grid->row(), int(m_lines.size()));
    const entry::FeeLine line = entry::feeLineOfProduct((*read)->SG_NAME, (*read)->PRICE);
    if (row <= int(m_lines.size()))
        m_lines[size_t(row - 1)] = line;
    else
        m_lines.push_back(line);
    showLines();
    m_c.grid->setCurrentCell(row, 2);
    showCharges();
}

// Takes the period's first day for the line under the cursor. A date that can't be read changes
// nothing in the line and is reported as refused.
void FeeBillWindow::fromDateEntered()
{
    const int row = m_keys.row();
    if (row < 1 || row > int(m_lines.size()))
        return;
    const std::optional<QDate> from = years::readDate(m_c.fromBox->dateText());
    entry::FeeLine& line = m_lines[size_t(row - 1)];
    if (!from) {
        tell(QString::fromLatin1(entry::kDateNotCorrect));
        m_keys.dateTaken(false, false, QString(), int(m_lines.size()));
        return;
    }
    line.from = *from;
    // A yearly head is charged once for twelve months from the date; a monthly one asks its
    // months next.
    const bool yearly = line.fm == QLatin1String("Y");
    if (yearly) {
        line.months = 12;
        line.to = entry::feePeriodEnd(line.from, 12);
        line.total = entry::feeLineTotal(line.fee, 12, line.fm);
    }
    showLines();
    m_keys.dateTaken(true, yearly, money::plainText(line.months), int(m_lines.size()));
    showCharges();
}

// Sets the months and everything that follows from them. The cell keeps the figure typed while the
// sums use the rounded one: 3.5 stays 3.5 in the line, but its period and total count four months.
// Without a first day the end date is left empty.
void FeeBillWindow::takeMonths(int row, const QString& typed)
{
    if (row < 1 || row > int(m_lines.size()))
        return;
    entry::FeeLine& line = m_lines[size_t(row - 1)];
    // 2.5 stands in the cell; the period and the fee count two months, a half to the even one.
    line.months = shell::leadingNumber(typed);
    const int months = int(shell::roundHalfEven(line.months));
    line.to = line.from.isValid() ? entry::feePeriodEnd(line.from, months) : QDate();
    line.total = entry::feeLineTotal(line.fee, months, line.fm);
    showLines();
    m_keys.monthsTaken(int(m_lines.size()));
}

// Stores one typed cell as it is, with no recalculation of the others: a new fee in column 6
// leaves the line's total standing, and the total is a cell of its own, taken by the default case.
void FeeBillWindow::takeCell(int row, int col, const QString& typed)
{
    if (row < 1 || row > int(m_lines.size()))
        return;
    entry::FeeLine& line = m_lines[size_t(row - 1)];
    switch (col) {
        case school::ChargeGridKeys::kToCol: {
            const std::optional<QDate> to = years::readDate(typed);
            if (!to) {
                tell(QString::fromLatin1(entry::kDateNotCorrect));
                m_keys.cellTaken(false, QString());
                return;
            }
            line.to = *to;
            break;
        }
        case 4:
            line.fm = typed;
            break;
        case 6:
            line.fee = shell::leadingNumber(typed);
            break;
        default:
            line.total = shell::leadingNumber(typed);
            break;
    }
    showLines();
    m_keys.cellTaken(true, money::plainText(line.months));
}

// Lays the editing controls where m_keys says the entry stands. The date box is emptied each time
// it is shown, so a call made while a date is being typed discards that text.
void FeeBillWindow::showCharges()
{
    layGridEditor(this, m_c.grid, m_keys, m_c.editor, m_c.fees);
    if (!m_keys.dateBoxShown()) {
        m_c.fromBox->hide();
        return;
    }
    QRect cell = m_c.grid->visualRect(
        m_c.grid->model()->index(m_keys.row() - 1, school::ChargeGridKeys::kFromCol));
    // The cell's rectangle is relative to the viewport and the date box is placed in the window,
    // so the corner is translated before use.
    cell.moveTopLeft(m_c.grid->viewport()->mapTo(this, cell.topLeft()));
    m_c.fromBox->setGeometry(cell);
    m_c.fromBox->clearDate();
    m_c.fromBox->show();
    m_c.fromBox->raise();
    m_c.fromBox->setFocus();
}

// Fills the fee list for a course and remembers the trimmed oldNew, which takeFee() uses to look a
// chosen head up under the same terms it was offered.
void FeeBillWindow::offerFees(const QString& course, const QString& oldNew)
{
    m_oldNew = format::trimBlanks(oldNew);
    m_c.fees->clear();
    m_c.fees->addItem(QStringLiteral("  "));
    // A bill of no course offers no heads, and reads none.
    if (!course.isEmpty())
        m_c.fees->addItems(valueOrTold(school::feeHeadNames(currentBooks(), course, m_oldNew),
                                       school::kCourseFeesUnreadable, QStringList()));
    // m_keys gets a copy of the list row by row, the blank first entry included, so that a
    // position means the same head in both.
    QStringList entries;
    for (int i = 0; i < m_c.fees->count(); ++i)
        entries << m_c.fees->item(i)->text();
    m_keys.setEntries(entries);
}

}  // namespace lekha::ui
