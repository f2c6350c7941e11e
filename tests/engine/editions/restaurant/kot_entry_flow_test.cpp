// The kitchen ticket window's flow by its row, on a data file whose tickets were saved through
// the ticket store: the number box read by Enter and left by Tab; a stored number over lines
// not saved; the date box's keys; the save with its print question and the next ticket.
#include "engine/editions/restaurant/kot_entry_store.h"
#include "engine/editions/restaurant/restaurant_choices.h"
#include "engine/entry/entry_flow_host.h"
#include "support/code_masters.h"
#include "support/found.h"
#include "support/kitchen_tickets.h"
#include "support/table_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

using Field = EntryField;

// Tickets 1 and 2 of table 5, stored; the window on the next, 3.
struct KotFlow {
    // Members are built in this order and destroyed in reverse. The data file comes first because
    // the constructor stores tickets in it, and the host, questions, store and printer come before
    // the flow, which is handed all four.
    test::TestDataFile file;
    FakeHostOf<Order> host;
    FakeQuestions questions;
    FakePrinter printer;
    restaurant::KotEntryStore store{test::programContext()};
    OrderEntryFlow flow{restaurant::kKotChoices, nullptr, host, questions, store, printer,
                        test::programContext()};
    Order& doc = flow.document();  // the flow's: what the window's boxes edit

    KotFlow()
    {
        // The tickets must be stored before newDocument, which takes the next free number; called
        // earlier, it would not arrive at 3.
        test::addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}});
        test::storeTicket(1, 5, {test::ticketLine("TEA", 2, 10)});
        test::storeTicket(2, 5, {test::ticketLine("VADA", 1, 20)});
        doc.date = QDate(2024, 6, 15);
        flow.newDocument();
    }
    bool typed(const QString& text, EntryKey::Kind key)
    {
        // The text and the focus are set first, as they would stand in the window when the key
        // arrives. The result tells whether the flow took the key.
        host.number = text;
        host.focused = Field::Number;
        return flow.key(Field::Number, {key});
    }
    void leftFor(const QString& text, Field to)
    {
        host.number = text;
        // By the time a box is left the focus is already on the next one, so it is moved before
        // left is called.
        host.focused = to;
        flow.left(Field::Number);
    }
    void typeALine()
    {
        test::holdProducts({QStringLiteral("COFFEE")});
        // The line goes straight into the flow's document and is not saved, which makes it work
        // that a recall could drop.
        doc.lines = {test::ticketLine("COFFEE", 1, 15)};
    }
};

using KotFlowTable = testing::Test;

}  // namespace

TEST(KotFlowTable, TheNumberBoxRecallsAStoredTicketAndSaysNothingOfAnyOtherNumber)
{
    struct Case {
        const char* typed;
        bool leftByTab;  // else Enter
        bool found;
    };
    // "3" is the window's own number, for which no ticket is stored yet, so it counts as not
    // found, like "99", "0" and "abc".
    const Case cases[] = {
        {"1", false, true},  {"1", true, true},  {"99", false, false},  {"99", true, false},
        {"3", false, false}, {"0", true, false}, {"abc", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.leftByTab ? " by Tab" : " by Enter"));
        // Each case gets its own window and data, so a ticket recalled by one cannot pass for
        // found in the next.
        KotFlow f;
        ASSERT_EQ(f.host.number, "3") << "the next free number";
        ASSERT_TRUE(f.host.numberEnabled);
        if (c.leftByTab)
            f.leftFor(QString::fromLatin1(c.typed), Field::Table);
        else
            EXPECT_TRUE(f.typed(QString::fromLatin1(c.typed), EntryKey::Enter));
        // Enter goes on to the date box, found or not; Tab leaves the focus where it went.
        EXPECT_EQ(f.host.focused, c.leftByTab ? Field::Table : Field::Date);
        EXPECT_EQ(f.doc.recalled, c.found);
        // The document's number and the box can differ: after "99" the box still shows 99 while
        // the document stays ticket 3.
        EXPECT_EQ(f.doc.number, c.found ? 1 : 3);
        EXPECT_TRUE(f.questions.said.isEmpty()) << f.questions.said.join('|').toStdString();
        EXPECT_EQ(f.host.number, c.typed) << "the box keeps what was typed";
        if (c.found) {
            ASSERT_FALSE(f.doc.lines.empty());
            EXPECT_EQ(f.doc.lines[0].ITEM, "TEA");
            EXPECT_EQ(f.doc.table, 5);
            EXPECT_EQ(f.doc.staff, "Ramu");
        }
    }
}

TEST(KotFlowTable, AStoredNumberOverLinesNotSavedIsAskedAndANumberWithoutATicketIsNot)
{
    const QString question = QString::fromLatin1(kDropChanges) + QStringLiteral("2");
    struct Case {
        const char* typed;
        bool answer;
        QStringList asked;
        const char* firstItem;  // on the screen after
    };
    const Case cases[] = {
        {"2", false, {question}, "COFFEE"},
        {"2", true, {question}, "VADA"},
        // Nothing stored there: nothing would be dropped, nothing is asked.
        {"99", true, {}, "COFFEE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.answer ? " Yes" : " No"));
        KotFlow f;
        f.typeALine();
        // For "99" this answer is never used, as the expected list of questions is empty.
        f.questions.answers = {c.answer};
        f.leftFor(QString::fromLatin1(c.typed), Field::Table);
        EXPECT_EQ(f.questions.questions(), c.asked);
        ASSERT_FALSE(f.doc.lines.empty());
        EXPECT_EQ(f.doc.lines[0].ITEM, c.firstItem);
    }
}

TEST(KotFlowTable, TheDateBoxTakesEnterOnToTheTableAndLeavesUpAndEscAlone)
{
    struct Case {
        EntryKey::Kind key;
        bool taken;
        Field focus;
    };
    const Case cases[] = {
        {EntryKey::Enter, true, Field::Table},
        {EntryKey::Up, false, Field::Date},
        {EntryKey::Escape, false, Field::Date},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.key));
        KotFlow f;
        f.host.focused = Field::Date;
        // A false result means the flow leaves the key to others; the focus must then stay put and
        // the window remain open.
        EXPECT_EQ(f.flow.key(Field::Date, {c.key}), c.taken);
        EXPECT_EQ(f.host.focused, c.focus);
        EXPECT_TRUE(f.questions.said.isEmpty()) << f.questions.said.join('|').toStdString();
        EXPECT_FALSE(f.host.closed);
    }
    // Esc in the number box is no key of the window either.
    KotFlow f;
    EXPECT_FALSE(f.typed(QStringLiteral("3"), EntryKey::Escape));
    EXPECT_FALSE(f.host.closed);
}

TEST(KotFlowTable, TheSaveAsksOnlyToPrintThenDrawsTheNextTicketKeepingTheDate)
{
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print ? "Yes" : "No");
        KotFlow f;
        f.typeALine();
        f.doc.table = 5;
        f.doc.staff = QStringLiteral("Ramu");
        // The answer decides only about the printing. Ticket 3 must be stored after a No as well,
        // with nothing sent to the printer.
        f.questions.answers = {print};
        f.flow.save();
        EXPECT_EQ(f.questions.questions(), QStringList{"PRINT INVOICE"});
        EXPECT_EQ(f.printer.printed, print ? std::vector<qint64>{3} : std::vector<qint64>{});
        // Read back through a store of its own, so this checks what reached the data file and not
        // what the flow still holds.
        const std::optional<StoredOrder> stored =
            test::found(OrderStore(restaurant::kKotKind, test::workingBooks()).load(3));
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->order.lines[0].ITEM, "COFFEE");
        // The window has moved on to ticket 4. The date carries over and the focus waits there,
        // while lines and table start empty so that nothing of ticket 3 runs into the next.
        EXPECT_EQ(f.host.number, "4");
        EXPECT_EQ(f.host.focused, Field::Date);
        EXPECT_EQ(f.doc.date, QDate(2024, 6, 15));
        EXPECT_TRUE(f.doc.lines.empty());
        EXPECT_EQ(f.doc.table, 0);
    }
}

TEST(KotFlowTable, ABilledTicketComesBackSayingSoAndACancelledOneAsAnOpenOne)
{
    KotFlow f;
    // Cancelled before the bill is made, so that the bill meets a cancelled ticket on its table.
    ASSERT_TRUE(OrderStore(restaurant::kKotKind, test::workingBooks()).cancel(2).done);
    test::storeTableBill(1, 5);  // bills ticket 1; the cancelled ticket 2 is marked billed too
    // Stored after the bill for the same table, so the bill cannot have covered it and it is still
    // open.
    test::storeTicket(4, 5, {test::ticketLine("TEA", 1, 10)});
    EXPECT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
    EXPECT_TRUE(f.doc.recalled);
    // This follows the ticket loaded last: true after billed ticket 1, and false again once ticket
    // 4 is recalled through the same store.
    EXPECT_TRUE(f.store.loadedClosed());
    ASSERT_EQ(f.questions.said.size(), 1);
    EXPECT_TRUE(f.questions.said[0].startsWith(u'!')) << "told, nothing asked";
    // Cleared so that the last check sees only what recalling ticket 4 says.
    f.questions.said.clear();
    EXPECT_TRUE(f.typed(QStringLiteral("4"), EntryKey::Enter));
    EXPECT_FALSE(f.store.loadedClosed()) << "an open ticket is typed into";
    EXPECT_TRUE(f.questions.said.isEmpty());
}
