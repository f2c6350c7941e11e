#pragma once

#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/entry_lists.h"
#include "engine/masters/account.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/empty_lists.h"
#include "engine/masters/product.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lekha::dialogs {

// A master table that a type-ahead name box picks from. With a code column, every row gives
// two entries (its code, then its name) and a pick looks the highlighted entry up first as a
// code, then as a name. Without one, a row gives its name, and a pick looks up the highlighted
// entry and then the text as typed, so a full name typed is found even when another entry is
// highlighted.
struct PickSource {
    const char* table;       // base name of a year table
    const char* nameColumn;  // ordered by it; the picked row's name
    const char* codeColumn;  // nullptr: names only
    const char* unreadable;  // what a window tells when the table cannot be read
    // What the list says when the table holds no row; none where a new data file holds rows.
    const char* empty = nullptr;
};

inline constexpr char kBrandUnreadable[] = "THE BRAND COULD NOT BE READ";

inline constexpr PickSource kAccountPick{"ACCOUNT", "NAME", nullptr, masters::kAccountUnreadable};
inline constexpr PickSource kProductPick{"SCHEEM", "SG_NAME", "SG_CODE",
                                         masters::kProductUnreadable, entry::kNoProducts};
inline constexpr PickSource kGroupPick{"FEEN", "FEENAME", nullptr, masters::kProductGroupUnreadable,
                                       masters::kNoProductGroups};
inline constexpr PickSource kBrandPick{"FCAT", "FC_NAME", nullptr, kBrandUnreadable,
                                       masters::kNoBrandNames};

// The pick list's entries in the table's name order. An empty code or name gives no entry: it
// could only ever pick a row by chance. The failure (heading `source.unreadable`) when the
// table cannot be read whole.
db::Result<QStringList> pickEntries(const db::Books& books, const PickSource& source);

// The stored name of the row that the highlighted entry (or the typed text) names; nothing
// when no lookup finds a row, the failure when a lookup cannot read.
db::Result<std::optional<QString>> resolvePick(const db::Books& books, const PickSource& source,
                                               const QString& highlighted, const QString& typed);

}  // namespace lekha::dialogs
