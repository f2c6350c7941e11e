#pragma once

#include <QString>

namespace lekha::ui {

class ReportWindow;

// The routines that the bill-wise register (FRMSLR4), the HSN register (FRMSLR15) and the fee
// register (RMSLR4) carry and no button of theirs offers. Each works on the window it is given
// and writes nothing to the data file; a refusal or a failure is told.

inline constexpr const char* kBillTextFile = "bill.txt";

// The bill-wise register on the four rates of TAX_MAST, for the hub's type, period and party,
// into the window's grid, headed by the company and the register's title.
void fill_fields(ReportWindow& w);

// For the hub's "SALE RETURN": the return register's heading over the window. For "PURCHASE"
// and "PURCHASE RETURN": whether the type's lines of the period carry the class `classText`
// (its first four letters) at `rate`. Nothing for another type. True when rows were found.
bool BILL_T_Z(ReportWindow& w, const QString& classText = QStringLiteral("IGST"), double rate = 0);

// The item-wise sheet of the sale bills of the window's period (the hub's; the fee register's
// date dialog's): a row per bill, a column per product.
void BILL_CAL(ReportWindow& w);

// The length of the longest text of the grid's column 2, without trailing blanks, up to its
// first empty cell.
int mic_cal(const ReportWindow& w);

// The data folder's bill.txt printed line by line on the program's printer.
void BILL_TXT_STUB(ReportWindow& w);

}  // namespace lekha::ui
