#pragma once

#include "engine/entry/order_keys.h"
#include "ui/kit/product_taker.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>

#include <span>

class QLineEdit;
class QListWidget;

namespace lekha::ui {

class Grid;

// An item grid MF2 worked through the key state machine of entry::OrderKeys: the cell editor
// Text2 laid over the current cell, the product list List1 under it with its type-ahead, and
// after every key the keys' state shown. What a row holds is the deriving grid's.
class KeyedLineGrid : public QObject, public entry::OrderGridHost, public ProductTaker {
    Q_OBJECT
public:
    struct Shape {
        std::span<const char* const> headings;
        std::span<const int> widths;  // twips, column 0 first; 0 keeps the default
        QRect twips;                  // where the grid stands in the window
        QColor leftCell = Qt::white;  // the colour a cell keeps once the cursor leaves it
        // The grid losing the focus paints its current cell as the cursor leaving it does.
        bool focusOutLeavesCell = false;
        int listTwips = 300;  // how far below the current cell's top the product list opens
    };

    KeyedLineGrid(QWidget* window, const entry::LineGridProfile& profile, const Shape& shape);

    const entry::OrderKeys& keys() const { return m_keys; }
    Grid& grid() const { return *m_grid; }
    QLineEdit& editor() const { return *m_editor; }  // Text2
    QListWidget& list() const { return *m_list; }    // List1
    // Lines shown, never typed.
    void setReadOnly(bool on) { m_readOnly = on; }
    void showRows();
    void focusFirstCell();
    // The grid focused on its current cell, nothing typed.
    void focusCurrentCell();

    // OrderGridHost: the product list's type-ahead
    void searchType(QChar c) override;
    void searchBackspace() override;
    void searchReset() override;
    void searchStart(QChar c) override;
    QString searchText() const override { return m_typed; }
    QString highlightedEntry() const override { return currentEntry(); }
    void highlightNext() override;
    void highlightFirst() override { highlight(0); }
    void tell(const QString& message) override;
    // The row the typing matched last lives in `shared`, the one row of the window that its
    // pick boxes share too: only a match moves it, so a search begun afresh keeps it.
    void setMatchedRowIn(int* shared) { m_sharedMatched = shared; }

protected:
    virtual void showRow(int row) = 0;
    // The cursor came onto a cell of the lines, by a key or by the grid's own move (an arrow, a
    // click); the deriving grid may move it on from there.
    virtual void cursorEntered(int /*row*/, int /*col*/) {}
    // The product list's entries.
    void setEntries(const QStringList& entries);
    void addEntry(const QString& entry);
    // The list's highlighted entry; empty when none.
    QString currentEntry() const;
    // The keys' state on the screen, the focus where the keys put it when `takeFocus`.
    void show(bool takeFocus = true);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* m_window;
    entry::OrderKeys m_keys;
    Grid* m_grid;
    QLineEdit* m_editor;
    QListWidget* m_list;

private:
    void highlight(int entry);
    int& matched() { return m_sharedMatched ? *m_sharedMatched : m_matched; }

    QStringList m_entries;
    QString m_typed;
    int m_matched = 0;
    int* m_sharedMatched = nullptr;
    bool m_readOnly = false;
    bool m_showing = false;
    bool m_toldNoProducts = false;  // since the product list last stood closed
    // The colour the grid's focus-out leaves on its current cell; none: it keeps its colour.
    QColor m_focusOutColour;
    int m_listTwips = 300;  // Shape::listTwips
};

}  // namespace lekha::ui
