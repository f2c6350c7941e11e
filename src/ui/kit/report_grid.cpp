#include "ui/kit/report_grid.h"

#include "ui/kit/app_style.h"
#include "ui/kit/grid_lines.h"
#include "ui/kit/spare_widgets.h"
#include "ui/kit/twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBrush>
#include <QCache>
#include <QHash>
#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lekha::ui {

// The rows stay as the report handed them over: a cell's text is made only when the view
// paints it or a reader asks.
class ReportGridModel : public QAbstractTableModel {
public:
    ReportGridModel(int cols, QObject* parent)
        : QAbstractTableModel(parent), m_baseCols(cols), m_cols(cols)
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : std::max(int(m_rows.size()), m_leastRows);
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : m_cols;
    }

    QString text(int row, int col) const
    {
        if (row < 0 || row >= rowCount() || col < 0 || col >= m_cols)
            return {};
        if (col == 0)
            return QString::number(row + 1);
        return row < int(m_rows.size()) ? m_rows.cell(size_t(row), col - 1) : QString();
    }

    QColor colour(int row, int col) const
    {
        const auto it = m_colours.constFind(key(row, col));
        if (it != m_colours.constEnd())
            return *it;
        // Of a row's runs the one set last.
        const auto [first, last] =
            std::equal_range(m_runs.begin(), m_runs.end(), Run{row, 0, 0, {}},
                             [](const Run& a, const Run& b) { return a.row < b.row; });
        for (auto run = last; run != first;) {
            --run;
            if (col >= run->from && col <= run->to)
                return run->colour;
        }
        return col == 0 ? m_numbers : m_body;
    }

    void setNumbersColour(const QColor& colour)
    {
        m_numbers = colour;
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::BackgroundRole});
    }

    void setBodyColour(const QColor& colour)
    {
        m_body = colour;
        emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole});
    }

    void setColour(int row, int col, const QColor& colour)
    {
        m_colours.insert(key(row, col), colour);
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::BackgroundRole});
    }

    void setColours(int row, int from, int to, const QColor& colour)
    {
        // The run is set last: no cell of it keeps a colour set before.
        for (int col = from; col <= to; ++col)
            m_colours.remove(key(row, col));
        const Run run{row, from, to, colour};
        if (m_runs.empty() || m_runs.back().row <= row)
            m_runs.push_back(run);
        else
            m_runs.insert(
                std::upper_bound(m_runs.begin(), m_runs.end(), run,
                                 [](const Run& a, const Run& b) { return a.row < b.row; }),
                run);
        emit dataChanged(index(row, from), index(row, to), {Qt::BackgroundRole});
    }

    QColor textColour(int row, int col) const
    {
        return m_textColours.value(key(row, col), m_bodyText);
    }

    void setBodyTextColour(const QColor& colour) { m_bodyText = colour; }

    void setTextColour(int row, int col, const QColor& colour)
    {
        m_textColours.insert(key(row, col), colour);
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, {Qt::ForegroundRole});
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::ForegroundRole) {
            const QColor c = textColour(index.row(), index.column());
            return c.isValid() ? QVariant(QBrush(c)) : QVariant();
        }
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            const QString t = text(index.row(), index.column());
            return t.isEmpty() ? QVariant() : QVariant(t);
        }
        if (role == Qt::BackgroundRole) {
            const QColor c = colour(index.row(), index.column());
            return c.isValid() ? QVariant(QBrush(c)) : QVariant();
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= m_cols)
            return {};
        return m_headings.value(section);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void setLeastRows(int rows)
    {
        beginResetModel();
        m_leastRows = rows;
        endResetModel();
    }

    void fill(QStringList headings, books::StatementRows rows, bool keepColours)
    {
        beginResetModel();
        m_headings = std::move(headings);
        m_cols = std::max(m_baseCols, int(m_headings.size()));
        m_rows = std::move(rows);
        if (!keepColours) {
            m_colours.clear();
            m_runs.clear();
            m_textColours.clear();
        }
        endResetModel();
    }

private:
    static qint64 key(int row, int col) { return (qint64(row) << 32) | quint32(col); }

    int m_baseCols;
    int m_leastRows = 0;  // the numbered rows shown below a shorter fill
    int m_cols;           // grows with the headings of a fill
    QStringList m_headings;
    books::StatementRows m_rows;
    QHash<qint64, QColor> m_colours;
    // Cells of one row coloured alike, by row: a list colours whole runs of a year's rows.
    struct Run {
        int row = 0;
        int from = 0;
        int to = 0;
        QColor colour;
    };
    std::vector<Run> m_runs;
    QHash<qint64, QColor> m_textColours;
    QColor m_numbers = GridCursor::fixedColour();
    QColor m_body;      // none: the view's own
    QColor m_bodyText;  // none: the palette's
};

namespace {

// A text laid out once for every cell that shows it (a ledger's dates, kinds and accounts come
// again row after row), with the width eliding measures it by.
struct Laid {
    QStaticText text;
    qreal advance = 0;
};

// One store for every grid of the program: each report window opened, and opened again, shows
// the same dates, kinds and accounts in the same font. It goes before the application does,
// which owns the fonts its layouts hold.
struct LaidTexts {
    QCache<QString, Laid> texts{1000};
    QFont font;
    int dpi = 0;
    qreal ratio = 0;
    // The font's line as the style places it: its ascent, and its height rounded up.
    qreal ascent = 0;
    int height = 0;
    // The current cell's frame within a cell of the size, text and look of the key, as the style
    // places it: one cell a paint, the same cell at every opening of a report.
    QHash<QString, QRect> frames;
};

LaidTexts* laidStore = nullptr;

LaidTexts& laidTexts()
{
    if (!laidStore) {
        laidStore = new LaidTexts;
        qAddPostRoutine([] {
            delete laidStore;
            laidStore = nullptr;
        });
    }
    return *laidStore;
}

}  // namespace

// A plain cell is its colour and one line of text, drawn here as the style would draw it: the
// style's own drawing lays each text out twice and was the most of a large report's first paint.
// The current cell's frame is the style's own, drawn over the cell; a selected cell, and a text
// of several lines or of another script, are left to the style.
class ReportCellDelegate : public QStyledItemDelegate {
public:
    ReportCellDelegate(const ReportGridModel* model, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const int row = index.row();
        const int col = index.column();
        const QString text = m_model->text(row, col);
        if (option.state & QStyle::State_Selected || !plain(text)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* w = option.widget;
        const QStyle* style = w ? w->style() : QApplication::style();
        const QColor back = m_model->colour(row, col);
        if (back.isValid())
            painter->fillRect(option.rect, back);
        if (!text.isEmpty())
            drawText(painter, option, *style, row, col, text);
        if (option.state & QStyle::State_HasFocus)
            drawFocusFrame(painter, option, *style, index);
    }

private:
    void drawText(QPainter* painter, const QStyleOptionViewItem& option, const QStyle& style,
                  int row, int col, const QString& text) const
    {
        const int margin =
            style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
        const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
        QColor pen = m_model->textColour(row, col);
        if (!pen.isValid()) {
            const QPalette::ColorGroup group =
                !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                : option.state & QStyle::State_Active   ? QPalette::Normal
                                                        : QPalette::Inactive;
            pen = option.palette.color(group, QPalette::Text);
        }
        // Placed as the style places a line: its rounded-up height centred in whole pixels, the
        // text on its baseline.
        LaidTexts& store = laidFor(option);
        const int top = textRect.top() + (textRect.height() - store.height) / 2;
        // The pen and the font are left to the next cell, which sets its own: every other drawing
        // of the view sets what it draws with, and a state saved and restored for each cell cost
        // more than the change.
        if (const QPen line(pen); painter->pen() != line)
            painter->setPen(line);
        if (painter->font() != option.font)
            painter->setFont(option.font);
        const QPointF baseline(textRect.left(), top + store.ascent);
        if (const Laid& laid = laidOut(store, text, option); laid.advance <= textRect.width())
            painter->drawStaticText(QPointF(textRect.left(), top), laid.text);
        else
            painter->drawText(baseline, option.fontMetrics.elidedText(text, option.textElideMode,
                                                                      textRect.width()));
    }

    // The frame as the style's cell draws it, within the cell, from the option its own drawing
    // gets.
    void drawFocusFrame(QPainter* painter, const QStyleOptionViewItem& option, const QStyle& style,
                        const QModelIndex& index) const
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(item);
        frame.rect = frameRect(item, style);
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        frame.backgroundColor = item.palette.color(
            item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
            QPalette::Window);
        painter->save();
        painter->setClipRect(option.rect,
                             painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, item.widget);
        painter->restore();
    }

    // One line in the grid's own font: another script's letters come from a fallback font whose
    // line may stand taller.
    static bool plain(const QString& text)
    {
        return std::all_of(text.begin(), text.end(),
                           [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x100; });
    }

    // The store for the option's font on its widget's screen.
    static LaidTexts& laidFor(const QStyleOptionViewItem& option)
    {
        LaidTexts& laid = laidTexts();
        // The same font on a screen of another density measures and lays out otherwise.
        const QWidget* w = option.widget;
        const int dpi = w ? w->logicalDpiY() : 0;
        const qreal ratio = w ? w->devicePixelRatioF() : 0;
        if (laid.font != option.font || laid.dpi != dpi || laid.ratio != ratio) {
            laid.texts.clear();
            laid.frames.clear();
            laid.font = option.font;
            laid.dpi = dpi;
            laid.ratio = ratio;
            const QFontMetricsF metrics(option.font);
            laid.ascent = metrics.ascent();
            laid.height = int(std::ceil(metrics.ascent() + metrics.descent()));
        }
        return laid;
    }

    // The style's place of the current cell's frame, worked out once for each cell size, text
    // and look.
    static QRect frameRect(const QStyleOptionViewItem& item, const QStyle& style)
    {
        LaidTexts& laid = laidFor(item);
        const QString key =
            QString::asprintf("%d %d %d %d %d %d %d %d %p ", item.rect.width(), item.rect.height(),
                              int(item.displayAlignment), int(item.features), int(item.direction),
                              int(item.textElideMode), item.decorationSize.width(),
                              item.decorationSize.height(), static_cast<const void*>(&style)) +
            item.text;
        if (const auto it = laid.frames.constFind(key); it != laid.frames.cend())
            return it->translated(item.rect.topLeft());
        const QRect frame =
            style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, item.widget);
        if (laid.frames.size() >= 1000)
            laid.frames.clear();
        laid.frames.insert(key, frame.translated(-item.rect.topLeft()));
        return frame;
    }

    static const Laid& laidOut(LaidTexts& laid, const QString& text,
                               const QStyleOptionViewItem& option)
    {
        if (const Laid* found = laid.texts.object(text))
            return *found;
        auto* made =
            new Laid{QStaticText(text), QFontMetricsF(option.fontMetrics).horizontalAdvance(text)};
        made->text.setTextFormat(Qt::PlainText);
        made->text.prepare(QTransform(), option.font);
        laid.texts.insert(text, made);
        return *made;
    }

    const ReportGridModel* m_model;
};

ReportGrid::ReportGrid(int cols, QWidget* parent, const std::optional<QFont>& font)
    : QTableView(parent), m_model(new ReportGridModel(cols, this))
{
    if (font)
        setFont(*font);
    setModel(m_model);
    setItemDelegate(new ReportCellDelegate(m_model, this));
    setGridLook(*this);
    // A column is as narrow as its report sets it, under the width its heading would take.
    horizontalHeader()->setMinimumSectionSize(1);
    // The view keeps its one-pixel gap between cells; paintEvent fills the lines into it.
    setGridStyle(Qt::NoPen);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid())
                    viewMoved(current.row(), current.column());
            });
}

using SpareGrids = SpareWidgets<ReportGrid, std::pair<int, QFont>>;

ReportGrid* ReportGrid::made(int cols, QWidget* parent, const QFont& font)
{
    ReportGrid* grid =
        SpareGrids::take({cols, font}, parent, [&] { return new ReportGrid(cols, parent, font); });
    grid->m_spareShape = {cols, font};
    return grid;
}

ReportGrid::~ReportGrid()
{
    if (m_spareShape)
        SpareGrids::leave(*m_spareShape, [shape = *m_spareShape] {
            return new ReportGrid(shape.first, nullptr, shape.second);
        });
}

int ReportGrid::rows() const
{
    return m_model->rowCount() + 1;
}

int ReportGrid::cols() const
{
    return m_model->columnCount();
}

QString ReportGrid::text(int row, int col) const
{
    if (row == 0)
        return m_model->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    return m_model->text(row - 1, col);
}

void ReportGrid::fill(QStringList headings, books::StatementRows rows, bool keepColours)
{
    m_model->fill(std::move(headings), std::move(rows), keepColours);
    // The colours went with the rows: the next cursor move enters afresh.
    if (!keepColours)
        forgetCurrent();
}

void ReportGrid::setLeastRows(int rows)
{
    m_model->setLeastRows(std::max(rows - 1, 0));
}

void ReportGrid::setColumnWidthTwips(int col, int twips)
{
    setColumnWidth(col, px(twips));
}

void ReportGrid::setFixedColours(const QColor& heading, const QColor& numbers)
{
    m_heading = heading;
    m_model->setNumbersColour(numbers);
    restyle();
}

void ReportGrid::setBodyColour(const QColor& colour)
{
    m_model->setBodyColour(colour);
}

void ReportGrid::setBodyTextColour(const QColor& colour)
{
    m_model->setBodyTextColour(colour);
}

void ReportGrid::setLineColour(const QColor& colour)
{
    m_lines = colour;
    restyle();
}

void ReportGrid::restyle()
{
    // The program's style paints both colours; under another, a style sheet does.
    if (colourSections(horizontalHeader(), m_heading) && colourLines(this, m_lines))
        return;
    QString style =
        QStringLiteral("QHeaderView::section { background-color: %1; }").arg(m_heading.name());
    if (m_lines.isValid())
        style += QStringLiteral(" QTableView { gridline-color: %1; }").arg(m_lines.name());
    // A style sheet set again restyles the grid and its parts as a new one does.
    if (style != styleSheet())
        setStyleSheet(style);
}

QColor ReportGrid::cellColour(int row, int col) const
{
    if (row == 0)
        return m_heading;
    const QColor c = m_model->colour(row - 1, col);
    return c.isValid() ? c : palette().color(QPalette::Base);
}

void ReportGrid::setCellColour(int row, int col, const QColor& colour)
{
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    m_model->setColour(row - 1, col, colour);
}

void ReportGrid::setRunColour(int row, int from, int to, const QColor& colour)
{
    from = std::max(from, 0);
    to = std::min(to, cols() - 1);
    if (row < 1 || row >= rows() || from > to)
        return;
    m_model->setColours(row - 1, from, to, colour);
}

QColor ReportGrid::textColour(int row, int col) const
{
    const QColor c = row > 0 ? m_model->textColour(row - 1, col) : QColor();
    return c.isValid() ? c : palette().color(QPalette::Text);
}

void ReportGrid::setTextColour(int row, int col, const QColor& colour)
{
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    m_model->setTextColour(row - 1, col, colour);
}

void ReportGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!showGrid())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    paintGridLines(*this, event->region(), dirtyRegionOffset(), option);
}

void ReportGrid::showCurrent(int row, int col)
{
    setCurrentIndex(m_model->index(row - 1, col));
}

}  // namespace lekha::ui
