// Random keys, answers and years picked on each trading, bill edit and order window's flow:
// unsaved work never goes without a Yes, a new document shows the store's next free number, the
// number box names a recalled document's own number, a saved document comes back as it was saved
// under that number and never as a second copy, and no save asks a question twice.
#include "support/test_settings.h"
#include "engine/entry/entry_flow_host.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <random>
#include "support/found.h"

using namespace lekha;
using namespace lekha::entry;
using namespace lekha::entry::flow_test;

namespace {

struct EntryFlowProperty : testing::Test, StoredKinds, StoredOrders {};

// What the lines come to, item and quantity, for comparing a document with its stored self.
QStringList linesOf(const Document& doc)
{
    QStringList lines;
    for (const Line& l : doc.lines)
        lines << QStringLiteral("%1 x %2").arg(l.ITEM).arg(l.QTY);
    return lines;
}

// The answers of the said questions that were Yes.
int yeses(const FakeQuestions& q, qsizetype from, const std::deque<bool>& given)
{
    const qsizetype asked = q.questions().size() - from;
    int yes = 0;
    for (qsizetype i = 0; i < asked; ++i)
        yes += i >= qsizetype(given.size()) || given[size_t(i)];
    return yes;
}

// `w`'s flow over `kind`'s stored documents, 150 random steps.
template <class W>
void randomRun(const W& w, const DocKind& kind, std::mt19937& random)
{
    const auto pick = [&](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    SCOPED_TRACE(w.name);
    auto f = std::make_unique<Flow>(w);
    int saves = 0;
    for (int step = 0; step < 150; ++step) {
        if (f->host.closed)
            f = std::make_unique<Flow>(w);
        const int action = pick(8);
        std::deque<bool> answers;
        for (int i = 0; i < 4; ++i)
            answers.push_back(pick(2) == 1);
        // Most saves go through, to recall them.
        if (action == 6)
            answers.front() = pick(4) > 0;
        f->questions.answers = answers;
        const qsizetype before = f->questions.questions().size();
        const bool unsaved = f->flow.hasUnsavedChanges();
        const Document shown = f->doc;
        const qint64 next = *DocumentStore(kind, test::programContext()).nextNumber();
        const QString numbers[] = {"1", "2", "3", "99", "0", "x", QString::number(next)};
        SCOPED_TRACE(testing::Message() << "step " << step << " action " << action);
        switch (action) {
            case 0:
                f->typeALine(kind);
                continue;
            case 1:
                f->typed(numbers[pick(7)], EntryKey::Enter);
                break;
            case 2:
                f->leftFor(numbers[pick(7)], EntryField::Party);
                break;
            case 3:
                f->typed(numbers[pick(7)], EntryKey::Escape);
                break;
            case 4:
                f->flow.open(pick(4) + 1);
                break;
            case 5:
                f->flow.remove();
                break;
            case 7:
                if (f->flow.mayLeaveYear(QStringLiteral("DROP IT?")))
                    f->flow.followYear(QDate(2024, 6, 20));
                break;
            case 6: {
                if (f->doc.lines.empty())
                    f->typeALine(kind);
                const Document saving = f->doc;
                const qint64 number = parseNumber(f->host.number);
                const qsizetype saidBefore = f->questions.said.size();
                f->flow.save();
                const bool refused =
                    f->questions.said.mid(saidBefore).filter(QRegularExpression("^! ")).size() > 0;
                QStringList asked = f->questions.questions().mid(before);
                EXPECT_EQ(asked.removeDuplicates(), 0) << "no question twice in one save";
                if (!asked.isEmpty() && answers.front() && !refused) {
                    const std::optional<Document> back =
                        test::found(DocumentStore(kind, test::programContext()).load(number));
                    ASSERT_TRUE(back.has_value());
                    ++saves;
                    EXPECT_EQ(linesOf(*back), linesOf(saving));
                    EXPECT_EQ(back->party.name, saving.party.name);
                    EXPECT_EQ(back->header.date, saving.header.date);
                    if (saving.state != DocState::New) {
                        EXPECT_EQ(number, saving.header.number) << "under its own number";
                        EXPECT_EQ(*DocumentStore(kind, test::programContext()).nextNumber(), next)
                            << "a recalled document never stored a second time";
                    }
                }
                break;
            }
        }
        if (!f->host.closed && f->doc.state != DocState::New) {
            EXPECT_EQ(parseNumber(f->host.number), f->doc.header.number)
                << "the number box names the stored document on the screen";
        }
        if (unsaved && !f->doc.sameEntries(shown) && action != 6) {
            EXPECT_GT(yeses(f->questions, before, answers), 0) << "unsaved work gone without a Yes";
        }
        if (!f->host.closed && f->doc.state == DocState::New && f->doc.lines.empty() &&
            !f->flow.hasUnsavedChanges() && !f->host.numberEnabled) {
            EXPECT_EQ(f->host.number.toLongLong(),
                      *DocumentStore(kind, test::programContext()).nextNumber())
                << "a new document shows the next free number";
        }
    }
    EXPECT_GT(saves, 3) << "the run saved documents";
}

QStringList linesOf(const Order& order)
{
    QStringList lines;
    for (const OrderLine& l : order.lines)
        lines << QStringLiteral("%1 x %2").arg(l.ITEM).arg(l.QTY);
    return lines;
}

// An order window's flow over its kind's stored orders, 150 random steps; a window that saves
// nothing (the order cancel) has no work to lose and stores no order.
void randomOrderRun(const OrderWindowRow& w, std::mt19937& random)
{
    const auto pick = [&](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    SCOPED_TRACE(w.name);
    const bool saves = w.print != nullptr;
    auto f = std::make_unique<OrderFlow>(w);
    int saved = 0;
    for (int step = 0; step < 150; ++step) {
        if (f->host.closed)
            f = std::make_unique<OrderFlow>(w);
        const int action = pick(8);
        std::deque<bool> answers;
        for (int i = 0; i < 4; ++i)
            answers.push_back(pick(2) == 1);
        f->questions.answers = answers;
        const qsizetype before = f->questions.questions().size();
        const bool unsaved = f->flow.hasUnsavedChanges();
        const Order shown = f->doc;
        const qint64 next = *OrderStore(w.stores, test::workingBooks()).nextNumber();
        const QString numbers[] = {"1", "2", "3", "99", "0", "x", QString::number(next)};
        SCOPED_TRACE(testing::Message() << "step " << step << " action " << action);
        switch (action) {
            case 0:
                f->typeALine(pick(2) ? 50 : 0);
                continue;
            case 1:
                f->typed(numbers[pick(7)], EntryKey::Enter);
                break;
            case 2:
                f->leftFor(numbers[pick(7)], EntryField::Party);
                break;
            case 3:
                f->typed(numbers[pick(7)], EntryKey::Escape);
                break;
            case 4:
                f->flow.open(pick(4) + 1);
                if (!f->host.closed)
                    f->flow.left(EntryField::Number);
                break;
            case 5:
                f->flow.newDocument();
                break;
            case 7:
                if (f->flow.mayLeaveYear(QStringLiteral("DROP IT?")))
                    f->flow.followYear(QDate(2024, 6, 20));
                break;
            case 6: {
                if (f->doc.lines.empty())
                    f->typeALine();
                const Order saving = f->doc;
                const qint64 number = parseNumber(f->host.number);
                const qsizetype saidBefore = f->questions.said.size();
                f->flow.save();
                const bool refused =
                    f->questions.said.mid(saidBefore).filter(QRegularExpression("^! ")).size() > 0;
                QStringList asked = f->questions.questions().mid(before);
                EXPECT_EQ(asked.removeDuplicates(), 0) << "no question twice in one save";
                if (!saves) {
                    EXPECT_EQ(f->questions.said.size(), saidBefore) << "nothing saved or asked";
                    break;
                }
                if (!refused) {
                    const std::optional<StoredOrder> back =
                        test::found(OrderStore(w.stores, test::workingBooks()).load(number));
                    ASSERT_TRUE(back.has_value());
                    ++saved;
                    EXPECT_EQ(linesOf(back->order), linesOf(saving));
                    EXPECT_EQ(back->order.party.name, saving.party.name);
                    EXPECT_EQ(back->order.date, saving.date);
                    if (saving.recalled) {
                        EXPECT_EQ(number, saving.number) << "under its own number";
                        EXPECT_EQ(*OrderStore(w.stores, test::workingBooks()).nextNumber(), next)
                            << "a recalled order never stored a second time";
                    }
                    EXPECT_EQ(f->host.number.toLongLong(),
                              *OrderStore(w.stores, test::workingBooks()).nextNumber())
                        << "the next order shows the next free number";
                }
                break;
            }
        }
        if (saves && unsaved && !f->doc.sameEntries(shown) && action != 6 && action != 5) {
            EXPECT_GT(yeses(f->questions, before, answers), 0) << "unsaved work gone without a Yes";
        }
        if (saves && !f->host.closed && f->doc.recalled) {
            EXPECT_EQ(parseNumber(f->host.number), f->doc.number)
                << "the number box names the stored order on the screen";
        }
        if (action == 5) {
            EXPECT_EQ(f->host.number.toLongLong(),
                      *OrderStore(w.stores, test::workingBooks()).nextNumber())
                << "a new order shows the next free number";
        }
    }
    if (saves) {
        EXPECT_GT(saved, 3) << "the run saved orders";
    }
}

}  // namespace

TEST_F(EntryFlowProperty, RandomKeysAndAnswersKeepEveryWindowsWorkAndNumbers)
{
    std::mt19937 random(191);
    for (const Window& w : kWindows)
        randomRun(w, w.kind, random);
    for (const EditWindow& w : kEditWindows)
        randomRun(w, w.mode.kind, random);
    for (const OrderWindowRow& w : kOrderWindows)
        randomOrderRun(w, random);
}
