#pragma once

#include "engine/registers/lists/transaction_list.h"

#include <functional>
#include <vector>

namespace lekha::registers {

// A list of documents as its grid shows it: a block of rows per document, and the rows that
// stand apart (separators between two blocks, total cells in their own colour).
struct GroupedSheet {
    ListSheet list;
    std::vector<int> separators;  // rows (1 on) between two documents
    std::vector<int> totalRows;   // rows (1 on) whose total cell has the total colour
    double debitTotal = 0;        // sums the window shows below the grid
    double creditTotal = 0;
};

// Writes a grouped list row by row: each line goes on the next row, a document's lines
// together; when a document ends (a line of another number comes, or finish), `close` runs
// with its number, line count and total on the next free row and may write rows of its own.
class GroupedRows {
public:
    struct Group {
        qint64 number = 0;
        int lines = 0;
        double total = 0;
        bool last = false;
    };
    using Close = std::function<void(GroupedRows&, const Group&)>;

    GroupedRows(GroupedSheet& out, int cells, Close close);

    // Starts the row of a line of document `number`; true when it is the document's first.
    bool line(qint64 number, double amount = 0);
    // Closes the last document; nothing when there was none.
    void finish();

    int row() const { return m_row; }
    // Moves to the next row; the row left keeps what it holds.
    void next() { ++m_row; }
    void set(int col, const QString& text);
    void opens(qint64 number);
    void separator();
    void totalCell(int col, const QString& text);
    double grandTotal() const { return m_grand; }

private:
    QStringList& cells(int r);

    GroupedSheet& m_out;
    int m_cells;
    Close m_close;
    int m_row = 1;
    bool m_inLine = false;
    bool m_any = false;
    Group m_group;
    double m_grand = 0;
};

}  // namespace lekha::registers
