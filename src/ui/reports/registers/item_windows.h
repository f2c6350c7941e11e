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

// The item-wise profit report (FRMIT_PROF) over the report option dialog's period, of the
// products the stock report options choose (their scope and name) in their unit and layout, as
// they stand when it loads: every product while no options window is open. Its product box
// finds a row, its per cent box fills SALE PRICE, Enter on a row opens the stock ledger of its
// ITEM DETAILS. FRMIT_SALE is the same report under its own window name.
void openItemProfit(const QString& windowName = QStringLiteral("FRMIT_PROF"));

// ITEM WISE DETAILS: the lines of the hub's sale, purchase or return type over its period, party
// and product on RPTITEM, in the preview; nothing for another type or a period without lines.
void printItemDetails(print::PrintOutput& output = print::programOutput());

}  // namespace lekha::ui
