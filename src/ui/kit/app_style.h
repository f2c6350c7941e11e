#pragma once

#include <QProxyStyle>

#include <memory>

namespace lekha::ui {

// The program's style: the platform's own. Under Fusion the frames of text boxes, the panels of
// buttons, scroll bars and a report's coloured heading sections are drawn once for each size,
// state and colours and kept in Qt's pixmap cache: a window of twenty boxes drew twenty
// antialiased frames at every open, the largest part of painting it, a report's shaded scroll
// bars most of its first paint, and a button's panel or a section was drawn anew for the palette
// each open gives it. A label's line of text is laid out once for each text and font and drawn
// from that layout after, as the painter would lay it out: a report's captions, pushed along by
// long runs of blanks, were laid out afresh at every paint of every window. A grid's heading is
// measured once for each text and font: the views measured every heading at each layout.
class AppStyle : public QProxyStyle {
public:
    AppStyle();
    ~AppStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    // A plain heading's size, measured once for each text and font.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // The base style draws boxes, buttons and header sections from the palette alone.
    bool drawsFromPalette() const { return m_copies; }

private:
    // A caption's line drawn from its layout kept; false where the base style must draw it.
    bool drawLine(QPainter& painter, const QRect& rect, int flags, const QString& text) const;
    bool drawPlainFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    struct Frames;
    std::unique_ptr<Frames> m_frames;
    bool m_copies;
};

// Gives the application AppStyle; done once, before the first window.
void useAppStyle();

// Paints the sections of `header` in `colour` as a style sheet's section background-color
// paints them, without a style sheet's cost to every header at every open. False, and nothing
// done, where the header's style is not one that draws its sections from the palette.
bool colourSections(QWidget* header, const QColor& colour);

// Draws the grid lines of `view` in `colour` (none: the style's own) as a style sheet's
// gridline-color does; false, and nothing done, where the view's style is not AppStyle.
bool colourLines(QWidget* view, const QColor& colour);

}  // namespace lekha::ui
