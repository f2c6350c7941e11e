#pragma once

#include "engine/editions/school/course_fees.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace lekha::school {

// The keys of the course fee grid: 599 rows of five cells (fee name, old/new, amount, fee mode,
// fee category), a cell editor laid over the current cell, and two pick lists, the fee names
// under column 1 and the fee categories under column 5, each searched by the typed text.
// Nothing is written here; the window's SAVE stores the cells.
class FeeGridKeys {
public:
    enum class List { None, Names, Categories };
    enum class Focus { Grid, Editor, List, Save };
    enum class Key { Enter, Backspace, Down, F2, F7, Character };
    using Find = std::function<FoundName(const QString&)>;

    FeeGridKeys(QStringList names, QStringList categories, Find findName, Find findCategory);

    // A key in the grid, in the editor, or Enter in the shown list. Each answers the message to
    // show, empty for none. Enter in the editor on an amount that is no fee (feeAmountProblem)
    // answers why and leaves the editor open with the text. A list's name that cannot be looked
    // up answers so, and the cell keeps what it held.
    QString gridKey(Key key, QChar c = {});
    QString editorKey(Key key, QChar c = {});
    QString listEnter();

    // The grid's own moves (arrows, a click) and the list's own highlight.
    void setCell(int row, int col);
    void setHighlighted(int index) { m_highlight = index; }

    // A recalled course's heads from row 1; the rows below are emptied.
    void setRows(const std::vector<FeeRow>& rows);
    void clearRows();
    // The row whose empty fee name a clearing stops on; none when every row holds a fee name.
    std::optional<int> clearingStop() const;
    const std::vector<FeeRow>& rows() const { return m_rows; }
    QString cell(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

    double total() const { return courseFeeTotal(m_rows); }

    int row() const { return m_row; }
    int col() const { return m_col; }
    bool editorShown() const { return m_editorShown; }
    const QString& editorText() const { return m_editorText; }
    List list() const { return m_list; }
    int highlighted() const { return m_highlight; }
    Focus focus() const { return m_focus; }
    const QString& typed() const { return m_typed; }
    const QStringList& entries(List list) const;

private:
    QString nameColumnKey(Key key, QChar c);
    QString categoryColumnKey(Key key, QChar c);
    void open(List list, int highlight);
    void search(QChar c);
    void cut();
    void hideEditor();
    void nextCell();
    void deleteRow();
    QString pick(bool moveOn);

    std::vector<FeeRow> m_rows;
    QStringList m_names;
    QStringList m_categories;
    Find m_findName;
    Find m_findCategory;
    int m_row = 1;
    int m_col = 1;
    QString m_typed;
    QString m_prefix;
    int m_lastMatch = 0;
    bool m_editorShown = false;
    QString m_editorText;
    List m_list = List::None;
    int m_highlight = -1;
    Focus m_focus = Focus::Grid;
};

// Followed directly by the number of the empty row above.
inline constexpr char kInvalidSerial[] = "INVALID SL.NO";

}  // namespace lekha::school
