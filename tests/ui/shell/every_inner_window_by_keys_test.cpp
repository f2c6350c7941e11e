// The windows that no menu command shows, tried by keys the way a user reaches them: the
// buttons and keys of the window they open from, a dialog's dates and OK, Enter on a report's
// row (a ledger's posting into its document), or the window's registered name where nothing
// else shows it. Each is reached on a new shop's data file and on one with a sale, a purchase
// and a receipt saved, so a drill-down has something to open. The faults are the menu test's:
// a crash, a hang, a data file error, a QtSql warning, a box past the sink, a window that will
// not close, or rows written by merely looking.
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "engine/entry/pricing.h"
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/product.h"
#include "engine/reminders/reminder_store.h"
#include "engine/shell/rights.h"
#include "engine/shell/users.h"
#include "engine/vouchers/voucher_store.h"
#include "support/test_settings.h"
#include "support/code_masters.h"
#include "support/found.h"
#include "support/products.h"
#include "support/qt_printers.h"
#include "support/sale_books.h"
#include "support/window_keys.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/kit/grid_cursor.h"
#include "ui/kit/window_openers.h"
#include "ui/shell/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace lekha;
using namespace lekha::ui;
using test::describe;
using test::differences;
using test::FileState;
using test::fileState;
using test::shownWindows;

namespace {

class InnerWindow;

// How a user gets from the main window to a window no menu command shows.
struct Route {
    const char* name;    // names the test
    const char* target;  // the window reached: its objectName
    std::function<void(InnerWindow&)> reach;
    bool needsDocuments = false;  // a drill-down into document 1: nothing on a new shop's file
    const char* userType = "SADM";  // the manager
};

struct Case {
    Route route;
    bool withDocuments;
    bool byClerk;  // the counter clerk, where the clerk's rights let the way through
};

// The documents a shop's first morning leaves: a sale to Ravi Stores, a purchase from Gupta
// Traders, a return of each, Ravi Stores' receipt against the sale, the restaurant's kitchen
// ticket of table 5 billed as table bill 1, and a reminder due today, each saved by its own
// store.
void saveFewDocuments(test::TestDataFile& file)
{
    // The masters as the account and product masters save them; CASH comes with a new file.
    for (const auto& [name, group] :
         {std::pair{"Ravi Stores", "Sundry Debtors"}, std::pair{"Gupta Traders", "Sundry Creditors"}}) {
        masters::AccountEntry e;
        e.name = QString::fromLatin1(name);
        e.group = QString::fromLatin1(group);
        e.entryTy = QString::fromLatin1(masters::kAccountEntryType);
        const auto found = test::found(masters::findAccountGroup(test::workingBooks(), e.group));
        ASSERT_TRUE(found) << group;
        e.primaryGroup = found->O_GROUP;
        ASSERT_EQ(
            test::told(masters::saveAccount(
                test::workingBooks(), masters::accountFromEntry(masters::preparedForSave(e)), {})),
            QString())
            << name;
    }
    for (const auto& [code, name] : {std::pair{"1", "Pen"}, std::pair{"2", "Book"}}) {
        const masters::ProductResult made =
            masters::saveProduct(test::workingBooks(), test::product(code, name));
        ASSERT_EQ(made.outcome, masters::Outcome::Done) << name << ": " << made.message.toStdString();
    }
    test::addCodes(masters::CodeMaster::PaymentType, {"CASH RECEIVED"});
    const auto store = [](const entry::DocKind& kind, const QString& party, const char* item,
                          double qty, double rate) {
        entry::Document d;
        d.header.number = 1;
        d.header.date = QDate::currentDate();
        d.header.saleType = QStringLiteral("SGST");
        d.party.name = party;
        // From the blank batch that holds the opening stock typed in the master.
        d.lines = {test::saleLine(QString::fromLatin1(item), qty, rate, 5, 0, QString())};
        for (entry::Line& l : d.lines)
            entry::priceLine(l, entry::pricingRules(kind, d.header.saleType, 0));
        const entry::SaveResult r =
            entry::DocumentStore(kind, test::programContext()).save(d, QTime(10, 0));
        ASSERT_TRUE(r.saved) << entry::kindWindowName(kind) << ": " << r.message.toStdString();
    };
    store(entry::kSaleKind, QStringLiteral("Ravi Stores"), "Pen", 2, 10);
    store(entry::kPurchaseKind, QStringLiteral("Gupta Traders"), "Book", 5, 8);
    store(entry::kSalesReturnKind, QStringLiteral("Ravi Stores"), "Pen", 1, 10);
    store(entry::kPurchaseReturnKind, QStringLiteral("Gupta Traders"), "Book", 1, 8);
    vouchers::Voucher receipt;
    receipt.kind = vouchers::VoucherKindId::Receipt;
    receipt.number = 1;
    receipt.date = QDate::currentDate();
    receipt.lines = {vouchers::receiptLine(QStringLiteral("CASH RECEIVED"), 10, 1)};
    receipt.receipt.party = QStringLiteral("Ravi Stores");
    receipt.receipt.payMode = QStringLiteral("CASH");
    const vouchers::StoreResult saved = vouchers::VoucherStore(receipt.kind, test::workingBooks()).save(receipt);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();

    test::addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
    entry::Order ticket;
    ticket.number = 1;
    ticket.date = QDate::currentDate();
    ticket.table = 5;
    ticket.staff = QStringLiteral("Ramu");
    entry::OrderLine tea;
    tea.ICODE = QStringLiteral("PEN");
    tea.ITEM = QStringLiteral("Pen");
    tea.QTY = 2;
    tea.RATE = 10;
    tea.AMOUNT = 20;
    ticket.lines = {tea};
    ASSERT_TRUE(entry::OrderStore(restaurant::kKotKind, test::workingBooks())
                    .save(ticket, QString(), QTime(19, 5))
                    .saved);
    entry::Document bill;
    bill.header.number = 1;
    bill.header.date = QDate::currentDate();
    const auto merge = restaurant::mergeTableTickets(test::workingBooks(), 5);
    ASSERT_TRUE(merge.ok()) << merge.error().toStdString();
    restaurant::takeMerge(bill, 5, *merge);
    const entry::SaveResult billed =
        entry::DocumentStore(restaurant::kTableBillKind, test::programContext())
            .save(bill, QTime(20, 0), false);
    ASSERT_TRUE(billed.saved) << billed.message.toStdString();

    reminders::Reminder visit;
    visit.date = QDate::currentDate();
    visit.description = QStringLiteral("REPRESENTATIVE VISIT");
    visit.contact = QStringLiteral("Ravi Stores");
    visit.time = QStringLiteral("10:30");
    visit.mobile = QStringLiteral("9876543210");
    visit.representative = QStringLiteral("Suresh");
    const reminders::AppendResult kept = reminders::appendNewReminder(test::workingBooks(), visit);
    ASSERT_TRUE(kept.ok) << kept.message.toStdString();
}

// Windows that write on purpose when a way in passes them, with the reason. A second way in
// writes nothing.
const char* writesOnTheWay(const QList<QWidget*>& onTheWay)
{
    static const std::map<std::string, const char*> windows = {
        {"FRMTRIAL", "stamps each posting with its account's group before it totals"},
        {"FRMTRIALDET", "stamps each posting with its account's group before it totals"},
        {"FRMTRIALEN", "stamps each posting with its account's group before it totals"},
        {"FRMPL", "stamps each posting with its account's group before it totals"},
        {"FRMABL", "stamps each posting with its account's group before it totals"},
        {"FRMDB", "stamps each posting with its account's group before it lists the day"},
        {"FRMDBDET", "stamps each posting with its account's group before it lists the day"},
    };
    for (const QWidget* w : onTheWay) {
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w); sub && sub->widget())
            w = sub->widget();
        if (const auto it = windows.find(w->objectName().toStdString()); it != windows.end())
            return it->second;
    }
    return nullptr;
}

class InnerWindow : public ::testing::TestWithParam<Case>, protected test::WindowKeys {
public:
    // The steps of a route, each as a user does it.

    // A menu command, as the menu runs it.
    void menu(const char* item) { openByMenu(item); }
    // A window no button or menu shows, by its registered name.
    void open(const char* window)
    {
        m_dog.step(m_where + " opens " + window);
        EXPECT_TRUE(WindowOpeners::open(QString::fromLatin1(window))) << window;
        settle();
    }
    // A click on a button (or an option) of a shown window.
    void click(const char* window, const char* button)
    {
        QWidget* w = shown(window);
        if (!w)
            return;
        bringForward(w);
        auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << window << " has no button " << button;
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << window << "'s " << button << " is off";
        m_dog.step(m_where + " clicks " + window + "." + button);
        if (b->isCheckable()) {
            // An option takes a click on its mark, not on the blank right of its caption.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
            EXPECT_TRUE(b->isChecked()) << window << "'s " << button << " did not take the click";
        } else {
            QTest::mouseClick(b, Qt::LeftButton);
        }
        settle();
    }
    // Text typed into a box of a shown window, then Enter.
    void type(const char* window, const char* box, const QString& text)
    {
        QWidget* w = shown(window);
        if (!w)
            return;
        bringForward(w);
        auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(edit, nullptr) << window << " has no box " << box;
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();  // what the box held goes as the first key replaces it
        typeInto(text, w);
        press(Qt::Key_Return, w);
    }
    // A key in a box of a shown window.
    void boxKey(const char* window, const char* box, Qt::Key key)
    {
        QWidget* w = shown(window);
        if (!w)
            return;
        bringForward(w);
        auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(box));
        ASSERT_NE(edit, nullptr) << window << " has no box " << box;
        edit->setFocus(Qt::MouseFocusReason);
        press(key, w);
    }
    // A key in the window's grid.
    void gridKey(const char* window, Qt::Key key)
    {
        QWidget* grid = gridOf(window);
        if (!grid)
            return;
        grid->setFocus(Qt::MouseFocusReason);
        press(key, grid);
    }
    // Enter on the first row of the window's grid that holds `text` in a cell.
    void enterOnRow(const char* window, const QString& text)
    {
        QWidget* grid = gridOf(window);
        if (!grid)
            return;
        auto* cursor = dynamic_cast<GridCursor*>(grid);
        for (int r = 1; r < cursor->rows(); ++r)
            for (int c = 1; c < cursor->cols(); ++c)
                if (cursor->text(r, c).trimmed() == text) {
                    cursor->setCurrentCell(r, 1);
                    grid->setFocus(Qt::MouseFocusReason);
                    press(Qt::Key_Return, grid);
                    return;
                }
        QStringList rows;
        for (int r = 0; r < cursor->rows() && r < 12; ++r) {
            QStringList cells;
            for (int c = 1; c < cursor->cols(); ++c)
                cells << cursor->text(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        ADD_FAILURE() << window << " lists no row holding " << text.toStdString() << ": "
                      << rows.join(QStringLiteral(" / ")).toStdString();
    }

    // The shown window named `name`: one the way opened before one there since the login.
    QWidget* shown(const char* name)
    {
        QWidget* found = nullptr;
        for (QWidget* w : shownWindows(*m_main)) {
            QWidget* inner = w;
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->widget())
                inner = sub->widget();
            if (inner->objectName() == QLatin1String(name) &&
                (!found || !m_baseline.contains(w)))
                found = w;
        }
        if (!found)
            ADD_FAILURE() << m_where << ": " << name << " is not shown; shown: "
                          << shownNames().toStdString()
                          << "; messages: " << m_messages->texts().join(" | ").toStdString();
        return found;
    }

protected:
    void SetUp() override
    {
        startSession(QString::fromLatin1(GetParam().route.userType), GetParam().byClerk, [this] {
            if (GetParam().withDocuments)
                saveFewDocuments(m_file);
        });
    }
    void TearDown() override { endSession(); }

    QWidget* gridOf(const char* window)
    {
        QWidget* w = shown(window);
        if (!w)
            return nullptr;
        bringForward(w);
        for (QWidget* child : w->findChildren<QWidget*>())
            if (dynamic_cast<GridCursor*>(child) && child->isVisible())
                return child;
        ADD_FAILURE() << window << " shows no grid";
        return nullptr;
    }
    QString shownNames() const
    {
        QStringList names;
        for (QWidget* w : newWindows())
            names << describe(w);
        return names.join(QStringLiteral(", "));
    }
    // Runs the route; gives back the window it reached, or none (the test has failed then).
    QWidget* reach()
    {
        try {
            GetParam().route.reach(*this);
        } catch (const std::exception& e) {
            ADD_FAILURE() << m_where << " threw: " << e.what();
        }
        settle();
        return shown(GetParam().route.target);
    }
};

TEST_P(InnerWindow, IsReachedWithoutWritingAndTakesKeysWithoutAFault)
{
    const Route& route = GetParam().route;
    if (!m_main)
        return;  // SetUp failed and said why
    const std::string label = std::string(route.name) + " (" + route.target + ")";

    // Looking: the way there, then Esc; nothing may be written.
    m_where = label + " looking";
    const FileState before = fileState();
    QWidget* target = reach();
    const FileState reached = fileState();
    if (const char* reason = writesOnTheWay(newWindows())) {
        EXPECT_EQ(reached.rows, before.rows) << label << " " << reason << ", and no more";
    } else {
        const QStringList written = differences(before, reached);
        EXPECT_TRUE(written.isEmpty())
            << label << " wrote on the way: " << written.join("; ").toStdString();
    }
    if (target && route.needsDocuments)
        // A document's window shows the row's own document, not an empty window.
        if (const auto* number = target->findChild<QLineEdit*>(QStringLiteral("txtkot"))) {
            EXPECT_EQ(number->text().trimmed().toStdString(), "1") << label;
        }
    if (target) {
        bringForward(target);
        press(Qt::Key_Escape, target);
    }
    EXPECT_TRUE(closeNewWindows()) << label << " could not be closed: "
                                   << m_unclosable.join("; ").toStdString();
    const QStringList writtenByLooking = differences(reached, fileState());
    EXPECT_TRUE(writtenByLooking.isEmpty())
        << label << " wrote by Esc and close: " << writtenByLooking.join("; ").toStdString();
    checkMessages(label, "looking");
    m_messages->clear();
    m_modals.clear();
    m_unclosable.clear();

    // Keys: the way there again, then over the window as a new user would.
    m_where = label + " keys";
    m_drivingModals = true;
    const QList<QWidget*> onTheWay = newWindows();
    const FileState beforeKeys = fileState();
    target = reach();
    const QStringList writtenAgain = differences(beforeKeys, fileState());
    EXPECT_TRUE(writtenAgain.isEmpty())
        << label << " wrote on the second way in: " << writtenAgain.join("; ").toStdString();
    QSet<QWidget*> driven(onTheWay.begin(), onTheWay.end());
    for (QWidget* w : newWindows())
        if (w != target)
            driven.insert(w);  // the windows on the way have their own tests
    if (target) {
        driven.insert(target);
        drive(target);
    }
    // The windows the keys opened (a document from its row, a master from F3), once each.
    for (QWidget* w : shownWindows(*m_main)) {
        if (m_baseline.contains(w) || driven.contains(w))
            continue;
        driven.insert(w);
        m_where = label + " keys in " + describe(w).toStdString();
        drive(w);
    }
    EXPECT_TRUE(closeNewWindows()) << label << " could not be closed after keys: "
                                   << m_unclosable.join("; ").toStdString();
    checkMessages(label, "keys");
    m_dog.step(m_where + " done");
}

// The register hub (GST REPORT) with the report type chosen and one of its buttons.
std::function<void(InnerWindow&)> hub(const char* option, const char* button)
{
    return [=](InnerWindow& t) {
        t.menu("EMPM");
        t.click("frmreg", option);
        t.click("frmreg", button);
    };
}
// A report over the period of its date dialog: the dialog's dates as it offers them, then OK.
std::function<void(InnerWindow&)> dated(const char* item, const char* dialog)
{
    return [=](InnerWindow& t) {
        t.menu(item);
        t.click(dialog, "Command1");
    };
}
// A ledger of `party` from the ledger options.
std::function<void(InnerWindow&)> ledgerOf(const char* item, const char* party)
{
    return [=](InnerWindow& t) {
        t.menu(item);
        t.type("FRMRPL", "TXTNAME", QString::fromLatin1(party));
        t.click("FRMRPL", "Command1");
    };
}
// Then more steps.
std::function<void(InnerWindow&)> then(std::function<void(InnerWindow&)> first,
                                       std::function<void(InnerWindow&)> next)
{
    return [=](InnerWindow& t) {
        first(t);
        next(t);
    };
}
std::function<void(InnerWindow&)> rowEnter(const char* window, const char* text)
{
    return [=](InnerWindow& t) { t.enterOnRow(window, QString::fromLatin1(text)); };
}
std::function<void(InnerWindow&)> gridKey(const char* window, Qt::Key key)
{
    return [=](InnerWindow& t) { t.gridKey(window, key); };
}
std::function<void(InnerWindow&)> opened(const char* window)
{
    return [=](InnerWindow& t) { t.open(window); };
}
// The stock statement's way: the period, then the scope, then the options' OK.
std::function<void(InnerWindow&)> stockChooser(const char* scope)
{
    return [=](InnerWindow& t) {
        t.menu("rptst");
        t.click("FRMLIST", "Command1");
        t.click("FRMRPD", scope);
        t.click("FRMST_RP", "Command1");
    };
}

std::vector<Route> routes()
{
    return {
        // The register hub's buttons.
        {"HubBillWiseRegister", "FRMSLR4", hub("Option1", "Command5")},
        {"HubPurchaseRegister", "FRMSLR4", hub("Option7", "Command5")},
        {"HubHsnRegister", "FRMSLR15", hub("Option1", "CMD_HSN")},
        {"HubItemSummary", "FRMIT_SALE_SU", hub("Option1", "Command1")},
        {"HubOutstanding", "FRMBL_OS", hub("Option1", "Command6")},
        {"HubPaymentDetails", "FRMPAY_SALE", hub("Option1", "Command8")},
        {"HubPurchasePaymentDetails", "FRMPAY_SALE", hub("Option7", "Command8")},
        {"HubPartyItemSale", "FRMPTIT", hub("Option1", "Command9")},
        {"HubGraph", "FRM_GRAPH", hub("Option1", "Command7")},
        {"HubVoucherList", "FRMSLLIST_PT_IT", hub("Option1", "CMD_LIST")},
        {"HubSalesReturnRegister", "FRMSLR4", hub("Option5", "Command5")},
        {"HubPurchaseReturnRegister", "FRMSLR4", hub("Option6", "Command5")},
        {"HubStockInSummary", "FRMIT_SALE_SU", hub("Option3", "Command1")},
        {"HubStockOutSummary", "FRMIT_SALE_SU", hub("Option4", "Command1")},
        {"HubPurchaseVoucherList", "FRMSLLIST_PT_IT", hub("Option7", "CMD_LIST")},
        {"HubItemDetailsPrint", "PrintPreview", hub("Option1", "ITCAL"), true},
        // The same registers over the date dialog's period, as the menu's hidden items run them.
        {"DatedBillWiseRegister", "FRMSLR4", dated("DAILYO", "FRMDT")},
        {"DatedHsnRegister", "FRMSLR15", dated("DCRR", "FRMDT")},
        // The registers' rows into their bills: a purchase in its edit window.
        {"RegisterSaleRow", "FRMNKOTO",
         then(hub("Option1", "Command5"), rowEnter("FRMSLR4", "Ravi Stores")), true},
        {"RegisterPurchaseRow", "FRMPURN",
         then(hub("Option7", "Command5"), rowEnter("FRMSLR4", "Gupta Traders")), true},
        {"RegisterSalesReturnRow", "FRMSRRN",
         then(hub("Option5", "Command5"), rowEnter("FRMSLR4", "Ravi Stores")), true},
        {"RegisterPurchaseReturnRow", "FRMPRRN",
         then(hub("Option6", "Command5"), rowEnter("FRMSLR4", "Gupta Traders")), true},
        {"PaymentDetailsSaleRow", "FRMNKOTO",
         then(hub("Option1", "Command8"), rowEnter("FRMPAY_SALE", "Ravi Stores")), true},
        {"PurchasePaymentDetailsRow", "FRMPUR2",
         then(hub("Option7", "Command8"), rowEnter("FRMPAY_SALE", "Gupta Traders")), true},
        {"VoucherListRow", "FRMNKOTO",
         then(hub("Option1", "CMD_LIST"), rowEnter("FRMSLLIST_PT_IT", "Ravi Stores")), true},
        {"ItemSummaryProductRow", "FRMSTLED",
         then(hub("Option1", "Command1"), rowEnter("FRMIT_SALE_SU", "Pen")), true},
        // The bill edit windows where no register row hands them a bill.
        {"PurchaseEdit", "FRMPURN", opened("FRMPURN")},
        {"SalesReturnEdit", "FRMSRRN", opened("FRMSRRN")},
        {"PurchaseReturnEdit", "FRMPRRN", opened("FRMPRRN")},
        {"Reschedule", "FRMREMI_E", opened("FRMREMI_E")},
        {"RescheduleFromTheList", "FRMREMI_E",
         [](InnerWindow& t) {
             t.menu("REMIL");
             t.enterOnRow("FRMREMINL", QStringLiteral("Ravi Stores"));
             t.click("FRMREMINL", "CMDOK");
         },
         true},
        // The party ledger beside a sale bill.
        {"SaleLedgerButton", "FRMBL_RPL",
         [](InnerWindow& t) {
             t.menu("BLAD");
             t.click("FRMNKOTO", "CMD_DEL");
         }},
        {"SalePartyLedger", "FRMOLED_BL",
         [](InnerWindow& t) {
             t.menu("BLAD");
             t.click("FRMNKOTO", "CMD_DEL");
             t.type("FRMBL_RPL", "TXTNAME", QStringLiteral("Ravi Stores"));
             t.click("FRMBL_RPL", "Command1");
         }},
        // The ledgers and their postings into the documents.
        {"Ledger", "FRMOLED", ledgerOf("rptled", "Ravi Stores")},
        {"LedgerWithItems", "FRMLEDGER", ledgerOf("ULEDI", "Ravi Stores")},
        {"LedgerSaleRow", "FRMNKOTO",
         then(ledgerOf("rptled", "Ravi Stores"), rowEnter("FRMOLED", "SALES")), true},
        {"LedgerReceiptRow", "FRMNKOTR",
         then(ledgerOf("rptled", "Ravi Stores"), rowEnter("FRMOLED", "RECEIVE")), true},
        {"LedgerPurchaseRow", "FRMPUR2",
         then(ledgerOf("rptled", "Gupta Traders"), rowEnter("FRMOLED", "PURCHASE")), true},
        // The trial balance, the final accounts and the day book, and their inner windows.
        {"TrialBalance", "FRMTRIAL", dated("trb", "FRMDT")},
        {"TrialBalanceByAccounts", "FRMTRIALDET",
         then(dated("trb", "FRMDT"), gridKey("FRMTRIAL", Qt::Key_F2))},
        {"TrialBalanceGroup", "FRMTRIALEN",
         then(dated("trb", "FRMDT"), rowEnter("FRMTRIAL", "Sundry Debtors")), true},
        {"ProfitAndLoss", "FRMPL", dated("F_PL", "FRMDT")},
        {"BalanceSheet", "FRMABL", dated("F_ABL", "FRMDT")},
        {"BankBook", "FRMBK", dated("UBR", "FRMDT")},
        {"DayBook", "FRMDB", dated("UDTS", "FRMDTS")},
        {"DayBookByAccounts", "FRMDBDET",
         then(dated("UDTS", "FRMDTS"), gridKey("FRMDB", Qt::Key_F2))},
        {"DayBookGroup", "FRMDBEN",
         then(dated("UDTS", "FRMDTS"), rowEnter("FRMDB", "Sundry Creditors")), true},
        {"TrialBalanceAccount", "FRMOLED",
         then(then(dated("trb", "FRMDT"), rowEnter("FRMTRIAL", "Sundry Debtors")),
              rowEnter("FRMTRIALEN", "Ravi Stores")),
         true},
        // The lists of the Transaction menu and their rows.
        {"SaleList", "FRMSLLIST", dated("SL3", "FRMLIST")},
        {"SaleListRow", "FRMNKOTO",
         then(dated("SL3", "FRMLIST"), rowEnter("FRMSLLIST", "Ravi Stores")), true},
        {"PurchaseListRow", "FRMPUR2",
         then(dated("PULIST", "FRMLIST"), rowEnter("FRMSLLIST", "Gupta Traders")), true},
        {"ReceiptList", "FRMRECLIST", dated("RCLIST", "FRMLIST")},
        {"ReceiptListRow", "FRMNKOTR",
         then(dated("RCLIST", "FRMLIST"), rowEnter("FRMRECLIST", "Ravi Stores")), true},
        {"PaymentList", "FRMPAYLIST", dated("PAY2", "FRMLIST")},
        // The stock windows behind the stock chooser.
        {"StockOptions", "FRMST_RP",
         [](InnerWindow& t) {
             t.menu("rptst");
             t.click("FRMLIST", "Command1");
             t.click("FRMRPD", "Command1");
         }},
        {"StockKindChooser", "FRMCNBT", stockChooser("Command1")},
        {"StockStatement", "FRMSTOCK",
         then(stockChooser("Command1"), [](InnerWindow& t) { t.click("FRMCNBT", "Command1"); })},
        {"SerialStock", "FRMSTOCK_SL",
         then(stockChooser("Command1"), [](InnerWindow& t) { t.click("FRMCNBT", "Command2"); })},
        {"StockOfAGroup", "FRMSTOCK", stockChooser("Command2")},
        {"StockOfABrand", "FRMSTOCK", stockChooser("Command3")},
        {"StockOfOneItem", "FRMCNBT", stockChooser("Command4")},
        {"StockWithValue", "FRMSTOCKV",
         [](InnerWindow& t) {
             t.menu("rptst");
             t.click("FRMLIST", "Command1");
             t.click("FRMRPD", "Command1");
             QWidget* options = t.shown("FRMST_RP");
             if (auto* value = options ? options->findChild<QLineEdit*>("TXTSTV") : nullptr)
                 value->setText(QStringLiteral("Y"));
             t.click("FRMST_RP", "Command1");
         }},
        {"StockLedgerOfARow", "FRMSTLED",
         then(then(stockChooser("Command1"),
                   [](InnerWindow& t) { t.click("FRMCNBT", "Command1"); }),
              rowEnter("FRMSTOCK", "Pen")),
         true},
        {"BatchLedger", "FRMSTLED_B",
         [](InnerWindow& t) {
             t.menu("UBTS");
             t.gridKey("FRMITMRP_S", Qt::Key_Return);
         }},
        {"ReorderList", "FRM_OD_L", [](InnerWindow& t) { t.click("FRMD", "Command3"); }},
        // The table bill: F3 in the order window, and a stored bill recalled by its number.
        {"TableBillFromTheOrder", "fmsale",
         [](InnerWindow& t) {
             t.menu("SLAD");
             t.boxKey("FRMNKOT", "txtkot", Qt::Key_F3);
         }},
        {"TableBillRecalled", "fmsale",
         [](InnerWindow& t) {
             t.menu("UTBILL");
             t.type("fmsale", "txtkot", QStringLiteral("1"));
         },
         true},
    };
}

// The ways the counter clerk may go too: from the sale window, the lists, the utilities.
bool clerkGoes(const Route& route)
{
    static const std::set<std::string> ways = {
        "SaleLedgerButton", "SalePartyLedger", "SaleList",    "SaleListRow",  "PurchaseListRow",
        "ReceiptList",      "ReceiptListRow",  "PaymentList", "BankBook",     "BatchLedger",
        "ReorderList",      "TableBillRecalled"};
    return ways.count(route.name) > 0;
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const bool byClerk : {false, true})
        for (const bool withDocuments : {false, true})
            for (const Route& r : routes())
                if ((withDocuments || !r.needsDocuments) && (!byClerk || clerkGoes(r)))
                    all.push_back({r, withDocuments, byClerk});
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.route.name) +
           (info.param.withDocuments ? "_withDocuments" : "_onANewFile") +
           (info.param.byClerk ? "_byClerk" : "");
}

// Named, not dumped as bytes, where the test runner prints a case.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.route.name << " to " << c.route.target;
}

INSTANTIATE_TEST_SUITE_P(Inner, InnerWindow, ::testing::ValuesIn(cases()), caseName);

}  // namespace
