#pragma once

#include <QDate>
#include <QString>

// The vouchers' words, which the bills' payment rows and dates speak too.
namespace lekha::vouchers {

// "ROW n: ACCOUNT NOT FOUND": a line names no account of the master.
QString accountNotFound(int row);
// "YOUR DATE MUST BE >dd-mm-yyyy AND  < dd-mm-yyyy".
QString dateOutsideYear(const QDate& yearStart, const QDate& yearEnd);

}  // namespace lekha::vouchers
