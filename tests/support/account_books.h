#pragma once

#include <QString>
#include <QStringList>

namespace lekha::test {

class TestDataFile;

// One row in every table of the year that names an account, each under `name`: the order,
// sale, purchase, return and stock-journal lines, the vouchers, receipts and notes, both
// columns of the postings, the document headers (party and payment mode), the bill sundries
// and the warranty tickets.
void seedAccountBooks(TestDataFile& file, const QString& name, int year = 4);

// Every place seedAccountBooks put the name, as "table.column".
const QStringList& accountBookPlaces();

// How many rows of that place bear exactly that name.
int rowsNaming(TestDataFile& file, const QString& place, const QString& name, int year = 4);

}  // namespace lekha::test
