// The six trading windows' flow, each by its row of choices, on a data file whose documents were
// saved through their stores: the number box read by Enter and left by Tab, a click or Esc, a
// stored number over unsaved work, a hand-over, the save with its questions and the next
// document, DELETE, Esc in the header; two windows holding one stored bill; a product renamed or
// deleted while a bill naming it is on the screen.
#include "engine/base/format.h"
#include "engine/entry/entry_flow_host.h"
#include "engine/masters/product.h"
#include "support/deleted_masters.h"
#include "support/own_context.h"
#include "support/test_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "support/found.h"

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

using Field = EntryField;

struct EntryFlowTable : testing::Test, StoredKinds {};

QStringList says(std::initializer_list<QString> texts)
{
    return QStringList(texts);
}

}  // namespace

TEST_F(EntryFlowTable, EnterInTheNumberBoxReadsItAndGoesOnToTheDate)
{
    struct Case {
        const char* typed;
        bool found;     // document 1 on the screen
        bool notFound;  // told not found, the screen emptied under the typed number
    };
    const Case cases[] = {
        {"1", true, false},     // a stored number
        {"99", false, true},    // one nothing is stored under
        {"3", false, true},     // the new document's own, not stored yet
        {"0", false, false},    // no number: nothing read
        {"abc", false, false},  // no number at all
    };
    for (const Window& w : kWindows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " typed " + c.typed);
            Flow f(w);
            ASSERT_EQ(f.host.number, "3") << "the next free number";
            EXPECT_TRUE(f.typed(QString::fromLatin1(c.typed), EntryKey::Enter));
            EXPECT_EQ(f.host.focused, Field::Date);
            EXPECT_EQ(f.doc.state == DocState::Loaded, c.found);
            if (c.found) {
                EXPECT_EQ(f.doc.header.number, 1);
                EXPECT_EQ(f.doc.lines.size(), 1u);
                EXPECT_EQ(f.host.number, "1");
            }
            EXPECT_EQ(f.questions.said,
                      c.notFound ? says({QStringLiteral("! ") + w.notFound}) : QStringList());
            if (c.notFound) {
                EXPECT_EQ(f.host.number, c.typed) << "the box keeps what was typed";
                EXPECT_EQ(f.doc.header.number, QString(c.typed).toLongLong());
                EXPECT_EQ(f.doc.state, DocState::New);
            }
        }
    }
}

TEST_F(EntryFlowTable, TheBoxLeftByTabOrAClickReadsItWhereTheFocusWent)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        Flow f(w);
        f.leftFor(QStringLiteral("2"), Field::Party);
        EXPECT_EQ(f.doc.header.number, 2);
        EXPECT_EQ(f.doc.state, DocState::Loaded);
        EXPECT_EQ(f.host.focused, Field::Party) << "the focus stays where the user put it";
        // Passing through the box again reads nothing: changes stay.
        f.typeALine(w.kind);
        f.leftFor(QStringLiteral("2"), Field::Date);
        EXPECT_TRUE(f.flow.hasUnsavedChanges());
        EXPECT_EQ(f.questions.said, QStringList());
    }
}

TEST_F(EntryFlowTable, AStoredNumberOverUnsavedWorkIsAskedAboutAndNoKeepsTheWorkUnderItsNumber)
{
    struct Case {
        const char* how;
        bool yes;
    };
    for (const Window& w : kWindows) {
        for (const Case& c :
             {Case{"enter", false}, Case{"enter", true}, Case{"tab", false}, Case{"tab", true}}) {
            SCOPED_TRACE(std::string(w.name) + " " + c.how + (c.yes ? " yes" : " no"));
            Flow f(w);
            ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
            f.typeALine(w.kind);
            f.questions.said.clear();
            f.questions.answers = {c.yes};
            if (QLatin1String(c.how) == QLatin1String("enter"))
                f.typed(QStringLiteral("2"), EntryKey::Enter);
            else
                f.leftFor(QStringLiteral("2"), Field::Party);
            EXPECT_EQ(f.questions.said,
                      says({"? THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO 2"}));
            EXPECT_EQ(f.doc.header.number, c.yes ? 2 : 1);
            EXPECT_EQ(f.host.number, c.yes ? "2" : "1")
                << "declined: the box names the document on the screen again";
            EXPECT_EQ(f.flow.hasUnsavedChanges(), !c.yes);
        }
    }
}

TEST_F(EntryFlowTable, EscInTheNumberBoxAsksToQuitAndNoGivesTheBoxItsOwnNumberBack)
{
    for (const Window& w : kWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            Flow f(w);
            ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
            f.questions.said.clear();
            f.questions.answers = {yes};
            EXPECT_TRUE(f.typed(QStringLiteral("2"), EntryKey::Escape));
            EXPECT_EQ(f.questions.said, says({"? DO WANT TO QUIT "}));
            EXPECT_EQ(f.host.closed, yes);
            EXPECT_EQ(f.host.listsHidden, 1) << "an open list hidden first";
            if (!yes) {
                EXPECT_EQ(f.host.number, "1");
            }
        }
    }
}

TEST_F(EntryFlowTable, EscInTheDateBoxAsksToQuitAndNoHidesTheListsOnly)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        Flow f(w);
        f.questions.answers = {false};
        EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Escape}));
        EXPECT_EQ(f.questions.said, says({"? DO WANT TO QUIT "}));
        EXPECT_FALSE(f.host.closed);
        EXPECT_EQ(f.host.listsHidden, 2);
    }
}

TEST_F(EntryFlowTable, AHandedOverDocumentComesWithItsNumberAndTheFocusWhereItsWindowPutsIt)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        {
            Flow f(w);
            f.host.focused = Field::Party;
            f.flow.open(2);
            EXPECT_EQ(f.doc.header.number, 2);
            EXPECT_EQ(f.doc.state, DocState::Loaded);
            EXPECT_TRUE(f.host.numberEnabled);
            EXPECT_EQ(f.host.number, "2");
            EXPECT_EQ(f.host.focused, w.afterHandOver);
            EXPECT_EQ(f.questions.said, QStringList());
        }
        {
            Flow f(w);
            f.flow.open(99);
            EXPECT_EQ(f.questions.said, says({QStringLiteral("! ") + w.handedOverNotFound}));
            EXPECT_EQ(f.doc.header.number, 99);
            EXPECT_EQ(f.doc.state, DocState::New);
        }
        {
            // Declined over unsaved work: the box names the document on the screen, as it was.
            Flow f(w);
            f.typeALine(w.kind);
            f.questions.answers = {false};
            f.flow.open(2);
            EXPECT_EQ(f.host.number, "3");
            EXPECT_FALSE(f.host.numberEnabled);
            EXPECT_TRUE(f.flow.hasUnsavedChanges());
        }
    }
}

TEST_F(EntryFlowTable, TheSaveAsksItsQuestionsStoresTheDocumentAndStartsTheNext)
{
    test::OwnContext own;
    own.settings.D_CH_RM = 1;
    for (const Window& w : kWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            Flow f(w, own.context());
            f.doc = test::typedDocument(
                w.kind,
                {3, QDate(2024, 6, 16), test::partyOf(w.kind), StoredKinds::saleTypeOf(w.kind)},
                {{"Book", 2, 50}});
            f.host.focused = Field::Footer;
            f.questions.answers = {yes};
            f.flow.save();
            if (!yes) {
                EXPECT_EQ(f.questions.questions(), QStringList({"SAVE INVOICE"}));
                EXPECT_FALSE(stored(w.kind, 3));
                EXPECT_EQ(f.host.focused, Field::Date);
                EXPECT_EQ(f.doc.lines.size(), 1u) << "the document stays to be put right";
                continue;
            }
            QStringList asked{"SAVE INVOICE"};
            if (w.choices.questions.post)
                asked << "POST CHALLAN IN LEDGER";
            if (w.print)
                asked << w.print;
            EXPECT_EQ(f.questions.questions(), asked);
            const std::optional<Document> back =
                test::found(DocumentStore(w.kind, test::programContext()).load(3));
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(back->lines.size(), 1u);
            EXPECT_EQ(back->lines[0].ITEM, "Book");
            EXPECT_EQ(f.printer.printed, w.print ? std::vector<qint64>{3} : std::vector<qint64>{});
            SCOPED_TRACE("the next document");
            EXPECT_EQ(f.host.number, "4");
            EXPECT_FALSE(f.host.numberEnabled);
            EXPECT_EQ(f.host.focused, Field::Date);
            EXPECT_EQ(f.doc.lines.size(), 0u);
            EXPECT_EQ(f.doc.header.date, QDate(2024, 6, 16)) << "the date stays";
            EXPECT_FALSE(f.flow.hasUnsavedChanges());
        }
    }
}

// Two windows of one kind open side by side, each on a context of its own: each save asks the
// post question by its own context's switch, and each delete goes by its own signed-in user.
TEST_F(EntryFlowTable, TwoFlowsSideBySideAskAndDeleteByTheirOwnSettingsAndUsers)
{
    int asking = 0;
    for (const Window& w : kWindows) {
        if (!w.choices.questions.post)
            continue;
        SCOPED_TRACE(w.name);
        ++asking;
        test::OwnContext asks;
        asks.settings.D_CH_RM = 1;
        asks.user.USER_TYPE = QStringLiteral("ADM");
        test::OwnContext silent;
        silent.user.USER_TYPE = QStringLiteral("USER");
        Flow first(w, asks.context());
        Flow second(w, silent.context());
        const auto typed = [&w](Flow& f, qint64 number) {
            f.doc = test::typedDocument(w.kind,
                                        {number, QDate(2024, 6, 16), test::partyOf(w.kind),
                                         StoredKinds::saleTypeOf(w.kind)},
                                        {{"Book", 2, 50}});
            f.host.focused = Field::Footer;
            f.questions.answers = {true, true, true};
        };
        typed(first, 3);
        typed(second, 4);
        first.flow.save();
        second.flow.save();
        QStringList post{"SAVE INVOICE", "POST CHALLAN IN LEDGER"};
        QStringList plain{"SAVE INVOICE"};
        if (w.print) {
            post << w.print;
            plain << w.print;
        }
        EXPECT_EQ(first.questions.questions(), post);
        EXPECT_EQ(second.questions.questions(), plain) << "its own switch is off";
        EXPECT_TRUE(stored(w.kind, 3));
        EXPECT_TRUE(stored(w.kind, 4));

        SCOPED_TRACE("a delete by each one's user");
        for (Flow* f : {&second, &first}) {
            ASSERT_TRUE(f->typed(QStringLiteral("2"), EntryKey::Enter));
            f->questions.said.clear();
            f->questions.answers = {true};
            f->flow.remove();
        }
        EXPECT_EQ(second.questions.said, says({"! You are not Autorised"}));
        EXPECT_FALSE(stored(w.kind, 2)) << "the first one's user has the right";
    }
    EXPECT_GT(asking, 0) << "a window that asks the post question";
}

TEST_F(EntryFlowTable, DeleteAsksByNameAndOnlyAUserWithTheRightDeletes)
{
    for (const Window& w : kWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            Flow f(w);
            ASSERT_TRUE(f.typed(QStringLiteral("2"), EntryKey::Enter));
            f.questions.said.clear();
            f.questions.answers = {yes};
            const QString net = format::amountText(f.doc.totals.NETTOT);
            f.flow.remove();
            ASSERT_GE(f.questions.said.size(), 1);
            EXPECT_EQ(f.questions.said[0].toStdString(),
                      QStringLiteral("? %1\nBILL NO 2  DATE 15/06/2024  PARTY %2  NET %3")
                          .arg(QString::fromLatin1(w.remove), test::partyOf(w.kind), net)
                          .toStdString());
            EXPECT_EQ(stored(w.kind, 2), !yes);
            // Deleted, 2 is the next free number again.
            EXPECT_EQ(f.host.number, "2");
            EXPECT_EQ(f.doc.state, yes ? DocState::New : DocState::Loaded);
        }
        {
            SCOPED_TRACE("a user without the right");
            test::OwnContext own;
            own.user.USER_TYPE = QStringLiteral("USER");
            Flow f(w, own.context());
            ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
            f.questions.said.clear();
            f.flow.remove();
            EXPECT_EQ(f.questions.said, says({"! You are not Autorised"}));
            EXPECT_TRUE(stored(w.kind, 1));
        }
    }
}

TEST_F(EntryFlowTable, TheDateBoxLeadsPastWhatTheSettingsFixAndUpOpensTheNumberBox)
{
    struct Case {
        const char* window;
        bool fixed;
        Field afterDate;
    };
    // The sale's fixed type and customer; the purchase's and the stock journal in's (which
    // shares the purchase's settings) fixed type and supplier; the returns take the code box.
    const Case cases[] = {
        {"sale", false, Field::Type},
        {"sale", true, Field::Items},
        {"purchase", false, Field::Type},
        {"purchase", true, Field::Items},
        {"sales return", true, Field::Code},
        {"purchase return", true, Field::Code},
        {"stock journal in", true, Field::Items},
        {"breakage and expiry", false, Field::Type},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.fixed ? " fixed" : ""));
        auto& g = test::settings();
        g.d_SALE_FIX = g.d_SALE_TY_FIX = g.d_PUR_FIX = g.d_PUR_TY_FIX = c.fixed ? 1 : 0;
        const Window* w = nullptr;
        for (const Window& each : kWindows)
            if (QLatin1String(each.name) == QLatin1String(c.window))
                w = &each;
        ASSERT_TRUE(w);
        Flow f(*w);
        f.host.focused = Field::Date;
        EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Enter}));
        EXPECT_EQ(f.host.focused, c.afterDate);
        f.host.date = QStringLiteral("31/02/2024");
        f.host.focused = Field::Date;
        EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Enter}));
        EXPECT_EQ(f.questions.said, says({"! DATE FIELD IS NOT CORRECT"}));
        EXPECT_EQ(f.host.focused, Field::Date) << "the box keeps the focus";
        EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Up}));
        EXPECT_TRUE(f.host.numberEnabled);
        EXPECT_EQ(f.host.focused, Field::Number);
    }
    auto& g = test::settings();
    g.d_SALE_FIX = g.d_SALE_TY_FIX = g.d_PUR_FIX = g.d_PUR_TY_FIX = 0;
}

TEST_F(EntryFlowTable, TheHeaderKeysMoveAsEachWindowLeadsAndLeaveTheRestToTheBoxes)
{
    // Where a key in a box leaves the focus; None: the key is the box's own (a pick list's).
    struct Case {
        const char* window;
        Field box;
        int line;
        EntryKey::Kind key;
        Field to;
        int toLine;
    };
    const Case cases[] = {
        {"sale", Field::Type, 0, EntryKey::Up, Field::Order, 0},
        {"sale", Field::Order, 0, EntryKey::Up, Field::Number, 0},
        {"sale", Field::Order, 0, EntryKey::Down, Field::Type, 0},
        {"sale", Field::Party, 0, EntryKey::Up, Field::Type, 0},
        {"sale", Field::Addresses, 0, EntryKey::Up, Field::Party, 0},
        {"sale", Field::Addresses, 2, EntryKey::Up, Field::Addresses, 1},
        {"sale", Field::Addresses, 0, EntryKey::Enter, Field::Addresses, 1},
        {"sale", Field::Addresses, 2, EntryKey::Enter, Field::Items, 0},
        {"sale", Field::Party, 0, EntryKey::F2, Field::Items, 0},
        {"purchase", Field::Type, 0, EntryKey::Up, Field::Party, 0},
        {"purchase", Field::Code, 0, EntryKey::Up, Field::Number, 0},
        {"purchase", Field::Party, 0, EntryKey::Up, Field::None, 0},
        {"purchase", Field::Addresses, 1, EntryKey::Up, Field::None, 0},
        {"purchase", Field::Addresses, 1, EntryKey::Enter, Field::Addresses, 2},
        {"purchase", Field::Addresses, 2, EntryKey::Enter, Field::Items, 0},
        {"purchase", Field::Party, 0, EntryKey::F2, Field::Items, 0},
        {"sales return", Field::Code, 0, EntryKey::Up, Field::Number, 0},
        {"sales return", Field::Type, 0, EntryKey::Up, Field::Party, 0},
        {"purchase return", Field::Code, 0, EntryKey::Up, Field::Number, 0},
        {"stock journal in", Field::Type, 0, EntryKey::Up, Field::Party, 0},
        {"breakage and expiry", Field::Order, 0, EntryKey::Up, Field::Number, 0},
        {"breakage and expiry", Field::Type, 0, EntryKey::Up, Field::Party, 0},
        {"breakage and expiry", Field::Order, 0, EntryKey::Down, Field::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window << " box " << int(c.box) << " line " << c.line
                                        << " key " << int(c.key));
        const Window* w = nullptr;
        for (const Window& each : kWindows)
            if (QLatin1String(each.name) == QLatin1String(c.window))
                w = &each;
        ASSERT_TRUE(w);
        Flow f(*w);
        f.host.focused = c.box;
        f.host.focusedLine = c.line;
        EXPECT_EQ(f.flow.key(c.box, {c.key}, c.line), c.to != Field::None);
        if (c.to == Field::None) {
            EXPECT_EQ(f.host.focused, c.box);
            continue;
        }
        EXPECT_EQ(f.host.focused, c.to);
        EXPECT_EQ(f.host.focusedLine, c.toLine);
        if (c.to == Field::Number) {
            EXPECT_TRUE(f.host.numberEnabled) << "the way back to a stored document's number";
        }
    }
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        Flow f(w);
        const Field code =
            &w.kind == &kStockOutKind || &w.kind == &kSaleKind ? Field::Order : Field::Code;
        EXPECT_TRUE(f.flow.key(code, {EntryKey::Enter}));
        EXPECT_EQ(f.host.lookedUp, QList<Field>({code})) << "the window's own look-up";
    }
}

// The date box takes only a date of the year whose books the window works on, whatever year the
// session opened with; Enter and leaving the box both refuse another.
TEST_F(EntryFlowTable, TheDateBoxRefusesADateOutsideTheBooksYear)
{
    const test::OwnContext own([] {
        const db::Books working = test::workingBooks();
        return working.inYear(working.yearCode(), QDate(2024, 4, 1), QDate(2025, 3, 31));
    });
    const QString refusal = QStringLiteral("! YOUR DATE MUST BE >01-04-2024 AND  < 31-03-2025");
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        Flow f(w, own.context());
        f.host.date = QStringLiteral("15/06/2023");
        f.host.focused = Field::Date;
        EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Enter}));
        EXPECT_EQ(f.questions.said, says({refusal}));
        EXPECT_EQ(f.host.focused, Field::Date) << "the box keeps the focus";
        f.flow.left(Field::Date);
        EXPECT_EQ(f.questions.said, says({refusal, refusal}));
        EXPECT_EQ(f.host.focused, Field::Date) << "the focus comes back to the box";
        f.questions.said.clear();
        f.host.date = QStringLiteral("31/03/2025");
        EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Enter}));
        EXPECT_TRUE(f.questions.said.isEmpty());
        EXPECT_NE(f.host.focused, Field::Date);
    }
}

// The bill edit windows: the number box recalls the bill typed there, Enter going on to the date,
// and asks before it drops work on the screen; a number nothing is stored under is told.
TEST_F(EntryFlowTable, TheBillEditWindowsNumberBoxRecallsAndAsksBeforeDroppingWork)
{
    for (const EditWindow& w : kEditWindows) {
        SCOPED_TRACE(w.name);
        Flow f(w);
        ASSERT_EQ(f.host.number, "3") << "the next free number";
        EXPECT_FALSE(f.host.numberEnabled);
        EXPECT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
        EXPECT_EQ(f.host.focused, Field::Date);
        EXPECT_EQ(f.doc.state, DocState::Loaded);
        EXPECT_EQ(f.doc.header.number, 1);
        EXPECT_EQ(f.questions.said, QStringList());

        f.typeALine(w.mode.kind);
        f.questions.answers = {false};
        f.leftFor(QStringLiteral("2"), Field::Party);
        EXPECT_EQ(f.questions.said, says({"? THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO 2"}));
        EXPECT_EQ(f.host.number, "1") << "declined: the box names the bill on the screen again";
        EXPECT_TRUE(f.flow.hasUnsavedChanges());

        f.questions.said.clear();
        f.questions.answers = {true};
        EXPECT_TRUE(f.typed(QStringLiteral("99"), EntryKey::Enter));
        EXPECT_EQ(f.questions.said, says({"? THE BILL ON SCREEN IS NOT SAVED. LOAD BILL NO 99",
                                          QStringLiteral("! ") + w.notFound}));
        EXPECT_EQ(f.host.number, "99");
        EXPECT_EQ(f.doc.state, DocState::New);
        EXPECT_TRUE(f.doc.lines.empty()) << "nothing of the other bill stays to be saved";
    }
}

// The date box checks nothing and leads to the code box, by Enter and by any leaving; Up, F2 and
// F11 open the number box (the purchase return edit's then goes on as leaving the date box
// does, the number passed through read); Esc in either box closes at once.
TEST_F(EntryFlowTable, TheBillEditWindowsHeaderKeysMoveAsTheirDateEntryLeads)
{
    for (const EditWindow& w : kEditWindows) {
        SCOPED_TRACE(w.name);
        for (const char* date : {"15/06/2023", "31/02/2024", "  /  /    "}) {
            Flow f(w);
            f.host.date = QString::fromLatin1(date);
            f.host.focused = Field::Date;
            EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Enter}));
            EXPECT_EQ(f.host.focused, Field::Code) << date;
            f.host.focused = Field::Party;
            f.flow.left(Field::Date);
            EXPECT_EQ(f.host.focused, Field::Code) << "a click away goes on to the code box";
            EXPECT_EQ(f.questions.said, QStringList()) << date;
        }
        for (const EntryKey::Kind back : {EntryKey::Up, EntryKey::F2, EntryKey::F11}) {
            Flow f(w);
            f.host.number = QStringLiteral("2");
            f.host.focused = Field::Date;
            EXPECT_TRUE(f.flow.key(Field::Date, {back}));
            EXPECT_TRUE(f.host.numberEnabled);
            EXPECT_EQ(f.host.focused, w.afterDateUp);
            EXPECT_EQ(f.doc.state == DocState::Loaded, w.afterDateUp == Field::Code)
                << "only a number box passed through reads what it holds";
        }
        for (const Field box : {Field::Number, Field::Date}) {
            Flow f(w);
            EXPECT_TRUE(f.flow.key(box, {EntryKey::Escape}));
            EXPECT_TRUE(f.host.closed);
            EXPECT_EQ(f.questions.said, QStringList()) << "no question";
        }
        struct Case {
            Field box;
            int line;
            EntryKey::Kind key;
            Field to;  // None: the key is the box's own
            int toLine;
        };
        const Case cases[] = {
            {Field::Code, 0, EntryKey::Up, Field::Number, 0},
            {Field::Party, 0, EntryKey::Up, Field::None, 0},
            {Field::Addresses, 0, EntryKey::Enter, Field::Addresses, 1},
            {Field::Addresses, 2, EntryKey::Enter, Field::Items, 0},
            {Field::Addresses, 1, EntryKey::Up, Field::None, 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "box " << int(c.box) << " line " << c.line);
            Flow f(w);
            f.host.focused = c.box;
            EXPECT_EQ(f.flow.key(c.box, {c.key}, c.line), c.to != Field::None);
            EXPECT_EQ(f.host.focused, c.to == Field::None ? c.box : c.to);
            EXPECT_EQ(f.host.focusedLine, c.to == Field::None ? 0 : c.toLine);
        }
        Flow f(w);
        EXPECT_TRUE(f.flow.key(Field::Code, {EntryKey::Enter}));
        EXPECT_EQ(f.host.lookedUp, QList<Field>({Field::Code})) << "the window's own look-up";
    }
}

// The save asks its question, rewrites the bill and asks "PRINT INVOICE"; the next bill follows,
// its number drawn, the box locked, the focus in the date box.
TEST_F(EntryFlowTable, TheBillEditWindowsSaveAsksThenPrintsAndStartsTheNext)
{
    for (const EditWindow& w : kEditWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            Flow f(w);
            ASSERT_TRUE(f.typed(QStringLiteral("2"), EntryKey::Enter));
            f.questions.said.clear();
            f.host.focused = Field::Footer;
            f.questions.answers = {yes, true};
            f.flow.save();
            if (!yes) {
                EXPECT_EQ(f.questions.questions(), QStringList({w.save}));
                EXPECT_EQ(f.host.focused, Field::Date);
                EXPECT_EQ(f.doc.header.number, 2) << "the bill stays to be put right";
                continue;
            }
            EXPECT_EQ(f.questions.questions(), QStringList({w.save, "PRINT INVOICE"}));
            EXPECT_EQ(f.printer.printed, std::vector<qint64>{2});
            EXPECT_TRUE(stored(w.mode.kind, 2));
            EXPECT_EQ(f.host.number, "3");
            EXPECT_FALSE(f.host.numberEnabled);
            EXPECT_EQ(f.host.focused, Field::Date);
            EXPECT_FALSE(f.flow.hasUnsavedChanges());
        }
    }
}

// A recalled bill changed, then a number nothing is stored under typed over it and the box left
// by Enter, Tab, a click or Esc: the change is asked about. No keeps the bill under its own
// number, which the box names again, and its save stores it there alone; Yes gives it up for a
// new bill under the typed number. A recalled bill is never stored a second time.
TEST_F(EntryFlowTable, AFreeNumberTypedOverARecalledChangedBillNeverStoresItAgain)
{
    struct Row {
        const char* name;
        const DocKind& kind;
        std::function<std::unique_ptr<Flow>()> open;
        bool escCloses;  // Esc in the number box closes at once, asking nothing
    };
    std::vector<Row> rows;
    for (const Window& w : kWindows)
        rows.push_back({w.name, w.kind, [&w] { return std::make_unique<Flow>(w); }, false});
    for (const EditWindow& w : kEditWindows)
        rows.push_back({w.name, w.mode.kind, [&w] { return std::make_unique<Flow>(w); }, true});
    const QString free = QStringLiteral("50");
    double qty = 1;  // each change another, the bill saved by the last one included
    for (const Row& r : rows) {
        for (const LeftBy way : {LeftBy::Enter, LeftBy::Tab, LeftBy::Click, LeftBy::Esc}) {
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << r.name << " way " << int(way) << " " << (yes ? "yes" : "no"));
                std::unique_ptr<Flow> f = r.open();
                ASSERT_TRUE(f->typed(QStringLiteral("1"), EntryKey::Enter));
                ASSERT_EQ(f->doc.state, DocState::Loaded);
                f->typeALine(r.kind, ++qty);
                f->questions.said.clear();
                f->questions.answers = {yes};
                f->typedThenLeft(free, way);
                if (way == LeftBy::Esc && (r.escCloses || yes)) {
                    EXPECT_TRUE(f->host.closed);
                    continue;
                }
                EXPECT_EQ(
                    f->questions.questions(),
                    QStringList{way == LeftBy::Esc ? QStringLiteral("DO WANT TO QUIT ")
                                                   : QString::fromLatin1(kDropChanges) + free});
                const bool dropped = yes && way != LeftBy::Esc;
                if (dropped) {
                    EXPECT_EQ(f->host.number, free);
                    EXPECT_EQ(f->doc.header.number, 50);
                    EXPECT_EQ(f->doc.state, DocState::New);
                    EXPECT_TRUE(f->doc.lines.empty()) << "the change went after the Yes";
                    EXPECT_FALSE(f->flow.hasUnsavedChanges());
                    EXPECT_FALSE(f->flow.showsStored()) << "a new one, not the bill recalled";
                    continue;
                }
                EXPECT_TRUE(f->flow.showsStored());
                EXPECT_EQ(f->host.number, "1") << "the box names the bill on the screen again";
                EXPECT_EQ(f->doc.header.number, 1);
                EXPECT_TRUE(f->flow.hasUnsavedChanges()) << "the change stays";
                f->questions.answers = {true, false};
                f->flow.save();
                EXPECT_FALSE(stored(r.kind, 50)) << "nothing stored under the number typed";
                const std::optional<Document> back =
                    test::found(DocumentStore(r.kind, test::programContext()).load(1));
                ASSERT_TRUE(back.has_value());
                ASSERT_EQ(back->lines.size(), 1u);
                EXPECT_EQ(back->lines[0].ITEM, "Book") << "the change saved under 1";
                EXPECT_EQ(*DocumentStore(r.kind, test::programContext()).nextNumber(), 3)
                    << "no second copy under any other number";
            }
        }
    }
}

// Two windows holding one stored bill (a window and its kind's edit window, or two of one kind)
// each hold a copy of their own: what one types is not the other's unsaved work, and after one
// saves its change the other still shows the bill as it recalled it, its box naming it.
TEST_F(EntryFlowTable, TwoWindowsHoldingOneStoredBillEachKeepTheirOwnCopy)
{
    struct Pair {
        std::string name;
        const DocKind& kind;
        std::function<std::unique_ptr<Flow>()> first;
        std::function<std::unique_ptr<Flow>()> second;
    };
    std::vector<Pair> pairs;
    for (const Window& w : kWindows)
        pairs.push_back({std::string(w.name) + " twice", w.kind,
                         [&w] { return std::make_unique<Flow>(w); },
                         [&w] { return std::make_unique<Flow>(w); }});
    for (const EditWindow& e : kEditWindows)
        for (const Window& w : kWindows)
            if (&w.kind == &e.mode.kind)
                pairs.push_back({std::string(e.name) + " beside " + w.name, w.kind,
                                 [&e] { return std::make_unique<Flow>(e); },
                                 [&w] { return std::make_unique<Flow>(w); }});
    double qty = 6;  // each pair's change another
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        const std::unique_ptr<Flow> first = p.first();
        const std::unique_ptr<Flow> second = p.second();
        ASSERT_TRUE(first->typed(QStringLiteral("1"), EntryKey::Enter));
        ASSERT_TRUE(second->typed(QStringLiteral("1"), EntryKey::Enter));
        ASSERT_EQ(second->doc.state, DocState::Loaded);
        ASSERT_EQ(second->doc.lines.size(), 1u);
        const double recalled = second->doc.lines[0].QTY;
        first->typeALine(p.kind, ++qty);
        EXPECT_TRUE(first->flow.hasUnsavedChanges());
        EXPECT_FALSE(second->flow.hasUnsavedChanges()) << "the other window's typing";
        first->questions.answers = {true, false};
        first->flow.save();
        const std::optional<Document> back =
            test::found(DocumentStore(p.kind, test::workingBooks()).load(1));
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(back->lines.size(), 1u);
        EXPECT_EQ(back->lines[0].QTY, qty) << "the first window's change stored";
        EXPECT_FALSE(second->flow.hasUnsavedChanges());
        ASSERT_EQ(second->doc.lines.size(), 1u);
        EXPECT_EQ(second->doc.lines[0].QTY, recalled)
            << "the bill as the second window recalled it";
        EXPECT_EQ(second->host.number, "1");
    }
}

// A product renamed or deleted in its master while a bill naming it is on the screen (a stored
// bill recalled before the rename, a new one typed before the delete), in every trading and bill
// edit window: the save stores nothing, says why, and keeps the bill on the screen under its
// number to be put right. Why: the name the data file does not hold; a bill edit window, whose
// recalled rows the rename changed, that they changed since the recall.
TEST_F(EntryFlowTable, AProductRenamedOrDeletedUnderABillOnTheScreenIsNeverSaved)
{
    struct Row {
        std::string name;
        const DocKind& kind;
        bool edits;
        std::unique_ptr<Flow> flow;
    };
    const auto everyWindow = [] {
        std::vector<Row> rows;
        for (const Window& w : kWindows)
            rows.push_back({w.name, w.kind, false, std::make_unique<Flow>(w)});
        for (const EditWindow& w : kEditWindows)
            rows.push_back({w.name, w.mode.kind, true, std::make_unique<Flow>(w)});
        return rows;
    };
    const auto refused = [](Row& r, const QString& why, qint64 number) {
        SCOPED_TRACE(r.name);
        Flow& f = *r.flow;
        const Document shown = f.doc;
        f.questions.said.clear();
        f.flow.save();
        EXPECT_EQ(f.questions.said.filter(QStringLiteral("! ")).filter(why).size(), 1)
            << f.questions.said.join(u'|').toStdString();
        EXPECT_EQ(f.host.number, QString::number(number)) << "the bill stays on the screen";
        EXPECT_TRUE(f.doc.sameEntries(shown));
        EXPECT_EQ(*DocumentStore(r.kind, test::programContext()).nextNumber(), 3)
            << "nothing stored under another number";
    };

    // Bill 1 recalled in every window, then its product Pen renamed: the stored bills name the
    // new name, the screens the old one.
    std::vector<Row> recalled = everyWindow();
    for (Row& r : recalled)
        ASSERT_TRUE(r.flow->typed(QStringLiteral("1"), EntryKey::Enter));
    std::optional<masters::ProductEntry> pen =
        *masters::productByName(test::workingBooks(), QStringLiteral("Pen"));
    ASSERT_TRUE(pen.has_value());
    pen->name = QStringLiteral("Blue Pen");
    ASSERT_EQ(masters::updateProduct(test::workingBooks(), QStringLiteral("Pen"), *pen).outcome,
              masters::Outcome::Done);
    for (Row& r : recalled) {
        refused(r,
                r.edits ? QStringLiteral(" 1 WAS CHANGED BY ANOTHER WINDOW OR COUNTER SINCE IT WAS "
                                         "RECALLED, NOTHING IS SAVED")
                        : QStringLiteral("ROW 1: THE PRODUCT Pen IS NOT IN THIS DATA FILE"),
                1);
        const std::optional<Document> stored =
            test::found(DocumentStore(r.kind, test::programContext()).load(1));
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->lines[0].ITEM, "Blue Pen") << "bill 1 as the rename left it";
    }

    // A new bill of a Book line typed in every window, then Book deleted from the master.
    std::vector<Row> typed = everyWindow();
    for (Row& r : typed)
        r.flow->typeALine(r.kind);
    test::deleteProduct(QStringLiteral("Book"));
    for (Row& r : typed) {
        refused(r, QStringLiteral("ROW 1: THE PRODUCT Book IS NOT IN THIS DATA FILE"), 3);
        EXPECT_FALSE(stored(r.kind, 3));
    }
}
