#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class FolderPicker;

// DATA BACKUP SYSTEM: copies the data file into a folder the user picks, and can keep that
// target in the settings row. Only a "SADM" user may type a path or store it.
class BackupWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackupWindow(QWidget* parent = nullptr);
    static BackupWindow* open();

    struct Controls {
        QLineEdit& path;     // TXTPI
        QComboBox& drives;   // Drive1
        QPushButton& start;  // Command1 "START  BACKUP"
        QPushButton& save;   // Command2 "SAVE BACKUP LOCATION"
    };
    Controls controls() const;

    void saveLocation();  // SAVE BACKUP LOCATION
    void startBackup();   // START  BACKUP

private:
    FolderPicker* m_picker;
    QLineEdit* m_path;
    QPushButton* m_start;
    QPushButton* m_save;
};

// DATA RESTORATION: puts a backup copy in place of the data file as soon as START
// RESTORATION is pressed (no question: the file is checked first), and reloads the working
// context from it.
class RestoreWindow : public QWidget {
    Q_OBJECT
public:
    explicit RestoreWindow(QWidget* parent = nullptr);
    static RestoreWindow* open();

    struct Controls {
        QLineEdit& path;     // TXTPI
        QComboBox& drives;   // Drive1
        QPushButton& start;  // Command1 "START  RESTORATION"
    };
    Controls controls() const;

    void startRestoration();  // START  RESTORATION

private:
    FolderPicker* m_picker;
    QLineEdit* m_path;
    QPushButton* m_start;
};

}  // namespace lekha::ui
