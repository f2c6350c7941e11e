// The entry windows at the keys on a data file the program made at its own first start: each
// figure or date that cannot stand is told where it is typed and its box kept to put it
// right, an empty party name stays empty, a DELETE names the bill it takes, and the previous
// balance of a bill is the one its reprint prints.
#include "engine/masters/product.h"
#include "engine/shell/globals.h"
#include "engine/shell/startup.h"
#include "engine/vouchers/voucher_totals.h"
#include "print/fills/stored_bill_input.h"
#include "support/products.h"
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
    ui::DateBox* dateBox() const { return find<ui::DateBox>("txtdt"); }
    // `date` typed into the cleared date box, as the clerk types it.
    void typeDate(const QDate& date)
    {
        dateBox()->setFocus();
        dateBox()->clearDate();
        keys(date.toString(QStringLiteral("ddMMyyyy")));
    }
};

TEST_F(NewFileKeys, ADateOutsideTheWorkingYearIsToldInTheDateBoxAndKeptThereToPutRight)
{
    const auto& g = G();
    ASSERT_TRUE(g.FDATE1.isValid() && g.FDATE2.isValid()) << "the new file's working year";
    const QString told = vouchers::dateOutsideYear(g.FDATE1, g.FDATE2);
    for (const EntryWindow& w : kEntryWindows) {
        for (const QDate& outside : {g.FDATE1.addDays(-1), g.FDATE2.addDays(1)}) {
            SCOPED_TRACE(std::string(w.window) + " " + outside.toString().toStdString());
            activate(w.open());
            typeDate(outside);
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
    const EntryWindow& salesReturn = kEntryWindows[2];
    struct Case {
        const EntryWindow& w;
        int col;
        const char* typed;
        const char* told;
    };
    const Case cases[] = {
        {sale, 4, "abc", "The QTY. box holds \"abc\", which is not a number."},
        {sale, 6, "-5", "The RATE box holds \"-5\": it cannot be below 0."},
        {sale, 6, "x", "The RATE box holds \"x\", which is not a number."},
        {purchase, 4, "abc", "The QTY. box holds \"abc\", which is not a number."},
        {purchase, 6, "-5", "The RATE box holds \"-5\": it cannot be below 0."},
        {salesReturn, 4, "-5", "A MINUS LINE CANNOT BE SAVED ON THIS ENTRY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.w.window) + " " + c.typed);
        QWidget* w = c.w.open();
        activate(w);
        onItems(1, 1);
        scan(w, QStringLiteral("2"));
        ASSERT_EQ(cell(1, 1), "SOAP BAR");
        onItems(1, c.col);
        messages->clear();
        keys(QString::fromLatin1(c.typed));
        enter();
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(c.told)});
        EXPECT_EQ(focusName(), "MF2");
        EXPECT_EQ(items()->col(), c.col) << "the cell stays to be put right";
        EXPECT_EQ(cell(1, c.col), QString::fromLatin1(c.typed)) << "what was typed stays";

        // Typed again as a figure, it is taken and the cursor goes on.
        messages->clear();
        keys(QStringLiteral("3\n"));
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        EXPECT_EQ(cell(1, c.col), "3.00");
        EXPECT_NE(items()->col(), c.col);
        ui::Windows::closeAll();
    }
}

TEST_F(NewFileKeys, EnterOnAnEmptyNameTakesNobodyWhateverTheOpenListHighlights)
{
    for (const EntryWindow& w : {kEntryWindows[0], kEntryWindows[1]}) {
        SCOPED_TRACE(w.window);
        QWidget* window = w.open();
        activate(window);
        box("TXTNAME")->setFocus();
        enter();
        ASSERT_TRUE(list("wlist")->isVisible()) << "the first Enter opens the list";
        EXPECT_FALSE(highlighted("wlist").isEmpty());
        messages->clear();
        enter();
        EXPECT_EQ(box("TXTNAME")->text(), "");
        EXPECT_FALSE(list("wlist")->isVisible());
        EXPECT_EQ(focusName(), "MF2") << "on to the items, a walk-in";
        const entry::Document& doc = w.window == std::string("sale")
                                         ? static_cast<ui::SaleWindow*>(window)->document()
                                         : static_cast<ui::PurchaseWindow*>(window)->document();
        EXPECT_TRUE(doc.party == entry::Party()) << "nothing of any account on the bill";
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
    ASSERT_EQ(box("TXTNAME")->text(), "RAVI STORES");

    // A number typed over the recalled one: that bill comes onto the screen and is named.
    box("txtkot")->setFocus();
    retype(QStringLiteral("2"));
    messages->clear();
    messages->answer(false);
    click("Command5");
    EXPECT_EQ(shown(), QStringList{question(2, "ASHA TRADERS", "150.00")});
    EXPECT_EQ(box("TXTNAME")->text(), "ASHA TRADERS") << "the bill asked about is on the screen";
    EXPECT_EQ(w->document().header.number, 2);
    EXPECT_EQ(bills(), 2) << "No deletes nothing";

    // The recalled bill itself: named as it is stored.
    messages->clear();
    messages->answer(true);
    click("Command5");
    EXPECT_EQ(shown(), QStringList({question(2, "ASHA TRADERS", "150.00"),
                                    QString::fromLatin1(entry::kBillDeleted)}));
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(file.scalar("SELECT BILL_NO FROM \"4DSALE\"").toInt(), 1) << "bill 1 stays";

    // A number no bill has: told so, and nothing asked.
    box("txtkot")->setEnabled(true);
    box("txtkot")->setText(QStringLiteral("9"));
    messages->clear();
    click("Command5");
    EXPECT_EQ(shown(), QStringList{QString::fromLatin1(entry::kBillNotFound)});
    EXPECT_EQ(bills(), 1);
}

TEST_F(NewFileBills, ARecalledBillShowsThePreviousBalanceItsReprintPrints)
{
    // Bill 1 on credit, then bill 2 and after it bill 3, all today: bill 2's balance before
    // it is bill 1's net, whatever came after.
    storeDocument(entry::kSaleKind, sale(1, "RAVI STORES", 2));
    storeDocument(entry::kSaleKind, sale(2, "RAVI STORES", 3));
    storeDocument(entry::kSaleKind, sale(3, "RAVI STORES", 4));
    const auto printed = print::storedBillInput(entry::kSaleKind, 2, file.db());
    ASSERT_TRUE(printed.input.has_value());
    ASSERT_EQ(printed.input->previousDues, 100);

    recallEntry<ui::SaleWindow>(2);
    EXPECT_EQ(box("TXTDUE_AMT")->text(), "100");
    EXPECT_EQ(box("TXTDRCR")->text(), "Dr.");
    // Taken again in the window: the same rule.
    box("TXTNAME")->setFocus();
    enter();
    ASSERT_EQ(box("TXTNAME")->text(), "RAVI STORES");
    EXPECT_EQ(box("TXTDUE_AMT")->text(), "100");

    // A new bill's balance is everything up to it.
    ui::Windows::closeAll();
    openEntry<ui::SaleWindow>();
    box("TXTNAME")->setFocus();
    keys(QStringLiteral("ravi\n"));
    EXPECT_EQ(box("TXTDUE_AMT")->text(), "450");
}

}  // namespace
}  // namespace lekha::test
