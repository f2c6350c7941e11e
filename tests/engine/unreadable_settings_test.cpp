// The shop's own rows (company, settings, financial years, users, the payroll company) that
// cannot be read are a failed read, never "none": a window would show empty company lines, a
// start-up would run on another year, a login would say "no such user" or "wrong password",
// and a year's tables would be dropped as unlisted.
#include "engine/base/session.h"
#include "engine/config/configuration.h"
#include "engine/config/extra_settings.h"
#include "engine/config/settings.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/db/payroll_file.h"
#include "engine/db/result.h"
#include "engine/db/schema.h"
#include "engine/db/year_tables.h"
#include "engine/registers/register_admin.h"
#include "engine/shell/administration.h"
#include "engine/shell/clear_data.h"
#include "engine/shell/company_details.h"
#include "engine/shell/number_words.h"
#include "engine/shell/startup.h"
#include "engine/shell/users.h"
#include "engine/years/balance_transfer.h"
#include "engine/years/working_year.h"
#include "engine/years/year_creation.h"
#include "engine/years/year_maintenance.h"
#include "engine/years/year_rows.h"
#include "support/cheap_passwords.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>

using namespace lekha;

namespace {

// The year look-ups ask for this exact text and must find it while FFYR is readable, so it has to
// match the label that storeRows puts right in the template.
constexpr const char* kLabel = "01/04/2024 - 31/03/2025";

// Only the presence of a value matters, so one template serves every optional look-up. Failure,
// none and found stay three separate answers: the failure itself, false and true.
template <class T>
db::Result<bool> foundIn(const db::Result<std::optional<T>>& read)
{
    if (!read)
        return read.failure();
    return read->has_value();
}

// For a read with no "none" to give: success alone is true, and the value is not looked at.
template <class T>
db::Result<bool> worked(const db::Result<T>& read)
{
    if (!read)
        return read.failure();
    return true;
}

// A look-up is called three times in a pass: on the whole table, on the hidden one and on the
// restored one. It therefore has to be repeatable and must answer true for the rows that storeRows
// stores.
struct LookUpCase {
    const char* what;
    const char* table;
    bool yearTable;
    std::function<db::Result<bool>()> lookUp;
    // A table that is not there at all, rather than one that fails part way, is read as none.
    bool missingIsNone = false;
};

// Each row stored here answers a case below, so a changed value has to be changed there too. Some
// are stored in capitals and asked for in small letters, such as RAVI as "ravi" and RETAIL as
// "retail", so those look-ups must ignore case.
void storeRows(test::TestDataFile& file)
{
    test::fixTemplateYearLabel(file);
    test::addAccount(file, QStringLiteral("RAVI"), 0, 0);
    test::addCodes(masters::CodeMaster::SaleType, {"RETAIL"});
    // This changes a row already in RPT instead of adding one, and gives the report footer a text
    // to find.
    file.exec(QStringLiteral("UPDATE RPT SET RPTS_TY = 'Thank you'"));
    ASSERT_EQ(test::told(config::storeBackupFile(test::workingBooks(), "/media/pen/Employee.db")),
              QString());
    // Two cases depend on these values: "Shop@1" is the password they test, and the last one, 5,
    // is the VAT per cent they expect.
    ASSERT_EQ(
        test::told(registers::updateRegisterSettings(test::workingBooks(), "10", "Shop@1", "5")),
        QString());
    // The user looked up is the last row, the one a read failing part way cannot give.
    ASSERT_TRUE(shell::createFirstUsers(
                    test::workingBooks(),
                    {{"Books", "books", shell::kTypeSadm}, {"ADMIN", "owner#1", shell::kTypeSuadm}})
                    .ok());
}

}  // namespace

TEST(UnreadableSettings, EachLookUpTellsATableItCannotReadNeverAsNothingFound)
{
    // Held for the whole test, because storeRows creates two users with passwords in each of the
    // 40 passes, 20 cases tried two ways.
    test::CheapPasswords cheap;
    // The cases capture this handle by reference, so each look-up uses the connection assigned in
    // the current pass, not the empty one present when the list is built.
    QSqlDatabase db;
    const LookUpCase cases[] = {
        {"company details", "FFYR", false,
         [] { return foundIn(config::loadCompanyDetails(test::workingBooks().inYear(4))); }},
        {"fixed party's account", "ACCOUNT", true,
         [] { return foundIn(config::findAccountName(test::workingBooks(), "ravi")); }},
        {"sale type", "CCAT", true,
         [] { return foundIn(config::findSaleTypeName(test::workingBooks(), "retail")); }},
        {"extra settings", "RPTSS", false,
         []() -> db::Result<bool> {
             // The reason comes back through a text argument here, so it is wrapped as a Failure
             // to fit the other cases.
             QString error;
             if (!config::loadExtraSettings(test::workingBooks(), &error))
                 return db::Failure{error};
             return true;
         }},
        {"backup location", "RPTSS", false,
         []() -> db::Result<bool> {
             const db::Result<QString> target = config::storedBackupFile(test::workingBooks());
             if (!target)
                 return target.failure();
             // The path is compared with the one stored, so a readable but different location
             // would give false and fail the first check of the pass.
             return *target == u"/media/pen/Employee.db";
         }},
        // The last row read is 99's: words read short of it would print an amount a word short.
        {"words of the numbers", "num", false,
         []() -> db::Result<bool> {
             const db::Result<shell::NumberWords> words =
                 shell::NumberWords::load(test::workingBooks());
             if (!words)
                 return words.failure();
             return words->word[99] == u"Ninety Nine";
         }},
        {"data file's version", "schema_version", false,
         [&]() -> db::Result<bool> {
             // A file with no schema_version table counts as having no version, so this case
             // expects false when the table is missing. A table that is there but fails part way
             // must still be a failure.
             const db::Result<int> version = db::schemaVersion(db);
             if (!version)
                 return version.failure();
             return *version > 0;
         },
         true},
        {"financial year", "FFYR", false, [&] { return db::yearExists(db, 4); }},
        {"newest year", "FFYR", false, [&] { return foundIn(shell::highestYearCode(db)); }},
        {"working year's row", "FFYR", false, [&] { return shell::readYearRow(db, 4); }},
        {"year by its label", "FFYR", false,
         [&] { return foundIn(years::yearCodeOfLabel(test::workingBooks(), kLabel)); }},
        {"year selection", "FFYR", false,
         [&] { return years::selectWorkingYear(test::workingBooks(), kLabel); }},
        {"company lines of a new year", "FFYR", false,
         [&] { return worked(years::companyForNewYear(test::workingBooks(), lekha::session())); }},
        {"register settings", "RPT", false,
         [] { return foundIn(registers::registerSettings(test::workingBooks())); }},
        {"bills' VAT per cent", "RPT", false,
         []() -> db::Result<bool> {
             const db::Result<double> vat = registers::defaultVatPercent(test::workingBooks());
             if (!vat)
                 return vat.failure();
             return *vat == 5;
         }},
        {"administrator's password", "RPT", false,
         [] { return registers::isAdminPassword(test::workingBooks(), "Shop@1"); }},
        {"report footer", "RPT", false,
         [] { return foundIn(shell::reportFooter(test::workingBooks())); }},
        {"user at login", "usm", false,
         [] { return foundIn(shell::findUser(test::workingBooks(), "admin")); }},
        {"user as typed", "usm", false,
         [] { return foundIn(shell::findUserAsTyped(test::workingBooks(), "ADMIN")); }},
        {"any user", "usm", false, [] { return shell::hasUsers(test::workingBooks()); }},
    };
    // Missing and failing part way are separate dangers: the first fails at once, the second may
    // already have given some rows that look like a full answer.
    for (const bool partWay : {false, true}) {
        for (const LookUpCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (partWay ? ", failing part way" : ", missing"));
            test::TestDataFile file;
            ASSERT_TRUE(file.ok());
            // The connection is fetched after the data file is set up, since each pass has its own
            // file.
            db = db::connection();
            storeRows(file);
            // Without this check a look-up that never finds anything could not be told from one
            // that reports its failure properly.
            ASSERT_EQ(c.lookUp(), true) << "read whole, the stored row is found";
            // It starts as a successful "none", the very answer that must not be given, so a pass
            // in which it was not replaced would fail.
            db::Result<bool> read = false;
            {
                test::HiddenTable hidden(file, c.table, c.yearTable, partWay);
                read = c.lookUp();
            }
            if (c.missingIsNone && !partWay) {
                EXPECT_EQ(read, false);
            } else {
                // The value is read for the message only if the read worked, because a failure
                // holds none.
                EXPECT_FALSE(read.ok()) << "taken as " << (read.ok() && *read ? "found" : "none");
                EXPECT_FALSE(read.error().isEmpty());
            }
            // The table is back once the inner block ends, so this shows that a failed look-up
            // leaves nothing behind that spoils the next one.
            EXPECT_EQ(c.lookUp(), true) << "read whole again";
            // The handle is declared outside the loop and would outlive this pass's file. It is
            // emptied first, because Qt reports a connection as still in use if it is removed
            // while a copy is held.
            db = QSqlDatabase();
        }
    }
}

// What builds on the years, the users or the company row refuses, says why and changes no row.
TEST(UnreadableSettings, WhatBuildsOnAnUnreadableRowRefusesAndChangesNothing)
{
    // Where the look-ups above are judged by their answer, a step is judged by its refusal and by
    // what it leaves behind, so it returns only the text.
    struct StepCase {
        const char* what;
        const char* table;
        // The step, with the table unreadable: its refusal, empty when it went ahead.
        std::function<QString()> step;
        const char* wrongRefusal;  // what it must never say instead: a plain "none"
        bool partWayToo = true;    // the year table's highest code reads part way as none
    };
    QSqlDatabase db;
    const StepCase cases[] = {
        {"dropping a listed year's tables", "FFYR",
         [&] { return test::told(years::dropYearTables(test::workingBooks(), 3)); }, ""},
        {"creating the next year", "FFYR",
         [&] {
             // The company lines are read from FFYR too, so an unreadable table can stop the step
             // here, before a year is created.
             const auto company = years::companyForNewYear(test::workingBooks(), lekha::session());
             if (!company)
                 return company.error();
             // This answers a message on success as well, so a text alone does not prove a
             // refusal. The case therefore names the success message, kYearCreated, as the one
             // that must not come back.
             return years::createYear(test::workingBooks().inYear(4),
                                      {"01/04/2025", "31/03/2026", QString()}, *company)
                 .message;
         },
         years::kYearCreated},
        {"the transfer's target year", "FFYR",
         [&] { return years::refuseTarget(test::workingBooks(), 3); }, years::kChooseTargetYear},
        {"the year to clear", "FFYR",
         [] {
             // Year 3 is stored in each pass, so being told that no such year exists would be
             // false; only the reason for the failed read will do.
             QString error;
             return shell::clearYearCode(test::workingBooks(), QStringLiteral("3"), &error)
                        ? QString()
                        : error;
         },
         "There is no financial year with the code 3."},
        {"the start-up", "FFYR",
         [&] {
             // The start-up gives no value, only success or failure, so success is turned into the
             // empty text that stands for "went ahead".
             const db::Result<void> started = shell::runStartUp(db);
             return started ? QString() : started.error();
         },
         "", false},
    };
    test::CheapPasswords cheap;
    for (const bool partWay : {false, true}) {
        for (const StepCase& c : cases) {
            if (partWay && !c.partWayToo)
                continue;
            SCOPED_TRACE(std::string(c.what) + (partWay ? ", failing part way" : ", missing"));
            test::TestDataFile file;
            ASSERT_TRUE(file.ok());
            db = db::connection();
            storeRows(file);
            // Year 3 is listed, so it is a real target for dropping, transferring to and clearing.
            // If the unreadable list were taken as empty, the drop would treat the year as
            // unlisted.
            file.exec(QStringLiteral("INSERT INTO FFYR (YCODE, remarks) VALUES (3, 'Old year')"));
            // Gives the drop a table of year 3 that it could remove.
            file.exec(QStringLiteral("CREATE TABLE %1 (X INTEGER)").arg(db::yt("SALES", 3)));
            // The session is shared by the whole process, so the working year is set afresh in
            // each pass and checked at the end.
            test::session().YEAR_CODE = 4;
            // Copied after the last row is stored and before the table is hidden, so any
            // difference found later was made by the step.
            const QStringList before = test::everyTableRows(file);
            QString refusal;
            {
                test::HiddenTable hidden(file, c.table, false, partWay);
                refusal = c.step();
            }
            EXPECT_FALSE(refusal.isEmpty()) << "went ahead";
            // A refusal can be wrong as well as absent. Where the case gives an empty text, this
            // check asks the same as the one above.
            EXPECT_NE(refusal, QString::fromLatin1(c.wrongRefusal));
            EXPECT_EQ(test::everyTableRows(file), before);
            EXPECT_EQ(lekha::session().YEAR_CODE, 4) << "the working year stays";
            db = QSqlDatabase();
        }
    }
}

// The payroll company file, read through its own connection, fails the same way.
TEST(UnreadableSettings, ThePayrollCompanyThatCannotBeReadIsNoEmptyCompany)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    // Saving first puts a real company in the payroll file, so an empty answer later could not be
    // a true one.
    ASSERT_EQ(test::told(db::savePayrollCompany({"Sri Ganesh", "KN/1", "G1", "E1"})), QString());
    {
        // The block makes sure that the query and the handle are gone before the connection is
        // removed by name, as Qt requires.
        QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "payroll-side");
        side.setDatabaseName(db::payrollFilePath());
        ASSERT_TRUE(side.open());
        QSqlQuery q(side);
        // The table is moved aside and a view takes its name, so a reader asking for COMPANY meets
        // the failure unawares. Taking abs of the lowest 64-bit integer overflows, which SQLite
        // raises as an error; it is written as -9223372036854775807 - 1 because its positive form
        // does not fit. CASE works it out for the last row only.
        ASSERT_TRUE(q.exec("ALTER TABLE COMPANY RENAME TO COMPANY_aside"));
        // Its one row is the last: the first step fails, as a damaged page fails a read.
        ASSERT_TRUE(
            q.exec("CREATE VIEW COMPANY AS SELECT * FROM COMPANY_aside WHERE CASE WHEN "
                   "rowid = (SELECT MAX(rowid) FROM COMPANY_aside) THEN "
                   "abs(-9223372036854775807 - 1) ELSE 1 END"));
        side.close();
    }
    QSqlDatabase::removeDatabase("payroll-side");
    QString error;
    // Both signs are needed: no company is returned, and a reason is given, which sets a failed
    // read apart from a company that was never filled in.
    EXPECT_FALSE(db::payrollCompany(&error)) << "read as a company with empty texts";
    EXPECT_FALSE(error.isEmpty());
}
