#pragma once

#include "engine/dialogs/report_period.h"
#include "engine/dialogs/stock_report_options.h"
#include "engine/registers/register_params.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

// Names follow the stored column and window-field names, so some are not in the usual case.
// NOLINTBEGIN(readability-identifier-naming)

namespace lekha::shell {

// State shared by every window. Windows read and write the members directly; nothing is
// notified and nothing is locked, since only the user-interface thread touches it.
struct Globals {
    // working context
    qint16 YEAR_CODE = 0;
    qint32 YEAR1 = 0;
    qint32 YEAR2 = 0;
    QDate FDATE1;
    QDate FDATE2;
    QString REMARKS;
    QString COMP_N;
    QString CADD2;
    QString CADD3;
    QString CADD4;
    QString CADD5;
    QString CADD6;
    QString CADD7;
    QString CADD8;
    QString CADD9;
    QString CADD10;
    QString CADD8_COPY;
    QString COMP_LOGO;
    QString D_INV_SER;
    QString D_TM1;
    QString D_TM2;
    QString D_TM3;
    QString D_TM4;
    QString CMP_DIST_STATE;
    QString USER_NAME;
    QString USER_TYPE;
    QString USER_PASSWORD;
    QString MARKETED_BY_NAME;

    // fixed print texts and switches
    qint16 GST_MODE = 0;
    QString TAX_NO_LABEL;
    QString BANK_LABEL;
    QString PAN_LABEL;
    QString PAYEE_LINE;
    QString TERM_LINE2;
    QString TERM_LINE3;
    QString TERM_LINE4;
    QString DECLARATION_LABEL;
    QString PAYROLL_HEADING1;
    QString PAYROLL_HEADING2;
    QString POS_MODE;
    bool PRINT_ENABLED = false;

    // settings row mirrors: integers
    qint16 RPT_NO = 0;
    qint16 DLIPID = 0;
    qint16 D_LOGO_P = 0;
    qint16 DCBC = 0;
    qint16 DTCU = 0;
    qint16 DHECA = 0;
    qint16 dother = 0;
    qint16 DURINE = 0;
    qint16 DSTOOL = 0;
    qint16 D_RPT_PV = 0;
    qint16 d_exp_mn = 0;
    qint16 D_prv_bal_show = 0;
    qint16 D_PG_CH = 0;
    qint16 D_PG_BT_AD = 0;
    qint16 D_FNY_DT = 0;
    qint16 D_BL_TX_SHOW = 0;
    qint16 D_Sale_un = 0;
    qint16 D_LIST_OD = 0;
    qint16 D_ST_AD_SALE = 0;
    qint16 D_batch_w_s = 0;
    qint16 D_batch_w_p = 0;
    qint16 D_OTH_FLD1_P = 0;
    qint16 D_OTH_FLD2_P = 0;
    qint16 D_OTH_FLD3_P = 0;
    qint16 D_OTH_FLD4_P = 0;
    qint16 D_OTH_FLD5_P = 0;
    qint16 D_OTH_FLD6_P = 0;
    qint16 D_OTH_FLD7_P = 0;
    qint16 D_ITEM_CODE_PRINT = 0;
    qint16 D_ITEM_WITH_CODE_PRINT = 0;
    qint16 D_bg_top = 0;
    qint16 D_bg_left = 0;
    qint16 D_reorder_disp = 0;
    qint16 D_CU_INFO = 0;
    qint16 d_n_stock_bill = 0;
    qint16 D_HD_FNT_SZ = 0;
    qint16 D_HD2_FNT_SZ = 0;
    qint16 D_HD3_FNT_SZ = 0;
    qint16 D_HD4_FNT_SZ = 0;
    qint16 D_HD5_FNT_SZ = 0;
    qint16 D_OD_NO_P = 0;
    qint16 D_RPT_BFD = 0;
    qint16 D_wr_en = 0;
    qint16 D_TAX_AFD = 0;
    qint16 D_AUTO_SMS = 0;
    qint16 D_SMS_PROD = 0;
    qint16 D_flex = 0;
    qint16 D_REMI = 0;
    qint16 D_REMI_AUTO = 0;
    qint16 D_serial_war = 0;
    qint16 D_SUND_EN = 0;
    qint16 d_SALE_FIX = 0;
    qint16 d_SALE_TY_FIX = 0;
    qint16 d_SALE_BILL_SUND = 0;
    qint16 d_SALE_PRICE_FIX = 0;
    qint16 d_PUR_FIX = 0;
    qint16 d_PUR_TY_FIX = 0;
    qint16 d_PUR_BILL_SUND = 0;
    qint16 d_BL_HD_TOP = 0;
    qint16 d_BL_HD_H = 0;
    qint16 D_LOGO_TOP = 0;
    qint16 D_LOGO_LEFT = 0;
    qint16 D_LOGO_WD = 0;
    qint16 D_LOGO_HT = 0;

    // settings row mirrors: fractional values
    double d_rpt_due_pt = 0;
    double dbDl = 0;
    double DTPM = 0;
    double DFTM = 0;
    double DLFM = 0;
    double DRTM = 0;
    double D_CH_RM = 0;

    // settings row mirrors: texts
    QString PD_CODE_V_YN;
    QString SD_V_PAY_YN;
    QString SC_V_REC_YN;
    QString D_PRINT_MOD;
    QString D_OTH_FLD1;
    QString D_OTH_FLD2;
    QString D_OTH_FLD3;
    QString D_OTH_FLD4;
    QString D_OTH_FLD5;
    QString D_OTH_FLD6;
    QString D_OTH_FLD7;
    QString D_INDS;
    QString D_bl_OTH_FLD1;
    QString D_bl_OTH_FLD2;
    QString D_bl_OTH_FLD3;
    QString D_bl_OTH_FLD4;
    QString D_bl_OTH_FLD5;
    QString D_bl_OTH_FLD6;
    QString D_bl_OTH_FLD7;
    QString D_bl_OTH_FLD8;
    QString D_bl_OTH_FLD9;
    QString D_bl_OTH_FLD10;
    QString CP_LOGO_FL_NAME_BG;
    QString DMSDR;
    QString D_POS_BILL_HD;
    QString d_SALE_N_FIX;
    QString d_SALE_TY_N_FIX;
    QString d_PUR_N_FIX;
    QString d_PUR_TY_N_FIX;
    QString D_SL_HD;
    QString D_BKP_FL;

    // settings row mirrors: numeric values that keep their fraction
    double D_BILL_INFO_SHOW = 0;
    double D_BILL_SUNDRY_SALE = 0;

    // screen row, in stored column order
    qint16 s_height = 0;
    qint16 s_WIDTH = 0;
    qint16 s_TOP = 0;
    qint16 s_LEFT = 0;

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
    bool JUST_LOGGED_IN = false;

    // connection
    bool DB_CONNECTED = false;

    // amount in words
    double AMOUNT_TEXT_IN = 0;
    QString AMOUNT_TEXT_OUT;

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
    QString SALE_TYPE;
    QString SALE_TYPE_PREFIX;

    // financial years
    qint16 TARGET_YEAR_CODE = 0;  // the balance transfer's target; set by creation and the list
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
    QString UNIT_PREFIX;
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
    QString DBL_HD1;
    QString DBL_HD2;
    QString DBL_HD3;
    QString DBL_HD4;
    QString DBL_HD5;
    QString DBL_HD6;
    QString DBL_HD7;
    QString DBL_HD8;
    QString DBL_HD9;
    bool DISC_DIALOG_LOADED = false;
    bool MRP_GRID_FILLED = false;  // the batch grid loaded last holds its rows
    double MRP_BAR_ROW = 0;        // the row of its highlight bar
    QString DNT1;
    QString DNT2;
    QString DNT3;
    QString DNT4;
    QString DNT5;
    QString DNT6;
    QString DNT7;
    QString DNT8;
    QString DNT9;
    QString DNT10;
    bool FEE_GRID_FLAG = false;
    // the date dialogs' period, kept while they are open; a closed one's defaults otherwise
    dialogs::PeriodChoice PERIOD_CHOICE;
    // the stock report options' answers while that window is open
    std::optional<dialogs::StockReportOptions> STOCK_REPORT_OPTIONS;

    // sale entry: header, customer, bill sundries and payment modes
    QString PARTY_DL_NO;
    QString PARTY_EMAIL;
    QString PARTY_FAX;
    QString PARTY_GROUP;
    QString PARTY_GSTIN;
    double PARTY_OP_BAL = 0;
    double PARTY_OP_BAL_CR = 0;
    QString PARTY_PAN;
    QString PARTY_TEL;
    QString PAY_MODE_GROUP;
    QString PAY_MODE_TEXT;
    bool PICK_LIST_OPEN = false;
    double SUND_PER_AMT1 = 0;
    double SUND_PER_AMT2 = 0;
    double SUND_PER_AMT3 = 0;
    double SUND_PER_AMT4 = 0;
    double SUND_PER_AMT5 = 0;
    bool SUNDRY_KEY_DOWN = false;
    QString TABLE_NO;

    // sale entry: item selection and line entry
    bool BATCH_FROM_SALE = false;
    bool LINE_ALT_UNIT = false;  // the line handed over last has a second unit of its own
    QString CURRENT_ITEM;
    bool GRID_KEY_DOWN = false;
    qint16 GRID_ROW = 0;
    qint16 ITEM_REORDER = 0;
    double ITEM_TAX_PERCENT = 0;
    qint16 NOTE_CALLER_ROW = 0;
    double QTY_VALUE = 0;

    // sale entry: totals, tax split, saving and posting
    bool BILL_PRINT_STATE = false;
    double DTX1_AMT = 0;
    double DTX1_ON = 0;
    double DTX1_PER = 0;
    double DTX2_AMT = 0;
    double DTX2_ON = 0;
    double DTX2_PER = 0;
    double DTX3_AMT = 0;
    double DTX3_ON = 0;
    double DTX3_PER = 0;
    double LINE_AFD_RATE = 0;
    double LINE_RATE = 0;
    double LINE_TAX_AMT = 0;
    double NET_AMOUNT = 0;
    bool RESTAURANT_SAVED = false;
    double SAVED_DTX1_AMT = 0;
    double SAVED_DTX2_AMT = 0;
    double SAVED_DTX3_AMT = 0;
    double SAVED_TXP1_AMT = 0;
    double SAVED_TXP2_AMT = 0;
    double SAVED_TXP3_AMT = 0;
    double TXP1_AMT = 0;
    double TXP1_PER = 0;
    double TXP2_AMT = 0;
    double TXP2_PER = 0;
    double TXP3_AMT = 0;
    double TXP3_PER = 0;

    // sale entry: recall of saved bills and orders
    double LINE_AMOUNT = 0;
    QString ORDER_DATE;
    QString PARTY_TIN;

    // invoice print support
    QString JUR_CHAR;
    QString JURISDICTION;
    double LINE_RATE_2ND = 0;

    // sale invoice layouts
    bool OTH_FLD1_PRINTED = false;
    bool OTH_FLD2_PRINTED = false;
    bool OTH_FLD3_PRINTED = false;
    bool OTH_FLD4_PRINTED = false;
    bool OTH_FLD5_PRINTED = false;
    bool PRT_D_FLAG = false;

    // purchase entry
    qint16 PRINT_LINE_NO = 0;
    bool PRICE_CHANGED = false;

    // payment vouchers
    qint32 SUND_BASE_AMT = 0;
    QString TABLE_PREFIX;
    double VAT_PERCENT = 0;
    QString VCH_ACCOUNT_NAME;
    QString VCH_DRCR;
    qint16 VCH_LAST_ROW = 0;
    QString VCH_NARRATION;
    QString VCH_PARTY_ADD1;
    QString VCH_PARTY_NAME;
    QString VCH_ROW_REMARK;
    bool VCH_TOTAL_OK = false;
    QString VCH_TOTAL_TEXT;

    // receipts against bills
    double RECEIPT_DATE = 0;

    // account ledgers and bank reconciliation
    double BALANCE = 0;
    double CREDIT_TOTAL = 0;
    double DEBIT_TOTAL = 0;
    qint64 LEDGER_ROW_BILL_NO = 0;  // document numbers are 64-bit
    bool LEDGER_FROM_OPTIONS = false;
    double LINE_QTY = 0;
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
    bool OPEN_FROM_LIST_FLAG5 = false;
    bool OPEN_FROM_LIST_JOURNAL = false;
    bool OPEN_FROM_LIST_PAYMENT = false;

    // stock statements and stock ledgers
    double CNV_FACTOR = 0;
    QString CNV_TYPE;
    QString PERIOD_TEXT1;
    QString PERIOD_TEXT2;
    double STOCK_BALANCE = 0;
    QString STOCK_ITEM;
    bool STOCK_REPORT_FLAG = false;
    QString STOCK_UNIT;

    // sales return page layouts
    double SUND_RS_ROW = 0;

    // breakage and expiry entry
    QString PARTY_MOBILE;

    // sale bill cancellation
    double FEE_FROM_DATE = 0;

    // order entry
    QString ORDER_CUSTOMER;
    QString ORDER_CUSTOMER_PREFIX;

    // sale register
    bool REG_LOADED = false;
    // the register hub's values while it is open; a closed hub's defaults otherwise
    std::optional<registers::RegisterParams> REGISTER_PARAMS;

    // bill-wise tax sale register
    double DTX4_AMT = 0;
    double DTX4_PER = 0;

    // purchase bill edit form
    double CST_AMOUNT = 0;
    QString CST_LINE_TEXT;
    qint32 PUR_TAX_BASE = 0;
    double PUR_TAX_PERCENT = 0;
    QString TAX_LINE_LABEL;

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
    QString RESULT_MARKS1;
    QString RESULT_MARKS2;
    QString RESULT_MARKS3;
    QString RESULT_MARKS4;
    QString RESULT_MARKS5;
    QString RESULT_MARKS6;
    QString RESULT_MARKS7;
    QString RESULT_MARKS8;
    QString RESULT_MARKS9;
    QString RESULT_SUBJECT1;
    QString RESULT_SUBJECT2;
    QString RESULT_SUBJECT3;
    QString RESULT_SUBJECT4;
    QString RESULT_SUBJECT5;
    QString RESULT_SUBJECT6;
    QString RESULT_SUBJECT7;
    QString RESULT_SUBJECT8;
    QString RESULT_SUBJECT9;

    // Back to the state at program start: everything empty except the fixed credit text.
    void reset();
};

}  // namespace lekha::shell

namespace lekha {

// The one process-wide instance.
shell::Globals& G();

}  // namespace lekha

// NOLINTEND(readability-identifier-naming)
