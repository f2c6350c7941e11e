// Enter in the payment-mode box of every window of the one entry design looks up the entry the
// list highlights, never the text in the box: on a recalled document, nothing highlighted, it
// picks nothing, keeps the mode and the payment, and moves on to the payment box, whose Enter
// then saves the document as it was paid.
#include "engine/entry/document_store.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/kit/date_box.h"

namespace lekha::test {
namespace {

class OneBoxPaymentMode : public EntryWindowTest {
protected:
    OneBoxPaymentMode()
    {
        startAsNewShop();
        addAccount(QStringLiteral("STATE BANK"), QStringLiteral("Bank Accounts"));
        // Stock for the documents that take it out.
        storeDocument(entry::kPurchaseKind,
                      todays(9, QStringLiteral("AAA SUPPLIERS"),
                             {typedLine(QStringLiteral("SOAP BAR"), 20, 30)}));
    }
};

TEST_F(OneBoxPaymentMode, EnterWithNothingHighlightedKeepsARecalledPaymentAndItsMode)
{
    struct Window {
        const EntryWindow& window;
        const entry::DocKind& kind;
        const char* party;
    };
    const Window windows[] = {
        {kEntryWindows[1], entry::kPurchaseKind, "AAA SUPPLIERS"},
        {kEntryWindows[2], entry::kSalesReturnKind, "RAVI STORES"},
        {kEntryWindows[3], entry::kPurchaseReturnKind, "AAA SUPPLIERS"},
        {kEntryWindows[4], entry::kStockInKind, "AAA SUPPLIERS"},
        {kEntryWindows[5], entry::kStockOutKind, "AAA SUPPLIERS"},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.window.window);
        entry::Document d = todays(3, QString::fromLatin1(w.party),
                                   {typedLine(QStringLiteral("SOAP BAR"), 10, 100)});
        d.payments = {{QStringLiteral("STATE BANK"), 400, QStringLiteral("Bank Accounts")}};
        storeDocument(w.kind, d);
        QWidget* window = w.window.open();
        activate(window);
        ctl().date->setFocus();
        key(Qt::Key_Up);
        retype(QStringLiteral("3"));
        enter();
        ASSERT_EQ(ctl().payMode->text(), "STATE BANK");
        const QString paid = ctl().paid->text();
        ASSERT_EQ(paid, "400.00");

        ctl().payMode->setFocus();
        messages->clear();
        enter();
        EXPECT_EQ(focusName(), "TXTPAYMENT");
        EXPECT_EQ(ctl().paid->text(), paid) << "the payment stays";
        EXPECT_EQ(ctl().payMode->text(), "STATE BANK");
        EXPECT_TRUE(shown().isEmpty());

        saveFromPayment();
        const std::optional<entry::Document> saved =
            test::found(entry::DocumentStore(w.kind, test::programContext()).load(3));
        ASSERT_TRUE(saved.has_value());
        ASSERT_EQ(saved->payments.size(), 1u);
        EXPECT_EQ(saved->payments.front().NAME, "STATE BANK");
        EXPECT_EQ(saved->payments.front().amount, 400);
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
