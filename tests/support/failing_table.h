#pragma once

// A year table whose rows read well up to its last, where the read fails, as a damaged page of
// the file fails a read part way: the table set aside and a view in its place, back under its
// own name at the end of the scope. The view's last row overflows a whole number.

#include "engine/db/database.h"
#include "support/test_data_file.h"

#include <QString>

namespace lekha::test {

class FailingTable {
public:
    FailingTable(TestDataFile& file, const char* base)
        : m_file(file),
          m_name(db::yt(QString::fromLatin1(base))),
          m_aside(db::yt(QString::fromLatin1(base) + QStringLiteral("_aside")))
    {
        m_file.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(m_name, m_aside));
        m_file.exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %2 WHERE CASE WHEN rowid = "
                                   "(SELECT MAX(rowid) FROM %2) THEN abs(-9223372036854775807 - 1) "
                                   "ELSE 1 END")
                        .arg(m_name, m_aside));
    }
    ~FailingTable()
    {
        m_file.exec(QStringLiteral("DROP VIEW %1").arg(m_name));
        m_file.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(m_aside, m_name));
    }
    FailingTable(const FailingTable&) = delete;
    FailingTable& operator=(const FailingTable&) = delete;

private:
    TestDataFile& m_file;
    QString m_name;
    QString m_aside;
};

}  // namespace lekha::test
