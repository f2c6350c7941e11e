// On a data file the program made at its own start, whose lines per page is 0, every layout
// family of every entry kind breaks its pages where the paper ends: a short document on one
// page, a long one over as many pages as its lines fill, and no page-break rows of the line set.
#include "engine/entry/doc_kinds.h"
#include "engine/shell/startup.h"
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

using namespace lekha;
using namespace lekha::print;

namespace {

class NewFilePages : public ::testing::Test, protected test::SavedBills {
protected:
    NewFilePages()
    {
        // What the main window's start-up reads from the new file, and nothing set by hand.
        QSqlDatabase db = file.db();
        EXPECT_TRUE(shell::runStartUp(db).ok());
    }

    // A stored document of `lines` lines of Pen, Book and Ink in turn.
    void store(const entry::DocKind& kind, qint64 number, int lines, const QString& saleType)
    {
        static const char* const items[] = {"Pen", "Book", "Ink"};
        std::vector<test::TypedLine> typed;
        for (int i = 0; i < lines; ++i)
            typed.push_back({items[i % 3], 1, 10.0 + i, 5});
        save(kind, number, QDate::currentDate(), typed, saleType);  // in the new file's year
    }
};

// The lowest bottom of the detail rows drawn on a page, in twips from its top; -1 for none.
double lowestDetailRow(const Page& page)
{
    double lowest = -1;
    for (const DrawOp& op : page.ops) {
        if (const auto* text = std::get_if<TextOp>(&op);
            text && text->origin.section == SectionRole::Detail)
            lowest = std::max(lowest, text->rect.bottom());
    }
    return lowest;
}

int itemWords(const std::vector<test::PdfWord>& words)
{
    return int(std::ranges::count_if(words, [](const test::PdfWord& w) {
        return w.text == u"Pen" || w.text == u"Book" || w.text == u"Ink";
    }));
}

}  // namespace

TEST_F(NewFilePages, EveryLayoutFamilyOfEveryKindBreaksItsPagesWhereThePaperEnds)
{
    ASSERT_EQ(test::settings().dbDl, 0) << "the new file stores no lines per page";
    const entry::DocKind* kinds[] = {&entry::kSaleKind,        &entry::kPurchaseKind,
                                     &entry::kSalesReturnKind, &entry::kPurchaseReturnKind,
                                     &entry::kStockInKind,     &entry::kStockOutKind};
    const struct {
        qint16 format, layout1;
        bool igst;
    } families[] = {
        {0, 1, false}, {1, 1, false}, {3, 1, false}, {4, 1, false}, {0, 0, false},
        {1, 0, false}, {4, 0, false}, {8, 1, false}, {5, 1, false}, {6, 1, false},
        {3, 0, false}, {1, 1, true},  {1, 0, true},  {8, 1, true},  {6, 1, true},
    };
    int printed = 0;
    qint64 number = 1;
    for (const entry::DocKind* kind : kinds) {
        for (const auto& f : families) {
            const QString saleType = f.igst ? QStringLiteral("IGST") : test::saleTypeOf(*kind);
            for (const int lines : {2, 40}) {
                SCOPED_TRACE(testing::Message()
                             << entry::kindLineTable(*kind) << ", format " << f.format
                             << ", layout 1 " << f.layout1 << (f.igst ? ", IGST" : "") << ", "
                             << lines << " lines");
                test::settings().RPT_NO = f.format;
                test::settings().D_ST_AD_SALE = f.layout1;
                store(*kind, number, lines, saleType);
                const StoredBillInput stored =
                    storedBillInput(test::storedSource(), *kind, number++);
                ASSERT_TRUE(stored.input) << stored.message.toStdString();
                const std::optional<BillPrint> p = saleBillPrint(*stored.input);
                if (!p)
                    continue;  // the format has no layout for the kind, or prints nothing
                ASSERT_TRUE(p->ok()) << p->error.toStdString();
                ++printed;
                const PageDocument doc = paginate(p->layout, p->lines);
                const std::vector<test::PdfWord> words = test::printedWords(doc);
                for (const char* breakWord : {"Continued", "C/f", "b/f", "Cont...."})
                    EXPECT_FALSE(test::printsWord(words, QString::fromLatin1(breakWord)))
                        << breakWord << " in " << p->layout.layout().name.toStdString();
                EXPECT_EQ(itemWords(words), lines) << "every line once";
                if (lines == 2) {
                    EXPECT_EQ(doc.pages.size(), 1u) << p->layout.layout().name.toStdString();
                    continue;
                }
                // Every page that another page of lines follows is filled down to its foot.
                const Layout& layout = p->layout.layout();
                const double foot = layout.page.height() - layout.margins.bottom() -
                                    layout.section(SectionRole::PageFooter).height;
                const double row = layout.section(SectionRole::Detail).height;
                for (size_t page = 0; page + 1 < doc.pages.size(); ++page) {
                    if (lowestDetailRow(doc.pages[page + 1]) < 0)
                        break;
                    EXPECT_GT(lowestDetailRow(doc.pages[page]), foot - 2 * row)
                        << layout.name.toStdString() << " page " << page + 1 << " of "
                        << doc.pages.size();
                }
            }
        }
    }
    EXPECT_GT(printed, 100);
}
