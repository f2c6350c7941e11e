#include "ui/editions/payroll/bonus_window.h"

#include "engine/base/typed_number.h"
#include "engine/config/settings.h"
#include "engine/editions/payroll/pay_book.h"
#include "engine/editions/payroll/pay_prints.h"
#include "print/fills/payroll_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/editions/payroll/payroll_window_parts.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lekha::ui {

namespace {

constexpr const char* kWait = "CLICK OK AND WAIT FOR INSTRUCTIONS (calculating BONUS) ";

int typedYear(const QLineEdit* box)
{
    const double y = shell::leadingNumber(box->text());
    return y > 2000 && y < 1e6 ? int(y) : 0;
}

}  // namespace

BonusWindow::BonusWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMBONUS"));
    setWindowTitle(QStringLiteral("BONUS"));
    paintWindowColour(this, QColor(138, 255, 255));
    sizeFrame(this, pxSize(6500, 4000));

    auto* grid = new QGridLayout(this);
    m_year = new QLineEdit;
    m_year->setObjectName(QStringLiteral("TXTYR"));
    m_year->installEventFilter(this);
    auto* yearLabel = new QLabel(QStringLiteral("YEAR"));
    yearLabel->setBuddy(m_year);
    grid->addWidget(yearLabel, 0, 0);
    grid->addWidget(m_year, 0, 1);
    m_rate = new QLineEdit(QStringLiteral("8.33"));
    m_rate->setObjectName(QStringLiteral("txtb"));
    auto* rateLabel = new QLabel(QStringLiteral("Bonus  @"));
    rateLabel->setBuddy(m_rate);
    grid->addWidget(rateLabel, 1, 0);
    grid->addWidget(m_rate, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%")), 1, 2);

    auto* order = new QGroupBox;
    auto* orderRow = new QHBoxLayout(order);
    m_aprilToMarch = new QRadioButton(QStringLiteral("April---March"));
    m_aprilToMarch->setObjectName(QStringLiteral("Option1"));
    auto* marchToApril = new QRadioButton(QStringLiteral("March---April"));
    marchToApril->setObjectName(QStringLiteral("Option2"));
    orderRow->addWidget(m_aprilToMarch);
    orderRow->addWidget(marchToApril);
    m_aprilToMarch->setChecked(true);
    grid->addWidget(order, 2, 0, 1, 3);

    QPushButton* print = namedButton(nullptr, "Command1", "Print");
    QPushButton* exit = namedButton(nullptr, "Command2", "Exit");
    grid->addWidget(print, 3, 0);
    grid->addWidget(exit, 3, 1);
    m_done = new QLabel;
    m_done->setObjectName(QStringLiteral("lbld"));
    m_done->hide();
    grid->addWidget(m_done, 4, 0, 1, 3);

    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    connect(exit, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });
}

BonusWindow* BonusWindow::open()
{
    return Windows::showChild<BonusWindow>();
}

bool BonusWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_year && leftWithinWindow(event))
        yearLeft();
    return QWidget::eventFilter(watched, event);
}

void BonusWindow::yearLeft()
{
    const int year = typedYear(m_year);
    if (!year)
        return;
    tell(QString::fromLatin1(kWait));
    const db::Result<QString> calculated =
        payroll::calculateBonus(currentBooks(), year, m_aprilToMarch->isChecked(), m_rate->text());
    if (!calculated) {
        tell(calculated.error());
        return;
    }
    m_done->setText(*calculated);
    m_done->show();
}

void BonusWindow::print()
{
    const print::PayrollPrint filled = print::fillBonusStatement(
        payroll::bonusRows(currentBooks()), m_aprilToMarch->isChecked(),
        settings().PAYROLL_HEADING1, payroll::bonusTitle(int(shell::leadingNumber(m_year->text()))),
        payroll::bonusRateText(m_rate->text()));
    previewPayrollPrint(filled, m_output);
}

}  // namespace lekha::ui
