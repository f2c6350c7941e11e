/*
 * Shows a month's salary rows and their totals in two grids, and prints the statement for the same
 * year and month. Choosing a month runs chooseMonth(), which empties and hides both grids first
 * and brings them back once everything has been read and filled. Leaving the year box just checks
 * the year and moves the focus; it does not refill the grids. print() takes nothing from the grids
 * either: it reads its rows from the books again, using the year and month standing in the
 * controls.
 */
#include "ui/editions/payroll/form3a_window.h"
#include "engine/base/program_values.h"

#include "engine/base/money.h"
#include "engine/config/settings.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/payroll/returns/form3a.h"
#include "engine/editions/payroll/salary_month.h"
#include "print/fills/payroll_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/editions/payroll/payroll_window_parts.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lekha::ui {

using namespace payroll;

namespace {

// A null gives an empty cell in either kind of column, so a missing amount is not shown as a zero.
// The caller passes the column's text flag, because the number format must not be applied to names
// or codes.
QString cellText(const QVariant& v, bool text)
{
    if (v.isNull())
        return {};
    return text ? v.toString() : money::plainText(v.toDouble());
}

}  // namespace

Form3aWindow::Form3aWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("FORM 3A"));
    paintWindowColour(this, QColor(138, 255, 255));
    auto* layout = new QVBoxLayout(this);
    // This call also installs the window as event filter on the year box. Until m_c.year is set on
    // the next line, eventFilter() compares against null and so ignores the box's events.
    const YearMonthRow top = addYearMonthRow(this, layout, [this] { chooseMonth(); });
    m_c.year = top.year;
    m_c.month = top.month;
    // Five spare check boxes, each captioned with its own name; nothing reads them.
    auto* spares = new QHBoxLayout;
    // The names run from 2 to 6 and the array from 0 to 4, so Check2 is kept at index 0 and Check6
    // at index 4.
    for (int i = 2; i <= 6; ++i) {
        const QString name = QStringLiteral("Check%1").arg(i);
        auto* spare = new QCheckBox(name);
        spare->setObjectName(name);
        spares->addWidget(spare);
        m_c.spares[i - 2] = spare;
    }
    spares->addStretch();
    layout->addLayout(spares);

    m_c.rows = new QTableWidget;
    m_c.rows->setObjectName(QStringLiteral("DataGrid1"));
    m_c.totals = new QTableWidget;
    m_c.totals->setObjectName(QStringLiteral("DataGrid2"));
    m_c.totals->setMaximumHeight(70);
    for (QTableWidget* grid : {m_c.rows, m_c.totals}) {
        grid->setEnabled(false);
        grid->hide();
        layout->addWidget(grid);
    }

    auto* bottom = new QHBoxLayout;
    m_c.withEsi = new QCheckBox(QStringLiteral("WITH   ESI"));
    m_c.withEsi->setObjectName(QStringLiteral("CheCKESI"));
    // Given the window as parent directly, because it joins no layout that would adopt it.
    m_c.refresh = namedButton(this, "cmdref", "Refresh");  // kept by the design, no action
    m_c.refresh->hide();
    m_c.print = namedButton(nullptr, "CMDPRINT", "PRINT");
    m_c.exit = namedButton(nullptr, "CMDEXIT", "EXIT");
    bottom->addWidget(m_c.withEsi);
    bottom->addWidget(m_c.print);
    bottom->addWidget(m_c.exit);
    layout->addLayout(bottom);

    // Works by object names, so it has to come after the controls are named and placed in the
    // window.
    tabInOrder(this, {"CheCKESI", "cmdref", "CMDPRINT", "CMDEXIT", "MCOMBO", "TXTYR", "Check2",
                      "Check3", "Check4", "Check5", "Check6", "DataGrid1", "DataGrid2"});

    connect(m_c.print, &QPushButton::clicked, this, [this] { print(); });
    connect(m_c.exit, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });
    m_c.withEsi->setFocus();
}

Form3aWindow* Form3aWindow::open()
{
    return Windows::showChild<Form3aWindow>();
}

// Acts before the year box handles the event itself, then passes the event on so that the box
// still gets it.
bool Form3aWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_c.year && leftWithinWindow(event))
        yearLeft();
    return QWidget::eventFilter(watched, event);
}

// An accepted year sends the focus on to the month, wherever the user was heading; a refused one
// brings it back to the year.
void Form3aWindow::yearLeft()
{
    if (form3aYearAccepted(m_c.year->text())) {
        m_c.month->setFocus();
        return;
    }
    tell(QString::fromLatin1(kYearRefused));
    m_c.year->setFocus();
}

// Each early return below leaves both grids empty, disabled and hidden, so rows of a month chosen
// before are not taken for the new one.
void Form3aWindow::chooseMonth()
{
    for (QTableWidget* grid : {m_c.rows, m_c.totals}) {
        // clear() removes items and headers but keeps the table's dimensions, so the rows have to
        // be dropped separately.
        grid->clear();
        grid->setRowCount(0);
        grid->setEnabled(false);
        grid->hide();
    }
    const QString year = m_c.year->text(), month = m_c.month->currentText();
    // The result has two layers: a false result means the read failed, while a good result holding
    // false means the month was read and has no pay. Each gets its own message.
    const db::Result<bool> hasPay = monthHasPay(currentBooks(), year, month);
    if (!hasPay) {
        tellUnreadable(kMonthUnreadable, hasPay.failure());
        return;
    }
    if (!*hasPay) {
        tell(QStringLiteral("No data found for this month "));
        return;
    }
    const PayRecords rows = form3aRows(currentBooks(), year, month);
    if (!rows.error.isEmpty()) {
        tell(rows.error);
        return;
    }
    // Columns, headers and rows are set before any item, as setItem() needs its cell to exist.
    m_c.rows->setColumnCount(int(rows.columns.size()));
    m_c.rows->setHorizontalHeaderLabels(rows.columns);
    m_c.rows->setRowCount(int(rows.rows.size()));
    for (int r = 0; r < int(rows.rows.size()); ++r)
        for (int c = 0; c < int(rows.columns.size()); ++c)
            m_c.rows->setItem(r, c,
                              new QTableWidgetItem(cellText(rows.rows[r][c], rows.isText[c])));
    for (const QString& hidden : form3aHiddenColumns())
        m_c.rows->setColumnHidden(int(rows.columns.indexOf(hidden)), true);
    for (const QString& locked : form3aLockedColumns()) {
        const int c = int(rows.columns.indexOf(locked));
        // indexOf() gives -1 for a column that is not among the rows. Testing c >= 0 in the loop
        // then skips it, where item(r, -1) would give a null pointer.
        for (int r = 0; c >= 0 && r < m_c.rows->rowCount(); ++r)
            m_c.rows->item(r, c)->setFlags(m_c.rows->item(r, c)->flags() & ~Qt::ItemIsEditable);
    }

    // Computed from the records and not from the cells, so typing in the grid does not change the
    // totals.
    const auto totals = form3aTotals(rows);
    m_c.totals->setColumnCount(int(totals.size()));
    m_c.totals->setRowCount(1);
    QStringList names;
    for (int c = 0; c < int(totals.size()); ++c) {
        names << totals[c].first;
        // A column without a total gets an empty item, which keeps the cells in step with the
        // names gathered for the header.
        m_c.totals->setItem(
            0, c,
            new QTableWidgetItem(totals[c].second ? money::plainText(*totals[c].second)
                                                  : QString()));
        if (totals[c].first == QLatin1String("da") || totals[c].first == QLatin1String("hra"))
            m_c.totals->setColumnHidden(c, true);
    }
    m_c.totals->setHorizontalHeaderLabels(names);
    for (QTableWidget* grid : {m_c.rows, m_c.totals}) {
        grid->setEnabled(true);
        grid->show();
    }
    m_c.rows->setFocus();
}

void Form3aWindow::print()
{
    const QString year = m_c.year->text(), month = m_c.month->currentText();
    // The argument order differs between the two calls: form3aPrintRows() takes year then month,
    // fillForm3a() month then year. Swapping them would still compile where both are strings.
    const print::PayrollPrint filled =
        print::fillForm3a(form3aPrintRows(currentBooks(), year, month), m_c.withEsi->isChecked(),
                          settings().PAYROLL_HEADING1, month, year);
    previewPayrollPrint(filled, m_output);
}

}  // namespace lekha::ui
