// The voucher lists other than the payment list as they open: the accounting voucher list of
// journals and of contras, the receipt list, and the debit and credit note lists. Each label,
// button, box and grid at the place and size its window is designed with, read back in twips
// through the program's rule, its colours, font and alignment, shown or hidden, its caption
// whole inside it, and the list's grid of the shape its kind builds. Labels, buttons and the
// grid are reached through the report window's own accessors; the party box and its pick list,
// which the window hands out through none, by their names.

#include "support/ledger_fixture.h"
#include "ui/reports/lists/list_windows.h"
#include "ui/reports/report_places_fixture.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr KnownDifference kKnown[] = {
    {"receipt list", "Command1", "fits",
     "unseen: \"EXPORT TO EXCEL\" is drawn whole, about 2 px in from each side of the 1695-wide "
     "face; the fit rule's margins count it 6 px short"},
    {"debit note list", "Command1", "fits", "unseen: as the receipt list's"},
    {"credit note list", "Command1", "fits", "unseen: as the receipt list's"},
};

constexpr int kDarkGreen = rgb(0, 64, 0);
constexpr int kLightGreen = rgb(192, 255, 192);
constexpr int kPink = rgb(255, 192, 255);

struct VoucherListPlaces : ReportPlaces {
    // A party for the pick list to hold.
    VoucherListPlaces() { addAccount(year.file, QStringLiteral("Ravi Traders"), 0, 0); }
};

// The journal and contra lists share the payment list's window and its design.
struct AccountingKind {
    dialogs::ReportCaller caller;
    const char* name;
    const char* title;
};

TEST_F(VoucherListPlaces, TheJournalAndContraListsStandAsDesigned)
{
    for (const AccountingKind& kind : {AccountingKind{dialogs::ReportCaller::JournalList,
                                                      "journal list", "LIST OF JOURNAL VOUCHER"},
                                       AccountingKind{dialogs::ReportCaller::ContraList,
                                                      "contra list", "LIST OF CONTRA VOUCHER"}}) {
        SCOPED_TRACE(kind.name);
        ui::openAccountVoucherList(kind.caller);
        ui::ReportWindow* w = active(report("FRMPAYLIST"));
        ASSERT_NE(w, nullptr);
        PlaceCheck check(w, kind.name, kKnown);
        check.rows({
            {.control = "window",
             .place = {100, 600, 15000, 10000},
             .back = kLists,
             .shown = 1,
             .caption = "REPORT"},
            {.control = "LBLHD1",
             .place = {0, 120, 15135, 615},
             .back = kLists,
             .fore = kDarkGreen,
             .shown = 1,
             .caption = kind.title},
            {.control = "LBLHD2", .place = {0, 720, 15135, 495}, .back = kLists, .shown = 1},
            {.control = "LBLDBTOT", .place = {7900, 8400, 1500, 375}, .back = kLists},
            {.control = "LBLCBTOT", .place = {9400, 8400, 1500, 375}, .back = kLists},
            {.control = "TEXTA", .shown = 0},
        });
        for (const char* name : {"LBLHD1", "LBLHD2", "LBLDBTOT", "LBLCBTOT"})
            sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
        check.font("LBLHD1", 9.75, true);
        check.font("LBLHD2", 9.75, false);
        aligned(check, "LBLHD1", Qt::AlignHCenter);
        aligned(check, "LBLHD2", Qt::AlignHCenter);
        bold(check, "LBLDBTOT", true);
        bold(check, "LBLCBTOT", true);
        aligned(check, "LBLDBTOT", Qt::AlignRight);
        aligned(check, "LBLCBTOT", Qt::AlignRight);
        check.grids({{"MF2",
                      5000,
                      8,
                      {"SL", "DATE", "VCH/BILL NO", "ACCOUNT", "DEBIT (Rs.)", "CREDIT (Rs.)",
                       "VOUCHER NO", "SHORT NARRATION"},
                      {{0, 500}, {1, 1500}, {2, 1500}, {3, 4300}, {4, 1500}, {5, 1500}, {7, 2500}},
                      {240, 1200, 13935, 6975},
                      kLightGreen,
                      4999}});
        check.font("MF2", 9.75, true);
        sameAsTyped(check, "MF2", w->grid());
        check.noOverlaps();
        w->close();
        QApplication::processEvents();
    }
}

// The receipt list and the two note lists: one window's design, their kinds' headings.
struct SettlementKind {
    const char* window;
    dialogs::ReportCaller caller;
    const char* name;
    const char* title;
    const char* numberHeading;
    bool ownPlaces;  // the receipt list's Part gives each control's place; the notes' follow it
};

TEST_F(VoucherListPlaces, TheReceiptAndNoteListsStandAsDesigned)
{
    for (const SettlementKind& kind :
         {SettlementKind{"FRMRECLIST", dialogs::ReportCaller::ReceiptList, "receipt list", nullptr,
                         "RECV. VCH NO", true},
          SettlementKind{"FRMRECLIST_DCNT", dialogs::ReportCaller::DebitNoteList, "debit note list",
                         "LIST OF DEBIT NOTE", "DEBIT NOTE NO", false},
          SettlementKind{"FRMRECLIST_DCNT", dialogs::ReportCaller::CreditNoteList,
                         "credit note list", "LIST OF CREDIT NOTE", "CREDIT NOTE NO", false}}) {
        SCOPED_TRACE(kind.name);
        ui::openSettlementList(QString::fromLatin1(kind.window), kind.caller);
        ui::ReportWindow* w = active(report(kind.window));
        ASSERT_NE(w, nullptr);
        PlaceCheck check(w, kind.name, kKnown);
        auto at = [&](Twips t) { return kind.ownPlaces ? t : Twips{}; };
        check.rows({
            {.control = "window",
             .place = {100, 600, 20500, 10000},
             .back = kLists,
             .shown = 1,
             .caption = "Form2"},
            {.control = "LBLHD1",
             .place = at({240, 360, 15135, 615}),
             .back = kLists,
             .fore = kDarkGreen,
             .shown = 1,
             .caption = kind.title},
            {.control = "LBLHD2", .place = at({240, 960, 15135, 495}), .back = kLists, .shown = 1},
            // Every build moves the party box and its list to 13000 from the window's left.
            {.control = "txtname",
             .place = {13000, kind.ownPlaces ? 840 : kAny, kind.ownPlaces ? 6855 : kAny,
                       kind.ownPlaces ? 372 : kAny},
             .shown = 1,
             .caption = ""},
            {.control = "wlist", .shown = 0},
            {.control = "LBLDBTOT",
             .place = at({5400, 8640, 1500, 375}),
             .back = kLists,
             .caption = ""},
            {.control = "LBLCBTOT",
             .place = at({7680, 8640, 1500, 375}),
             .back = kLists,
             .caption = ""},
            {.control = "Command1",
             .place = at({1320, 8880, 1695, 375}),
             .shown = 1,
             .caption = "EXPORT TO EXCEL"},
            {.control = "TEXTA", .shown = 0},
        });
        for (const char* name : {"LBLHD1", "LBLHD2", "LBLDBTOT", "LBLCBTOT"})
            sameAsTyped(check, name, w->label(QString::fromLatin1(name)));
        sameAsTyped(check, "Command1", w->button(QStringLiteral("Command1")));
        if (kind.ownPlaces) {
            for (const char* name : {"LBLHD1", "LBLHD2", "LBLDBTOT", "LBLCBTOT"})
                bold(check, name, true);
            aligned(check, "LBLHD1", Qt::AlignHCenter);
            aligned(check, "LBLHD2", Qt::AlignHCenter);
            aligned(check, "LBLDBTOT", Qt::AlignRight);
            aligned(check, "LBLCBTOT", Qt::AlignRight);
        }
        check.grids({{"MF2",
                      5000,
                      8,
                      {"SL", "DATE", kind.numberHeading, "NAME", "DESCRIPTION", "AMOUNT",
                       "AGAINST BILL ", "NARRATION "},
                      {{0, 500},
                       {1, 1500},
                       {2, 2000},
                       {3, 3000},
                       {4, 2500},
                       {5, 1500},
                       {6, 1500},
                       {7, 2500}},
                      {kind.ownPlaces ? 360 : kAny, kind.ownPlaces ? 1560 : kAny, 19500,
                       kind.ownPlaces ? 6975 : kAny},
                      kAny,
                      4999}});
        sameAsTyped(check, "MF2", w->grid());
        check.insideWindow("txtname");
        check.noOverlaps();

        // A letter typed in the party box shows its pick list, where every build moved it.
        if (QWidget* box = check.control("txtname")) {
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("R"));
            check.rows({{.control = "wlist",
                         .place = {13000, kind.ownPlaces ? 1320 : kAny,
                                   kind.ownPlaces ? 6855 : kAny, kind.ownPlaces ? 1740 : kAny},
                         .back = kPink,
                         .shown = 1}});
            check.insideWindow("wlist");
        }
        w->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace lekha::test
