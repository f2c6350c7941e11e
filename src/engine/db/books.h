#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

namespace lekha::db {

// The open books: the data file's connection and the working year, together. A store or a read
// that is given one writes and reads that file and that year's tables only; which ones is in its
// signature, never in a process-wide value. The program has one connection (every Books of the
// running program shares it); the year is what makes two Books differ.
class Books {
public:
    Books(QSqlDatabase db, qint16 yearCode, QDate from, QDate to)
        : m_db(std::move(db)), m_yearCode(yearCode), m_from(from), m_to(to)
    {
    }

    // A handle: the primitives take it by reference, and a const Books still writes its file.
    QSqlDatabase& db() const { return m_db; }
    qint16 yearCode() const { return m_yearCode; }
    QDate from() const { return m_from; }  // the year's first day
    QDate to() const { return m_to; }      // its last day

    // The quoted name of this year's table of `base`, e.g. "4SALES". Base names come from code,
    // never from what a user typed.
    QString table(const QString& base) const;

    // The same file in another year, for the year's creation and the transfer between years.
    Books inYear(qint16 yearCode, QDate from = {}, QDate to = {}) const
    {
        return Books(m_db, yearCode, from, to);
    }

private:
    mutable QSqlDatabase m_db;
    qint16 m_yearCode;
    QDate m_from;
    QDate m_to;
};

}  // namespace lekha::db
