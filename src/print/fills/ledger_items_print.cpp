#include "print/fills/ledger_items_print.h"

#include <QDate>

#include <algorithm>

namespace lekha::print {

namespace {

QString blanks(int n)
{
    return QString(n, u' ');
}

// The date box's format "dd.M.yyyy" on a row's dd-mm-yyyy text; any other text as it stands.
QString printedDate(const QString& cell)
{
    const QDate d = QDate::fromString(cell, QStringLiteral("dd-MM-yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd.M.yyyy")) : cell;
}

}  // namespace

LedgerItemsPrint fillLedgerWithItems(const books::StatementView& view, const QString& company,
                                     const QString& account, const QString& fromText,
                                     const QString& toText)
{
    LedgerItemsPrint print{LayoutInstance::open(QStringLiteral("RPTLEDD"), nullptr), RecordSet()};
    RecordSet& r = print.records;
    // Fields in the order of the grid's columns 1 to 12; the narration is "nar".
    struct Field {
        const char* name;
        RecordSet::FieldKind kind;
    };
    constexpr Field kFields[] = {
        {"tdate", RecordSet::FieldKind::Code},    {"tetype", RecordSet::FieldKind::Code},
        {"vouch", RecordSet::FieldKind::Code},    {"description", RecordSet::FieldKind::Code},
        {"rate", RecordSet::FieldKind::Value},    {"qty", RecordSet::FieldKind::Value},
        {"amount", RecordSet::FieldKind::Value},  {"site_location", RecordSet::FieldKind::Code},
        {"debit", RecordSet::FieldKind::Value},   {"credit", RecordSet::FieldKind::Value},
        {"balance", RecordSet::FieldKind::Value}, {"nar", RecordSet::FieldKind::Code},
    };
    for (const Field& f : kFields)
        r.addField(QString::fromLatin1(f.name), f.kind);
    // The grid's rows down to "END"; a statement without one (no posting) is every grid row.
    const size_t rows = std::max(view.rows.size(), size_t(books::kLedgerWithItemsRows));
    for (size_t row = 0; row < rows; ++row) {
        const QStringList cells = row < view.rows.size() ? view.rows[row].cells : QStringList();
        if (cells.value(0) == QLatin1String("END"))
            break;
        const int i = r.addRow();
        for (int c = 0; c < int(std::size(kFields)); ++c) {
            const QString cell = cells.value(c);
            r.set(i, QString::fromLatin1(kFields[c].name), c == 0 ? printedDate(cell) : cell);
        }
    }
    // The rows end with an empty record: a blank line between the last row and the totals.
    r.addRow();

    LayoutInstance& l = print.layout;
    l.setCaption(QStringLiteral("LBLHD1"), company);
    l.setCaption(QStringLiteral("LBLHD2"), QStringLiteral("ACCOUNT LEDGER"));
    l.setCaption(QStringLiteral("LBLHD3"), QStringLiteral(" ACCOUNT : ") + account + blanks(125) +
                                               QStringLiteral("FROM ") + fromText +
                                               QStringLiteral(" TO ") + toText);
    l.setCaption(QStringLiteral("LBLHD4"),
                 blanks(170) + QStringLiteral("OPENING BALANCE ") + view.openingText);
    l.setCaption(QStringLiteral("LBLDBTOT"), view.debitTotalText);
    l.setCaption(QStringLiteral("LBLCBTOT"), view.creditTotalText);
    l.setCaption(QStringLiteral("LBLHD5"),
                 blanks(170) + QStringLiteral("CLOSING BALANCE ") + view.closingText);
    return print;
}

}  // namespace lekha::print
