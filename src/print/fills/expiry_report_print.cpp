/*
 * Turns the listed batches into a filled RPTEXPIRY layout and a record set, one record per row in
 * the order given. The field names declared first are the ones the loop writes to, so a renamed
 * field must change in both places. With no rows the record set stays empty, while heading and
 * total are still filled.
 */
#include "print/fills/expiry_report_print.h"

#include "engine/base/typed_date.h"

namespace lekha::print {

ExpiryPrint fillExpiryReport(const std::vector<dialogs::ExpiryPrintRow>& rows,
                             const QString& company, const QDate& today, const QString& totalText)
{
    ExpiryPrint print{LayoutInstance::open(QStringLiteral("RPTEXPIRY"), nullptr), RecordSet()};
    RecordSet& r = print.records;
    r.addField(QStringLiteral("ITEM"));
    // Batch numbers and dates print as typed, even where they look like numbers.
    r.addField(QStringLiteral("BATCH"), RecordSet::FieldKind::Code);
    r.addField(QStringLiteral("EXPIRY"), RecordSet::FieldKind::Code);
    r.addField(QStringLiteral("MANUF"));
    r.addField(QStringLiteral("MFGDT"), RecordSet::FieldKind::Code);
    r.addField(QStringLiteral("STOCK"));
    for (const dialogs::ExpiryPrintRow& row : rows) {
        const int i = r.addRow();
        r.set(i, QStringLiteral("ITEM"), row.item);
        r.set(i, QStringLiteral("BATCH"), row.batch);
        r.set(i, QStringLiteral("EXPIRY"), row.expiry);
        r.set(i, QStringLiteral("MANUF"), row.manufacturer);
        r.set(i, QStringLiteral("MFGDT"), row.madeOn);
        r.set(i, QStringLiteral("STOCK"), row.stock);
    }
    LayoutInstance& l = print.layout;
    l.setCaption(QStringLiteral("LBLHD1"), company);
    l.setCaption(QStringLiteral("LBLHD2"),
                 QStringLiteral("EXPIRY REPORT AS ON ") + years::shortDateText(today));
    // The total arrives as finished text and is printed unchanged; nothing here adds up the stock,
    // so it must match the rows passed in.
    l.setCaption(QStringLiteral("LBLTOT"), totalText);
    return print;
}

}  // namespace lekha::print
