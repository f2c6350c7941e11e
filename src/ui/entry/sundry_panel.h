#pragma once

#include "engine/entry/document.h"
#include "engine/entry/grid_editing.h"
#include "engine/entry/sundry_keys.h"
#include "engine/entry/sundry_rules.h"

#include <QObject>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace lekha::ui {

class Grid;
class PickList;
struct SundryArea;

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
        entry::SundryNameGate names = entry::SundryNameGate::AnyRow;
        // Under "Barcode" the first character on a name cell shows the list with the box.
        bool barcodeShowsList = true;
        // F7 moves the rows below up with their cells' texts as they stood (else their rate and
        // amount as plain numbers).
        bool deleteMovesTexts = false;
        entry::SundryValueKey valueKey = entry::SundryValueKey::IntoRateAndAmount;
        entry::SundrySumsEnd sumsEnd = entry::SundrySumsEnd::MoveOnACell;
        entry::AbsoluteSundryAmount absoluteAmount = entry::AbsoluteSundryAmount::Taken;
        // The item grid's last row check, which entry::SundryNameGate::ByItemRowCheck reads.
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
    // The entry the name typing matched last lives in `shared`, the window's one for its lists.
    void setMatchedRowIn(int* shared) { m_keys.setMatchedRowIn(shared); }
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
