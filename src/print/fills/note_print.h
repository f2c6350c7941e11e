#pragma once

#include "engine/vouchers/voucher.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"
#include "print/fills/amount_words.h"

namespace lekha::print {

// The debit and credit notes' printout (RPTZORPR), one fill for both: the party, number,
// payment mode and date above, one detail row per line (serial, particulars, amount as the
// grid shows it) padded with blank rows to 14, and below the total, the net amount in words,
// the three note lines, the amount credited or debited and the party's address lines. The
// note is the stored one.
struct NotePrint {
    LayoutInstance layout;
    RecordSet records;
};

inline constexpr int kNotePrintRows = 14;

NotePrint fillNote(const vouchers::Voucher& note, const NumberWords& words);

}  // namespace lekha::print
