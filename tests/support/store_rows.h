#pragma once

// What the document store tests share: the stored rows of tables as text, and a bill sundry.

#include "engine/db/database.h"
#include "engine/entry/document.h"
#include "support/test_data_file.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <initializer_list>

namespace lekha::test {

// Every row of the year's `tables`, as text, in stored order.
inline QStringList tableRows(TestDataFile& file, std::initializer_list<const char*> tables)
{
    QStringList rows;
    for (const char* base : tables) {
        QSqlQuery q(file.db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                               .arg(db::yt(QString::fromLatin1(base)))));
        while (q.next()) {
            QStringList cells{QString::fromLatin1(base)};
            for (int i = 0; i < q.record().count(); ++i)
                cells << q.value(i).toString();
            rows << cells.join(u'|');
        }
    }
    return rows;
}

// An additive sundry of an absolute amount.
inline entry::SundryRow freight(double amount)
{
    entry::SundryRow s;
    s.sun_name = QStringLiteral("Freight");
    s.sun_amt = amount;
    s.sun_type = QStringLiteral("Additive");
    s.sun_ef = QStringLiteral("Absolute");
    return s;
}

}  // namespace lekha::test
