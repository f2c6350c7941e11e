#pragma once

#include <QProxyStyle>

#include <memory>

namespace lekha::ui {

// The program's style: the platform's own. Under Fusion the frames of text boxes are drawn once
// for each size, state and colours and copied after: a window of twenty boxes drew twenty
// antialiased frames at every open, the largest part of painting it. Scroll bars, whose
// shaded grooves were most of a report's first paint, are kept the same way.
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
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    struct Frames;
    std::unique_ptr<Frames> m_frames;
    bool m_copies;
};

// A header view holding a colour in this property shows its sections in it, shaded as a style
// sheet's section background shades them; a table view holding one in kLineColour draws its
// grid lines in it. A style sheet did the same at the cost of restyling the grid and all its
// parts when it was set and of painting them through the sheet.
inline constexpr char kSectionColour[] = "lekhaSectionColour";
inline constexpr char kLineColour[] = "lekhaLineColour";

// Gives the application AppStyle; done once, before the first window.
void useAppStyle();

}  // namespace lekha::ui
