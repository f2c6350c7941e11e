#pragma once

#include "engine/books/ledger.h"
#include "engine/db/database.h"
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "engine/masters/account_lookups.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

namespace lekha::test {

// A new account as the account master's save stores it: the boxes a clerk leaves blank as the
// save leaves them, the group's primary group as the group box takes it, no opening.
inline masters::Account newAccount(const QString& name,
                                   const QString& group = QStringLiteral("Sundry Debtors"),
                                   const QString& adc = QStringLiteral("D"))
{
    masters::AccountEntry entry;
    entry.name = name;
    entry.group = group;
    entry.drCr = adc;
    entry.entryTy = QString::fromLatin1(masters::kAccountEntryType);
    const auto found = masters::findAccountGroup(test::workingBooks(), group);
    EXPECT_TRUE(found) << found.error().toStdString();
    if (found && *found)
        entry.primaryGroup = (*found)->O_GROUP;
    return masters::accountFromEntry(masters::preparedForSave(entry));
}

// Saved by the account master's save as a new account.
inline void storeAccount(const masters::Account& row)
{
    const QString problem = test::told(masters::saveAccount(test::workingBooks(), row, {}));
    EXPECT_TRUE(problem.isEmpty()) << row.NAME.toStdString() << ": " << problem.toStdString();
}

// An account of the working year with its openings as given (both sides when a test asks, as
// an older file may hold them), saved by the account master's save.
inline void addAccount(TestDataFile& file, const QString& name, double opBal, double opBalCr,
                       const QString& group = QStringLiteral("Sundry Debtors"),
                       const QString& adc = QStringLiteral("D"))
{
    (void)file;
    // The file's own accounts (CASH, the sales and purchase accounts, the taxes) stand as it
    // made them: the master would refuse a second one.
    if (opBal == 0 && opBalCr == 0) {
        const auto stored = masters::loadAccount(test::workingBooks(), name);
        EXPECT_TRUE(stored) << stored.error().toStdString();
        if (stored && *stored && (*stored)->row.NAME.compare(name, Qt::CaseInsensitive) == 0 &&
            (*stored)->row.AC_GROUP.compare(group, Qt::CaseInsensitive) == 0)
            return;
    }
    masters::Account row = newAccount(name, group, adc);
    row.OP_BAL = opBal;
    row.OP_BAL_CR = opBalCr;
    storeAccount(row);
}

// The accounts and payment types the voucher windows are tried on: cash, a bank, an expense
// and a supplier in place of the file's accounts, and two payment types.
inline void addVoucherAccounts(TestDataFile& file)
{
    deleteAccounts();
    addAccount(file, QStringLiteral("Cash"), 0, 0, QStringLiteral("Cash in Hands"));
    addAccount(file, QStringLiteral("State Bank"), 0, 0, QStringLiteral("Bank Accounts"));
    addAccount(file, QStringLiteral("Rent"), 0, 0, QStringLiteral("Expenses"));
    addAccount(file, QStringLiteral("Mohan Traders"), 0, 0, QStringLiteral("Sundry Creditors"));
    deleteCodes(masters::CodeMaster::PaymentType);
    addCodes(masters::CodeMaster::PaymentType, {"CASH RECEIVED", "CHEQUE"});
}

// The receipt's and the notes' file: the voucher accounts, a customer and three payment types.
inline void addPartyVoucherMasters(TestDataFile& file)
{
    addVoucherAccounts(file);
    addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
    deleteCodes(masters::CodeMaster::PaymentType);
    addCodes(masters::CodeMaster::PaymentType, {"CASH", "DISCOUNT", "SHORTAGE"});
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
    EXPECT_TRUE(books::writePostings(test::workingBooks(),
                                     {books::LedgerKey::Sale, p.voucher, p.type}, {row})
                    .ok(&error))
        << error.toStdString();
}

}  // namespace lekha::test
