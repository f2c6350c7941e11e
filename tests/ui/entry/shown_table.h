#pragma once

// A table of which lists, grids and frames a window shows after each key of its Tab walk,
// checked against what each box's own handlers say, with the differences the window shows today
// named in a list: a named difference passes while the window shows exactly what the list says,
// and an entry no row meets any more fails, so that a mend turns its rows on by taking it out.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QWidget>

#include <span>
#include <string>
#include <vector>

namespace lekha::test {

// The keys a Tab walk's box is left by; EscNo is Esc with the quit question answered No, Click a
// mouse click on another box of the window, ClickItems one on the item grid's first cell.
enum class Press { Enter, Tab, BackTab, Click, Up, Down, EscNo, ClickItems };

inline const char* pressName(Press p)
{
    switch (p) {
        case Press::Enter:
            return "Enter";
        case Press::Tab:
            return "Tab";
        case Press::BackTab:
            return "Shift+Tab";
        case Press::Click:
            return "click away";
        case Press::Up:
            return "Up";
        case Press::Down:
            return "Down";
        case Press::EscNo:
            return "Esc, No";
        case Press::ClickItems:
            return "click on the items";
    }
    return "?";
}

// One row: the box (or grid) the focus stands in, what is typed there first (nullptr: nothing),
// the key, and the watched controls the handlers leave shown, blank-separated, in the window's
// watch order ("" for none).
struct ShownRow {
    const char* box;
    const char* typed;
    Press press;
    const char* shown;
};

// A difference by window, box, what was typed, key and what the window shows instead.
struct KnownShown {
    const char* window;
    const char* box;
    const char* typed;
    Press press;
    const char* shows;
    const char* why;
};

// The watched controls of `window` that are shown, in `watched` order, blank-separated.
inline QString shownOf(const QWidget& window, std::span<const char* const> watched)
{
    QStringList out;
    for (const char* name : watched) {
        auto* w = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (w && w->isVisible())
            out << QString::fromLatin1(name);
    }
    return out.join(u' ');
}

class ShownTable {
public:
    // The entries of `known` for `window`.
    ShownTable(std::span<const KnownShown> known, const char* window)
    {
        for (const KnownShown& k : known)
            if (same(k.window, window))
                m_known.push_back(k);
        m_met.assign(m_known.size(), false);
    }
    ~ShownTable()
    {
        for (size_t i = 0; i < m_known.size(); ++i)
            EXPECT_TRUE(m_met[i]) << "no longer shown: " << m_known[i].window << " | "
                                  << m_known[i].box << " | " << typedText(m_known[i].typed) << " | "
                                  << pressName(m_known[i].press) << " \"" << m_known[i].shows
                                  << "\": take the entry out";
    }
    ShownTable(const ShownTable&) = delete;
    ShownTable& operator=(const ShownTable&) = delete;

    void expect(const char* window, const ShownRow& row, const QString& shown)
    {
        if (shown == QString::fromLatin1(row.shown))
            return;
        for (size_t i = 0; i < m_known.size(); ++i) {
            const KnownShown& k = m_known[i];
            if (same(k.window, window) && same(k.box, row.box) && same(k.typed, row.typed) &&
                k.press == row.press && shown == QString::fromLatin1(k.shows)) {
                m_met[i] = true;
                return;
            }
        }
        ADD_FAILURE() << window << " | " << row.box << " | " << typedText(row.typed) << " | "
                      << pressName(row.press) << ": the handlers show \"" << row.shown
                      << "\", the window \"" << shown.toStdString() << "\"";
    }

private:
    static bool same(const char* a, const char* b)
    {
        if (!a || !b)
            return a == b;
        return std::string(a) == b;
    }
    static std::string typedText(const char* typed)
    {
        return typed ? std::string("\"") + typed + "\" typed" : std::string("nothing typed");
    }

    std::vector<KnownShown> m_known;
    std::vector<bool> m_met;
};

}  // namespace lekha::test
