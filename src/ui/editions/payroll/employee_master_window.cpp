/*
 * Lays out and runs a form that edits one employee record. Static tables tie each line edit to its
 * caption, pay column and cleared text, and the same tables drive building, clearing, loading and
 * saving. Leaving the code box clears the form and loads that employee; a change of the basic
 * recalculates half and total, and the PF shares too while PF is ticked. Add, update and delete go
 * to the employee store and refresh the form once they succeed. m_type, not the radio buttons,
 * supplies the type that is saved, so the two must change together.
 */
#include "ui/editions/payroll/employee_master_window.h"

#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/establishment.h"
#include "engine/editions/payroll/pay_prints.h"
#include "engine/editions/payroll/salary_month.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <tuple>

namespace lekha::ui {

using namespace payroll;

namespace {

// A box of the window, the column it keeps and what clearing puts in it.
struct MasterBox {
    const char* name;
    const char* caption;
    const char* column;  // a pay-structure column; null for the particulars
    // Null means clearFields() leaves the box alone. Only the code box has it, because codeLeft()
    // clears the form first and reads the typed code afterwards.
    const char* cleared;
    // A pointer to member rather than to a widget, so one static table serves any window; it is
    // resolved through that window's m_c.
    QLineEdit* EmployeeMasterWindow::Controls::*in;
};

using C = EmployeeMasterWindow::Controls;

const std::vector<MasterBox>& topBoxes()
{
    // BASIC must stay ahead of DA_AMT and TOTAL. Loading sets the boxes in this order, and setting
    // the basic recalculates the other two, which their stored amounts must then replace.
    static const std::vector<MasterBox> boxes = {
        {"TXTEMP_CODE", "EMPLOYEE CODE", nullptr, nullptr, &C::code},
        {"TXTEMP_NAME", "EMPLOYEE_NAME", nullptr, "", &C::name},
        {"TXTBASIC", "BASIC", "BASIC", "0", &C::basic},
        {"TXTFPB", "50% OF BASIC", "DA_AMT", "0", &C::halfBasic},
        {"TXTTOTAL", "TOTAL BASIC", "TOTAL", "0", &C::totalBasic}};
    return boxes;
}

const std::vector<MasterBox>& allowanceBoxes()
{
    // The column is the key in the employee's pay map and often differs from the caption: CLA is
    // kept in DAAR, and CONV. ALLOW in ATNAM. Match by column, not by caption.
    static const std::vector<MasterBox> boxes = {
        {"TXTCLA", "CLA", "DAAR", "0", &C::cla},
        {"TXTHRA", "HRA %", "HRA", "0", &C::hra},
        {"TXTMA", "MA", "MEDICAL", "0", &C::ma},
        {"TXTCA", "CA", "TA", "0", &C::ca},
        {"TXTIR", "IR", "IN_ARIEAR", "0", &C::ir},
        {"TXTCNV", "CONV. ALLOW", "ATNAM", "0", &C::conveyance},
        {"TXTWA", "WA", "SPECIAL", "0", &C::wa},
        {"TXTOA", "OTHER ALLOWANCE", "OTHER_ALOWANCE", "0", &C::otherAllowance},
        {"TXTPDUE", "PREVIOUS SALARY DUE", "PRV_DUE", "0", &C::previousDue}};
    return boxes;
}

const std::vector<MasterBox>& deductionBoxes()
{
    // Here too captions and columns part ways: GPF is kept in EPF_CONTRI, CPF in EMP_CONTRI and
    // H.R. in GIC.
    static const std::vector<MasterBox> boxes = {
        {"TXTGPF", "GPF", "EPF_CONTRI", "0", &C::gpf},
        {"TXTCPF", "CPF", "EMP_CONTRI", "0", &C::cpf},
        {"TXTGLI", "GLI", "LIC", "0", &C::gli},
        {"TXTHR", "H.R.", "GIC", "0", &C::hr},
        {"TXTWT", "W.T.", "WT", "0", &C::wt},
        {"TXTADV", "ADVANCE", "ADV_DEDUCT", "0", &C::advance},
        {"txtfe_ad", "FESTIV ADV.", "FE_AD", "0", &C::festAdvance},
        {"Txtmed_ad", "CPF/GPF LOAN", "ME_AD", "0", &C::cpfLoan},
        {"TXTOTHER", "OTHER  DEDUCTION", "OTHER_ADJUST", "0", &C::otherDeduction},
        {"TXTBANK", "BANK LOAN", "LOAN_DEDUCT", "0", &C::bankLoan},
        {"txtitax", "INCOME TAX", "INCOME_TAX", "0", &C::incomeTax}};
    return boxes;
}

const std::vector<MasterBox>& shareBoxes()
{
    // "fpf" is the pension percentage and "fpf_amt" the pension amount. "ir" keeps the extra admin
    // charges; the IR allowance has its own column, IN_ARIEAR.
    static const std::vector<MasterBox> boxes = {
        {"TXTEPFYE", "EPF EMPLOYEE SHARE", "epf_employe", "0", &C::epfEmployee},
        {"TXTEPFYR", "EPF EMPLOYER SHARE", "epf_employer", "0", &C::epfEmployer},
        {"TXTEPFAMT", "EPF (A/C 1)", "epf_amt", "0", &C::epfFund},
        {"TXTFPFAMT", "PENSION FUND (A/C 10)", "fpf_amt", "0", &C::pensionFund},
        {"TXTINSAMT", "INSURANCE (A/C 21)", "ins_amt", "0", &C::insurance},
        {"TXTFPF", "PENSION %", "fpf", "0", &C::pensionRate},
        {"TXTADM", "ADMIN CHARGES %", "adm", "0", &C::adminRate},
        {"TXTEADM", "EXTRA ADMIN CHARGES %", "ir", "0", &C::extraAdminRate},
        {"TXTESIYR", "ESI EMPLOYER %", "esi_employer", "0", &C::esiEmployer},
        {"TXTESIYE", "ESI EMPLOYEE SHARE", "esi_employee_share", "0", &C::esiEmployee}};
    return boxes;
}

const std::vector<MasterBox>& otherBoxes()
{
    // These two rows fill the first grid row of their frame, and the constructor puts scheme and
    // designation in the second. A third row here would land in the same cells as the scheme.
    static const std::vector<MasterBox> boxes = {
        {"TXTBAC", "BANK A/C", nullptr, " ", &C::bankAccount},
        {"TXTPFAC", "PF A/C", nullptr, " ", &C::pfAccount}};
    return boxes;
}

std::vector<const MasterBox*> everyBox()
{
    // The pointers stay valid because they point into static vectors that are never changed after
    // they are built.
    std::vector<const MasterBox*> all;
    for (const auto* list :
         {&topBoxes(), &allowanceBoxes(), &deductionBoxes(), &shareBoxes(), &otherBoxes()})
        for (const MasterBox& b : *list)
            all.push_back(&b);
    return all;
}

}  // namespace

EmployeeMasterWindow::EmployeeMasterWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMEM"));
    setWindowTitle(QStringLiteral("EMPLOYEE MASTER"));
    paintWindowColour(this, QColor(138, 255, 255));
    placeOnActivation(this, {.at = QPoint(1, 1), .size = QSize(11800, 8700)});

    // Narrow margins: at the style's own the two frames of boxes side by side asked for more
    // than the window's width.
    constexpr int kMargin = 4;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Each box takes two grid columns, label then edit. With two boxes to a row, the fourth (at =
    // 3) goes to row 1, its label in column 2 and its edit in column 3.
    auto fill = [&](QGridLayout* grid, const std::vector<MasterBox>& boxes, int columns) {
        int at = 0;
        for (const MasterBox& b : boxes) {
            auto* edit = new QLineEdit;
            edit->setObjectName(QString::fromLatin1(b.name));
            auto* label = new QLabel(QString::fromLatin1(b.caption));
            label->setBuddy(edit);
            grid->addWidget(label, at / columns, (at % columns) * 2);
            grid->addWidget(edit, at / columns, (at % columns) * 2 + 1);
            // Until this runs the control's pointer is null, so the event filters and the first
            // clearFields() have to come after all the tables are filled.
            m_c.*b.in = edit;
            ++at;
        }
    };
    auto* top = new QGridLayout;
    fill(top, topBoxes(), 1);
    layout->addLayout(top, 0, 0);
    auto framed = [&](const char* caption, const std::vector<MasterBox>& boxes) {
        auto* frame = new QGroupBox(QString::fromLatin1(caption));
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        fill(grid, boxes, 2);
        return frame;
    };
    layout->addWidget(framed("ALLOWANCE", allowanceBoxes()), 1, 0);
    layout->addWidget(framed("DEDUCTION", deductionBoxes()), 1, 1);

    QGroupBox* others = framed("OTHERS DETAILS", otherBoxes());
    // The cast holds because framed() gives every group box a QGridLayout.
    auto* othersGrid = static_cast<QGridLayout*>(others->layout());
    m_c.scheme = new QComboBox;
    m_c.scheme->setObjectName(QStringLiteral("Combo1"));
    // Being editable, the box can show a stored scheme that is not in the list, and can still be
    // typed into when the list is empty.
    m_c.scheme->setEditable(true);
    m_c.scheme->addItems(
        valueOrTold(schemeNames(currentBooks()), kSchemesUnreadable, QStringList()));
    auto* schemeLabel = new QLabel(QStringLiteral("SCHEME"));
    schemeLabel->setBuddy(m_c.scheme);
    othersGrid->addWidget(schemeLabel, 1, 0);
    othersGrid->addWidget(m_c.scheme, 1, 1);
    m_c.designation = new QLineEdit;
    m_c.designation->setObjectName(QStringLiteral("TXTDESI"));
    auto* designLabel = new QLabel(QStringLiteral("DESIGNATION"));
    designLabel->setBuddy(m_c.designation);
    othersGrid->addWidget(designLabel, 1, 2);
    othersGrid->addWidget(m_c.designation, 1, 3);
    layout->addWidget(others, 2, 0);

    auto* types = new QGroupBox(QStringLiteral("Employee Type"));
    auto* typeRow = new QHBoxLayout(types);
    m_c.teaching = new QRadioButton(QStringLiteral("Teaching"));
    m_c.teaching->setObjectName(QStringLiteral("Option1"));
    m_c.nonTeaching = new QRadioButton(QStringLiteral("NonTeaching"));
    m_c.nonTeaching->setObjectName(QStringLiteral("Option2"));
    typeRow->addWidget(m_c.teaching);
    typeRow->addWidget(m_c.nonTeaching);
    layout->addWidget(types, 2, 1);

    QGroupBox* shares = framed("PF AND ESI", shareBoxes());
    auto* sharesGrid = static_cast<QGridLayout*>(shares->layout());
    m_c.pf = new QCheckBox(QStringLiteral("PF"));
    m_c.pf->setObjectName(QStringLiteral("chkpf"));
    m_c.esi = new QCheckBox(QStringLiteral("ESI"));
    m_c.esi->setObjectName(QStringLiteral("chkesi"));
    // The first call adds a row, so the second subtracts one to stay on it. Ten boxes fill rows 0
    // to 4: PF goes to row 5, the count becomes 6, and ESI goes to 6 - 1 = 5.
    sharesGrid->addWidget(m_c.pf, sharesGrid->rowCount(), 0);
    sharesGrid->addWidget(m_c.esi, sharesGrid->rowCount() - 1, 1);
    layout->addWidget(shares, 0, 1);
    // toggled also fires when code changes the tick, which is why clearFields() and codeLeft()
    // block this signal while they set it.
    connect(m_c.pf, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            proposeShares();
    });
    // clicked fires for the user's clicks but not for setChecked(), so code that sets a radio
    // button must set m_type itself. The saved text is "None Teaching", unlike the button's
    // caption.
    connect(m_c.teaching, &QRadioButton::clicked, this,
            [this] { m_type = QStringLiteral("Teaching"); });
    connect(m_c.nonTeaching, &QRadioButton::clicked, this,
            [this] { m_type = QStringLiteral("None Teaching"); });

    auto* buttons = new QHBoxLayout;
    const std::tuple<const char*, const char*, QPushButton * C::*> captions[] = {
        {"CMDADD", "ADD NEW", &C::add},
        {"Command2", "UPDATE", &C::update},
        {"Command3", "DELETE", &C::remove},
        {"Command1", "REFRESS", &C::refresh},
        {"Command4", "EXIT", &C::exit}};
    // Paired with `captions` by index; a button added or moved in one array must be added or moved
    // in the other, and the loop's count of 5 kept in step.
    const std::function<void()> actions[] = {[this] { add(); }, [this] { update(); },
                                             [this] { remove(); }, [this] { refresh(); },
                                             [this] { Windows::closeWithFrame(this); }};
    for (int i = 0; i < 5; ++i) {
        const auto& [name, caption, in] = captions[i];
        QPushButton* b = namedButton(nullptr, name, caption);
        connect(b, &QPushButton::clicked, this, actions[i]);
        buttons->addWidget(b);
        m_c.*in = b;
    }
    layout->addLayout(buttons, 3, 0, 1, 2);

    m_c.code->installEventFilter(this);
    m_c.basic->installEventFilter(this);
    // textChanged also fires on setText(), so clearing and loading the basic run the calculation
    // as typing does.
    connect(m_c.basic, &QLineEdit::textChanged, this, [this] { basicTyped(); });

    clearFields();
    // Agrees with the initial value of m_type, which this call does not set.
    m_c.teaching->setChecked(true);
    proposeCode();
}

EmployeeMasterWindow* EmployeeMasterWindow::open()
{
    return Windows::showChild<EmployeeMasterWindow>();
}

bool EmployeeMasterWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (leftWithinWindow(event)) {
        if (watched == m_c.code)
            codeLeft();
        else if (watched == m_c.basic)
            basicLeft();
    }
    return QWidget::eventFilter(watched, event);
}

void EmployeeMasterWindow::basicTyped()
{
    // 0, a negative basic or no number leaves the half and the total as they are.
    const auto split = basicSplit(shell::leadingNumber(m_c.basic->text()));
    if (!split)
        return;
    m_c.halfBasic->setText(money::plainText(split->half));
    m_c.totalBasic->setText(money::plainText(split->total));
    // Has to follow the new total, because proposeShares() reads its base from the total box.
    if (m_c.pf->isChecked())
        proposeShares();
}

void EmployeeMasterWindow::proposeShares()
{
    const db::Result<CompanyRates> rates = companyRates(currentBooks());
    if (!rates) {
        // No share is proposed from rates that could not be read, never as rates of 0.
        tellUnreadable(kCompanyRatesUnreadable, rates.failure());
        return;
    }
    // A rate missing from a record that was read counts as 0, unlike a failed read, which stops
    // above.
    const ProposedShares p =
        payroll::proposedShares(shell::leadingNumber(m_c.totalBasic->text()),
                                rates->epf.value_or(0), rates->ins.value_or(0));
    // Overwrites whatever these six boxes hold, typed amounts included. The admin and ESI boxes
    // are not proposed and keep their contents.
    for (const auto& [box, amount] :
         {std::pair{m_c.epfEmployee, p.employee}, std::pair{m_c.epfEmployer, p.employer},
          std::pair{m_c.epfFund, p.fund}, std::pair{m_c.pensionFund, p.pension},
          std::pair{m_c.insurance, p.insurance}, std::pair{m_c.pensionRate, p.pensionRate}})
        box->setText(money::plainText(amount));
}

void EmployeeMasterWindow::basicLeft()
{
    // Runs even when the basic was not changed, so a half or total edited by hand is worked out
    // again when the focus leaves the basic.
    basicTyped();
}

void EmployeeMasterWindow::clearFields()
{
    // The code and the employee type survive a clearing.
    for (const MasterBox* b : everyBox())
        if (b->cleared)
            (m_c.*b->in)->setText(QString::fromLatin1(b->cleared));
    m_c.scheme->setEditText(QString());
    m_c.designation->clear();
    // A new employee starts in or out of the PF and ESI returns as the template row puts him.
    const Switches start =
        valueOrTold(templateSwitches(currentBooks()), kTemplateUnreadable, Switches{});
    // Without the blocker, a template that starts with PF ticked would propose shares into the
    // boxes just cleared. ESI has no handler here, so it needs none.
    const QSignalBlocker pf(m_c.pf);
    m_c.pf->setChecked(start.pf);
    m_c.esi->setChecked(start.esi);
}

void EmployeeMasterWindow::proposeCode()
{
    const auto last = highestEmployeeCode(currentBooks());
    if (!last) {
        tellUnreadable(kEmployeesUnreadable, last.failure());
        return;
    }
    // An empty value inside a successful read means there is no highest code, and the box stays as
    // it is. Otherwise a highest code of 41 proposes 42; gaps below it are not reused.
    if (*last)
        m_c.code->setText(QString::number(**last + 1));
}

void EmployeeMasterWindow::refresh()
{
    // Clearing keeps the old code, so the proposal comes second to replace it.
    clearFields();
    proposeCode();
}

void EmployeeMasterWindow::codeLeft()
{
    // Clearing comes before any check, so an invalid or unknown code never leaves the previous
    // employee's data under it. Unsaved entries in the other boxes are dropped each time the code
    // box is left.
    clearFields();
    const auto code = typedCode(m_c.code->text());
    if (!code)
        return;
    const auto read = loadEmployee(currentBooks(), *code);
    if (!read) {
        // The boxes stay cleared: nothing of an employee read in part is saved over it.
        tellUnreadable(kEmployeeUnreadable, read.failure());
        return;
    }
    const std::optional<Employee>& e = *read;
    // No employee under this code is not an error: the typed code stays over a cleared form, ready
    // for add().
    if (!e)
        return;
    m_c.code->setText(QString::number(e->code));
    m_c.name->setText(e->name);
    // Any stored type other than exactly "Teaching", an empty one included, loads as "None
    // Teaching" and is saved that way by the next update.
    const bool teaching = e->type == QLatin1String("Teaching");
    m_type = teaching ? QStringLiteral("Teaching") : QStringLiteral("None Teaching");
    (teaching ? m_c.teaching : m_c.nonTeaching)->setChecked(true);
    // A column that is not shown on load, or is absent from the pay map, leaves its box as it
    // stands. If the template ticked PF, setting the basic also proposes shares; the share boxes
    // come later in the list, so stored amounts replace them.
    for (const MasterBox* b : everyBox()) {
        if (!b->column || !shownOnLoad(QString::fromLatin1(b->column)))
            continue;
        if (const auto it = e->pay.find(QString::fromLatin1(b->column)); it != e->pay.end())
            (m_c.*b->in)->setText(money::plainText(it->second));
    }
    m_c.pfAccount->setText(e->pfAccount);
    m_c.bankAccount->setText(e->bankAccount);
    m_c.scheme->setEditText(e->scheme);
    m_c.designation->setText(e->design);
    // The stored shares show as stored; only a switch turned on proposes new ones.
    const QSignalBlocker pf(m_c.pf);
    m_c.pf->setChecked(e->pf);
    m_c.esi->setChecked(e->esi);
}

bool EmployeeMasterWindow::bothEmpty()
{
    // One of the two is enough to pass, so callers still have to deal with a name without a code.
    // Spaces count as filled, since the text is not trimmed.
    if (!m_c.code->text().isEmpty() || !m_c.name->text().isEmpty())
        return false;
    tell(QString::fromLatin1(kCodeOrNameEmpty));
    m_c.code->setFocus();
    return true;
}

std::optional<Employee> EmployeeMasterWindow::typedEmployee()
{
    // The 0 is written into the box itself, so the user sees what is saved; half and total keep
    // their values.
    if (m_c.basic->text().isEmpty())
        m_c.basic->setText(QStringLiteral("0"));
    // The values are matched to fields by position. Several neighbours are plain strings, such as
    // the PF and bank accounts, so a swap would compile and save them crosswise. The empty braces
    // are the pay map, filled below.
    TypedEmployee typed{m_c.code->text(),
                        m_c.name->text(),
                        m_type,
                        m_c.scheme->currentText(),
                        m_c.designation->text(),
                        m_c.pfAccount->text(),
                        m_c.bankAccount->text(),
                        {},
                        m_c.pf->isChecked(),
                        m_c.esi->isChecked()};
    // Amounts go in as typed text; employeeFrom() turns them into an employee or gives the reason
    // it cannot.
    for (const MasterBox* b : everyBox())
        if (b->column)
            typed.pay[QString::fromLatin1(b->column)] = (m_c.*b->in)->text();
    QString error;
    auto e = employeeFrom(typed, &error);
    if (!e)
        tell(error);
    return e;
}

void EmployeeMasterWindow::add()
{
    if (bothEmpty())
        return;
    const auto e = typedEmployee();
    if (!e)
        return;
    const db::Result<bool> added = addEmployee(currentBooks(), *e);
    if (!added) {
        tell(added.error());
        return;
    }
    // A result of false is not a failure: nothing is told here and the boxes keep their contents.
    // Only true moves the form on to the next code.
    if (*added)
        refresh();
}

void EmployeeMasterWindow::update()
{
    if (bothEmpty())
        return;
    const auto e = typedEmployee();
    if (!e)
        return;
    const db::Result<QString> updated = updateEmployee(currentBooks(), *e);
    // Success and failure both carry a text for the user. The form is refreshed only on success,
    // so after a failure the entries are still there to correct.
    tell(updated ? *updated : updated.error());
    if (updated)
        refresh();
}

void EmployeeMasterWindow::remove()
{
    if (bothEmpty())
        return;
    // Deleting goes by code alone: a name without a code passes bothEmpty() but is stopped here.
    const auto code = typedCode(m_c.code->text());
    if (!code) {
        tell(QStringLiteral("ERROR: the employee code must be a whole number above 0"));
        return;
    }
    const db::Result<QString> deleted = deleteEmployee(currentBooks(), *code);
    tell(deleted ? *deleted : deleted.error());
    if (deleted)
        refresh();
}

}  // namespace lekha::ui
