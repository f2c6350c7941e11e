#pragma once

#include "engine/editions/school/result.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::school {

// The keys of the marks grid. Enter on the grid walks the cells of a row, grade columns
// included, then on to column 1 of the next row. A character on a marks column (an odd one)
// opens the cell editor with the cell's text and the character added; grades cannot be typed.
// Enter in the editor stores its text in the grid's current cell, grades a mark into the
// column beside it, brings the row's part total up to date and moves on to the next marks
// column. The editor has no cancel key: only Enter in it stores or hides it.
class ResultGridKeys {
public:
    enum class Focus { Grid, Editor };

    // Works on the window's result and grade bands, which it does not own.
    ResultGridKeys(Result& result, const std::vector<GradeBand>& bands);

    void setCell(int row, int col);  // the grid's own moves: arrows, a click
    void gridEnter();
    void gridCharacter(QChar c);
    // Returns the messages to show, in order.
    QStringList editorEnter(const QString& text);

    int row() const { return m_row; }
    int col() const { return m_col; }
    bool editorShown() const { return m_editorShown; }
    const QString& editorText() const { return m_editorText; }
    // The cell the editor was laid over last; it stays there while the grid moves.
    int editorRow() const { return m_editorRow; }
    int editorCol() const { return m_editorCol; }
    Focus focus() const { return m_focus; }

private:
    ResultRow& line(int row);
    void moveOnFrom(int col);
    void layEditor();

    Result& m_result;
    const std::vector<GradeBand>& m_bands;
    int m_row = 1;
    int m_col = 1;
    bool m_editorShown = false;
    QString m_editorText;
    int m_editorRow = 1;
    int m_editorCol = 1;
    Focus m_focus = Focus::Grid;
};

}  // namespace lekha::school
