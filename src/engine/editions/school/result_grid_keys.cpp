/*
 * Turns keys pressed in the marks grid into changes of a Result shared with the window, and keeps
 * the current cell, the editor's place and the focus. gridCharacter opens the editor; editorEnter
 * takes its finished text, stores and grades it, renews the part total and moves on. The result
 * and the bands are held by reference, so both must outlive this object.
 */
#include "engine/editions/school/result_grid_keys.h"

#include <algorithm>

namespace lekha::school {

namespace {

bool isMarksColumn(int col)
{
    return col % 2 == 1;
}

}  // namespace

ResultGridKeys::ResultGridKeys(Result& result, const std::vector<GradeBand>& bands)
    : m_result(result), m_bands(bands)
{
}

void ResultGridKeys::setCell(int row, int col)
{
    if (row < 1 || row > kResultRows || col < 1 || col > kGridColumns)
        return;
    m_row = row;
    m_col = col;
}

// The reference points into a vector and is good only until rows are added again.
ResultRow& ResultGridKeys::line(int row)
{
    // The rows below "END" are typed into like any other; the save stops at "END".
    while (int(m_result.rows.size()) < row)
        m_result.rows.push_back({});
    return m_result.rows[row - 1];
}

// Any column from 21 up wraps to column 1 of the next row; on row 104 the row stays and only the
// column goes back.
void ResultGridKeys::moveOnFrom(int col)
{
    if (col < kGridColumns) {
        m_col = col + 1;
    } else {
        m_row = std::min(m_row + 1, kResultRows);
        m_col = 1;
    }
}

void ResultGridKeys::layEditor()
{
    m_editorRow = m_row;
    m_editorCol = m_col;
}

void ResultGridKeys::gridEnter()
{
    moveOnFrom(m_col);
    m_editorShown = false;
    layEditor();
    m_focus = Focus::Grid;
}

void ResultGridKeys::gridCharacter(QChar c)
{
    if (!isMarksColumn(m_col))
        return;
    m_editorText = line(m_row).cell(m_col) + c;
    m_editorShown = true;
    layEditor();
    m_focus = Focus::Editor;
}

QStringList ResultGridKeys::editorEnter(const QString& text)
{
    QStringList said;
    ResultRow& row = line(m_row);
    row.cell(m_col) = text;
    int last = m_col;
    if (isMarksColumn(m_col)) {
        last = m_col + 1;
        QString* grade = last <= kGridColumns ? &row.cell(last) : nullptr;
        const std::optional<double> mark = markOf(text);
        // An absence or an emptied cell clears the grade without a message; only a real mark
        // outside the bands gives one.
        if (!mark) {
            if (grade)
                grade->clear();
        } else if (const GradeBand* band =
                       bandOf(m_bands, row.subject, m_result.exam(m_col), *mark)) {
            if (grade && band->grade)
                *grade = *band->grade;
        } else {
            if (grade)
                grade->clear();
            said << QString::fromLatin1(kGradeNotFound);
        }
        // The part total follows every mark, whether or not the grade table knows the exam.
        if (m_col <= 5)
            totalA(m_result, m_row);
        else if (m_col >= 9 && m_col <= 13)
            totalB(m_result, m_row);
    }
    // Skips the grade: from column 3, last is 4 and the cell becomes 5. From 21, last is 22, which
    // wraps.
    moveOnFrom(last);
    m_editorShown = false;
    m_editorText.clear();
    layEditor();
    m_focus = Focus::Grid;
    return said;
}

}  // namespace lekha::school
