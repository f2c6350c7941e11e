/*
 * Drives the report list windows as a user would, from a menu command through the option dialog's
 * dates and OK, and checks headings, grid cells, colours, key handling and exported sheets. Each
 * test first builds a fixture that sets up a data file with two party accounts, then stores
 * documents, vouchers or orders through the program's own stores, and only then opens a window.
 * The option dialog stays open behind a list and is shared by the menu items, so several tests
 * change it afterwards to see whether the list keeps its kind and period or follows the dialog.
 * Grid row 0 holds the headings and the list starts at row 1, so expected row numbers count
 * document lines, separators and total rows together. Windows close through deferred deletion,
 * which the tests flush by hand before they open or look up the same window again.
 */
#include "ui/reports/lists/list_windows.h"

#include "engine/base/typed_date.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/registers/lists/list_kinds.h"
#include "engine/registers/register_params.h"
#include "engine/vouchers/voucher_store.h"
#include "support/exports.h"
#include "support/fake_window.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/listed_windows.h"
#include "support/register_hub.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/stored_orders.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/entry/order_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/masters/account_master_window.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/shell/menu_tree.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Evaluated once at start-up and in the short date form, so it can be compared directly with the
// text of a date box or joined to a heading.
const QString kToday = years::shortDateText(QDate::currentDate());
// Lies inside the year 01/04/2024 to 31/03/2025 that most tests ask for, and also before
// 30/06/2024, the shorter end date used where a later bill has to drop out.
const QDate kListDay(2024, 6, 15);

// A product of 10 opening pieces worth 10000 under a 5 % tax, coded by its name.
void addProfitProduct(const QString& name)
{
    // Ten pieces worth 10000 make 1000 a piece, and 5 % tax brings that to the 1,050.00 the profit
    // report shows. A profit of 10 % raises it to 1,155, and 5 % on that gives 1,212.75. Changing
    // any of these three numbers changes those expectations.
    MadeProduct p = madeProduct(name, name);
    p.opening = 10;
    p.openingValue = 10000;
    p.tax = 5;
    addProduct(p);
}

// The books and scripted messages each test works on. Members are built in the order they stand
// and destroyed in reverse, so the window reset, declared last, runs while the data file and the
// message script still exist. A test that needs clean books for each case creates one of these
// inside its loop.
struct Lists {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    Lists()
    {
        // Runs after the members are built, since the accounts are added through the data file.
        // The two names become the parties of most documents here; other accounts have to be added
        // by the test before a voucher names them.
        listsOverTheYear();
        for (const char* name : {"CITY TRADERS", "Ravi Stores"})
            account(name);
    }

    // Voucher `number` of `kind` on kListDay with `lines`, saved by its store.
    static void voucher(vouchers::VoucherKindId kind, qint64 number,
                        std::vector<vouchers::VoucherLine> lines)
    {
        // The lines are moved into the voucher, so the caller's list is used up. Debit and credit
        // lines are given in the order the list is later expected to show them.
        vouchers::Voucher v = makeVoucher(kind, number, kListDay, std::move(lines));
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(kind, test::workingBooks()).save(v);
        // A fatal check in a helper leaves only the helper. A refused save is reported with the
        // store's own message, but the calling test carries on and will probably fail again
        // further down.
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }

    // Receipt (or note) `number` of `party` on kListDay in CASH: each pair a sale bill and
    // what the line takes on it.
    static void settled(vouchers::VoucherKindId kind, qint64 number, const char* party,
                        std::vector<std::pair<qint64, double>> bills)
    {
        // Starts without lines because a receipt names its party and pay mode in its own part and
        // not in a debit or credit line. Each pair then adds one AGAINST BILL line: {4, 400} takes
        // 400 on sale bill 4, so that bill should be stored beforehand.
        vouchers::Voucher v = makeVoucher(kind, number, kListDay, {});
        v.receipt.party = QString::fromLatin1(party);
        v.receipt.payMode = QStringLiteral("CASH");
        for (const auto& [bill, amount] : bills)
            v.lines.push_back(vouchers::receiptLine(QStringLiteral("AGAINST BILL"), amount, bill));
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(kind, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }

    void account(const char* name, const char* group = "Sundry Debtors")
    {
        // Needs the fixture's data file, which is why this helper is not static like its
        // neighbours. The default group makes the account a party; cash, bank and expense accounts
        // pass their own group.
        addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group));
    }

    // Document `number` of `kind` to `party` on kListDay: one of each of `items` at 10.
    static void document(const entry::DocKind& kind, qint64 number, const char* party,
                         std::initializer_list<const char*> items)
    {
        // Each item becomes quantity 1 at price 10 with tax 0, so the number of items is also the
        // number of grid rows the document takes up.
        std::vector<TypedLine> lines;
        for (const char* item : items)
            lines.push_back({item, 1, 10, 0});
        storeTyped(kind, {number, kListDay, QString::fromLatin1(party)}, lines);
    }
};

ReportOptionDialog* optionsFor(const char* menuItem)
{
    // Uses a non-fatal check because a fatal one cannot stand in a function that returns a value.
    // The result may therefore be null, and callers test it before use.
    EXPECT_EQ(runCommand(QString::fromLatin1(menuItem)), CommandResult::Opened) << menuItem;
    ReportOptionDialog* d = Windows::find<ReportOptionDialog>();
    if (d)
        waitActive(d);
    return d;
}

}  // namespace

TEST(ReportOptionDialog, OpensOnTheSettingsDatesAndRefusesAnEmptyOrReversedPeriod)
{
    Lists lists;
    // The setting decides the starting date: with 0 both boxes hold today, with 1 the start box
    // holds 01/04/2024. It has to be set before the dialog opens, which is why the dialog is
    // closed and opened again for the second value.
    test::settings().D_FNY_DT = 0;
    ReportOptionDialog* d = optionsFor("SL3");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "REPORT OPTION");
    EXPECT_EQ(d->startBox()->dateText(), kToday);
    EXPECT_EQ(d->endBox()->dateText(), kToday);
    d->close();
    // Delivers the pending deletions at once. Without this the closed dialog could still exist
    // when the next command runs, and the changed setting would not be seen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::settings().D_FNY_DT = 1;
    d = optionsFor("SL3");
    EXPECT_EQ(d->startBox()->dateText(), "01/04/2024");

    // Stands in for the sale list and counts how often it is opened, so the test can tell a
    // refusal from an accepted period without building the real report.
    FakeWindow list("FRMSLLIST");
    struct Case {
        const char* start;
        const char* end;
        const char* message;
    };
    // The order of the checks shows in the table: with both dates empty only the starting date is
    // complained of, and the date itself is checked before the order of the two. 31/02/2024 is no
    // calendar day, and 31/03/2024 is one day before its start. The texts are compared letter for
    // letter, double blank included.
    const Case cases[] = {
        {"", "", "STARTING DATE IS EMPTY"},
        {"01/04/2024", "", "ENDING DATE  IS EMPTY"},
        {"31/02/2024", "31/03/2025", "DATE IS NOT VALIED"},
        {"01/04/2024", "31/03/2024", "END DATE MUST BE >= STARTING DATE"},
    };
    for (const Case& c : cases) {
        lists.messages->clear();
        // Both boxes are emptied before they are filled, so a case with an empty text does not
        // inherit the date of the case before.
        d->startBox()->clearDate();
        d->startBox()->setDateText(QString::fromLatin1(c.start));
        d->endBox()->clearDate();
        d->endBox()->setDateText(QString::fromLatin1(c.end));
        d->ok();
        // Comparing the whole list of messages proves that a refusal shows exactly one, and that
        // the later checks do not add theirs.
        EXPECT_EQ(lists.messages->texts(), QStringList({c.message})) << c.message;
    }
    // Speaks of the last case only, the reversed period. The start box still holds 01/04/2024 from
    // it, so correcting the end date alone makes the next OK succeed.
    EXPECT_EQ(focused(), d->endBox()) << "a reversed period goes back to the end";
    EXPECT_EQ(list.opened, 0) << "nothing is shown on a refusal";
    d->endBox()->setDateText("31/03/2025");
    d->ok();
    EXPECT_EQ(list.opened, 1);
    // OK leaves the dialog open. Other tests depend on this when they change its dates or its kind
    // while a list is showing.
    EXPECT_TRUE(d->isVisible());
}

TEST(ReportOptionDialog, EveryListEntryOfTheMenuReachesItsWindowOrSaysItIsMissing)
{
    Lists lists;
    for (const char* item : {"SL3", "PULIST", "SRLIST", "PRLIST", "STJLIST", "BKEXL", "OD_L",
                             "PAY2", "RCLIST", "JRLIST", "CNLIST", "rptst"}) {
        // The same dialog serves each item in turn; running the command again is what gives it the
        // item's own caller, and OK then leads to that caller's window.
        ReportOptionDialog* d = optionsFor(item);
        ASSERT_NE(d, nullptr) << item;
        // Cleared after the dialog is open and before OK, so only messages caused by OK are
        // judged.
        lists.messages->clear();
        const QString target = dialogs::reportOptionTarget(menuEntry(item)->opening.report);
        // Asked before OK, since it decides which of two outcomes is expected: a window that has
        // an opener must not be reported as missing, and one without must give that single
        // message.
        const bool built = WindowOpeners::has(target);
        d->ok();
        if (built)
            EXPECT_FALSE(lists.messages->texts().contains(QString::fromLatin1(kNotBuilt))) << item;
        else
            EXPECT_EQ(lists.messages->texts(), QStringList({QString::fromLatin1(kNotBuilt)}))
                << item;
    }
    using dialogs::ReportCaller;
    // Targets are also checked directly. A caller without a list of its own, such as the trial
    // balance, and no caller at all both fall back to the sale list's window.
    EXPECT_EQ(dialogs::reportOptionTarget(ReportCaller::Stock), "FRMRPD");
    EXPECT_EQ(dialogs::reportOptionTarget(ReportCaller::TrialBalance), "FRMSLLIST");
    EXPECT_EQ(dialogs::reportOptionTarget(std::nullopt), "FRMSLLIST");
    EXPECT_EQ(dialogs::reportOptionTarget(ReportCaller::CreditNoteList), "FRMRECLIST_DCNT");
}

TEST(TransactionListWindow, TheSaleListShowsItsHeadingAndPeriodAndKeepsThem)
{
    Lists lists;
    // Dated 15 June 2024. When the dialog's end date later goes back to 30/04/2024, a list that
    // read the dialog again would lose this bill, so its staying proves that the period is kept.
    lists.document(entry::kSaleKind, 12, "Ravi Stores", {"Pen"});
    ReportOptionDialog* d = optionsFor("SL3");
    d->startBox()->setDateText("01/04/2024");
    d->endBox()->setDateText("31/03/2025");
    d->ok();
    ReportWindow* w = test::report("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "REPORT");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF SALE  VOUCHER");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01/04/2024 TO 31/03/2025");
    // The number cell has four blanks in front whatever the length of the number: bill 12 reads as
    // four blanks and 12, bill 5 elsewhere as four blanks and 5. Comparisons need the exact text
    // or a trim.
    EXPECT_EQ(w->grid()->text(1, 2), "    12");
    ASSERT_EQ(runCommand("PULIST"), CommandResult::Opened);  // the same dialog, for purchases
    d->endBox()->setDateText("30/04/2024");
    // Refills without a change of party. Picking a party is a different road that reads the
    // dialog's period again, as a later test shows.
    w->refill();
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF SALE  VOUCHER");
    EXPECT_EQ(w->grid()->text(1, 2), "    12") << "the list keeps its kind and period";
}

TEST(TransactionListWindow, APartyPickedRebuildsTheListAndLeavesNothingBelowEnd)
{
    Lists lists;
    lists.document(entry::kSaleKind, 1, "CITY TRADERS", {"Pen"});
    lists.document(entry::kSaleKind, 2, "Ravi Stores", {"Pen", "Book"});
    openTransactionList(dialogs::ReportCaller::SaleList);
    ReportWindow* w = test::report("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    // Row count of the list with both parties, kept to show that picking one party shortens it.
    // The count includes the heading row and END, so END stands at the count less one.
    const int whole = filledRows(w);
    EXPECT_EQ(w->grid()->columnWidth(4), ui::px(4200));
    // Sent to the grid itself, and events are processed so that a close would have taken effect.
    // The item profit windows differ here: Esc on their grid closes them.
    QTest::keyClick(w->grid(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(ReportWindow::find(QStringLiteral("FRMSLLIST")), w) << "Esc does nothing on its grid";
    EXPECT_EQ(w->button("Command1")->geometry(), ui::pxRect(1080, 8520, 1695, 375));
    QLineEdit* box = w->controls().nameBox;
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // The pick list finds the text anywhere in a name and ignores case, so \"tra\" reaches CITY
    // TRADERS through its second word. Ravi Stores does not contain it.
    type("tra");
    auto* list = w->controls().names;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), "CITY TRADERS");
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "CITY TRADERS");
    EXPECT_EQ(w->grid()->text(1, 3), "CITY TRADERS");
    EXPECT_LT(filledRows(w), whole);
    EXPECT_EQ(w->grid()->text(filledRows(w) - 1, 1), "END");
    EXPECT_EQ(w->grid()->columnWidth(4), ui::px(5000)) << "ITEM DETAILS widened for one party";
    press(Qt::Key_Escape);
    EXPECT_TRUE(list->isVisible()) << "Esc shows the pick list";

    box->setFocus();
    press(Qt::Key_F3);
    EXPECT_NE(Windows::find<AccountMasterWindow>(), nullptr) << "F3 opens the account master";
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF SALE  VOUCHER") << "the list keeps its kind";

    // Down shows the list on the entry after the one last matched and steps into it.
    ui::Windows::closeAll();
    openTransactionList(dialogs::ReportCaller::SaleList);
    w = test::report("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    box = w->controls().nameBox;
    list = w->controls().names;
    box->setFocus();
    type("tra");
    // Finds the first row with the matched name, because Down is expected to land on the row right
    // after it. The expectation is relative, so other accounts in the list may shift the rows
    // without breaking the test.
    int matched = -1;
    for (int r = 0; r < list->count(); ++r)
        if (list->text(r) == "CITY TRADERS" && matched < 0)
            matched = r;
    press(Qt::Key_Down);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentRow(), matched + 1);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

// The bill numbers a list shows in its number column, in order.
static QStringList listedNumbers(ReportWindow* w)
{
    QStringList numbers;
    for (int r = 1; r < filledRows(w); ++r) {
        // A cell counts only when its trimmed text is a whole number. The blank number cell of a
        // document's further lines and of total rows fails the conversion and is passed over, so
        // each document is listed once.
        bool whole = false;
        w->grid()->text(r, 2).trimmed().toLongLong(&whole);
        if (whole)
            numbers << w->grid()->text(r, 2).trimmed();
    }
    return numbers;
}

TEST(TransactionListWindow, APartyPickedListsThePeriodTheOptionWindowHoldsThen)
{
    struct Case {
        const char* name;
        bool closeOptions;  // else its end date is changed, without OK
        QString label;
        QStringList numbers;
    };
    // Bill 1 is of 15 June and bill 2 of 1 December 2024. In the first case the list starts with
    // both, and the shorter period drops bill 2. In the second it starts with bill 1 alone, and
    // without a dialog the period runs from the year's start to today, which brings bill 2 in.
    // Either result can only come from a period read at the pick.
    const Case cases[] = {
        {"dates changed", false, "FROM 01/04/2024 TO 30/06/2024", {"1"}},
        {"window closed", true, "FROM 01/04/2024 TO " + kToday, {"1", "2"}},
    };
    for (const Case& c : cases) {
        // New books for each case, so bills 1 and 2 can be stored again under the same numbers.
        Lists lists;
        lists.document(entry::kSaleKind, 1, "CITY TRADERS", {"Pen"});
        storeTyped(entry::kSaleKind, {2, QDate(2024, 12, 1), QStringLiteral("CITY TRADERS")},
                   {{"Pen", 1, 10, 0}});
        ReportOptionDialog* d = optionsFor("SL3");
        ASSERT_NE(d, nullptr) << c.name;
        d->startBox()->setDateText("01/04/2024");
        // The first period is chosen to give the opposite of the expected result; otherwise a list
        // that ignored the dialog would pass as well.
        d->endBox()->setDateText(c.closeOptions ? "30/06/2024" : "31/03/2025");
        d->ok();
        ReportWindow* w = test::report("FRMSLLIST");
        ASSERT_NE(w, nullptr) << c.name;
        if (c.closeOptions) {
            d->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            // Changed without OK on purpose: the party rebuild reads what the boxes hold, not the
            // last accepted period.
            d->endBox()->setDateText("30/06/2024");
        }
        waitActive(w);
        QLineEdit* box = w->controls().nameBox;
        ASSERT_NE(box, nullptr) << c.name;
        box->setFocus();
        type("tra");
        press(Qt::Key_Return);
        EXPECT_EQ(box->text(), "CITY TRADERS") << c.name;
        EXPECT_EQ(w->label("LBLHD2")->text(), c.label) << c.name;
        EXPECT_EQ(listedNumbers(w), c.numbers) << c.name;
        // Closes the windows while this case's books still exist, since the fixture is destroyed
        // at the end of the loop body.
        ui::Windows::closeAll();
    }
}

TEST(TransactionListWindow, EnterOpensTheDocumentOfAFirstRowOnly)
{
    Lists lists;
    lists.document(entry::kStockOutKind, 40000, "Ravi Stores", {"Pen", "Book"});
    openTransactionList(dialogs::ReportCaller::BreakageList);
    ReportWindow* w = test::report("FRMSLLIST");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    // Walks each row below the first, including the document's second line, the END row and the
    // empty ones. It has to come before Enter on row 1, because an open entry window would hide a
    // wrong opening.
    for (int row = 2; row < w->grid()->rows(); ++row)
        enterOnRow(w, row);
    EXPECT_EQ(shownWindow("FRMST_J_OUT"), nullptr) << "no other row opens anything";
    enterOnRow(w, 1);
    QWidget* entry = shownWindow("FRMST_J_OUT");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(shownNumberBox("FRMST_J_OUT"), "40000");
    EXPECT_NE(test::report("FRMSLLIST"), nullptr) << "the list stays";
}

TEST(VoucherListWindow, BlocksOfDocumentsWithASeparatorAndTheHubsFilters)
{
    Lists lists;
    // The hub's item box offers the products of the master.
    addProduct(madeProduct(QStringLiteral("PEN"), QStringLiteral("Pen")));
    storeTyped(entry::kPurchaseKind, {1, kListDay, "Ravi Stores"},
               {{.item = "Pen", .qty = 2.5, .price = 10, .tax = 0, .unit = "KG"}});
    lists.document(entry::kPurchaseKind, 2, "Ravi Stores", {"Book"});
    lists.document(entry::kPurchaseKind, 3, "CITY TRADERS", {"Pen"});
    // The hub has to be open with its values before the list is opened, as the list takes its
    // product filter and period from there. The kind comes from the caller instead: the hub stands
    // on Sale while purchases are listed.
    hubOn(registers::ReportType::Sale, {}, QStringLiteral("Pen"));
    openVoucherList(dialogs::ReportCaller::PurchaseList);
    ReportWindow* w = test::report("FRMSLLIST_PT_IT");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF PURCHASE VOUCHER");
    EXPECT_EQ(w->label("LBLHD2")->text(), "PRODUCT : Pen  FROM 01/04/2024 TO 31/03/2025");
    // Bill 2 holds only Book and is filtered out. Bill 1 stands in row 1, the coloured separator
    // in row 2 and bill 3 in row 3, which is why the blank entry is between the two parties.
    EXPECT_EQ(column(w, 3), QStringList({"Ravi Stores", "", "CITY TRADERS"}));
    EXPECT_EQ(w->grid()->text(1, 5), "2.50 KG");
    EXPECT_EQ(w->grid()->cellColour(2, 3), QColor(112, 146, 150));

    // Changed in its window and saved: the next activation lists it as saved.
    lists.account("Asha");
    // Saves the bill through the store and not through a window, so the list hears nothing of the
    // change until it is activated again. The bill is loaded first and saved under its own number,
    // with only the party replaced.
    entry::DocumentStore purchases(entry::kPurchaseKind, test::workingBooks());
    entry::Document bill = test::loaded(purchases.load(3));
    bill.party.name = QStringLiteral("Asha");
    const entry::SaveResult saved = purchases.save(bill);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // The list is already active, and activating an active window does nothing. Another window has
    // to take the activation away first, so that coming back triggers the refill.
    auto* other = new QWidget;
    other->show();
    waitActive(other);
    waitActive(w);
    EXPECT_EQ(w->grid()->text(3, 3), "Asha");
    // Created without a parent, so nothing else deletes it.
    delete other;
}

TEST(VoucherListWindow, OneDocumentOfThreeLinesHasNoSeparator)
{
    Lists lists;
    lists.document(entry::kSaleKind, 5, "Ravi Stores", {"Pen", "Book", "Ink"});
    openVoucherList(dialogs::ReportCaller::SaleList);
    ReportWindow* w = test::report("FRMSLLIST_PT_IT");
    ASSERT_NE(w, nullptr);
    // Three lines and no fourth entry: separators stand between documents, not after the last one.
    // The number appears on the first line only, which is also how a first line can be told from
    // the others.
    EXPECT_EQ(column(w, 4), QStringList({"Pen", "Book", "Ink"}));
    EXPECT_EQ(column(w, 2), QStringList({"    5", "", ""}));
}

// Enter first puts the cursor on the document's number, painting it as any move does; only a
// document's first line then opens it, and the list stays behind its window.
TEST(VoucherListWindow, EnterPutsTheCursorOnTheNumberThenOpensAFirstLinesDocument)
{
    // The kind is held by reference, which is fine for the shared kind constants that outlive the
    // table.
    const struct {
        dialogs::ReportCaller caller;
        const entry::DocKind& kind;
        const char* window;
    } cases[] = {
        {dialogs::ReportCaller::SaleList, entry::kSaleKind, "FRMNKOTO"},
        {dialogs::ReportCaller::PurchaseList, entry::kPurchaseKind, "FRMPUR2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Lists lists;
        // Bill 12 fills rows 1 and 2, the separator row 3 and bill 13 row 4; the row numbers used
        // below rest on this layout.
        lists.document(c.kind, 12, "Ravi Stores", {"Pen", "Book"});
        lists.document(c.kind, 13, "Ravi Stores", {"Pen"});
        hubOn(registers::ReportType::Sale, QStringLiteral("Ravi Stores"));
        openVoucherList(c.caller);
        ReportWindow* w = test::report("FRMSLLIST_PT_IT");
        ASSERT_NE(w, nullptr);
        waitActive(w);
        ASSERT_EQ(column(w, 2), QStringList({"    12", "", "", "    13"}));

        // Bill 12's second line, then its first.
        for (const auto& [row, col] : {std::pair{2, 4}, std::pair{1, 5}}) {
            keyOnCell(w, row, col, Qt::Key_Return);
            EXPECT_EQ(w->grid()->row(), row);
            EXPECT_EQ(w->grid()->col(), 2) << "VCH/BILL NO, row " << row;
            EXPECT_EQ(w->grid()->cellColour(row, 2), QColor(255, 100, 100)) << row;
            // The cell the cursor left has to be white again; a jump that only painted the new
            // cell would leave two cells marked.
            EXPECT_EQ(w->grid()->cellColour(row, col), QColor(Qt::white)) << row;
            if (row == 2) {
                EXPECT_EQ(shownWindow(c.window), nullptr) << "a further line opens nothing";
            }
        }
        EXPECT_EQ(shownNumberBox(c.window), "12");
        EXPECT_TRUE(w->isVisible()) << "the list stays";
    }
}

TEST(VoucherListWindow, TheHubOffersItForItsTypeOverItsValues)
{
    Lists lists;
    lists.document(entry::kSalesReturnKind, 9, "Ravi Stores", {"Pen"});
    RegisterHubWindow* hub = RegisterHubWindow::open();
    waitActive(hub);
    // The type has to be chosen before the button is pressed, since the list takes its kind from
    // the hub at that moment. No option dialog is involved on this road.
    hub->controls().saleReturn.click();
    hub->controls().voucherList.click();
    ReportWindow* w = test::report("FRMSLLIST_PT_IT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF SALES RETURN VOUCHER");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01/04/2024 TO 31/03/2025");
    EXPECT_EQ(w->grid()->text(1, 2), "    9");
}

namespace {

ReportWindow* listFromMenu(const char* menuItem, const char* window)
{
    // Goes the whole road from the menu to an active list over the full year. It returns null when
    // the dialog or the window is missing, so callers check the result first. The dialog is left
    // open and still holds this menu item's kind and period.
    ReportOptionDialog* d = optionsFor(menuItem);
    if (!d)
        return nullptr;
    d->startBox()->setDateText("01/04/2024");
    d->endBox()->setDateText("31/03/2025");
    d->ok();
    ReportWindow* w = test::report(window);
    if (w)
        waitActive(w);
    return w;
}

}  // namespace

TEST(AccountVoucherListWindow, PaymentsWithTotalsThenJournalsAndEnterOpensTheVoucher)
{
    Lists lists;
    lists.account("CASH", "Cash in Hands");
    for (const char* name : {"RENT", "WAGES", "SALARY"})
        lists.account(name, "Expence(Indirect)");
    lists.account("SALARY PAYABLE", "Current Liabilities");
    using vouchers::VoucherKindId;
    // Payment 12 fills rows 1 and 2, the separator row 3 and payment 14 rows 4 and 5. The journal
    // stays out of this list and is stored for the switch further down.
    lists.voucher(VoucherKindId::Payment, 12,
                  {voucherLine("D", "RENT", 1500), voucherLine("C", "CASH", 1500)});
    lists.voucher(VoucherKindId::Payment, 14,
                  {voucherLine("D", "WAGES", 0.5), voucherLine("C", "CASH", 0.5)});
    lists.voucher(VoucherKindId::Journal, 3,
                  {voucherLine("D", "SALARY", 250), voucherLine("C", "SALARY PAYABLE", 250)});
    ReportWindow* w = listFromMenu("PAY2", "FRMPAYLIST");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "REPORT");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF PAYMENT VOUCHER");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01/04/2024 TO 31/03/2025");
    EXPECT_EQ(column(w, 2), QStringList({"12", "", "", "14", ""}));
    EXPECT_EQ(w->grid()->text(1, 4), "1,500.00");
    EXPECT_EQ(w->grid()->text(2, 5), "1,500.00");
    // An amount below one is shown without a leading zero. Both totals add the two payments: 1,500
    // and 0.50 make 1,500.50.
    EXPECT_EQ(w->grid()->text(4, 4), ".50");
    EXPECT_EQ(w->grid()->text(5, 5), ".50");
    EXPECT_EQ(w->label("LBLDBTOT")->text(), "1,500.50");
    EXPECT_EQ(w->label("LBLCBTOT")->text(), "1,500.50");
    EXPECT_EQ(w->grid()->cellColour(3, 3), QColor(112, 146, 150));

    // Tried before row 1 for the same reason as elsewhere: the voucher window must not be open yet
    // when its absence is checked.
    enterOnRow(w, 2);
    EXPECT_EQ(shownWindow("FRMPAY"), nullptr) << "a further line opens nothing";
    enterOnRow(w, 1);
    QWidget* voucher = shownWindow("FRMPAY");
    ASSERT_NE(voucher, nullptr);
    EXPECT_EQ(shownNumberBox("FRMPAY"), "12");
    voucher->close();

    // Another list's command leaves it as it is; the journal list turns it into journals.
    ASSERT_EQ(runCommand("SL3"), CommandResult::Opened);
    w->refill();
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF PAYMENT VOUCHER");
    ASSERT_NE(listFromMenu("JRLIST", "FRMPAYLIST"), nullptr);
    w->refill();
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF JOURNAL VOUCHER");
    EXPECT_EQ(column(w, 3), QStringList({"SALARY", "SALARY PAYABLE"}))
        << "nothing of the longer list is left";
    EXPECT_EQ(w->label("LBLDBTOT")->text(), "250.00");
}

// Coming back to the open voucher list rebuilds it as the latest list command names it: the
// receipt list's (shown in a window of its own) and the contra list's turn it into that kind,
// whose voucher its Enter opens; a note list's command leaves it as it is.
TEST(AccountVoucherListWindow, ComingBackItFollowsTheLatestListCommand)
{
    Lists lists;
    lists.account("CASH", "Cash in Hands");
    lists.account("CANARA BANK", "Bank Accounts");
    lists.account("RENT", "Expence(Indirect)");
    using vouchers::VoucherKindId;
    lists.voucher(VoucherKindId::Payment, 12,
                  {voucherLine("D", "RENT", 1500), voucherLine("C", "CASH", 1500)});
    lists.voucher(VoucherKindId::Contra, 4,
                  {voucherLine("D", "CANARA BANK", 500), voucherLine("C", "CASH", 500)});
    // Built by hand because the receipt here is ON ACCOUNT, a line without a bill, while the
    // fixture's helper settles sale bills.
    vouchers::Voucher receipt = makeVoucher(VoucherKindId::Receipt, 7, kListDay, {});
    receipt.receipt.party = QStringLiteral("Ravi Stores");
    receipt.receipt.payMode = QStringLiteral("CASH");
    receipt.lines.push_back(vouchers::receiptLine(QStringLiteral("ON ACCOUNT"), 100));
    ASSERT_TRUE(vouchers::VoucherStore(receipt.kind, test::workingBooks()).save(receipt).ok);

    ReportWindow* w = listFromMenu("PAY2", "FRMPAYLIST");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->label("LBLHD1")->text(), "LIST OF PAYMENT VOUCHER");
    // The order of the rows matters. The debit note command is expected to leave the receipt title
    // that the row before it produced, so it would fail if it were moved to the front. The contra
    // command comes last and shows the voucher list's own window.
    const struct {
        const char* command;
        const char* shows;  // the window the command shows
        const char* title;  // the voucher list's, coming back to it
        const char* opens;  // the window Enter on its first row opens
        const char* number;
    } cases[] = {
        {"RCLIST", "FRMRECLIST", "LIST OF RECEIVE VOUCHER", "FRMNKOTR", "7"},
        {"DRNLIST", "FRMRECLIST_DCNT", "LIST OF RECEIVE VOUCHER", "FRMNKOTR", "7"},
        {"CNLIST", "FRMPAYLIST", "LIST OF CONTRA VOUCHER", "FRMCNAD", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_NE(listFromMenu(c.command, c.shows), nullptr);
        // Activation is the trigger: it makes the voucher list rebuild itself for the kind the
        // option dialog now holds. The receipt and note commands have just put another window in
        // front.
        w->activateWindow();
        waitActive(w);
        EXPECT_EQ(w->label("LBLHD1")->text(), c.title);
        EXPECT_EQ(w->grid()->text(1, 2), c.number);
        enterOnRow(w, 1);
        QWidget* voucher = shownWindow(c.opens);
        ASSERT_NE(voucher, nullptr);
        EXPECT_EQ(shownNumberBox(c.opens), c.number);
        // Closed so that the next row, which may expect the same entry window, finds one that it
        // opened itself.
        voucher->close();
    }
}

// The voucher list under the receipt list's tag: the receipts of the period as vouchers, under
// their own title, the cash side first and the party's lines after it.
TEST(AccountVoucherListWindow, TheReceiptTagListsTheReceiptsUnderTheirOwnTitle)
{
    Lists lists;
    // Receipt 7 takes 100 and 250.50, so its cash line shows 350.50 in row 1 and the party's lines
    // follow in rows 2 and 3. After the separator in row 4, receipt 8 stands in rows 5 and 6. Both
    // totals come to 350.50 plus 40, that is 390.50.
    for (const auto& [number, amounts] :
         {std::pair{7, std::vector<double>{100, 250.5}}, std::pair{8, std::vector<double>{40}}}) {
        vouchers::Voucher v =
            makeVoucher(vouchers::VoucherKindId::Receipt, number, QDate(2024, 6, 15), {});
        v.receipt.party = QStringLiteral("Ravi Stores");
        v.receipt.payMode = QStringLiteral("CASH");
        for (double amount : amounts)
            v.lines.push_back(vouchers::receiptLine(QStringLiteral("ON ACCOUNT"), amount));
        const vouchers::StoreResult saved =
            vouchers::VoucherStore(v.kind, test::workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }
    // Opened by name with the receipt list's tag, because the menu's receipt command leads to the
    // settlement list and not to this window.
    ui::Opening receipts;
    receipts.report = dialogs::ReportCaller::ReceiptList;
    ASSERT_TRUE(WindowOpeners::open(QStringLiteral("FRMPAYLIST"), receipts));
    ReportWindow* w = test::report("FRMPAYLIST");
    ASSERT_NE(w, nullptr);
    waitActive(w);
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF RECEIVE VOUCHER");
    EXPECT_EQ(column(w, 2), QStringList({"7", "", "", "", "8", ""}));
    EXPECT_EQ(column(w, 3),
              QStringList({"CASH", "Ravi Stores", "Ravi Stores", "", "CASH", "Ravi Stores"}));
    EXPECT_EQ(w->grid()->text(1, 4), "350.50");
    EXPECT_EQ(w->grid()->text(3, 5), "250.50");
    EXPECT_EQ(w->label("LBLDBTOT")->text(), "390.50");
    EXPECT_EQ(w->label("LBLCBTOT")->text(), "390.50");

    enterOnRow(w, 5);
    QWidget* receipt = shownWindow("FRMNKOTR");
    ASSERT_NE(receipt, nullptr) << "the receipt window";
    EXPECT_EQ(shownNumberBox("FRMNKOTR"), "8");
}

TEST(SettlementListWindow, ReceiptsWithTheirTotalRowPartyPickAndEnter)
{
    Lists lists;
    for (const char* name : {"ALPHA STORES", "STONE MART"})
        lists.account(name);
    lists.account("CASH", "Cash in Hands");
    // Bills 4, 5 and 6 are priced at 400, 500 and 600, and receipt 7 settles each in full. Its
    // lines therefore add up to the 1,500.00 of the TOTAL row.
    for (int bill : {4, 5, 6})
        storeTyped(entry::kSaleKind, {bill, kListDay, "ALPHA STORES"},
                   {{"Pen", 1, 100.0 * bill, 0}});
    storeTyped(entry::kSaleKind, {9, kListDay, "STONE MART"}, {{"Pen", 1, 50, 0}});
    lists.settled(vouchers::VoucherKindId::Receipt, 7, "ALPHA STORES",
                  {{4, 400}, {5, 500}, {6, 600}});
    lists.settled(vouchers::VoucherKindId::Receipt, 8, "STONE MART", {{9, 50}});
    ReportWindow* w = listFromMenu("RCLIST", "FRMRECLIST");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF RECEIVING");
    EXPECT_EQ(w->button("Command1")->geometry(), ui::pxRect(1320, 8880, 1695, 375));
    EXPECT_EQ(w->grid()->text(0, 2), "RECV. VCH NO");
    // Column 6 holds the bills settled. Rows 1 to 3 are receipt 7, row 4 its TOTAL, row 5 receipt
    // 8, row 7 the grand total of 1,500 plus 50, and row 8 END.
    EXPECT_EQ(column(w, 6), QStringList({"4", "5", "6", "", "9", "", "", ""}));
    EXPECT_EQ(w->grid()->text(4, 4), "TOTAL");
    EXPECT_EQ(w->grid()->text(4, 5), "1,500.00");
    EXPECT_EQ(w->grid()->textColour(4, 5), QColor(100, 0, 0));
    EXPECT_EQ(w->grid()->text(7, 5), "1,550.00");
    EXPECT_EQ(w->grid()->text(8, 1), "END");

    QLineEdit* box = w->controls().nameBox;
    ASSERT_NE(box, nullptr);
    box->setFocus();
    // Several names contain \"sto\", and STONE MART even begins with it, yet ALPHA STORES is
    // picked. The match may stand anywhere in the name and the first one in the list wins.
    type("sto");
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "ALPHA STORES");
    EXPECT_EQ(column(w, 3), QStringList({"ALPHA STORES", "", "", "", "", "", ""}));
    // For one party the rows are three lines, TOTAL, a blank, the grand total in row 6 and END in
    // row 7. The rebuild leaves that grand total in the colour of an ordinary line.
    EXPECT_EQ(w->grid()->textColour(6, 5), w->grid()->textColour(1, 5));

    enterOnRow(w, 2);
    EXPECT_EQ(shownWindow("FRMNKOTR"), nullptr);
    enterOnRow(w, 1);
    QWidget* receipt = shownWindow("FRMNKOTR");
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(shownNumberBox("FRMNKOTR"), "7");
}

TEST(SettlementListWindow, TheCreditNoteListKeepsItsKindAndOpensNothing)
{
    Lists lists;
    lists.account("CASH", "Cash in Hands");
    storeTyped(entry::kSaleKind, {11, kListDay, "Ravi Stores"}, {{"Pen", 1, 100, 0}});
    // Takes 80 of the bill's 100, so the list can be seen to show the amount of the note and not
    // that of the bill.
    lists.settled(vouchers::VoucherKindId::CreditNote, 3, "Ravi Stores", {{11, 80}});
    ReportWindow* w = listFromMenu("CRNLIST", "FRMRECLIST_DCNT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF CREDIT NOTE");
    EXPECT_EQ(w->grid()->text(0, 2), "CREDIT NOTE NO");
    // A note of a single line gets no subtotal amount: the line is followed by an empty cell, then
    // the grand total and END.
    EXPECT_EQ(column(w, 5), QStringList({"80.00", "", "80.00", ""}));
    // Only the dialog changes its kind here, OK is not pressed. Unlike the account voucher list,
    // this window keeps the kind it was opened with when it refills.
    ASSERT_EQ(runCommand("DRNLIST"), CommandResult::Opened);  // the debit notes' command
    w->refill();
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF CREDIT NOTE");
    enterOnRow(w, 1);
    EXPECT_EQ(shownWindow("FRMNKOT_CR"), nullptr);
}

namespace {

// Order `number` of `kind` to `party` on kListDay, a line of one of each item at its amount,
// typed into the rate and the amount cells.
void storeOrderOf(const entry::OrderKind& kind, qint64 number, const char* party,
                  std::vector<std::pair<const char*, double>> items)
{
    std::vector<OrderItem> lines;
    for (const auto& [item, amount] : items)
        lines.push_back({item, 1, amount, amount});
    storeOrder(kind, {number, kListDay, QString::fromLatin1(party)}, lines);
}

}  // namespace

TEST(OrderListWindow, OrdersWithTotalsPartyRebuildAndEnterOpensTheOrder)
{
    Lists lists;
    // Lets questions asked by the windows be answered with no, so that closing or opening an order
    // does not wait for an answer.
    lists.messages->setDefaultAnswer(false);
    // Order 6 is stored after 40000 but listed before it, so the rows follow the number. It is
    // cancelled through the store before the list opens, since the list reads the state at its
    // load.
    storeOrderOf(entry::kOrderKind, 5, "CITY TRADERS", {{"SOAP", 1000}, {"RICE", 500}});
    storeOrderOf(entry::kOrderKind, 40000, "Ravi Stores", {{"SOAP", 20}});
    storeOrderOf(entry::kOrderKind, 6, "Ravi Stores", {{"SOAP", 20}});
    ASSERT_TRUE(entry::OrderStore(entry::kOrderKind, test::workingBooks()).cancel(6).done);
    ReportWindow* w = listFromMenu("OD_L", "FRMODLIST");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "REPORT");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF ORDER");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01/04/2024 TO 31/03/2025");
    EXPECT_EQ(w->grid()->text(0, 6), "MRP");
    EXPECT_EQ(column(w, 2).mid(0, 6), QStringList({"   5", "", "", "CANCEL  6", "", "   40000"}));
    EXPECT_EQ(w->grid()->text(3, 10), "TOTAL");
    // Order 5 has lines of 1000 and 500 and so a TOTAL of 1500. The grand total adds order 40000's
    // 20 to make 1520; the 20 of cancelled order 6 is left out.
    EXPECT_EQ(w->grid()->text(3, 11), "1500");
    EXPECT_EQ(w->grid()->cellColour(3, 1), QColor(239, 228, 170));
    EXPECT_EQ(w->grid()->text(10, 4), "GRAND TOTAL");
    EXPECT_EQ(w->grid()->text(10, 11), "1520");
    EXPECT_EQ(w->grid()->cellColour(10, 11), QColor(239, 228, 170));
    EXPECT_NE(w->grid()->cellColour(10, 10), QColor(239, 228, 170));

    // Both refusals come before the row that opens an order. Row 4 is the first line of its order,
    // so it is the cancellation and not the position that stops it.
    enterOnRow(w, 4);
    EXPECT_EQ(shownWindow("FRMNKOT"), nullptr) << "a cancelled order opens nothing";
    enterOnRow(w, 2);
    EXPECT_EQ(shownWindow("FRMNKOT"), nullptr) << "a further line opens nothing";
    enterOnRow(w, 6);
    auto* order = qobject_cast<OrderWindow*>(shownWindow("FRMNKOT"));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->controls().number.text(), "40000");
    // The order comes back as its number box is left, normally on Enter.
    QTest::keyClick(&order->controls().number, Qt::Key_Return);
    EXPECT_EQ(order->order().number, 40000);
    order->close();

    // Another list's command changes nothing; the party box lists one party.
    ASSERT_EQ(runCommand("WRLIST"), CommandResult::Opened);
    // Coming back to the order list after the claim command must not turn it into claims, in
    // contrast to the account voucher list, which follows the latest command.
    w->activateWindow();
    waitActive(w);
    QLineEdit* box = w->controls().nameBox;
    ASSERT_NE(box, nullptr);
    box->setFocus();
    type("city");
    press(Qt::Key_Return);
    EXPECT_EQ(box->text(), "CITY TRADERS");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF ORDER");
    EXPECT_EQ(column(w, 2).mid(0, 2), QStringList({"  5", ""})) << "one blank after the mark";
    EXPECT_EQ(w->grid()->text(0, 6), "TOOTH NO") << "the rebuild's own headings";
    EXPECT_EQ(w->grid()->text(0, 7), "SHADE");
    EXPECT_EQ(w->grid()->text(6, 11), "1500") << "the GRAND TOTAL of one party";
    const QStringList first = column(w, 1);
    // The first END being the last entry also rules out a second END left over from the longer
    // list.
    EXPECT_EQ(first.indexOf("END"), first.size() - 1) << "nothing is left below END";
    enterOnRow(w, 1);
    order = qobject_cast<OrderWindow*>(shownWindow("FRMNKOT"));
    ASSERT_NE(order, nullptr);
    QTest::keyClick(&order->controls().number, Qt::Key_Return);
    EXPECT_EQ(order->order().number, 5);
}

TEST(OrderListWindow, TheClaimListKeepsItsColumnsAndEnterOpensTheClaim)
{
    Lists lists;
    lists.messages->setDefaultAnswer(false);
    // Set before the menu command for the claim list is run.
    test::settings().D_wr_en = 1;
    storeOrderOf(entry::kClaimKind, 12, "CITY TRADERS", {{"CROWN", 100}});
    storeOrderOf(entry::kClaimKind, 13, "Ravi Stores", {{"CROWN", 250.5}});
    ReportWindow* w = listFromMenu("WRLIST", "FRMWRLIST");
    // Claim 12 has its TOTAL in row 2 and claim 13 in row 5, followed by the grand total in row 7:
    // 100 plus 250.5 makes 350.5.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "WARRANTY CLAIM DETAILS");
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF WARRANTY/CLAIM");
    EXPECT_EQ(w->grid()->text(0, 9), "LAB ");
    EXPECT_EQ(w->grid()->text(0, 12), "DATE");
    const int loaded[] = {1000, 2000, 2000};  // LAB, WARRANTY NO and VERIFICATION NO
    for (int c = 9; c <= 11; ++c)
        EXPECT_EQ(w->grid()->columnWidth(c), ui::px(loaded[c - 9])) << c;
    // Read before the rebuild, so that it can be compared afterwards. The rebuild sets the widths
    // of the order list's columns, which end at 11.
    const int beyond = w->grid()->columnWidth(12);
    EXPECT_EQ(w->grid()->text(2, 10), "TOTAL");
    EXPECT_EQ(w->grid()->text(5, 11), "250.5");
    EXPECT_EQ(w->grid()->text(7, 11), "350.5");
    QLineEdit* box = w->controls().nameBox;
    box->setFocus();
    type("ravi");
    press(Qt::Key_Return);
    // The rebuild writes the claims with the order list's columns: the claim's bill date, rate
    // and amount under the order list's headings, nothing under the claim columns beyond.
    struct Cell {
        int row, col;
        const char* text;
    };
    const Cell rebuilt[] = {
        {0, 6, "TOOTH NO"},   {0, 7, "SHADE"},   {0, 8, "BILL NO"}, {0, 9, "DATE"},
        {0, 10, "UNIT RATE"}, {0, 11, "AMOUNT"}, {0, 12, ""},       {1, 2, "  13"},
        {1, 8, "0"},          {1, 9, " "},       {1, 10, "250.50"}, {1, 11, "250.50"},
        {1, 12, ""},          {3, 10, "TOTAL"},  {3, 11, "250.5"},  {5, 4, "GRAND TOTAL"},
        {5, 11, "250.5"},
    };
    for (const Cell& c : rebuilt)
        EXPECT_EQ(w->grid()->text(c.row, c.col), c.text) << c.row << "," << c.col;
    for (int c = 9; c <= 11; ++c)
        EXPECT_EQ(w->grid()->columnWidth(c), ui::px(1500)) << "the order list's width, " << c;
    EXPECT_EQ(w->grid()->columnWidth(12), beyond) << "a column beyond keeps its width";
    enterOnRow(w, 1);
    auto* claim = qobject_cast<OrderWindow*>(shownWindow("FRMNKOT_WR"));
    ASSERT_NE(claim, nullptr);
    QTest::keyClick(&claim->controls().number, Qt::Key_Return);
    EXPECT_EQ(claim->order().number, 13);
}

// The transaction, order and claim lists have rows 1 to 4999, each numbered whether a row of
// the list stands in it or not, after the load and after the party box's rebuild alike; Enter
// on an empty row opens nothing.
TEST(ListGrids, RowsOneTo4999AreNumberedAfterALoadAndAPartyRebuild)
{
    // No documents are stored, so each list is little more than its END row and almost the whole
    // grid has to be numbered although it is empty.
    Lists lists;
    lists.messages->setDefaultAnswer(false);
    test::settings().D_wr_en = 1;
    struct Case {
        const char* menuItem;
        const char* window;
    };
    const Case cases[] = {{"SL3", "FRMSLLIST"}, {"OD_L", "FRMODLIST"}, {"WRLIST", "FRMWRLIST"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        ReportWindow* w = listFromMenu(c.menuItem, c.window);
        ASSERT_NE(w, nullptr);
        // Both roads run on the same window and in this order: the first pass checks the grid as
        // loaded, the second picks a party and checks it again.
        for (const char* road : {"load", "party rebuild"}) {
            SCOPED_TRACE(road);
            if (QLatin1String(road) == QLatin1String("party rebuild")) {
                w->controls().nameBox->setFocus();
                type("ravi");
                press(Qt::Key_Return);
                ASSERT_EQ(w->controls().nameBox->text(), "Ravi Stores");
            }
            const ReportGrid* g = w->grid();
            // Row 0 for the headings plus rows 1 to 4999.
            ASSERT_EQ(g->rows(), 5000);
            EXPECT_EQ(g->text(0, 0), "SL");
            EXPECT_EQ(g->text(1, 0), "1");
            EXPECT_EQ(g->text(4999, 0), "4999");
            // The first row below END. Its number must equal its own index, which shows that the
            // numbering goes on past the end of the list.
            const int below = filledRows(w);
            EXPECT_EQ(g->text(below - 1, 1), "END");
            EXPECT_EQ(g->text(below, 0), QString::number(below));
            for (int col = 1; col < g->cols(); ++col)
                EXPECT_EQ(g->text(4999, col), "") << col;
        }
        // Far below END, so there is no document behind the row. The entry windows of all three
        // lists are checked in every case.
        enterOnRow(w, 4000);
        EXPECT_EQ(shownWindow("FRMNKOT"), nullptr);
        EXPECT_EQ(shownWindow("FRMNKOT_WR"), nullptr);
        EXPECT_EQ(shownWindow("FRMNKOTO"), nullptr);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {

// The cells an export sets bold, by the labels the list's grid shows.
std::map<QString, int> totalCells(ReportWindow* w)
{
    std::map<QString, int> bold;
    for (int r = 1; r < w->grid()->rows(); ++r) {
        // The export puts the heading row into sheet row 6, so grid row 1 becomes row 7, and a
        // TOTAL in grid row 2 gives J8 and K8. Columns keep their number: 4 is D, 10 is J and 11
        // is K.
        const QString row = QString::number(r + 6);
        // The column count is tested first, so the narrower transaction list is not asked for a
        // column it does not have. Only the order and claim lists have the TOTAL label in column
        // 10; in the narrow list a grand total marks D alone.
        if (w->grid()->cols() > 11 && w->grid()->text(r, 10) == "TOTAL")
            bold["J" + row] = bold["K" + row] = 10;
        else if (w->grid()->text(r, 4) == "GRAND TOTAL") {
            bold["D" + row] = 12;
            if (w->grid()->cols() > 11)
                bold["K" + row] = 12;
        }
    }
    return bold;
}

}  // namespace

TEST(ListExports, TheListsOwnKindTitlesItAndOnlyTotalRowsAreBold)
{
    Lists lists;
    lists.messages->setDefaultAnswer(false);
    test::OpenedExports exports;
    lists.document(entry::kSaleKind, 1, "CITY TRADERS", {"Pen"});
    lists.document(entry::kSaleKind, 2, "Ravi Stores", {"Book"});
    // Opened without the option dialog, so the period runs from the start of the year to today.
    // The export headings below therefore end in today's date.
    openTransactionList(dialogs::ReportCaller::SaleList);
    ReportWindow* sales = test::report("FRMSLLIST");
    ASSERT_NE(sales, nullptr);
    QTest::mouseClick(sales->button("Command1"), Qt::LeftButton);
    exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(3, 3).text,
              "BILL WISE ITEM WISE SALE DETAILS FROM  01/04/2024 TO " + kToday);
    EXPECT_EQ(sheet.cell(6, 6).text, "TAX % ");
    EXPECT_FALSE(totalCells(sales).empty()) << "the list ends in its grand total";
    // Comparing the complete maps catches both a total that was not set bold and an ordinary cell
    // that was.
    EXPECT_EQ(test::boldCells(exports.paths.last()), totalCells(sales));

    // Whatever the hub holds at the click, the list is titled by what it was filled for.
    hubOn(registers::ReportType::StockIn);
    QTest::mouseClick(sales->button("Command1"), Qt::LeftButton);
    EXPECT_EQ(exports.last().cell(3, 3).text,
              "BILL WISE ITEM WISE SALE DETAILS FROM  01/04/2024 TO " + kToday);
    closeHub();
    sales->close();
    // The purchase list uses the same window name, so the sale list has to be gone before the
    // lookup below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Purchase > LIST with the hub closed, which reads as SALE.
    lists.document(entry::kPurchaseKind, 3, "CITY TRADERS", {"Pen"});
    openTransactionList(dialogs::ReportCaller::PurchaseList);
    ReportWindow* purchases = test::report("FRMSLLIST");
    ASSERT_NE(purchases, nullptr);
    ASSERT_EQ(purchases->label("LBLHD1")->text(), "LIST OF PURCHASE VOUCHER");
    QTest::mouseClick(purchases->button("Command1"), Qt::LeftButton);
    EXPECT_EQ(exports.last().cell(3, 3).text,
              "BILL WISE ITEM WISE PURCHASE DETAILS FROM  01/04/2024 TO " + kToday);
    purchases->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A stock journal's list has no title of its own: no heading.
    openTransactionList(registers::listKindOf(entry::DocKindId::StockIn).caller);
    ReportWindow* stockIn = test::report("FRMSLLIST");
    ASSERT_NE(stockIn, nullptr);
    QTest::mouseClick(stockIn->button("Command1"), Qt::LeftButton);
    sheet = exports.last();
    EXPECT_EQ(sheet.cell(2, 3).text, "");
    EXPECT_EQ(sheet.cell(3, 3).text, "");
    EXPECT_EQ(sheet.cell(6, 1).text, " DATE");

    storeOrderOf(entry::kOrderKind, 5, "CITY TRADERS", {{"SOAP", 1000}});
    storeOrderOf(entry::kOrderKind, 6, "Ravi Stores", {{"SOAP", 20}});
    // Comes through the menu and the option dialog, which is why this heading ends on 31/03/2025
    // and not on today.
    ReportWindow* orders = listFromMenu("OD_L", "FRMODLIST");
    ASSERT_NE(orders, nullptr);
    QTest::mouseClick(orders->button("Command1"), Qt::LeftButton);
    sheet = exports.last();
    EXPECT_EQ(sheet.cell(3, 3).text, "ORDER DETAILS FROM 01/04/2024 TO 31/03/2025");
    const std::map<QString, int> bold = totalCells(orders);
    // Each order's TOTAL marks two cells and the grand total another two, so fewer than four would
    // mean that one of the kinds was not found.
    EXPECT_GE(bold.size(), 4u) << "order totals and the grand total";
    EXPECT_EQ(test::boldCells(exports.paths.last()), bold);
}

TEST(ItemProfitWindow, TheMenuReachesItThroughTheOptionsAndItsBoxesSearchAndPrice)
{
    Lists lists;
    for (const char* name : {"RICE", "SOAP", "SOAP POWDER"})
        addProfitProduct(QString::fromLatin1(name));
    ReportWindow* w = listFromMenu("ITM_PFL", "FRMIT_PROF");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "ITEM WISE PROFIT REPORT");
    EXPECT_EQ(w->label("LBLHD1")->text(), "ITEM WISE PROFIT STATUS");
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01-Apr-2024 TO 31-Mar-2025");
    // Gives the row numbers used below: RICE 1, SOAP 2, SOAP POWDER 3, a blank, TOTAL 5 and END 6.
    EXPECT_EQ(column(w, 1), QStringList({"RICE", "SOAP", "SOAP POWDER", "", "TOTAL", "END"}));
    EXPECT_EQ(w->grid()->text(1, 5), "1,050.00");

    QLineEdit* search = w->controls().nameBox;
    ASSERT_NE(search, nullptr);
    search->setFocus();
    // Each key moves the grid to the first name that contains the text so far, without regard to
    // case. RICE has no s, so SOAP in row 2 is first; adding \"oAp p\" leaves only SOAP POWDER in
    // row 3.
    type("s");
    EXPECT_EQ(w->grid()->row(), 2);
    EXPECT_EQ(w->grid()->cellColour(2, 1), QColor(255, 100, 100));
    type("oAp p");
    EXPECT_EQ(w->grid()->row(), 3) << "SOAP POWDER holds \"soap p\"";
    type("x");
    EXPECT_EQ(search->text(), "soAp p") << "a refused character keeps the text";
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(search->text(), "");
    type("AP");
    EXPECT_EQ(w->grid()->row(), 2);

    QLineEdit* percent = w->box("TXT_PROF");
    ASSERT_NE(percent, nullptr);
    percent->setFocus();
    type("ten");
    press(Qt::Key_Return);
    EXPECT_EQ(w->grid()->text(1, 10), "") << "letters change nothing";
    percent->clear();
    type("10");
    press(Qt::Key_Return);
    // 1,050.00 plus 10 % is 1,155.00, and the product's 5 % tax on that gives 1,212.75.
    EXPECT_EQ(w->grid()->text(1, 10), "1,212.75");
    EXPECT_EQ(w->grid()->text(5, 10), "") << "TOTAL never gets a price";

    enterOnRow(w, 5);
    ReportWindow* ledger = ReportWindow::find("FRMSTLED");
    ASSERT_NE(ledger, nullptr) << "the TOTAL row opens the ledger of what its ITEM DETAILS holds";
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ITEM : TOTAL "));
    ledger->close();
    // The second ledger has the same window name, so the first one is removed completely before
    // Enter is tried on another row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    enterOnRow(w, 2);
    ledger = ReportWindow::find("FRMSTLED");
    ASSERT_NE(ledger, nullptr);
    EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(" ITEM : SOAP "));
    EXPECT_EQ(ledger->grid()->text(0, 5), "QTY. IN ( PCS ) ") << "in the row's unit";

    // PRINT puts the grid into a workbook under the stock statement's title.
    test::OpenedExports exports;
    w->button("Command1")->click();
    const exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(3, 3).text, "STOCK STATEMENT FROM  01/04/2024 TO 31/03/2025");
    EXPECT_EQ(sheet.cell(6, 1).text, " ITEM DETAILS");
    // TOTAL stands in grid row 5 and the export adds 6, so it lands in sheet row 11. The END row
    // would be row 12, and the last row check shows that it is left out.
    EXPECT_EQ(sheet.cell(11, 1).text, " TOTAL");
    EXPECT_EQ(sheet.rows.rbegin()->first, 11) << "nothing from the END row on";
}

// The product search is kept when the window closes: the box shows it again as soon as it gets
// the focus, coloured, and the next key extends it. A key that no row's name then holds is
// dropped and leaves the grid on the last row walked, its 999th.
TEST(ItemProfitWindow, TheProductBoxShowsTheKeptSearchOnFocusAndARefusedKeyEndsOnTheLastRow)
{
    Lists lists;
    for (const char* name : {"RICE", "SOAP"})
        addProfitProduct(QString::fromLatin1(name));
    // The two windows open by different roads, one through the menu and the dates, the other
    // directly by name, so each entry brings its own way to open it. Each is opened twice, as the
    // kept search can only be seen the second time.
    const struct {
        const char* name;
        std::function<ReportWindow*()> open;
    } windows[] = {
        {"FRMIT_PROF", [] { return listFromMenu("ITM_PFL", "FRMIT_PROF"); }},
        {"FRMIT_SALE",
         [] {
             EXPECT_TRUE(WindowOpeners::open(QStringLiteral("FRMIT_SALE")));
             ReportWindow* w = test::report("FRMIT_SALE");
             if (w)
                 waitActive(w);
             return w;
         }},
    };
    for (const auto& c : windows) {
        SCOPED_TRACE(c.name);
        ReportWindow* w = c.open();
        ASSERT_NE(w, nullptr);
        QLineEdit* search = w->controls().nameBox;
        ASSERT_NE(search, nullptr);
        QTest::mouseClick(search, Qt::LeftButton);
        // The search outlives its window and so also the test that typed it. Backspace on an empty
        // box does no harm, so ten presses are enough for the short texts used here.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(search, Qt::Key_Backspace);  // whatever an earlier search left
        type("rice");
        // Return hands the focus to the grid on the matched row, and from there Esc closes the
        // window.
        press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w->grid());
        ASSERT_EQ(w->grid()->row(), 1);
        QTest::keyClick(w->grid(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(ReportWindow::find(QString::fromLatin1(c.name)), nullptr) << "Esc closed it";

        w = c.open();
        ASSERT_NE(w, nullptr);
        search = w->controls().nameBox;
        // A real mouse click gives the box the focus, and it is the focus that brings back the
        // kept text.
        QTest::mouseClick(search, Qt::LeftButton);
        EXPECT_EQ(search->text(), "rice");
        EXPECT_EQ(ui::FocusPaint::colour(search), QColor(255, 100, 100));
        type("x");
        EXPECT_EQ(search->text(), "rice");
        EXPECT_EQ(w->grid()->row(), 999);
        EXPECT_EQ(w->grid()->col(), 1);
        // Removes the four letters of \"rice\". The next search starts again from the top although
        // the cursor stands on row 999, so \"s\" finds SOAP in row 2.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(search, Qt::Key_Backspace);
        type("s");
        EXPECT_EQ(w->grid()->row(), 2) << "SOAP";
        // Leaves the kept search empty for whichever test or window comes next.
        QTest::keyClick(search, Qt::Key_Backspace);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ItemProfitWindow, TheSecondProfitWindowIsTheSameReportUnderItsOwnName)
{
    Lists lists;
    addProfitProduct(QStringLiteral("RICE"));
    ReportWindow* first = listFromMenu("ITM_PFL", "FRMIT_PROF");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(WindowOpeners::open(QStringLiteral("FRMIT_SALE")));
    ReportWindow* second = test::report("FRMIT_SALE");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "both stay open, each its own window";
    EXPECT_EQ(second->windowTitle(), "ITEM WISE PROFIT REPORT");
    // Compared with the first window and not with fixed texts: both read the same books, so names
    // and prices have to agree whatever the product is worth.
    EXPECT_EQ(column(second, 1), column(first, 1));
    EXPECT_EQ(second->grid()->text(1, 5), first->grid()->text(1, 5));

    test::OpenedExports exports;
    second->button("Command1")->click();
    EXPECT_EQ(exports.last().cell(6, 1).text, " ITEM DETAILS");
}
