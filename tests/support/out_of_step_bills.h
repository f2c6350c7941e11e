#pragma once

// Bills of the registers' cases that no save writes, written straight into the kind's tables of
// year 4: a header whose tax summary is out of step with any lines (a slot at 0 %, two slots at
// one rate, a slot's tax of 0 on a taxable value), a header under a number stored twice, and
// lines whose tax or quantity is out of step with their taxable value.

#include "engine/db/database.h"
#include "engine/entry/doc_kinds.h"
#include "support/process_books.h"
#include "support/register_books.h"
#include "support/test_data_file.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace lekha::test {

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
inline void addOutOfStepHeader(TestDataFile& file, const entry::DocKind& kind, const HeaderRow& h)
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

// The stored header of bill `number` once more under its number.
inline void repeatStoredHeader(TestDataFile& file, const entry::DocKind& kind, qint64 number)
{
    const QString table = db::yt(QString::fromLatin1(entry::kindHeaderTable(kind)));
    file.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %1 WHERE BILL_NO = ?").arg(table),
              {number});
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

inline void addOutOfStepLine(TestDataFile& file, const entry::DocKind& kind, const LineRow& l)
{
    const bool igst = l.saleType.startsWith(QLatin1String("IGST"));
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, ITEM, QTY, TAX, DCLASS, "
                             "DPR_EX_TX_AMT, DTAX_AMT, D_CGST_AMT, D_SGST_AMT, D_HSN_CODE) "
                             "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(db::yt(QString::fromLatin1(entry::kindLineTable(kind)))),
              {l.date, l.item, l.qty, l.rate, l.saleType, l.taxable, l.tax, igst ? 0.0 : l.tax / 2,
               igst ? 0.0 : l.tax / 2, l.hsn});
}

}  // namespace lekha::test
