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

// The accounts and payment types the voucher windows are tried on: cash, a bank, an expense
// and a supplier in place of the file's accounts, and two payment types.
inline void addVoucherAccounts(TestDataFile& file)
{
    file.exec(QStringLiteral("DELETE FROM %1").arg(db::yt("ACCOUNT")));
    addAccount(file, QStringLiteral("Cash"), 0, 0, QStringLiteral("Cash in Hands"));
    addAccount(file, QStringLiteral("State Bank"), 0, 0, QStringLiteral("Bank Accounts"));
    addAccount(file, QStringLiteral("Rent"), 0, 0, QStringLiteral("Expenses"));
    addAccount(file, QStringLiteral("Mohan Traders"), 0, 0, QStringLiteral("Sundry Creditors"));
    file.exec(QStringLiteral("DELETE FROM TBL"));
    file.exec(QStringLiteral(
        "INSERT INTO TBL (TBL_NO, TBL_NAME) VALUES (1, 'CASH RECEIVED'), (2, 'CHEQUE')"));
}

// The receipt's and the notes' file: the voucher accounts, a customer and three payment types.
inline void addPartyVoucherMasters(TestDataFile& file)
{
    addVoucherAccounts(file);
    addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
    file.exec(QStringLiteral("DELETE FROM TBL"));
    file.exec(
        QStringLiteral("INSERT INTO TBL (TBL_NO, TBL_NAME) VALUES (1, 'CASH'), "
                       "(2, 'DISCOUNT'), (3, 'SHORTAGE')"));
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
