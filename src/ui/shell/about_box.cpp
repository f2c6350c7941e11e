/*
 * Builds the credits window from a constant table: the constructor turns each row into one label
 * with its place, font and colour. open() shows the box and maximizes the subwindow around it. The
 * labels get their geometry once, from the screen width in the settings at that moment, and no
 * layout moves them later.
 */
#include "ui/shell/about_box.h"
#include "engine/base/program_values.h"

#include "engine/config/settings.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QLabel>
#include <QMdiSubWindow>

#include <array>

namespace lekha::ui {

namespace {

struct CreditLine {
    const char* name;
    int top;     // twips
    int width;   // twips, as designed
    int height;  // twips
    double points;
    bool screenWide;  // takes the screen width
    const char* text;
};

constexpr int kLeft = 3240;

// The array takes its length from the rows, and the constructor loops over it, so a new line needs
// only a new row here.
constexpr std::array kLines = {
    CreditLine{"Label1", 360, 7335, 255, 12, true, "This program is developed and looked after by"},
    CreditLine{"Label2", 720, 7335, 615, 13.5, true, "Lekha Software"},
    CreditLine{"Label3", 1440, 7335, 255, 12, true, "GST billing, accounts and inventory"},
    CreditLine{"Label4", 1800, 7335, 255, 12, true, "for the small trading shop"},
    CreditLine{"Label5", 2280, 7335, 255, 12, false, "For help, call the dealer who set it up"},
    CreditLine{"Label6", 2760, 7455, 255, 12, false,
               "With thanks to the shops that tried it first"},
};

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMABD"));
    setWindowTitle(QStringLiteral("ABOUT DEVELOPER"));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(138, 255, 255));
    setPalette(back);
    // Without this a child widget shows its parent's background and the Window colour is not
    // painted.
    setAutoFillBackground(true);

    // A screen row without a width (0) leaves the four lines that take it no width at all.
    const int screenWidth = settings().s_WIDTH;
    for (const CreditLine& line : kLines) {
        auto* label = new QLabel(QString::fromLatin1(line.text), this);
        label->setObjectName(QString::fromLatin1(line.name));
        // Label1 takes the screen width in place of its 7335; Label5 keeps its 7335.
        const int width = line.screenWide ? screenWidth : line.width;
        label->setGeometry(pxRect(kLeft, line.top, width, line.height));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QFont font = label->font();
        // The F variant keeps half points, as in the 13.5 of Label2.
        font.setPointSizeF(line.points);
        font.setBold(false);
        label->setFont(font);
        QPalette fore = label->palette();
        fore.setColor(QPalette::WindowText, QColor(150, 10, 10));
        label->setPalette(fore);
    }
}

AboutBox* AboutBox::open()
{
    AboutBox* box = Windows::showChild<AboutBox>();
    // The cast gives null when the parent is no MDI subwindow, and the box then stays as it was
    // shown.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(box->parentWidget()))
        sub->showMaximized();
    return box;
}

}  // namespace lekha::ui
