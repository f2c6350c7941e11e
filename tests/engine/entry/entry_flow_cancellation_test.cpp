// The sale bill cancellation window's flow by its row, on a data file whose sale bills 1 and 2
// were saved through the sale's store: the number box read by Enter and not by leaving it, a
// bill nothing is stored under, Esc, the date box's keys, CANCELLED as its save and DELETE, each
// of the bill the box names, and REPRINT's clearing.
#include "engine/base/format.h"
#include "engine/entry/cancellation_store.h"
#include "engine/entry/entry_flow_host.h"
#include "support/own_context.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include "support/found.h"

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

using Field = EntryField;

struct CancellationFlowTable : testing::Test, StoredKinds {
    CancellationFlowTable() { test::session().USER_TYPE = QStringLiteral("SADM"); }
};

// The receipt's print reads the print hand-shake.
struct ReceiptPrinter : FakePrinter {
    EntryPrinted print(qint64 number, Why why) override
    {
        const EntryPrinted printed = FakePrinter::print(number, why);
        return {.error = printed.error, .readsHandShake = true};
    }
};

// A recall, found or not, shuts the date box for good, as the window's drawing does.
struct CancellationHost : FakeHost {
    bool dateShut = false;
    void showDocument(bool stored) override
    {
        FakeHost::showDocument(stored);
        dateShut = true;
    }
    void focus(EntryField box, int line) override
    {
        if (box != EntryField::Date || !dateShut)
            FakeHost::focus(box, line);
    }
};

// The window as it opens: the number box empty, enabled, with the focus.
struct Cancellation {
    CancellationHost host;
    FakeQuestions questions;
    ReceiptPrinter printer;
    CancellationStore store;
    EntryFlow flow;
    Document& doc;  // the flow's: what the window's boxes edit

    // `context`: the program's unless the case brings its own.
    explicit Cancellation(const Context& context = test::programContext())
        : store(context),
          flow(kSaleCancellationChoices, nullptr, host, questions, store, printer, context),
          doc(flow.document())
    {
        host.number.clear();
        host.numberEnabled = true;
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
        questions.said.clear();
        host.number = text;
        host.focused = Field::Footer;
    }
};

QString named(const char* question, qint64 number)
{
    const std::optional<Document> bill =
        test::found(DocumentStore(kSaleKind, test::programContext()).load(number));
    return QStringLiteral("? %1\nBILL NO %2  DATE 15/06/2024  PARTY %3  NET %4")
        .arg(QString::fromLatin1(question))
        .arg(number)
        .arg(test::partyOf(kSaleKind), format::amountText(bill->totals.NETTOT));
}

bool cancelled(qint64 number)
{
    const std::optional<Document> bill =
        test::found(DocumentStore(kSaleKind, test::programContext()).load(number));
    return bill && bill->state == DocState::Cancelled;
}

}  // namespace

TEST_F(CancellationFlowTable, EnterInTheNumberBoxRecallsTheBillInPlace)
{
    const QString notFound = QStringLiteral("! ") + kCancellationNotFound;
    struct Case {
        const char* typed;
        bool found;        // bill 1 on the screen
        QStringList said;  // told
        int drawn;         // the window drawn again
    };
    const Case cases[] = {
        {"1", true, {}, 1},
        {"99", false, {notFound}, 1},  // the window emptied under the typed number
        {"1.5", false, {notFound}, 1},
        {"0", false, {}, 0},  // no number above 0: nothing more happens
        {"", false, {}, 0},
        {"-5", false, {}, 0},
        {"abc", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Cancellation f;
        EXPECT_TRUE(f.typed(QString::fromLatin1(c.typed), EntryKey::Enter));
        EXPECT_EQ(f.host.focused, Field::Number) << "the focus stays in the box";
        EXPECT_EQ(f.host.number, c.typed) << "the typed number stays in the box";
        EXPECT_EQ(f.questions.said, c.said);
        EXPECT_EQ(f.host.drawn, c.drawn);
        EXPECT_EQ(f.doc.state == DocState::Loaded, c.found);
        if (c.found) {
            EXPECT_EQ(f.doc.header.number, 1);
            EXPECT_EQ(f.doc.lines.size(), 1u);
        }
        if (!c.found && c.drawn) {
            EXPECT_TRUE(f.doc.lines.empty()) << "nothing of an earlier bill stays";
        }
    }
}

TEST_F(CancellationFlowTable, ACancelledBillComesBackAtNoughtUnannounced)
{
    ASSERT_TRUE(DocumentStore(kSaleKind, test::programContext())
                    .cancel(2, QStringLiteral("SADM"), shell::mayCancelSaleBills,
                            CancelledPostings::Removed)
                    .done);
    Cancellation f;
    EXPECT_TRUE(f.typed(QStringLiteral("2"), EntryKey::Enter));
    EXPECT_EQ(f.doc.state, DocState::Cancelled);
    ASSERT_EQ(f.doc.lines.size(), 1u);
    EXPECT_EQ(f.doc.lines[0].AMOUNT, 0);
    EXPECT_EQ(f.questions.said, QStringList());
}

// Its Change and LostFocus do nothing: the box keeps what was typed, the bill on the screen stays.
TEST_F(CancellationFlowTable, LeavingTheNumberBoxReadsNothing)
{
    Cancellation f;
    f.typedOver(QStringLiteral("1"), QStringLiteral("2"));
    f.flow.left(Field::Number);
    EXPECT_EQ(f.host.number, "2");
    EXPECT_EQ(f.doc.header.number, 1);
    EXPECT_EQ(f.host.drawn, 1);
    EXPECT_EQ(f.questions.said, QStringList());
}

TEST_F(CancellationFlowTable, EscInTheNumberOrDateBoxClosesWithoutAQuestion)
{
    for (const Field box : {Field::Number, Field::Date}) {
        SCOPED_TRACE(int(box));
        Cancellation f;
        EXPECT_TRUE(f.flow.key(box, {EntryKey::Escape}));
        EXPECT_TRUE(f.host.closed);
        EXPECT_EQ(f.questions.said, QStringList());
    }
}

// Enter, and leaving the box any way, lead to the name, whatever the date; Up, F2 and F11 are
// the box's own.
TEST_F(CancellationFlowTable, TheDateBoxLeadsToTheNameAndTakesNoOtherKey)
{
    for (const char* date : {"15/06/2024", "31/02/2024", "  /  /    "}) {
        SCOPED_TRACE(date);
        Cancellation f;
        f.host.date = QString::fromLatin1(date);
        f.host.focused = Field::Date;
        EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Enter}));
        EXPECT_EQ(f.host.focused, Field::Party);
        f.host.focused = Field::Footer;
        f.flow.left(Field::Date);
        EXPECT_EQ(f.host.focused, Field::Party) << "whatever took the focus away";
        EXPECT_EQ(f.questions.said, QStringList());
    }
    for (const EntryKey::Kind key : {EntryKey::Up, EntryKey::F2, EntryKey::F11, EntryKey::Down}) {
        SCOPED_TRACE(int(key));
        Cancellation f;
        f.host.numberEnabled = false;
        f.host.focused = Field::Date;
        EXPECT_FALSE(f.flow.key(Field::Date, {key}));
        EXPECT_EQ(f.host.focused, Field::Date);
        EXPECT_FALSE(f.host.numberEnabled);
    }
}

// CANCELLED and DELETE take the number in the box, typed over the recalled bill or not: that
// bill is shown as stored and named in the question; No changes nothing, Yes changes it, says
// so and clears the window to 0, the focus staying on the button.
TEST_F(CancellationFlowTable, CancelAndDeleteTakeTheBillTheBoxNamesShownAndNamedFirst)
{
    // Bill 2 typed over bill 1 for the cancel, bill 1 over bill 2 for the delete.
    struct Case {
        const char* action;
        bool yes;
        qint64 recalled;
        qint64 typed;
    };
    for (const Case& c : {Case{"cancel", false, 1, 2}, Case{"cancel", true, 1, 2},
                          Case{"delete", false, 2, 1}, Case{"delete", true, 2, 1}}) {
        SCOPED_TRACE(std::string(c.action) + (c.yes ? " yes" : " no"));
        const bool cancel = std::string(c.action) == "cancel";
        Cancellation f;
        f.typedOver(QString::number(c.recalled), QString::number(c.typed));
        const QString question =
            named(cancel ? "CANCEL OTHER CHARGES" : "DELETE OTHER CHARGES", c.typed);
        f.questions.answers = {c.yes};
        if (cancel)
            f.flow.save();
        else
            f.flow.remove();
        QStringList said{question};
        if (c.yes)
            said << QStringLiteral("! ") + (cancel ? kCancellationCancelled : kCancellationDeleted);
        EXPECT_EQ(f.questions.said, said);
        EXPECT_EQ(cancelled(c.typed), cancel && c.yes);
        EXPECT_EQ(StoredKinds::stored(kSaleKind, c.typed), cancel || !c.yes);
        EXPECT_TRUE(StoredKinds::stored(kSaleKind, c.recalled));
        EXPECT_FALSE(cancel && cancelled(c.recalled)) << "the bill recalled before stays";
        EXPECT_EQ(f.host.focused, Field::Footer) << "the focus stays on the button";
        EXPECT_TRUE(f.host.numberEnabled);
        if (!c.yes) {
            EXPECT_EQ(f.doc.header.number, c.typed) << "the typed bill on the screen";
            EXPECT_EQ(f.host.number, QString::number(c.typed));
            continue;
        }
        EXPECT_EQ(f.host.number, "0") << "the clearing leaves 0 in the box";
        EXPECT_TRUE(f.doc.lines.empty());
    }
}

TEST_F(CancellationFlowTable, ABillNothingIsStoredUnderIsToldAndNothingAsked)
{
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "delete");
        Cancellation f;
        f.typedOver(QStringLiteral("1"), QStringLiteral("99"));
        if (cancel)
            f.flow.save();
        else
            f.flow.remove();
        EXPECT_EQ(f.questions.said, QStringList{QStringLiteral("! ") + kCancellationNotFound});
        EXPECT_EQ(f.host.number, "99");
    }
}

// A cancelled bill cancelled again: asked, done, said again, and nothing more changes.
TEST_F(CancellationFlowTable, ASecondCancelRunsAgain)
{
    Cancellation f;
    f.typedOver(QStringLiteral("2"), QStringLiteral("2"));
    f.flow.save();
    ASSERT_TRUE(cancelled(2));
    f.questions.said.clear();
    f.host.number = QStringLiteral("2");
    f.flow.save();
    EXPECT_EQ(f.questions.said, (QStringList{named("CANCEL OTHER CHARGES", 2),
                                             QStringLiteral("! ") + kCancellationCancelled}));
    EXPECT_EQ(f.host.number, "0");
}

TEST_F(CancellationFlowTable, OnlyTheAdministratorTypesDelete)
{
    for (const char* type : {"ADM", "sadm", ""}) {
        SCOPED_TRACE(type);
        test::OwnContext own;
        own.user.USER_TYPE = QString::fromLatin1(type);
        Cancellation f(own.context());
        f.typedOver(QStringLiteral("2"), QStringLiteral("2"));
        f.flow.remove();
        EXPECT_EQ(f.questions.said, QStringList{"! YOU ARE NOT AUTHORISED"});
        EXPECT_TRUE(StoredKinds::stored(kSaleKind, 2));
    }
}

// REPRINT prints the bill shown, as stored, whatever was typed over it since; where another
// window left the print hand-shake up, the window clears to 0 once, the focus where it was.
TEST_F(CancellationFlowTable, ReprintPrintsTheBillShownAndClearsOnlyWhenThePrintStateAsks)
{
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "hand-shake up" : "down");
        Cancellation f;
        f.typedOver(QStringLiteral("1"), QStringLiteral("2"));
        test::marks().BILL_PRINT_STATE = up;
        f.flow.reprint();
        EXPECT_EQ(f.printer.printed, std::vector<qint64>{1});
        EXPECT_FALSE(test::marks().BILL_PRINT_STATE);
        EXPECT_EQ(f.host.number, up ? "0" : "2");
        EXPECT_EQ(f.doc.lines.empty(), up);
        EXPECT_EQ(f.host.focused, Field::Footer);
    }
    // No bill shown: before a recall, after one that found nothing, after Enter on no number.
    for (const char* typed : {"", "99", "0"}) {
        SCOPED_TRACE(typed);
        Cancellation f;
        if (*typed)
            f.typed(QString::fromLatin1(typed), EntryKey::Enter);
        f.host.number = QStringLiteral("1");
        f.questions.said.clear();
        f.flow.reprint();
        EXPECT_EQ(f.questions.said, QStringList{"! NOT STORED"});
        EXPECT_TRUE(f.printer.printed.empty());
    }
}

namespace {

// What the store holds of bills 1 and 2: "-" gone, "c" cancelled, "s" stored.
QString billsHeld()
{
    QString held;
    for (qint64 n : {1, 2}) {
        const std::optional<Document> bill =
            test::found(DocumentStore(kSaleKind, test::programContext()).load(n));
        held += !bill ? u'-' : bill->state == DocState::Cancelled ? u'c' : u's';
    }
    return held;
}

}  // namespace

// Random keys, clicks and answers: a bill changes only after a Yes to a question that names it,
// then the box holds 0; no question comes twice in one step.
TEST_F(CancellationFlowTable, RandomKeysAndAnswersChangeOnlyTheBillNamedAndAnswered)
{
    std::mt19937 random(191);
    const auto pick = [&](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    const QString numbers[] = {"1", "2", "99", "0", "x", ""};
    auto f = std::make_unique<Cancellation>();
    int changes = 0;
    for (int step = 0; step < 150; ++step) {
        if (f->host.closed)
            f = std::make_unique<Cancellation>();
        const int action = pick(6);
        SCOPED_TRACE(testing::Message() << "step " << step << " action " << action);
        const bool yes = pick(3) > 0;
        f->questions.answers = {yes};
        f->questions.said.clear();
        const QString before = billsHeld();
        const QString typed = numbers[pick(6)];
        switch (action) {
            case 0:
                f->typed(typed, EntryKey::Enter);
                break;
            case 1:
                f->host.number = typed;
                f->flow.left(EntryField::Number);
                break;
            case 2:
                f->typed(typed, EntryKey::Escape);
                break;
            case 3:
                f->host.number = typed;
                f->flow.save();
                break;
            case 4:
                f->host.number = typed;
                f->flow.remove();
                break;
            case 5:
                f->flow.reprint();
                break;
        }
        QStringList asked = f->questions.questions();
        EXPECT_EQ(asked.removeDuplicates(), 0) << "no question twice";
        const QString after = billsHeld();
        if (after == before)
            continue;
        ASSERT_TRUE(action == 3 || action == 4) << "only CANCELLED and DELETE change a bill";
        ASSERT_TRUE(yes);
        ++changes;
        const qint64 changed = after[0] != before[0] ? 1 : 2;
        ASSERT_EQ(f->questions.said.size(), 2);
        EXPECT_TRUE(f->questions.said[0].contains(QStringLiteral("BILL NO %1 ").arg(changed)))
            << f->questions.said[0].toStdString();
        EXPECT_EQ(f->host.number, "0");
    }
    EXPECT_GE(changes, 2) << "the run cancelled and deleted bills";
}
