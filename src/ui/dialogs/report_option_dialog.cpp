/*
 * Asks for a start and an end date and makes them the period of the report window it then opens.
 * The caller stored by open(caller) decides which window that is. Enter walks from the start box
 * to the end box to OK through eventFilter, which checks one date at a time; ok() then judges the
 * pair before it commits the period and opens the target.
 */
#include "ui/dialogs/report_option_dialog.h"
#include "engine/base/program_values.h"

#include "engine/base/typed_date.h"
#include "engine/config/settings.h"
#include "engine/dialogs/report_period.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/period_choice.h"
#include "ui/kit/period_date_check.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace lekha::ui {

namespace {

const QColor kDialogColour(128, 128, 255);

}  // namespace

ReportOptionDialog::ReportOptionDialog(QWidget* parent)
    : QWidget(parent),
      m_start(new DateBox(this)),
      m_end(new DateBox(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("FRMLIST"));
    setWindowTitle(QStringLiteral("REPORT OPTION"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kDialogColour);
    setPalette(p);
    // Each label sits 120 twips below the top of its box (840 against 720, 1680 against 1560), so
    // that its shorter text lines up with the middle of the box. Move a label and its box
    // together.
    auto label = [this](const char* name, const char* text, QWidget* buddy, int top) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
        l->setGeometry(pxRect(240, top, 1575, 255));
    };
    label("Label5", "STARTING DATE", m_start, 840);
    m_start->setObjectName(QStringLiteral("txtdt1"));
    m_start->setGeometry(pxRect(2040, 720, 1575, 405));
    label("Label1", "ENDING DATE", m_end, 1680);
    m_end->setObjectName(QStringLiteral("TXTDT2"));
    m_end->setGeometry(pxRect(2040, 1560, 1575, 405));
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(pxRect(1920, 2400, 1095, 375));
    m_ok->setAutoDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &ReportOptionDialog::ok);
    setTabOrder(m_start, m_end);
    setTabOrder(m_end, m_ok);
    FocusPaint::install({m_start, m_end});
    for (QWidget* w : {static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_end),
                       static_cast<QWidget*>(m_ok)})
        w->installEventFilter(this);

    // Needs both date boxes to exist already. The period offered at first is worked out from the
    // current books, the settings and today's date.
    m_period = PeriodChoice::install(
        this, m_start, m_end,
        dialogs::defaultReportPeriod(currentBooks(), settings(), QDate::currentDate()));
    m_start->setFocus();
    placeOnActivation(this, {.at = QPoint(100, 600), .size = QSize(4000, 4000)});
}

ReportOptionDialog* ReportOptionDialog::open(dialogs::ReportCaller caller)
{
    ReportOptionDialog* d = open();
    // Set after the window is shown, so a dialog that was already open also switches to the new
    // caller and its next OK opens that caller's window.
    d->m_caller = caller;
    return d;
}

ReportOptionDialog* ReportOptionDialog::open()
{
    return Windows::show<ReportOptionDialog>();
}

void ReportOptionDialog::ok()
{
    // The check comes before choose(), so a refused pair is neither taken as the period nor
    // followed by a window.
    if (periodRefused(m_start, m_end, QStringLiteral("ENDING DATE  IS EMPTY")))
        return;
    m_period->choose();
    Opening opening;
    opening.report = m_caller;
    // The caller may be unset here, when the dialog was first opened through open() without one;
    // the optional is passed on as it is.
    WindowOpeners::openOrSay(dialogs::reportOptionTarget(m_caller), opening);
}

bool ReportOptionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Only the date boxes are handled here; Enter on OK falls through to the button itself. A date
    // that can't be read keeps the focus in its box, while a readable one moves it on, from start
    // to end or from end to OK.
    if (isEnterKey(key) && (watched == m_start || watched == m_end)) {
        auto* box = static_cast<DateBox*>(watched);
        if (!years::readDate(box->dateText())) {
            tell(QString::fromLatin1(years::kDateNotValid));
            box->setFocus();
        } else {
            (watched == m_start ? static_cast<QWidget*>(m_end) : m_ok)->setFocus();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
