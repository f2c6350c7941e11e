#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace lekha::test {

class TestDataFile;

// The books of the working year naming the bank account `name` wherever a document bears an
// account, each saved through its kind's store as its window saves it: an order and a warranty
// claim for it, a sale, purchase, return and stock transfer of each kind to it and paid through
// it (only a cash or bank account pays a bill), with a bill sundry, its receipt, payment,
// journal, contra, credit and debit note, and the postings they make. Its address "old", mobile "1" and
// GSTIN "old" go into each document; the two places no window writes get their rows as SQL.
void seedAccountBooks(TestDataFile& file, const QString& name);

// Every place seedAccountBooks put the name, as "table.column".
const QStringList& accountBookPlaces();

// How many rows of that place bear exactly that name.
int rowsNaming(TestDataFile& file, const QString& place, const QString& name, int year = 4);

// rowsNaming of every place of accountBookPlaces.
QMap<QString, int> placesNaming(TestDataFile& file, const QString& name, int year = 4);

}  // namespace lekha::test
