#pragma once

#include "engine/entry/document.h"
#include "engine/entry/order_kind.h"
#include "engine/entry/product_line.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <vector>

namespace lekha::entry {

// One line of a customer order or a warranty claim, as the grid's cells give it. The numbers
// are what the cells read as (their leading number); the save stores a number not above 0 as 0.
struct OrderLine {
    QString ITEM;     // the product's name (DESCRIPTION)
    QString ICODE;    // the product's code, where the grid has a code column
    QString toothNo;  // "M R P" cell, stored as D_TOOTH_NO
    QString shade;    // "SERIAL NO" cell, stored as D_SHADE
    double QTY = 0;
    double RATE = 0;
    double AMOUNT = 0;
    double TAX = 0;       // the product's tax per cent
    QString unit;         // D_UN
    QString hsn;          // D_HSN
    QString productType;  // D_PD_TY
    // A claim's line only: lab, warranty number and verification code.
    QString lab;
    QString warrantyNo;
    QString verificationNo;
    // A line a kitchen ticket's grid added: its figures read 0 before anything is typed, where
    // an empty line shows none. Nothing typed yet all the same.
    bool startsAtNought = false;
    // The number cells as typed, where the kind keeps them so (OrderKind::cellsAsTyped): each
    // shown in place of its figure until the figure is written anew.
    std::map<OrderColumn, QString> typed;

    // Nothing typed or taken into the row at all.
    bool isEmpty() const;
    bool operator==(const OrderLine&) const = default;
};

// Where a stored order stands: BLR 0 open, 1 billed (by a sale bill or a breakage/expiry
// entry), 2 cancelled.
enum class OrderState { Open, Billed, Cancelled };

// A customer order or a warranty claim: the header its rows repeat and its lines. It has no
// postings, stock, sundries or payment.
struct Order {
    static constexpr int kMaxLines = 104;

    qint64 number = 0;  // KOT_NO
    QDate date;         // BILL_DT
    QString time;       // TIME of the last save, as stored
    QString staff;      // WT_NAME
    qint64 table = 0;   // TBL_NO: the restaurant table of a kitchen ticket; 0 for the others
    Party party;        // P_NAME, ADD1-ADD3, D_MOB (smsMobile), D_EMAIL, D_GSTIN (PARTY_TIN)
    std::vector<OrderLine> lines;  // grid rows 1, 2, ... in order
    bool recalled = false;         // read back from the data file (else typed afresh)
    // The stamp of the stored rows it was read from (recall_stamp.h): its save stores nothing
    // over rows another window or counter changed since.
    std::optional<QByteArray> recalledStamp;

    // The rows the order consists of: from row 1 up to the first row with nothing in it.
    // Saving and printing take exactly these.
    int lineCount() const;
    // Whether the user's entries are `other`'s: the header and the rows the order consists
    // of. The time of the last save and the recalled mark are not entries.
    bool sameEntries(const Order& other) const;
};

// What a grid cell of the column shows of the line: the texts as they are, a number cell as it
// was typed (OrderLine::typed), else the number as plain decimal text (nothing for a number of
// an empty cell, unless its line starts at nought).
QString orderCellText(const OrderLine& line, OrderColumn column);
// A line begun with nothing in it keeps its number cells blank until each is written; a line
// the grid added at nought shows its noughts.
void beginOrderLine(OrderLine& line);
// The number cell holds a number: written, or typed with something in it.
bool figureHeld(const OrderLine& line, OrderColumn column);
// A cell typed: a text column takes the text; a number column its leading number ("2 pcs" is
// 2). A typed quantity or rate makes the amount again; a typed amount stands.
void typeOrderCell(OrderLine& line, OrderColumn column, const QString& text);
// The same by the kind's amount rule (OrderKind::amount): WholeRupeesAtRate works the amount out as
// wholeRupeeAmount and only for a quantity of 0 or more and a rate above 0, else it stays. A kind
// whose cells keep their text keeps a typed number cell's text; an amount worked out shows as its
// number.
void typeOrderCell(OrderLine& line, const OrderKind& kind, OrderColumn column, const QString& text);
// A product taken into the line: its name, quantity 1, price, amount (their product), tax
// per cent, unit, HSN code and type, shown as numbers; `withMrp` also puts its MRP into the
// M R P cell. What was typed into the other cells stays.
void takeOrderProduct(OrderLine& line, const ProductForLine& product, bool withMrp);
// The same by the kind's rules: the MRP where the kind's pick takes it, the product's code
// where its lines keep one, and the amount by its amount rule.
void takeOrderProduct(OrderLine& line, const ProductForLine& product, const OrderKind& kind);

// The line amount: quantity x rate in single precision, + 0.1, made whole (half away from
// zero), so 1 x 12.5 is 13 and 1 x 10.4 is 10.
double orderLineAmount(double quantity, double rate);
// A restaurant line's amount: quantity x rate in whole rupees (half away from zero), so
// 3 x 12.5 is 38 and 1 x 2.4 is 2; none for a quantity below 0.
std::optional<double> wholeRupeeAmount(double quantity, double rate);

// The order's totals: the sum of the line amounts above 0 and the tax base (the whole-rupee
// sum of the taxed ones), the discount per cent and its amount, the tax at `taxPercent` on the
// base, and the net in whole rupees. A percentage not above 0 counts as none.
struct OrderTotals {
    double TOT = 0;
    double vaton = 0;
    double DISP = 0;
    double DISPAM = 0;
    double SUND_BASE_AMT = 0;
    double vatp = 0;
    double vatam = 0;
    double net = 0;
};
OrderTotals orderTotals(const Order& order, double discountPercent, double taxPercent);
// The same over line amounts and whether each line is taxed (a table bill's lines).
struct TaxedAmount {
    double amount = 0;
    bool taxed = false;
};
OrderTotals taxedLinesTotals(const std::vector<TaxedAmount>& lines, double discountPercent,
                             double taxPercent);

// The total of the window's line set, a routine the order window keeps though nothing calls
// it: the sum of the amounts above 0, the discount per cent typed (none unless its leading
// number is above 0) and its amount, the tax at `vatp` per cent of `vaton`, and the texts its
// boxes show: the total in the mask "##,####.00", the tax per cent plain, and the net (total
// and tax less discount, whole rupees, a half to the even one) in "##,###.00".
struct LineSetTotal {
    double TOT = 0;
    double DISP = 0;
    double DISPAM = 0;
    double vatam = 0;
    QString totalText;  // TXTTOT
    QString taxText;    // TXTTXP
    QString netText;    // txtnet
};
LineSetTotal lineSetTotal(const std::vector<double>& amounts, const QString& discountTyped,
                          double vatp, double vaton);

// The SMS piece a finished line adds: name, "-", quantity, " ", unit, " SHADE ", shade
// ("CROWN-2 NOS SHADE A2"), and how it joins the message: after ", " on every row but row 1.
QString orderSmsPiece(const QString& name, double quantity, const QString& unit,
                      const QString& shade);
QString appendSmsPiece(const QString& message, int row, const QString& piece);
// The piece of a line as its kind writes it: without " SHADE " where the kind says so
// ("CROWN-2 NOS").
QString orderSmsPiece(const OrderKind& kind, const OrderLine& line);

}  // namespace lekha::entry
