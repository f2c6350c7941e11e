// The entry windows over stored numbers they cannot read: each says so in words and shows no
// number, never number 1 over the bills already stored.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/entry_lists.h"
#include "support/hidden_table.h"
#include "support/sale_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

#include <iterator>

namespace lekha::test {
namespace {

class UnreadableNumbers : public EntryWindowTest {
protected:
    UnreadableNumbers()
    {
        adminTypesLines();
        addSaleMasters(file);
    }
};

TEST_F(UnreadableNumbers, EachEntryWindowShowsNoNumberItCannotDraw)
{
    // In the order of kEntryWindows.
    const entry::DocKind* kinds[] = {&entry::kSaleKind,        &entry::kPurchaseKind,
                                     &entry::kSalesReturnKind, &entry::kPurchaseReturnKind,
                                     &entry::kStockInKind,     &entry::kStockOutKind};
    static_assert(std::size(kinds) == std::size(kEntryWindows));
    for (size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(kEntryWindows[i].window);
        masterOpeningsInBatchRows();
        messages->clear();
        {
            HiddenTable hidden(file, entry::kindLineTable(*kinds[i]));
            activate(kEntryWindows[i].open());
        }
        ASSERT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
        EXPECT_TRUE(shown()[0].startsWith(QString::fromLatin1(entry::kNumbersUnreadable) + u'\n'))
            << shown()[0].toStdString();
        EXPECT_EQ(ctl().number->text(), "");
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
