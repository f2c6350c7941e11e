/*
 * Offers two buttons, one for each stock window, and opens the chosen one by its window name; the
 * click handlers leave the chooser open, and Escape closes it.
 */
#include "ui/dialogs/stock_kind_chooser.h"

#include "ui/dialogs/chooser_buttons.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QPushButton>

namespace lekha::ui {

StockKindChooser::StockKindChooser(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMCNBT"));
    paintChooser(this);
    m_stock = addChooserButton(this, "Command1", "STOCK", pxRect(360, 600, 1935, 495));
    m_serial =
        addChooserButton(this, "Command2", "SERIAL WISE DETAIL", pxRect(2520, 600, 2175, 495));
    connect(m_stock, &QPushButton::clicked, this,
            [] { WindowOpeners::openOrSay(QStringLiteral("FRMSTOCK")); });
    connect(m_serial, &QPushButton::clicked, this,
            [] { WindowOpeners::openOrSay(QStringLiteral("FRMSTOCK_SL")); });
    // Watching the window itself is enough for Escape: Qt passes a key press that a focused button
    // ignores up to its parent, so it arrives here.
    installEventFilter(this);
    placeOnActivation(this, {.size = QSize(5000, 2000)});
}

StockKindChooser* StockKindChooser::open()
{
    return Windows::show<StockKindChooser>();
}

bool StockKindChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (isEscapePress(event)) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
