// The entry and bill edit windows at the keys on a data file the program made at its own first
// start: each figure or date that cannot stand is told where it is typed and its box kept to
// put it right, an empty party name stays empty, a DELETE names the bill it takes, and the previous
// balance of a bill is the one its reprint prints.
#include "engine/entry/bill_edit.h"
#include "engine/entry/document_store.h"
#include "engine/masters/product.h"
#include "engine/shell/startup.h"
#include "engine/vouchers/voucher_totals.h"
#include "print/fills/stored_bill_input.h"
#include "support/products.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/kit/date_box.h"

#include <functional>

namespace lekha::test {
namespace {

class NewFileKeys : public EntryWindowTest {
protected:
    NewFileKeys()
    {
        startAsNewShop();
        addAccount(QStringLiteral("ASHA TRADERS"), QStringLiteral("Sundry Debtors"));
        // Stock to sell: twenty bars bought.
        storeDocument(entry::kPurchaseKind,
                      todays(1, QStringLiteral("AAA SUPPLIERS"),
                             {typedLine(QStringLiteral("SOAP BAR"), 20, 30)}));
    }
    ui::DateBox* dateBox() const { return ctl().date; }
    // `typed` and Enter in cell (1, col) of the item grid: `told` there and the cell kept with
    // the text as typed (`refused` checks more); then 3 typed over it is taken, shown as
    // `retyped`, and the cursor goes on.
    void typeRefusedFigure(int col, const char* typed, const char* told, const char* retyped,
                           const std::function<void()>& refused = {})
    {
        onItems(1, col);
        messages->clear();
        keys(QString::fromLatin1(typed));
        enter();
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(told)});
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(items()->col(), col) << "the cell stays to be put right";
        EXPECT_EQ(cell(1, col), QString::fromLatin1(typed)) << "what was typed stays";
        if (refused)
            refused();

        messages->clear();
        keys(QStringLiteral("3\n"));
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        EXPECT_EQ(cell(1, col), QString::fromLatin1(retyped));
        EXPECT_NE(items()->col(), col);
    }
    // `date` typed into the cleared date box, as the clerk types it.
    void typeDate(const QDate& date)
    {
        dateBox()->setFocus();
        dateBox()->clearDate();
        keys(date.toString(QStringLiteral("ddMMyyyy")));
    }
};

TEST_F(NewFileKeys, ADateThatCannotStandIsToldInTheDateBoxAndKeptThereToPutRight)
{
    const auto& g = test::session();
    ASSERT_TRUE(g.FDATE1.isValid() && g.FDATE2.isValid()) << "the new file's working year";
    const QString outside = vouchers::dateOutsideYear(g.FDATE1, g.FDATE2);
    const QString form = QStringLiteral("ddMMyyyy");
    const QString february = QStringLiteral("3102") + QString::number(g.FDATE2.year());
    const std::pair<QString, QString> cases[] = {
        {g.FDATE1.addDays(-1).toString(form), outside},
        {g.FDATE2.addDays(1).toString(form), outside},
        {february, QString::fromLatin1(entry::kDateNotCorrect)},
    };
    for (const EntryWindow& w : kEntryWindows) {
        for (const auto& [typed, told] : cases) {
            SCOPED_TRACE(std::string(w.window) + " " + typed.toStdString());
            activate(w.open());
            dateBox()->setFocus();
            dateBox()->clearDate();
            keys(typed);
            messages->clear();
            enter();
            EXPECT_EQ(shown(), QStringList{told});
            EXPECT_EQ(focusName(), "txtdt");

            // Leaving by Tab comes back to the box, told once more.
            messages->clear();
            key(Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(shown(), QStringList{told});
            EXPECT_EQ(focusName(), "txtdt");

            // Put right, it goes on without a word.
            typeDate(g.FDATE1);
            messages->clear();
            enter();
            EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
            EXPECT_NE(focusName(), "txtdt");
            ui::Windows::closeAll();
        }
    }
}

TEST_F(NewFileKeys, AFigureTheGridCannotTakeIsToldInItsCellAndTheCellKept)
{
    const EntryWindow& sale = kEntryWindows[0];
    const EntryWindow& purchase = kEntryWindows[1];
    const EntryWindow& stockOut = kEntryWindows[5];
    struct Case {
        const EntryWindow& w;
        int col;
        const char* typed;
        const char* told;
        const char* retyped = "3.00";  // the cell once 3 is typed over it
    };
    const Case cases[] = {
        {sale, 4, "abc", "The QTY. box holds \"abc\", which is not a number."},
        // the sale's typed rate stands as typed
        {sale, 6, "-5", "The RATE box holds \"-5\": it cannot be below 0.", "3"},
        {sale, 6, "x", "The RATE box holds \"x\", which is not a number.", "3"},
        {purchase, 4, "abc", "The QTY. box holds \"abc\", which is not a number."},
        // the purchase's typed rate stands as typed
        {purchase, 6, "-5", "The RATE box holds \"-5\": it cannot be below 0.", "3"},
        // and so does its typed amount
        {purchase, 7, "abc", "The AMOUNT box holds \"abc\", which is not a number.", "3"},
        {purchase, 7, "-5", "The AMOUNT box holds \"-5\": it cannot be below 0.", "3"},
        // the breakage window's line would keep the minus, its entry cannot
        {stockOut, 4, "-5", "A MINUS LINE CANNOT BE SAVED ON THIS ENTRY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.w.window) + " " + c.typed);
        QWidget* w = c.w.open();
        activate(w);
        onItems(1, 1);
        scan(w, QStringLiteral("2"));
        ASSERT_EQ(cell(1, 1), "SOAP BAR");
        typeRefusedFigure(c.col, c.typed, c.told, c.retyped);
        ui::Windows::closeAll();
    }
}

TEST_F(NewFileKeys, AFigureTheEditGridCannotTakeIsToldInItsCellAndTheCellKept)
{
    struct Case {
        const entry::EditMode& mode;
        int col;
        const char* typed;
        const char* told;
        const char* retyped;  // the cell once 3 is typed over it
    };
    const Case cases[] = {
        {entry::kPurchaseEdit, 2, "abc", "The QTY. box holds \"abc\", which is not a number.", "3"},
        {entry::kPurchaseEdit, 3, "-5", "The RATE box holds \"-5\": it cannot be below 0.", "3.00"},
        {entry::kPurchaseEdit, 5, "x", "The TAX box holds \"x\", which is not a number.", "3"},
        {entry::kSalesReturnEdit, 2, "-5", "A MINUS LINE CANNOT BE SAVED ON THIS ENTRY", "3"},
        {entry::kSalesReturnEdit, 4, "-50", "The AMOUNT box holds \"-50\": it cannot be below 0.",
         "3.00"},
        {entry::kPurchaseReturnEdit, 2, "abc", "The QTY. box holds \"abc\", which is not a number.",
         "3"},
        {entry::kPurchaseReturnEdit, 3, "-5", "The RATE box holds \"-5\": it cannot be below 0.",
         "3.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode.windowName) + " " + c.typed);
        ui::BillEditWindow* w = ui::BillEditWindow::open(c.mode);
        activate(w);
        onItems(1, 1);
        keys(QStringLiteral("2"));
        enter();
        ASSERT_EQ(cell(1, 1), "SOAP BAR");
        const entry::Line before = w->document().lines.at(0);
        typeRefusedFigure(c.col, c.typed, c.told, c.retyped, [&] {
            EXPECT_TRUE(w->document().lines.at(0) == before) << "the line took nothing of it";
        });
        ui::Windows::closeAll();
    }
}

// Every window of the entry design: Esc on the open product list hides it and asks to quit, as
// Esc on its other lists does; No keeps the window with the list hidden and the grid focused,
// Yes closes it.
TEST_F(NewFileKeys, EscInTheProductListHidesItAndAsksToQuit)
{
    for (const EntryWindow& w : kEntryWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.window) + (yes ? " yes" : " no"));
            QWidget* window = w.open();
            activate(window);
            onItems(1, 1);
            enter();  // the product box and its list
            key(Qt::Key_Down);
            ASSERT_EQ(focusName(), "List1");
            messages->clear();
            messages->answer(yes);
            key(Qt::Key_Escape);
            EXPECT_EQ(shown(), QStringList({"DO WANT TO QUIT "}));
            if (yes) {
                EXPECT_FALSE(window->isVisible());
                continue;
            }
            EXPECT_TRUE(window->isVisible());
            EXPECT_FALSE(ctl().products->isVisible());
            EXPECT_EQ(focusName(), "MF2");
            EXPECT_EQ(cell(1, 1), "");
            ui::Windows::closeAll();
        }
    }
}

// Every window of the entry design: the first Enter on the empty name box opens the list on
// its first name, and a second Enter takes that name as the party.
TEST_F(NewFileKeys, EnterTwiceOnAnEmptyNameTakesTheListsFirstName)
{
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        QWidget* window = w.open();
        activate(window);
        ctl().party.name->setFocus();
        enter();
        ASSERT_TRUE(ctl().names->isVisible()) << "the first Enter opens the list";
        const QString first = ctl().names->model()->index(0, 0).data().toString();
        EXPECT_EQ(highlighted(ctl().names), first);
        messages->clear();
        enter();
        EXPECT_EQ(ctl().party.name->text(), first);
        EXPECT_FALSE(ctl().names->isVisible());
        EXPECT_EQ(focusName(), "MF2") << "on to the items";
        const auto* sale = dynamic_cast<ui::SaleWindow*>(window);
        const entry::Document& doc =
            sale ? sale->document() : dynamic_cast<ui::OneBoxWindow*>(window)->document();
        EXPECT_EQ(doc.party.name, first);
        ui::Windows::closeAll();
    }
}

// The party's list never stays open over the items: a click into the item grid puts it away.
TEST_F(NewFileKeys, AClickIntoTheItemsPutsTheOpenPartyListAway)
{
    for (const EntryWindow& w : kEntryWindows) {
        SCOPED_TRACE(w.window);
        activate(w.open());
        ctl().party.name->setFocus();
        enter();
        ASSERT_TRUE(ctl().names->isVisible()) << "the first Enter opens the list";
        ctl().names->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(ctl().names->isVisible());
        QTest::mouseClick(items()->viewport(), Qt::LeftButton, {},
                          items()->visualRect(items()->model()->index(1, 1)).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(focusName(), "MF2");
        EXPECT_FALSE(ctl().names->isVisible());
        ui::Windows::closeAll();
    }
}

class NewFileBills : public NewFileKeys {
protected:
    // Bill `number` of `qty` bars to `party`, stored through the sale store.
    static entry::Document sale(qint64 number, const char* party, double qty)
    {
        entry::Document d = todays(number, QString::fromLatin1(party),
                                   {typedLine(QStringLiteral("SOAP BAR"), qty, 50)});
        d.party.kind = entry::PartyKind::Account;
        return d;
    }
    static QString question(qint64 number, const char* party, const char* net)
    {
        return QStringLiteral(
                   "ARE YOU SURE TO DELETE INVOICE\nBILL NO %1  DATE %2  PARTY %3  NET %4")
            .arg(QString::number(number),
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                 QString::fromLatin1(party), QString::fromLatin1(net));
    }
    int bills() { return count("DSALE"); }
};

TEST_F(NewFileBills, DeleteAfterARecallNamesTheBillOfTheNumberBoxAndShowsItFirst)
{
    storeDocument(entry::kSaleKind, sale(1, "RAVI STORES", 2));
    storeDocument(entry::kSaleKind, sale(2, "ASHA TRADERS", 3));
    auto* w = recallEntry<ui::SaleWindow>(1);
    ASSERT_EQ(ctl().party.name->text(), "RAVI STORES");

    // A number typed over the recalled one: that bill comes onto the screen and is named.
    ctl().number->setFocus();
    retype(QStringLiteral("2"));
    messages->clear();
    messages->answer(false);
    click(ctl().remove);
    EXPECT_EQ(shown(), QStringList{question(2, "ASHA TRADERS", "150.00")});
    EXPECT_EQ(ctl().party.name->text(), "ASHA TRADERS") << "the bill asked about is on the screen";
    EXPECT_EQ(w->document().header.number, 2);
    EXPECT_EQ(bills(), 2) << "No deletes nothing";

    // The recalled bill itself: named as it is stored.
    messages->clear();
    messages->answer(true);
    click(ctl().remove);
    EXPECT_EQ(shown(), QStringList({question(2, "ASHA TRADERS", "150.00"),
                                    QString::fromLatin1(entry::kBillDeleted)}));
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(file.scalar("SELECT BILL_NO FROM \"4DSALE\"").toInt(), 1) << "bill 1 stays";

    // A number no bill has: told so, and nothing asked.
    ctl().number->setEnabled(true);
    ctl().number->setText(QStringLiteral("9"));
    messages->clear();
    click(ctl().remove);
    EXPECT_EQ(shown(), QStringList{QString::fromLatin1(entry::kBillNotFound)});
    EXPECT_EQ(bills(), 1);
}

// DELETE with no number in the box (empty, 0, letters): each window asks its question, and
// then nothing follows, whatever the answer.
TEST_F(NewFileKeys, DeleteWithoutANumberAsksAndThenDoesNothing)
{
    const char* const questions[] = {
        "ARE YOU SURE TO DELETE INVOICE",
        "ARE YOU SURE TO DELETE PURCHASE INVOICE",
        "ARE YOU SURE TO DELETE SALES RETURN INVOICE",
        "ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE",
        "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY",
        "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY",
    };
    static_assert(std::size(questions) == std::size(kEntryWindows));
    test::session().USER_TYPE = QStringLiteral("ADM");
    const QStringList stored = tableRows(file, {"PUR", "DPUR", "LEDGER"});
    for (size_t i = 0; i < std::size(kEntryWindows); ++i) {
        for (const char* typed : {"", "0", "abc"}) {
            for (const bool yes : {true, false}) {
                SCOPED_TRACE(std::string(kEntryWindows[i].window) + " '" + typed + "' " +
                             (yes ? "Yes" : "No"));
                activate(kEntryWindows[i].open());
                QLineEdit* number = ctl().number;
                number->setEnabled(true);
                number->setText(QString::fromLatin1(typed));
                messages->clear();
                messages->answer(yes);
                click(ctl().remove);
                EXPECT_EQ(shown(), QStringList{QString::fromLatin1(questions[i])});
                EXPECT_EQ(number->text(), QString::fromLatin1(typed)) << "the window unchanged";
                EXPECT_TRUE(number->isEnabled());
                EXPECT_EQ(tableRows(file, {"PUR", "DPUR", "LEDGER"}), stored);
                ui::Windows::closeAll();
            }
        }
    }
}

TEST_F(NewFileBills, ARecalledBillShowsThePreviousBalanceItsReprintPrints)
{
    // Bill 1 on credit, then bill 2 and after it bill 3, all today: bill 2's balance before
    // it is bill 1's net, whatever came after.
    storeDocument(entry::kSaleKind, sale(1, "RAVI STORES", 2));
    storeDocument(entry::kSaleKind, sale(2, "RAVI STORES", 3));
    storeDocument(entry::kSaleKind, sale(3, "RAVI STORES", 4));
    const auto printed = print::storedBillInput(test::storedSource(), entry::kSaleKind, 2);
    ASSERT_TRUE(printed.input.has_value());
    ASSERT_EQ(printed.input->previousDues, 100);

    recallEntry<ui::SaleWindow>(2);
    EXPECT_EQ(saleCtl().dueAmount->text(), "100");
    EXPECT_EQ(saleCtl().dueSide->text(), "Dr.");
    // Taken again in the window: the same rule.
    ctl().party.name->setFocus();
    enter();
    ASSERT_EQ(ctl().party.name->text(), "RAVI STORES");
    EXPECT_EQ(saleCtl().dueAmount->text(), "100");

    // A new bill's balance is everything up to it.
    ui::Windows::closeAll();
    openEntry<ui::SaleWindow>();
    ctl().party.name->setFocus();
    keys(QStringLiteral("ravi\n"));
    EXPECT_EQ(saleCtl().dueAmount->text(), "450");
}

}  // namespace
}  // namespace lekha::test
