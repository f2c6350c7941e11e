#pragma once

// Another counter on the test's data file: a connection of its own to the same file, in the
// session's working year, as a second program on the shop's network opens it. What its stores
// commit the test's own connection did not write.

#include "engine/base/program_values.h"
#include "engine/db/books.h"

#include <QSqlDatabase>
#include <QString>

namespace lekha::test {

class OtherCounter {
public:
    explicit OtherCounter(const QString& dataFile)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(dataFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        m_open = db.open();
    }
    ~OtherCounter()
    {
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    OtherCounter(const OtherCounter&) = delete;
    OtherCounter& operator=(const OtherCounter&) = delete;

    bool ok() const { return m_open; }
    db::Books books() const
    {
        const shell::Session& s = session();
        return db::Books(QSqlDatabase::database(kName, false), s.YEAR_CODE, s.FDATE1, s.FDATE2);
    }

private:
    static inline const QString kName = QStringLiteral("other-counter");
    bool m_open = false;
};

}  // namespace lekha::test
