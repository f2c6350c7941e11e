// Random keys, answers and years picked on every trading, bill edit, order, kitchen ticket, table
// bill and fee bill window's flow, each a row of the run (entry_flow_run.h).
#include "engine/entry/entry_flow_run.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

struct EntryFlowProperty : testing::Test, StoredKinds, StoredOrders, StoredEditions {};

template <class W>
RunRow<Flow> tradingRow(const W& w, const DocKind& kind)
{
    return {w.name, [&w] { return std::make_unique<Flow>(w); },
            [&kind](Flow& f, int step) { f.typeALine(kind, 1 + step % 5); }};
}

template <class Doc>
RunRow<EditionFlow<Doc>> editionRow(const char* name, std::unique_ptr<EditionFlow<Doc>> (*open)())
{
    return {name, open, [](EditionFlow<Doc>& f, int step) {
                typeALine(f.doc, 10 + step);
                // A ticket is for a table, taken by a waiter.
                if constexpr (std::same_as<Doc, Order>) {
                    f.doc.table = 5;
                    f.doc.staff = QStringLiteral("Ramu");
                }
            }};
}

}  // namespace

TEST_F(EntryFlowProperty, RandomKeysAndAnswersKeepEveryWindowsWorkAndNumbers)
{
    std::mt19937 random(191);
    for (const Window& w : kWindows)
        randomRun(tradingRow(w, w.kind), random);
    for (const EditWindow& w : kEditWindows)
        randomRun(tradingRow(w, w.mode.kind), random);
    for (const OrderWindowRow& w : kOrderWindows)
        randomRun(
            RunRow<OrderFlow>{w.name, [&w] { return std::make_unique<OrderFlow>(w); },
                              [](OrderFlow& f, int step) { f.typeALine(step % 2 ? 50 + step : 0); },
                              w.print != nullptr},
            random);
    randomRun(editionRow("kitchen ticket", kotFlow), random);
    randomRun(editionRow("table bill", tableBillFlow), random);
    randomRun(editionRow("fee bill", feeBillFlow), random);
}
