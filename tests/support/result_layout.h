#pragma once

#include "engine/editions/school/result_section2.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace lekha::test {

// The result's layout: the year's subjects in SUBM and the exams in WTM, numbered in order,
// saved by the masters that write those tables (the bill sundry's and the district's).
inline void resultLayout(TestDataFile& file, const QStringList& subjects, const QStringList& exams)
{
    for (int i = 0; i < subjects.size(); ++i)
        addSundry(subjects[i], QStringLiteral("Additive"), QStringLiteral("Absolute"), 0, i + 1);
    deleteCodes(masters::CodeMaster::District);
    for (int i = 0; i < exams.size(); ++i)
        addDistrict(i + 1, exams[i], QStringLiteral("29"), QStringLiteral("Karnataka"));
}

// Area m (1 to 30) of the result's second section named `name`, as its window's UPDATE
// DESCRIPTION saves the texts, the others as stored.
inline void nameSection2Area(int m, const QString& name)
{
    const auto stored = school::loadSection2(workingBooks());
    ASSERT_TRUE(stored) << stored.error().toStdString();
    std::array<QString, school::kSection2Areas> names, indicators;
    for (int i = 0; i < school::kSection2Areas; ++i) {
        names[size_t(i)] = *stored ? (*stored)->names[size_t(i)].value_or(QString()) : QString();
        indicators[size_t(i)] =
            *stored ? (*stored)->indicators[size_t(i)].value_or(QString()) : QString();
    }
    names[size_t(m - 1)] = name;
    const school::ResultSave saved = school::saveSection2(workingBooks(), names, indicators);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
}

}  // namespace lekha::test
