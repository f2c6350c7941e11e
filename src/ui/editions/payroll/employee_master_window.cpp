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

namespace lekha::ui {

using namespace payroll;

namespace {

// A box of the window, the column it keeps and what clearing puts in it.
struct MasterBox {
    const char* name;
    const char* caption;
    const char* column;  // a pay-structure column; null for the particulars
    const char* cleared;
};

const std::vector<MasterBox>& topBoxes()
{
    static const std::vector<MasterBox> boxes = {{"TXTEMP_CODE", "EMPLOYEE CODE", nullptr, nullptr},
                                                 {"TXTEMP_NAME", "EMPLOYEE_NAME", nullptr, ""},
                                                 {"TXTBASIC", "BASIC", "BASIC", "0"},
                                                 {"TXTFPB", "50% OF BASIC", "DA_AMT", "0"},
                                                 {"TXTTOTAL", "TOTAL BASIC", "TOTAL", "0"}};
    return boxes;
}

const std::vector<MasterBox>& allowanceBoxes()
{
    static const std::vector<MasterBox> boxes = {
        {"TXTCLA", "CLA", "DAAR", "0"},
        {"TXTHRA", "HRA %", "HRA", "0"},
        {"TXTMA", "MA", "MEDICAL", "0"},
        {"TXTCA", "CA", "TA", "0"},
        {"TXTIR", "IR", "IN_ARIEAR", "0"},
        {"TXTCNV", "CONV. ALLOW", "ATNAM", "0"},
        {"TXTWA", "WA", "SPECIAL", "0"},
        {"TXTOA", "OTHER ALLOWANCE", "OTHER_ALOWANCE", "0"},
        {"TXTPDUE", "PREVIOUS SALARY DUE", "PRV_DUE", "0"}};
    return boxes;
}

const std::vector<MasterBox>& deductionBoxes()
{
    static const std::vector<MasterBox> boxes = {
        {"TXTGPF", "GPF", "EPF_CONTRI", "0"},
        {"TXTCPF", "CPF", "EMP_CONTRI", "0"},
        {"TXTGLI", "GLI", "LIC", "0"},
        {"TXTHR", "H.R.", "GIC", "0"},
        {"TXTWT", "W.T.", "WT", "0"},
        {"TXTADV", "ADVANCE", "ADV_DEDUCT", "0"},
        {"txtfe_ad", "FESTIV ADV.", "FE_AD", "0"},
        {"Txtmed_ad", "CPF/GPF LOAN", "ME_AD", "0"},
        {"TXTOTHER", "OTHER  DEDUCTION", "OTHER_ADJUST", "0"},
        {"TXTBANK", "BANK LOAN", "LOAN_DEDUCT", "0"},
        {"txtitax", "INCOME TAX", "INCOME_TAX", "0"}};
    return boxes;
}

const std::vector<MasterBox>& shareBoxes()
{
    static const std::vector<MasterBox> boxes = {
        {"TXTEPFYE", "EPF EMPLOYEE SHARE", "epf_employe", "0"},
        {"TXTEPFYR", "EPF EMPLOYER SHARE", "epf_employer", "0"},
        {"TXTEPFAMT", "EPF (A/C 1)", "epf_amt", "0"},
        {"TXTFPFAMT", "PENSION FUND (A/C 10)", "fpf_amt", "0"},
        {"TXTINSAMT", "INSURANCE (A/C 21)", "ins_amt", "0"},
        {"TXTFPF", "PENSION %", "fpf", "0"},
        {"TXTADM", "ADMIN CHARGES %", "adm", "0"},
        {"TXTEADM", "EXTRA ADMIN CHARGES %", "ir", "0"},
        {"TXTESIYR", "ESI EMPLOYER %", "esi_employer", "0"},
        {"TXTESIYE", "ESI EMPLOYEE SHARE", "esi_employee_share", "0"}};
    return boxes;
}

const std::vector<MasterBox>& otherBoxes()
{
    static const std::vector<MasterBox> boxes = {{"TXTBAC", "BANK A/C", nullptr, " "},
                                                 {"TXTPFAC", "PF A/C", nullptr, " "}};
    return boxes;
}

std::vector<const MasterBox*> everyBox()
{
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
    sizeFrame(this, pxSize(11800, 8700));

    // Narrow margins: at the style's own the two frames of boxes side by side asked for more
    // than the window's width.
    constexpr int kMargin = 4;
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto fill = [&](QGridLayout* grid, const std::vector<MasterBox>& boxes, int columns) {
        int at = 0;
        for (const MasterBox& b : boxes) {
            auto* edit = new QLineEdit;
            edit->setObjectName(QString::fromLatin1(b.name));
            auto* label = new QLabel(QString::fromLatin1(b.caption));
            label->setBuddy(edit);
            grid->addWidget(label, at / columns, (at % columns) * 2);
            grid->addWidget(edit, at / columns, (at % columns) * 2 + 1);
            m_boxes[QString::fromLatin1(b.name)] = edit;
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
    auto* othersGrid = static_cast<QGridLayout*>(others->layout());
    m_scheme = new QComboBox;
    m_scheme->setObjectName(QStringLiteral("Combo1"));
    m_scheme->setEditable(true);
    m_scheme->addItems(valueOrTold(schemeNames(currentBooks()), kSchemesUnreadable, QStringList()));
    auto* schemeLabel = new QLabel(QStringLiteral("SCHEME"));
    schemeLabel->setBuddy(m_scheme);
    othersGrid->addWidget(schemeLabel, 1, 0);
    othersGrid->addWidget(m_scheme, 1, 1);
    auto* design = new QLineEdit;
    design->setObjectName(QStringLiteral("TXTDESI"));
    m_boxes[QStringLiteral("TXTDESI")] = design;
    auto* designLabel = new QLabel(QStringLiteral("DESIGNATION"));
    designLabel->setBuddy(design);
    othersGrid->addWidget(designLabel, 1, 2);
    othersGrid->addWidget(design, 1, 3);
    layout->addWidget(others, 2, 0);

    auto* types = new QGroupBox(QStringLiteral("Employee Type"));
    auto* typeRow = new QHBoxLayout(types);
    m_teaching = new QRadioButton(QStringLiteral("Teaching"));
    m_teaching->setObjectName(QStringLiteral("Option1"));
    m_nonTeaching = new QRadioButton(QStringLiteral("NonTeaching"));
    m_nonTeaching->setObjectName(QStringLiteral("Option2"));
    typeRow->addWidget(m_teaching);
    typeRow->addWidget(m_nonTeaching);
    layout->addWidget(types, 2, 1);

    QGroupBox* shares = framed("PF AND ESI", shareBoxes());
    auto* sharesGrid = static_cast<QGridLayout*>(shares->layout());
    m_pf = new QCheckBox(QStringLiteral("PF"));
    m_pf->setObjectName(QStringLiteral("chkpf"));
    m_esi = new QCheckBox(QStringLiteral("ESI"));
    m_esi->setObjectName(QStringLiteral("chkesi"));
    sharesGrid->addWidget(m_pf, sharesGrid->rowCount(), 0);
    sharesGrid->addWidget(m_esi, sharesGrid->rowCount() - 1, 1);
    layout->addWidget(shares, 0, 1);
    connect(m_pf, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            proposeShares();
    });
    connect(m_teaching, &QRadioButton::clicked, this,
            [this] { m_type = QStringLiteral("Teaching"); });
    connect(m_nonTeaching, &QRadioButton::clicked, this,
            [this] { m_type = QStringLiteral("None Teaching"); });

    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> captions[] = {{"CMDADD", "ADD NEW"},
                                                            {"Command2", "UPDATE"},
                                                            {"Command3", "DELETE"},
                                                            {"Command1", "REFRESS"},
                                                            {"Command4", "EXIT"}};
    const std::function<void()> actions[] = {[this] { add(); }, [this] { update(); },
                                             [this] { remove(); }, [this] { refresh(); },
                                             [this] { Windows::closeWithFrame(this); }};
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = namedButton(nullptr, captions[i].first, captions[i].second);
        connect(b, &QPushButton::clicked, this, actions[i]);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons, 3, 0, 1, 2);

    box("TXTEMP_CODE")->installEventFilter(this);
    box("TXTBASIC")->installEventFilter(this);
    connect(box("TXTBASIC"), &QLineEdit::textChanged, this, [this] { basicTyped(); });

    clearFields();
    m_teaching->setChecked(true);
    proposeCode();
}

EmployeeMasterWindow* EmployeeMasterWindow::open()
{
    return Windows::showChild<EmployeeMasterWindow>();
}

QLineEdit* EmployeeMasterWindow::box(const char* name) const
{
    return m_boxes.at(QString::fromLatin1(name));
}

bool EmployeeMasterWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (leftWithinWindow(event)) {
        if (watched == box("TXTEMP_CODE"))
            codeLeft();
        else if (watched == box("TXTBASIC"))
            basicLeft();
    }
    return QWidget::eventFilter(watched, event);
}

void EmployeeMasterWindow::basicTyped()
{
    // 0, a negative basic or no number leaves the half and the total as they are.
    const auto split = basicSplit(shell::leadingNumber(box("TXTBASIC")->text()));
    if (!split)
        return;
    box("TXTFPB")->setText(money::plainText(split->half));
    box("TXTTOTAL")->setText(money::plainText(split->total));
    if (m_pf->isChecked())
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
    const ProposedShares p =
        payroll::proposedShares(shell::leadingNumber(box("TXTTOTAL")->text()),
                                rates->epf.value_or(0), rates->ins.value_or(0));
    for (const auto& [name, amount] :
         {std::pair{"TXTEPFYE", p.employee}, std::pair{"TXTEPFYR", p.employer},
          std::pair{"TXTEPFAMT", p.fund}, std::pair{"TXTFPFAMT", p.pension},
          std::pair{"TXTINSAMT", p.insurance}, std::pair{"TXTFPF", p.pensionRate}})
        box(name)->setText(money::plainText(amount));
}

void EmployeeMasterWindow::basicLeft()
{
    basicTyped();
}

void EmployeeMasterWindow::clearFields()
{
    for (const MasterBox* b : everyBox())
        if (b->cleared)
            box(b->name)->setText(QString::fromLatin1(b->cleared));
    m_scheme->setEditText(QString());
    box("TXTDESI")->clear();
    // A new employee starts in or out of the PF and ESI returns as the template row puts him.
    const Switches start =
        valueOrTold(templateSwitches(currentBooks()), kTemplateUnreadable, Switches{});
    const QSignalBlocker pf(m_pf);
    m_pf->setChecked(start.pf);
    m_esi->setChecked(start.esi);
}

void EmployeeMasterWindow::proposeCode()
{
    const auto last = highestEmployeeCode(currentBooks());
    if (!last) {
        tellUnreadable(kEmployeesUnreadable, last.failure());
        return;
    }
    if (*last)
        box("TXTEMP_CODE")->setText(QString::number(**last + 1));
}

void EmployeeMasterWindow::refresh()
{
    clearFields();
    proposeCode();
}

void EmployeeMasterWindow::codeLeft()
{
    clearFields();
    const auto code = typedCode(box("TXTEMP_CODE")->text());
    if (!code)
        return;
    const auto read = loadEmployee(currentBooks(), *code);
    if (!read) {
        // The boxes stay cleared: nothing of an employee read in part is saved over it.
        tellUnreadable(kEmployeeUnreadable, read.failure());
        return;
    }
    const std::optional<Employee>& e = *read;
    if (!e)
        return;
    box("TXTEMP_CODE")->setText(QString::number(e->code));
    box("TXTEMP_NAME")->setText(e->name);
    const bool teaching = e->type == QLatin1String("Teaching");
    m_type = teaching ? QStringLiteral("Teaching") : QStringLiteral("None Teaching");
    (teaching ? m_teaching : m_nonTeaching)->setChecked(true);
    for (const MasterBox* b : everyBox()) {
        if (!b->column || !shownOnLoad(QString::fromLatin1(b->column)))
            continue;
        if (const auto it = e->pay.find(QString::fromLatin1(b->column)); it != e->pay.end())
            box(b->name)->setText(money::plainText(it->second));
    }
    box("TXTPFAC")->setText(e->pfAccount);
    box("TXTBAC")->setText(e->bankAccount);
    m_scheme->setEditText(e->scheme);
    box("TXTDESI")->setText(e->design);
    // The stored shares show as stored; only a switch turned on proposes new ones.
    const QSignalBlocker pf(m_pf);
    m_pf->setChecked(e->pf);
    m_esi->setChecked(e->esi);
}

bool EmployeeMasterWindow::bothEmpty()
{
    if (!box("TXTEMP_CODE")->text().isEmpty() || !box("TXTEMP_NAME")->text().isEmpty())
        return false;
    tell(QString::fromLatin1(kCodeOrNameEmpty));
    box("TXTEMP_CODE")->setFocus();
    return true;
}

std::optional<Employee> EmployeeMasterWindow::typedEmployee()
{
    if (box("TXTBASIC")->text().isEmpty())
        box("TXTBASIC")->setText(QStringLiteral("0"));
    TypedEmployee typed{box("TXTEMP_CODE")->text(),
                        box("TXTEMP_NAME")->text(),
                        m_type,
                        m_scheme->currentText(),
                        box("TXTDESI")->text(),
                        box("TXTPFAC")->text(),
                        box("TXTBAC")->text(),
                        {},
                        m_pf->isChecked(),
                        m_esi->isChecked()};
    for (const MasterBox* b : everyBox())
        if (b->column)
            typed.pay[QString::fromLatin1(b->column)] = box(b->name)->text();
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
    tell(updated ? *updated : updated.error());
    if (updated)
        refresh();
}

void EmployeeMasterWindow::remove()
{
    if (bothEmpty())
        return;
    const auto code = typedCode(box("TXTEMP_CODE")->text());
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
