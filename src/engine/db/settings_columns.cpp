/*
 * Describes the one-row settings tables RPTSS and SC as lists that tie a column name to its kind
 * of value and to the Settings field that holds it. The functions of settings_row.h take such a
 * list as their description of a table: createTableSql turns it into column definitions, readRow
 * fills a Settings from the stored row, and writeRow puts the fields back in one UPDATE. A setting
 * reaches the data file through its entry here, with no SQL written by hand for it. The full
 * definition of Settings is needed because the entries point to its members.
 */
#include "engine/base/settings_values.h"
#include "engine/db/settings_row.h"

namespace lekha::config {

namespace {
using T = SettingType;
using E = SettingEditor;
}  // namespace

// A new data file gets its columns from this list in this order, when seedSettingsRows creates the
// table and inserts one row of defaults. A data file that exists already gains nothing from a new
// entry: it needs a migration that adds the column as well. Until then readRow gives the setting 0
// or empty text, while a writeRow that names the column fails, since SQLite refuses an UPDATE of a
// column the table lacks. Removing or renaming an entry likewise cuts the setting off from the
// value stored under the old name.
const std::vector<SettingColumn>& rptssColumns()
{
    // Names go into the SQL unquoted, so each must be a plain identifier, and two that differ only
    // in case would make CREATE TABLE fail. The type chooses the stored column, while the member's
    // own C++ type chooses the conversion; the compiler does not check that the two agree, so pair
    // them by hand. For example, DTPM as Single becomes "DTPM REAL DEFAULT 0". DSTOOL and D_wr_en
    // start at 1 instead of 0 because seedDefault matches their exact spelling, so a change of
    // case here would lose that. The editor tag plays no part in creating, reading or writing the
    // row.
    static const std::vector<SettingColumn> columns = {
        // CONFIGURATION window, in the order its save writes them
        {"DTPM", T::Single, &Settings::DTPM, E::Configuration},
        {"DFTM", T::Single, &Settings::DFTM, E::Configuration},
        {"DLFM", T::Single, &Settings::DLFM, E::Configuration},
        {"DRTM", T::Single, &Settings::DRTM, E::Configuration},
        {"dbDl", T::Single, &Settings::dbDl, E::Configuration},
        {"DTCU", T::Integer, &Settings::DTCU, E::Configuration},
        {"DLIPID", T::Integer, &Settings::DLIPID, E::Configuration},
        {"D_LOGO_P", T::Integer, &Settings::D_LOGO_P, E::Configuration},
        {"PD_CODE_V_YN", T::Text, &Settings::PD_CODE_V_YN, E::Configuration},
        {"SD_V_PAY_YN", T::Text, &Settings::SD_V_PAY_YN, E::Configuration},
        {"SC_V_REC_YN", T::Text, &Settings::SC_V_REC_YN, E::Configuration},
        {"RPT_NO", T::Integer, &Settings::RPT_NO, E::Configuration},
        {"DHECA", T::Integer, &Settings::DHECA, E::Configuration},
        {"D_RPT_PV", T::Integer, &Settings::D_RPT_PV, E::Configuration},
        {"d_exp_mn", T::Integer, &Settings::d_exp_mn, E::Configuration},
        {"D_prv_bal_show", T::Integer, &Settings::D_prv_bal_show, E::Configuration},
        {"D_PG_CH", T::Integer, &Settings::D_PG_CH, E::Configuration},
        {"D_PG_BT_AD", T::Integer, &Settings::D_PG_BT_AD, E::Configuration},
        {"D_FNY_DT", T::Integer, &Settings::D_FNY_DT, E::Configuration},
        {"D_BL_TX_SHOW", T::Integer, &Settings::D_BL_TX_SHOW, E::Configuration},
        {"D_Sale_un", T::Integer, &Settings::D_Sale_un, E::Configuration},
        {"D_LIST_OD", T::Integer, &Settings::D_LIST_OD, E::Configuration},
        {"D_CH_RM", T::Single, &Settings::D_CH_RM, E::Configuration},
        {"D_ST_AD_SALE", T::Integer, &Settings::D_ST_AD_SALE, E::Configuration},
        {"D_batch_w_s", T::Integer, &Settings::D_batch_w_s, E::Configuration},
        {"D_batch_w_p", T::Integer, &Settings::D_batch_w_p, E::Configuration},
        {"D_ITEM_CODE_PRINT", T::Integer, &Settings::D_ITEM_CODE_PRINT, E::Configuration},
        {"D_ITEM_WITH_CODE_PRINT", T::Integer, &Settings::D_ITEM_WITH_CODE_PRINT, E::Configuration},
        {"D_BILL_INFO_SHOW", T::Number, &Settings::D_BILL_INFO_SHOW, E::Configuration},
        {"D_BILL_SUNDRY_SALE", T::Number, &Settings::D_BILL_SUNDRY_SALE, E::Configuration},
        {"CP_LOGO_FL_NAME_BG", T::Text, &Settings::CP_LOGO_FL_NAME_BG, E::Configuration},
        {"D_reorder_disp", T::Integer, &Settings::D_reorder_disp, E::Configuration},
        {"D_bg_top", T::Integer, &Settings::D_bg_top, E::Configuration},
        {"D_bg_left", T::Integer, &Settings::D_bg_left, E::Configuration},
        {"d_n_stock_bill", T::Integer, &Settings::d_n_stock_bill, E::Configuration},
        {"D_HD_FNT_SZ", T::Integer, &Settings::D_HD_FNT_SZ, E::Configuration},
        {"D_OD_NO_P", T::Integer, &Settings::D_OD_NO_P, E::Configuration},
        {"D_TAX_AFD", T::Integer, &Settings::D_TAX_AFD, E::Configuration},
        {"D_AUTO_SMS", T::Integer, &Settings::D_AUTO_SMS, E::Configuration},
        {"D_SMS_PROD", T::Integer, &Settings::D_SMS_PROD, E::Configuration},
        {"D_flex", T::Integer, &Settings::D_flex, E::Configuration},
        {"D_POS_BILL_HD", T::Text, &Settings::D_POS_BILL_HD, E::Configuration},
        // also written by the extra settings panel, which names it in its own save
        {"D_REMI_AUTO", T::Integer, &Settings::D_REMI_AUTO, E::Configuration},
        {"D_serial_war", T::Integer, &Settings::D_serial_war, E::Configuration},
        {"D_SUND_EN", T::Integer, &Settings::D_SUND_EN, E::Configuration},
        {"d_SALE_FIX", T::Integer, &Settings::d_SALE_FIX, E::Configuration},
        {"d_SALE_N_FIX", T::Text, &Settings::d_SALE_N_FIX, E::Configuration},
        {"d_SALE_TY_FIX", T::Integer, &Settings::d_SALE_TY_FIX, E::Configuration},
        {"d_SALE_TY_N_FIX", T::Text, &Settings::d_SALE_TY_N_FIX, E::Configuration},
        {"d_SALE_BILL_SUND", T::Integer, &Settings::d_SALE_BILL_SUND, E::Configuration},
        {"d_SALE_PRICE_FIX", T::Integer, &Settings::d_SALE_PRICE_FIX, E::Configuration},
        {"d_PUR_FIX", T::Integer, &Settings::d_PUR_FIX, E::Configuration},
        {"d_PUR_N_FIX", T::Text, &Settings::d_PUR_N_FIX, E::Configuration},
        {"d_PUR_TY_FIX", T::Integer, &Settings::d_PUR_TY_FIX, E::Configuration},
        {"d_PUR_TY_N_FIX", T::Text, &Settings::d_PUR_TY_N_FIX, E::Configuration},
        {"d_PUR_BILL_SUND", T::Integer, &Settings::d_PUR_BILL_SUND, E::Configuration},
        {"D_LOGO_TOP", T::Integer, &Settings::D_LOGO_TOP, E::Configuration},
        {"D_LOGO_LEFT", T::Integer, &Settings::D_LOGO_LEFT, E::Configuration},
        {"D_LOGO_WD", T::Integer, &Settings::D_LOGO_WD, E::Configuration},
        {"D_LOGO_HT", T::Integer, &Settings::D_LOGO_HT, E::Configuration},
        {"D_HD2_FNT_SZ", T::Integer, &Settings::D_HD2_FNT_SZ, E::Configuration},
        {"D_HD3_FNT_SZ", T::Integer, &Settings::D_HD3_FNT_SZ, E::Configuration},
        {"D_HD4_FNT_SZ", T::Integer, &Settings::D_HD4_FNT_SZ, E::Configuration},
        {"D_HD5_FNT_SZ", T::Integer, &Settings::D_HD5_FNT_SZ, E::Configuration},
        {"d_BL_HD_TOP", T::Integer, &Settings::d_BL_HD_TOP, E::Configuration},
        {"d_BL_HD_H", T::Integer, &Settings::d_BL_HD_H, E::Configuration},
        {"D_SL_HD", T::Text, &Settings::D_SL_HD, E::Configuration},

        // extra settings panel
        {"D_OTH_FLD1", T::Text, &Settings::D_OTH_FLD1, E::ExtraPanel},
        {"D_OTH_FLD2", T::Text, &Settings::D_OTH_FLD2, E::ExtraPanel},
        {"D_OTH_FLD3", T::Text, &Settings::D_OTH_FLD3, E::ExtraPanel},
        {"D_OTH_FLD4", T::Text, &Settings::D_OTH_FLD4, E::ExtraPanel},
        {"D_OTH_FLD5", T::Text, &Settings::D_OTH_FLD5, E::ExtraPanel},
        {"D_OTH_FLD6", T::Text, &Settings::D_OTH_FLD6, E::ExtraPanel},
        {"D_OTH_FLD7", T::Text, &Settings::D_OTH_FLD7, E::ExtraPanel},
        {"D_OTH_FLD1_P", T::Integer, &Settings::D_OTH_FLD1_P, E::ExtraPanel},
        {"D_OTH_FLD2_P", T::Integer, &Settings::D_OTH_FLD2_P, E::ExtraPanel},
        {"D_OTH_FLD3_P", T::Integer, &Settings::D_OTH_FLD3_P, E::ExtraPanel},
        {"D_OTH_FLD4_P", T::Integer, &Settings::D_OTH_FLD4_P, E::ExtraPanel},
        {"D_OTH_FLD5_P", T::Integer, &Settings::D_OTH_FLD5_P, E::ExtraPanel},
        {"D_OTH_FLD6_P", T::Integer, &Settings::D_OTH_FLD6_P, E::ExtraPanel},
        {"D_OTH_FLD7_P", T::Integer, &Settings::D_OTH_FLD7_P, E::ExtraPanel},
        {"D_INDS", T::Text, &Settings::D_INDS, E::ExtraPanel},
        {"D_bl_OTH_FLD1", T::Text, &Settings::D_bl_OTH_FLD1, E::ExtraPanel},
        {"D_bl_OTH_FLD2", T::Text, &Settings::D_bl_OTH_FLD2, E::ExtraPanel},
        {"D_bl_OTH_FLD3", T::Text, &Settings::D_bl_OTH_FLD3, E::ExtraPanel},
        {"D_bl_OTH_FLD4", T::Text, &Settings::D_bl_OTH_FLD4, E::ExtraPanel},
        {"D_bl_OTH_FLD5", T::Text, &Settings::D_bl_OTH_FLD5, E::ExtraPanel},
        {"D_bl_OTH_FLD6", T::Text, &Settings::D_bl_OTH_FLD6, E::ExtraPanel},
        {"D_bl_OTH_FLD7", T::Text, &Settings::D_bl_OTH_FLD7, E::ExtraPanel},
        {"D_bl_OTH_FLD8", T::Text, &Settings::D_bl_OTH_FLD8, E::ExtraPanel},
        {"D_bl_OTH_FLD9", T::Text, &Settings::D_bl_OTH_FLD9, E::ExtraPanel},
        {"D_bl_OTH_FLD10", T::Text, &Settings::D_bl_OTH_FLD10, E::ExtraPanel},
        {"DMSDR", T::Text, &Settings::DMSDR, E::ExtraPanel},
        {"D_REMI", T::Integer, &Settings::D_REMI, E::ExtraPanel},

        // backup window
        {"D_BKP_FL", T::Text, &Settings::D_BKP_FL, E::Backup},

        // no editor: the value comes with the data file
        {"d_rpt_due_pt", T::Single, &Settings::d_rpt_due_pt, E::None},
        {"DSTOOL", T::Integer, &Settings::DSTOOL, E::None},
        {"D_wr_en", T::Integer, &Settings::D_wr_en, E::None},
        {"D_RPT_BFD", T::Integer, &Settings::D_RPT_BFD, E::None},
        {"DCBC", T::Integer, &Settings::DCBC, E::None},
        {"D_CU_INFO", T::Integer, &Settings::D_CU_INFO, E::None},
        {"dother", T::Integer, &Settings::dother, E::None},
        {"DURINE", T::Integer, &Settings::DURINE, E::None},
        {"D_PRINT_MOD", T::Text, &Settings::D_PRINT_MOD, E::None},
    };
    // The list is built on the first call, which C++ makes thread-safe, and lives until the
    // program ends. Callers may therefore keep a reference or pointer to it, as seedSettingsRows
    // does when it loops over the addresses of both lists.
    return columns;
}

// A new data file's table comes out as s_height INTEGER DEFAULT 10500, s_WIDTH INTEGER DEFAULT
// 15360, then s_TOP and s_LEFT with DEFAULT 0. The first two defaults come from seedDefault and
// stand for 700 and 1024 pixels at 15 units to the pixel. Integer settings hold 16 bits, so 15360
// fits, but a stored 40000 would read as 0. A writeRow limited to s_height and s_WIDTH leaves the
// stored s_TOP and s_LEFT untouched; one with no names given overwrites all four.
const std::vector<SettingColumn>& scColumns()
{
    // Read by position, so this order is the stored format.
    static const std::vector<SettingColumn> columns = {
        {"s_height", T::Integer, &Settings::s_height, E::Configuration},
        {"s_WIDTH", T::Integer, &Settings::s_WIDTH, E::Configuration},
        {"s_TOP", T::Integer, &Settings::s_TOP, E::None},
        {"s_LEFT", T::Integer, &Settings::s_LEFT, E::None},
    };
    // The same lifetime holds here: one constant list, shared by every caller and never copied by
    // this function.
    return columns;
}

}  // namespace lekha::config
