#pragma once

#include "engine/db/database.h"
#include "support/test_data_file.h"

#include <QStringList>

namespace lekha::test {

// The result's layout: the year's subjects in SUBM and the exams in WTM, numbered in order.
inline void resultLayout(TestDataFile& file, const QStringList& subjects, const QStringList& exams)
{
    for (int i = 0; i < subjects.size(); ++i)
        file.exec(QStringLiteral("INSERT INTO %1 (SU_NO, SU_NAME) VALUES (?, ?)").arg(db::yt("SUBM")),
                  {i + 1, subjects[i]});
    file.exec(QStringLiteral("DELETE FROM WTM"));
    for (int i = 0; i < exams.size(); ++i)
        file.exec(QStringLiteral("INSERT INTO WTM (WT_NO, WT_NAME) VALUES (?, ?)"), {i + 1, exams[i]});
}

}  // namespace lekha::test
