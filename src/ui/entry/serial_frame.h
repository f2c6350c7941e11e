#pragma once

#include "engine/entry/doc_kind.h"
#include "engine/entry/document.h"
#include "ui/entry_parts/entry_layout.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class Grid;

// The serial frame FRAME15 of an entry window: the serial numbers of one item line, typed
// into TXT_SL and listed in MF15. Each serial added or taken out with F7 makes the line's
// quantity the count; SAVE gives the list to the line, which the bill's save stores.
class SerialFrame : public QObject {
    Q_OBJECT
public:
    struct WindowSide {
        std::function<void()> lineChanged;             // the rows drawn again, the totals
        std::function<void(int row, int col)> backTo;  // the item grid's cell, focused
    };
    struct Controls {
        std::function<SerialControls()> make;  // the frame, made the first time it opens
        Grid* items = nullptr;  // MF2, whose cursor stands on the quantity a serial counts
    };
    SerialFrame(QObject* parent, Controls controls, entry::Document& doc,
                const entry::DocKind& kind, WindowSide side);

    // Opens the frame on the line of grid row `row`, its serials listed, typing begun with
    // the key that opened it.
    void open(int row, QChar first);
    // The frame hidden and emptied, tied to no line: nothing typed for one party or one
    // return is left for the next.
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kMaxSerials = 999;  // the grid's rows below its heading

    void make();
    entry::Line* line();
    void enter();
    void deleteRow();
    void save();
    void showList();
    void count();

    entry::Document& m_doc;
    const entry::DocKind& m_kind;
    WindowSide m_side;
    Controls m_controls;
    // The frame and its box and grid, made when first opened.
    QGroupBox* m_frame = nullptr;
    QLineEdit* m_box = nullptr;
    Grid* m_grid = nullptr;
    QPushButton* m_save = nullptr;
    QStringList m_listed;
    int m_row = 0;
    QString m_first;
};

}  // namespace lekha::ui
