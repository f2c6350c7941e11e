#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <functional>

namespace lekha::ui {

// The boxes and labels of the line dialogs, placed in twips. A box takes the focus colour
// unless `focusColour` is off.
QLineEdit* lineDialogBox(QWidget* parent, const char* name, int left, int top, int width,
                         bool focusColour = true);
QLabel* lineDialogLabel(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, QWidget* buddy = nullptr);
// A dialog of the line: placed and sized in twips every time it is activated.
void placeLineDialog(QWidget* dialog, int left, int top, int width, int height);
// Closes a dialog of the bill and gives the keys back to the window that opened it before its
// hand-back runs, so the box the hand-back focuses really has the keys.
void closeAndHandBack(QWidget* dialog, const std::function<void()>& handBack);
// Digits typed with nothing selected replace the character right of the caret.
void installOvertype(QLineEdit* box);

}  // namespace lekha::ui
