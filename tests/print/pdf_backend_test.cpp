/*
 * Sends one counter bill through the PDF, PNG and printer backends and checks that each puts it
 * where the layout says. Expected places are computed from the layout in twips, apart from the
 * paginator, and compared with the words read back from the PDF or with dark pixels in the
 * picture. The printer tests print to a PDF file, so they can use the same reader and need no
 * device. A backend call that succeeds returns an empty string. Most tolerances are 20 twips,
 * which is one point.
 */
#include "print/engine/pdf_backend.h"
#include "print/engine/paginator.h"
#include "print/engine/png_backend.h"
#include "print/engine/printer_backend.h"

#include "counter_bill.h"
#include "parsed_layout.h"
#include "pdf_words.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

using namespace lekha;
using namespace lekha::print;

namespace {

// The three lines here and the factor 3 in footerControl belong together: with another number of
// lines the footer moves and the expected places no longer fit.
PageDocument counterBillDocument()
{
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES_CU_GST"), nullptr);
    test::fillCounterBill(bill, QStringLiteral("354.00"));
    return paginate(bill, test::billLines(3));
}

struct Placed {
    QRect box;  // twips on the page
    FontSpec font;
};

// Where the report footer of a three-line counter bill puts a control.
Placed footerControl(const char* name)
{
    // Only geometry and font are read from this instance, so the net figure can stay empty.
    LayoutInstance bill = LayoutInstance::open(QStringLiteral("RPTSALES_CU_GST"), nullptr);
    test::fillCounterBill(bill, QString());
    const Layout& l = bill.layout();
    // The footer follows straight after the last detail line, so its top is the margin, the page
    // header and three detail heights. A control's own position counts from there.
    const int top = l.margins.top() + l.section(SectionRole::PageHeader).height +
                    3 * l.section(SectionRole::Detail).height;
    // The name must be one the layout has, since the control found is used at once.
    const Control* c = l.find(QString::fromLatin1(name));
    return {QRect(l.margins.left() + c->left, top + c->top, c->width, c->height), l.fontOf(*c)};
}

void keep(const QString& file)
{
    // LEKHA_PRINT_OUT=folder keeps the printouts to look at.
    const QString out = qEnvironmentVariable("LEKHA_PRINT_OUT");
    if (!out.isEmpty()) {
        const QString to = QDir(out).filePath(QFileInfo(file).fileName());
        // QFile::copy does not overwrite, so a printout kept by an earlier run has to go first.
        // With the variable unset nothing is kept.
        QFile::remove(to);
        QFile::copy(file, to);
    }
}

// Shared by the PDF and printer tests, so both backends are held to the same places. The words are
// looked up on the first page and the first match counts, so the net amount must not equal a
// figure printed before it.
void expectNetLineAtItsPlace(const std::vector<test::PdfWord>& words)
{
    const Placed caption = footerControl("LBL_NET_C");
    const Placed figure = footerControl("lblnet");
    const test::PdfWord* net = test::findWord(words, QStringLiteral("NET"));
    const test::PdfWord* amount = test::findWord(words, QStringLiteral("AMOUNT"));
    const test::PdfWord* value = test::findWord(words, QStringLiteral("354.00"));
    // A missing word ends this helper before the pointers are used; the calling test carries on.
    ASSERT_TRUE(net && amount && value);
    EXPECT_NEAR(net->left, caption.box.left(), 20);
    // The word's top as read back depends on the face's ascent in the PDF, so the box top is
    // converted before comparing.
    EXPECT_NEAR(net->top, test::pdfWordTop(caption.box.top(), caption.font), 20);
    EXPECT_NEAR(amount->top, net->top, 1);
    EXPECT_GT(amount->left, net->right);
    // The figure is right-aligned in its box.
    EXPECT_NEAR(value->right, figure.box.left() + figure.box.width(), 20);
    EXPECT_NEAR(value->top, test::pdfWordTop(figure.box.top(), figure.font), 20);

    // An Arial line reads back with its top at the box's top: no allowance for the face.
    const Placed eoe = footerControl("Label20");
    EXPECT_NEAR(test::pdfWordTop(eoe.box.top(), eoe.font), eoe.box.top(), 1);
    const test::PdfWord* word = test::findWord(words, QStringLiteral("E.O"));
    ASSERT_TRUE(word);
    EXPECT_NEAR(word->top, eoe.box.top(), 20);
    EXPECT_NEAR(word->left, eoe.box.left(), 20);
}

}  // namespace

TEST(CounterBillPdf, NetAmountAndItsFigureStandWhereTheLayoutPutsThem)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("counter_bill.pdf"));
    ASSERT_EQ(writePdf(counterBillDocument(), pdf), QString());
    // The copy has to be taken while the temporary folder lives, as it is deleted with its
    // contents when the test ends.
    keep(pdf);
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    expectNetLineAtItsPlace(words);
    for (const char* w : {"SHREE", "CASH", "1042", "15/07/2025", "RAJAN", "ITEM", "50.00", "100.00",
                          "Rupees", "Goods"})
        EXPECT_NE(test::findWord(words, QString::fromLatin1(w)), nullptr) << w;
    EXPECT_EQ(test::findWord(words, QStringLiteral("NOTE")), nullptr);  // the hidden note
    const test::PdfWord* first = test::findWord(words, QStringLiteral("SHREE"));
    EXPECT_EQ(first->page, 0);
}

TEST(CounterBillPdf, ThePageIsTheLayoutsPageInTwips)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    const PageDocument doc = counterBillDocument();
    ASSERT_EQ(writePdf(doc, pdf), QString());
    int pages = 0;
    const QSizeF size = test::pdfPageSize(pdf, &pages);
    EXPECT_NEAR(size.width(), doc.pageSize.width(), 20);
    EXPECT_NEAR(size.height(), doc.pageSize.height(), 20);
    EXPECT_EQ(pages, 1);
}

TEST(WidePagePdf, ASalarySheetWiderThanLandscapeA4PrintsWholeOnLandscapeA3)
{
    // The last label ends at 20880 + 1008 = 21888, the full width of the sheet. Landscape A4 is
    // 16838 twips wide and would lose it, while landscape A3 has 23811.
    const Layout wide = test::parsedLayout(R"({"name": "WIDE", "width": 21888,
        "page": {"paper": "A3", "orientation": "landscape"},
        "sections": {"page_header": {"height": 300, "controls": [
            {"name": "Label1", "kind": "label", "left": 0, "top": 0, "width": 1000,
             "height": 300, "caption": "SL.No."},
            {"name": "Label21", "kind": "label", "left": 20880, "top": 0, "width": 1008,
             "height": 300, "caption": "Signature"}]}}})");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    // There are no records, yet the page header has to print.
    ASSERT_EQ(writePdf(paginate(wide, RecordSet()), pdf), QString());
    const QSizeF size = test::pdfPageSize(pdf);
    EXPECT_NEAR(size.width(), 23811, 20);
    EXPECT_NEAR(size.height(), 16838, 20);
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    const test::PdfWord* signature = test::findWord(words, QStringLiteral("Signature"));
    ASSERT_NE(signature, nullptr);
    EXPECT_NEAR(signature->left, 20880, 20);
}

TEST(CounterBillPng, TheSameBillDrawsAsAPicture)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("counter_bill.png"));
    const PageDocument doc = counterBillDocument();
    // At 144 dots per inch a pixel is 1440 / 144 = 10 twips, which is where the factor 0.1 and the
    // divisions by 10 below come from.
    ASSERT_EQ(writePng(doc, 0, png, 144), QString());
    keep(png);
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), qRound(doc.pageSize.width() * 0.1));
    // Ink where the net line stands, none beside the bill.
    const QRect net = footerControl("LBL_NET_C").box;
    auto inked = [&](const QRect& twips) {
        const QRect px(twips.x() / 10, twips.y() / 10, twips.width() / 10, twips.height() / 10);
        // QRect's bottom and right are the last pixels inside it, so both loops include them. One
        // pixel darker than mid grey counts as ink.
        for (int y = px.top(); y <= px.bottom(); ++y)
            for (int x = px.left(); x <= px.right(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(net));
    EXPECT_FALSE(inked(QRect(3950, 100, 500, 5000)));
    // Pages count from 0, so index 1 lies past the bill's only page and gives a null image.
    EXPECT_TRUE(renderPage(doc, 1).isNull());
}

TEST(CounterBillPrinter, ThePrinterGetsTheSamePages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    // The checks work in twips read back from the PDF, so the printer's resolution does not enter
    // into them.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_EQ(printDocument(counterBillDocument(), printer), QString());
    expectNetLineAtItsPlace(test::pdfWords(pdf));
}

TEST(CounterBillPrinter, ThePaperAndItsOrientationAreTheLayoutsWhateverThePrinterHad)
{
    const QSize a4(11906, 16838);
    struct Case {
        QSize page;  // twips, as the layout lies
        QPageLayout::Orientation expected;
    };
    // The last page is a narrow strip that matches no paper the printer is preset to, so its size
    // has to be taken over as it is.
    for (const Case c :
         {Case{a4, QPageLayout::Portrait}, Case{a4.transposed(), QPageLayout::Landscape},
          Case{QSize(4535, 16838), QPageLayout::Portrait}}) {
        PageDocument doc = counterBillDocument();
        // Only the page size is replaced; the bill's drawing stays the same, and its words are not
        // checked here.
        doc.pageSize = c.page;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The printer is first set wrong on purpose. Widths of 11906 and 4535 start from Letter
        // and 16838 from A3, each with the opposite orientation, so a setting left untouched by
        // printDocument fails the test.
        printer.setPageSize(QPageSize(c.page.width() > 12000 ? QPageSize::A3 : QPageSize::Letter));
        printer.setPageOrientation(c.expected == QPageLayout::Portrait ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
        ASSERT_EQ(printDocument(doc, printer), QString());
        EXPECT_EQ(printer.pageLayout().orientation(), c.expected);
        const QSizeF size = test::pdfPageSize(pdf);
        EXPECT_NEAR(size.width(), c.page.width(), 20) << c.page.width();
        EXPECT_NEAR(size.height(), c.page.height(), 20) << c.page.width();
    }
}

TEST(CounterBillPrinter, ANamedPrinterThatIsNotInstalledIsRefused)
{
    QPrinter printer;
    // The refusal comes back as a text, where an empty one would mean that the printer was taken.
    const QString error =
        usePrinter(printer, PrinterChoice{QStringLiteral("NO SUCH PRINTER 7"), {}});
    EXPECT_FALSE(error.isEmpty());
}
