#pragma once

#include "engine/entry/document.h"
#include "engine/entry/grid_editing.h"
#include "engine/entry/sundry_keys.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace lekha::ui {

class Grid;
class PickList;
struct SundryArea;

// Where a sum typed over a sundry row leaves the grid's cursor. The sums walk the grid: where
// they end on the first row without a sundry, a rate or an amount typed in the box ends there
// (on its amount cell from the mark column); else a rate ends on its row's amount and the
// box's Enter on the mark or the amount moves on a cell.
enum class SundrySumsEnd {
    MoveOnACell,
    OnFirstFreeRow,      // after a rate, a mark or an amount
    RateOnFirstFreeRow,  // after a rate only
};

// Which absolute sundries leave their amount cell to be typed instead of taking the master's
// amount: none; one taken by the list's highlighted entry (one found by the typed name takes
// the amount); that one and one the sundry master hands back.
enum class AbsoluteSundryAmount { Taken, WaitsWhenListed, WaitsWhenListedOrHandedBack };

// What a key typed on a sundry's rate, "%" or amount cell puts into the box it opens.
enum class SundryValueKey {
    // A character typed on the rate or the amount cell goes in; one on the "%" cell is dropped,
    // the box opening on what was typed before. Backspace opens the box on the text as it was.
    IntoRateAndAmount,
    IntoEveryValue,               // the "%" cell's character goes in too
    IntoEveryValueBackspaceCuts,  // and Backspace first cuts the typed text by the n - 1 rule
};

// Which rows' name cells take keys.
enum class SundryNameGate {
    AnyRow,
    // A character or Enter on a row whose row above holds no sundry is refused with
    // "INVALID SL.NO" and that row's number.
    BelowASundry,
    // The item grid's last row check (ROW_ENTRY_OK), whatever the sundry rows hold: while it
    // answers false, every typed key there (Esc after No to quitting too) is refused with
    // "INVALID SL.NO" and the row's number less one.
    ByItemRowCheck,
};

// The bill sundries of an entry window: its grid MF6, the entry box TEXT6 over the current
// cell and the sundry list SUNDLIST under it, as the window laid them out. It works them on the
// window's document through the sundry keys; the window lays them out and says where F2 and
// Esc lead. Every kind with bill sundries works them alike.
class SundryPanel : public QObject {
    Q_OBJECT
public:
    struct WindowSide {
        std::function<void()> recalculate;  // after every change of a sundry row
        std::function<void()> next;         // F2: on to the window's next stage
        std::function<bool()> quit;         // Esc: true when the window closed
        std::function<bool()> barcode;      // the item selection "Barcode" is chosen
        const char* caller;                 // the window's tag ("SALES"); the master needs none
        SundryNameGate names = SundryNameGate::AnyRow;
        // Under "Barcode" the first character on a name cell shows the list with the box.
        bool barcodeShowsList = true;
        // F7 moves the rows below up with their cells' texts as they stood (else their rate and
        // amount as plain numbers).
        bool deleteMovesTexts = false;
        SundryValueKey valueKey = SundryValueKey::IntoRateAndAmount;
        SundrySumsEnd sumsEnd = SundrySumsEnd::MoveOnACell;
        AbsoluteSundryAmount absoluteAmount = AbsoluteSundryAmount::Taken;
        // The item grid's last row check, which SundryNameGate::ByItemRowCheck reads.
        std::function<bool()> itemRowEntryOk = {};
        // Esc answered No in the name column's box shows the list again
        // (SundryKeys::setEscKeptShowsNames).
        bool escKeptShowsNames = false;
        // After each character the name search took: whether it found a sundry.
        std::function<void(bool found)> searched = {};
        // Enter in the sundry list takes its entry at once (SundryKeys::setListEnterTakesAtOnce).
        bool listEnterTakesAtOnce = false;
    };

    SundryPanel(QWidget* window, const SundryArea& area, entry::Document& doc, WindowSide side);

    // The sundry list filled from the year's sundry master.
    void load();
    // A new bill or a recalled one: nothing typed or shown, every row drawn from the document,
    // and the first-Enter mark that the window's name boxes share put down.
    void clear();
    // Every row drawn again from the document.
    void showRows();
    // The grid on row 1, column 1, with the focus.
    void enter();
    // Esc's first step: hides the list when it shows; true when it did.
    bool hideList();
    // The list hidden by the window (its activation).
    void listHidden();
    // The sundry master's new sundry into the row F3 was pressed on.
    void sundrySaved(const QString& name);
    // DATASUNDPR: the current row's amount written again as every amount cell shows it, from
    // the row's own amount (a cell already grouped is never read back by its leading digits).
    // The amount column becomes the current one whether or not anything is written.
    void DATASUNDPR();
    // PRESUNCAL: a positive rate at the start of the current row's rate cell writes its share
    // of the item total (rate x TOT / 100) into the amount cell as every amount cell shows it,
    // the amount column then current; any other rate leaves the row, its rate column current.
    void PRESUNCAL();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool key(entry::EditPlace where, QKeyEvent* key);
    bool outOfSequence(entry::EditPlace where, const entry::EditKey& key);
    // The name column refuses keys by the item grid's row check, which found the row above empty.
    bool namesClosed(entry::EditPlace where) const;
    void refuseName() const;
    void command(const entry::EditCommand& command);
    // The sundry named `first` (the list's highlighted entry, or the master's new one:
    // `handedBack`), else `second` (the typed text), into the row.
    void take(int row, const QString& first, const QString& second, bool handedBack = false);
    void afterSums(int col);
    void showEditing();

    QWidget* m_window;
    entry::Document& m_doc;
    WindowSide m_side;
    entry::SundryKeys m_keys;
    Grid* m_grid;
    QLineEdit* m_box;
    PickList* m_list;
};

}  // namespace lekha::ui
