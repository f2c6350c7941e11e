#include "ui/dialogs/single_date_dialog.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/period_date_check.h"
#include "ui/kit/twips.h"
#include "ui/kit/typed_date_overlay.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace lekha::ui {

namespace {

// The one dialog open; none once it has closed.
SingleDateDialog* openDialog = nullptr;

}  // namespace

SingleDateDialog::SingleDateDialog(QWidget* parent)
    : QWidget(parent), m_date(new DateBox(this)), m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("FRMDTS"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(128, 128, 255));
    setPalette(p);

    auto* label = new QLabel(QStringLiteral("AT THE END OF"), this);
    label->setObjectName(QStringLiteral("Label5"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(pxRect(240, 720, 1575, 255));
    label->setBuddy(m_date);
    m_date->setObjectName(QStringLiteral("txtdt1"));
    m_date->setGeometry(pxRect(1920, 600, 1575, 405));
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(pxRect(2280, 1440, 1095, 375));
    m_ok->setAutoDefault(true);
    // The typed-date overlay is there but never shown: the date goes straight into the box.
    auto* overlay = new QLineEdit(this);
    overlay->setObjectName(QStringLiteral("TXTRDTW"));
    overlay->setGeometry(pxRect(240, 2280, 1215, 375));
    overlay->hide();
    new TypedDateOverlay(overlay, m_date);

    setTabOrder(m_ok, m_date);
    FocusPaint::install(m_date);
    PeriodDateCheck::install(m_date, m_ok);

    m_date->clearDate();
    m_date->setDateText(years::shortDateText(QDate::currentDate()));
    openDialog = this;
    connect(m_ok, &QPushButton::clicked, this, &SingleDateDialog::openDayBook);
    m_ok->setFocus();  // the dialog opens on OK
    sizeInside(this, pxSize(4560, 3030));
    placeOnActivation(this, {.at = QPoint(1, 1)});
}

SingleDateDialog::~SingleDateDialog()
{
    if (openDialog == this)
        openDialog = nullptr;
}

SingleDateDialog* SingleDateDialog::open()
{
    return Windows::show<SingleDateDialog>();
}

std::optional<QString> SingleDateDialog::openEndOfDay()
{
    if (!openDialog)
        return std::nullopt;
    return openDialog->m_date->dateText();
}

void SingleDateDialog::openDayBook()
{
    // The date goes as it stands: a date never confirmed with Enter is not checked here.
    WindowOpeners::openOrSay(QStringLiteral("FRMDB"));
}

bool SingleDateDialog::event(QEvent* event)
{
    if (event->type() == QEvent::Close && openDialog == this)
        openDialog = nullptr;  // a closed dialog's date is today's again
    return QWidget::event(event);
}

}  // namespace lekha::ui
