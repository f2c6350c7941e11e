#pragma once

// The data file copied alone, byte for byte, while the program has it open: as a shop copies it
// to a pen drive at noon, with no log beside the copy.

#include "support/store_rows.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>

namespace lekha::test {

// How many times the log beside `dataFile` has been written afresh from its start, as its header
// counts them (0 when there is no log).
inline quint32 logGeneration(const QString& dataFile)
{
    QFile log(dataFile + QStringLiteral("-wal"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = log.read(16);
    if (header.size() < 16)
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(header.constData() + 12);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | b[3];
}

class CopiedAlone {
public:
    explicit CopiedAlone(const QString& file)
    {
        const QString copy = QDir(m_dir.path()).filePath(QStringLiteral("EMPLOYEE.db"));
        m_alone = QFile::copy(file, copy) && !QFile::exists(copy + QStringLiteral("-wal"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(copy);
        m_open = m_alone && db.open();
    }
    ~CopiedAlone()
    {
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    CopiedAlone(const CopiedAlone&) = delete;
    CopiedAlone& operator=(const CopiedAlone&) = delete;

    // Copied with no log beside it, and open.
    bool ok() const { return m_open; }
    QSqlDatabase db() const { return QSqlDatabase::database(kName, false); }
    QString integrity() const
    {
        const QStringList result = queryRows(db(), QStringLiteral("PRAGMA integrity_check"));
        return result.join(u'\n');
    }
    QStringList everyRow() const { return everyTableRows(db()); }

private:
    static inline const QString kName = QStringLiteral("copied-alone");
    QTemporaryDir m_dir;
    bool m_alone = false;
    bool m_open = false;
};

}  // namespace lekha::test
