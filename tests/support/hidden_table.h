#pragma once

// A year table out of the readers' sight for a while, as a migration that missed it or a
// damaged file leaves it: renamed aside, and back under its own name at the end of the scope.
// As a FailingTable its rows read well up to the last, where the read fails, as a damaged page
// fails a read part way: a view in its place whose last row overflows a whole number.

#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/test_data_file.h"

#include <QString>

namespace lekha::test {

class HiddenTable {
public:
    HiddenTable(TestDataFile& file, const char* base, bool yearTable = true,
                bool failingView = false)
        : m_file(file),
          m_name(yearTable ? db::yt(QString::fromLatin1(base))
                           : db::quoted(QString::fromLatin1(base))),
          m_aside(yearTable ? db::yt(QString::fromLatin1(base) + QStringLiteral("_aside"))
                            : db::quoted(QString::fromLatin1(base) + QStringLiteral("_aside"))),
          m_view(failingView)
    {
        m_file.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(m_name, m_aside));
        if (m_view)
            m_file.exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE CASE WHEN rowid = "
                                       "(SELECT MAX(rowid) FROM %2) THEN "
                                       "abs(-9223372036854775807 - 1) ELSE 1 END")
                            .arg(m_name, m_aside));
    }
    ~HiddenTable()
    {
        if (m_view)
            m_file.exec(QStringLiteral("DROP VIEW %1").arg(m_name));
        m_file.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(m_aside, m_name));
    }
    HiddenTable(const HiddenTable&) = delete;
    HiddenTable& operator=(const HiddenTable&) = delete;

private:
    TestDataFile& m_file;
    QString m_name;
    QString m_aside;
    bool m_view;
};

struct FailingTable : HiddenTable {
    FailingTable(TestDataFile& file, const char* base) : HiddenTable(file, base, true, true) {}
};

}  // namespace lekha::test
