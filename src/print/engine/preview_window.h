#pragma once

#include "print/engine/page_document.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace lekha::print {

// A window that shows a printed document and offers to print it. It holds its own copy of the
// document, so the caller may go on (clear its window, start the next bill) while it is open;
// it never blocks. It shows no message itself: `printed` carries the outcome.
class PreviewWindow : public QWidget {
    Q_OBJECT

public:
    // Returns an error text, empty on success.
    using PrintHandler = std::function<QString(const PageDocument&)>;
    struct Controls {
        QPushButton& print;          // btnPrint
        QPushButton& zoomIn;         // btnZoomIn
        QPushButton& zoomOut;        // btnZoomOut
        QPushButton& close;          // btnClose
        QLabel& pageCount;           // lblPages
        std::vector<QLabel*> pages;  // page1 on, drawn afresh at each zoom
    };

    // `caption` is the window's title ("LEDGER", "PAY SLIP"); without one the title names the
    // layout.
    explicit PreviewWindow(PageDocument doc, const QString& caption = {},
                           QWidget* parent = nullptr);

    // Opens a preview that deletes itself when closed.
    static PreviewWindow* open(PageDocument doc, const QString& caption = {});

    const PageDocument& document() const { return m_doc; }
    // Where Print sends the document; the current printer choice unless set.
    void setPrintHandler(PrintHandler handler) { m_print = std::move(handler); }
    double zoom() const { return m_zoom; }
    Controls controls() const
    {
        return {*m_printButton, *m_zoomIn, *m_zoomOut, *m_close, *m_status, m_pageLabels};
    }

public slots:
    void print();
    void zoomIn();
    void zoomOut();

signals:
    void printed(const QString& error);

private:
    void renderPages();

    PageDocument m_doc;
    PrintHandler m_print;
    double m_zoom = 1.0;
    QVBoxLayout* m_pages = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_close = nullptr;
    std::vector<QLabel*> m_pageLabels;
};

}  // namespace lekha::print
