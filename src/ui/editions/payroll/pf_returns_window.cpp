#include "ui/editions/payroll/pf_returns_window.h"

#include "engine/base/money.h"
#include "engine/config/settings.h"
#include "engine/editions/payroll/returns/pf_statement.h"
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
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lekha::ui {

using namespace payroll;

namespace {

// The amount boxes in their order on the window, each with the label beside it.
const std::pair<const char*, const char*> kAmountBoxes[] = {
    {"txtadm", "labelad"}, {"txtins", "LBLINS"},   {"txteadm", "lBLEAD"},
    {"txtac1", "lbac1"},   {"Txtac10", "Lbac10"},  {"txtac2", "lbac2"},
    {"txtac21", "Lbac21"}, {"txtac22", "Lbac22"},  {"txtgd", "lblgd"}};
// The labels that say what an account box holds, beside its name.
const char* const kWorkingLabels[] = {"Lbec", "Lbes", "Lbac10n", "Lbac2n", "Lbac21n", "Lbac22n"};

QString cell(const std::optional<double>& v)
{
    return v ? money::plainText(*v) : QString();
}

}  // namespace

PfReturnsWindow::PfReturnsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmpf"));
    setWindowTitle(QStringLiteral("PF_Details"));
    paintWindowColour(this, QColor(138, 255, 255));

    auto* layout = new QVBoxLayout(this);
    const YearMonthRow top = addYearMonthRow(this, layout, [this] { chooseMonth(); });
    m_year = top.year;
    m_month = top.month;

    m_lines = new QTableWidget(0, 11);
    m_lines->setObjectName(QStringLiteral("DataGrid1"));
    m_lines->setHorizontalHeaderLabels({"emp_code", "emp_name", "account_number", "total", "penf",
                                        "epf_employe", "epf_amt", "fpf_amt", "epf_employer",
                                        "ins_amt", "total_total"});
    m_totals = new QTableWidget(0, 11);
    m_totals->setObjectName(QStringLiteral("DataGrid2"));
    m_totals->setHorizontalHeaderLabels({"Grand  ", " total of ", QString(14, u' '), "total",
                                         "penf_total", "epf_totye", "epf_total", "fpf_total",
                                         "pf_total", "ins_total", "total_total"});
    m_totals->setMaximumHeight(70);
    for (QTableWidget* grid : {m_lines, m_totals}) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setEnabled(false);
        grid->hide();
        layout->addWidget(grid);
    }

    auto* bottom = new QHBoxLayout;
    auto* amounts = new QGridLayout;
    int row = 0;
    for (const auto& [boxName, labelName] : kAmountBoxes) {
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(labelName));
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(boxName));
        label->setBuddy(edit);
        amounts->addWidget(label, row, 0);
        amounts->addWidget(edit, row, 1);
        m_boxes[QString::fromLatin1(boxName)] = edit;
        m_captions[QString::fromLatin1(labelName)] = label;
        ++row;
    }
    for (const char* name : kWorkingLabels) {
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(name));
        amounts->addWidget(label, row++, 0, 1, 2);
        m_captions[QString::fromLatin1(name)] = label;
    }
    bottom->addLayout(amounts);

    auto* side = new QVBoxLayout;
    m_statutory = new QLineEdit(QStringLiteral("12 %"));
    m_statutory->setObjectName(QStringLiteral("txtstatu"));
    auto* statutoryLabel = new QLabel(QStringLiteral("Statutory rate of contribution"));
    statutoryLabel->setObjectName(QStringLiteral("Label3"));
    statutoryLabel->setBuddy(m_statutory);
    side->addWidget(statutoryLabel);
    side->addWidget(m_statutory);
    QPushButton* statement = namedButton(nullptr, "Command1", "PRINT");
    m_withEsi = new QCheckBox(QStringLiteral("WITH  ESI"));
    m_withEsi->setObjectName(QStringLiteral("Checkesi"));
    side->addWidget(statement);
    side->addWidget(m_withEsi);
    connect(statement, &QPushButton::clicked, this, [this] { printStatement(); });
    const std::pair<const char*, const char*> forms[] = {
        {"Command2", "PF CHALLAN"}, {"Command3", "ESI CHALLAN"}, {"Command4", "FORM 12-A"}};
    for (int f = 0; f < 3; ++f) {
        QPushButton* b = namedButton(nullptr, forms[f].first, forms[f].second);
        connect(b, &QPushButton::clicked, this, [this, f] { printForm(f); });
        side->addWidget(b);
    }
    QPushButton* exit = namedButton(nullptr, "CMDEXIT", "EXIT");
    side->addWidget(exit);
    side->addStretch();
    bottom->addLayout(side);
    layout->addLayout(bottom);

    connect(exit, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });

    tabInOrder(this,
               {"TXTYR",    "MCOMBO",   "DataGrid2", "DataGrid1", "txtadm",   "txtins",  "txteadm",
                "txtac1",   "Txtac10",  "txtac2",    "txtac21",   "txtac22",  "txtgd",   "CMDEXIT",
                "Command1", "Checkesi", "Command2",  "Command3",  "Command4", "txtstatu"});

    if (const auto company = db::payrollCompany(&m_companyError))
        m_company = {company->name, company->code, company->groupCode, company->esiCode};
    m_year->setFocus();
}

PfReturnsWindow* PfReturnsWindow::open()
{
    return Windows::showChild<PfReturnsWindow>();
}

QLineEdit* PfReturnsWindow::box(const char* name) const
{
    return m_boxes.at(QString::fromLatin1(name));
}

bool PfReturnsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_year && leftWithinWindow(event))
        yearLeft();
    return QWidget::eventFilter(watched, event);
}

void PfReturnsWindow::yearLeft()
{
    if (pfYearAccepted(m_year->text()))
        m_month->setFocus();
    else
        m_year->setText(QStringLiteral("0"));
}

void PfReturnsWindow::chooseMonth()
{
    // A year that is none reads no month: the box says "0" and no saved row has that year.
    if (!pfYearAccepted(m_year->text()))
        m_year->setText(QStringLiteral("0"));
    // A text that is no month's exact name leaves the digits of the month named before.
    if (const auto code = pfMonthCode(m_month->currentText()))
        m_monthCode = *code;
    for (QTableWidget* grid : {m_lines, m_totals}) {
        grid->setRowCount(0);
        grid->setEnabled(false);
        grid->hide();
    }
    const PfMonth month = loadPfMonth(currentBooks(), m_year->text(), m_month->currentText());
    if (month.rows.empty()) {
        tell(month.error == QLatin1String(kNoPfMonth) ? month.error
                                                      : QStringLiteral("ERROR :") + month.error);
        return;
    }
    showMonth(month);
}

void PfReturnsWindow::showMonth(const PfMonth& month)
{
    const PfTotals totals = pfTotals(month.rows, month.rates);
    const PfAccounts accounts = pfAccounts(totals);

    m_lines->setRowCount(int(month.rows.size()));
    for (int r = 0; r < int(month.rows.size()); ++r) {
        const PfRow& p = month.rows[r];
        const QString cells[] = {QString::number(p.code), p.name, p.account, cell(p.total),
                                 cell(p.penf), cell(p.epfEmploye), cell(p.epfAmt), cell(p.fpfAmt),
                                 cell(p.epfEmployer), cell(p.insAmt), cell(p.grandTotal)};
        for (int c = 0; c < 11; ++c)
            m_lines->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_totals->setRowCount(1);
    const QString sums[] = {{}, {}, {}, cell(totals.wages), cell(totals.penf),
                            cell(totals.epfEmploye), cell(totals.epfTotal), cell(totals.fpfAmt),
                            cell(totals.epfEmployer), cell(totals.insTotal), cell(totals.grand)};
    for (int c = 0; c < 11; ++c)
        m_totals->setItem(0, c, new QTableWidgetItem(sums[c]));
    for (QTableWidget* grid : {m_lines, m_totals}) {
        grid->setEnabled(true);
        grid->show();
    }

    const std::pair<const char*, double> amounts[] = {
        {"txtadm", accounts.admc},      {"txtins", accounts.insurance},
        {"txteadm", accounts.eadmc},    {"txtac1", accounts.ac1},
        {"txtac2", accounts.admc},      {"txtac21", accounts.insurance},
        {"txtac22", accounts.eadmc},    {"Txtac10", accounts.pension},
        {"txtgd", accounts.grand}};
    for (const auto& [name, amount] : amounts)
        box(name)->setText(money::plainText(amount));
    for (const auto& [label, caption] : pfCaptions(totals, month.rates))
        m_captions.at(label)->setText(caption);
    m_record = pfReturnRecord(m_year->text(), m_month->currentText(), m_statutory->text(),
                              m_company, totals, accounts, month.rates);
    for (auto& [name, value] : m_record)
        if (name == QLatin1String("mm"))
            value = m_monthCode;
    m_lines->setFocus();
}

void PfReturnsWindow::printForm(int form)
{
    if (!m_companyError.isEmpty()) {
        tell(m_companyError);
        return;
    }
    previewPayrollPrint(print::fillPfForm(print::PfForm(form), m_record), m_output);
}

void PfReturnsWindow::printStatement()
{
    const QString year = m_year->text(), month = m_month->currentText();
    const PayRecords rows = pfStatementRows(currentBooks(), year, month);
    if (rows.rows.empty()) {
        // No rows is told as such; a read that failed says why.
        tell(rows.error.isEmpty() || rows.error == QLatin1String(kNoStatement)
                 ? QString::fromLatin1(kNoStatement)
                 : QStringLiteral("ERROR :") + rows.error);
        return;
    }
    const print::PayrollPrint filled = print::fillPfStatement(
        rows, m_withEsi->isChecked(), settings().PAYROLL_HEADING1, month, year);
    previewPayrollPrint(filled, m_output);
}

}  // namespace lekha::ui
