// The hub's payment details and bill-wise outstanding windows: their listings in the window,
// the party box and the drill-down by the listing's own mode.

#include "ui/reports/registers/payment_windows.h"

#include "engine/registers/register_params.h"
#include "support/deleted_masters.h"
#include "support/exports.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/register_hub.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/signed_bills.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/masters/master_window_fixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include <map>
#include <optional>

namespace lekha::test {
namespace {

using books::DocumentKind;

// Lists stored bills in two report windows and checks what their grids, keys and exports do. The
// constructor stores three bills of one line and swaps six document openers for recorders, so a
// drill-down lands in opened instead of opening a window. A test puts the hub on a type, opens a
// window by its form name and reads the grid, since the type held at the opening decides the
// listing. The hub is shared state: some tests change or close it under an open window to see what
// is read again. The destructor undoes openers, windows and settings.
class PaymentWindows : public MasterWindowTest {
protected:
    std::vector<std::pair<DocumentKind, qint64>> opened;
    // The windows a row of the listing can open, each recording what it was asked for.
    std::map<DocumentKind, ui::DocumentOpeners::Opener> old;

    PaymentWindows()
    {
        session().FDATE1 = QDate(2024, 4, 1);
        session().FDATE2 = QDate(2025, 3, 31);
        // Setting an opener hands back the one it replaces, kept in old for the destructor. The
        // recorder captures kind by value, as the loop variable is gone when it runs, and this, so
        // it must not stay installed after the fixture.
        for (DocumentKind kind :
             {DocumentKind::Sale, DocumentKind::Purchase, DocumentKind::SaleReturn,
              DocumentKind::PurchaseReturn, DocumentKind::StockIn, DocumentKind::StockOut})
            old[kind] = ui::DocumentOpeners::set(kind, [this, kind](qint64 n) {
                opened.push_back({kind, n});
            });
        test::deleteAccounts();
        // The letters "ram" stand in both Ramesh and Gram Traders, which lets the party box test
        // tell a match anywhere in a name from a match at its start.
        addAccount(file, "Asha", 0, 0);
        addAccount(file, "Ramesh", 0, 0);
        addAccount(file, "Gram Traders", 0, 0);
        // A line of 1 at 50 makes a bill of 50. The sales are numbered 40000 and 40001 and the
        // purchase 12, so the number in row 1 tells which listing was filled.
        for (const auto& [kind, party, number] :
             {std::tuple{&entry::kSaleKind, "Asha", 40000},
              std::tuple{&entry::kSaleKind, "Ramesh", 40001},
              std::tuple{&entry::kPurchaseKind, "Gram Traders", 12}})
            storeTyped(*kind, {number, QDate(2024, 6, 1), QString::fromLatin1(party)},
                       {{"Pen", 1, 50, 0}});
    }
    ~PaymentWindows() override
    {
        for (const auto& [kind, opener] : old)
            ui::DocumentOpeners::set(kind, opener);
        ui::Windows::closeAll();
        // A closed window may be waiting for a deferred delete, which no event loop is running to
        // deliver; sending it by hand destroys the window before the session is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::resetSettingsAndSession();
    }
    // Opens the payment details as the given type lists them. The hub is set before the window
    // opens because the fill takes its type from there; a window that cannot be found comes back
    // as null, so callers assert on it before use.
    ui::ReportWindow* details(registers::ReportType kind)
    {
        hubOn(kind);
        EXPECT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRMPAY_SALE")));
        ui::ReportWindow* w = report("FRMPAY_SALE");
        if (w)
            activate(w);
        return w;
    }
};

}  // namespace

TEST_F(PaymentWindows, EnterOnABillRowOpensItInTheListingsOwnMode)
{
    ui::ReportWindow* w = details(registers::ReportType::Purchase);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label("LBLHD1")->text(), "LIST OF PURCHASE AND PAYMENT DETAILS");
    EXPECT_EQ(w->button("Command1")->geometry(), ui::pxRect(1440, 8520, 1695, 375));
    EXPECT_EQ(w->grid()->text(1, 1), "12");
    // The key is pressed in column 5, away from the bill number, and the selection is expected in
    // column 1 afterwards: the number is taken from there wherever the cursor stood.
    keyOnCell(w, 1, 5, Qt::Key_Return);
    EXPECT_EQ(w->grid()->col(), 1) << "Enter reads the INVOICE column";
    w->close();
    // The closed purchase window has to be destroyed before the sale listing opens under the same
    // form name, or the lookup by name could return the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = details(registers::ReportType::Sale);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label("LBLHD2")->text(), "FROM 01-Apr-2024 TO 31-Mar-2025");
    enterOnRow(w, 1);
    for (int row : {3, 4})  // the empty row and the last bill's total row
        enterOnRow(w, row);
    for (int r = 1; r < w->grid()->rows(); ++r)
        if (w->grid()->text(r, 1) == "END" || w->grid()->text(r, 2) == "TOTAL")
            enterOnRow(w, r);
    // The whole list is compared, in order: one purchase and one sale. An Enter on an empty, TOTAL
    // or END row that opened something would add a further entry.
    EXPECT_EQ(opened, (std::vector<std::pair<DocumentKind, qint64>>{{DocumentKind::Purchase, 12},
                                                                    {DocumentKind::Sale, 40000}}));
    EXPECT_EQ(shown(), QStringList());
}

// The hub's type is read when Enter is pressed: the bill's number opens in the window of the
// type the hub holds then, each type's own, whichever mode listed the bill.
TEST_F(PaymentWindows, EnterOpensTheBillsNumberInTheWindowOfTheTypeTheHubHoldsThen)
{
    // An empty opens means that Enter must open nothing. The other cases expect 40000 whatever the
    // type, so a sale's number is handed even to the purchase return window.
    const struct {
        registers::ReportType hub;
        std::optional<DocumentKind> opens;
    } cases[] = {
        {registers::ReportType::Sale, DocumentKind::Sale},
        {registers::ReportType::Purchase, DocumentKind::Purchase},
        {registers::ReportType::PurchaseReturn, DocumentKind::PurchaseReturn},
        {registers::ReportType::SaleReturn, DocumentKind::SaleReturn},
        {registers::ReportType::StockIn, DocumentKind::StockIn},
        {registers::ReportType::StockOut, DocumentKind::StockOut},
        {registers::ReportType::PartyWiseSale, std::nullopt},  // no window of its own
    };
    ui::ReportWindow* w = details(registers::ReportType::Sale);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->grid()->text(1, 1), "40000");
    for (const auto& c : cases) {
        SCOPED_TRACE(test::hubOption(c.hub));
        opened.clear();
        hubOn(c.hub);
        activate(w);
        enterOnRow(w, 1);
        if (c.opens)
            EXPECT_EQ(opened, (std::vector<std::pair<DocumentKind, qint64>>{{*c.opens, 40000}}));
        else
            EXPECT_TRUE(opened.empty());
        EXPECT_EQ(shown(), QStringList());
    }
}

// The listing follows the setting D_SUND_EN: above 0 a bill's deducting sundry is its
// discount; at 0 no sundry is read and the invoice is what its lines come to.
TEST_F(PaymentWindows, TheDetailsReadTheSundriesOnlyWhenTheSettingSaysSo)
{
    // One pen at 50 less a cash discount of 20: the invoice is 30 when sundries are read and 50
    // when they are not.
    entry::Document bill = kindBill(
        entry::kSaleKind, 40002, {pricedLine(entry::kSaleKind, QStringLiteral("Pen"), 1, 50, 0)});
    bill.party.name = QStringLiteral("Asha");
    bill.header.date = QDate(2024, 6, 2);
    bill.sundries = {cashDiscount(20)};
    ASSERT_EQ(entry::calculate(bill, entry::kSaleKind), std::nullopt);
    ASSERT_TRUE(
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(bill, kSaleTime).saved);
    const struct {
        qint16 setting;
        const char* discount;
        const char* invoice;
    } cases[] = {{0, "0.00", "50.00"}, {1, "20.00", "30.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        settings().D_SUND_EN = c.setting;
        ui::ReportWindow* w = details(registers::ReportType::Sale);
        ASSERT_NE(w, nullptr);
        int row = 1;
        while (row < w->grid()->rows() && w->grid()->text(row, 1) != u"40002")
            ++row;
        ASSERT_LT(row, w->grid()->rows());
        // The last bill, of one line: its totals two rows below it.
        EXPECT_EQ(w->grid()->text(row + 2, 13), c.discount);
        EXPECT_EQ(w->grid()->text(row + 2, 14), c.invoice);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PaymentWindows, ThePartyBoxListsOnePartyAndRefusesWhatNoNameHolds)
{
    ui::ReportWindow* w = details(registers::ReportType::Sale);
    ASSERT_NE(w, nullptr);
    w->controls().nameBox->setFocus();
    type("ram");
    EXPECT_EQ(w->controls().nameBox->text(), "ram");
    EXPECT_EQ(highlighted(w->controls().names), "Gram Traders")
        << "the first name holding the letters, anywhere";
    type("z");
    EXPECT_EQ(w->controls().nameBox->text(), "ram") << "a character no name holds is refused";
    // Without emptying, the next letters would be added to "ram", giving "ramramesh", which no
    // name here holds.
    emptyNameBox(w->controls().nameBox);
    type("ramesh");
    enter();
    EXPECT_EQ(w->grid()->text(1, 1), "40001");
    EXPECT_EQ(w->grid()->text(1, 5), "Ramesh");
    EXPECT_EQ(w->grid()->text(2, 1), "") << "only that party's bills";
    w->grid()->setFocus();
    key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui::ReportWindow::find(QStringLiteral("FRMPAY_SALE")), nullptr);
}

TEST_F(PaymentWindows, TheOutstandingListShowsEachDebtorsUnpaidBills)
{
    // No hub open: a fresh hub's values, the working year's sales.
    EXPECT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRMBL_OS")));
    ui::ReportWindow* w = report("FRMBL_OS");
    ASSERT_NE(w, nullptr);
    const QStringList headings = {"SL", "BILL NO", "DATE", "PARTY NAME", "BILL AMOUNT", "DAYS", ""};
    ASSERT_EQ(w->grid()->cols(), 7) << "the last column empty and unheaded";
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(w->grid()->text(0, c), headings[c]) << c;
    EXPECT_EQ(w->grid()->text(1, 6), "");
    EXPECT_EQ(w->grid()->text(1, 1), "40000");
    EXPECT_EQ(w->grid()->text(1, 3), "Asha");
    EXPECT_EQ(w->grid()->text(1, 4), "50");
    // Days run from the bill's date to the end of the working year, not to today, so the figure is
    // fixed: 1 June 2024 to 31 March 2025 is 303.
    EXPECT_EQ(w->grid()->text(1, 5), QString::number(QDate(2024, 6, 1).daysTo(session().FDATE2)));
    EXPECT_EQ(w->grid()->text(2, 3), "TOTAL");
    QTest::keyClick(w->grid(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_NE(ui::ReportWindow::find(QStringLiteral("FRMBL_OS")), nullptr)
        << "closed by its title bar only";
    enterOnRow(w, 1);
    EXPECT_TRUE(opened.empty()) << "the window takes no keys of its own";
    // Row 0 holds the headings, so 5000 rows give listing rows 1 to 4999, numbered even where no
    // bill stands.
    EXPECT_EQ(w->grid()->rows(), 5000);
    EXPECT_EQ(w->grid()->text(4999, 0), "4999") << "every listing row is numbered";
}

TEST_F(PaymentWindows, TheOutstandingListsTheHubsPartyAndBlanksNameNone)
{
    // An empty party lists both debtors, a name lists that party, and three blanks count as a name
    // that matches no one. The empty string within the first list is the blank row between two
    // parties.
    const struct {
        const char* party;
        QStringList names;  // the PARTY NAME column of the listed rows
    } cases[] = {
        {"", {"Asha", "TOTAL", "", "Ramesh", "TOTAL"}},
        {"Ramesh", {"Ramesh", "TOTAL"}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.party);
        hubOn(registers::ReportType::Sale, QString::fromLatin1(c.party));
        ASSERT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRMBL_OS")));
        ui::ReportWindow* w = report("FRMBL_OS");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(column(w, 3), c.names);
        EXPECT_EQ(w->grid()->text(1, 0), "1");
        w->close();
        closeHub();
    }
}

TEST_F(PaymentWindows, ExportsAreTitledByTheTypeTheyWereFilledForAndBoldNothing)
{
    OpenedExports exports;
    ui::ReportWindow* w = details(registers::ReportType::Sale);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
    exchange::Sheet sheet = exports.last();
    EXPECT_EQ(sheet.cell(3, 3).text, "BILL WISE PAYMENT DETAILS FROM  01/04/2024 TO 31/03/2025");
    EXPECT_EQ(sheet.cell(6, 1).text, " INVOICE");
    EXPECT_TRUE(boldCells(exports.paths.last()).empty());
    // Grid row r is written to sheet row r + 6, the headings in row 0 landing in row 6. With END
    // in grid row 7, sheet row 13 is the last and row 14 must be missing.
    int end = 1;
    while (end < w->grid()->rows() && w->grid()->text(end, 1) != u"END")
        ++end;
    ASSERT_LT(end, w->grid()->rows());
    EXPECT_FALSE(sheet.rows.contains(end + 7)) << "nothing below the END row";
    for (int r = 1; r < end; ++r)
        for (int c = 1; c < w->grid()->cols(); ++c) {
            // The sheet holds the texts the window shows, the first column after a blank.
            const QString shown = w->grid()->text(r, c);
            EXPECT_EQ(sheet.cell(r + 6, c).text, c == 1 ? u' ' + shown : shown) << r << ", " << c;
        }

    // The hub's type changed after the fill does not retitle the sales listed.
    hubOn(registers::ReportType::Purchase);
    QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
    EXPECT_EQ(exports.last().cell(3, 3).text,
              "BILL WISE PAYMENT DETAILS FROM  01/04/2024 TO 31/03/2025");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = details(registers::ReportType::Purchase);
    ASSERT_NE(w, nullptr);
    closeHub();  // it would read SALE now
    QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
    EXPECT_EQ(exports.last().cell(3, 3).text,
              "BILL WISE ITEM WISE PURCHASE DETAILS FROM  01/04/2024 TO 31/03/2025");
    // The hub was closed above, so it is put back on purchases before the outstanding window opens
    // and takes its type from it.
    hubOn(registers::ReportType::Purchase);

    ASSERT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRMBL_OS")));
    ui::ReportWindow* owing = report("FRMBL_OS");
    ASSERT_NE(owing, nullptr);
    QTest::mouseClick(owing->button("Command2"), Qt::LeftButton);
    sheet = exports.last();
    EXPECT_EQ(sheet.cell(3, 3).text, "BILL WISE PURCHASE DETAILS FROM  01/04/2024 TO 31/03/2025");
    // The grid's last row is rows() - 1, and six more gives rows() + 5: a grid of 5000 rows ends
    // in sheet row 5005. The sheet's rows are ordered by number, so the last key is the highest
    // row written.
    EXPECT_EQ(sheet.rows.rbegin()->first, owing->grid()->rows() + 5)
        << "no END row: the walk goes to the grid's last row";
}

}  // namespace lekha::test
