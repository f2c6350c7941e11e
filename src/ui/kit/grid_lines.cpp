/*
 * Draws a table's grid lines as one-pixel filled rectangles over the cells already painted, one
 * dirty rectangle at a time. Each rectangle is first cut to where the rows and columns end, then
 * turned into a range of visual indexes, and the lines of the sections shown in that range are
 * filled. Positions come from the view by logical index, so moved sections keep their lines in the
 * right place.
 */
#include "ui/kit/grid_lines.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace lekha::ui {

void paintGridLines(QTableView& view, const QRegion& region, const QPoint& offset,
                    const QStyleOptionViewItem& option)
{
    // The style hint is an int that holds the colour's four channels, alpha included.
    const QColor colour = QColor::fromRgba(
        QRgb(view.style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &view)));
    const bool alwaysLeftTop =
        view.style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, &view);
    const QHeaderView* across = view.horizontalHeader();
    const QHeaderView* down = view.verticalHeader();
    const bool rightToLeft = view.isRightToLeft();
    // The lines stop at the last row and column, as the view's cells do.
    const int lastX = across->length() - across->offset() - (rightToLeft ? 0 : 1);
    // The last pixel of the last row: rows 300 high in all, scrolled by 50, end at y 249.
    const int lastY = down->length() - down->offset() - 1;
    QPainter painter(view.viewport());
    for (QRect area : region.translated(offset)) {
        area.setBottom(std::min(area.bottom(), lastY));
        // Right to left, the columns start at the viewport's right edge: a width of 400 and
        // columns of 300, not scrolled, leave x 100 to 399.
        if (rightToLeft)
            area.setLeft(std::max(area.left(), view.viewport()->width() - lastX));
        else
            area.setRight(std::min(area.right(), lastX));
        if (!area.isValid())
            continue;
        int left = across->visualIndexAt(area.left());
        int right = across->visualIndexAt(area.right());
        // Right to left, the area's left edge has the higher visual index; swapped, the loop below
        // can still count up.
        if (rightToLeft)
            std::swap(left, right);
        // An index of -1 means no section lies at that edge, so the range runs to the first or
        // last column.
        if (left == -1)
            left = 0;
        if (right == -1)
            right = across->count() - 1;
        int bottom = down->visualIndexAt(area.bottom());
        if (bottom == -1)
            bottom = down->count() - 1;
        const int top = down->visualIndexAt(area.top());
        if (top == -1 || top > bottom)
            continue;
        // Hidden rows at the end of the range are dropped.
        while (bottom > 0 && down->isSectionHidden(down->logicalIndex(bottom)))
            --bottom;
        for (int v = top; v <= bottom; ++v) {
            const int row = down->logicalIndex(v);
            if (down->isSectionHidden(row))
                continue;
            // The line takes the row's last pixel: a row at y 20 and 30 high has it at y 49.
            const int y = view.rowViewportPosition(row) + offset.y() + view.rowHeight(row) - 1;
            painter.fillRect(QRect(area.left(), y, area.width(), 1), colour);
        }
        for (int h = left; h <= right; ++h) {
            const int col = across->logicalIndex(h);
            if (across->isSectionHidden(col))
                continue;
            // A column's line stands on the side where the next column follows: its last pixel
            // left to right, its first right to left.
            int x = view.columnViewportPosition(col) + offset.x();
            if (!rightToLeft)
                x += view.columnWidth(col) - 1;
            painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
        }
        // With the heading hidden nothing closes the top edge, so a style that asks for it gets a
        // line above the first row of the area.
        if (alwaysLeftTop && across->isHidden()) {
            const int row = down->logicalIndex(top);
            if (!down->isSectionHidden(row))
                painter.fillRect(
                    QRect(area.left(), view.rowViewportPosition(row) + offset.y(), area.width(), 1),
                    colour);
        }
        if (alwaysLeftTop && down->isHidden()) {
            const int col = across->logicalIndex(left);
            if (!across->isSectionHidden(col)) {
                int x = view.columnViewportPosition(col) + offset.x();
                if (rightToLeft)
                    x += view.columnWidth(col) - 1;
                painter.fillRect(QRect(x, area.top(), 1, area.height()), colour);
            }
        }
    }
}

}  // namespace lekha::ui
