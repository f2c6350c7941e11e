/*
 * Drives the print preview as a user would, by clicking its buttons, and checks what it shows and
 * hands on. A preview made by open() lives on the heap and is deleted after closing, so the tests
 * hold it in a QPointer, which turns null once the window is gone. Previews built directly live on
 * the stack and need no closing.
 */
#include "print/engine/preview_window.h"
#include "print/engine/paginator.h"

#include "counter_bill.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace lekha;
using namespace lekha::print;

TEST(BillPreview, TheOpenPreviewKeepsItsBillWhileTheCounterMovesOn)
{
    QString printedFirstLine;
    QPointer<PreviewWindow> preview;
    {
        LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES_CU_GST"), nullptr);
        test::fillCounterBill(bill, QStringLiteral("354.00"));
        PageDocument doc = paginate(bill, test::billLines(60));
        preview = PreviewWindow::open(doc);
        // With the bill and the document gone after this block, the window can only show pages it
        // holds itself.
        doc.pages.clear();  // the caller's copy goes; the preview's stays
    }
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->isModal());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->isWindow());
    // Sixty lines are enough to need a second page.
    EXPECT_EQ(preview->document().pages.size(), 2u);
    EXPECT_EQ(preview->controls().pageCount.text(), QStringLiteral("2 pages"));
    const std::vector<QLabel*> pages = preview->controls().pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(pages.front()->pixmap().isNull());

    int printedPages = 0;
    // The handler stands in for a real printer. Its empty return means success, and the printed
    // signal is expected to carry that same text.
    preview->setPrintHandler([&](const PageDocument& d) {
        printedPages = static_cast<int>(d.pages.size());
        return QString();
    });
    QSignalSpy printed(preview.data(), &PreviewWindow::printed);
    QTest::mouseClick(&preview->controls().print, Qt::LeftButton);
    EXPECT_EQ(printedPages, 2);
    ASSERT_EQ(printed.count(), 1);
    EXPECT_EQ(printed.at(0).at(0).toString(), QString());

    preview->close();
    // No event loop runs here, so a deletion put off until later has to be delivered by hand
    // before the pointer can be seen to clear.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

TEST(BillPreview, ZoomRedrawsThePagesLarger)
{
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES_CU"), nullptr);
    PreviewWindow preview(paginate(bill, test::billLines(2)));
    // The width is kept as a number because the zoom replaces the pixmap.
    const int before = preview.controls().pages.front()->pixmap().width();
    QTest::mouseClick(&preview.controls().zoomIn, Qt::LeftButton);
    EXPECT_GT(preview.controls().pages.front()->pixmap().width(), before);
}

TEST(BillPreview, TheCallerNamesThePreview)
{
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES_CU"), nullptr);
    const PageDocument doc = paginate(bill, test::billLines(1));
    EXPECT_EQ(PreviewWindow(doc, QStringLiteral("PAY SLIP")).windowTitle(),
              QStringLiteral("PAY SLIP"));
    // Without a name from the caller the title falls back to the layout's.
    EXPECT_EQ(PreviewWindow(doc).windowTitle(), QStringLiteral("Print Preview - RPTSALES_CU"));
    QPointer<PreviewWindow> opened = PreviewWindow::open(doc, QStringLiteral("LEDGER"));
    EXPECT_EQ(opened->windowTitle(), QStringLiteral("LEDGER"));
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull());
}
