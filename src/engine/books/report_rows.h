#pragma once

#include "engine/books/document_kind.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace lekha::books {

// The document a row leads to.
struct DocumentRef {
    DocumentKind kind;
    qint64 number = 0;
    bool operator==(const DocumentRef&) const = default;
};

// One row of a report as its grid shows it and its prints read it: the texts of columns 1 on
// (column 0, the row number, is the grid's), and the document behind it for a posting or a
// bill line.
struct StatementRow {
    QStringList cells;
    std::optional<DocumentRef> document;
};

// Rows kept as the typed values a report read, their texts made when a row is read: a window
// pays for the rows it paints, an export or a print for what it reads. `cells` gives a row's
// texts as the report lays them out (every column it writes, blanks included); `cell` one of
// them, empty beyond the row.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual size_t size() const = 0;
    virtual QStringList cells(size_t row) const = 0;
    virtual QString cell(size_t row, int col) const { return cells(row).value(col); }
    // How many texts `cells` gives for the row; a source that knows it makes none to say so.
    virtual qsizetype width(size_t row) const { return cells(row).size(); }
    virtual std::optional<DocumentRef> document(size_t row) const = 0;

protected:
    // The row's first `width` cells, each as `cell` makes it.
    QStringList cellsOf(size_t row, int width) const;
};

// A report's rows in order: rows handed over with their texts, and runs of rows that a
// RowSource makes on reading. Copies share what they hold; a row is read by value.
class StatementRows {
public:
    StatementRows() = default;
    StatementRows(std::vector<StatementRow> rows);  // NOLINT: the rows of a report that made them

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // Row `row` (0 on) as its texts; a row past the end is empty.
    const StatementRow operator[](size_t row) const;
    const StatementRow back() const { return (*this)[m_size - 1]; }
    QString cell(size_t row, int col) const;
    // How many texts the row has (0 past the end), without making them where its source knows.
    qsizetype width(size_t row) const;
    std::optional<DocumentRef> document(size_t row) const;

    // Row `row` to write into, for a report that lays its rows out by place; a row a source
    // makes is first made into texts, with every other row of its run.
    StatementRow& writable(size_t row);
    const StatementRow at(size_t row) const { return (*this)[row]; }
    void push_back(StatementRow row);
    // The source's rows after the last ones.
    void append(std::shared_ptr<const RowSource> source);
    void reserve(size_t) {}

    class const_iterator {
    public:
        const_iterator(const StatementRows* rows, size_t at) : m_rows(rows), m_at(at) {}
        const StatementRow operator*() const { return (*m_rows)[m_at]; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return m_at == o.m_at; }

    private:
        const StatementRows* m_rows;
        size_t m_at;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

private:
    class Texts;
    struct Run {
        size_t start;
        std::shared_ptr<const RowSource> source;
        Texts* texts = nullptr;  // the same source when the run holds handed-over rows
    };
    // The run holding `row` and the row's place in it; null past the end.
    std::pair<const Run*, size_t> find(size_t row) const;

    std::vector<Run> m_runs;
    size_t m_size = 0;
};

}  // namespace lekha::books
