/*
 * Draws a single page of a document into an image through a `PainterSink`, and saves such an image
 * as PNG.
 */
#include "print/engine/png_backend.h"

#include "print/engine/painter_sink.h"

#include <cmath>

namespace lekha::print {

QImage renderPage(const PageDocument& doc, int page, double dpi)
{
    if (page < 0 || page >= static_cast<int>(doc.pages.size()) || dpi <= 0)
        return {};
    // At 144 dpi the scale is 0.1, so 12240 x 15840 twips become 1224 x 1584 pixels.
    const double scale = dpi / 1440.0;
    QImage image(std::max(1, int(std::lround(doc.pageSize.width() * scale))),
                 std::max(1, int(std::lround(doc.pageSize.height() * scale))),
                 QImage::Format_RGB32);
    // An inch is 0.0254 m: 144 dpi is stored as 5669 dots per metre.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSink sink(painter, scale);
    // Index 0 whatever the page, as no page change is needed; the call is still required, since it
    // sets the scale.
    sink.beginPage(0, doc.pageSize);
    replayOps(doc.pages[page], sink);
    return image;
}

QString writePng(const PageDocument& doc, int page, const QString& path, double dpi)
{
    const QImage image = renderPage(doc, page, dpi);
    if (image.isNull())
        return QStringLiteral("no page %1 to draw").arg(page + 1);
    if (!image.save(path, "PNG"))
        return QStringLiteral("cannot write %1").arg(path);
    return {};
}

}  // namespace lekha::print
