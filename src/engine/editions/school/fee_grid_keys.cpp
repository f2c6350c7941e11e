/*
 * Turns keys into changes of the fee grid's cells, its cell editor and its pick lists. gridKey
 * moves on from the current cell or opens the editor over it, editorKey works on the open editor,
 * and listEnter takes the highlighted entry. All three share the current cell, the typed search
 * text and the highlight. Names and categories chosen there reach their cells through pick, which
 * looks them up with the callbacks given at construction; the columns between take the editor's
 * text as it stands.
 */
#include "engine/editions/school/fee_grid_keys.h"

#include <algorithm>

namespace lekha::school {

namespace {

// Columns count from 1 as in the grid; null for a column outside 1 to 5, which callers must test.
QString* field(FeeRow& row, int col)
{
    switch (col) {
    case 1: return &row.feeName;
    case 2: return &row.oldNew;
    case 3: return &row.amount;
    case 4: return &row.mode;
    case 5: return &row.category;
    default: return nullptr;
    }
}

}  // namespace

FeeGridKeys::FeeGridKeys(QStringList names, QStringList categories, Find findName,
                         Find findCategory)
    : m_rows(kFeeRows),
      m_names(std::move(names)),
      m_categories(std::move(categories)),
      m_findName(std::move(findName)),
      m_findCategory(std::move(findCategory))
{
}

const QStringList& FeeGridKeys::entries(List list) const
{
    static const QStringList none;
    return list == List::Names ? m_names : list == List::Categories ? m_categories : none;
}

QString FeeGridKeys::cell(int row, int col) const
{
    if (row < 1 || row > kFeeRows)
        return {};
    // A copy, because field() hands out a writable pointer and this method is const.
    FeeRow copy = m_rows[row - 1];
    const QString* f = field(copy, col);
    return f ? *f : QString();
}

void FeeGridKeys::setCellText(int row, int col, const QString& text)
{
    if (row < 1 || row > kFeeRows)
        return;
    if (QString* f = field(m_rows[row - 1], col))
        *f = text;
}

void FeeGridKeys::setCell(int row, int col)
{
    // Clamping keeps m_row and m_col usable as indexes everywhere else: row 0 becomes 1, and row
    // 600 becomes 599.
    m_row = std::clamp(row, 1, kFeeRows);
    m_col = std::clamp(col, 1, 5);
}

void FeeGridKeys::setRows(const std::vector<FeeRow>& rows)
{
    // Emptied first, so a shorter course leaves no rows of the one before; rows beyond the grid's
    // size are dropped.
    clearRows();
    for (int i = 0; i < int(rows.size()) && i < kFeeRows; ++i)
        m_rows[i] = rows[i];
}

void FeeGridKeys::clearRows()
{
    // Filled, not cleared: m_rows must keep its kFeeRows elements, as the other methods index it
    // without checking its size.
    std::fill(m_rows.begin(), m_rows.end(), FeeRow{});
}

std::optional<int> FeeGridKeys::clearingStop() const
{
    for (int r = 1; r <= kFeeRows; ++r)
        if (cell(r, 1).isEmpty())
            return r;
    return std::nullopt;
}

void FeeGridKeys::open(List list, int highlight)
{
    m_list = list;
    // An empty list has nothing to highlight, and -1 makes pick look up an empty name.
    m_highlight = entries(list).isEmpty() ? -1 : highlight;
    m_editorShown = true;
    m_focus = Focus::Editor;
}

void FeeGridKeys::hideEditor()
{
    m_editorShown = false;
    m_editorText.clear();
    m_focus = Focus::Grid;
}

// A typed character already added to the text: the first entry that begins with it is
// highlighted; on a miss the last match stays highlighted and the text loses the character.
void FeeGridKeys::search(QChar)
{
    const QStringList& list = entries(m_list);
    QString text = m_typed;
    // Trailing spaces don't count in the match but stay in m_typed, so "bus " still finds "Bus
    // Fee" and a following "f" searches for "bus f".
    while (text.endsWith(u' '))
        text.chop(1);
    const int n = int(text.size());
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].left(n).toLower() == text.toLower()) {
            m_highlight = i;
            m_prefix = m_typed.left(n);
            m_lastMatch = i;
            return;
        }
    }
    // On a miss the last character goes: with "Bus" and "Tuition", "tu" highlights index 1, then
    // "tux" matches nothing, the highlight stays at 1 and the text is "tu" again.
    m_highlight = list.isEmpty() ? -1 : m_lastMatch;
    const int m = int(m_typed.trimmed().size());
    if (m > 0) {
        m_typed = m_typed.left(m - 1);
        m_prefix = m_typed;
    } else {
        m_typed = m_prefix;
    }
    m_editorText = m_typed;
}

void FeeGridKeys::cut()
{
    // The highlight is left alone here; the next character typed searches afresh.
    const int m = int(m_typed.trimmed().size());
    if (m > 0) {
        m_typed = m_typed.left(m - 1);
        m_prefix = m_typed;
    } else {
        m_typed.clear();
        m_prefix.clear();
    }
}

void FeeGridKeys::nextCell()
{
    // After column 5 comes column 1 of the next row; on the last row setCell's clamp leads back to
    // that row's own first cell.
    if (m_col < 5)
        ++m_col;
    else
        setCell(m_row + 1, 1);
}

void FeeGridKeys::deleteRow()
{
    // m_row counts from 1, so m_rows[k] is the row below row k. Rows move up until one without a
    // fee name: deleting row 2 with names in 3 and 4 and none in 5 puts 3 into 2 and 4 into 3,
    // then empties 4. On the last row the loop does not run and the row is just emptied.
    int k = m_row;
    while (k < kFeeRows && !m_rows[k].feeName.isEmpty()) {
        m_rows[k - 1] = m_rows[k];
        ++k;
    }
    m_rows[k - 1] = FeeRow{};
    m_col = 5;
}

QString FeeGridKeys::nameColumnKey(Key key, QChar c)
{
    // No fee name below a row without one.
    if (m_row > 1 && cell(m_row - 1, 1).isEmpty()) {
        // Goes up one row for each key: in row 5 with row 4 empty, the cell moves to row 4 and the
        // message ends in 4; the next key there tests row 3.
        setCell(m_row - 1, 1);
        return QString::fromLatin1(kInvalidSerial) + QString::number(m_row - 1);
    }
    switch (key) {
    case Key::Enter:
        if (!cell(m_row, 1).isEmpty()) {
            m_col = 2;
        } else {
            open(List::Names, 0);
            m_editorText = m_typed;
        }
        break;
    case Key::Backspace: cut(); break;
    case Key::Character:
        m_typed += c;
        open(List::Names, m_highlight);
        m_editorText = m_typed;
        search(c);
        // search sets the editor text only on a miss, so it is set here again to cover a match
        // too.
        m_editorText = m_typed;
        break;
    default: break;
    }
    return {};
}

QString FeeGridKeys::categoryColumnKey(Key key, QChar c)
{
    switch (key) {
    case Key::Enter:
        if (!cell(m_row, 5).isEmpty())
            setCell(m_row + 1, 1);
        else
            open(List::Categories, 0);
        break;
    case Key::Backspace: cut(); break;
    case Key::Character:
        // The first character starts a new search, unlike in the name column, where it is added to
        // the text already typed.
        m_typed = QString(c);
        m_lastMatch = 0;
        open(List::Categories, m_highlight);
        search(c);
        break;
    default: break;
    }
    return {};
}

QString FeeGridKeys::gridKey(Key key, QChar c)
{
    m_focus = Focus::Grid;
    if (key == Key::F2) {
        m_focus = Focus::Save;
        return {};
    }
    if (key == Key::F7) {
        deleteRow();
        return {};
    }
    if (key == Key::Down)
        return {};
    if (m_col == 1)
        return nameColumnKey(key, c);
    if (m_col == 5)
        return categoryColumnKey(key, c);
    if (key == Key::Enter) {
        ++m_col;
        return {};
    }
    // Columns 2 to 4: any key left by now opens the editor, and a character also goes into its
    // text.
    m_editorShown = true;
    m_focus = Focus::Editor;
    if (key == Key::Character)
        m_editorText += c;
    return {};
}

// The list's highlighted entry looked up: found, it goes into the current cell.
QString FeeGridKeys::pick(bool moveOn)
{
    // Kept aside, because m_list is set to None below while the messages still depend on which
    // list it was.
    const List list = m_list;
    const QStringList& shown = entries(list);
    // setHighlighted stores any index unchecked, so the range is tested here before the entry is
    // read.
    const QString entry =
        m_highlight >= 0 && m_highlight < shown.size() ? shown[m_highlight] : QString();
    const FoundName read = list == List::Names ? m_findName(entry) : m_findCategory(entry);
    if (!read) {
        m_list = List::None;
        return db::unreadableMessage(
            QString::fromLatin1(list == List::Names ? kFeeNamesUnreadable : kFeeCategoriesUnreadable),
            read.failure());
    }
    const std::optional<QString>& found = *read;
    QString message;
    if (found) {
        setCellText(m_row, m_col, *found);
        m_list = List::None;
        if (list == List::Names || !moveOn) {
            m_typed.clear();
            m_prefix.clear();
        }
    } else {
        message = QString::fromLatin1(list == List::Names ? kFeeNameNotFound : kFeeCategoryNotFound);
        // A category not found keeps its list open under the editor's Enter.
        if (list == List::Names || !moveOn)
            m_list = List::None;
    }
    return message;
}

QString FeeGridKeys::editorKey(Key key, QChar c)
{
    const bool listed = m_col == 1 || m_col == 5;
    const List own = m_col == 1 ? List::Names : List::Categories;
    switch (key) {
    case Key::Enter: {
        QString message;
        if (listed) {
            m_list = own;
            message = pick(true);
        } else {
            // An amount that would be read otherwise than it shows stays in the editor.
            if (QString problem = m_col == 3 ? feeAmountProblem(m_editorText) : QString();
                !problem.isEmpty())
                return problem;
            setCellText(m_row, m_col, m_editorText);
        }
        // Moves on even when the lookup failed or found nothing, with the message still returned.
        // The cell must be written before this, as pick and setCellText use the current row and
        // column.
        nextCell();
        hideEditor();
        return message;
    }
    case Key::Down:
        if (listed) {
            m_list = own;
            // The list opens one entry past the last match: after a match at index 1 of 3 it
            // highlights 2. At the last entry the highlight stays as it was.
            if (m_lastMatch + 1 < entries(own).size())
                m_highlight = m_lastMatch + 1;
            m_focus = Focus::List;
        }
        return {};
    case Key::Backspace:
        if (listed) {
            m_list = own;
            cut();
        }
        m_editorText.chop(1);
        return {};
    case Key::Character:
        if (listed) {
            m_list = own;
            m_typed += c;
            const QString before = m_typed;
            search(c);
            // An unchanged m_typed means search found a match and left the editor text alone, so
            // the character is added here; after a miss search has already set that text.
            if (m_typed == before)
                m_editorText += c;
        } else {
            m_editorText += c;
        }
        return {};
    default: return {};
    }
}

QString FeeGridKeys::listEnter()
{
    if (m_list == List::None)
        return {};
    // False keeps the current cell where it is, unlike Enter in the editor, which goes on to the
    // next one.
    const QString message = pick(false);
    m_list = List::None;
    hideEditor();
    return message;
}

}  // namespace lekha::school
