#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QPointer>
#include <QWidget>

namespace lekha::ui {

// The entry window a line dialog serves. A dialog is given the window and the row it was
// opened for and writes only there: a click on another row meanwhile changes nothing, and
// a window that has closed gets nothing.
class LineOwner {
public:
    virtual ~LineOwner() = default;
    virtual entry::Document& lineDocument() = 0;
    virtual const entry::DocKind& lineKind() const = 0;
    // The price and discount dialog has written the row: the window shows it, works out the
    // totals and takes the focus on the row.
    virtual void lineFinished(int gridRow) = 0;
    // False: a batch picked goes into the line with no price dialogs after it (the owner's own
    // cells price its lines) and lineFinished follows at once.
    virtual bool pricesPickedBatch() const { return true; }
    // A dialog was left without writing: the window takes the focus back where it was.
    virtual void lineLeft() = 0;

    // The price and discount dialog has been opened for one of this owner's lines; it stays
    // so for the owner's life, and no other window sees it.
    void markPriceDialogOpened() { m_priceDialogOpened = true; }
    bool priceDialogOpened() const { return m_priceDialogOpened; }

private:
    bool m_priceDialogOpened = false;
};

struct LineTarget {
    LineOwner* owner = nullptr;
    // The owner as a window, to know that it is still open; the line dialogs close with it.
    QPointer<QWidget> window;
    int gridRow = 0;

    // The line, or null when the window has closed or holds no such line.
    entry::Line* line() const
    {
        if (!window || !owner || gridRow < 1)
            return nullptr;
        auto& lines = owner->lineDocument().lines;
        return gridRow <= int(lines.size()) ? &lines[size_t(gridRow - 1)] : nullptr;
    }
    // Hands the focus back to a window still open, its line as it was.
    void leave() const
    {
        if (window && owner)
            owner->lineLeft();
    }
};

}  // namespace lekha::ui
