#pragma once

#include "engine/db/database.h"
#include "engine/masters/code_master.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/search_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

namespace lekha::test {

inline bool activate(QWidget* w)
{
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

// Keys go to whichever box has the focus, as the user's would.
inline void type(const QString& text)
{
    ASSERT_NE(focused(), nullptr);
    QTest::keyClicks(focused(), text);
}

inline void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    ASSERT_NE(focused(), nullptr);
    QTest::keyClick(focused(), k, modifiers);
}

inline QPushButton* button(QWidget* w, int n)
{
    return w->findChild<QPushButton*>(QStringLiteral("Command%1").arg(n));
}

// Moves to the button as Tab would and presses it with Enter.
inline void press(QPushButton& b)
{
    b.setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
}
inline void press(QWidget* w, int n)
{
    press(*button(w, n));
}

template <class T = QLineEdit>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// FIND, then a click on the entry of that name in the search dialog.
inline void findAndPick(ui::CodeMasterWindow* w, const QString& name)
{
    press(w->controls().find);
    ui::SearchDialog* dialog = ui::SearchDialog::find();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(activate(dialog));
    const auto items = dialog->list()->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << name.toStdString();
    QListWidget* list = dialog->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.front()).center());
    EXPECT_FALSE(dialog->isVisible()) << "a pick hides the dialog";
    ASSERT_TRUE(activate(w));
}

// Every row of a master's table in stored column order, as text.
inline QStringList rowsOf(masters::CodeMaster kind)
{
    return rowTexts(QStringLiteral("SELECT * FROM %1 ORDER BY rowid")
                        .arg(tableOf(test::workingBooks(), masters::config(kind))));
}

}  // namespace lekha::test
