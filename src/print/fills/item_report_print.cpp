/*
 * Turns item-wise register lines into a layout and the records that go with it. The record set's
 * fields are declared first, then one row is added per line, in the order given, and filled by
 * field name. The two headings are set last and do not depend on the lines, so an empty list still
 * gives a headed report with no rows.
 */
#include "print/fills/item_report_print.h"

namespace lekha::print {

ItemReportPrint fillItemReport(const std::vector<registers::ItemLine>& lines,
                               const QString& company, const QString& heading)
{
    ItemReportPrint print{LayoutInstance::open(QStringLiteral("RPTITEM"), nullptr), RecordSet()};
    RecordSet& r = print.records;
    for (const char* field : {"ITEM", "WT_NAME", "bill_no", "QTY", "RATE", "AMOUNT"})
        r.addField(QString::fromLatin1(field));
    // The date is stored as text, day first with leading zeros, under a field of kind Code, unlike
    // the six fields above.
    r.addField(QStringLiteral("bill_dt"), RecordSet::FieldKind::Code);
    for (const registers::ItemLine& l : lines) {
        const int i = r.addRow();
        r.set(i, QStringLiteral("ITEM"), l.item);
        r.set(i, QStringLiteral("WT_NAME"), l.party);
        r.set(i, QStringLiteral("bill_no"), l.number);
        r.set(i, QStringLiteral("bill_dt"), l.date.toString(QStringLiteral("dd/MM/yyyy")));
        r.set(i, QStringLiteral("QTY"), l.qty);
        r.set(i, QStringLiteral("RATE"), l.rate);
        r.set(i, QStringLiteral("AMOUNT"), l.amount);
    }
    print.layout.setCaption(QStringLiteral("LBLHD1"), company);
    print.layout.setCaption(QStringLiteral("LBLHD2"), heading);
    return print;
}

}  // namespace lekha::print
