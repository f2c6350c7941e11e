/*
 * Draws the month-by-month sale or purchase graph as bars or a pie, with the quantity and amount
 * totals below it. Activating the window and clicking an option both end in draw(), which reads
 * the register parameters, the current books and the session's FDATE1 afresh, so no figures are
 * kept between drawings. The option buttons themselves hold the choice of book and chart type.
 */
#include "ui/reports/registers/graph_window.h"

#include "engine/base/session.h"
#include "engine/db/database.h"
#include "engine/registers/month_graph.h"
#include "engine/registers/register_params.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"
#include "ui/reports/registers/open_register_params.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QPieSeries>
#include <QRadioButton>

namespace lekha::ui {

namespace {

const QColor kBlue(128, 128, 255);

// `top` is in twips within the frame, not the window: the lower button at 840 with height 255 ends
// at 1095, inside the frame's 1215.
QRadioButton* option(QGroupBox* frame, const char* name, const char* caption, int top)
{
    auto* o = new QRadioButton(QString::fromLatin1(caption), frame);
    o->setObjectName(QString::fromLatin1(name));
    o->setGeometry(pxRect(360, top, 1815, 255));
    QFont f = o->font();
    f.setPointSizeF(8.25);
    f.setBold(true);
    o->setFont(f);
    o->setStyleSheet(QStringLiteral("color: white"));
    return o;
}

// The frame is also the parent of its option buttons, and Qt makes radio buttons exclusive per
// parent. Two frames therefore let the chart type and the book be chosen independently.
QGroupBox* frame(QWidget* parent, const char* name, int top)
{
    auto* g = new QGroupBox(QStringLiteral("CHART TYPE"), parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(pxRect(240, top, 2295, 1215));
    return g;
}

// `place` carries twips in a QRect and becomes pixels only here, so callers must not convert it
// first.
QLabel* total(QWidget* parent, const char* name, const QRect& place)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(pxRect(place.x(), place.y(), place.width(), place.height()));
    QFont f = l->font();
    f.setPointSizeF(13.5);
    l->setFont(f);
    return l;
}

}  // namespace

GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRM_GRAPH"));
    setWindowTitle(QStringLiteral("GRAPH"));
    paintWindowColour(this, kBlue);
    QGroupBox* types = frame(this, "Frame1", 240);
    m_bar = option(types, "Option2", "BAR GRAPH", 360);
    m_pie = option(types, "Option3", "PIE CHART", 840);
    QGroupBox* books = frame(this, "Frame2", 1920);
    m_sale = option(books, "Option5", "SALE", 360);
    m_purchase = option(books, "Option4", "PURCHASE", 840);
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    m_view = new QChartView(chart, this);
    m_view->setObjectName(QStringLiteral("MSChart1"));
    m_view->setGeometry(pxRect(2760, 0, 14415, 8175));
    m_quantity = total(this, "LBL_TOT_QTY", {12120, 8520, 5055, 375});
    m_amount = total(this, "LBL_TOT_AMT", {12120, 9120, 5055, 495});
    // `clicked` comes from the user only, not from setChecked, so code that changes an option must
    // call draw() itself, as the activation does.
    for (QRadioButton* o : {m_bar, m_pie, m_sale, m_purchase})
        connect(o, &QRadioButton::clicked, this, &GraphWindow::draw);
    placeFrame(this, pxRect(100, 100, 19500, 10500));
    onActivation(this, [this] {
        placeFrame(this, pxRect(100, 100, 19500, 10500));
        // The hub's boxes may have changed meanwhile: the sale graph is drawn afresh.
        m_sale->setChecked(true);
        draw();
    });
}

GraphWindow* GraphWindow::open()
{
    return Windows::show<GraphWindow>();
}

void GraphWindow::draw()
{
    const registers::RegisterParams p = openRegisterParams();
    const db::Books books = currentBooks();
    const bool purchase = m_purchase->isChecked();
    const registers::MonthGraph g =
        registers::monthGraph(books, purchase, session().FDATE1, p.party, p.item);
    // A failure does not end the drawing: the chart and totals below are still replaced with what
    // `g` holds.
    if (!g.error.isEmpty())
        tell(QStringLiteral("ERROR ") + g.error);

    QChart* chart = m_view->chart();
    // The chart owns its series, and this deletes them; without it each drawing would add to the
    // last.
    chart->removeAllSeries();
    chart->setTitle(g.title);
    chart->legend()->setVisible(true);
    const QString row =
        QStringLiteral("MONTHS WISE  ") + (purchase ? m_purchase->text() : m_sale->text());
    // Bars are the fallback, so they are also drawn while neither chart option is checked.
    if (m_pie->isChecked()) {
        auto* pie = new QPieSeries;
        pie->setName(row);
        for (const auto& m : g.months)
            pie->append(m.legend, m.value.value_or(0));
        chart->addSeries(pie);
    } else {
        // One set a month, so the legend lists the twelve months.
        auto* bars = new QBarSeries;
        bars->setName(row);
        for (const auto& m : g.months) {
            auto* set = new QBarSet(m.legend);
            *set << m.value.value_or(0);
            bars->append(set);
        }
        chart->addSeries(bars);
    }
    m_quantity->setText(g.totalQuantity);
    m_amount->setText(g.totalAmount);
}

}  // namespace lekha::ui
