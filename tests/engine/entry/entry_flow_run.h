// Random keys, answers, hand-overs, deletes, saves and years picked on one window's flow, the
// books its store holds read after every step: no stored document is changed, copied or
// revived but by a save of it or after a Yes; typed work never goes without a Yes; the number
// box names the document on the screen, or a new one under a number nothing is stored under; a
// saved document comes back as it was saved under that number, a recalled one never as a second
// copy; no save asks a question twice.
#pragma once

#include "engine/editions/editions_flow_host.h"
#include "engine/entry/entry_flow_host.h"
#include "engine/vouchers/voucher.h"

#include <gtest/gtest.h>

#include <QMap>

#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace lekha::entry::flow_test {

// What the run compares of a document with its stored self: its date, its party and its lines.
inline QString entriesOf(const Document& d)
{
    QStringList lines{d.header.date.toString(Qt::ISODate), d.party.name};
    for (const Line& l : d.lines)
        lines << QStringLiteral("%1 x %2").arg(l.ITEM).arg(l.QTY);
    return lines.join(u'|');
}
inline QString entriesOf(const Order& o)
{
    QStringList lines{o.date.toString(Qt::ISODate), o.party.name};
    for (const OrderLine& l : o.lines)
        lines << QStringLiteral("%1 x %2").arg(l.ITEM).arg(l.QTY);
    return lines.join(u'|');
}
inline QString entriesOf(const FeeBill& b)
{
    QStringList lines{b.date.toString(Qt::ISODate), b.name};
    for (const FeeLine& l : b.lines)
        lines << QStringLiteral("%1 x %2").arg(l.feeName).arg(l.total);
    return lines.join(u'|');
}
// A journal's or contra's save writes the first line's narration on every line.
inline QString entriesOf(const vouchers::Voucher& v)
{
    return QStringLiteral("%1|%2|%3 lines|%4")
        .arg(v.date.toString(Qt::ISODate), v.receipt.address1)
        .arg(v.lines.size())
        .arg(v.lines.empty() ? QString() : v.lines[0].narration);
}
inline bool isNewOne(const vouchers::Voucher& v)
{
    return v.state == vouchers::VoucherState::New;
}
inline qint64 numberOf(const Document& d)
{
    return d.header.number;
}
template <class Doc>
qint64 numberOf(const Doc& d)
{
    return d.number;
}

template <class Store>
Store& storeOf(std::unique_ptr<Store>& s)
{
    return *s;
}
template <class Store>
Store& storeOf(Store& s)
{
    return s;
}

// What the window's store holds under each number up to the next free one, and under 99: its
// entries, "kept" for one its store keeps off the screen, "unreadable".
template <class Doc>
QMap<qint64, QString> booksOf(EntryStoreOf<Doc>& store)
{
    QMap<qint64, QString> books;
    QList<qint64> numbers{99};
    for (qint64 n = 1; n <= store.nextNumber().value_or(0); ++n)
        numbers << n;
    for (const qint64 n : numbers) {
        const db::Result<Recall<Doc>> r = store.load(n);
        if (!r)
            books[n] = QStringLiteral("unreadable");
        else if (r->document)
            books[n] = entriesOf(*r->document);
        else if (r->nextInstead)
            books[n] = QStringLiteral("kept");
    }
    return books;
}

// The numbers whose stored document came, went or changed.
inline QList<qint64> changedIn(const QMap<qint64, QString>& before,
                               const QMap<qint64, QString>& after)
{
    QList<qint64> changed;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            changed << it.key();
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            changed << it.key();
    return changed;
}

// One window of the run: `F` its flow and fakes (Flow, OrderFlow, EditionFlow, a voucher's).
template <class F>
struct RunRow {
    std::string name;
    std::function<std::unique_ptr<F>()> open;
    // Work typed on the screen, another at each step.
    std::function<void(F&, int step)> type;
    bool saves = true;   // it stores what its screen holds
    int handedOver = 4;  // the hand-overs open 1 up to this
    int steps = 100;
};

// The Yes answers among the questions asked since `from`.
inline int yeses(const FakeQuestions& q, qsizetype from, const std::deque<bool>& given)
{
    const qsizetype asked = q.questions().size() - from;
    int yes = 0;
    for (qsizetype i = 0; i < asked; ++i)
        yes += i >= qsizetype(given.size()) || given[size_t(i)];
    return yes;
}

template <class F>
void randomRun(const RunRow<F>& r, std::mt19937& random)
{
    const auto pick = [&](int n) {
        return int(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    SCOPED_TRACE(r.name);
    std::unique_ptr<F> f = r.open();
    QMap<qint64, QString> books = booksOf(storeOf(f->store));
    // Typed into the number box and left there unread, where the box keeps what was typed: it
    // names nothing until Enter reads it.
    QString unread;
    int saves = 0;
    for (int step = 0; step < r.steps; ++step) {
        if (f->host.closed)
            f = r.open();
        auto& store = storeOf(f->store);
        const int action = pick(8);
        std::deque<bool> answers;
        for (int i = 0; i < 4; ++i)
            answers.push_back(pick(3) > 0);
        f->questions.answers = answers;
        const qsizetype before = f->questions.questions().size();
        const qsizetype saidBefore = f->questions.said.size();
        const bool unsaved = f->flow.hasUnsavedChanges();
        const auto shown = f->doc;
        const qint64 next = store.nextNumber().value_or(0);
        const QString numbers[] = {"1", "2", "3", "99", "0", "x", QString::number(next)};
        auto saving = f->doc;
        qint64 boxed = 0;
        SCOPED_TRACE(testing::Message() << "step " << step << " action " << action);
        switch (action) {
            case 0:
                r.type(*f, step);
                continue;
            case 1:
                f->typed(numbers[pick(7)], EntryKey::Enter);
                unread.clear();
                break;
            case 2:
                f->leftFor(numbers[pick(7)], pick(2) ? EntryField::Party : EntryField::Items);
                if (f->flow.choices().numberLeft == NumberBoxLeft::Kept)
                    unread = f->host.number;
                break;
            case 3:
                // Esc the box keeps, as a character, and the box then left.
                if (!f->typed(numbers[pick(7)], EntryKey::Escape)) {
                    f->leftFor(f->host.number, EntryField::Party);
                    if (f->flow.choices().numberLeft == NumberBoxLeft::Kept)
                        unread = f->host.number;
                }
                break;
            case 4:
                // Handed over by another window, its number box then left (where the window
                // reads a handed-over number as its box is left).
                f->flow.open(pick(r.handedOver) + 1);
                if (!f->host.closed)
                    f->flow.left(EntryField::Number);
                break;
            case 5:
                f->flow.remove();
                break;
            case 6:
                if (!f->flow.hasUnsavedChanges())
                    r.type(*f, step);
                saving = f->doc;
                boxed = parseNumber(f->host.number);
                f->flow.save();
                break;
            case 7:
                if (f->flow.mayLeaveYear(QStringLiteral("DROP IT?")))
                    f->flow.followYear(QDate(2024, 6, 20));
                break;
        }
        const QMap<qint64, QString> held = std::exchange(books, booksOf(store));
        const QMap<qint64, QString>& after = books;
        const QList<qint64> changed = changedIn(held, after);
        const int yes = yeses(f->questions, before, answers);
        if (action == 6) {
            // What the save stored: the screen under its own number, or a new one under the
            // number its box named; nothing else.
            QStringList asked = f->questions.questions().mid(before);
            EXPECT_EQ(asked.removeDuplicates(), 0) << "no question twice in one save";
            if (!r.saves) {
                EXPECT_EQ(changed, QList<qint64>()) << "a window that saves nothing";
            } else if (!changed.isEmpty()) {
                ++saves;
                ASSERT_EQ(changed.size(), 1) << "one document stored";
                const qint64 n = changed.front();
                EXPECT_EQ(after.value(n).toStdString(), entriesOf(saving).toStdString())
                    << "as it was saved";
                if (!isNewOne(saving)) {
                    EXPECT_EQ(n, numberOf(saving)) << "a recalled document under its own number";
                    EXPECT_TRUE(held.contains(n)) << "never stored a second time";
                } else {
                    // Under the number its box named, or, told, the next free one; never over
                    // another.
                    EXPECT_TRUE(n == boxed || n == next) << n << " named " << boxed;
                    EXPECT_FALSE(held.contains(n)) << "a new one stored over " << n;
                }
            }
        } else if (!changed.isEmpty()) {
            EXPECT_GT(yes, 0) << "a stored document changed without a Yes";
        }
        if (f->host.closed)
            continue;
        EXPECT_EQ(f->flow.showsStored(), !isNewOne(f->doc));
        if (r.saves && unsaved && !f->doc.sameEntries(shown) && action != 6) {
            EXPECT_GT(yes, 0) << "typed work gone without a Yes: "
                              << f->questions.said.mid(saidBefore).join(u'|').toStdString();
        }
        if (f->host.number != unread)
            unread.clear();
        // A window that saves nothing acts on no number its box names but by reading it.
        if (!r.saves || !unread.isEmpty())
            continue;
        if (!isNewOne(f->doc)) {
            EXPECT_EQ(parseNumber(f->host.number), numberOf(f->doc))
                << "the number box names the stored document on the screen";
        } else if (const qint64 n = parseNumber(f->host.number);
                   validNumber(n) && n != numberOf(f->doc)) {
            EXPECT_FALSE(after.contains(n)) << "the box names a new document, stored nowhere";
        }
        if (isNewOne(f->doc) && f->doc.lines.empty() && !f->flow.hasUnsavedChanges() &&
            !f->host.numberEnabled) {
            EXPECT_EQ(parseNumber(f->host.number), store.nextNumber().value_or(0))
                << "a new document shows the next free number";
        }
    }
    if (r.saves) {
        EXPECT_GT(saves, 2) << "the run saved documents";
    }
}

}  // namespace lekha::entry::flow_test
