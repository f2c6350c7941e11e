#pragma once

#include "support/ledger_fixture.h"
#include "support/report_windows.h"
#include "support/saved_bills.h"
#include "support/test_settings.h"
#include "ui/kit/messages.h"

namespace lekha::test {

// A data file with one customer's April: an opening, a sale bill saved by its store (posted
// against the Sales Account), a challan, a receipt, and a bank account with a payment.
struct LedgerBooks {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    LedgerBooks()
    {
        session().FDATE1 = QDate(2024, 4, 1);
        session().FDATE2 = QDate(2025, 3, 31);
        session().COMP_N = QStringLiteral("Ganesh Stores");
        session().USER_TYPE = QStringLiteral("SADM");
        addAccount(file, "Ravi Traders", 100, 0);
        addAccount(file, "State Bank", 1000, 0, "Bank Accounts");
        post(file, {"Ravi Traders", QDate(2024, 4, 3), "CHALLAN", 4, 50, 0});
        post(file, {"Ravi Traders", QDate(2024, 4, 5), "RECEIVE", 7, 0, 200, "State Bank"});
        post(file, {"State Bank", QDate(2024, 4, 5), "RECEIVE", 7, 200, 0, "Ravi Traders"});
        storeTyped(entry::kSaleKind, {21, QDate(2024, 4, 2), "Ravi Traders"}, {{"Pen", 10, 50, 0}});
    }
};

}  // namespace lekha::test
