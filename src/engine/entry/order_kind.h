#pragma once

#include "engine/base/complete_rows.h"
#include "engine/db/books.h"

#include <QString>

#include <optional>
#include <span>

namespace lekha::entry {

// What a column of an order's item grid holds.
enum class OrderColumn {
    Item,
    Code,
    ToothNo,
    Shade,
    Quantity,
    Rate,
    Amount,
    Tax,
    Unit,
    Hsn,
    Lab,
    WarrantyNo,
    VerificationNo,
    ProductType,
    Serial  // the bill edit windows' serial-number text; an order line has none
};

// How a document's date is taken: where a date that cannot stand is told, and what the save
// needs.
enum class OrderDate {
    // A date that is none is told as the date box is left, and the box keeps the focus; the
    // save needs a real date.
    ToldAtBox,
    // The box goes on whatever it holds; the save, where there is one, still needs a real date.
    TakenAsTyped,
    // The box goes on whatever it holds; the save needs a date in the working year.
    InYearAtSave,
};

// Where the clearing for the next document leaves the item grid's cursor.
enum class ClearingCursor {
    FirstCell,  // the first line's first cell
    Kept,       // where it stood
    // The item cell of the first line the clearing found without an item, where it stopped,
    // in the colour of a cell left; the last line's when every line held one.
    FirstEmptyItem,
};

// What a line whose amount is not above 0 is.
enum class UnpricedLine {
    // A line like the others: the document is its rows up to the first empty one.
    Kept,
    // No line: Enter on its last cell goes back to its first cell instead of on to the next
    // line; the save passes over it, every other line stored under its own place in the grid,
    // and a document of none is refused.
    PassedOver,
};

// How a typed quantity or rate makes the line amount again.
enum class OrderAmount {
    // orderLineAmount: the single-precision product and a tenth, in whole rupees.
    WithTenth,
    // wholeRupeeAmount, only for a quantity of 0 or more and a rate above 0 (else the amount
    // stays as it was).
    WholeRupeesAtRate,
};

// What a stored line keeps in ICODE: a single space, or the product's code.
enum class OrderItemCode { Blank, ProductCode };

// What a cancel leaves of the document's rows.
enum class OrderCancel {
    // Marked cancelled (BLR 2) with quantity, rate and amount 0.
    MarkedCancelled,
    // Open (BLR as it was) with quantity and amount 0, so the document recalled can be
    // corrected and saved again.
    KeptOpenAtNought,
};

// What a save of a document without a line does.
enum class EmptySave {
    Refused,  // "NO LINE TO SAVE"
    // The recalled document's rows are removed and none written, nothing asked: the lines the
    // user deleted are gone. A new document stores nothing.
    RemovesStored,
    // A new document stores no row, yet its table is marked as for a stored one; a recalled
    // one is refused.
    MarksTable,
};

// What Enter in the customer list looks up when its entry names no account.
enum class ListEntryMiss {
    StaffText,  // the staff box's text, as the order window's own rule has it
    NameText,   // the name box's own text
};

// What Enter in the customer list and Enter in the mobile box write of the account they find.
enum class PartialPick {
    // the whole of it, as Enter in the name box does, and its dues: no earlier customer's
    // address lines, e-mail, TIN or dues stay beside the name
    Whole,
    // only what their own steps read: the list the mobile, the name, the first address line and
    // the dues, the mobile box the name and the first address line; the other address lines
    // stand as shown (typed or picked before), and after the mobile the dues too
    AsRead,
};

// What the open list's columns 9 on hold.
enum class OpenListTail {
    Staff,                    // the line's staff
    StaffButNotCustomer,      // the staff, left out where it is the order's customer
    LabWarrantyVerification,  // the claim's lab, warranty number and verification code
};

// The SMS piece of a finished line: name, "-", quantity, " ", unit, then " SHADE " and the
// shade, or nothing more.
enum class SmsPiece { WithShade, WithoutShade };

// What the grid's own Enter on its finishing column does to the SMS message.
enum class GridFinishPiece { Added, NotAdded };

// The documents kept line by line with their header on every row and nothing posted: the
// customer order and the warranty claim. A kind is a row of values, as DocKind is for the
// documents that post; the order's store, grid keys, window and open list serve both.
struct OrderKind {
    const char* table;  // year-prefixed base name: "KOT"
    // The stored columns in their order; the store writes and reads each by its name.
    std::span<const char* const> columns;
    // The item grid's columns 1, 2, ... by what they hold, and their headings.
    std::span<const OrderColumn> gridColumns;
    std::span<const char* const> gridHeadings;
    std::span<const int> gridWidths;  // twips, column 0 first; 0 keeps the default
    // Enter on this column finishes the line and adds its piece to the SMS message; Enter on a
    // column before it moves right, on one after it finishes the line without a piece.
    OrderColumn finishColumn;
    // Past the finishing column Enter still moves right up to this column, which then goes on
    // to the next line; none: every column after the finishing one goes to the next line.
    std::optional<OrderColumn> walksOnTo;
    // The open list's headings from column 0, and what its columns 9 on hold.
    std::span<const char* const> listHeadings;
    std::span<const int> listWidths;  // twips, column 0 first
    OpenListTail listTail;

    // window, messages and captions
    const char* windowName;      // objectName: "FRMNKOT"
    const char* caption;         // "ORDER"
    const char* numberCaption;   // the number box's label: "ORDER NO"
    const char* printQuestion;   // asked after a save with an amount: "PRINT ORDER"
    const char* recallQuestion;  // asked after a recall: "PRINT ORDER"
    const char* layout;          // the slip's layout: "RPTKOT"
    const char* title;           // the slip's title: "ORDER SLIP"
    bool slipSignedByCompany;    // the slip's footer names the company (LBLFOR)
    // The product master hands its new product back to the window that set this tag.
    const char* productCaller;
    // Said when a new document's number was taken meanwhile, followed by the number it took.
    const char* savedAsMessage;
    // A product taken from the list also puts its MRP into the M R P cell.
    bool pickTakesMrp;
    // The hidden tax box holds the settings' tax per cent (else it stays empty).
    bool taxFromSettings;
    OrderDate date;

    // The table carries no year prefix: the documents of every year share it and one number
    // series (the kitchen ticket's kot).
    bool unprefixed;
    UnpricedLine unpriced;
    // The document belongs to a restaurant table (TBL_NO): its open rows keep the table's
    // mark in TBL (see markRestaurantTable).
    bool marksTable;
    // Every named line is a product of the file's master: a save refuses a line whose product
    // the file no longer holds (else a name is stored as it stands).
    bool productsHeld;
    OrderItemCode itemCode;
    OrderCancel cancel;
    // Told after a cancel has been committed; nullptr: the window says what it says.
    const char* cancelledMessage;
    OrderAmount amount;
    // Told when the product list's entry names no product; nullptr: nothing is said.
    const char* productNotFoundMessage;
    // Where the grid's own Enter (no cell editor open) finishes the line, when not on the
    // finishing column: Enter before it moves right, on it or after it ends the line.
    std::optional<OrderColumn> gridFinishColumn;
    GridFinishPiece gridFinishPiece;
    // The name of the "PRESS F5 TO PRINT KOT" hint; nullptr: the window has none.
    const char* hintLabel;
    // F3 in the product list opens the product master (else it opens nothing).
    bool listF3OpensMaster;
    // Esc in the product list hides it and goes back to the grid (else the list keeps it).
    bool listEscCloses;
    // The product list holds each product's code after its name, and an entry is looked up as
    // a code first (else the names alone, looked up by name).
    bool listHoldsCodes;
    // Esc on the grid is typed like a character: on an item cell the search refuses it, on
    // another cell it opens the editor with nothing typed (else the grid passes it over).
    bool gridEscTyped;
    // Esc in the open cell editor is typed like a character: the item search refuses it, and
    // another column's editor keeps its text and stays open (else Esc closes the editor).
    bool editorEscTyped;
    SmsPiece smsPiece;
    // SEND SMS sends the mobile number as typed (else "91" and its digits).
    bool smsNumberAsTyped;
    // A number cell typed shows the text as typed ("2 pcs") and counts as the number it begins
    // with; else it shows that number ("2").
    bool cellsAsTyped;
    // Over the reason, when a stored order cannot be read: nothing of it is shown.
    const char* unreadableMessage;
    EmptySave emptySave;
    // A billed document is cancelled like an open one, its bill number and date kept (else a
    // cancel refuses it as billed).
    bool cancelsBilled;
    ListEntryMiss listEntryMiss;
    PartialPick partialPick;
    // A total cell of the open list keeps its colour when the cursor leaves it (else it turns
    // white like every cell).
    bool listKeepsTotalColour;
    // The window's Tab order by its controls' names, the grids passing Tab on to the next
    // control; empty: the order the window makes them in, Tab moving within a grid.
    std::span<const char* const> tabOrder;
    // The open list's rows that show their number, from 1; none: every row.
    std::optional<int> listNumberedRows;
    // The item grid losing the focus paints its current cell white, as the cursor leaving it
    // does (else the cell keeps its colour, or the window paints it).
    bool focusOutLeavesCell;
    // A recall leaves the item grid's cursor on this column of the document's last line, the
    // last cell it wrote; none: on the first cell.
    std::optional<OrderColumn> recallCursor;
    ClearingCursor clearingCursor;
};

// The customer order (window FRMNKOT): tooth number and shade per line, the slip RPTKOT.
extern const OrderKind kOrderKind;
// The order cancel window FRMNKOTCN: the order's lines under "MRP", typed but never stored,
// and their pieces without the shade.
extern const OrderKind kOrderCancelKind;
// The warranty or replacement claim (window FRMNKOT_WR, table KOT_WR): the order's lines with
// a lab, warranty number and verification code, the receipt RPTKOT_WR.
extern const OrderKind kClaimKind;

// The kind's table as statements name it: year-prefixed, or unprefixed for `unprefixed`.
QString orderTable(const db::Books& books, const OrderKind& kind);
// The kind's name of a column the tables name two ways (kot's SL_no, PRICE and date).
QString orderColumn(const OrderKind& kind, const char* usual, const char* other);

}  // namespace lekha::entry
