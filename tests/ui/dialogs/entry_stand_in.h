#pragma once

#include "engine/entry/bill_notes.h"
#include "ui/dialogs/bill_information_dialog.h"
#include "ui/dialogs/notes_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

namespace lekha::test {

// The platform window may report active before the application has caught up with it.
inline void waitActive(QWidget* w)
{
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    for (int i = 0; i < 50 && QApplication::activeWindow() != w->window(); ++i)
        QTest::qWait(5);
    EXPECT_EQ(QApplication::activeWindow(), w->window());
}

// Stands in for an entry window: a document's notes and bill information, and an item grid
// whose F12 opens the notes as the entry windows' grids do.
struct EntryStandIn : QWidget {
    entry::BillNotes notes;
    entry::BillInformation info;
    QTableWidget* grid = new QTableWidget(10, 8, this);
    int handedBack = 0;

    explicit EntryStandIn(const char* name)
    {
        setObjectName(QString::fromLatin1(name));
        grid->setObjectName(QStringLiteral("MF2"));
        (new QVBoxLayout(this))->addWidget(grid);
        grid->installEventFilter(this);
        show();
        waitActive(this);
    }

    void backToGrid(int row)
    {
        ++handedBack;
        waitActive(this);
        grid->setCurrentCell(row, 1);
        grid->setFocus();
    }

    ui::NotesDialog* openNotes()
    {
        const int row = grid->currentRow();
        return ui::NotesDialog::open(notes, this, [this, row] { backToGrid(row); });
    }

    ui::BillInformationDialog* openInformation()
    {
        return ui::BillInformationDialog::open(info, this, [this] { backToGrid(1); });
    }

    // A new document: the notes go, the bill information stays for the next bill.
    void newDocument() { notes.clear(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == grid && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12) {
            openNotes();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
};

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

inline void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
}

inline void type(const QString& text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

}  // namespace lekha::test
