// Warranty claims as the claim window saves, numbers and lists them.
#include "engine/db/database.h"
#include "engine/entry/order_list.h"
#include "engine/entry/order_store.h"
#include "support/found.h"
#include "support/process_books.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

namespace lekha::test {
namespace {

using entry::kClaimKind;
using entry::Order;
using entry::OrderColumn;
using entry::OrderLine;
using entry::OrderStore;

// Rate and quantity go through typeOrderCell as typed text, so a caller can pass a quantity such
// as "2 abc". The verification number is the warranty number with V before it: W1 gives VW1.
OrderLine claimLine(const QString& item, const QString& qty, double rate, const QString& war)
{
    OrderLine l;
    l.ITEM = item;
    entry::typeOrderCell(l, OrderColumn::Rate, QString::number(rate));
    entry::typeOrderCell(l, OrderColumn::Quantity, qty);
    l.toothNo = QStringLiteral("0012");
    l.lab = QStringLiteral("Smile Lab");
    l.warrantyNo = war;
    l.verificationNo = QStringLiteral("V") + war;
    return l;
}

// The order is built from scratch and not loaded, so the store takes it as a new claim and gives
// it another number if this one is taken. The default date lies inside the working year.
Order claim(qint64 number, std::vector<OrderLine> lines, const QDate& date = QDate(2024, 6, 15))
{
    Order o;
    o.number = number;
    o.date = date;
    o.party.name = QStringLiteral("Ravi");
    o.lines = std::move(lines);
    return o;
}

// Members are built in declaration order, so the data file exists before the store and outlives
// it.
struct Claims {
    TestDataFile file;
    // The working year 4, from 1 April 2024 to 31 March 2025.
    OrderStore store{kClaimKind,
                     test::workingBooks().inYear(4, QDate(2024, 4, 1), QDate(2025, 3, 31))};
    // The session gets the same year limits as the store's books, so both agree on where the year
    // starts and ends.
    Claims()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
    }
    // User and time are fixed so that tests can compare the stored D_USER and TIME.
    entry::OrderSaveResult save(const Order& o)
    {
        return store.save(o, QStringLiteral("admin"), QTime(9, 5));
    }
    // The column and table names are placed in the SQL text because names cannot be bound as
    // parameters; the claim number and SL are bound.
    QString value(const char* column, qint64 number, int sl)
    {
        return file
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE KOT_NO = ? AND SL = ?")
                        .arg(QString::fromLatin1(column), db::yt("KOT_WR")),
                    {number, sl})
            .toString();
    }
};

TEST(ClaimNumbers, TheNextClaimIsOneAboveTheHighestStored)
{
    Claims c;
    ASSERT_TRUE(c.file.ok());
    EXPECT_EQ(c.store.nextNumber(), 1);
    // 57 is kept although 1 would be next: a typed number that is free is accepted, and numbering
    // goes on from the highest without filling the gap.
    ASSERT_TRUE(c.save(claim(57, {claimLine("CROWN", "1", 10, "W1")})).saved);
    EXPECT_EQ(c.store.nextNumber(), 58);
    ASSERT_TRUE(c.save(claim(58, {claimLine("CROWN", "1", 10, "W2")})).saved);
    ASSERT_TRUE(c.store.remove(58).done);
    EXPECT_EQ(c.store.nextNumber(), 58) << "the removed highest number is drawn again";
}

TEST(ClaimSave, EveryLineIsStoredWithItsLabWarrantyAndVerification)
{
    Claims c;
    ASSERT_TRUE(c.file.ok());
    // A line of amount 0 that carries a warranty number is a line of the claim.
    Order o = claim(3, {claimLine("CROWN", "2 abc", 150, "W1"), claimLine("CAP", "abc", 10, "W2"),
                        claimLine("PIN", "-1", 10, "W3")});
    const auto saved = c.save(o);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    EXPECT_EQ(rowCount(c.file, "KOT_WR"), 3);
    // Expected values are compared as text. "2 abc" is read as 2, so the amount is 2 x 150 = 300;
    // "abc" and "-1" are both stored as 0. ICODE, D_BILL_DT and WT_NAME hold a single space, not
    // an empty string.
    struct {
        const char* column;
        int sl;
        const char* value;
    } cases[] = {
        {"SL", 3, "3"},
        {"QTY", 1, "2"},
        {"AMOUNT", 1, "300"},
        {"QTY", 2, "0"},
        {"AMOUNT", 2, "0"},
        {"QTY", 3, "0"},
        {"TBL_NO", 1, "0"},
        {"BLR", 2, "0"},
        {"BILL_NO", 3, "0"},
        {"ICODE", 1, " "},
        {"D_BILL_DT", 2, " "},
        {"WT_NAME", 1, " "},
        {"D_LAB", 2, "Smile Lab"},
        {"D_WAR_NO", 3, "W3"},
        {"D_VERI_NO", 1, "VW1"},
        {"D_TOOTH_NO", 1, "0012"},
        {"TIME", 1, "09:05:00"},
        {"D_USER", 1, "admin"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(c.value(k.column, 3, k.sl), QString::fromLatin1(k.value))
            << k.column << " SL " << k.sl;
}

TEST(ClaimSave, AFailedSaveLeavesTheStoredClaimAsItWasAndAnEmptiedOneLeavesNoRows)
{
    Claims c;
    ASSERT_TRUE(c.file.ok());
    ASSERT_TRUE(
        c.save(claim(2, {claimLine("CROWN", "1", 10, "W1"), claimLine("CAP", "1", 5, "W2")}))
            .saved);
    const QStringList before = tableRows(c.file, {"KOT_WR"});
    // Loading marks the order as recalled, which lets save replace the stored rows instead of
    // drawing a new number.
    Order recalled = test::loaded(c.store.load(2)).order;
    ASSERT_TRUE(recalled.recalled);
    Order emptied = recalled;
    emptied.lines = {OrderLine(), OrderLine()};

    // The trigger fails the second line only, when the first may already be written, so the
    // unchanged table shows that the whole save is undone.
    c.file.exec(QStringLiteral("CREATE TRIGGER fail_claim BEFORE INSERT ON %1 WHEN NEW.SL = 2 "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                    .arg(db::yt("KOT_WR")));
    recalled.lines[0].warrantyNo = QStringLiteral("W9");
    const auto failed = c.save(recalled);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.message.contains("disk full")) << failed.message.toStdString();
    EXPECT_EQ(tableRows(c.file, {"KOT_WR"}), before);

    // The user deleted every line of the recalled claim and saved it.
    const auto saved = c.save(emptied);
    // The trigger is still in place, but the two blank lines are not stored, so no insert reaches
    // it.
    EXPECT_TRUE(saved.saved);
    EXPECT_EQ(saved.message, QString());
    EXPECT_EQ(tableRows(c.file, {"KOT_WR"}), QStringList());
}

TEST(ClaimSave, ADateOutsideTheWorkingYearKeepsTheClaimUnsaved)
{
    Claims c;
    ASSERT_TRUE(c.file.ok());
    // These are the day before the year, the day after it, and an invalid date.
    for (const QDate& d : {QDate(2024, 3, 31), QDate(2025, 4, 1), QDate()}) {
        const auto refused = c.save(claim(1, {claimLine("CROWN", "1", 10, "W1")}, d));
        EXPECT_FALSE(refused.saved);
        EXPECT_EQ(refused.message, QString::fromLatin1(entry::kDateNotCorrect));
    }
    EXPECT_EQ(rowCount(c.file, "KOT_WR"), 0);
}

TEST(ClaimSave, AClaimTypedUnderAnotherClaimsNumberNeverReplacesIt)
{
    Claims c;
    ASSERT_TRUE(c.file.ok());
    ASSERT_TRUE(c.save(claim(1, {claimLine("CROWN", "1", 10, "W1")})).saved);
    // This order is not recalled and number 1 is taken, so it is stored as 2 and the message tells
    // the new number.
    const auto second = c.save(claim(1, {claimLine("CAP", "1", 10, "W2")}));
    ASSERT_TRUE(second.saved);
    EXPECT_EQ(second.order.number, 2);
    EXPECT_EQ(second.message, QString::fromLatin1(kClaimKind.savedAsMessage) + "2");
    EXPECT_EQ(c.value("ITEM", 1, 1), "CROWN");
    EXPECT_EQ(rowCount(c.file, "KOT", "1 = 1"), 0) << "claims stay out of the orders";
}

TEST(OpenClaims, ClaimsAreListedByNumberWithTheirLabWarrantyAndVerification)
{
    Claims c;
    ASSERT_TRUE(c.file.ok());
    // Claim 9 is saved first and dated earlier than claim 4, so neither saving order nor date can
    // explain claim 4 coming first in the list.
    ASSERT_TRUE(c.save(claim(9, {claimLine("BRIDGE", "1", 10, "W9")}, QDate(2024, 4, 5))).saved);
    ASSERT_TRUE(c.save(claim(4,
                             {claimLine("CROWN", "2.5", 10, "W1"), claimLine("CAP", "1", 10, "W2"),
                              claimLine("PIN", "1", 10, "W3")},
                             QDate(2024, 12, 1)))
                    .saved);
    QSqlDatabase db = c.file.db();
    const auto rows = test::readValue(entry::openListRows(test::workingBooks(), kClaimKind));
    // Claim 4 gives rows 0 to 2 for its lines and row 3 for its total; claim 9 starts at row 4,
    // and row 5 is flagged as last.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].cells, (QStringList{"01-12-2024", "Ravi", "4", "CROWN", "0012", "", "2.5",
                                          "10", "Smile Lab", "W1", "VW1"}));
    EXPECT_EQ(rows[3].cells.value(3), "TOTAL ITEM = 3");
    EXPECT_EQ(rows[4].cells.mid(0, 3), (QStringList{"05-04-2024", "Ravi", "9"}));
    EXPECT_TRUE(rows[5].last);
}

}  // namespace
}  // namespace lekha::test
