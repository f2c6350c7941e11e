#pragma once

// Where a window's controls stand and how big they are, read back in twips through the
// program's own rule (ui::px), their colours as the window paints them, shown or hidden, and
// whether a caption fits its control; each compared with a table of the window's designed
// values. A difference already found and left for a mend is listed by window, control and
// aspect: it is printed, not failed, while it differs; once it agrees the row fails, so that its
// mark comes off and no stale mark stays.

#include "ui/kit/grid.h"
#include "ui/kit/grid_cursor.h"
#include "ui/kit/twips.h"
#include "ui/kit/wrapped_button.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace lekha::test {

// A side, a colour or a count the row leaves open.
inline constexpr int kAny = -1;

struct Twips {
    int left = kAny;
    int top = kAny;
    int width = kAny;
    int height = kAny;
};

// A difference found and left for a mend: the window, the control ("window" for the window
// itself), the aspect ("left", "back", "width 3", "caption" ...) and its kind: "a" a difference
// a user meets, "unseen ..." one where nothing shows, "b ..." the design conflicts with a ruling
// or with another design (which holds), "c ..." a row that could not be driven, "name ..." only
// the control's name differs.
struct KnownDifference {
    const char* window;
    const char* control;
    const char* aspect;
    const char* kind;
};

// One control of a window's table: its place in twips, its back and text colours as RGB
// (kAny: not stated), shown or hidden as the window opens (kAny: not stated), its caption
// (nullptr: not stated). A stated caption must also fit whole in the control.
struct ControlRow {
    const char* control;
    Twips place = {};
    int back = kAny;
    int fore = kAny;
    int shown = kAny;
    const char* caption = nullptr;
};

// A grid as the window lays it out: rows and columns counted with the heading row and the
// fixed column, the headings from column 0 on (nullptr: not stated), the widths in twips of the
// columns given (column, twips), its place, the fixed cells' colour, and how many rows show
// their number in column 0 (0: none; kAny: not stated).
struct GridRow {
    const char* grid;
    int rows;
    int cols;
    std::vector<const char*> headings;
    std::vector<std::pair<int, int>> widths;
    Twips place = {};
    int fixedColour = kAny;
    int numbered = kAny;
    int minRowHeight = kAny;
    int shown = kAny;
};

// A control placed by its window against another: its left and top this many twips from the
// anchor's (kAny: not stated).
struct BesideRow {
    const char* control;
    const char* anchor;
    int left = kAny;
    int top = kAny;
};

inline constexpr int rgb(int r, int g, int b)
{
    return (r << 16) | (g << 8) | b;
}

inline QString rgbText(int v)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(v >> 16).arg((v >> 8) & 255).arg(v & 255);
}

inline QString rgbText(const QColor& c)
{
    return c.isValid() ? rgbText(rgb(c.red(), c.green(), c.blue())) : QStringLiteral("none");
}

// A colour as painted against the designed one: the style shades a frame's inside and a
// button's face by a few steps, which the eye does not tell apart.
inline bool sameColour(const QColor& seen, int designed)
{
    return seen.isValid() && std::abs(seen.red() - (designed >> 16)) <= 4 &&
           std::abs(seen.green() - ((designed >> 8) & 255)) <= 4 &&
           std::abs(seen.blue() - (designed & 255)) <= 4;
}

// A length in pixels against the twips the design gives, with one pixel's rounding.
inline bool nearTwips(int pixels, int twips)
{
    return std::abs(pixels - double(twips) / ui::kTwipsPerPixel) <= 1.0;
}

inline QString twipsText(int twips)
{
    return QStringLiteral("%1 twips (%2 px)")
        .arg(twips)
        .arg(double(twips) / ui::kTwipsPerPixel, 0, 'f', 1);
}

inline QString pixelsText(int pixels)
{
    return QStringLiteral("%1 px (%2 twips)").arg(pixels).arg(ui::twips(pixels));
}

// Where `w` stands in its window's client area, in pixels; the window itself by its frame.
inline QRect placeInWindow(const QWidget* w)
{
    if (w->isWindow())
        return w->frameGeometry();
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

class PlaceCheck {
public:
    PlaceCheck(QWidget* window, const char* name, std::span<const KnownDifference> known)
        : m_window(window), m_name(name)
    {
        for (const KnownDifference& k : known)
            if (QByteArray(k.window) == name)
                m_known.push_back(k);
    }
    ~PlaceCheck()
    {
        std::printf("[ COMPARED ] %s: %d rows, %d of them marked as differing\n", m_name, m_rows,
                    m_marked);
    }

    // The control named as the design names it ("Label4(1)" is the program's "Label4_1"), or
    // in other letters; "window" is the window. A missing control is a failed row of its own.
    QWidget* control(const char* name)
    {
        bool exact = true;
        QWidget* w = lookUp(name, &exact);
        compare(name, QStringLiteral("exists"), w != nullptr, QStringLiteral("a control"),
                w ? QStringLiteral("named ") + w->objectName() : QStringLiteral("none"));
        return w;
    }

    // The control by its design's name, or by the same name in other letters (`exact` false).
    QWidget* lookUp(const char* name, bool* exact)
    {
        const QString n = QString::fromLatin1(name);
        *exact = true;
        if (n == QLatin1String("window"))
            return m_window;
        QString programName = n;
        programName.replace(QLatin1Char('('), QLatin1Char('_')).remove(QLatin1Char(')'));
        if (auto* w = m_window->findChild<QWidget*>(programName))
            return w;
        *exact = false;
        for (QWidget* c : m_window->findChildren<QWidget*>())
            if (c->objectName().compare(programName, Qt::CaseInsensitive) == 0)
                return c;
        return nullptr;
    }

    void compare(const char* control, const QString& aspect, bool agrees, const QString& designed,
                 const QString& program)
    {
        const std::string k = key(control, aspect);
        const KnownDifference* known = nullptr;
        for (const KnownDifference& d : m_known)
            if (key(d.control, QString::fromLatin1(d.aspect)) == k)
                known = &d;
        const std::string row = std::string(m_name) + " " + control + " " + aspect.toStdString();
        ++m_rows;
        m_marked += known != nullptr;
        if (known && agrees) {
            ADD_FAILURE() << row << ": marked as differing, agrees now (" << program.toStdString()
                          << "): take its mark off";
        } else if (known) {
            std::printf("[ DIFFERS  ] (%s) %s: designed %s, shown %s\n", known->kind, row.c_str(),
                        designed.toUtf8().constData(), program.toUtf8().constData());
        } else if (!agrees) {
            ADD_FAILURE() << row << ": designed " << designed.toStdString() << ", shown "
                          << program.toStdString() << "\n  {\"" << m_name << "\", \"" << control
                          << "\", \"" << aspect.toStdString() << "\"}";
        }
    }

    void place(const char* name, QWidget* w, const Twips& t)
    {
        const QRect r = placeInWindow(w);
        const std::pair<int, int> sides[] = {
            {t.left, r.left()}, {t.top, r.top()}, {t.width, r.width()}, {t.height, r.height()}};
        const char* names[] = {"left", "top", "width", "height"};
        for (int i = 0; i < 4; ++i)
            if (sides[i].first != kAny)
                compare(name, QString::fromLatin1(names[i]),
                        nearTwips(sides[i].second, sides[i].first), twipsText(sides[i].first),
                        pixelsText(sides[i].second));
    }

    // The colour the window shows over most of the control's own area (what lies on it
    // excluded); a hidden control is shown for the reading and hidden again.
    QColor seenBack(QWidget* w)
    {
        // A button's face is shaded by the style from the colour it is given.
        if (qobject_cast<QPushButton*>(w))
            return w->palette().color(QPalette::Button);
        std::vector<QWidget*> shownForIt;
        for (QWidget* p = w; p && p != m_window; p = p->parentWidget())
            if (p->isHidden())
                shownForIt.push_back(p);
        for (QWidget* p : shownForIt)
            p->setVisible(true);
        const QImage shot = m_window->grab().toImage();
        const QRect r = w == m_window ? m_window->rect() : placeInWindow(w) & shot.rect();
        QHash<QRgb, int> counts;
        for (int y = r.top() + 1; y < r.bottom(); y += 2)
            for (int x = r.left() + 1; x < r.right(); x += 2)
                if (isOwnedBy(m_window->childAt(x, y), w))
                    ++counts[shot.pixel(x, y) & 0xffffff];
        for (QWidget* p : shownForIt)
            p->setVisible(false);
        QRgb best = 0;
        int most = 0;
        for (auto i = counts.cbegin(); i != counts.cend(); ++i)
            if (i.value() > most)
                best = i.key(), most = i.value();
        return most ? QColor(QRgb(best)) : QColor();
    }

    // Whether what lies at a point of the window is `w` itself or a Qt part of it (a list's
    // viewport); for the window, no control at all.
    bool isOwnedBy(QWidget* at, QWidget* w) const
    {
        if (w == m_window)
            return at == nullptr;
        for (; at && at != w; at = at->parentWidget())
            if (!at->objectName().isEmpty() && !at->objectName().startsWith(QLatin1String("qt_")))
                return false;
        return at == w;
    }

    // Whether the caption lies whole inside the control in the control's own font.
    static bool captionFits(const QWidget* w, const QString& text, QString* need)
    {
        const QFontMetrics fm(w->font());
        int room = w->width();
        int wanted = fm.horizontalAdvance(text);
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            room = label->contentsRect().width();
            if (label->wordWrap()) {
                const QRect box = fm.boundingRect(label->contentsRect(), Qt::TextWordWrap, text);
                *need = QStringLiteral("%1 px high, has %2")
                            .arg(box.height())
                            .arg(label->contentsRect().height());
                return box.height() <= label->contentsRect().height();
            }
        } else if (qobject_cast<const QRadioButton*>(w)) {
            wanted += w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                      w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        } else if (dynamic_cast<const ui::WrappedButton*>(w)) {
            // Broken between words, within the same margins as a caption on one line.
            const int margins = w->style()->pixelMetric(QStyle::PM_ButtonMargin) + 4;
            const QRect face(0, 0, w->width() - margins, w->height());
            const QRect box = fm.boundingRect(face, Qt::AlignCenter | Qt::TextWordWrap, text);
            *need = QStringLiteral("%1 x %2 px on its lines, has %3 x %4")
                        .arg(box.width())
                        .arg(box.height())
                        .arg(face.width())
                        .arg(face.height());
            return face.contains(box);
        } else if (qobject_cast<const QAbstractButton*>(w)) {
            wanted += 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin) / 2 + 4;
        } else if (qobject_cast<const QGroupBox*>(w)) {
            wanted += 12;
        }
        *need = QStringLiteral("%1 px wide, has %2").arg(wanted).arg(room);
        return wanted <= room && fm.height() <= w->height();
    }

    static QString captionOf(const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w))
            return g->title();
        if (w->isWindow())
            return w->windowTitle();
        return w->property("text").toString();
    }

    void rows(const std::vector<ControlRow>& table)
    {
        for (const ControlRow& row : table) {
            bool exact = true;
            QWidget* w = lookUp(row.control, &exact);
            // A control the design keeps hidden and the program does not build shows nothing
            // either.
            if (!w && row.shown == 0) {
                compare(row.control, QStringLiteral("shown"), true, QStringLiteral("hidden"),
                        QStringLiteral("not built"));
                continue;
            }
            w = control(row.control);
            if (!w)
                continue;
            place(row.control, w, row.place);
            if (row.shown != kAny) {
                const bool shown = w == m_window ? w->isVisible() : w->isVisibleTo(m_window);
                compare(row.control, QStringLiteral("shown"), shown == bool(row.shown),
                        row.shown ? QStringLiteral("shown") : QStringLiteral("hidden"),
                        shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
            }
            if (row.back != kAny) {
                const QColor seen = seenBack(w);
                compare(row.control, QStringLiteral("back"), sameColour(seen, row.back),
                        rgbText(row.back), rgbText(seen));
            }
            if (row.fore != kAny) {
                const QColor c = w->palette().color(w->foregroundRole());
                compare(row.control, QStringLiteral("fore"),
                        rgb(c.red(), c.green(), c.blue()) == row.fore, rgbText(row.fore),
                        rgbText(c));
            }
            if (row.caption) {
                const QString caption = QString::fromUtf8(row.caption);
                compare(row.control, QStringLiteral("caption"), captionOf(w) == caption,
                        QLatin1Char('"') + caption + QLatin1Char('"'),
                        QLatin1Char('"') + captionOf(w) + QLatin1Char('"'));
                // A caption the design keeps hidden is not seen, cut or whole.
                if (!w->isWindow() && !caption.isEmpty() && row.shown != 0) {
                    QString need;
                    compare(row.control, QStringLiteral("fits"), captionFits(w, caption, &need),
                            QStringLiteral("the caption whole"), need);
                }
            }
        }
    }

    void grids(const std::vector<GridRow>& table)
    {
        for (const GridRow& g : table) {
            // An entry grid or a report's grid: both are table views with a cursor's cells.
            QWidget* found = control(g.grid);
            auto* grid = qobject_cast<QTableView*>(found);
            auto* cells = dynamic_cast<ui::GridCursor*>(found);
            compare(g.grid, QStringLiteral("a grid"), grid && cells, QStringLiteral("a grid"),
                    found ? QString::fromLatin1(found->metaObject()->className())
                          : QStringLiteral("none"));
            if (!grid || !cells)
                continue;
            compare(g.grid, QStringLiteral("rows"), cells->rows() == g.rows,
                    QString::number(g.rows), QString::number(cells->rows()));
            compare(g.grid, QStringLiteral("cols"), cells->cols() == g.cols,
                    QString::number(g.cols), QString::number(cells->cols()));
            int c = 0;
            for (const char* heading : g.headings) {
                if (heading && c < cells->cols())
                    compare(g.grid, QStringLiteral("heading %1").arg(c),
                            cells->text(0, c) == QString::fromUtf8(heading),
                            QStringLiteral("\"%1\"").arg(QString::fromUtf8(heading)),
                            QStringLiteral("\"%1\"").arg(cells->text(0, c)));
                ++c;
            }
            for (const auto& [col, twips] : g.widths)
                compare(g.grid, QStringLiteral("width %1").arg(col),
                        col < cells->cols() && nearTwips(grid->columnWidth(col), twips),
                        twipsText(twips), pixelsText(grid->columnWidth(col)));
            place(g.grid, grid, g.place);
            if (g.fixedColour != kAny) {
                // An entry grid keeps one colour for its fixed cells; a report's grid colours its
                // heading row and its number column.
                auto* entry = qobject_cast<ui::Grid*>(found);
                const QColor heading = entry ? entry->fixedCellColour() : cells->cellColour(0, 1);
                const QColor numbers = entry ? heading : cells->cellColour(1, 0);
                compare(g.grid, QStringLiteral("fixed colour"),
                        rgb(heading.red(), heading.green(), heading.blue()) == g.fixedColour &&
                            rgb(numbers.red(), numbers.green(), numbers.blue()) == g.fixedColour,
                        rgbText(g.fixedColour),
                        heading == numbers ? rgbText(heading)
                                           : rgbText(heading) + " over " + rgbText(numbers));
            }
            if (g.numbered != kAny) {
                const bool first = g.numbered == 0 ? cells->text(1, 0).isEmpty()
                                                   : cells->text(1, 0) == QLatin1String("1");
                const bool last =
                    g.numbered == 0 || cells->text(g.numbered, 0) == QString::number(g.numbered);
                compare(g.grid, QStringLiteral("numbered"), first && last,
                        g.numbered ? QStringLiteral("1 to %1").arg(g.numbered)
                                   : QStringLiteral("no numbers"),
                        QStringLiteral("row 1 \"%1\", row %2 \"%3\"")
                            .arg(cells->text(1, 0))
                            .arg(g.numbered)
                            .arg(g.numbered ? cells->text(g.numbered, 0) : QString()));
            }
            if (g.minRowHeight != kAny)
                compare(g.grid, QStringLiteral("row height"),
                        grid->rowHeight(0) + 1 >= double(g.minRowHeight) / ui::kTwipsPerPixel,
                        QStringLiteral("at least ") + twipsText(g.minRowHeight),
                        pixelsText(grid->rowHeight(0)));
            if (g.shown != kAny) {
                const bool shown = grid->isVisibleTo(m_window);
                compare(g.grid, QStringLiteral("shown"), shown == bool(g.shown),
                        g.shown ? QStringLiteral("shown") : QStringLiteral("hidden"),
                        shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
            }
        }
    }

    void beside(std::initializer_list<BesideRow> table)
    {
        for (const BesideRow& row : table) {
            QWidget* w = control(row.control);
            QWidget* a = control(row.anchor);
            if (!w || !a)
                continue;
            const QRect r = placeInWindow(w);
            const QRect ar = placeInWindow(a);
            if (row.left != kAny)
                compare(row.control, QStringLiteral("left from %1").arg(row.anchor),
                        nearTwips(r.left() - ar.left(), row.left), twipsText(row.left),
                        pixelsText(r.left() - ar.left()));
            if (row.top != kAny)
                compare(row.control, QStringLiteral("top from %1").arg(row.anchor),
                        nearTwips(r.top() - ar.top(), row.top), twipsText(row.top),
                        pixelsText(r.top() - ar.top()));
        }
    }

    // `list` under `box`: its left edge at the box's, `topTwips` below the box's top (kAny:
    // right under the box), and as wide as the box when `sameWidth`.
    void under(const char* list, const char* box, int topTwips, bool sameWidth)
    {
        QWidget* l = control(list);
        QWidget* b = control(box);
        if (!l || !b)
            return;
        const QRect lr = placeInWindow(l), br = placeInWindow(b);
        compare(list, QStringLiteral("left at %1").arg(box), std::abs(lr.left() - br.left()) <= 1,
                pixelsText(br.left()), pixelsText(lr.left()));
        if (topTwips != kAny)
            compare(list, QStringLiteral("top from %1").arg(box),
                    nearTwips(lr.top() - br.top(), topTwips), twipsText(topTwips),
                    pixelsText(lr.top() - br.top()));
        else
            compare(list, QStringLiteral("right under %1").arg(box),
                    std::abs(lr.top() - br.bottom() - 1) <= 1, pixelsText(br.bottom() + 1),
                    pixelsText(lr.top()));
        if (sameWidth)
            compare(list, QStringLiteral("width of %1").arg(box),
                    std::abs(lr.width() - br.width()) <= 1, pixelsText(br.width()),
                    pixelsText(lr.width()));
    }

    // Each button as the focus comes to it and then goes on to `away`: its back colour
    // `onFocus` while it holds the focus and `onLeave` after (kAny: the colour it had before).
    void focusColours(std::initializer_list<const char*> names, const char* away, int onFocus,
                      int onLeave)
    {
        QWidget* rest = control(away);
        if (!rest)
            return;
        for (const char* name : names) {
            auto* b = qobject_cast<QPushButton*>(control(name));
            if (!b)
                continue;
            const QColor before = seenBack(b);
            const int wantFocus =
                onFocus == kAny ? rgb(before.red(), before.green(), before.blue()) : onFocus;
            const int wantLeave =
                onLeave == kAny ? rgb(before.red(), before.green(), before.blue()) : onLeave;
            b->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QColor held = seenBack(b);
            compare(name, QStringLiteral("back with the focus"),
                    b->hasFocus() && sameColour(held, wantFocus), rgbText(wantFocus),
                    (b->hasFocus() ? QString() : QStringLiteral("no focus, ")) + rgbText(held));
            rest->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QColor left = seenBack(b);
            compare(name, QStringLiteral("back after the focus left"), sameColour(left, wantLeave),
                    rgbText(wantLeave), rgbText(left));
        }
    }

    // Controls the design sets inside a frame: each lies whole within the frame's place.
    void within(const char* frame, std::initializer_list<const char*> names)
    {
        QWidget* f = control(frame);
        if (!f)
            return;
        const QRect fr = placeInWindow(f);
        for (const char* name : names) {
            QWidget* w = control(name);
            if (!w)
                continue;
            const QRect r = placeInWindow(w);
            compare(name, QStringLiteral("inside %1").arg(frame), fr.contains(r),
                    QStringLiteral("within %1,%2 %3x%4")
                        .arg(fr.left())
                        .arg(fr.top())
                        .arg(fr.width())
                        .arg(fr.height()),
                    QStringLiteral("at %1,%2 %3x%4")
                        .arg(r.left())
                        .arg(r.top())
                        .arg(r.width())
                        .arg(r.height()));
        }
    }

    // Controls the design sets in a line from left to right (`across`) or from top to bottom:
    // each begins past the one before it.
    void inOrder(const char* what, std::initializer_list<const char*> names, bool across)
    {
        QWidget* before = nullptr;
        const char* beforeName = nullptr;
        for (const char* name : names) {
            QWidget* w = control(name);
            if (!w)
                continue;
            if (before) {
                const QRect a = placeInWindow(before), b = placeInWindow(w);
                const bool after = across ? b.left() > a.left() : b.top() > a.top();
                compare(name, QString::fromLatin1(what), after,
                        QStringLiteral("%1 %2").arg(across ? "right of" : "below", beforeName),
                        QStringLiteral("at %1,%2 against %3,%4")
                            .arg(b.left())
                            .arg(b.top())
                            .arg(a.left())
                            .arg(a.top()));
            }
            before = w;
            beforeName = name;
        }
    }

    // Every shown caption of the window (a label's text where it is drawn, a button whole)
    // against each shown control it is not part of: two that overlap hide each other.
    void noOverlaps()
    {
        std::set<std::string> overlapping;
        std::vector<QWidget*> named;
        for (QWidget* w : m_window->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")) &&
                w->isVisibleTo(m_window) && !w->isWindow())
                named.push_back(w);
        for (QWidget* w : named) {
            if (!qobject_cast<QLabel*>(w) && !qobject_cast<QAbstractButton*>(w))
                continue;
            if (captionOf(w).trimmed().isEmpty())
                continue;
            const QRect r = drawnArea(w);
            for (QWidget* o : named) {
                if (o == w || o->isAncestorOf(w) || w->isAncestorOf(o))
                    continue;
                // A Qt part of a control (a grid's scroll bar) is its control's.
                QWidget* holder = o->parentWidget();
                if (!holder || (holder->objectName().isEmpty() && holder != m_window))
                    continue;
                if (qobject_cast<QLabel*>(o) && captionOf(o).trimmed().isEmpty())
                    continue;
                if (r.intersects(drawnArea(o))) {
                    const QString aspect = QStringLiteral("overlap %1").arg(o->objectName());
                    overlapping.insert(key(qPrintable(w->objectName()), aspect));
                    compare(qPrintable(w->objectName()), aspect, false, QStringLiteral("apart"),
                            QStringLiteral("%1 over %2").arg(o->objectName(), w->objectName()));
                }
            }
        }
        // A marked overlap that no longer happens is never compared above: it agrees now.
        for (const KnownDifference& k : m_known)
            if (QByteArray(k.aspect).startsWith("overlap ") &&
                !overlapping.contains(key(k.control, QString::fromLatin1(k.aspect))))
                compare(k.control, QString::fromLatin1(k.aspect), true, QStringLiteral("apart"),
                        QStringLiteral("apart"));
    }

    // Where a control draws in its window: a label's text as its alignment sets it, any other
    // control its whole place, a pixel in from each side.
    static QRect drawnArea(const QWidget* w)
    {
        const QRect place = placeInWindow(w);
        auto* label = qobject_cast<const QLabel*>(w);
        if (!label)
            return place.adjusted(1, 1, -1, -1);
        const QRect inside = label->contentsRect().translated(place.topLeft());
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return label->fontMetrics().boundingRect(inside, flags, label->text()) & inside;
    }

    // A label reading `text` (its name not given): shown or hidden as the window opens, at the
    // place given, its caption whole, in the colours given.
    void labelled(const char* text, int shown, const Twips& t = {}, int back = kAny,
                  int fore = kAny)
    {
        QLabel* found = nullptr;
        for (QLabel* l : m_window->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(text) && (!found || l->isVisibleTo(m_window)))
                found = l;
        if (!found && shown == 0) {
            compare(text, QStringLiteral("label shown"), true, QStringLiteral("hidden"),
                    QStringLiteral("not built"));
            return;
        }
        compare(text, QStringLiteral("label"), found != nullptr, QStringLiteral("a label"),
                QStringLiteral("none"));
        if (!found)
            return;
        if (shown != kAny) {
            const bool is = found->isVisibleTo(m_window);
            compare(text, QStringLiteral("label shown"), is == bool(shown),
                    shown ? QStringLiteral("shown") : QStringLiteral("hidden"),
                    is ? QStringLiteral("shown") : QStringLiteral("hidden"));
        }
        place(text, found, t);
        if (back != kAny) {
            const QColor seen = seenBack(found);
            compare(text, QStringLiteral("back"), sameColour(seen, back), rgbText(back),
                    rgbText(seen));
        }
        if (fore != kAny) {
            const QColor c = found->palette().color(found->foregroundRole());
            compare(text, QStringLiteral("fore"), rgb(c.red(), c.green(), c.blue()) == fore,
                    rgbText(fore), rgbText(c));
        }
        if (shown == 0)
            return;
        QString need;
        compare(text, QStringLiteral("fits"), captionFits(found, found->text(), &need),
                QStringLiteral("the caption whole"), need);
    }

    // The font the design gives a control: its size in points and boldness (the design's face
    // is named in the row; this program's faces are its own).
    void font(const char* name, double points, bool bold)
    {
        QWidget* w = control(name);
        if (!w)
            return;
        const QFont f = w->font();
        compare(name, QStringLiteral("font"),
                std::abs(f.pointSizeF() - points) < 0.3 && f.bold() == bold,
                QStringLiteral("%1 pt%2").arg(points).arg(bold ? " bold" : ""),
                QStringLiteral("%1 %2 pt%3")
                    .arg(f.family())
                    .arg(f.pointSizeF())
                    .arg(f.bold() ? " bold" : ""));
    }

    // The label reading `text` stands left of `box`, on its line.
    void labelLeftOf(const char* text, const char* box)
    {
        QWidget* b = control(box);
        QLabel* found = nullptr;
        for (QLabel* l : m_window->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(text) && l->isVisibleTo(m_window))
                found = l;
        if (!b || !found)
            return;
        const QRect lr = placeInWindow(found), br = placeInWindow(b);
        compare(box, QStringLiteral("label \"%1\" on the left").arg(QString::fromUtf8(text)),
                lr.right() <= br.left() && lr.top() < br.bottom() && lr.bottom() > br.top(),
                QStringLiteral("left of the box, on its line"),
                QStringLiteral("label at %1,%2 %3x%4, box at %5,%6")
                    .arg(lr.left())
                    .arg(lr.top())
                    .arg(lr.width())
                    .arg(lr.height())
                    .arg(br.left())
                    .arg(br.top()));
    }

    // A shown control lies whole inside its window, where the user can see it.
    void insideWindow(const char* name)
    {
        QWidget* w = control(name);
        if (!w)
            return;
        const QRect r = placeInWindow(w);
        compare(name, QStringLiteral("inside the window"), m_window->rect().contains(r),
                QStringLiteral("within %1x%2 px").arg(m_window->width()).arg(m_window->height()),
                QStringLiteral("at %1,%2 %3x%4 px")
                    .arg(r.left())
                    .arg(r.top())
                    .arg(r.width())
                    .arg(r.height()));
    }

private:
    static std::string key(const char* control, const QString& aspect)
    {
        return std::string(control) + "|" + aspect.toStdString();
    }

    QWidget* m_window;
    const char* m_name;
    std::vector<KnownDifference> m_known;
    int m_rows = 0;
    int m_marked = 0;
};

}  // namespace lekha::test
