/*
 * Gathers the year, month, scheme and employee type on screen into one selection, reads the
 * matching pay rows from the current books, and sends them through a print fill to the preview.
 * The constructor builds the controls and ties each button to its method. Both print buttons go
 * through selection() and preview(), so they narrow the rows alike. The employee type is the one
 * choice kept outside its controls, in m_type, which the type buttons write when clicked. LOAN
 * UPDATE and ROUNDOFF use only the year and month, and tell their outcome in a message.
 */
#include "ui/editions/payroll/salary_sheet_window.h"
#include "engine/base/program_values.h"

#include "engine/base/typed_number.h"
#include "engine/config/settings.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/payroll/pay_book.h"
#include "engine/editions/payroll/salary_month.h"
#include "engine/shell/administration.h"
#include "print/fills/payroll_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/editions/payroll/payroll_window_parts.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <tuple>

namespace lekha::ui {

using namespace payroll;

namespace {

// The print options of the PAYSLIP frame, by their id in the group.
constexpr const char* kSlipsReady = "Calculation is Completed Ready to Print";

// These values are the button ids in m_prints. They start at 1, so the -1 that checkedId() gives
// for no choice lies below Individual, and their order must match the printOptions table in the
// constructor.
enum PrintChoice { Individual = 1, AllSlips, BankSchedule, BankLoan, ProvidentFund, IncomeTax };

QRadioButton* option(const char* name, const char* caption)
{
    auto* b = new QRadioButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

SalarySheetWindow::SalarySheetWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ssheet"));
    setWindowTitle(QStringLiteral("Salary Sheet"));
    paintWindowColour(this, QColor(138, 255, 255));

    auto* grid = new QGridLayout(this);
    // Puts a label in column 0 and its box in column 1 of the given row. Neither has a parent yet;
    // the layout hands both to the window, which then owns them.
    auto labelled = [&](int row, const char* labelName, const char* text, QWidget* box) {
        auto* label = new QLabel(QString::fromLatin1(text));
        label->setObjectName(QString::fromLatin1(labelName));
        label->setBuddy(box);
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
    };
    m_c.year = new QLineEdit;
    m_c.year->setObjectName(QStringLiteral("txtyr"));
    // The year and code boxes report to this window's eventFilter, which runs yearLeft() and
    // codeLeft().
    m_c.year->installEventFilter(this);
    labelled(0, "Label1", "Year", m_c.year);
    m_c.month = new QComboBox;
    m_c.month->setObjectName(QStringLiteral("mcombo"));
    m_c.month->addItems(
        valueOrTold(listedMonths(currentBooks()), shell::kMonthsUnreadable, QStringList()));
    // Filling an empty combo box selects its first entry. Going back to -1 leaves the month blank
    // until the user picks one.
    m_c.month->setCurrentIndex(-1);
    labelled(1, "Label2", "Month", m_c.month);
    m_c.scheme = new QComboBox;
    m_c.scheme->setObjectName(QStringLiteral("Combo1"));
    // The scheme can be typed as well as picked. selection() takes the text shown, so a name
    // outside the list is passed on as it stands.
    m_c.scheme->setEditable(true);
    m_c.scheme->addItems(
        valueOrTold(schemeNames(currentBooks()), kSchemesUnreadable, QStringList()));
    m_c.scheme->setCurrentIndex(-1);
    labelled(2, "Label3", "SCHEME ", m_c.scheme);

    auto* types = new QGroupBox(QStringLiteral("Employee Type"));
    types->setObjectName(QStringLiteral("Frame2"));
    auto* typeRow = new QHBoxLayout(types);
    m_c.allTypes = option("Option10", "All");
    m_c.teaching = option("Option7", "Teaching");
    m_c.nonTeaching = option("Option8", "Non Teaching");
    const std::pair<QRadioButton*, QString> typeOptions[] = {
        {m_c.allTypes, QStringLiteral(" ")},
        {m_c.teaching, QStringLiteral("Teaching")},
        {m_c.nonTeaching, QStringLiteral("None Teaching")}};
    for (const auto& [button, type] : typeOptions) {
        typeRow->addWidget(button);
        // The type text is copied into the lambda, because the typeOptions array is gone once the
        // constructor returns.
        connect(button, &QRadioButton::clicked, this, [this, type = type] { m_type = type; });
    }
    // setChecked() does not emit clicked, so this does not write m_type. Its initial value in the
    // header must therefore stay the same single space that the All button sets.
    m_c.allTypes->setChecked(true);
    grid->addWidget(types, 3, 0, 1, 2);

    auto* slips = new QGroupBox(QStringLiteral("PAYSLIP"));
    slips->setObjectName(QStringLiteral("Frame1"));
    auto* slipGrid = new QGridLayout(slips);
    m_prints = new QButtonGroup(this);
    using C = Controls;
    // The member pointer in each row lets the loop below store the new button in its own field of
    // m_c.
    const std::tuple<const char*, const char*, QRadioButton * C::*> printOptions[] = {
        {"Option1", "Indivisual", &C::individual},
        {"Option2", "All", &C::allSlips},
        {"Option3", "BANK SCHEDULE", &C::bankSchedule},
        {"Option4", "BANK LOAN STATEMENT", &C::bankLoan},
        {"Option5", "CPF/GPF/GLI DEDUCTION", &C::deductions},
        {"Option6", "INCOME TAX", &C::incomeTax}};
    // Ids follow the table's row order, and the id also gives the place in two columns: id 4 goes
    // to row (4 - 1) / 2 = 1, column (4 - 1) % 2 = 1. Moving a table row without moving its enum
    // value would make a button print something else.
    int id = Individual;
    for (const auto& [name, caption, in] : printOptions) {
        QRadioButton* b = option(name, caption);
        m_c.*in = b;
        m_prints->addButton(b, id);
        slipGrid->addWidget(b, (id - 1) / 2, (id - 1) % 2);
        ++id;
    }
    m_c.code = new QLineEdit;
    m_c.code->setObjectName(QStringLiteral("txtempc"));
    m_c.code->installEventFilter(this);
    m_c.codeLabel = new QLabel(QStringLiteral("Employee Code"));
    m_c.codeLabel->setObjectName(QStringLiteral("lble"));
    m_c.codeLabel->setBuddy(m_c.code);
    // This starting text is not seen: the label is hidden below, and both places that show it set
    // its text first.
    m_c.status = new QLabel(QStringLiteral("Label3"));
    m_c.status->setObjectName(QStringLiteral("lblp"));
    slipGrid->addWidget(m_c.codeLabel, 3, 0);
    slipGrid->addWidget(m_c.code, 3, 1);
    slipGrid->addWidget(m_c.status, 4, 0, 1, 2);
    m_c.printChosen = namedButton(nullptr, "Command1", "Print");
    m_c.roundOff = namedButton(nullptr, "Command3", "ROUNDOFF");
    slipGrid->addWidget(m_c.printChosen, 5, 0);
    slipGrid->addWidget(m_c.roundOff, 5, 1);
    grid->addWidget(slips, 0, 2, 5, 1);
    // The code box and the status line show once a pay slip option says what they are for.
    m_c.code->hide();
    m_c.codeLabel->hide();
    m_c.status->hide();
    // The buttons are looked up by id, so these connections must come after the loop that adds
    // them to the group.
    connect(m_prints->button(Individual), &QRadioButton::clicked, this, [this] {
        m_c.codeLabel->show();
        m_c.code->show();
        m_c.status->hide();
    });
    connect(m_prints->button(AllSlips), &QRadioButton::clicked, this, [this] {
        m_c.status->hide();
        m_c.code->hide();
        m_c.codeLabel->hide();
        m_c.status->setText(QString::fromLatin1(kSlipsReady));
        m_c.status->show();
    });

    auto* buttons = new QHBoxLayout;
    m_c.loans = namedButton(nullptr, "Command2", "LOAN UPDATE");
    m_c.printSheet = namedButton(nullptr, "CMDPRINT", "PRINT");
    m_c.exit = namedButton(nullptr, "CMDEXIT", "EXIT");
    m_c.withEsi = new QCheckBox(QStringLiteral("WITH   ESI"));
    m_c.withEsi->setObjectName(QStringLiteral("CheCKESI"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_c.withEsi, m_c.loans, m_c.printSheet, m_c.exit})
        buttons->addWidget(w);
    grid->addLayout(buttons, 5, 0, 1, 3);

    connect(m_c.printChosen, &QPushButton::clicked, this, [this] { printChosen(); });
    connect(m_c.roundOff, &QPushButton::clicked, this, [this] { roundOff(); });
    connect(m_c.loans, &QPushButton::clicked, this, [this] { updateLoans(); });
    connect(m_c.printSheet, &QPushButton::clicked, this, [this] { printSheet(); });
    connect(m_c.exit, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });
}

SalarySheetWindow* SalarySheetWindow::open()
{
    return Windows::showChild<SalarySheetWindow>();
}

// The event is only watched: it still goes on to the base class, so the boxes handle their own
// focus change as usual.
bool SalarySheetWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (leftWithinWindow(event)) {
        // The year check may show a message and move the focus, so it waits until the focus change
        // under way has finished. With the window as its context, the timer drops the call if the
        // window is destroyed first.
        if (watched == m_c.year)
            QTimer::singleShot(0, this, [this] { yearLeft(); });
        else if (watched == m_c.code)
            codeLeft();
    }
    return QWidget::eventFilter(watched, event);
}

// An empty box and a number up to 2000 are refused, and the focus returns to the year; 2001 is the
// first accepted. Text such as "2024-25" passes on its leading 2024. An accepted year sends the
// focus to the month, wherever the user was heading.
void SalarySheetWindow::yearLeft()
{
    // Only the number the box begins with counts here; the prints use the text as typed.
    if (!m_c.year->text().isEmpty() && shell::leadingNumber(m_c.year->text()) > 2000) {
        m_c.month->setFocus();
        return;
    }
    tell(QString::fromLatin1(kYearRefused));
    m_c.year->setFocus();
}

// The last member is the employee code. It is left unset here, meaning no single employee, and
// printChosen() fills it in for an individual slip.
PaySelection SalarySheetWindow::selection() const
{
    return {m_c.year->text(), m_c.month->currentText(), m_c.scheme->currentText(), m_type,
            std::nullopt};
}

// Only an empty box is told here. Turning the text into a code, and refusing one of zero or less,
// is left to printChosen().
void SalarySheetWindow::codeLeft()
{
    if (m_c.code->text().isEmpty()) {
        tell(QStringLiteral("Employee Code is Empty"));
        return;
    }
    m_c.status->setText(QString::fromLatin1(kSlipsReady));
    m_c.status->show();
}

void SalarySheetWindow::preview(const print::PayrollPrint& print)
{
    previewPayrollPrint(print, m_output);
}

void SalarySheetWindow::printSheet()
{
    // The controls are read once, so the rows and the headings come from the same choices.
    const PaySelection s = selection();
    preview(print::fillSalarySheet(payRows(currentBooks(), s), settings().PAYROLL_HEADING1,
                                   settings().PAYROLL_HEADING2, salaryTitle(s.month, s.year),
                                   sheetScopeLine(s.scheme, s.type)));
}

void SalarySheetWindow::printChosen()
{
    const int choice = m_prints->checkedId();
    // With no option chosen checkedId() gives -1, and the button does nothing.
    if (choice < Individual)
        return;
    PaySelection s = selection();
    if (choice == Individual) {
        const qint64 code = codeOf(m_c.code->text());
        if (code <= 0) {
            tell(QStringLiteral("Employee Code is Empty"));
            return;
        }
        // The code narrows the rows to one employee; from here an individual slip and all slips
        // take the same path.
        s.code = code;
    }
    if (choice == Individual || choice == AllSlips) {
        preview(print::fillPaySlips(payRows(currentBooks(), s)));
        return;
    }
    // Only ids 3 to 6 get this far, so the last branch stands for IncomeTax. A new print option
    // needs a branch of its own here, or it would print as income tax.
    const Statement statement = choice == BankSchedule    ? Statement::BankSchedule
                                : choice == BankLoan      ? Statement::BankLoan
                                : choice == ProvidentFund ? Statement::ProvidentFund
                                                          : Statement::IncomeTax;
    preview(print::fillStatement(
        statement, payRows(currentBooks(), s), settings().PAYROLL_HEADING1,
        QString::fromLatin1(statementText(statement).title) + u' ' + s.month + u' ' + s.year,
        statementScopeLine(statement, s.scheme, s.type)));
}

void SalarySheetWindow::updateLoans()
{
    // The namespace is needed: inside the class the plain name finds this method and hides the
    // payroll function.
    const db::Result<QString> updated =
        payroll::updateLoans(currentBooks(), m_c.year->text(), m_c.month->currentText());
    tell(updated ? *updated : updated.error());
    if (updated && *updated == QLatin1String(kNoEmployee))
        tell(QString::fromLatin1(kLoansUpdated));
}

void SalarySheetWindow::roundOff()
{
    // Clears the "Ready to Print" text first, so that it does not stand over a month whose figures
    // are being changed.
    m_c.status->setText(QString());
    const db::Result<QString> rounded =
        roundOffMonth(currentBooks(), m_c.year->text(), m_c.month->currentText());
    tell(rounded ? *rounded : rounded.error());
}

}  // namespace lekha::ui
