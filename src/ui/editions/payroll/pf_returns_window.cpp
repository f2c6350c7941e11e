/*
 * Turns a year and month into that month's PF statement lines, their totals and the account
 * amounts, and prints the statement and three forms. The constructor builds the controls; picking
 * a month runs chooseMonth, which loads the month from the books and hands it to showMonth if it
 * has rows. showMonth fills the grids and boxes and builds m_record. printForm prints from
 * m_record, so it depends on a month having been shown, while printStatement reads the books again
 * for the year and month standing in the boxes.
 */
#include "ui/editions/payroll/pf_returns_window.h"
#include "engine/base/program_values.h"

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

#include <tuple>

namespace lekha::ui {

using namespace payroll;

namespace {

using C = PfReturnsWindow::Controls;

// The amount boxes in their order on the window, each with the label beside it.
const struct {
    const char* box;
    // Also the label's key in m_captions, where letter case counts: "lBLEAD" and "LBLEAD" would be
    // different keys.
    const char* label;
    // Where in Controls the new box is stored. The member pointer lets one loop fill all these
    // fields, so a new row here needs its field in Controls too.
    QLineEdit* C::*boxIn;
    QLabel* C::*labelIn;
} kAmountBoxes[] = {{"txtadm", "labelad", &C::admin, &C::adminCaption},
                    {"txtins", "LBLINS", &C::insurance, &C::insuranceCaption},
                    {"txteadm", "lBLEAD", &C::extraAdmin, &C::extraAdminCaption},
                    {"txtac1", "lbac1", &C::ac1, &C::ac1Caption},
                    {"Txtac10", "Lbac10", &C::ac10, &C::ac10Caption},
                    {"txtac2", "lbac2", &C::ac2, &C::ac2Caption},
                    {"txtac21", "Lbac21", &C::ac21, &C::ac21Caption},
                    {"txtac22", "Lbac22", &C::ac22, &C::ac22Caption},
                    {"txtgd", "lblgd", &C::grandTotal, &C::grandTotalCaption}};
// The labels that say what an account box holds, beside its name.
const std::pair<const char*, QLabel * C::*> kWorkingLabels[] = {
    {"Lbec", &C::employers},    {"Lbes", &C::employees},      {"Lbac10n", &C::ac10Working},
    {"Lbac2n", &C::ac2Working}, {"Lbac21n", &C::ac21Working}, {"Lbac22n", &C::ac22Working}};

// An absent figure gives an empty cell; a stored 0 is a figure and goes through plainText.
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
    m_c.year = top.year;
    m_c.month = top.month;

    m_c.lines = new QTableWidget(0, 11);
    m_c.lines->setObjectName(QStringLiteral("DataGrid1"));
    m_c.lines->setHorizontalHeaderLabels({"emp_code", "emp_name", "account_number", "total", "penf",
                                          "epf_employe", "epf_amt", "fpf_amt", "epf_employer",
                                          "ins_amt", "total_total"});
    m_c.totals = new QTableWidget(0, 11);
    m_c.totals->setObjectName(QStringLiteral("DataGrid2"));
    m_c.totals->setHorizontalHeaderLabels({"Grand  ", " total of ", QString(14, u' '), "total",
                                           "penf_total", "epf_totye", "epf_total", "fpf_total",
                                           "pf_total", "ins_total", "total_total"});
    m_c.totals->setMaximumHeight(70);
    for (QTableWidget* grid : {m_c.lines, m_c.totals}) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setEnabled(false);
        grid->hide();
        layout->addWidget(grid);
    }

    auto* bottom = new QHBoxLayout;
    auto* amounts = new QGridLayout;
    // Counts on through both loops: the amount boxes take rows 0 to 8 and the working labels rows
    // 9 to 14.
    int row = 0;
    for (const auto& a : kAmountBoxes) {
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(a.label));
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(a.box));
        label->setBuddy(edit);
        amounts->addWidget(label, row, 0);
        amounts->addWidget(edit, row, 1);
        m_c.*a.boxIn = edit;
        m_c.*a.labelIn = label;
        m_captions[QString::fromLatin1(a.label)] = label;
        ++row;
    }
    for (const auto& [name, in] : kWorkingLabels) {
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(name));
        amounts->addWidget(label, row++, 0, 1, 2);
        m_c.*in = label;
        m_captions[QString::fromLatin1(name)] = label;
    }
    bottom->addLayout(amounts);

    auto* side = new QVBoxLayout;
    m_c.statutory = new QLineEdit(QStringLiteral("12 %"));
    m_c.statutory->setObjectName(QStringLiteral("txtstatu"));
    auto* statutoryLabel = new QLabel(QStringLiteral("Statutory rate of contribution"));
    statutoryLabel->setObjectName(QStringLiteral("Label3"));
    statutoryLabel->setBuddy(m_c.statutory);
    side->addWidget(statutoryLabel);
    side->addWidget(m_c.statutory);
    m_c.statement = namedButton(nullptr, "Command1", "PRINT");
    m_c.withEsi = new QCheckBox(QStringLiteral("WITH  ESI"));
    m_c.withEsi->setObjectName(QStringLiteral("Checkesi"));
    side->addWidget(m_c.statement);
    side->addWidget(m_c.withEsi);
    connect(m_c.statement, &QPushButton::clicked, this, [this] { printStatement(); });
    // The place in this array is the form's number: printForm casts it to print::PfForm, so the
    // order here must stay that of the enum.
    const std::tuple<const char*, const char*, QPushButton * C::*> forms[] = {
        {"Command2", "PF CHALLAN", &C::pfChallan},
        {"Command3", "ESI CHALLAN", &C::esiChallan},
        {"Command4", "FORM 12-A", &C::form12a}};
    for (int f = 0; f < 3; ++f) {
        const auto& [name, caption, in] = forms[f];
        QPushButton* b = namedButton(nullptr, name, caption);
        connect(b, &QPushButton::clicked, this, [this, f] { printForm(f); });
        side->addWidget(b);
        m_c.*in = b;
    }
    m_c.exit = namedButton(nullptr, "CMDEXIT", "EXIT");
    side->addWidget(m_c.exit);
    side->addStretch();
    bottom->addLayout(side);
    layout->addLayout(bottom);

    connect(m_c.exit, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });

    // Comes after the layouts are attached, since only then are the controls children of this
    // window that can be looked up by name.
    tabInOrder(this,
               {"TXTYR",    "MCOMBO",   "DataGrid2", "DataGrid1", "txtadm",   "txtins",  "txteadm",
                "txtac1",   "Txtac10",  "txtac2",    "txtac21",   "txtac22",  "txtgd",   "CMDEXIT",
                "Command1", "Checkesi", "Command2",  "Command3",  "Command4", "txtstatu"});

    // A company file that cannot be read does not stop the window: the reason is kept in
    // m_companyError, and printForm tells it instead of printing.
    if (const auto company = db::payrollCompany(&m_companyError))
        m_company = {company->name, company->code, company->groupCode, company->esiCode};
    m_c.year->setFocus();
}

PfReturnsWindow* PfReturnsWindow::open()
{
    return Windows::showChild<PfReturnsWindow>();
}

// Runs yearLeft when leftWithinWindow accepts an event of the year box, then passes the event on,
// so the box still handles its own focus change.
bool PfReturnsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_c.year && leftWithinWindow(event))
        yearLeft();
    return QWidget::eventFilter(watched, event);
}

// An accepted year sends the focus on to the month list; other text is replaced by "0" and the
// focus is left where it went.
void PfReturnsWindow::yearLeft()
{
    if (pfYearAccepted(m_c.year->text()))
        m_c.month->setFocus();
    else
        m_c.year->setText(QStringLiteral("0"));
}

// Reads the picked month afresh and shows it. The grids are emptied before the read, so a failed
// or empty one leaves no earlier month's lines on the screen.
void PfReturnsWindow::chooseMonth()
{
    // A year that is none reads no month: the box says "0" and no saved row has that year.
    if (!pfYearAccepted(m_c.year->text()))
        m_c.year->setText(QStringLiteral("0"));
    // A text that is no month's exact name leaves the digits of the month named before.
    if (const auto code = pfMonthCode(m_c.month->currentText()))
        m_monthCode = *code;
    for (QTableWidget* grid : {m_c.lines, m_c.totals}) {
        grid->setRowCount(0);
        grid->setEnabled(false);
        grid->hide();
    }
    const PfMonth month = loadPfMonth(currentBooks(), m_c.year->text(), m_c.month->currentText());
    // No rows stands for both a month without a statement and a failed read; the error text tells
    // them apart, and only a failure gets the "ERROR :" prefix.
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

    m_c.lines->setRowCount(int(month.rows.size()));
    for (int r = 0; r < int(month.rows.size()); ++r) {
        const PfRow& p = month.rows[r];
        // The order must match the headings of DataGrid1, as cells are placed by index and the
        // loop counts to 11.
        const QString cells[] = {QString::number(p.code),
                                 p.name,
                                 p.account,
                                 cell(p.total),
                                 cell(p.penf),
                                 cell(p.epfEmploye),
                                 cell(p.epfAmt),
                                 cell(p.fpfAmt),
                                 cell(p.epfEmployer),
                                 cell(p.insAmt),
                                 cell(p.grandTotal)};
        for (int c = 0; c < 11; ++c)
            m_c.lines->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_c.totals->setRowCount(1);
    // Code, name and account number have no sum, so the first three stay blank; the rest stand in
    // the same columns as in the lines grid.
    const QString sums[] = {{},
                            {},
                            {},
                            cell(totals.wages),
                            cell(totals.penf),
                            cell(totals.epfEmploye),
                            cell(totals.epfTotal),
                            cell(totals.fpfAmt),
                            cell(totals.epfEmployer),
                            cell(totals.insTotal),
                            cell(totals.grand)};
    for (int c = 0; c < 11; ++c)
        m_c.totals->setItem(0, c, new QTableWidgetItem(sums[c]));
    for (QTableWidget* grid : {m_c.lines, m_c.totals}) {
        grid->setEnabled(true);
        grid->show();
    }

    // Three amounts are shown twice: admc in txtadm and txtac2, insurance in txtins and txtac21,
    // eadmc in txteadm and txtac22.
    const std::pair<QLineEdit*, double> amounts[] = {
        {m_c.admin, accounts.admc},       {m_c.insurance, accounts.insurance},
        {m_c.extraAdmin, accounts.eadmc}, {m_c.ac1, accounts.ac1},
        {m_c.ac2, accounts.admc},         {m_c.ac21, accounts.insurance},
        {m_c.ac22, accounts.eadmc},       {m_c.ac10, accounts.pension},
        {m_c.grandTotal, accounts.grand}};
    for (const auto& [box, amount] : amounts)
        box->setText(money::plainText(amount));
    // at() throws on a name the constructor did not register, so a caption added to pfCaptions
    // needs its label made there first.
    for (const auto& [label, caption] : pfCaptions(totals, month.rates))
        m_captions.at(label)->setText(caption);
    // A snapshot taken now. The forms print from it, so a statutory rate or year typed later
    // reaches them only once a month is chosen again.
    m_record = pfReturnRecord(m_c.year->text(), m_c.month->currentText(), m_c.statutory->text(),
                              m_company, totals, accounts, month.rates);
    // The month digits come from m_monthCode, which chooseMonth keeps, and replace whatever
    // pfReturnRecord put under "mm".
    for (auto& [name, value] : m_record)
        if (name == QLatin1String("mm"))
            value = m_monthCode;
    m_c.lines->setFocus();
}

// The form number is the button's place in the constructor's list. Before a month has been shown,
// m_record is still the empty record and the form is filled from that.
void PfReturnsWindow::printForm(int form)
{
    if (!m_companyError.isEmpty()) {
        tell(m_companyError);
        return;
    }
    previewPayrollPrint(print::fillPfForm(print::PfForm(form), m_record), m_output);
}

// Needs no month to be shown: it reads the rows itself by the year and month now in the boxes, and
// looks at the ESI tick only when printing.
void PfReturnsWindow::printStatement()
{
    const QString year = m_c.year->text(), month = m_c.month->currentText();
    const PayRecords rows = pfStatementRows(currentBooks(), year, month);
    if (rows.rows.empty()) {
        // No rows is told as such; a read that failed says why.
        tell(rows.error.isEmpty() || rows.error == QLatin1String(kNoStatement)
                 ? QString::fromLatin1(kNoStatement)
                 : QStringLiteral("ERROR :") + rows.error);
        return;
    }
    const print::PayrollPrint filled = print::fillPfStatement(
        rows, m_c.withEsi->isChecked(), settings().PAYROLL_HEADING1, month, year);
    previewPayrollPrint(filled, m_output);
}

}  // namespace lekha::ui
