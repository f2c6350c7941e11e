#pragma once

#include "engine/dialogs/report_caller.h"
#include "engine/entry/doc_kinds.h"

#include <QString>

namespace lekha::registers {

// One of the six kinds of transaction list: its document kind, the Transaction menu's LIST
// command that names it, that command's tag and the list's heading.
struct ListKind {
    const entry::DocKind* kind;
    dialogs::ReportCaller caller;
    const char* tag;      // "FRMSLLIST"
    const char* caption;  // "LIST OF SALE  VOUCHER"
};

// The list a report command names; nullptr for a command of no transaction list.
const ListKind* listKindOf(dialogs::ReportCaller caller);

// The list of a document kind.
const ListKind& listKindOf(entry::DocKindId id);

// The text of a list's number cell: the remark (one blank when it has none), three blanks and
// the number, so a document without a remark shows four blanks before its number.
QString numberCell(const QString& remark, qint64 number);

// Whether a stored remark marks the document cancelled: exactly "CANCEL".
bool isCancelRemark(const QString& remark);

}  // namespace lekha::registers
