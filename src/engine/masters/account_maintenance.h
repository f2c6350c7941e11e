#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>
#include <QStringList>

namespace lekha::masters {

// Repairs on the working year's accounts that the account master keeps behind hidden buttons.
// Each is one transaction; its failure is the driver's text.

// Every account's debit opening balance becomes 0; credit balances and sides stay.
db::Result<void> zeroDebitOpeningBalances(const db::Books& books);

// Each student's admission number becomes the code of the account bearing the student's name,
// students taken in name order (so of two namesakes the later one's number stays). Whether there
// was any student at all.
db::Result<bool> copyAdmissionNumbersToCodes(const db::Books& books);

// Removes the student accounts whose code, read as its leading number, is at most `bound`.
db::Result<void> deleteStudentAccountsUpTo(const db::Books& books, double bound);

// The unprefixed tables of a new company, each made from the template year's table of that name
// with its rows. A table that exists already, or whose template is missing, is passed over and
// the next one is made.
struct NewCompanyTables {
    QStringList created;
    QStringList skipped;
};
NewCompanyTables createNewCompanyTables(const db::Books& books);

}  // namespace lekha::masters
