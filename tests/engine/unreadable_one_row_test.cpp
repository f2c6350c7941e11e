// A look-up of one row over a table it cannot read is a failed read, never "no row": a pick
// would find no name, a stock no figure, a master "number 1", a bill nothing to take back, a
// product no book naming it, an account no group. A save built on such a look-up refuses and
// changes no row.
#include "engine/books/bills.h"
#include "engine/books/item_stock.h"
#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/dialogs/name_pick.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/totals.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/code_master.h"
#include "engine/masters/product.h"
#include "engine/masters/product_import.h"
#include "engine/reminders/reminder_store.h"
#include "engine/vouchers/receipt_party.h"
#include "support/test_settings.h"
#include "support/code_masters.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/own_context.h"
#include "support/process_books.h"
#include "support/qt_print.h"
#include "support/reminders.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/unreadable_lookups.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace lekha;
using lekha::test::foundIn;
using lekha::test::LookUpCase;

namespace {

// The date of RAVI's bill and of the reminder, and the day that the stock is asked for.
const QDate kDay(2024, 6, 15);

// That the read worked, whatever it gave.
template <class T>
db::Result<bool> readIn(const db::Result<T>& read)
{
    if (!read)
        return read.failure();
    // Meant for the next code and the next reminder number. Such a read gives a number even when
    // nothing is stored, so there is no "not found" to test, just whether it worked.
    return true;
}

// One row in each table the look-ups read; each is its table's last row, where a table read
// part way fails: the student (whose account the student master writes) before the account RAVI.
// RAVI's bill 1, 2 Rice from batch B1 at 500, half of its 1,000 paid.
void storeRows(test::TestDataFile& file)
{
    school::Student asha = test::newStudent(QStringLiteral("A12"), QStringLiteral("ASHA"),
                                            QStringLiteral("BCOM"));
    asha.DBIRTH = QStringLiteral("01/05/2004");
    test::addStudent(asha);
    masters::Account ravi = test::newAccount(QStringLiteral("RAVI"));
    ravi.mobile = QStringLiteral("9845012345");
    test::storeAccount(ravi);
    test::MadeProduct rice = test::madeProduct(QStringLiteral("7"), QStringLiteral("Rice"));
    rice.opening = 10;
    test::addProduct(rice);
    test::addBatch(file, QStringLiteral("Rice"), QStringLiteral("B1"), 4);
    entry::Line line = test::saleLine(QStringLiteral("Rice"), 2, 500, 0);
    line.ICODE = QStringLiteral("7");
    line.EXP_DT = QStringLiteral("12/27");
    line.MRP = 60;
    entry::Document bill = test::saleBill(1, {line});
    // The date and party are set before the bill is calculated and saved. RAVI is also the party
    // that the sold batch is looked up for.
    bill.header.date = kDay;
    bill.party.name = QStringLiteral("RAVI");
    // The bill comes to 2 x 500 = 1,000, of which 500 is paid. The save case that takes 200 back
    // needs a payment on the bill at least that large.
    bill.payments = {{QStringLiteral("CASH"), 500, QStringLiteral("Cash in Hands")}};
    ASSERT_EQ(entry::calculate(bill, entry::kSaleKind), std::nullopt);
    const entry::SaveResult saved =
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(bill, test::kSaleTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // Added after the groups that come with the data file, so Hawkers, the group looked for, is in
    // the last row.
    file.exec(
        QStringLiteral("INSERT INTO GP (NAME, a_group, O_GROUP) VALUES ('Hawkers', 'D', "
                       "'Sundry Debtors')"));
    masters::CodeEntry mysuru;
    mysuru.name = QStringLiteral("Mysuru");
    mysuru.stateName = QStringLiteral("Karnataka");
    mysuru.stateCode = QStringLiteral("29");
    test::addCode(masters::CodeMaster::District, mysuru);
    // Grains is found by two cases, one through the group pick and one through findProductGroup.
    test::addProductGroup(QStringLiteral("Grains"));
    test::addCoded(masters::CodeMaster::Unit, {{3, "KG"}});
    test::remind("Ravi", "Call", "9800000001", kDay);
}

}  // namespace

TEST(UnreadableOneRow, EachLookUpTellsATableItCannotReadNeverAsNoRow)
{
    // The answers come in three forms. A look-up of one row goes through foundIn, a next number
    // through readIn, and a function that already gives a yes or no, such as productInUse or
    // hasStudents, is returned as it is.
    const LookUpCase cases[] = {
        {"stock on a date", "SCHEEM", true,
         [] {
             QSqlDatabase db = db::connection();
             return foundIn(books::stockOnDate(test::workingBooks(), "Rice", kDay));
         }},
        {"batch as it was sold", "SALES", true,
         [] {
             QSqlDatabase db = db::connection();
             return foundIn(dialogs::soldBatch(test::workingBooks(), "Rice", "B1", "RAVI"));
         }},
        {"account picked by name", "ACCOUNT", true,
         [] {
             return foundIn(
                 dialogs::resolvePick(test::workingBooks(), dialogs::kAccountPick, "RAVI", {}));
         }},
        {"product picked by code", "SCHEEM", true,
         [] {
             return foundIn(
                 dialogs::resolvePick(test::workingBooks(), dialogs::kProductPick, "7", {}));
         }},
        {"group picked by name", "FEEN", true,
         [] {
             // The name goes in as the last argument with the one before it empty, the reverse of
             // the account and product picks above, so both ways of asking are tried.
             return foundIn(
                 dialogs::resolvePick(test::workingBooks(), dialogs::kGroupPick, {}, "Grains"));
         }},
        {"account group", "GP", false,
         [] { return foundIn(masters::findAccountGroup(test::workingBooks(), "Hawkers")); }},
        {"district", "WTM", false,
         [] { return foundIn(masters::findDistrict(test::workingBooks(), "Mysuru")); }},
        {"product group", "FEEN", true,
         [] { return foundIn(masters::findProductGroup(test::workingBooks(), "Grains")); }},
        {"unit by name", "SAMPS", true,
         [] {
             // Asked for as "kg" while the stored unit is "KG", so the look-up has to disregard
             // case to find it.
             return foundIn(
                 masters::findByName(test::workingBooks(), masters::CodeMaster::Unit, "kg"));
         }},
        {"next unit code", "SAMPS", true,
         [] { return readIn(masters::nextCode(test::workingBooks(), masters::CodeMaster::Unit)); }},
        {"product named by a sale", "SALES", true,
         [] { return masters::productInUse(test::workingBooks(), "Rice"); }},
        {"next reminder number", "REMIN", false,
         [] { return readIn(reminders::nextReminderNumber(test::workingBooks())); }},
        {"account with a mobile", "ACCOUNT", true,
         [] { return foundIn(vouchers::accountWithMobile(test::workingBooks(), "9845012345")); }},
        {"whether the year holds students", "AGEN", true, [] { return school::hasStudents(test::workingBooks()); }},
    };
    test::expectEachTellsATableItCannotRead(cases, storeRows);
}

namespace {

// One save to try against one unreadable table. An empty string and nullopt are different outcomes
// here: the first is a refusal that gives no reason, the second a save that went through, and the
// test checks for each.
struct SaveCase {
    const char* what;
    const char* table;  // made unreadable for the save
    // Handed to HiddenTable beside the table's name, so the two have to agree: false for GP, true
    // for the other tables used here.
    bool yearTable;
    // The save, while the table cannot be read: why it refused; none when it went through.
    std::function<std::optional<QString>()> save;
    // The account group the save looks up, moved to the last row, where a table read part way
    // fails; nullptr: none.
    const char* groupLast = nullptr;
};

// An import row: its name, code and price.
masters::ImportCells importRow(const char* name, const char* code, const char* price)
{
    // Fills the first three cells in the order name, code, price, and leaves the others as they
    // were made.
    masters::ImportCells cells;
    cells[0] = {QString::fromLatin1(name), false};
    cells[1] = {QString::fromLatin1(code), false};
    cells[2] = {QString::fromLatin1(price), false};
    return cells;
}

}  // namespace

TEST(UnreadableOneRow, ASaveBuiltOnALookUpItCannotReadRefusesWithTheReasonAndChangesNoRow)
{
    const SaveCase cases[] = {
        {"a settled bill's payment taken back", "DSALE", true,
         []() -> std::optional<QString> {
             QSqlDatabase db = db::connection();
             QString message;
             // Takes back 200 of the 500 paid on bill 1. ok receives the address of `message` so
             // that the reason for a failure can be returned below.
             if (books::unsettleBill(test::workingBooks(), books::BillBook::Sale, 1, 200)
                     .ok(&message))
                 return std::nullopt;
             return message;
         }},
        {"a batch's stock typed in the batch dialog", "SCHEEMS", true,
         [] {
             QSqlDatabase db = db::connection();
             dialogs::BatchFields f;
             // B1 is the batch that storeRows put in stock for Rice, so the dialog's save deals
             // with a batch that is already there.
             f.BATCH = QStringLiteral("B1");
             const test::OwnContext own;
             return dialogs::saveBatchStock(own.context(), "Rice", f, 5, 1, false);
         }},
        {"an imported product in the place of one a sale names", "SALES", true,
         []() -> std::optional<QString> {
             const masters::ImportReport r =
                 masters::importProducts(test::workingBooks(), {2, 3, {}}, [](int row) {
                     // Row 2 brings "New Rice" under code 7, the code of the stored Rice, so the
                     // import would put it in Rice's place. Whether that is allowed depends on the
                     // sales that name Rice, which is the table hidden here. Other rows come back
                     // with empty cells.
                     return row == 2 ? importRow("New Rice", "7", "42") : masters::ImportCells{};
                 });
             if (r.ok)
                 return std::nullopt;
             return r.message;
         }},
        {"a new student, the group of its account unreadable", "GP", false,
         []() -> std::optional<QString> {
             school::Student s;
             // A20 is a number not yet stored, next to ASHA's A12. Saving a student also writes
             // its account, and that is what needs the group from GP.
             s.ADNO = "A20", s.NAME = "Kiran", s.ADATE = "05/03/2019", s.CLASS = "BCA";
             s.ROLL = "7", s.DBIRTH = "01/05/2004";
             const school::StudentSave saved = school::saveStudent(test::workingBooks(), s, true);
             if (saved.saved)
                 return std::nullopt;
             return saved.message;
         },
         "Sundry Debtors"},
        {"a fee bill opening an account for its fee head, the group unreadable", "GP", false,
         []() -> std::optional<QString> {
             entry::FeeBill bill;
             bill.number = 1;
             bill.date = kDay;
             bill.name = QStringLiteral("RAVI");
             // No account is stored for TUITION FEE, so the save has to open one and look up its
             // group. The period is one month to the day before: 15 June plus a month is 15 July,
             // less a day 14 July.
             bill.lines = {{"TUITION FEE", kDay, kDay.addMonths(1).addDays(-1), "", 1, 1000, 1000}};
             const entry::FeeSaveResult saved =
                 entry::FeeBillStore(test::workingBooks()).save(bill);
             if (saved.saved)
                 return std::nullopt;
             return saved.message;
         },
         entry::kFeeIncomeGroup},
    };
    // The whole set runs twice, first with the table gone and then with one whose read starts well
    // and fails on its last row. The second way catches a look-up that takes the rows it got for
    // the full answer.
    for (const bool partWay : {false, true}) {
        for (const SaveCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (partWay ? ", failing part way" : ", missing"));
            // Made anew for each case, so that rows written by one save cannot show up in the
            // comparison of the next.
            test::TestDataFile file;
            ASSERT_TRUE(file.ok());
            storeRows(file);
            // A look-up may stop as soon as it meets its group, and would then never reach the
            // failing last row. Giving the group the highest rowid plus one moves it there: with
            // 30 rows, a group at 4 goes to 31.
            if (c.groupLast)
                file.exec(QStringLiteral("UPDATE GP SET rowid = (SELECT MAX(rowid) + 1 FROM GP) "
                                         "WHERE NAME = ?"),
                          {QString::fromLatin1(c.groupLast)});
            // Taken after the group is moved, so the move does not count as a change, and before
            // the table is hidden, while all tables can be read.
            const QStringList before = test::everyTableRows(file);
            std::optional<QString> refusal;
            {
                // Lives just for the inner block. The table has to be back before the rows are
                // compared, or the comparison itself would meet the unreadable table.
                test::HiddenTable hidden(file, c.table, c.yearTable, partWay);
                refusal = c.save();
            }
            EXPECT_TRUE(refusal.has_value()) << "the save went through";
            // value_or gives an empty text when the save went through, so this check fails as well
            // instead of reading an optional with no value. Being EXPECT, both let the row
            // comparison run.
            EXPECT_FALSE(refusal.value_or(QString()).isEmpty()) << "refused without a reason";
            EXPECT_EQ(test::everyTableRows(file), before) << "no row changed";
        }
    }
}
