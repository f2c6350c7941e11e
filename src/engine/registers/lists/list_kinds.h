#pragma once

#include "engine/entry/doc_kind.h"

#include <QString>

namespace lekha::registers {

// One of the six kinds of transaction list: its document kind, the tag the Transaction menu's
// LIST item keeps in CALLER_FORM, and its heading.
struct ListKind {
    const entry::DocKind* kind;
    const char* tag;      // "FRMSLLIST"
    const char* caption;  // "LIST OF SALE  VOUCHER"
};

// The list a caller tag names, by the list tag or by the kind's entry window ("FRMPUR2" is
// "FRMPULIST"), compared exactly; nullptr for any other tag.
const ListKind* listKindOf(const QString& callerForm);

// The list of a document kind.
const ListKind& listKindOf(entry::DocKindId id);

// The text of a list's number cell: the remark (one blank when it has none), three blanks and
// the number, so a document without a remark shows four blanks before its number.
QString numberCell(const QString& remark, qint64 number);

// Whether a stored remark marks the document cancelled: exactly "CANCEL".
bool isCancelRemark(const QString& remark);

}  // namespace lekha::registers
