// The item-wise profit report lists the products the stock report options choose, as the options
// stand when it loads.
#include "engine/books/stock_report_options.h"
#include "engine/masters/product.h"
#include "support/listed_windows.h"
#include "support/products.h"
#include "support/report_windows.h"
#include "support/working_books.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/window_openers.h"

#include <gtest/gtest.h>

#include <optional>

#include <QLabel>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;
using dialogs::StockScope;

namespace {

// Members are built in this order and torn down in reverse, so the period, the window reset and
// the message scope end while the data file still stands.
struct ProfitShop {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025")};

    ProfitShop()
    {
        listYear();
        // Group and brand cut across each other: Grains holds RICE and TEA, Lux holds SOAP and
        // TEA. A report filtering by the wrong one of the two would show SOAP in place of RICE, or
        // the reverse.
        const struct {
            const char *code, *name, *group, *brand;
        } products[] = {
            {"1", "RICE", "Grains", "Sunrise"},
            {"2", "SOAP", "Soaps", "Lux"},
            {"3", "TEA", "Grains", "Lux"},
        };
        for (const auto& p : products) {
            masters::ProductEntry e =
                product(QString::fromLatin1(p.code), QString::fromLatin1(p.name));
            e.group = QString::fromLatin1(p.group);
            e.brand = QString::fromLatin1(p.brand);
            const masters::ProductResult saved = masters::saveProduct(test::workingBooks(), e);
            // EXPECT, because a fatal ASSERT cannot be used in a constructor; a failed save is
            // reported and the next product is still tried.
            EXPECT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
        }
    }
};

}  // namespace

TEST(ItemProfitScope, TheReportListsTheProductsTheStockOptionsChoose)
{
    const QStringList all{"RICE", "SOAP", "TEA", "", "TOTAL", "END"};
    const struct {
        const char* title;
        std::optional<StockScope> scope;  // none: no options window open
        const char* name;
        const char* window;
        QStringList items;
    } cases[] = {
        {"no options window", std::nullopt, "", "FRMIT_PROF", all},
        {"every product", StockScope::AllItems, "", "FRMIT_PROF", all},
        {"a group", StockScope::Group, "Grains", "FRMIT_PROF", {"RICE", "TEA", "", "TOTAL", "END"}},
        {"a group left empty", StockScope::Group, "", "FRMIT_PROF", {"", "TOTAL", "END"}},
        {"a brand", StockScope::Brand, "Lux", "FRMIT_PROF", {"SOAP", "TEA", "", "TOTAL", "END"}},
        {"a product", StockScope::Product, "SOAP", "FRMIT_PROF", {"SOAP", "", "TOTAL", "END"}},
        {"the second window",
         StockScope::Group,
         "Grains",
         "FRMIT_SALE",
         {"RICE", "TEA", "", "TOTAL", "END"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ProfitShop shop;
        // The options window has to be open, with its name typed, before the report is opened
        // below, and it is left open while the report loads.
        if (c.scope) {
            StockReportOptionsWindow* options = StockReportOptionsWindow::open(*c.scope);
            waitActive(options);  // its return starts it afresh: the name is typed after
            options->controls().names.setText(QString::fromLatin1(c.name));
        }
        ReportWindow* w = nullptr;
        // Wrapped in QLatin1String so that the characters are compared; == on two plain const char
        // pointers would compare addresses.
        if (QLatin1String(c.window) == QLatin1String("FRMIT_PROF")) {
            w = listByMenu("ITM_PFL", "FRMIT_PROF");
        } else {
            ASSERT_TRUE(WindowOpeners::open(QString::fromLatin1(c.window)));
            w = report(c.window);
        }
        ASSERT_NE(w, nullptr);
        // The whole column is compared, so the order and the closing rows count too: Lux must give
        // SOAP, TEA, an empty row, TOTAL, END and nothing else.
        EXPECT_EQ(column(w, 1), c.items);
    }
}

// Enter hands the stock ledger what column 1 of the row holds, on any row, the report's own
// empty, TOTAL and END rows too; column 1 becomes the current cell and the report stays.
TEST(ItemProfitScope, EnterOnAnyRowOpensTheLedgerOfItsItemDetails)
{
    ProfitShop shop;
    ReportWindow* w = listByMenu("ITM_PFL", "FRMIT_PROF");
    ASSERT_NE(w, nullptr);
    // Fatal, since the row numbers below rest on this list: row 2 is SOAP, 4 the empty row, 5
    // TOTAL and 6 END.
    ASSERT_EQ(column(w, 1), QStringList({"RICE", "SOAP", "TEA", "", "TOTAL", "END"}));
    const struct {
        int row;
        const char* item;
    } rows[] = {{2, "SOAP"}, {4, ""}, {5, "TOTAL"}, {6, "END"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        // The key is pressed in column 3, so finding the cursor in column 1 afterwards shows that
        // Enter moved it.
        keyOnCell(w, r.row, 3, Qt::Key_Return);
        EXPECT_EQ(w->grid()->col(), 1);
        ReportWindow* ledger = ReportWindow::find("FRMSTLED");
        ASSERT_NE(ledger, nullptr);
        // The blank after the item ends the name. For row 4 the expected start is " ITEM : " and
        // one more blank; without that blank an empty item would match a ledger of any item.
        EXPECT_TRUE(ledger->label("LBLHD2")->text().startsWith(
            QStringLiteral(" ITEM : ") + QString::fromLatin1(r.item) + u' '))
            << ledger->label("LBLHD2")->text().toStdString();
        ledger->close();
        // Carries out deletions queued by deleteLater now, so that the next row's find cannot meet
        // this row's ledger still waiting to be deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(report("FRMIT_PROF"), nullptr) << "the report stays";
    }
}
