/*
 * Maps window names to the functions that open them; only fmsale uses a requested number, opening
 * that bill directly.
 */
#include "ui/kit/opener_rows.h"

#include "ui/editions/restaurant/kot_window.h"
#include "ui/editions/restaurant/table_bill_window.h"

namespace lekha::ui {

OpenerRows restaurantOpeners()
{
    return {
        {"FRMKOT", [](const Opening&) { KotWindow::open(); }},
        {"fmsale",
         [](const Opening& o) {
             o.number ? TableBillWindow::open(*o.number) : TableBillWindow::open();
         }},
    };
}

}  // namespace lekha::ui
