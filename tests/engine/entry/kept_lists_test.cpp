// The pick lists of the entry windows' products, parties and payment modes, read again only when
// the data file changed: a window opened on an unchanged file gets the names its opening would
// read, whatever changed the file.
#include "engine/db/database.h"
#include "engine/base/program_values.h"
#include "engine/entry/entry_lists.h"
#include "engine/masters/account.h"
#include "engine/masters/account_entry.h"
#include "engine/masters/product.h"
#include "engine/years/year_creation.h"
#include "support/changed_masters.h"
#include "support/copied_file.h"
#include "support/deleted_masters.h"
#include "support/found.h"
#include "support/hidden_table.h"
#include "support/process_books.h"
#include "support/products.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSqlDriver>
#include <QSqlQuery>

#include <functional>

namespace lekha::entry {
namespace {

using test::TestDataFile;

void saveProduct(const char* code, const char* name)
{
    const masters::ProductResult saved = masters::saveProduct(
        test::workingBooks(), test::product(QLatin1String(code), QLatin1String(name)));
    EXPECT_EQ(saved.outcome, masters::Outcome::Done) << saved.message.toStdString();
}

masters::Account typedAccount(const char* name, const char* group)
{
    masters::AccountEntry e;
    e.name = QLatin1String(name);
    e.group = QLatin1String(group);
    e.entryTy = QString::fromLatin1(masters::kAccountEntryType);
    return masters::accountFromEntry(masters::preparedForSave(e));
}

void saveAccount(const char* name, const char* group = "Sundry Debtors")
{
    EXPECT_EQ(test::told(masters::saveAccount(test::workingBooks(), typedAccount(name, group), {})),
              "");
}

// The texts of the first `columns` columns of every row of `sql`, the empty ones left out, as
// the lists take them: what the file holds now, read with SQL.
QStringList namesRead(const QString& sql, int columns = 1)
{
    QStringList names;
    QSqlQuery q(db::connection());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    while (q.next())
        for (int c = 0; c < columns; ++c)
            if (const QString name = q.value(c).toString(); !name.isEmpty())
                names << name;
    return names;
}

QStringList storedProducts()
{
    return namesRead(
        QStringLiteral("SELECT SG_NAME, SG_CODE FROM %1 ORDER BY SG_NAME").arg(db::yt("SCHEEM")),
        2);
}

QStringList storedCustomers()
{
    return namesRead(
        QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP <> 'Income(Revenue)' ORDER BY NAME")
            .arg(db::yt("ACCOUNT")));
}

QStringList storedPaymentModes()
{
    return QStringList{QStringLiteral("  ")} +
           namesRead(QStringLiteral("SELECT NAME FROM %1 WHERE AC_GROUP IN ('Cash in Hands', "
                                    "'Bank Accounts') ORDER BY rowid")
                         .arg(db::yt("ACCOUNT")));
}

// The statements the data file's connection starts while `read` runs.
QStringList statementsDuring(const std::function<void()>& read)
{
    sqlite3* h = *static_cast<sqlite3**>(db::connection().driver()->handle().data());
    QStringList started;
    sqlite3_trace_v2(
        h, SQLITE_TRACE_STMT,
        [](unsigned, void* to, void* statement, void*) {
            static_cast<QStringList*>(to)->append(
                QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
            return 0;
        },
        &started);
    read();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    return started;
}

void expectTheStoredLists(const char* after)
{
    SCOPED_TRACE(after);
    EXPECT_EQ(productEntries(test::workingBooks(), true).toStringList(), storedProducts());
    EXPECT_EQ(customerEntries(test::workingBooks()).toStringList(), storedCustomers());
    EXPECT_EQ(paymentEntries(test::workingBooks()), storedPaymentModes());
}

TEST(KeptLists, AnUnchangedFilesListsAreHandedAgainWithoutAReadOfItsProductsOrAccounts)
{
    TestDataFile f;
    saveProduct("1", "RICE");
    saveAccount("ALPHA TRADERS");
    expectTheStoredLists("the first read");
    QStringList products, customers, payments;
    const QStringList again = statementsDuring([&] {
        products = productEntries(test::workingBooks(), true).toStringList();
        customers = customerEntries(test::workingBooks()).toStringList();
        payments = paymentEntries(test::workingBooks());
    });
    EXPECT_EQ(products, storedProducts());
    EXPECT_EQ(customers, storedCustomers());
    EXPECT_EQ(payments, storedPaymentModes());
    EXPECT_FALSE(again.filter(QStringLiteral("SCHEEM")).size() +
                 again.filter(QStringLiteral("ACCOUNT")).size())
        << again.join(u'\n').toStdString();
}

// Each way the file changes between two reads: the second gives what the file holds then.
TEST(KeptLists, AChangedFileIsReadAnewWhoeverChangedIt)
{
    const struct {
        const char* what;
        std::function<void(TestDataFile&)> change;
    } cases[] = {
        {"a product and an account the program saves",
         [](TestDataFile&) {
             saveProduct("2", "SUGAR");
             saveAccount("BETA STORES", "Bank Accounts");
         }},
        {"a product renamed and an account deleted by the program",
         [](TestDataFile& f) {
             test::changeProduct(QStringLiteral("RICE"), [](masters::ProductEntry& e) {
                 e.name = QStringLiteral("BASMATI");
             });
             test::deleteAccount(QStringLiteral("ALPHA TRADERS"));
             test::moveAccount(QStringLiteral("CANARA BANK"), QStringLiteral("Sundry Debtors"));
         }},
        {"a product and an account another program commits",
         [](TestDataFile& f) {
             {
                 QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                                QStringLiteral("other program"));
                 other.setDatabaseName(f.path());
                 ASSERT_TRUE(other.open());
                 QSqlQuery q(other);
                 EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (SG_CODE, SG_NAME) VALUES "
                                                   "('3', 'SALT')")
                                        .arg(db::yt("SCHEEM"))));
                 EXPECT_TRUE(q.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES "
                                                   "('GAMMA AGENCIES', 'Cash in Hands')")
                                        .arg(db::yt("ACCOUNT"))));
             }
             QSqlDatabase::removeDatabase(QStringLiteral("other program"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDataFile f;
        saveProduct("1", "RICE");
        saveAccount("ALPHA TRADERS");
        saveAccount("CANARA BANK", "Bank Accounts");
        const QStringList products = storedProducts();
        const QStringList customers = storedCustomers();
        const QStringList payments = storedPaymentModes();
        expectTheStoredLists("before");
        c.change(f);
        ASSERT_NE(storedProducts(), products);
        ASSERT_NE(storedCustomers(), customers);
        ASSERT_NE(storedPaymentModes(), payments);
        expectTheStoredLists("after");
    }
}

// What a save wrote and then took back is listed while it stands, and not after.
TEST(KeptLists, AWriteTakenBackLeavesTheListsAsTheFileHoldsThem)
{
    TestDataFile f;
    saveProduct("1", "RICE");
    saveAccount("ALPHA TRADERS");
    expectTheStoredLists("before");
    {
        db::Transaction t(f.db());
        ASSERT_TRUE(t.ok());
        // The masters' own write steps, inside the open unit of work.
        EXPECT_EQ(
            masters::insertProductsStep(
                test::workingBooks(), {test::product(QStringLiteral("2"), QStringLiteral("SUGAR"))})
                .outcome,
            masters::Outcome::Done);
        EXPECT_EQ(test::told(masters::writeAccount(
                      test::workingBooks(), typedAccount("BETA STORES", "Bank Accounts"), {})),
                  "");
        EXPECT_TRUE(productEntries(test::workingBooks(), true).toStringList().contains("SUGAR"));
        EXPECT_TRUE(customerEntries(test::workingBooks()).toStringList().contains("BETA STORES"));
        EXPECT_TRUE(paymentEntries(test::workingBooks()).contains("BETA STORES"));
    }
    EXPECT_FALSE(productEntries(test::workingBooks(), true).toStringList().contains("SUGAR"));
    EXPECT_FALSE(customerEntries(test::workingBooks()).toStringList().contains("BETA STORES"));
    EXPECT_FALSE(paymentEntries(test::workingBooks()).contains("BETA STORES"));
    expectTheStoredLists("after");
}

// A table out of sight lists nothing, never the names read before it went; back, it lists them.
TEST(KeptLists, ATableThatCannotBeReadListsNothingUntilItIsBack)
{
    TestDataFile f;
    saveProduct("1", "RICE");
    saveAccount("ALPHA TRADERS");
    saveAccount("CANARA BANK", "Bank Accounts");  // the last row, in every list
    expectTheStoredLists("before");
    for (const bool failingPartWay : {false, true}) {
        SCOPED_TRACE(failingPartWay ? "failing on its last row" : "missing");
        {
            test::HiddenTable products(f, "SCHEEM", true, failingPartWay);
            test::HiddenTable accounts(f, "ACCOUNT", true, failingPartWay);
            EXPECT_TRUE(productEntries(test::workingBooks(), true).isEmpty());
            EXPECT_TRUE(customerEntries(test::workingBooks()).isEmpty());
            EXPECT_EQ(paymentEntries(test::workingBooks()), QStringList{"  "});
        }
        expectTheStoredLists("back");
    }
}

// Another data file opened after the first, with as many rows written the same way, lists its
// own names.
TEST(KeptLists, AnotherDataFileListsItsOwnNames)
{
    for (const char* name : {"RICE", "WHEAT"}) {
        SCOPED_TRACE(name);
        TestDataFile f;
        saveProduct("1", name);
        saveAccount(name, "Bank Accounts");
        EXPECT_TRUE(productEntries(test::workingBooks(), true)
                        .toStringList()
                        .contains(QLatin1String(name)));
        EXPECT_TRUE(
            customerEntries(test::workingBooks()).toStringList().contains(QLatin1String(name)));
        EXPECT_TRUE(paymentEntries(test::workingBooks()).contains(QLatin1String(name)));
        expectTheStoredLists("opened");
    }
}

// Books of another data file open beside the program's read that file's names, never the lists
// kept from the program's file, and the program's books read their own again after them; books
// of another year of the file read that year's names.
TEST(KeptLists, BooksOfAnotherFileOrAnotherYearReadTheirOwnNames)
{
    TestDataFile f;
    saveProduct("1", "RICE");
    saveAccount("ALPHA TRADERS", "Bank Accounts");
    const test::CopiedAlone other(f.path());  // the file as it stood: RICE and ALPHA TRADERS
    ASSERT_TRUE(other.ok());
    saveProduct("2", "SUGAR");
    saveAccount("BETA STORES", "Bank Accounts");
    const db::Books own = test::workingBooks();
    const db::Books beside(other.db(), own.yearCode(), own.from(), own.to());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first reads" : "read again");
        expectTheStoredLists("the program's file");
        const QStringList products = productEntries(beside, true).toStringList();
        EXPECT_TRUE(products.contains("RICE"));
        EXPECT_FALSE(products.contains("SUGAR")) << "the other file holds no SUGAR";
        const QStringList customers = customerEntries(beside).toStringList();
        EXPECT_TRUE(customers.contains("ALPHA TRADERS"));
        EXPECT_FALSE(customers.contains("BETA STORES"));
        EXPECT_FALSE(paymentEntries(beside).contains("BETA STORES"));
    }

    const years::CreateYearResult made = years::createYear(
        own, {QStringLiteral("01/04/2030"), QStringLiteral("31/03/2031"), QString()},
        test::readValue(years::companyForNewYear(own, session())));
    ASSERT_TRUE(made.created) << made.message.toStdString();
    const db::Books next = own.inYear(made.code, QDate(2030, 4, 1), QDate(2031, 3, 31));
    expectTheStoredLists("the working year");
    // A new year starts with no products and no accounts of its own.
    EXPECT_TRUE(productEntries(next, true).isEmpty());
    EXPECT_TRUE(customerEntries(next).isEmpty());
    EXPECT_EQ(paymentEntries(next), QStringList{"  "});
    expectTheStoredLists("the working year again");
}

}  // namespace
}  // namespace lekha::entry
