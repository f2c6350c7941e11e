#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace lekha::entry {

// Where a key reached an entry window's grid editing: the grid itself, the entry box laid
// over the current cell, or the pick list under it.
enum class EditPlace { Grid, Box, List };

// A key as the grid editing sees it.
struct EditKey {
    enum Kind { Enter, Backspace, Escape, Down, F2, F3, F7, Character, Other };
    Kind kind = Other;
    QChar ch{};  // the character of a Character key

    static EditKey character(QChar c) { return {Character, c}; }
};

// What the window does for a key besides showing the editing's new state: the steps that need
// the data file or the document.
struct EditCommand {
    enum Kind {
        None,
        Take,        // look `first` up, then `second` (when not empty), and fill row `row`
        TakeRate,    // `first` is the rate typed for row `row`
        TakeAmount,  // `first` is the amount typed for row `row`, column `col`
        DeleteRow,   // delete row `row`
        OpenMaster,  // open the master from row `row`; its new entry comes back to that row
        Next,        // on to the window's next stage (F2)
        Quit,        // the window's Esc handling
    };
    Kind kind = None;
    int row = 0;
    int col = 0;
    QString first{};
    QString second{};
    bool operator==(const EditCommand&) const = default;
};

// The state both grid editings keep: the grid's current cell, the text typed into the entry
// box, the box and the list shown or hidden, the list's entries and its highlight, the entry
// the last typed character matched, and whether Enter in the empty box has opened the list.
// Each editing of each window has its own; only that last mark, and the entry last matched, may
// live where the window's name boxes share them (setOpenedByEnterIn, setMatchedRowIn).
class GridEditing {
public:
    GridEditing(int lastRow, int lastCol) : m_lastRow(lastRow), m_lastCol(lastCol) {}
    virtual ~GridEditing() = default;

    void setEntries(const QStringList& entries);
    // The entries `read` gives, highlighted at `highlight` as highlight() would, read the first
    // time anything asks for them rather than now: a window's long list costs its opening
    // nothing while it stands hidden.
    void setEntriesWhenNeeded(std::function<QStringList()> read, int highlight);
    bool entriesPending() const { return bool(m_read); }
    void addEntry(const QString& entry);
    const QStringList& entries() const;

    int row() const { return m_row; }
    int col() const { return m_col; }
    const QString& text() const { return m_text; }
    bool boxShown() const { return m_boxShown; }
    bool listShown() const { return m_listShown; }
    int highlighted() const;  // -1: nothing highlighted
    EditPlace focus() const { return m_focus; }
    // How far below the cell's top the pick list stands, in twips: a key in the cell editor
    // may place it elsewhere than a key on the grid.
    int listTopTwips() const { return m_listTopTwips; }
    void setEditorListTop(int twips) { m_editorListTopTwips = twips; }
    bool openedByEnter() const { return opened(); }
    // A recalled document counts its names as picked: the first Enter takes.
    void markOpenedByEnter() { opened() = true; }
    // The mark that the first Enter opened the list lives in `mark` from now on.
    void setOpenedByEnterIn(bool* mark) { m_openedMark = mark; }
    // The entry the last typed character matched lives in `shared` from now on: one index for
    // every type-ahead of the window, so a match in one moves where Down starts in another.
    void setMatchedRowIn(int* shared) { m_sharedMatched = shared; }
    // Whether the key just handled searched the entries, and if so whether it found one; the
    // answer is given once.
    std::optional<bool> takeSearched() { return std::exchange(m_searched, std::nullopt); }

    // The grid's own moves (arrows, mouse) and a highlight the list moved itself.
    void setCell(int row, int col);
    void setHighlighted(int index);
    void setText(const QString& text);
    // The window's Esc handling hid the list, or the list lost the focus.
    void listHidden();
    // A new bill: nothing typed, nothing shown, the grid on row 1, column 1.
    void clear();

protected:
    // A key to the place it reached.
    EditCommand route(EditPlace where, const EditKey& key, bool cellEmpty, bool barcode);
    virtual EditCommand gridKey(const EditKey& key, bool cellEmpty, bool barcode) = 0;
    virtual EditCommand boxKey(const EditKey& key) = 0;
    virtual EditCommand listKey(const EditKey& key) = 0;
    // Enter on an empty name cell: the list under it on its first entry, the box over it.
    void openNameEditor();

    QString highlightedText() const;
    void highlight(int index);
    void showBox(EditPlace focus = EditPlace::Box);
    void showList() { m_listShown = true; }
    void hideBoxAndList();
    void cut();  // the n - 1 rule on the typed text
    // Adds the character and searches from `from` for an entry that begins with the text (or
    // holds it anywhere, with `contains`): a match highlights its entry and keeps the
    // character, a miss highlights the last match again and cuts the text by the n - 1 rule.
    bool typeAndSearch(QChar c, int from, bool contains = false);
    // The entry box's keys on the name (account) column, the same in every grid: Down steps
    // into the list after the last match, the first Enter in the empty box opens the list and
    // later ones take the highlighted entry (then the typed text), Backspace cuts, and a
    // character is searched from the list's first entry.
    EditCommand nameBoxKey(const EditKey& key);
    // The entry box's keys on a value column: typed characters add up, Backspace cuts, and
    // Enter hands the value over (enterOnValue).
    EditCommand valueBoxKey(const EditKey& key);
    virtual EditCommand enterOnValue() = 0;
    void moveTo(int row, int col) { setCell(row, col); }
    // Column 1 of the next row; the last row has none and keeps the cursor.
    void nextRowFirstColumn() { moveTo(m_row < m_lastRow ? m_row + 1 : m_row, 1); }
    int lastCol() const { return m_lastCol; }

    QString m_text;
    int& matched() { return m_sharedMatched ? *m_sharedMatched : m_matched; }
    std::optional<bool> m_searched;
    EditPlace m_focus = EditPlace::Grid;
    int m_listTopTwips = 350;
    int m_editorListTopTwips = 350;
    bool& opened() { return m_openedMark ? *m_openedMark : m_openedByEnter; }
    bool opened() const { return m_openedMark ? *m_openedMark : m_openedByEnter; }

private:
    int m_lastRow;
    int m_lastCol;
    bool m_openedByEnter = false;
    bool* m_openedMark = nullptr;
    int m_matched = 0;
    int* m_sharedMatched = nullptr;
    // The entries of a pending setEntriesWhenNeeded, read now.
    void readEntries() const;

    mutable QStringList m_entries;
    mutable std::function<QStringList()> m_read;
    int m_readHighlight = -1;
    int m_row = 1;
    int m_col = 1;
    bool m_boxShown = false;
    bool m_listShown = false;
    mutable int m_highlight = -1;
};

}  // namespace lekha::entry
