#include "ui/dialogs/stock_kind_chooser.h"

#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/shell/window_openers.h"

#include <QKeyEvent>
#include <QPushButton>

namespace lekha::ui {

namespace {

const QColor kChooserColour(200, 200, 255);

void colour(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kChooserColour);
    w->setPalette(p);
}

QPushButton* addButton(QWidget* parent, const char* name, const char* caption, const QRect& place)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(true);
    button->installEventFilter(parent);
    return button;
}

bool isEscape(const QEvent* event)
{
    return event->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

}  // namespace

StockKindChooser::StockKindChooser(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMCNBT"));
    colour(this);
    QPushButton* stock = addButton(this, "Command1", "STOCK", pxRect(360, 600, 1935, 495));
    QPushButton* serial =
        addButton(this, "Command2", "SERIAL WISE DETAIL", pxRect(2520, 600, 2175, 495));
    connect(stock, &QPushButton::clicked, this,
            [] { WindowOpeners::open(QStringLiteral("FRMSTOCK")); });
    connect(serial, &QPushButton::clicked, this,
            [] { WindowOpeners::open(QStringLiteral("FRMSTOCK_SL")); });
    installEventFilter(this);
    resize(pxSize(5000, 2000));
}

StockKindChooser* StockKindChooser::open()
{
    return Windows::show<StockKindChooser>();
}

bool StockKindChooser::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        resize(pxSize(5000, 2000));
    return QWidget::event(event);
}

bool StockKindChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (isEscape(event)) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
