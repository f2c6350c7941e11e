#include "ui/kit/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace lekha::ui {

namespace {

int needed(const QWidget* w, const QFont& font)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return QFontMetrics(font).horizontalAdvance(label->text()) + w->width() -
               label->contentsRect().width();
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b)
        return 0;
    const int text = QFontMetrics(font).horizontalAdvance(b->text());
    const QStyle* style = b->style();
    if (qobject_cast<const QRadioButton*>(b))
        return text + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    if (qobject_cast<const QCheckBox*>(b))
        return text + style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    return text + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
}

}  // namespace

int captionWidth(const QAbstractButton* button)
{
    return needed(button, button->font());
}

void fitCaption(QWidget* control, double points)
{
    QFont font = control->font();
    if (needed(control, font) <= control->width())
        return;
    font.setPointSizeF(points);
    for (int stretch :
         {int(QFont::Unstretched), int(QFont::SemiCondensed), int(QFont::Condensed)}) {
        font.setStretch(stretch);
        if (needed(control, font) <= control->width())
            break;
    }
    control->setFont(font);
}

}  // namespace lekha::ui
