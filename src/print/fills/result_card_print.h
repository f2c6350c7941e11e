#pragma once

#include "engine/editions/school/result.h"
#include "engine/editions/school/result_section2.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"

#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace lekha::print {

class PrintOutput;

// What the result card shows: the saved lines, the exams' headings and the boxes as they
// stand at the click.
struct ResultCard {
    std::vector<school::ResultRow> lines;
    QStringList exams;     // exam k at k - 1
    QStringList maxMarks;  // beside them
    QString adno, name, mname, fname, dbirth, school, roll, classp, section;
    // hwk, hatn, hg1, hr1, awk, aatn, ag1, ar1
    std::array<QString, 8> terms;
};

struct ResultCardPrint {
    LayoutInstance layout;
    RecordSet records;
};

// RPTRESULT, the card with marks, or RPTRESULT4, the grade-only card.
ResultCardPrint fillResultCard(const ResultCard& card, bool withMarks);

// The card's second section: the areas' texts as the boxes hold them, area m at m - 1.
struct Section2Card {
    std::array<QString, school::kSection2Areas> names, indicators, grades;
};
// RPTRESULT2, one page whatever the student's RESULTA rows: its rows 1 to 27 are areas 1 to
// 27, the heading rows 5, 10, 17 and 22 printing the area's name alone.
ResultCardPrint fillResultSection2(const Section2Card& card);

// Lays the card out and opens it in the preview, titled by `caption` or else by the layout's
// name, with a client area of `clientTwips` where one is given; an error text, empty on
// success.
QString previewResultCard(const ResultCardPrint& print, PrintOutput& output,
                          const QString& caption = {}, QSize clientTwips = {});

}  // namespace lekha::print
