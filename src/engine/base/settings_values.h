#pragma once

#include <QString>
#include <QtGlobal>

// Names follow the stored column names, so some are not in the usual case.
// NOLINTBEGIN(readability-identifier-naming)

namespace lekha::config {

// The data file's configuration as the program runs on it: the settings row RPTSS and the
// screen row SC by their column names, and the texts and switches the start-up fixes. Every
// window reads it through settings() and hands it to the engine in its context; only the
// configuration's load and saves write it, so a saved configuration reaches the windows already
// open at their next bill or print.
struct Settings {
    // fixed print texts and switches, set by the start values
    qint16 GST_MODE = 0;
    QString BANK_LABEL;
    QString PAN_LABEL;
    QString TERM_LINE2;
    QString TERM_LINE3;
    QString TERM_LINE4;
    QString DECLARATION_LABEL;
    QString PAYROLL_HEADING1;
    QString PAYROLL_HEADING2;
    QString POS_MODE;
    bool PRINT_ENABLED = false;

    // settings row RPTSS: integers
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

    // settings row RPTSS: fractional values
    double d_rpt_due_pt = 0;
    double dbDl = 0;
    double DTPM = 0;
    double DFTM = 0;
    double DLFM = 0;
    double DRTM = 0;
    double D_CH_RM = 0;

    // settings row RPTSS: texts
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

    // settings row RPTSS: numeric values that keep their fraction
    double D_BILL_INFO_SHOW = 0;
    double D_BILL_SUNDRY_SALE = 0;

    // screen row, in stored column order
    qint16 s_height = 0;
    qint16 s_WIDTH = 0;
    qint16 s_TOP = 0;
    qint16 s_LEFT = 0;
};

namespace detail {
// The one live value. The windows read it through settings() (program_values.h); only the
// routines of the configuration write it.
extern Settings* const live;
}  // namespace detail

}  // namespace lekha::config

// NOLINTEND(readability-identifier-naming)
