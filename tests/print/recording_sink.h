#pragma once

#include "print/engine/page_document.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace lekha::test {

// A backend that keeps what it was asked to draw, page by page.
class RecordingSink : public print::PageSink {
public:
    struct Drawn {
        enum Kind { Text, Line, Image } kind;
        print::Origin origin;
        QRectF box;  // text: its line; line: from (left, top) to (right, bottom); image
        QString text;
    };
    using Page = std::vector<Drawn>;

    bool beginPage(int index, const QSize&) override
    {
        pages.emplace_back();
        return true;
    }
    void text(const print::TextOp& op) override
    {
        pages.back().push_back({Drawn::Text, op.origin, op.rect, op.text});
    }
    void line(const print::LineOp& op) override
    {
        pages.back().push_back({Drawn::Line, op.origin, QRectF(op.line.p1(), op.line.p2()), {}});
    }
    void image(const print::ImageOp& op) override
    {
        pages.back().push_back({Drawn::Image, op.origin, op.rect, {}});
    }

    // Everything drawn for a control on a page, in order (case ignored).
    std::vector<Drawn> of(int page, const QString& control, int row = -2) const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : pages.at(page)) {
            if (d.origin.control.compare(control, Qt::CaseInsensitive) == 0 &&
                (row == -2 || d.origin.row == row))
                out.push_back(d);
        }
        return out;
    }
    bool drew(int page, const QString& control) const { return !of(page, control).empty(); }
    int rowsOn(int page) const
    {
        int rows = 0;
        int last = -1;
        for (const Drawn& d : pages.at(page)) {
            if (d.origin.section == print::SectionRole::Detail && d.origin.row != last) {
                last = d.origin.row;
                ++rows;
            }
        }
        return rows;
    }

    std::vector<Page> pages;
};

}  // namespace lekha::test
