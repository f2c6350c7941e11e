/*
 * Shows the pages of a document as a scrolling column of images, with buttons to print, zoom and
 * close. The constructor builds the widgets and draws the pages once; each zoom step then changes
 * `m_zoom` and draws them all again from the document. Printing works on the document itself, so
 * the zoom has no effect on paper.
 */
#include "print/engine/preview_window.h"

#include "print/engine/png_backend.h"
#include "print/engine/printer_backend.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

namespace lekha::print {

namespace {

constexpr double kScreenDpi = 96;
constexpr double kMinZoom = 0.5;
constexpr double kMaxZoom = 3.0;

QPushButton* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// `doc` is moved into `m_doc` first, so the body reads only `m_doc`.
PreviewWindow::PreviewWindow(PageDocument doc, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window), m_doc(std::move(doc))
{
    setObjectName(QStringLiteral("PrintPreview"));
    if (!caption.isEmpty())
        setWindowTitle(caption);
    else if (m_doc.title.isEmpty())
        setWindowTitle(QStringLiteral("Print Preview"));
    else
        setWindowTitle(QStringLiteral("Print Preview - %1").arg(m_doc.title));
    setWindowModality(Qt::NonModal);

    auto* bar = new QHBoxLayout;
    QPushButton* print = m_printButton =
        button(QStringLiteral("&Print"), QStringLiteral("btnPrint"), this);
    QPushButton* in = m_zoomIn =
        button(QStringLiteral("Zoom &In"), QStringLiteral("btnZoomIn"), this);
    QPushButton* out = m_zoomOut =
        button(QStringLiteral("Zoom &Out"), QStringLiteral("btnZoomOut"), this);
    QPushButton* close = m_close =
        button(QStringLiteral("&Close"), QStringLiteral("btnClose"), this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblPages"));
    bar->addWidget(print);
    bar->addWidget(in);
    bar->addWidget(out);
    bar->addWidget(m_status, 1);
    bar->addWidget(close);

    auto* pages = new QWidget;
    m_pages = new QVBoxLayout(pages);
    m_pages->setSpacing(12);
    m_pages->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrPages"));
    scroll->setWidget(pages);
    // Lets the column follow the size of its labels when a zoom replaces them, and fill the view
    // when they are smaller.
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);

    connect(print, &QPushButton::clicked, this, &PreviewWindow::print);
    connect(in, &QPushButton::clicked, this, &PreviewWindow::zoomIn);
    connect(out, &QPushButton::clicked, this, &PreviewWindow::zoomOut);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_status->setText(m_doc.pages.size() == 1 ? QStringLiteral("1 page")
                                              : QStringLiteral("%1 pages").arg(m_doc.pages.size()));
    renderPages();
    // A preview size held by the document, in twips, wins over the size worked out from the page.
    if (m_doc.previewClient.isValid()) {
        resize((QSizeF(m_doc.previewClient) * kScreenDpi / 1440.0).toSize());
        return;
    }
    // A page of 12240 x 15840 twips is 816 x 1056 pixels here; with 80 added for the surroundings
    // and the caps applied, the window opens at 896 x 800.
    const QSize page = (QSizeF(m_doc.pageSize) * kScreenDpi / 1440.0).toSize();
    resize(std::min(page.width() + 80, 1000), std::min(page.height() + 80, 800));
}

PreviewWindow* PreviewWindow::open(PageDocument doc, const QString& caption)
{
    auto* w = new PreviewWindow(std::move(doc), caption);
    // The window has no parent and is deleted by its own close, so the returned pointer must not
    // be used after that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

// Replaces every page label, so label pointers taken earlier from `controls()` dangle after a
// zoom.
void PreviewWindow::renderPages()
{
    while (QLayoutItem* item = m_pages->takeAt(0)) {
        // Taking an item out of a layout leaves its widget alive, so both are deleted.
        delete item->widget();
        delete item;
    }
    m_pageLabels.clear();
    for (int i = 0; i < static_cast<int>(m_doc.pages.size()); ++i) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("page%1").arg(i + 1));
        // Drawn anew at the zoomed resolution rather than stretched, which keeps text sharp.
        label->setPixmap(QPixmap::fromImage(renderPage(m_doc, i, kScreenDpi * m_zoom)));
        m_pages->addWidget(label);
        m_pageLabels.push_back(label);
    }
}

void PreviewWindow::print()
{
    // A handler that was set takes the place of the printer. Either way the result is emitted,
    // empty on success.
    const QString error = m_print ? m_print(m_doc) : printDocument(m_doc);
    emit printed(error);
}

void PreviewWindow::zoomIn()
{
    if (m_zoom < kMaxZoom) {
        // From 1.0 the steps are 1.25, 1.56, 1.95, 2.44 and then 3.0, where 3.05 is held back.
        // Zooming out from there gives 2.4, not the earlier 2.44.
        m_zoom = std::min(kMaxZoom, m_zoom * 1.25);
        renderPages();
    }
}

void PreviewWindow::zoomOut()
{
    if (m_zoom > kMinZoom) {
        // From 1.0 the steps down are 0.8, 0.64, 0.512 and 0.5; at the limit nothing is redrawn.
        m_zoom = std::max(kMinZoom, m_zoom / 1.25);
        renderPages();
    }
}

}  // namespace lekha::print
