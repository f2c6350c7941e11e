#pragma once

#include <QListWidget>

namespace lekha::ui {

// The year list of the year selection and the balance transfer: one entry per labelled year in
// code order, laid just under the window's year box.
class YearListBox : public QListWidget {
public:
    explicit YearListBox(QWidget* parent = nullptr);

    // Fills the list afresh from the year table; an unreadable table leaves it empty.
    void fill();
    // Shows the list with its first entry highlighted.
    void showFirst();
    // The highlighted entry's label, empty when none.
    QString highlighted() const;
};

}  // namespace lekha::ui
