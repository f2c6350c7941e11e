#pragma once

// A voucher window driven by a short script of keys, for the tables of what its grid's cells
// hold after each action.

#include "support/typed_controls.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/vouchers/voucher_window.h"

#include <QLabel>
#include <QTest>

namespace lekha::test {

class VoucherCellsTest : public MasterWindowTest {
protected:
    ui::VoucherWindow::Controls controls() const { return controlsOf<ui::VoucherWindow>(window); }
    ui::VoucherWindow* openVoucher(vouchers::VoucherKindId kind)
    {
        ui::VoucherWindow* v = ui::VoucherWindow::open(kind);
        activate(v);
        messages->clear();
        return v;
    }
    void closeAll()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
    }
    ui::Grid* grid() const { return &controls().grid; }
    QString current() const
    {
        return QStringLiteral("%1,%2").arg(grid()->row()).arg(grid()->col());
    }

    bool editorShown() const { return controls().grid.editor()->isVisible(); }

    // The mouse pressed on cell (row, col) of the grid.
    void click(int row, int col) const
    {
        const QRect r = grid()->visualRect(grid()->model()->index(row - 1, col));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // "\n" Enter, "<" Left, "^" Up, "v" Down, "!" F7, "~" Esc answered No, "#rc" a click on the
    // cell at row r, column c, "@rc" that cell made current without a click; any other character
    // typed.
    void press(const char* keys)
    {
        for (const char* k = keys; *k; ++k) {
            switch (*k) {
                case '\n':
                    enter();
                    break;
                case '<':
                    key(Qt::Key_Left);
                    break;
                case '^':
                    key(Qt::Key_Up);
                    break;
                case 'v':
                    key(Qt::Key_Down);
                    break;
                case '!':
                    key(Qt::Key_F7);
                    break;
                case '@':
                    grid()->setCurrentCell(k[1] - '0', k[2] - '0');
                    k += 2;
                    break;
                case '#':
                    click(k[1] - '0', k[2] - '0');
                    k += 2;
                    break;
                case '~':
                    messages->answer(false);
                    key(Qt::Key_Escape);
                    break;
                default:
                    type(QString(QChar::fromLatin1(*k)));
            }
        }
    }
};

}  // namespace lekha::test
