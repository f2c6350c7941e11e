#pragma once

// An entry of a list with a text of its own, picked as the user picks it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QString>

namespace lekha::test {

// The list's box takes the focus, then `entry` is chosen from the open list.
inline void pickEntry(QComboBox* list, const QString& entry)
{
    list->setFocus();
    const int i = list->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    list->setCurrentIndex(i);
    emit list->activated(i);
}

}  // namespace lekha::test
