// A look-up of one row whose table cannot be read is a failed read, never "none": a window would
// draw number 1 over stored bills, take a sundry, payment account, fee, course or product as
// not found, propose shares at rates of 0, and a change of an employee would say he is not there.
#include "engine/books/stock_formula.h"
#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/payroll/establishment.h"
#include "engine/editions/payroll/month_store.h"
#include "engine/editions/payroll/pay_book.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/restaurant/ticket_merge.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/fee_grid_keys.h"
#include "engine/editions/school/result_section2.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/entry/item_line.h"
#include "engine/entry/order_store.h"
#include "engine/entry/totals.h"
#include "engine/entry/unreached_routines.h"
#include "support/test_settings.h"
#include "support/code_masters.h"
#include "support/hidden_table.h"
#include "support/kitchen_tickets.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/payroll_rows.h"
#include "support/result_layout.h"
#include "support/sale_books.h"
#include "support/store_rows.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/unreadable_lookups.h"
#include "support/working_books.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace lekha;

namespace {

using test::foundIn;
using test::LookUpCase;

// Whether a number was drawn; the failure when the numbers could not be read.
db::Result<bool> drawn(const db::Result<qint64>& next)
{
    // The failure is passed on as it is, so an unreadable table stays apart from a number that was
    // read. Only a read that worked reaches the comparison, where 1 or more counts as drawn and 0
    // as not.
    if (!next)
        return next.failure();
    return *next > 0;
}

// Whether a look-up that answers the message to show took the line: none is taken.
db::Result<bool> taken(const db::Result<std::optional<QString>>& said)
{
    // A failure to read and a message for the user are different answers: the first stays a
    // failure, the second becomes false below.
    if (!said)
        return said.failure();
    // No message means the line was accepted, so an empty optional gives true. A message from a
    // readable table, such as one refusing the name, gives false, which must not be mixed up with
    // a failed read.
    return !said->has_value();
}

// TEA's sale 41, table 5's ticket 3, A12's fee bill 8; the payment account SBI the last account,
// where a table failing part way fails the read.
void storeRows(test::TestDataFile& file)
{
    // Employee 4 gives both employee code look-ups a stored code to start from; with no employee
    // stored, a highest code could not be found even in a readable table.
    test::masterRow(file, 4, QStringLiteral("Asha"));
    // The two rate look-ups answer whether `epf` holds a value, so rates have to be stored before
    // either can answer true.
    test::establishment("3.67", "0.5");
    test::MadeProduct tea = test::madeProduct(QStringLiteral("7"), QStringLiteral("TEA"));
    tea.price = 10;
    tea.tax = 5;
    tea.opening = 10;
    test::addProduct(tea);
    test::addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
    entry::Line sold = test::saleLine(QStringLiteral("TEA"), 1, 10, 5, 0, QStringLiteral(" "));
    // The line takes its code from the product just made, so bill and product master agree on
    // which item was sold.
    sold.ICODE = tea.code;
    entry::Document sale = test::saleBill(41, {sold});
    // The bill is calculated before it is saved, and no message back means it was accepted. A
    // fatal assertion leaves only this helper, not the test that called it, and gtest allows it
    // here because the function returns void.
    ASSERT_EQ(entry::calculate(sale, entry::kSaleKind), std::nullopt);
    const entry::SaveResult saved =
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(sale, test::kSaleTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    // Ticket 3 fills kot, which two cases read by different routes: the table bill's next number
    // through DocumentStore and the kitchen ticket's through OrderStore.
    test::storeTicket(3, 5, {test::ticketLine("TEA", 2, 10)});
    // This one row serves both cases that read TBL: the course is looked up by the name BCOM, the
    // table's name by the number 5. Changing either value breaks one of them.
    test::addCoded(masters::CodeMaster::PaymentType, {{5, "BCOM"}});
    // The names stored from here to the course fees are the very texts the school cases ask for:
    // TUITION as fee name and fee head, GENERAL as fee category, OBC as caste category.
    test::addProductGroup(QStringLiteral("TUITION"));
    test::addCodes(masters::CodeMaster::BrandName, {"GENERAL"});
    test::addCodes(masters::CodeMaster::SaleType, {"OBC"});
    test::addCourseFees(QStringLiteral("BCOM"), {{"TUITION", "N", "1500", "Y", ""}});
    school::Student asha = test::newStudent(QStringLiteral("A12"), QStringLiteral("ASHA"),
                                            QStringLiteral("BCOM"));
    asha.DBIRTH = QStringLiteral("01/05/2004");
    test::addStudent(asha);
    // The fee bill repeats the student's own name and admission number, so it belongs to a student
    // who is stored. Its number 8 is what the next fee bill number has to be drawn from.
    entry::FeeBill fees;
    fees.number = 8;
    fees.date = test::kSaleDate;
    fees.name = asha.NAME;
    fees.adno = asha.ADNO;
    fees.lines = {{"TUITION", {2024, 6, 1}, {2024, 6, 30}, "", 1, 1500, 1500}};
    const entry::FeeSaveResult billed = entry::FeeBillStore(test::workingBooks()).save(fees);
    ASSERT_TRUE(billed.saved) << billed.message.toStdString();
    test::addSundry(QStringLiteral("FREIGHT"), QStringLiteral("Additive"),
                    QStringLiteral("Absolute"), 20);
    // Keep this the last account added. Were another stored after it, that one would be the row
    // that fails, and a look-up that stops at SBI could succeed although the table is failing.
    test::addAccount(file, QStringLiteral("SBI"), 0, 0, QStringLiteral("Bank Accounts"));
    test::nameSection2Area(1, QStringLiteral("ART"));
}

}  // namespace

// Every look-up is reduced to the same three answers, found, not found or failed, whatever type it
// really returns. That lets one shared routine judge them all, with storeRows handed over to fill
// the data file.
TEST(UnreadableRowLookUps, EachLookUpTellsATableItCannotReadNeverAsNothingFound)
{
    // The flag after the table's name tells whether the table is kept per working year, as SALES
    // is, or once for the whole file, as COMPANY is. A wrong flag would hide a table the look-up
    // does not read.
    const LookUpCase cases[] = {
        {"highest employee code", "EMPMAST", false,
         [] { return foundIn(payroll::highestEmployeeCode(test::workingBooks())); }},
        {"next employee code", "EMPMAST", false,
         [] { return drawn(payroll::nextEmployeeCode(test::workingBooks())); }},
        {"provident fund rates", "COMPANY", false,
         []() -> db::Result<bool> {
             // The lambda's return type is written out because its branches return a failure and a
             // bool, from which no single type can be deduced.
             const auto rates = payroll::companyRates(test::workingBooks());
             if (!rates)
                 return rates.failure();
             return rates->epf.has_value();
         }},
        {"establishment's rates", "COMPANY", false,
         []() -> db::Result<bool> {
             // This look-up reports its reason through a text argument instead of a Result, so the
             // text is wrapped in a Failure to be judged like the others.
             QString error;
             const auto e = payroll::loadEstablishment(test::workingBooks(), &error);
             if (!e)
                 return db::Failure{error};
             return e->epf.has_value();
         }},
        {"salary grid's columns", "soft", false,
         [] { return foundIn(payroll::gridSwitches(test::workingBooks())); }},
        {"table bill's product by name", "SCHEEM", true,
         [] {
             // The line is only a place for the look-up to write to; the case judges the message
             // alone.
             entry::Line line;
             return taken(
                 restaurant::productLineByName(test::workingBooks(), QStringLiteral("TEA"), line));
         }},
        {"table bill's item", "SCHEEM", true,
         [] {
             entry::Line line;
             return taken(
                 restaurant::takeBillItem(test::workingBooks(), QStringLiteral("TEA"), line));
         }},
        {"fee name", "FEEN", true,
         [] { return foundIn(school::findFeeName(test::workingBooks(), "TUITION")); }},
        {"fee category", "FCAT", true,
         [] { return foundIn(school::findFeeCategory(test::workingBooks(), "GENERAL")); }},
        {"course", "TBL", false,
         [] { return foundIn(school::findCourse(test::workingBooks(), "BCOM")); }},
        {"caste category", "CCAT", true,
         [] { return foundIn(school::findCasteCategory(test::workingBooks(), "OBC")); }},
        {"fee bill's fee head", "FEED", true,
         [] { return foundIn(school::feeHeadOf(test::workingBooks(), "BCOM", "N", "TUITION")); }},
        {"result's second section", "RESULTM", false,
         [] { return foundIn(school::loadSection2(test::workingBooks())); }},
        {"sale bill's next number", "SALES", true,
         [] {
             // Sale 41 is stored, so a number can be drawn while SALES is readable. Were an
             // unreadable table taken as empty, the number 1 would pass as drawn, which is why the
             // failure has to come through by itself.
             return drawn(
                 entry::DocumentStore(entry::kSaleKind, test::programContext()).nextNumber());
         }},
        {"table bill's next number", "kot", false,
         [] {
             // The store is the same class as for sale bills, but the kind passed in sends it to
             // kot. Hiding SALES here would leave this look-up untouched.
             return drawn(entry::DocumentStore(restaurant::kTableBillKind, test::programContext())
                              .nextNumber());
         }},
        {"kitchen ticket's next number", "kot", false,
         [] {
             return drawn(
                 entry::OrderStore(restaurant::kKotKind, test::workingBooks()).nextNumber());
         }},
        {"fee bill's next number", "NFEE", true,
         [] { return drawn(entry::FeeBillStore(test::workingBooks()).nextNumber()); }},
        {"entry window's next number", "SALES", true,
         [] {
             // This route names its table and columns as texts instead of going through
             // DocumentStore, so the case above for sale bills does not cover it.
             return drawn(
                 entry::nextDocumentNumber(test::workingBooks(), "SALES", "BILL_NO", "DSALE"));
         }},
        {"bill sundry", "SUBM", true,
         [] { return foundIn(entry::findSundry(test::workingBooks(), "FREIGHT")); }},
        {"payment account", "ACCOUNT", true,
         [] { return foundIn(entry::findPaymentAccount(test::workingBooks(), "SBI")); }},
        {"payment mode", "ACCOUNT", true,
         [] { return foundIn(entry::findPaymentMode(test::workingBooks(), "", "SBI")); }},
        {"table's name", "TBL", false,
         []() -> db::Result<bool> {
             // The answer is a plain text and not an optional, so an empty name stands for not
             // found and has to be told apart from a failure first.
             const db::Result<QString> name = entry::TABLE_NO_CHECK(test::workingBooks(), 5);
             if (!name)
                 return name.failure();
             return !name->isEmpty();
         }},
    };
    test::expectEachTellsATableItCannotRead(cases, storeRows);
}

// A change built on a look-up that cannot read refuses with the reason, never as an employee
// who is not there or a template that holds nothing, and changes no row.
TEST(UnreadableRowLookUps, AChangeBuiltOnALookUpItCannotReadRefusesAndChangesNoRow)
{
    // Each change reports twice: the text a user would be told, and through `done` whether it was
    // written. A change that wrote its row but still returned an error text would be caught by the
    // second.
    struct ChangeCase {
        const char* what;
        const char* table;
        const char* refusal;                        // how the refusal begins
        std::function<QString(bool* done)> change;  // what was told; `done` when it was written
    };
    // The code is that of the stored employee but the name differs from the stored "Asha", so an
    // update that went through would show when the rows are compared.
    payroll::Employee asha;
    asha.code = 4;
    asha.name = QStringLiteral("Asha R.");
    // Code 5 is not stored, so the add has no clash of codes that could refuse it for another
    // reason.
    payroll::Employee ravi;
    ravi.code = 5;
    ravi.name = QStringLiteral("Ravi");
    // The beginnings are compared letter for letter, so the small and capital spellings and the
    // space in "ERROR :" matter.
    const ChangeCase cases[] = {
        {"an employee's update", "EMPMAST", "error:",
         [&](bool* done) {
             const db::Result<QString> updated =
                 payroll::updateEmployee(test::workingBooks(), asha);
             *done = updated.ok();
             return test::told(updated);
         }},
        {"an employee's delete", "EMPMAST", "ERROR:",
         [&](bool* done) {
             const db::Result<QString> deleted = payroll::deleteEmployee(test::workingBooks(), 4);
             *done = deleted.ok();
             return test::told(deleted);
         }},
        {"an employee's add", "EMPMSAT", "error:",
         [&](bool* done) {
             // The add answers a bool inside its Result, so it counts as written only when the
             // call worked and the bool is true. It is tried against EMPMSAT, a different table
             // from the EMPMAST of the two cases above.
             const db::Result<bool> added = payroll::addEmployee(test::workingBooks(), ravi);
             *done = added && *added;
             return test::told(added);
         }},
        {"January's loans from December", "PAY", "ERROR :",
         [](bool* done) {
             // January takes its loans from December of the year before, so the rows stored below
             // are for 2023 and 2024.
             const db::Result<QString> updated =
                 payroll::updateLoans(test::workingBooks(), "2024", "January");
             *done = updated.ok();
             return test::told(updated);
         }},
    };
    // Each case runs once with its table missing and once with it failing part way, on a fresh
    // data file each time, so nothing left by one pass reaches the next.
    for (const bool partWay : {false, true}) {
        for (const ChangeCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (partWay ? ", failing part way" : ", missing"));
            test::TestDataFile file;
            ASSERT_TRUE(file.ok());
            // December's loan balance carried into January less January's instalment.
            test::masterRow(file, 4, QStringLiteral("Asha"), {{QStringLiteral("loan_balance"), 7000}});
            test::savedPayRow(file, 4, QStringLiteral("2023"), QStringLiteral("December"));
            // An instalment of 100 against a carried 7000 would leave 6900, so a loan update that
            // went ahead has a figure to change.
            test::savedPayRow(file, 4, QStringLiteral("2024"), QStringLiteral("January"),
                              {{QStringLiteral("LOAN_DEDUCT"), 100}});
            // The rows are copied while every table is still readable and compared after the
            // hidden one is back; a copy taken in between would not show the same tables.
            const QStringList before = test::everyTableRows(file);
            // It starts as true so that a change which never sets it fails the check below instead
            // of passing by default.
            bool done = true;
            QString said;
            {
                // The table is hidden only until the closing brace, so just the change itself
                // meets it.
                test::HiddenTable hidden(file, c.table, false, partWay);
                said = c.change(&done);
            }
            EXPECT_FALSE(done);
            EXPECT_TRUE(said.startsWith(QLatin1String(c.refusal))) << said.toStdString();
            // The refusal must be longer than its beginning: "error:" is 6 characters, so a bare
            // "error:" fails and at least one more is needed.
            EXPECT_GT(said.size(), qsizetype(std::strlen(c.refusal))) << "with the reason";
            EXPECT_EQ(test::everyTableRows(file), before);
        }
    }
}

// A recalled bill's stock counts its own stored quantity back: when that cannot be read no
// figure is given, never the batch's stock alone as what the line may take.
TEST(UnreadableRowLookUps, ARecalledBillsOwnQuantityUnreadableGivesNoStockFigure)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::MadeProduct pencil = test::madeProduct(QStringLiteral("PEN"), QStringLiteral("PENCIL"));
    // The figures to follow: 10 at opening, 3 sold and 1 free leave 6 in stock, and recalling the
    // bill gives its 4 back, which makes 10 again.
    pencil.opening = 10;
    test::addProduct(pencil);
    test::addBatch(file, QStringLiteral("PENCIL"), QStringLiteral("B1"), 10);
    test::addAccount(file, QStringLiteral("Ravi Stores"), 0, 0);
    entry::Line sold = test::saleLine(QStringLiteral("PENCIL"), 3, 10, 5);
    sold.FREE_QTY = 1;
    entry::Document sale = test::saleBill(5, {sold});
    sale.header.date = QDate(2026, 11, 1);
    ASSERT_EQ(entry::calculate(sale, entry::kSaleKind), std::nullopt);
    const entry::SaveResult saved =
        entry::DocumentStore(entry::kSaleKind, test::programContext()).save(sale, test::kSaleTime);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    QSqlDatabase db = file.db();
    // The batch stock is worked out again after the sale is saved, so that it stands at 6; an
    // empty text means this succeeded.
    ASSERT_EQ(test::told(years::recomputeAllBatchStock(test::workingBooks())), QString());
    // The recalled bill is built by hand with no lines of its own. Number 5 and the state Loaded
    // tie it to the stored sale, so its quantity has to come from SALES.
    entry::Document doc;
    doc.header.number = 5;
    doc.header.date = QDate(2026, 11, 2);
    doc.state = entry::DocState::Loaded;
    entry::Line l;
    l.ITEM = QStringLiteral("PENCIL");
    l.BATCH = QStringLiteral("B1");
    // This figure is checked first with everything readable, so that the missing figure below can
    // only come from the hidden table.
    ASSERT_EQ(entry::availableStock(test::workingBooks(), doc, entry::kSaleKind, l), 10)
        << "6 in stock, 4 back";
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "failing part way" : "missing");
        // Only SALES is hidden, so the batch's own 6 can still be read; that is the tempting wrong
        // answer. The table comes back at the end of each pass, ready for the next.
        test::HiddenTable hidden(file, "SALES", true, partWay);
        EXPECT_EQ(entry::availableStock(test::workingBooks(), doc, entry::kSaleKind, l),
                  std::nullopt);
    }
}

// The course fee grid looks up the name its list offers: a list whose table cannot be read
// answers so, never "FEENAME NOT FOUND", and the cell keeps what it held.
TEST(UnreadableRowLookUps, TheFeeGridTellsANameItCannotLookUpAndTakesNone)
{
    struct GridCase {
        const char* table;
        int col;
        const char* typed;
        const char* heading;
    };
    // Each typed letter begins a name that storeRows stored: "t" for TUITION in column 1, "g" for
    // GENERAL in column 5.
    const GridCase cases[] = {{"FEEN", 1, "t", school::kFeeNamesUnreadable},
                              {"FCAT", 5, "g", school::kFeeCategoriesUnreadable}};
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.table);
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        storeRows(file);
        // Both lists are read while the tables are readable, so the grid has a name to offer and
        // only the later look-up fails.
        const db::Result<QStringList> fees = school::feeNames(test::workingBooks());
        const db::Result<QStringList> categories = school::feeCategoryNames(test::workingBooks());
        ASSERT_TRUE(fees.ok() && categories.ok());
        // The grid gets the look-ups as functions that go to the database when called, not to the
        // lists read above, so a table hidden later still affects them.
        school::FeeGridKeys g(
            *fees, *categories,
            [](const QString& name) { return school::findFeeName(test::workingBooks(), name); },
            [](const QString& name) {
                return school::findFeeCategory(test::workingBooks(), name);
            });
        g.setCell(1, c.col);
        // Typing a character in the cell opens its editor, which has to be showing before Enter
        // can accept a name.
        g.gridKey(school::FeeGridKeys::Key::Character, QChar::fromLatin1(*c.typed));
        ASSERT_TRUE(g.editorShown());
        QString said;
        {
            test::HiddenTable hidden(file, c.table);
            said = g.editorKey(school::FeeGridKeys::Key::Enter);
        }
        // The heading must be followed by a line break, so a heading alone, with no room for a
        // reason, does not pass.
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.heading) + u'\n')) << said.toStdString();
        // The cell was empty before the key, so an empty cell shows that the offered name was not
        // taken.
        EXPECT_EQ(g.cell(1, c.col), "");
    }
}
