#include "ui/kit/app_style.h"

#include "ui/kit/focus_paint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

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

TEST(AppStyle, TheProgramTakesItOnceAndKeepsIt)
{
    useAppStyle();
    QStyle* first = QApplication::style();
    EXPECT_NE(dynamic_cast<AppStyle*>(first), nullptr);
    useAppStyle();
    EXPECT_EQ(QApplication::style(), first);
}
