// Every trading, bill edit, order, kitchen ticket, table bill and fee bill window's flow as its
// document is made to leave the screen from outside: another year picked or another data file
// restored, and the window's close box. Unsaved work, typed or recalled, is asked about by the
// question the window names; Yes gives it up for the next new document, No keeps everything as
// it is. The close box asks as Esc in the number box does.
#include "engine/editions/editions_flow_host.h"
#include "engine/entry/entry_flow_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

using Field = EntryField;

// The base order matters. Bases are built left to right, so StoredKinds comes before StoredOrders,
// which saves into a data file that must already be set up. Both leave documents 1 and 2 stored,
// so most windows open on number 3.
struct EntryFlowLeaving : testing::Test, StoredKinds, StoredOrders, StoredEditions {};

// What the window holds when it is made to leave it.
enum class Held { NewUntouched, NewTyped, StoredUnchanged, StoredChanged };

const char* nameOf(Held h)
{
    switch (h) {
        case Held::NewUntouched:
            return "a new document untouched";
        case Held::NewTyped:
            return "a new document typed";
        case Held::StoredUnchanged:
            return "a stored document unchanged";
        case Held::StoredChanged:
            return "a stored document changed";
    }
    // Reached only by a value outside the enum. Without a default case, a compiler can warn when a
    // new Held value has no name here.
    return "";
}

const Held kHeld[] = {Held::NewUntouched, Held::NewTyped, Held::StoredUnchanged,
                      Held::StoredChanged};

// One window's flow, whatever its document, as these cases drive it.
struct Driven {
    // Each drive() fills these members by position. Several share a type (mayClose, unsaved and
    // isNew; recallOne and typeALine), so reordering them here without reordering every drive()
    // would still compile and test the wrong thing.
    std::function<bool(const QString&)> mayLeaveYear;
    std::function<void(const QDate&)> followYear;
    std::function<bool()> mayClose;
    std::function<void()> recallOne;  // its document 1 recalled, any recall question No
    std::function<void()> typeALine;
    std::function<bool()> unsaved;
    std::function<bool()> isNew;
    std::function<int()> lines;
    // Borrowed, like the references the functions above capture: a Driven must not outlive the
    // flow it was made from. FakeBoxes is the base without a document type, so one pointer type
    // serves every window.
    FakeQuestions* questions;
    FakeBoxes* host;

    QString number() const { return host->number; }
    QString date() const { return host->date; }
    bool closed() const { return host->closed; }
    // Writes the box alone. The flow gets no key and no leave, so its document keeps the number it
    // had.
    void setNumber(const QString& n) const { host->number = n; }
};

// The kind is captured by reference as well, because typeALine builds its line and party from it.
Driven drive(Flow& f, const DocKind& kind)
{
    return {[&f](const QString& q) { return f.flow.mayLeaveYear(q); },
            [&f](const QDate& d) { f.flow.followYear(d); },
            [&f] { return f.flow.mayClose(); },
            [&f] { f.typed(QStringLiteral("1"), EntryKey::Enter); },
            [&f, &kind] { f.typeALine(kind); },
            [&f] { return f.flow.hasUnsavedChanges(); },
            [&f] { return f.doc.state == DocState::New; },
            [&f] { return int(f.doc.lines.size()); },
            &f.questions,
            &f.host};
}

Driven drive(OrderFlow& f)
{
    return {[&f](const QString& q) { return f.flow.mayLeaveYear(q); },
            [&f](const QDate& d) { f.flow.followYear(d); },
            [&f] { return f.flow.mayClose(); },
            [&f] {
                // The No matters: in the order cancel window a Yes would cancel stored order 1,
                // and in the order and claim windows it would print. The queue is replaced, so no
                // earlier answer can be taken instead.
                f.questions.answers = {false};
                f.typed(QStringLiteral("1"), EntryKey::Enter);
            },
            [&f] { f.typeALine(); },
            [&f] { return f.flow.hasUnsavedChanges(); },
            [&f] { return !f.doc.recalled; },
            [&f] { return f.doc.lineCount(); },
            &f.questions,
            &f.host};
}

// typeALine, isNewOne and linesOf are called on the document itself, so each document type used
// with this template needs its own match for them.
template <class Doc>
Driven drive(EditionFlow<Doc>& f)
{
    return {[&f](const QString& q) { return f.flow.mayLeaveYear(q); },
            [&f](const QDate& d) { f.flow.followYear(d); },
            [&f] { return f.flow.mayClose(); },
            [&f] { f.typed(QStringLiteral("1"), EntryKey::Enter); },
            [&f] { typeALine(f.doc, 35); },
            [&f] { return f.flow.hasUnsavedChanges(); },
            [&f] { return isNewOne(f.doc); },
            [&f] { return linesOf(f.doc); },
            &f.questions,
            &f.host};
}

// Every window's row, each opened afresh on its own fakes.
struct Row {
    std::string name;
    bool saves;       // it stores what its screen holds
    bool asksToQuit;  // Esc in its number box asks "DO WANT TO QUIT "
    // Builds the window, hands it to the body and destroys it on return, so no screen state passes
    // from one case to the next. The data file is shared by the cases of a test.
    std::function<void(const std::function<void(Driven&)>&)> run;
    const char* next = "3";  // the next number of the year
};

template <class Open>
Row editionRow(const char* name, Open open, const char* next)
{
    return {name, true, false,
            [open](const auto& body) {
                // The flow is declared before the Driven and held until the body returns, since
                // the Driven refers into it.
                auto f = open();
                Driven d = drive(*f);
                body(d);
            },
            next};
}

std::vector<Row> everyWindow()
{
    std::vector<Row> all;
    // The rows are run after this loop has ended. Capturing w by reference still holds, because it
    // refers to an element of a table that lives as long as the program.
    for (const Window& w : kWindows)
        all.push_back({w.name, true, true, [&w](const auto& body) {
                           Flow f(w);
                           Driven d = drive(f, w.kind);
                           body(d);
                       }});
    for (const EditWindow& w : kEditWindows)
        all.push_back({w.name, true, false, [&w](const auto& body) {
                           Flow f(w);
                           Driven d = drive(f, w.mode.kind);
                           body(d);
                       }});
    // A window without a print question saves nothing, so saves is false for the order cancel row
    // alone.
    for (const OrderWindowRow& w : kOrderWindows)
        all.push_back({w.name, w.print != nullptr, false, [&w](const auto& body) {
                           OrderFlow f(w);
                           Driven d = drive(f);
                           body(d);
                       }});
    all.push_back(editionRow("kitchen ticket", kotFlow, "5"));
    all.push_back(editionRow("table bill", tableBillFlow, "3"));
    all.push_back(editionRow("fee bill", feeBillFlow, "3"));
    return all;
}

// Brings the window to the state h. It has to return void, because ASSERT_FALSE leaves a function
// by a plain return.
void hold(Driven& d, Held h)
{
    if (h == Held::StoredUnchanged || h == Held::StoredChanged) {
        d.recallOne();
        ASSERT_FALSE(d.isNew());
    }
    // Comes after the recall: typing replaces the document's lines, so a recall made later would
    // meet unsaved work or overwrite it.
    if (h == Held::NewTyped || h == Held::StoredChanged)
        d.typeALine();
    // Drops what the recall itself asked, so that a case counts only the questions that follow.
    d.questions->said.clear();
}

}  // namespace

TEST_F(EntryFlowLeaving, AYearPickedOrAFileRestoredAsksOverUnsavedWorkAndYesStartsTheNext)
{
    const QString question = QStringLiteral("THE ENTRY IN THIS WINDOW IS NOT SAVED. DROP IT?");
    for (const Row& r : everyWindow()) {
        for (const Held h : kHeld) {
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(r.name + ": " + nameOf(h) + (yes ? " yes" : " no"));
                r.run([&](Driven& d) {
                    hold(d, h);
                    const QString number = d.number();
                    const int lines = d.lines();
                    const bool unsaved = h == Held::NewTyped || h == Held::StoredChanged;
                    ASSERT_EQ(d.unsaved(), unsaved);
                    d.questions->answers = {yes};
                    // The order cancel window does report typed lines as unsaved, but has nothing
                    // to save them to. With NewTyped and a queued No, asked is false and leaving
                    // is still allowed.
                    const bool asked = unsaved && r.saves;
                    const bool leaves = d.mayLeaveYear(question);
                    EXPECT_EQ(d.questions->questions(),
                              asked ? QStringList{question} : QStringList());
                    EXPECT_EQ(leaves, !asked || yes);
                    if (!leaves) {
                        EXPECT_EQ(d.number(), number) << "nothing changes";
                        EXPECT_EQ(d.lines(), lines);
                        EXPECT_TRUE(d.unsaved());
                        return;
                    }
                    // The fake date box starts at 15/06/2024, so 01/07/2024 can only come from
                    // followYear.
                    d.followYear(QDate(2024, 7, 1));
                    EXPECT_EQ(d.date(), "01/07/2024");
                    EXPECT_EQ(d.number(), r.next) << "the next number";
                    // With NewTyped the order cancel grid still holds its line here, so the checks
                    // below would fail. A recalled order must go even from that window.
                    if (!r.saves && h != Held::StoredUnchanged && h != Held::StoredChanged)
                        return;  // a window that saves nothing keeps a new one's grid
                    EXPECT_TRUE(d.isNew()) << "a new document of the year";
                    EXPECT_EQ(d.lines(), 0) << "nothing of the other year's work stays";
                    EXPECT_FALSE(d.unsaved());
                });
            }
        }
    }
}

TEST_F(EntryFlowLeaving, TheCloseBoxAsksAsEscInTheNumberBoxDoes)
{
    for (const Row& r : everyWindow()) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(r.name + (yes ? " yes" : " no"));
            r.run([&](Driven& d) {
                hold(d, Held::StoredChanged);
                // Differs from the recalled number 1, so the check after a No can tell a box
                // written back from one left alone.
                d.setNumber(QStringLiteral("2"));  // typed over, not read
                d.questions->answers = {yes};
                const bool closes = d.mayClose();
                EXPECT_EQ(d.questions->questions(),
                          r.asksToQuit ? QStringList{"DO WANT TO QUIT "} : QStringList());
                // A window that does not ask may close even with changed lines and a queued No:
                // for a bill edit row, asksToQuit is false, so closes is true both times.
                EXPECT_EQ(closes, !r.asksToQuit || yes);
                // mayClose only gives the answer. Esc in the number box, by contrast, has the flow
                // call the host's close.
                EXPECT_FALSE(d.closed()) << "the window closes itself";
                if (!closes) {
                    EXPECT_EQ(d.number(), "1") << "the box names the bill on the screen again";
                    EXPECT_TRUE(d.unsaved()) << "No keeps the work";
                }
            });
        }
    }
}
