#include "ui/kit/opener_rows.h"

#include "engine/entry/order_kind.h"
#include "ui/entry/cancellation_window.h"
#include "ui/entry/order_window.h"

namespace lekha::ui {

OpenerRows orderOpeners()
{
    return {
        {"FRMNKOT", [](const Opening&) { OrderWindow::open(); }},
        {"FRMNKOTCN", [](const Opening&) { OrderWindow::openCancel(); }},
        {"FRMNKOT_WR", [](const Opening&) { OrderWindow::open(entry::kClaimKind); }},
        {"FRMNKOTOE", [](const Opening&) { CancellationWindow::open(); }},
    };
}

}  // namespace lekha::ui
