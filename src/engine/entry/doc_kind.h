#pragma once

#include "engine/entry/bill_notes.h"

#include <QString>

#include <span>

class QSqlDatabase;

namespace lekha::entry {

struct Document;

// Which side of the trade a document prices from. The sale side shows and sums the line
// amounts before discount (the discount total is taken off the net); the purchase side
// shows and sums them after discount (the gross is TOT + DIS_TOT and the net never takes
// DIS_TOT off again). SaleNetLines taxes as the sale (D_TAX_AFD decides the taxable value,
// so a return gives back the tax its sale charged) but shows and sums its lines after
// discount as the purchase: the RATE cell is the rate after discount and AMOUNT is QTY times it.
enum class PricingSide { Sale, Purchase, SaleNetLines };

// The kinds of document the one entry design serves. A kind is a row of values (DocKind),
// never a subclass; the purchase, both returns and the two stock journals add their rows
// with their windows (see kSaleKind in doc_kind_sale.cpp for the shape of one).
enum class DocKindId { Sale, Purchase, SalesReturn, PurchaseReturn, StockIn, StockOut, TableBill };

// How a kind's number box reads its text. Under each, a number with a fraction ("12.5") is a
// number that nothing stored carries.
enum class NumberBoxReading {
    Whole,         // the whole text is the number; any other text recalls nothing
    Leading,       // the number the text begins with: "12AB" recalls 12
    LeadingWhole,  // a text that begins with a number is looked up, and only a whole number can
                   // be found: "12AB" finds nothing
};

// The batch-stock columns of SCHEEMS that a kind's lines move: the quantity and the free
// quantity of each saved line are counted there by the stock formula.
struct BatchStockColumns {
    const char* quantity;      // "SALE", "PUR", "SALE_RET", "PUR_RET", ...
    const char* freeQuantity;  // "SALE_FREE", ...; nullptr when the kind has none
};

// What differs between the document kinds. Every text is the system's own, used exactly.
struct DocKind {
    DocKindId id;

    // tables (year-prefixed base names) and keys
    const char* lineTable;        // "SALES"
    const char* headerTable;      // "DSALE": the line table's name with a D in front
    const char* sundryTable;      // "SUND"
    const char* infoTable;        // "BILL_INFO"; nullptr when the kind has no extra header lines
    NotesTable notes;             // DNOTE_SALE and its date column
    const char* numberColumn;     // "BILL_NO": the document number in its own tables
    const char* ledgerKeyColumn;  // "BILL_NO": the LEDGER column that carries the number
    const char* ETYPE;            // "SALES": with the key column, selects the postings
    // Other types the books may hold the document's postings under (the bill edit windows'
    // "SALES RETURN", an older file's "SALES RET"): a save or delete removes them with its own.
    std::span<const char* const> alsoPostedAs = {};
    BatchStockColumns batchStock;
    // The stored columns of the line, header and sundry tables in their order; the store
    // writes and reads each by its name (doc_rows.h). Empty for a kind not stored yet.
    std::span<const char* const> lineColumns;
    std::span<const char* const> headerColumns;
    std::span<const char* const> sundryColumns;
    const char* orderTable;  // "KOT": orders the bill marks billed; nullptr when none
    // What an order every line of which is billed or cancelled says before " BILL NO IS " and
    // the bill's number, where the kind words it otherwise; nullptr: kOrderBilled.
    const char* orderBilledWords = nullptr;
    const char* serialColumn;      // the SCHEEM_SL column that holds the document's number
    const char* serialDateColumn;  // and the one that holds its date: "S_DT"
    // The refusal of a serial another document of the kind holds, followed by its number.
    const char* serialHeldMessage;
    // The refusal of a serial listed twice; nullptr: the held text with the document's number.
    const char* serialTwiceMessage;
    // A second SCHEEM_SL column whose document keeps the serial from this kind (the sale's,
    // for a kind that takes serials out beside it), refused with the held text; nullptr: none.
    const char* serialAlsoHeldBy = nullptr;
    // The kind whose outward movement this kind takes back in (the sale's S_BILL_NO, for the
    // sales return): it takes any serial not in stock, one the file never saw included, as a
    // unit that came back. nullptr: a kind that records new serials (recordsSerials) or takes
    // serials out of the stock.
    const char* serialComesBackFrom = nullptr;
    bool serialsTakeParty;  // a serial taken keeps the party's name and address (D_SALE_DES1..4)
    // The document brings its serials in (a row per serial, made by its save), rather than
    // taking serials that are in stock.
    bool recordsSerials;
    // A line whose batch has no SCHEEMS row makes one (else only existing rows are counted),
    // and each saved line gives its batch row its prices, expiry and packing.
    bool createsBatchRows;

    // rules
    PricingSide pricing;
    // A payment above the net total: refused (sale), or accepted with the excess posted to
    // the party (purchase, both returns).
    bool acceptsOverPayment;
    bool paymentGrid;  // up to five payment modes in a grid; else one paid-amount box
    // The goods and their tax are posted as debits (purchase); else as credits (sale). The
    // payments and the party's dues go to the other side.
    bool tradeDebited;
    // The goods are posted at the net total, their tax within (a challan); else the tax has
    // its own rows and the goods take the rest.
    bool taxInTrade = false;
    // The state's tax is posted before the central one (the purchase return's order).
    bool stateTaxFirst = false;
    const char* paymentRemark;  // VCH_REM of the payment postings: "PAY BILL"; nullptr: none
    bool deleteRemovesNotes;    // a delete also removes the notes (and information) rows

    // window, messages and captions
    const char* windowName;  // objectName and CALLER_FORM tag: "FRMNKOTO"
    const char* caption;     // "SALE ENTRY STSTEM"
    // the price dialog's LBL1: "SALE PRICE"; nullptr: "Price/ " and the line's unit
    const char* priceCaption;
    // The alternate-unit dialog quotes the line's quantity (LBL3) as the item grid shows it,
    // grouped with two decimals ("1,200.00"); else as its plain number ("1200").
    bool handOverQuantityAsShown = false;
    const char* saveQuestion;    // "SAVE INVOICE"
    const char* deleteQuestion;  // "ARE YOU SURE TO DELETE INVOICE"
    const char* printQuestion;   // "PRINT INVOICE"; nullptr when saving prints nothing
    // "POST CHALLAN IN LEDGER": the document is posted only when D_CH_RM is above 0 and the
    // user agrees; nullptr: always posted.
    const char* postQuestion = nullptr;
    const char* overPaymentMessage;  // "PAYMENT SHOULD NOT MORE THAN BILL AMOUNT"; nullptr
                                     // when the kind accepts an over-payment
    const char* duesNeedAccount;     // "DUES NEED A CUSTOMER ACCOUNT"
    const char* notFoundMessage;     // "SALE BILL_NO NOT FOUND  "
    // What a number a list or ledger handed over says when nothing is stored under it, where
    // the window words it otherwise; nullptr: notFoundMessage.
    const char* handedOverNotFound = nullptr;
    const char* deletedMessage;  // "BILL HASBEEN DELETED SUCCESSFULLY"
    const char* noLinesMessage;  // why a document without item lines is not saved
    const char* partyGroup;      // where the party's dues are posted: "Sundry Debtors"
    // Names offered beside the accounts. Such a name is no account: an entry to it is paid in
    // full, unless an account of that name carries its dues.
    std::span<const char* const> fixedParties = {};
    const char* tradeAccount;  // the account the goods are posted to: "Sales Account"
    // A product's packing on the line names its first unit too ("1X12 PCS"); else only the
    // factor ("1X12").
    bool packingNamesUnit = false;
    // A product the item grid's cell editor takes writes its M R P into the M R P cell, as the
    // product box and list do; else the editor leaves that cell as it was (the line may still
    // keep the M R P).
    bool editorFillsMrpCell = true;
    // How the number box reads its text; with Leading the order box loads the number its text
    // begins with too, else its whole text must be the number.
    NumberBoxReading numberBox = NumberBoxReading::Whole;
    // The line table whose earlier lines of the item to the party F6 shows: a return shows
    // the sales or purchases it comes back from; nullptr: the kind's own lines.
    const char* earlierLinesTable = nullptr;
    // The words of the party's message after saving, before the number and before the net.
    const char* smsNumberWords = " your Bill No ";
    const char* smsTotalWords = ", Total Rs.";
    // The save waits for the gateway's answer to the party's message and tells it before the
    // print question; else the message goes out while the counter goes on with the next bill.
    bool smsAnsweredBeforePrint = false;
    // The sundry grid shows a rate or an amount cell as the path that wrote it gives it (as
    // typed, the master's amount, plain numbers after a delete) and stores and prints it so;
    // else every rate plain and every amount in amount text.
    bool sundryCellsAsWritten = false;
    // A key typed on the sundry grid's "%" cell opens its box with that key in it, as on the
    // rate and amount cells; else the box opens on what was typed before.
    bool sundryMarkTakesKey = false;
    // An absolute sundry taken by the list's highlighted entry (or the master's hand-back)
    // leaves its amount cell to be typed; one found by the typed name takes the master's
    // amount. Else every way takes the master's amount.
    bool sundryPickedAbsoluteWaits = false;
    // The tax summary writes its rates as format::numberText gives them (" 9+ 9%"); else
    // plain ("9+9%").
    bool summaryRatesAsNumberText = false;

    // The tables carry no year prefix: the documents of every year share them and one number
    // series (the restaurant's table bill).
    bool unprefixed = false;
    // The totals where they are not the GST summary: worked out into doc.totals (TOT, DIS_TOT
    // the bill's discount, TOT_TX, NETTOT) from the lines and the footer's two per cents.
    // nullptr: calculate()'s line totals, sundries and footer.
    void (*ownTotals)(Document&) = nullptr;
    // The order table holds a restaurant table's kitchen tickets: the save marks the rows the
    // bill took (Header::ticketRows) billed through takeTickets, which refuses (false with
    // *refusal said) when they are no longer as merged; the load reads them back through
    // readTickets; a delete leaves them billed under the bill's number and the table's mark in
    // TBL as it stands.
    bool ordersAreTableTickets = false;
    bool (*takeTickets)(QSqlDatabase&, const Document&, QString* refusal, QString* error) = nullptr;
    void (*readTickets)(QSqlDatabase&, Document&) = nullptr;
};

// A table of the kind as statements name it: year-prefixed, or unprefixed for `unprefixed`.
QString kindTable(const DocKind& kind, const char* base);

// What the kind's number box asks for with `text`. A number above 0 that no document can carry
// (one with a fraction, as "1.5"; trailing letters where the kind reads the text whole) finds
// nothing stored: it is told as not found without a look.
struct BoxNumber {
    enum Ask {
        Nothing,   // no number above 0: nothing is read
        Document,  // the stored document `number`
        NotFound,  // told as not found; `number` is its whole part, the emptied window's number
    };
    Ask ask = Nothing;
    qint64 number = 0;
};
BoxNumber boxNumber(const DocKind& kind, const QString& text);

// The sale bill (window FRMNKOTO).
extern const DocKind kSaleKind;
// The supplier's bill (window FRMPUR2): priced after discount, one paid-amount box, no bill
// information, and nothing printed on saving.
extern const DocKind kPurchaseKind;

// The customer's goods coming back (window FRMSRR2): taxed as the sale, its lines at their rate
// after discount (SaleNetLines), one paid-amount box,
// no bill information; its lines bring stock in and mark the serials they bring back.
extern const DocKind kSalesReturnKind;

// Goods taken into stock by journal (window FRMST_J): priced and totalled as the purchase, its
// quantities the batches' opening stock, posted as a challan under the purchase key column.
extern const DocKind kStockInKind;

// Goods leaving the stock by journal: breakage, expiry, a challan and the like (window
// FRMST_J_OUT): priced and posted as the sale, as a challan under the sale's key column, one
// paid-amount box; its lines take stock out of the batch rows that exist and mark the serials
// they take.
extern const DocKind kStockOutKind;

// The goods going back to the supplier (window FRMPRR2): priced as the purchase, one
// paid-amount box; its lines take stock out of the batch rows that exist and mark the serials
// they send back.
extern const DocKind kPurchaseReturnKind;

// The kind of the id; only the kinds built so far are known (a later kind adds its row and
// its case here). Returns nullptr for a kind not yet built.
const DocKind* docKind(DocKindId id);

// The kind's line table keeps a line's minus mark (D_QTY_SIN); the others have no such column.
bool storesSign(const DocKind& kind);

}  // namespace lekha::entry
