#pragma once

// What the tables of a pick list's keys share: what a row expects after its key (the list shown
// or hidden, its highlighted entry, the box's text, where the cursor is, whether the window
// asked to quit), its names written as the list shows them or as places in it, and the check.

#include "support/pick_lists.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <optional>

namespace lekha::test {

inline constexpr const char* kQuitQuestion = "DO WANT TO QUIT ";

// What a row expects. A name is written as the list shows it, or as a place in the list:
// "#0", "#1", "#2" its first three entries, "#last" its last. Null: not looked at.
struct Seen {
    std::optional<bool> shown;
    const char* highlighted = nullptr;
    const char* text = nullptr;   // the box's text
    const char* focus = nullptr;  // "closed": the window shut
    bool asks = false;  // the window's quit question asked, answered as the row's key says
};

// `name` resolved against the list as it stood before the key.
inline QString namedEntry(const char* name, const QStringList& before)
{
    const QString n = QString::fromLatin1(name);
    if (n == u"#last")
        return before.value(before.size() - 1);
    if (n.startsWith(u'#'))
        return before.value(n.mid(1).toInt());
    return n;
}

// A fixture of windows whose pick lists a table drives; `Base` finds the window's controls by
// name and holds the scripted messages.
template <class Base>
class PickKeysTest : public Base {
protected:
    // The question the window's Esc asks.
    QString quitQuestion = QString::fromLatin1(kQuitQuestion);

    static QString named(const char* name, const QStringList& before)
    {
        return namedEntry(name, before);
    }

    void clickEntry(const char* listName, int row)
    {
        QAbstractItemView* l = this->list(listName);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, entryRect(l, row).center());
    }

    // What the row expects against what the window shows; `closed` when Yes shut it.
    void expectSeen(const QPointer<QWidget>& w, const char* boxName, const char* listName,
                    const Seen& want, const QStringList& before, const QStringList& asked)
    {
        EXPECT_EQ(asked, want.asks ? QStringList{quitQuestion} : QStringList{});
        if (want.focus && QByteArray(want.focus) == "closed") {
            EXPECT_TRUE(w.isNull() || !w->isVisible()) << "Yes closes the window";
            return;
        }
        ASSERT_FALSE(w.isNull() || !w->isVisible()) << "the window stays";
        if (want.shown) {
            EXPECT_EQ(this->list(listName)->isVisible(), *want.shown) << "the list shown";
        }
        if (want.highlighted) {
            EXPECT_EQ(highlighted(this->list(listName)), named(want.highlighted, before))
                << "highlighted";
        }
        if (want.text) {
            EXPECT_EQ(this->box(boxName)->text(), named(want.text, before)) << "the box's text";
        }
        if (want.focus) {
            EXPECT_EQ(this->focusName(), QString::fromLatin1(want.focus)) << "the focus";
        }
    }
};

}  // namespace lekha::test
