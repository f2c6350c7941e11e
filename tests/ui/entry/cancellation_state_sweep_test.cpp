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
        EXPECT_TRUE(entry::DocumentStore(entry::kSaleKind, test::programContext()).save(bill).saved);
    }
    // A control's text (nullptr: not asked), whether it takes keys and whether it is on screen.
    struct Row {
        const QWidget* control;
        const char* text;
        bool enabled = kOn;
        int visible = kShown;
    };
    // Each row as expectShows asks it; a shut box takes no keys, so whether it is also
    // read-only is not asked.
    void expectState(const char* action, std::initializer_list<Row> rows) const
    {
        for (const Row& row : rows) {
            Shows shows{nullptr, row.text, row.enabled, row.visible};
            if (auto* b = qobject_cast<const QLineEdit*>(row.control); b && !row.enabled)
                shows.readOnly = b->isReadOnly();
            expectShows(window, action, *row.control, shows);
        }
    }
    QString dateShown() const { return controls().date.dateText(); }
    QColor firstEmptyRowColour() const { return controls().grid.cellColour(4, 1); }
    // The buttons and boxes the window holds but never shows. (The charges grid's editor, its
    // pick lists and its own totals have no use in a window that only shows stored bills.)
    void expectNeverShown(const char* action) const
    {
        const ui::CancellationWindow::Controls& k = controls();
        expectState(action, {{&k.discount, nullptr, kOn, kEither},
                             {&k.discountAmount, nullptr, kOn, kHidden},
                             {&k.fine, nullptr, kOn, kEither},
                             {&k.fineAmount, nullptr, kOn, kHidden},
                             {&k.net, nullptr, kOn, kHidden},
                             {&k.hidden, nullptr, kOn, kHidden},
                             {&k.hiddenRemove, "DELETE", kOn, kHidden},
                             {&k.hiddenExit, "EXIT", kOn, kHidden},
                             {&k.hiddenReprint, "REPRINT", kOn, kHidden}});
    }
};

TEST_F(CancellationStateSweep, EachControlShowsWhatTheLastActionLeft)
{
    openWindow();
    const ui::CancellationWindow::Controls& k = controls();
    expectNeverShown("opened");
    expectState("opened", {{&k.number, ""},
                           {&k.date, nullptr},
                           {&k.name, ""},
                           {&k.address1, ""},
                           {&k.address2, ""},
                           {&k.grid, nullptr},
                           {&k.total, ""},
                           {&k.fine, "12.5", kOn, kHidden},
                           {&k.discount, "", kOn, kHidden},
                           {&k.cheque, ""},
                           {&k.dues, ""},
                           {&k.payMode, ""},
                           {&k.payment, ""},
                           {&k.bank, ""},
                           {&k.bankDate, ""},
                           {&k.remove, "DELETE"},
                           {&k.reprint, "REPRINT"},
                           {&k.cancel, "CANCELLED"}});
    EXPECT_EQ(dateShown(), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(focus(), &k.number);

    // The recalled bill is shown shut: only the number, the bank, its date and the buttons
    // take keys.
    recall(QStringLiteral("5"));
    expectState("recalled", {{&k.number, "5"},
                             {&k.date, nullptr, kOff},
                             {&k.name, "Ravi Stores", kOff},
                             {&k.address1, "12 Market Road", kOff},
                             {&k.address2, nullptr, kOff},
                             {&k.grid, nullptr, kOff},
                             {&k.total, "400.00"},
                             {&k.discount, nullptr, kOff, kHidden},
                             {&k.fine, "12.5", kOff, kHidden},
                             {&k.cheque, "", kOff},
                             {&k.payMode, "CASH", kOff},
                             {&k.payment, "150", kOff},
                             {&k.dues, "250", kOff},
                             {&k.bank, " "},
                             {&k.bankDate, " "},
                             {&k.remove, "DELETE"},
                             {&k.reprint, "REPRINT"},
                             {&k.cancel, "CANCELLED"}});
    EXPECT_EQ(dateShown(), "05/03/2025");

    // The clearing after the cancel empties the number to 0, the name and the totals and
    // enables nothing: the address, the date and the payment boxes keep the cancelled bill's.
    const auto expectCleared = [&](const char* action) {
        expectState(action, {{&k.number, "0"},
                             {&k.date, nullptr, kOff},
                             {&k.name, "", kOff},
                             {&k.address1, "12 Market Road", kOff},
                             {&k.grid, nullptr, kOff},
                             {&k.total, ""},
                             {&k.discount, "", kOff, kHidden},
                             {&k.fine, "12.5", kOff, kHidden},
                             {&k.discountAmount, "", kOn, kHidden},
                             {&k.fineAmount, "", kOn, kHidden},
                             {&k.net, "", kOn, kHidden},
                             {&k.payMode, "CASH", kOff},
                             {&k.payment, "150", kOff},
                             {&k.dues, "250", kOff},
                             {&k.bank, " "},
                             {&k.bankDate, " "},
                             {&k.remove, "DELETE"},
                             {&k.reprint, "REPRINT"},
                             {&k.cancel, "CANCELLED"}});
        EXPECT_EQ(firstEmptyRowColour(), QColor(255, 255, 200)) << action;
    };
    messages->answer(true);
    press(k.cancel);
    expectCleared("cancelled");
    EXPECT_EQ(dateShown(), "05/03/2025") << "cancelled";
    EXPECT_EQ(focus(), &k.cancel) << "the focus stays on the button pressed";

    // A delete clears the same way.
    recall(QStringLiteral("6"));
    messages->clear();
    messages->answer(true);
    press(k.remove);
    expectCleared("deleted");
    EXPECT_EQ(focus(), &k.remove);
    messages->clear();
}

}  // namespace
}  // namespace lekha::test
