// A list a window offers, shows or prints from, whose table cannot be read, is a failed read,
// never an empty list: a pick would offer nothing as if nothing were stored, the batch pick would
// take a product as out of stock, a register or a grading would run on part of its rows.
#include "engine/books/item_stock.h"
#include "engine/config/configuration.h"
#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/dialogs/name_pick.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/payroll/pay_prints.h"
#include "engine/editions/payroll/returns/form3a.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/fee_register.h"
#include "engine/editions/school/grade_ranges.h"
#include "engine/editions/school/result.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/earlier_lines.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/order_list.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/totals.h"
#include "engine/entry/unreached_routines.h"
#include "engine/masters/account_list.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/code_master.h"
#include "engine/masters/product_list.h"
#include "engine/masters/search_tags.h"
#include "engine/shell/administration.h"
#include "engine/years/working_year.h"
#include "engine/years/year_creation.h"
#include "support/found.h"
#include "support/hidden_table.h"
#include "support/kitchen_tickets.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/payroll_rows.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/stored_orders.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/unreadable_lookups.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace lekha;
using lekha::test::foundIn;
using lekha::test::LookUpCase;

namespace {

// The day of both fee bills, both orders and the first sale. It lies inside the 1 April to 30 June
// 2024 range that the fee register is asked for, so moving it out of that range would leave the
// register without RAVI's bill.
const QDate kDay(2024, 6, 15);

// Whether the list holds anything; the failure when it could not be read.
template <class F>
std::function<db::Result<bool>()> listed(F read)
{
    // The read runs when the returned function is called, not when the case table is built, so it
    // meets the table as it is at that moment. `read` is captured by copy because listed has
    // returned by then.
    return [read]() -> db::Result<bool> {
        const auto list = read();
        if (!list)
            return list.failure();
        // False is still a successful read. A list that is empty and a list that could not be read
        // stay two different answers, which is the difference these tests are about.
        return !list->empty();
    };
}

// Whether the grid holds a row whose cell `column` is `text`, for a grid whose headings and end
// rows stand whatever was read.
template <class F>
std::function<db::Result<bool>()> holds(F read, int column, const char* text)
{
    // `text` is kept as a bare pointer, so it has to outlive the returned function; the callers
    // pass string literals, which do.
    return [read, column, text]() -> db::Result<bool> {
        const db::Result<std::vector<QStringList>> rows = read();
        if (!rows)
            return rows.failure();
        return std::any_of(rows->begin(), rows->end(), [column, text](const QStringList& r) {
            // QStringList::value gives an empty string for a column past the end of a row, so a
            // short heading or end row just fails to match instead of being read out of range.
            return r.value(column) == QLatin1String(text);
        });
    };
}

// Two rows in each table a list reads, the last one of each a row the list takes, so that a
// table failing on its last row fails the list part way: the students and their fee bills (whose
// accounts their saves write) before the account SONU.
void storeRows(test::TestDataFile& file)
{
    // BUS is also the head charged by the fee bills below. The cases name FEEN both for the
    // product groups and for the fee register's heads, so one row serves both.
    test::addProductGroup(QStringLiteral("BUS"));
    test::addProductGroup(QStringLiteral("Grocery"));
    // These rows serve two lists each: in the cases, sale types and caste categories are both read
    // from CCAT, and brands and fee categories are both read from FCAT.
    test::addCodes(masters::CodeMaster::SaleType, {"CREDIT", "RETAIL"});
    test::addCodes(masters::CodeMaster::BrandName, {"GENERAL", "SUNRISE"});
    test::addCodes(masters::CodeMaster::Unit, {"BOX", "PCS"});
    // 29 is the state code that the districts below carry, next to the same state name.
    test::addCoded(masters::CodeMaster::State, {{1, "GOA"}, {29, "KARNATAKA"}});
    for (const char* district : {"Mandya", "Mysuru"}) {
        masters::CodeEntry e;
        e.name = QString::fromLatin1(district);
        e.stateCode = QStringLiteral("29");
        e.stateName = QStringLiteral("KARNATAKA");
        test::addCode(masters::CodeMaster::District, e);
    }
    // The account groups come with the data file.
    file.exec(
        QStringLiteral("INSERT INTO GP (NAME) VALUES ('Sundry Creditors'), ('Sundry Debtors')"));
    // Payment type codes and course names are both read from TBL, so the BCA stored here is the
    // course that the students and the course fees name.
    test::addCoded(masters::CodeMaster::PaymentType, {{1, "BCA"}, {5, "BCOM"}});
    for (const char* name : {"Dal", "Rice"}) {
        // The code is the start of the name in capitals: Dal gets DAL and Rice gets RIC.
        test::MadeProduct p = test::madeProduct(QString::fromLatin1(name).left(3).toUpper(),
                                                QString::fromLatin1(name));
        // Both products go into the later of the two groups, so the price list has its Rice under
        // the last group row.
        p.group = QStringLiteral("Grocery");
        test::addProduct(p);
    }
    // One batch for each product, with Rice's B1 stored last. The pick for Rice alone and the pick
    // over all items both take that last row, and B1 being Rice's single batch is what lets an
    // order or an edit row name it without asking.
    test::addBatch(file, QStringLiteral("Dal"), QStringLiteral("D1"), 5);
    test::addBatch(file, QStringLiteral("Rice"), QStringLiteral("B1"), 10);
    // The grade ranges of ENGLISH in UNIT 1, an exam of the result layout.
    test::addSundry(QStringLiteral("ENGLISH"), QStringLiteral("Additive"),
                    QStringLiteral("Absolute"), 0, 1);
    // The exam is stored as a district row, like Mandya and Mysuru, and goes in before the grade
    // ranges that name it.
    masters::CodeEntry unit1;
    unit1.name = QStringLiteral("UNIT 1");
    unit1.stateCode = QStringLiteral("29");
    unit1.stateName = QStringLiteral("KARNATAKA");
    test::addCode(masters::CodeMaster::District, unit1);
    // The two ranges meet without overlapping, 0 to 49 and 50 to 100. The ASSERT macros leave the
    // enclosing function with a plain return, so storeRows has to stay a void function.
    ASSERT_EQ(school::saveGradeRanges(test::workingBooks(),
                                      {{"ENGLISH", "UNIT 1", "0", "49", "C"},
                                       {"ENGLISH", "UNIT 1", "50", "100", "A"}}),
              QString::fromLatin1(school::kGradeRangesSaved));
    // The "N" here answers the "N" that proposedFeeLines and feeHeadNames are asked for together
    // with BCA.
    auto fee = [](const char* name) { return school::FeeRow{name, "N", "1000", "Y", ""}; };
    ASSERT_EQ(test::told(school::saveCourseFees(test::workingBooks(), QStringLiteral("BCA"),
                                                {fee("ADMISSION"), fee("TUITION")})),
              QString());
    qint64 bill = 0;
    for (const auto& [adno, name] : {std::pair{"A11", "ASHA"}, std::pair{"A12", "RAVI"}}) {
        school::Student s = test::newStudent(QString::fromLatin1(adno), QString::fromLatin1(name),
                                             QStringLiteral("BCA"));
        s.DBIRTH = QStringLiteral("01/05/2004");
        test::addStudent(s);
        entry::FeeBill fees;
        // Raised before use, so ASHA gets bill 1 and RAVI bill 2. RAVI's bill is stored last and
        // is the one both fee register cases look for.
        fees.number = ++bill;
        fees.date = kDay;
        fees.name = s.NAME;
        fees.adno = s.ADNO;
        fees.lines = {{"BUS", {2024, 6, 1}, {2024, 6, 30}, "", 1, 300, 300}};
        const entry::FeeSaveResult saved = entry::FeeBillStore(test::workingBooks()).save(fees);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
    masters::Account sonu = test::newAccount(QStringLiteral("SONU"));
    // accountsIn is asked for Mysuru, and this is where SONU holds it.
    sonu.add3 = QStringLiteral("Mysuru");
    test::storeAccount(sonu);
    // Two sales of one Rice each to RAVI: bill 1 at 40 on 15 June and bill 2 at 42 on 16 June.
    // earlierLines looks for them by that party and that item, so both names have to agree with
    // the case.
    for (const auto& [number, date, rate] : {std::tuple{1, kDay, 40.0}, std::tuple{2, kDay.addDays(1), 42.0}}) {
        entry::Document sale = test::saleBill(number, {test::saleLine(QStringLiteral("Rice"), 1, rate, 0)});
        sale.header.date = date;
        sale.party.name = QStringLiteral("RAVI");
        // Runs once the lines, date and party are set and before the save; nullopt means that it
        // raised no objection to the bill.
        ASSERT_EQ(entry::calculate(sale, entry::kSaleKind), std::nullopt);
        const entry::SaveResult saved =
            entry::DocumentStore(entry::kSaleKind, test::programContext()).save(sale, test::kSaleTime);
        ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    }
    // The pay case asks for July 2024, so July is stored after June and its row is the later one.
    test::savedPayRow(file, 1, QStringLiteral("2024"), QStringLiteral("June"));
    test::savedPayRow(file, 2, QStringLiteral("2024"), QStringLiteral("July"));
    // Order 4 is the one that the batch stock test loads into a bill, so it has to name Rice,
    // whose batch is B1. Order 5 gives the list of open orders its second row.
    test::storeOrder(entry::kOrderKind, test::typedOrder({4, kDay, "RAVI"}, {{"Rice"}}));
    test::storeOrder(entry::kOrderKind, test::typedOrder({5, kDay, "SONU"}, {{"Dal"}}));
    // Table 5 is also the code of the last TBL row above, BCOM. That makes the last row one that
    // the list of tables with tickets takes; a ticket on table 1 would leave the last row out of
    // that list.
    test::storeTicket(1, 5, {test::ticketLine("TEA", 1, 10)});
    // The new year, 1 April 2025 to 31 March 2026, gives the list of financial years a further
    // row. It is created after the other rows are stored, so everything above is written to the
    // year the test opened with.
    const db::Books books = test::workingBooks();
    const years::CreateYearResult next = years::createYear(
        books, {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
        test::readValue(years::companyForNewYear(books, test::session())));
    ASSERT_TRUE(next.created) << next.message.toStdString();
}

QSqlDatabase data()
{
    return db::connection();
}

}  // namespace

TEST(UnreadableLists, EachListTellsATableItCannotReadNeverAnEmptyList)
{
    using masters::CodeMaster;
    // Gives a read that listed can wrap. A name asks for the batches of that item and nullopt for
    // those of all items. The inner function copies `item`, since the outer call is over before
    // the read runs.
    const auto batches = [](std::optional<QString> item) {
        return [item] {
            QSqlDatabase db = data();
            return dialogs::batchesInStock(test::workingBooks(), item);
        };
    };
    // One read shared by two cases, one without the heads and one without the bills. Either table
    // has to fail the whole register, because a grid built from the other one alone would look
    // complete.
    const auto grid = [] {
        return school::feeRegisterGrid(test::workingBooks(), QDate(2024, 4, 1), QDate(2024, 6, 30));
    };
    // Each case gives a label, the table to make unreadable, whether that table belongs to the
    // year, and the read to try. The flag goes with the table: SCHEEM and ACCOUNT have true
    // throughout, TBL and GP false. The read should give true while its table is whole, so it must
    // ask for something that storeRows stores.
    const LookUpCase cases[] = {
        {"fixed party names", "ACCOUNT", true,
         listed([] { return config::accountNames(test::workingBooks()); })},
        {"fixed sale types", "CCAT", true,
         listed([] { return config::saleTypeNames(test::workingBooks()); })},
        {"an item's batches in stock", "SCHEEMS", true, listed(batches(QStringLiteral("Rice")))},
        {"every batch in stock", "SCHEEMS", true, listed(batches(std::nullopt))},
        {"report's account pick", "ACCOUNT", true,
         listed([] { return dialogs::pickEntries(test::workingBooks(), dialogs::kAccountPick); })},
        {"report's product pick", "SCHEEM", true,
         listed([] { return dialogs::pickEntries(test::workingBooks(), dialogs::kProductPick); })},
        {"salary months", "MONTHD", false,
         listed([] { return payroll::listedMonths(test::workingBooks()); })},
        {"administration's months", "MONTHD", false,
         listed([] { return shell::monthNames(test::workingBooks()); })},
        {"payroll schemes", "SCHEEM", true,
         listed([] { return payroll::schemeNames(test::workingBooks()); })},
        {"month's pay", "PAY", false,
         [] { return payroll::monthHasPay(test::workingBooks(), "2024", "July"); }},
        {"tables with tickets", "TBL", false,
         listed([] { return restaurant::tablesWithTickets(test::workingBooks()); })},
        {"kitchen ticket's tables", "TBL", false,
         listed([] { return restaurant::allTableNumbers(test::workingBooks()); })},
        {"payment type codes", "TBL", false,
         listed([] { return entry::TBLREF(test::workingBooks()); })},
        {"courses", "TBL", false, listed([] { return school::courseNames(test::workingBooks()); })},
        {"fee names", "FEEN", true, listed([] { return school::feeNames(test::workingBooks()); })},
        {"fee categories", "FCAT", true,
         listed([] { return school::feeCategoryNames(test::workingBooks()); })},
        {"caste categories", "CCAT", true,
         listed([] { return school::casteCategoryNames(test::workingBooks()); })},
        {"fees proposed to a student", "FEED", true,
         listed([] { return school::proposedFeeLines(test::workingBooks(), "BCA", "N", kDay); })},
        {"fee heads offered", "FEED", true,
         listed([] { return school::feeHeadNames(test::workingBooks(), "BCA", "N"); })},
        {"fee register's heads", "FEEN", true, holds(grid, 2, "RAVI")},
        {"fee register's bills", "NFEE", true, holds(grid, 2, "RAVI")},
        {"grade ranges", "FRMU", false,
         listed([] { return school::gradeBands(test::workingBooks()); })},
        {"student list", "AGEN", true,
         listed([] { return school::studentListRows(test::workingBooks()); })},
        {"earlier sales of an item", "SALES", true,
         []() -> db::Result<bool> {
             QSqlDatabase db = data();
             // earlierLines gives a struct with the lines inside it, not a list, so listed cannot
             // wrap it and the failure is passed on by hand.
             const db::Result<entry::EarlierLines> e =
                 entry::earlierLines(test::workingBooks(), "SALES", "RAVI", "Rice");
             if (!e)
                 return e.failure();
             return !e->lines.empty();
         }},
        {"open orders", "KOT", true, listed([] {
             QSqlDatabase db = data();
             return entry::openListRows(test::workingBooks(), entry::kOrderKind);
         })},
        {"account list", "ACCOUNT", true,
         listed([] { return masters::accountsByName(test::workingBooks()); })},
        {"accounts of a district", "ACCOUNT", true,
         listed([] { return masters::accountsIn(test::workingBooks(), "Mysuru", ""); })},
        {"account groups", "GP", false,
         listed([] { return masters::accountGroupNames(test::workingBooks()); })},
        {"districts", "WTM", false,
         listed([] { return masters::districtNames(test::workingBooks()); })},
        {"product groups", "FEEN", true,
         listed([] { return masters::productGroupNames(test::workingBooks()); })},
        {"units", "SAMPS", true,
         listed([] { return masters::allNames(test::workingBooks(), CodeMaster::Unit); })},
        {"states", "WR_MAST", false,
         listed([] { return masters::allNames(test::workingBooks(), CodeMaster::State); })},
        {"brands", "FCAT", true,
         listed([] { return masters::allNames(test::workingBooks(), CodeMaster::BrandName); })},
        {"product list", "SCHEEM", true,
         holds([] { return masters::productItemRows(test::workingBooks()); }, 0, "Rice")},
        {"price list's groups", "FEEN", true,
         holds([] { return masters::productGroupRows(test::workingBooks()); }, 0, "Rice")},
        {"price list's products", "SCHEEM", true,
         holds([] { return masters::productGroupRows(test::workingBooks()); }, 0, "Rice")},
        {"search dialog's pick", "SAMPS", true,
         [] {
             // PCS is the later of the two units stored. The look-up gives one row or none, so
             // foundIn tests it, and the dereference relies on FRMUNM being a tag that searchTag
             // knows.
             return foundIn(
                 masters::pickRow(test::workingBooks(), *masters::searchTag("FRMUNM"), "PCS"));
         }},
        {"financial years", "FFYR", false, listed([] {
             QSqlDatabase db = data();
             return years::yearList(test::workingBooks());
         })},
    };
    // storeRows is handed over as a function, not called here, so the rows are stored when the
    // helper asks for them.
    test::expectEachTellsATableItCannotRead(cases, storeRows);
}

// An order taken into a bill, or a product typed into an edit row, names the product's only
// batch in stock: stock that cannot be read names none and takes nothing, never "no batch".
TEST(UnreadableLists, WhatBuildsOnBatchStockItCannotReadRefusesAndChangesNothing)
{
    // The test needs a kind of document that takes from batch stock without creating batch rows.
    // If a sale stopped being one, the refusals below would no longer be due, and this line says
    // so first.
    ASSERT_TRUE(!entry::kSaleKind.stock.createsBatchRows && entry::kSaleKind.stock.batch.quantity);
    // The message has to open with this heading on a line of its own. What follows the line break
    // is left unchecked.
    const QString heading = QString::fromLatin1(books::kStockUnreadable) + u'\n';
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "failing part way" : "missing");
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        storeRows(file);
        QSqlDatabase db = data();
        // The same order loads while the stock can be read, so the refusal further down comes from
        // the hidden table and not from the order itself.
        ASSERT_EQ(entry::loadOrder(test::workingBooks(), "4", entry::kSaleKind, "SGST", 0).status,
                  entry::OrderLoad::Loaded);
        entry::Document doc = entry::newEditDocument(1, kDay, 0);
        doc.header.saleType = QStringLiteral("SGST");
        entry::takeEditCell(doc, 1, entry::EditColumn::Quantity, "2");
        // Copied after the quantity is typed, so the last check shows that a refused product
        // leaves the 2 already on row 1 in place.
        const entry::Document before = doc;
        // Declared after `file`, so it is destroyed before it, while the data file it works on
        // still exists. The order and the edit document are prepared above this line because they
        // need the stock readable.
        test::HiddenTable hidden(file, "SCHEEMS", true, partWay);

        const entry::OrderLoad order =
            entry::loadOrder(test::workingBooks(), "4", entry::kSaleKind, "SGST", 0);
        EXPECT_EQ(order.status, entry::OrderLoad::Unreadable);
        EXPECT_TRUE(order.message.startsWith(heading)) << order.message.toStdString();
        // A refused order hands over no lines at all, so a caller cannot fill a bill with part of
        // one.
        EXPECT_TRUE(order.lines.empty());

        // The edit row goes through the same batch stock by another path: the product is typed
        // into row 1 instead of coming from an order.
        const db::Result<bool> taken = entry::takeEditProduct(
            test::workingBooks(), doc, 1, QStringLiteral("Rice"), nullptr, &entry::kSaleKind);
        EXPECT_FALSE(taken.ok());
        EXPECT_TRUE(taken.error().startsWith(heading)) << taken.error().toStdString();
        EXPECT_EQ(doc.lines, before.lines);
    }
}
