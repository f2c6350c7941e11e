#include "ui/kit/app_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QVariant>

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

namespace {

constexpr char kSectionColour[] = "lekhaSectionColour";

}  // namespace

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const QVariant colour = element == CE_HeaderSection && header && widget
                                ? widget->property(kSectionColour)
                                : QVariant();
    if (!m_copies || !colour.isValid()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The style draws a section from the button colour and its line from the window colour,
    // which a section background-color gives both.
    QStyleOptionHeader coloured(*header);
    const QColor c = colour.value<QColor>();
    coloured.palette.setColor(QPalette::Button, c);
    coloured.palette.setColor(QPalette::Window, c);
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

void useAppStyle()
{
    if (!dynamic_cast<AppStyle*>(QApplication::style()))
        QApplication::setStyle(new AppStyle);
}

}  // namespace lekha::ui
