#pragma once

// A data file for the stock reports: products made by the product master, lines saved as
// documents of their kinds, batches by the batch window and serials bought and sold on bills.

#include "support/test_data_file.h"

#include <QDate>
#include <QString>

#include <vector>

namespace lekha::test {

struct StockBooks {
    TestDataFile file;

    // A stock item; its brand, group and units made in their masters first.
    struct Product {
        QString name;
        double opening = 0;
        QString brand = QStringLiteral("Sunrise");
        QString group = QStringLiteral("Grocery");
        double value = 0;
        double reorder = 0;
        QString unit = QStringLiteral("PCS");
        QString altUnit = QStringLiteral("BOX");
        QString convType = QStringLiteral(" ");
        double factor = 1;
    };

    void product(const Product& p);
    void product(const QString& name, double opening) { product(Product{name, opening}); }

    // One line on a document of its own of the kind whose line table is `table` (SALES, PUR,
    // SRR, PRR, ST_PUR, ST_RET), dated `date`, priced at `amount` for the whole quantity with no
    // tax, saved by the kind's store; a number taken already gives the next free one. The
    // product's own (blank) batch unless one is named; `minus` "-" makes a minus line. No party
    // named: the customer Ravi Traders, on the purchase side the supplier Hari Agencies.
    struct Line {
        const char* table;
        QString item;
        QDate date;
        double qty = 0;
        double free = 0;
        qint64 number = 1;
        QString batch = QStringLiteral(" ");
        double amount = 0;
        QString party = QString();
        const char* minus = " ";
    };
    void line(const Line& l);

    // A batch of `item` with its own opening stock, as the batch opening-stock window saves it.
    void batch(const QString& item, const QString& batch, double typedOpening);

    // A serial of `item` bought on purchase `purchase` from Hari Agencies on 05/04/2024 and,
    // when `sale` is not 0, sold on sale bill `sale` to Anil Kumar of MG Road, Kochi, Kerala on
    // 09/04/2024. The product is made when the master holds none.
    struct Serial {
        QString serial;
        QString item;
        qint64 purchase = 0;
        qint64 sale = 0;
    };
    // The serials of one purchase go on its one bill, those of one sale on its one bill.
    void serials(const std::vector<Serial>& list);
    void serial(const Serial& s) { serials({s}); }
};

}  // namespace lekha::test
