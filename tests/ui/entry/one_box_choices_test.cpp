// The one-payment-box entry window's choices that differ between its kinds, a table over the
// five kinds each: which choice frames the user is offered, what becomes of an account saved
// in the account master that the party box's F3 opened, and how the tax summary writes rates.
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/masters/account_master_window.h"

#include <QGroupBox>

#include <functional>

namespace lekha::test {
namespace {

class OneBoxChoices : public EntryWindowTest {
protected:
    OneBoxChoices()
    {
        file.exec(
            "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, OP_BAL, OP_BAL_CR) VALUES "
            "('GUPTA TRADERS', 'Sundry Creditors', 0, 0), "
            "('RAVI STORES', 'Sundry Debtors', 0, 0)");
    }
    bool shownOnWindow(const char* name) const
    {
        auto* w = find<QWidget>(name);
        return w && w->isVisible();
    }
};

// The one-box kinds of kEntryWindows, in its order.
std::span<const EntryWindow> oneBoxWindows()
{
    return std::span<const EntryWindow>(kEntryWindows).subspan(1);
}

// "SELECT CODE FROM" (Frame3) and "SELECTION TYPE" (Frame2): the purchase offers where the code
// comes from but never the selection type; the sales return and the breakage and expiry entry
// offer both; the purchase return and the stock journal in neither.
TEST_F(OneBoxChoices, EachKindOffersTheChoiceFramesItsWindowShows)
{
    const struct {
        bool codeFrom, selectionType;
    } rows[] = {
        {true, false},   // purchase
        {true, true},    // sales return
        {false, false},  // purchase return
        {false, false},  // stock journal in
        {true, true},    // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : oneBoxWindows()) {
        SCOPED_TRACE(w.window);
        activate(w.open());
        EXPECT_EQ(shownOnWindow("Frame3"), rows[n].codeFrom);
        EXPECT_EQ(shownOnWindow("Frame2"), rows[n].selectionType);
        EXPECT_EQ(find<QGroupBox>("Frame3")->title(), "SELECT CODE FROM");
        EXPECT_EQ(find<QGroupBox>("Frame2")->title(), "SELECTION TYPE");
        ++n;
        ui::Windows::closeAll();
    }
}

// F3 in the party box before its list was ever shown: the new account comes back into the name
// box and is added once at the end of the party list, after the accounts the window's list was
// filled with, in every kind the master hands it back to; the stock journal in's master clears
// itself for the next account and the name box stays as it was.
TEST_F(OneBoxChoices, ANewAccountFromThePartyBoxGoesToTheEndOfThePartyList)
{
    const bool takenBack[] = {true, true, true, false, true};
    int n = 0;
    for (const EntryWindow& w : oneBoxWindows()) {
        SCOPED_TRACE(w.window);
        const bool taken = takenBack[n++];
        QWidget* window = w.open();
        activate(window);
        box("TXTNAME")->setFocus();
        key(Qt::Key_F3);
        // Named to sort before every account already stored.
        const QString name = QStringLiteral("AAA NEW %1").arg(n);
        ASSERT_NO_FATAL_FAILURE(saveNewAccount(name, "sun"));
        activate(window);
        const QStringList listed = entries("wlist");
        EXPECT_EQ(box("TXTNAME")->text(), taken ? name : QString());
        if (taken) {
            EXPECT_EQ(listed.count(name), 1) << listed.join(u',').toStdString();
            EXPECT_EQ(listed.last(), name) << listed.join(u',').toStdString();
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A recalled CGST/SGST document's tax summary, its line carrying no tax: the breakage and
// expiry entry writes each rate with the blank its rate text begins with, the others plain.
TEST_F(OneBoxChoices, TheTaxSummaryWritesItsRatesInEachKindsRateText)
{
    file.exec("INSERT INTO \"4SCHEEM\" (SG_NAME, OP_BAL, D_PD_TY) VALUES ('Rice', 50, 'Y')");
    const struct {
        const char* window;
        const entry::DocKind& kind;
        std::function<QWidget*()> recall;
        const char* rate;
    } cases[] = {
        {"purchase", entry::kPurchaseKind, [] { return ui::PurchaseWindow::open(1); }, "0+0%"},
        {"sales return", entry::kSalesReturnKind, [] { return ui::SalesReturnWindow::open(1); },
         "0+0%"},
        {"purchase return", entry::kPurchaseReturnKind,
         [] { return ui::PurchaseReturnWindow::open(1); }, "0+0%"},
        {"stock journal in", entry::kStockInKind, [] { return ui::StockJournalInWindow::open(1); },
         "0+0%"},
        {"breakage and expiry", entry::kStockOutKind, [] { return ui::StockOutWindow::open(1); },
         " 0+ 0%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_NO_FATAL_FAILURE(storeDocument(
            c.kind, todays(1, QStringLiteral("GUPTA TRADERS"), {typedLine("Rice", 2, 50)})));
        activate(c.recall());
        for (const char* name : {"LBLTXP1", "LBLTXP2", "LBLTXP3"})
            EXPECT_EQ(caption(name), c.rate) << name;
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
