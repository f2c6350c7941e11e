/*
 * Holds pieces shared by payroll windows: a year and month row, a tab order set by control names,
 * and a print preview that reports its own errors.
 */
#include "ui/editions/payroll/payroll_window_parts.h"

#include "engine/editions/payroll/month_store.h"
#include "engine/shell/administration.h"
#include "print/fills/payroll_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/current_books.h"
#include "ui/kit/entry_picked.h"
#include "ui/kit/messages.h"
#include "ui/kit/tab_order.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace lekha::ui {

// The owner becomes the year box's event filter, so it must override eventFilter() to notice the
// box being left.
YearMonthRow addYearMonthRow(QWidget* owner, QBoxLayout* into, std::function<void()> chosen)
{
    auto* row = new QHBoxLayout;
    auto* year = new QLineEdit;
    year->setObjectName(QStringLiteral("TXTYR"));
    year->installEventFilter(owner);
    auto* yearLabel = new QLabel(QStringLiteral("Year"));
    yearLabel->setObjectName(QStringLiteral("Label1"));
    yearLabel->setBuddy(year);
    auto* month = new QComboBox;
    month->setObjectName(QStringLiteral("MCOMBO"));
    onEntryPicked(month, owner, [chosen = std::move(chosen)](int) { chosen(); });
    month->addItems(valueOrTold(payroll::listedMonths(currentBooks()), shell::kMonthsUnreadable,
                                QStringList()));
    // Filling an empty combo box selects its first entry; this undoes that, so the row starts with
    // no month chosen.
    month->setCurrentIndex(-1);
    auto* monthLabel = new QLabel(QStringLiteral("Month"));
    monthLabel->setObjectName(QStringLiteral("Label2"));
    monthLabel->setBuddy(month);
    for (QWidget* w : std::initializer_list<QWidget*>{yearLabel, year, monthLabel, month})
        row->addWidget(w);
    into->addLayout(row);
    return {year, month};
}

// Grids take the Tab key to move between cells; turning that off lets Tab go on to the next
// control.
void tabInOrder(QWidget* window, std::initializer_list<const char*> names)
{
    for (QWidget* control : tabByNames(window, names))
        if (auto* grid = qobject_cast<QAbstractItemView*>(control))
            grid->setTabKeyNavigation(false);
}

// A null output means the program's own, so a window works without setPrintOutput() being called.
void previewPayrollPrint(const print::PayrollPrint& print, print::PrintOutput* output)
{
    if (const QString error = print::previewPayroll(print, output ? *output : print::programOutput());
        !error.isEmpty())
        tell(error);
}

}  // namespace lekha::ui
