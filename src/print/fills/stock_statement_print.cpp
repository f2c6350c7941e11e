#include "print/fills/stock_statement_print.h"

namespace lekha::print {

StockStatementPrint fillStockStatement(const std::vector<StockPrintRow>& rows,
                                       const QString& company, const QString& title,
                                       const QString& fromText, const QString& toText)
{
    StockStatementPrint print{LayoutInstance::open(QStringLiteral("rptst")), RecordSet()};
    RecordSet& r = print.records;
    r.addField(QStringLiteral("SL"));
    r.addField(QStringLiteral("ITEM"));
    r.addField(QStringLiteral("OP_BAL"));
    r.addField(QStringLiteral("PUR"));
    r.addField(QStringLiteral("SALE"));
    r.addField(QStringLiteral("STOCK"));
    // A unit prints as its name, even one that looks like a number.
    r.addField(QStringLiteral("UNIT"), RecordSet::FieldKind::Code);
    for (const StockPrintRow& row : rows) {
        const int i = r.addRow();
        r.set(i, QStringLiteral("SL"), i + 1);
        r.set(i, QStringLiteral("ITEM"), row.item);
        r.set(i, QStringLiteral("OP_BAL"), row.opening);
        r.set(i, QStringLiteral("PUR"), row.in);
        r.set(i, QStringLiteral("SALE"), row.out);
        r.set(i, QStringLiteral("STOCK"), row.closing);
        r.set(i, QStringLiteral("UNIT"), row.unit);
    }
    LayoutInstance& l = print.layout;
    l.setCaption(QStringLiteral("LBLHD1"), company);
    l.setCaption(QStringLiteral("LBLHD2"), title);
    l.setCaption(QStringLiteral("LBLHD3"),
                 QStringLiteral("From  ") + fromText + QStringLiteral(" To ") + toText);
    return print;
}

}  // namespace lekha::print
