#pragma once

#include "engine/editions/school/result_section2.h"

#include <QWidget>

#include <array>
#include <map>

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
    explicit ResultSection2Window(QWidget* parent = nullptr);
    static ResultSection2Window* open();

    void load();
    void updateDescription();  // UPDATE DESCRIPTION
    void printCard();          // the student open in the result window
    void setPrintOutput(print::PrintOutput* output) { m_output = output; }

    QLineEdit* box(const QString& name) const;

private:
    std::map<QString, QLineEdit*> m_boxes;  // by upper-cased name
    QPushButton* m_update = nullptr;        // Command1: off while the stored texts are unread
    // The lines the last load found marked as headings.
    std::array<bool, school::kSection2Areas> m_heading{};
    print::PrintOutput* m_output = nullptr;
};

}  // namespace lekha::ui
