// A bill whose lines were typed into the bill edit windows' rows (a product, then its quantity):
// its save hands back exactly what a recall then reads, and the kind's entry window, recalling
// it, working its lines out as it shows them and saving it with one change, stores every other
// figure as it was.

#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/totals.h"
#include "support/found.h"
#include "support/made_masters.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>

using namespace lekha;
using namespace lekha::entry;

namespace {

constexpr qint64 kNumber = 3;

const struct {
    const EditMode* mode;
    const char* party;
} kModes[] = {{&kPurchaseEdit, "Gupta Traders"},
              {&kPurchaseReturnEdit, "Gupta Traders"},
              {&kSalesReturnEdit, "Ravi Stores"}};

// The sale's and the purchase side's masters, and Glue at 83 and 5 % tax with stock in B1.
struct Books : test::SaleBooks {
    Books()
    {
        test::addPurchaseAccounts(file);
        test::MadeProduct glue = test::madeProduct(QStringLiteral("GLU"), QStringLiteral("Glue"));
        glue.price = 83;
        glue.tax = 5;
        test::addProduct(glue);
        batch(QStringLiteral("Glue"), QStringLiteral("B1"), 100);
    }
};

// Glue typed into the first row, a product's code into the second, each given a quantity.
Document typedIntoRows(const EditMode& mode, const char* party)
{
    Document doc = newEditDocument(kNumber, test::kSaleDate, 0);
    doc.header.saleType = QStringLiteral("SGST");
    doc.party.name = QString::fromLatin1(party);
    const struct {
        const char* entry;
        const char* quantity;
    } rows[] = {{"Glue", "0.3"}, {"GLU", "2"}};
    for (int row = 1; row <= 2; ++row) {
        EXPECT_TRUE(takeEditProduct(test::workingBooks(), doc, row,
                                    QString::fromLatin1(rows[row - 1].entry), nullptr, &mode.kind)
                        .ok());
        takeEditCell(doc, row, EditColumn::Quantity, QString::fromLatin1(rows[row - 1].quantity),
                     mode);
    }
    return doc;
}

// The columns of `wanted` that the kind's rows store.
QString storedOf(std::span<const char* const> columns, std::initializer_list<const char*> wanted)
{
    QStringList names;
    for (const char* w : wanted)
        for (const char* c : columns)
            if (qstricmp(c, w) == 0)
                names << QString::fromLatin1(c);
    return names.join(QStringLiteral(", "));
}

// Every figure a line of the kind stores, its rows in order.
QStringList storedFigures(test::TestDataFile& file, const DocKind& kind)
{
    return test::queryRows(
        file.db(),
        QStringLiteral("SELECT %1 FROM %2 ORDER BY SL")
            .arg(storedOf(kind.lineColumns, {"ITEM", "QTY", "RATE", "AMOUNT", "TAX", "DTAX_AMT",
                                             "dpr_ex_tx", "dpr_ex_tx_amt", "D_SGST_P", "D_CGST_P",
                                             "D_SGST_AMT", "D_CGST_AMT", "DDIS_AMT"}),
                 db::yt(QString::fromLatin1(kind.lineTable))));
}

// The bill's totals as its header stores them, and its postings.
QStringList storedTotals(test::TestDataFile& file, const DocKind& kind)
{
    return test::queryRows(file.db(), QStringLiteral("SELECT %1 FROM %2")
                                          .arg(storedOf(kind.headerColumns,
                                                        {"GROSS", "NET_AMOUNT", "TOT_TaX",
                                                         "DTX1_ON", "DTX1_AMT", "DTX11_AMT"}),
                                               db::yt(QString::fromLatin1(kind.headerTable)))) +
           test::queryRows(file.db(),
                           QStringLiteral("SELECT NAME, DEBIT, CREDIT FROM %1 "
                                          "WHERE ETYPE = ? ORDER BY rowid")
                               .arg(db::yt("LEDGER")),
                           {QString::fromLatin1(kind.postings.ETYPE)});
}

}  // namespace

TEST(EditRowsReadBack, TheSaveHandsBackWhatARecallReads)
{
    for (const auto& m : kModes) {
        SCOPED_TRACE(m.mode->windowName);
        Books b;
        ASSERT_TRUE(b.file.ok());
        const SaveResult saved = saveEditedBill(test::programContext(), *m.mode,
                                                typedIntoRows(*m.mode, m.party), test::kSaleTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
        const db::Result<Recall<Document>> recalled =
            recallForEdit(test::workingBooks(), *m.mode, kNumber);
        ASSERT_TRUE(recalled && recalled->document);
        const Document& back = saved.document;
        EXPECT_TRUE(back.sameEntries(*recalled->document));
        ASSERT_EQ(back.lines.size(), recalled->document->lines.size());
        for (size_t i = 0; i < back.lines.size(); ++i) {
            const Line& a = back.lines[i];
            const Line& r = recalled->document->lines[i];
            EXPECT_EQ(a.BFD_RATE, r.BFD_RATE) << "line " << i;
            EXPECT_EQ(a.PR_A_F_S, 83) << "line " << i;
            EXPECT_TRUE(a == r) << "line " << i;
        }
        EXPECT_EQ(back.totals, recalled->document->totals);
        EXPECT_EQ(back.payment, recalled->document->payment);
    }
}

TEST(EditRowsReadBack, TheEntryWindowsReSaveWithANewStreetStoresEveryOtherFigureAsItWas)
{
    for (const auto& m : kModes) {
        const DocKind& kind = m.mode->kind;
        SCOPED_TRACE(m.mode->windowName);
        Books b;
        ASSERT_TRUE(b.file.ok());
        ASSERT_TRUE(saveEditedBill(test::programContext(), *m.mode, typedIntoRows(*m.mode, m.party),
                                   test::kSaleTime)
                        .saved);
        const QStringList figures = storedFigures(b.file, kind);
        const QStringList totals = storedTotals(b.file, kind);
        ASSERT_EQ(figures.size(), 2);

        // Recalled in the entry window, whose showing works its lines out again.
        std::optional<Document> recalled =
            test::found(DocumentStore(kind, test::workingBooks()).load(kNumber));
        ASSERT_TRUE(recalled.has_value());
        Document& doc = *recalled;
        EXPECT_EQ(recalculate(doc, kind, 0), std::nullopt);
        for (const Line& l : doc.lines) {
            EXPECT_EQ(l.PR_A_F_S, 83);
            EXPECT_GT(l.TAX_AMT, 0);
        }
        doc.party.address[1] = QStringLiteral("NEW STREET");
        const SaveResult again =
            DocumentStore(kind, test::programContext()).save(doc, test::kSaleTime);
        ASSERT_TRUE(again.saved) << again.message.toStdString();
        EXPECT_EQ(storedFigures(b.file, kind), figures);
        EXPECT_EQ(storedTotals(b.file, kind), totals);
        EXPECT_EQ(
            test::loaded(DocumentStore(kind, test::workingBooks()).load(kNumber)).party.address[1],
            "NEW STREET");
    }
}
