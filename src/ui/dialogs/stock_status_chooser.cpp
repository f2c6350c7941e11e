/*
 * Offers four buttons, each tied to one stock scope, and passes the clicked button's scope to
 * StockReportOptionsWindow::open(). The window filters its own events so that an Escape press
 * closes it.
 */
#include "ui/dialogs/stock_status_chooser.h"

#include "ui/dialogs/chooser_buttons.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QPushButton>

namespace lekha::ui {

StockStatusChooser::StockStatusChooser(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMRPD"));
    setWindowTitle(QStringLiteral("STOCK STATUS"));
    paintChooser(this);
    using dialogs::StockScope;
    const struct {
        const char* name;
        const char* caption;
        StockScope scope;
        int left, top;
    } scopes[] = {
        // In tab order.
        {"Command1", "ALL ITEM", StockScope::AllItems, 480, 1080},
        {"Command2", "GROUP OF ITEM", StockScope::Group, 2520, 1080},
        {"Command3", "BRAND WISE", StockScope::Brand, 2520, 2160},
        {"Command4", "ONE ITEM", StockScope::Product, 480, 2160},
    };
    QWidget* previous = nullptr;
    // The buttons are stored in the order of the rows above, and controls() picks them by index,
    // so moving a row changes which button controls() calls allItems, group, brand or product.
    QPushButton** made = m_buttons;
    for (const auto& s : scopes) {
        QPushButton* b = *made++ =
            addChooserButton(this, s.name, s.caption, pxRect(s.left, s.top, 1935, 495));
        // The click handler runs long after `scopes` and `s` are gone, so it captures its own copy
        // of the scope.
        const StockScope scope = s.scope;
        connect(b, &QPushButton::clicked, this, [this, scope] { choose(scope); });
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
    installEventFilter(this);
    placeOnActivation(this, {.size = QSize(6000, 4000)});
}

StockStatusChooser* StockStatusChooser::open()
{
    return Windows::show<StockStatusChooser>();
}

void StockStatusChooser::choose(dialogs::StockScope scope)
{
    StockReportOptionsWindow::open(scope);
}

bool StockStatusChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (isEscapePress(event)) {
        close();
        // The press is consumed here; other events go on to the base class.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
