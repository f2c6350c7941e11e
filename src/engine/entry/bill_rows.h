#pragma once

#include "engine/entry/document.h"
#include "engine/entry/entry_lists.h"

#include <QString>

#include <optional>

namespace lekha::entry {

// What the bill-sundry and payment grids write into a document's rows. Rows count from 1 as
// the grids show them; the document grows to the row written. The caller recalculates.

// A sundry of the master taken into the row: its name, type and effect, and its default
// value: the amount of an absolute sundry (the rate cleared; none with `amountToType`, the
// cell waiting for the typed amount), the rate of any other, marked "%" (its amount follows
// from the rate).
void takeSundry(Document& doc, int row, const SundryDefinition& sundry, bool amountToType = false);
// A rate typed into the row: the number the text begins with, none when not above 0 (the
// amount is then 0).
void typeSundryRate(Document& doc, int row, const QString& text);
// The one reading of a sundry's amount cell, as typed, as stored and as the lists sum it:
// the digits and points before the first blank (filteredNumber), so it never carries a sign:
// "1,250.00" and "12,50" are 1250, "1 250" is 1, "-50" is 50, "12abc3" is 123, "Rs 50" is 0.
double sundryAmount(const QString& cellText);
// A text typed into the mark (column 3) or amount (column 4) cell; the amount by sundryAmount.
void typeSundryCell(Document& doc, int row, int col, const QString& text);
// The row taken out, the named rows below it up to the first empty one moving up: with their
// cells' texts as they stood where `movesTexts`, else their rate and amount cells in plain
// number text (an empty rate 0).
void deleteSundry(Document& doc, int row, bool movesTexts);
// The rate and amount cells of a sundry row as the grid shows them, and so as the row is
// stored and printed: the rate as typed or as its plain number (empty without one); the amount
// of a percentage row in amount text, any other as typed, as the master gives it or as moved.
// The net counts the amount its cell shows (sundryAmount), and the recall reads it back so.
struct SundryCells {
    QString rate, amount;
};
SundryCells sundryCells(const SundryRow& row);

void takePaymentAccount(Document& doc, int row, const PaymentAccount& account);
// The amount typed for a payment row: a decimal number, blanks around it and grouping
// commas allowed, kept to paise. False, and the row unchanged, when the text is not one.
bool typePaymentAmount(Document& doc, int row, const QString& text);

}  // namespace lekha::entry
