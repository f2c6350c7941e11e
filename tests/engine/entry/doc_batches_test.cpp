/*
 * Checks which item and batch pairs changedBatches reports when the movements before and after an
 * edit are compared. Every case starts from the same earlier lines and gives its own later ones,
 * with the batches expected to differ.
 */
#include "engine/entry/doc_batches.h"

#include <gtest/gtest.h>

using namespace lekha::entry;

namespace {

// The type argument goes with qty alone; the free quantity is passed as "real" in every line.
LineMovement line(const char* item, const char* batch, double qty, double free = 0,
                  bool minus = false, const char* type = "real")
{
    return {QString::fromUtf8(item), QString::fromUtf8(batch), minus, QString::fromLatin1(type),
            qty, QStringLiteral("real"), free};
}

}  // namespace

TEST(ChangedBatches, OnlyTheBatchesWhoseLinesMoveSomethingOtherAreCountedAgain)
{
    // Soap B1 has two lines, so a case can reorder them or change just one.
    const Movements before = {line("Soap", "B1", 2), line("Soap", "B1", 3), line("Oil", "B2", 1),
                              line("Rice", "B3", 5, 1)};
    struct Case {
        const char* what;
        Movements after;
        Batches changed;
    };
    // Neither the order of lines nor letter case counts as a change. A batch found on one side
    // only is reported: Oil when dropped, Dal when added. The text case keeps the quantity at 1,
    // so its type alone causes the recount.
    const std::vector<Case> cases = {
        {"the same lines in another order",
         {line("Rice", "B3", 5, 1), line("Oil", "B2", 1), line("Soap", "B1", 3),
          line("Soap", "B1", 2)},
         {}},
        {"a name in other letter case is the same batch row",
         {line("SOAP", "b1", 2), line("soap", "B1", 3), line("Oil", "B2", 1),
          line("Rice", "B3", 5, 1)},
         {}},
        {"a quantity changed",
         {line("Soap", "B1", 2), line("Soap", "B1", 4), line("Oil", "B2", 1),
          line("Rice", "B3", 5, 1)},
         {{"Soap", "B1"}}},
        {"a free quantity changed and a line turned minus",
         {line("Soap", "B1", 2), line("Soap", "B1", 3), line("Oil", "B2", 1, 0, true),
          line("Rice", "B3", 5, 2)},
         {{"Oil", "B2"}, {"Rice", "B3"}}},
        {"a batch dropped and one added",
         {line("Soap", "B1", 2), line("Soap", "B1", 3), line("Rice", "B3", 5, 1),
          line("Dal", "B4", 1)},
         {{"Oil", "B2"}, {"Dal", "B4"}}},
        {"a quantity stored as text is always counted",
         {line("Soap", "B1", 2), line("Soap", "B1", 3), line("Oil", "B2", 1, 0, false, "text"),
          line("Rice", "B3", 5, 1)},
         {{"Oil", "B2"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(changedBatches(before, c.after), c.changed) << c.what;
}
