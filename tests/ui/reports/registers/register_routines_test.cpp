// The register windows' routines that no button offers, run on the windows they belong to, and
// the hub's item stock statement.
#include "ui/reports/registers/register_routines.h"

#include "engine/db/data_folder.h"
#include "engine/registers/register_admin.h"
#include "engine/registers/register_routines.h"
#include "print/engine/preview_window.h"
#include "support/cheap_passwords.h"
#include "support/page_texts.h"
#include "support/register_books.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/editions/school/fee_register_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/desktop_files.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/reports/registers/register_windows.h"
#include "ui/sms/party_list_windows.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;

namespace {

// Sets up saved bills, scripted messages and a session for the company whose name the registers
// print. The hub's choices steer the routines, so a test usually sets up the hub first and then
// opens the register.
struct Routines {
    SavedBills books;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    Routines()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::session().COMP_N = QStringLiteral("Ganesh Stores");
        test::session().USER_TYPE = QStringLiteral("SADM");
    }
    // Closes the previews a test left open and handles their deferred deletes. The body of a
    // destructor runs before the members are destroyed, so the books are still there while the
    // windows go.
    ~Routines()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<print::PreviewWindow*>(top))
                top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the hub and puts the given period, June 2024 by default, over the year's dates. Called
    // again within a test it sets the period anew, which the tests use to go from one period to
    // the next.
    RegisterHubWindow* hub(const char* from = "01/06/2024", const char* to = "30/06/2024")
    {
        RegisterHubWindow* w = RegisterHubWindow::open();
        waitActive(w);
        w->controls().start.setDateText(QString::fromLatin1(from));
        w->controls().end.setDateText(QString::fromLatin1(to));
        return w;
    }
    // Opens the bill-wise register on the hub's present kind and period. Messages told during the
    // opening are dropped, so that a test sees just what its routine says. The result is null when
    // the window did not open.
    ReportWindow* gstRegister()
    {
        openGstRegister();
        ReportWindow* w = report("FRMSLR4");
        if (w)
            waitActive(w);
        messages->clear();
        return w;
    }
    // Gives the first preview that is visible, or null. The test of visibility matters because a
    // closed window stays among the top-level widgets until it is deleted.
    print::PreviewWindow* preview() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<print::PreviewWindow*>(top); p && p->isVisible())
                return p;
        return nullptr;
    }
};

QString caption(ReportWindow* w, const char* label)
{
    return w->label(QString::fromLatin1(label))->text();
}

}  // namespace

TEST(ItemStockStatement, TheHubShowsThePlainTablesOnTheStockStatementUnderTheProgramsFirm)
{
    Routines r;
    // Pen bought in the year, copied into the plain PUR with the products.
    r.books.save(entry::kPurchaseKind, 1, QDate(2024, 6, 4), {{"Pen", 20, 12}});
    // Copies what the file holds at this moment, so the purchase of 20 Pens has to be saved before
    // it.
    copyPlainStockTables(r.books.file);
    // Were these 10 counted, Pen would show 12.60 sold, 70 % of 18, instead of 5.60.
    r.books.save(entry::kSaleKind, 1, QDate(2024, 6, 3), {{"Pen", 10, 20}});  // not counted
    CounterSales counter;
    counter.sell(QDate(2024, 6, 30), {{"Pen", 8}});
    counter.sell(QDate(2024, 7, 3), {{"Ink", 5}});
    {
        CheapPasswords cheap;
        // The hub's discount box, saved by its UPDATE.
        ASSERT_EQ(test::told(
                      registers::updateRegisterSettings(test::workingBooks(), "70", "Shop@1", "5")),
                  "");
    }
    RegisterHubWindow* hub = r.hub();
    hub->ITST();
    EXPECT_TRUE(r.messages->texts().isEmpty()) << r.messages->texts().join('|').toStdString();
    print::PreviewWindow* p = r.preview();
    ASSERT_NE(p, nullptr);
    const QStringList texts = pageTexts(p->document());
    EXPECT_TRUE(texts.contains("STOCK DETAILS FROM 01/06/2024 TO  30/06/2024"));
    EXPECT_TRUE(texts.contains(QString::fromLatin1(registers::kItemStockFirm)));
    EXPECT_FALSE(texts.contains("Ganesh Stores")) << "not the working year's company";
    // Pen at the hub's 70 %: 20 bought is 14, 8 sold is 5.6, 8.4 left.
    const qsizetype pen = texts.indexOf("Pen");
    // indexOf gives -1 for a text that is not on the page. Position 0 is ruled out too, since the
    // headings come before the items.
    ASSERT_GT(pen, 0);
    EXPECT_EQ(texts.mid(pen, 4), QStringList({"Pen", "14.00", "5.60", "8.40"}));
    const qsizetype ink = texts.indexOf("Ink");
    ASSERT_GT(ink, 0);
    EXPECT_EQ(texts.mid(ink, 4), QStringList({"Ink", "0.00", "0.00", "0.00"})) << "July's sale";
}

// Its title already names the period: the stock statement's third heading line is left empty.
TEST(ItemStockStatement, ThePageIsHeadedByTheFirmAndTheTitleAlone)
{
    Routines r;
    // The plain tables must hold the products: without any, the statement stops at "no item found"
    // and there is no page to look at.
    copyPlainStockTables(r.books.file);
    r.hub()->ITST();
    print::PreviewWindow* p = r.preview();
    ASSERT_NE(p, nullptr);
    const struct {
        const char* label;
        QString text;
    } headings[] = {
        {"LBLHD1", QString::fromLatin1(registers::kItemStockFirm)},
        {"LBLHD2", QStringLiteral("STOCK DETAILS FROM 01/06/2024 TO  30/06/2024")},
        {"LBLHD3", QString()},
    };
    for (const auto& h : headings)
        EXPECT_EQ(drawnText(p->document(), QString::fromLatin1(h.label)), h.text) << h.label;
}

TEST(ItemStockStatement, ABadPeriodAndNoProductAreTold)
{
    Routines r;
    // February has no 31st. The plain SCHEEM is empty here as well, yet only the date message
    // comes, so the period is tested before the products are looked for.
    RegisterHubWindow* hub = r.hub("31/02/2024", "30/06/2024");
    hub->ITST();
    EXPECT_EQ(r.messages->texts(), QStringList({"DATE IS NOT VALIED"}));
    r.messages->clear();
    // The data file made its plain SCHEEM before any product.
    ASSERT_EQ(r.books.file.scalar("SELECT COUNT(*) FROM SCHEEM").toInt(), 0);
    // Sets the valid June period, so this time the statement gets as far as the missing products.
    r.hub()->ITST();
    EXPECT_EQ(r.messages->texts(), QStringList({"no item found"}));
    EXPECT_EQ(r.preview(), nullptr);
}

TEST(RegisterRoutines, FillFieldsListsTheHubsBillsOnTheFixedRatesUnderTheCompanyAndTitle)
{
    Routines r;
    // The fill compares each bill's rate with these four. The two bills below carry 12, the second
    // of them, and 3, which is not among them.
    r.books.rates(5, 12, 18, 28);
    r.books.save(entry::kSaleKind, 1, QDate(2024, 6, 3), {{"Pen", 1, 100, 12}}, "IGST");
    r.books.save(entry::kSaleKind, 2, QDate(2024, 6, 5), {{"Pen", 1, 100, 3}}, "IGST");
    // The hub must hold June before the fill runs, as both the bills listed and the heading follow
    // its period.
    r.hub();
    ReportWindow* w = r.gstRegister();
    ASSERT_NE(w, nullptr);
    fill_fields(*w);
    EXPECT_TRUE(r.messages->texts().isEmpty()) << r.messages->texts().join('|').toStdString();
    // The column is read from row 1, which is empty. The bills stand on rows 2 and 3, row 4 parts
    // them from TOTAL on row 5, and row 6 closes the list.
    EXPECT_EQ(column(w, 3), QStringList({"", "1", "2", "", "", ""}));
    EXPECT_EQ(w->grid()->text(2, 7), "12");
    EXPECT_EQ(w->grid()->text(3, 7), "") << "3 % is none of the four";
    EXPECT_EQ(w->grid()->text(5, 1), "TOTAL");
    EXPECT_EQ(caption(w, "LBLHD2"), "Ganesh Stores");
    // 06/01/2024 is 1 June: the hub shows day first, the heading month first.
    EXPECT_EQ(caption(w, "LBLHD3"), "BILL WISE SALE DETAILS FROM  06/01/2024 TO 06/30/2024");

    openHsnRegister();
    ReportWindow* hsn = report("FRMSLR15");
    ASSERT_NE(hsn, nullptr);
    fill_fields(*hsn);
    EXPECT_EQ(column(hsn, 3), column(w, 3)) << "the HSN register carries the same routine";
    EXPECT_EQ(hsn->grid()->text(0, 14), "TAX4 %");

    r.messages->clear();
    // Dropped only after both fills have succeeded, so the one message can come from nothing but
    // the absent rates.
    r.books.file.exec("DROP TABLE TAX_MAST");
    fill_fields(*w);
    ASSERT_EQ(r.messages->texts().size(), 1);
    EXPECT_TRUE(r.messages->texts()[0].startsWith("ERROR ")) << "a missing rate table is told";
}

// The fill lays its grid out with its own widths in whichever register it runs: the name
// column 2000 twips in the bill-wise register, 3500 in the HSN-wise one; the third rate's
// column and the two last it leaves alone.
TEST(RegisterRoutines, FillFieldsSetsItsOwnColumnWidths)
{
    Routines r;
    r.books.rates(5, 12, 18, 28);
    r.books.save(entry::kSaleKind, 1, QDate(2024, 6, 3), {{"Pen", 1, 100, 12}}, "IGST");
    r.hub();
    const struct {
        const char* window;
        int nameWidth;
    } windows[] = {{"FRMSLR4", 2000}, {"FRMSLR15", 3500}};
    for (const auto& c : windows) {
        if (QLatin1String(c.window) == QLatin1String("FRMSLR4"))
            openGstRegister();
        else
            openHsnRegister();
        ReportWindow* w = report(c.window);
        ASSERT_NE(w, nullptr) << c.window;
        fill_fields(*w);
        // The index is the grid column: 2 is the name, and the -1 at 9 marks a width that the loop
        // does not test.
        const int twips[] = {500, 1500, c.nameWidth, 1000, 1500, 900,  1200,
                             900, 1200, -1,          1200, 1500, 1600, 1500};
        for (int col = 0; col < int(std::size(twips)); ++col)
            if (twips[col] > 0) {
                // A twip is 1/1440 inch, so 2000 twips at 96 dots per inch come to 133.3 pixels.
                // Widths are whole pixels, hence the tolerance of one.
                EXPECT_NEAR(w->grid()->columnWidth(col), px(twips[col]), 1)
                    << c.window << " column " << col;
            }
        w->close();
    }
}

// The heading of each kind, its period month first as the register's statement reads it.
TEST(RegisterRoutines, FillFieldsHeadsEachKindWithItsPeriodMonthFirst)
{
    Routines r;
    test::session().FDATE1 = QDate(2017, 4, 1);
    test::session().FDATE2 = QDate(2018, 3, 31);
    // No bill in the period: TOTAL on row 3, END under it or, for purchase returns, on row 6.
    using Hub = RegisterHubWindow::Controls;
    // A case cannot name its radio button directly, because the table is built before any hub is
    // open. Each case holds a function that picks the button from the controls of the hub opened
    // in the loop.
    const struct {
        const char* option;
        QRadioButton& (*button)(const Hub&);
        const char *from, *to, *title;
        int endRow;
    } cases[] = {
        {"SALE", [](const Hub& h) -> QRadioButton& { return h.sale; }, "01/04/2017", "31/03/2018",
         "BILL WISE SALE DETAILS FROM  04/01/2017 TO 03/31/2018", 4},
        {"SALE RETURN", [](const Hub& h) -> QRadioButton& { return h.saleReturn; }, "05/04/2017",
         "31/03/2018", "BILL WISE SALE RETURN DETAILS FROM  04/05/2017 TO 03/31/2018", 4},
        {"PURCHASE", [](const Hub& h) -> QRadioButton& { return h.purchase; }, "01/04/2017",
         "28/02/2018", "BILL WISE PURCHASE DETAILS FROM  04/01/2017 TO 02/28/2018", 4},
        {"PURCHASE RETURN", [](const Hub& h) -> QRadioButton& { return h.purchaseReturn; },
         "12/10/2017", "13/11/2017",
         "BILL WISE PURCHASE RETURN  DETAILS FROM  10/12/2017 TO 11/13/2017", 6},
    };
    for (const auto& c : cases) {
        RegisterHubWindow* hub = r.hub(c.from, c.to);
        // The kind is chosen before the register opens and fills, since the title and the row of
        // END depend on it.
        c.button(hub->controls()).click();
        ReportWindow* w = r.gstRegister();
        ASSERT_NE(w, nullptr) << c.option;
        fill_fields(*w);
        EXPECT_TRUE(r.messages->texts().isEmpty()) << r.messages->texts().join('|').toStdString();
        // Dates such as 05/04/2017, which becomes 04/05/2017, are valid either way round, so only
        // the exact text shows that day and month were exchanged.
        EXPECT_EQ(caption(w, "LBLHD3"), c.title) << c.option;
        EXPECT_EQ(caption(w, "LBLHD2"), "Ganesh Stores") << c.option;
        EXPECT_EQ(w->grid()->text(3, 1), "TOTAL") << c.option;
        // The rows between TOTAL and END must be empty. For a purchase return these are rows 4 and
        // 5, with END on 6; for the other kinds there are none.
        for (int row = 4; row <= c.endRow; ++row)
            EXPECT_EQ(w->grid()->text(row, 1), row == c.endRow ? "END" : "") << c.option << row;
    }
}

// With none of the four kinds chosen nothing is listed: the headings keep their captions and END
// stands on row 2.
TEST(RegisterRoutines, FillFieldsWithNoKindKeepsTheHeadingsAndEndsOnRowTwo)
{
    Routines r;
    r.books.rates(5, 12, 18, 28);
    RegisterHubWindow* hub = r.hub();
    hub->controls().stockIn.click();  // STOCK JOURNAL IN
    ReportWindow* w = r.gstRegister();
    ASSERT_NE(w, nullptr);
    // Each label gets a known text first, so that a fill which wrote even an empty caption would
    // be noticed.
    const char* labels[] = {"LBLHD1", "LBLHD2", "LBLHD3", "LBLDBTOT", "LBLCBTOT"};
    for (const char* label : labels)
        w->label(QString::fromLatin1(label))->setText(QStringLiteral("KEEP"));
    fill_fields(*w);
    EXPECT_TRUE(r.messages->texts().isEmpty()) << r.messages->texts().join('|').toStdString();
    // Read from row 1, the column is one empty row and then END on row 2, with no TOTAL.
    EXPECT_EQ(column(w, 1), QStringList({"", "END"}));
    for (const char* label : labels)
        EXPECT_EQ(caption(w, label), "KEEP") << label;
}

// After the fill the grid's current cell is the END row's first column, in either register.
TEST(RegisterRoutines, FillFieldsLeavesTheCursorOnTheEndRow)
{
    Routines r;
    r.books.rates(5, 12, 18, 28);
    r.books.save(entry::kSaleKind, 1, QDate(2024, 6, 3), {{"Pen", 1, 100, 12}}, "IGST");
    r.hub();
    for (const char* window : {"FRMSLR4", "FRMSLR15"}) {
        if (QLatin1String(window) == QLatin1String("FRMSLR4"))
            openGstRegister();
        else
            openHsnRegister();
        ReportWindow* w = report(window);
        ASSERT_NE(w, nullptr) << window;
        // Puts the cursor elsewhere first, so that finding it on END proves the fill moved it.
        // With one bill END stands on row 5, a row lower than with none.
        w->grid()->setCurrentCell(1, 3);
        fill_fields(*w);
        EXPECT_EQ(w->grid()->text(5, 1), "END") << window;
        EXPECT_EQ(w->grid()->row(), 5) << window;
        EXPECT_EQ(w->grid()->col(), 1) << window;
        w->close();
    }
}

TEST(RegisterRoutines, TheReturnHeadingTheItemSheetAndTheWidthWorkOnTheWindowGiven)
{
    Routines r;
    // The return holds Pen alone while the sale holds Pen and Ink, so an amount under Ink can come
    // only from the sale.
    r.books.save(entry::kSalesReturnKind, 1, QDate(2024, 6, 3), {{"Pen", 1, 10}});
    r.books.save(entry::kSaleKind, 1, QDate(2024, 6, 3), {{"Pen", 2, 10}, {"Ink", 1, 25}});
    RegisterHubWindow* hub = r.hub();
    ReportWindow* w = r.gstRegister();
    ASSERT_NE(w, nullptr);

    // BILL_T_Z looks at the kind chosen in the hub at the time of the call: false for the sale,
    // true once the sale return is clicked, and then it also writes the heading.
    EXPECT_FALSE(BILL_T_Z(*w)) << "the sale is neither the return nor a line test";
    hub->controls().saleReturn.click();
    EXPECT_TRUE(BILL_T_Z(*w));
    EXPECT_EQ(caption(w, "LBLHD3"), "BILL WISE SALE RETURN DETAILS FROM  06/01/2024 TO 06/30/2024")
        << "the period texts month first, as the register's fill leaves them";

    // Items run across row 0 from column 5 by name, Book and then Ink, with the bills below. The
    // hub stands on the sale return, yet the sheet lists the sale: 1 Ink at 25.
    BILL_CAL(*w);
    EXPECT_EQ(w->grid()->text(0, 5), "Book");
    EXPECT_EQ(w->grid()->text(1, 4), "1");
    EXPECT_EQ(w->grid()->text(1, 6), "25") << "Ink's amount under Ink";
    // The result counts characters, not pixels: "Ravi Stores" gives 11.
    EXPECT_EQ(mic_cal(*w), int(QStringLiteral("Ravi Stores").size()));

    // The sheet reads the hub's period at each call, so an emptied first date is refused at once.
    // The single message also shows that the calls before it told nothing.
    hub->controls().start.clearDate();
    BILL_CAL(*w);
    EXPECT_EQ(r.messages->texts(), QStringList({"DATE IS NOT VALIED"}));
}

TEST(RegisterRoutines, TheFeeRegisterCarriesTheItemSheetAndTheTextFilePrintSaysWhatIsMissing)
{
    Routines r;
    test::settings().D_FNY_DT = 1;  // the date dialog's period from the year's first day to today
    r.books.save(entry::kSaleKind, 1, kSaleDate, {{"Pen", 2, 10}});
    ReportWindow* w = openFeeRegister();
    ASSERT_NE(w, nullptr);
    waitActive(w);
    r.messages->clear();
    BILL_CAL(*w);
    // Pen comes third by name after Book and Ink, so it stands in column 7, as in the hub's own
    // registers.
    EXPECT_EQ(w->grid()->text(0, 7), "Pen");
    EXPECT_EQ(w->grid()->text(1, 4), "1");

    // Makes sure that the text file is absent, whatever an earlier run left in the data folder.
    QFile::remove(db::dataPath(QString::fromLatin1(kBillTextFile)));
    BILL_TXT_STUB(*w);
    ASSERT_EQ(r.messages->texts().size(), 1);
    EXPECT_TRUE(r.messages->texts()[0].startsWith("ERROR "));
}

TEST(DebtorList, TheNumbersWorkbookOpensFromTheDataFolderOrIsToldMissingOrUnopened)
{
    Routines r;
    QStringList opened;
    // Takes the place of the desktop's opener: it notes each path and reports success, so no
    // program is started by the test.
    DesktopFiles::setOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    const QString path = db::dataPath(QString::fromLatin1(kNumbersBook));
    QFile::remove(path);
    openNumbersBook();
    EXPECT_EQ(r.messages->texts(), QStringList({"FILE NOT FOUND " + path}));
    EXPECT_TRUE(opened.isEmpty());
    // An empty file is enough, since what counts here is that the file exists and not what is in
    // it.
    QFile book(path);
    ASSERT_TRUE(book.open(QIODevice::WriteOnly));
    book.close();
    openNumbersBook();
    // The list must hold the path once: the call made while the file was missing did not reach the
    // opener.
    EXPECT_EQ(opened, QStringList({path}));

    // There, but no program opens it: told so, not that it is missing.
    r.messages->clear();
    DesktopFiles::setOpener([](const QString&) { return false; });
    openNumbersBook();
    EXPECT_EQ(r.messages->texts(), QStringList({"NO PROGRAM CAN OPEN " + path}));
    // The first opener refers to a local variable of this test, so none of the test's own may stay
    // in place after it ends.
    DesktopFiles::setOpener({});
    QFile::remove(path);
}
