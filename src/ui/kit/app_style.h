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

private:
    struct Frames;
    std::unique_ptr<Frames> m_frames;
    bool m_copies;
};

// Gives the application AppStyle; done once, before the first window.
void useAppStyle();

}  // namespace lekha::ui
