#pragma once

#include "engine/base/complete_rows.h"
#include "engine/books/bills.h"
#include "engine/books/document_kind.h"
#include "engine/db/books.h"
#include "engine/db/result.h"
#include "engine/entry/bill_notes.h"
#include "engine/entry/bill_print_state.h"
#include "engine/entry/box_number.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/item_grid_layout.h"
#include "engine/entry/kind_fill.h"

#include <QString>

#include <optional>
#include <span>

namespace lekha::entry {

// The batch-stock columns of SCHEEMS that a kind's lines move: the quantity and the free
// quantity of each saved line are counted there by the stock formula.
struct BatchStockColumns {
    const char* quantity;      // "SALE", "PUR", "SALE_RET", "PUR_RET", ...; nullptr: none
    const char* freeQuantity;  // "SALE_FREE", ...; nullptr when the kind has none
};

// How the kind's lines move the batch stock.
struct KindStock {
    BatchStockColumns batch;
    // A line whose batch has no SCHEEMS row makes one (else only existing rows are counted),
    // and each saved line gives its batch row its prices, expiry and packing.
    bool createsBatchRows;
};

// Which way a kind's lines move their serial numbers.
enum class SerialMove {
    FromStock,  // takes serials that are in stock (the sale, the purchase return, the stock out)
    Recorded,   // brings new serials in, a row per serial made by its save
    // takes back serials another kind took out (the sale's, for the sales return): any serial
    // not in stock, one the file never saw included, as a unit that came back
    TakenBack,
};

// What the serial row of a serial the kind takes keeps of the party besides the document's
// number and date: nothing; or its name and address lines (D_SALE_DES1..4), blanked again when
// the document lets the serial go.
enum class TakenSerialParty { NotKept, Kept };

struct KindSerials {
    const char* column;      // the SCHEEM_SL column that holds the document's number
    const char* dateColumn;  // and the one that holds its date: "S_DT"
    // The refusal of a serial another document of the kind holds, followed by its number.
    const char* heldMessage;
    // The refusal of a serial listed twice; nullptr: the held text with the document's number.
    const char* twiceMessage;
    // A second SCHEEM_SL column whose document keeps the serial from this kind (the sale's,
    // for a kind that takes serials out beside it), refused with the held text, which then names
    // that column's document alone; nullptr: none.
    const char* alsoHeldBy;
    SerialMove move;
    TakenSerialParty party;
    // A serial that a save of the document lets go keeps the document's date in dateColumn
    // (the sale's S_DT); else the column is blanked with the number.
    bool releasedKeepDate;
};

// The order in which the tax of the goods is posted.
enum class TaxPostings {
    CentralFirst,  // the central tax's row, then the state's
    StateFirst,    // the state's, then the central one's (the purchase return's order)
    InTrade,       // no rows of their own: the goods are posted at the net total (a challan)
};

// The books a kind's save writes.
struct KindPostings {
    const char* ledgerKeyColumn;  // "BILL_NO": the LEDGER column of the number; nullptr:
                                  // the kind posts nothing
    const char* ETYPE;            // "SALES": with the key column, selects the postings
    // Other types the books may hold the document's postings under (the bill edit windows'
    // "SALES RETURN", an older file's "SALES RET"): a save or delete removes them with its own.
    std::span<const char* const> alsoPostedAs;
    // The goods and their tax are posted as debits (purchase); else as credits (sale). The
    // payments and the party's dues go to the other side.
    bool tradeDebited;
    TaxPostings tax;
    // VCH_REM of the payment postings: "PAY BILL"; nullptr: none
    const char* paymentRemark;
    const char* partyGroup;    // where the party's dues are posted: "Sundry Debtors"
    const char* tradeAccount;  // the account the goods are posted to: "Sales Account"
    // The bills that vouchers settle (sale bills by receipts, purchase bills by payments); none:
    // no voucher settles the kind's documents.
    std::optional<books::BillBook> settledBy;
};

// How the kind is paid at the counter.
struct KindPayment {
    bool grid;  // up to five payment modes in a grid; else one paid-amount box
    // A payment above the net total is refused with this text (the sale); nullptr: accepted, the
    // excess posted to the party.
    const char* overPaymentMessage;
    const char* duesNeedAccount;  // "DUES NEED A CUSTOMER ACCOUNT"
    // Names offered beside the accounts. Such a name is no account: an entry to it is paid in
    // full, unless an account of that name carries its dues.
    std::span<const char* const> fixedParties;
};

// How the hand-over compares a line's two units where one is missing (a Null unit, one the
// product never had): as texts, a missing unit matching an empty one; or a missing unit matches
// none, the line having two units.
enum class MissingUnit { AsText, Differs };

// What the line dialogs are told of the kind whose line they serve (line_dialogs.h).
struct KindHandOver {
    // the price dialog's LBL1: "SALE PRICE"; nullptr: "Price/ " and the line's unit
    const char* priceCaption;
    // The alternate-unit dialog quotes the line's quantity (LBL3) as the item grid shows it,
    // grouped with two decimals ("1,200.00"); else as its plain number ("1200").
    bool quantityAsShown;
    MissingUnit missingUnit;
    bool schemeHanded;  // the scheme boxes TXT_SCH1 and TXT_SCH2 get the line's scheme
    // A new batch typed in the batch dialog takes its expiry, M R P, prices and packing from the
    // party's sale of that batch.
    bool newBatchFromSale;
    // A new batch added from the batch pick starts from what the line holds (else empty).
    bool newBatchFromLine;
};

// What a sundry row's third cell (DES3) stores: its mark as it stands ("%"), read back into the
// row; or whether the sundry adds, "+" or "-", never read back (its type says it again).
enum class SundryMark { AsItStands, AddsSign };

// How the kind stores its sundry rows.
struct KindSundries {
    SundryMark mark;
    // What a save leaves in the print hand-shake (billPrintState), by the grid's rows.
    SundryPrintState printState;
};

// What a line stores where the kinds' tables differ.
enum class StoredCode { Empty, ProductCode, Zero };  // ICODE: the empty text, the product's code, 0
enum class StoredSalePrice { Batch, Rate };          // D_SALE_PR: the batch's sale price, the rate
// How a text the entry leaves empty is stored: a single blank, or the empty text.
enum class NoText { Blank, Empty };
// What every line's BL_REM carries: a blank; or the entry's remark (the list shows it, and
// "CANCEL" marks the entry cancelled when it is recalled).
enum class LineRemark { Blank, EntryRemark };
struct KindStoredLines {
    StoredCode code;
    const char* unsignedMark;  // D_QTY_SIN of a line that is no minus line
    LineRemark remark;
    NoText noOrder;  // D_OD_NO of an entry without an order
    NoText noType;   // DCLASS and D_SALES_TY of an entry without a type
    NoText noTable;  // TBL_NO of an entry whose table box is empty
    StoredSalePrice salePrice;
    // The party's first address line is kept in DAD1 and the second in DFNAME (the purchase and
    // its return, where their bill edit windows put them); else the first in DFNAME. Every
    // writer and reader of the kind's lines keeps to it.
    bool addressLinesSwapped;
};

// The orders a bill of the kind takes its lines from.
struct KindOrders {
    const char* table;  // "KOT": orders the bill marks billed; nullptr when none
    // What an order every line of which is billed or cancelled says before " BILL NO IS " and
    // the bill's number, where the kind words it otherwise; nullptr: kOrderBilled.
    const char* billedWords;
    // The order table holds a restaurant table's kitchen tickets: the save marks the rows the
    // bill took (Header::ticketRows) billed through takeTickets, which refuses (false with
    // *refusal said) when they are no longer as merged; the load reads them back through
    // readTickets; a delete leaves them billed under the bill's number and the table's mark in
    // TBL as it stands.
    bool tableTickets;
    bool (*takeTickets)(const db::Books&, const Document&, QString* refusal, QString* error);
    db::Result<void> (*readTickets)(const db::Books&, Document&);
};

// What the GST register's second column shows of a document: its remark, blanks and its own
// number ("    12", "CANCEL   13"); or the party's own bill number alone.
enum class RegisterNumber { RemarkAndNumber, PartyBill };

// The kind's own texts: its window's name and what its store and messages say.
struct KindTexts {
    const char* windowName;       // objectName, the name it opens by: "FRMNKOTO"
    const char* notFoundMessage;  // "SALE BILL_NO NOT FOUND  "
    // What the reload on the window's own focus says of a number not stored; nullptr: the above.
    const char* reloadNotFoundMessage;
    const char* deletedMessage;  // "BILL HASBEEN DELETED SUCCESSFULLY"
    const char* noLinesMessage;  // why a document without item lines is not saved
    // Over the reason, when a part of a stored document cannot be read: nothing of it is shown.
    const char* unreadableMessage;
    // The words of the party's message after saving, before the number and before the net.
    const char* smsNumberWords;
    const char* smsTotalWords;
    RegisterNumber registerNumber;
};

// What the reload of a stored document on the window's own focus shows: what the recall shows
// (AsRecalled); the item cells in the reload's own forms, the quantity without decimals from one
// lakh (1,23,456) and a figure of nine digits unwritten (OwnCellForms); or the payment grouped
// with ".00" at every size (1,23,456.00), where the recall drops them from one lakh
// (PaidWithDecimals).
enum class FocusReload { AsRecalled, OwnCellForms, PaidWithDecimals };

// What a recall shows of a stored document's time and table number: Cleared, neither (the
// trading kinds store their save's time and "1" there); AsStored, both as the data file has them
// (the restaurant's table bill).
enum class RecalledTimeAndTable { Cleared, AsStored };

// What differs between the document kinds: a row of values. Every text is the system's own,
// used exactly. What only a window reads is the window's (its frame), not the kind's.
struct DocKind {
    DocKindId id;
    // What a ledger or register row that leads back to one of its documents calls it; none:
    // no row leads back to them (the table bill posts nothing).
    std::optional<books::DocumentKind> document;

    // tables (year-prefixed base names) and their stored columns
    const char* lineTable;    // "SALES"
    const char* headerTable;  // "DSALE": the line table's name with a D in front
    const char* sundryTable;  // "SUND"; nullptr when the kind has no sundries
    // "BILL_INFO"; nullptr when the kind has no extra header lines
    const char* infoTable;
    NotesTable notes;          // DNOTE_SALE and its date column
    const char* numberColumn;  // the document number in its own tables
    // The stored columns of the line, header and sundry tables in their order; the store
    // writes and reads each by its name (doc_rows.h). Empty for a kind not stored yet.
    std::span<const char* const> lineColumns;
    std::span<const char* const> headerColumns;
    std::span<const char* const> sundryColumns;
    KindStoredLines stored;
    // The tables carry no year prefix: the documents of every year share them and one number
    // series (the restaurant's table bill).
    bool unprefixed;
    RecalledTimeAndTable recalledTimeAndTable;

    KindStock stock;
    KindSerials serials;
    KindOrders orders;
    KindPostings postings;
    KindPayment payment;
    KindSundries sundries;
    KindTexts texts;

    // lines
    PricingSide pricing;
    // What ends the document's lines, which its store and its window's document keep.
    LinesEnd linesEnd;
    KindFill fill;
    ItemGridLayout grid;
    KindHandOver handOver;

    // header and store
    // How the number box reads its text; with Leading the order box loads the number its text
    // begins with too, else its whole text must be the number.
    NumberBoxReading numberBox;
    // How it reads its text once another window (a list, a register) has opened a stored
    // document in it, until the window is opened afresh; none: as numberBox.
    std::optional<NumberBoxReading> handedOverNumberBox;
    FocusReload focusReload;
    bool cancellable;         // a stored document can be cancelled (its lines kept)
    // The totals where they are not the GST summary: worked out into doc.totals (TOT, DIS_TOT
    // the bill's discount, TOT_TX, NETTOT) from the lines and the footer's two per cents.
    // nullptr: calculate()'s line totals, sundries and footer.
    void (*ownTotals)(Document&);
};

}  // namespace lekha::entry
