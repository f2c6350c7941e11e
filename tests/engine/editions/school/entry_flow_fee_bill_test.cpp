// The school fee bill window's flow by its row, on a data file whose fee bills 1 and 2 were
// saved through the fee bill store: the number box read by Enter and not by leaving it, a number
// over unsaved work, Esc, the date box's keys, the save with its print question, REPRINT and
// DELETE of the bill the box names.
#include "engine/editions/editions_flow_host.h"
#include "support/own_context.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

using Field = EntryField;

struct FeeBillFlowTable : testing::Test {
    test::TestDataFile file;

    FeeBillFlowTable()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        const school::Student s = feeStudent();
        EXPECT_TRUE(school::saveStudent(test::workingBooks(), s, true).saved);
        for (qint64 n : {1, 2}) {
            FeeBill bill = test::tuitionFeeBill(kFeeStudent, s.ADNO);
            bill.number = n;
            bill.payment = 100 * double(n);
            EXPECT_TRUE(FeeBillStore(test::workingBooks()).save(bill).saved);
        }
    }

    static std::optional<FeeBill> stored(qint64 number)
    {
        const auto read = FeeBillStore(test::workingBooks()).load(number);
        EXPECT_TRUE(read);
        return read ? *read : std::nullopt;
    }
};

// The window as it opens: the next number in the box, enabled, with the focus.
struct FeeBillWindowFlow {
    FakeHostOf<FeeBill> host;
    FakeQuestions questions;
    FakePrinter printer;
    FeeBillEntryStore store{test::workingBooks};
    FeeBillEntryFlow flow;
    FeeBill& doc;  // the flow's: what the window's boxes edit

    // `context`: the program's unless the case brings its own.
    explicit FeeBillWindowFlow(const Context& context = test::programContext())
        : flow(school::kFeeBillChoices, nullptr, host, questions, store, printer, context),
          doc(flow.document())
    {
        doc.date = QDate(2024, 6, 15);
        flow.newDocument();
        host.focused = Field::Number;
    }
    bool typed(const QString& text, EntryKey::Kind key)
    {
        host.number = text;
        host.focused = Field::Number;
        return flow.key(Field::Number, {key});
    }
    // Bill `number` recalled by Enter, then `text` typed over it without Enter, and the focus
    // on a button.
    void typedOver(const QString& number, const QString& text)
    {
        ASSERT_TRUE(typed(number, EntryKey::Enter));
        ASSERT_TRUE(doc.stored);
        questions.said.clear();
        host.number = text;
        host.focused = Field::Footer;
    }
    // A line charged on the screen and not saved.
    void chargeALine()
    {
        const FeeBill typed = test::tuitionFeeBill(kFeeStudent, QStringLiteral("A7"));
        doc.name = typed.name;
        doc.adno = typed.adno;
        doc.lines = typed.lines;
        doc.payMode = typed.payMode;
    }
};

}  // namespace

TEST_F(FeeBillFlowTable, EnterInTheNumberBoxRecallsTheBillInPlace)
{
    const QStringList notFound{QStringLiteral("! ") + kFeeBillNotFound};
    struct Case {
        const char* typed;
        qint64 shown;  // the stored bill on the screen; 0: the new one stays
        QStringList said;
        int drawn;
    };
    const Case cases[] = {
        {"2", 2, {}, 1},
        {"99", 0, notFound, 0},  // the screen as it is
        {"1.5", 0, {}, 0},  // no number a bill carries
        {"0", 0, {}, 0},    // no number above 0: nothing more happens
        {"", 0, {}, 0},
        {"-5", 0, {}, 0},
        {"abc", 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FeeBillWindowFlow f;
        EXPECT_TRUE(f.typed(QString::fromLatin1(c.typed), EntryKey::Enter));
        EXPECT_EQ(f.host.focused, Field::Number) << "the focus stays in the box";
        EXPECT_EQ(f.host.number, c.typed);
        EXPECT_EQ(f.questions.said, c.said);
        EXPECT_EQ(f.host.drawn, c.drawn);
        EXPECT_EQ(f.doc.stored, c.shown != 0);
        if (c.shown) {
            EXPECT_EQ(f.doc.number, c.shown);
            EXPECT_EQ(f.doc.payment, 200);
        }
    }
}

TEST_F(FeeBillFlowTable, AStoredNumberOverUnsavedWorkIsAskedFirst)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        FeeBillWindowFlow f;
        f.chargeALine();
        f.questions.answers = {yes};
        EXPECT_TRUE(f.typed(QStringLiteral("2"), EntryKey::Enter));
        EXPECT_EQ(f.questions.questions(),
                  QStringList{QStringLiteral("THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO 2")});
        EXPECT_EQ(f.doc.stored, yes);
        if (yes) {
            EXPECT_EQ(f.doc.number, 2);
        } else {
            EXPECT_EQ(f.doc.lines.size(), 1u) << "the unsaved line stays";
            EXPECT_EQ(f.host.number, "3") << "the box names the bill on the screen again";
        }
    }
}

// The box's LostFocus does nothing: it keeps what was typed and the bill on the screen stays.
TEST_F(FeeBillFlowTable, LeavingTheNumberBoxReadsNothing)
{
    FeeBillWindowFlow f;
    f.typedOver(QStringLiteral("1"), QStringLiteral("2"));
    f.flow.left(Field::Number);
    EXPECT_EQ(f.host.number, "2");
    EXPECT_EQ(f.doc.number, 1);
    EXPECT_EQ(f.host.drawn, 1);
    EXPECT_EQ(f.questions.said, QStringList());
}

TEST_F(FeeBillFlowTable, EscInTheNumberOrDateBoxClosesWithoutAQuestion)
{
    for (const Field box : {Field::Number, Field::Date}) {
        SCOPED_TRACE(int(box));
        FeeBillWindowFlow f;
        EXPECT_TRUE(f.flow.key(box, {EntryKey::Escape}));
        EXPECT_TRUE(f.host.closed);
        EXPECT_EQ(f.questions.said, QStringList());
    }
}

// Enter, and leaving the box any way, lead on to the student, whatever the date; the save judges
// the date. The box has no other key.
TEST_F(FeeBillFlowTable, TheDateBoxLeadsToTheStudentAndTakesNoOtherKey)
{
    for (const char* date : {"15/06/2024", "31/02/2024", "  /  /    "}) {
        SCOPED_TRACE(date);
        FeeBillWindowFlow f;
        f.host.date = QString::fromLatin1(date);
        f.host.focused = Field::Date;
        EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Enter}));
        EXPECT_EQ(f.host.focused, Field::Student);
        f.host.focused = Field::Footer;
        f.flow.left(Field::Date);
        EXPECT_EQ(f.host.focused, Field::Student) << "whatever took the focus away";
        EXPECT_EQ(f.questions.said, QStringList());
    }
    for (const EntryKey::Kind key : {EntryKey::Up, EntryKey::F2, EntryKey::F11, EntryKey::Down}) {
        SCOPED_TRACE(int(key));
        FeeBillWindowFlow f;
        f.host.focused = Field::Date;
        EXPECT_FALSE(f.flow.key(Field::Date, {key}));
        EXPECT_EQ(f.host.focused, Field::Date);
    }
}

TEST_F(FeeBillFlowTable, TheSaveAsksNothingFirstThenThePrintAndStartsTheNextBill)
{
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print);
        FeeBillWindowFlow f;
        EXPECT_EQ(f.host.number, "3");
        f.chargeALine();
        f.questions.answers = {print};
        f.flow.save();
        EXPECT_EQ(f.questions.questions(), QStringList{QStringLiteral("PRINT FEE RECEIPT")});
        EXPECT_EQ(f.printer.printed, print ? std::vector<qint64>{3} : std::vector<qint64>{});
        const std::optional<FeeBill> saved = stored(3);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->lines.size(), 1u);
        EXPECT_EQ(f.host.number, "4") << "the next free number";
        EXPECT_EQ(f.host.focused, Field::Date);
        EXPECT_EQ(f.doc.date, QDate(2024, 6, 15)) << "the date stays for the next bill";
        EXPECT_TRUE(f.doc.lines.empty());
        EXPECT_FALSE(f.flow.hasUnsavedChanges());
        ASSERT_TRUE(FeeBillStore(test::workingBooks()).remove(3, QStringLiteral("ADM")).saved);
    }
}

// A number typed over a new bill and left there is where the save puts it; a stored bill's
// number so typed is never written over.
TEST_F(FeeBillFlowTable, ANewBillSavedUnderAStoredNumberTypedOverItTakesTheNextFree)
{
    FeeBillWindowFlow f;
    f.chargeALine();
    f.host.number = QStringLiteral("1");
    f.flow.left(Field::Number);
    f.questions.answers = {false};
    f.flow.save();
    EXPECT_TRUE(f.questions.said.contains(QStringLiteral("! ") + kFeeSavedAsNumber + "3"))
        << f.questions.said.join(u'|').toStdString();
    const std::optional<FeeBill> first = stored(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->payment, 100) << "bill 1 as it was stored";
    ASSERT_TRUE(stored(3));
}

TEST_F(FeeBillFlowTable, ReprintPrintsTheBillShownWhateverIsTypedOverIt)
{
    FeeBillWindowFlow f;
    f.typedOver(QStringLiteral("1"), QStringLiteral("2"));
    f.flow.reprint();
    EXPECT_EQ(f.printer.printed, std::vector<qint64>{1});
    FeeBillWindowFlow fresh;
    fresh.flow.reprint();
    EXPECT_TRUE(fresh.printer.printed.empty()) << "a new bill is not stored";
    EXPECT_EQ(fresh.questions.said, QStringList{QStringLiteral("! NOT STORED")});
}

TEST_F(FeeBillFlowTable, DeleteAsksNamingTheBillTheBoxNamesForAUserWithTheRight)
{
    {
        test::OwnContext own;
        own.user.USER_TYPE = QStringLiteral("USER");
        FeeBillWindowFlow f(own.context());
        f.typedOver(QStringLiteral("1"), QStringLiteral("1"));
        f.flow.remove();
        EXPECT_EQ(f.questions.said, QStringList{QStringLiteral("! ") + kDeleteRefused});
        EXPECT_TRUE(stored(1));
    }
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        FeeBillWindowFlow f;
        f.typedOver(QStringLiteral("1"), QStringLiteral("2"));
        f.questions.answers = {yes};
        f.flow.remove();
        ASSERT_EQ(f.questions.questions(), QStringList{QStringLiteral("DELETE THIS FEE BILL")});
        EXPECT_TRUE(f.questions.said.first().contains(QStringLiteral("BILL NO 2")))
            << "the bill the box names, shown first";
        EXPECT_EQ(bool(stored(2)), !yes);
        EXPECT_TRUE(stored(1));
        if (yes) {
            EXPECT_TRUE(f.questions.said.contains(QStringLiteral("! ") + kFeeBillDeleted));
            EXPECT_EQ(f.host.number, "2") << "the next free number";
        } else {
            EXPECT_EQ(f.doc.number, 2);
        }
    }
}

// A recalled bill changed, then another number typed over it: left by Tab or a click the box
// keeps it and reads nothing; Enter on a number nothing carries tells it and names the bill shown
// again. Either way the save stores the recalled bill under its own number, as changed, and under
// no other: bill 2 stays as stored and no bill 3 is made of it.
TEST_F(FeeBillFlowTable, ARecalledBillIsSavedUnderItsOwnNumberWhateverWasTypedOverIt)
{
    struct Case {
        const char* typed;
        bool enter;       // Enter pressed on it; else the box left by Tab or a click
        QString told;     // what the number box says
        const char* box;  // what it shows afterwards
    };
    const Case cases[] = {
        {"2", false, {}, "2"},
        {"50", false, {}, "50"},
        {"50", true, QStringLiteral("! ") + kFeeBillNotFound, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << (c.enter ? " enter" : " left"));
        FeeBillWindowFlow f;
        f.typedOver(QStringLiteral("1"), QString::fromLatin1(c.typed));
        f.doc.payment = 150;  // the change
        if (c.enter)
            f.typed(QString::fromLatin1(c.typed), EntryKey::Enter);
        else
            f.flow.left(Field::Number);
        EXPECT_EQ(f.questions.said, c.told.isEmpty() ? QStringList() : QStringList{c.told});
        EXPECT_EQ(f.host.number, c.box);
        EXPECT_EQ(f.doc.number, 1);
        f.questions.said.clear();
        f.questions.answers = {false};  // PRINT FEE RECEIPT
        f.flow.save();
        EXPECT_EQ(f.questions.said, QStringList{QStringLiteral("? PRINT FEE RECEIPT")})
            << "no other number told";
        const std::optional<FeeBill> one = stored(1);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->payment, 150) << "the change saved under its own number";
        const std::optional<FeeBill> two = stored(2);
        ASSERT_TRUE(two);
        EXPECT_EQ(two->payment, 200) << "bill 2 as it was stored";
        EXPECT_FALSE(stored(3)) << "no second copy";
        EXPECT_FALSE(stored(50));
        EXPECT_EQ(f.host.number, "3") << "the next bill";
        // Back as it was, for the next case.
        FeeBill first = *one;
        first.payment = 100;
        ASSERT_TRUE(FeeBillStore(test::workingBooks()).save(first).saved);
    }
}
