#pragma once

// A data file with what a sale bill needs: a customer account, products with batch rows and
// serials, and bills built as the window builds them (lines priced, then saved by the store).

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "support/test_settings.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace lekha::test {

inline const QDate kSaleDate(2024, 6, 15);
inline const QTime kSaleTime(10, 30, 0);

// How the sale masters are made: the opening stock of batch B1, and how many letters of each
// product's name its code takes (upper case).
struct SaleMasters {
    double opening = 100;
    int codeLetters = 3;
};

// The customer Ravi Stores and the products Pen, Book and Ink with their stock in batch B1.
inline void addSaleMasters(TestDataFile& file, const SaleMasters& made = {})
{
    masters::Account ravi = newAccount(QStringLiteral("Ravi Stores"));
    ravi.mobile = QStringLiteral("9876543210");
    storeAccount(ravi);
    for (const char* item : {"Pen", "Book", "Ink"}) {
        const QString name = QString::fromLatin1(item);
        const auto held = masters::productByName(test::workingBooks(), name);
        ASSERT_TRUE(held) << held.error().toStdString();
        if (!*held)
            addProduct(madeProduct(name.left(made.codeLetters).toUpper(), name));
        addBatch(file, name, QStringLiteral("B1"), made.opening);
    }
}

struct SaleBooks {
    TestDataFile file;
    entry::DocumentStore store{entry::kSaleKind, test::workingBooks()};

    SaleBooks() { addSaleMasters(file); }
    explicit SaleBooks(const SaleMasters& made) { addSaleMasters(file, made); }

    void batch(const QString& item, const QString& batch, double opening)
    {
        addBatch(file, item, batch, opening);
    }

    // A serial of `item` bought on a purchase of its own from Gupta Traders and, when `soldOn`
    // is a bill's number, sold on that sale bill (beside what the bill sold before).
    void serial(const QString& item, const QString& number, qint64 soldOn = 0);

    double stock(const QString& item, const char* column = "STOCK",
                 const QString& batch = QStringLiteral("B1"))
    {
        return file
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE SG_NAME = ? AND BATCH = ?")
                        .arg(QString::fromLatin1(column), db::yt("SCHEEMS")),
                    {item, batch})
            .toDouble();
    }

    // How many of bill `number`'s own postings (ETYPE "SALES") meet `where`.
    int postingRows(qint64 number, const char* where = "1 = 1")
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = ? AND ETYPE = "
                                   "'SALES' AND %2")
                        .arg(db::yt("LEDGER"), QString::fromLatin1(where)),
                    {number})
            .toInt();
    }

    // Every row of the tables a sale bill touches, as text, in stored order.
    QStringList snapshot()
    {
        return tableRows(file, {"SALES", "DSALE", "SUND", "BILL_INFO", "DNOTE_SALE", "LEDGER",
                                "SCHEEMS", "SCHEEM_SL", "KOT"});
    }

    entry::SaveResult save(const entry::Document& doc) { return store.save(doc, kSaleTime); }
};

inline entry::Line saleLine(const QString& item, double qty, double price, double taxPercent,
                            double discountPercent = 0, const QString& batch = "B1",
                            const QString& saleType = "SGST")
{
    entry::Line l;
    l.ICODE = item.left(3).toUpper();
    l.ITEM = item;
    l.QTY = qty;
    l.BFD_RATE = l.BFD_SCHEME = l.sale_price = price;
    l.SDISP = discountPercent;
    l.TAXP = l.IGST_RATE = taxPercent;
    l.CGST_RATE = l.SGST_RATE = taxPercent / 2;
    l.BATCH = batch;
    l.IST_UNIT = QStringLiteral("PCS");
    l.d_pd_ty = QStringLiteral("Y");
    l.HSN_CODE = QStringLiteral("9608");
    entry::priceLine(l, entry::pricingRules(entry::kSaleKind, saleType, 0));
    return l;
}

// A bill to Ravi Stores on kSaleDate with the given lines.
inline entry::Document saleBill(qint64 number, std::vector<entry::Line> lines,
                                const QString& saleType = "SGST")
{
    entry::Document d;
    d.header.number = number;
    d.header.date = kSaleDate;
    d.header.saleType = saleType;
    d.party.name = QStringLiteral("Ravi Stores");
    d.party.address = {QStringLiteral("12 Market Road"), QString(), QStringLiteral("Mysuru")};
    d.party.PARTY_MOBILE = d.party.smsMobile = QStringLiteral("9876543210");
    d.lines = std::move(lines);
    return d;
}

// Sale bill `number` of one Pen at 10 to Ravi Stores, the masters added and the bill saved by
// the store: for a test that needs a stored bill and nothing more of it.
inline void storeOneSale(TestDataFile& file, qint64 number)
{
    addSaleMasters(file);
    const entry::SaveResult saved =
        entry::DocumentStore(entry::kSaleKind, test::programContext())
            .save(saleBill(number, {saleLine("Pen", 1, 10, 5)}), kSaleTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
}

}  // namespace lekha::test
