#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/recall_stamp.h"
#include "engine/vouchers/voucher.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The stored rows of a voucher, table by table: what the store writes, reads back and marks.
// Every statement runs in the caller's transaction and gives its driver text on failure.
namespace lekha::vouchers::rows {

// Whether any line or header row bears the number.
db::Result<bool> stored(const db::Books& books, const VoucherKind& kind, qint64 number);
// Whether the stored voucher's first line carries the "CANCEL" mark.
db::Result<bool> cancelled(const db::Books& books, const VoucherKind& kind, qint64 number);
// The rows a stamp of the voucher covers: its lines first, its header, its postings.
std::vector<entry::StampedRows> stampedRows(const db::Books& books, const VoucherKind& kind,
                                            qint64 number);
// The highest stored number; 0 when none.
db::Result<qint64> highestNumber(const db::Books& books, const VoucherKind& kind);

// The stored voucher, lines in their order; nothing stored gives a voucher without lines.
db::Result<Voucher> read(const db::Books& books, const VoucherKind& kind, qint64 number);

// `paid`: what each line paid on its bill (billLines), kept beside the line for the books.
db::Result<void> insert(const db::Books& books, const Voucher& voucher,
                        const std::vector<double>& paid);
db::Result<void> remove(const db::Books& books, const VoucherKind& kind, qint64 number);
// Amounts to 0 (what the lines paid on bills too) and the "CANCEL" mark, lines and header.
db::Result<void> cancel(const db::Books& books, const VoucherKind& kind, qint64 number);

// Whether the line pays the bill it names: a payment's debit, a receipt's amount.
bool paysBill(const VoucherKind& kind, const VoucherLine& line);

}  // namespace lekha::vouchers::rows
