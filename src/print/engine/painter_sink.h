#pragma once

#include "print/engine/page_document.h"

#include <QPageLayout>
#include <QPainter>

#include <functional>

namespace lekha::print {

// The paper of a document, without margins: its size matched to a standard paper where it is
// one, turned to landscape when the page is wider than high.
QPageLayout pageLayoutOf(const PageDocument& doc);

// Replays pages on any QPainter device: `scale` device units per twip; `nextPage` is called
// before every page after the first (QPdfWriter::newPage, QPrinter::newPage).
class PainterSink : public PageSink {
public:
    PainterSink(QPainter& painter, double scale, std::function<bool()> nextPage = {})
        : m_painter(painter), m_scale(scale), m_nextPage(std::move(nextPage))
    {
    }

    bool beginPage(int index, const QSize& pageSize) override;
    void text(const TextOp& op) override;
    void line(const LineOp& op) override;
    void image(const ImageOp& op) override;

private:
    QPainter& m_painter;
    double m_scale;
    std::function<bool()> m_nextPage;
};

}  // namespace lekha::print
