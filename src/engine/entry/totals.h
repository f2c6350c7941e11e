#pragma once

#include "engine/base/sale_type.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>

#include <array>
#include <optional>

namespace lekha::entry {

// The summary has three rate slots; a bill with a fourth taxed rate cannot be summarised.
inline constexpr const char* kFourthTaxRate =
    "A BILL CAN CARRY ONLY THREE TAX RATES, MAKE A SEPARATE BILL FOR THE OTHER RATE";

// The line and bill totals with the three-rate tax summary, over exactly the document's
// lines (Document::lineCount()). Each line's tax is worked out on its taxable value
// PR_EX_TX_AMT at its own rates (IGST_RATE, or CGST_RATE and SGST_RATE, by the bill's tax
// path) and written into the line in paise; the summary is the sum of the lines: a slot per
// taxed rate (CGST_RATE on a CGST/SGST bill) with the signed taxable values and the unrounded
// taxes of its lines. A line with no rate above 0 takes no slot: its signed taxable value is the
// summary's untaxed value (TaxSummary::untaxedOn). A fourth distinct rate is
// refused: the message comes back and that rate stays out of the summary. Fills
// doc.totals.TOT, DIS_TOT, TOT1_TX, TOT2_TX, TOT_TX and both summaries.
std::optional<QString> calculateLineTotals(Document& doc);

// The bill sundries and the net total, after calculateLineTotals. A sundry with a rate is
// rate x TOT / 100, without a sign; a typed amount keeps its own, so that the save sees and
// refuses one below 0. "Additive" adds, any other type takes the amount off and lowers every
// tax of the bill by its rate (the reductions of a bill's sundries add up and start from the
// lines' own tax each time, so repeated runs give the same figures; a deducting sundry with
// no rate leaves the tax alone). NETTOT = SNDNETTOT + TOT + TOT1_TX + TOT2_TX - DIS_TOT on the
// sale side; on the other sides TOT is already after discount, so nothing is taken off again.
void calculateSundries(Document& doc, const DocKind& kind);

// The payment total, the payment modes' names and the dues, over Document::paymentCount()
// rows. A payment above both the net and the net in whole rupees (the printed net) is refused
// with the kind's message unless the kind accepts it; a refused run leaves doc.payment as it was.
// Dues are the net less the payment as paid, in whole rupees (books::billDues).
std::optional<QString> calculatePayments(Document& doc, const DocKind& kind);
// What the bill still owes: its dues less what vouchers settled on it, to the paisa, as its
// header stores it (books::billOwing).
double owing(const Document& doc);

// A party without an account (walk-in "CASH", typed with "Others", or a stock-out's fixed name
// such as "ADJUSTMENT") has nowhere to carry dues, nor the excess of an over-payment: such a
// document must be paid exactly. The refusal is the kind's (the sale's is kDuesWithoutAccount).
inline constexpr const char* kDuesWithoutAccount = "DUES NEED A CUSTOMER ACCOUNT";
// A sale that returns take below 0 owes the customer money: only an account can carry it.
inline constexpr const char* kNetBelowZeroNeedsAccount =
    "THE BILL AMOUNT IS BELOW 0: SELECT THE CUSTOMER ACCOUNT THAT TAKES IT";
std::optional<QString> checkDues(const Document& doc, const DocKind& kind);
// The same, with whether the party is an account of the year as the data file says: a blank
// or unknown name is none, whatever the document claims.
std::optional<QString> checkDues(const Document& doc, const DocKind& kind, bool partyIsAccount);
// The refusal of dues to one of the kind's fixed names ("ADJUSTMENT") that no account bears.
QString fixedPartyNeedsAccount(const QString& name);

// Everything in order: line totals, sundries, payments; the first refusal comes back, but
// every step runs so the window can show the figures.
std::optional<QString> calculate(Document& doc, const DocKind& kind);

// What an entry window runs after every change of the document: each line priced afresh
// (priceLine, by the kind's side, the bill's sale type and D_TAX_AFD), then calculate().
// A line whose pricing is refused keeps its earlier values; the first refusal comes back.
std::optional<QString> recalculate(Document& doc, const DocKind& kind, qint16 D_TAX_AFD);

// A line that carries serials is stored with as many units as serials: a serial taken off the
// list leaves the quantity until the next serial recounts it, so the save recounts here and
// prices the line afresh, as the serial box does. Lines without serials keep their quantity.
void countSerialLines(Document& doc, const DocKind& kind, qint16 D_TAX_AFD);

// A document read back, of a kind whose grid takes a typed amount: a line whose stored amount
// is not what its quantity and rate give had it typed, and keeps it through later pricing;
// so, where the grid keeps a typed rate to its cell, does a stored rate that its price does
// not give; where a typed rate is the line's rate after its discount, such a stored rate is
// read as typed, the line's price, and so is a rate stored with no price on any kind that keeps
// no rate to its cell (a bill edit window's row), its taxable value kept as stored. A line of
// any kind whose stored discount is not what its price and discount per cent give keeps its
// stored discount and taxable value (keepStoredPricing).
void keepTypedAmounts(Document& doc, const DocKind& kind);

// What the prints take from the totals by the pricing side: the sale side shows the line
// amounts before discount (sub-total TOT - DIS_TOT), the other sides after discount (gross
// and sub-total TOT, no discount below them).
struct PrintTotals {
    double gross = 0;
    double lessDiscount = 0;
    double subTotal = 0;
};
PrintTotals printTotals(const Totals& totals, PricingSide side);

// The tax texts of one line as the prints and the line set show them: 0 as "0", an amount
// in format::amountText.
struct LineTaxTexts {
    QString IGST_AMOUNT, SGST_AMOUNT, CGST_AMOUNT, TAX_AMT;
};
LineTaxTexts lineTaxTexts(const Line& line);

// The captions of the totals labels and the tax summary frame ("TAX SUMMERY").
struct SummaryTexts {
    QString LBLSBTOT;               // the line total, format::amountText
    QString Label6;                 // "IGST" or "CGST"
    QString Label4_1;               // "" or "SGST"
    std::array<QString, 3> LBLTXP;  // the rate: "5", or "2.5+2.5%"
    // the taxable value; the first slot the rates leave free shows the untaxed lines' value
    std::array<QString, 3> LBLTX_ON;
    std::array<QString, 3> LBLTX_AMT;
    // LBLTX11_AMT ...: the second tax; empty on an IGST bill without a deducting sundry
    std::array<QString, 3> LBLTXX_AMT;
    QString LBL_TOT_TX_CP;  // "TOTAL"
    QString LBL_TOT_ON_CP;  // every line's taxable value, the untaxed lines' too
    QString LBL_TOT_TX_AMT1_CP;
    QString LBL_TOT_TX_AMT2_CP;  // as LBLTXX_AMT
    QString lbltot;              // taxable values plus both taxes
    QString LBLSBNETTOT;         // the net total, format::amountText
};
// How the tax summary writes a slot's rates: plain ("9+9%"), or as format::numberText gives
// them, a blank before each (" 9+ 9%").
enum class SummaryRates { Plain, NumberText };
SummaryTexts summaryTexts(const Document& doc, SummaryRates rates = SummaryRates::Plain);

}  // namespace lekha::entry
