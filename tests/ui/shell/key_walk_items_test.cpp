// The key walk over the item reports: the item-wise profit, whose product box marks the row it
// finds and whose Enter takes the grid there, whose percent box keeps the focus, and whose grid
// opens a product's stock ledger; and the item-wise summary from the hub, whose grid does the
// same. The cell the cursor enters is painted, the one it leaves whitened.
#include "engine/masters/product.h"
#include "support/open_period.h"
#include "support/working_books.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/kit/windows.h"
#include "ui/reports/registers/register_hub_window.h"
#include "ui/shell/key_walk.h"
#include "ui/shell/menu_tree.h"

namespace lekha::test {
namespace {

constexpr const char* kCursor = "125,125,255";
constexpr const char* kLeft = "255,255,255";

class ItemKeyWalk : public KeyWalk {
protected:
    OpenPeriod period{"01/01/2000", "31/12/2099"};  // the date dialog's

    ItemKeyWalk()
    {
        test::settings().D_FNY_DT = 1;
        test::session().USER_TYPE = QStringLiteral("SADM");
        for (const char* name : {"COMB", "RICE"})
            EXPECT_EQ(masters::saveProduct(
                          test::workingBooks(),
                          product(QString::fromLatin1(name).left(1), QString::fromLatin1(name)))
                          .outcome,
                      masters::Outcome::Done);
        storeDocument(entry::kSaleKind, todays(1, QStringLiteral("RAVI STORES"),
                                               {typedLine(QStringLiteral("SOAP BAR"), 2, 50),
                                                typedLine(QStringLiteral("RICE"), 1, 40)},
                                               QStringLiteral("GST SALE")));
    }
};

TEST_F(ItemKeyWalk, TheItemProfitFindsAProductByItsBoxAndOpensItsLedgerByEnter)
{
    const auto profit = [] {
        ui::runCommand(QStringLiteral("ITM_PFL"));
        if (auto* options = ui::Windows::find<ui::ReportOptionDialog>())
            options->ok();
        return ui::Windows::findNamed<QWidget>(QStringLiteral("FRMIT_PROF"));
    };
    walk({"item profit",
          profit,
          "FRMIT_PROF/MF2 1,1",
          {{"\x02",
            "FRMIT_PROF/MF2 2,1",
            {{"FRMIT_PROF/MF2 2,1 colour", kCursor}, {"FRMIT_PROF/MF2 1,1 colour", kLeft}}},
           {"ITNAME\x04", "ITNAME"},
           // The search text lives as long as the program: what an earlier search left goes.
           {"\b\b\b\b\b\b\b\b\b\b\x05", "ITNAME", {{"ITNAME", ""}}},
           {"so\x05",
            "ITNAME",
            {{"FRMIT_PROF/MF2 cursor", "3,1"},
             {"FRMIT_PROF/MF2 3,1", "SOAP BAR"},
             {"FRMIT_PROF/MF2 3,1 colour", "255,100,100"}}},
           // No product holds it: refused, the whole grid walked down to its last row.
           {"x\x05", "ITNAME", {{"ITNAME", "so"}, {"FRMIT_PROF/MF2 cursor", "999,1"}}},
           {"\bo\x05", "ITNAME", {{"FRMIT_PROF/MF2 cursor", "3,1"}}},
           {"\n", "FRMIT_PROF/MF2 3,1"},
           {"\n", "FRMSTLED/MF2 1,1", {{"FRMSTLED/LBLHD2", "~ ITEM : SOAP BAR "}}},
           {"\x1b", "FRMIT_PROF/MF2 3,1"},
           {"TXT_PROF\x04", "TXT_PROF"},
           {"10\n", "TXT_PROF"},
           {"MF2 1,1\x04", "FRMIT_PROF/MF2 1,1"},
           {"\x1b", kClosed}}});
}

TEST_F(ItemKeyWalk, TheItemSummaryFromTheHubOpensAProductsLedgerByEnter)
{
    walk({"item summary",
          [] { return static_cast<QWidget*>(ui::RegisterHubWindow::open()); },
          "txtdt1",
          {{"Command1\x04", "FRMIT_SALE_SU/MF2 1,1", {{"FRMIT_SALE_SU/MF2 1,1 colour", kCursor}}},
           {"\x02", "FRMIT_SALE_SU/MF2 2,1", {{"FRMIT_SALE_SU/MF2 1,1 colour", kLeft}}},
           {"\n", "FRMSTLED/MF2 1,1"},
           {"\x1b", "FRMIT_SALE_SU/MF2 2,1"},
           {"\x1b", "frmreg/Command1"}}});
}

}  // namespace
}  // namespace lekha::test
