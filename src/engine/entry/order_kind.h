#pragma once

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
    std::optional<OrderColumn> walksOnTo = std::nullopt;
    // The open list's headings from column 0, and whether its columns 9 on hold the claim's
    // lab, warranty number and verification code (else column 9 the staff).
    std::span<const char* const> listHeadings;
    std::span<const int> listWidths;  // twips, column 0 first
    bool listsClaimColumns;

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
    // The date must lie in the working year (else only a real date is needed).
    bool dateInYear;
    // A date that cannot stand is told as the date box is left, and the box keeps the focus;
    // else the box goes on whatever it holds (the save, where there is one, still refuses it).
    bool dateToldAtBox = true;

    // The table carries no year prefix: the documents of every year share it and one number
    // series (the kitchen ticket's kot).
    bool unprefixed = false;
    // Only the lines with an amount above 0 are stored, each under its own place in the grid,
    // and a document with none is refused (a kitchen ticket); else every line up to the first
    // empty one.
    bool storesPricedLinesOnly = false;
    // The document belongs to a restaurant table (TBL_NO): its open rows keep the table's
    // mark in TBL (see markRestaurantTable).
    bool marksTable = false;
    // The line keeps the product code in ICODE (a kitchen ticket's grid shows it); an order's
    // or a claim's lines keep a single space there.
    bool keepsItemCode = false;
    // A cancel keeps the rows open with quantity and amount 0 (a kitchen ticket), so the
    // ticket recalled can be corrected and saved again; else they are marked cancelled (BLR 2)
    // with quantity, rate and amount 0.
    bool cancelKeepsOpen = false;
    // Told after a cancel has been committed; nullptr: the window says what it says.
    const char* cancelledMessage = nullptr;
    // The line amount is quantity x rate in whole rupees, worked out for a quantity of 0 or
    // more and a rate above 0 (wholeRupeeAmount); else orderLineAmount.
    bool amountsAtRate = false;
    // A line whose amount is not above 0 is not finished: Enter on its last cell goes back to
    // its first cell instead of on to the next line (a kitchen ticket).
    bool unpricedLineStays = false;
    // Told when the product list's entry names no product; nullptr: nothing is said.
    const char* productNotFoundMessage = nullptr;
    // Where the grid's own Enter (no cell editor open) finishes the line, when not on the
    // finishing column: Enter before it moves right, on it or after it ends the line.
    std::optional<OrderColumn> gridFinishColumn = std::nullopt;
    // The grid's own Enter on its finishing column adds the line's SMS piece.
    bool gridFinishAddsPiece = true;
    // The name of the "PRESS F5 TO PRINT KOT" hint; nullptr: the window has none.
    const char* hintLabel = "Label15";
    // F3 in the product list opens the product master (else it opens nothing).
    bool listF3OpensMaster = true;
    // A line's SMS piece ends with " SHADE " and its shade.
    bool smsPieceHasShade = true;
    // SEND SMS sends the mobile number as typed (else "91" and its digits).
    bool smsNumberAsTyped = false;
    // The open list leaves a line's staff out where it is the order's customer.
    bool listHidesCustomerAsStaff = false;
    // A number cell typed shows the text as typed ("2 pcs") and counts as the number it begins
    // with; else it shows that number ("2").
    bool cellsAsTyped = false;
    // Over the reason, when a stored order cannot be read: nothing of it is shown.
    const char* unreadableMessage = "THE ORDER COULD NOT BE READ";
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
QString orderTable(const OrderKind& kind);
// The kind's name of a column the tables name two ways (kot's SL_no, PRICE and date).
QString orderColumn(const OrderKind& kind, const char* usual, const char* other);

}  // namespace lekha::entry
