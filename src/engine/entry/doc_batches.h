#pragma once

#include "engine/entry/document.h"

#include <QSqlDatabase>
#include <QString>

namespace lekha::entry {

// The batch rows of a document that brings goods in (DocKind::createsBatchRows), before its
// batches are counted by the stock formula: a line whose product and batch have no SCHEEMS
// row makes one with the line's quantities, prices, expiry, packing and scheme; a plain line
// (not a minus line) gives an existing row its sale price, MRP, expiry, manufacturing date and
// packing, so the row carries those of the last line saved. Runs in the caller's transaction;
// false with the driver's text on failure.
bool prepareBatchRows(QSqlDatabase& db, const Document& doc, QString* error);

}  // namespace lekha::entry
