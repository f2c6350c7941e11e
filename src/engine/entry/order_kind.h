#pragma once

#include <span>

namespace lekha::entry {

// What a column of an order's item grid holds.
enum class OrderColumn {
    Item,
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
    ProductType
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

    // window, messages and captions
    const char* windowName;      // objectName: "FRMNKOT"
    const char* caption;         // "ORDER"
    const char* numberCaption;   // the number box's label: "ORDER NO"
    const char* printQuestion;   // asked after a save with an amount: "PRINT ORDER"
    const char* recallQuestion;  // asked after a recall: "PRINT ORDER"
    const char* layout;          // the slip's layout: "RPTKOT"
    const char* title;           // the slip's title: "ORDER SLIP"
    // The product master hands its new product back to the window that set this tag.
    const char* productCaller;
    // Said when a new document's number was taken meanwhile, followed by the number it took.
    const char* savedAsMessage;
    // A product taken from the list also puts its MRP into the M R P cell.
    bool pickTakesMrp;
    // The date must lie in the working year (else only a real date is needed).
    bool dateInYear;
};

// The customer order (window FRMNKOT): tooth number and shade per line, the slip RPTKOT.
extern const OrderKind kOrderKind;

}  // namespace lekha::entry
