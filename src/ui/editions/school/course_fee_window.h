#pragma once

#include "engine/editions/school/fee_grid_keys.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lekha::ui {

class Grid;
class PickBox;

// The course fee window: a course chosen in the course box brings its fee heads into the grid,
// the grid is edited with its two pick lists, and SAVE replaces the course's stored heads.
class CourseFeeWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold.
    struct Controls {
        QLineEdit& course;        // TXTNAME
        PickBox& courses;         // its list, wlist
        Grid& grid;               // MF2, the fee heads
        QLineEdit& editor;        // Text2, over the current cell
        QListWidget& names;       // List1, the fee names
        QListWidget& categories;  // List2, the fee categories
        QLabel& total;            // lbltot
        QPushButton& save;        // Command1 "SAVE"
        QPushButton& exit;        // Command2 "EXIT"
    };

    explicit CourseFeeWindow(QWidget* parent = nullptr);
    static CourseFeeWindow* open();

    void recall(const QString& course, bool fromList);
    void save();
    const school::FeeGridKeys& keys() const { return m_keys; }
    Controls controls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void courseEnter();
    void answer(const QString& message);
    // With moveFocus, the focus goes where the keys put it.
    void sync(bool moveFocus = false);
    void showCells();
    QListWidget* shownList() const;

    school::FeeGridKeys m_keys;
    QLineEdit* m_courseBox;
    PickBox* m_course;
    // The list row the last typed key matched: Down highlights the one after it.
    int m_lastMatch = 0;
    Grid* m_grid;
    QLineEdit* m_editor;
    QListWidget* m_names;
    QListWidget* m_categories;
    QLabel* m_total;
    QPushButton* m_save;
    QPushButton* m_exit;
    QString m_recalled;    // the course whose heads the grid holds
    QString m_unreadable;  // why the last recalled course's heads could not be read
    // The saved course's total stays shown over the emptied grid until heads are recalled or typed.
    std::optional<double> m_savedTotal;
    bool m_syncing = false;
};

}  // namespace lekha::ui
