#include "ui/kit/app_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QVariant>

#include <array>
#include <optional>

namespace lekha::ui {

namespace {

// What a text box's frame or a button's panel is drawn from: its kind, size and state, the
// button's features and the colours the style takes.
struct FrameKey {
    int element;
    QSize size;
    int lineWidth;
    int features;
    int state;
    int direction;
    QRgb fill;  // the box's base, the button's colour
    QRgb window;
    QRgb highlight;
    qreal ratio;

    bool operator==(const FrameKey&) const = default;
};

size_t qHash(const FrameKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.element, k.size.width(), k.size.height(), k.lineWidth, k.features,
                      k.state, k.direction, k.fill, k.window, k.highlight, k.ratio);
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

// Only a plain raster copy gives the pixels drawing would: no scaling, no partial opacity,
// no other composition, and solid colours.
bool copiesAsDrawn(const QStyleOption& option, const QPainter& painter, QPalette::ColorRole fill)
{
    const QTransform& t = painter.worldTransform();
    const QPalette& p = option.palette;
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           t.type() <= QTransform::TxTranslate && t.dx() == qRound(t.dx()) &&
           t.dy() == qRound(t.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           p.brush(fill).style() == Qt::SolidPattern && p.window().style() == Qt::SolidPattern &&
           p.highlight().style() == Qt::SolidPattern && !option.rect.isEmpty();
}

// The key of what the style would draw for `element`, or none where it is drawn each time.
std::optional<FrameKey> frameKey(QStyle::PrimitiveElement element, const QStyleOption* option,
                                 const QPainter* painter)
{
    if (!option || !painter)
        return std::nullopt;
    int lineWidth = 0;
    int features = 0;
    QPalette::ColorRole fill = QPalette::Base;
    if (element == QStyle::PE_PanelLineEdit) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!frame)
            return std::nullopt;
        lineWidth = frame->lineWidth;
    } else if (element == QStyle::PE_PanelButtonCommand) {
        // The style draws a button's panel from its state, features and colours alone, into a
        // picture of its own that a new palette makes anew at each open.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            features = int(button->features);
        fill = QPalette::Button;
    } else {
        return std::nullopt;
    }
    if (!copiesAsDrawn(*option, *painter, fill))
        return std::nullopt;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPalette& p = option->palette;
    return FrameKey{int(element),
                    option->rect.size(),
                    lineWidth,
                    features,
                    int(option->state),
                    int(option->direction),
                    p.brush(fill).color().rgba(),
                    p.window().color().rgba(),
                    p.highlight().color().rgba(),
                    ratio};
}

}  // namespace

struct AppStyle::Frames {
    QHash<FrameKey, QPixmap> drawn;
    QHash<BarKey, QPixmap> bars;
    QHash<std::pair<qint64, QRgb>, QPalette> sections;
    QHash<QRgb, QRgb> frameLines;  // a plain frame's line for each window colour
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
    // The base style fills a row's panel only to show a selection or an alternate row; its
    // colours, worked out before it looks, cost a report's first paint as much again.
    if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        m_copies && element == PE_PanelItemViewRow && row && !(row->state & State_Selected) &&
        !(row->features & QStyleOptionViewItem::Alternate))
        return;
    if (m_copies && element == PE_Frame && drawPlainFrame(option, painter, widget))
        return;
    const std::optional<FrameKey> key =
        m_copies ? frameKey(element, option, painter) : std::nullopt;
    if (!key) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    auto it = m_frames->drawn.constFind(*key);
    if (it == m_frames->drawn.cend()) {
        // Kept small: the boxes and buttons of a program come in a few sizes and colours.
        if (m_frames->drawn.size() >= 256)
            m_frames->drawn.clear();
        QPixmap pixmap(option->rect.size() * key->ratio);
        pixmap.setDevicePixelRatio(key->ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        if (element == PE_PanelLineEdit) {
            QStyleOptionFrame at(*qstyleoption_cast<const QStyleOptionFrame*>(option));
            at.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(element, &at, &p, widget);
        } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton at(*button);
            at.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(element, &at, &p, widget);
        } else {
            QStyleOption at(*option);
            at.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(element, &at, &p, widget);
        }
        p.end();
        it = m_frames->drawn.insert(*key, pixmap);
    }
    painter->drawPixmap(option->rect.topLeft(), *it);
}

bool AppStyle::drawPlainFrame(const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // The base style strokes a grid's frame one pixel at a time; it is one line of one colour
    // along the edges, taken once for each window colour from the style's own drawing.
    if (!option || !painter || (widget && widget->inherits("QComboBoxPrivateContainer")) ||
        option->rect.width() < 3 || option->rect.height() < 3 ||
        painter->testRenderHint(QPainter::Antialiasing) ||
        !copiesAsDrawn(*option, *painter, QPalette::Window))
        return false;
    const QRgb window = option->palette.window().color().rgba();
    auto it = m_frames->frameLines.constFind(window);
    if (it == m_frames->frameLines.cend()) {
        if (m_frames->frameLines.size() >= 64)
            m_frames->frameLines.clear();
        QImage image(3, 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QStyleOption at(*option);
        at.rect = image.rect();
        QPainter p(&image);
        QProxyStyle::drawPrimitive(PE_Frame, &at, &p, widget);
        p.end();
        const QRgb line = image.pixel(0, 0);
        bool plain = qAlpha(line) == 255 && qAlpha(image.pixel(1, 1)) == 0;
        for (const QPoint edge : {QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(2, 1),
                                  QPoint(0, 2), QPoint(1, 2), QPoint(2, 2)})
            plain = plain && image.pixel(edge) == line;
        it = m_frames->frameLines.insert(window, plain ? line : 0);
    }
    if (qAlpha(*it) != 255)
        return false;
    const QRect& r = option->rect;
    const QColor line = QColor::fromRgba(*it);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), line);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
    painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), line);
    painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), line);
    return true;
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !m_copies || !bar || !painter ||
        !copiesAsDrawn(*bar, *painter, QPalette::Button)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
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
    auto it = m_frames->bars.constFind(key);
    if (it == m_frames->bars.cend()) {
        // A scroll bar moved along a long report leaves a picture at every place: kept few.
        if (m_frames->bars.size() >= 64)
            m_frames->bars.clear();
        QPixmap pixmap(bar->rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QStyleOptionSlider at(*bar);
        at.rect.moveTo(0, 0);
        QPainter p(&pixmap);
        QProxyStyle::drawComplexControl(control, &at, &p, widget);
        p.end();
        it = m_frames->bars.insert(key, pixmap);
    }
    painter->drawPixmap(bar->rect.topLeft(), *it);
}

namespace {

constexpr char kSectionColour[] = "lekhaSectionColour";
constexpr char kLineColour[] = "lekhaLineColour";

}  // namespace

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const QColor c = element == CE_HeaderSection && header && widget
                         ? widget->property(kSectionColour).value<QColor>()
                         : QColor();
    if (!m_copies || !c.isValid()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The style draws a section from the button colour and its line from the window colour,
    // which a section background-color gives both. One palette is kept for each palette and
    // colour: the style keeps each section's picture under its palette's key, which a palette
    // made afresh at every section would never find again.
    QStyleOptionHeader coloured(*header);
    const auto key = std::pair(header->palette.cacheKey(), c.rgba());
    auto it = m_frames->sections.constFind(key);
    if (it == m_frames->sections.cend()) {
        if (m_frames->sections.size() >= 64)
            m_frames->sections.clear();
        QPalette p = header->palette;
        p.setColor(QPalette::Button, c);
        p.setColor(QPalette::Window, c);
        it = m_frames->sections.insert(key, p);
    }
    coloured.palette = *it;
    QProxyStyle::drawControl(element, &coloured, painter, widget);
}

bool colourSections(QWidget* header, const QColor& colour)
{
    const auto* style = dynamic_cast<const AppStyle*>(header->style());
    if (!style || !style->drawsFromPalette())
        return false;
    header->setProperty(kSectionColour, colour);
    header->update();
    if (auto* view = qobject_cast<QAbstractScrollArea*>(header))
        view->viewport()->update();
    return true;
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

bool colourLines(QWidget* view, const QColor& colour)
{
    if (!dynamic_cast<const AppStyle*>(view->style()))
        return false;
    view->setProperty(kLineColour, colour);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view))
        area->viewport()->update();
    return true;
}

void useAppStyle()
{
    if (!dynamic_cast<AppStyle*>(QApplication::style()))
        QApplication::setStyle(new AppStyle);
}

}  // namespace lekha::ui
