#pragma once

#include <QLineEdit>

namespace lekha::ui {

// A masked date box, day first: "##/##/####" with a blank for each empty place, so an empty box
// reads "  /  /    ". It checks nothing itself; its window checks the text on Enter.
class DateBox : public QLineEdit {
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The text as the box shows it, blanks included.
    QString dateText() const { return displayText(); }
    void setDateText(const QString& text);
    void clearDate();
};

}  // namespace lekha::ui
