#pragma once

#include "print/fills/sale_bill_print.h"

#include <QString>

namespace lekha::ui {

// The item reports the sale register hub offers, each over the hub's values as they stand
// when it opens.

// The item-wise summary (FRMIT_SALE_SU) of the hub's report type, party and product, built
// once; Enter on a product's row opens its stock ledger.
void openItemSummary();

// The party-wise product-wise sale (FRMPTIT) of the hub's period and type (sale or purchase),
// built when it opens and again for the product its product box takes.
void openPartyItemSale();

// The item-wise profit report (FRMIT_PROF) of the products the opener chooses ("PRODUCT",
// "BRAND" or "GROUP" with its name; every product otherwise) over the report option dialog's
// period, in the stock report options' unit and layout. Its product box finds a row, its per
// cent box fills SALE PRICE, Enter on a product's row opens its stock ledger. FRMIT_SALE is
// the same report under its own window name.
void openItemProfit(const QString& scope = QStringLiteral("ALL ITEM"), const QString& name = {},
                    const QString& windowName = QStringLiteral("FRMIT_PROF"));

// ITEM WISE DETAILS: the lines of the hub's sale, purchase or return type over its period, party
// and product on RPTITEM, in the preview; nothing for another type or a period without lines.
void printItemDetails(print::PrintOutput& output = print::programOutput());

}  // namespace lekha::ui
