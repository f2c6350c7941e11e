#pragma once

#include <QHash>
#include <QMainWindow>
#include <QString>

class QAction;
class QMdiArea;

namespace lekha::ui {

class DesktopWindow;

// The program's frame: a multiple-document area for the desktop and the few child windows;
// every other window is a top-level window beside it. Constructing it runs the start-up: it
// reads the working year, the company and the settings into the session and the settings,
// builds the menu, sizes itself from the screen row and opens the desktop.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QMdiArea* frame() const { return m_frame; }
    // The menu item of that name (submenus by their title's name); null for an unknown name.
    QAction* menuAction(const QString& name) const;
    DesktopWindow* desktop() const;

    // The Exit command: asks, offers the backup, then closes the frame.
    void exitProgram();

protected:
    // The frame's close box, alt+F4: as the Exit command.
    void closeEvent(QCloseEvent* event) override;

private:
    // The Exit command's questions, the backup window opened where wanted; true on Yes.
    bool exitAnswered();
    void buildMenus();
    void applySettingsToMenus();
    void sizeFromScreenRow();
    void openStartWindows();

    QMdiArea* m_frame;
    QHash<QString, QAction*> m_actions;  // every menu item and submenu, by its name
};

}  // namespace lekha::ui
