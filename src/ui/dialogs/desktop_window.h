#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;

namespace lekha::ui {

// The desktop: the company's name, address and working year over the shop's background
// picture, a child of the main frame, with buttons for the most used windows.
class DesktopWindow : public QWidget {
    Q_OBJECT
public:
    explicit DesktopWindow(QWidget* parent = nullptr);

    // Shows it at the frame's corner, as wide as the main window, or brings the open one forward.
    static DesktopWindow* open();

    // The labels; the buttons go by their names (press()).
    struct Controls {
        QLabel& picture;  // img1
        QLabel& company;  // Label1
        QLabel& system;   // Label2
        QLabel& address;  // LABEL3
        QLabel& licence;  // LBL_LADN_LBLNO
        QLabel& year;     // LBLFY
    };
    Controls controls() const
    {
        return {*m_picture, *m_company, *m_system, *m_address, *m_licence, *m_year};
    }

    // Puts the working company and year on the labels again (after a year or company change).
    void showCompany();
    // The working company on the labels, and the year as the year window names it where
    // `setYear`, else the year label as it stands.
    void showChosenYear(const QString& yearLabel, bool setYear);

    // As wide as the main window, by the screen row; high enough for its lines and buttons.
    QSize sizeHint() const override;

    // A button's click: its gate, then its window with what the button hands it.
    void press(const QString& button);

    // A button is enabled once its window can be opened.
    void enableButtons();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void quit();

    QLabel* m_picture;
    QLabel* m_company;
    QLabel* m_system;
    QLabel* m_address;
    QLabel* m_licence;
    QLabel* m_year;
    std::vector<QPushButton*> m_buttons;
};

}  // namespace lekha::ui
