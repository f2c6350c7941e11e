#pragma once

#include <QMainWindow>

class QMdiArea;

namespace lekha::ui {

// The program's frame: a multiple-document area for the desktop and the few child windows;
// every other window is a top-level window beside it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea* frame() const { return m_frame; }

private:
    QMdiArea* m_frame;
};

}  // namespace lekha::ui
