// Each list and report window numbers the rows of its grid down to the last row its report
// gives it, however few rows a fill writes: the empty rows below carry their numbers too.
#include "engine/registers/register_params.h"
#include "support/report_windows.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/window_openers.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::test;
using dialogs::ReportCaller;

namespace {

struct Numbered {
    const char* window;
    int lastRow;  // the last numbered row; the grid has no row below it
    std::optional<dialogs::ReportCaller> report = {};  // the report the menu hands the window
};

}  // namespace

TEST(NumberedRows, EachReportWindowNumbersTheRowsItsReportGivesIt)
{
    ReportYear year;
    const Numbered cases[] = {
        {"FRMOLED", 4999},
        {"FRMOLED_BL", 4999},
        {"FRMBK", 4999},
        {"FRMLEDGER", 104},
        {"FRMTRIAL", 1999},
        {"FRMTRIALDET", 1999},
        {"FRMTRIALEN", 1999},
        {"FRMDB", 1999},
        {"FRMDBDET", 1999},
        {"FRMDBEN", 1999},
        {"FRMPL", 1999},
        {"FRMABL", 1999},
        {"FRMSTOCK", 999},
        {"FRMSTOCKV", 999},
        {"FRMSTLED", 104},
        {"FRMSTLED_B", 104},
        {"FRM_OD_L", 999},
        {"FRM_PD_FI", 999},
        {"FRMSTOCK_SL", 999},
        {"FRMSLLIST", 4999, ReportCaller::SaleList},
        {"FRMSLLIST_PT_IT", 4999, ReportCaller::SaleList},
        {"FRMPAYLIST", 4999, ReportCaller::PaymentList},
        {"FRMRECLIST", 4999, ReportCaller::ReceiptList},
        {"FRMRECLIST_DCNT", 4999, ReportCaller::DebitNoteList},
        {"FRMRECLIST_DCNT", 4999, ReportCaller::CreditNoteList},
        {"FRMODLIST", 4999},
        {"FRMWRLIST", 4999},
        {"FRMIT_SALE_SU", 999},
        {"FRMPTIT", 4999},
        {"FRMIT_PROF", 999},
        {"FRMIT_SALE", 999},
        {"FRMSLR4", 4999},
        {"FRMSLR15", 4999},
        {"FRMPAY_SALE", 4999},
        {"FRMBL_OS", 4999},
        {"FRMDBT_LIST", 499},
        {"FRMCBT_LIST2", 499},
        {"FRMACLIST", 1999},
        {"RMSLR4", 4999},
    };
    for (const Numbered& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " +
                     (c.report ? dialogs::tagOf(*c.report).toStdString() : std::string()));
        ui::Opening opening;
        opening.report = c.report;
        ASSERT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(c.window), opening));
        ui::ReportWindow* w = report(c.window);
        ASSERT_NE(w, nullptr);
        const ui::ReportGrid* g = w->grid();
        EXPECT_EQ(g->rows(), c.lastRow + 1);
        EXPECT_EQ(g->text(1, 0), "1");
        EXPECT_EQ(g->text(c.lastRow, 0), QString::number(c.lastRow));
        for (int col = 1; col < g->cols(); ++col)
            EXPECT_EQ(g->text(c.lastRow, col), "") << "a numbered row below the fill, col " << col;
        w->close();
    }
}
