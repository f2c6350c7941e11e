#include "print/fills/stock_statement_print.h"

#include "print/engine/number_format.h"

namespace lekha::print {

namespace {

// A quantity as the grid shows it ("1,23,456.00", "-5.00") goes to the layout as its number, so
// the layout's own format prints it; any other text as it stands.
QVariant quantity(const QString& shown)
{
    const auto value = figureValue(shown);
    return value ? QVariant(*value) : QVariant(shown);
}

}  // namespace

StockStatementPrint fillStockStatement(const std::vector<StockPrintRow>& rows,
                                       const QString& company, const QString& title,
                                       const std::optional<StockPrintPeriod>& period)
{
    StockStatementPrint print{LayoutInstance::open(QStringLiteral("rptst"), nullptr), RecordSet()};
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
        r.set(i, QStringLiteral("OP_BAL"), quantity(row.opening));
        r.set(i, QStringLiteral("PUR"), quantity(row.in));
        r.set(i, QStringLiteral("SALE"), quantity(row.out));
        r.set(i, QStringLiteral("STOCK"), quantity(row.closing));
        r.set(i, QStringLiteral("UNIT"), row.unit);
    }
    LayoutInstance& l = print.layout;
    l.setCaption(QStringLiteral("LBLHD1"), company);
    l.setCaption(QStringLiteral("LBLHD2"), title);
    if (period)
        l.setCaption(QStringLiteral("LBLHD3"), QStringLiteral("From  ") + period->fromText +
                                                   QStringLiteral(" To ") + period->toText);
    return print;
}

}  // namespace lekha::print
