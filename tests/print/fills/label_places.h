#pragma once

// Where a print's labels stand: each label's section, left, top, width and height in twips, its
// ink and whether it prints, as its layout's description gives them, checked on the filled
// layout a print hands over and on the page it draws. A difference already known (its
// description's value and the program's, named below each table of rows) is counted and let
// pass, so that the suite stays green until it is mended; a known difference that no longer shows
// fails, so that its mender takes it off the list.

#include "print/engine/layout_instance.h"
#include "print/engine/page_document.h"
#include "print/engine/paginator.h"
#include "print/engine/record_set.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace lekha::print::places {

// Hidden: stored invisible, and nothing shows it. Open: the description leaves the colour to
// the implementer. Absent: the layout holds no control of the name, so what a fill writes there
// prints nowhere.
enum class Look { Black, Blue, White, Open, Hidden, Absent };
using enum Look;

inline constexpr SectionRole PH = SectionRole::PageHeader;
inline constexpr SectionRole DT = SectionRole::Detail;
inline constexpr SectionRole PF = SectionRole::PageFooter;
inline constexpr SectionRole RF = SectionRole::ReportFooter;

struct LabelPlace {
    SectionRole section;
    const char* name;
    int left, top, width, height;  // -1: not given
    Look look = Black;
};

// A difference known from an earlier sweep: on `layout`, for the kinds whose windows `kind`
// names, parted by blanks (every kind when null), on print format `format` (every format when 0),
// the label's `what` ("section", "missing", "present", "left", "top", "width", "height", "shown",
// "ink", or one of these as drawn on the page) holds `program` where the description says `part`.
struct Known {
    const char* layout;
    const char* kind;
    int format;
    const char* name;
    const char* what;
    int part, program;
};

// Whose print is checked: the kind's window, the print format and the route.
struct Who {
    const char* kind;
    int format;
    const char* route;
};

// The rows of `base` with those of `own` (a kind's or a case's own rows) in place of the rows of
// the same names, and added where `base` has none.
inline std::vector<LabelPlace> overlaid(std::span<const LabelPlace> base,
                                        std::span<const LabelPlace> own)
{
    std::vector<LabelPlace> rows(base.begin(), base.end());
    for (const LabelPlace& o : own) {
        const auto same = std::ranges::find_if(rows, [&](const LabelPlace& r) {
            return QString::fromLatin1(r.name).compare(QLatin1String(o.name),
                                                       Qt::CaseInsensitive) == 0;
        });
        if (same != rows.end())
            *same = o;
        else
            rows.push_back(o);
    }
    return rows;
}

inline int colourCode(const QColor& c)
{
    return c.red() * 65536 + c.green() * 256 + c.blue();
}
inline int lookCode(Look look)
{
    return look == Blue    ? colourCode(QColor(0, 0, 255))
           : look == White ? colourCode(QColor(Qt::white))
                           : 0;
}

// The control of the name in the section (a layout may name controls of two sections alike).
inline const Control* inSection(const Layout& l, SectionRole section, const QString& name)
{
    const auto& controls = l.section(section).controls;
    const auto c = std::ranges::find_if(
        controls, [&](const Control& x) { return !x.name.compare(name, Qt::CaseInsensitive); });
    return c == controls.end() ? nullptr : &*c;
}

// The first text each label drew: the page header's and a detail row's on the first page, the
// report footer's where it printed.
inline std::map<QString, TextOp> firstDrawn(const PageDocument& doc, SectionRole section)
{
    std::map<QString, TextOp> drawn;
    for (const Page& page : doc.pages) {
        for (const DrawOp& op : page.ops) {
            const auto* t = std::get_if<TextOp>(&op);
            if (t && t->origin.section == section && t->origin.row <= 0)
                drawn.emplace(t->origin.control.toUpper(), *t);
        }
        if (!drawn.empty())
            break;
    }
    return drawn;
}

// How much each label of the section that drew more than one line grew on the page.
inline std::map<QString, double> growths(const PageDocument& doc, const Layout& l,
                                         SectionRole section)
{
    std::map<QString, std::pair<double, double>> spans;  // first and last line's top
    std::map<QString, double> lineHeight;
    for (const Page& page : doc.pages) {
        for (const DrawOp& op : page.ops) {
            const auto* t = std::get_if<TextOp>(&op);
            if (!t || t->origin.section != section || t->origin.row > 0)
                continue;
            auto [it, fresh] =
                spans.emplace(t->origin.control, std::pair{t->rect.top(), t->rect.top()});
            it->second.second = std::max(it->second.second, t->rect.top());
            lineHeight[t->origin.control] = t->rect.height();
        }
        if (!spans.empty())
            break;
    }
    std::map<QString, double> grown;
    for (const auto& [name, span] : spans) {
        const Control* c = inSection(l, section, name);
        const double drawnHeight = span.second - span.first + lineHeight[name];
        if (c && span.second > span.first && drawnHeight > c->height)
            grown[name] = drawnHeight - c->height;
    }
    return grown;
}

// How far each control of the section moves down: whatever starts at or below the bottom of a
// control that grew moves by that control's own move and growth.
inline std::map<QString, double> pushes(const Layout& l, SectionRole section,
                                        const std::map<QString, double>& grown)
{
    std::vector<const Control*> byTop;
    for (const Control& c : l.section(section).controls)
        if (c.visible)
            byTop.push_back(&c);
    std::ranges::stable_sort(byTop, {}, &Control::top);
    std::map<QString, double> shift;
    for (std::size_t i = 0; i < byTop.size(); ++i) {
        double s = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const Control& a = *byTop[j];
            const double g = grown.contains(a.name) ? grown.at(a.name) : 0;
            const double push = shift[a.name] + g;
            if (push > 0 && byTop[i]->top >= a.top + a.height)
                s = std::max(s, push);
        }
        shift[byTop[i]->name] = s;
    }
    return shift;
}

// The name of the control a row of a description means where the description names it by what it
// shows: "=NAME" the control of that name; "#field" the text box bound to the field; "+field" the
// sum of it; "^text" the label whose caption begins with the text; "@" a label whose words the
// installation gives, at the row's top; else the label of that caption. Of several, the one
// nearest the row's place; a name no control has when none is.
inline QString describedName(const Layout& l, SectionRole section, const char* what, int left,
                             int top)
{
    const QString text = QString::fromLatin1(what);
    const QChar mark = text.isEmpty() ? QChar() : text.front();
    const QString rest = text.mid(1);
    const auto means = [&](const Control& c) {
        if (mark == u'=')
            return !c.name.compare(rest, Qt::CaseInsensitive);
        if (mark == u'#' || mark == u'+')
            return c.kind == (mark == u'#' ? ControlKind::TextBox : ControlKind::Sum) &&
                   !c.field.compare(rest, Qt::CaseInsensitive);
        if (c.kind != ControlKind::Label)
            return false;
        if (mark == u'^')
            return c.caption.startsWith(rest);
        if (mark == u'@')
            return c.top == top;
        return c.caption == text;
    };
    const Control* best = nullptr;
    const auto distance = [&](const Control& c) {
        return std::abs(left < 0 ? 0 : c.left - left) + std::abs(top < 0 ? 0 : c.top - top);
    };
    for (const Control& c : l.section(section).controls)
        if (means(c) && (!best || distance(c) < distance(*best)))
            best = &c;
    return best ? best->name : QStringLiteral("(none: ") + text + u')';
}

class PlaceCheck {
public:
    PlaceCheck(std::span<const Known> known) : m_known(known.begin(), known.end()) {}

    int compared() const { return m_compared; }
    int differing() const { return m_differing; }

    // Each row's label on the print `instance` (its line set `lines`) of `layout` for `kind`:
    // on the filled layout, and where it drew a text, on the page.
    void check(const LayoutInstance& instance, const RecordSet& lines,
               std::span<const LabelPlace> rows, const Who& who)
    {
        const Layout& l = instance.layout();
        const std::string layout = l.name.toStdString();
        const PageDocument doc = paginate(instance, lines);
        for (const SectionRole section : {PH, DT, PF, RF}) {
            const std::map<QString, TextOp> drawn = firstDrawn(doc, section);
            const std::map<QString, double> shifts = pushes(l, section, growths(doc, l, section));
            // Where the section's band started: the least offset of its texts, as a label only
            // ever moves down, pushed by one that grew above it.
            std::map<int, int> offsets;
            for (const auto& [name, op] : drawn)
                if (const Control* c = inSection(l, section, name))
                    ++offsets[int(op.rect.top()) - c->top];
            const auto band = offsets.begin();
            for (const LabelPlace& r : rows) {
                if (r.section != section)
                    continue;
                ++m_compared;
                const QString name = QString::fromLatin1(r.name);
                if (r.look == Absent) {
                    if (l.find(name))
                        differ(layout, who, r.name, "present", 0, 1);
                    continue;
                }
                const Control* c = inSection(l, section, name);
                if (!c) {
                    const Control* elsewhere = l.find(name);
                    differ(layout, who, r.name, elsewhere ? "section" : "missing", int(section),
                           elsewhere ? -2 : -1);
                    continue;
                }
                for (const auto& [what, part, program] :
                     {std::tuple{"left", r.left, c->left}, std::tuple{"top", r.top, c->top},
                      std::tuple{"width", r.width, c->width},
                      std::tuple{"height", r.height, c->height}})
                    if (part >= 0 && part != program)
                        differ(layout, who, r.name, what, part, program);
                if (c->visible != (r.look != Hidden))
                    differ(layout, who, r.name, "shown", r.look != Hidden, c->visible);
                if (r.look != Hidden && r.look != Open && colourCode(c->colour) != lookCode(r.look))
                    differ(layout, who, r.name, "ink", lookCode(r.look), colourCode(c->colour));
                const auto op = drawn.find(name.toUpper());
                if (op == drawn.end())
                    continue;
                // The page shows the label where the filled layout has it.
                const QRectF& at = op->second.rect;
                const double push = shifts.contains(c->name) ? shifts.at(c->name) : 0;
                const int top =
                    band != offsets.end() ? band->first + c->top + int(push) : int(at.top());
                const QRect want(l.margins.left() + c->left, top, c->width, 0);
                for (const auto& [what, program, filled] :
                     {std::tuple{"drawn left", int(at.left()), want.left()},
                      std::tuple{"drawn top", int(at.top()), want.top()},
                      std::tuple{"drawn width", int(at.width()), want.width()},
                      std::tuple{"drawn ink", colourCode(op->second.colour),
                                 colourCode(c->colour)}})
                    if (program != filled)
                        differ(layout, who, r.name, what, filled, program);
            }
        }
    }

    // Each row's label on a page a window's route drew on `layout` (its left margin `marginLeft`):
    // at the row's left and width, all labels of a section a band's offset from the row's top,
    // in the row's ink; a hidden row draws nothing. A row with nothing drawn (an empty caption)
    // is not compared.
    void checkDrawn(const PageDocument& doc, const char* layout, int marginLeft,
                    std::span<const LabelPlace> rows, const Who& who)
    {
        for (const SectionRole section : {PH, DT, PF, RF}) {
            const std::map<QString, TextOp> drawn = firstDrawn(doc, section);
            std::map<int, int> offsets;
            for (const LabelPlace& r : rows) {
                const auto op = drawn.find(QString::fromLatin1(r.name).toUpper());
                if (r.section == section && r.top >= 0 && op != drawn.end())
                    ++offsets[int(op->second.rect.top()) - r.top];
            }
            const auto band = std::ranges::max_element(
                offsets, {}, [](const auto& entry) { return entry.second; });
            for (const LabelPlace& r : rows) {
                if (r.section != section)
                    continue;
                ++m_compared;
                const auto op = drawn.find(QString::fromLatin1(r.name).toUpper());
                if (op == drawn.end())
                    continue;
                if (r.look == Hidden || r.look == Absent) {
                    differ(layout, who, r.name, "drawn shown", 0, 1);
                    continue;
                }
                const QRectF& at = op->second.rect;
                for (const auto& [what, part, program] :
                     {std::tuple{"drawn left", r.left < 0 ? -1 : marginLeft + r.left,
                                 int(at.left())},
                      std::tuple{"drawn top",
                                 r.top < 0 || band == offsets.end() ? -1 : band->first + r.top,
                                 int(at.top())},
                      std::tuple{"drawn width", r.width, int(at.width())}})
                    if (part >= 0 && part != program)
                        differ(layout, who, r.name, what, part, program);
                if (r.look != Open && colourCode(op->second.colour) != lookCode(r.look))
                    differ(layout, who, r.name, "drawn ink", lookCode(r.look),
                           colourCode(op->second.colour));
            }
        }
    }

    // Every known difference of the given layouts showed at least once.
    void expectEveryKnownMet(std::initializer_list<const char*> layouts) const
    {
        for (const Known& k : m_known) {
            if (std::ranges::none_of(layouts, [&](const char* l) { return !qstrcmp(l, k.layout); }))
                continue;
            EXPECT_TRUE(m_met.contains(key(k)))
                << k.layout << " " << (k.kind ? k.kind : "every kind") << " " << k.format << " "
                << k.name << " " << k.what << ": now as described (" << k.part
                << "); take it off the list of known differences";
        }
    }

private:
    using Key = std::tuple<std::string, std::string, int, std::string, std::string>;
    static Key key(const Known& k)
    {
        return {k.layout, k.kind ? k.kind : "", k.format, k.name, k.what};
    }

    void differ(const std::string& layout, const Who& who, const char* name, const char* what,
                int part, int program)
    {
        ++m_differing;
        for (const Known& k : m_known) {
            if (layout != k.layout || qstrcmp(name, k.name) || qstrcmp(what, k.what) ||
                (k.kind &&
                 !QString::fromLatin1(k.kind).split(u' ').contains(QLatin1String(who.kind))) ||
                (k.format && k.format != who.format))
                continue;
            if (k.part == part && k.program == program) {
                m_met.insert(key(k));
                return;
            }
        }
        ADD_FAILURE() << layout << ", " << who.kind << " " << who.format << " " << who.route << ": "
                      << name << " " << what << " is " << program
                      << ", its layout's description gives " << part;
    }

    std::vector<Known> m_known;
    std::set<Key> m_met;
    int m_compared = 0;
    int m_differing = 0;
};

}  // namespace lekha::print::places
