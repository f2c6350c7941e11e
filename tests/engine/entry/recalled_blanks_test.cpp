// An empty M R P or SERIAL NO cell, and an empty third cell of a sundry row, are stored as one
// blank; the recall puts that blank back into the line and the row, in every kind that reads
// the column back.
#include "support/test_settings.h"
#include "support/typed_documents.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;

TEST(RecalledBlanks, AStoredSingleBlankComesBackAsTheBlank)
{
    const struct {
        const char* name;
        const entry::DocKind& kind;
        const char* type;
        const char* mark;  // the sundry's third cell after the recall
    } cases[] = {
        {"sale", entry::kSaleKind, "SGST", " "},
        {"purchase", entry::kPurchaseKind, "SGST", ""},  // its third cell is only stored
        {"sales return", entry::kSalesReturnKind, "SGST", " "},
        {"purchase return", entry::kPurchaseReturnKind, "SGST", " "},
        {"stock in", entry::kStockInKind, "SGST", " "},
        {"breakage/expiry", entry::kStockOutKind, "BREAKAGE", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypedBooks b;
        ASSERT_TRUE(b.file.ok());
        // Book, the second line, has neither cell typed; the freight's third cell is empty.
        const entry::Document typed = TypedBooks::typed(c.kind, QString::fromLatin1(c.type), false);
        ASSERT_TRUE(typed.lines[1].tooth_no.isEmpty() && typed.lines[1].shade.isEmpty());
        const entry::SaveResult saved = b.saveBill(c.kind, typed);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();

        const db::Result<std::optional<entry::Document>> loaded =
            entry::DocumentStore(c.kind, test::programContext()).load(1);
        ASSERT_TRUE(loaded && *loaded) << loaded.error().toStdString();
        const entry::Document& d = **loaded;
        ASSERT_EQ(d.lines.size(), 2u);
        EXPECT_EQ(d.lines[0].tooth_no, "M1");
        EXPECT_EQ(d.lines[0].shade, "S1");
        EXPECT_EQ(d.lines[1].tooth_no, " ");
        EXPECT_EQ(d.lines[1].shade, " ");
        ASSERT_EQ(d.sundries.size(), 1u);
        EXPECT_EQ(d.sundries[0].mark, QString::fromLatin1(c.mark));
    }
}
