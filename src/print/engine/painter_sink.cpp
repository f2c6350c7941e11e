/*
 * Replays a document's drawing operations on a QPainter, keeping their coordinates in twips.
 * `beginPage` sets up the painter's scale and hints, so it has to run before the operations of a
 * page.
 */
#include "print/engine/painter_sink.h"

#include <QPageSize>

namespace lekha::print {

QPageLayout pageLayoutOf(const PageDocument& doc)
{
    const QSizeF points = QSizeF(doc.pageSize) / 20.0;
    const bool landscape = points.width() > points.height();
    // The upright size and the orientation go in separately: 15840 x 12240 twips is 792 x 612
    // points, passed as 612 x 792 and Landscape.
    const QSizeF upright = landscape ? points.transposed() : points;
    return QPageLayout(QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

bool PainterSink::beginPage(int index, const QSize&)
{
    // The device already stands on its first page, so only later ones ask for a new page; a
    // refusal ends here.
    if (index > 0 && m_nextPage && !m_nextPage())
        return false;
    // Without the reset, each page's scale would multiply the last one's.
    m_painter.resetTransform();
    m_painter.scale(m_scale, m_scale);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    return true;
}

void PainterSink::text(const TextOp& op)
{
    // Unclipped, so that a figure wider than its box prints whole.
    int flags = Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    switch (op.align) {
        case Align::Left:
            flags |= Qt::AlignLeft;
            break;
        case Align::Right:
            flags |= Qt::AlignRight;
            break;
        case Align::Centre:
            flags |= Qt::AlignHCenter;
            break;
    }
    if (op.cut) {
        m_painter.save();
        m_painter.setClipRect(op.rect);
    }
    m_painter.setFont(op.font);
    m_painter.setPen(op.colour);
    m_painter.drawText(op.rect, flags, op.text);
    if (op.cut)
        m_painter.restore();
}

void PainterSink::line(const LineOp& op)
{
    // Flat caps end a rule exactly at its end points, without adding half its width.
    m_painter.setPen(QPen(op.colour, op.width, Qt::SolidLine, Qt::FlatCap));
    m_painter.drawLine(op.line);
}

void PainterSink::image(const ImageOp& op)
{
    m_painter.drawImage(op.rect, op.image);
}

}  // namespace lekha::print
