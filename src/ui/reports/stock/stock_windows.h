#pragma once

#include <QString>

namespace lekha::ui {

// The stock reports, each a ReportWindow configured for its report. The statements ask the open
// stock report options window and the open date dialog as they stand when they open.

// The stock statement (FRMSTOCK), built when it opens; Enter opens the row's stock ledger.
void openStockStatement();

// The stock status with price (FRMSTOCKV), built when it opens.
void openStockWithPrice();

// The stock ledger of a product (FRMSTLED) and of one of its batches (FRMSTLED_B), filled at
// every activation with their own opening at the period's first day. Each keeps what it was
// handed; opened again, it shows what it is handed now. An empty unit is the product's own.
void openStockLedgerOf(const QString& product, const QString& unit);
void openBatchLedger(const QString& item, const QString& batch);

// The same windows opened by name: an open one as it stands, else one of no product.
void openStockLedger();
void openBatchLedger();

// The reorder list (FRM_OD_L), built when it opens, "REORDER LIST PREPARED" after each build.
void openReorderList();

// The serial-number finder (FRM_PD_FI) and the serial numbers of the chosen product
// (FRMSTOCK_SL).
void openSerialFinder();
void openSerialStock();

}  // namespace lekha::ui
