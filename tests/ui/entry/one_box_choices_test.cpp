// The one-payment-box entry window's choices that differ between its kinds, a table over the
// five kinds each: the choice frames offered, a new account from the party box's F3, the tax
// summary's rate text, Esc in the party's boxes, the type box left untaken, the row delete's
// help, the lists of the window's opening, a payment mode's miss and what the code box takes.
#include "engine/editions/school/student_store.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/masters/account_master_window.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace lekha::test {
namespace {

class OneBoxChoices : public EntryWindowTest {
protected:
    OneBoxChoices()
    {
        test::addAccount(file, QStringLiteral("GUPTA TRADERS"), 0, 0,
                         QStringLiteral("Sundry Creditors"));
        test::addAccount(file, QStringLiteral("RAVI STORES"), 0, 0,
                         QStringLiteral("Sundry Debtors"));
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
        EXPECT_EQ(ctl().party.codeFrom->title(), "SELECT CODE FROM");
        EXPECT_EQ(ctl().items.selection->title(), "SELECTION TYPE");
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
        ctl().party.name->setFocus();
        key(Qt::Key_F3);
        // Named to sort before every account already stored.
        const QString name = QStringLiteral("AAA NEW %1").arg(n);
        ASSERT_NO_FATAL_FAILURE(saveNewAccount(name, "sun"));
        activate(window);
        const QStringList listed = entries(ctl().names);
        EXPECT_EQ(ctl().party.name->text(), taken ? name : QString());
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
    addStockProduct("Rice", 50);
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

// Esc, the quit question answered No, with "gu" typed in the name box: from the party list the
// purchase, the purchase return and the stock journal in go on to the items, the others keep
// the focus in the name box; in the name box itself the purchase and the purchase return type
// the Esc there too, so the party list shows again, the text standing.
TEST_F(OneBoxChoices, EscAnsweredNoInThePartysBoxesLeavesTheClerkWhereEachKindSays)
{
    const struct {
        const char* fromList;
        bool nameShowsList;
    } rows[] = {
        {"MF2", true},       // purchase
        {"TXTNAME", false},  // sales return
        {"MF2", true},       // purchase return: the purchase's handlers
        {"MF2", false},      // stock journal in
        {"TXTNAME", false},  // breakage and expiry
    };
    int n = 0;
    for (const EntryWindow& w : oneBoxWindows()) {
        SCOPED_TRACE(w.window);
        const auto& r = rows[n++];
        for (const bool inList : {true, false}) {
            SCOPED_TRACE(inList ? "in the list" : "in the name box");
            activate(w.open());
            ctl().party.name->setFocus();
            keys("gu");
            ASSERT_TRUE(ctl().names->isVisible());
            ASSERT_EQ(highlighted(ctl().names), "GUPTA TRADERS");
            if (inList)
                ctl().names->setFocus();
            messages->clear();
            messages->answer(false);
            key(Qt::Key_Escape);
            EXPECT_EQ(shown(), QStringList{"DO WANT TO QUIT "});
            EXPECT_EQ(ctl().party.name->text(), "gu");
            if (inList) {
                EXPECT_EQ(focusName(), QLatin1String(r.fromList));
            } else {
                EXPECT_EQ(focusName(), "TXTNAME");
                EXPECT_EQ(ctl().names->isVisible(), r.nameShowsList);
            }
            ui::Windows::closeAll();
        }
    }
}

// A type taken from the type list, then shortened and the box left without a type taken: the
// stock journal in's box shows the journal's type again, the others' keep what was left in it.
TEST_F(OneBoxChoices, ATypeBoxLeftWithoutATypeTakenShowsWhatEachKindLeavesThere)
{
    addCodes(masters::CodeMaster::SaleType, {"GST PURCHASE"});
    const bool restored[] = {false, false, false, true, false};
    int n = 0;
    for (const EntryWindow& w : oneBoxWindows()) {
        SCOPED_TRACE(w.window);
        const bool restores = restored[n++];
        activate(w.open());
        ctl().type->setFocus();
        keys("g");
        ASSERT_TRUE(ctl().types->isVisible());
        enter();
        ASSERT_EQ(ctl().type->text(), "GST PURCHASE");
        ctl().type->setFocus();
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Backspace);
        const QString left = ctl().type->text();
        ASSERT_NE(left, "GST PURCHASE");
        ctl().party.name->setFocus();
        EXPECT_EQ(ctl().type->text(), restores ? QStringLiteral("GST PURCHASE") : left);
        ui::Windows::closeAll();
    }
}

// The row delete's help "PRESS F7 TO DELETE ITEMS" over the grid (Label8), and its copy in the
// item area (Label12), which the purchase return and the stock journal in never show; the
// purchase, the sales return and the breakage and expiry entry show both.
TEST_F(OneBoxChoices, TheRowDeletesHelpShowsWhereEachKindsWindowShowsIt)
{
    const bool itemAreaCopy[] = {true, true, false, false, true};
    int n = 0;
    for (const EntryWindow& w : oneBoxWindows()) {
        SCOPED_TRACE(w.window);
        activate(w.open());
        EXPECT_TRUE(shownOnWindow("Label8"));
        EXPECT_EQ(oneBoxCtl().deleteHelp->text(), "PRESS F7 TO DELETE ITEMS");
        EXPECT_EQ(shownOnWindow("Label12"), itemAreaCopy[n++]);
        ui::Windows::closeAll();
    }
}

// Every kind's window reads its product and party lists as it opens: a product or an account
// deleted or made elsewhere afterwards is listed as it stood until the window opens again.
TEST_F(OneBoxChoices, TheProductAndPartyListsAreThoseOfTheWindowsOpeningInEveryKind)
{
    int n = 0;
    for (const EntryWindow& w : oneBoxWindows()) {
        SCOPED_TRACE(w.window);
        const QString gone = QStringLiteral("GONE %1").arg(n);
        const QString later = QStringLiteral("LATER %1").arg(n++);
        test::deleteProducts();
        addProduct(madeProduct(QStringLiteral("G1"), gone));
        addAccount(gone, "Sundry Creditors");
        activate(w.open());
        test::deleteProducts();
        addProduct(madeProduct(QStringLiteral("L1"), later));
        test::deleteAccount(gone);
        addAccount(later, "Sundry Creditors");
        EXPECT_EQ(entries(ctl().products), QStringList{gone});
        EXPECT_TRUE(entries(ctl().names).contains(gone));
        EXPECT_FALSE(entries(ctl().names).contains(later));
        ui::Windows::closeAll();
    }
}

// A character no payment account continues, typed after a party search that found its entry:
// the purchase and both returns take the mode back to its last matching text and move on to the
// payment box with the item total; the stock journals drop it, the focus staying in the mode's
// box.
TEST_F(OneBoxChoices, AModeNoAccountContinuesMovesOnAfterAFoundSearchWhereTheKindSays)
{
    const bool movesOn[] = {true, true, true, false, false};
    int n = 0;
    for (const EntryWindow& w : oneBoxWindows()) {
        SCOPED_TRACE(w.window);
        const bool moves = movesOn[n++];
        activate(w.open());
        ctl().party.name->setFocus();
        keys("gu");
        ASSERT_EQ(highlighted(ctl().names), "GUPTA TRADERS");
        ctl().payMode->setFocus();
        const QString paid = ctl().paid->text();
        keys("c");
        ASSERT_EQ(highlighted(ctl().payModes), "CASH");
        keys("z");
        EXPECT_EQ(ctl().payMode->text(), "c");
        EXPECT_EQ(ctl().paid->text(), moves ? QStringLiteral("0") : paid);
        EXPECT_EQ(focusName(), moves ? "TXTPAYMENT" : "TXTPAYMOD");
        ui::Windows::closeAll();
    }
}

// A student's admission number typed into TXTCODE with "Manual" chosen where the window offers
// it: the sales return alone takes the student as its party; the breakage and expiry entry
// takes an order's number there, and the windows without the choice look up an account.
TEST_F(OneBoxChoices, AnAdmissionNumberInTheCodeBoxIsAStudentOnlyWhereTheKindSays)
{
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi Kumar", s.ADATE = "05/03/2019", s.CLASS = "BCA";
    s.ADD1 = "12 MG Road", s.ADD2 = "Mysuru", s.ADD3 = "570001", s.DBIRTH = "01/05/2004";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    const bool student[] = {false, true, false, false, false};
    int n = 0;
    for (const EntryWindow& w : oneBoxWindows()) {
        SCOPED_TRACE(w.window);
        const bool takesStudent = student[n++];
        activate(w.open());
        if (shownOnWindow("Frame2"))
            QTest::mouseClick(ctl().items.manual, Qt::LeftButton);
        ctl().code->setFocus();
        type(QStringLiteral("A12"));
        messages->clear();
        enter();
        EXPECT_EQ(ctl().party.name->text(), takesStudent ? "Ravi Kumar" : "");
        EXPECT_EQ(ctl().party.address[0]->text(), takesStudent ? "12 MG Road" : "");
        ui::Windows::closeAll();
    }
}

}  // namespace
}  // namespace lekha::test
