#pragma once

#include <QWidget>

namespace lekha::ui {

// The credits window, a child of the main frame.
class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Shows it maximized inside the frame, or brings the open one forward.
    static AboutBox* open();
};

}  // namespace lekha::ui
