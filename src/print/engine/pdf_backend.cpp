/*
 * Writes a document as PDF by replaying it through a `PainterSink` onto a `QPdfWriter`. The path
 * version opens the file and leaves the drawing to the device version.
 */
#include "print/engine/pdf_backend.h"

#include "print/engine/painter_sink.h"

#include <QFile>
#include <QPdfWriter>

namespace lekha::print {

QString writePdf(const PageDocument& doc, QIODevice* device)
{
    if (doc.pages.empty())
        return QStringLiteral("nothing to print");
    QPdfWriter writer(device);
    writer.setResolution(1440);
    writer.setCreator(QStringLiteral("Lekha"));
    writer.setTitle(doc.title);
    // Set before the painter begins, so that the first page already has this size.
    writer.setPageLayout(pageLayoutOf(doc));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot write the PDF");
    PainterSink sink(painter, 1.0, [&] { return writer.newPage(); });
    const bool done = replay(doc, sink);
    // Ending the painter completes the PDF, which must happen while the device is still open.
    painter.end();
    return done ? QString() : QStringLiteral("cannot write the PDF");
}

QString writePdf(const PageDocument& doc, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    QString error = writePdf(doc, &file);
    file.close();
    // Buffered data may fail to reach the disk only at the close, so the file's error is looked at
    // after it.
    if (error.isEmpty() && file.error() != QFileDevice::NoError)
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return error;
}

}  // namespace lekha::print
