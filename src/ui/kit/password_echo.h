#pragma once

class QLineEdit;

namespace lekha::ui {

// A password box: every typed character shows as "*" (the style's own dot is not what the
// shop's users know).
void setStarEcho(QLineEdit* box);

}  // namespace lekha::ui
