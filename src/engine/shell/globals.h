#pragma once

#include "engine/config/settings.h"
#include "engine/shell/session.h"

#include <QString>

// Names follow the old window-field names, so some are not in the usual case.
// NOLINTBEGIN(readability-identifier-naming)

namespace lekha::shell {

// The entry windows' hand-overs still shared while they move into the windows.
struct Globals {
    QString CALLER_FORM;
    QString LIST_CALLER;
    double OPEN_BILL_NO = 0;
    bool ACTIVE_SALE = false;
    bool ACTIVE_PURCHASE = false;
    bool ACTIVE_SALE_RETURN = false;
    bool ACTIVE_PURCHASE_RETURN = false;
    bool ACTIVE_STOCK_JOURNAL = false;
    bool ACTIVE_STOCK_JOURNAL_OUT = false;
    QString SALE_TYPE_PREFIX;
    QString SALE_TYPE2;
    QString PAY_MODE_GROUP;
    QString TABLE_NO;
    QString CURRENT_ITEM;
    bool BILL_PRINT_STATE = false;
    double VAT_PERCENT = 0;
    QString TYPED_DATE2;
    QString TYPED_DATE;

    void reset();
};

}  // namespace lekha::shell

namespace lekha {

shell::Globals& G();

}  // namespace lekha

// NOLINTEND(readability-identifier-naming)
