#pragma once

#include "engine/entry/grid_editing.h"

namespace lekha::entry {

// The keys of an entry window's bill-sundry grid (columns: 1 name, 2 rate, 3 the "%" mark,
// 4 amount; rows 1 to 104), of its entry box and of its sundry list, for every kind that has
// bill sundries. Typing on a cell opens the box over it (and the list under a name cell);
// the name column only takes text some listed sundry begins with. The window looks sundries
// up, fills the document's rows and recalculates as the commands say, then shows this state.
class SundryKeys : public GridEditing {
public:
    static constexpr int kRows = 104;
    static constexpr int kCols = 4;
    static constexpr int kMarkCol = 3;  // "%" of a percentage sundry

    SundryKeys() : GridEditing(kRows, kCols) {}

    // `cellEmpty`: the grid's current cell holds nothing; `barcode`: the item selection type
    // "Barcode" is chosen, so a first character typed on a name cell starts the text afresh.
    EditCommand key(EditPlace where, const EditKey& key, bool cellEmpty = true,
                    bool barcode = false);

    // Whether the first character typed on a name cell under "Barcode" shows the list too (the
    // sale's grid), or only the box (the purchase's); either way it searches nothing.
    void setBarcodeShowsList(bool on) { m_barcodeShowsList = on; }
    // Whether the key that opens the box on a "%" cell goes into it.
    void setMarkTakesKey(bool on) { m_markTakesKey = on; }
    // Backspace on a rate, mark or amount cell opens the box as a typed key does; with `on` it
    // first cuts the typed text by the n - 1 rule, else the text stays as it was. On a name
    // cell it only cuts.
    void setBackspaceCutsValue(bool on) { m_backspaceCutsValue = on; }
    // Esc answered No in the name column's box or list goes on as a typed key there: it matches
    // no sundry and is dropped, and the list, hidden by the question, shows again with the text
    // as it was. Else the list stays hidden.
    void setEscKeptShowsNames(bool on) { m_escKeptShowsNames = on; }
    // Enter in the list on an empty box takes the highlighted sundry at once, the first-Enter
    // mark neither read nor set; else the list's Enter opens on the first entry as the box's.
    void setListEnterTakesAtOnce(bool on) { m_listEnterTakesAtOnce = on; }
    // The window's Esc handling asked and the window stays: where `where` was.
    void quitRefused(EditPlace where);

    // After a Take: the sundry was found and its row filled, or neither name named one.
    void taken(bool found);
    // The row of F3 or of the last key typed since; the master's new sundry comes back there.
    int masterRow() const { return m_masterRow; }

private:
    EditCommand gridKey(const EditKey& key, bool cellEmpty, bool barcode) override;
    EditCommand boxKey(const EditKey& key) override;
    EditCommand listKey(const EditKey& key) override;
    EditCommand enterOnValue() override;

    int m_masterRow = 1;
    bool m_barcodeShowsList = true;
    bool m_markTakesKey = false;
    bool m_backspaceCutsValue = false;
    bool m_escKeptShowsNames = false;
    bool m_listEnterTakesAtOnce = false;
};

}  // namespace lekha::entry
