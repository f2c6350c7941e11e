/*
 * Opens the mode's edit window and has it take over the bill by its number.
 */
#include "ui/entry/open_document.h"

#include "engine/entry/bill_edit.h"
#include "ui/entry/bill_edit_mode.h"

namespace lekha::ui {

QWidget* openEditDocument(const entry::EditMode& mode, qint64 number)
{
    BillEditWindow* w = BillEditWindow::open(mode);
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
