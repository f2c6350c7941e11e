// Every cell of the bill cancellation window's lines (DESCRIPTION, QTY., RATE, AMOUNT and the
// tax column) after each recall and after the bill is cancelled: a bill of three lines, one of
// one line recalled over it, the three-line bill recalled again and cancelled.
#include "support/test_settings.h"
#include "ui/entry/cancellation_fixture.h"
#include "ui/entry/cell_table.h"

#include <array>

namespace lekha::test {
namespace {

using Cells = std::array<const char*, 5>;
const Cells kEmpty = {"", "", "", "", ""};
const char* const kWindowNames[] = {"cancellation"};

// Bill 5: Pen 1 x 100, Book 1 x 250.5, Ink 1 x 49.5, no tax. Bill 6: Pen 2 x 75. The numbers
// in their shortest plain form, the tax as stored; a recall empties every line row first.
TEST_F(CancellationEntry, EachCellOfTheBillsLinesAfterEachRecallAndTheCancel)
{
    CellTable table({}, kWindowNames);
    entry::Document six = saleBill(6, {saleLine("Pen", 2, 75, 0)});
    six.header.date = QDate(2025, 3, 5);
    six.payments = {{"CASH", 150, "Cash in Hands"}};
    const entry::SaveResult saved =
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(six);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    struct Action {
        const char* action;
        const char* number;  // recalled; nullptr: CANCELLED answered Yes
        std::array<Cells, 4> rows;
    };
    const Action actions[] = {
        {"bill of three lines recalled",
         "5",
         {Cells{"Pen", "1", "100", "100", "0"}, Cells{"Book", "1", "250.5", "250.5", "0"},
          Cells{"Ink", "1", "49.5", "49.5", "0"}, kEmpty}},
        {"bill of one line recalled over it",
         "6",
         {Cells{"Pen", "2", "75", "150", "0"}, kEmpty, kEmpty, kEmpty}},
        {"bill of three lines recalled again",
         "5",
         {Cells{"Pen", "1", "100", "100", "0"}, Cells{"Book", "1", "250.5", "250.5", "0"},
          Cells{"Ink", "1", "49.5", "49.5", "0"}, kEmpty}},
        {"the bill cancelled", nullptr, {kEmpty, kEmpty, kEmpty, kEmpty}},
    };
    openWindow();
    for (const Action& a : actions) {
        messages->clear();
        if (a.number) {
            recall(QString::fromLatin1(a.number));
        } else {
            messages->answer(true);
            press(controls().cancel);
        }
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 5; ++c)
                table.expect(a.action, 0, "row " + std::to_string(r) + " col " + std::to_string(c),
                             c, a.rows[size_t(r - 1)][size_t(c - 1)], cell(r, c));
    }
}

}  // namespace
}  // namespace lekha::test
