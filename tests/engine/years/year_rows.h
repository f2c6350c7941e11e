#pragma once

// Rows the year tests put into a fresh data file, with only the columns they need.

#include "engine/db/database.h"
#include "support/test_data_file.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace lekha::test {

// One document line of a line table ("PUR", "SALES", ...) of year `year`.
inline void addLine(TestDataFile& file, const char* table, const QString& item,
                    const QString& batch, double qty, double free, int year = 4)
{
    file.exec(QStringLiteral("INSERT INTO %1 (ITEM, D_batch, QTY, DIT_SL) VALUES (?, ?, ?, ?)")
                  .arg(db::yt(QString::fromLatin1(table), year)),
              {item, batch, qty, free});
}

// A batch row with every movement at `movements` (to show that a recount replaces them) and
// the opening stock typed for it.
inline void addBatchRow(TestDataFile& file, const QString& item, const QString& batch,
                     double typedOpening = 0, double movements = 0)
{
    file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, BATCH, OP_BAL, D_OP_STOCK, PUR, PUR_FREE, "
                             "PUR_RET, PUR_RET_FREE, SALE, SALE_FREE, SALE_RET, SALE_RET_FREE, "
                             "D_QTY_OUT, STOCK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(db::yt("SCHEEMS")),
              {item, batch, typedOpening + movements, typedOpening, movements, movements, movements,
               movements, movements, movements, movements, movements, movements, movements});
}

inline QVariant batchColumn(TestDataFile& file, const char* column, const QString& item,
                            const QString& batch)
{
    return file.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE SG_NAME = ? AND BATCH = ?")
                           .arg(QString::fromLatin1(column), db::yt("SCHEEMS")),
                       {item, batch});
}

// Gives the seeded template year a fixed label, so a test's dates never meet it by chance.
inline void fixTemplateYearLabel(TestDataFile& file)
{
    file.exec(QStringLiteral("UPDATE FFYR SET remarks = ?, cadd5 = ?, cadd6 = ?, comp_N = ? "
                             "WHERE YCODE = 4"),
              {QStringLiteral("01/04/2024 - 31/03/2025"), QStringLiteral("9845012345"),
               QStringLiteral("shop@example.in"), QStringLiteral("Sri Ganesh Stores")});
}

}  // namespace lekha::test
