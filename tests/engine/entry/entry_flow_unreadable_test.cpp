// Every entry window's flow over a stored document that cannot be read: the number box reads it
// by Enter with its lines' table out of sight, on a new document and over another stored
// document shown. The window tells its kind's unreadable text over why, never its not-found
// text, and nothing of either document stays on the screen to be saved under the number.
#include "engine/editions/restaurant/kot_entry_store.h"
#include "engine/editions/restaurant/restaurant_choices.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill_entry_store.h"
#include "engine/editions/school/fee_bill_choices.h"
#include "engine/entry/cancellation_store.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/entry_flow_host.h"
#include "engine/entry/fee_bill_entry_store.h"
#include "support/code_masters.h"
#include "support/fee_bills.h"
#include "support/hidden_table.h"
#include "support/kitchen_tickets.h"
#include "support/store_rows.h"
#include "support/table_bills.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

using Field = EntryField;

// The stored documents of a row's window: 1, read with its table out of sight, and 2, shown
// before it where the row reads over a stored document.
struct Hidden {
    test::TestDataFile& file;
    const char* table;  // the document's lines
    bool yearTable;
};

// What the window held and said once its number box read document 1.
struct Seen {
    QStringList said;
    bool stored = false;        // the document on the screen is a stored one, to be saved over it
    bool markedStored = false;  // the flow says a stored document is shown
    bool lines = false;         // a line of a document is on the screen
    bool unchanged = false;     // every row of the data file as it stood before
};

bool anyLine(const Document& d)
{
    return d.lineCount() > 0;
}
bool anyLine(const Order& o)
{
    return o.lineCount() > 0;
}
bool anyLine(const FeeBill& b)
{
    return !b.lines.empty();
}
bool isStored(const Document& d)
{
    return d.state != DocState::New;
}
bool isStored(const Order& o)
{
    return o.recalled;
}
bool isStored(const FeeBill& b)
{
    return b.stored;
}

// The window's flow on `store`: a new document, document 2 recalled first where `overStored`,
// then 1 typed into the number box and Enter while its table cannot be read. Every question is
// answered No, so that no recall question changes what is stored.
template <class Doc>
Seen readUnreadable(const Hidden& s, const EntryChoices& choices, const DocKind* ownKind,
                    EntryStoreOf<Doc>& store, bool overStored)
{
    FakeHostOf<Doc> host;
    FakeQuestions questions;
    FakePrinter printer;
    EntryFlowOf<Doc> flow(choices, ownKind, host, questions, store, printer,
                          test::programContext());
    questions.answers.assign(8, false);
    flow.newDocument();
    const auto enter = [&](const char* number) {
        host.numberEnabled = true;
        host.number = QString::fromLatin1(number);
        host.focused = Field::Number;
        flow.key(Field::Number, {EntryKey::Enter});
    };
    if (overStored) {
        enter("2");
        EXPECT_TRUE(isStored(flow.document())) << "document 2 is readable";
        questions.said.clear();
    }
    const QStringList before = test::everyTableRows(s.file);
    {
        test::HiddenTable hidden(s.file, s.table, s.yearTable);
        enter("1");
    }
    return {questions.said, isStored(flow.document()), flow.showsStored(), anyLine(flow.document()),
            test::everyTableRows(s.file) == before};
}

struct Row {
    std::string name;
    QString heading;   // the kind's unreadable text
    QString notFound;  // what the window tells of a number nothing is stored under
    std::function<Seen(bool overStored)> read;
};

// The trading, bill edit and order windows: their documents 1 and 2 stored by the fixture.
struct StoredDocuments : StoredKinds, StoredOrders {};

std::vector<Row> rows()
{
    std::vector<Row> all;
    for (const Window& w : kWindows)
        all.push_back({w.name, QString::fromLatin1(w.kind.texts.unreadableMessage),
                       QString::fromLatin1(w.notFound), [&w](bool over) {
                           StoredDocuments b;
                           KindEntryStore store(w.kind, test::programContext());
                           return readUnreadable<Document>({b.file, w.kind.lineTable, true},
                                                           w.choices, &w.kind, store, over);
                       }});
    for (const EditWindow& w : kEditWindows)
        all.push_back({w.name, QString::fromLatin1(w.mode.kind.texts.unreadableMessage),
                       QString::fromLatin1(w.notFound), [&w](bool over) {
                           StoredDocuments b;
                           EditEntryStore store(w.mode, test::programContext());
                           return readUnreadable<Document>({b.file, w.mode.kind.lineTable, true},
                                                           w.choices, nullptr, store, over);
                       }});
    for (const OrderWindowRow& w : kOrderWindows)
        all.push_back(
            {w.name, QString::fromLatin1(w.stores.unreadableMessage), QString(), [&w](bool over) {
                 StoredDocuments b;
                 OrderEntryStore store(w.kind, test::programContext(), w.cancels);
                 return readUnreadable<Order>({b.file, w.stores.table, !w.stores.unprefixed},
                                              w.choices, nullptr, store, over);
             }});
    all.push_back({"sale bill cancellation", QString::fromLatin1(kSaleKind.texts.unreadableMessage),
                   QString::fromLatin1(kCancellationNotFound), [](bool over) {
                       StoredDocuments b;
                       CancellationStore store(test::programContext());
                       return readUnreadable<Document>({b.file, kSaleKind.lineTable, true},
                                                       kSaleCancellationChoices, nullptr, store,
                                                       over);
                   }});
    all.push_back({"fee bill", QString::fromLatin1(kFeeBillUnreadable),
                   QString::fromLatin1(kFeeBillNotFound), [](bool over) {
                       StoredDocuments b;
                       for (qint64 n : {1, 2}) {
                           FeeBill bill = test::tuitionFeeBill(test::partyOf(kSaleKind), "A7");
                           bill.number = n;
                           EXPECT_TRUE(FeeBillStore(test::workingBooks()).save(bill).saved);
                       }
                       FeeBillEntryStore store(test::workingBooks);
                       return readUnreadable<FeeBill>(
                           {b.file, "NFEE", true}, school::kFeeBillChoices, nullptr, store, over);
                   }});
    all.push_back({"kitchen ticket", QString::fromLatin1(restaurant::kKotKind.unreadableMessage),
                   QString(), [](bool over) {
                       test::TestDataFile file;
                       test::addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
                       test::storeTicket(1, 5, {test::ticketLine("TEA", 2, 10)});
                       test::storeTicket(2, 5, {test::ticketLine("VADA", 1, 20)});
                       restaurant::KotEntryStore store(test::programContext());
                       return readUnreadable<Order>(
                           {file, restaurant::kKotKind.table, !restaurant::kKotKind.unprefixed},
                           restaurant::kKotChoices, nullptr, store, over);
                   }});
    all.push_back(
        {"table bill", QString::fromLatin1(restaurant::kTableBillKind.texts.unreadableMessage),
         QString(), [](bool over) {
             test::TestDataFile file;
             test::addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}, {6, "T6"}});
             test::storeTicket(1, 5, QStringLiteral("TEA"), 2);
             test::storeTableBill(1, 5, QDate(2024, 6, 15));
             test::storeTicket(2, 6, QStringLiteral("VADA"), 1, 20);
             test::storeTableBill(2, 6, QDate(2024, 6, 15));
             restaurant::TableBillEntryStore store(test::programContext());
             return readUnreadable<Document>({file, restaurant::kTableBillKind.lineTable, false},
                                             restaurant::kTableBillChoices,
                                             &restaurant::kTableBillKind, store, over);
         }});
    return all;
}

}  // namespace

TEST(EntryFlowUnreadable, AStoredDocumentThatCannotBeReadIsToldAsSuchAndNothingOfItIsShown)
{
    const std::vector<Row> table = rows();
    ASSERT_EQ(table.size(), 16u) << "every entry window";
    for (const Row& r : table)
        for (const bool overStored : {false, true}) {
            SCOPED_TRACE(r.name + (overStored ? ", over stored document 2" : ", on a new one"));
            const Seen seen = r.read(overStored);
            const QString told = QStringLiteral("! ") + r.heading + u'\n';
            ASSERT_FALSE(seen.said.isEmpty()) << "the failure is told";
            EXPECT_TRUE(seen.said.front().startsWith(told)) << seen.said.front().toStdString();
            EXPECT_TRUE(seen.said.front().contains(QStringLiteral(" could not be read: ")))
                << seen.said.front().toStdString();
            if (!r.notFound.isEmpty()) {
                EXPECT_FALSE(seen.said.contains(QStringLiteral("! ") + r.notFound))
                    << "never told as a number nothing is stored under";
            }
            EXPECT_FALSE(seen.stored) << "no stored document stays on the screen";
            EXPECT_FALSE(seen.markedStored) << "nor is the screen said to show one";
            EXPECT_FALSE(seen.lines) << "no line of either document stays to be saved";
            EXPECT_TRUE(seen.unchanged);
        }
}
