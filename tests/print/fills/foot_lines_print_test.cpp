// Long foot lines on every invoice family, read back from the printed PDF: each caption beside
// its own figure, in order, down to the net, however many pages the footer takes.
#include "print/fills/foot_lines.h"

#include "bill_checks.h"
#include "engine/base/format.h"
#include "print/engine/paginator.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "sale_bill_input.h"

#include <gtest/gtest.h>

#include <set>

using namespace lekha;
using namespace lekha::print;

namespace {

// format is copied to RPT_NO and igst replaces the sale type with "IGST SALE"; layout is the name
// the print must then end on.
struct Family {
    const char* layout;
    qint16 format;
    qint16 D_ST_AD_SALE;
    bool igst;
    int lines;  // a long bill goes page by page
};

// Rows sharing a format still end on different layouts: format 4 gives RPTZORMW with 2 bill lines
// but RPTZORMW_DIS with 24, and D_ST_AD_SALE 1 turns the latter into RPTZORM_DMP_DIS. Changing a
// row's line count can therefore change its layout.
const Family kFamilies[] = {
    {"RPTZOR", 1, 1, false, 2},        {"RPTIGST", 1, 1, true, 2},
    {"RPTZORMW", 4, 0, false, 2},      {"RPTIGST_G", 2, 0, true, 2},
    {"RPTZORMW_D", 8, 0, false, 2},    {"RPTIGST_D", 8, 0, true, 2},
    {"RPTZORMW_DIS", 4, 0, false, 24}, {"RPTZORM_DMP_DIS", 4, 1, false, 24},
};

class FootLinesPrint : public test::BillFillTest {
protected:
    // Sundry n is "SUNn" of 1000 + n rupees, so each caption and figure is found by itself.
    PrintInput withSundries(const Family& f, int count) const
    {
        PrintInput in = bill(f.lines);
        in.settings.RPT_NO = f.format;
        in.settings.D_ST_AD_SALE = f.D_ST_AD_SALE;
        in.settings.dbDl = 20;
        if (f.igst)
            in.doc.header.saleType = QStringLiteral("IGST SALE");
        for (int n = 1; n <= count; ++n) {
            entry::SundryRow s;
            s.sun_name = QStringLiteral("SUN%1").arg(n);
            s.sun_amt = 1000 + n;
            s.sun_type = QString::fromLatin1(entry::kAdditive);
            in.doc.sundries.push_back(s);
            // The net has to grow with the sundries because the test later searches for it by its
            // figure. Two sundries add 1001 + 1002 = 2003.
            in.doc.totals.NETTOT += s.sun_amt;
        }
        return in;
    }
    // Compares whole words, so looking for SUN1 does not stop at SUN10. Returns the first match or
    // nullptr, and the pointer is good only while the vector lives unchanged.
    static const test::PdfWord* anywhere(const std::vector<test::PdfWord>& words,
                                         const QString& text)
    {
        for (const test::PdfWord& w : words) {
            if (w.text == text)
                return &w;
        }
        return nullptr;
    }
    // The figure stands to the right of its caption on the caption's own line.
    static bool beside(const test::PdfWord& caption, const test::PdfWord& figure)
    {
        // The page has to match as well, because tops repeat from page to page.
        return caption.page == figure.page && std::abs(caption.top - figure.top) < 120 &&
               figure.left > caption.right;
    }
};

}  // namespace

TEST(FootLineNames, NoTwoLinesOfAHundredShareALabel)
{
    std::set<QString> names;
    for (int n = 1; n <= 110; ++n) {
        names.insert(footCaptionName(n).toUpper());
        names.insert(footValueName(n).toUpper());
    }
    EXPECT_EQ(names.size(), 220u);
    EXPECT_EQ(footCaptionName(4), QStringLiteral("LBLSUND4"));
    EXPECT_EQ(footValueName(4), QStringLiteral("LBLSUND44"));
}

TEST_F(FootLinesPrint, EveryCaptionPrintsBesideItsOwnFigureOnEveryFamily)
{
    for (const Family& f : kFamilies) {
        for (int count : {1, 9, 10, 11, 12, 100}) {
            SCOPED_TRACE(std::string(f.layout) + " " + std::to_string(count));
            const PrintInput in = withSundries(f, count);
            const std::optional<BillPrint> p = saleBillPrint(in);
            ASSERT_TRUE(p && p->ok());
            ASSERT_EQ(layoutName(*p), QString::fromLatin1(f.layout));
            // Line n's labels by position: the n-th foot line holds sundry n.
            for (int n : {1, 10, 11, 100}) {
                if (n > count)
                    continue;
                EXPECT_EQ(caption(*p, footCaptionName(n).toLatin1().constData()),
                          QStringLiteral("Add SUN%1  ").arg(n));
                EXPECT_EQ(caption(*p, footValueName(n).toLatin1().constData()),
                          format::amountText(1000 + n));
            }
            EXPECT_EQ(caption(*p, footCaptionName(count + 2).toLatin1().constData()),
                      QStringLiteral("NET AMOUNT"));

            const std::vector<test::PdfWord> words =
                test::printedWords(paginate(p->layout, p->lines));
            // Positions compare by page, then by top, so the first line of a new page counts as
            // below the last line of the old one. Page -1 comes before every real page, which lets
            // sundry 1 pass.
            std::pair<int, double> last{-1, 0};
            for (int n = 1; n <= count; ++n) {
                const test::PdfWord* name = anywhere(words, QStringLiteral("SUN%1").arg(n));
                const test::PdfWord* figure = anywhere(words, format::amountText(1000 + n));
                ASSERT_TRUE(name && figure) << n;
                EXPECT_TRUE(beside(*name, *figure)) << n;
                const std::pair<int, double> at{name->page, name->top};
                EXPECT_GT(at, last) << "sundry " << n << " prints below the one before";
                last = at;
            }
            const QString netFigure = format::amountText(in.doc.totals.NETTOT);
            const test::PdfWord* net = nullptr;
            for (const test::PdfWord& a : words) {
                for (const test::PdfWord& b : words) {
                    // NET and the figure are separate words here and count only as a pair on one
                    // line, since either might also stand elsewhere in the print.
                    if (a.text == u"NET" && b.text == netFigure && beside(a, b))
                        net = &a;
                }
            }
            ASSERT_TRUE(net) << "NET AMOUNT beside " << netFigure.toStdString();
            EXPECT_GT((std::pair<int, double>{net->page, net->top}), last);
        }
    }
}
