#include "print/engine/paginator.h"

#include "print/engine/fonts.h"
#include "print/engine/group_order.h"
#include "print/engine/number_format.h"
#include "print/engine/running_sums.h"
#include "print/engine/text_lines.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <deque>

namespace lekha::print {

namespace {

struct MeasuredFont {
    FontSpec face;
    QFont font;
    QFontMetricsF metrics;
};

// One section laid out at the top of the page (y = 0), to be moved to its place.
struct Band {
    std::vector<DrawOp> ops;
    std::vector<ClippedText> clipped;
    double height = 0;
};

// A visible control of a band, measured before anything is placed.
struct Piece {
    const Control* control = nullptr;
    QString text;  // texts only
    std::vector<TextLine> lines;
    const MeasuredFont* font = nullptr;
    bool tooWide = false;
    bool figure = false;  // drawn whole, over its box's edge when need be
    double growth = 0;    // how much taller than its box a growing control's text makes it
    double shift = 0;     // how far the growth of controls above pushes it down
};

class Paginator {
public:
    Paginator(const Layout& layout, const RecordSet& records)
        : m_layout(layout),
          m_rows(records),
          m_groups(records, layout.groupField),
          m_sums(layout, records),
          m_detailSums(holdsSums(layout.section(SectionRole::Detail)))
    {
        m_doc.title = layout.name;
        m_doc.pageSize = layout.page;
    }

    PageDocument run();

private:
    Band band(SectionRole role, int row);
    Piece measure(const Control& c, int row);
    void addText(Band& band, const Piece& p, const Origin& origin);
    void addLine(Band& band, const Piece& p, const Origin& origin);
    void addImage(Band& band, const Piece& p, const Origin& origin);
    const MeasuredFont& measured(const FontSpec& face);
    QString textOf(const Control& c, int row) const;

    void newPage(int row);
    void finishPage();
    void place(Band& b);
    void placeWhole(SectionRole role);
    void placeAcrossPages(Band& b);
    void placeDetail(int row, bool startsGroup);

    const Layout& m_layout;
    const RecordSet& m_rows;
    const GroupKeys m_groups;
    RunningSums m_sums;
    const bool m_detailSums;
    PageDocument m_doc;
    std::deque<MeasuredFont> m_fonts;  // a deque keeps references to its items valid
    double m_y = 0;
    double m_footerTop = 0;
    int m_bandsOnPage = 0;
    int m_lastRow = -1;
};

const MeasuredFont& Paginator::measured(const FontSpec& face)
{
    for (const MeasuredFont& f : m_fonts) {
        if (f.face == face)
            return f;
    }
    const QFont font = printFont(face);
    m_fonts.push_back({face, font, QFontMetricsF(font)});
    return m_fonts.back();
}

QString Paginator::textOf(const Control& c, int row) const
{
    if (c.kind == ControlKind::Label)
        return c.caption;
    if (c.kind == ControlKind::Sum)
        return m_sums.text(c);
    const int field = m_rows.fieldIndex(c.field);
    if (field < 0 || row < 0 || row >= m_rows.rowCount())
        return {};
    return formatValue(m_rows.value(row, field), c.format,
                       m_rows.kind(field) == RecordSet::FieldKind::Code);
}

Piece Paginator::measure(const Control& c, int row)
{
    Piece p;
    p.control = &c;
    if (c.kind == ControlKind::Line || c.kind == ControlKind::Image)
        return p;
    p.font = &measured(m_layout.fontOf(c));
    p.text = textOf(c, row);
    if (p.text.isEmpty())
        return p;
    if (c.shrinks && c.width > 0 && p.font->metrics.horizontalAdvance(p.text) > c.width) {
        // In quarter points, down to the largest size whose text fits its box.
        FontSpec face = m_layout.fontOf(c);
        const double wide = p.font->metrics.horizontalAdvance(p.text);
        face.size = std::max(1.0, std::floor(face.size * c.width / wide * 4) / 4);
        while (face.size > 1 && measured(face).metrics.horizontalAdvance(p.text) > c.width)
            face.size -= 0.25;
        p.font = &measured(face);
    }
    p.lines = breakLines(p.text, p.font->metrics, c.width);
    for (const TextLine& l : p.lines)
        p.tooWide = p.tooWide || l.tooWide;
    p.figure = p.tooWide && isFigure(p.text);
    // A single line never grows its box, even where the face's line is taller than the box.
    if (c.grows && p.lines.size() > 1)
        p.growth = std::max(0.0, p.lines.size() * p.font->metrics.height() - c.height);
    return p;
}

void Paginator::addText(Band& band, const Piece& p, const Origin& origin)
{
    const Control& c = *p.control;
    const double lineHeight = p.font->metrics.height();
    const double left = m_layout.margins.left() + c.left;
    const double top = c.top + p.shift;
    const double bottom = top + c.height + p.growth;
    bool cut = p.tooWide && !p.figure;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const double y = top + i * lineHeight;
        // Beyond the first, a line that does not fit whole in a fixed box is left out.
        if (i > 0 && y + lineHeight > bottom + 0.5) {
            cut = true;
            break;
        }
        const TextLine& line = p.lines[i];
        if (line.text.trimmed().isEmpty())
            continue;
        band.ops.push_back(TextOp{origin, QRectF(left, y, c.width, lineHeight),
                                  line.tooWide && !p.figure, line.text, p.font->font, c.colour,
                                  c.align});
    }
    if (cut || p.figure)
        band.clipped.push_back({c.name, 0, p.text, !cut});
}

void Paginator::addLine(Band& band, const Piece& p, const Origin& origin)
{
    const Control& c = *p.control;
    if (c.width <= 0 && c.height <= 0)
        return;
    const double x = m_layout.margins.left() + c.left;
    const double y = c.top + p.shift;
    const QLineF line = c.width >= c.height ? QLineF(x, y, x + c.width, y)
                                            : QLineF(x, y, x, y + c.height + p.growth);
    band.ops.push_back(LineOp{origin, line, double(c.lineWidth), c.colour});
}

void Paginator::addImage(Band& band, const Piece& p, const Origin& origin)
{
    const Control& c = *p.control;
    if (c.picture.isNull() || c.width <= 0 || c.height <= 0)
        return;
    QSizeF size = QSizeF(c.picture.size()).scaled(c.width, c.height, Qt::KeepAspectRatio);
    const QRectF rect(m_layout.margins.left() + c.left + (c.width - size.width()) / 2,
                      c.top + p.shift + (c.height - size.height()) / 2, size.width(),
                      size.height());
    band.ops.push_back(ImageOp{origin, rect, c.picture});
}

// A row of controls moves together: whatever starts at or below a grown control's bottom moves
// down by its growth, across the band's whole width (and so in turn by the growth of what grew
// in the rows between); controls beside it that start higher keep their tops. One that starts
// inside a grown box, under its first line and across its width, would be printed over by the
// grown text: it moves to the grown bottom, and the rest of its row with it.
void pushDown(std::vector<Piece>& pieces)
{
    std::vector<Piece*> byTop;
    for (Piece& p : pieces)
        byTop.push_back(&p);
    std::stable_sort(byTop.begin(), byTop.end(), [](const Piece* a, const Piece* b) {
        return a->control->top < b->control->top;
    });
    const auto across = [](const Control& a, const Control& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width;
    };
    for (std::size_t row = 0; row < byTop.size();) {
        std::size_t end = row;
        while (end < byTop.size() && byTop[end]->control->top == byTop[row]->control->top)
            ++end;
        double shift = 0;
        for (std::size_t i = row; i < end; ++i) {
            const Control& c = *byTop[i]->control;
            for (std::size_t j = 0; j < row; ++j) {
                const Piece& above = *byTop[j];
                const Control& a = *above.control;
                const double bottom = a.top + a.height;
                if (above.shift + above.growth > 0 && c.top >= bottom)
                    shift = std::max(shift, above.shift + above.growth);
                else if (above.growth > 0 && c.top < bottom && across(a, c))
                    shift = std::max(shift, above.shift + bottom + above.growth - c.top);
            }
        }
        for (std::size_t i = row; i < end; ++i)
            byTop[i]->shift = shift;
        row = end;
    }
}

Band Paginator::band(SectionRole role, int row)
{
    const Section& section = m_layout.section(role);
    std::vector<Piece> pieces;
    pieces.reserve(section.controls.size());
    bool grew = false;
    for (const Control& c : section.controls) {
        if (c.visible) {
            pieces.push_back(measure(c, row));
            grew = grew || pieces.back().growth > 0;
        }
    }
    Band b;
    b.height = section.height;
    if (grew) {
        pushDown(pieces);
        // A rule keeps its own length beside a grown box: the paper shows the break.
        for (const Piece& p : pieces)
            b.height = std::max(b.height, section.height + p.shift + p.growth);
    }
    const bool rows = role == SectionRole::Detail || role == SectionRole::GroupHeader ||
                      role == SectionRole::GroupFooter;
    const int drawnRow = rows ? row : -1;
    for (const Piece& p : pieces) {
        const Origin origin{p.control->name, role, drawnRow};
        switch (p.control->kind) {
            case ControlKind::Label:
            case ControlKind::TextBox:
            case ControlKind::Sum:
                addText(b, p, origin);
                break;
            case ControlKind::Line:
                addLine(b, p, origin);
                break;
            case ControlKind::Image:
                addImage(b, p, origin);
                break;
        }
    }
    return b;
}

namespace {

double opTop(const DrawOp& op)
{
    if (const auto* t = std::get_if<TextOp>(&op))
        return t->rect.top();
    if (const auto* l = std::get_if<LineOp>(&op))
        return std::min(l->line.y1(), l->line.y2());
    return std::get<ImageOp>(op).rect.top();
}

double opBottom(const DrawOp& op)
{
    if (const auto* t = std::get_if<TextOp>(&op))
        return t->rect.bottom();
    if (const auto* l = std::get_if<LineOp>(&op))
        return std::max(l->line.y1(), l->line.y2());
    return std::get<ImageOp>(op).rect.bottom();
}

void moveUp(DrawOp& op, double dy)
{
    if (auto* t = std::get_if<TextOp>(&op))
        t->rect.translate(0, -dy);
    else if (auto* l = std::get_if<LineOp>(&op))
        l->line.translate(0, -dy);
    else
        std::get<ImageOp>(op).rect.translate(0, -dy);
}

// Cuts the top `room` off a band: what lies above the cut, and the band left under it, moved up
// to start at 0. No text line or picture is broken: the cut rises to the top of one it would
// cross (a caption and its figure share a top, so they stay together); a vertical rule is
// broken in two. `fresh`: the page holds nothing else, so a piece taller than the room stays
// whole above the cut rather than nothing being placed.
Band cutTop(Band& b, double room, bool fresh)
{
    double cut = room;
    for (const DrawOp& op : b.ops) {
        if (std::holds_alternative<LineOp>(op))
            continue;
        const double top = opTop(op);
        if (top < cut && opBottom(op) > cut + 0.5 && (top > 0 || !fresh))
            cut = top;
    }
    Band head;
    head.height = cut;
    head.clipped = std::move(b.clipped);
    b.clipped.clear();
    std::vector<DrawOp> rest;
    for (DrawOp& op : b.ops) {
        if (opTop(op) >= cut) {
            moveUp(op, cut);
            rest.push_back(std::move(op));
            continue;
        }
        auto* l = std::get_if<LineOp>(&op);
        if (l && opBottom(op) > cut) {
            LineOp below = *l;
            const double top = opTop(op);
            const double bottom = opBottom(op);
            l->line = QLineF(l->line.x1(), top, l->line.x2(), cut);
            below.line = QLineF(below.line.x1(), 0, below.line.x2(), bottom - cut);
            rest.push_back(std::move(below));
        }
        head.ops.push_back(std::move(op));
    }
    b.ops = std::move(rest);
    b.height -= cut;
    return head;
}

}  // namespace

// A band taller than a page: as much as fits on this page, the rest under the page header of
// the next, and so on.
void Paginator::placeAcrossPages(Band& b)
{
    bool fresh = m_bandsOnPage == 0;
    while (b.height > m_footerTop - m_y) {
        Band head = cutTop(b, m_footerTop - m_y, fresh);
        if (head.height <= 0 && fresh) {
            b.clipped = std::move(head.clipped);
            break;  // the page header leaves no room at all: the rest runs over the foot
        }
        place(head);
        finishPage();
        newPage(m_lastRow);
        fresh = true;
    }
    place(b);
}

void Paginator::place(Band& b)
{
    std::vector<DrawOp>& ops = m_doc.pages.back().ops;
    const double dy = m_y;
    for (DrawOp& op : b.ops) {
        if (auto* t = std::get_if<TextOp>(&op)) {
            t->rect.translate(0, dy);
        } else if (auto* l = std::get_if<LineOp>(&op)) {
            l->line.translate(0, dy);
        } else if (auto* m = std::get_if<ImageOp>(&op)) {
            m->rect.translate(0, dy);
        }
        ops.push_back(std::move(op));
    }
    for (ClippedText& c : b.clipped) {
        c.page = static_cast<int>(m_doc.pages.size()) - 1;
        m_doc.clipped.push_back(std::move(c));
    }
    m_y += b.height;
}

// `row` is the record the page's bands show fields of: the next to print, else the last.
void Paginator::newPage(int row)
{
    m_doc.pages.emplace_back();
    m_y = m_layout.margins.top();
    m_bandsOnPage = 0;
    m_sums.startPage();
    if (m_doc.pages.size() == 1) {
        Band header = band(SectionRole::ReportHeader, row);
        place(header);
    }
    Band header = band(SectionRole::PageHeader, row);
    place(header);
}

void Paginator::finishPage()
{
    Band footer = band(SectionRole::PageFooter, m_lastRow);
    m_y = m_footerTop;
    place(footer);
}

// A group footer or the report footer: moved whole to a new page when it does not fit there,
// and carried on over as many pages as it takes when it is taller than a page's room.
void Paginator::placeWhole(SectionRole role)
{
    Band b = band(role, m_lastRow);
    const double freshRoom =
        m_footerTop - m_layout.margins.top() - m_layout.section(SectionRole::PageHeader).height;
    if (b.height > freshRoom && b.height > m_footerTop - m_y) {
        placeAcrossPages(b);
        ++m_bandsOnPage;
        return;
    }
    if (m_bandsOnPage > 0 && m_y + b.height > m_footerTop) {
        finishPage();
        newPage(m_lastRow);
        b = band(role, m_lastRow);
    }
    place(b);
    ++m_bandsOnPage;
}

// A record's detail band, after its group's header when it opens a group; the header never
// stands alone at the foot of a page. A record that breaks the page starts a new one. The record
// counts in the totals of the page it prints on.
void Paginator::placeDetail(int row, bool startsGroup)
{
    Band header;
    if (startsGroup) {
        m_sums.startGroup();
        header = band(SectionRole::GroupHeader, row);
    }
    const RunningSums before = m_sums;
    m_sums.add(row);
    Band detail = band(SectionRole::Detail, row);
    if (m_bandsOnPage > 0 &&
        (m_rows.breaksPageBefore(row) || m_y + header.height + detail.height > m_footerTop)) {
        m_sums = before;
        finishPage();
        newPage(row);
        if (startsGroup)
            header = band(SectionRole::GroupHeader, row);
        m_sums.add(row);
        if (m_detailSums)
            detail = band(SectionRole::Detail, row);
    }
    if (startsGroup) {
        place(header);
        ++m_bandsOnPage;
    }
    place(detail);
    ++m_bandsOnPage;
    m_lastRow = row;
}

PageDocument Paginator::run()
{
    const Band pageFooter = band(SectionRole::PageFooter, -1);
    m_footerTop = m_layout.page.height() - m_layout.margins.bottom() - pageFooter.height;
    const std::vector<int> order = m_groups.printOrder();
    newPage(order.empty() ? -1 : order.front());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const bool startsGroup =
            m_groups.groups() && (i == 0 || m_groups.compare(order[i - 1], order[i]) != 0);
        if (startsGroup && i > 0)
            placeWhole(SectionRole::GroupFooter);
        placeDetail(order[i], startsGroup);
    }
    if (m_groups.groups() && !order.empty())
        placeWhole(SectionRole::GroupFooter);
    placeWhole(SectionRole::ReportFooter);
    finishPage();
    return std::move(m_doc);
}

}  // namespace

PageDocument paginate(const Layout& layout, const RecordSet& records)
{
    return Paginator(layout, records).run();
}

}  // namespace lekha::print
