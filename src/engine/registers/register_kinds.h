#pragma once

#include "engine/books/document_kind.h"
#include "engine/db/books.h"
#include "engine/entry/doc_kinds.h"
#include "engine/registers/register_params.h"

#include <QStringList>

#include <initializer_list>
#include <optional>

namespace lekha::registers {

// The row of the one entry design behind a report type; none for "PARTY WISE SALE".
const entry::DocKind* docKindOf(ReportType type);

// The report type whose row is `kind`; none for a kind the hub has no type for.
std::optional<ReportType> reportTypeOf(const entry::DocKind& kind);

// The bill kind of the books for the four types that post as bills; none for the others.
std::optional<books::DocumentKind> billKindOf(ReportType type);

// The first of `columns` that the kind's header table stores (the sale keeps its sale type in
// DCLASS where the others have D_SALES_TY); nullptr when it stores none of them.
const char* headerColumn(const entry::DocKind& kind, std::initializer_list<const char*> columns);
// The same as a statement's column: NULL when the kind stores none of them.
QString headerColumnOrNull(const entry::DocKind& kind, std::initializer_list<const char*> columns);

// Where Enter on a bill of the bill-wise payment details opens its number: the window of the
// type the hub holds when the key is pressed, whichever mode listed the bill; none for a type
// without a document window of its own (PARTY WISE SALE).
std::optional<books::DocumentKind> paymentDetailsOpenAs(ReportType hubKind);

// The hub's party list: an entry of two blanks (all parties), then the names of the debtors
// and creditors in the order the account table holds them; when the read fails, the blank
// entry alone and the database's text in `error`.
QStringList hubParties(const db::Books& books, QString* error);

}  // namespace lekha::registers
