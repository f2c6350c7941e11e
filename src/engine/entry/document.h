#pragma once

#include "engine/entry/bill_notes.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace lekha::entry {

// A figure of a line as the path that last wrote its grid cell wrote it (a product's fill, an
// order, a row moved up by a delete), standing while the line still holds that figure; an
// empty text leaves the cell to the grid's own form. Display alone: never stored, and no
// difference between two lines.
struct ShownFigure {
    double value = 0;
    QString text;
    // The text is of another figure than the line's own (a rate less a discount the line's
    // amount is not worked from): it stands only while the line shows no amount of its own.
    bool onlyWithoutAmount = false;
    // The path left the cell unwritten (a figure too large for its form): empty while the line
    // still holds that figure.
    bool unwritten = false;
    // Written by a product's fill: it gives way once a figure of the line is typed, even one
    // that leaves this figure as it was.
    bool filled = false;

    // The written text while the figure is still `current`, else `own`.
    QString textFor(double current, const QString& own) const
    {
        if (value != current)
            return own;
        if (unwritten)
            return QString();
        return text.isEmpty() ? own : text;
    }
    bool operator==(const ShownFigure&) const { return true; }
};

// A text a cell shows in place of the one its line's values give (a unit typed over the
// line's own); never stored, and no part of what makes two documents the same.
struct ShownText {
    std::optional<QString> text;
    // The line's own text it stands for: once that changes, the own text shows again. None: it
    // stands until it is cleared.
    std::optional<QString> over = std::nullopt;

    QString textOr(const QString& own) const
    {
        return text && (!over || *over == own) ? *text : own;
    }
    bool operator==(const ShownText&) const { return true; }
};

// A recalled line's discount and taxable value as stored, with the price, scheme, discount per
// cent, quantity and tax they were read with, and whether the bill's prices include the tax
// (Line::storedPricing).
struct StoredPricing {
    double QTY = 0, BFD_RATE = 0, DEALS = 0, DQTY = 0, SDISP = 0, TAXP = 0;
    bool pricesIncludeTax = false;
    double DIS_AMT = 0, PR_EX_TX_AMT = 0;
    bool operator==(const StoredPricing&) const = default;
};

// What ends a document's lines: the first row without an item (the trading kinds), or the first
// without an amount above 0 (the table bill, whose charge may stand without an item or quantity).
enum class LinesEnd { NoItem, NoAmount };

// One item line of a document, as typed values. The names are those of the line set the
// line dialogs, the totals, the save and the prints share. Quantities and money are double;
// `AMOUNT`, `PR_A_F_S` and the rates after discount are derived by `priceLine` from the typed
// price, scheme, discount and quantity, and the tax amounts by `calculate` (totals.h): set
// the typed values, then recompute, never write a derived value by hand.
struct Line {
    QString ICODE;         // the product's SG_CODE
    QString ITEM;          // the product's SG_NAME; an empty name ends the document's lines
    double QTY = 0;        // main unit, never negative: a minus line says so in QTY_SIN
    bool QTY_SIN = false;  // "-": goods taken back on the bill; its amount counts negatively

    // typed pricing inputs
    double BFD_RATE = 0;     // price per main unit before scheme and discount
    double BFD_SCHEME = 0;   // the price as typed before the scheme (stored with BFD_RATE)
    double DEALS = 0;        // scheme: quantity bought per deal
    double DQTY = 0;         // scheme: quantity free per deal
    double SDISP = 0;        // discount per cent
    double TAXP = 0;         // tax per cent (the product's TAX)
    double RATE_2ND_UN = 0;  // rate per alternate unit
    // An amount typed over AMOUNT where the kind's grid takes one: the line's amount in the
    // item total in place of the worked one, its taxable value and tax as worked; it stands
    // until the quantity, the rate or the product is put in again.
    std::optional<double> typedAmount;
    // A rate typed over RATE where the kind's grid keeps it to its cell: the rate the line
    // shows and stores, its price, amount and taxes worked as before; it stands until the
    // product or a line dialog prices the line again.
    std::optional<double> typedRate;
    // A recalled line whose stored discount is not what its price, scheme, discount per cent
    // and quantity give (a line an older build stored): its discount and taxable value as
    // stored, which stand while those, its tax and the bill's type stand as recalled.
    std::optional<StoredPricing> storedPricing;

    // derived by priceLine
    double PR_A_F_S = 0;  // the grid's "RATE": sale side after scheme, purchase side after discount
    double AMOUNT = 0;    // the grid's "AMOUNT" (AMT_A_F_S), unsigned; see signedAmount()
    double AFD_RATE = 0;  // rate after discount
    double DIS_AMT = 0;   // discount amount
    double RAFD_2ND_UN = 0;   // rate after discount per alternate unit
    double PR_EX_TX = 0;      // price without tax
    double PR_EX_TX_AMT = 0;  // amount without tax: the line's taxable value, unsigned

    // tax rates from the product, and the amounts calculate() works out from them
    double IGST_RATE = 0;  // the product's whole tax per cent
    double CGST_RATE = 0;
    double SGST_RATE = 0;
    double IGST_AMOUNT = 0;
    double CGST_AMOUNT = 0;
    double SGST_AMOUNT = 0;
    double TAX_AMT = 0;

    // units
    QString IST_UNIT;  // main unit (DUN)
    QString UNIT_2ND;  // alternate unit (DAUN); the line set's 2ND_UNIT
    double CNVF = 0;   // unit conversion factor (DCNVF)
    QString CNVF_TY;   // conversion type (DCNV_TY)
    double QTY_2ND = 0;
    bool SALE_2ND = false;  // sold in the alternate unit: QTY_2ND is what was typed, QTY its
                            // quantity in the main unit
    double STOCK_IST = 0;   // stock shown when the item was taken
    double STOCK_2ND = 0;
    double FREE_QTY = 0;

    // product and batch
    QString HSN_CODE;
    bool P_SL_NO = false;  // the line's serial numbers have been entered
    QString BATCH;
    QString EXP_DT;  // as typed in the batch dialog
    QString MFG_DT;
    double MRP = 0;
    QString DISC;  // discount text; the sale leaves it empty
    QString PACKING;
    QString MFG;            // maker or brand (DBRAND)
    double sale_price = 0;  // sale price of the batch
    QString d_pd_ty;        // product type (D_PD_TY); "Y" a stock item
    QString tooth_no;       // the grid's "M R P" cell text, stored as D_tooth_no
    QString shade;          // the grid's "SERIAL NO" cell text, stored as D_shade
    QStringList serials;    // serial numbers of the units sold on the line (SCHEEM_SL)
    // The grid shows the line's tax rates whatever D_BL_TX_SHOW says (a purchase product taken
    // from the cell editor or the product master); never stored.
    bool taxAlwaysShown = false;
    // The quantity (in the unit the line is sold in), rate, amount, free quantity and tax
    // rate cells as last written; the bill edit grid's TAX cell as typed.
    ShownFigure shownQty, shownRate, shownAmount, shownFree, shownIgst, shownCgst, shownSgst,
        shownTax;
    // The unit cell as typed where the kind's typed unit stands only in its cell.
    ShownText shownUnit;
    // The M R P and SERIAL NO cells where a path leaves them unwritten.
    ShownText shownToothNo, shownShade;
    // The alternate-unit dialog's price as that dialog last wrote it.
    ShownFigure shownRate2nd;
    // The bill edit grid's row the line stands on, which its store writes as the line's SL
    // (rows that are no line left out between); 0: the line is numbered by its place. Never
    // read back: a recalled bill stands on rows 1, 2, 3 ...
    int gridRow = 0;

    bool isEmpty() const { return ITEM.isEmpty(); }
    // The row is no line of a document whose lines end as `end` says: it and the rows below it
    // are not the document's.
    bool endsLines(LinesEnd end) const
    {
        return end == LinesEnd::NoItem ? ITEM.isEmpty() : !(AMOUNT > 0);
    }
    // The amount as it counts in the bill's sums: negative on a minus line.
    double signedAmount() const { return QTY_SIN ? -AMOUNT : AMOUNT; }
    double signedTaxable() const { return QTY_SIN ? -PR_EX_TX_AMT : PR_EX_TX_AMT; }
    bool operator==(const Line&) const = default;
};

// What a save makes of a line whose name is nothing but blanks: the end of the lines, as an
// entry window's grid hands them over, or a line of its own, named by a single blank (the bill
// edit windows', where a row of an amount or a tax is a line without a description).
enum class BlankNames { EndTheLines, OneBlank };

// The effect of a bill sundry, as the bill-sundry master stores its type: only the exact
// text "Additive" adds; every other type takes the amount off the bill.
inline constexpr const char* kAdditive = "Additive";

// One row of the bill-sundry grid with the type and effect taken from the master.
struct SundryRow {
    QString sun_name;    // the master's SU_NAME; an empty name ends the sundries
    double sun_per = 0;  // rate per cent; above 0 makes the amount rate x TOT / 100
    QString mark{};      // the grid's third cell ("%"), stored as typed
    double sun_amt = 0;  // amount, never negative; worked out by calculate() when sun_per > 0
    QString sun_type{};  // the master's SU_TYPE: "Additive" or "Substractive"
    QString sun_ef{};    // the master's SU_EF: "Absolute" or "Percentage"
    // The rate and amount cells as last written where that path has a form of its own: a
    // typed text, the master's amount, a row moved up by a delete, a stored row read back.
    ShownFigure shownPer{}, shownAmt{};
    bool amountAwaited = false;  // an absolute sundry whose amount cell waits to be typed

    bool isEmpty() const { return sun_name.isEmpty(); }
    bool adds() const { return sun_type == QLatin1String(kAdditive); }
    bool operator==(const SundryRow&) const = default;
};

// One payment mode of the bill: a cash or bank account and the amount paid through it.
struct PaymentRow {
    QString NAME;  // the account as stored; an empty name ends the payments
    double amount = 0;
    QString AC_GROUP;  // the account's group when it was picked
    // An amount was typed into the row's cell, 0 among them: the cell shows it ("0.00"). Only
    // what it shows: two rows of the same account and amount are the same payment.
    bool amountTyped = false;

    bool isEmpty() const;  // no account name once its blanks are trimmed
    bool operator==(const PaymentRow& o) const
    {
        return NAME == o.NAME && amount == o.amount && AC_GROUP == o.AC_GROUP;
    }
};

// Who the party of a document is: an account of the year, the walk-in account "CASH" (whose
// address lines are typed over the account's), or a name typed with "Others".
enum class PartyKind { Account, WalkIn, Others };

inline constexpr const char* kWalkInName = "CASH";

// The party as the document stores it on every line and in the header.
struct Party {
    PartyKind kind = PartyKind::Account;
    QString name;                    // WT_NAME
    std::array<QString, 3> address;  // DFNAME, DAD1, DAD3 (TXTAD1, TXtad2, Txtad3)
    QString PARTY_TEL;
    QString PARTY_MOBILE;
    QString PARTY_FAX;
    QString PARTY_EMAIL;
    QString PARTY_PAN;
    QString PARTY_GSTIN;  // LST
    QString PARTY_DL_NO;  // CST
    QString PARTY_TIN;    // TIN
    QString PARTY_GROUP;
    QString smsMobile;            // TXT_MOB: where the bill's SMS goes
    double previousBalance = 0;   // TXTDUE_AMT, d_prv_bal: the party's balance before this bill
    QString previousBalanceSide;  // TXTDRCR: "Dr." or "Cr."

    // Walk-in and typed parties have no account to carry dues.
    bool hasAccount() const { return kind == PartyKind::Account; }
    bool operator==(const Party&) const = default;
};

// Where a document stands: typed afresh, loaded from the data file, or loaded and found
// cancelled (its stored rows carry the cancel remark; it cannot be saved again).
enum class DocState { New, Loaded, Cancelled };

// A kitchen ticket row a table bill took, as it stood when the bill merged it.
struct TicketRow {
    qint64 KOT_NO = 0, SL_no = 0, TBL_NO = 0;
    QString ICODE, ITEM;
    double QTY = 0, PRICE = 0, AMOUNT = 0, TAX = 0;
    bool operator==(const TicketRow&) const = default;
};

// The header of a document.
struct Header {
    qint64 number = 0;       // BILL_NO: a whole number above 0, see validNumber()
    QDate date;              // BILL_DT
    QString saleType;        // DCLASS: its first four letters decide the tax path
    QString orderNumber;     // D_OD_NO: the customer order the bill was made from, or empty
    QString orderDate;       // D_OD_DT (ORDER_DATE), as the order stored it
    bool fromOrder = false;  // OD_FI: the order is marked billed on saving
    QString partyBill;       // d_pty_bill: the supplier's own number of a purchase bill
    // TBL_NO: a restaurant table bill's table as the bill stores it; none: "1", as the trading
    // windows store it.
    std::optional<QString> tableNo;
    QString time;                       // TIME of the last save, as stored
    std::vector<qint64> tickets;        // the kitchen tickets a table bill took its lines from
    std::vector<TicketRow> ticketRows;  // and their rows, the ones its save marks billed
    bool operator==(const Header&) const = default;
};

// The three-rate tax summary: per slot the rate, the taxable value and the tax of the first
// tax (IGST, or CGST), and the paired rate and tax of the second (SGST; 0 on IGST bills).
struct TaxSlot {
    double DTX_PER = 0;
    double DTX_ON = 0;
    double DTX_AMT = 0;
    double TXP_PER = 0;
    double TXP_AMT = 0;
    bool isFree() const { return DTX_PER == 0; }
    bool operator==(const TaxSlot&) const = default;
};

struct TaxSummary {
    static constexpr int kSlots = 3;
    std::array<TaxSlot, kSlots> rates;  // slot n is rates[n - 1]
    // The signed taxable value of the lines at no rate: their slot at 0 %, kept apart so that
    // no rate taken later taxes it and the three rate slots stay the taxed ones the save stores.
    double untaxedOn = 0;
    double taxableTotal() const;  // DTX1_ON + DTX2_ON + DTX3_ON and the untaxed lines' value
    bool operator==(const TaxSummary&) const = default;
};

// The totals of a document as calculate() (totals.h) leaves them; the names are the window's
// totals the save, the postings and the prints read.
struct Totals {
    double TOT = 0;          // signed sum of the line amounts
    double DIS_TOT = 0;      // sum of the lines' discount amounts
    double TOT1_TX = 0;      // first tax (IGST, or CGST), paise
    double TOT2_TX = 0;      // second tax (SGST), paise; 0 on IGST bills
    double TOT_TX = 0;       // whole tax, paise
    double SNDNETTOT = 0;    // signed sum of the bill sundries
    double NETTOT = 0;       // the net total: SNDNETTOT + TOT + TOT1_TX + TOT2_TX - DIS_TOT
    TaxSummary itemSummary;  // as the lines give it (the SAVED_ copies)
    TaxSummary summary;      // after deducting sundries have lowered the tax
    bool operator==(const Totals&) const = default;
};

// What the payment rows come to (payments.h).
struct PaymentTotals {
    double PAY_TOT_VL = 0;  // sum of the filled payment rows
    QString PAY_NAR;        // their names joined by " + " (TXTPAYMOD)
    double dues = 0;        // TXTDUES: NETTOT less PAY_TOT_VL in whole rupees
    bool operator==(const PaymentTotals&) const = default;
};

// What the bill edit windows add below the lines: a discount per cent on the bill, one
// per cent charged on the whole bill (the "VAT %" box, printed as CST), freight with its sign,
// and the cheque, bank and bank date boxes. A document the entry windows made has none.
struct BillFooter {
    double DISP = 0;                     // discp: the bill's discount per cent
    double TX_PER = 0;                   // the "VAT %" box: charged on the whole bill total
    QString frpm = QStringLiteral("-");  // freight sign: "+" adds, "-" takes off
    double framt = 0;                    // freight, whole rupees
    QString noteS;                       // cheque or DD number (a purchase return's party bill)
    QString DBANK;
    QString DBKDT;
    bool operator==(const BillFooter&) const = default;
};

// One document being entered: what an entry window holds and a store saves and loads. Each
// entry window keeps its own, so two can be open at once.
struct Document {
    static constexpr int kMaxLines = 104;
    static constexpr int kMaxSundries = 104;
    static constexpr int kMaxPayments = 5;

    Header header;
    Party party;
    std::vector<Line> lines;           // at most kMaxLines, in grid-row order
    std::vector<SundryRow> sundries;   // at most kMaxSundries, in grid-row order
    std::vector<PaymentRow> payments;  // at most kMaxPayments, in grid-row order
    BillNotes notes;
    BillInformation information;
    std::optional<BillFooter> footer;  // set by the bill edit windows
    DocState state = DocState::New;
    // The stamp of the stored rows it was read from (recall_stamp.h): its save stores nothing
    // over rows another window or counter changed since. None on a document never read back.
    std::optional<QByteArray> recalledStamp;

    Totals totals;          // left by calculate()
    PaymentTotals payment;  // left by calculatePayments()
    // What vouchers settled on the stored bill, as its load found it: it still owes its dues
    // less this.
    double settled = 0;

    // PAYMENT and DUES as the document's stored header row holds them, for the recalls to
    // show; none on a document not read from the file, or read without a header row.
    struct StoredPayment {
        double payment = 0;
        double dues = 0;
    };
    std::optional<StoredPayment> stored;

    // Where its lines end: its kind's (DocKind::linesEnd), kept by the clearing.
    LinesEnd linesEnd = LinesEnd::NoItem;
    // The lines the document consists of: from the first up to the first that ends them
    // (Line::endsLines). Totals, saving and printing all take exactly these; a line typed below
    // that row is not part of the document.
    int lineCount() const;
    // The bill sundries up to the first row without a name: where the grid's next one goes.
    int sundryCount() const;
    // The sundry rows up to the last that names a sundry. Every named row is the document's,
    // also one below an empty row: totals, saving and printing take each at its own row and
    // pass the empty rows over, so no sundry the grid shows is lost.
    int sundryRows() const;
    // The payments up to the first row without an account or without an amount above 0: a
    // payment row of nothing is no payment, and neither it nor any row below it is summed or
    // posted.
    int paymentCount() const;

    // Whether the user's entries differ from `other`'s: header, party, the lines, sundries and
    // payments the document consists of, notes and information. Worked-out totals are not
    // entries.
    bool sameEntries(const Document& other) const;

    // Starts a new document: everything empty but the bill information, which a shop
    // carries from one bill to the next.
    void clearForNext();
    // A number box left on a number nothing is stored under: an empty document of that number,
    // keeping what its header boxes go on showing (the date, the type, the order and the
    // party's own bill number) and, for a bill edit window, the footer's tax per cent.
    void clearForNumber(qint64 number);
};

// Deletes the line at `index` (0-based, a grid row less one): the filled lines below it, up
// to the first empty one, move up a row and the row they leave is emptied; lines below that
// gap stay where they are. An index on an empty row closes the gap below it. The caller
// recalculates the totals afterwards.
void deleteLine(Document& doc, int index);

// A document number is a whole number above 0 and below the highest 64-bit number (which
// would leave no next number); anything else is refused.
bool validNumber(qint64 number);
// A typed number text read as a document number; 0 when it is not one.
qint64 parseNumber(const QString& text);
// The whole number a number box's text begins with, after leading blanks ("12AB" is 12); 0
// when it begins with none, or with a number that has a fraction ("12.5").
qint64 leadingNumber(const QString& text);

}  // namespace lekha::entry
