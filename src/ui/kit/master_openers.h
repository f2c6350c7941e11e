#pragma once

#include "engine/masters/account_hand_back.h"
#include "engine/masters/code_master.h"
#include "engine/masters/product_figures.h"
#include "ui/kit/master_hand_back.h"

#include <QString>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace lekha::ui {

class AccountTaker;
class ProductTaker;

// How a window's F3 in one of its boxes opens the master that adds what the box needs, and
// how the new entry comes back. The shell puts the masters' windows in at the first start;
// before that an F3 opens nothing.
class MasterOpeners {
public:
    // The account master: the account saved next goes back to `taker` while `window` is open,
    // as `caller` says what its boxes take.
    static void account(AccountTaker* taker, QWidget* window, masters::AccountCaller caller);
    // The account master as its command shows it, ending what an earlier F3 waits for: the
    // account saved next stays there.
    static void unaskedAccount();
    // The product master, as account() with a caller and unasked without one; `fresh` empties
    // it for a new product with the next code (its CLEAR_FIELDS and BILLGEON).
    static void product(ProductTaker* taker, QWidget* window,
                        std::optional<masters::ProductCallerId> caller, bool fresh);
    // The product master unasked; a product saved while no window waits goes to `saved` while
    // `receiver` lives, once however often it asks.
    static void unaskedProduct(QObject* receiver, std::function<void(const QString&)> saved);
    // The code master `kind`, which hands its new entry back to `handBack` as `caller`.
    static void code(masters::CodeMaster kind, MasterHandBack* handBack, CodeMasterCaller caller);

    struct Table {
        std::function<void(AccountTaker*, QWidget*, masters::AccountCaller)> account;
        std::function<void()> unaskedAccount;
        std::function<void(ProductTaker*, QWidget*, std::optional<masters::ProductCallerId>,
                           bool fresh)>
            product;
        std::function<void(QObject*, std::function<void(const QString&)>)> unaskedProduct;
        std::function<void(masters::CodeMaster, MasterHandBack*, CodeMasterCaller)> code;
    };
    // The shell's table, put in at the first start (the program's, a test run's); later calls
    // change nothing.
    static void install(Table table);
};

// The masters' table, listed beside their windows.
MasterOpeners::Table masterTable();

}  // namespace lekha::ui
