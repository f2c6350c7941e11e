#pragma once

#include "print/engine/layout_instance.h"
#include "print/fills/invoice_style.h"
#include "print/fills/print_input.h"

#include <QString>

#include <vector>

namespace lekha::print {

// One line of a bill's foot: a caption (label LBLSUNDn) and its value (LBLSUNDnn, the digit
// twice). Written once for every layout family and document kind.
struct FootLine {
    QString caption;
    QString value;
    bool operator==(const FootLine&) const = default;
};

// The foot lines of a document, every one of them, in print order:
// - each bill sundry with a name (a row without one is passed over): "Add" ("Additive") or
//   "less" (any other type), a blank, the name, a blank, then " @ ", the rate, " % " for a sundry
//   marked "%", else the rate (empty when it has none) and a blank; its amount as the sundry grid
//   shows it;
// - the round off (roundOffLine);
// - the net: "NET AMOUNT", or "Current Bill Amount" when D_prv_bal_show is above 0; the net in
//   whole rupees (money::rupees);
// - with d_rpt_due_pt above 0: "Payment" when something was paid, its value a blank and the
//   payment as plain number text (" 500"), or on the prints `on` of the kind's
//   InvoiceStyle::paymentAsShownOn as the payment box shows it (" 1,500.00"), and "Dues" when
//   something is due, its amount;
// - with D_prv_bal_show above 0: "Previous Dues", the party's balance before the document (0.00
//   when it has none), and "Grand Total", the net plus the previous dues in whole rupees.
// Every other amount is format::amountText. `upperWords`: the sundries begin "ADD" and "LESS";
// on layout D (`on` kD) of a kind whose InvoiceStyle::sundryAmountTextOnD says so, the
// sundries' amounts are format::amountText too.
std::vector<FootLine> footLines(const PrintInput& input, bool upperWords = false,
                                InvoiceStyle::Foot on = InvoiceStyle::kLayout1);

// The lines of footLines above the net: each bill sundry with a name, then the round off;
// `amountText`: the sundries' amounts as format::amountText, not as the grid shows them.
std::vector<FootLine> sundryLines(const PrintInput& input, bool upperWords = false,
                                  bool amountText = false);

// The round off of a net total to whole rupees by money::rupees, from the value itself: "Round
// off (+)" and the paise added when the net rounds up, else "Round off (-)" and the paise taken
// off (".00" for a whole-rupee net): 1234.56 gives "(+)" ".44", 1234.23 "(-)" ".23".
FootLine roundOffLine(double NETTOT);

// SUNDBOOLEAN: the document has at least one bill sundry. The layouts place their totals by it.
bool SUNDBOOLEAN(const PrintInput& input);

// The labels of foot line n (from 1): LBLSUNDn and LBLSUNDnn up to the ninth, the layouts' own
// names; from the tenth on LBLSUND_n and LBLSUND_n_V, so no two lines share a name.
QString footCaptionName(int n);
QString footValueName(int n);

// Puts the foot lines on a layout's report footer. Line n (from 1) takes footCaptionName(n) and
// footValueName(n) at places[n - 1]; the lines past the layout's places go on `step` twips apart,
// on labels made like those of the last place. Places no line takes get empty captions and their
// place's top. When the lines run lower than the footer's other controls under them (any control
// that prints something and stands in the foot lines' column at or below the first line), those
// controls and everything at or below them move down just enough, the footer's vertical rules
// lengthen and the footer grows with them, so nothing prints over a foot line.
void placeFootLines(LayoutInstance& layout, const std::vector<FootLine>& lines,
                    const std::vector<int>& places, int step = 300);

// The sundry lines and the round off (none when the net is in whole rupees) on a roll-paper
// bill, whose layout has no foot labels: labels made like the footer's `captionLike` and
// `valueLike` (shown, named as footCaptionName and footValueName), the first at `top` and each
// next 300 twips lower; whatever the footer holds from `top` down moves down under them.
// Without `roundOff` the sundries alone, for a net printed to the paisa. Returns how many lines
// it placed.
int placeRollFootLines(LayoutInstance& layout, const PrintInput& input, int top,
                       const QString& captionLike, const QString& valueLike, bool roundOff = true);

}  // namespace lekha::print
