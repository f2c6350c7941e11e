// The table bill window's flow by its row, on a data file whose bills were saved through the
// table bill's store: the number box read by Enter; a bill handed over; Esc, Enter and Up in the
// header boxes; DELETE with its named question; REPRINT; the save and the next bill.
#include "engine/editions/restaurant/restaurant_choices.h"
#include "engine/editions/restaurant/restaurant_kinds.h"
#include "engine/editions/restaurant/table_bill.h"
#include "engine/editions/restaurant/table_bill_entry_store.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_flow_host.h"
#include "support/code_masters.h"
#include "support/table_bills.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;
using restaurant::kTableBillKind;

namespace {

using Field = EntryField;

// Bills 1 (table 5) and 2 (table 6), stored; the window on the next, 3.
struct TableBillFlow {
    test::TestDataFile file;
    FakeHost host;
    FakeQuestions questions;
    FakePrinter printer;
    restaurant::TableBillEntryStore store{test::programContext()};
    EntryFlow flow{restaurant::kTableBillChoices, &kTableBillKind, host, questions, store, printer,
                   test::programContext()};
    Document& doc = flow.document();  // the flow's: what the window's boxes edit

    TableBillFlow()
    {
        test::addCoded(masters::CodeMaster::PaymentType, {{5, "T5"}, {6, "T6"}});
        test::storeTicket(1, 5, QStringLiteral("TEA"), 2);
        test::storeTableBill(1, 5, QDate(2024, 6, 15));
        test::storeTicket(2, 6, QStringLiteral("VADA"), 1, 20);
        test::storeTableBill(2, 6, QDate(2024, 6, 15));
        doc.header.date = QDate(2024, 6, 15);
        flow.newDocument();
    }
    bool typed(const QString& text, EntryKey::Kind key)
    {
        host.numberEnabled = true;
        host.number = text;
        host.focused = Field::Number;
        return flow.key(Field::Number, {key});
    }
    static bool stored(qint64 number)
    {
        return DocumentStore(kTableBillKind, test::programContext()).exists(number);
    }
};

const QString kDeleteQuestion = QStringLiteral("ARE YOU SURE TO DELETE INVOICE");

}  // namespace

TEST(TableBillFlowTable, EnterInTheNumberBoxRecallsAStoredBillAndGoesOnToTheDate)
{
    const struct {
        const char* typed;
        bool found;
    } cases[] = {{"1", true}, {"99", false}, {"3", false}, {"0", false}, {"abc", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TableBillFlow f;
        ASSERT_EQ(f.host.number, "3") << "the next free number";
        EXPECT_TRUE(f.typed(QString::fromLatin1(c.typed), EntryKey::Enter));
        EXPECT_EQ(f.host.focused, Field::Date);
        EXPECT_EQ(f.doc.header.number, c.found ? 1 : 3);
        EXPECT_EQ(f.doc.state == DocState::New, !c.found);
        EXPECT_TRUE(f.questions.said.isEmpty()) << f.questions.said.join(u'|').toStdString();
    }
}

TEST(TableBillFlowTable, EscInTheNumberAndDateBoxesClosesAtOnceAndUpInTheDateIsNoKey)
{
    const struct {
        Field box;
        EntryKey::Kind key;
        bool taken;
        bool closes;
        Field focus;  // after
    } cases[] = {
        {Field::Number, EntryKey::Escape, true, true, Field::Number},
        {Field::Date, EntryKey::Escape, true, true, Field::Date},
        {Field::Date, EntryKey::Enter, true, false, Field::Party},
        {Field::Date, EntryKey::Up, false, false, Field::Date},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.box) * 10 + int(c.key));
        TableBillFlow f;
        f.host.focused = c.box;
        EXPECT_EQ(f.flow.key(c.box, {c.key}), c.taken);
        EXPECT_EQ(f.host.closed, c.closes);
        EXPECT_EQ(f.host.focused, c.focus);
        EXPECT_TRUE(f.questions.said.isEmpty()) << "nothing is asked";
    }
}

// A bill another window hands over shows its date and lines at once where nothing unsaved is on
// the screen; over typed work nothing is shown, the work waiting for the box to be left, where it
// is asked about.
TEST(TableBillFlowTable, AHandedOverBillShowsItsLinesAtOnceOverNothingUnsaved)
{
    for (const bool typedFirst : {false, true}) {
        SCOPED_TRACE(typedFirst ? "typed first" : "nothing typed");
        TableBillFlow f;
        if (typedFirst) {
            // Typed in the grid, which the window takes into the bill as the flow reads it.
            f.host.screen = [&f] {
                f.doc.lines.resize(1);
                f.doc.lines[0].ITEM = QStringLiteral("TEA");
                f.doc.lines[0].AMOUNT = 10;
            };
        }
        f.flow.open(1);
        EXPECT_EQ(f.host.number, "1");
        EXPECT_EQ(f.host.focused, Field::Number);
        EXPECT_TRUE(f.questions.said.isEmpty()) << f.questions.said.join(u'|').toStdString();
        EXPECT_EQ(f.flow.hasUnsavedChanges(), typedFirst);
        ASSERT_EQ(f.host.handedOver.has_value(), !typedFirst);
        if (!typedFirst) {
            EXPECT_EQ(f.host.handedOver->header.number, 1);
            EXPECT_EQ(f.doc.header.number, 3) << "the box reads it when left";
        }
    }
}

TEST(TableBillFlowTable, DeleteAsksNamingTheBillAndLeavesItOnTheScreen)
{
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        TableBillFlow f;
        f.typed(QStringLiteral("2"), EntryKey::Enter);
        ASSERT_EQ(f.doc.header.number, 2);
        f.questions.said.clear();
        f.questions.answers = {yes};
        f.flow.remove();
        ASSERT_FALSE(f.questions.questions().isEmpty());
        EXPECT_TRUE(f.questions.questions()[0].startsWith(kDeleteQuestion));
        EXPECT_EQ(TableBillFlow::stored(2), !yes) << f.questions.said.join(u'|').toStdString();
        // The bill goes on being shown under its number, its tickets billed under it.
        EXPECT_EQ(f.host.number, "2");
        EXPECT_EQ(f.doc.header.number, 2);
        EXPECT_FALSE(f.doc.lines.empty());
    }
}

TEST(TableBillFlowTable, ReprintPrintsTheStoredBillThenTheWindowTakesTheNext)
{
    TableBillFlow f;
    f.typed(QStringLiteral("1"), EntryKey::Enter);
    f.flow.reprint();
    EXPECT_EQ(f.printer.printed, std::vector<qint64>{1});
    EXPECT_EQ(f.host.number, "3") << "cleared for the next bill";
    EXPECT_EQ(f.doc.state, DocState::New);
    f.host.number.clear();
    f.flow.reprint();
    EXPECT_EQ(f.printer.printed, std::vector<qint64>{1}) << "no number: nothing printed";
    EXPECT_EQ(f.questions.said, QStringList{"! NOT STORED"});
}

// A reprint that did not print leaves the bill on the screen, to be printed once the printer
// is back.
TEST(TableBillFlowTable, AReprintThatFailsSaysWhyAndKeepsTheBillOnTheScreen)
{
    TableBillFlow f;
    f.typed(QStringLiteral("1"), EntryKey::Enter);
    f.printer.error = QStringLiteral("THE PRINTER IS NOT READY");
    f.flow.reprint();
    EXPECT_EQ(f.printer.printed, std::vector<qint64>{1});
    EXPECT_EQ(f.questions.said, QStringList{"! THE PRINTER IS NOT READY"});
    EXPECT_EQ(f.host.number, "1");
    EXPECT_EQ(f.doc.header.number, 1);
    EXPECT_NE(f.doc.state, DocState::New);
    EXPECT_FALSE(f.doc.lines.empty());
}

TEST(TableBillFlowTable, TheSaveAsksOnlyToPrintThenDrawsTheNextBillInTheDateBox)
{
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print ? "Yes" : "No");
        TableBillFlow f;
        test::storeTicket(3, 5, QStringLiteral("COFFEE"), 1, 15);
        const auto merge = restaurant::mergeTableTickets(test::workingBooks(), 5);
        ASSERT_TRUE(merge.ok());
        restaurant::takeMerge(f.doc, 5, *merge);
        f.doc.footer = BillFooter{};
        f.questions.answers = {print};
        f.flow.save();
        EXPECT_EQ(f.questions.questions(), QStringList{"PRINT INVOICE"})
            << f.questions.said.join(u'|').toStdString();
        EXPECT_EQ(f.printer.printed, print ? std::vector<qint64>{3} : std::vector<qint64>{});
        EXPECT_TRUE(TableBillFlow::stored(3));
        EXPECT_EQ(f.host.number, "4");
        EXPECT_EQ(f.host.focused, Field::Date);
        EXPECT_EQ(f.doc.header.date, QDate(2024, 6, 15)) << "the date box keeps its date";
    }
}

// A number without a bill typed over a recalled bill starts a bill of its own under it, without
// the recalled lines (their tickets are billed already); over a new bill it leaves the bill as
// typed. Nothing is said either way.
TEST(TableBillFlowTable, ANumberWithoutABillTypedOverARecalledOneStartsAnEmptyBill)
{
    const struct {
        const char* recalled;  // nullptr: the new bill 3, a line typed
        const char* typed;
        qint64 number;  // the bill on the screen after Enter
        bool lines;
    } cases[] = {
        {"1", "9", 9, false},
        {nullptr, "9", 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TableBillFlow f;
        if (c.recalled) {
            f.typed(QString::fromLatin1(c.recalled), EntryKey::Enter);
            ASSERT_FALSE(f.doc.lines.empty());
        } else {
            f.doc.lines.resize(1);
            f.doc.lines[0].ITEM = QStringLiteral("TEA");
            f.doc.lines[0].AMOUNT = 10;
        }
        f.typed(QString::fromLatin1(c.typed), EntryKey::Enter);
        EXPECT_EQ(f.doc.header.number, c.number);
        EXPECT_EQ(f.doc.lines.empty(), !c.lines);
        EXPECT_EQ(f.doc.state == DocState::New, !c.recalled || !c.lines);
        EXPECT_TRUE(f.questions.said.isEmpty()) << f.questions.said.join(u'|').toStdString();
    }
}

// DELETE of a box without a number does nothing and asks nothing; of a number without a bill
// it says so and deletes nothing.
TEST(TableBillFlowTable, DeleteWithoutANumberAsksNothingAndOfAnUnknownOneSaysSo)
{
    const struct {
        const char* typed;
        QStringList said;
    } cases[] = {
        {"0", {}},
        {"", {}},
        {"99", {QStringLiteral("! ") + QString::fromLatin1(kBillNotFound)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TableBillFlow f;
        f.host.number = QString::fromLatin1(c.typed);
        f.flow.remove();
        EXPECT_EQ(f.questions.said, c.said);
        EXPECT_TRUE(TableBillFlow::stored(1) && TableBillFlow::stored(2));
    }
}
