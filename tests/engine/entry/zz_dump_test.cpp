#include "support/stored_columns.h"
#include "support/typed_documents.h"

#include <cstdio>

using namespace lekha;
using namespace lekha::test;

namespace {
void dump(TestDataFile& file, const TableSnapshot& before, const char* title)
{
    std::printf("===== %s\n", title);
    for (const auto& [name, rows] : TableSnapshot(file).writtenSince(before)) {
        int r = 0;
        for (const auto& row : rows) {
            std::printf("--- %s row %d\n", name.toUtf8().constData(), ++r);
            for (const auto& [c, s] : row)
                std::printf("  %-16s %-7s [%s]\n", c.toUtf8().constData(), s.type.toUtf8().constData(),
                            s.value.toString().toUtf8().constData());
        }
    }
}
}  // namespace

TEST(ZZDump, EntryKinds)
{
    const entry::DocKind* kinds[] = {&entry::kSaleKind, &entry::kPurchaseKind, &entry::kSalesReturnKind,
                                     &entry::kPurchaseReturnKind, &entry::kStockInKind, &entry::kStockOutKind};
    for (const entry::DocKind* kind : kinds) {
        TypedBooks b;
        const QString type = kind->id == entry::DocKindId::StockOut ? "BREAKAGE" : "SGST";
        const bool out = !kind->recordsSerials;
        if (out)
            b.bringSerial(kind->id == entry::DocKindId::SalesReturn);
        entry::Document d = TypedBooks::typed(*kind, type, true);
        if (kind->id == entry::DocKindId::SalesReturn || kind->id == entry::DocKindId::Sale || kind->id == entry::DocKindId::StockOut)
            d.party.name = "Ravi Stores";
        if (kind->orderTable) {
            b.saveOrder(1);
            d.header.orderNumber = "1";
            d.header.orderDate = "2024-06-14";
            d.header.fromOrder = true;
        }
        TableSnapshot before(b.file);
        const entry::SaveResult r = b.saveBill(*kind, d);
        EXPECT_TRUE(r.saved) << r.message.toStdString();
        dump(b.file, before, kind->windowName);
    }
}
