#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/dialogs/report_caller.h"
#include "engine/registers/lists/grouped_rows.h"
#include "engine/vouchers/voucher_kind.h"

#include <QString>

namespace lekha::registers {

// One kind of accounting list: the voucher kind it lists (whose window opens one by its
// number), the report command that names it, its heading and the heading of its number column
// (empty for the voucher list).
struct AccountListKind {
    vouchers::VoucherKindId kind;
    dialogs::ReportCaller caller;
    const char* caption;        // "LIST OF JOURNAL VOUCHER"
    const char* numberHeading;  // "CREDIT NOTE NO"
    // Enter on a row opens its voucher in the kind's window (the receipts); a note has none to
    // open from its list.
    bool rowsOpen = false;
};

// The voucher list a report command names (payment, journal, contra, and the receipts as
// vouchers); nullptr for any other. Receipts have a list of their own as well.
const AccountListKind* voucherListKindOf(dialogs::ReportCaller caller);

// The receipt or note list a report command names: the receipt, debit note or credit note
// list; nullptr for any other.
const AccountListKind* settlementListKindOf(dialogs::ReportCaller caller);

// The accounting voucher list: every line of the kind's vouchers of the period by number,
// the debit lines first and the credits rising; date and number on a voucher's first line,
// an empty separator row between two vouchers; the period's debit and credit sums.
GroupedSheet accountVoucherList(const db::Books& books, const vouchers::VoucherKind& kind,
                                const books::Period& period);

// The receipt or note list: a row per line by number and the bill it settles (date, number,
// party and the header's narration on the first), a TOTAL row under a document of two or more
// lines (its cell in the total colour), an empty row, the grand TOTAL and END. One party
// only when `party` is not blank after trimming.
GroupedSheet settlementList(const db::Books& books, const vouchers::VoucherKind& kind,
                            const books::Period& period, const QString& party);

}  // namespace lekha::registers
