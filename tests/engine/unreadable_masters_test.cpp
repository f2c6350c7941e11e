// A master or a table's open tickets that cannot be read are a failed read, never "none": a
// window would take the account, product, student or employee as new, a bill line as a product
// not found, a name as free, and a table as one with no ticket.
#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/editions/payroll/employee_store.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/restaurant/ticket_merge.h"
#include "engine/editions/school/result.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/product_line.h"
#include "engine/masters/account.h"
#include "engine/masters/product.h"
#include "engine/vouchers/voucher_grid_source.h"
#include "support/code_masters.h"
#include "support/kitchen_tickets.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/own_context.h"
#include "support/payroll_rows.h"
#include "support/process_books.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/unreadable_lookups.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lekha;
using lekha::test::foundIn;
using lekha::test::LookUpCase;

namespace {

// Whether the student's address has the line `line`; the failure when it could not be read.
std::function<db::Result<bool>()> addressHas(std::optional<QString> school::StudentAddress::*line)
{
    // `line` points to a member of StudentAddress, so one function serves each address line that
    // is an optional. The cases pass NAME with AGEN hidden and ADD3 with AGENO hidden. An absent
    // line is a successful false, apart from a failed read.
    return [line]() -> db::Result<bool> {
        const auto a = school::studentAddress(test::workingBooks(), "A12");
        if (!a)
            return a.failure();
        return ((*a).*line).has_value();
    };
}

// Each row its table's last, where a table failing part way fails the read: the student (whose
// account the student master writes) before the account RAVI.
void storeRows(test::TestDataFile& file)
{
    school::Student asha = test::newStudent(QStringLiteral("A12"), QStringLiteral("ASHA"),
                                            QStringLiteral("BCOM"));
    // The third address line has to be filled, because its case tests whether that line has a
    // value.
    asha.ADD3 = QStringLiteral("Mysuru");
    asha.DBIRTH = QStringLiteral("01/05/2004");
    test::addStudent(asha);
    test::addAccount(file, QStringLiteral("RAVI"), 0, 0);
    // Code 7 and name Rice are the two keys the product cases ask by, for the product itself and
    // for a bill line.
    test::addProduct(test::madeProduct(QStringLiteral("7"), QStringLiteral("Rice")));
    test::masterRow(file, 1, QStringLiteral("A. Rao"));
    // Ticket 1 stands on table 5, the table that both ticket cases ask for.
    test::storeTicket(1, 5, {test::ticketLine("Rice", 2, 10)});
    // Stored ahead of the resultLayout call, so the subject is already in the books when the
    // layout is read from them.
    test::addSundry(QStringLiteral("ENGLISH"), QStringLiteral("Additive"),
                    QStringLiteral("Absolute"), 0, 1);
    // The result starts as the layout read from the books and then gets the student's own fields.
    // The dereference relies on that read having worked, which it should here, as the rows are
    // stored while the tables can be read.
    school::Result result = *school::resultLayout(test::workingBooks());
    // The number, date, class and name are copied from the stored student, so the two agree and
    // loadResult can ask for A12.
    result.ADNO = asha.ADNO;
    result.ADATE = asha.ADATE;
    result.ROLL = QStringLiteral("1");
    result.CLASS = asha.CLASS;
    result.SECTION = QStringLiteral("A");
    result.NAME = asha.NAME;
    const school::ResultSave saved = school::saveResult(test::workingBooks(), result);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
}

}  // namespace

TEST(UnreadableMasters, EachLookUpTellsATableItCannotReadNeverAsNothingFound)
{
    // Takes a read already made, unlike a wrapper that makes it later, so the cases call it inside
    // their own functions. The generic parameter lets it serve both the employees' particulars and
    // the ticket lines.
    const auto rows = [](const auto& read) -> db::Result<bool> {
        if (!read)
            return read.failure();
        return !read->empty();
    };
    // Some look-ups come up twice with a different table hidden: loadStudent must fail without
    // AGEN and also without AGENO, since a student with half its fields would pass for a whole
    // one.
    const LookUpCase cases[] = {
        {"account", "ACCOUNT", true,
         [] { return foundIn(masters::loadAccount(test::workingBooks(), "RAVI")); }},
        {"name check", "ACCOUNT", true,
         []() -> db::Result<bool> {
             const db::Result<masters::NameStatus> s =
                 masters::nameStatus(test::workingBooks(), "RAVI", {});
             if (!s)
                 return s.failure();
             // nameStatus gives a status, not a row. RAVI is stored, so Taken is the answer that
             // counts as found; another one would let the name be used again.
             return *s == masters::NameStatus::Taken;
         }},
        {"voucher line account", "ACCOUNT", true,
         [] {
             // Named, not a temporary inside the call, so it lives until the look-up through its
             // context is done.
             const test::OwnContext own;
             return foundIn(vouchers::DataFileGridSource(own.context()).account("RAVI"));
         }},
        {"product by code", "SCHEEM", true,
         [] { return foundIn(masters::productByCode(test::workingBooks(), "7")); }},
        {"product by name", "SCHEEM", true,
         [] { return foundIn(masters::productByName(test::workingBooks(), "Rice")); }},
        {"bill line's product by code", "SCHEEM", true,
         [] {
             QSqlDatabase db = db::connection();
             return foundIn(entry::productForCode(test::workingBooks(), "7"));
         }},
        {"bill line's product by name", "SCHEEM", true,
         [] {
             QSqlDatabase db = db::connection();
             return foundIn(entry::productForLine(test::workingBooks(), "Rice"));
         }},
        {"student", "AGEN", true,
         [] { return foundIn(school::loadStudent(test::workingBooks(), "A12")); }},
        {"student's second row", "AGENO", true,
         [] { return foundIn(school::loadStudent(test::workingBooks(), "A12")); }},
        {"student's address", "AGEN", true, addressHas(&school::StudentAddress::NAME)},
        {"student's third address line", "AGENO", true, addressHas(&school::StudentAddress::ADD3)},
        {"result's second section", "RESULTA", false,
         [] { return foundIn(school::loadResult(test::workingBooks(), "A12")); }},
        {"employee", "EMPMAST", false,
         [] { return foundIn(payroll::loadEmployee(test::workingBooks(), 1)); }},
        {"employees' particulars", "EMPMAST", false,
         [rows] { return rows(payroll::allParticulars(test::workingBooks())); }},
        {"table's open tickets", "kot", false,
         [rows] { return rows(restaurant::openTicketLines(test::workingBooks(), 5)); }},
        {"table bill's merge", "kot", false,
         []() -> db::Result<bool> {
             // The merge gives a struct, so its lines are tested. Ticket 1 alone, with its one
             // Rice line, is enough to fill them.
             const auto m = restaurant::mergeTableTickets(test::workingBooks(), 5);
             if (!m)
                 return m.failure();
             return !m->lines.empty();
         }},
    };
    test::expectEachTellsATableItCannotRead(cases, storeRows);
}
