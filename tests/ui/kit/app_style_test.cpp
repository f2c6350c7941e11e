#include "ui/kit/app_style.h"

#include "ui/kit/focus_paint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

using namespace lekha::ui;

namespace {

// How far two pictures of one size are apart: the pixels that differ and the largest
// difference of one channel among them.
struct Apart {
    int pixels = 0;
    int most = 0;
};

Apart apart(const QImage& a0, const QImage& b0)
{
    const QImage a = a0.convertToFormat(QImage::Format_ARGB32);
    const QImage b = b0.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(a.size(), b.size());
    Apart d;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == q)
                continue;
            ++d.pixels;
            d.most = std::max({d.most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return d;
}

struct Box {
    const char* what;
    QSize size;
    QColor window;
    QColor base;
    bool enabled = true;
    bool readOnly = false;
    bool frame = true;
    bool focus = false;
    bool rightToLeft = false;
    const char* text = "";
};

// A window of one colour holding one box as the case has it, drawn in `style`.
QImage drawn(const Box& box, QStyle* style)
{
    QWidget window;
    window.resize(box.size + QSize(20, 20));
    QPalette p = window.palette();
    p.setColor(QPalette::Window, box.window);
    window.setPalette(p);
    window.setAutoFillBackground(true);
    if (box.rightToLeft)
        window.setLayoutDirection(Qt::RightToLeft);
    auto* e = new QLineEdit(&window);
    e->setStyle(style);
    e->setGeometry(QRect(QPoint(10, 10), box.size));
    e->setText(QString::fromLatin1(box.text));
    e->setEnabled(box.enabled);
    e->setReadOnly(box.readOnly);
    e->setFrame(box.frame);
    FocusPaint::paint(e, box.base);
    window.show();
    if (box.focus) {
        QApplication::setActiveWindow(&window);
        e->setFocus();
    }
    QApplication::processEvents();
    return window.grab().toImage();
}

const Box kBoxes[] = {
    {"white on the sale window's colour", {97, 20}, QColor(192, 192, 255), Qt::white},
    {"with the focus colour and the focus",
     {97, 20},
     QColor(192, 192, 255),
     kFocusColour,
     true,
     false,
     true,
     true},
    {"disabled", {150, 27}, QColor(255, 255, 192), Qt::white, false},
    {"read-only with text",
     {150, 18},
     QColor(240, 240, 240),
     Qt::white,
     true,
     true,
     true,
     false,
     false,
     "PRODUCT 001"},
    {"without a frame", {30, 20}, QColor(0, 128, 128), kFocusColour, true, false, false},
    {"right to left with text",
     {97, 27},
     QColor(192, 192, 255),
     Qt::white,
     true,
     false,
     true,
     false,
     true,
     "CASH"},
    {"one pixel high", {60, 1}, QColor(192, 192, 255), Qt::white},
};

std::unique_ptr<QStyle> plainStyle()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("fusion")));
}

}  // namespace

TEST(AppStyle, EveryKindOfBoxLooksAsThePlainStyleDrawsItAtMostACornerPixelOneShadeOff)
{
    const auto plain = plainStyle();
    AppStyle mine;
    for (const Box& box : kBoxes) {
        const QImage expected = drawn(box, plain.get());
        // Twice: drawn into the store the first time, copied from it the second.
        for (int time = 1; time <= 2; ++time) {
            const Apart d = apart(drawn(box, &mine), expected);
            EXPECT_LE(d.pixels, 8) << box.what << ", time " << time;
            EXPECT_LE(d.most, 1) << box.what << ", time " << time;
        }
    }
}

TEST(AppStyle, ABoxThatChangesColourOrFocusIsNeverShownAsItWasBefore)
{
    const auto plain = plainStyle();
    AppStyle mine;
    // One size, the states in turn and back: each must show as itself, not as one kept.
    const Box white = kBoxes[0];
    Box focused = kBoxes[1];
    Box focusColourOnly = white;
    focusColourOnly.base = kFocusColour;
    for (const Box& box : {white, focused, focusColourOnly, white, focused}) {
        const Apart d = apart(drawn(box, &mine), drawn(box, plain.get()));
        EXPECT_LE(d.pixels, 8) << box.what;
        EXPECT_LE(d.most, 1) << box.what;
    }
}

TEST(AppStyle, APainterThatScalesOrFadesGetsTheBoxDrawnAsThePlainStyleDrawsIt)
{
    const auto plain = plainStyle();
    AppStyle mine;
    QLineEdit box;
    box.resize(97, 20);
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = QRect(3, 2, 97, 20);
    option.lineWidth = 1;
    const auto panel = [&](QStyle* style, qreal scale, qreal opacity) {
        QImage image(240, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(192, 192, 255));
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.setOpacity(opacity);
        style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &box);
        return image;
    };
    for (const auto& [scale, opacity] : {std::pair{2.0, 1.0}, {1.5, 1.0}, {1.0, 0.5}}) {
        // Drawn once before, so a copy would be there to take.
        panel(&mine, 1.0, 1.0);
        const Apart d = apart(panel(&mine, scale, opacity), panel(plain.get(), scale, opacity));
        EXPECT_EQ(d.pixels, 0) << "scale " << scale << ", opacity " << opacity;
    }
    // Unscaled, the copy is taken and matches too.
    const Apart d = apart(panel(&mine, 1.0, 1.0), panel(plain.get(), 1.0, 1.0));
    EXPECT_LE(d.pixels, 8);
    EXPECT_LE(d.most, 1);
}

TEST(AppStyle, TheBoxesInsideListsAndNumberBoxesLookAsThePlainStyleDrawsThem)
{
    const auto plain = plainStyle();
    AppStyle mine;
    QList<QSize> inner;
    const auto lists = [&](QStyle* style) {
        QWidget window;
        window.resize(340, 60);
        auto* list = new QComboBox(&window);
        list->setEditable(true);
        list->addItems({QStringLiteral("CASH"), QStringLiteral("BANK")});
        list->setGeometry(10, 10, 120, 24);
        auto* number = new QSpinBox(&window);
        number->setGeometry(140, 10, 80, 24);
        auto* date = new QDateEdit(QDate(2026, 4, 1), &window);
        date->setGeometry(230, 10, 100, 24);
        for (QWidget* w : window.findChildren<QWidget*>())
            w->setStyle(style);
        window.show();
        QApplication::processEvents();
        inner.clear();
        for (const QLineEdit* e : window.findChildren<QLineEdit*>())
            inner << e->size();
        return window.grab().toImage();
    };
    const QImage expected = lists(plain.get());
    ASSERT_EQ(inner.size(), 3);
    // Plain boxes of the inner boxes' sizes drawn first, with a frame and without, so that a
    // copy of each is there to take.
    for (const QSize& size : inner)
        for (const bool frame : {true, false}) {
            Box box = kBoxes[0];
            box.size = size;
            box.window = QApplication::palette().window().color();
            box.base = QApplication::palette().base().color();
            box.frame = frame;
            drawn(box, &mine);
        }
    const Apart d = apart(lists(&mine), expected);
    EXPECT_LE(d.pixels, 8);
    EXPECT_LE(d.most, 1);
}

// A button of each state, drawn in `style` on a window of the sale window's colour.
QImage drawnButton(QStyle* style, const QColor& colour, bool isDefault, bool enabled, bool down,
                   bool focus)
{
    QWidget window;
    window.resize(120, 50);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(192, 192, 255));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    auto* b = new QPushButton(QStringLiteral("SAVE"), &window);
    b->setStyle(style);
    b->setGeometry(10, 10, 90, 30);
    b->setDefault(isDefault);
    b->setEnabled(enabled);
    b->setDown(down);
    FocusPaint::paint(b, colour);
    window.show();
    if (focus) {
        QApplication::setActiveWindow(&window);
        b->setFocus(Qt::TabFocusReason);
    }
    QApplication::processEvents();
    return window.grab().toImage();
}

TEST(AppStyle, EveryKindOfButtonLooksAsThePlainStyleDrawsIt)
{
    const auto plain = plainStyle();
    AppStyle mine;
    struct Case {
        const char* what;
        QColor colour;
        bool isDefault, enabled, down, focus;
    };
    const Case cases[] = {
        {"plain", kButtonColour, false, true, false, false},
        {"with the focus colour and the focus", kButtonFocusColour, false, true, false, true},
        {"default", kButtonColour, true, true, false, false},
        {"disabled", kButtonColour, false, false, false, false},
        {"pressed", kButtonColour, false, true, true, false},
        {"plain again", kButtonColour, false, true, false, false},
    };
    for (const Case& c : cases)
        // Twice: drawn into the store the first time, copied from it the second.
        for (int time = 1; time <= 2; ++time) {
            const Apart d =
                apart(drawnButton(&mine, c.colour, c.isDefault, c.enabled, c.down, c.focus),
                      drawnButton(plain.get(), c.colour, c.isDefault, c.enabled, c.down, c.focus));
            EXPECT_EQ(d.pixels, 0) << c.what << ", time " << time;
        }
}

namespace {

// A radio button, a check box, a frame and a button whose captions the style draws with their
// mnemonic shown or hidden, in `style` on a window of the sale window's colour.
QImage drawnCaptions(QStyle* style, const QString& caption, bool enabled)
{
    QWidget window;
    window.resize(420, 90);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(192, 192, 255));
    window.setPalette(p);
    window.setAutoFillBackground(true);
    auto* frame = new QGroupBox(caption, &window);
    frame->setGeometry(10, 10, 200, 70);
    auto* radio = new QRadioButton(caption, frame);
    radio->setGeometry(8, 20, 180, 20);
    auto* check = new QCheckBox(caption, frame);
    check->setGeometry(8, 44, 180, 20);
    auto* button = new QPushButton(caption, &window);
    button->setGeometry(220, 10, 190, 30);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        w->setStyle(style);
        w->setEnabled(enabled);
    }
    window.show();
    QApplication::processEvents();
    return window.grab().toImage();
}

}  // namespace

// The captions the style asks to be drawn with their mnemonic are kept lines too where they
// hold no ampersand; one with an ampersand is left to the style, which underlines its letter.
TEST(AppStyle, ButtonFrameAndOptionCaptionsLookAsThePlainStyleDrawsThemPixelForPixel)
{
    const auto plain = plainStyle();
    AppStyle mine;
    const QString captions[] = {QStringLiteral("SELECT CODE FROM"), QStringLiteral("Barcode"),
                                QStringLiteral("PRINT  "), QStringLiteral("&SAVE")};
    for (int time = 1; time <= 2; ++time)
        for (const QString& caption : captions)
            for (const bool enabled : {true, false})
                EXPECT_EQ(apart(drawnCaptions(&mine, caption, enabled),
                                drawnCaptions(plain.get(), caption, enabled))
                              .pixels,
                          0)
                    << caption.toStdString() << (enabled ? "" : ", disabled") << ", time " << time;
}

namespace {

// Each heading's width and the header's size as a header of four headings in `style` measures
// them: one in a font of its own, after `points` is set as the header's font.
std::vector<QSize> headingSizes(QStyle* style, double points, bool sortIndicator)
{
    QStandardItemModel model(2, 4);
    model.setHorizontalHeaderLabels(
        {"SL", "PARTICULARS", "DEBIT (Rs.)", QString::fromUtf8("CAFÉ ±½")});
    QFont own;
    own.setPointSizeF(14);
    model.horizontalHeaderItem(1)->setFont(own);
    QTableView view;
    view.setModel(&model);
    view.horizontalHeader()->setStyle(style);
    QFont font = view.horizontalHeader()->font();
    font.setPointSizeF(points);
    font.setBold(true);
    view.horizontalHeader()->setFont(font);
    view.horizontalHeader()->setSortIndicatorShown(sortIndicator);
    std::vector<QSize> sizes;
    for (int c = 0; c < 4; ++c)
        sizes.emplace_back(view.horizontalHeader()->sectionSizeHint(c), 0);
    sizes.push_back(view.horizontalHeader()->sizeHint());
    return sizes;
}

}  // namespace

// A heading is measured once for each text and font: its size is the one the plain style
// measures, the first time and from the store, in another font, with a font of its own or a
// sort indicator.
TEST(AppStyle, AHeadingsSizeIsThePlainStylesInEveryFont)
{
    const auto plain = plainStyle();
    AppStyle mine;
    for (int time = 1; time <= 2; ++time)
        for (const double points : {9.75, 12.0, 8.25})
            for (const bool sortIndicator : {false, true})
                EXPECT_EQ(headingSizes(&mine, points, sortIndicator),
                          headingSizes(plain.get(), points, sortIndicator))
                    << points << (sortIndicator ? " with a sort indicator" : "") << ", time "
                    << time;
}

namespace {

struct Bar {
    const char* what;
    Qt::Orientation orientation;
    QSize size;
    int maximum;
    int value;
    bool enabled = true;
    QStyle::SubControl pressed = QStyle::SC_None;
    QColor button = {};
};

const Bar kBars[] = {
    {"a long report's, at its top", Qt::Vertical, {17, 353}, 4990, 0},
    {"a long report's, half way down", Qt::Vertical, {17, 353}, 4990, 2500},
    {"a wide report's, at its end", Qt::Horizontal, {600, 17}, 120, 120},
    {"disabled", Qt::Vertical, {17, 200}, 100, 30, false},
    {"its handle pressed", Qt::Vertical, {17, 200}, 100, 30, true, QStyle::SC_ScrollBarSlider},
    {"its down arrow pressed",
     Qt::Horizontal,
     {300, 17},
     100,
     60,
     true,
     QStyle::SC_ScrollBarAddLine},
    {"its handle pressed in an orange palette",
     Qt::Vertical,
     {17, 200},
     100,
     30,
     true,
     QStyle::SC_ScrollBarSlider,
     QColor(255, 128, 0)},
};

// The scroll bar of the case drawn in `style` on a window of the sale window's colour.
QImage drawn(const Bar& bar, QStyle* style)
{
    QImage image(bar.size + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(192, 192, 255));
    QScrollBar scroll(bar.orientation);
    scroll.setStyle(style);
    scroll.resize(bar.size);
    scroll.setRange(0, bar.maximum);
    scroll.setPageStep(10);
    scroll.setValue(bar.value);
    scroll.setEnabled(bar.enabled);
    QStyleOptionSlider option;
    option.initFrom(&scroll);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation;
    if (bar.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = 0;
    option.maximum = bar.maximum;
    option.sliderPosition = option.sliderValue = bar.value;
    option.singleStep = 1;
    option.pageStep = 10;
    option.rect = QRect(QPoint(0, 0), bar.size);  // a scroll bar paints from its own corner
    if (bar.button.isValid())
        option.palette.setColor(QPalette::Button, bar.button);
    if (bar.pressed != QStyle::SC_None) {
        option.activeSubControls = bar.pressed;
        option.state |= QStyle::State_Sunken;
    }
    QPainter painter(&image);
    painter.translate(10, 10);
    painter.setClipRect(option.rect);  // as a widget's own painting is clipped
    style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &scroll);
    return image;
}

}  // namespace

TEST(AppStyle, EveryScrollBarLooksAsThePlainStyleDrawsItPixelForPixel)
{
    const auto plain = plainStyle();
    AppStyle mine;
    // Each case after all the others, so a picture of another state is there to be mistaken.
    for (int time = 1; time <= 2; ++time)
        for (const Bar& bar : kBars) {
            const Apart d = apart(drawn(bar, &mine), drawn(bar, plain.get()));
            EXPECT_EQ(d.pixels, 0) << bar.what << ", time " << time;
        }
}

TEST(AppStyle, AReportsScrollBarsLookAsThePlainStyleDrawsThem)
{
    const auto plain = plainStyle();
    AppStyle mine;
    const auto shown = [](QStyle* style) {
        QWidget window;
        window.resize(320, 220);
        auto* vertical = new QScrollBar(Qt::Vertical, &window);
        vertical->setGeometry(290, 10, 17, 180);
        vertical->setRange(0, 4990);
        vertical->setValue(700);
        auto* horizontal = new QScrollBar(Qt::Horizontal, &window);
        horizontal->setGeometry(10, 195, 280, 17);
        horizontal->setRange(0, 40);
        for (QWidget* w : window.findChildren<QWidget*>())
            w->setStyle(style);
        window.show();
        QApplication::processEvents();
        return window.grab().toImage();
    };
    const QImage expected = shown(plain.get());
    for (int time = 1; time <= 2; ++time)
        EXPECT_EQ(apart(shown(&mine), expected).pixels, 0) << "time " << time;
}

namespace {

struct Caption {
    const char* what;
    QString text;
    Qt::Alignment align;
    double points;
    bool bold;
    QSize size;
};

QString blanks(int n)
{
    return QString(n, u' ');
}

// Captions as the reports build them: words pushed along by runs of blanks, in every alignment,
// some wider than their label or past its edge.
const Caption kCaptions[] = {
    {"a balance after 190 blanks",
     blanks(190) + "CLOSING BALANCE 1,00,000.00 Dr",
     Qt::AlignLeft,
     8.25,
     true,
     {1009, 25}},
    {"an account and its period apart, centred",
     " ACCOUNT : Busy Account" + blanks(120) + "FROM 01-Apr-2024 TO 31-Mar-2025",
     Qt::AlignHCenter,
     9.75,
     true,
     {1009, 25}},
    {"a company name pushed along",
     blanks(98) + "LEKHA TRADERS",
     Qt::AlignLeft,
     12,
     true,
     {1009, 25}},
    {"words past the label's edge",
     blanks(400) + "NOT SHOWN",
     Qt::AlignLeft,
     9.75,
     true,
     {300, 25}},
    {"words running over the edge",
     blanks(60) + "A LONG TEXT THAT RUNS PAST THE EDGE OF ITS LABEL",
     Qt::AlignLeft,
     9.75,
     false,
     {300, 25}},
    {"a total at the right", "1,23,456.78 Dr", Qt::AlignRight, 9.75, true, {100, 25}},
    {"the same total in another font", "1,23,456.78 Dr", Qt::AlignRight, 12, false, {100, 25}},
    {"blanks after the words, at the right",
     "TOTAL" + blanks(20),
     Qt::AlignRight,
     9.75,
     true,
     {200, 25}},
    {"blanks after the words, centred",
     "TOTAL" + blanks(20),
     Qt::AlignHCenter,
     9.75,
     true,
     {200, 25}},
    {"short runs of blanks among the words",
     "A  B   C    D" + blanks(9) + "E",
     Qt::AlignLeft,
     9.75,
     true,
     {200, 25}},
    {"centred and wider than its label",
     blanks(30) + "CENTRED AND WIDER THAN ITS LABEL" + blanks(30) + "END",
     Qt::AlignHCenter,
     9.75,
     true,
     {150, 25}},
    {"a label lower than its line", blanks(10) + "LOW", Qt::AlignLeft, 12, true, {200, 8}},
    {"at the top", blanks(12) + "TOP", Qt::AlignLeft | Qt::AlignTop, 9.75, true, {200, 30}},
    {"at the bottom",
     blanks(12) + "BOTTOM",
     Qt::AlignRight | Qt::AlignBottom,
     9.75,
     true,
     {200, 30}},
    {"letters beyond ASCII",
     blanks(20) + QString::fromUtf8("CAFÉ Ñ ±½ ÆØÅ"),
     Qt::AlignLeft,
     9.75,
     true,
     {300, 25}},
    {"blanks alone", blanks(50), Qt::AlignLeft, 9.75, true, {300, 25}},
};

QImage shownCaption(const Caption& c, QStyle* style, bool enabled)
{
    QWidget window;
    window.resize(c.size + QSize(20, 20));
    auto* label = new QLabel(c.text, &window);
    label->setStyle(style);
    label->setGeometry(QRect(QPoint(10, 10), c.size));
    QFont font = label->font();
    font.setPointSizeF(c.points);
    font.setBold(c.bold);
    label->setFont(font);
    label->setAlignment(c.align |
                        (c.align & Qt::AlignVertical_Mask ? Qt::Alignment() : Qt::AlignVCenter));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, QColor(0, 64, 0));
    label->setPalette(p);
    label->setEnabled(enabled);
    window.show();
    QApplication::processEvents();
    return window.grab().toImage();
}

}  // namespace

// A caption's line is laid out once and drawn from its layout after; its letters must stand on
// the pixels the plain style lays them out on, the first time and from the layout kept.
TEST(AppStyle, ALabelsWordsStandWhereThePlainStyleLaysThemOutPixelForPixel)
{
    const auto plain = plainStyle();
    AppStyle mine;
    for (int time = 1; time <= 2; ++time)
        for (const Caption& c : kCaptions)
            for (const bool enabled : {true, false})
                EXPECT_EQ(
                    apart(shownCaption(c, &mine, enabled), shownCaption(c, plain.get(), enabled))
                        .pixels,
                    0)
                    << c.what << (enabled ? "" : ", disabled") << ", time " << time;
}

namespace {

struct Table {
    const char* what;
    QColor sections;
    QColor lines;
    int width;
    bool enabled = true;
    bool headerSheet = false;  // the sheet set on the header alone, as the item grids had it
};

const Table kTables[] = {
    {"green sections, the style's lines", QColor(0, 255, 0), {}, 300},
    {"light blue sections and grey lines, wider than its columns", QColor(200, 220, 255),
     QColor(192, 192, 192), 500},
    {"yellow sections and red lines, disabled", QColor(255, 255, 192), QColor(255, 0, 0), 300,
     false},
    {"an item grid's green sections", QColor(0, 255, 0), {}, 500, true, true},
};

// A table of three columns, its header's sections and its lines coloured by a style sheet or
// by the style's properties.
QImage shownTable(const Table& t, bool sheet)
{
    QStandardItemModel model(5, 3);
    model.setHorizontalHeaderLabels({"SL", "DATE", "PARTICULARS"});
    model.setItem(0, 1, new QStandardItem(QStringLiteral("01-04-2024")));
    QTableView view;
    view.setModel(&model);
    view.resize(t.width, 150);
    view.verticalHeader()->hide();
    view.horizontalHeader()->setHighlightSections(false);
    if (sheet) {
        QString style =
            QStringLiteral("QHeaderView::section { background-color: %1; }").arg(t.sections.name());
        if (t.lines.isValid())
            style += QStringLiteral(" QTableView { gridline-color: %1; }").arg(t.lines.name());
        if (t.headerSheet)
            view.horizontalHeader()->setStyleSheet(style);
        else
            view.setStyleSheet(style);
    } else {
        EXPECT_TRUE(colourSections(view.horizontalHeader(), t.sections));
        EXPECT_TRUE(colourLines(&view, t.lines));
    }
    view.setEnabled(t.enabled);
    view.show();
    QApplication::processEvents();
    return view.grab().toImage();
}

}  // namespace

TEST(AppStyle, ATablesColouredSectionsAndLinesLookAsAStyleSheetColoursThem)
{
    ASSERT_NE(dynamic_cast<AppStyle*>(QApplication::style()), nullptr);
    // Each case after all the others, so the sections of another colour are there to be
    // mistaken.
    for (int time = 1; time <= 2; ++time)
        for (const Table& t : kTables)
            EXPECT_EQ(apart(shownTable(t, false), shownTable(t, true)).pixels, 0)
                << t.what << ", time " << time;
}

// A table's rows plain, alternate and selected, the view active and not, in either style.
QImage shownRows(QStyle* style, bool alternate, bool active)
{
    QStandardItemModel model(6, 3);
    for (int r = 0; r < 6; ++r)
        model.setItem(r, 1, new QStandardItem(QStringLiteral("ROW %1").arg(r)));
    QTableView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.setAlternatingRowColors(alternate);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.selectRow(2);
    for (QWidget* w : view.findChildren<QWidget*>())
        w->setStyle(style);
    view.setStyle(style);
    view.show();
    if (active)
        QApplication::setActiveWindow(&view);
    QApplication::processEvents();
    return view.grab().toImage();
}

TEST(AppStyle, ATablesRowsLookAsThePlainStyleDrawsThem)
{
    const auto plain = plainStyle();
    AppStyle mine;
    for (const bool alternate : {false, true})
        for (const bool active : {false, true})
            EXPECT_EQ(apart(shownRows(&mine, alternate, active),
                            shownRows(plain.get(), alternate, active))
                          .pixels,
                      0)
                << (alternate ? "alternate rows" : "plain rows")
                << (active ? ", active" : ", inactive");
}

// Panels framed by the style on windows of several colours, sizes down to three pixels, enabled
// and not, with the frame's region cut by a clip as a partial repaint cuts it.
QImage shownFrames(QStyle* style, const QColor& window, bool enabled)
{
    QWidget w;
    w.resize(260, 140);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, window);
    w.setPalette(p);
    w.setAutoFillBackground(true);
    const QRect places[] = {
        {10, 10, 200, 80}, {220, 10, 3, 3}, {230, 10, 4, 60}, {10, 100, 240, 5}};
    for (const QRect& place : places) {
        auto* f = new QFrame(&w);
        f->setFrameShape(QFrame::StyledPanel);
        f->setFrameShadow(QFrame::Sunken);
        f->setGeometry(place);
        f->setStyle(style);
    }
    w.setEnabled(enabled);
    w.show();
    QApplication::processEvents();
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    w.render(&image, {}, QRegion(0, 0, 130, 140));  // the left half repainted alone
    w.render(&image, {150, 0}, QRegion(150, 0, 110, 140));
    return image;
}

TEST(AppStyle, APanelsFrameLooksAsThePlainStyleDrawsIt)
{
    const auto plain = plainStyle();
    AppStyle mine;
    for (const QColor& window : {QColor(239, 239, 239), QColor(192, 192, 255), QColor(0, 64, 0)})
        for (const bool enabled : {true, false})
            EXPECT_EQ(apart(shownFrames(&mine, window, enabled),
                            shownFrames(plain.get(), window, enabled))
                          .pixels,
                      0)
                << window.name().toStdString() << (enabled ? "" : ", disabled");
}

// The pictures the style keeps live in Qt's pixmap cache, which drops them under its cost limit:
// boxes, buttons, scroll bars and heading sections drawn after the cache was emptied, or with a
// cache too small to keep any, look as they do when kept.
TEST(AppStyle, ItsPicturesLookTheSameWhateverQtsPixmapCacheKeeps)
{
    const auto plain = plainStyle();
    AppStyle mine;
    const int limit = QPixmapCache::cacheLimit();
    struct Keeping {
        const char* what;
        int limitKb;
        bool emptied;
    };
    for (const Keeping& k : {Keeping{"emptied before each drawing", limit, true},
                             Keeping{"too small to keep any picture", 1, false}}) {
        QPixmapCache::setCacheLimit(k.limitKb);
        for (int time = 1; time <= 2; ++time) {
            if (k.emptied)
                QPixmapCache::clear();
            const Apart box = apart(drawn(kBoxes[1], &mine), drawn(kBoxes[1], plain.get()));
            EXPECT_LE(box.pixels, 8) << k.what << ", time " << time;
            EXPECT_LE(box.most, 1) << k.what << ", time " << time;
            EXPECT_EQ(apart(drawnButton(&mine, kButtonColour, true, true, false, false),
                            drawnButton(plain.get(), kButtonColour, true, true, false, false))
                          .pixels,
                      0)
                << k.what << ", time " << time;
            EXPECT_EQ(apart(drawn(kBars[4], &mine), drawn(kBars[4], plain.get())).pixels, 0)
                << k.what << ", time " << time;
            EXPECT_EQ(apart(shownTable(kTables[1], false), shownTable(kTables[1], true)).pixels, 0)
                << k.what << ", time " << time;
        }
    }
    QPixmapCache::setCacheLimit(limit);
}

TEST(AppStyle, TheProgramTakesItOnceAndKeepsIt)
{
    useAppStyle();
    QStyle* first = QApplication::style();
    EXPECT_NE(dynamic_cast<AppStyle*>(first), nullptr);
    useAppStyle();
    EXPECT_EQ(QApplication::style(), first);
}
