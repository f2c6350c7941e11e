// Every trading kind's rows found under its own id: the window, the invoice and the bill edit
// window a kind is shown, printed and edited by are that kind's, never a neighbour's.

#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/edit_mode.h"
#include "engine/entry/kinds.h"
#include "engine/entry/one_box_frame.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;

namespace {

struct KindCase {
    DocKindId id;
    books::DocumentKind document;  // what a ledger or register row calls its documents
    const char* window;      // the entry window the kind opens by
    bool oneBoxWindow;       // typed in the one-payment-box window (the sale has its own)
    const char* editWindow;  // the register's bill edit window; nullptr: none
};

const KindCase kCases[] = {
    {DocKindId::Sale, books::DocumentKind::Sale, "FRMNKOTO", false, nullptr},
    {DocKindId::Purchase, books::DocumentKind::Purchase, "FRMPUR2", true, "FRMPURN"},
    {DocKindId::SalesReturn, books::DocumentKind::SaleReturn, "FRMSRR2", true, "FRMSRRN"},
    {DocKindId::PurchaseReturn, books::DocumentKind::PurchaseReturn, "FRMPRR2", true, "FRMPRRN"},
    {DocKindId::StockIn, books::DocumentKind::StockIn, "FRMST_J", true, nullptr},
    {DocKindId::StockOut, books::DocumentKind::StockOut, "FRMST_J_OUT", true, nullptr},
};

}  // namespace

TEST(KindRegistry, EachTradingKindIsShownPrintedAndEditedByItsOwnRows)
{
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.window);
        const KindRows* rows = kindRows(c.id);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->doc.id, c.id);
        EXPECT_STREQ(rows->doc.texts.windowName, c.window);
        EXPECT_EQ(docKind(c.id), &rows->doc);
        EXPECT_NE(rows->style, nullptr);
        if (c.oneBoxWindow) {
            ASSERT_NE(rows->frame, nullptr);
            EXPECT_EQ(&rows->frame->kind, &rows->doc);
        } else {
            EXPECT_EQ(rows->frame, nullptr);
        }
        EXPECT_EQ(editMode(c.id), rows->edit);
        if (c.editWindow) {
            ASSERT_NE(rows->edit, nullptr);
            EXPECT_EQ(&rows->edit->kind, &rows->doc);
            EXPECT_STREQ(rows->edit->windowName, c.editWindow);
        } else {
            EXPECT_EQ(rows->edit, nullptr);
        }
    }
}

TEST(KindRegistry, AnEditionsKindHasNoTradingRows)
{
    EXPECT_EQ(kindRows(DocKindId::TableBill), nullptr);
    EXPECT_EQ(docKind(DocKindId::TableBill), nullptr);
    EXPECT_EQ(editMode(DocKindId::TableBill), nullptr);
}

TEST(KindRegistry, ALedgerRowLeadsBackToTheTradingKindItNames)
{
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.window);
        const KindRows* rows = kindRows(c.document);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->doc.id, c.id);
    }
    // A voucher's or a note's row leads to no trading kind.
    for (books::DocumentKind voucher :
         {books::DocumentKind::Payment, books::DocumentKind::Receipt, books::DocumentKind::Journal,
          books::DocumentKind::Contra, books::DocumentKind::DebitNote,
          books::DocumentKind::CreditNote})
        EXPECT_EQ(kindRows(voucher), nullptr);
}
