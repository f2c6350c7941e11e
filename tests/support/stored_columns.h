#pragma once

// Every row a step writes, column by column: a snapshot of every table of the data file before
// the step, and after it the rows that are new or changed, each compared with the row its table
// gives, every column named, the empty text, a single space, 0 and Null told apart.

#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTime>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace lekha::test {

// One stored value: its SQLite type and its value.
struct Stored {
    QString type;  // "text", "integer", "real", "null", "blob"
    QVariant value;
    bool operator==(const Stored&) const = default;
};

// The value a column should hold: a text (exactly), a number (integer or real) or Null.
struct Cell {
    // TimeOfDay: a text hh:mm:ss, the time a save took from the clock.
    enum class Kind { Text, Number, Null, TimeOfDay } kind = Kind::Null;
    QString text;
    double number = 0;

    QString describe() const
    {
        switch (kind) {
            case Kind::Text:
                return QStringLiteral("text '%1'").arg(text);
            case Kind::Number:
                return QStringLiteral("number %1").arg(number, 0, 'g', 15);
            case Kind::TimeOfDay:
                return QStringLiteral("a time of day");
            case Kind::Null:
                break;
        }
        return QStringLiteral("Null");
    }
    bool matches(const Stored& s) const
    {
        switch (kind) {
            case Kind::Text:
                return s.type == QLatin1String("text") && s.value.toString() == text;
            case Kind::Number: {
                if (s.type != QLatin1String("integer") && s.type != QLatin1String("real"))
                    return false;
                const double v = s.value.toDouble();
                return std::fabs(v - number) <= 1e-9 * std::max(1.0, std::fabs(number));
            }
            case Kind::TimeOfDay:
                return s.type == QLatin1String("text") &&
                       QTime::fromString(s.value.toString(), QStringLiteral("hh:mm:ss")).isValid();
            case Kind::Null:
                break;
        }
        return s.type == QLatin1String("null");
    }
};

inline Cell T(const QString& text)
{
    return {Cell::Kind::Text, text.isNull() ? QStringLiteral("") : text, 0};
}
inline Cell T(const char* text)
{
    return T(QString::fromUtf8(text));
}
inline Cell N(double number)
{
    return {Cell::Kind::Number, {}, number};
}
inline const Cell kNull{};
inline const Cell kTimeOfDay{Cell::Kind::TimeOfDay, {}, 0};
inline const Cell kSpace = T(" ");
inline const Cell kEmpty = T("");

using Cells = std::vector<std::pair<QString, Cell>>;

// A row as its table gives it: the table's base name (without the year) and every column.
// `shared`: the table carries no year prefix though a year table of its name exists (the
// restaurant's SALES and DSALE).
struct WantRow {
    QString table;
    Cells cells;
    bool shared = false;
};

// `cells` with `more` after them; a column named again takes the later value.
inline Cells with(Cells cells, const Cells& more)
{
    for (const auto& [column, cell] : more) {
        auto it = std::find_if(cells.begin(), cells.end(), [&](const auto& c) {
            return c.first.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (it == cells.end())
            cells.emplace_back(column, cell);
        else
            it->second = cell;
    }
    return cells;
}

// `cells` less the columns named.
inline Cells without(Cells cells, std::initializer_list<const char*> columns)
{
    for (const char* column : columns)
        std::erase_if(cells, [&](const auto& c) {
            return c.first.compare(QLatin1String(column), Qt::CaseInsensitive) == 0;
        });
    return cells;
}

// The rows of every table by rowid, each column with its stored type.
class TableSnapshot {
public:
    using Row = std::vector<std::pair<QString, Stored>>;
    using Table = std::map<qint64, Row>;

    explicit TableSnapshot(TestDataFile& file)
    {
        QSqlDatabase db = file.db();
        const QStringList names =
            queryRows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                         "name NOT LIKE 'sqlite%' ORDER BY name"));
        for (const QString& name : names) {
            const QStringList columns = queryRows(
                db, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {name});
            QStringList select{QStringLiteral("rowid")};
            for (const QString& c : columns)
                select << QStringLiteral("typeof(%1)").arg(db::quoted(c)) << db::quoted(c);
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2")
                                   .arg(select.join(QStringLiteral(", ")), db::quoted(name))))
                << name.toStdString();
            Table& table = m_tables[name];
            while (q.next()) {
                Row row;
                for (int i = 0; i < columns.size(); ++i)
                    row.emplace_back(columns[i],
                                     Stored{q.value(1 + 2 * i).toString(), q.value(2 + 2 * i)});
                table[q.value(0).toLongLong()] = std::move(row);
            }
        }
    }

    // The rows of this snapshot that `before` did not hold as they stand, by table (the full
    // stored name) and in rowid order.
    std::map<QString, std::vector<Row>> writtenSince(const TableSnapshot& before) const
    {
        std::map<QString, std::vector<Row>> out;
        for (const auto& [name, table] : m_tables) {
            const auto old = before.m_tables.find(name);
            for (const auto& [rowid, row] : table) {
                if (old != before.m_tables.end()) {
                    const auto was = old->second.find(rowid);
                    if (was != old->second.end() && was->second == row)
                        continue;
                }
                out[name].push_back(row);
            }
        }
        return out;
    }

private:
    std::map<QString, Table> m_tables;
};

// The differences between the rows written since `before` and `want`: a line each, empty when
// every written row is the wanted row of its table in order and every column holds its value.
// A wanted table is named by its base name; year tables are matched with the working year's
// prefix, the others by their own name.
inline QStringList storedDifferences(TestDataFile& file, const TableSnapshot& before,
                                     const std::vector<WantRow>& want)
{
    const auto written = TableSnapshot(file).writtenSince(before);
    QStringList out;
    std::map<QString, std::vector<const WantRow*>> wanted;
    for (const WantRow& w : want) {
        const QString year = db::yt(w.table).remove(u'"');
        const bool yearTable =
            file.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = ?"), {year})
                .toInt() > 0;
        wanted[yearTable && !w.shared ? year : w.table].push_back(&w);
    }
    for (const auto& [name, rows] : written)
        if (!wanted.count(name))
            out << QStringLiteral("%1: %2 row(s) written that no table gives")
                       .arg(name)
                       .arg(rows.size());
    for (const auto& [name, rows] : wanted) {
        const auto found = written.find(name);
        const size_t count = found == written.end() ? 0 : found->second.size();
        if (count != rows.size())
            out << QStringLiteral("%1: %2 row(s) written, %3 given")
                       .arg(name)
                       .arg(count)
                       .arg(rows.size());
        for (size_t r = 0; r < std::min(count, rows.size()); ++r) {
            const TableSnapshot::Row& row = found->second[r];
            const Cells& cells = rows[r]->cells;
            for (const auto& [column, stored] : row) {
                auto it = std::find_if(cells.begin(), cells.end(), [&](const auto& c) {
                    return c.first.compare(column, Qt::CaseInsensitive) == 0;
                });
                const QString where =
                    QStringLiteral("%1 row %2 %3").arg(name).arg(r + 1).arg(column);
                const QString has =
                    QStringLiteral("%1 '%2'").arg(stored.type, stored.value.toString());
                if (it == cells.end())
                    out << QStringLiteral("%1: no value given (stored %2)").arg(where, has);
                else if (!it->second.matches(stored))
                    out << QStringLiteral("%1: stored %2, the table gives %3")
                               .arg(where, has, it->second.describe());
            }
            for (const auto& [column, cell] : cells) {
                const bool present = std::any_of(row.begin(), row.end(), [&](const auto& c) {
                    return c.first.compare(column, Qt::CaseInsensitive) == 0;
                });
                if (!present)
                    out << QStringLiteral("%1 row %2: no column %3")
                               .arg(name)
                               .arg(r + 1)
                               .arg(column);
            }
        }
    }
    return out;
}

}  // namespace lekha::test
