#pragma once

#include "engine/editions/school/result.h"

#include <QWidget>

#include <map>

class QLineEdit;
class QRadioButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class Grid;

// The result entry: the student by admission number, the marks typed into the grid and graded
// as they are typed, the part totals, the three GENERATE TOTAL buttons and SAVE.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultWindow(QWidget* parent = nullptr);
    static ResultWindow* open();

    void recall();  // TXTCODE LostFocus
    void save();
    // A typed cell: a mark is graded and its part's total follows.
    void cellTyped(int row, int col, const QString& text);
    void generate(int part);  // 1: (A), 2: (B), 3: (A+B)
    // The card of the lines last saved or recalled, with the boxes as they stand.
    void printCard();
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    QLineEdit* box(const char* name) const;
    const school::Result& result() const { return m_result; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showResult();
    void takeBoxes();
    void clearFields();  // CLEAR_FEALDS

    std::map<QString, QLineEdit*> m_boxes;
    Grid* m_grid;
    school::Result m_result;
    std::vector<school::GradeBand> m_bands;
    QRadioButton* m_gradeOnly;
    QRadioButton* m_withMarks;
    print::PrintOutput* m_output = nullptr;
    // The card lines are this window's own: no other window's list can empty them.
    bool m_cardOpen = false;
    bool m_showing = false;
};

}  // namespace lekha::ui
