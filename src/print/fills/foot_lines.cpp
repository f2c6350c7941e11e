/*
 * Builds the caption and value lines at the bottom of a bill and sets them on a layout's report
 * footer. sundryLines makes the additions, the deductions and the round off, and footLines extends
 * that list with the net, the payment and the dues. placeFootLines takes a finished list and uses
 * the labels a layout has, adding more and pushing other controls down when the lines run long.
 * placeRollFootLines makes its own list from sundryLines and creates its labels. Both name labels
 * through footCaptionName and footValueName, and growFooter knows foot labels by the prefix those
 * names share.
 */
#include "print/fills/foot_lines.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/entry/bill_rows.h"
#include "engine/entry/number_text.h"
#include "print/engine/fonts.h"
#include "print/fills/bill_print.h"
#include "print/fills/invoice_style.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace lekha::print {

namespace {

QString amount(double value)
{
    return format::amountText(value);
}

// An adding sundry Freight marked "%" with the rate text 5 gives "Add Freight  @ 5 % ", with two
// blanks before the @ because the name's blank and the one in " @ " both stay. Without the mark it
// gives "Add Freight 5 ".
FootLine sundryLine(const entry::SundryRow& row, bool upperWords, bool amountText)
{
    // The rate and the amount as the sundry grid shows them, trimmed.
    const entry::SundryCells cells = entry::sundryCells(row);
    const QString rate = format::trimBlanks(cells.rate);
    const QString word = row.adds() ? QStringLiteral("Add") : QStringLiteral("less");
    QString caption =
        (upperWords ? word.toUpper() : word) + u' ' + format::trimBlanks(row.sun_name) + u' ';
    if (format::trimBlanks(row.mark) == u"%")
        caption += QStringLiteral(" @ ") + rate + QStringLiteral(" % ");
    else
        caption += rate + u' ';
    return {caption, amountText ? amount(row.sun_amt) : format::trimBlanks(cells.amount)};
}

// Returns the first match, whatever its case, or null. The pointer leads into the footer's control
// list, so adding a control to that list can leave it dangling.
Control* footerControl(Section& footer, const QString& name)
{
    for (Control& c : footer.controls) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

// The prefix covers both naming schemes, LBLSUND4 and LBLSUND_10, so labels added past the ninth
// line count as foot labels too.
bool isFootLabel(const Control& c)
{
    return c.name.startsWith(QLatin1String("LBLSUND"), Qt::CaseInsensitive);
}

// Keeps hidden controls, blank labels, empty pictures and lines without any extent from pushing
// the footer down in growFooter. A kind not listed counts as printing.
bool printsSomething(const Control& c)
{
    if (!c.visible)
        return false;
    switch (c.kind) {
        case ControlKind::Label:
            return !format::trimBlanks(c.caption).isEmpty();
        case ControlKind::Image:
            return !c.picture.isNull();
        case ControlKind::Line:
            return c.width != 0 || c.height != 0;
        default:
            return true;
    }
}

// Where a control prints across the page: a label's text where its alignment puts it (a text
// shorter than its box leaves the rest of the box free), anything else its box.
std::pair<double, double> printedSpan(const Layout& layout, const Control& c)
{
    if (c.kind != ControlKind::Label)
        return {c.left, c.left + c.width};
    // The widest line of the caption counts, measured in the label's print font without its
    // trailing blanks and capped at the box. In a box from 1000 to 3000, a text 500 wide spans
    // 2500 to 3000 when aligned right and 1750 to 2250 when centred.
    const QFontMetricsF metrics(printFont(layout.fontOf(c)));
    double width = 0;
    for (const QString& line : c.caption.split(u'\n'))
        width = std::max(width, metrics.horizontalAdvance(format::trimTrailingBlanks(line)));
    width = std::min<double>(width, c.width);
    switch (c.align) {
        case Align::Right:
            return {c.left + c.width - width, c.left + c.width};
        case Align::Centre:
            return {c.left + (c.width - width) / 2, c.left + (c.width + width) / 2};
        default:
            return {c.left, c.left + width};
    }
}

// Makes room for foot lines that run down to `bottom`: the controls from `below` down move.
void growFooter(const Layout& layout, Section& footer, int firstTop, int bottom, int columnLeft,
                int columnRight)
{
    // Starting from the footer's height means that, with no control in the way, the lines make the
    // footer grow only when they run past its end.
    int below = footer.height;
    for (const Control& c : footer.controls) {
        if (isFootLabel(c) || !printsSomething(c) || c.top < firstTop)
            continue;
        const auto [left, right] = printedSpan(layout, c);
        // The comparison is strict, so a control that only touches the edge of the column is not
        // in the way.
        if (left < columnRight && right > columnLeft)
            below = std::min(below, c.top);
    }
    // Lines ending at 2400 above a control at 2100 give a shift of 300. When they end at or above
    // it, nothing moves.
    const int shift = bottom - below;
    if (shift <= 0)
        return;
    // Unlike the search above, this pass also moves hidden controls and those outside the column,
    // so controls that shared a row still do. A line that starts above the boundary and reaches it
    // is lengthened to stay joined to what moved; another control that straddles it moves whole.
    for (Control& c : footer.controls) {
        if (isFootLabel(c))
            continue;
        if (c.top >= below)
            c.top += shift;
        else if (c.kind == ControlKind::Line && c.top + c.height >= below)
            c.height += shift;
        else if (c.kind != ControlKind::Line && c.top + c.height > below)
            c.top += shift;
    }
    footer.height += shift;
}

}  // namespace

// The layouts' own names double the digit (LBLSUND4, LBLSUND44), which from the tenth line on
// would make line 11's caption line 1's value: past the ninth the number stands after "_".
QString footCaptionName(int n)
{
    return n <= 9 ? QStringLiteral("LBLSUND%1").arg(n) : QStringLiteral("LBLSUND_%1").arg(n);
}

QString footValueName(int n)
{
    // arg() replaces both %1 marks with the same number, so 4 gives LBLSUND44.
    return n <= 9 ? QStringLiteral("LBLSUND%1%1").arg(n) : QStringLiteral("LBLSUND_%1_V").arg(n);
}

FootLine roundOffLine(double NETTOT)
{
    // For 1234.56 the rupees are 1235 and the change is 0.44, printed as ".44" under "(+)".
    // Rounding the difference again removes floating-point residue that could give a whole-rupee
    // net a sign, and lround keeps a product such as 43.999 from being cut to 43. The two-digit
    // padding turns 5 paise into ".05".
    const double net = money::r2(NETTOT);
    const double change = money::r2(money::rupees(net) - net);
    const int paise = static_cast<int>(std::lround(std::abs(change) * 100));
    return {change > 0 ? QStringLiteral("Round off (+)") : QStringLiteral("Round off (-)"),
            u'.' + QStringLiteral("%1").arg(paise, 2, 10, QLatin1Char('0'))};
}

bool SUNDBOOLEAN(const PrintInput& input)
{
    return input.doc.sundryRows() > 0;
}

std::vector<FootLine> sundryLines(const PrintInput& input, bool upperWords, bool amountText)
{
    const entry::Document& doc = input.doc;
    std::vector<FootLine> lines;
    // Every row the net counts: one left empty between two sundries loses neither, and a name
    // of blanks alone prints as an empty name.
    const size_t rows = std::min(doc.sundries.size(), size_t(entry::Document::kMaxSundries));
    for (size_t i = 0; i < rows; ++i) {
        if (!doc.sundries[i].isEmpty())
            lines.push_back(sundryLine(doc.sundries[i], upperWords, amountText));
    }
    // Added even for a whole-rupee net, and always last, so the list is never empty.
    // placeRollFootLines relies on both when it drops the final entry.
    lines.push_back(roundOffLine(doc.totals.NETTOT));
    return lines;
}

std::vector<FootLine> footLines(const PrintInput& input, bool upperWords, InvoiceStyle::Foot on)
{
    const entry::Document& doc = input.doc;
    const BillPrintSettings& s = input.settings;
    // Needs both the kind's own rule and the setting. It governs the caption of the net as well as
    // the two lines at the end, so that "Current Bill Amount" appears only where previous dues
    // follow.
    const bool previous =
        invoiceStyle(*input.kind).previousDues != InvoiceStyle::PreviousDues::None &&
        s.D_prv_bal_show > 0;
    const bool amountText = on == InvoiceStyle::kD && invoiceStyle(*input.kind).sundryAmountTextOnD;
    std::vector<FootLine> lines = sundryLines(input, upperWords, amountText);
    const double net = doc.totals.NETTOT;
    lines.push_back(
        {previous ? QStringLiteral("Current Bill Amount") : QStringLiteral("NET AMOUNT"),
         amount(money::rupees(net))});
    if (s.d_rpt_due_pt > 0) {
        // The payment as its box holds it, after a blank: as typed, or as Enter leaves it.
        const QString typed = money::plainText(paidAmount(input));
        // paymentAsShownOn is a set of flags, and `on` picks the bit of the layout being printed.
        const bool asShown = invoiceStyle(*input.kind).paymentAsShownOn & on;
        if (paidAmount(input) > 0)
            lines.push_back(
                {QStringLiteral("Payment"),
                 u' ' + (asShown ? entry::paidAmountText(typed).value_or(typed) : typed)});
        if (duesAmount(input) > 0)
            lines.push_back({QStringLiteral("Dues"), amount(duesAmount(input))});
    }
    if (previous) {
        lines.push_back({QStringLiteral("Previous Dues"), amount(input.previousDues)});
        // Uses the net with its paise and rounds once at the end. A net of 100.60 with dues of
        // 50.60 makes 151.20 and prints 151, whereas rounding the net first would make 151.60 and
        // print 152.
        const double grand = invoiceStyle(*input.kind).grandTotalLessNet ? input.previousDues - net
                                                                         : input.previousDues + net;
        lines.push_back({QStringLiteral("Grand Total"), amount(money::rupees(grand))});
    }
    return lines;
}

void placeFootLines(LayoutInstance& layout, const std::vector<FootLine>& lines,
                    const std::vector<int>& places, int step)
{
    Section& footer = layout.layout().section(SectionRole::ReportFooter);
    // The larger of the two counts, so the loop also visits places that no line takes and clears
    // their labels.
    const int count = static_cast<int>(std::max(lines.size(), places.size()));
    if (count == 0 || places.empty())
        return;
    // The labels of the last place serve as models for added ones; without both of them nothing is
    // placed.
    const Control* lastCaption = footerControl(footer, footCaptionName(int(places.size())));
    const Control* lastValue = footerControl(footer, footValueName(int(places.size())));
    if (!lastCaption || !lastValue)
        return;
    // Copies, because the loop adds to the footer's controls and the pointers above may not
    // survive that.
    const Control captionLike = *lastCaption;
    const Control valueLike = *lastValue;
    int top = places.front();
    for (int n = 1; n <= count; ++n) {
        // Past the given places each top builds on the one before: places 100 and 400 with a step
        // of 300 put lines three and four at 700 and 1000.
        top = n <= int(places.size()) ? places[n - 1] : top + step;
        const FootLine line = n <= int(lines.size()) ? lines[n - 1] : FootLine{};
        for (const auto& [name, like, text] :
             {std::tuple{footCaptionName(n), &captionLike, line.caption},
              std::tuple{footValueName(n), &valueLike, line.value}}) {
            Control* c = footerControl(footer, name);
            // A label missing within the layout's own places is made here too. It has to take its
            // new name, or later lookups would find the model's name twice and not this one.
            if (!c) {
                footer.controls.push_back(*like);
                c = &footer.controls.back();
                c->name = name;
            }
            c->top = top;
            c->caption = text;
        }
    }
    // Here the labels have only been cleared, so no room is needed; returning also keeps the index
    // below from going under zero.
    if (lines.empty())
        return;
    // When the lines outnumber the places, count equals the number of lines, so nothing is
    // subtracted and top is already that of the last line. One step below it is where the lines
    // end.
    const int lastTop = int(lines.size()) <= int(places.size())
                            ? places[lines.size() - 1]
                            : top - step * (count - int(lines.size()));
    growFooter(layout.layout(), footer, places.front(), lastTop + step, captionLike.left,
               valueLike.left + valueLike.width);
}

int placeRollFootLines(LayoutInstance& layout, const PrintInput& input, int top,
                       const QString& captionLike, const QString& valueLike, bool roundOff)
{
    std::vector<FootLine> lines = sundryLines(input);
    // pop_back removes the round off because sundryLines puts it last. Without any sundries the
    // list may then be empty, and the function returns 0 with the footer untouched.
    if (!roundOff ||
        money::paise(money::rupees(input.doc.totals.NETTOT) - input.doc.totals.NETTOT) == 0)
        lines.pop_back();  // nothing to round off
    Section& footer = layout.layout().section(SectionRole::ReportFooter);
    const Control* caption = footerControl(footer, captionLike);
    const Control* value = footerControl(footer, valueLike);
    if (lines.empty() || !caption || !value)
        return 0;
    // Copied before the footer's list grows, as in placeFootLines.
    const Control likes[] = {*caption, *value};
    constexpr int step = 300;
    const int room = step * int(lines.size());
    // The shift comes before the labels are added; otherwise they would be moved along with the
    // rest. Three lines at `top` 1200 push everything from 1200 down by 900 and stand at 1200,
    // 1500 and 1800.
    for (Control& c : footer.controls) {
        if (c.top >= top)
            c.top += room;
    }
    footer.height += room;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int n = int(i) + 1;
        for (const auto& [like, name, text] :
             {std::tuple{likes[0], footCaptionName(n), lines[i].caption},
              std::tuple{likes[1], footValueName(n), lines[i].value}}) {
            Control c = like;
            c.name = name;
            c.caption = text;
            c.top = top + step * int(i);
            // The model may be hidden in the layout, and its copy would be too.
            c.visible = true;
            footer.controls.push_back(c);
        }
    }
    return int(lines.size());
}

}  // namespace lekha::print
