#pragma once

// Stored bills as the registers read them: header rows with their tax summary, and lines with
// their HSN codes, written straight into the kind's tables of year 4.

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "support/test_data_file.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace lekha::test {

inline const QDate kRegisterDay(2024, 6, 15);

// One tax-summary slot: rate, taxable value, first tax, second tax.
struct TaxSlotRow {
    double rate;
    double taxable;
    double tax;
    double second = 0;
};

struct HeaderRow {
    qint64 number;
    QString saleType = QStringLiteral("IGST");
    std::vector<TaxSlotRow> taxes = {};
    double net = 0;
    QString party = QStringLiteral("Ravi Stores");
    QDate date = kRegisterDay;
    QVariant remark = QVariant();
    QString partyBill = QString();
    double other = 0;
    QString gstin = QStringLiteral("29ABCDE1234F1Z5");
};

// The sale keeps its sale type, GSTIN and sundry total in other columns than the others.
inline void addHeader(TestDataFile& file, const entry::DocKind& kind, const HeaderRow& h)
{
    const bool sale = entry::kindId(kind) == entry::DocKindId::Sale;
    const bool purchase = entry::kindId(kind) == entry::DocKindId::Purchase;
    QString columns = QStringLiteral("BILL_NO, BILL_DT, WT_NAME, NET_AMOUNT, BREMARK, ") +
                      (sale ? QStringLiteral("DCLASS, LST, D_SUND_TOT")
                            : QStringLiteral("D_SALES_TY, D_GSTIN, D_OTHER_AMT")) +
                      (purchase ? QStringLiteral(", d_pty_bill") : QString());
    QVariantList values{h.number, h.date, h.party, h.net, h.remark, h.saleType, h.gstin, h.other};
    if (purchase)
        values << h.partyBill;
    for (int n = 1; n <= 3; ++n) {
        columns += entry::kindId(kind) == entry::DocKindId::PurchaseReturn
                       ? QStringLiteral(", DTX%1_PER, DTX%1_ON, DTX%1_AMT, TXP%1_AMT").arg(n)
                       : QStringLiteral(", DTX%1_PER, DTX%1_ON, DTX%1_AMT, DTX%1%1_AMT").arg(n);
        const TaxSlotRow s =
            n <= int(h.taxes.size()) ? h.taxes[size_t(n - 1)] : TaxSlotRow{0, 0, 0};
        values << s.rate << s.taxable << s.tax << s.second;
    }
    file.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(db::yt(QString::fromLatin1(entry::kindHeaderTable(kind))), columns,
                       db::placeholders(values.size())),
              values);
}

struct LineRow {
    QString hsn;
    QString saleType;
    double rate;
    double qty;
    double taxable;
    double tax;  // IGST; or halved into CGST and SGST
    QString item = QStringLiteral("Pen");
    QDate date = kRegisterDay;
};

inline void addLine(TestDataFile& file, const entry::DocKind& kind, const LineRow& l)
{
    const bool igst = l.saleType.startsWith(QLatin1String("IGST"));
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ITEM, QTY, TAX, DCLASS, "
                             "DPR_EX_TX_AMT, DTAX_AMT, D_CGST_AMT, D_SGST_AMT, D_HSN_CODE) "
                             "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(db::yt(QString::fromLatin1(entry::kindLineTable(kind)))),
              {l.date, l.item, l.qty, l.rate, l.saleType, l.taxable, l.tax, igst ? 0.0 : l.tax / 2,
               igst ? 0.0 : l.tax / 2, l.hsn});
}

// The tables without the year code that the item stock statement reads, made empty in the
// shape of the year's (a file gets them when the shop makes a new company). Nothing but the
// restaurant's table bills writes lines there, so the lines are written as rows.
inline void emptyPlainStockTables(TestDataFile& file)
{
    for (const char* t : {"SCHEEM", "SALES", "PUR"}) {
        const QString table = QString::fromLatin1(t);
        file.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 AS SELECT * FROM %2 WHERE 0")
                      .arg(db::quoted(table), db::yt(table)));
        file.exec(QStringLiteral("DELETE FROM %1").arg(db::quoted(table)));
    }
}

inline void addPlainProduct(TestDataFile& file, const QString& code, const QString& name)
{
    file.exec(QStringLiteral("INSERT INTO SCHEEM (SG_CODE, SG_NAME) VALUES (?, ?)"), {code, name});
}

// A line of `item` in the plain SALES or PUR.
inline void addPlainLine(TestDataFile& file, const char* table, const QString& item, double qty,
                         const QDate& date)
{
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ITEM, QTY) VALUES (1, ?, ?, ?)")
                  .arg(db::quoted(QString::fromLatin1(table))),
              {date, item, qty});
}

}  // namespace lekha::test
