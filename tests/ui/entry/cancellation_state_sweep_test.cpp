// What the sale bill cancellation window shows after each thing the shop does in it: opened,
// a bill recalled by its number, the bill cancelled, the bill deleted. Each control's text,
// whether it takes the user's keys and whether it is on screen, and the grid's first empty row.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "support/changed_masters.h"
#include "support/control_states.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/cancellation_fixture.h"
#include "ui/entry/cancellation_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/grid.h"
#include "ui/shell/menu_tree.h"

namespace lekha::test {
namespace {

// A second bill, 6, as bill 5; the shop's VAT per cent in the hidden fine box.
class CancellationStateSweep : public CancellationEntry {
protected:
    CancellationStateSweep()
    {
        setBillVat(12.5);
        entry::Document bill =
            saleBill(6, {saleLine("Pen", 1, 100, 0), saleLine("Book", 1, 250.5, 0),
                         saleLine("Ink", 1, 49.5, 0)});
        bill.header.date = QDate(2025, 3, 5);
        bill.payments = {{"CASH", 150, "Cash in Hands"}};
        EXPECT_TRUE(entry::DocumentStore(entry::kSaleKind, test::workingBooks()).save(bill).saved);
    }
    // As expectShows; a shut box takes no keys, so whether it is also read-only is not asked.
    void expectState(const char* action, std::initializer_list<Shows> rows) const
    {
        std::vector<Shows> asked(rows);
        for (Shows& row : asked)
            if (!row.enabled)
                if (auto* b = find<QLineEdit>(row.control))
                    row.readOnly = b->isReadOnly();
        for (const Shows& row : asked)
            expectShows(window, action, {row});
    }
    QString dateShown() const { return find<ui::DateBox>("txtdt")->dateText(); }
    QColor firstEmptyRowColour() const { return find<ui::Grid>("MF2")->cellColour(4, 1); }
};

// The buttons and boxes the window holds but never shows. (The charges grid's editor, its pick
// lists and its own totals have no use in a window that only shows stored bills.)
const std::initializer_list<Shows> kNeverShown = {
    {"TXTDISP", nullptr, kOn, kEither},    {"LBLDISAMT", nullptr, kOn, kHidden},
    {"TXTTXP", nullptr, kOn, kEither},     {"LBLSVAMT", nullptr, kOn, kHidden},
    {"LBLNETAMT", nullptr, kOn, kHidden},  {"Frame1", nullptr, kOn, kHidden},
    {"Command5", "DELETE", kOn, kHidden},  {"Command4", "EXIT", kOn, kHidden},
    {"Command2", "REPRINT", kOn, kHidden},
};

TEST_F(CancellationStateSweep, EachControlShowsWhatTheLastActionLeft)
{
    openWindow();
    expectShows(window, "opened", kNeverShown);
    expectShows(window, "opened",
                {{"txtkot", ""},
                 {"txtdt", nullptr},
                 {"TXTNAME", ""},
                 {"txtwn", ""},
                 {"TXTVEC", ""},
                 {"MF2", nullptr},
                 {"lbltot", ""},
                 {"TXTTXP", "12.5", kOn, kHidden},
                 {"TXTDISP", "", kOn, kHidden},
                 {"TXTCHQDD", ""},
                 {"TXTDUES", ""},
                 {"TXTPAYMOD", ""},
                 {"TXTPAYMENT", ""},
                 {"TXTBANK", ""},
                 {"TXTBKDT", ""},
                 {"Command7", "DELETE"},
                 {"Command3", "REPRINT"},
                 {"Command1", "CANCELLED"}});
    EXPECT_EQ(dateShown(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(focusName(), "txtkot");

    // The recalled bill is shown shut: only the number, the bank, its date and the buttons
    // take keys.
    recall(QStringLiteral("5"));
    const std::initializer_list<Shows> recalled = {
        {"txtkot", "5"},
        {"txtdt", nullptr, kOff},
        {"TXTNAME", "Ravi Stores", kOff},
        {"txtwn", "12 Market Road", kOff},
        {"TXTVEC", nullptr, kOff},
        {"MF2", nullptr, kOff},
        {"lbltot", "400.00"},
        {"TXTDISP", nullptr, kOff, kHidden},
        {"TXTTXP", "12.5", kOff, kHidden},
        {"TXTCHQDD", "", kOff},
        {"TXTPAYMOD", "CASH", kOff},
        {"TXTPAYMENT", "150", kOff},
        {"TXTDUES", "250", kOff},
        {"TXTBANK", " "},
        {"TXTBKDT", " "},
        {"Command7", "DELETE"},
        {"Command3", "REPRINT"},
        {"Command1", "CANCELLED"}};
    expectState("recalled", recalled);
    EXPECT_EQ(dateShown(), "05/03/2025");

    // The clearing after the cancel empties the number to 0, the name and the totals and
    // enables nothing: the address, the date and the payment boxes keep the cancelled bill's.
    messages->answer(true);
    click("Command1");
    const std::initializer_list<Shows> cleared = {
        {"txtkot", "0"},
        {"txtdt", nullptr, kOff},
        {"TXTNAME", "", kOff},
        {"txtwn", "12 Market Road", kOff},
        {"MF2", nullptr, kOff},
        {"lbltot", ""},
        {"TXTDISP", "", kOff, kHidden},
        {"TXTTXP", "12.5", kOff, kHidden},
        {"LBLDISAMT", "", kOn, kHidden},
        {"LBLSVAMT", "", kOn, kHidden},
        {"LBLNETAMT", "", kOn, kHidden},
        {"TXTPAYMOD", "CASH", kOff},
        {"TXTPAYMENT", "150", kOff},
        {"TXTDUES", "250", kOff},
        {"TXTBANK", " "},
        {"TXTBKDT", " "},
        {"Command7", "DELETE"},
        {"Command3", "REPRINT"},
        {"Command1", "CANCELLED"}};
    expectState("cancelled", cleared);
    EXPECT_EQ(dateShown(), "05/03/2025") << "cancelled";
    EXPECT_EQ(firstEmptyRowColour(), QColor(255, 255, 200)) << "cancelled";

    // A delete clears the same way.
    recall(QStringLiteral("6"));
    messages->clear();
    messages->answer(true);
    click("Command7");
    expectState("deleted", cleared);
    EXPECT_EQ(firstEmptyRowColour(), QColor(255, 255, 200)) << "deleted";
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
