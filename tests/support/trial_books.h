#pragma once

// The trial balance windows' books: four accounts of three groups and their postings.

#include "support/deleted_masters.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/report_windows.h"
#include "support/test_settings.h"

#include <QDate>
#include <QString>

namespace lekha::test {

inline const QString kTrialCompany = QStringLiteral("Ganesh General Store");  // 20 characters

// A year of two debtors, a creditor and a bank account, over April 2024 to 5 April 2025.
struct TrialBooks {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{"01/04/2024", "05/04/2025"};  // the date dialog's

    TrialBooks()
    {
        test::deleteAccounts();
        test::session().COMP_N = kTrialCompany;
        test::session().USER_TYPE = QStringLiteral("SADM");
        addAccount(file, "Ravi Traders", 100, 0, "Sundry Debtors", "D");
        addAccount(file, "Sita Stores", 0, 0, "Sundry Debtors", "D");
        addAccount(file, "Mohan Agencies", 0, 800, "Sundry Creditors", "C");
        addAccount(file, "State Bank", 0, 0, "Bank Accounts", "D");
        post(file, {"Ravi Traders", QDate(2024, 4, 2), "SALES", 1, 500, 0});
        post(file, {"Ravi Traders", QDate(2024, 4, 3), "RECEIVE", 2, 0, 650, "State Bank"});
        post(file, {"State Bank", QDate(2024, 4, 3), "RECEIVE", 2, 650, 0, "Ravi Traders"});
        post(file, {"Sita Stores", QDate(2025, 4, 5), "SALES", 3, 1234.5, 0});
        post(file, {"Sita Stores", QDate(2025, 4, 6), "SALES", 4, 99, 0});  // after the end
    }
};

}  // namespace lekha::test
