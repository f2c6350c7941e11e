// The order, order cancel and claim windows' flow, each by its row of choices, on a data file
// whose orders and claims were saved through their stores: the number box read by Enter and left
// by Tab or a click, every time; the recall's question; a stored number over unsaved lines; Esc;
// the save that asks nothing first, its print question and the next order; DELETE; REPRINT; the
// date box.
#include "engine/entry/entry_flow_host.h"

#include <gtest/gtest.h>
#include "support/found.h"

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

using Field = EntryField;

struct EntryFlowOrderTable : testing::Test, test::SavedBills, StoredOrders {};

QStringList asked(const char* question)
{
    return {QStringLiteral("? ") + QString::fromLatin1(question)};
}

}  // namespace

TEST_F(EntryFlowOrderTable, EnterInTheNumberBoxRecallsAStoredNumberAndChangesNothingElse)
{
    struct Case {
        const char* typed;
        bool found;  // document 1 on the screen, its question asked
    };
    const Case cases[] = {
        {"1", true},     // a stored number
        {"99", false},   // one nothing is stored under
        {"3", false},    // the new document's own, not stored yet
        {"0", false},    // no number: nothing read
        {"abc", false},  // letters
    };
    for (const OrderWindowRow& w : kOrderWindows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + " typed " + c.typed);
            OrderFlow f(w);
            ASSERT_EQ(f.host.number, "3") << "the next free number";
            f.questions.answers = {false};
            EXPECT_TRUE(f.typed(QString::fromLatin1(c.typed), EntryKey::Enter));
            EXPECT_EQ(f.host.focused, Field::Date);
            EXPECT_EQ(f.doc.recalled, c.found);
            EXPECT_EQ(f.questions.said, c.found ? asked(w.recall) : QStringList())
                << "a number without stored lines says nothing";
            EXPECT_EQ(f.host.number, c.typed);
            EXPECT_EQ(f.doc.number, c.found ? 1 : 3);
            if (c.found) {
                ASSERT_EQ(f.doc.lines.size(), 1u);
                EXPECT_EQ(f.doc.lines[0].ITEM, "Pen");
            }
            EXPECT_TRUE(f.printer.printed.empty()) << "No prints nothing";
        }
    }
}

TEST_F(EntryFlowOrderTable, TheBoxLeftByTabOrAClickRecallsEveryTimeTheShownNumberToo)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        SCOPED_TRACE(w.name);
        OrderFlow f(w);
        f.questions.answers = {false, false};
        f.leftFor(QStringLiteral("2"), Field::Party);
        EXPECT_EQ(f.doc.number, 2);
        EXPECT_TRUE(f.doc.recalled);
        EXPECT_EQ(f.host.focused, Field::Party) << "the focus stays where the user put it";
        // Passing through the box again reads the order again, and asks again.
        f.leftFor(QStringLiteral("2"), Field::Date);
        EXPECT_EQ(f.questions.said, asked(w.recall) + asked(w.recall));
    }
}

TEST_F(EntryFlowOrderTable, ARecallsYesPrintsTheOrderOrCancelsIt)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        SCOPED_TRACE(w.name);
        OrderFlow f(w);
        f.questions.answers = {true};
        f.typed(QStringLiteral("1"), EntryKey::Enter);
        EXPECT_EQ(f.questions.said, asked(w.recall));
        const std::optional<StoredOrder> after = stored(w.stores, 1);
        if (w.cancels) {
            EXPECT_TRUE(f.printer.printed.empty());
            EXPECT_EQ(after->state, OrderState::Cancelled);
            EXPECT_EQ(after->order.lines[0].QTY, 0);
            EXPECT_EQ(f.doc.lines[0].QTY, 1) << "the grid keeps what the recall showed";
            // Read back: its lines at 0, told it is cancelled, nothing asked.
            f.questions.said.clear();
            f.leftFor(QStringLiteral("1"), Field::Date);
            EXPECT_EQ(f.questions.said,
                      QStringList{QStringLiteral("! ") + QString::fromLatin1(kOrderCancelled)});
            EXPECT_EQ(f.doc.lines[0].QTY, 0);
        } else {
            EXPECT_EQ(f.printer.printed, std::vector<qint64>{1});
            EXPECT_EQ(after->state, OrderState::Open);
            EXPECT_EQ(f.doc.number, 1) << "the recalled order stays on the screen";
            EXPECT_TRUE(f.doc.recalled);
        }
    }
}

TEST_F(EntryFlowOrderTable, AStoredNumberOverUnsavedLinesIsAskedAboutAndNoKeepsThem)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            OrderFlow f(w);
            f.questions.answers = {false};
            ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
            f.typeALine();
            f.questions.said.clear();
            f.questions.answers = {yes, false};
            f.typed(QStringLiteral("2"), EntryKey::Enter);
            if (w.cancels) {
                // It saves nothing: nothing typed there is lost.
                EXPECT_EQ(f.questions.said, asked(w.recall));
                EXPECT_EQ(f.doc.number, 2);
                continue;
            }
            ASSERT_FALSE(f.questions.said.isEmpty());
            EXPECT_TRUE(f.questions.said[0].startsWith(u'?'));
            EXPECT_EQ(f.questions.said.mid(1), yes ? asked(w.recall) : QStringList());
            EXPECT_EQ(f.doc.number, yes ? 2 : 1);
            EXPECT_EQ(f.host.number, yes ? "2" : "1")
                << "declined: the box names the order on the screen again";
            EXPECT_EQ(f.flow.hasUnsavedChanges(), !yes);
        }
    }
}

TEST_F(EntryFlowOrderTable, EscInTheNumberBoxClosesAtOnceAndInTheDateBoxDoesNothing)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        for (const Field box : {Field::Number, Field::Date}) {
            SCOPED_TRACE(std::string(w.name) + (box == Field::Date ? " date" : " number"));
            OrderFlow f(w);
            f.typeALine();
            EXPECT_EQ(f.flow.key(box, {EntryKey::Escape}), box == Field::Number);
            EXPECT_EQ(f.host.closed, box == Field::Number);
            EXPECT_EQ(f.questions.said, QStringList()) << "without a question";
        }
    }
}

TEST_F(EntryFlowOrderTable, TheSaveAsksNothingFirstThenAsksToPrintAndStartsTheNext)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        for (const double rate : {50.0, 0.0}) {
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(std::string(w.name) + " rate " + std::to_string(rate) +
                             (yes ? " yes" : " no"));
                OrderFlow f(w);
                // Each run saves one more order: the next free number.
                const qint64 number = f.doc.number;
                f.typeALine(rate);
                f.host.focused = Field::Items;
                f.questions.answers = {yes};
                f.flow.save();
                if (!w.print) {
                    EXPECT_EQ(f.questions.said, QStringList()) << "the window saves nothing";
                    EXPECT_FALSE(stored(w.stores, number).has_value());
                    EXPECT_EQ(f.doc.lines.size(), 1u);
                    continue;
                }
                const std::optional<StoredOrder> saved = stored(w.stores, number);
                ASSERT_TRUE(saved.has_value());
                EXPECT_EQ(saved->order.lines.size(), 1u);
                // Only an order with an amount is offered for print.
                EXPECT_EQ(f.questions.said, rate > 0 ? asked(w.print) : QStringList());
                EXPECT_EQ(f.printer.printed,
                          yes && rate > 0 ? std::vector<qint64>{number} : std::vector<qint64>{});
                EXPECT_EQ(f.host.number, QString::number(number + 1)) << "the next order";
                EXPECT_TRUE(f.host.numberEnabled);
                EXPECT_EQ(f.host.focused, Field::Date);
                EXPECT_TRUE(f.doc.lines.empty());
                EXPECT_EQ(f.doc.date, QDate(2024, 6, 15)) << "the clearing keeps the date";
            }
        }
    }
}

// DELETE, in the order and claim windows, asks nobody's type. The order it takes is the stored
// one of the number box, shown and named before anything goes (its recall question not asked);
// deleted, it stays on the screen as it stood, stored nowhere, and a save stores it afresh. The
// order cancel window deletes nothing.
TEST_F(EntryFlowOrderTable, DeleteShowsAndNamesTheStoredOrderAndKeepsItShownStoredNowhere)
{
    const QStringList question{QString::fromLatin1(kDeleteOrderQuestion)};
    for (const OrderWindowRow& w : kOrderWindows) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(w.name) + (yes ? " yes" : " no"));
            OrderFlow f(w);
            f.questions.answers = {false};
            ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
            test::session().USER_TYPE = QString();  // a counter clerk
            // A number written over the recalled one, not read: that order comes up first.
            f.host.number = QStringLiteral("2");
            f.questions.said.clear();
            f.questions.answers = {yes};
            f.flow.remove();
            if (w.cancels) {
                EXPECT_EQ(f.questions.said, QStringList()) << "the window deletes nothing";
                EXPECT_TRUE(stored(w.stores, 2).has_value());
                EXPECT_EQ(f.doc.number, 1);
                continue;
            }
            EXPECT_EQ(f.questions.questions(), question);
            EXPECT_EQ(f.doc.number, 2) << "the order is on the screen before the question";
            EXPECT_TRUE(f.printer.printed.empty()) << "no recall question, no slip";
            EXPECT_EQ(stored(w.stores, 2).has_value(), !yes);
            EXPECT_FALSE(f.flow.hasUnsavedChanges());
            if (!yes) {
                EXPECT_TRUE(f.doc.recalled);
                continue;
            }
            EXPECT_FALSE(f.doc.recalled) << "stored nowhere now";
            EXPECT_EQ(f.host.number, "2");
            ASSERT_EQ(f.doc.lines.size(), 1u);
            EXPECT_EQ(f.doc.lines[0].ITEM, "Pen") << "the window keeps it as it stood";
            f.questions.answers = {false};
            f.flow.save();
            const std::optional<StoredOrder> back = stored(w.stores, 2);
            ASSERT_TRUE(back.has_value()) << "saved afresh under its number";
            EXPECT_EQ(back->order.lines.size(), 1u);
        }
    }
}

// Lines typed on the screen go for the order DELETE shows only after a Yes; a number nothing is
// stored under is told; a box that names no number asks and tells nothing.
TEST_F(EntryFlowOrderTable, DeleteAsksOverTypedLinesAndTellsANumberNothingIsStoredUnder)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        if (w.cancels)
            continue;
        SCOPED_TRACE(w.name);
        OrderFlow f(w);
        f.typeALine();
        f.host.number = QStringLiteral("2");
        f.questions.answers = {false};
        f.flow.remove();
        EXPECT_EQ(f.questions.questions(), QStringList{kDiscardLines});
        EXPECT_FALSE(f.doc.recalled) << "No keeps the typed lines";
        ASSERT_EQ(f.doc.lines.size(), 1u);
        EXPECT_EQ(f.doc.lines[0].ITEM, "Crown");
        EXPECT_TRUE(stored(w.stores, 2).has_value());
        for (const char* nothing : {"9", "0", "", "ab"}) {
            f.questions.said.clear();
            f.host.number = QString::fromLatin1(nothing);
            f.flow.remove();
            EXPECT_EQ(f.questions.said, QString::fromLatin1(nothing) == "9"
                                            ? QStringList{QStringLiteral("! ORDER NO NOT FOUND")}
                                            : QStringList())
                << nothing;
        }
    }
}

// REPRINT, in the order and claim windows, prints the order last saved or recalled in the
// window, whatever the number box names now, and none after another year was picked or before
// anything was; the next order follows, the focus in the date box. The order cancel window
// reprints nothing.
TEST_F(EntryFlowOrderTable, ReprintPrintsTheLastSavedOrRecalledOrderThenStartsTheNext)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        SCOPED_TRACE(w.name);
        OrderFlow f(w);
        const QString next = f.host.number;
        if (w.cancels) {
            f.questions.answers = {false};
            ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
            f.flow.reprint();
            EXPECT_TRUE(f.printer.printed.empty());
            EXPECT_TRUE(f.doc.recalled) << "the recalled order stays";
            continue;
        }
        f.flow.reprint();
        EXPECT_TRUE(f.printer.printed.empty()) << "nothing saved or recalled yet";
        EXPECT_EQ(f.host.number, next);
        EXPECT_EQ(f.host.focused, Field::Date);

        f.questions.answers = {false};
        ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
        f.host.number = QStringLiteral("2");  // typed over, not read
        f.flow.reprint();
        EXPECT_EQ(f.printer.printed, std::vector<qint64>{1});
        EXPECT_FALSE(f.doc.recalled) << "the next order";
        EXPECT_EQ(f.host.number, next);
        EXPECT_EQ(f.host.focused, Field::Date);

        if (w.print) {
            f.typeALine();
            f.questions.answers = {false};
            f.flow.save();
            const qint64 saved = next.toLongLong();
            ASSERT_TRUE(stored(w.stores, saved).has_value());
            f.flow.reprint();
            EXPECT_EQ(f.printer.printed, (std::vector<qint64>{1, saved})) << "the order just saved";
        }
        f.flow.followYear(QDate(2024, 7, 1));
        const std::size_t prints = f.printer.printed.size();
        f.flow.reprint();
        EXPECT_EQ(f.printer.printed.size(), prints) << "none of the year left";
    }
}

TEST_F(EntryFlowOrderTable, ANewDocumentTakesTheNextNumber)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        SCOPED_TRACE(w.name);
        OrderFlow f(w);
        f.questions.answers = {false};
        f.typed(QStringLiteral("1"), EntryKey::Enter);
        f.flow.newDocument();
        EXPECT_EQ(f.host.number, "3");
        EXPECT_TRUE(f.host.numberEnabled);
        EXPECT_EQ(f.host.focused, w.nextFocus);
        EXPECT_FALSE(f.doc.recalled);
    }
}

TEST_F(EntryFlowOrderTable, TheDateBoxTakesAnyTextOnToTheCustomerAndUpLocksTheNumberBox)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        for (const char* typed : {"31/02/2024", "99/99/9999", "16/06/2024"}) {
            SCOPED_TRACE(std::string(w.name) + " " + typed);
            OrderFlow f(w);
            f.host.date = QString::fromLatin1(typed);
            f.host.focused = Field::Date;
            EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Enter}));
            EXPECT_EQ(f.host.focused, Field::Party);
            EXPECT_EQ(f.questions.said, QStringList()) << "no date is told at the box";
            f.host.focused = Field::Date;
            f.host.numberEnabled = true;
            EXPECT_TRUE(f.flow.key(Field::Date, {EntryKey::Up}));
            EXPECT_FALSE(f.host.numberEnabled);
            EXPECT_EQ(f.host.focused, Field::Date);
        }
    }
}

TEST_F(EntryFlowOrderTable, AnOrderHandedOverIsReadWhenItsNumberBoxIsLeft)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        SCOPED_TRACE(w.name);
        OrderFlow f(w);
        f.questions.answers = {false};
        f.flow.open(2);
        if (w.choices.handOver == HandOver::None) {
            EXPECT_EQ(f.host.number, "3") << "no window hands it a document";
            continue;
        }
        EXPECT_EQ(f.host.number, "2");
        EXPECT_EQ(f.host.focused, Field::Number);
        EXPECT_FALSE(f.doc.recalled) << "read when the box is left";
        f.host.focused = Field::Date;
        f.flow.left(Field::Number);
        EXPECT_EQ(f.doc.number, 2);
        EXPECT_TRUE(f.doc.recalled);
        EXPECT_EQ(f.questions.said, asked(w.recall));
    }
}

// The sale bill's order box: a stored order's customer and lines come onto the new bill, linked
// to it; an unknown order is told and the bill drawn as it stands; a billed or cancelled one is
// told and nothing changes; nothing typed goes on to the customer.
TEST_F(EntryFlowOrderTable, TheSaleBillsOrderBoxTakesAStoredOrderAndTellsOneItCannot)
{
    ASSERT_TRUE(OrderStore(kOrderKind, test::workingBooks()).cancel(2).done);
    struct Case {
        const char* typed;
        OrderTaken::Next next;
        int lines;         // taken onto the screen
        bool drawn;        // the bill drawn again
        const char* told;  // the message's start; nullptr: none
    };
    const Case cases[] = {
        {"1", OrderTaken::ToItems, 1, true, nullptr},
        {"99", OrderTaken::ToItems, 0, true, "ORDER NO NOT FOUND"},
        {"2", OrderTaken::Stays, 0, false, "BILL IS ALREADY EXIT FOR THIS ORDER NO OR CANCELLED"},
        {"", OrderTaken::ToParty, 0, false, nullptr},
        {"0", OrderTaken::ToParty, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed ") + c.typed);
        Flow f(kWindows[0]);
        f.doc.header.fromOrder = true;
        const int drawnBefore = f.host.drawn;
        const OrderTaken taken = f.flow.takeOrder(QString::fromLatin1(c.typed));
        EXPECT_EQ(taken.next, c.next);
        EXPECT_EQ(taken.lines, c.lines);
        EXPECT_EQ(f.host.drawn > drawnBefore, c.drawn);
        EXPECT_EQ(f.doc.header.fromOrder, c.lines > 0) << "linked only to an order taken";
        if (c.lines > 0) {
            ASSERT_EQ(f.doc.lines.size(), 1u);
            EXPECT_EQ(f.doc.lines[0].ITEM, "Pen");
            EXPECT_EQ(f.doc.lines[0].QTY, 1);
            EXPECT_EQ(f.doc.party.name, "Ravi Stores");
            EXPECT_EQ(f.doc.header.orderNumber, "1");
        }
        if (c.told) {
            ASSERT_EQ(f.questions.said.size(), 1);
            EXPECT_TRUE(f.questions.said[0].startsWith(QStringLiteral("! ") + c.told))
                << f.questions.said[0].toStdString();
        } else {
            EXPECT_TRUE(f.questions.said.isEmpty());
        }
    }
}

// A recalled order or claim changed, then a number nothing is stored under typed over it and the
// box left by Enter, Tab or a click: the unsaved lines are asked about. No keeps the order under
// its own number, which the box names again, and its save stores it there alone; Yes starts an
// order of its own under the typed number. Esc closes the window at once, asking nothing. A new
// one typed keeps the number, as the box reads it.
TEST_F(EntryFlowOrderTable, AFreeNumberTypedOverARecalledChangedOrderNeverStoresItAgain)
{
    const QString free = QStringLiteral("50");
    double rate = 50;  // each change another, the order saved by the last one included
    for (const OrderWindowRow& w : kOrderWindows) {
        if (!w.print)
            continue;  // the order cancel stores no order
        for (const LeftBy way : {LeftBy::Enter, LeftBy::Tab, LeftBy::Click, LeftBy::Esc}) {
            for (const bool yes : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << w.name << " way " << int(way) << " " << (yes ? "yes" : "no"));
                OrderFlow f(w);
                f.questions.answers = {false};
                ASSERT_TRUE(f.typed(QStringLiteral("1"), EntryKey::Enter));
                ASSERT_TRUE(f.doc.recalled);
                f.typeALine(++rate);
                const std::vector<OrderLine> before = stored(w.stores, 1)->order.lines;
                f.questions.said.clear();
                f.questions.answers = {yes};
                f.typedThenLeft(free, way);
                if (way == LeftBy::Esc) {
                    EXPECT_TRUE(f.host.closed);
                    EXPECT_EQ(f.questions.said, QStringList()) << "closed without a question";
                    EXPECT_EQ(stored(w.stores, 1)->order.lines.size(), before.size());
                    EXPECT_EQ(stored(w.stores, 1)->order.lines[0].RATE, before[0].RATE)
                        << "order 1 as stored";
                    continue;
                }
                EXPECT_EQ(f.questions.said, asked(kDiscardLines));
                if (yes) {
                    EXPECT_EQ(f.host.number, free);
                    EXPECT_EQ(f.doc.number, 50);
                    EXPECT_FALSE(f.doc.recalled);
                    EXPECT_FALSE(f.flow.showsStored()) << "a new one, not the order recalled";
                    EXPECT_EQ(f.doc.lineCount(), 0) << "the change went after the Yes";
                    continue;
                }
                EXPECT_EQ(f.host.number, "1") << "the box names the order on the screen again";
                EXPECT_TRUE(f.doc.recalled);
                EXPECT_TRUE(f.flow.showsStored());
                EXPECT_TRUE(f.flow.hasUnsavedChanges()) << "the change stays";
                f.questions.answers = {false};
                f.flow.save();
                EXPECT_FALSE(stored(w.stores, 50).has_value())
                    << "nothing stored under the number typed";
                const std::optional<StoredOrder> back = stored(w.stores, 1);
                ASSERT_TRUE(back.has_value());
                ASSERT_EQ(back->order.lines.size(), 1u);
                EXPECT_EQ(back->order.lines[0].ITEM, "Crown") << "the change saved under 1";
                EXPECT_EQ(*OrderStore(w.stores, test::workingBooks()).nextNumber(), 3)
                    << "no second copy under any other number";
            }
        }
        SCOPED_TRACE(std::string(w.name) + " a new order typed");
        OrderFlow f(w);
        f.typeALine();
        f.typed(free, EntryKey::Enter);
        EXPECT_EQ(f.questions.said, QStringList()) << "nothing stored there: nothing asked";
        EXPECT_EQ(f.host.number, free);
        EXPECT_EQ(f.doc.lineCount(), 1) << "the screen as it was";
    }
}

// Two order or claim windows holding one stored order each hold a copy of their own: what one
// types is not the other's unsaved work; once one saves its change the other's save of its own
// stores nothing over it, says why, and keeps its work on its screen.
TEST_F(EntryFlowOrderTable, TwoWindowsHoldingOneStoredOrderNeverSaveOverEachOther)
{
    for (const OrderWindowRow& w : kOrderWindows) {
        if (!w.print)
            continue;  // the order cancel stores no order
        SCOPED_TRACE(w.name);
        OrderFlow first(w);
        OrderFlow second(w);
        for (OrderFlow* f : {&first, &second}) {
            f->questions.answers = {false};
            ASSERT_TRUE(f->typed(QStringLiteral("1"), EntryKey::Enter));
            ASSERT_TRUE(f->doc.recalled);
        }
        first.typeALine(70);
        EXPECT_TRUE(first.flow.hasUnsavedChanges());
        EXPECT_FALSE(second.flow.hasUnsavedChanges()) << "the other window's typing";
        first.questions.answers = {false};
        first.flow.save();
        ASSERT_EQ(stored(w.stores, 1)->order.lines[0].RATE, 70) << "the first window's change";
        second.typeALine(90);
        second.questions.said.clear();
        second.questions.answers = {false};
        second.flow.save();
        EXPECT_EQ(second.questions.said,
                  QStringList{QStringLiteral("! %1 1 WAS CHANGED BY ANOTHER WINDOW OR COUNTER "
                                             "SINCE IT WAS RECALLED, NOTHING IS SAVED")
                                  .arg(QString::fromLatin1(w.stores.numberCaption))});
        EXPECT_EQ(stored(w.stores, 1)->order.lines[0].RATE, 70);
        EXPECT_EQ(*OrderStore(w.stores, test::workingBooks()).nextNumber(), 3) << "no second copy";
        EXPECT_EQ(second.host.number, "1") << "the second window's work stays on its screen";
        EXPECT_TRUE(second.flow.hasUnsavedChanges());
    }
}
