#pragma once

namespace lekha::ui {

// The item reports the sale register hub offers, each over the hub's values as they stand
// when it opens.

// The item-wise summary (FRMIT_SALE_SU) of the hub's report type, party and product, built
// once; Enter on a product's row opens its stock ledger.
void openItemSummary();

// The party-wise product-wise sale (FRMPTIT) of the hub's period and type (sale or purchase),
// built when it opens and again for the product its product box takes.
void openPartyItemSale();

}  // namespace lekha::ui
