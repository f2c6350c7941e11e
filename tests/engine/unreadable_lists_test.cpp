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
#include "engine/editions/school/result.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/earlier_lines.h"
#include "engine/entry/edit_grid.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/order_list.h"
#include "engine/entry/order_to_bill.h"
#include "engine/entry/unreached_routines.h"
#include "engine/masters/account_list.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/code_master.h"
#include "engine/masters/product_list.h"
#include "engine/masters/search_tags.h"
#include "engine/shell/administration.h"
#include "engine/years/working_year.h"
#include "support/hidden_table.h"
#include "support/ledger_fixture.h"
#include "support/payroll_rows.h"
#include "support/sale_books.h"
#include "support/stored_orders.h"
#include "support/test_data_file.h"
#include "support/unreadable_lookups.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace lekha;
using lekha::test::foundIn;
using lekha::test::LookUpCase;

namespace {

const QDate kDay(2024, 6, 15);

// Whether the list holds anything; the failure when it could not be read.
template <class F>
std::function<db::Result<bool>()> listed(F read)
{
    return [read]() -> db::Result<bool> {
        const auto list = read();
        if (!list)
            return list.failure();
        return !list->empty();
    };
}

// Whether the grid holds a row whose cell `column` is `text`, for a grid whose headings and end
// rows stand whatever was read.
template <class F>
std::function<db::Result<bool>()> holds(F read, int column, const char* text)
{
    return [read, column, text]() -> db::Result<bool> {
        const db::Result<std::vector<QStringList>> rows = read();
        if (!rows)
            return rows.failure();
        return std::any_of(rows->begin(), rows->end(), [column, text](const QStringList& r) {
            return r.value(column) == QLatin1String(text);
        });
    };
}

// Two rows in each table a list reads, the last one of each a row the list takes, so that a
// table failing on its last row fails the list part way.
void storeRows(test::TestDataFile& file)
{
    const auto insert = [&file](const char* table, bool yearTable, const char* columns,
                                const char* values) {
        file.exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                .arg(yearTable ? db::yt(QString::fromLatin1(table)) : QString::fromLatin1(table),
                     QString::fromLatin1(columns), QString::fromLatin1(values)));
    };
    test::addAccount(file, QStringLiteral("RAVI"), 0, 0);
    test::addAccount(file, QStringLiteral("SONU"), 0, 0);
    file.exec(QStringLiteral("UPDATE %1 SET add3 = 'Mysuru'").arg(db::yt("ACCOUNT")));
    insert("CCAT", true, "CC_NO, CC_NAME", "(1, 'CREDIT'), (2, 'RETAIL')");
    insert("SCHEEM", true, "SG_CODE, SG_NAME, GR_NAME",
           "('1', 'Dal', 'Grocery'), ('7', 'Rice', 'Grocery')");
    test::addBatch(file, QStringLiteral("Dal"), QStringLiteral("D1"), 5);
    test::addBatch(file, QStringLiteral("Rice"), QStringLiteral("B1"), 10);
    insert("FEEN", true, "FEENAME, FN_CODE", "('BUS', 1), ('Grocery', 2)");
    insert("FCAT", true, "FC_NAME", "('GENERAL'), ('SUNRISE')");
    insert("SAMPS", true, "UN_NO, UN_NAME", "(1, 'BOX'), (2, 'PCS')");
    insert("WR_MAST", false, "WR_NO, WR_NAME", "(1, 'GOA'), (29, 'KARNATAKA')");
    insert("WTM", false, "WT_NO, WT_NAME", "(1, 'Mandya'), (2, 'Mysuru')");
    insert("GP", false, "NAME", "('Sundry Creditors'), ('Sundry Debtors')");
    file.exec(QStringLiteral("DELETE FROM TBL"));
    insert("TBL", false, "TBL_NO, TBL_NAME, BNR", "(1, 'BCA', 0), (5, 'BCOM', 1)");
    insert("FRMU", false, "SUBJECT, EXAM, DCN1, DCN2, dgrade",
           "('ENGLISH', 'UNIT 1', 0, 49, 'C'), ('ENGLISH', 'UNIT 1', 50, 100, 'A')");
    insert("AGEN", true, "ADNO, NAME", "('A11', 'ASHA'), ('A12', 'RAVI')");
    insert("NFEE", true, "BILL_NO, BlDATE, NAME, FEENAME, AMOUNT",
           "(1, '2024-06-15', 'ASHA', 'BUS', 300), (2, '2024-06-15', 'RAVI', 'BUS', 300)");
    insert("SALES", true, "BILL_NO, BILL_DT, WT_NAME, ITEM, RATE",
           "(1, '2024-06-15', 'RAVI', 'Rice', 40), (2, '2024-06-16', 'RAVI', 'Rice', 42)");
    test::savedPayRow(file, 1, QStringLiteral("2024"), QStringLiteral("June"));
    test::savedPayRow(file, 2, QStringLiteral("2024"), QStringLiteral("July"));
    auto fee = [](const char* name) { return school::FeeRow{name, "N", "1000", "Y", ""}; };
    ASSERT_EQ(school::saveCourseFees(test::workingBooks(), QStringLiteral("BCA"),
                                     {fee("ADMISSION"), fee("TUITION")}),
              QString());
    test::storeOrder(entry::kOrderKind, test::typedOrder({4, kDay, "RAVI"}, {{"Rice"}}));
    test::storeOrder(entry::kOrderKind, test::typedOrder({5, kDay, "SONU"}, {{"Dal"}}));
    insert("FFYR", false, "YCODE, remarks", "(6, 'Year six')");
}

QSqlDatabase data()
{
    return db::connection();
}

}  // namespace

TEST(UnreadableLists, EachListTellsATableItCannotReadNeverAnEmptyList)
{
    using masters::CodeMaster;
    const auto batches = [](std::optional<QString> item) {
        return [item] {
            QSqlDatabase db = data();
            return dialogs::batchesInStock(test::workingBooks(), item);
        };
    };
    const auto grid = [] {
        return school::feeRegisterGrid(test::workingBooks(), QDate(2024, 4, 1), QDate(2024, 6, 30));
    };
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
             return foundIn(
                 masters::pickRow(test::workingBooks(), *masters::searchTag("FRMUNM"), "PCS"));
         }},
        {"financial years", "FFYR", false, listed([] {
             QSqlDatabase db = data();
             return years::yearList(test::workingBooks());
         })},
    };
    test::expectEachTellsATableItCannotRead(cases, storeRows);
}

// An order taken into a bill, or a product typed into an edit row, names the product's only
// batch in stock: stock that cannot be read names none and takes nothing, never "no batch".
TEST(UnreadableLists, WhatBuildsOnBatchStockItCannotReadRefusesAndChangesNothing)
{
    ASSERT_TRUE(!entry::kSaleKind.stock.createsBatchRows && entry::kSaleKind.stock.batch.quantity);
    const QString heading = QString::fromLatin1(books::kStockUnreadable) + u'\n';
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "failing part way" : "missing");
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        storeRows(file);
        QSqlDatabase db = data();
        ASSERT_EQ(entry::loadOrder(test::workingBooks(), "4", entry::kSaleKind, "SGST", 0).status,
                  entry::OrderLoad::Loaded);
        entry::Document doc = entry::newEditDocument(1, kDay, 0);
        doc.header.saleType = QStringLiteral("SGST");
        entry::takeEditCell(doc, 1, entry::EditColumn::Quantity, "2");
        const entry::Document before = doc;
        test::HiddenTable hidden(file, "SCHEEMS", true, partWay);

        const entry::OrderLoad order =
            entry::loadOrder(test::workingBooks(), "4", entry::kSaleKind, "SGST", 0);
        EXPECT_EQ(order.status, entry::OrderLoad::Unreadable);
        EXPECT_TRUE(order.message.startsWith(heading)) << order.message.toStdString();
        EXPECT_TRUE(order.lines.empty());

        const db::Result<bool> taken = entry::takeEditProduct(
            test::workingBooks(), doc, 1, QStringLiteral("Rice"), nullptr, &entry::kSaleKind);
        EXPECT_FALSE(taken.ok());
        EXPECT_TRUE(taken.error().startsWith(heading)) << taken.error().toStdString();
        EXPECT_EQ(doc.lines, before.lines);
    }
}
