#include "engine/registers/hsn_register.h"

#include "engine/db/database.h"
#include "engine/entry/sale_type.h"
#include "engine/registers/register_kinds.h"
#include "engine/shell/format.h"
#include "engine/shell/money.h"
#include "engine/shell/typed_number.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <tuple>

namespace lekha::registers {

namespace {

constexpr int kCells = 9;  // HSN to State Tax Amount

struct Key {
    double codeValue;  // codes in the order of the number they begin with
    QString code;
    int path;  // CGST/SGST first
    double rate;
    bool operator<(const Key& o) const
    {
        return std::tie(codeValue, code, path, rate) <
               std::tie(o.codeValue, o.code, o.path, o.rate);
    }
};

struct Sums {
    double qty = 0;
    double taxable = 0;
    double igst = 0;
    double cgst = 0;
    double sgst = 0;
};

QString money2(double amount)
{
    return QString::number(money::r2(amount) + 0.0, 'f', 2);
}

// The first product's name of each HSN code, in the master's order.
std::optional<QHash<QString, QString>> descriptions(QSqlDatabase& db, QString* error)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!db::run(q,
                 QStringLiteral("SELECT DHSN, SG_NAME FROM %1 ORDER BY rowid")
                     .arg(db::yt(QStringLiteral("SCHEEM"))),
                 {}, error))
        return std::nullopt;
    QHash<QString, QString> names;
    while (q.next()) {
        const QString code = q.value(0).toString();
        if (!names.contains(code))
            names.insert(code, q.value(1).toString());
    }
    return names;
}

bool hasRegister(ReportType kind)
{
    return billKindOf(kind).has_value();
}

}  // namespace

RegisterSheet hsnRegister(QSqlDatabase& db, ReportType kind, const books::Period& period,
                          const QString& item)
{
    RegisterSheet sheet;
    sheet.headings = {QStringLiteral(" SL"),
                      QStringLiteral("HSN"),
                      QStringLiteral("Description"),
                      QStringLiteral("Total Quantity"),
                      QStringLiteral("Total Value"),
                      QStringLiteral("Rate"),
                      QStringLiteral("Taxable Value"),
                      QStringLiteral("Integrated Tax Amount"),
                      QStringLiteral("Central Tax Amount"),
                      QStringLiteral("State Tax Amount")};
    std::map<Key, Sums> sums;
    if (hasRegister(kind)) {
        const entry::DocKind& k = *docKindOf(kind);
        const QString product = format::trimBlanks(item);
        // Grouped by the sale type's first four letters as stored; the path rule reads them.
        const QString sql =
            QStringLiteral(
                "SELECT D_HSN_CODE COLLATE BINARY, substr(DCLASS, 1, 4) COLLATE BINARY, "
                "TAX, SUM(QTY), SUM(DPR_EX_TX_AMT), SUM(DTAX_AMT), SUM(D_CGST_AMT), "
                "SUM(D_SGST_AMT) FROM %1 WHERE BILL_DT BETWEEN ? AND ? "
                "AND (COALESCE(?, '') = '' OR ITEM = ?) GROUP BY 1, 2, 3")
                .arg(db::yt(QString::fromLatin1(k.lineTable)));
        QSqlQuery q(db);
        q.setForwardOnly(true);
        QString error;
        if (!db::run(q, sql, {period.from, period.to, product, product}, &error)) {
            sheet.error = error;
            return sheet;
        }
        while (q.next()) {
            const QString code = q.value(0).toString();
            const entry::TaxPath path = entry::taxPath(q.value(1).toString());
            Sums& s = sums[{shell::leadingNumber(code), code,
                            path == entry::TaxPath::CgstSgst ? 0 : 1, q.value(2).toDouble()}];
            s.qty += q.value(3).toDouble();
            s.taxable += q.value(4).toDouble();
            if (path == entry::TaxPath::Igst) {
                s.igst += q.value(5).toDouble();
            } else {
                s.cgst += q.value(6).toDouble();
                s.sgst += q.value(7).toDouble();
            }
        }
        if (q.lastError().isValid()) {
            sheet.error = q.lastError().text();
            return sheet;
        }
    }
    QHash<QString, QString> names;
    if (!sums.empty()) {
        QString error;
        auto read = descriptions(db, &error);
        if (!read) {
            sheet.error = error;
            return sheet;
        }
        names = std::move(*read);
    }
    for (const auto& [key, s] : sums) {
        if (money::r2(s.taxable) <= 0)
            continue;
        books::StatementRow row = emptyRow(kCells);
        const bool igst = key.path == 1;
        row.cells[0] = key.code;
        row.cells[1] = names.value(key.code);
        row.cells[2] = QString::number(s.qty, 'g', 15);
        row.cells[3] = money2(s.taxable + (igst ? s.igst : s.cgst + s.sgst));
        row.cells[4] = QString::number(key.rate, 'g', 15);
        row.cells[5] = money2(s.taxable);
        if (igst) {
            row.cells[6] = money2(s.igst);
        } else {
            row.cells[7] = money2(s.cgst);
            row.cells[8] = money2(s.sgst);
        }
        sheet.rows.push_back(std::move(row));
    }
    sheet.rows.push_back(emptyRow(kCells));
    sheet.rows.push_back(emptyRow(kCells));
    books::StatementRow end = emptyRow(kCells);
    end.cells[0] = QStringLiteral("END");
    sheet.rows.push_back(std::move(end));
    return sheet;
}

}  // namespace lekha::registers
