#pragma once

#include "engine/entry/document.h"

#include <QString>

#include <optional>

namespace lekha::entry {

// What the store takes of a document's typed values is what the windows' boxes and cells
// take: amounts, rates and quantities finite, never negative (a line taken back says so with
// its minus mark) and below money::kAmountLimit; a discount, a tax rate (IGST, CGST, SGST
// too) or a sundry's rate at most 100 %. A discount per cent not above 0 prices as none and
// is stored as 0, never refused.
// The first value refused comes back as the text to show, naming its row.
std::optional<QString> refusedValue(const Document& doc);

// An entry holds at most 104 lines (Document::kMaxLines, Order::kMaxLines): one more is refused
// rather than left out.
inline constexpr const char* kTooManyLines =
    "ONLY 104 LINES CAN BE SAVED, MAKE A SEPARATE ENTRY FOR THE OTHERS";
// So are sundry rows past the 104th (Document::kMaxSundries) and payment rows past the fifth
// (Document::kMaxPayments).
inline constexpr const char* kTooManySundries =
    "ONLY 104 SUNDRY ROWS CAN BE SAVED, MAKE A SEPARATE ENTRY FOR THE OTHERS";
inline constexpr const char* kTooManyPayments = "ONLY 5 PAYMENT ROWS CAN BE SAVED";
// The document's lines, sundries or payments up to the first empty row, when they are more
// than it holds.
std::optional<QString> refusedLineCount(const Document& doc);

}  // namespace lekha::entry
