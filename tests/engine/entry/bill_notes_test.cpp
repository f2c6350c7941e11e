/*
 * Saves bill notes and bill information into a test data file and checks what comes back, both
 * through the load functions and by querying the tables directly. Each test opens its TestDataFile
 * first and stops if that fails, since the save and load calls need a working database. Notes are
 * addressed by a NotesTable and a bill number, bill information by the bill number alone.
 */
#include "engine/entry/bill_notes.h"

#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using lekha::test::TestDataFile;

namespace {

// Fills the lines from index 0 and leaves the others as BillNotes starts them. The index is not
// checked, so pass at most BillNotes::kLines strings.
BillNotes notesOf(std::initializer_list<const char*> lines)
{
    BillNotes notes;
    size_t i = 0;
    for (const char* l : lines)
        notes.lines[i++] = QString::fromLatin1(l);
    return notes;
}

}  // namespace

TEST(BillNotesStore, EachKindOfDocumentKeepsItsNotesApartByBillNumber)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    for (const NotesTable& t : {kSaleNotes, kPurchaseNotes, kSalesReturnNotes, kPurchaseReturnNotes,
                                kStockInNotes, kStockOutNotes}) {
        db::Transaction tx(db);
        ASSERT_TRUE(tx.ok());
        QString error;
        ASSERT_TRUE(
            saveNotes(test::workingBooks(), t, 7, QDate(2024, 6, 3), notesOf({"Deliver by noon"}))
                .ok(&error))
            << t.base << error.toStdString();
        ASSERT_TRUE(saveNotes(test::workingBooks(), t, 8, QDate(2024, 6, 3),
                              notesOf({"", "Second line only"}))
                        .ok(&error))
            << t.base;
        ASSERT_TRUE(tx.commit());
        EXPECT_EQ(loadNotes(test::workingBooks(), t, 7), notesOf({"Deliver by noon"})) << t.base;
        EXPECT_EQ(loadNotes(test::workingBooks(), t, 8)->lines[1], "Second line only") << t.base;
        EXPECT_TRUE(loadNotes(test::workingBooks(), t, 9)->isEmpty())
            << "a bill without notes has none: " << t.base;
    }
}

TEST(BillNotesStore, SavingABillAgainReplacesItsNotesRow)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    BillNotes all;
    for (int i = 0; i < BillNotes::kLines; ++i)
        all.lines[size_t(i)] = QStringLiteral("line %1").arg(i + 1);
    ASSERT_TRUE(saveNotes(test::workingBooks(), kSaleNotes, 3, QDate(2024, 5, 1), all));
    ASSERT_TRUE(
        saveNotes(test::workingBooks(), kSaleNotes, 3, QDate(2024, 5, 1), notesOf({"changed"})));
    // There is no WHERE clause: one row in the whole table shows that the second save did not add
    // its own beside the first.
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db::yt("DNOTE_SALE"))).toInt(),
        1);
    EXPECT_EQ(loadNotes(test::workingBooks(), kSaleNotes, 3), notesOf({"changed"}));
    EXPECT_EQ(
        file.scalar(QStringLiteral("SELECT DNT_DT FROM %1").arg(db::yt("DNOTE_SALE"))).toDate(),
        QDate(2024, 5, 1));
}

TEST(BillNotesStore, ARolledBackSaveLeavesTheOldNotes)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    ASSERT_TRUE(saveNotes(test::workingBooks(), kPurchaseNotes, 4, {}, notesOf({"old"})));
    {
        // tx is never committed, so leaving the block rolls it back. This works only while
        // saveNotes writes inside the caller's transaction and does not commit by itself.
        db::Transaction tx(db);
        ASSERT_TRUE(saveNotes(test::workingBooks(), kPurchaseNotes, 4, {}, notesOf({"new"})));
    }  // the document's save failed later on
    EXPECT_EQ(loadNotes(test::workingBooks(), kPurchaseNotes, 4), notesOf({"old"}));
}

TEST(BillInformationStore, ABillWithoutARowRecallsNineEmptyValues)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    BillInformation info;
    info.values = {"CH-12",         "01/06/2024", "Ravi",       "CHEQUE", "004512",
                   "VRL Logistics", "D-77",       "02/06/2024", "Hubli"};
    ASSERT_TRUE(saveBillInformation(test::workingBooks(), 21, info));
    EXPECT_EQ(loadBillInformation(test::workingBooks(), 21), info);
    EXPECT_EQ(loadBillInformation(test::workingBooks(), 22), BillInformation{});
    // Index 4 holds "004512"; a cleared value has to overwrite the stored one, not be skipped as
    // nothing to save.
    info.values[4].clear();
    ASSERT_TRUE(saveBillInformation(test::workingBooks(), 21, info));
    EXPECT_EQ(loadBillInformation(test::workingBooks(), 21), info);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BILL_NO = 21")
                              .arg(db::yt("BILL_INFO")))
                  .toInt(),
              1);
}

TEST(BillNotesStore, AFailedStatementIsReportedNotSwallowed)
{
    TestDataFile file;
    ASSERT_TRUE(file.ok());
    QSqlDatabase db = file.db();
    // Without its table the save's SQL must fail, and that failure has to reach ok() as false with
    // a text.
    file.exec(QStringLiteral("DROP TABLE %1").arg(db::yt("BILL_INFO")));
    QString error;
    EXPECT_FALSE(saveBillInformation(test::workingBooks(), 1, {}).ok(&error));
    EXPECT_FALSE(error.isEmpty());
}
