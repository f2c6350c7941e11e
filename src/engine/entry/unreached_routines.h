#pragma once

#include "engine/db/books.h"
#include "engine/db/database.h"
#include "engine/entry/document.h"
#include "engine/entry/order_kind.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lekha::entry {

// Routines the bill edit and order windows carry from the table-billing design with no control
// that calls them: kept as functions of the data file, ready for a window that needs them.
// The ticket merge the table bill calls and the kitchen ticket's table list are the
// restaurant's own (ticket_merge.h, table_bill.h).

// The name of the TBL entry of that number (TABLE_NO_CHECK); empty when there is none, the
// failure when TBL cannot be read.
db::Result<QString> TABLE_NO_CHECK(const db::Books& books, qint64 number);

// The sale window's payment list refilled with the payment types' codes (TBLREF): every TBL
// code as text, in number order; a row without a code gives none. The failure when TBL cannot
// be read.
db::Result<QStringList> TBLREF(const db::Books& books);

// The item list's search of the purchase bill edit window (ITSEL): the typed text XX, the part
// of it the last match took XXX, their lengths (L1 without trailing blanks, L2 kept with a
// match, L3 trimmed at both ends), the entry last matched I1, the counter KK a match sets to 0
// and CHFI, 1 after a match and 0 after a comparison that failed.
struct ItemListSearch {
    QString XX;
    QString XXX;
    int L1 = 0;
    int L2 = 0;
    int L3 = 0;
    int I1 = 0;
    int KK = 1;
    int CHFI = 0;
};
// Where the list stands, in twips; it keeps its own height.
struct ListPlace {
    int left = 0;
    int top = 0;
    int width = 0;
};
// One step of the search: off the item-name column nothing. Else the list is laid 300 twips
// under the current cell at the cell's width and shown (`list`), and `keyCode` is typed:
// Backspace (8) shortens XX and searches nothing; any other code's character is added to XX
// and the entries from the second on (the first is never compared) are searched for the first
// that begins with XX without its trailing blanks, letter case ignored. A match is `selected`;
// without one the entry I1 is, the character is taken back and the cell editor is given XX
// (`editorText`), taking the focus where the character was taken back.
struct ItemListStep {
    std::optional<ListPlace> list;
    int selected = -1;
    std::optional<QString> editorText;
    bool focusEditor = false;
};
ItemListStep ITSEL(ItemListSearch& s, int scol, const QRect& gridTwips, const QRect& cellTwips,
                   const QStringList& entries, int keyCode);

}  // namespace lekha::entry
