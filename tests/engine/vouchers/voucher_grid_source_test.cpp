// What the voucher grids' pick lists hold, read from the data file.
#include "engine/vouchers/voucher_grid_source.h"

#include "engine/db/database.h"
#include "support/changed_masters.h"
#include "support/code_masters.h"
#include "support/deleted_masters.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/own_context.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

namespace lekha::vouchers {
namespace {

// Each test gets a data file holding eight known accounts, and the pick lists that a
// DataFileGridSource reads from it are compared with exact expected lists. The source is built
// from the context of own, so own is declared before it; a test steers the lists by writing
// own.settings before it asks. The helpers in test:: change the stored masters, and the source is
// then asked again for what it finds.
class VoucherGridSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no list is read from a
        // file that did not open.
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        // The expected lists are exact, so an account left over from before would fail them.
        test::deleteAccounts();
        // The order here matters: the contra cases expect Cash, SBI, Canara, Ram's Cash, which is
        // this storing order and not the order by name. The apostrophe in Ram's Cash tries a name
        // that would end a quoted SQL text early.
        const std::pair<const char*, const char*> accounts[] = {
            {"Cash", "Cash in Hands"},       {"SBI", "Bank Accounts"}, {"Ravi", "Sundry Debtors"},
            {"Mohan", "Sundry Creditors"},   {"Rent", "Expenses"},     {"Canara", "Bank Accounts"},
            {"Ram's Cash", "Cash in Hands"},
        };
        for (const auto& [name, group] : accounts)
            test::addAccount(file, QString::fromLatin1(name), 0, 0, QString::fromLatin1(group));
        // This account appears in no list of a chosen side, but it does appear in the full list of
        // a window just opened.
        masters::AccountEntry noGroup;  // the group box left empty
        noGroup.name = QStringLiteral("No Group");
        test::storeAccount(masters::accountFromEntry(masters::preparedForSave(noGroup)));
    }
    test::TestDataFile file;
    test::OwnContext own;
    DataFileGridSource source{own.context()};
};

TEST_F(VoucherGridSourceTest, EachKindListsTheAccountsOfItsSideByName)
{
    // The seven accounts with a group split by kind and side. A payment's C side takes the cash
    // and bank accounts and its D side the rest; a journal leaves out only the cash accounts, so
    // Canara and SBI stay. For a payment's D side the setting decides further: A gives Mohan, Ravi
    // and Rent, N drops the debtor Ravi, and Y gives nothing. Side and setting both count in
    // either letter case.
    struct Case {
        VoucherKindId kind;
        const char* side;
        const char* setting;
        QStringList want;
    };
    const Case cases[] = {
        {VoucherKindId::Payment, "C", "", {"Canara", "Cash", "Ram's Cash", "SBI"}},
        {VoucherKindId::Payment, "c", "N", {"Canara", "Cash", "Ram's Cash", "SBI"}},
        {VoucherKindId::Payment, "D", "A", {"Mohan", "Ravi", "Rent"}},
        {VoucherKindId::Payment, "D", "a", {"Mohan", "Ravi", "Rent"}},
        {VoucherKindId::Payment, "D", "n", {"Mohan", "Rent"}},
        {VoucherKindId::Payment, "D", "Y", {}},
        {VoucherKindId::Payment, "", "", {}},
        {VoucherKindId::Journal, "D", "", {"Canara", "Mohan", "Ravi", "Rent", "SBI"}},
        {VoucherKindId::Journal, "", "", {"Canara", "Mohan", "Ravi", "Rent", "SBI"}},
        // the contra's in the order they were stored
        {VoucherKindId::Contra, "", "", {"Cash", "SBI", "Canara", "Ram's Cash"}},
        {VoucherKindId::Contra, "D", "", {"Cash", "SBI", "Canara", "Ram's Cash"}},
    };
    for (const Case& c : cases) {
        // The source already exists when the setting changes, so each case also needs the setting
        // to be read at the call.
        own.settings.SD_V_PAY_YN = QString::fromLatin1(c.setting);
        EXPECT_EQ(source.accounts(c.kind, QString::fromLatin1(c.side)), c.want)
            << int(c.kind) << c.side << c.setting;
    }
}

TEST_F(VoucherGridSourceTest, TheListOfAWindowJustOpenedFollowsItsKindAndTheSetting)
{
    // All eight accounts by name, No Group included.
    const QStringList every = {"Canara",     "Cash", "Mohan", "No Group",
                               "Ram's Cash", "Ravi", "Rent",  "SBI"};
    struct Case {
        VoucherKindId kind;
        const char* setting;
        QStringList want;
    };
    // Only the payment depends on the setting here. With n the list loses both Ravi, a debtor, and
    // No Group, leaving six of the eight; the journal and the contra give all eight even with an
    // empty setting or Y.
    const Case cases[] = {
        {VoucherKindId::Payment, "A", every},
        {VoucherKindId::Payment, "a", every},
        {VoucherKindId::Payment, "n", {"Canara", "Cash", "Mohan", "Ram's Cash", "Rent", "SBI"}},
        {VoucherKindId::Payment, "Y", {}},
        {VoucherKindId::Payment, "", {}},
        {VoucherKindId::Journal, "", every},
        {VoucherKindId::Contra, "Y", every},
    };
    for (const Case& c : cases) {
        own.settings.SD_V_PAY_YN = QString::fromLatin1(c.setting);
        EXPECT_EQ(source.openingAccounts(c.kind), c.want) << int(c.kind) << c.setting;
    }
}

// Two windows of two contexts: each payment's paid side follows its own setting, read at each
// list, and the program's setting moves neither.
TEST_F(VoucherGridSourceTest, TwoSourcesListByTheSettingOfTheirOwnContexts)
{
    test::OwnContext other;
    DataFileGridSource otherSource{other.context()};
    own.settings.SD_V_PAY_YN = QStringLiteral("A");
    other.settings.SD_V_PAY_YN = QStringLiteral("N");
    const QStringList every = {"Mohan", "Ravi", "Rent"};
    const QStringList noDebtors = {"Mohan", "Rent"};
    EXPECT_EQ(source.accounts(VoucherKindId::Payment, QStringLiteral("D")), every);
    EXPECT_EQ(otherSource.accounts(VoucherKindId::Payment, QStringLiteral("D")), noDebtors);

    own.settings.SD_V_PAY_YN = QStringLiteral("N");  // a saved configuration, in this context only
    EXPECT_EQ(source.accounts(VoucherKindId::Payment, QStringLiteral("D")), noDebtors);
    other.settings.SD_V_PAY_YN = QStringLiteral("Y");
    EXPECT_EQ(otherSource.accounts(VoucherKindId::Payment, QStringLiteral("D")), QStringList());
    // Asked again after the other context went to Y, this source must still give its own N list.
    EXPECT_EQ(source.accounts(VoucherKindId::Payment, QStringLiteral("D")), noDebtors);
}

TEST_F(VoucherGridSourceTest, AnAccountIsFoundByItsNameWithItsGroupAndGstin)
{
    // The GSTIN is kept in the account's lst field, and the lookup must hand it back as gstin.
    test::changeAccount(QStringLiteral("Mohan"),
                        [](masters::Account& a) { a.lst = QStringLiteral("29ABCDE1234F1Z5"); });
    const auto mohan = test::found(source.account(QStringLiteral("Mohan")));
    ASSERT_TRUE(mohan);
    EXPECT_EQ(mohan->group, "Sundry Creditors");
    EXPECT_EQ(mohan->gstin, "29ABCDE1234F1Z5");
    // No GSTIN stored and an empty one stay apart: the journal writes the empty one.
    // The account master stores a blank GSTIN as one blank: none and an empty one come from an
    // older file.
    file.exec(QStringLiteral("UPDATE %1 SET lst = '' WHERE NAME = 'Ravi'").arg(db::yt("ACCOUNT")));
    file.exec(QStringLiteral("UPDATE %1 SET lst = NULL WHERE NAME = 'Rent'").arg(db::yt("ACCOUNT")));
    const auto ravi = test::found(source.account(QStringLiteral("Ravi")));
    const auto rent = test::found(source.account(QStringLiteral("Rent")));
    // Stops the test before either optional is dereferenced empty.
    ASSERT_TRUE(ravi && rent);
    // A null QString also counts as empty, so isEmpty alone could not tell Ravi's stored '' from
    // Rent's NULL; the isNull check separates them.
    EXPECT_TRUE(ravi->gstin.isEmpty() && !ravi->gstin.isNull());
    EXPECT_TRUE(rent->gstin.isNull());
    EXPECT_TRUE(test::found(source.account(QStringLiteral("Ram's Cash"))));
    // An unknown name and a null one both give no account at all, rather than one with blank
    // fields.
    EXPECT_EQ(source.account(QStringLiteral("Nobody")), std::nullopt);
    EXPECT_EQ(source.account(QString()), std::nullopt);
}

TEST_F(VoucherGridSourceTest, PaymentTypesComeFromTbl)
{
    test::deleteCodes(masters::CodeMaster::PaymentType);
    // Added in reverse order of name, so the list expected below shows that the source sorts them.
    test::addCodes(masters::CodeMaster::PaymentType, {"CHEQUE", "CASH RECEIVED"});
    EXPECT_EQ(source.paymentTypes(), (QStringList{"CASH RECEIVED", "CHEQUE"}));
    EXPECT_EQ(source.paymentType(QStringLiteral("CHEQUE")), QStringLiteral("CHEQUE"));
    // DRAFT is not among the codes just added, so the lookup gives no value instead of echoing the
    // text it was asked for.
    EXPECT_FALSE(source.paymentType(QStringLiteral("DRAFT")));
}

}  // namespace
}  // namespace lekha::vouchers
