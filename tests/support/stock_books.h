#pragma once

#include "engine/db/database.h"
#include "support/test_data_file.h"

#include <QDate>
#include <QVariant>

namespace lekha::test {

// A data file for the stock reports: products and lines of the six line tables, typed in
// the few columns the reports read.
struct StockBooks {
    TestDataFile file;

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

    void product(const Product& p)
    {
        file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, OP_BAL, DBRAND, GR_NAME, DOP_AMT, DRDL, "
                                 "DUN, DAUN, DCNV_TY, DCNVF, D_PD_TY) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Y')")
                      .arg(db::yt("SCHEEM")),
                  {p.name, p.opening, p.brand, p.group, p.value, p.reorder, p.unit, p.altUnit,
                   p.convType, p.factor});
    }
    void product(const QString& name, double opening) { product(Product{name, opening}); }

    struct Line {
        const char* table;
        QString item;
        QDate date;
        double qty = 0;
        double free = 0;
        qint64 number = 1;
        QString batch = QStringLiteral("B1");
        double amount = 0;
        QString party = QStringLiteral("Ravi Traders");
        const char* minus = " ";
    };

    void line(const Line& l)
    {
        const QString table = QString::fromLatin1(l.table);
        const bool marked = table == QLatin1String("SALES") || table == QLatin1String("PUR");
        const bool priced = table != QLatin1String("ST_RET");
        QString columns = QStringLiteral("ITEM, BILL_DT, QTY, DIT_SL, BILL_NO, D_batch, WT_NAME");
        QVariantList values{l.item, l.date, l.qty, l.free, l.number, l.batch, l.party};
        if (priced) {
            columns += QStringLiteral(", AMOUNT");
            values << l.amount;
        }
        if (marked) {
            columns += QStringLiteral(", D_QTY_SIN");
            values << QString::fromLatin1(l.minus);
        }
        file.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(db::yt(table), columns,
                           QStringList(values.size(), QStringLiteral("?")).join(u',')),
                  values);
    }

    void batch(const QString& item, const QString& batch, double typedOpening)
    {
        file.exec(QStringLiteral("INSERT INTO %1 (SG_NAME, BATCH, D_OP_STOCK, OP_BAL) "
                                 "VALUES (?, ?, ?, ?)")
                      .arg(db::yt("SCHEEMS")),
                  {item, batch, typedOpening, typedOpening});
    }

    struct Serial {
        QString serial;
        QString item;
        qint64 purchase = 0;
        qint64 sale = 0;
    };
    void serial(const Serial& s)
    {
        file.exec(QStringLiteral("INSERT INTO %1 (SL_NO, SG_NAME, P_BILL_NO, P_DT, D_PUR_DES1, "
                                 "S_BILL_NO, S_DT, D_SALE_DES1, D_SALE_DES2, D_SALE_DES3, "
                                 "D_SALE_DES4) VALUES (?, ?, ?, '05/04/2024', 'Hari Agencies', ?, "
                                 "?, ?, 'MG Road', 'Kochi', 'Kerala')")
                      .arg(db::yt("SCHEEM_SL")),
                  {s.serial, s.item, s.purchase, s.sale,
                   s.sale ? QStringLiteral("09/04/2024") : QStringLiteral(" "),
                   s.sale ? QStringLiteral("Anil Kumar") : QStringLiteral(" ")});
    }
};

}  // namespace lekha::test
