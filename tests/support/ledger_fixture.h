#pragma once

#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "support/test_data_file.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

namespace lekha::test {

// An account of the working year with its openings as the account master stores them.
inline void addAccount(TestDataFile& file, const QString& name, double opBal, double opBalCr,
                       const QString& group = QStringLiteral("Sundry Debtors"),
                       const QString& adc = QStringLiteral("D"))
{
    file.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP, OP_BAL, ADC, OP_BAL_CR) "
                             "VALUES (?, ?, ?, ?, ?)")
                  .arg(db::yt("ACCOUNT")),
              {name, group, opBal, adc, opBalCr});
}

// One posting of the working year.
struct TestPosting {
    QString account;
    QDate date;
    QString type;
    qint64 voucher = 0;
    double debit = 0;
    double credit = 0;
    QString opposite = QStringLiteral("CASH");
    QString narration = QStringLiteral(" ");
};

// Written through the books' one row writer, under the sale key column: the statements read
// by account, date and type, never by key column.
inline void post(TestDataFile& file, const TestPosting& p)
{
    QSqlDatabase db = file.db();
    QString error;
    books::Posting row;
    row.date = p.date;
    row.account = p.account;
    row.debit = p.debit;
    row.credit = p.credit;
    row.against = p.opposite;
    row.description = p.narration;
    EXPECT_TRUE(
        books::writePostings(db, {books::LedgerKey::Sale, p.voucher, p.type}, {row}, &error))
        << error.toStdString();
}

}  // namespace lekha::test
