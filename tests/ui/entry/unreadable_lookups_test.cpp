// The entry windows over a product master or an account they cannot read: each says so in
// words, never as a product or account not found, and takes nothing into the bill.
#include "engine/db/database.h"
#include "engine/masters/account.h"
#include "engine/masters/product.h"
#include "support/hidden_table.h"
#include "support/sale_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"

namespace lekha::test {
namespace {

class UnreadableLookUps : public EntryWindowTest {
protected:
    UnreadableLookUps()
    {
        adminTypesLines();
        addSaleMasters(file);
    }
    // The one message told begins with `heading` over why.
    void expectTold(const char* heading)
    {
        ASSERT_EQ(shown().size(), 1) << shown().join(u'|').toStdString();
        EXPECT_TRUE(shown()[0].startsWith(QString::fromLatin1(heading) + u'\n'))
            << shown()[0].toStdString();
    }
};

TEST_F(UnreadableLookUps, EachEntryWindowTellsAProductItCannotReadAndTakesNoLine)
{
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        masterOpeningsInBatchRows();
        activate(w.open());
        onItems(1, 1);
        enter();  // the product box
        keys(QStringLiteral("Pe"));
        messages->clear();
        {
            HiddenTable hidden(file, "SCHEEM");
            enter();
        }
        expectTold(masters::kProductUnreadable);
        EXPECT_EQ(cell(1, 1), "") << "no line taken";
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
