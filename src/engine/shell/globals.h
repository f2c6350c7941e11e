#pragma once

#include "engine/config/settings.h"
#include "engine/shell/session.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

// Names follow the stored column and window-field names, so some are not in the usual case.
// NOLINTBEGIN(readability-identifier-naming)

namespace lekha::shell {

// State shared by every window. Windows read and write the members directly; nothing is
// notified and nothing is locked, since only the user-interface thread touches it. The
// settings and the session are its bases while windows still reach them through G(); their
// own readers, settings() and session(), read the same object.
struct Globals : config::Settings, Session {
    // the login
    QString USER_PASSWORD;
    QString MARKETED_BY_NAME;

    // caller tags, compared exactly by the shared windows
    QString CALLER_FORM;
    QString LIST_CALLER;
    QString PRODUCT_CALLER;
    QString UNIT_CALLER;
    QString LEDGER_ROW_TYPE;

    // hand-over values; each entry window owns its own line set
    double OPEN_BILL_NO = 0;
    bool ACTIVE_SALE = false;
    bool ACTIVE_PURCHASE = false;
    bool ACTIVE_SALE_RETURN = false;
    bool ACTIVE_PURCHASE_RETURN = false;
    bool ACTIVE_STOCK_JOURNAL = false;
    bool ACTIVE_STOCK_JOURNAL_OUT = false;
    double LINE_RS_ROW = 0;
    bool UNIT_ADD_MODE = false;

    // connection
    bool DB_CONNECTED = false;

    // second login flags, written but never read
    qint16 md1 = 0;
    qint16 md2 = 0;
    qint16 md3 = 0;
    qint16 md4 = 0;
    qint16 md5 = 0;
    qint16 md6 = 0;
    qint16 md7 = 0;
    qint16 md8 = 0;
    qint16 md9 = 0;
    qint16 md10 = 0;
    qint16 md11 = 0;
    qint16 md12 = 0;
    qint16 md13 = 0;
    qint16 md14 = 0;
    qint16 md15 = 0;
    qint16 md16 = 0;
    qint16 md17 = 0;
    qint16 md18 = 0;
    qint16 md19 = 0;
    qint16 md20 = 0;
    qint16 md21 = 0;
    qint16 md22 = 0;
    qint16 md23 = 0;
    qint16 md24 = 0;
    qint16 md25 = 0;
    qint16 md26 = 0;
    qint16 md27 = 0;
    qint16 md28 = 0;

    // type-ahead pick lists
    QString PICK_PREFIX;
    bool LIST_PICKED = false;
    bool CLASS_LIST_OPEN = false;
    QString SALE_TYPE_PREFIX;

    // financial years
    QString FROM_DATE_TEXT;
    QString TO_DATE_TEXT;
    QString SALE_TYPE2;
    QString VCH_PARTY_ADD2;

    // account master and lists
    QString EDIT_ACCOUNT_NAME;
    bool LIST_OPEN = false;
    QString VCH_ROW_DRCR_KEY;

    // product master
    QString BRAND_TEXT;
    double DCGSTP = 0;
    double DIGSTP = 0;
    double DSGSTP = 0;
    QString NEW_PRODUCT_NAME;
    QString NEW_PRODUCT_NAME2;
    QString PRODUCT_GROUP_TEXT;
    QString UNIT_TEXT;

    // code masters and search dialog
    QString DHSN;
    QString NEW_SUNDRY_NAME;
    qint16 PICKED_ALT_OP_BAL = 0;
    double PICKED_AMOUNT = 0;
    QString PICKED_CODE;
    double PICKED_DISC_PER = 0;
    QString PICKED_FIELD3;
    QString PICKED_FIELD4;
    QString PICKED_FIELD5;
    QString PICKED_FIELD6;
    QString PICKED_FIELD7;
    double PICKED_MRP = 0;
    QString PICKED_NAME;
    double PICKED_OP_AMOUNT = 0;
    double PICKED_OP_BAL = 0;
    double PICKED_REORDER = 0;
    double PICKED_TAX = 0;
    double PICKED_CNV_FACTOR = 0;

    // shared entry and report dialogs
    QString BATCH_PICKED;
    bool DISC_DIALOG_LOADED = false;
    bool MRP_GRID_FILLED = false;  // the batch grid loaded last holds its rows
    double MRP_BAR_ROW = 0;        // the row of its highlight bar

    // sale entry: header, customer, bill sundries and payment modes
    QString PARTY_DL_NO;
    QString PARTY_GSTIN;
    double PARTY_OP_BAL = 0;
    double PARTY_OP_BAL_CR = 0;
    QString PAY_MODE_GROUP;
    QString PAY_MODE_TEXT;
    bool PICK_LIST_OPEN = false;
    QString TABLE_NO;

    // sale entry: item selection and line entry
    bool BATCH_FROM_SALE = false;
    bool LINE_ALT_UNIT = false;  // the line handed over last has a second unit of its own
    QString CURRENT_ITEM;
    bool GRID_KEY_DOWN = false;
    qint16 ITEM_REORDER = 0;
    double ITEM_TAX_PERCENT = 0;
    qint16 NOTE_CALLER_ROW = 0;
    double QTY_VALUE = 0;

    // sale entry: totals, tax split, saving and posting
    bool BILL_PRINT_STATE = false;

    // purchase entry
    bool PRICE_CHANGED = false;

    // payment vouchers
    double VAT_PERCENT = 0;
    QString VCH_NARRATION;
    QString VCH_PARTY_ADD1;
    QString VCH_PARTY_NAME;

    // account ledgers and bank reconciliation
    double BALANCE = 0;
    double CREDIT_TOTAL = 0;
    double DEBIT_TOTAL = 0;
    qint64 LEDGER_ROW_BILL_NO = 0;  // document numbers are 64-bit
    bool LEDGER_FROM_OPTIONS = false;
    QString OPENING_BALANCE_TEXT;
    QString CLOSING_BALANCE_TEXT;
    QString PICK_TEXT;
    QString SELECTED_ACCOUNT;
    QString TYPED_DATE2;

    // trial balance
    QString TYPED_DATE;

    // profit and loss account and balance sheet
    bool OPEN_FROM_LEDGER_RECEIPT = false;
    bool OPEN_FROM_LIST_CONTRA = false;
    bool OPEN_FROM_LIST_JOURNAL = false;
    bool OPEN_FROM_LIST_PAYMENT = false;

    // stock statements and stock ledgers
    QString PERIOD_TEXT1;
    QString PERIOD_TEXT2;
    double STOCK_BALANCE = 0;
    QString STOCK_ITEM;
    QString STOCK_UNIT;

    // breakage and expiry entry
    QString PARTY_MOBILE;

    // order entry
    QString ORDER_CUSTOMER;
    QString ORDER_CUSTOMER_PREFIX;

    // sale register
    bool REG_LOADED = false;

    // school: student master and course fees
    QString CASTE_CATEGORY;
    QString CASTE_CATEGORY_PREFIX;
    bool CASTE_LIST_OPEN = false;
    QString CLASSP_PREFIX;
    QString CLASSP_TEXT;
    bool FEE_CAT_LIST_OPEN = false;
    QString FEE_CATEGORY;
    QString FEE_CATEGORY_PREFIX;

    // school: result entry and grading
    QString RESULT_ADNO;

    // Back to the state at program start, settings and session included: everything empty
    // except the fixed credit text.
    void reset();
};

}  // namespace lekha::shell

namespace lekha {

// The one process-wide instance.
shell::Globals& G();

}  // namespace lekha

// NOLINTEND(readability-identifier-naming)
