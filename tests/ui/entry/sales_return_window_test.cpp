// The sales-return window driven by keys: opened from the menu, a return stored, recalled,
// saved again, deleted and opened by a drill-down.
#include "ui/entry/sales_return_window.h"
#include "support/working_books.h"

#include "engine/editions/school/student_store.h"
#include "engine/entry/doc_kinds.h"
#include "support/test_settings.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/open_document.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/twips.h"
#include "ui/shell/menu_tree.h"

#include <QDate>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace lekha::test {
namespace {

using ui::SalesReturnWindow;

class SalesReturnEntry : public EntryWindowTest {
protected:
    SalesReturnWindow* window = nullptr;

    SalesReturnEntry()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        addParty({QStringLiteral("RAVI STORES"), QStringLiteral("Sundry Debtors"),
                  QStringLiteral("RAVI HOUSE"), QStringLiteral("STREET"), QStringLiteral("TOWN")});
        test::addAccount(file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"));
        addStockProduct("Rice", 0);
    }
    // A stored return of RAVI STORES: 10 Rice at 100 without tax, 400 refunded in cash.
    void storeReturn(qint64 number)
    {
        entry::Line l = typedLine(QStringLiteral("Rice"), 10, 100);
        l.BATCH = QStringLiteral("R1");
        l.IST_UNIT = QStringLiteral("KG");
        entry::Document d = todays(number, QStringLiteral("RAVI STORES"), {l});
        d.payments = {{"CASH", 400, "Cash in Hands"}};
        storeDocument(entry::kSalesReturnKind, d);
    }
    void openWindow() { window = openEntry<SalesReturnWindow>(); }
    void recall(qint64 number) { window = recallEntry<SalesReturnWindow>(number); }
};

TEST_F(SalesReturnEntry, TransactionSalesReturnAddOpensTheWindowForTheNextReturn)
{
    storeReturn(41);
    // The stored bill shown and closed first: the menu's ADD still draws the next number.
    ASSERT_NE(ui::openDocument(entry::kSalesReturnKind, 41), nullptr);
    ui::Windows::closeAll();
    ASSERT_EQ(ui::runCommand("SRADD"), ui::CommandResult::Opened);
    window = ui::Windows::find<SalesReturnWindow>();
    ASSERT_NE(window, nullptr);
    activate(window);
    EXPECT_EQ(window->windowTitle(), "SALES RETURN");
    EXPECT_EQ(window->objectName(), "FRMSRR2");
    EXPECT_EQ(ctl().number->text(), "42");
    EXPECT_EQ(focusName(), "txtdt");
    EXPECT_EQ(ctl().date->dateText(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(cell(0, 4), "QTY.");
    EXPECT_EQ(cell(ctl().sundries.grid, 0, 1), "BILL SUNDRY");
    EXPECT_EQ(entryAt(ctl().payModes, 0), "  ");
}

TEST_F(SalesReturnEntry, ItTakesItsSizeAndItsGridsTheirWidths)
{
    openWindow();
    EXPECT_EQ(window->frameGeometry().size(), ui::pxSize(20500, 11000));
    expectOneBoxGridWidths(2000);
}

TEST_F(SalesReturnEntry, ARecalledReturnSavedAgainLeavesOneSetOfRowsAndDeleteAsksFirst)
{
    storeReturn(1);
    int postings = 0;
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        recall(1);
        EXPECT_EQ(ctl().party.name->text(), "RAVI STORES");
        EXPECT_EQ(ctl().payMode->text(), "CASH");
        EXPECT_EQ(cell(1, 1), "Rice");
        saveFromPayment();
        EXPECT_EQ(shown(), QStringList({"SAVE INVOICE", "PRINT INVOICE"}));
        EXPECT_TRUE(printer.printed.empty());
        EXPECT_EQ(count("SRR", "BILL_NO = 1"), 1);
        EXPECT_EQ(count("DSRR", "BILL_NO = 1"), 1);
        if (pass == 0)
            postings = count("LEDGER", "SRBILL_NO = 1");
        EXPECT_EQ(count("LEDGER", "SRBILL_NO = 1"), postings);
        EXPECT_GT(postings, 0);
        EXPECT_EQ(ctl().number->text(), "2") << "the next return";
        ui::Windows::closeAll();
    }

    recall(1);
    messages->clear();
    messages->answer(false);
    click(ctl().remove);
    const QString asked =
        QStringLiteral("ARE YOU SURE TO DELETE SALES RETURN INVOICE\nBILL NO 1  DATE ") +
        QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
        QStringLiteral("  PARTY RAVI STORES  NET 1,000.00");
    EXPECT_EQ(shown(), QStringList{asked});
    EXPECT_EQ(count("DSRR", "BILL_NO = 1"), 1) << "kept when the answer is No";
    messages->clear();
    click(ctl().remove);
    EXPECT_EQ(shown(), QStringList({asked, "SALES RETURN INVOICE HASBEEN DELETED SUCCESSFULLY"}));
    EXPECT_EQ(count("DSRR"), 0);
    EXPECT_EQ(count("SRR"), 0);
    EXPECT_EQ(ctl().party.name->text(), "");
}

TEST_F(SalesReturnEntry, ADrillDownOpensTheStoredReturn)
{
    storeReturn(3);
    ASSERT_NO_FATAL_FAILURE(drillDown(entry::kSalesReturnKind, 3, window));
    EXPECT_EQ(window->document().header.number, 3);
    EXPECT_EQ(ctl().party.name->text(), "RAVI STORES");
    EXPECT_TRUE(ctl().number->isEnabled()) << "a stored document is on the screen";
}

// "Manual" looks the code up as a student's admission number: a known one fills the name and
// address, and the focus goes on to the lines whether or not it is known. "Barcode" looks up an
// account's name and leads an unknown one to the return's type.
TEST_F(SalesReturnEntry, TheCodeBoxFollowsTheSelectionType)
{
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi Kumar", s.ADATE = "05/03/2019", s.CLASS = "BCA";
    s.ROLL = "7", s.SECTION = "A", s.ADD1 = "12 MG Road", s.ADD2 = "Mysuru", s.ADD3 = "570001";
    s.DBIRTH = "01/05/2004";
    ASSERT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
    openWindow();
    auto* grid = ctl().items.grid;
    const struct {
        const char* option;
        const char* code;
        const char* name;  // TXTNAME after Enter
        const char* address1;
        const char* focus;
    } cases[] = {
        {"Option2", "A12", "Ravi Kumar", "12 MG Road", "MF2"},
        {"Option2", "Z9", "Ravi Kumar", "12 MG Road", "MF2"},  // unknown: the lines all the same
        {"Option1", "NOBODY", "Ravi Kumar", "12 MG Road", "txtclp"},
        {"Option1", "RAVI STORES", "RAVI STORES", "RAVI HOUSE", "MF2"},
        {"Option2", "RAVI STORES", "RAVI STORES", "RAVI HOUSE", "MF2"},  // no such student
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.code);
        QTest::mouseClick(find<QRadioButton>(c.option), Qt::LeftButton);
        grid->setCurrentCell(3, 2);
        ctl().code->setFocus();
        ctl().code->clear();
        type(QString::fromLatin1(c.code));
        enter();
        EXPECT_EQ(ctl().party.name->text(), c.name);
        EXPECT_EQ(ctl().party.address[0]->text(), c.address1);
        EXPECT_EQ(focusName(), c.focus);
        if (QLatin1String(c.focus) == QLatin1String("MF2")) {
            EXPECT_EQ(grid->row() * 10 + grid->col(), 11) << "row 1, column 1";
        }
    }
    EXPECT_EQ(ctl().party.address[2]->text(), "TOWN");
}

// A character no payment account continues is dropped while the window's last search elsewhere
// found nothing; after a party search that found its account, the mode goes back to its last
// matching text, the paid amount shows the goods total in plain figures, and it takes the focus.
TEST_F(SalesReturnEntry, AModeNoAccountContinuesMovesOnAfterAPartySearchThatFoundItsAccount)
{
    storeReturn(1);
    const struct {
        const char* what;
        bool recalled;
        const char* party;  // typed into the name box first; nullptr: no search there
        const char* typed;  // into the payment-mode box
        const char* mode;
        const char* paid;
        const char* focus;
    } cases[] = {
        {"new, nothing found", false, nullptr, "cax", "ca", "", "TXTPAYMOD"},
        {"new, party found", false, "RAV", "cax", "ca", "0", "TXTPAYMENT"},
        {"recalled, party found", true, "RAV", "x", "CASH", "1000", "TXTPAYMENT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.recalled)
            recall(1);
        else
            openWindow();
        if (c.party) {
            ctl().party.name->setFocus();
            for (int i = 0; i < 11; ++i)  // a recalled name, "RAVI STORES", taken back
                key(Qt::Key_Backspace);
            keys(c.party);
            ASSERT_EQ(highlighted(ctl().names), "RAVI STORES");
        }
        ctl().payMode->setFocus();
        keys(c.typed);
        EXPECT_EQ(ctl().payMode->text(), c.mode);
        EXPECT_EQ(ctl().paid->text(), c.paid);
        EXPECT_EQ(focusName(), c.focus);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The payment-mode box turns red with the focus and white without it; the paid amount and the
// dues keep their colour.
TEST_F(SalesReturnEntry, OnlyThePaymentModeBoxTakesTheFocusColour)
{
    openWindow();
    ctl().payMode->setFocus();
    EXPECT_EQ(ui::FocusPaint::colour(ctl().payMode), ui::kFocusColour);
    for (const char* kept : {"TXTPAYMENT", "TXTDUES"}) {
        SCOPED_TRACE(kept);
        const QColor before = ui::FocusPaint::colour(box(kept));
        box(kept)->setFocus();
        EXPECT_EQ(ui::FocusPaint::colour(box(kept)), before);
        EXPECT_NE(ui::FocusPaint::colour(box(kept)), ui::kFocusColour);
        EXPECT_EQ(ui::FocusPaint::colour(ctl().payMode), QColor(Qt::white));
    }
}

}  // namespace
}  // namespace lekha::test
