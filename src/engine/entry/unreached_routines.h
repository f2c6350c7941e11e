#pragma once

#include "engine/db/database.h"
#include "engine/entry/document.h"
#include "engine/entry/order_kind.h"

#include <QRect>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lekha::entry {

// Routines the bill edit and order windows carry from the table-billing design with no control
// that calls them: kept as functions of the data file, ready for a window that needs them.

// One open kitchen-order line of a restaurant table (KOT).
struct TableOrderLine {
    qint64 SL = 0;
    QString ICODE;
    QString ITEM;
    double RATE = 0;
    double QTY = 0;
    double AMOUNT = 0;
    double TAX = 0;
    QString WT_NAME;
    qint64 KOT_NO = 0;
};

// The table's lines that are not billed yet (BLR 0) and have a quantity above 0, as stored in
// the kind's table: the year's orders, or the restaurant's kitchen tickets.
std::vector<TableOrderLine> openTableLines(qint64 tableNumber, QSqlDatabase db = db::connection(),
                                           const OrderKind& kind = kOrderKind);

// One merged row of a table bill: every line of one item (names compared without letter case)
// at one rate as one row with the first line's serial, code, rate, tax, waiter and ticket, the
// quantities and the stored amounts added; an item at another rate is a row of its own. Listed
// in the first lines' serial order, SL numbered 1, 2, 3. IR is "*" on a taxed row, else a blank.
struct TableBillRow : TableOrderLine {
    QString IR;
};

// The table bill (billcal): the merged rows and their totals. The VAT starts from 0 on every
// bill and each taxed row is taxed at its own rate; whole rupees by money::rupees.
struct TableBill {
    std::vector<TableBillRow> rows;
    double TOT = 0;
    double DISP = 0;    // the discount per cent typed (footerNumber), 0 unless above 0
    double DISPAM = 0;  // TOT x DISP / 100
    double vatp = 0;    // the tax per cent of the last taxed row
    double vaton = 0;   // the taxed rows' amounts, whole rupees
    double vatam = 0;   // the rows' VAT, each at its own rate
    double net = 0;     // TOT + vatam - DISPAM, whole rupees
    QString TXTTOT;     // "##,###.00"
    QString TXTTXP;     // vatp, plain
    QString txtnet;     // "##,###.00"
    QString waiter;     // the waiter of the first listed row
};
TableBill billcal(const std::vector<TableOrderLine>& lines, const QString& discountText);

// A product looked up by its exact name in the year's product table (ITEM_NAME_FETCH): its
// code, name, price (0 when it has none) and tax (0 when none) into `line`, whose quantity
// stays. Not found: "ITEM  NOT FOUND", and the line is left as it was.
inline constexpr const char* kItemNotFound = "ITEM  NOT FOUND";
std::optional<QString> ITEM_NAME_FETCH(const QString& name, Line& line,
                                       QSqlDatabase db = db::connection());

// The entries of the code master TBL (the payment types, which the table-billing design takes
// for its tables and customer numbers) by number, in number order: the hidden table list of the
// order windows (TBLREF).
std::vector<qint64> TBLREF(QSqlDatabase db = db::connection());
// The name of the TBL entry of that number (TABLE_NO_CHECK); empty when there is none.
QString TABLE_NO_CHECK(qint64 number, QSqlDatabase db = db::connection());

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
