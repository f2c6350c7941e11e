/*
 * Keeps an order line's figures and the texts its cells show in step, and works out line amounts,
 * order totals and SMS pieces. Each number cell has its figure in the line and may have an entry
 * in `typed`, which orderCellText shows first; writing a figure anew therefore means erasing that
 * entry. Typing goes through typeOrderCell and a picked product through takeOrderProduct, and the
 * overloads taking an OrderKind run the general one first and then apply the kind's rules. The
 * totals read only the figures, over the rows that lineCount accepts.
 */
#include "engine/entry/order.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"

#include <algorithm>

namespace lekha::entry {

// Texts of blanks alone and figures of 0 count as nothing. `typed` is not looked at, so a line
// whose only entry is "0" or "abc" in the quantity cell is still empty.
bool OrderLine::isEmpty() const
{
    const QString texts[] = {ITEM, ICODE,       toothNo, shade,      unit,
                             hsn,  productType, lab,     warrantyNo, verificationNo};
    for (const QString& t : texts)
        if (!format::trimBlanks(t).isEmpty())
            return false;
    return QTY == 0 && RATE == 0 && AMOUNT == 0 && TAX == 0;
}

int Order::lineCount() const
{
    // Stops at the first empty row: with rows 1, 2 and 4 filled the count is 2, and row 4 is
    // neither totalled nor compared. Rows past kMaxLines are not counted even if the vector holds
    // them.
    int n = 0;
    while (n < int(lines.size()) && n < kMaxLines && !lines[size_t(n)].isEmpty())
        ++n;
    return n;
}

bool Order::sameEntries(const Order& other) const
{
    const int n = lineCount();
    // The line counts must be compared before std::equal, which reads n rows of `other` without a
    // bound of its own. Lines compare whole, so a difference in `typed` or startsAtNought alone
    // also makes the entries differ.
    return number == other.number && date == other.date && staff == other.staff &&
           table == other.table && party == other.party && n == other.lineCount() &&
           std::equal(lines.begin(), lines.begin() + n, other.lines.begin());
}

QString orderCellText(const OrderLine& l, OrderColumn column)
{
    if (const auto typed = l.typed.find(column); typed != l.typed.end())
        return typed->second;
    // A 0 in a line that holds something shows "0"; in an empty line it shows nothing, unless the
    // line starts at nought.
    auto number = [&](double v) {
        return l.isEmpty() && !l.startsAtNought ? QString() : money::plainText(v);
    };
    switch (column) {
        case OrderColumn::Item:
            return l.ITEM;
        case OrderColumn::Code:
            return l.ICODE;
        case OrderColumn::ToothNo:
            return l.toothNo;
        case OrderColumn::Shade:
            return l.shade;
        case OrderColumn::Quantity:
            return number(l.QTY);
        case OrderColumn::Rate:
            return number(l.RATE);
        case OrderColumn::Amount:
            return number(l.AMOUNT);
        case OrderColumn::Tax:
            return number(l.TAX);
        case OrderColumn::Unit:
            return l.unit;
        case OrderColumn::Hsn:
            return l.hsn;
        case OrderColumn::Lab:
            return l.lab;
        case OrderColumn::WarrantyNo:
            return l.warrantyNo;
        case OrderColumn::VerificationNo:
            return l.verificationNo;
        case OrderColumn::ProductType:
            return l.productType;
        case OrderColumn::Serial:
            break;
    }
    return QString();
}

namespace {

constexpr OrderColumn kFigures[] = {OrderColumn::Quantity, OrderColumn::Rate, OrderColumn::Amount,
                                    OrderColumn::Tax};

void figureWritten(OrderLine& l, OrderColumn column)
{
    l.typed.erase(column);
}

}  // namespace

// Must run before the first value goes in, because it does nothing once the line holds something.
// The empty texts it adds keep the unwritten number cells blank: after "CROWN" is typed as the
// item, the quantity shows nothing, not "0". try_emplace leaves a text already there alone.
void beginOrderLine(OrderLine& l)
{
    if (!l.isEmpty() || l.startsAtNought)
        return;
    for (OrderColumn c : kFigures)
        l.typed.try_emplace(c);
}

bool figureHeld(const OrderLine& l, OrderColumn column)
{
    // No entry means that the figure itself is showing, and so counts as held even at 0; an entry
    // of blanks is a cell not yet written.
    const auto typed = l.typed.find(column);
    return typed == l.typed.end() || !format::trimBlanks(typed->second).isEmpty();
}

void typeOrderCell(OrderLine& l, OrderColumn column, const QString& text)
{
    beginOrderLine(l);
    const double n = shell::leadingNumber(text);
    switch (column) {
        case OrderColumn::Item:
            l.ITEM = text;
            break;
        case OrderColumn::Code:
            l.ICODE = text;
            break;
        case OrderColumn::ToothNo:
            l.toothNo = text;
            break;
        case OrderColumn::Shade:
            l.shade = text;
            break;
        // Quantity and rate both remake the amount and uncover it: 3 typed beside a rate of 12.5
        // gives 37.5, lifted to 37.6 and made 38. With the rate still blank the amount becomes 0
        // and shows "0".
        case OrderColumn::Quantity:
            l.QTY = n;
            l.AMOUNT = orderLineAmount(l.QTY, l.RATE);
            figureWritten(l, column);
            figureWritten(l, OrderColumn::Amount);
            break;
        case OrderColumn::Rate:
            l.RATE = n;
            l.AMOUNT = orderLineAmount(l.QTY, l.RATE);
            figureWritten(l, column);
            figureWritten(l, OrderColumn::Amount);
            break;
        case OrderColumn::Amount:
            l.AMOUNT = n;
            figureWritten(l, column);
            break;
        case OrderColumn::Tax:
            l.TAX = n;
            figureWritten(l, column);
            break;
        case OrderColumn::Unit:
            l.unit = text;
            break;
        case OrderColumn::Hsn:
            l.hsn = text;
            break;
        case OrderColumn::Lab:
            l.lab = text;
            break;
        case OrderColumn::WarrantyNo:
            l.warrantyNo = text;
            break;
        case OrderColumn::VerificationNo:
            l.verificationNo = text;
            break;
        case OrderColumn::ProductType:
            l.productType = text;
            break;
        case OrderColumn::Serial:
            break;
    }
}

void typeOrderCell(OrderLine& l, const OrderKind& kind, OrderColumn column, const QString& text)
{
    // Kept because the general typeOrderCell below overwrites the amount, which the whole-rupee
    // rule may have to put back.
    const double amount = l.AMOUNT;
    // Called here, ahead of the general routine's own call, so that a fresh line's blank amount
    // text exists when it is copied below.
    beginOrderLine(l);
    const auto amountShown = l.typed.find(OrderColumn::Amount);
    const std::optional<QString> amountText =
        amountShown == l.typed.end() ? std::nullopt : std::optional(amountShown->second);
    typeOrderCell(l, column, text);
    // A typed quantity or rate writes the amount again, by the kind's rule.
    bool amountWritten = column == OrderColumn::Quantity || column == OrderColumn::Rate;
    // A rate of 50 typed into a fresh line finds the quantity not held, so nothing is worked out:
    // the amount returns to its former 0 and its blank text is put back. Typing quantity 3 next
    // gives 150 and leaves the blank text erased. A negative quantity likewise keeps the old
    // amount.
    if (kind.amount == OrderAmount::WholeRupeesAtRate && amountWritten) {
        l.AMOUNT = amount;
        const auto a = l.RATE > 0 && figureHeld(l, OrderColumn::Quantity)
                           ? wholeRupeeAmount(l.QTY, l.RATE)
                           : std::nullopt;
        amountWritten = a.has_value();
        l.AMOUNT = a.value_or(amount);
        if (!amountWritten && amountText)
            l.typed[OrderColumn::Amount] = *amountText;
    }
    if (!kind.cellsAsTyped) {
        // An amount a kitchen ticket's pick left unworked shows as it was until one is written.
        if (amountWritten || column == OrderColumn::Amount)
            l.typed.erase(OrderColumn::Amount);
        return;
    }
    // Set after the general routine, which erases this column's entry. A typed amount keeps its
    // own text, while one worked out from quantity and rate loses any older text and shows as its
    // number.
    if (column == OrderColumn::Quantity || column == OrderColumn::Rate ||
        column == OrderColumn::Amount || column == OrderColumn::Tax)
        l.typed[column] = text;
    if (amountWritten)
        l.typed.erase(OrderColumn::Amount);
}

void takeOrderProduct(OrderLine& l, const ProductForLine& p, bool withMrp)
{
    l.ITEM = p.SG_NAME;
    if (withMrp)  // a product kept without an MRP leaves the cell empty, never "0"
        l.toothNo = p.D_MRP ? money::plainText(*p.D_MRP) : QString();
    l.QTY = 1;
    l.RATE = p.PRICE;
    // One times the price as it stands, a third decimal kept: only a typed quantity or rate
    // rounds the amount.
    l.AMOUNT = l.QTY * l.RATE;
    l.TAX = p.TAX;
    l.unit = p.DUN;
    l.hsn = p.DHSN;
    l.productType = p.D_PD_TY;
    // Without this, blanks or texts left from earlier typing would hide the product's figures.
    for (OrderColumn c :
         {OrderColumn::Quantity, OrderColumn::Rate, OrderColumn::Amount, OrderColumn::Tax})
        l.typed.erase(c);
}

void takeOrderProduct(OrderLine& l, const ProductForLine& p, const OrderKind& kind)
{
    // Goes first because it sets the amount to the bare price, which the kind's rule then
    // replaces: a price of 12.5 becomes 13. There is no test for a rate above 0 here, so a price
    // of 0 gives an amount of 0.
    takeOrderProduct(l, p, kind.pickTakesMrp);
    if (kind.itemCode == OrderItemCode::ProductCode)
        l.ICODE = p.SG_CODE;
    if (kind.amount == OrderAmount::WholeRupeesAtRate)
        l.AMOUNT = wholeRupeeAmount(l.QTY, l.RATE).value_or(l.AMOUNT);
}

double orderLineAmount(double quantity, double rate)
{
    // The 0.1 lifts an amount a hair below a half (12.4999) to the next rupee as the shop expects.
    // The product is of the grid's single-precision quantity and rate: 1 x 10.4 is 10.3999996,
    // so it stays at 10 where the double product would give 10.5 and 11.
    const float product = float(quantity) * float(rate);
    return money::rupees(double(product) + 0.1);
}

std::optional<double> wholeRupeeAmount(double quantity, double rate)
{
    if (quantity < 0)
        return std::nullopt;
    // Worked in double and without orderLineAmount's 0.1, so the two rules can differ: 1 x 12.45
    // is 12 here and 13 there.
    return money::rupees(quantity * rate);
}

OrderTotals taxedLinesTotals(const std::vector<TaxedAmount>& lines, double discountPercent,
                             double taxPercent)
{
    OrderTotals t;
    // Both sums are rounded after each line, not once at the end: taxed lines of 10.4 and 10.4
    // bring vaton to 10 and then 20, where rounding the full sum would give 21. Amounts are added
    // as they come; orderTotals drops those not above 0 beforehand.
    for (const TaxedAmount& l : lines) {
        t.TOT = money::r2(t.TOT + l.amount);
        if (l.taxed)
            t.vaton = money::rupees(t.vaton + l.amount);
    }
    t.DISP = discountPercent > 0 ? discountPercent : 0;
    t.DISPAM = money::r2(t.TOT * t.DISP / 100);
    t.SUND_BASE_AMT = money::rupees(t.TOT - t.DISPAM);
    t.vatp = taxPercent > 0 ? taxPercent : 0;
    // The tax is on the taxed lines before any discount.
    t.vatam = money::rupees(t.vatp * t.vaton / 100);
    // Both parts are already whole rupees, so no rounding is needed. A taxed 1000 with 10 per cent
    // discount and 5 per cent tax gives 900 + 50 = 950.
    t.net = t.SUND_BASE_AMT + t.vatam;
    return t;
}

OrderTotals orderTotals(const Order& order, double discountPercent, double taxPercent)
{
    std::vector<TaxedAmount> lines;
    for (int i = 0; i < order.lineCount(); ++i) {
        const OrderLine& l = order.lines[size_t(i)];
        if (l.AMOUNT > 0)
            lines.push_back({l.AMOUNT, l.TAX > 0});
    }
    return taxedLinesTotals(lines, discountPercent, taxPercent);
}

LineSetTotal lineSetTotal(const std::vector<double>& amounts, const QString& discountTyped,
                          double vatp, double vaton)
{
    LineSetTotal t;
    for (double amount : amounts)
        if (amount > 0)
            t.TOT = money::r2(t.TOT + amount);
    // Only the leading number counts, so "10%" reads as 10; an empty or negative text means no
    // discount.
    const double discount = shell::leadingNumber(discountTyped);
    t.DISP = discount > 0 ? discount : 0;
    t.DISPAM = money::r2(t.TOT * t.DISP / 100);
    t.vatam = money::r2(vatp * vaton / 100);
    t.totalText = format::threesMaskText(t.TOT);
    t.taxText = money::plainText(vatp);
    // An exact half goes to the even rupee, unlike money::rupees in the other totals: 100.5
    // becomes 100 and 101.5 becomes 102.
    t.netText = format::threesMaskText(shell::roundHalfEven(t.TOT + t.vatam - t.DISPAM));
    return t;
}

QString orderSmsPiece(const QString& name, double quantity, const QString& unit,
                      const QString& shade)
{
    return name + u'-' + money::plainText(quantity) + u' ' + unit + QStringLiteral(" SHADE ") +
           shade;
}

QString orderSmsPiece(const OrderKind& kind, const OrderLine& line)
{
    if (kind.smsPiece == SmsPiece::WithoutShade)
        return line.ITEM + u'-' + money::plainText(line.QTY) + u' ' + line.unit;
    return orderSmsPiece(line.ITEM, line.QTY, line.unit, line.shade);
}

QString appendSmsPiece(const QString& message, int row, const QString& piece)
{
    // The grid row decides, counted from 1, not whether the message is empty; a piece from row 2
    // starts with the comma even when nothing precedes it.
    return row == 1 ? message + piece : message + QStringLiteral(", ") + piece;
}

}  // namespace lekha::entry
