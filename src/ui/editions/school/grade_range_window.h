#pragma once

#include "ui/kit/save_exit_row.h"

#include <QString>
#include <QWidget>

class QPushButton;
class QTableWidget;

namespace lekha::ui {

// The grade ranges the result window grades by: one row per range of a subject and exam,
// typed in the grid (Enter moves on as Tab does) and saved whole.
class GradeRangeWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QTableWidget& grid;  // DataGrid1, the ranges
        QPushButton& save;   // cmdsave "SAVE"
        QPushButton& exit;   // cmdexit "EXIT"
    };

    explicit GradeRangeWindow(QWidget* parent = nullptr);
    static GradeRangeWindow* open();

    void save();  // SAVE
    Controls controls() const { return {*m_grid, *m_buttons.action, *m_buttons.exit}; }

private:
    void load();

    QTableWidget* m_grid;
    SaveExitRow m_buttons{};
    QString m_unreadable;  // why the stored ranges could not be read; then nothing is saved
};

}  // namespace lekha::ui
