#pragma once

#include <QString>

namespace lekha::ui {

// The stock reports, each a ReportWindow configured for its report. The statements read the
// stock report options and the date dialog's period as they stand when they open.

// The stock statement (FRMSTOCK), built when it opens; Enter opens the row's stock ledger.
void openStockStatement();

// The stock status with price (FRMSTOCKV), built when it opens.
void openStockWithPrice();

// The stock ledger of STOCK_ITEM (FRMSTLED) and of its batch BATCH_PICKED (FRMSTLED_B), filled
// at every activation with their own opening at the period's first day.
void openStockLedger();
void openBatchLedger();

// The stock ledger of another report's row: only the product and its unit are handed over.
void openStockLedgerOf(const QString& product, const QString& unit);

// The reorder list (FRM_OD_L), built when it opens, "REORDER LIST PREPARED" after each build.
void openReorderList();

// The serial-number finder (FRM_PD_FI) and the serial numbers of the chosen product
// (FRMSTOCK_SL).
void openSerialFinder();
void openSerialStock();

}  // namespace lekha::ui
