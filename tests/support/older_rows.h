#pragma once

// Rows as an older program or an older data file left them, which no window of this one writes:
// for the migrations and the saves that meet such a file.

#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/test_data_file.h"

#include <QString>

namespace lekha::test {

// A batch row written column by column, the master's opening untouched: a second row of one
// batch, or a batch beside an opening typed in the master before batch rows kept it.
inline void olderBatchRow(TestDataFile& file, const QString& item, const QString& batch,
                          double opening)
{
    file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, BATCH, OP_BAL, D_OP_STOCK, PUR, "
                             "PUR_FREE, PUR_RET, PUR_RET_FREE, SALE, SALE_FREE, SALE_RET, "
                             "SALE_RET_FREE, D_QTY_OUT, STOCK) "
                             "VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, ?)")
                  .arg(db::yt("SCHEEMS")),
              {item, batch, opening, opening, opening});
}

// A product's name as an older master kept it, with blanks after it, which the product master's
// save now trims away.
inline void olderProductName(TestDataFile& file, const QString& item, const QString& blanks)
{
    file.exec(QStringLiteral("UPDATE %1 SET SG_NAME = SG_NAME || ? WHERE SG_NAME = ?")
                  .arg(db::yt("SCHEEM")),
              {blanks, item});
}

// A product gone from the master under lines that name it, as an older program left a master
// it deleted a product from, its lines kept.
inline void olderProductGone(TestDataFile& file, const QString& item)
{
    file.exec(QStringLiteral("DELETE FROM %1 WHERE SG_NAME = ?").arg(db::yt("SCHEEM")), {item});
}

}  // namespace lekha::test
