#include "ui/kit/app_style.h"

#include <QApplication>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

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

// Only a plain raster copy gives the pixels drawing would: no scaling, no partial opacity,
// no other composition, and a solid box colour.
bool copiesAsDrawn(const QStyleOption& option, const QPainter& painter)
{
    const QTransform& t = painter.worldTransform();
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           t.type() <= QTransform::TxTranslate && t.dx() == qRound(t.dx()) &&
           t.dy() == qRound(t.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           option.palette.base().style() == Qt::SolidPattern && !option.rect.isEmpty();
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
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !m_copies || !frame || !painter ||
        !copiesAsDrawn(*frame, *painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const FrameKey key{frame->rect.size(),
                       frame->lineWidth,
                       int(frame->state),
                       int(frame->direction),
                       frame->palette.base().color().rgba(),
                       frame->palette.window().color().rgba(),
                       frame->palette.highlight().color().rgba(),
                       ratio};
    auto it = m_frames->drawn.constFind(key);
    if (it == m_frames->drawn.cend()) {
        // Kept small: the boxes of a program come in a few sizes and colours.
        if (m_frames->drawn.size() >= 256)
            m_frames->drawn.clear();
        QPixmap pixmap(frame->rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame at(*frame);
        at.rect.moveTo(0, 0);
        QPainter p(&pixmap);
        QProxyStyle::drawPrimitive(element, &at, &p, widget);
        p.end();
        it = m_frames->drawn.insert(key, pixmap);
    }
    painter->drawPixmap(frame->rect.topLeft(), *it);
}

void useAppStyle()
{
    if (!dynamic_cast<AppStyle*>(QApplication::style()))
        QApplication::setStyle(new AppStyle);
}

}  // namespace lekha::ui
