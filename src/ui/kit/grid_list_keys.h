#pragma once

#include <QObject>

#include <functional>

namespace lekha::ui {

class GridCursor;

// The keys of a list window's grid. Enter puts the cursor on column 1 of its row and runs the
// window's drill-down; Esc runs the window's close. With the letter search on, a typed
// character moves the cursor down column 1 to the first row whose text begins with it: an
// upper-case letter finds names beginning with it in either case, a lower-case letter only
// names beginning with the lower-case letter; when none does, the cursor ends on the last row.
class GridListKeys : public QObject {
public:
    // On any of the kit's grids: a widget with the kit's cursor.
    template <class G>
    static GridListKeys* install(G* grid, std::function<void()> onEnter,
                                 std::function<void()> onEsc, bool letterSearch)
    {
        return new GridListKeys(grid, grid, std::move(onEnter), std::move(onEsc), letterSearch);
    }

    // The column Enter puts the cursor on before it acts (1 unless set); 0 leaves it in its own
    // column (a two-sided statement drills down by its side).
    void setEnterColumn(int col) { m_enterColumn = col; }
    // A column Enter makes current first, on its way to the enter column (a ledger reads the
    // row's type there before its number); 0: none.
    void setEnterPasses(int col) { m_enterPasses = col; }

    // The search itself: the row it stops on for the character.
    static int rowFor(const GridCursor& grid, QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridListKeys(QObject* widget, GridCursor* grid, std::function<void()> onEnter,
                 std::function<void()> onEsc, bool letterSearch);

    GridCursor* m_grid;
    std::function<void()> m_onEnter;
    std::function<void()> m_onEsc;
    bool m_letterSearch;
    int m_enterColumn = 1;
    int m_enterPasses = 0;
};

}  // namespace lekha::ui
