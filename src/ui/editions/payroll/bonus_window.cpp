/*
 * Asks for a year, a rate and a month order, has the payroll engine calculate the bonus when the
 * focus leaves the year box, and previews the statement on Print. The two steps meet only in the
 * current books: print() calculates nothing and takes its rows from there. yearLeft() therefore
 * has to run for the wanted year, rate and order before print().
 */
#include "ui/editions/payroll/bonus_window.h"
#include "engine/base/program_values.h"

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
#include "ui/kit/on_activation.h"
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
    // Returns 0 for "no year". Only numbers above 2000 and below 1000000 pass: 2024 gives 2024,
    // while 24 and 2000 give 0. The upper bound keeps the value within what an int can hold before
    // the cast.
    const double y = shell::leadingNumber(box->text());
    return y > 2000 && y < 1e6 ? int(y) : 0;
}

}  // namespace

BonusWindow::BonusWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMBONUS"));
    setWindowTitle(QStringLiteral("BONUS"));
    paintWindowColour(this, QColor(138, 255, 255));
    placeOnActivation(this, {.size = QSize(6500, 4000)});

    auto* grid = new QGridLayout(this);
    m_c.year = new QLineEdit;
    m_c.year->setObjectName(QStringLiteral("TXTYR"));
    m_c.year->installEventFilter(this);
    auto* yearLabel = new QLabel(QStringLiteral("YEAR"));
    yearLabel->setBuddy(m_c.year);
    grid->addWidget(yearLabel, 0, 0);
    grid->addWidget(m_c.year, 0, 1);
    m_c.rate = new QLineEdit(QStringLiteral("8.33"));
    m_c.rate->setObjectName(QStringLiteral("txtb"));
    auto* rateLabel = new QLabel(QStringLiteral("Bonus  @"));
    rateLabel->setBuddy(m_c.rate);
    grid->addWidget(rateLabel, 1, 0);
    grid->addWidget(m_c.rate, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%")), 1, 2);

    auto* order = new QGroupBox;
    auto* orderRow = new QHBoxLayout(order);
    m_c.aprilToMarch = new QRadioButton(QStringLiteral("April---March"));
    m_c.aprilToMarch->setObjectName(QStringLiteral("Option1"));
    m_c.marchToApril = new QRadioButton(QStringLiteral("March---April"));
    m_c.marchToApril->setObjectName(QStringLiteral("Option2"));
    orderRow->addWidget(m_c.aprilToMarch);
    orderRow->addWidget(m_c.marchToApril);
    // Radio buttons with the same parent exclude each other, so with one checked from the start,
    // reading aprilToMarch alone settles the order.
    m_c.aprilToMarch->setChecked(true);
    grid->addWidget(order, 2, 0, 1, 3);

    m_c.print = namedButton(nullptr, "Command1", "Print");
    m_c.exit = namedButton(nullptr, "Command2", "Exit");
    grid->addWidget(m_c.print, 3, 0);
    grid->addWidget(m_c.exit, 3, 1);
    m_c.done = new QLabel;
    m_c.done->setObjectName(QStringLiteral("lbld"));
    m_c.done->hide();
    grid->addWidget(m_c.done, 4, 0, 1, 3);

    connect(m_c.print, &QPushButton::clicked, this, [this] { print(); });
    connect(m_c.exit, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });
}

BonusWindow* BonusWindow::open()
{
    return Windows::showChild<BonusWindow>();
}

bool BonusWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed, so the box still does its own handling of the lost focus after
    // the calculation.
    if (watched == m_c.year && leftWithinWindow(event))
        yearLeft();
    return QWidget::eventFilter(watched, event);
}

void BonusWindow::yearLeft()
{
    const int year = typedYear(m_c.year);
    // An empty or half-typed year ends here without a message, so the user can pass through the
    // box freely.
    if (!year)
        return;
    // The notice has to come before the calculation, since it tells the user to wait for it.
    tell(QString::fromLatin1(kWait));
    const db::Result<QString> calculated = payroll::calculateBonus(
        currentBooks(), year, m_c.aprilToMarch->isChecked(), m_c.rate->text());
    if (!calculated) {
        tell(calculated.error());
        return;
    }
    // Reached only after a successful calculation, whose text the label shows; the constructor
    // keeps the label hidden until then.
    m_c.done->setText(*calculated);
    m_c.done->show();
}

void BonusWindow::print()
{
    // The order, the year in the title and the rate text are read from the controls at this
    // moment, not kept from the calculation.
    const print::PayrollPrint filled =
        print::fillBonusStatement(payroll::bonusRows(currentBooks()), m_c.aprilToMarch->isChecked(),
                                  settings().PAYROLL_HEADING1,
                                  payroll::bonusTitle(int(shell::leadingNumber(m_c.year->text()))),
                                  payroll::bonusRateText(m_c.rate->text()));
    previewPayrollPrint(filled, m_output);
}

}  // namespace lekha::ui
