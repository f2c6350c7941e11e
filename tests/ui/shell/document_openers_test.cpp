// The way from a ledger's row into its document: every built kind opens its stored document in
// its own window through the one registry, and a window with unsaved work asks first.
#include "ui/kit/document_openers.h"

#include "engine/entry/doc_kinds.h"
#include "engine/vouchers/voucher_store.h"
#include "support/ledger_fixture.h"
#include "support/sale_books.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/entry/document_host.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/windows.h"
#include "ui/vouchers/voucher_window.h"

#include <gtest/gtest.h>

namespace lekha::test {
namespace {

using books::DocumentKind;
using vouchers::VoucherKindId;

// Each test saves its documents through the real stores first, opens them by kind and number
// through the registry, then finds the resulting window and compares it with what was saved.
class DocumentOpenersTest : public EntryWindowTest {
protected:
    DocumentOpenersTest()
    {
        addSaleMasters(file);
        test::session().USER_TYPE = QStringLiteral("ADM");
    }
    // The window showing, by its name.
    static QWidget* shownWindow(const char* name)
    {
        // A widget released with deleteLater stays among the top-level widgets until its
        // DeferredDelete event is delivered. Delivering those events first keeps a window that is
        // already closed from being taken for the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(name))
                return w;
        return nullptr;
    }
    static void closeAll()
    {
        // Pointers to the closed windows must not be used after this call. The flush that follows
        // destroys those waiting for deletion, so the next round of a loop cannot find an old
        // window.
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

TEST_F(DocumentOpenersTest, EveryEntryKindOpensItsStoredDocumentInItsOwnWindow)
{
    // Pairs the kind the registry is asked for with the entry kind that stores the document and
    // names its window.
    const struct {
        DocumentKind kind;
        const entry::DocKind* entry;
    } kinds[] = {
        {DocumentKind::Sale, &entry::kSaleKind},
        {DocumentKind::Purchase, &entry::kPurchaseKind},
        {DocumentKind::SaleReturn, &entry::kSalesReturnKind},
        {DocumentKind::PurchaseReturn, &entry::kPurchaseReturnKind},
        {DocumentKind::StockIn, &entry::kStockInKind},
        {DocumentKind::StockOut, &entry::kStockOutKind},
    };
    // Raised before use, so the six kinds store documents 41 to 46. With no number shared, the
    // number box proves that this round's document was recalled.
    qint64 number = 40;
    for (const auto& k : kinds) {
        SCOPED_TRACE(entry::kindWindowName(*k.entry));
        ++number;
        entry::Line l = typedLine(QStringLiteral("Pen"), 2, 10);
        l.BATCH = QStringLiteral("B1");
        // A fatal assertion inside the helper returns only from the helper; the macro ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(
            storeDocument(*k.entry, todays(number, QStringLiteral("Ravi Stores"), {l})));
        // Asked apart from open, so a kind nobody registered fails differently from a document
        // that would not open.
        ASSERT_TRUE(ui::DocumentOpeners::has(k.kind));
        ASSERT_TRUE(ui::DocumentOpeners::open(k.kind, number));
        QWidget* w = shownWindow(entry::kindWindowName(*k.entry));
        ASSERT_NE(w, nullptr);
        // Qt reports a focus widget only for the active window, so the focus check below depends
        // on this.
        activate(w);
        EXPECT_EQ(box("txtkot")->text(), QString::number(number));
        // The sale's recall goes on to the date box; the others' moves no focus, which stays in
        // the number box the document came by.
        EXPECT_EQ(QApplication::focusWidget(),
                  box(k.entry == &entry::kSaleKind ? "txtdt" : "txtkot"));
        EXPECT_EQ(cell(1, 1), "Pen");
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        closeAll();
    }
}

TEST_F(DocumentOpenersTest, EveryVoucherKindAndNoteOpensItsStoredVoucher)
{
    addVoucherAccounts(file);
    // Receipt alone gives its own payMode; the other five rows fall back to the member's default.
    const struct {
        DocumentKind kind;
        VoucherKindId voucher;
        std::vector<vouchers::VoucherLine> lines;
        const char* payMode = "Rent";
    } kinds[] = {
        {DocumentKind::Receipt,
         VoucherKindId::Receipt,
         {vouchers::receiptLine(QStringLiteral("CASH RECEIVED"), 1005)},
         "Cash"},
        {DocumentKind::Payment,
         VoucherKindId::Payment,
         {voucherLine("D", "Rent", 500), voucherLine("C", "Cash", 500)}},
        {DocumentKind::Journal,
         VoucherKindId::Journal,
         {voucherLine("D", "Rent", 500), voucherLine("C", "Mohan Traders", 500)}},
        {DocumentKind::Contra,
         VoucherKindId::Contra,
         {voucherLine("D", "State Bank", 500), voucherLine("C", "Cash", 500)}},
        {DocumentKind::DebitNote,
         VoucherKindId::DebitNote,
         {vouchers::receiptLine(QStringLiteral("SHORTAGE"), 45, 12)}},
        {DocumentKind::CreditNote,
         VoucherKindId::CreditNote,
         {vouchers::receiptLine(QStringLiteral("SHORTAGE"), 45, 12)}},
    };
    // All six vouchers are number 7, so a window is told from the others by its kind and not by
    // its number.
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.kind));
        vouchers::Voucher v = makeVoucher(k.voucher, 7, QDate::currentDate(), k.lines);
        v.receipt.party = QStringLiteral("Mohan Traders");
        v.receipt.payMode = QString::fromLatin1(k.payMode);
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(k.voucher, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
        ASSERT_TRUE(ui::DocumentOpeners::open(k.kind, 7));
        ui::VoucherWindow* w = ui::VoucherWindow::find(k.voucher);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->voucher().number, 7);
        // Fatal, because the next check indexes the first line.
        ASSERT_FALSE(w->voucher().lines.empty());
        // Adding both sides gives the amount whichever side carries it: the payment's first line
        // is 500 on one side and nothing on the other, so 500 is expected.
        EXPECT_EQ(w->voucher().lines[0].debit + w->voucher().lines[0].credit,
                  k.lines[0].debit + k.lines[0].credit);
        closeAll();
    }
}

TEST_F(DocumentOpenersTest, AWindowWithUnsavedWorkAsksBeforeTheRowReplacesIt)
{
    // Bill 41 holds Pen and bill 42 holds Ink, so the first cell alone tells which bill is on
    // screen.
    for (qint64 number : {41, 42}) {
        entry::Line l =
            typedLine(number == 41 ? QStringLiteral("Pen") : QStringLiteral("Ink"), 1, 10);
        l.BATCH = QStringLiteral("B1");
        ASSERT_NO_FATAL_FAILURE(
            storeDocument(entry::kSaleKind, todays(number, QStringLiteral("Ravi Stores"), {l})));
    }
    ASSERT_TRUE(ui::DocumentOpeners::open(DocumentKind::Sale, 41));
    auto* sale = ui::Windows::find<ui::SaleWindow>();
    ASSERT_NE(sale, nullptr);
    activate(sale);
    find<QLineEdit>("TXTAD1")->setFocus();
    retype("NEW ROAD");
    // Moving the focus away finishes the edit of the address box, as a user leaving it would.
    find<ui::DateBox>("txtdt")->setFocus();
    messages->clear();
    // Set before the call, since the question is put and answered inside open.
    messages->answer(false);
    // Open returns true even when the answer is No, so its result does not tell that the bill was
    // replaced.
    ASSERT_TRUE(ui::DocumentOpeners::open(DocumentKind::Sale, 42));
    // Exactly one question, naming the bill asked for, 42, and not the one being edited.
    EXPECT_EQ(shown(), QStringList({QString(ui::kDropChanges) + "42"}));
    EXPECT_EQ(cell(1, 1), "Pen") << "a No keeps the work in hand";
    EXPECT_EQ(sale->document().party.address[0], "NEW ROAD");
    EXPECT_EQ(box("txtkot")->text(), "41") << "the number box still names the bill on screen";
    messages->clear();
    // The No left the address edit unsaved, so the same request must ask again; this time the Yes
    // lets bill 42 in.
    messages->answer(true);
    ASSERT_TRUE(ui::DocumentOpeners::open(DocumentKind::Sale, 42));
    EXPECT_EQ(shown(), QStringList({QString(ui::kDropChanges) + "42"}));
    EXPECT_EQ(cell(1, 1), "Ink");
    EXPECT_EQ(box("txtkot")->text(), "42");
}

}  // namespace lekha::test
