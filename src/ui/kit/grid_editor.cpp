/*
 * Turns key presses into the keys a grid editing knows, and lays the editing's state onto the
 * grid, its entry box and its pick list. The flow is one way: the lay reads the state and sets
 * place, text, visibility, the current cell and last the focus, and never writes back to the
 * editing. Between lays only a property on the list is kept, which remembers that its emptiness
 * was told.
 */
#include "ui/kit/grid_editor.h"

#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace lekha::ui {

std::optional<entry::EditKey> gridEditKey(const QKeyEvent* key)
{
    using K = entry::EditKey;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return K{K::Enter, {}};
        case Qt::Key_Backspace:
            return K{K::Backspace, {}};
        case Qt::Key_Escape:
            return K{K::Escape, {}};
        case Qt::Key_Down:
            return K{K::Down, {}};
        case Qt::Key_F2:
            return K{K::F2, {}};
        case Qt::Key_F3:
            return K{K::F3, {}};
        case Qt::Key_F7:
            return K{K::F7, {}};
        default:
            break;
    }
    // Shift may be held, as it only picks the character; a key that gives no text, or more than
    // one character, is no edit key.
    const QString text = key->text();
    if (text.size() == 1 && text.at(0).isPrint() &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return K::character(text.at(0));
    return std::nullopt;
}

template <class List>
void layGridEditor(QWidget* floor, Grid* grid, const entry::GridEditing& keys, QLineEdit* box,
                   List* list, const QString& emptyText, EditorFocus focus)
{
    // Whether the list said so already since it last stood closed.
    static constexpr char kToldEmpty[] = "lekhaToldEmpty";
    // The editing counts rows from the heading row, the model from the first data row: editing row
    // 3 is model row 2.
    const QModelIndex cell = grid->model()->index(keys.row() - 1, keys.col());
    QRect r = grid->visualRect(cell);
    // visualRect answers in the viewport's coordinates, while the box and the list are placed in
    // those of floor.
    r.moveTopLeft(grid->viewport()->mapTo(floor, r.topLeft()));
    box->setGeometry(r);
    box->setAccessibleName(grid->text(0, keys.col()));  // the cell's column heading
    box->setText(keys.text());
    box->setCursorPosition(int(keys.text().size()));
    box->setVisible(keys.boxShown());
    if (keys.boxShown())
        box->raise();
    list->setGeometry(r.left(), r.top() + px(keys.listTopTwips()), r.width(), list->height());
    // A hidden list whose entries are still unread keeps them so.
    if ((keys.listShown() || !keys.entriesPending()) && keys.highlighted() >= 0 &&
        keys.highlighted() < list->count())
        list->setCurrentRow(keys.highlighted());
    // A closed list stores false here, so its next opening may tell again; while it stays open the
    // stored flag carries over from lay to lay.
    bool told = keys.listShown() && list->property(kToldEmpty).toBool();
    const bool empty = keys.listShown() && toldEmpty(list->count(), emptyText, told);
    list->setProperty(kToldEmpty, told);
    list->setVisible(keys.listShown() && !empty);
    if (keys.listShown() && !empty)
        list->raise();
    // The cursor moves before the focus does: on getting the focus the grid puts back the cell its
    // cursor names, which must already be the new one.
    grid->setCurrentCell(keys.row(), keys.col());
    if (focus == EditorFocus::KeptOutside) {
        QWidget* now = QApplication::focusWidget();
        // isAncestorOf is false for the widget itself, hence the comparison too; a focus on the
        // grid's viewport or another child counts as inside.
        const auto holds = [now](const QWidget* w) { return now == w || w->isAncestorOf(now); };
        if (!now || !(holds(grid) || holds(box) || holds(list)))
            return;
    }
    // An empty list stays hidden and can't take the keys, so the box gets the focus in its place.
    switch (empty && keys.focus() == entry::EditPlace::List ? entry::EditPlace::Box
                                                            : keys.focus()) {
        case entry::EditPlace::Grid:
            grid->setFocus(Qt::OtherFocusReason);
            break;
        case entry::EditPlace::Box:
            box->setFocus(Qt::OtherFocusReason);
            break;
        case entry::EditPlace::List:
            list->setFocus(Qt::OtherFocusReason);
            break;
    }
}

// The template's body stands only in this file, so each list type in use is instantiated here;
// another type would compile at its caller but fail to link.
template void layGridEditor(QWidget*, Grid*, const entry::GridEditing&, QLineEdit*, QListWidget*,
                            const QString&, EditorFocus);
template void layGridEditor(QWidget*, Grid*, const entry::GridEditing&, QLineEdit*, PickList*,
                            const QString&, EditorFocus);

}  // namespace lekha::ui
