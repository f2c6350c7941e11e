#pragma once

#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/entry/doc_kind.h"
#include "engine/registers/register_sheet.h"

#include <QString>

#include <vector>

namespace lekha::registers {

// The settings a transaction list follows, each "above 0" of its RPTSS column.
struct ListSettings {
    bool ascending = true;            // D_LIST_OD: lowest number first, else highest first
    bool rateBeforeDiscount = false;  // D_RPT_BFD: the rate before discount and QTY times it
    bool sundries = false;            // D_SUND_EN: each document's sundries are listed
};

// How a list is built: by the window's load, or again by the party box. The rebuild writes
// the last document's TOTAL as plain number text like the others (nothing for a list without
// documents), leaves three empty rows under the summary's header and ends with two END rows.
enum class ListBuild { Load, PartyRebuild };

// A list as its grid shows it, with the document each row opens: the number of the
// document whose first line the row is (not for a cancelled one), else 0.
struct ListSheet {
    RegisterSheet sheet;
    std::vector<qint64> opens;  // one per row
};

// The transaction list of one kind over a period, of one party when `party` (trimmed) is not
// empty: each document's lines (date, number and party on its first), its TOTAL, DISCOUNT,
// TAX and NET AMOUNT rows, with the settings its sundries (each by its stored effect) and a
// second NET AMOUNT; the GRAND TOTAL; then the summary by product, one grouped query over the
// lines (a name the product master no longer holds keeps its row), its TOTAL, TOTAL DISCOUNT,
// TOTAL TAX and NET AMOUNT rows, and END. A document's TOTAL, DISCOUNT and TAX and every
// figure of the summary are plain number text, a sundry's amount its stored text; the NET
// AMOUNT rows, the GRAND TOTAL and the last document's TOTAL on the load are amount text.
// Without a kind the list has its closing rows alone.
ListSheet transactionList(const db::Books& books, const entry::DocKind* kind,
                          const books::Period& period, const QString& party,
                          const ListSettings& settings, ListBuild build = ListBuild::Load);

}  // namespace lekha::registers
