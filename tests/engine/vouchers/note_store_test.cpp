// Debit and credit notes through the voucher store: lines against the party's bills, two
// postings a line against the payment-mode account, one transaction a save.
#include "engine/vouchers/voucher_store.h"

#include "engine/base/money.h"
#include "engine/db/database.h"
#include "engine/entry/number_text.h"
#include "engine/vouchers/voucher_grid_keys.h"
#include "engine/vouchers/voucher_totals.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace lekha;
using namespace lekha::vouchers;
using lekha::test::TestDataFile;

namespace {

// Lies inside the year SetUp() sets, 1 April 2024 to 31 March 2025.
const QDate kDay(2024, 6, 15);
const VoucherKindId kNotes[] = {VoucherKindId::DebitNote, VoucherKindId::CreditNote};

// A debit note goes to a creditor, a credit note to a debtor. SetUp() adds both accounts, so a
// note to either passes the party check.
const char* partyOf(VoucherKindId kind)
{
    return kind == VoucherKindId::DebitNote ? "MEHTA & CO" : "RAVI TRADERS";
}

// A line as the grid leaves it: the amount and the bill cells as typed.
VoucherLine line(const char* description, const char* amount, const char* bill)
{
    // typedAmount() turns "1,250.00" into 1250, and an empty text gives a line without an amount.
    // The bill stays text: "12/A" or "A12" reaches save() as it is, and the store decides what it
    // is worth.
    VoucherLine l =
        receiptLine(QString::fromLatin1(description), typedAmount(QString::fromLatin1(amount)));
    l.reference = QString::fromLatin1(bill);
    return l;
}

// Can be saved as it stands when its lines are good, so a test that wants a refusal changes one
// thing. Discount Allowed is the expense account from SetUp() that the party is posted against.
Voucher note(VoucherKindId kind, qint64 number, std::vector<VoucherLine> lines)
{
    Voucher v = test::makeVoucher(kind, number, kDay, std::move(lines));
    v.receipt.party = QString::fromLatin1(partyOf(kind));
    v.receipt.address1 = QStringLiteral("MAIN ROAD");
    v.receipt.payMode = QStringLiteral("Discount Allowed");
    return v;
}

// Each test runs once per note kind with a data file of its own, so note numbers may repeat from
// test to test.
class NoteStoreTest : public ::testing::TestWithParam<VoucherKindId> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(file.ok()) << file.error().toStdString();
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
        test::addAccounts(file, {{"Discount Allowed", "Expence(Indirect)"},
                                 {"MEHTA & CO", "Sundry Creditors"},
                                 {"RAVI TRADERS", "Sundry Debtors"}});
    }

    VoucherKindId kind() const { return GetParam(); }
    const VoucherKind& k() const { return voucherKind(kind()); }
    QString table(const char* base) const { return db::yt(QString::fromLatin1(base)); }

    // `select` may be an SQL expression. One value is read, so a note with several lines needs
    // GROUP_CONCAT to show them all. A NULL among columns joined with || makes the whole NULL and
    // the result empty, so an unset column fails the comparison.
    QString column(const char* base, const char* select, qint64 number = 1)
    {
        return file
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE BILL_NO = ?")
                        .arg(QString::fromLatin1(select), table(base)),
                    {number})
            .toString();
    }
    // Every posting of the note as "NAME|DEBIT|CREDIT|AC_GROUP|ac_name1|DESCRIPTION".
    QStringList postings(qint64 number = 1)
    {
        QSqlQuery q(db::connection());
        // The key column and number are not enough, since a document of another type can share
        // both, as the contra does in a test below; ETYPE separates them. Ordering by rowid keeps
        // the order of writing, which the debit-first expectations rely on.
        q.prepare(QStringLiteral("SELECT NAME, DEBIT, CREDIT, AC_GROUP, ac_name1, DESCRIPTION "
                                 "FROM %1 WHERE %2 = ? AND ETYPE = ? ORDER BY rowid")
                      .arg(table("LEDGER"), QString::fromLatin1(books::keyColumn(k().ledgerKey))));
        q.addBindValue(number);
        q.addBindValue(QString::fromLatin1(k().etype));
        // EXPECT, because a failing ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(q.exec());
        QStringList rows;
        while (q.next()) {
            QStringList values;
            // A whole amount comes out here as 1250, while column() joins its values in SQL and
            // gives 1250.0. The expected texts differ accordingly.
            for (int i = 0; i < 6; ++i)
                values << q.value(i).toString();
            rows << values.join(u'|');
        }
        return rows;
    }
    TestDataFile file;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothNotes, NoteStoreTest, ::testing::ValuesIn(kNotes),
                         [](const auto& info) {
                             // GoogleTest makes this part of the test's name, so it may hold only
                             // letters, digits and underscores.
                             return info.param == VoucherKindId::DebitNote ? "DebitNote"
                                                                           : "CreditNote";
                         });

TEST_P(NoteStoreTest, TheFirstNoteIsNumberOneAndTheNextFollowsTheHighest)
{
    // nextNumber() is the highest stored number plus one: 1 with nothing stored, and 58 after 57,
    // with 1 to 56 left unused.
    VoucherStore store(kind(), test::workingBooks());
    EXPECT_EQ(store.nextNumber(), 1);
    Voucher stored = note(kind(), 57, {line("CASH", "100", "5")});
    const StoreResult saved = store.save(stored);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    ASSERT_EQ(stored.number, 57);
    EXPECT_EQ(store.nextNumber(), 58);
}

TEST_P(NoteStoreTest, ANewNoteUnderAStoredNumberTakesTheNextFreeOneAndSaysSo)
{
    Voucher first = note(kind(), 1, {line("CASH", "100", "5")});
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(first).ok);
    // Not marked Loaded, so the store takes it for a new note: number 1 is taken and it goes in as
    // 2. The message is there because the number changed; a note saved under the number it asked
    // for gives an empty one.
    Voucher second = note(kind(), 1, {line("SHORTAGE", "40", "6")});
    const StoreResult r = VoucherStore(kind(), test::workingBooks()).save(second);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.number, 2);
    EXPECT_EQ(r.message, "SAVED AS VOUCHER NO 2");
    EXPECT_EQ(column(k().lineTable, "ITEM || '|' || AMOUNT"), "CASH|100.0")
        << "the first note is not replaced";
    EXPECT_EQ(column(k().lineTable, "ITEM || '|' || AMOUNT", 2), "SHORTAGE|40.0");
    EXPECT_EQ(postings(1).size(), 2);
    EXPECT_EQ(postings(2).size(), 2);
}

TEST_P(NoteStoreTest, ANoteNumberIsAboveZeroAndMayPassTwoThousandMillion)
{
    for (qint64 refused : {0LL, -3LL}) {
        Voucher v = note(kind(), refused, {line("CASH", "100", "5")});
        EXPECT_EQ(VoucherStore(kind(), test::workingBooks()).save(v).message, kNumberNotCorrect)
            << refused;
    }
    // Both refusals come before anything is written: lines, header and ledger are still empty.
    EXPECT_EQ(test::tableRows(file, {k().lineTable, k().headerTable, "LEDGER"}), QStringList());
    // Beyond a 32-bit integer's 2,147,483,647, so a narrower type on the way through the lines,
    // the postings, load() or nextNumber() would change the number.
    const qint64 big = 5'000'000'000LL;
    Voucher v = note(kind(), big, {line("CASH", "100", "5")});
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(v).ok);
    const auto loaded = VoucherStore(kind(), test::workingBooks()).load(big);
    ASSERT_TRUE(loaded && loaded->found);
    EXPECT_EQ(loaded->voucher.number, big);
    EXPECT_EQ(postings(big).size(), 2);
    EXPECT_EQ(VoucherStore(kind(), test::workingBooks()).nextNumber(), big + 1);
}

TEST_P(NoteStoreTest, ALineStoresItsAmountAndBillAndPostsThePartyAgainstThePayMode)
{
    // "12/A" is stored as 12, the digits in front being what counts. "A12", with none in front, is
    // refused in a later test.
    Voucher v = note(kind(), 1, {line("SHORTAGE", "1,250.00", "12/A")});
    // The text with Indian grouping gives 250000. It is stored in `payment` as it is, without
    // being held to the net amount of 1250.
    v.receipt.received = money::rupees(entry::filteredNumber(QStringLiteral("2,50,000")));
    const StoreResult r = VoucherStore(kind(), test::workingBooks()).save(v);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.message, QString());

    EXPECT_EQ(column(k().lineTable, "SL || '|' || ITEM || '|' || AMOUNT || '|' || M_VOUCHER"),
              "1|SHORTAGE|1250.0|12");
    // BREMARK is stored as a single blank; it is the column in which CANCEL marks a cancelled
    // note.
    EXPECT_EQ(column(k().lineTable, "WT_NAME || '|' || DFNAME || '|' || BREMARK"),
              QString::fromLatin1(partyOf(kind())) + "|MAIN ROAD| ");
    EXPECT_EQ(column(k().headerTable,
                     "gross || '|' || discp || '|' || discount || '|' || sv_amt || '|' || "
                     "net_amount || '|' || PAY_MODE || '|' || payment"),
              "1250.0|0.0|0.0|0.0|1250.0|Discount Allowed|250000.0");
    // Each posting carries its own account's group; empty note lines leave two blanks.
    const QString party = QString::fromLatin1(partyOf(kind()));
    const QString partyGroup =
        kind() == VoucherKindId::DebitNote ? "Sundry Creditors" : "Sundry Debtors";
    const QString partyRow = party + "|%1|%2|" + partyGroup + "|Discount Allowed|  ";
    const QString modeRow = "Discount Allowed|%1|%2|Expence(Indirect)|" + party + "|  ";
    // The debit row comes first for both kinds; what changes is whose it is. A debit note debits
    // the party and credits Discount Allowed, a credit note does the reverse, with 1250 each way.
    const QStringList expected =
        kind() == VoucherKindId::DebitNote
            ? QStringList{partyRow.arg("1250", "0"), modeRow.arg("0", "1250")}
            : QStringList{modeRow.arg("1250", "0"), partyRow.arg("0", "1250")};
    EXPECT_EQ(postings().join(u'/').toStdString(), expected.join(u'/').toStdString());
}

TEST_P(NoteStoreTest, TheNetAmountIsTheLineTotalInWholeRupeesAndTheNoteLinesNarrate)
{
    // The gross is 1000.25 + 234.25 = 1234.5 and the net 1235, in whole rupees. note() sets no
    // received amount, so `payment` takes the net and `dues` is 0.
    Voucher v = note(kind(), 1, {line("CASH", "1000.25", "7"), line("", "234.25", "8")});
    // The header keeps these three texts with their blanks as typed. The narration trims each and
    // joins them with one blank, giving "RATE DIFFERENCE JUNE".
    v.receipt.bank = QStringLiteral(" RATE ");
    v.receipt.chequeNo = QStringLiteral("DIFFERENCE");
    v.receipt.bankDate = QStringLiteral("JUNE ");
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(v).ok);
    EXPECT_EQ(
        column(k().headerTable, "gross || '|' || net_amount || '|' || payment || '|' || dues"),
        "1234.5|1235.0|1235.0|0.0");
    EXPECT_EQ(column(k().headerTable, "DBANK || '|' || NOTES || '|' || DBKDT"),
              " RATE |DIFFERENCE|JUNE ");
    EXPECT_EQ(column(k().lineTable, "ITEM", 1), "CASH");
    EXPECT_EQ(column(k().lineTable, "QTY || '|' || RATE || '|' || TAX"), "0.0|0.0|0.0");
    const QStringList rows = postings();
    ASSERT_EQ(rows.size(), 4);
    for (const QString& row : rows)
        EXPECT_TRUE(row.endsWith("|RATE DIFFERENCE JUNE")) << row.toStdString();
}

TEST_P(NoteStoreTest, ALineNeedsAnAmountAndABillAndNothingIsDeletedOtherwise)
{
    // Gives the refused saves a stored note 3 to damage; on empty tables the comparisons at the
    // end would prove little.
    Voucher stored = note(kind(), 3, {line("CASH", "10", "5")});
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(stored).ok);
    struct Case {
        std::vector<VoucherLine> lines;
        const char* refusal;
    };
    const VoucherLine blank;
    // Refused in turn: a bill with no digits in front, an empty amount ahead of a line that has
    // one, and bill 0. The row named is the first bad one. Blank rows alone, or no rows, count as
    // no line.
    const Case cases[] = {
        {{line("CASH", "500", "A12")}, "ROW 1: LINE NOT COMPLETE"},
        {{line("CASH", "", "12"), line("CASH", "500", "13")}, "ROW 1: LINE NOT COMPLETE"},
        {{line("CASH", "500", "0")}, "ROW 1: LINE NOT COMPLETE"},
        {{blank, blank}, "NO LINE TO SAVE"},
        {{}, "NO LINE TO SAVE"},
    };
    const QStringList before = test::tableRows(file, {k().lineTable});
    const QStringList ledger = test::tableRows(file, {"LEDGER"});
    for (const Case& c : cases) {
        Voucher v = note(kind(), 3, c.lines);
        // Makes the save a change of stored note 3. As a new note it would move on to number 4,
        // and the stored rows would not be at risk.
        v.state = VoucherState::Loaded;
        const StoreResult r = VoucherStore(kind(), test::workingBooks()).save(v);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, c.refusal);
    }
    EXPECT_EQ(test::tableRows(file, {k().lineTable}), before);
    EXPECT_EQ(test::tableRows(file, {"LEDGER"}), ledger);
}

// A line with its bill and no amount, after the lines with amounts, is stored with AMOUNT 0
// and posted with two rows of 0.
TEST_P(NoteStoreTest, ALineWithABillAndNoAmountAfterTheAmountsIsStoredAtZero)
{
    struct Case {
        std::vector<VoucherLine> lines;
        const char* stored;   // SL:ITEM:AMOUNT:M_VOUCHER
        QStringList amounts;  // DEBIT|CREDIT of each posting
    };
    // An empty amount passes after the last line that has one, or where no line has one; ahead of
    // such a line it is refused, as the test above shows. In the second case the empty ITEM is
    // stored as one blank.
    const Case cases[] = {
        {{line("CASH", "500", "12"), line("CASH", "", "13")},
         "1:CASH:500.0:12,2:CASH:0.0:13",
         {"500|0", "0|500", "0|0", "0|0"}},
        {{line("", "", "14")}, "1: :0.0:14", {"0|0", "0|0"}},
    };
    qint64 number = 0;
    for (const Case& c : cases) {
        // The cases become notes 1 and 2, so each reads back its own rows.
        Voucher v = note(kind(), ++number, c.lines);
        const StoreResult r = VoucherStore(kind(), test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(
            column(k().lineTable,
                   "GROUP_CONCAT(SL || ':' || ITEM || ':' || AMOUNT || ':' || M_VOUCHER)", number),
            c.stored);
        QStringList amounts;
        // Sections count from 0, so 1 to 2 are DEBIT and CREDIT. Leaving out the names lets one
        // list serve both kinds, as the debit row comes first in each.
        for (const QString& p : postings(number))
            amounts << p.section(u'|', 1, 2);
        EXPECT_EQ(amounts, c.amounts);
    }
}

// A blank row between lines is refused at its number; blank rows after the last line are none.
TEST_P(NoteStoreTest, BlankRowsAfterTheLinesAreNoLinesAndOneBetweenThemIsRefused)
{
    // The blank row is a gap because a filled line follows it. The refusal names row 2, counting
    // from 1, and row 1, though good, is not stored either.
    Voucher gap = note(kind(), 1, {line("CASH", "100", "1"), VoucherLine(), line("", "50", "2")});
    EXPECT_EQ(VoucherStore(kind(), test::workingBooks()).save(gap).message,
              "ROW 2: LINE NOT COMPLETE");
    EXPECT_TRUE(test::tableRows(file, {k().lineTable}).isEmpty());
    // The two blank rows at the end are dropped: SL runs 1, 2, there are 2 x 2 postings, and the
    // gross is 100 + 50 = 150. The refused save stored nothing, so number 1 is still free.
    Voucher v = note(kind(), 1,
                     {line("CASH", "100", "1"), line("", "50", "2"), VoucherLine(), VoucherLine()});
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(v).ok);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GROUP_CONCAT(SL || ':' || M_VOUCHER) FROM %1")
                              .arg(table(k().lineTable)))
                  .toString(),
              "1:1,2:2");
    EXPECT_EQ(postings().size(), 4);
    EXPECT_EQ(column(k().headerTable, "gross || '|' || net_amount"), "150.0|150.0");
}

TEST_P(NoteStoreTest, ThePartyAndAnAccountToPostToAreNeeded)
{
    struct Case {
        const char* party;
        const char* payMode;
        const char* refusal;
    };
    const QString placeholder = k().payModeOpening;
    // The bad party comes with a good payment mode, and the bad modes with a good party, so each
    // refusal has one cause. An empty text, blanks and a name without an account give the same
    // message.
    const Case cases[] = {
        {"NOBODY", "Discount Allowed", "PARTY NOT FOUND"},
        {partyOf(kind()), "", "PAYMENT MODE NOT FOUND"},
        {partyOf(kind()), "  ", "PAYMENT MODE NOT FOUND"},
        {partyOf(kind()), "Sales Returns", "PAYMENT MODE NOT FOUND"},
    };
    for (const Case& c : cases) {
        Voucher v = note(kind(), 1, {line("CASH", "100", "1")});
        v.receipt.party = QString::fromLatin1(c.party);
        v.receipt.payMode = QString::fromLatin1(c.payMode);
        EXPECT_EQ(VoucherStore(kind(), test::workingBooks()).save(v).message, c.refusal)
            << c.payMode;
    }
    // The box's opening text is never an account, even where an account bears that name.
    test::addAccount(file, placeholder, 0, 0, QStringLiteral("Sundry Debtors"));
    // With the account added, a lookup by name alone would find it, so this refusal has to come
    // from comparing the mode with the opening text itself.
    Voucher v = note(kind(), 1, {line("CASH", "100", "1")});
    v.receipt.payMode = placeholder;
    EXPECT_EQ(VoucherStore(kind(), test::workingBooks()).save(v).message, "PAYMENT MODE NOT FOUND");
    EXPECT_EQ(test::tableRows(file, {k().lineTable}), QStringList());
}

TEST_P(NoteStoreTest, AFullNotePostsTwiceALineAndBalances)
{
    std::vector<VoucherLine> lines;
    // The total is 104 x 100 + 0.37 x (1 + ... + 104) = 10400 + 0.37 x 5460 = 12420.2. `i` is also
    // the bill number and starts at 1, because a line on bill 0 is refused.
    for (int i = 1; i <= kMaxVoucherLines; ++i)
        lines.push_back(receiptLine(QStringLiteral("CASH"), 100 + i * 0.37, i));
    Voucher v = note(kind(), 1, lines);
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(v).ok);
    // Written as 104 and not as kMaxVoucherLines, so a change of the limit shows here; the total
    // below depends on it too.
    EXPECT_EQ(test::tableRows(file, {k().lineTable}).size(), 104);
    EXPECT_EQ(postings().size(), 208);
    // ROUND keeps the binary fractions left by adding up the amounts out of the comparison between
    // the two sides.
    const QString sums = file.scalar(QStringLiteral("SELECT ROUND(SUM(DEBIT), 2) || '=' || "
                                                    "ROUND(SUM(CREDIT), 2) FROM %1")
                                         .arg(table("LEDGER")))
                             .toString();
    EXPECT_EQ(sums, "12420.2=12420.2");
    EXPECT_EQ(column(k().headerTable, "gross"), "12420.2");
}

TEST_P(NoteStoreTest, AFailureAtTheSecondLineLeavesEveryTableAsItWas)
{
    // Bill 12 of the party, 900 owed on it.
    test::addPurchaseAccounts(file);
    test::addProduct(test::madeProduct(QStringLiteral("PEN"), QStringLiteral("Pen")));
    test::addBatch(file, QStringLiteral("Pen"), QStringLiteral("B1"), 10);
    // A debit note stands against purchase bills and a credit note against sale bills, so the kind
    // of bill 12 follows the note's. One Pen at 900 makes the dues 900.
    test::storeTyped(kind() == VoucherKindId::DebitNote ? entry::kPurchaseKind : entry::kSaleKind,
                     {12, QDate(2024, 5, 1), QString::fromLatin1(partyOf(kind()))},
                     {{"Pen", 1, 900, 0}});
    // Saved first, so there are line, header and ledger rows whose loss the comparisons at the end
    // would show.
    Voucher v = note(kind(), 4, {line("CASH", "100", "12")});
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(v).ok);
    const QStringList lines = test::tableRows(file, {k().lineTable});
    const QStringList header = test::tableRows(file, {k().headerTable});
    const QStringList ledger = test::tableRows(file, {"LEDGER"});
    const QStringList bills =
        test::tableRows(file, {kind() == VoucherKindId::DebitNote ? "DPUR" : "DSALE"});
    const QString dues = QStringLiteral("SELECT PAYMENT || '/' || DUES FROM %1 WHERE BILL_NO = 12")
                             .arg(table(kind() == VoucherKindId::DebitNote ? "DPUR" : "DSALE"));
    EXPECT_EQ(file.scalar(dues).toString(), "0.0/900.0") << "a note leaves the bill's dues be";

    // Aborts at the row with SL 2, once SL 1 has gone in, so the save fails with part of its work
    // done. The tables can match the earlier copies only if all of that is rolled back.
    file.exec(QStringLiteral("CREATE TRIGGER second_line BEFORE INSERT ON %1 WHEN NEW.SL = 2 "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END")
                  .arg(table(k().lineTable)));
    // Two lines are needed: with one, no row would have SL 2 and the trigger would not fire.
    v.lines = {line("CASH", "300", "12"), line("CASH", "200", "13")};
    const StoreResult r = VoucherStore(kind(), test::workingBooks()).save(v);
    EXPECT_FALSE(r.ok);
    // The message is SAVE followed at once by the database's own text.
    EXPECT_TRUE(r.message.startsWith("SAVEdisk full")) << r.message.toStdString();
    EXPECT_EQ(test::tableRows(file, {k().lineTable}), lines);
    EXPECT_EQ(test::tableRows(file, {k().headerTable}), header);
    EXPECT_EQ(test::tableRows(file, {"LEDGER"}), ledger);
    EXPECT_EQ(test::tableRows(file, {kind() == VoucherKindId::DebitNote ? "DPUR" : "DSALE"}),
              bills);
}

TEST_P(NoteStoreTest, ANotesPostingsAreItsOwnBesideAContraOfTheSameNumber)
{
    Voucher first = note(kind(), 7, {line("CASH", "50", "1")});
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(first).ok);
    // Another document under the same key column and number, of another entry type.
    books::Posting contra;
    contra.date = kDay;
    contra.account = QStringLiteral("Cash");
    contra.debit = 10;
    // Same key column and same number 7 as the note, so ETYPE is all that tells the two sets of
    // postings apart.
    ASSERT_TRUE(books::writePostings(test::workingBooks(), {k().ledgerKey, 7, "CONTRA"}, {contra}));
    Voucher v = note(kind(), 7, {line("CASH", "80", "1")});
    // Loaded makes the save replace note 7 instead of moving on to the next free number.
    v.state = VoucherState::Loaded;
    v.recalledStamp = first.recalledStamp;  // the contra's rows are no change of the note
    ASSERT_TRUE(VoucherStore(kind(), test::workingBooks()).save(v).ok);
    // Two rows and not four: the postings of 80 have replaced those of 50, while the contra's
    // single row is still there.
    EXPECT_EQ(postings(7).size(), 2);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ETYPE = 'CONTRA'")
                              .arg(table("LEDGER")))
                  .toInt(),
              1);
}

// A note takes any date: only a text that is no date is refused.
TEST_P(NoteStoreTest, ADateThatIsNoneIsRefusedAndOneOutsideTheYearIsSaved)
{
    // One voucher serves both saves: refused with an invalid QDate, it is then dated one day past
    // the year's end, 31 March 2025, and saved.
    Voucher v = note(kind(), 1, {line("CASH", "100", "1")});
    v.date = QDate();
    EXPECT_EQ(VoucherStore(kind(), test::workingBooks()).save(v).message,
              "DATE FIELD IS NOT CORRECT");
    v.date = QDate(2025, 4, 1);
    const StoreResult saved = VoucherStore(kind(), test::workingBooks()).save(v);
    EXPECT_TRUE(saved.ok) << saved.message.toStdString();
    const auto loaded = VoucherStore(kind(), test::workingBooks()).load(1);
    ASSERT_TRUE(loaded && loaded->found);
    EXPECT_EQ(loaded->voucher.date, QDate(2025, 4, 1));
}

TEST_P(NoteStoreTest, AStoredNoteComesBackInSerialOrderWithItsDatesAsOlderFilesWroteThem)
{
    struct Case {
        const char* stored;
        QDate date;
    };
    // The first two texts put the day first, so 1/2/2019 is 1 February and 05-03-2019 is 5 March;
    // the third starts with the year.
    const Case cases[] = {{"1/2/2019", QDate(2019, 2, 1)},
                          {"05-03-2019", QDate(2019, 3, 5)},
                          {"2024-06-15", QDate(2024, 6, 15)}};
    qint64 number = 20;
    for (const Case& c : cases) {
        // Inserted in the order 9, 2, 5 with bills 900, 200 and 500, so insertion order and serial
        // order differ. Sorted by SL, the first line must be bill 200 and the last the amount 30
        // of SL 9.
        for (const auto& [sl, amount] :
             std::vector<std::pair<int, double>>{{9, 30}, {2, 10}, {5, 20}})
            file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, BILL_DT, WT_NAME, SL, ITEM, "
                                     "AMOUNT, BREMARK, M_VOUCHER) "
                                     "VALUES (?, ?, 'RAVI', ?, 'CASH', ?, 'cancel', ?)")
                          .arg(table(k().lineTable)),
                      {number, QString::fromLatin1(c.stored), sl, amount, sl * 100});
        // `payment` must come back as the received amount, 150000, though the lines add up to 60:
        // it is read from the header, not worked out from the lines.
        file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, PAY_MODE, payment) VALUES (?, "
                                 "'Discount Allowed', 150000)")
                      .arg(table(k().headerTable)),
                  {number});
        const auto loaded = VoucherStore(kind(), test::workingBooks()).load(number);
        ASSERT_TRUE(loaded && loaded->found);
        EXPECT_EQ(loaded->notice, QString()) << "only CANCEL in capitals marks a cancelled note";
        const Voucher& v = loaded->voucher;
        EXPECT_EQ(v.date, c.date) << c.stored;
        ASSERT_EQ(v.lines.size(), 3u);
        EXPECT_EQ(v.lines[0].reference, "200");
        EXPECT_EQ(v.lines[2].credit, 30);
        EXPECT_EQ(v.receipt.received, 150000);
        ++number;
    }
    // Number 17 is free beside the hand-written 20 to 22, so the note keeps it. Once cancelled
    // through the store it can still be loaded, and the notice is what tells it from a live note.
    Voucher gone = note(kind(), 17, {line("CASH", "100", "5")});
    VoucherStore store(kind(), test::workingBooks());
    const StoreResult saved = store.save(gone);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    ASSERT_TRUE(store.cancel(17, QStringLiteral("SUADM")).ok);
    const auto cancelled = VoucherStore(kind(), test::workingBooks()).load(17);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->notice, "17 Bill Is Cancelled");
}
