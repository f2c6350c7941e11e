#include "ui/shell/main_window.h"

#include "ui/kit/windows.h"

#include <QMdiArea>

namespace lekha::ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), m_frame(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FRMMM"));
    setWindowTitle(QStringLiteral("INVENTORY CONTROL SYSTEM "));
    m_frame->setObjectName(QStringLiteral("frame"));
    setCentralWidget(m_frame);
    Windows::setFrame(m_frame);
    resize(1024, 700);
}

}  // namespace lekha::ui
