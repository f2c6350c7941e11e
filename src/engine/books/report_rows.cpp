/*
 * Keeps a report's rows as a list of runs, each a shared source with the index of its first row.
 * Reading finds the run by binary search and asks its source for the row. Writing needs a run of
 * texts that no copy of the list shares, so such a run is made first where there is none. The runs
 * must follow one another without gaps, and none may be empty, since the search and the places
 * within a run rest on that.
 */
#include "engine/books/report_rows.h"

#include <algorithm>

namespace lekha::books {

QStringList RowSource::cellsOf(size_t row, int width) const
{
    QStringList cells;
    cells.reserve(width);
    for (int c = 0; c < width; ++c)
        cells << cell(row, c);
    return cells;
}

class StatementRows::Texts : public RowSource {
public:
    explicit Texts(std::vector<StatementRow> rows) : rows(std::move(rows)) {}
    size_t size() const override { return rows.size(); }
    QStringList cells(size_t row) const override { return rows[row].cells; }
    QString cell(size_t row, int col) const override { return rows[row].cells.value(col); }
    qsizetype width(size_t row) const override { return rows[row].cells.size(); }
    std::optional<DocumentRef> document(size_t row) const override { return rows[row].document; }

    std::vector<StatementRow> rows;
};

StatementRows::StatementRows(std::vector<StatementRow> rows)
{
    if (rows.empty())
        return;
    // The size has to be taken before the rows are moved into the source.
    m_size = rows.size();
    auto texts = std::make_shared<Texts>(std::move(rows));
    Texts* t = texts.get();
    m_runs.push_back({0, std::move(texts), t});
}

std::pair<const StatementRows::Run*, size_t> StatementRows::find(size_t row) const
{
    if (row >= m_size)
        return {nullptr, 0};
    // Finds the first run that starts after the row, so the run before it holds the row. With runs
    // starting at 0, 10 and 25, row 12 finds the run at 25 and gives the run at 10, place 2. The
    // first run starts at 0, so there is one to step back to.
    const auto after = std::upper_bound(m_runs.begin(), m_runs.end(), row,
                                        [](size_t r, const Run& run) { return r < run.start; });
    const Run& run = *(after - 1);
    return {&run, row - run.start};
}

const StatementRow StatementRows::operator[](size_t row) const
{
    const auto [run, at] = find(row);
    if (!run)
        return {};
    if (run->texts)
        return run->texts->rows[at];
    return {run->source->cells(at), run->source->document(at)};
}

QString StatementRows::cell(size_t row, int col) const
{
    const auto [run, at] = find(row);
    return run ? run->source->cell(at, col) : QString();
}

qsizetype StatementRows::width(size_t row) const
{
    const auto [run, at] = find(row);
    return run ? run->source->width(at) : 0;
}

std::optional<DocumentRef> StatementRows::document(size_t row) const
{
    const auto [run, at] = find(row);
    return run ? run->source->document(at) : std::nullopt;
}

StatementRow& StatementRows::writable(size_t row)
{
    Q_ASSERT(row < m_size);
    auto run = std::upper_bound(m_runs.begin(), m_runs.end(), row,
                                [](size_t r, const Run& run) { return r < run.start; }) -
               1;
    // Copies of the list share their sources, so a write in place would show in them too.
    if (!run->texts || run->source.use_count() > 1) {
        // Written rows are the run's own: a copy of what it shares.
        std::vector<StatementRow> rows;
        const size_t n = run->source->size();
        rows.reserve(n);
        for (size_t i = 0; i < n; ++i)
            rows.push_back({run->source->cells(i), run->source->document(i)});
        auto texts = std::make_shared<Texts>(std::move(rows));
        // The plain pointer is taken before the move, which leaves `texts` null.
        run->texts = texts.get();
        run->source = std::move(texts);
    }
    // The reference points into the run's vector and may not be kept across a push_back, which can
    // move the rows.
    return run->texts->rows[row - run->start];
}

void StatementRows::push_back(StatementRow row)
{
    // The last run takes the row when nothing else shares it; otherwise a run of its own.
    if (!m_runs.empty() && m_runs.back().texts && m_runs.back().source.use_count() == 1) {
        m_runs.back().texts->rows.push_back(std::move(row));
    } else {
        std::vector<StatementRow> rows;
        rows.push_back(std::move(row));
        auto texts = std::make_shared<Texts>(std::move(rows));
        Texts* t = texts.get();
        m_runs.push_back({m_size, std::move(texts), t});
    }
    ++m_size;
}

void StatementRows::append(std::shared_ptr<const RowSource> source)
{
    // A null source counts as one without rows.
    const size_t n = source ? source->size() : 0;
    if (n == 0)
        return;
    m_runs.push_back({m_size, std::move(source), nullptr});
    m_size += n;
}

}  // namespace lekha::books
