#pragma once

#include <QString>
#include <QtGlobal>

namespace lekha::db {

// A running SUM() kept as SQLite's aggregate keeps it, for readers that add up a statement's
// values themselves: whole numbers exactly while no other number came (every value also as a
// double), so that the same values in the same order give the aggregate's own result.
struct Sum {
    qint64 whole = 0;
    double real = 0;
    qint64 count = 0;  // the values that were not null
    bool approximate = false;
    bool overflow = false;  // whole numbers beyond 64 bits: the aggregate fails
    // The result as Rows::real reads the aggregate's: a sum of no values, a null, as 0.
    double value() const { return count == 0 ? 0 : approximate ? real : double(whole); }
    // The aggregate's failure in the words Rows::error gives it.
    static QString overflowError();
    // A whole number added as the aggregate adds it.
    void addWhole(qint64 x)
    {
        real += double(x);
        if (!approximate && !overflow && __builtin_add_overflow(whole, x, &whole))
            approximate = overflow = true;
    }
};

}  // namespace lekha::db
