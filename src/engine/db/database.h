#pragma once

#include "engine/db/result.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class QSqlQuery;

namespace lekha::db {

// The one process-wide connection to the data file. Every commit on it is written into the
// data file itself once it has committed (the log beside the file holds nothing the file lacks
// but a commit in flight), so that the file copied alone holds every save.
//
// open() makes the data file when it does not exist yet (tables and seed rows from the
// schema) and brings an older one up to date; the failure when any of it did not work.
Result<void> open(const QString& path);
void close();
bool isOpen();

// Before the open data file leaves WAL (a restore copies into it): SQLite lets it only while no
// other connection is open on the file, and the program keeps one open beside its own (see
// log_keeper.h). open() brings both back.
void closeLogKeeper();

// What the data file open on the connection `db` holds, as a mark: two equal marks were taken
// on that connection with nothing written to its file in between, by this program or another,
// so what one read gave the other would give again. None inside a transaction (what it wrote
// may yet be taken back), off SQLite, or when the mark cannot be read; a mark of another
// connection, or of another opening of the same one, is never equal.
struct DataMark {
    quint64 connection = 0;    // which connection, by the number its first mark gave it
    qint64 ownChanges = 0;     // rows this connection wrote
    qint64 othersVersion = 0;  // moves with every commit of another connection
    qint64 schemaVersion = 0;  // moves with every change of a table or an index
    friend bool operator==(const DataMark&, const DataMark&) = default;
};
std::optional<DataMark> dataMark(const QSqlDatabase& db);

// The quoted name of a year table: year code digits then the base name, e.g. "4SALES".
// Base names come from code, never from what a user typed.
QString yt(const QString& base, int yearCode);
QString quoted(const QString& table);  // an unprefixed table name, quoted

// A text as the text columns (COLLATE NOCASE) compare it: the letters A to Z folded to lower
// case and nothing else, so "É" and "é" stay two letters. Two texts the data file holds equal
// have one key.
QString noCaseKey(const QString& text);

// "?, ?, ?": `count` placeholders for the values of an INSERT.
QString placeholders(qsizetype count);

// Prepares `sql`, binds `values` in order and runs it on `query`. On failure returns false and
// puts the driver's text into `error` (when given).
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error);

// Whether the rows of `query` ended because none was left: false, with the driver's text in
// `error` (when given), when a step failed, and what was read is only part of the rows.
bool allRead(const QSqlQuery& query, QString* error);

// Runs `sql` on `query` and steps onto its first row, for a look-up of one row: true on it, false
// when the statement gave none, the failure when running or stepping failed.
Result<bool> firstRow(QSqlQuery& query, const QString& sql, const QVariantList& values = {});

// The first column of that first row as text, for a look-up of one name: none when the
// statement gave no row, the failure when it could not be read.
Result<std::optional<QString>> firstText(const QString& sql, const QVariantList& values,
                                         QSqlDatabase db);

// The first column of every row as text, in the statement's order, for a list of names; when
// running or a step failed, the failure telling `what` could not be read ("The months"), never
// the rows read before it.
Result<QStringList> firstColumnTexts(const char* what, const QString& sql,
                                     const QVariantList& values, QSqlDatabase db);

// The same on a fresh query of `db`, for statements whose rows are not read.
bool exec(const QString& sql, const QVariantList& values, QString* error, QSqlDatabase db);

// One unit of work: BEGIN IMMEDIATE at construction, ROLLBACK at destruction unless commit()
// succeeded. A save, delete or transfer holds one of these for all its statements. A commit
// made while a statement still read is written into the data file at destruction.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool ok() const { return m_active; }  // false when BEGIN failed
    const QString& error() const { return m_error; }
    bool commit();
    void rollback();

private:
    QSqlDatabase m_db;
    bool m_active = false;
    QString m_error;
};

}  // namespace lekha::db
