// The editions' entry windows as their flows see them, without widgets: the kitchen ticket, the
// table bill and the fee bill, each on its own store over the working year; and the documents
// they read back, saved through those stores.
#pragma once

#include "engine/editions/restaurant/kot_entry_store.h"
#include "engine/editions/restaurant/restaurant_choices.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill_entry_store.h"
#include "engine/editions/school/fee_bill_choices.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/entry_flow_host.h"
#include "engine/entry/fee_bill_entry_store.h"
#include "support/code_masters.h"
#include "support/fee_bills.h"
#include "support/kitchen_tickets.h"
#include "support/table_bills.h"
#include "support/test_settings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lekha::entry::flow_test {

inline const QString kFeeStudent = QStringLiteral("Meera Nair");

// One editions window's flow on its store, its fakes beside it; the date box on 15/06/2024.
template <class Doc>
struct EditionFlow : NumberBoxUser<EditionFlow<Doc>> {
    FakeHostOf<Doc> host;
    FakeQuestions questions;
    FakePrinter printer;
    std::unique_ptr<EntryStoreOf<Doc>> store;
    EntryFlowOf<Doc> flow;
    Doc& doc;  // the flow's: what the window's boxes and grid edit

    EditionFlow(const EntryChoices& choices, const DocKind* kind,
                std::unique_ptr<EntryStoreOf<Doc>> on)
        : store(std::move(on)),
          flow(choices, kind, host, questions, *store, printer, test::programContext()),
          doc(flow.document())
    {
        flow.takeDate();
        flow.newDocument();
    }
};

// What these cases read of each document type.
inline bool isNewOne(const Order& o)
{
    return !o.recalled;
}
inline bool isNewOne(const Document& d)
{
    return d.state == DocState::New;
}
inline bool isNewOne(const FeeBill& b)
{
    return !b.stored;
}
inline int linesOf(const Order& o)
{
    return o.lineCount();
}
inline int linesOf(const Document& d)
{
    return int(d.lines.size());
}
inline int linesOf(const FeeBill& b)
{
    return int(b.lines.size());
}
// A line typed on the screen and not saved, one of it charging `amount`: the first line
// changed where there is one, else one added.
inline void typeALine(Order& o, double amount)
{
    test::holdProducts({QStringLiteral("COFFEE")});
    if (o.lines.empty())
        o.lines = {test::ticketLine("COFFEE", 1, amount)};
    o.lines[0].QTY = 1;
    o.lines[0].RATE = amount;
    o.lines[0].AMOUNT = amount;
}
inline void typeALine(Document& d, double amount)
{
    test::holdProducts({QStringLiteral("COFFEE")});
    if (d.lines.empty()) {
        d.lines.resize(1);
        d.lines[0].ITEM = QStringLiteral("COFFEE");
    }
    d.lines[0].QTY = 1;
    d.lines[0].PR_A_F_S = amount;
    d.lines[0].AMOUNT = amount;
}
inline void typeALine(FeeBill& b, double amount)
{
    const FeeBill charged = test::tuitionFeeBill(kFeeStudent, QStringLiteral("A7"));
    if (b.lines.empty()) {
        b.name = charged.name;
        b.adno = charged.adno;
        b.payMode = charged.payMode;
        b.lines = charged.lines;
    }
    b.lines[0].months = 1;
    b.lines[0].fee = amount;
    b.lines[0].total = amount;
}
// The first line's amount as stored under `number`; nothing when nothing is.
inline std::optional<double> storedAmount(const Order&, qint64 number)
{
    const auto o = OrderStore(restaurant::kKotKind, test::workingBooks()).load(number);
    if (!o || !*o || (*o)->order.lines.empty())
        return std::nullopt;
    return (*o)->order.lines[0].AMOUNT;
}
inline std::optional<double> storedAmount(const Document&, qint64 number)
{
    const auto d = DocumentStore(restaurant::kTableBillKind, test::workingBooks()).load(number);
    if (!d || !*d || (*d)->lines.empty())
        return std::nullopt;
    return (*d)->lines[0].AMOUNT;
}
inline std::optional<double> storedAmount(const FeeBill&, qint64 number)
{
    const auto b = FeeBillStore(test::workingBooks()).load(number);
    if (!b || !*b || (*b)->lines.empty())
        return std::nullopt;
    return (*b)->lines[0].total;
}

inline std::unique_ptr<EditionFlow<Order>> kotFlow()
{
    return std::make_unique<EditionFlow<Order>>(
        restaurant::kKotChoices, nullptr,
        std::make_unique<restaurant::KotEntryStore>(test::programContext()));
}
inline std::unique_ptr<EditionFlow<Document>> tableBillFlow()
{
    return std::make_unique<EditionFlow<Document>>(
        restaurant::kTableBillChoices, &restaurant::kTableBillKind,
        std::make_unique<restaurant::TableBillEntryStore>(test::programContext()));
}
inline std::unique_ptr<EditionFlow<FeeBill>> feeBillFlow()
{
    return std::make_unique<EditionFlow<FeeBill>>(
        school::kFeeBillChoices, nullptr, std::make_unique<FeeBillEntryStore>(test::workingBooks));
}

// The student A7 the fee bills are for, a new student of the course BCA.
inline school::Student feeStudent()
{
    school::Student s;
    s.ADNO = QStringLiteral("A7");
    s.NAME = kFeeStudent;
    s.ADATE = QStringLiteral("05/03/2024");
    s.CLASS = QStringLiteral("BCA");
    s.DAD_TY = QStringLiteral("N");
    s.DBIRTH = QStringLiteral("01/05/2004");
    return s;
}

// Open tickets 1 and 2 of table 5; tickets 3 and 4 of tables 6 and 7 billed by table bills 1
// and 2; fee bills 1 and 2 of the student A7. The ticket window's next number is 5, the table
// bill's and the fee bill's 3.
struct StoredEditions {
    StoredEditions()
    {
        test::addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}, {6, "T6"}, {7, "T7"}});
        test::storeTicket(1, 5, {test::ticketLine("TEA", 2, 10)});
        test::storeTicket(2, 5, {test::ticketLine("VADA", 1, 20)});
        test::storeTicket(3, 6, QStringLiteral("TEA"), 2);
        test::storeTableBill(1, 6, QDate(2024, 6, 15));
        test::storeTicket(4, 7, QStringLiteral("VADA"), 1, 20);
        test::storeTableBill(2, 7, QDate(2024, 6, 15));
        EXPECT_TRUE(school::saveStudent(test::workingBooks(), feeStudent(), true).saved);
        for (qint64 n : {1, 2}) {
            FeeBill bill = test::tuitionFeeBill(kFeeStudent, QStringLiteral("A7"));
            bill.number = n;
            EXPECT_TRUE(FeeBillStore(test::workingBooks()).save(bill).saved);
        }
    }
};

}  // namespace lekha::entry::flow_test
