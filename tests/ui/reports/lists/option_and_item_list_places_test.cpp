// The report option dialog in front of the voucher lists, and the product and party voucher list
// of each document kind, as they open: each control at the place and size its window is designed
// with, read back in twips through the program's rule, its colours and font, shown or hidden,
// its caption whole inside it, and the list's grid of the shape it builds. The dialog's date
// boxes are reached through its own accessors, its labels and OK by name; the list's labels and
// grid through the report window's accessors.

#include "support/ledger_fixture.h"
#include "ui/dialogs/report_option_dialog.h"
#include "ui/kit/date_box.h"
#include "ui/kit/window_openers.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/report_places_fixture.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr std::span<const KnownDifference> kKnown;

constexpr int kBlue = rgb(128, 128, 255);

TEST_F(ReportPlaces, TheReportOptionDialogStandsAsDesigned)
{
    auto* w = dialog<ui::ReportOptionDialog>("FRMLIST", dialogs::ReportCaller::JournalList);
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, "report option", kKnown);
    check.rows({
        {.control = "window",
         .place = {100, 600, 4000, 4000},
         .back = kBlue,
         .shown = 1,
         .caption = "REPORT OPTION"},
        {.control = "Label5",
         .place = {240, 840, 1575, 255},
         .back = kBlue,
         .shown = 1,
         .caption = "STARTING DATE"},
        {.control = "txtdt1", .place = {2040, 720, 1575, 405}, .shown = 1},
        {.control = "Label1",
         .place = {240, 1680, 1575, 255},
         .back = kBlue,
         .shown = 1,
         .caption = "ENDING DATE"},
        {.control = "TXTDT2", .place = {2040, 1560, 1575, 405}, .shown = 1},
        {.control = "Command1", .place = {1920, 2400, 1095, 375}, .shown = 1, .caption = "OK"},
    });
    sameAsTyped(check, "txtdt1", w->startBox());
    sameAsTyped(check, "TXTDT2", w->endBox());
    check.inOrder("focus order", {"txtdt1", "TXTDT2", "Command1"}, false);
    check.noOverlaps();
    for (const char* name : {"txtdt1", "TXTDT2", "Command1"})
        check.insideWindow(name);
}

struct DocumentKind {
    dialogs::ReportCaller caller;
    const char* name;
    const char* title;
};

TEST_F(ReportPlaces, TheProductAndPartyVoucherListOfEachKindStandsAsDesigned)
{
    // A report window of another colour painted first, so that the list's colour is its own
    // and not one a window left on their class.
    ASSERT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRM_PD_FI"), ui::Opening{}));
    ASSERT_NE(report("FRM_PD_FI"), nullptr);
    report("FRM_PD_FI")->close();
    QApplication::processEvents();
    for (const DocumentKind& kind :
         {DocumentKind{dialogs::ReportCaller::SaleList, "sale item list", "LIST OF SALE  VOUCHER"},
          DocumentKind{dialogs::ReportCaller::PurchaseList, "purchase item list",
                       "LIST OF PURCHASE VOUCHER"},
          DocumentKind{dialogs::ReportCaller::PurchaseReturnList, "purchase return item list",
                       "LIST OF PURCHASE RETURN  VOUCHER"},
          DocumentKind{dialogs::ReportCaller::SalesReturnList, "sales return item list",
                       "LIST OF SALES RETURN VOUCHER"},
          DocumentKind{dialogs::ReportCaller::StockJournalList, "stock journal item list",
                       "LIST OF STOCK JOURNAL ENTRY"},
          DocumentKind{dialogs::ReportCaller::BreakageList, "breakage item list",
                       "LIST OF BREAKAGE EXPIRY LIST"}}) {
        SCOPED_TRACE(kind.name);
        ui::openVoucherList(kind.caller);
        ui::ReportWindow* w = active(report("FRMSLLIST_PT_IT"));
        ASSERT_NE(w, nullptr);
        PlaceCheck check(w, "product and party list", kKnown);
        check.rows({
            {.control = "window",
             .place = {100, 600, 19000, 10000},
             .back = kLists,
             .shown = 1,
             .caption = "REPORT"},
            {.control = "LBLHD1",
             .place = {0, 0, 15135, 615},
             .back = kLists,
             .shown = 1,
             .caption = kind.title},
            {.control = "LBLHD2", .place = {0, 600, 15135, 495}, .back = kLists, .shown = 1},
            {.control = "LBLDBTOT",
             .place = {5160, 8280, 1500, 375},
             .back = kLists,
             .caption = ""},
            {.control = "LBLCBTOT",
             .place = {7440, 8280, 1500, 375},
             .back = kLists,
             .caption = ""},
            {.control = "TEXTA", .shown = 0},
        });
        for (const char* name : {"LBLHD1", "LBLHD2", "LBLDBTOT", "LBLCBTOT"}) {
            sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
            check.font(name, 9.75, true);
        }
        check.grids(
            {{"MF2",
              5000,
              7,
              {"SL", "DATE", "VCH/BILL NO", "PARTICULARS", "ITEM DETAILS", "QTY", "UNIT PRICE"},
              {{0, 500}, {1, 1500}, {2, 1500}, {3, 4000}, {4, 4000}, {5, 1500}, {6, 1500}},
              {360, 1440, 15615, 6975},
              kAny,
              4999}});
        check.font("MF2", 9.75, true);
        sameAsTyped(check, "MF2", w->grid());
        check.noOverlaps();
        w->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace lekha::test
