#pragma once

#include <QString>
#include <QWidget>

class QTableWidget;

namespace lekha::ui {

// The grade ranges the result window grades by: one row per range of a subject and exam,
// typed in the grid (Enter moves on as Tab does) and saved whole.
class GradeRangeWindow : public QWidget {
    Q_OBJECT
public:
    explicit GradeRangeWindow(QWidget* parent = nullptr);
    static GradeRangeWindow* open();

    void save();  // SAVE

private:
    void load();

    QTableWidget* m_grid;
    QString m_unreadable;  // why the stored ranges could not be read; then nothing is saved
};

}  // namespace lekha::ui
