#pragma once

#include "engine/editions/school/result.h"
#include "print/engine/layout_instance.h"
#include "print/engine/record_set.h"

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

// Lays the card out and opens it in the preview; an error text, empty on success.
QString previewResultCard(const ResultCardPrint& print, PrintOutput& output);

}  // namespace lekha::print
