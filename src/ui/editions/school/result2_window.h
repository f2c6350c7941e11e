#pragma once

#include "engine/editions/school/result_section2.h"

#include <QWidget>

#include <array>
#include <map>

class QFrame;
class QLineEdit;
class QPushButton;

namespace lekha::print {
class PrintOutput;
}

namespace lekha::ui {

// The result card's second section: the 30 areas' names and descriptive indicators, kept
// once for every student, and the grades typed for the card at hand, which are kept nowhere.
class ResultSection2Window : public QWidget {
    Q_OBJECT
public:
    // The window's panels and buttons, by what they hold; the areas' boxes go by their names.
    struct Controls {
        QFrame& names1;       // Frame3, the first 16 areas' names
        QFrame& lines1;       // Frame1, their indicators and grades
        QFrame& names2;       // Frame4, the other areas' names
        QFrame& lines2;       // Frame2, their indicators and grades
        QPushButton& update;  // Command1 "UPDATE DESCRIPTION"
        QPushButton& print;   // Command3 "PRINT"
        QPushButton& back;    // Command2 "BACK TO  IST PART"
    };

    explicit ResultSection2Window(QWidget* parent = nullptr);
    static ResultSection2Window* open();

    void load();
    void updateDescription();  // UPDATE DESCRIPTION
    void printCard();          // the student open in the result window
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    QLineEdit* box(const QString& name) const;
    Controls controls() const;

private:
    std::map<QString, QLineEdit*> m_boxes;  // by upper-cased name
    QFrame* m_names1 = nullptr;
    QFrame* m_lines1 = nullptr;
    QFrame* m_names2 = nullptr;
    QFrame* m_lines2 = nullptr;
    QPushButton* m_update = nullptr;  // Command1: off while the stored texts are unread
    QPushButton* m_print = nullptr;
    QPushButton* m_back = nullptr;
    // The lines the last load found marked as headings.
    std::array<bool, school::kSection2Areas> m_heading{};
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
