#pragma once

// Rows the year tests put into a fresh data file: lines and batch rows with only the columns
// they need, as no save writes them, for the recount and the carry to count again.

#include "engine/db/database.h"
#include "support/made_years.h"
#include "support/process_books.h"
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

// Gives the seeded template year a fixed label, so a test's dates never meet it by chance, and
// the company's phone and mail lines, saved by the company details window.
inline void fixTemplateYearLabel(TestDataFile& file)
{
    (void)file;
    changeCompany(4, [](config::CompanyDetails& c) {
        c.remarks = QStringLiteral("01/04/2024 - 31/03/2025");
        c.cadd5 = QStringLiteral("9845012345");
        c.cadd6 = QStringLiteral("shop@example.in");
        c.comp_N = QStringLiteral("Sri Ganesh Stores");
    });
}

}  // namespace lekha::test
