#pragma once

// A year table out of the readers' sight for a while, as a migration that missed it or a
// damaged file leaves it: renamed aside, and back under its own name at the end of the scope.

#include "engine/db/database.h"
#include "support/test_data_file.h"

#include <QString>

namespace lekha::test {

class HiddenTable {
public:
    HiddenTable(TestDataFile& file, const char* base, bool yearTable = true)
        : m_file(file),
          m_name(yearTable ? db::yt(QString::fromLatin1(base))
                           : db::quoted(QString::fromLatin1(base))),
          m_aside(yearTable ? db::yt(QString::fromLatin1(base) + QStringLiteral("_aside"))
                            : db::quoted(QString::fromLatin1(base) + QStringLiteral("_aside")))
    {
        m_file.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(m_name, m_aside));
    }
    ~HiddenTable() { m_file.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(m_aside, m_name)); }
    HiddenTable(const HiddenTable&) = delete;
    HiddenTable& operator=(const HiddenTable&) = delete;

private:
    TestDataFile& m_file;
    QString m_name;
    QString m_aside;
};

}  // namespace lekha::test
