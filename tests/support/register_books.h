#pragma once

// The registers' day, and the tables without the year code that the item stock statement
// reads, made as the program makes them: the products and purchase lines copied from the
// year's by the account master's CREATE NEW, the sale lines written by the restaurant's table
// bills.

#include "engine/db/database.h"
#include "engine/masters/account_maintenance.h"
#include "support/code_masters.h"
#include "support/table_bills.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

namespace lekha::test {

inline const QDate kRegisterDay(2024, 6, 15);

// The plain SCHEEM and PUR made afresh by CREATE NEW, as a new company's: copies of the
// products and the purchase lines saved in the year so far. The data file made its own copies
// when it was made, before any product; CREATE NEW leaves a table that is there, so those go.
inline void copyPlainStockTables(TestDataFile& file)
{
    for (const char* table : {"SCHEEM", "PUR"})
        file.exec(QStringLiteral("DROP TABLE %1").arg(db::quoted(QString::fromLatin1(table))));
    const masters::NewCompanyTables made = masters::createNewCompanyTables(workingBooks());
    EXPECT_TRUE(made.created.contains(QStringLiteral("SCHEEM")) &&
                made.created.contains(QStringLiteral("PUR")))
        << made.created.join(u' ').toStdString();
}

// The restaurant's counter: each sale a ticket of table 5 billed at once, its lines in the
// plain SALES under the bill's day.
struct CounterSales {
    qint64 tickets = 0;
    qint64 bills = 0;

    CounterSales() { addCoded(masters::CodeMaster::PaymentType, {{5, QStringLiteral("T5")}}); }

    void sell(const QDate& day, const std::vector<std::pair<QString, double>>& items)
    {
        for (const auto& [item, qty] : items)
            storeTicket(++tickets, 5, item, qty);
        storeTableBill(++bills, 5, day);
    }
};

}  // namespace lekha::test
