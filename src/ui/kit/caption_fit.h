#pragma once

class QAbstractButton;
class QWidget;

namespace lekha::ui {

// The windows' captions were designed in a face narrower than the program's, at 8.25 points
// unless a window gives another size: a button, option or label whose caption does not stand
// whole in its designed width is drawn at that size, narrowed a step or two where that is not
// enough, so that its place stays the design's.
inline constexpr double kDesignPoints = 8.25;
void fitCaption(QWidget* control, double points = kDesignPoints);

// The width in which the button's caption stands whole in its own font: a button's text within
// its margins, an option's after its indicator.
int captionWidth(const QAbstractButton* button);

}  // namespace lekha::ui
