// The key walk over a purchase line's batch: the batch entry, reached when the product has no
// batch in stock, and the pick of a batch by its MRP, with its new-batch form; each by Enter,
// Up and Right from its first box, then through the price dialog back to the items.
#include "support/stored_masters.h"
#include "ui/entry/entry_windows.h"
#include "ui/shell/key_walk.h"

namespace lekha::test {
namespace {

// The purchase from AAA, its first line up to UNIT, whose Enter opens the batch dialogs.
std::vector<Step> purchaseToUnit()
{
    const std::vector<Step> line = lineAt(1);
    return then(kPurchaseFromAaa, {line.begin(), line.begin() + 5});
}

// The price dialog the batch hands on to, and the grid it gives back.
const std::vector<Step> kPriceToGrid = {
    {"\n", "TXT_SCH1"}, {"\n", "TXT_SCH2"}, {"\n", "TXTDIS"}, {"\n", "MF2"}, {"\n", "MF2 2,1"}};

// Batch, expiry, manufacturing date, MRP and sale price: Enter and Right go on, Up goes back,
// and Up in the batch box stays.
std::vector<Step> batchBoxes()
{
    return {{"\x01", "TXTBATCH"},  {"B1\n", "TXTEXPIRY"},    {"\x01", "TXTBATCH"},
            {"\x07", "TXTEXPIRY"}, {"03/27\n", "TXTMFG_DT"}, {"\x01", "TXTEXPIRY"},
            {"\x07", "TXTMFG_DT"}, {"\n", "TXT_MRP"},        {"\x01", "TXTMFG_DT"},
            {"\x07", "TXT_MRP"},   {"60\n", "TXT_SP"},       {"\x01", "TXT_MRP"},
            {"\x07", "TXT_SP"}};
}

Walk purchase(const char* name, std::vector<Step> steps)
{
    return {name, kEntryWindows[1].open, "txtdt", steps};
}

class BatchKeyWalk : public KeyWalk {
protected:
    BatchKeyWalk()
    {
        test::settings().D_batch_w_s = 1;
        file.exec("DELETE FROM \"4SCHEEMS\"");
    }

    void twoBatchesOfSoap()
    {
        addStockBatch("SOAP BAR", {.batch = "S1", .stock = 6, .mrp = 60, .salePrice = 55});
        addStockBatch("SOAP BAR", {.batch = "S2", .stock = 8, .mrp = 62, .salePrice = 57});
    }
};

// No batch in stock: UNIT opens the batch entry, whose packing box's Enter hands on to the
// price dialog; Right in the packing box does nothing.
TEST_F(BatchKeyWalk, ThePurchasesBatchEntryLeadsThroughItsBoxesToThePriceDialog)
{
    std::vector<Step> steps = then(purchaseToUnit(), {{"\n", "TXTBATCH"}});
    steps = then(steps, batchBoxes());
    steps = then(steps, {{"55\n", "TXT_PACK"},
                         {"\x07", "TXT_PACK"},
                         {"\x01", "TXT_SP"},
                         {"\n", "TXT_PACK"},
                         {"\n", "TXTPRICE"}});
    walk(purchase("purchase, batch entry", then(steps, kPriceToGrid)));
}

// Two batches in stock: the pick list opens on its first row, Down and Up move the bar a row,
// and Enter picks the row under it; Esc leaves the list for the items.
TEST_F(BatchKeyWalk, ThePickByMrpMovesByTheArrowsAndPicksByEnter)
{
    twoBatchesOfSoap();
    const std::vector<Step> list = then(purchaseToUnit(), {{"\n", "MF2 1,1"}});
    walk(purchase("purchase, pick by MRP", then(then(list, {{"\x02", "MF2 2,1"},
                                                            {"\x01", "MF2 1,1"},
                                                            {"\x02", "MF2 2,1"},
                                                            {"\n", "TXTPRICE"}}),
                                                kPriceToGrid)));
    walk(purchase("purchase, pick by MRP, Esc", then(list, {{"\x1b", "MF2 1,5"}})));
}

// ADD NEW BATCH: the batch dialog, which takes no Esc, or where the settings keep batch stock
// the opening-stock form with its stock box, whose Esc in the packing box writes nothing.
TEST_F(BatchKeyWalk, TheNewBatchFormLeadsThroughTheStockBoxWhereItIsShown)
{
    twoBatchesOfSoap();
    const std::vector<Step> form =
        then(then(purchaseToUnit(), {{"\n", "MF2 1,1"}, {"CMDRP\x04", "TXTBATCH"}}), batchBoxes());
    walk(purchase("purchase, new batch",
                  then(then(form, {{"55\n", "TXT_PACK"}, {"\n", "TXTPRICE"}}), kPriceToGrid)));
    walk(purchase("purchase, new batch, Esc",
                  then(form, {{"55\n", "TXT_PACK"}, {"\x1b", "TXT_PACK"}})));
    test::settings().D_ST_AD_SALE = 1;
    walk(purchase(
        "purchase, new batch with stock",
        then(
            then(form,
                 {{"55\n", "TXT_STOCK"}, {"5\n", "TXT_PACK"}, {"\n", "CMDRP"}, {"\n", "TXTPRICE"}}),
            kPriceToGrid)));
    walk(purchase("purchase, new batch with stock, Esc",
                  then(form, {{"55\n", "TXT_STOCK"}, {"5\n", "TXT_PACK"}, {"\x1b", "MF2 1,5"}})));
}

}  // namespace
}  // namespace lekha::test
