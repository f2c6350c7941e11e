/*
 * Copies a stored order or claim onto the layout its kind names: captions first, then one record
 * per line. Both kinds share this path; the kind supplies only the layout, the title and whether
 * the company signs.
 */
#include "print/fills/order_slip.h"

namespace lekha::print {

OrderSlip fillOrderSlip(const entry::Order& order, const entry::OrderKind& kind,
                        const CompanyLines& company)
{
    OrderSlip slip{LayoutInstance::open(QString::fromLatin1(kind.layout), nullptr), RecordSet()};
    LayoutInstance& l = slip.layout;
    l.setCaption(QStringLiteral("LBLHD1"), company.comp_N);
    l.setCaption(QStringLiteral("LBLHD2"), company.CADD2);
    l.setCaption(QStringLiteral("LBLHD3"), company.CADD3);
    l.setCaption(QStringLiteral("LBLST"), QString::fromLatin1(kind.title));
    l.setCaption(QStringLiteral("LBLkot"), QString::number(order.number));
    l.setCaption(QStringLiteral("LBLDt"), order.date.toString(QStringLiteral("dd/MM/yyyy")));
    l.setCaption(QStringLiteral("LBLWT"), order.party.name);
    // Without the company's signature the label keeps the caption of the stored layout.
    if (kind.slipSignedByCompany)
        l.setCaption(QStringLiteral("LBLFOR"), company.comp_N);

    // The fields are declared before any row is filled, since rows are set by field name. Those
    // marked Code hold text to be printed as it is; the others take the default kind.
    RecordSet& r = slip.records;
    r.addField(QStringLiteral("SL"));
    r.addField(QStringLiteral("ITEM"), RecordSet::FieldKind::Code);
    r.addField(QStringLiteral("QTY"));
    r.addField(QStringLiteral("RATE"));
    r.addField(QStringLiteral("AMOUNT"));
    // The M R P cell's text goes through its text box's format where the layout gives one (a
    // figure whole and grouped); the line's other texts print as typed, never through a format.
    r.addField(QStringLiteral("TOOTH_NO"));
    r.addField(QStringLiteral("SHADE"), RecordSet::FieldKind::Code);
    r.addField(QStringLiteral("LAB"), RecordSet::FieldKind::Code);
    r.addField(QStringLiteral("WAR_NO"), RecordSet::FieldKind::Code);
    r.addField(QStringLiteral("VERI_NO"), RecordSet::FieldKind::Code);
    // The bound is lineCount(), not the size of order.lines, so only the lines the order counts
    // are printed. Serials start at 1: index 0 prints as 1. An order without lines gives no rows,
    // only the captions.
    for (int i = 0; i < order.lineCount(); ++i) {
        const entry::OrderLine& line = order.lines[size_t(i)];
        const int row = r.addRow();
        r.set(row, QStringLiteral("SL"), i + 1);
        r.set(row, QStringLiteral("ITEM"), line.ITEM);
        r.set(row, QStringLiteral("QTY"), line.QTY);
        r.set(row, QStringLiteral("RATE"), line.RATE);
        r.set(row, QStringLiteral("AMOUNT"), line.AMOUNT);
        r.set(row, QStringLiteral("TOOTH_NO"), line.toothNo);
        r.set(row, QStringLiteral("SHADE"), line.shade);
        r.set(row, QStringLiteral("LAB"), line.lab);
        r.set(row, QStringLiteral("WAR_NO"), line.warrantyNo);
        r.set(row, QStringLiteral("VERI_NO"), line.verificationNo);
    }
    return slip;
}

}  // namespace lekha::print
