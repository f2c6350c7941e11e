#include "ui/kit/opener_rows.h"

#include "engine/entry/order_kind.h"
#include "ui/entry/cancellation_window.h"
#include "ui/entry/order_window.h"

namespace lekha::ui {

namespace {

// A list hands the window the number of the stored order to bring back.
OpenerRow orderWindow(const entry::OrderKind& kind)
{
    return {kind.windowName, [&kind](const Opening& o) {
                if (o.number)
                    OrderWindow::open(kind, *o.number);
                else
                    OrderWindow::open(kind);
            }};
}

}  // namespace

OpenerRows orderOpeners()
{
    return {
        orderWindow(entry::kOrderKind),
        {"FRMNKOTCN", [](const Opening&) { OrderWindow::openCancel(); }},
        orderWindow(entry::kClaimKind),
        {"FRMNKOTOE", [](const Opening&) { CancellationWindow::open(); }},
    };
}

}  // namespace lekha::ui
