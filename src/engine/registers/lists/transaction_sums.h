#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace lekha::registers {

// One line of a transaction list as read: its figures signed, a minus line negative. Its texts
// are their places in the list's texts, each distinct one held once (db::TextPool; 0 the null
// text): a year's lines name few parties, products and units many times over.
struct ListLine {
    qint64 number = 0;
    QDate date;
    quint32 remark = 0;
    quint32 party = 0;
    quint32 item = 0;
    double qty = 0;
    quint32 unit = 0;
    std::optional<double> taxRate;  // none for a null
    std::optional<double> tax;
    double rate = 0;
    double amount = 0;                // on the kind's side or at the rate before discount
    double discount = 0;              // what the document's net takes off `amount`
    double lineDiscount = 0;          // the line's own discount, whichever side it falls on
    std::optional<double> storedNet;  // the document's NET_AMOUNT; none without a header
};

// A sundry of a document, its amount as the document's own net took it.
struct ListSundry {
    QString name;
    QString text;  // DES4 as stored
    double amount = 0;
    bool adds = false;
};

// What one document's lines come to, added line by line.
struct DocumentSums {
    int lines = 0;
    double amount = 0;
    double discount = 0;
    double lineDiscount = 0;
    // No value until a line carries a tax amount: the list's first document then shows none.
    std::optional<double> tax;
    std::optional<double> storedNet;

    void add(const ListLine& line);
};

// A document's closing figures.
struct ClosedDocument {
    DocumentSums sums;
    double linesNet = 0;  // the lines' amount and tax less their discount
    // What the document comes to: the net its header stored, else the lines' net with its
    // sundries added or taken off.
    double net = 0;

    bool showsDiscount() const { return sums.discount > 0; }
    bool showsTax() const { return sums.tax.value_or(0) > 0; }
};

ClosedDocument closeDocument(const DocumentSums& sums, const std::vector<ListSundry>& sundries);

// The list's totals: the GRAND TOTAL of the documents' nets, and the summary's figures (its
// amounts are before every discount, so the lines' own discounts and the deducting sundries
// come off at its end, the adding ones go on).
struct ListSums {
    double grandTotal = 0;
    double discount = 0;
    double tax = 0;
    double added = 0;
    int products = 0;
    double productAmount = 0;
    double productTax = 0;

    void add(const ClosedDocument& document, const std::vector<ListSundry>& sundries);
    void addProduct(double amount, double tax);
    double summaryNet() const;
};

}  // namespace lekha::registers
