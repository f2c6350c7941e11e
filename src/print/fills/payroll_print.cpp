/*
 * Builds the payroll prints, each a layout opened by name, a record set made from the caller's
 * rows and a preview title, and sends them to the preview. Tables go through opened, which
 * converts them with payRecordSet and carries their read error along; a single record goes through
 * recordPrint, which makes at most one row of it. The fill functions then only choose the layout
 * and title and set captions, so none of them reports a failure itself. Errors surface in
 * previewPayroll, which refuses a print whose rows could not be read or whose layout is not there,
 * and otherwise paginates it.
 */
#include "print/fills/payroll_print.h"

#include "print/engine/paginator.h"
#include "print/fills/sale_bill_print.h"

namespace lekha::print {

using payroll::PayRecords;

// Fields take the order of the columns, and cells are matched to them by position. So isText needs
// an entry for each column and no row may be longer than the columns; a shorter row leaves its
// last fields unset.
RecordSet payRecordSet(const PayRecords& rows)
{
    RecordSet r;
    for (qsizetype c = 0; c < rows.columns.size(); ++c)
        r.addField(rows.columns[c], rows.isText[c] ? RecordSet::FieldKind::Code
                                                   : RecordSet::FieldKind::Value);
    for (const QVariantList& row : rows.rows) {
        const int i = r.addRow();
        for (qsizetype c = 0; c < row.size(); ++c)
            r.set(i, rows.columns[c], row[c]);
    }
    return r;
}

namespace {

PayrollPrint opened(const QString& layout, const PayRecords& rows, const QString& title)
{
    // The error goes along with whatever rows were read; the fill functions do not look at it, and
    // previewPayroll stops on it.
    return {LayoutInstance::open(layout, nullptr), payRecordSet(rows), title, rows.error};
}

// A month's return under the heading line, with the month and the year in their labels.
PayrollPrint monthPrint(const QString& layout, const PayRecords& rows, const QString& title,
                        const QString& heading1, const QString& month, const QString& year)
{
    PayrollPrint p = opened(layout, rows, title);
    p.layout.setCaption(QStringLiteral("LBLHD1"), heading1);
    p.layout.setCaption(QStringLiteral("lblmonth"), month);
    p.layout.setCaption(QStringLiteral("lblyr"), year);
    return p;
}

}  // namespace

PayrollPrint fillPaySlips(const PayRecords& rows)
{
    return opened(QStringLiteral("PAYSLIPRPT"), rows, QStringLiteral("PAY SLIP"));
}

PayrollPrint fillSalarySheet(const PayRecords& rows, const QString& heading1,
                             const QString& heading2, const QString& title, const QString& scope)
{
    PayrollPrint p = opened(QStringLiteral("PAYLRPT"), rows, QStringLiteral("SALARY SHEET"));
    p.layout.setCaption(QStringLiteral("LBLHD1"), heading1);
    p.layout.setCaption(QStringLiteral("LBLHD2"), heading2);
    p.layout.setCaption(QStringLiteral("lblmonth"), title);
    // A null scope leaves the layout's own caption in LBLSC, while an empty but non-null one
    // replaces it with an empty text.
    if (!scope.isNull())
        p.layout.setCaption(QStringLiteral("LBLSC"), scope);
    return p;
}

PayrollPrint fillStatement(payroll::Statement statement, const PayRecords& rows,
                           const QString& heading1, const QString& title, const QString& scope)
{
    // The layout's name and the preview title come from one lookup, so a further statement needs
    // its texts there and no new branch here.
    const payroll::StatementText text = payroll::statementText(statement);
    PayrollPrint p = opened(QString::fromLatin1(text.layout), rows,
                            QString::fromLatin1(text.preview));
    p.layout.setCaption(QStringLiteral("LBLHD1"), heading1);
    p.layout.setCaption(QStringLiteral("lblmonth"), title);
    p.layout.setCaption(QStringLiteral("LBLsc"), scope);
    return p;
}

PayrollPrint fillBonusStatement(const PayRecords& rows, bool aprilToMarch,
                                const QString& heading1, const QString& title,
                                const QString& rate)
{
    PayrollPrint p = opened(aprilToMarch ? QStringLiteral("RPTBN2") : QStringLiteral("bonusrpt"),
                            rows, QStringLiteral("DataReport2"));
    p.layout.setCaption(QStringLiteral("lbl1"), heading1);
    p.layout.setCaption(QStringLiteral("lbl2"), title);
    p.layout.setCaption(QStringLiteral("lblbnd"), rate);
    return p;
}

namespace {

// A print of one record: its fields, and one row of them when it has any.
PayrollPrint recordPrint(const char* layout, const char* title,
                         const std::vector<std::pair<QString, QVariant>>& record)
{
    PayrollPrint p{LayoutInstance::open(QString::fromLatin1(layout), nullptr), RecordSet(),
                   QString::fromLatin1(title), QString()};
    // The kind follows the type of the value itself: a QString makes a Code field, while a number,
    // a date or an invalid QVariant makes a Value field.
    for (const auto& [name, value] : record)
        p.records.addField(name, value.typeId() == QMetaType::QString ? RecordSet::FieldKind::Code
                                                                      : RecordSet::FieldKind::Value);
    // An empty record gives a set without fields or rows. previewPayroll still lays it out, since
    // only an error text or a missing layout stops it.
    if (record.empty())
        return p;
    const int row = p.records.addRow();
    for (const auto& [name, value] : record)
        p.records.set(row, name, value);
    return p;
}

}  // namespace

PayrollPrint fillPfForm(PfForm form, const std::vector<std::pair<QString, QVariant>>& record)
{
    switch (form) {
    case PfForm::PfChallan:
        return recordPrint("PFCHALLAN", "PF CHALLAN", record);
    case PfForm::EsiChallan:
        return recordPrint("ESIRPT", "ESI CHALLAN", record);
    // Form 12-A leaves the switch for the return below it, so the function returns a print on
    // every path and needs no default label.
    case PfForm::Form12A:
        break;
    }
    return recordPrint("rpt12", "FORM 12-A", record);
}

PayrollPrint fillBlankForm12a(const std::vector<std::pair<QString, QVariant>>& record)
{
    return recordPrint("RPT12A", "FORM 12-A", record);
}

namespace {

PayrollPrint yearPrint(const QString& layout, const PayRecords& cards, const QString& title,
                       int firstYear)
{
    PayrollPrint p = opened(layout, cards, title);
    // A firstYear of 2023 gives the captions 2023 and 2024, the years of the period's first and
    // last month.
    p.layout.setCaption(QStringLiteral("LBY1"), QString::number(firstYear));
    p.layout.setCaption(QStringLiteral("LBY2"), QString::number(firstYear + 1));
    return p;
}

}  // namespace

PayrollPrint fillContributionCards(const PayRecords& cards, int firstYear)
{
    return yearPrint(QStringLiteral("rpt3a"), cards, QStringLiteral("FORM 3A"), firstYear);
}

PayrollPrint fillAnnualStatement(const PayRecords& cards, int firstYear)
{
    return yearPrint(QStringLiteral("rpt6a"), cards, QStringLiteral("FORM 6A"), firstYear);
}

PayrollPrint fillEsiFrontPage(const std::vector<std::pair<QString, QVariant>>& record)
{
    return recordPrint("ESICHALLAN", "FORM 6", record);
}

PayrollPrint fillEsiDetails(const PayRecords& rows)
{
    return opened(QStringLiteral("ESICHALLAN2"), rows, QStringLiteral("FORM 6 DETAILS"));
}

PayrollPrint fillPfStatement(const PayRecords& rows, bool withEsi, const QString& heading1,
                             const QString& month, const QString& year)
{
    return monthPrint(withEsi ? QStringLiteral("PFRPTES") : QStringLiteral("pfrpt"), rows,
                      QStringLiteral("PF STATEMENT"), heading1, month, year);
}

PayrollPrint fillForm3a(const PayRecords& rows, bool withEsi, const QString& heading1,
                        const QString& month, const QString& year)
{
    return withEsi ? monthPrint(QStringLiteral("PAYRPTES"), rows, QStringLiteral("DataReport2"),
                                heading1, month, year)
                   : monthPrint(QStringLiteral("payrpt"), rows, QStringLiteral("DataReport1"),
                                heading1, month, year);
}

PayrollPrint fillForm3aDraft(const PayRecords& rows, const QString& heading1, const QString& month,
                             const QString& year)
{
    return monthPrint(QStringLiteral("PAYRPTESI"), rows, QStringLiteral("DataReport3"), heading1,
                      month, year);
}

QString previewPayroll(const PayrollPrint& print, PrintOutput& output)
{
    // A print of rows read in part would show totals of part of the month.
    if (!print.error.isEmpty())
        return QStringLiteral("ERROR ") + print.error;
    // The layout's name serves as the mark of a successful load: an empty one ends the print
    // before paginate is given a layout to work on.
    if (print.layout.layout().name.isEmpty())
        return QStringLiteral("ERROR ") + QStringLiteral("the layout could not be loaded");
    PageDocument doc = paginate(print.layout, print.records);
    doc.title = print.title;
    // The preview's own result text is handed on unchanged.
    return output.preview(doc, print.title);
}

}  // namespace lekha::print
