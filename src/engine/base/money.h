#pragma once

#include <QString>
#include <QtGlobal>

namespace lekha::money {

// The amount as plain decimal text with at most 15 significant digits: no exponent, "." as the
// point, no trailing zeros, no point for a whole number, "-" before a negative amount
// (1234.5 -> "1234.5", 0.1 + 0.2 -> "0.3", 1e9 -> "1000000000"). Fifteen digits are what a
// double holds reliably, so binary noise such as 1.25499999999999989 reads as 1.255.
// Empty for infinity and NaN.
QString plainText(double amount);

// An amount cut to paise from its 15-digit text. `roundUpFrom` is the smallest third decimal
// that raises the paise (5: half away from zero; 6: a 5 is cut). Sign and whole digits are kept
// apart so that the whole part has no limit; a result of zero is never negative.
struct Paise {
    bool negative = false;
    QString whole;  // digits, "0" below one rupee
    int paise = 0;  // 0..99
};
Paise toPaise(double amount, int roundUpFrom);
// The same cut into digits of its own, with no allocation: for texts made by the row.
struct PaiseDigits {
    bool negative = false;
    int paise = 0;    // 0..99
    int size = 0;     // digits of the whole part, at least one
    char whole[320];  // room for the largest double and a carry
};
void toPaiseDigits(double amount, int roundUpFrom, PaiseDigits& out);

// Money rounded to paise, half away from zero after normalising to 15 significant digits:
// r2(1.005) is 1.01 although the double below it is 1.00499999999999989.
double r2(double amount);

// Money rounded to whole rupees by the same rule: half away from zero after normalising to
// 15 significant digits. Every net amount, round-off, paid amount, dues and amount in words
// goes through it, so that they agree on one bill (1000.50 is 1001, -2.5 is -3).
double rupees(double amount);

// The amounts the program takes: finite and below 10^13 rupees either way, so that sums of
// them and their paise stay exact in a double.
inline constexpr double kAmountLimit = 1e13;
bool isAmount(double amount);

// A figure kept in single precision, as its seven significant digits read: 12.345 stays
// 12.345 where the float below it is 12.3450002670288, and 123456.789 is 123456.8.
double single(double figure);

// The amount as whole paise by r2's rule (1.005 is 101), for sums and comparisons to the paisa.
// Fast away from a half paisa, where the 15-digit normalisation cannot change the result.
qint64 paise(double amount);

}  // namespace lekha::money
