#pragma once

class QLineEdit;

namespace lekha::ui {

// A box in which every typed letter becomes a capital (pasted text too).
void typeCapitals(QLineEdit* box);

}  // namespace lekha::ui
