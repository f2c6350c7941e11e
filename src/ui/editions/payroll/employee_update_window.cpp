/*
 * Fills one grid with the particulars of the employees and writes the whole grid back in a single
 * call; a second window here shows fixed lines of advice and touches no records. The constructor
 * builds the grid and then calls load(), which turns each record into a row of text. UPDATE runs
 * update(), which builds fresh records from the cells, so the grid itself is the working copy and
 * no loaded record is kept. The two directions agree through the column enum, which load() and
 * update() must both follow.
 */
#include "ui/editions/payroll/employee_update_window.h"

#include "engine/base/money.h"
#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/editions/payroll/employee_store.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/save_exit_row.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lekha::ui {

using namespace payroll;

namespace {

// The order is that of the grid's columns. The header captions and the cell list in load() are
// written out by position, so a new or moved column must change there too. Counting starts at 0,
// so kColumns comes out as 14, one more than Insurance at 13.
enum Column {
    Code,
    Name,
    Account,
    Design,
    Type,
    Basic,
    Birth,
    Joined,
    Sex,
    Father,
    Address,
    Qualification,
    Scheme,
    Insurance,
    kColumns
};

QString dateText(const std::optional<QDate>& d)
{
    return d ? years::shortDateText(*d) : QString();
}

}  // namespace

EmployeeUpdateWindow::EmployeeUpdateWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmempmu"));
    setWindowTitle(QStringLiteral("EMPLOYEE MASTER UPDATE"));
    paintWindowColour(this, QColor(138, 255, 255));
    auto* layout = new QVBoxLayout(this);
    m_c.grid = new QTableWidget(0, kColumns);
    m_c.grid->setObjectName(QStringLiteral("DataGrid1"));
    m_c.grid->setHorizontalHeaderLabels(
        QStringList{"emp_code", "emp_name", "account_number", "DESIGNATION", "EMPLOYEE_TYPE",
                    "BASIC", "DATE_OF_BIRTH", "DATE_OF_JOINING", "SEX", "FATHERS/HUS", "ADDRESS",
                    "QUALIFICATION", "TECH_QALI", "insurance_number"});
    layout->addWidget(m_c.grid, 1);
    // The name update in this class hides QWidget::update(), so this call writes the employees and
    // does not ask for a repaint.
    const SaveExitRow buttons = addSaveExitRow(
        this, layout, [this] { this->update(); }, "cmdupdate", "UPDATE");
    m_c.update = buttons.action;
    m_c.exit = buttons.exit;
    // Comes last because load() writes into the grid made above.
    load();
}

EmployeeUpdateWindow* EmployeeUpdateWindow::open()
{
    return Windows::showChild<EmployeeUpdateWindow>();
}

// Refills the grid from the current books. A failed read and an empty list both leave no rows, but
// each gives its own message.
void EmployeeUpdateWindow::load()
{
    const db::Result<std::vector<Particulars>> read = allParticulars(currentBooks());
    if (!read) {
        // No row shows, so UPDATE has nothing to write over the employees it could not read.
        m_c.grid->setRowCount(0);
        tellUnreadable(kEmployeesUnreadable, read.failure());
        return;
    }
    const std::vector<Particulars>& rows = *read;
    m_c.grid->setRowCount(int(rows.size()));
    if (rows.empty()) {
        tell(QString::fromLatin1(kNoRecords));
        return;
    }
    for (int r = 0; r < int(rows.size()); ++r) {
        const Particulars& p = rows[r];
        // One text for each column, in enum order; the loop below indexes this list up to
        // kColumns, so a shorter list would be read past its end. An absent basic pay becomes an
        // empty cell, which update() turns back into an absent value and not into 0.
        QStringList cells = {QString::number(p.code),
                             p.name,
                             p.account,
                             p.design,
                             p.type,
                             p.basic ? money::plainText(*p.basic) : QString(),
                             dateText(p.birth),
                             dateText(p.joined),
                             p.sex,
                             p.father,
                             p.address,
                             p.qualification,
                             p.scheme,
                             p.insurance};
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == Code)  // a row always updates the employee it was filled from
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            // The grid takes ownership of the item and deletes the one it replaces, so calling
            // load() again leaks nothing.
            m_c.grid->setItem(r, c, item);
        }
    }
}

// Sends every row, edited or not, in grid order. The grid is not reloaded afterwards, so it keeps
// the text as typed, and a message appears here just when the write fails.
void EmployeeUpdateWindow::update()
{
    std::vector<Particulars> rows;
    for (int r = 0; r < m_c.grid->rowCount(); ++r) {
        // A cell without an item reads as empty text instead of dereferencing a null pointer.
        auto cell = [&](int c) {
            const QTableWidgetItem* item = m_c.grid->item(r, c);
            return item ? item->text() : QString();
        };
        Particulars p;
        // The code column is locked in load(), so this is the number the row was filled with.
        p.code = cell(Code).toLongLong();
        p.name = cell(Name);
        p.account = cell(Account);
        p.design = cell(Design);
        p.type = cell(Type);
        // A blank or all-space cell leaves the basic pay unset; a typed 0 is passed on as a
        // number.
        if (!cell(Basic).trimmed().isEmpty())
            p.basic = shell::leadingNumber(cell(Basic));
        p.birth = years::readDate(cell(Birth));
        p.joined = years::readDate(cell(Joined));
        p.sex = cell(Sex);
        p.father = cell(Father);
        p.address = cell(Address);
        p.qualification = cell(Qualification);
        p.scheme = cell(Scheme);
        p.insurance = cell(Insurance);
        rows.push_back(std::move(p));
    }
    if (const db::Result<void> updated = updateParticulars(currentBooks(), rows); !updated)
        tell(QStringLiteral("ERROR :") + updated.error());
}

PayrollHelpWindow::PayrollHelpWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMHL"));
    setWindowTitle(QStringLiteral("HOW TO USE THE SOFTWARE"));
    paintWindowColour(this, QColor(138, 255, 255));
    auto* layout = new QVBoxLayout(this);
    const char* lines[] = {
        "HOW TO USE SOFTWARE",
        "1. NO FIELDS SHOULD EMPTY ",
        "2. FIRTS SET RULES OF COMPANY IN COMPANY DETAILS IN MASTER",
        "3. ENTER EMPLOYEE DETAILS IN MASTER THEN PROCED FOR SALARY",
        "4. BEFORE USE UPDATE/PRINT/EXIT BUTTON YOU HAVE TO CLICK REFRESH",
        "5. BEFORE REPEATING ANY PROCESS YOU HAVE TO REFRESH IF REFRESH BUTTON IS EXSIST",
        "6. IN REPORT 3A USE PAPER SIZE = LETTER OR IN OTHER REPORTS USE PAPER SIZE CUSTOM "};
    for (const char* line : lines) {
        auto* label = new QLabel(QString::fromLatin1(line));
        // The palette is copied, changed and set back, because palette() gives a read-only
        // reference.
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(150, 10, 10));
        label->setPalette(p);
        layout->addWidget(label);
    }
    // Made without a parent; adding it to the window's layout below makes the window its owner.
    m_c.ok = namedButton(nullptr, "Command1", "OK");
    connect(m_c.ok, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });
    layout->addWidget(m_c.ok);
}

PayrollHelpWindow* PayrollHelpWindow::open()
{
    return Windows::showChild<PayrollHelpWindow>();
}

}  // namespace lekha::ui
