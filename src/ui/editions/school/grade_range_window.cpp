/*
 * Loads the stored grade ranges into a five-column grid, lets the user type over them, and writes
 * the whole grid back. The constructor builds the grid and the buttons and then calls load(),
 * which also runs after a successful save. load() leaves a message in m_unreadable when the read
 * fails, and save() refuses as long as that message stands.
 */
#include "ui/editions/school/grade_range_window.h"

#include "engine/editions/school/grade_ranges.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/save_exit_row.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace lekha::ui {

namespace {

constexpr int kSpareRows = 40;

// Enter leaves a cell for the next one, as Tab does, so ranges are typed without the mouse.
class RangeGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // Qt's stock delegate closes the editor with this hint on Enter, which would leave the
        // cursor in the same cell. The text is already committed by then, so the changed hint
        // affects just where the cursor goes.
        if (hint == QAbstractItemDelegate::SubmitModelCache)
            hint = QAbstractItemDelegate::EditNextItem;
        QTableWidget::closeEditor(editor, hint);
    }
};

QString text(const QTableWidget* grid, int row, int col)
{
    // A cell nobody has typed in has no item, so it reads as an empty text.
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

}  // namespace

GradeRangeWindow::GradeRangeWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMGRADE"));
    setWindowTitle(QStringLiteral("GRADE RANGES"));
    paintWindowColour(this, QColor(255, 255, 200));
    sizeFrame(this, pxSize(9000, 7000));

    auto* layout = new QVBoxLayout(this);
    m_grid = new RangeGrid(0, 5);
    m_grid->setObjectName(QStringLiteral("DataGrid1"));
    m_grid->setHorizontalHeaderLabels({"SUBJECT", "EXAM", "MARKS FROM", "MARKS TO", "GRADE"});
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    layout->addWidget(m_grid, 1);
    m_buttons = addSaveExitRow(this, layout, [this] { save(); });
    load();
}

GradeRangeWindow* GradeRangeWindow::open()
{
    return Windows::showChild<GradeRangeWindow>();
}

void GradeRangeWindow::load()
{
    const db::Result<std::vector<school::GradeRangeRow>> read =
        school::loadGradeRanges(currentBooks());
    m_unreadable.clear();
    if (!read)
        m_unreadable = db::unreadableMessage(QString::fromLatin1(school::kGradeRangesUnreadable),
                                             read.failure());
    // A failed read gives an empty list, so the grid still opens, with its spare rows and nothing
    // stored in it.
    const std::vector<school::GradeRangeRow> rows =
        read ? *read : std::vector<school::GradeRangeRow>();
    m_grid->clearContents();
    // Three stored ranges give 43 rows, the last 40 free for new ones.
    m_grid->setRowCount(int(rows.size()) + kSpareRows);
    for (int r = 0; r < int(rows.size()); ++r) {
        const school::GradeRangeRow& g = rows[r];
        const QString cells[] = {g.subject, g.exam, g.from, g.to, g.grade};
        for (int c = 0; c < 5; ++c)
            m_grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    m_grid->setCurrentCell(0, 0);
    if (!m_unreadable.isEmpty())
        tell(m_unreadable);
}

void GradeRangeWindow::save()
{
    // The grid replaces every stored range: over ranges it could not read, it would drop them.
    if (!m_unreadable.isEmpty()) {
        tell(m_unreadable);
        return;
    }
    std::vector<school::GradeRangeRow> rows;
    // Every row goes along, the untouched spare ones as five empty texts.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        rows.push_back({text(m_grid, r, 0), text(m_grid, r, 1), text(m_grid, r, 2),
                        text(m_grid, r, 3), text(m_grid, r, 4)});
    const db::Result<QString> saved = school::saveGradeRanges(currentBooks(), rows);
    // A failed save keeps the typed cells as they are; a successful one reloads them from the
    // books.
    tell(saved ? *saved : saved.error());
    if (saved)
        load();
}

}  // namespace lekha::ui
