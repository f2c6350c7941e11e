/*
 * Turns a student's result into a layout with its captions set plus a record set for the detail
 * rows, and sends that pair to the preview. Each fill function opens its own layout and returns
 * both parts by value, so calls share no state. A layout that did not load is recognised by its
 * empty name, tested when the pair reaches previewResultCard.
 */
#include "print/fills/result_card_print.h"

#include "print/engine/paginator.h"
#include "print/fills/sale_bill_print.h"

namespace lekha::print {

namespace {

QString at(const QStringList& list, int i)
{
    // Only the upper end is checked, so i must not be negative; a list shorter than the exam count
    // yields an empty text.
    return i < list.size() ? list[i] : QString();
}

}  // namespace

ResultCardPrint fillResultCard(const ResultCard& card, bool withMarks)
{
    ResultCardPrint p{
        LayoutInstance::open(withMarks ? QStringLiteral("RPTRESULT") : QStringLiteral("RPTRESULT4"),
                             nullptr),
        RecordSet()};
    RecordSet& r = p.records;
    r.addField(QStringLiteral("SL"));
    r.addField(QStringLiteral("subject"), RecordSet::FieldKind::Code);
    // Result columns come in pairs, the odd one the exam and the even one its grade: k = 3 reads
    // cells 5 and 6 in the row loop below.
    for (int k = 1; k <= school::kResultColumns / 2; ++k) {
        r.addField(QStringLiteral("EXAM%1").arg(k), RecordSet::FieldKind::Code);
        r.addField(QStringLiteral("GRADE%1").arg(k), RecordSet::FieldKind::Code);
    }
    for (const school::ResultRow& line : card.lines) {
        const int row = r.addRow();
        r.set(row, QStringLiteral("SL"), row + 1);
        r.set(row, QStringLiteral("subject"), line.subject);
        for (int k = 1; k <= school::kResultColumns / 2; ++k) {
            r.set(row, QStringLiteral("EXAM%1").arg(k), line.cell(2 * k - 1));
            r.set(row, QStringLiteral("GRADE%1").arg(k), line.cell(2 * k));
        }
    }

    LayoutInstance& l = p.layout;
    l.setCaption(QStringLiteral("LBLadno"), card.adno);
    l.setCaption(QStringLiteral("LBLn"), card.name);
    l.setCaption(QStringLiteral("LBLmn"), card.mname);
    l.setCaption(QStringLiteral("LBLfn"), card.fname);
    l.setCaption(QStringLiteral("LBLdbt"), card.dbirth);
    l.setCaption(QStringLiteral("LBLschool"), card.school);
    l.setCaption(QStringLiteral("LBLROLL"), card.roll);
    l.setCaption(QStringLiteral("LBLCLASS"), card.classp);
    l.setCaption(QStringLiteral("LBLSECTION"), card.section);
    for (int k = 1; k <= school::kResultColumns / 2; ++k) {
        // An exam whose heading is blank loses its maximum marks and its "Gr." as well; heading
        // "UT1" with marks "25" prints as "UT1 25".
        const QString heading = at(card.exams, k - 1).trimmed();
        const bool shown = !heading.isEmpty();
        l.setCaption(QStringLiteral("LBLEX%1").arg(k),
                     shown ? heading + u' ' + at(card.maxMarks, k - 1) : QString());
        if (withMarks)
            l.setCaption(QStringLiteral("LBLG%1").arg(k), shown ? QStringLiteral("Gr.") : QString());
    }
    // These names pair with card.terms by position, so a change of order here needs the same
    // change there.
    const char* const terms[] = {"LBLHWK", "LBLHATN", "LBLHG1", "LBLHR1",
                                 "LBLAWK", "LBLAATN", "LBLAG1", "LBLAR1"};
    for (int i = 0; i < 8; ++i)
        l.setCaption(QString::fromLatin1(terms[i]), card.terms[i]);
    return p;
}

ResultCardPrint fillResultSection2(const Section2Card& card)
{
    ResultCardPrint p{LayoutInstance::open(QStringLiteral("RPTRESULT2"), nullptr), RecordSet()};
    // Nothing of the student's rows prints; one row lets the sheet print once.
    p.records.addField(QStringLiteral("ADNO"), RecordSet::FieldKind::Code);
    p.records.addRow();
    // Swaps the first three characters of the box name for "LBL", so "abcN1" becomes "LBLN1".
    auto label = [](const QString& box) { return QStringLiteral("LBL") + box.mid(3); };
    // Areas count from 1 and the arrays from 0; kSection2Areas must be at least 27 for the last
    // index, 26.
    for (int m = 1; m <= 27; ++m) {
        p.layout.setCaption(label(school::areaNameBox(m)), card.names[m - 1]);
        // Skipping the four heading rows leaves 23 areas with a grade and an indicator.
        if (m == 5 || m == 10 || m == 17 || m == 22)
            continue;
        p.layout.setCaption(label(school::areaGradeBox(m)), card.grades[m - 1]);
        p.layout.setCaption(label(school::areaIndicatorBox(m)), card.indicators[m - 1]);
    }
    return p;
}

QString previewResultCard(const ResultCardPrint& print, PrintOutput& output,
                          const QString& caption, QSize clientTwips)
{
    if (print.layout.layout().name.isEmpty())
        return QStringLiteral("ERROR the layout could not be loaded");
    PageDocument doc = paginate(print.layout, print.records);
    doc.title = caption.isEmpty() ? print.layout.layout().name : caption;
    doc.previewClient = clientTwips;
    return output.preview(doc, doc.title);
}

}  // namespace lekha::print
