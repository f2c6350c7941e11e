// The entry and bill edit windows over a stored bill one part of which cannot be read: the
// window says so in words, shows nothing of the bill to be saved over it, and writes nothing.
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "support/test_settings.h"
#include "support/hidden_table.h"
#include "support/settled_books.h"
#include "support/store_rows.h"
#include "support/working_books.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/open_document.h"

#include <functional>

namespace lekha::test {
namespace {

struct Recall {
    const char* window;
    const entry::DocKind& kind;
    const char* sundries;  // the year table of its bill sundries
    // The window with the bill of number 1 recalled as its users recall it.
    std::function<void()> recall;
};

class UnreadableRecall : public EntryWindowTest {
protected:
    UnreadableRecall()
    {
        adminTypesLines();
        addSaleMasters(file);
        addPurchaseAccounts(file);
    }
    // Bill 1 of the kind: two Pens and a freight of 20.
    void storeBill(const entry::DocKind& kind)
    {
        entry::Document d = kindBill(kind, 1, {kindLine(kind, 2, 100)});
        d.sundries = {freight(20)};
        masterOpeningsInBatchRows();
        const entry::SaveResult r =
            entry::DocumentStore(kind, test::programContext()).save(d, kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    // The window opened from the menu, then Up from the date box to the number, typed, Enter.
    void byNumber(QWidget* w)
    {
        activate(w);
        key(Qt::Key_Up);
        retype(QStringLiteral("1"));
        enter();
    }
};

TEST_F(UnreadableRecall, EachWindowTellsABillItCannotReadWholeAndShowsNothingOfIt)
{
    std::vector<Recall> recalls;
    const char* sundries[] = {"SUND", "PSUND", "SRSUND", "PRSUND", "ST_PSUND", "ST_retsund"};
    const entry::DocKind* kinds[] = {&entry::kSaleKind,        &entry::kPurchaseKind,
                                     &entry::kSalesReturnKind, &entry::kPurchaseReturnKind,
                                     &entry::kStockInKind,     &entry::kStockOutKind};
    int i = 0;
    for (const EntryWindow& w : kEntryWindows) {
        recalls.push_back(
            {w.window, *kinds[i], sundries[i], [this, open = w.open] { byNumber(open()); }});
        ++i;
    }
    for (const auto& [window, mode, table] :
         {std::tuple{"purchase edit", &entry::kPurchaseEdit, "PSUND"},
          std::tuple{"sales return edit", &entry::kSalesReturnEdit, "SRSUND"},
          std::tuple{"purchase return edit", &entry::kPurchaseReturnEdit, "PRSUND"}})
        recalls.push_back({window, mode->kind, table,
                           [this, mode = mode] { activate(ui::openEditDocument(*mode, 1)); }});

    for (const Recall& r : recalls) {
        SCOPED_TRACE(r.window);
        if (!entry::DocumentStore(r.kind, test::programContext()).exists(1))
            storeBill(r.kind);
        const QStringList before = everyTableRows(file);
        messages->clear();
        {
            HiddenTable hidden(file, r.sundries);
            r.recall();
        }
        const QString told = QString::fromLatin1(r.kind.texts.unreadableMessage) +
                             QStringLiteral("\nThe bill sundries could not be read: ");
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_TRUE(shown().last().startsWith(told)) << shown().join(u'|').toStdString();
        EXPECT_EQ(cell(1, 1), "") << "none of its lines";
        if (!qobject_cast<ui::BillEditWindow*>(window)) {
            EXPECT_EQ(cell(ctl().sundries.grid, 1, 1), "") << "none of its sundries";
        }
        EXPECT_EQ(everyTableRows(file), before);
        ui::Windows::closeAll();
    }
}

TEST_F(UnreadableRecall, TheSaleWindowSavesNothingOfABillItCouldNotRead)
{
    storeBill(entry::kSaleKind);
    const QStringList before = everyTableRows(file);
    auto* sale = openEntry<ui::SaleWindow>();
    {
        HiddenTable hidden(file, "SUND");
        byNumber(sale);
    }
    ASSERT_TRUE(sale->document().lines.empty());
    // F2 in the payment grid saves what the window holds: nothing of bill 1.
    messages->clear();
    messages->answer(true);   // SAVE INVOICE, if asked
    messages->answer(false);  // PRINT INVOICE, if asked
    onCell(saleCtl().payments, 1, 1);
    key(Qt::Key_F2);
    EXPECT_EQ(everyTableRows(file), before) << shown().join(u'|').toStdString();
}

}  // namespace
}  // namespace lekha::test
