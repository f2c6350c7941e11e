/*
 * Enters and keeps a month's salaries: a row per employee in a grid, with one row at a time worked
 * on in the boxes. chooseMonth fills m_rows from the saved month or, when none is saved, from the
 * employee master. showRow copies a row into the boxes, confirmEntry reads them back and
 * recalculates, and save writes the rows under the key fixed by chooseMonth. m_position is where
 * NEXT and PREVIOUS go on from, while m_current is the row the boxes were filled from; the two can
 * differ. print reads the books, not m_rows.
 */
#include "ui/editions/payroll/salary_month_window.h"
#include "engine/base/program_values.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/config/settings.h"
#include "engine/db/result.h"
#include "engine/editions/payroll/pay_prints.h"
#include "engine/shell/administration.h"
#include "print/fills/payroll_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/editions/payroll/payroll_window_parts.h"
#include "ui/kit/caption_fit.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace lekha::ui {

using namespace payroll;

namespace {

// The entry boxes as they stand on the window: the allowances in the left half, the deductions
// in the right, each half in three lines; with the row field each shows.
enum Half { allowance, deduction };
// Ties a box to its place on the window, the salary field it shows and its slot in Controls. The
// layout, showRow and confirmEntry all go by this table.
struct EntryBox {
    const char* name;
    const char* label;
    SalaryField field;
    Half half;
    int line;
    QLineEdit* SalaryMonthWindow::Controls::*box;
};
// The order counts: boxes of the same half and line are laid out from left to right as listed. The
// table is built once and shared by every window.
const std::vector<EntryBox>& entryBoxes()
{
    using C = SalaryMonthWindow::Controls;
    static const std::vector<EntryBox> boxes = {
        {"TXTWORK", "WORK_DAYS", work_day, allowance, 0, &C::workDays},
        {"TXTEL", "EL", el, allowance, 0, &C::el},
        {"TXTCL", "CL", cl, allowance, 0, &C::cl},
        {"TXTSPC", "SP LEAVE", spcl, allowance, 0, &C::spLeave},
        {"TXTMED", "MED LEAVE", med, allowance, 0, &C::medLeave},
        {"TXTBASIC", "BASIC", basic, allowance, 1, &C::basic},
        {"TXTFPB", "50 % OF BASIC", BASIC_50, allowance, 1, &C::halfBasic},
        {"TXTTOTAL", "TOTAL BASIC", TOTAL_BASIC, allowance, 1, &C::totalBasic},
        {"TXTOTHERS", "OTHERS", OTHERS, allowance, 2, &C::others},
        {"TXTPDUE", "PREVIOUS SALARY DUE", PRV_DUES, allowance, 2, &C::previousDue},
        {"TXTGPF", "GPF", GPF, deduction, 0, &C::gpf},
        {"TXTCPF", "CPF", CPF, deduction, 0, &C::cpf},
        {"TXTGLI", "GLI", GLI, deduction, 0, &C::gli},
        {"TXTHR", "H.R", HR, deduction, 0, &C::hr},
        {"TXTWT", "W.T.", WT, deduction, 1, &C::wt},
        {"TXTADVANCE", "PAY ADV", PAY_ADV, deduction, 1, &C::payAdvance},
        {"TXTFE_AD", "FEST ADV", FEST_ADV, deduction, 1, &C::festAdvance},
        {"TXTMED_AD", "CPF LOAN", MED_ADV, deduction, 1, &C::cpfLoan},
        {"TXTITAX", "INCOME TAX", I_TAX, deduction, 2, &C::incomeTax},
        {"TXTOTHER", "OTHER DEDUCTION", OTHER_DEDUCT, deduction, 2, &C::otherDeduction},
        {"TXTBANK", "BANK LOAN", BANK_LOAN, deduction, 2, &C::bankLoan}};
    return boxes;
}

// The boxes of these fields are read-only, and confirmEntry skips them, so their text never goes
// back into the row.
bool shownOnly(SalaryField f)
{
    return f == basic || f == BASIC_50 || f == TOTAL_BASIC;
}

// Worked-out amounts show as "##,###.00"; the other figures as stored.
QString cellText(SalaryField f, const std::optional<double>& v)
{
    if (!v)
        return {};
    if (f == GROSS || f == TOTAL_DEDUCT || f == NET_AMOUNT)
        return format::threesMaskText(*v);
    return money::plainText(*v);
}

QString cellText(const SalaryRow& row, SalaryField f)
{
    return f == emp_name ? row.name : cellText(f, row.v[f]);
}

// Hands a cell's typed text to the window instead of the cell: the row takes what it reads
// and the cell shows the row's figure again.
class TypedCells : public QStyledItemDelegate {
public:
    using Typed = std::function<void(int row, int column, const QString& text)>;
    TypedCells(Typed typed, QObject* parent)
        : QStyledItemDelegate(parent), m_typed(std::move(typed))
    {
    }
    // Does not call the base class, so nothing typed reaches the table item by itself; cellTyped
    // reads the text into the row and then sets the cell from the row. An editor that is no line
    // edit is ignored.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (const auto* line = qobject_cast<const QLineEdit*>(editor))
            m_typed(index.row(), index.column(), line->text());
    }

private:
    Typed m_typed;
};

}  // namespace

SalaryMonthWindow::SalaryMonthWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMMSL"));
    setWindowTitle(QStringLiteral("S"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(138, 255, 255));
    setPalette(p);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    auto labelled = [&](QGridLayout* grid, int row, int col, const char* name, const char* text) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(QString::fromLatin1(text));
        label->setBuddy(edit);
        grid->addWidget(label, row, col);
        grid->addWidget(edit, row, col + 1);
        return edit;
    };
    m_c.year = labelled(top, 0, 0, "TXTYR", "YEAR");
    m_c.year->installEventFilter(this);
    m_c.month = new QComboBox;
    m_c.month->setObjectName(QStringLiteral("MCOMBO"));
    m_c.month->addItems(
        valueOrTold(listedMonths(currentBooks()), shell::kMonthsUnreadable, QStringList()));
    m_c.month->setCurrentIndex(-1);
    auto* monthLabel = new QLabel(QStringLiteral("MONTH"));
    monthLabel->setBuddy(m_c.month);
    top->addWidget(monthLabel, 0, 2);
    top->addWidget(m_c.month, 0, 3);
    m_c.code = labelled(top, 0, 4, "TXTEMP_CODE", "EMP_CODE");
    m_c.name = labelled(top, 0, 6, "TXTEMPNAME", "NAME");
    layout->addLayout(top);

    // Each half under its heading, a rule between them.
    auto* entries = new QHBoxLayout;
    QGridLayout* halves[2] = {new QGridLayout, new QGridLayout};
    const char* const headings[2] = {"ALLOWANCE", "DEDUCTION"};
    for (const Half h : {allowance, deduction}) {
        if (h == deduction) {
            m_c.rule = new QFrame;
            m_c.rule->setFrameShape(QFrame::VLine);
            entries->addWidget(m_c.rule);
        }
        auto* half = new QVBoxLayout;
        auto* heading = new QLabel(QString::fromLatin1(headings[h]));
        (h == allowance ? m_c.allowances : m_c.deductions) = heading;
        half->addWidget(heading);
        half->addLayout(halves[h]);
        half->addStretch();
        entries->addLayout(half);
    }
    // Next free grid column for each half and line. On the first allowance line WORK_DAYS takes
    // columns 0 and 1 and EL takes 2 and 3, while BASIC, first on the second line, starts again at
    // 0.
    int column[2][3] = {};
    for (const EntryBox& b : entryBoxes()) {
        int& at = column[b.half][b.line];
        QLineEdit* edit = labelled(halves[b.half], b.line, at, b.name, b.label);
        at += 2;
        edit->setReadOnly(shownOnly(b.field));
        m_c.*b.box = edit;
    }
    layout->addLayout(entries);

    // A column's number is its SalaryField value and a grid row's number is its index in m_rows.
    // fillGrids and cellTyped rely on both, so the grid must not be sorted.
    m_c.grid = new QTableWidget(0, kSalaryFieldCount);
    m_c.grid->setObjectName(QStringLiteral("DataGrid1"));
    m_c.grid->setHorizontalHeaderLabels(salaryFieldNames());
    m_c.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The rates and allowances without a box are changed in their cells.
    m_c.grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
    // The grid is passed as parent because setItemDelegate does not take ownership; the delegate
    // then goes when the grid does.
    m_c.grid->setItemDelegate(new TypedCells(
        [this](int row, int column, const QString& text) { cellTyped(row, column, text); },
        m_c.grid));
    // A row picked in the grid is where NEXT and PREVIOUS go on from; the boxes stay as they are.
    connect(m_c.grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            m_position = row;
    });
    layout->addWidget(m_c.grid, 1);
    m_c.totals = new QTableWidget(1, 2 + kTotalFieldCount);
    m_c.totals->setObjectName(QStringLiteral("DataGrid2"));
    m_c.totals->setHorizontalHeaderLabels(QStringList{"TOTAL ", "       "} + totalFieldNames());
    m_c.totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_c.totals->setMaximumHeight(70);
    layout->addWidget(m_c.totals);

    auto* buttons = new QHBoxLayout;
    auto frame = [&](const char* title) {
        auto* box = new QGroupBox(QString::fromLatin1(title));
        buttons->addWidget(box);
        return new QHBoxLayout(box);
    };
    // The group that button() adds to. It must be set before the first call, and assigning a new
    // frame sends the buttons after it there.
    QHBoxLayout* into = nullptr;
    auto button = [&](const char* name, const char* text, auto slot) {
        auto* b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(captionWidth(b));
        connect(b, &QPushButton::clicked, this, slot);
        into->addWidget(b);
        return b;
    };
    into = frame("SHEET");
    m_c.save = button("Command1", "SAVE", [this] { save(); });
    m_c.exit = button("CMDEXIT", "EXIT", [this] { Windows::closeWithFrame(this); });
    into = frame("");
    m_c.first = button("Command3", "FIRST", [this] { showRow(0); });
    m_c.next = button("Command4", "NEXT", [this] { step(1); });
    m_c.previous = button("Command5", "PREVIOUS", [this] { step(-1); });
    m_c.last = button("Command6", "LAST", [this] { showRow(int(m_rows.size()) - 1); });
    m_c.confirm = button("Command8", "ENTRY CONFIRMED", [this] { confirmEntry(); });
    QHBoxLayout* slip = frame("PAY SLIP");
    // Neither option is ticked at the start, and print() looks only at PAYSLIP, so the sheet is
    // what prints until PAYSLIP is picked.
    m_c.slips = new QRadioButton(QStringLiteral("PAYSLIP"));
    m_c.slips->setObjectName(QStringLiteral("Option2"));
    auto* sheet = new QRadioButton(QStringLiteral("SHEET"));
    sheet->setObjectName(QStringLiteral("Option1"));
    m_c.sheet = sheet;
    m_c.slipCode = new QLineEdit;
    m_c.slipCode->setObjectName(QStringLiteral("TXT_ECODE"));
    auto* slipLabel = new QLabel(QStringLiteral("LEMPLOYEE CODE"));
    slipLabel->setBuddy(m_c.slipCode);
    auto* printButton = new QPushButton(QStringLiteral("PRINT"));
    printButton->setObjectName(QStringLiteral("Command2"));
    m_c.print = printButton;
    connect(printButton, &QPushButton::clicked, this, [this] { print(); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_c.slips, sheet, slipLabel, m_c.slipCode, printButton})
        slip->addWidget(w);
    layout->addLayout(buttons);

    // activated comes only from the user's own pick, also when the same month is picked again, so
    // a month can be reloaded; setting the index in code loads nothing.
    connect(m_c.month, &QComboBox::activated, this, [this] { chooseMonth(); });
}

SalaryMonthWindow* SalaryMonthWindow::open()
{
    return Windows::showChild<SalaryMonthWindow>();
}

bool SalaryMonthWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_c.year && leftWithinWindow(event))
        yearLeft();
    return QWidget::eventFilter(watched, event);
}

// Only an empty box becomes "0"; other text is kept as typed. chooseMonth calls this too, so the
// month's key never has an empty year.
void SalaryMonthWindow::yearLeft()
{
    if (m_c.year->text().isEmpty())
        m_c.year->setText(QStringLiteral("0"));
}

// Loads the month into m_rows, turning to the employee master only when no rows are saved. The
// rows and totals are cleared before reading, so a return after that point leaves an empty sheet,
// which save refuses.
void SalaryMonthWindow::chooseMonth()
{
    yearLeft();
    const QString month = m_c.month->currentText();
    if (month.isEmpty())
        return;
    m_rows.clear();
    m_sums = {};
    m_current = -1;
    m_position = -1;
    fillGrids();
    // save uses this key, not the boxes, so changing the year after loading does not move the rows
    // to another month.
    m_key = MonthKey{m_c.year->text(), month, codeOf(m_c.slipCode->text())};
    // A month read in part is never shown: no save writes the rest of it away.
    const auto unreadable = [](const char* part, const MonthRows& read) {
        tell(db::unreadableMessage(QString::fromLatin1(kMonthUnreadable),
                                   db::failureOf(QString::fromLatin1(part), {read.error})));
    };
    const MonthRows saved = savedMonthRows(currentBooks(), m_key);
    if (!saved.error.isEmpty()) {
        unreadable("The saved salaries", saved);
        return;
    }
    if (!saved.rows.empty()) {
        if (!ask(QString::fromLatin1(kAlreadySaved), {}, Messages::Icon::Question))
            return;
        m_rows = saved.rows;
        m_sums = saved.totals;
    } else {
        const MonthRows fresh = newMonthRows(
            currentBooks(), m_key, monthDays(month, salaryYear(m_c.year->text())).value_or(0));
        if (!fresh.error.isEmpty()) {
            unreadable("The employee master", fresh);
            return;
        }
        m_rows = fresh.rows;
        m_sums = fresh.totals;
        if (m_rows.empty()) {
            tell(QString::fromLatin1(kMasterEmpty));
            return;
        }
    }
    fillGrids();
    // m_current is still -1, so ENTRY CONFIRMED changes no row until one has been shown in the
    // boxes. From here NEXT goes to the second row, and FIRST brings up the first.
    m_position = 0;  // the month opens on its first row
    applySwitches();
    m_c.grid->setFocus();
}

// Shows or hides the leading columns by the stored switches. With none stored the columns keep
// their present state, as after a failed read, but nothing is told.
void SalaryMonthWindow::applySwitches()
{
    const auto read = gridSwitches(currentBooks());
    if (!read) {
        // The columns stay as they are.
        tellUnreadable(kGridColumnsUnreadable, read.failure());
        return;
    }
    const std::optional<std::vector<bool>>& switches = *read;
    if (!switches)
        return;
    for (int c = 0; c < kSwitchedColumns; ++c) {
        m_c.grid->setColumnHidden(c, !(*switches)[c]);
        if ((*switches)[c])
            m_c.grid->setColumnWidth(c, px(switchedColumnWidth(c)));
    }
}

// Reads the rows from the books by the year and month now in the boxes, so changes not yet saved
// are not printed.
void SalaryMonthWindow::print()
{
    const QString codeText = m_c.slipCode->text();
    std::optional<qint64> code;
    if (!codeText.isEmpty())
        code = codeOf(codeText);
    const QString year = m_c.year->text();
    const QString month = m_c.month->currentText();
    const PayRecords rows = payRows(currentBooks(), {year, month, {}, {}, code});
    if (!rows.error.isEmpty()) {
        tell(QStringLiteral("ERROR ") + rows.error);
        return;
    }
    if (rows.rows.empty()) {
        tell(QString::fromLatin1(kNothingToPrint));
        return;
    }
    const print::PayrollPrint filled =
        m_c.slips->isChecked()
            ? print::fillPaySlips(rows)
            : print::fillSalarySheet(rows, settings().PAYROLL_HEADING1, settings().PAYROLL_HEADING2,
                                     salaryTitle(month, year), QString());
    previewPayrollPrint(filled, m_output);
}

void SalaryMonthWindow::fillGrids()
{
    m_c.grid->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        const SalaryRow& row = m_rows[r];
        for (int c = 0; c < kSalaryFieldCount; ++c) {
            auto* item = new QTableWidgetItem(cellText(row, SalaryField(c)));
            if (!cellTakesTyping(SalaryField(c)))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_c.grid->setItem(r, c, item);
        }
    }
    // The totals as the month's rows were read: confirming a row leaves them.
    for (int t = 0; t < kTotalFieldCount; ++t)
        m_c.totals->setItem(
            0, 2 + t, new QTableWidgetItem(m_sums[t] ? money::plainText(*m_sums[t]) : QString()));
}

// The cell is set from the row and not from the text, so it shows what the row took. Only this
// cell is redrawn; calculateRow is run by confirmEntry.
void SalaryMonthWindow::cellTyped(int r, int c, const QString& text)
{
    if (r < 0 || r >= int(m_rows.size()) || c < 0 || c >= kSalaryFieldCount)
        return;
    // Only the row changes: the boxes stay with the row they were filled from.
    SalaryRow& row = m_rows[r];
    typeIntoCell(row, SalaryField(c), text);
    m_c.grid->item(r, c)->setText(cellText(row, SalaryField(c)));
}

// Fills the boxes from row r and makes it the row confirmEntry will write to. An index outside the
// rows is ignored, which covers LAST on an empty sheet, where it asks for -1.
void SalaryMonthWindow::showRow(int r)
{
    if (r < 0 || r >= int(m_rows.size()))
        return;
    m_current = r;
    m_position = r;
    m_c.grid->selectRow(r);
    const SalaryRow& row = m_rows[r];
    m_c.code->setText(QString::number(row.code()));
    m_c.name->setText(row.name);
    // A row whose days worked are 0 or absent shows its days, leave and PAY ADV boxes empty,
    // whatever it holds. confirmEntry turns such empty boxes to 0: a stored PAY ADV of 500, its
    // box left untouched, becomes 0 on confirming.
    const bool worked = row.value(work_day) > 0 && row.v[work_day];
    for (const EntryBox& b : entryBoxes()) {
        const bool emptied = !worked && (b.field == work_day || b.field == el || b.field == cl ||
                                         b.field == spcl || b.field == med || b.field == PAY_ADV);
        (m_c.*b.box)
            ->setText(emptied || !row.v[b.field] ? QString() : money::plainText(*row.v[b.field]));
    }
    if (!worked)
        m_c.workDays->setFocus();
}

// The position may rest one step beyond either end, where showRow does nothing. With three rows,
// NEXT from 2 goes to 3 and the boxes stay; a further NEXT is refused, and PREVIOUS goes back to 2
// and shows the last row again.
void SalaryMonthWindow::step(int by)
{
    if (m_rows.empty())
        return;
    const int to = m_position + by;
    if (to < -1 || to > int(m_rows.size()))
        return;  // already past that end
    m_position = to;
    showRow(to);
}

// Writes the boxes into the row they were filled from, even if another row has since been picked
// in the grid, then recalculates it. Nothing reaches the books until save.
void SalaryMonthWindow::confirmEntry()
{
    // An empty BANK LOAN stays empty; it then reads as no number below, and the row keeps the
    // amount it had.
    for (const EntryBox& b : entryBoxes())
        if (b.field != BANK_LOAN && (m_c.*b.box)->text().isEmpty())
            (m_c.*b.box)->setText(QStringLiteral("0"));
    if (m_current < 0 || m_current >= int(m_rows.size()))
        return;
    SalaryRow& row = m_rows[m_current];
    for (const EntryBox& b : entryBoxes()) {
        if (shownOnly(b.field))
            continue;
        bool ok = false;
        const double v = (m_c.*b.box)->text().trimmed().toDouble(&ok);
        if (ok)
            row.v[b.field] = v;
    }
    // The message does not stop the step: the grid is redrawn and the row stays in m_rows for
    // saving.
    if (calculateRow(row))
        tell(QString::fromLatin1(kDaysExceeded));
    fillGrids();
    m_c.grid->selectRow(m_current);
    // Redrawing and selecting can move the grid's current cell, and with it m_position, so the
    // position is set again last.
    m_position = m_current;
}

void SalaryMonthWindow::save()
{
    if (m_rows.empty()) {
        tell(QString::fromLatin1(kNothingToSave));
        return;
    }
    // The whole month is handed over, not just the row in the boxes. Success and failure both come
    // back as a text for the user.
    const db::Result<QString> saved = saveMonth(currentBooks(), m_key, m_rows);
    tell(saved ? *saved : saved.error());
    fillGrids();
}

}  // namespace lekha::ui
