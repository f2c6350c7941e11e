// A long purchase with its lines per page set: where its line set breaks the page, every
// format prints the carried total and "Continued" in the column its lines' amounts print in,
// and with a page length set the next page begins with the total brought forward.
#include "print/engine/paginator.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "print/pdf_words.h"
#include "support/saved_bills.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace lekha;
using namespace lekha::print;

namespace {

class PurchasePages : public ::testing::Test, protected test::SavedBills {
protected:
    // A purchase of 40 lines of Pen, Book and Ink at 10.00, 11.00, ... 49.00.
    entry::Document store(qint64 number, const QString& saleType)
    {
        static const char* const items[] = {"Pen", "Book", "Ink"};
        std::vector<test::TypedLine> typed;
        for (int i = 0; i < 40; ++i)
            typed.push_back({items[i % 3], 1, 10.0 + i, 5});
        return save(entry::kPurchaseKind, number, test::kSaleDate, typed, saleType);
    }
};

// Where a detail text box bound to `field` prints, in twips from the page's left edge.
struct Column {
    double left = 0, right = 0;
    bool holds(const test::PdfWord& w) const
    {
        return w.left >= left - 20 && w.right <= right + 20;
    }
};

std::optional<Column> columnOf(const Layout& layout, const char* field)
{
    for (const Control& c : layout.section(SectionRole::Detail).controls) {
        if (c.kind == ControlKind::TextBox &&
            c.field.compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
            return Column{double(layout.margins.left() + c.left),
                          double(layout.margins.left() + c.left + c.width)};
    }
    return std::nullopt;
}

// What the column prints on `page`, row by row from the top: the words of a row run together
// (the PDF's reader may part a word where its font joins two letters).
struct Printed {
    double top;
    QString text;
};
std::vector<Printed> rowsIn(const std::vector<test::PdfWord>& words, const Column& column, int page)
{
    std::vector<Printed> rows;
    for (const test::PdfWord& w : words) {
        if (w.page != page || !column.holds(w))
            continue;
        auto it = std::ranges::find_if(
            rows, [&](const Printed& r) { return std::abs(r.top - w.top) < 20; });
        if (it == rows.end())
            rows.push_back({w.top, w.text});
        else
            it->text += w.text;
    }
    std::ranges::sort(rows, [](const Printed& a, const Printed& b) { return a.top < b.top; });
    return rows;
}

// The first row that reads as `figure` (grouping commas and a layout's decimals allowed).
std::optional<Printed> find(const std::vector<Printed>& rows, double figure)
{
    for (const Printed& r : rows) {
        bool ok = false;
        const double v = QString(r.text).remove(u',').toDouble(&ok);
        if (ok && std::abs(v - figure) < 0.005)
            return r;
    }
    return std::nullopt;
}
// The first row that reads `text`: the PDF's reader loses the glyph a font makes of two letters
// (Carlito's "ti"), so the text without them is taken too.
std::optional<Printed> find(const std::vector<Printed>& rows, const QString& text)
{
    for (const Printed& r : rows)
        if (r.text == text || r.text == QString(text).remove(QStringLiteral("ti")))
            return r;
    return std::nullopt;
}

}  // namespace

TEST_F(PurchasePages, TheCarriedBreakPrintsItsTotalAndContinuedInTheAmountColumnOnEveryFormat)
{
    const entry::Document sgst = store(1, QStringLiteral("SGST"));
    store(2, QStringLiteral("IGST"));
    // What the first 21 lines come to, before their tax: the lines the first page holds.
    double carried = 0;
    for (int i = 0; i < 21; ++i)
        carried += sgst.lines[size_t(i)].PR_EX_TX_AMT;
    ASSERT_GT(carried, 0);
    const struct {
        qint16 format;
        qint64 bill;
        const char* layout;
    } formats[] = {
        {0, 1, "RPTZORA5"}, {1, 1, "RPTZOR"},   {3, 1, "RPTZORMW"}, {4, 1, "RPTZORM_DMP"},
        {6, 1, "RPTZORA5"}, {8, 1, "RPTZORA5"}, {1, 2, "RPTIGST"},
    };
    for (const auto& f : formats) {
        for (const qint16 pageLength : {qint16(0), qint16(28)}) {
            SCOPED_TRACE(testing::Message() << "format " << f.format << ", bill " << f.bill
                                            << ", page length " << pageLength);
            auto& g = test::settings();
            g.RPT_NO = f.format;
            g.dbDl = 20;
            g.DTCU = pageLength;
            const StoredBillInput stored =
                storedBillInput(test::storedSource(), entry::kPurchaseKind, f.bill);
            ASSERT_TRUE(stored.input) << stored.message.toStdString();
            const std::optional<BillPrint> p = saleBillPrint(*stored.input);
            ASSERT_TRUE(p && p->ok());
            const Layout& layout = p->layout.layout();
            ASSERT_EQ(layout.name, QString::fromLatin1(f.layout));
            const std::optional<Column> amounts = columnOf(layout, "AMT_A_F_S");
            const std::optional<Column> numbers = columnOf(layout, "SL");
            ASSERT_TRUE(amounts && numbers);
            const std::vector<test::PdfWord> words = test::printedWords(paginate(layout, p->lines));

            const std::vector<Printed> first = rowsIn(words, *amounts, 0);
            const std::optional<Printed> line21 = find(rowsIn(words, *numbers, 0), 21);
            ASSERT_TRUE(line21);
            const std::optional<Printed> total = find(first, carried);
            const std::optional<Printed> continued = find(first, QStringLiteral("Continued"));
            ASSERT_TRUE(total) << "the carried total in the amount column";
            ASSERT_TRUE(continued);
            EXPECT_LT(line21->top, total->top);
            EXPECT_LT(total->top, continued->top);
            if (pageLength == 0)
                continue;  // the paper ends the page
            EXPECT_FALSE(find(rowsIn(words, *numbers, 0), 22)) << "line 22 begins the next page";
            const std::optional<Printed> line22 = find(rowsIn(words, *numbers, 1), 22);
            const std::optional<Printed> broughtForward = find(rowsIn(words, *amounts, 1), carried);
            ASSERT_TRUE(line22);
            ASSERT_TRUE(broughtForward);
            EXPECT_LT(broughtForward->top, line22->top);
        }
    }
}
