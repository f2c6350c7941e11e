#include "ui/editions/payroll/esi_return_window.h"

#include "engine/db/payroll_file.h"
#include "engine/editions/payroll/pay_prints.h"
#include "print/fills/payroll_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/editions/payroll/payroll_window_parts.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/option_button.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lekha::ui {

using namespace payroll;

EsiReturnWindow::EsiReturnWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm6"));
    setWindowTitle(QStringLiteral("Form3"));
    paintWindowColour(this, QColor(138, 255, 255));
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const char* heading : {"FORM 6", "Employes State Insurance Corporation",
                                "RETURN OF CONTRIBUTIONS   (Regulationg -26)"})
        grid->addWidget(new QLabel(QString::fromLatin1(heading)), row++, 1, 1, 3);
    auto labelled = [&](const char* name, const char* caption, int r, int c) {
        QLineEdit* box = edit(name, this);
        auto* label = new QLabel(QString::fromLatin1(caption));
        label->setBuddy(box);
        grid->addWidget(label, r, c);
        grid->addWidget(box, r, c + 1);
        return box;
    };
    m_employer = labelled(
        "TXT_EN", "Particulars of the Principal Employers:                   Name", row++, 0);
    m_designation = labelled("TXTEN_DESIG", "Designation", row++, 0);
    m_address = labelled("TXTEN_ADD", "Residential Address", row++, 0);
    m_aprilHalf = new OptionButton(QStringLiteral("April to September"));
    m_aprilHalf->setObjectName(QStringLiteral("Option1"));
    auto* octoberHalf = new OptionButton(QStringLiteral("October to March"));
    octoberHalf->setObjectName(QStringLiteral("Option2"));
    grid->addWidget(m_aprilHalf, row, 1);
    grid->addWidget(octoberHalf, row + 1, 1);
    m_year = labelled("TXTYR", "Year", row, 2);
    m_year->installEventFilter(this);
    row += 2;
    m_from = labelled("TXTFR", "From", row, 0);
    m_to = labelled("TXTTO", "to", row++, 2);
    grid->addWidget(new QLabel(QStringLiteral("Paid as under")), row++, 1);
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "CHDT" + QByteArray::number(i + 1);
        const QByteArray caption =
            QByteArray::number(i + 1) + (i == 5 ? ". Challan dated" : ".  Challan dated");
        m_dates[i] = labelled(name.constData(), caption.constData(), row + i / 2, (i % 2) * 2);
    }
    row += 3;
    m_done = new QLabel(QStringLiteral("Label17"));
    m_done->setObjectName(QStringLiteral("calco"));
    m_done->hide();
    grid->addWidget(m_done, row++, 1, 1, 3);
    QPushButton* front = namedButton(nullptr, "CMdpf", "PRINT(Front Page)");
    QPushButton* details = namedButton(nullptr, "cmdpd", "PRINT(Details)");
    QPushButton* exit = namedButton(nullptr, "CMDEXIT", "EXIT");
    grid->addWidget(front, row, 1);
    grid->addWidget(details, row, 2);
    grid->addWidget(exit, row, 3);
    connect(front, &QPushButton::clicked, this, [this] { printFront(); });
    connect(details, &QPushButton::clicked, this, [this] { printDetails(); });
    connect(exit, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });
    // The year comes after the challan dates: leaving it builds the front page from them.
    tabInOrder(this, {"TXT_EN", "TXTEN_DESIG", "TXTEN_ADD", "TXTFR", "TXTTO", "CHDT1", "CHDT3",
                      "CHDT5", "CHDT2", "CHDT4", "CHDT6", "Option1", "Option2", "CMdpf", "CMDEXIT",
                      "TXTYR", "cmdpd"});

    if (const auto company = db::payrollCompany(&m_companyError)) {
        m_factory = company->name;
        m_esiCode = company->esiCode;
    }
    m_employer->setFocus();
}

EsiReturnWindow* EsiReturnWindow::open()
{
    return Windows::showChild<EsiReturnWindow>();
}

QLineEdit* EsiReturnWindow::edit(const char* name, QWidget*)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

bool EsiReturnWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_year && leftWithinWindow(event))
        yearLeft();
    return QWidget::eventFilter(watched, event);
}

void EsiReturnWindow::yearLeft()
{
    if (!esiYearAccepted(m_year->text())) {
        tell(QString::fromLatin1(kEsiYearRefused));
        m_year->setFocus();
        return;
    }
    const bool aprilHalf = m_aprilHalf->isChecked();
    const EsiHalfYear half = esiHalfYear(m_year->text(), aprilHalf);
    m_from->setText(half.from);
    m_to->setText(half.to);
    tell(QString::fromLatin1(kEsiWait));
    std::vector<EsiLine> lines;
    if (const db::Result<void> rebuilt =
            rebuildEsiRegister(currentBooks(), m_year->text(), aprilHalf, &lines);
        !rebuilt) {
        tell(QStringLiteral("ERROR :") + rebuilt.error());
        return;
    }
    m_calculated = true;
    m_front.clear();
    if (lines.empty())
        return;
    EsiFrontInput input{
        m_esiCode,         m_factory,      m_employer->text(), m_designation->text(),
        m_address->text(), m_from->text(), m_to->text(),       {}};
    for (int i = 0; i < 6; ++i)
        input.dates[i] = m_dates[i]->text();
    m_front = esiFrontPage(lines, input);
    m_done->setText(QString::fromLatin1(kEsiDone));
    m_done->show();
}

void EsiReturnWindow::printFront()
{
    if (!m_companyError.isEmpty()) {
        tell(m_companyError);
        return;
    }
    previewPayrollPrint(print::fillEsiFrontPage(m_front), m_output);
}

void EsiReturnWindow::printDetails()
{
    if (!m_calculated) {
        tell(QString::fromLatin1(kEsiNoRegister));
        return;
    }
    previewPayrollPrint(print::fillEsiDetails(esiRegisterRows(currentBooks())), m_output);
}

}  // namespace lekha::ui
