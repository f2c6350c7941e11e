#pragma once

#include <QWidget>

class QLabel;

namespace lekha::ui {

// The desktop: the company's name, address and working year over the shop's background
// picture, a child of the main frame.
class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesktopWindow(QWidget* parent = nullptr);

    // Shows it in the frame, sized like the main window, or brings the open one forward.
    static DesktopWindow* open();

    // Puts the working company and year on the labels again (after a year or company change).
    void showCompany();

    // Sized like the main window, by the screen row.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();

    QLabel* m_picture;
    QLabel* m_company;
    QLabel* m_system;
    QLabel* m_address;
    QLabel* m_licence;
    QLabel* m_year;
};

}  // namespace lekha::ui
