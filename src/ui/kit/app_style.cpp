#include "ui/kit/app_style.h"

#include <QApplication>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include <array>

namespace lekha::ui {

namespace {

// What a text box's frame is drawn from: its size and state and the colours the style takes.
struct FrameKey {
    QSize size;
    int lineWidth;
    int state;
    int direction;
    QRgb base;
    QRgb window;
    QRgb highlight;
    qreal ratio;

    bool operator==(const FrameKey&) const = default;
};

size_t qHash(const FrameKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.size.width(), k.size.height(), k.lineWidth, k.state, k.direction,
                      k.base, k.window, k.highlight, k.ratio);
}

// What a scroll bar is drawn from: its size, state and range, where its handle stands, what
// is pressed or hovered, and every colour of its palette's group.
struct BarKey {
    QSize size;
    int state;
    int direction;
    int orientation;
    int minimum;
    int maximum;
    int position;
    int value;
    int singleStep;
    int pageStep;
    bool upsideDown;
    int subControls;
    int activeSubControls;
    qreal ratio;
    std::array<QRgb, QPalette::NColorRoles> colours;

    bool operator==(const BarKey&) const = default;
};

size_t qHash(const BarKey& k, size_t seed = 0)
{
    seed = qHashMulti(seed, k.size.width(), k.size.height(), k.state, k.direction, k.orientation,
                      k.minimum, k.maximum, k.position, k.value, k.singleStep, k.pageStep,
                      k.upsideDown, k.subControls, k.activeSubControls, k.ratio);
    return qHashRange(k.colours.begin(), k.colours.end(), seed);
}

// Every colour of a palette, its three groups in turn, and the group it paints in.
struct ButtonColours {
    int group;
    std::array<QRgb, 3 * QPalette::NColorRoles> colours;

    bool operator==(const ButtonColours&) const = default;
};

size_t qHash(const ButtonColours& k, size_t seed = 0)
{
    return qHashRange(k.colours.begin(), k.colours.end(), qHashMulti(seed, k.group));
}

// Only a plain raster copy gives the pixels drawing would: no scaling, no partial opacity,
// no other composition, and solid colours where the style paints.
bool copiesAsDrawn(const QStyleOption& option, const QPainter& painter)
{
    const QTransform& t = painter.worldTransform();
    const QPalette& p = option.palette;
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           t.type() <= QTransform::TxTranslate && t.dx() == qRound(t.dx()) &&
           t.dy() == qRound(t.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           p.base().style() == Qt::SolidPattern && p.button().style() == Qt::SolidPattern &&
           p.window().style() == Qt::SolidPattern && !option.rect.isEmpty();
}

qreal ratioOf(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatio() : 1.0;
}

// Copies the picture kept under `key` to where `option` stands, first drawing it (`draw` with
// the option moved to the origin) when none is kept; at `most` pictures the store starts
// afresh.
template <typename Key, typename Option, typename Draw>
void copyKept(QHash<Key, QPixmap>& kept, qsizetype most, const Key& key, const Option& option,
              qreal ratio, QPainter& painter, Draw draw)
{
    auto it = kept.constFind(key);
    if (it == kept.cend()) {
        if (kept.size() >= most)
            kept.clear();
        QPixmap pixmap(option.rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        Option at(option);
        at.rect.moveTo(0, 0);
        QPainter p(&pixmap);
        draw(at, p);
        p.end();
        it = kept.insert(key, pixmap);
    }
    painter.drawPixmap(option.rect.topLeft(), *it);
}

}  // namespace

struct AppStyle::Frames {
    QHash<FrameKey, QPixmap> drawn;
    QHash<BarKey, QPixmap> bars;
    QHash<std::pair<qint64, QRgb>, QPalette> sections;
    QHash<ButtonColours, QPalette> buttons;
};

AppStyle::AppStyle()
    : m_frames(std::make_unique<Frames>()),
      // The style whose boxes are known to depend on nothing but what the key holds.
      m_copies(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
{
}

AppStyle::~AppStyle() = default;

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == PE_PanelButtonCommand && m_copies && button) {
        // The style keeps each button's face under its palette's key; a button given its own
        // colour has a palette of its own, so every window drew its buttons afresh. Buttons of
        // the same colours share one kept palette.
        ButtonColours key{int(button->palette.currentColorGroup()), {}};
        for (int group = 0; group < 3; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                key.colours[size_t(group * QPalette::NColorRoles + role)] =
                    button->palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(role))
                        .rgba();
        auto it = m_frames->buttons.constFind(key);
        if (it == m_frames->buttons.cend()) {
            if (m_frames->buttons.size() >= 64)
                m_frames->buttons.clear();
            it = m_frames->buttons.insert(key, button->palette);
        }
        QStyleOptionButton shared(*button);
        shared.palette = *it;
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !m_copies || !frame || !painter ||
        !copiesAsDrawn(*frame, *painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = ratioOf(*painter);
    const FrameKey key{frame->rect.size(),
                       frame->lineWidth,
                       int(frame->state),
                       int(frame->direction),
                       frame->palette.base().color().rgba(),
                       frame->palette.window().color().rgba(),
                       frame->palette.highlight().color().rgba(),
                       ratio};
    // Kept small: the boxes of a program come in a few sizes and colours.
    copyKept(m_frames->drawn, 256, key, *frame, ratio, *painter,
             [&](const QStyleOptionFrame& at, QPainter& p) {
                 QProxyStyle::drawPrimitive(element, &at, &p, widget);
             });
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !m_copies || !bar || !painter ||
        !copiesAsDrawn(*bar, *painter)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = ratioOf(*painter);
    BarKey key{bar->rect.size(),
               int(bar->state),
               int(bar->direction),
               int(bar->orientation),
               bar->minimum,
               bar->maximum,
               bar->sliderPosition,
               bar->sliderValue,
               bar->singleStep,
               bar->pageStep,
               bar->upsideDown,
               int(bar->subControls),
               int(bar->activeSubControls),
               ratio,
               {}};
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        key.colours[size_t(role)] = bar->palette.color(QPalette::ColorRole(role)).rgba();
    // A scroll bar moved along a long report leaves a picture at every place: kept few.
    copyKept(m_frames->bars, 64, key, *bar, ratio, *painter,
             [&](const QStyleOptionSlider& at, QPainter& p) {
                 QProxyStyle::drawComplexControl(control, &at, &p, widget);
             });
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    const QColor colour = widget ? widget->property(kSectionColour).value<QColor>() : QColor();
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_HeaderSection || !colour.isValid() || !header) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The colours a sheet's plain background gives a section, its lighter and darker edges
    // worked out from it. One palette is kept for each palette and colour: the style keeps
    // each section's picture under its palette's key, which a palette made afresh at every
    // section would never find again.
    QStyleOptionHeader section(*header);
    const auto key = std::pair(header->palette.cacheKey(), colour.rgba());
    auto it = m_frames->sections.constFind(key);
    if (it == m_frames->sections.cend()) {
        if (m_frames->sections.size() >= 64)
            m_frames->sections.clear();
        QPalette p = header->palette;
        p.setColor(QPalette::Button, colour);
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::Light, colour.lighter(115));
        p.setColor(QPalette::Midlight, colour.lighter(107));
        p.setColor(QPalette::Dark, colour.darker(150));
        p.setColor(QPalette::Shadow, colour.darker(300));
        it = m_frames->sections.insert(key, p);
    }
    section.palette = *it;
    QProxyStyle::drawControl(element, &section, painter, widget);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const
{
    if (hint == SH_Table_GridLineColor && widget) {
        const QColor colour = widget->property(kLineColour).value<QColor>();
        if (colour.isValid())
            return int(colour.rgba());
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void useAppStyle()
{
    if (!dynamic_cast<AppStyle*>(QApplication::style()))
        QApplication::setStyle(new AppStyle);
}

}  // namespace lekha::ui
