/*
 * Adds a document's lines into DocumentSums, turns those into one net in closeDocument, and takes
 * the closed document with its sundries into the list's totals.
 */
#include "engine/registers/lists/transaction_sums.h"

namespace lekha::registers {

void DocumentSums::add(const ListLine& line)
{
    ++lines;
    amount += line.amount;
    discount += line.discount;
    lineDiscount += line.lineDiscount;
    if (line.tax)
        tax = tax.value_or(0) + *line.tax;
    // Replaced, not added: the net is the whole document's, so the last line added decides it.
    storedNet = line.storedNet;
}

ClosedDocument closeDocument(const DocumentSums& sums, const std::vector<ListSundry>& sundries)
{
    // Amount 100, tax 18 and discount 10 give 108; a deducting sundry of 8 then makes the net 100,
    // unless a net was stored.
    const double linesNet = sums.amount + sums.tax.value_or(0) - sums.discount;
    double net = linesNet;
    for (const ListSundry& s : sundries)
        net += s.adds ? s.amount : -s.amount;
    // The stored net holds the sundries, listed or not, and the tax as the bill rounded it.
    return {sums, linesNet, sums.storedNet.value_or(net)};
}

void ListSums::add(const ClosedDocument& document, const std::vector<ListSundry>& sundries)
{
    discount += document.sums.lineDiscount;
    tax += document.sums.tax.value_or(0);
    for (const ListSundry& s : sundries)
        (s.adds ? added : discount) += s.amount;
    grandTotal += document.net;
}

void ListSums::addProduct(double amount, double tax)
{
    ++products;
    productAmount += amount;
    productTax += tax;
}

double ListSums::summaryNet() const
{
    // Uses the tax gathered from the documents, not productTax; `discount` already holds the
    // deducting sundries.
    return productAmount + tax - discount + added;
}

}  // namespace lekha::registers
