// A year picked in the year window moves every open entry window to it: its lists, its number
// box (the new year's next number) and its date box (a date of the new year). Windows opened in
// the old year then read the picked year's documents and save into its tables, and the old
// year's rows stay as they were. Work not saved, a new document typed or a stored one changed,
// is asked about before the year changes, by a question naming the window: Yes gives it up for
// the new year's next document, No keeps the year and the work. A restore moves them all to the
// year the restored file opens in, asking the same first.
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/base/program_values.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_kind.h"
#include "engine/entry/order_store.h"
#include "engine/shell/backup.h"
#include "engine/vouchers/voucher_store.h"
#include "engine/years/working_year.h"
#include "engine/years/year_creation.h"
#include "support/test_settings.h"
#include "support/code_masters.h"
#include "support/combo_pick.h"
#include "support/fee_bills.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/store_rows.h"
#include "support/stored_orders.h"
#include "support/table_bills.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/editions/restaurant/kot_window.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/order_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/kit/windows.h"
#include "ui/kit/year_follower.h"
#include "ui/shell/backup_window.h"
#include "ui/vouchers/voucher_window.h"
#include "ui/years/select_year_window.h"
#include "ui/years/year_list_box.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace lekha::test {
namespace {

const QString kNewYearLabel = QStringLiteral("01/04/2025 - 31/03/2026");
const QDate kNewYearStart(2025, 4, 1);
const QDate kNewYearEnd(2026, 3, 31);

// The picked year's day nearest today, as a window moved to it shows it: today while the year
// holds it, its last day once it has gone by; in the form of the window's date box.
QString pickedYearsDay(const char* form = "dd/MM/yyyy")
{
    const QDate today = QDate::currentDate();
    const QDate day = today > kNewYearEnd     ? kNewYearEnd
                      : today < kNewYearStart ? kNewYearStart
                                              : today;
    return day.toString(QString::fromLatin1(form));
}
// The restaurant's date boxes.
const char* const kTicketDay = "dd-MM-yyyy";

// What a window holds when the year is picked: a new document typed, or a stored one recalled,
// left as stored or changed; and the answer to the question, where one is asked.
enum class Held { NewTyped, StoredUnchanged, StoredChanged };
struct HeldCase {
    const char* what;
    Held held;
    bool yes;
};
const HeldCase kHeldCases[] = {
    {"a new document typed, left", Held::NewTyped, true},
    {"a new document typed, kept", Held::NewTyped, false},
    {"a stored document unchanged", Held::StoredUnchanged, true},
    {"a stored document changed, left", Held::StoredChanged, true},
    {"a stored document changed, kept", Held::StoredChanged, false},
};

// The question a window asks over its work not saved, naming it by its caption.
QString dropQuestion(const QWidget* window)
{
    return QStringLiteral("THE ENTRY IN %1 IS NOT SAVED. DROP IT?").arg(window->windowTitle());
}

struct Window {
    const EntryWindow& window;
    const entry::DocKind& kind;
    const char* oldParty;  // an account of the old year
    const char* newParty;  // an account of the picked year alone
    bool savesByF2;
};

const Window kWindows[] = {
    {kEntryWindows[0], entry::kSaleKind, "RAVI STORES", "KUMAR AGENCIES", true},
    {kEntryWindows[1], entry::kPurchaseKind, "AAA SUPPLIERS", "BHARAT TRADERS", false},
    {kEntryWindows[2], entry::kSalesReturnKind, "RAVI STORES", "KUMAR AGENCIES", false},
    {kEntryWindows[3], entry::kPurchaseReturnKind, "AAA SUPPLIERS", "BHARAT TRADERS", false},
    {kEntryWindows[4], entry::kStockInKind, "AAA SUPPLIERS", "BHARAT TRADERS", false},
    {kEntryWindows[5], entry::kStockOutKind, "AAA SUPPLIERS", "BHARAT TRADERS", false},
};

class PickedYearWindows : public EntryWindowTest {
protected:
    PickedYearWindows()
    {
        startAsNewShop();
        // Two of each kind in the old year, so that its next number (3) is not the picked
        // year's; the purchases first, for the stock the others take out.
        for (const Window& w : kWindows)
            for (const qint64 number : {1, 2})
                storeDocument(w.kind, todays(number, QString::fromLatin1(w.oldParty),
                                             {typedLine(QStringLiteral("SOAP BAR"), 2, 50)}));
        const db::Books books = workingBooks();
        const years::CreateYearResult made = years::createYear(
            books, {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
            readValue(years::companyForNewYear(books, session())));
        EXPECT_TRUE(made.created) << made.message.toStdString();
        // The picked year's own masters: its parties and the product, with stock of its own.
        session().YEAR_CODE = 5;
        test::addAccount(file, QStringLiteral("KUMAR AGENCIES"), 0, 0);
        test::addAccount(file, QStringLiteral("BHARAT TRADERS"), 0, 0,
                         QStringLiteral("Sundry Creditors"), QStringLiteral("C"));
        MadeProduct soap = madeProduct(QStringLiteral("2"), QStringLiteral("SOAP BAR"));
        soap.price = 50;
        soap.opening = 100;
        addProduct(soap, workingBooks());
        masterOpeningsInBatchRows();
        session().YEAR_CODE = 4;
    }

    // The year of `label` taken with Enter in its list, as the user picks it, each window's
    // question answered `yes`; once taken, Enter in the year box closes the window.
    void pickYear(const QString& label, bool yes = true)
    {
        const qint16 before = session().YEAR_CODE;
        QPointer<ui::SelectYearWindow> years = ui::Windows::show<ui::SelectYearWindow>();
        activate(years);
        auto* list = &years->controls().years;
        auto* box = &years->controls().yearBox;
        box->setFocus();
        key(Qt::Key_Down);
        ASSERT_TRUE(list->hasFocus());
        for (int i = 0; i < list->count() && list->highlighted() != label; ++i)
            key(Qt::Key_Down);
        ASSERT_EQ(list->highlighted(), label);
        messages->clear();
        messages->setDefaultAnswer(yes);
        enter();
        if (session().YEAR_CODE != before)
            enter();  // the year box: the window closes
        else
            years->close();
        QCoreApplication::processEvents();
    }

    // Up from the date box into the number box, `number` typed, Enter: the stored one loaded.
    void recall(QWidget* window, qint64 number)
    {
        activate(window);
        find<ui::DateBox>("txtdt")->setFocus();
        key(Qt::Key_Up);
        retype(QString::number(number));
        messages->clear();
        messages->setDefaultAnswer(true);
        enter();
    }

    // SAVE INVOICE answered Yes from where the window saves, every later question No.
    void save(bool byF2)
    {
        if (byF2)
            onCell("MF10", 1, 1);
        else
            box("TXTPAYMENT")->setFocus();
        messages->clear();
        messages->setDefaultAnswer(false);
        messages->answer(true);
        if (byF2)
            key(Qt::Key_F2);
        else
            enter();
    }

    // A new document typed in `window`: SOAP BAR on row 1 by its code, 3 of it, and `party`
    // typed into the name box and taken from its list.
    void typeDocument(QWidget* window, const QString& party)
    {
        activate(window);
        onItems(1, 1);
        scan(window, QStringLiteral("2"));
        onItems(1, 4);
        keys(QStringLiteral("3"));
        enter();
        box("TXTNAME")->setFocus();
        keys(party);
        enter();
    }

    QWidget* openWindow(const Window& w)
    {
        masterOpeningsInBatchRows();
        QWidget* window = w.window.open();
        activate(window);
        return window;
    }

    static db::Books yearBooks(qint16 code)
    {
        return code == 4 ? workingBooks().inYear(4, session().FDATE1, session().FDATE2)
                         : workingBooks().inYear(5, kNewYearStart, kNewYearEnd);
    }
    // The stored document `number` of the year `code`; none: not found.
    static std::optional<entry::Document> stored(const entry::DocKind& kind, qint16 code,
                                                 qint64 number)
    {
        const std::optional<entry::Document> r =
            test::found(entry::DocumentStore(kind, yearBooks(code)).load(number));
        if (!r)
            return std::nullopt;
        return *r;
    }
};

TEST_F(PickedYearWindows, BothOpenWindowsReadAndSaveThePickedYearsDocuments)
{
    std::vector<QWidget*> open;
    for (const Window& w : kWindows) {
        open.push_back(openWindow(w));
        ASSERT_EQ(box("txtkot")->text(), "3") << w.window.window << ": the old year's next number";
    }
    const qint16 oldYear = session().YEAR_CODE;

    pickYear(kNewYearLabel);
    ASSERT_EQ(session().YEAR_CODE, 5);

    // Every window moved: a document typed in it goes into the picked year under that year's
    // first number, dated in that year, and the old year gets no third one.
    for (size_t i = 0; i < std::size(kWindows); ++i) {
        const Window& w = kWindows[i];
        SCOPED_TRACE(w.window.window);
        activate(open[i]);
        EXPECT_EQ(box("txtkot")->text(), "1") << "the picked year's next number";
        EXPECT_EQ(find<ui::DateBox>("txtdt")->dateText(), pickedYearsDay());
        typeDocument(open[i], QString::fromLatin1(w.newParty));
        ASSERT_EQ(box("TXTNAME")->text(), w.newParty) << "the party list is the picked year's";
        save(w.savesByF2);
        const auto saved = stored(w.kind, 5, 1);
        ASSERT_TRUE(saved) << "saved into the picked year as its first";
        EXPECT_EQ(saved->party.name, w.newParty);
        EXPECT_EQ(saved->header.date.toString(QStringLiteral("dd/MM/yyyy")), pickedYearsDay());
        EXPECT_FALSE(stored(w.kind, oldYear, 3)) << "nothing goes into the old year";
        EXPECT_EQ(box("txtkot")->text(), "2");
    }

    // The picked year's document read back and saved again there; the old year's as they were.
    for (size_t i = 0; i < std::size(kWindows); ++i) {
        const Window& w = kWindows[i];
        SCOPED_TRACE(w.window.window);
        recall(open[i], 1);
        EXPECT_EQ(box("TXTNAME")->text(), w.newParty) << "the picked year's document is read";
        box("TXtad2")->setFocus();
        retype(QStringLiteral("NEW STREET"));
        save(w.savesByF2);
        const auto resaved = stored(w.kind, 5, 1);
        ASSERT_TRUE(resaved);
        EXPECT_EQ(resaved->party.address[1], "NEW STREET") << "saved into the picked year";
        EXPECT_EQ(resaved->party.name, w.newParty);
        const auto old = stored(w.kind, oldYear, 1);
        ASSERT_TRUE(old);
        EXPECT_NE(old->party.address[1], "NEW STREET") << "the old year's tables are not written";
        EXPECT_EQ(old->party.name, w.oldParty);
        EXPECT_EQ(box("txtkot")->text(), QStringLiteral("2"))
            << "the next bill is numbered on from the picked year's bill 1";
    }
}

// What a window holds when the year is picked: a stored one gives way to a new one of the new
// year, and work not saved (a new document typed, a stored one changed) is asked about first by
// the window's own question: Yes gives it up for the new year's next document, No keeps the old
// year and the work.
TEST_F(PickedYearWindows, WorkOnScreenIsKeptOrAskedAboutWhenTheYearIsPicked)
{
    for (const Window& w : {kWindows[0], kWindows[1]}) {
        for (const HeldCase& c : kHeldCases) {
            SCOPED_TRACE(std::string(w.window.window) + ": " + c.what);
            ASSERT_EQ(session().YEAR_CODE, 4);
            QWidget* window = openWindow(w);
            if (c.held == Held::NewTyped) {
                typeDocument(window, QString::fromLatin1(w.oldParty));
                ASSERT_EQ(box("TXTNAME")->text(), w.oldParty);
            } else {
                recall(window, 1);
                ASSERT_EQ(box("TXTNAME")->text(), w.oldParty);
                if (c.held == Held::StoredChanged) {
                    box("TXtad2")->setFocus();
                    retype(QStringLiteral("NEW STREET"));
                }
            }
            const QStringList before = documentRows(file, w.kind, 1);

            pickYear(kNewYearLabel, c.yes);
            activate(window);
            const bool asked = c.held != Held::StoredUnchanged;
            EXPECT_EQ(shown(), asked ? QStringList{dropQuestion(window)} : QStringList());
            if (asked && !c.yes) {
                EXPECT_EQ(session().YEAR_CODE, 4) << "the working year stays";
                EXPECT_EQ(box("TXTNAME")->text(), w.oldParty) << "the work stays on screen";
                EXPECT_EQ(cell(1, 1), "SOAP BAR");
                if (c.held == Held::NewTyped) {
                    EXPECT_EQ(box("txtkot")->text(), "3") << "the old year's next number";
                } else {
                    EXPECT_EQ(box("txtkot")->text(), "1");
                    EXPECT_EQ(box("TXtad2")->text(), "NEW STREET");
                    save(w.savesByF2);
                    EXPECT_EQ(stored(w.kind, 4, 1)->party.address[1], "NEW STREET")
                        << "and are saved into their own year";
                }
            } else {
                EXPECT_EQ(session().YEAR_CODE, 5);
                EXPECT_EQ(box("txtkot")->text(), "1") << "the picked year's next number";
                EXPECT_EQ(find<ui::DateBox>("txtdt")->dateText(), pickedYearsDay());
                EXPECT_EQ(box("TXTNAME")->text(), "")
                    << "a new document of the new year: nothing of the old year's work stays";
                EXPECT_EQ(cell(1, 1), "");
                EXPECT_FALSE(stored(w.kind, 5, 1)) << "nothing saved in the picked year";
                EXPECT_EQ(documentRows(file, w.kind, 1), QStringList())
                    << "the picked year holds nothing under number 1";
                session().YEAR_CODE = 4;
                EXPECT_EQ(documentRows(file, w.kind, 1), before)
                    << "the old year's document stays as stored";
            }
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The next case starts in the old year again.
            ASSERT_TRUE(readValue(years::reloadWorkingContext(workingBooks(), 4)));
        }
    }
}

// The other windows that hold a number and a date of the year move as the entry windows do:
// opened in the new year and moved back to the old one, the purchase's bill edit window, the
// payment and receipt vouchers, the order and claim windows and the school fee bill each draw
// the old year's next number and show today, a day of that year.
TEST_F(PickedYearWindows, TheEditVoucherOrderAndFeeWindowsDrawThePickedYearsNumberAndDate)
{
    // One of each in the old year alone, after the new year was made from it.
    const QDate today = QDate::currentDate();
    school::Student student;
    student.ADNO = QStringLiteral("A1");
    student.NAME = QStringLiteral("RAVI");
    student.ADATE = QStringLiteral("05/03/2010");
    student.DBIRTH = QStringLiteral("01/05/2004");
    student.CLASS = QStringLiteral("BCA");
    ASSERT_TRUE(school::saveStudent(workingBooks(), student, true).saved);
    const entry::FeeSaveResult fees = saveTuitionFeeBill(student.NAME, student.ADNO);
    ASSERT_TRUE(fees.saved) << fees.message.toStdString();
    storeOrder(entry::kOrderKind, {1, today, QStringLiteral("RAVI STORES")}, {{"SOAP BAR"}});
    storeOrder(entry::kClaimKind, {1, today, QStringLiteral("RAVI STORES")}, {{"SOAP BAR"}});
    for (const auto kind : {vouchers::VoucherKindId::Payment, vouchers::VoucherKindId::Receipt}) {
        vouchers::Voucher v = makeVoucher(
            kind, 1, today, {voucherLine("D", "CASH", 100), voucherLine("C", "RAVI STORES", 100)});
        v.receipt.party = QStringLiteral("RAVI STORES");
        v.receipt.payMode = QStringLiteral("CASH");
        const vouchers::StoreResult saved = vouchers::VoucherStore(kind, workingBooks()).save(v);
        ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    }
    const QString oldLabel = session().REMARKS;
    ASSERT_TRUE(readValue(years::reloadWorkingContext(workingBooks(), 5)));
    struct Opened {
        const char* what;
        QWidget* window;
        const char* oldNext;
    };
    // The new year has no fee tables of its own: the fee bill tells it has no number there.
    const Opened opened[] = {
        {"purchase edit", ui::BillEditWindow::open(entry::kPurchaseEdit), "3"},
        {"payment", ui::VoucherWindow::open(vouchers::VoucherKindId::Payment), "2"},
        {"receipt", ui::VoucherWindow::open(vouchers::VoucherKindId::Receipt), "2"},
        {"order", ui::OrderWindow::open(entry::kOrderKind), "2"},
        {"claim", ui::OrderWindow::open(entry::kClaimKind), "2"},
        {"fee bill", ui::FeeBillWindow::open(), "2"},
    };
    for (const Opened& o : opened) {
        activate(o.window);
        ASSERT_NE(box("txtkot")->text(), o.oldNext) << o.what << ": the new year's number";
    }

    pickYear(oldLabel);
    ASSERT_EQ(session().YEAR_CODE, 4);
    for (const Opened& o : opened) {
        SCOPED_TRACE(o.what);
        activate(o.window);
        EXPECT_EQ(box("txtkot")->text(), o.oldNext) << "the picked year's next number";
        EXPECT_EQ(find<ui::DateBox>("txtdt")->dateText(),
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
}

// The restaurant's ticket and table bill windows. Their tickets and bills are one series for
// every year: ticket 1 of the old year is on table bill 1 and ticket 2 is open, so the next of
// each is the file's next, whatever the year. The picked year alone holds the product IDLI.
class PickedYearCounters : public PickedYearWindows {
protected:
    enum class Counter { Ticket, TableBill };

    PickedYearCounters()
    {
        addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
        storeTicket(1, 5, QStringLiteral("SOAP BAR"), 2);
        storeTableBill(1, 5);
        storeTicket(2, 5, QStringLiteral("SOAP BAR"), 1);
        session().YEAR_CODE = 5;
        MadeProduct idli = madeProduct(QStringLiteral("9"), QStringLiteral("IDLI"));
        idli.price = 30;
        addProduct(idli, workingBooks());
        session().YEAR_CODE = 4;
    }

    QWidget* openCounter(Counter c)
    {
        QWidget* w = nullptr;
        if (c == Counter::Ticket) {
            ui::KotWindow* kot = ui::KotWindow::open();
            kot->setPrintOutput(&printer);
            w = kot;
        } else {
            ui::TableBillWindow* bill = ui::TableBillWindow::open();
            bill->setPrintOutput(&printer);
            w = bill;
        }
        activate(w);
        return w;
    }
    void pick(const char* list, const QString& entry) { pickEntry(find<QComboBox>(list), entry); }
    // The table and the waiter of a ticket, then `item` from the item picker, 2 of it.
    void typeTicket(const QString& item)
    {
        pick("tcombo", QStringLiteral("5"));
        pick("wcombo", QStringLiteral("Mysuru"));
        pick("icombo", item);
        find<ui::Grid>("DataGrid1")->setCurrentCell(1, 3);
        keys(QStringLiteral("2\n"));
    }
    // The party typed and taken, then the item by its first letter from the item list.
    void typeTableBill(const QString& party, const QString& item)
    {
        box("TXTNAME")->setFocus();
        keys(party + QStringLiteral("\n"));
        keys(item.left(1) + QStringLiteral("\n"));
    }
    void typeWork(Counter c)
    {
        if (c == Counter::Ticket)
            typeTicket(QStringLiteral("SOAP BAR"));
        else
            typeTableBill(QStringLiteral("RAVI"), QStringLiteral("SOAP BAR"));
    }
    // The waiter or party of the work on the screen, and its first item.
    QStringList work(Counter c)
    {
        if (c == Counter::Ticket)
            return {find<QComboBox>("wcombo")->currentText(),
                    find<ui::Grid>("DataGrid1")->text(1, 2)};
        return {box("TXTNAME")->text(), cell(1, 1)};
    }
    // The open ticket 2, or table bill 1, called back by its number.
    static qint64 recalledNumber(Counter c) { return c == Counter::Ticket ? 2 : 1; }
    void recallStored(Counter c)
    {
        box("txtkot")->setFocus();
        retype(QString::number(recalledNumber(c)));
        enter();
        QCoreApplication::processEvents();
    }
    // The recalled one changed: the ticket's waiter, the bill's discount per cent.
    void change(Counter c)
    {
        if (c == Counter::Ticket) {
            pick("wcombo", QStringLiteral("Mandya"));
        } else {
            box("TXTDISP")->setFocus();
            retype(QStringLiteral("10"));
        }
    }
    QString changed(Counter c)
    {
        return c == Counter::Ticket ? find<QComboBox>("wcombo")->currentText()
                                    : box("TXTDISP")->text();
    }
    // SAVE, or Enter in the VAT box; PRINT INVOICE answered No.
    void saveCounter(Counter c)
    {
        messages->clear();
        messages->setDefaultAnswer(false);
        if (c == Counter::Ticket) {
            click("Command1");
        } else {
            box("TXTTXP")->setFocus();
            enter();
        }
    }
    static std::optional<entry::Order> storedTicket(qint64 number)
    {
        const std::optional<entry::StoredOrder> r =
            test::found(entry::OrderStore(restaurant::kKotKind, workingBooks()).load(number));
        if (!r)
            return std::nullopt;
        return r->order;
    }
    static std::optional<entry::Document> storedBill(qint64 number)
    {
        const std::optional<entry::Document> r = test::found(
            entry::DocumentStore(restaurant::kTableBillKind, workingBooks()).load(number));
        if (!r)
            return std::nullopt;
        return *r;
    }
    QStringList counterRows()
    {
        QStringList rows;
        for (const char* table : {"kot", "SALES", "DSALE"})
            rows << queryRows(file.db(), QStringLiteral("SELECT * FROM %1").arg(table));
        return rows;
    }
};

// Both windows open in the old year, the year picked: each shows the file's next number and the
// picked year's day, lists the picked year's products (and the bill its parties), and what is
// typed there is saved dated in the picked year, where the table bill's save takes no other.
TEST_F(PickedYearCounters, TheTicketAndTableBillTakeThePickedYearsListsAndDate)
{
    QWidget* kot = openCounter(Counter::Ticket);
    QWidget* bill = openCounter(Counter::TableBill);

    pickYear(kNewYearLabel);
    ASSERT_EQ(session().YEAR_CODE, 5);

    activate(kot);
    EXPECT_EQ(box("txtkot")->text(), "3") << "the next of the one series";
    EXPECT_EQ(box("txtdt")->text(), pickedYearsDay(kTicketDay));
    typeTicket(QStringLiteral("IDLI"));
    saveCounter(Counter::Ticket);
    EXPECT_EQ(shown(), QStringList{"PRINT INVOICE"});
    const auto ticket = storedTicket(3);
    ASSERT_TRUE(ticket) << "saved under the number shown";
    EXPECT_EQ(ticket->date.toString(QStringLiteral("dd/MM/yyyy")), pickedYearsDay());
    ASSERT_EQ(ticket->lines.size(), 1u);
    EXPECT_EQ(ticket->lines[0].ITEM, "IDLI") << "the picked year's product";
    EXPECT_EQ(box("txtkot")->text(), "4");

    activate(bill);
    EXPECT_EQ(box("txtkot")->text(), "2") << "the next of the one series";
    EXPECT_EQ(box("txtdt")->text(), pickedYearsDay(kTicketDay));
    typeTableBill(QStringLiteral("KUMAR"), QStringLiteral("IDLI"));
    EXPECT_EQ(box("TXTNAME")->text(), "KUMAR AGENCIES") << "the picked year's party";
    EXPECT_EQ(cell(1, 1), "IDLI") << "the picked year's product";
    saveCounter(Counter::TableBill);
    EXPECT_EQ(shown(), QStringList{"PRINT INVOICE"});
    const auto saved = storedBill(2);
    ASSERT_TRUE(saved) << "saved under the number shown";
    EXPECT_EQ(saved->header.date.toString(QStringLiteral("dd/MM/yyyy")), pickedYearsDay());
    EXPECT_EQ(saved->party.name, "KUMAR AGENCIES");
    ASSERT_FALSE(saved->lines.empty());
    EXPECT_EQ(saved->lines[0].ITEM, "IDLI");
    EXPECT_EQ(box("txtkot")->text(), "3");
}

// As in the entry windows: a recalled ticket or bill gives way to the next new one, and work not
// saved (a new one typed, a recalled one changed) is asked about first; Yes gives it up, a No
// keeps the old year and the work, a recalled one's changes saved under its own number.
TEST_F(PickedYearCounters, WorkOnScreenIsKeptOrAskedAboutAsInTheEntryWindows)
{
    for (const Counter counter : {Counter::Ticket, Counter::TableBill}) {
        for (const HeldCase& c : kHeldCases) {
            SCOPED_TRACE(std::string(counter == Counter::Ticket ? "ticket: " : "table bill: ") +
                         c.what);
            ASSERT_EQ(session().YEAR_CODE, 4);
            QWidget* window = openCounter(counter);
            const QString next = box("txtkot")->text();
            if (c.held == Held::NewTyped) {
                typeWork(counter);
                ASSERT_EQ(work(counter)[1], "SOAP BAR");
            } else {
                recallStored(counter);
                ASSERT_EQ(work(counter)[1], "SOAP BAR");
                if (c.held == Held::StoredChanged)
                    change(counter);
            }
            const QStringList typed = work(counter);
            const QStringList before = counterRows();

            pickYear(kNewYearLabel, c.yes);
            activate(window);
            const bool asked = c.held != Held::StoredUnchanged;
            EXPECT_EQ(shown(), asked ? QStringList{dropQuestion(window)} : QStringList());
            if (asked && !c.yes && c.held == Held::NewTyped) {
                EXPECT_EQ(session().YEAR_CODE, 4) << "the working year stays";
                EXPECT_EQ(box("txtkot")->text(), next);
                EXPECT_EQ(work(counter), typed) << "what was typed stays";
            } else if (asked && !c.yes) {
                EXPECT_EQ(session().YEAR_CODE, 4) << "the working year stays";
                EXPECT_EQ(box("txtkot")->text(), QString::number(recalledNumber(counter)));
                EXPECT_EQ(changed(counter), counter == Counter::Ticket ? "Mandya" : "10")
                    << "the changes stay on screen";
                saveCounter(counter);
                if (counter == Counter::Ticket)
                    EXPECT_EQ(storedTicket(2)->staff, "Mandya") << "and are saved";
                else
                    EXPECT_EQ(storedBill(1)->footer->DISP, 10) << "and are saved";
            } else {
                EXPECT_EQ(session().YEAR_CODE, 5);
                EXPECT_EQ(box("txtkot")->text(), next) << "the next new one";
                EXPECT_EQ(box("txtdt")->text(), pickedYearsDay(kTicketDay));
                EXPECT_EQ(work(counter), QStringList({QString(), QString()}))
                    << "nothing of the old year's work stays";
                EXPECT_EQ(counterRows(), before) << "nothing saved or changed meanwhile";
            }
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ASSERT_TRUE(readValue(years::reloadWorkingContext(workingBooks(), 4)));
        }
    }
}

// A restore puts another file in place of the one the open windows read. Work typed against the
// replaced file names its masters: a window holding work not saved asks first, by its own
// question, and a No restores nothing. Otherwise each window moves to the year the restored file
// opens in (its last): the sale window shows that year's next number and a day of it, nothing of
// the work held before, and a bill typed there afresh is saved into it.
TEST_F(PickedYearWindows, ARestoreAsksOverUnsavedWorkAndMovesAnOpenWindowToTheRestoredFilesYear)
{
    QTemporaryDir dir;
    const QString copy = QDir(dir.path()).filePath(QStringLiteral("Employee.db"));
    ASSERT_TRUE(shell::backupDataFile(copy).ok);
    const Window& w = kWindows[0];
    for (const HeldCase& c : kHeldCases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(session().YEAR_CODE, 4);
        QWidget* window = openWindow(w);
        if (c.held == Held::NewTyped) {
            typeDocument(window, QString::fromLatin1(w.oldParty));
        } else {
            recall(window, 1);
            if (c.held == Held::StoredChanged) {
                box("TXtad2")->setFocus();
                retype(QStringLiteral("NEW STREET"));
            }
        }
        ASSERT_EQ(box("TXTNAME")->text(), w.oldParty);
        const QString number = box("txtkot")->text();

        messages->clear();
        messages->setDefaultAnswer(c.yes);
        session().USER_TYPE = QStringLiteral("SADM");
        QPointer<ui::RestoreWindow> restore = ui::RestoreWindow::open();
        activate(restore);
        box("TXTPI")->setText(copy);
        click("Command1");
        session().USER_TYPE = QStringLiteral("ADM");
        const bool asked = c.held != Held::StoredUnchanged;
        if (asked && !c.yes) {
            EXPECT_EQ(shown(), QStringList{dropQuestion(window)}) << "nothing restored";
            EXPECT_EQ(session().YEAR_CODE, 4);
            activate(window);
            EXPECT_EQ(box("txtkot")->text(), number);
            EXPECT_EQ(box("TXTNAME")->text(), w.oldParty) << "the work stays on screen";
            EXPECT_EQ(cell(1, 1), "SOAP BAR");
        } else {
            QStringList said{"DATA RESTORED SUCCESSFULLY"};
            if (asked)
                said.prepend(dropQuestion(window));
            EXPECT_EQ(shown(), said);
            ASSERT_EQ(session().YEAR_CODE, 5) << "the restored file opens in its last year";
            activate(window);
            EXPECT_EQ(box("txtkot")->text(), "1") << "the restored year's next number";
            EXPECT_EQ(find<ui::DateBox>("txtdt")->dateText(), pickedYearsDay());
            EXPECT_EQ(box("TXTNAME")->text(), "") << "nothing of the replaced file's work stays";
            EXPECT_EQ(cell(1, 1), "");
            if (c.held == Held::NewTyped) {
                typeDocument(window, QString::fromLatin1(w.newParty));
                ASSERT_EQ(box("TXTNAME")->text(), w.newParty) << "the restored file's party";
                save(w.savesByF2);
                const auto saved = stored(w.kind, 5, 1);
                ASSERT_TRUE(saved) << "saved into the restored file's year as its first";
                EXPECT_EQ(saved->party.name, w.newParty);
                ASSERT_FALSE(saved->lines.empty());
                EXPECT_EQ(saved->lines[0].ITEM, "SOAP BAR");
            }
        }
        if (restore)
            restore->close();
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(readValue(years::reloadWorkingContext(workingBooks(), 4)));
    }
}

}  // namespace
}  // namespace lekha::test
