#pragma once

#include "engine/editions/school/result.h"
#include "engine/editions/school/result_grid_keys.h"
#include "ui/kit/enter_chain.h"

#include <QString>
#include <QWidget>

#include <map>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

class Grid;
class PickBox;

// The result entry: the student by admission number, the marks typed into the grid through
// its cell editor and graded as they are accepted, the part totals, the three GENERATE TOTAL
// buttons, SAVE and the result card.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold; its other boxes go by their names (box()).
    struct Controls {
        QGroupBox& general;       // Frame1 "General Info"
        QGroupBox& halfYearly;    // Frame2 "Half Yearly Exam"
        QGroupBox& annual;        // Frame3 "Annual Exam"
        QGroupBox& options;       // Frame4, the two grade options
        PickBox& admitted;        // TXTCLA, its list LISTCLA
        PickBox& present;         // txtclp, its list LISTCLP
        QPushButton& second;      // CMDCN "SECOND PART"
        QRadioButton& gradeOnly;  // Option2
        QRadioButton& withMarks;  // Option3
        Grid& grid;               // MF2, the marks
        QLineEdit& editor;        // Text2, over the current cell
        QPushButton& save;        // Command1 "SAVE"
        QPushButton& print;       // Command2 "PRINT"
        QPushButton& quit;        // Command3 "QUIT"
        QPushButton& totalA;      // Command4 "GENERATE TOTAL (A)"
        QPushButton& totalB;      // Command5 "GENERATE TOTAL (B)"
        QPushButton& totalAB;     // Command6 "GENERATE TOTAL  (A+B)"
        QLineEdit& number;        // TXTCODE, the admission number
        QLineEdit& admittedOn;    // TXTDTA
        QLineEdit& roll;          // TXTROLL
        QLineEdit& name;          // txtname
        QLineEdit& fatherName;    // txtfname
        QLineEdit& motherName;    // txtmname
        QLineEdit& halfWorkDays;  // txthwk "Total Working Days" of the half-yearly exam
        QLineEdit& annualRank;    // txtar1 "Rank in Class" of the annual exam
    };

    explicit ResultWindow(QWidget* parent = nullptr);
    static ResultWindow* open();

    void recall();  // TXTCODE LostFocus
    void save();
    // A text accepted by the cell editor on a cell, as Enter in the editor does it.
    void cellTyped(int row, int col, const QString& text);
    void generate(int part);  // 1: (A), 2: (B), 3: (A+B)
    // The card of the lines last saved or recalled, with the boxes as they stand.
    void printCard();
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    QLineEdit* box(const char* name) const;
    Controls controls() const;
    const school::Result& result() const { return m_result; }
    const school::ResultGridKeys& keys() const { return m_keys; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPicks();
    EnterChain::Check enterCheck(const char* name);
    bool gridKey(QKeyEvent* key);
    void editorEnter();
    void say(const QStringList& texts);
    void sync(bool moveFocus = false);
    void showCells();
    // The layout as the grid's rows, or, when it could not be read, no subject row, told.
    bool takeLayout(const db::Result<school::Result>& layout);
    void takeBoxes();
    void clearFields();  // CLEAR_FEALDS
    void leftBox(QLineEdit* box);
    void backInto(QLineEdit* box);

    std::map<QString, QLineEdit*> m_boxes;
    Grid* m_grid;
    QLineEdit* m_editor;  // Text2
    QGroupBox* m_general;
    QGroupBox* m_halfYearly;
    QGroupBox* m_annual;
    QGroupBox* m_options;
    QPushButton* m_second;
    QPushButton* m_save;
    QPushButton* m_print;
    QPushButton* m_quit;
    QPushButton* m_totalA;
    QPushButton* m_totalB;
    QPushButton* m_totalAB;
    school::Result m_result;
    QString m_unreadable;  // why the shown result could not be read; then nothing is saved
    std::vector<school::GradeBand> m_bands;
    school::ResultGridKeys m_keys;
    PickBox* m_admitted = nullptr;  // TXTCLA
    PickBox* m_present = nullptr;   // txtclp
    int m_matchIndex = 0;           // shared by both class boxes
    // The present class's first Enter on its empty box offers its list once.
    bool m_presentOffered = false;
    QRadioButton* m_gradeOnly;
    QRadioButton* m_withMarks;
    print::PrintOutput* m_output = nullptr;
    // The card lines are this window's own: no other window's list can empty them.
    bool m_cardOpen = false;
    bool m_syncing = false;
    // A move of the focus made by the window itself, which runs no leave check.
    bool m_ownMove = false;
};

}  // namespace lekha::ui
