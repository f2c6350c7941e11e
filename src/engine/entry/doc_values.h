#pragma once

#include "engine/entry/document.h"

#include <QString>

#include <optional>

namespace lekha::entry {

// What the store takes of a document's typed values is what the windows' boxes and cells
// take: amounts, rates and quantities finite, never negative (a line taken back says so with
// its minus mark) and below money::kAmountLimit; a discount or a sundry's rate at most 100 %.
// The first value refused comes back as the text to show, naming its row.
std::optional<QString> refusedValue(const Document& doc);

}  // namespace lekha::entry
