#pragma once

// A table of what a window's grid shows after each action, checked cell by cell against what the
// window's own description says, with the differences the window shows today named in a list:
// a named difference passes while the window shows exactly what the list says, and an entry no
// action meets any more fails, so that a mend turns its rows on by taking the entry out.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <span>
#include <string>
#include <vector>

namespace lekha::test {

// One difference by action, window and column. The action is the table's own name of it, or a
// pattern: "prefix*" or "*suffix". Column 1 on is a cell; kTold the messages shown, joined by
// "|"; kCursor the cursor as "row,col". `why` says whether the window differs, follows a ruling,
// or carries a fault being mended.
struct KnownCell {
    const char* action;
    int window;
    int col;
    const char* shows;
    const char* why;
};
inline constexpr int kTold = 0;
inline constexpr int kCursor = -1;

// Whether a cell shows the description's text: the text itself, or "=n" for any text that reads
// n (grouping commas aside).
inline bool cellAgrees(const char* expected, const QString& shown)
{
    if (expected[0] == '=')
        return !shown.isEmpty() && QString(shown).remove(u',').toDouble() ==
                                       QString::fromLatin1(expected + 1).toDouble();
    return shown == QString::fromLatin1(expected);
}

// A figure cell's text as a line moved up by F7 carries it: its number, grouping commas aside
// (an empty cell 0), in plain decimals: "1,250.50" as 1250.5, "2.00" as 2.
inline QByteArray plainFigure(const QString& text)
{
    return QByteArray::number(QString(text).remove(u',').toDouble(), 'g', 15);
}

class CellTable {
public:
    CellTable(std::span<const KnownCell> known, std::span<const char* const> windows)
        : m_known(known), m_windows(windows), m_met(known.size(), false)
    {
    }
    ~CellTable()
    {
        for (size_t i = 0; i < m_known.size(); ++i)
            EXPECT_TRUE(m_met[i]) << "no longer shown: " << m_known[i].action << " | "
                                  << m_windows[size_t(m_known[i].window)] << " | col "
                                  << m_known[i].col << " \"" << m_known[i].shows
                                  << "\": take the entry out";
    }
    CellTable(const CellTable&) = delete;
    CellTable& operator=(const CellTable&) = delete;

    // `shown` in column `col` after `action` in `window` against the description's `expected`
    // (nullptr: the description leaves it open).
    void expect(const std::string& action, int window, const std::string& where, int col,
                const char* expected, const QString& shown)
    {
        if (!expected || cellAgrees(expected, shown))
            return;
        for (size_t i = 0; i < m_known.size(); ++i) {
            const KnownCell& k = m_known[i];
            if (k.window == window && k.col == col && matches(k.action, action) &&
                shown == QString::fromLatin1(k.shows)) {
                m_met[i] = true;
                return;
            }
        }
        ADD_FAILURE() << action << " | " << m_windows[size_t(window)] << " | " << where
                      << ": the description's \"" << expected << "\", the window's \""
                      << shown.toStdString() << "\"";
    }

private:
    static bool matches(const std::string& pattern, const std::string& action)
    {
        if (!pattern.empty() && pattern.back() == '*')
            return action.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
        if (!pattern.empty() && pattern.front() == '*')
            return action.size() >= pattern.size() - 1 &&
                   action.compare(action.size() - (pattern.size() - 1), std::string::npos,
                                  pattern.substr(1)) == 0;
        return pattern == action;
    }

    std::span<const KnownCell> m_known;
    std::span<const char* const> m_windows;
    std::vector<bool> m_met;
};

}  // namespace lekha::test
