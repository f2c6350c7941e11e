#pragma once

#include "engine/db/database.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {

// Key helpers for the entry windows: a grid's cell taken with the focus, what a pick list
// holds and highlights, products taken through the product box, rows counted in a year table.
class EntryWindowTest : public MasterWindowTest {
protected:
    ui::Grid* grid(const char* name) const { return find<ui::Grid>(name); }
    ui::Grid* items() const { return grid("MF2"); }
    QString cell(int row, int col) const { return items()->text(row, col); }
    void on(const char* name, int row, int col) const
    {
        grid(name)->setFocus();
        grid(name)->setCurrentCell(row, col);
    }
    QString highlighted(const char* name) const
    {
        const QListWidgetItem* item = list(name)->currentItem();
        return item ? item->text() : QString();
    }
    QStringList entries(const char* name) const
    {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i)
            out << list(name)->item(i)->text();
        return out;
    }
    // Types into whatever has the focus, key by key, as the type-ahead boxes see it.
    static void keys(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClicks(focus(), QString(c));
    }
    // A product taken through the product box on the item grid's current row.
    static void takeThroughBox(const QString& typed)
    {
        enter();
        keys(typed);
        enter();
    }
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                        .arg(db::yt(QString::fromLatin1(base)), where))
            .toInt();
    }
    // The other windows that show: the dialogs an entry window opened.
    QStringList otherWindows() const
    {
        QStringList out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != window)
                out << w->objectName();
        return out;
    }
};

}  // namespace lekha::test
