// The payment box of every window that reads it by the figure its text begins with: a figure
// followed by a word is taken by the figure, a text that begins with none or splits its digits
// by a blank is refused and left to be typed again; the entry windows of one payment box read a
// figure up to a second point, as do the bill edit windows.
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/purchase_return_window.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sales_return_window.h"
#include "ui/entry/stock_journal_in_window.h"
#include "ui/entry/stock_out_window.h"
#include "ui/vouchers/voucher_window.h"

#include <functional>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

class PaymentBoxes : public EntryWindowTest {};

TEST_F(PaymentBoxes, AFigureFollowedByAWordIsTakenAndATextWithoutOneIsRefused)
{
    messages->setDefaultAnswer(false);
    struct Window {
        const char* name;
        std::function<QWidget*()> open;
        bool upToSecondPoint = false;  // 1.2.3 pays 1 (else it is refused)
    };
    const Window windows[] = {
        {"FRMPUR2", [] { return ui::PurchaseWindow::open(); }, true},
        {"FRMPRR2", [] { return ui::PurchaseReturnWindow::open(); }, true},
        {"FRMSRR2", [] { return ui::SalesReturnWindow::open(); }, true},
        {"FRMST_J", [] { return ui::StockJournalInWindow::open(); }, true},
        {"FRMST_J_OUT", [] { return ui::StockOutWindow::open(); }, true},
        {"FRMNKOTR", [] { return ui::VoucherWindow::open(VoucherKindId::Receipt); }},
        {"FRMNKOT_DR", [] { return ui::VoucherWindow::open(VoucherKindId::DebitNote); }},
        {"FRMNKOT_CR", [] { return ui::VoucherWindow::open(VoucherKindId::CreditNote); }},
        {"FRMPURN", [] { return ui::BillEditWindow::open(entry::kPurchaseEdit); }, true},
        {"FRMSRRN", [] { return ui::BillEditWindow::open(entry::kSalesReturnEdit); }, true},
        {"FRMPRRN", [] { return ui::BillEditWindow::open(entry::kPurchaseReturnEdit); }, true},
    };
    struct Typed {
        const char* text;
        const char* shown;  // nullptr: refused, the text kept selected
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        QWidget* window = w.open();
        activate(window);
        ASSERT_EQ(window->objectName(), w.name);
        const Typed typed[] = {
            {"250 abc", "250.00"},
            {"500 Rs", "500.00"},
            {"abc", nullptr},
            {"1 250", nullptr},
            {"1.2.3", w.upToSecondPoint ? "1.00" : nullptr},
        };
        for (const Typed& t : typed) {
            SCOPED_TRACE(t.text);
            messages->clear();
            box("TXTPAYMENT")->setFocus();
            retype(QString::fromLatin1(t.text));
            enter();
            const QString refusal =
                QStringLiteral("The PAYMENT box holds \"%1\", which is not a number.")
                    .arg(QString::fromLatin1(t.text));
            if (t.shown) {
                EXPECT_EQ(box("TXTPAYMENT")->text(), t.shown);
                EXPECT_FALSE(shown().contains(refusal)) << shown().join('|').toStdString();
            } else {
                EXPECT_EQ(shown(), QStringList{refusal});
                EXPECT_EQ(box("TXTPAYMENT")->text(), t.text);
                EXPECT_EQ(box("TXTPAYMENT")->selectedText(), t.text) << "to be typed over";
                EXPECT_EQ(focusName(), "TXTPAYMENT");
            }
        }
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
