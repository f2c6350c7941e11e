/*
 * Builds a small form of two date boxes and a button, and turns a click on the button into a
 * report window. The boxes and the button are chained in one order for tabbing and for the date
 * check. The report that a click opens depends on the caller last given to open(caller), which is
 * kept until another call replaces it.
 */
#include "ui/dialogs/date_range_dialog.h"
#include "engine/base/program_values.h"

#include "engine/config/settings.h"
#include "engine/dialogs/report_period.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/period_choice.h"
#include "ui/kit/period_date_check.h"
#include "ui/kit/twips.h"
#include "ui/kit/typed_date_overlay.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace lekha::ui {

namespace {

const QColor kDialogColour(128, 128, 255);

QLabel* boldLabel(QWidget* parent, const char* name, const char* text, const QRect& place)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

}  // namespace

DateRangeDialog::DateRangeDialog(QWidget* parent)
    : QWidget(parent),
      m_start(new DateBox(this)),
      m_end(new DateBox(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("FRMDT"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kDialogColour);
    setPalette(p);

    boldLabel(this, "Label2", "STARTING DATE", pxRect(480, 480, 1575, 255))->setBuddy(m_start);
    m_start->setObjectName(QStringLiteral("txtdt1"));
    m_start->setGeometry(pxRect(2400, 360, 1575, 405));
    boldLabel(this, "Label1", "ENDING DATE", pxRect(480, 1440, 1575, 255))->setBuddy(m_end);
    m_end->setObjectName(QStringLiteral("TXTDT2"));
    m_end->setGeometry(pxRect(2400, 1320, 1575, 405));
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(pxRect(2640, 2160, 1095, 375));
    m_ok->setAutoDefault(true);
    // The typed-date overlay is there but never shown: dates go straight into the boxes.
    auto* overlay = new QLineEdit(this);
    overlay->setObjectName(QStringLiteral("TXTRDTW"));
    overlay->setGeometry(pxRect(240, 2640, 1215, 375));
    overlay->hide();
    new TypedDateOverlay(overlay, m_start);

    setTabOrder(m_start, m_end);
    setTabOrder(m_end, m_ok);
    FocusPaint::install({m_start, m_end});
    PeriodDateCheck::install(m_start, m_end);
    PeriodDateCheck::install(m_end, m_ok);
    // Key presses go to the child that has the focus, so the filter sits on all three rather than
    // on the dialog alone.
    for (QWidget* w : {static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_end),
                       static_cast<QWidget*>(m_ok)})
        w->installEventFilter(this);

    // The default period is worked out only while the dialog is being built; bringing an open one
    // forward does not run this again.
    m_period = PeriodChoice::install(
        this, m_start, m_end,
        dialogs::defaultReportPeriod(currentBooks(), settings(), QDate::currentDate()));
    connect(m_ok, &QPushButton::clicked, this, &DateRangeDialog::openReport);
    m_start->setFocus();
    sizeInside(this, pxSize(4560, 3030));
    placeOnActivation(this, {.at = QPoint(600, 600)});
}

DateRangeDialog* DateRangeDialog::open(dialogs::ReportCaller caller)
{
    // The dialog is shown first and told its caller afterwards. When it was already open, the new
    // caller replaces the old one, and the next click on OK follows it.
    DateRangeDialog* d = open();
    d->m_caller = caller;
    return d;
}

DateRangeDialog* DateRangeDialog::open()
{
    return Windows::show<DateRangeDialog>();
}

void DateRangeDialog::openReport()
{
    const QString report = dialogs::dateRangeReport(m_caller);
    // An empty name ends the click here, before the period is chosen or a window is opened.
    if (report.isEmpty())
        return;
    // The period is chosen before the opener is called, so that a report reading it while being
    // built finds the choice made.
    m_period->choose();
    Opening opening;
    opening.report = m_caller;
    WindowOpeners::openOrSay(report, opening);
}

bool DateRangeDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        // Esc is used up here, so the box or button that had the focus does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
