// A document on screen that names a master the data file does not hold (typed before a restore
// of another file, a rename or a delete): its save stores nothing under it and says which name
// the file does not hold, in every kind's entry window and bill edit window. What a kind takes
// without a master (a walk-in or typed party, a bill edit row described in words) still saves.

#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/totals.h"
#include "support/made_masters.h"
#include "support/older_rows.h"
#include "support/settled_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

const DocKind* const kKinds[] = {&kSaleKind,           &kPurchaseKind, &kSalesReturnKind,
                                 &kPurchaseReturnKind, &kStockInKind,  &kStockOutKind};

// How a window stores what it holds: the kind's entry window, or its bill edit window.
SaveResult saveFrom(bool editWindow, const DocKind& kind, const Document& doc)
{
    return editWindow
               ? saveEditedBill(test::programContext(), *editMode(kind.id), doc, test::kSaleTime)
               : DocumentStore(kind, test::programContext()).save(doc, test::kSaleTime);
}

std::vector<bool> windowsOf(const DocKind& kind)
{
    if (editMode(kind.id))
        return {false, true};
    return {false};
}

// A bill of the kind, paid in full, with a Pen line and a line of `item` taken from the
// product of code `code` (the file may not hold it).
Document billWith(const DocKind& kind, const QString& item, const QString& code)
{
    Line other = test::kindLine(kind, 2, 10);
    other.ITEM = item;
    other.ICODE = code;
    Document doc = test::kindBill(kind, 1, {test::kindLine(kind, 1, 10), other});
    calculate(doc, kind);
    doc.payments = {{QStringLiteral("CASH"), doc.totals.NETTOT, QStringLiteral("Cash in Hands")}};
    calculate(doc, kind);
    return doc;
}

}  // namespace

TEST(HeldMasters, ALineOfAProductOrAPartyTheFileDoesNotHoldIsRefusedByNameAndWritesNothing)
{
    for (const DocKind* kind : kKinds)
        for (const bool editWindow : windowsOf(*kind)) {
            SCOPED_TRACE(testing::Message() << kind->lineTable << (editWindow ? " edit" : ""));
            test::SettledBooks b;
            ASSERT_TRUE(b.file.ok());
            const QStringList before = test::everyTableRows(b.file);

            const SaveResult product = saveFrom(
                editWindow, *kind, billWith(*kind, QStringLiteral("Glue"), QStringLiteral("GLU")));
            EXPECT_FALSE(product.saved);
            EXPECT_EQ(product.message, "ROW 2: THE PRODUCT Glue IS NOT IN THIS DATA FILE");
            EXPECT_EQ(test::everyTableRows(b.file), before) << "no line, no batch row";

            Document party = billWith(*kind, QStringLiteral("Book"), QStringLiteral("BOO"));
            party.party.name = QStringLiteral("Old Traders");  // taken from the accounts
            ASSERT_EQ(party.party.kind, PartyKind::Account);
            const SaveResult noAccount = saveFrom(editWindow, *kind, party);
            EXPECT_FALSE(noAccount.saved);
            EXPECT_EQ(noAccount.message, "THE ACCOUNT Old Traders IS NOT IN THIS DATA FILE");
            EXPECT_EQ(test::everyTableRows(b.file), before);

            // Once the file holds the product, the same bill saves.
            test::MadeProduct glue =
                test::madeProduct(QStringLiteral("GLU"), QStringLiteral("Glue"));
            test::addProduct(glue);
            test::addBatch(b.file, QStringLiteral("Glue"), QStringLiteral("B1"), 100);
            const SaveResult held = saveFrom(
                editWindow, *kind, billWith(*kind, QStringLiteral("Glue"), QStringLiteral("GLU")));
            EXPECT_TRUE(held.saved) << held.message.toStdString();
        }
}

TEST(HeldMasters, WhatAKindTakesWithoutAMasterStillSaves)
{
    test::SettledBooks b;
    ASSERT_TRUE(b.file.ok());
    // A typed customer and the walk-in customer, paid in full.
    for (const PartyKind kind : {PartyKind::Others, PartyKind::WalkIn}) {
        Document sale = billWith(kSaleKind, QStringLiteral("Book"), QStringLiteral("BOO"));
        sale.header.number = kind == PartyKind::Others ? 2 : 3;
        sale.party.kind = kind;
        sale.party.name =
            kind == PartyKind::Others ? QStringLiteral("Mohan") : QStringLiteral("CASH");
        const SaveResult r =
            DocumentStore(kSaleKind, test::programContext()).save(sale, test::kSaleTime);
        EXPECT_TRUE(r.saved) << r.message.toStdString();
    }
    // A bill edit row described in words, and one of an amount alone, beside a product's row.
    Document edit = newEditDocument(4, test::kSaleDate, 0);
    edit.header.saleType = QStringLiteral("SGST");
    edit.party.name = QString::fromLatin1(test::kSupplier);
    ASSERT_TRUE(takeEditProduct(test::workingBooks(), edit, 1, QStringLiteral("Pen"), nullptr,
                                &kPurchaseKind)
                    .ok());
    takeEditCell(edit, 1, EditColumn::Quantity, QStringLiteral("2"));
    takeEditCell(edit, 2, EditColumn::Description, QStringLiteral("LOADING CHARGES"));
    takeEditCell(edit, 2, EditColumn::Amount, QStringLiteral("50"));
    takeEditCell(edit, 3, EditColumn::Amount, QStringLiteral("20"));
    const SaveResult r =
        saveEditedBill(test::programContext(), kPurchaseEdit, edit, test::kSaleTime);
    ASSERT_TRUE(r.saved) << r.message.toStdString();
    EXPECT_EQ(r.document.lineCount(), 3);
}

TEST(HeldMasters, AProductAnOlderMasterKeepsWithBlanksAfterItsNameIsHeld)
{
    test::SettledBooks b;
    ASSERT_TRUE(b.file.ok());
    test::addProduct(test::madeProduct(QStringLiteral("GLU"), QStringLiteral("Glue")));
    test::addBatch(b.file, QStringLiteral("Glue"), QStringLiteral("B1"), 100);
    test::olderProductName(b.file, QStringLiteral("Glue"), QStringLiteral("  "));
    const SaveResult r =
        DocumentStore(kSaleKind, test::programContext())
            .save(billWith(kSaleKind, QStringLiteral("Glue"), QStringLiteral("GLU")),
                  test::kSaleTime);
    EXPECT_TRUE(r.saved) << r.message.toStdString();
}
