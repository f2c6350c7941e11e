// A stored bill's print whose reads find a table missing, or failing part way: the failure is
// told in words, and nothing is printed from what was read.
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kinds.h"
#include "print/fills/bill_edit_print.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "support/hidden_table.h"
#include "support/recording_output.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/test_settings.h"

#include "invoice_checks.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace lekha;
using namespace lekha::print;

namespace {

struct UnreadablePrint {
    const char* what;
    const char* table;
    bool yearTable;
    // Stores the bill the route prints, as its window saves it.
    std::function<void(test::SaleBooks&)> store;
    // The print as its window asks for it: what it tells the user, empty when it printed.
    std::function<QString(test::RecordingOutput&)> print;
    const char* told;    // what the message begins with
    const char* reason;  // what it names as unreadable
    const char* shown;   // a word the print shows while every table reads well
};

void storeSale(test::SaleBooks& books)
{
    // 99 is the last of the number words: a table failing part way loses its word.
    entry::Document bill = test::saleBill(1, {test::saleLine("Pen", 1, 99, 0)});
    ASSERT_TRUE(test::storeAs(entry::kSaleKind, bill).saved);
}

void storeServiceReturn(test::SaleBooks& books)
{
    // A service the shop bills without stock, the master's last product.
    test::MadeProduct carriage = test::madeProduct("CAR", "Carriage");
    carriage.stockItem = QStringLiteral("N");
    test::addProduct(carriage);
    entry::Line line = test::saleLine("Carriage", 1, 250, 0);
    line.BATCH.clear();
    entry::Document doc = test::saleBill(1, {line});
    ASSERT_TRUE(test::storeAs(entry::kSalesReturnKind, doc).saved);
}

// The pages sent to the printer or the preview.
size_t outputs(const test::RecordingOutput& out)
{
    return out.printed.size() + out.previewed.size();
}

bool showsWord(const test::RecordingOutput& out, const char* word)
{
    const std::vector<print::PageDocument>& docs =
        out.previewed.empty() ? out.printed : out.previewed;
    return !docs.empty() &&
           test::printsWord(test::printedWords(docs.back()), QString::fromLatin1(word));
}

}  // namespace

TEST(UnreadablePrintReads, ABillWhoseReadFailsIsToldAndNothingOfItPrints)
{
    const UnreadablePrint cases[] = {
        {"the sale bill's amount in words", "num", false, storeSale,
         [](test::RecordingOutput& out) {
             return printStoredBill(test::storedSource(), entry::kSaleKind, 1, out).error;
         },
         "ERROR ", "The words of the numbers could not be read", "Ninety"},
        {"the cancelled sale bill's receipt slip", "num", false, storeSale,
         [](test::RecordingOutput& out) {
             return printStoredReceipt(test::storedSource(), entry::kSaleKind, 1, out);
         },
         "ERROR ", "The words of the numbers could not be read", "Ninety"},
        {"a sales return of a service, reprinted", "SCHEEM", true, storeServiceReturn,
         [](test::RecordingOutput& out) {
             return printStoredBill(test::storedSource(), entry::kSalesReturnKind, 1, out,
                                    PrintRoute::Reprint)
                 .error;
         },
         "THE BILL COULD NOT BE READ\n", "The product master could not be read", "Carriage"},
        {"a sales return of a service, from its edit window", "SCHEEM", true, storeServiceReturn,
         [](test::RecordingOutput& out) {
             return printEditedBill(test::storedSource(), entry::kSalesReturnEdit, 1, out);
         },
         "THE BILL COULD NOT BE READ\n", "The product master could not be read", "Carriage"},
        {"the sale bill's lines and their time", "SALES", true, storeSale,
         [](test::RecordingOutput& out) {
             return printStoredBill(test::storedSource(), entry::kSaleKind, 1, out).error;
         },
         "THE BILL COULD NOT BE READ\n", "The item lines could not be read", "Pen"},
    };
    for (const bool partWay : {false, true}) {
        for (const UnreadablePrint& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (partWay ? ", failing part way" : ", missing"));
            test::SaleBooks books;
            ASSERT_TRUE(books.file.ok());
            test::settings().RPT_NO = 1;
            test::settings().D_ST_AD_SALE = 1;
            test::settings().D_RPT_PV = 1;
            c.store(books);
            test::RecordingOutput out;
            ASSERT_EQ(c.print(out), QString()) << "read whole, it prints";
            ASSERT_EQ(outputs(out), 1u);
            EXPECT_TRUE(showsWord(out, c.shown));

            test::RecordingOutput unread;
            QString told;
            {
                test::HiddenTable hidden(books.file, c.table, c.yearTable, partWay);
                told = c.print(unread);
            }
            EXPECT_TRUE(told.startsWith(QString::fromLatin1(c.told))) << told.toStdString();
            EXPECT_TRUE(told.contains(QString::fromLatin1(c.reason))) << told.toStdString();
            EXPECT_EQ(outputs(unread), 0u);

            EXPECT_EQ(c.print(unread), QString()) << "read whole again, it prints";
        }
    }
}
