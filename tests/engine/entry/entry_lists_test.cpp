// The pick lists and look-ups an entry window fills when it opens.
#include "engine/entry/entry_lists.h"
#include "engine/db/database.h"
#include "support/deleted_masters.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace lekha::entry {
namespace {

using test::TestDataFile;
using test::found;

// An account of `group` saved by the account master.
void addAccount(const QString& name, const QString& group)
{
    test::storeAccount(test::newAccount(name, group));
}

// An account as no master saves it: a name empty, null or equal but for case to another, or no
// group at all.
void unsavedAccount(TestDataFile& f, const QString& name, const QVariant& group)
{
    // The direct INSERT passes by the master. Both values are bound, so a null group arrives as
    // SQL NULL, not as empty text.
    f.exec(QStringLiteral("INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP) VALUES (?, ?)"),
           {name, group});
}

// Of the five accounts COMMISSION drops out by its group and NO GROUP because its group is NULL.
// The other three are saved as BETA, ALPHA, CASH and come back sorted by name.
TEST(EntryLists, CustomersAreEveryAccountButIncomeAndThoseWithoutAGroup)
{
    TestDataFile f;
    test::deleteAccounts();
    addAccount(QStringLiteral("BETA STORES"), QStringLiteral("Sundry Debtors"));
    addAccount(QStringLiteral("ALPHA TRADERS"), QStringLiteral("Sundry Creditors"));
    addAccount(QStringLiteral("COMMISSION"), QStringLiteral("Income(Revenue)"));
    unsavedAccount(f, QStringLiteral("NO GROUP"), QVariant(QMetaType(QMetaType::QString)));
    addAccount(QStringLiteral("CASH"), QStringLiteral("Cash in Hands"));
    EXPECT_EQ(customerEntries(test::workingBooks()).toStringList(),
              (QStringList{"ALPHA TRADERS", "BETA STORES", "CASH"}));
}

// The first entry is two blanks and is there even when no account qualifies. SBI before CASH is
// not name order; the order of the group names and the order of saving both give it here, so the
// expected list does not tell the two apart.
TEST(EntryLists, PaymentModesBeginWithTheBlankEntryAndHoldOnlyCashAndBank)
{
    TestDataFile f;
    test::deleteAccounts();
    EXPECT_EQ(paymentEntries(test::workingBooks()), QStringList{"  "})
        << "even with no such account";
    addAccount(QStringLiteral("SBI"), QStringLiteral("Bank Accounts"));
    addAccount(QStringLiteral("ALPHA TRADERS"), QStringLiteral("Sundry Debtors"));
    addAccount(QStringLiteral("CASH"), QStringLiteral("Cash in Hands"));
    EXPECT_EQ(paymentEntries(test::workingBooks()), (QStringList{"  ", "SBI", "CASH"}));

    struct Case {
        const char* typed;
        const char* found;  // nullptr: not a payment mode
    };
    // Case is ignored and the saved spelling is returned. ALPHA TRADERS is a saved account but a
    // debtor, and the two blanks are an entry of the list but no account. The apostrophe in
    // O'BRIEN would end a quoted SQL literal; it must give no match, not a failed statement.
    for (const Case& c : {Case{"sbi", "SBI"}, Case{"CASH", "CASH"}, Case{"ALPHA TRADERS", nullptr},
                          Case{"  ", nullptr}, Case{"O'BRIEN", nullptr}}) {
        const auto account =
            found(findPaymentAccount(test::workingBooks(), QLatin1String(c.typed)));
        ASSERT_EQ(account.has_value(), c.found != nullptr) << c.typed;
        if (account) {
            EXPECT_EQ(account->NAME, QLatin1String(c.found));
        }
    }
}

TEST(EntryLists, APaymentModeIsTheHighlightedAccountElseTheOneTheTypedTextBegins)
{
    TestDataFile f;
    test::deleteAccounts();
    addAccount(QStringLiteral("CANARA BANK"), QStringLiteral("Bank Accounts"));
    addAccount(QStringLiteral("CASH"), QStringLiteral("Cash in Hands"));
    addAccount(QStringLiteral("CHANDRA STORES"), QStringLiteral("Sundry Debtors"));
    struct Case {
        const char* highlighted;
        const char* typed;
        const char* found;  // nullptr: none
    };
    // With CASH highlighted, typing "can" still gives CASH although that text begins CANARA BANK.
    // A blank or empty highlight leaves the choice to the typed text: "ch" begins only CHANDRA
    // STORES, a debtor. Empty typed text begins every name, yet it must find none, not the first
    // account.
    const Case cases[] = {
        {"  ", "c", "CANARA BANK"},                           // the first in the list's order
        {"  ", "cas", "CASH"},      {"CASH", "can", "CASH"},  // the highlighted entry wins
        {"  ", "ch", nullptr},                                // a customer pays nothing
        {"  ", "", nullptr},        {"  ", "x", nullptr},    {"", "CASH", "CASH"},
    };
    for (const Case& c : cases) {
        const auto mode = found(findPaymentMode(test::workingBooks(), QLatin1String(c.highlighted),
                                                QLatin1String(c.typed)));
        ASSERT_EQ(mode.has_value(), c.found != nullptr) << c.typed;
        if (mode) {
            EXPECT_EQ(mode->NAME, QLatin1String(c.found)) << c.typed;
        }
    }
}

// A shown code is an entry of its own straight after its product's name. INK has no code, so PEN
// follows it directly and no blank entry appears.
TEST(EntryLists, ProductCodesFollowTheirNamesWhenTheSettingShowsThem)
{
    TestDataFile f;
    test::addProduct(test::madeProduct(QStringLiteral("P2"), QStringLiteral("PEN")));
    test::addProduct(test::madeProduct(QStringLiteral("B1"), QStringLiteral("BOOK")));
    // A product without a code, which the master refuses.
    f.exec(QStringLiteral("INSERT INTO \"4SCHEEM\" (SG_CODE, SG_NAME) VALUES (NULL, 'INK')"));
    EXPECT_EQ(productEntries(test::workingBooks(), false).toStringList(),
              (QStringList{"BOOK", "INK", "PEN"}));
    EXPECT_EQ(productEntries(test::workingBooks(), true).toStringList(),
              (QStringList{"BOOK", "B1", "INK", "PEN", "P2"}));
    struct Case {
        const char* setting;
        bool shows;
    };
    // Only the single letter Y, in either case, shows the codes; YES and an empty setting count as
    // no.
    for (const Case& c :
         {Case{"Y", true}, Case{"y", true}, Case{"N", false}, Case{"", false}, Case{"YES", false}})
        EXPECT_EQ(showsProductCodes(QLatin1String(c.setting)), c.shows) << c.setting;
}

// The names of a statement's rows as the lists take them: every non-empty text, column after
// column.
QStringList namesOf(const QString& sql, const QVariantList& values, int columns)
{
    // The rows are read with a plain statement, so that the lists can be compared with what the
    // database itself returns. The values are bound by position and must match the question marks
    // in number and order.
    QStringList names;
    QSqlQuery q(db::connection());
    EXPECT_TRUE(q.prepare(sql));
    for (const QVariant& v : values)
        q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString();
    // Rows are the outer loop, so two columns give name, code, name, code. A NULL reads as an
    // empty QString and is skipped like an empty text.
    while (q.next())
        for (int c = 0; c < columns; ++c)
            if (const QString name = q.value(c).toString(); !name.isEmpty())
                names << name;
    return names;
}

TEST(EntryLists, ProductsAndCustomersComeAsOrderedByNameEqualNamesInTheTablesOrder)
{
    TestDataFile f;
    test::deleteAccounts();
    // Out of their order: names equal but for case, equal, empty, null, Devanagari; accounts of
    // the income group (in any case) or of none.
    const char* names[] = {"ravi", "Ravi", "",      nullptr, "Amar", "RAVI",
                           "राम",  "ravi", "amar ", "Zeta",  "रा",   "AMAR"};
    const QVariant none{QMetaType(QMetaType::QString)};
    int i = 0;
    for (const char* name : names) {
        const QVariant n = name ? QVariant(QString::fromUtf8(name)) : none;
        f.exec(QStringLiteral("INSERT INTO \"4SCHEEM\" (SG_CODE, SG_NAME) VALUES (?, ?)"),
               {i % 3 == 0 ? none : QVariant(QStringLiteral("C%1").arg(i)), n});
        // Rows 1, 5 and 9 get the income group in capitals, rows 2, 6 and 10 no group, and the
        // other six Sundry Debtors.
        unsavedAccount(f, n.toString(),
                   i % 4 == 1   ? QVariant(QStringLiteral("INCOME(REVENUE)"))
                   : i % 4 == 2 ? none
                                : QVariant(QStringLiteral("Sundry Debtors")));
        ++i;
    }
    // The empty and the null name are left out. Names equal but for case keep the order they were
    // added in, as the four rows of ravi do. A trailing blank counts: "amar " was added before
    // AMAR but sorts after it as the longer name, just as रा comes before राम.
    EXPECT_EQ(productEntries(test::workingBooks(), false).toStringList(),
              (QStringList{"Amar", "AMAR", "amar ", "ravi", "Ravi", "RAVI", "ravi", "Zeta",
                           QString::fromUtf8("रा"), QString::fromUtf8("राम")}));
    const QString products =
        QStringLiteral("SELECT SG_NAME, SG_CODE FROM \"4SCHEEM\" ORDER BY SG_NAME");
    // A NULL group compared with <> yields NULL, not true, so this one condition also drops the
    // accounts without a group.
    const QString customers =
        QStringLiteral("SELECT NAME FROM \"4ACCOUNT\" WHERE AC_GROUP <> ? ORDER BY NAME");
    const QVariantList income{QStringLiteral("Income(Revenue)")};
    // Without the name indexes (a file that lacks them) the lists read as ever.
    for (const bool dropped : {false, true}) {
        // The indexes go in the second pass because nothing here puts them back. Equal names must
        // still come in the same order when no index supplies it.
        if (dropped) {
            f.exec(QStringLiteral("DROP INDEX \"4SCHEEM_name\""));
            f.exec(QStringLiteral("DROP INDEX \"4ACCOUNT_name\""));
        }
        EXPECT_EQ(productEntries(test::workingBooks(), false).toStringList(),
                  namesOf(products, {}, 1))
            << dropped;
        EXPECT_EQ(productEntries(test::workingBooks(), true).toStringList(),
                  namesOf(products, {}, 2))
            << dropped;
        EXPECT_EQ(customerEntries(test::workingBooks()).toStringList(),
                  namesOf(customers, income, 1))
            << dropped;
    }
}

TEST(EntryLists, SundriesAreFoundByNameWithTheirTypeAndEffect)
{
    TestDataFile f;
    test::addSundry(QStringLiteral("POSTAGE"), QStringLiteral("Additive"),
                    QStringLiteral("Absolute"), 50, 1);
    test::addSundry(QStringLiteral("PACKING"), QStringLiteral("Substractive"),
                    QStringLiteral("Percentage"), 5, 2);
    test::addSundry(QStringLiteral("MAKER'S FEE"), QStringLiteral("Additive"),
                    QStringLiteral("Absolute"), 10, 3);
    EXPECT_EQ(sundryEntries(test::workingBooks()),
              (QStringList{"MAKER'S FEE", "PACKING", "POSTAGE"}));
    // The look-up ignores case and returns the row as saved. Substractive is the stored spelling
    // and is compared as it stands.
    const auto packing = found(findSundry(test::workingBooks(), QStringLiteral("packing")));
    ASSERT_TRUE(packing);
    EXPECT_EQ(packing->SU_NAME, "PACKING");
    EXPECT_EQ(packing->SU_TYPE, "Substractive");
    EXPECT_EQ(packing->SU_EF, "Percentage");
    EXPECT_EQ(packing->SU_AMT, 5);
    EXPECT_TRUE(found(findSundry(test::workingBooks(), QStringLiteral("MAKER'S FEE"))));
    EXPECT_FALSE(found(findSundry(test::workingBooks(), QStringLiteral("FREIGHT"))));
    EXPECT_FALSE(found(findSundry(test::workingBooks(), QString())));
}

TEST(EntryLists, TheNextBillNumberIsOneAboveTheHighestSaved)
{
    TestDataFile f;
    EXPECT_EQ(nextDocumentNumber(test::workingBooks(), "SALES", "BILL_NO"), 1);
    // 5000000000 is above 2147483647, the top of a 32-bit int, so a number narrowed on the way
    // would come out wrong.
    f.exec(QStringLiteral("INSERT INTO \"4SALES\" (BILL_NO) VALUES (41), (7), (5000000000)"));
    EXPECT_EQ(nextDocumentNumber(test::workingBooks(), "SALES", "BILL_NO"), 5000000001LL)
        << "numbers are 64-bit";
    EXPECT_FALSE(nextDocumentNumber(test::workingBooks(), "NO_SUCH_TABLE", "BILL_NO").ok())
        << "a table that cannot be read draws no number";
    // A bill of sundries alone keeps its number by its header row.
    f.exec(QStringLiteral("INSERT INTO \"4DSALE\" (BILL_NO) VALUES (5000000004)"));
    // The fourth argument names a second table, and the higher number of the two counts:
    // 5000000004 in DSALE against 5000000000 in SALES gives 5000000005. Without it DSALE is not
    // looked at.
    EXPECT_EQ(nextDocumentNumber(test::workingBooks(), "SALES", "BILL_NO", "DSALE"), 5000000005LL);
    EXPECT_EQ(nextDocumentNumber(test::workingBooks(), "SALES", "BILL_NO"), 5000000001LL);
}

}  // namespace
}  // namespace lekha::entry
