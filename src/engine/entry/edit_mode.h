#pragma once

#include "engine/base/complete_rows.h"
#include "engine/entry/box_number.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/moved_cells.h"
#include "engine/entry/number_text.h"

#include <QRect>

#include <span>

namespace lekha::entry {

// Where a bill edit window's item grid and footer stand, in twips as the window is designed (left,
// top, width, height), each caption at its own place beside its box: where the window's form
// places a control, there; the rest clear of the grid and of each other. The tax lines have no
// place on a mode that does not show them.
struct EditPlaces {
    QRect grid;  // MF2
    // Label4(0) "NAME", TXTNAME; Label4(2) "ADDRESS", TXTAD1, TXtad2, Txtad3; the party list
    // wlist. Null places (a mode's `{}`): the party area where the entry windows lay it.
    QRect nameCaption, name, addressCaption;
    QRect address[3];
    QRect parties;
    QRect deleteHint;           // "PRESS F7 TO DELETE ITEMS", on a mode with it
    QRect totalCaption, total;  // Label5 "TOTAL", lbltot
    QRect discountCaption, discount, discountAmount;  // Label6 "Disc %", TXTDISP, LBLDISAMT
    QRect vatCaption, vat, vatAmount;                 // Label7 "VAT %", TXTTXP, LBLSVAMT
    QRect cstLine;                                    // LBLCST
    QRect freightCaption, freightSign, freight;       // Label14 "FREIGHT", TXTFRPM, TXTFREIGHT
    QRect vatLine;                                    // LBLVAT
    QRect netCaption, net;                            // Label20 "NET AMOUNT", LBLNETAMT
    QRect chequeCaption, cheque;                      // Label10, TXTCHQDD
    QRect bankCaption, bank;                          // Label13 "BANK", TXTBANK
    QRect bankDateCaption, bankDate;                  // Label16 "DATE", TXTBKDT
    QRect payModeCaption, payMode, payModes;          // Label18 "PAYMENT MODE", TXTPAYMOD, tlist
    QRect paidCaption, paid;                          // Label8, TXTPAYMENT
    QRect duesCaption, dues;                          // Label21 "DUES AMOUNT", TXTDUES
    QRect tableCaption, table;                        // Label3 "TABLE NO", TXTTBL: never shown
    QRect reprint;                                    // CMDRP, a button's height
    // The row of the form's TOTAL button with its net and total boxes and the frame of CANCEL,
    // EXIT and DELETE, on a mode that shows them.
    int commandsTop;
};

// The bill edit windows that the registers open for a listed bill: the purchase, sales-return
// and purchase-return kinds shown in a six-column grid with the VAT/CST footer (bill_footer.h).
// An edit mode is a row of values beside its kind: the store, the postings and the prints stay
// the kind's.
struct EditMode {
    const DocKind& kind;
    const char* windowName;    // objectName, the name it opens by: "FRMPURN"
    const char* caption;       // "PURCHASE"
    const char* saveQuestion;  // "SAVE PURCHASE INVOICE"
    const char* printQuestion;
    const char* notFoundMessage;  // "PURCHASE BILL_NO NOT FOUND  "
    const char* F3caller;         // the caller tag the masters opened with F3 see
    // Enter in the product list on an entry no longer a product.
    const char* productNotFound;
    // The same from the cell editor, and from its first Enter while empty since the grid was
    // cleared.
    const char* typedNotFound;
    const char* firstEntryNotFound;
    const char* heading;        // the invoice's heading: "PURCHASE INVOICE"
    const char* chequeCaption;  // beside TXTCHQDD
    // The "BANK" box TXTBANK is shown and its text saved as the bill's DBANK; else the box is
    // hidden and a recalled bank stays as it was stored.
    bool bankBox;
    // The caption beside the payment box; nullptr: none, the box standing beside the mode's.
    const char* paymentCaption;
    // The footer shows the VAT text and the CST line under its totals; else only the invoice
    // prints them.
    bool taxLinesShown;
    // Enter in RATE writes the quantity again with ".00" below one lakh; else, as after Enter
    // in QTY., without decimals.
    bool quantityDecimalsAfterRate;
    // A product picked by its code from the product list comes with a quantity of 1 (else 0).
    bool listedCodeTakesOne;
    // How the cell editor writes a picked product's figures from one lakh up.
    EditorForm editorForm;
    // The label that shows "PRESS F7 TO DELETE ITEMS" above the grid; none on a window without.
    const char* deleteHint;
    MovedCells movedCells;  // how F7 writes the lines that move up
    // How the number box reads its text: by default one that begins with a number is looked up,
    // and only a whole number finds a bill ("12A" and "12.5" are told as not found).
    NumberBoxReading numberBox;
    // The save leaves out a wholly empty row between lines; else it refuses the bill
    // (kEditRowEmpty), for the return's walk of the rows would end there and lose the lines
    // below.
    bool skipsEmptyRows;
    // Up, F2 or F11 in the date box open the number box, and the date box, left by them, sends
    // the focus on to the code box as its leaving always does; else the number box keeps the
    // focus, for another bill's number.
    bool dateKeysEndInCode;
    // Said when the window, asked to reload the sale bill of its number box (reloadSaleBill),
    // finds no sale of that number; nullptr: the window has no such reload.
    const char* saleReloadNotFound;
    // The form shows the frame "SELECT CODE FROM", the TOTAL button with its net and total
    // boxes, and the buttons CANCEL, EXIT and DELETE; else it carries them hidden.
    bool commandsShown;
    // The form shows the frame "SELECTION TYPE" with "Barcode" and "Manual"; else it keeps it
    // hidden, "Barcode" chosen for good.
    bool selectionShown;
    // The recall takes the party of a bill with lines as picked from the list, so that
    // "Barcode" leads to the lines; the window's clearings put that down again. Else only a
    // list entry taken marks it.
    bool recallTakesPartyAsPicked;
    // A recall of a bill with lines leaves the grid's current cell on the SERIAL cell of its
    // last line; else where the recall's clearing left it.
    bool recallOnLastSerial;
    // The "Course" box shows the bill's class; else the window carries the class unseen.
    bool courseBoxShown;
    // A clearing that finds a line in every row of the grid colours the last row's first cell,
    // as it colours the first empty row's; else it colours none.
    bool clearingColoursAFullGridsLastRow;
    // The Tab order of the window's controls by name, first to last; a control the window does
    // not have is passed over. Empty: the order the controls are made in.
    std::span<const char* const> tabOrder;
    EditPlaces places;
};

extern const EditMode kPurchaseEdit;        // FRMPURN
extern const EditMode kSalesReturnEdit;     // FRMSRRN
extern const EditMode kPurchaseReturnEdit;  // FRMPRRN

}  // namespace lekha::entry
