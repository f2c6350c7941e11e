#pragma once

#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "engine/entry/item_cell.h"

#include <QString>

#include <functional>
#include <optional>

namespace lekha::entry {

// Where the item lines' stock figures come from: the data file (DataFileStock), or a test's own.
class ItemStock {
public:
    virtual ~ItemStock() = default;
    // The stock line `index` of the document may take (availableStock); none: it is held to none.
    virtual std::optional<double> available(const Document& doc, const DocKind& kind,
                                            const Line& line, int index) = 0;
    // The line's product keeps its stock in named batches only, none of which the line names:
    // the save would refuse it by name until one is picked.
    virtual bool batchToName(const DocKind& kind, const Line& line) = 0;
};

// The batches of the books `books` gives at each call (a window's: the year picked last).
class DataFileStock : public ItemStock {
public:
    explicit DataFileStock(std::function<db::Books()> books) : m_books(std::move(books)) {}
    std::optional<double> available(const Document& doc, const DocKind& kind, const Line& line,
                                    int index) override;
    bool batchToName(const DocKind& kind, const Line& line) override;

private:
    std::function<db::Books()> m_books;
};

// The item lines of an entry window's document as its item grid's keys ask about them and type
// into them: the data half of the grid, worked on the document by the kind's rules and held to
// the stock; the view half (ItemGridHost) shows them. Rows are the grid's, 1 up. Whether a
// line may go beyond the stock is the context's setting (d_n_stock_bill) at each check.
class ItemLines {
public:
    ItemLines(Document& doc, const DocKind& kind, ItemStock& stock, Context context)
        : m_doc(doc), m_kind(kind), m_stock(stock), m_context(std::move(context))
    {
    }

    const DocKind& kind() const { return m_kind; }
    Document& document() { return m_doc; }

    bool described(int row) const;  // the line of the row has a product
    // The row's line came back from the data file with a price.
    bool recalledWithPrice(int row) const;
    // The cell editor's text for the row and column stored into the line (takeItemCell).
    ItemCellTaken takeCell(int row, int col, const QString& text);
    // Enter in QTY.: the stock check of the row's quantity as its cell shows it, by the kind's
    // QuantityStock.
    std::optional<QString> stockRefusal(int row);
    // The row's quantity takes all the stock there is, and the settings keep billing within it.
    bool takesWholeStock(int row);
    bool batchToName(int row);

    // The stock the window's stock label shows (PD_STOCK): that of the product put on a line
    // last, on the document's date; none before.
    void setShownStock(std::optional<double> stock) { m_shownStock = stock; }
    std::optional<double> shownStock() const { return m_shownStock; }

private:
    const Line* lineAt(int row) const;
    std::optional<QString> refusal(const Line& typed, int row);

    Document& m_doc;
    const DocKind& m_kind;
    ItemStock& m_stock;
    Context m_context;
    std::optional<double> m_shownStock;
};

}  // namespace lekha::entry
