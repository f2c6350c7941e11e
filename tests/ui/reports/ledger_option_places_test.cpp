// The ledger option windows, the report's and the sale entry's party ledger's, as they open: the
// place each activation gives the window, its colours and those of its labels, lists and
// account box, shown or hidden, each caption whole. Neither window hands out its controls, so
// they are reached by their names.

#include "support/ledger_fixture.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/report_places_fixture.h"

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven. A mend takes its row off.
constexpr std::span<const KnownDifference> kKnown;

constexpr int kBlue = rgb(128, 128, 255);
constexpr int kPink = rgb(255, 192, 255);
constexpr int kFocusRed = rgb(255, 100, 100);
constexpr int kWhite = rgb(255, 255, 255);

struct OptionKind {
    ui::LedgerOptionsWindow::Mode mode;
    const char* name;
    const char* caption;
    bool postingChoice;  // the party ledger's copy has no calculation-on choice
};

TEST_F(ReportPlaces, EachLedgerOptionWindowTakesItsPlaceAndColours)
{
    addAccount(year.file, QStringLiteral("Ravi Traders"), 0, 0);
    for (const OptionKind& kind : {OptionKind{ui::LedgerOptionsWindow::Mode::Report,
                                              "ledger options", "Report Option", true},
                                   OptionKind{ui::LedgerOptionsWindow::Mode::Party,
                                              "party ledger options", "Form2", false}}) {
        SCOPED_TRACE(kind.name);
        ui::LedgerOptionsWindow* w =
            ui::LedgerOptionsWindow::open(kind.mode, dialogs::ReportCaller::AccountLedger);
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        PlaceCheck check(w, kind.name, kKnown);
        check.rows({
            {.control = "window",
             .place = {100, 600, 8500, 6000},
             .back = kBlue,
             .shown = 1,
             .caption = kind.caption},
            {.control = "LBL2", .back = kBlue, .shown = 1, .caption = "Select Account"},
            {.control = "Label5", .back = kBlue, .shown = 1, .caption = "STARTING DATE"},
            {.control = "Label1", .back = kBlue, .shown = 1, .caption = "ENDING DATE"},
            {.control = "Label2",
             .back = kind.postingChoice ? kBlue : kAny,
             .shown = int(kind.postingChoice),
             .caption = kind.postingChoice ? "CALCULATION  ON" : nullptr},
            {.control = "TXTNAME", .shown = 1},
            {.control = "wlist", .shown = 0},
            {.control = "LIST_C", .shown = 0},
        });
        // The account box red while it holds the focus, white once the focus leaves it.
        QWidget* name = check.control("TXTNAME");
        QWidget* start = check.control("txtdt1");
        if (name && start) {
            name->setFocus();
            QApplication::processEvents();
            check.rows({{.control = "TXTNAME", .back = kFocusRed}});
            // A letter shows the account list, pink, 500 below the box's top.
            QTest::keyClicks(name, QStringLiteral("R"));
            check.rows({{.control = "wlist", .back = kPink, .shown = 1}});
            check.beside({{.control = "wlist", .anchor = "TXTNAME", .top = 500}});
            if (QWidget* list = check.control("wlist"))
                list->hide();
            start->setFocus();
            QApplication::processEvents();
            check.rows({{.control = "TXTNAME", .back = kWhite}});
        }
        // The posting list pink under its box, as a key in the box shows it.
        if (QWidget* type = kind.postingChoice ? check.control("TXT_C_TY") : nullptr) {
            type->setFocus();
            QTest::keyClicks(type, QStringLiteral("C"));
            if (QWidget* list = check.control("LIST_C")) {
                check.compare(
                    "LIST_C", QStringLiteral("shown on a key"), list->isVisible(),
                    QStringLiteral("shown"),
                    list->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
                if (list->isVisible())
                    check.rows({{.control = "LIST_C", .back = kPink}});
                list->hide();
            }
        }
        w->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace lekha::test
