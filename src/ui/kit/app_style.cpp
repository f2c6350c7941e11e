#include "ui/kit/app_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCache>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <QTextLayout>
#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace lekha::ui {

namespace {

// A picture's name in Qt's pixmap cache: its kind and every value it is drawn from.
QString pictureKey(QLatin1StringView kind, std::initializer_list<qint64> values)
{
    QString key = kind;
    for (const qint64 v : values) {
        key += u'-';
        key += QString::number(v, 16);
    }
    return key;
}

qint64 ratioOf(const QPainter& painter)
{
    // In thousandths: the pixel ratio of a scaled screen is a fraction such as 1.25.
    return qRound64((painter.device() ? painter.device()->devicePixelRatio() : 1.0) * 1000);
}

// Draws at `at` the picture of `size` that `draw` paints from its corner, taken from Qt's pixmap
// cache where one was kept under `key` (of a raster painter that copies as drawn).
template <typename Draw>
void drawKept(QPainter* painter, const QPoint& at, const QSize& size, const QString& key, Draw draw)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        pixmap = QPixmap(size * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        draw(&p);
        p.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(at, pixmap);
}

// Only a plain raster copy gives the pixels drawing would: no scaling, no partial opacity,
// no other composition, and solid colours.
bool copiesAsDrawn(const QStyleOption& option, const QPainter& painter, QPalette::ColorRole fill)
{
    const QTransform& t = painter.worldTransform();
    const QPalette& p = option.palette;
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           t.type() <= QTransform::TxTranslate && t.dx() == qRound(t.dx()) &&
           t.dy() == qRound(t.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           p.brush(fill).style() == Qt::SolidPattern && p.window().style() == Qt::SolidPattern &&
           p.highlight().style() == Qt::SolidPattern && !option.rect.isEmpty();
}

// The picture's key of what the style would draw for `element`, or none where it is drawn
// each time.
std::optional<QString> frameKey(QStyle::PrimitiveElement element, const QStyleOption* option,
                                const QPainter* painter)
{
    if (!option || !painter)
        return std::nullopt;
    int lineWidth = 0;
    int features = 0;
    QPalette::ColorRole fill = QPalette::Base;
    if (element == QStyle::PE_PanelLineEdit) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (!frame)
            return std::nullopt;
        lineWidth = frame->lineWidth;
    } else if (element == QStyle::PE_PanelButtonCommand) {
        // The style draws a button's panel from its state, features and colours alone, into a
        // picture of its own that a new palette makes anew at each open.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
            features = int(button->features);
        fill = QPalette::Button;
    } else {
        return std::nullopt;
    }
    if (!copiesAsDrawn(*option, *painter, fill))
        return std::nullopt;
    const QPalette& p = option->palette;
    return pictureKey(
        QLatin1StringView("lekha-frame"),
        {int(element), option->rect.width(), option->rect.height(), lineWidth, features,
         int(option->state), int(option->direction), p.brush(fill).color().rgba(),
         p.window().color().rgba(), p.highlight().color().rgba(), ratioOf(*painter)});
}

// What a caption's line is laid out from: its text in a font on a screen of a density (the same
// font lays out otherwise on another).
struct LineKey {
    QString text;
    QFont font;
    int dpi = 0;
    qreal ratio = 1;
    bool operator==(const LineKey& other) const
    {
        return text == other.text && dpi == other.dpi && ratio == other.ratio && font == other.font;
    }
};

size_t qHash(const LineKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.dpi, key.ratio);
}

// A caption's one line as the painter lays a text out in a rectangle: the line, its width
// without the blanks after it, its advance with them, and its height.
struct LaidLine {
    LaidLine(const QString& text, const QFont& font, QPaintDevice* device)
        : layout(text, font, device),
          blanks(int(std::find_if(text.begin(), text.end(), [](QChar c) { return c != u' '; }) -
                     text.begin())),
          words(text.mid(blanks), font, device)
    {
    }
    QTextLayout layout;
    // The line from its first letter on, drawn where the whole line's letter stands: a caption
    // pushed along by blanks draws no glyph for each of them.
    int blanks;
    QTextLayout words;
    qreal wordsAt = 0;
    qreal width = 0;
    qreal advance = 0;
    qreal height = 0;
};

// `layout` laid out as one line from the left, however long.
QTextLine layOutLine(QTextLayout& layout)
{
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
}

// What a plain heading's size is measured from: its text in its header's font, on a screen of a
// density, in the state and with the sort indicator the header gives it.
struct HeadingKey {
    QString text;
    QFont font;
    int dpi = 0;
    int state = 0;
    int sortIndicator = 0;
    int orientation = 0;
    QSize contents;
    bool operator==(const HeadingKey& other) const
    {
        return text == other.text && dpi == other.dpi && state == other.state &&
               sortIndicator == other.sortIndicator && orientation == other.orientation &&
               contents == other.contents && font == other.font;
    }
};

size_t qHash(const HeadingKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.dpi, key.state, key.sortIndicator);
}

// The key of a heading whose size comes from its text in its header's own font alone: no
// icon, no font of its section's own, no style sheet; none for any other.
std::optional<HeadingKey> headingKey(const QStyleOption* option, const QSize& contents,
                                     const QWidget* widget)
{
    const auto* heading = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const auto* header = qobject_cast<const QHeaderView*>(widget);
    const QAbstractItemModel* model = header ? header->model() : nullptr;
    if (!heading || !model || !heading->icon.isNull() || header->testAttribute(Qt::WA_StyleSheet))
        return std::nullopt;
    if (model->headerData(heading->section, header->orientation(), Qt::FontRole).isValid())
        return std::nullopt;
    return HeadingKey{heading->text,
                      header->font(),
                      header->logicalDpiY(),
                      int(heading->state),
                      int(heading->sortIndicator),
                      int(heading->orientation),
                      contents};
}

}  // namespace

struct AppStyle::Frames {
    QHash<QRgb, QRgb> frameLines;  // a plain frame's line for each window colour
    // Captions laid out once for the program: a report's captions, pushed along by long runs of
    // blanks, were laid out afresh at every paint of every window showing them.
    QCache<LineKey, LaidLine> lines{500};
    // Headings measured once for the program: a grid's view measured every heading again at
    // each of its layouts, in every window.
    QHash<HeadingKey, QSize> headings;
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
    // The base style fills a row's panel only to show a selection or an alternate row; its
    // colours, worked out before it looks, cost a report's first paint as much again.
    if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        m_copies && element == PE_PanelItemViewRow && row && !(row->state & State_Selected) &&
        !(row->features & QStyleOptionViewItem::Alternate))
        return;
    if (m_copies && element == PE_Frame && drawPlainFrame(option, painter, widget))
        return;
    const std::optional<QString> key = m_copies ? frameKey(element, option, painter) : std::nullopt;
    if (!key) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    drawKept(painter, option->rect.topLeft(), option->rect.size(), *key, [&](QPainter* p) {
        if (element == PE_PanelLineEdit) {
            QStyleOptionFrame at(*qstyleoption_cast<const QStyleOptionFrame*>(option));
            at.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(element, &at, p, widget);
        } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton at(*button);
            at.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(element, &at, p, widget);
        } else {
            QStyleOption at(*option);
            at.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(element, &at, p, widget);
        }
    });
}

bool AppStyle::drawPlainFrame(const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // The base style strokes a grid's frame one pixel at a time; it is one line of one colour
    // along the edges, taken once for each window colour from the style's own drawing.
    if (!option || !painter || (widget && widget->inherits("QComboBoxPrivateContainer")) ||
        option->rect.width() < 3 || option->rect.height() < 3 ||
        painter->testRenderHint(QPainter::Antialiasing) ||
        !copiesAsDrawn(*option, *painter, QPalette::Window))
        return false;
    const QRgb window = option->palette.window().color().rgba();
    auto it = m_frames->frameLines.constFind(window);
    if (it == m_frames->frameLines.cend()) {
        if (m_frames->frameLines.size() >= 64)
            m_frames->frameLines.clear();
        QImage image(3, 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QStyleOption at(*option);
        at.rect = image.rect();
        QPainter p(&image);
        QProxyStyle::drawPrimitive(PE_Frame, &at, &p, widget);
        p.end();
        const QRgb line = image.pixel(0, 0);
        bool plain = qAlpha(line) == 255 && qAlpha(image.pixel(1, 1)) == 0;
        for (const QPoint edge : {QPoint(1, 0), QPoint(2, 0), QPoint(0, 1), QPoint(2, 1),
                                  QPoint(0, 2), QPoint(1, 2), QPoint(2, 2)})
            plain = plain && image.pixel(edge) == line;
        it = m_frames->frameLines.insert(window, plain ? line : 0);
    }
    if (qAlpha(*it) != 255)
        return false;
    const QRect& r = option->rect;
    const QColor line = QColor::fromRgba(*it);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), line);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), line);
    painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), line);
    painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), line);
    return true;
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !m_copies || !bar || !painter ||
        !copiesAsDrawn(*bar, *painter, QPalette::Button)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // A scroll bar is drawn from its size, state and range, where its handle stands, what is
    // pressed or hovered, and every colour of its palette's group. One moved along a long
    // report leaves a picture at every place, which the cache's cost limit lets go.
    QString key =
        pictureKey(QLatin1StringView("lekha-bar"),
                   {bar->rect.width(), bar->rect.height(), int(bar->state), int(bar->direction),
                    int(bar->orientation), bar->minimum, bar->maximum, bar->sliderPosition,
                    bar->sliderValue, bar->singleStep, bar->pageStep, bar->upsideDown,
                    int(bar->subControls), int(bar->activeSubControls), ratioOf(*painter)});
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        key += u'-';
        key += QString::number(bar->palette.color(QPalette::ColorRole(role)).rgba(), 16);
    }
    drawKept(painter, bar->rect.topLeft(), bar->rect.size(), key, [&](QPainter* p) {
        QStyleOptionSlider at(*bar);
        at.rect.moveTo(0, 0);
        QProxyStyle::drawComplexControl(control, &at, p, widget);
    });
}

namespace {

constexpr char kSectionColour[] = "lekhaSectionColour";
constexpr char kLineColour[] = "lekhaLineColour";

}  // namespace

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    const QColor c = element == CE_HeaderSection && header && widget
                         ? widget->property(kSectionColour).value<QColor>()
                         : QColor();
    if (!m_copies || !c.isValid()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The style draws a section from the button colour and its line from the window colour,
    // which a section background-color gives both. Its own picture of a section is kept under
    // its palette's key, which a palette coloured afresh at every open never finds again: the
    // section is kept under its colours instead.
    QStyleOptionHeader coloured(*header);
    coloured.palette.setColor(QPalette::Button, c);
    coloured.palette.setColor(QPalette::Window, c);
    if (!painter || !copiesAsDrawn(coloured, *painter, QPalette::Button)) {
        QProxyStyle::drawControl(element, &coloured, painter, widget);
        return;
    }
    const auto* v2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(header);
    const QString key = pictureKey(
        QLatin1StringView("lekha-section"),
        {header->rect.width(), header->rect.height(), int(header->state), int(header->direction),
         int(header->position), int(header->orientation), v2 && v2->isSectionDragTarget, c.rgba(),
         coloured.palette.highlight().color().rgba(), ratioOf(*painter)});
    drawKept(painter, header->rect.topLeft(), header->rect.size(), key, [&](QPainter* p) {
        coloured.rect.moveTo(0, 0);
        QProxyStyle::drawControl(element, &coloured, p, widget);
    });
}

namespace {

// One line of Latin letters, placed by its alignment alone, in a plain font: the texts a
// painter lays out in a rectangle as a single line.
bool oneLine(QPainter& painter, int flags, const QString& text)
{
    // A label asks for its tabs expanded (the text holds none) and its left and right taken
    // as they stand, as a line from left to right takes them. A button's, a radio button's or a
    // frame's caption asks for its mnemonic shown or hidden: a caption without an ampersand has
    // none to show.
    constexpr int kPlaced = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop |
                            Qt::AlignBottom | Qt::AlignVCenter | Qt::AlignAbsolute |
                            Qt::TextForceLeftToRight | Qt::TextExpandTabs;
    constexpr int kMnemonic = Qt::TextShowMnemonic | Qt::TextHideMnemonic;
    if (flags & kMnemonic && !text.contains(u'&'))
        flags &= ~kMnemonic;
    const QFont& font = painter.font();
    return !(flags & ~kPlaced) &&
           (flags & Qt::TextForceLeftToRight || painter.layoutDirection() == Qt::LeftToRight) &&
           !font.underline() && !font.overline() && !font.strikeOut() &&
           painter.worldTransform().type() <= QTransform::TxTranslate &&
           std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x100; });
}

}  // namespace

bool AppStyle::drawLine(QPainter& painter, const QRect& rect, int flags, const QString& text) const
{
    if (!oneLine(painter, flags, text))
        return false;
    if (painter.pen().style() == Qt::NoPen)
        return true;
    QPaintDevice* device = painter.device();
    LineKey key{text, painter.font(), device ? device->logicalDpiY() : 0,
                device ? device->devicePixelRatio() : 1};
    LaidLine* laid = m_frames->lines.object(key);
    if (!laid) {
        laid = new LaidLine(text, painter.font(), device);
        const QTextLine line = layOutLine(laid->layout);
        if (laid->blanks > 0 && laid->blanks < text.size()) {
            layOutLine(laid->words);
            laid->wordsAt = line.cursorToX(laid->blanks);
        }
        laid->width = line.naturalTextWidth();
        laid->advance = line.horizontalAdvance();
        laid->height = line.ascent() + line.descent();
        m_frames->lines.insert(std::move(key), laid);
    }
    // Placed as the painter places it: the line's box by its width, its letters by its advance,
    // and cut at the rectangle only where the box stands past it.
    const QRectF r(rect);
    const qreal top = flags & Qt::AlignBottom    ? r.height() - laid->height
                      : flags & Qt::AlignVCenter ? (r.height() - laid->height) / 2
                                                 : 0;
    const auto along = [&](qreal width) {
        return flags & Qt::AlignRight     ? r.width() - width
               : flags & Qt::AlignHCenter ? (r.width() - width) / 2
                                          : 0;
    };
    const QRectF box(r.x() + along(laid->width), r.y() + top, laid->width, laid->height);
    const bool clip = !r.contains(box);
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    const QPointF at(r.x() + along(laid->advance), r.y() + top);
    if (laid->blanks == 0)
        laid->layout.lineAt(0).draw(&painter, at);
    else if (laid->blanks < text.size())
        laid->words.lineAt(0).draw(&painter, at + QPointF(laid->wordsAt, 0));
    if (clip)
        painter.restore();
    return true;
}

void AppStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal,
                            bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    // The base style draws an enabled text in its role's brush at the painter's pen width.
    if (m_copies && enabled && painter && !text.isEmpty()) {
        const QPen kept = painter->pen();
        if (textRole != QPalette::NoRole)
            painter->setPen(QPen(pal.brush(textRole), kept.widthF()));
        const bool drawn = drawLine(*painter, rect, flags, text);
        painter->setPen(kept);
        if (drawn)
            return;
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                 const QSize& contents, const QWidget* widget) const
{
    // The base style whose heading sizes are known to depend on nothing but what the key holds.
    if (type != CT_HeaderSection || !m_copies)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    std::optional<HeadingKey> key = headingKey(option, contents, widget);
    if (!key)
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    if (const auto it = m_frames->headings.constFind(*key); it != m_frames->headings.cend())
        return *it;
    if (m_frames->headings.size() >= 2000)
        m_frames->headings.clear();
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    m_frames->headings.insert(std::move(*key), size);
    return size;
}

bool colourSections(QWidget* header, const QColor& colour)
{
    const auto* style = dynamic_cast<const AppStyle*>(header->style());
    if (!style || !style->drawsFromPalette())
        return false;
    header->setProperty(kSectionColour, colour);
    header->update();
    if (auto* view = qobject_cast<QAbstractScrollArea*>(header))
        view->viewport()->update();
    return true;
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const
{
    // Alt pressed and let go alone puts the keyboard on the menu bar, whatever the base style.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
    if (hint == SH_Table_GridLineColor && widget) {
        const QColor colour = widget->property(kLineColour).value<QColor>();
        if (colour.isValid())
            return int(colour.rgba());
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

bool colourLines(QWidget* view, const QColor& colour)
{
    if (!dynamic_cast<const AppStyle*>(view->style()))
        return false;
    view->setProperty(kLineColour, colour);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view))
        area->viewport()->update();
    return true;
}

void useAppStyle()
{
    if (!dynamic_cast<AppStyle*>(QApplication::style()))
        QApplication::setStyle(new AppStyle);
}

}  // namespace lekha::ui
