/*
 * Passes each request to open a master on to the matching function of one table shared by the
 * whole program. install fills that table once; until then, and for an entry left empty, a call
 * does nothing.
 */
#include "ui/kit/master_openers.h"

#include <utility>

namespace lekha::ui {

namespace {

MasterOpeners::Table& table()
{
    static MasterOpeners::Table openers;
    return openers;
}

bool& installed()
{
    static bool once = false;
    return once;
}

}  // namespace

void MasterOpeners::account(AccountTaker* taker, QWidget* window, masters::AccountCaller caller)
{
    // Calling an empty std::function would throw, hence this test in each opener.
    if (table().account)
        table().account(taker, window, caller);
}

void MasterOpeners::unaskedAccount()
{
    if (table().unaskedAccount)
        table().unaskedAccount();
}

void MasterOpeners::product(ProductTaker* taker, QWidget* window,
                            std::optional<masters::ProductCallerId> caller, bool fresh)
{
    if (table().product)
        table().product(taker, window, caller, fresh);
}

void MasterOpeners::unaskedProduct(QObject* receiver, std::function<void(const QString&)> saved)
{
    if (table().unaskedProduct)
        table().unaskedProduct(receiver, std::move(saved));
}

void MasterOpeners::code(masters::CodeMaster kind, MasterHandBack* handBack,
                         CodeMasterCaller caller)
{
    if (table().code)
        table().code(kind, handBack, caller);
}

void MasterOpeners::install(Table openers)
{
    // The exchange sets the mark and gives its old value: false on the first call, which stores
    // the table, true on later ones.
    if (std::exchange(installed(), true))
        return;
    table() = std::move(openers);
}

}  // namespace lekha::ui
