#include "ui/sms/sms_window.h"

#include "engine/books/party_list.h"
#include "engine/db/database.h"
#include "exchange/sms/sms_run.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"
#include "ui/sms/message_panel.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace lekha::ui {

SmsWindow::SmsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMSMS"));
    setWindowTitle(QStringLiteral("SEND SMS"));
    m_panel = new MessagePanel(QStringLiteral("Dear Customer, "), this);
    m_panel->placeControls();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
    paintWindowColour(this, QColor(128, 128, 255));
    sizeFrame(this, pxSize(20500, 9000));

    QSqlDatabase db = ui::currentBooks().db();
    // Accounts that cannot be read are told, and none is offered: never a file without any.
    m_recipients = valueOrTold(books::partiesWithMobile(ui::currentBooks()),
                               books::kAccountsUnreadable, std::vector<books::PartyContact>{});
    for (const books::PartyContact& p : m_recipients)
        m_panel->recipients()->addItem(p.name + QStringLiteral("  ") + p.mobile);
    connect(m_panel, &MessagePanel::sendClicked, this, &SmsWindow::send);
    m_panel->message()->setFocus(Qt::OtherFocusReason);
}

SmsWindow* SmsWindow::open()
{
    return Windows::show<SmsWindow>();
}

void SmsWindow::send()
{
    std::vector<exchange::PartyMessage> chosen;
    for (int row : m_panel->chosenRows())
        chosen.push_back({m_recipients[size_t(row)].name, m_recipients[size_t(row)].mobile, {}});
    // Each entry's number is its last ten characters, whatever they are: a stored leading 0 or
    // country code drops out, and a short number is sent as it stands.
    exchange::sendToAll(
        shellSmsGateway(), chosen, m_panel->message()->text(), this,
        [](const exchange::RunResult& r) {
            if (!r.message.isEmpty())
                tell(r.message);
        },
        exchange::NumberForm::LastTen);
}

void SmsWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        placeFrame(this, pxRect(200, 100, 20500, 9000));
}

}  // namespace lekha::ui
