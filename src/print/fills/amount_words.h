#pragma once

#include "engine/db/books.h"
#include "engine/shell/number_words.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::print {

// The words of the numbers, as the engine reads them from the data file.
using shell::NumberWords;

// A whole number of rupees in words, the Indian way: crores, lakhs, thousands, hundreds and
// the rest, each group's word from `num` followed by "Crore", "lakh", "Thousand" or
// "Hundred", joined by single blanks; a group of 0 leaves no trace. "Zero" for 0 and "Minus"
// before the words of a negative amount, so a printed "Rupees ... only." is never empty.
// No currency word, no "only", no paise.
// `lead` BlankBeforeTwoDigits: the words of an amount from 10 to 99 begin with a blank, as the
// receipt's amount line lays them out behind its " ( " and the purchase return's and the stock-out
// entry's bills print them (two blanks after "Rupees"); so do the words of an amount whose first
// group (its lakhs, thousands or hundreds) has no word in `num`. NTOWORD passes it on.
enum class WordsLead { None, BlankBeforeTwoDigits };
QString amountWords(qint64 rupees, const NumberWords& words, WordsLead lead = WordsLead::None);

// The words of a net taken to whole rupees by money::rupees (half away from zero), the same
// whole number the net line and the round-off show; a bill whose net is 0 or below has no words
// (empty: "Rupees  only."). None for a figure too large to be an amount; `error` then holds the
// reason.
std::optional<QString> netWords(double NETTOT, const NumberWords& words, QString* error,
                                WordsLead lead = WordsLead::None);

// NTOWORD: netWords with the words read from the books' `num`; none when `num` cannot be read.
// NOLINTNEXTLINE(readability-identifier-naming)
std::optional<QString> NTOWORD(const db::Books& books, double NETTOT, QString* error,
                               WordsLead lead = WordsLead::None);

// What the bills print in their amount-in-words label: "Rupees", a blank, the words, a blank
// and "only.".
QString rupeesOnly(const QString& NUMP);

}  // namespace lekha::print
