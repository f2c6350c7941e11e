#pragma once

#include "ui/kit/pick_list.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QString>
#include <QStringList>

namespace lekha::test {

// A window's lists read as the user sees them, through the view's rows: a pick box's list
// over its names and a plain list widget read alike.

// A pick box's list is read through its own rows: its view takes them when first shown.
inline int entryCount(const QAbstractItemView* list)
{
    if (auto* pick = qobject_cast<const ui::PickList*>(list))
        return pick->count();
    return list->model()->rowCount();
}

inline QString entryAt(const QAbstractItemView* list, int row)
{
    if (auto* pick = qobject_cast<const ui::PickList*>(list))
        return pick->text(row);
    return list->model()->index(row, 0).data().toString();
}

inline QString lastEntry(const QAbstractItemView* list)
{
    return entryAt(list, entryCount(list) - 1);
}

inline QStringList entries(const QAbstractItemView* list)
{
    QStringList out;
    for (int i = 0; i < entryCount(list); ++i)
        out << entryAt(list, i);
    return out;
}

// The highlighted entry's text, empty when none is.
inline QString highlighted(const QAbstractItemView* list)
{
    if (auto* pick = qobject_cast<const ui::PickList*>(list))
        return pick->currentText();
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? current.data().toString() : QString();
}

inline int highlightedRow(const QAbstractItemView* list)
{
    return list->currentIndex().row();
}

// As the user's click would: the row becomes the current one, selected alone.
inline void highlightRow(QAbstractItemView* list, int row)
{
    if (auto* pick = qobject_cast<ui::PickList*>(list))
        pick->setCurrentRow(row);
    else
        qobject_cast<QListWidget*>(list)->setCurrentRow(row);
}

inline void appendEntry(QAbstractItemView* list, const QString& text)
{
    if (auto* pick = qobject_cast<ui::PickList*>(list))
        pick->addItem(text);
    else
        qobject_cast<QListWidget*>(list)->addItem(text);
}

inline QRect entryRect(const QAbstractItemView* list, int row)
{
    if (auto* pick = qobject_cast<const ui::PickList*>(list))
        return pick->rowRect(row);
    return list->visualRect(list->model()->index(row, 0));
}

}  // namespace lekha::test
