#pragma once

class QPoint;
class QRegion;
class QStyleOptionViewItem;
class QTableView;

namespace lekha::ui {

// The grid lines of a view whose own pen draws none (grid style Qt::NoPen, the one-pixel gap
// between its cells kept), on the pixels that pen would draw, dirty rectangle by dirty
// rectangle as it does: a one-pixel rectangle fills in a fraction of the time a stroked line
// takes, and a tall stroked line is handed to other threads in pieces and waited for. No view
// that paints them alternates its row colours, which would move the view's first row of a
// rectangle. `offset` and `option` are the view's dirty-region offset and cell option.
void paintGridLines(QTableView& view, const QRegion& region, const QPoint& offset,
                    const QStyleOptionViewItem& option);

}  // namespace lekha::ui
