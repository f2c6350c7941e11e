#pragma once

#include "print/engine/layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <variant>
#include <vector>

namespace lekha::print {

// Pages of draw operations, in twips from the page's top-left corner. The paginator decides
// every line break and place once; the backends only replay, so preview, PDF and paper agree.

struct Origin {
    QString control;  // the layout's name of the control drawn
    SectionRole section = SectionRole::Detail;
    int row = -1;  // the record drawn, in a detail band; -1 elsewhere
};

// One line of a control's text, aligned in `rect` (the control's width, one line high). A line
// wider than its control is cut at the control's sides (`cut`), except a figure, which runs over
// them.
struct TextOp {
    Origin origin;
    QRectF rect;
    bool cut = false;
    QString text;
    QFont font;
    QColor colour;
    Align align = Align::Left;
};

struct LineOp {
    Origin origin;
    QLineF line;
    double width = 15;
    QColor colour;
};

struct ImageOp {
    Origin origin;
    QRectF rect;  // where the picture goes, fitted into its box keeping its proportions
    QImage image;
};

using DrawOp = std::variant<TextOp, LineOp, ImageOp>;

struct Page {
    std::vector<DrawOp> ops;
};

// A text that does not fit its box: cut at the box, because the control does not grow, or, for
// a figure, drawn in full over the box's edge (`overEdge`), since a figure is never cut.
struct ClippedText {
    QString control;
    int page = 0;
    QString text;
    bool overEdge = false;
};

struct PageDocument {
    QString title;
    QSize pageSize;  // twips
    // The preview window's client area in twips; empty: the preview sizes itself by the page.
    QSize previewClient;
    std::vector<Page> pages;
    std::vector<ClippedText> clipped;
};

// What a backend implements to receive a document page by page.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual bool beginPage(int index, const QSize& pageSize) = 0;  // false stops the replay
    virtual void text(const TextOp& op) = 0;
    virtual void line(const LineOp& op) = 0;
    virtual void image(const ImageOp& op) = 0;
    virtual void endPage(int index) {}
};

// Replays the pages in order; false when the sink stopped.
bool replay(const PageDocument& doc, PageSink& sink);

// The operations of one page, without beginPage / endPage.
void replayOps(const Page& page, PageSink& sink);

}  // namespace lekha::print
