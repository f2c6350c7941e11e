/*
 * Ties each stored setting to its column name, its value type, the Settings member that holds it
 * and the window that edits it. The code that reads and writes the rows works from these lists:
 * loadSettings hands them to readRow, saves hand them to writeRow with the names to store, and the
 * extra panel picks its columns by the editor tag. Each list is built at its first use and is
 * constant from then on. An entry's type and member must agree, because code elsewhere chooses how
 * to convert a value by the type alone.
 */
#include "engine/config/settings_row.h"
#include "engine/shell/globals.h"

namespace lekha::config {

namespace {
using shell::Globals;
using T = SettingType;
using E = SettingEditor;
}  // namespace

// The columns of the RPTSS row. The member is held as a variant of member pointers, so the
// compiler does not check it against the type beside it. saveExtraSettings shows what depends on
// the match: for Text it asks for the QString pointer, for anything else the qint16 one, and
// std::get throws when the variant holds another kind. A new ExtraPanel entry must therefore be
// Text with a QString member or Integer with a qint16 member; a Single or Number entry would need
// its own branch there first.
const std::vector<SettingColumn>& rptssColumns()
{
    // Order and tag both carry meaning. extraSettingColumns keeps the list's order, so its names
    // run from D_OTH_FLD1 to D_REMI, 27 entries tagged ExtraPanel, and it then adds D_REMI_AUTO as
    // the 28th. Retagging D_REMI_AUTO as ExtraPanel would name it twice there; removing its entry
    // would make the panel's lookup return null, which its save does not test for. As an example
    // of one entry at work, D_OTH_FLD1_P is Integer, so a typed " 12 " becomes the number 12 in
    // its member before the row is written.
    static const std::vector<SettingColumn> columns = {
        // CONFIGURATION window, in the order its save writes them
        {"DTPM", T::Single, &Globals::DTPM, E::Configuration},
        {"DFTM", T::Single, &Globals::DFTM, E::Configuration},
        {"DLFM", T::Single, &Globals::DLFM, E::Configuration},
        {"DRTM", T::Single, &Globals::DRTM, E::Configuration},
        {"dbDl", T::Single, &Globals::dbDl, E::Configuration},
        {"DTCU", T::Integer, &Globals::DTCU, E::Configuration},
        {"DLIPID", T::Integer, &Globals::DLIPID, E::Configuration},
        {"D_LOGO_P", T::Integer, &Globals::D_LOGO_P, E::Configuration},
        {"PD_CODE_V_YN", T::Text, &Globals::PD_CODE_V_YN, E::Configuration},
        {"SD_V_PAY_YN", T::Text, &Globals::SD_V_PAY_YN, E::Configuration},
        {"SC_V_REC_YN", T::Text, &Globals::SC_V_REC_YN, E::Configuration},
        {"RPT_NO", T::Integer, &Globals::RPT_NO, E::Configuration},
        {"DHECA", T::Integer, &Globals::DHECA, E::Configuration},
        {"D_RPT_PV", T::Integer, &Globals::D_RPT_PV, E::Configuration},
        {"d_exp_mn", T::Integer, &Globals::d_exp_mn, E::Configuration},
        {"D_prv_bal_show", T::Integer, &Globals::D_prv_bal_show, E::Configuration},
        {"D_PG_CH", T::Integer, &Globals::D_PG_CH, E::Configuration},
        {"D_PG_BT_AD", T::Integer, &Globals::D_PG_BT_AD, E::Configuration},
        {"D_FNY_DT", T::Integer, &Globals::D_FNY_DT, E::Configuration},
        {"D_BL_TX_SHOW", T::Integer, &Globals::D_BL_TX_SHOW, E::Configuration},
        {"D_Sale_un", T::Integer, &Globals::D_Sale_un, E::Configuration},
        {"D_LIST_OD", T::Integer, &Globals::D_LIST_OD, E::Configuration},
        {"D_CH_RM", T::Single, &Globals::D_CH_RM, E::Configuration},
        {"D_ST_AD_SALE", T::Integer, &Globals::D_ST_AD_SALE, E::Configuration},
        {"D_batch_w_s", T::Integer, &Globals::D_batch_w_s, E::Configuration},
        {"D_batch_w_p", T::Integer, &Globals::D_batch_w_p, E::Configuration},
        {"D_ITEM_CODE_PRINT", T::Integer, &Globals::D_ITEM_CODE_PRINT, E::Configuration},
        {"D_ITEM_WITH_CODE_PRINT", T::Integer, &Globals::D_ITEM_WITH_CODE_PRINT, E::Configuration},
        {"D_BILL_INFO_SHOW", T::Number, &Globals::D_BILL_INFO_SHOW, E::Configuration},
        {"D_BILL_SUNDRY_SALE", T::Number, &Globals::D_BILL_SUNDRY_SALE, E::Configuration},
        {"CP_LOGO_FL_NAME_BG", T::Text, &Globals::CP_LOGO_FL_NAME_BG, E::Configuration},
        {"D_reorder_disp", T::Integer, &Globals::D_reorder_disp, E::Configuration},
        {"D_bg_top", T::Integer, &Globals::D_bg_top, E::Configuration},
        {"D_bg_left", T::Integer, &Globals::D_bg_left, E::Configuration},
        {"d_n_stock_bill", T::Integer, &Globals::d_n_stock_bill, E::Configuration},
        {"D_HD_FNT_SZ", T::Integer, &Globals::D_HD_FNT_SZ, E::Configuration},
        {"D_OD_NO_P", T::Integer, &Globals::D_OD_NO_P, E::Configuration},
        {"D_TAX_AFD", T::Integer, &Globals::D_TAX_AFD, E::Configuration},
        {"D_AUTO_SMS", T::Integer, &Globals::D_AUTO_SMS, E::Configuration},
        {"D_SMS_PROD", T::Integer, &Globals::D_SMS_PROD, E::Configuration},
        {"D_flex", T::Integer, &Globals::D_flex, E::Configuration},
        {"D_POS_BILL_HD", T::Text, &Globals::D_POS_BILL_HD, E::Configuration},
        // also written by the extra settings panel, which names it in its own save
        {"D_REMI_AUTO", T::Integer, &Globals::D_REMI_AUTO, E::Configuration},
        {"D_serial_war", T::Integer, &Globals::D_serial_war, E::Configuration},
        {"D_SUND_EN", T::Integer, &Globals::D_SUND_EN, E::Configuration},
        {"d_SALE_FIX", T::Integer, &Globals::d_SALE_FIX, E::Configuration},
        {"d_SALE_N_FIX", T::Text, &Globals::d_SALE_N_FIX, E::Configuration},
        {"d_SALE_TY_FIX", T::Integer, &Globals::d_SALE_TY_FIX, E::Configuration},
        {"d_SALE_TY_N_FIX", T::Text, &Globals::d_SALE_TY_N_FIX, E::Configuration},
        {"d_SALE_BILL_SUND", T::Integer, &Globals::d_SALE_BILL_SUND, E::Configuration},
        {"d_SALE_PRICE_FIX", T::Integer, &Globals::d_SALE_PRICE_FIX, E::Configuration},
        {"d_PUR_FIX", T::Integer, &Globals::d_PUR_FIX, E::Configuration},
        {"d_PUR_N_FIX", T::Text, &Globals::d_PUR_N_FIX, E::Configuration},
        {"d_PUR_TY_FIX", T::Integer, &Globals::d_PUR_TY_FIX, E::Configuration},
        {"d_PUR_TY_N_FIX", T::Text, &Globals::d_PUR_TY_N_FIX, E::Configuration},
        {"d_PUR_BILL_SUND", T::Integer, &Globals::d_PUR_BILL_SUND, E::Configuration},
        {"D_LOGO_TOP", T::Integer, &Globals::D_LOGO_TOP, E::Configuration},
        {"D_LOGO_LEFT", T::Integer, &Globals::D_LOGO_LEFT, E::Configuration},
        {"D_LOGO_WD", T::Integer, &Globals::D_LOGO_WD, E::Configuration},
        {"D_LOGO_HT", T::Integer, &Globals::D_LOGO_HT, E::Configuration},
        {"D_HD2_FNT_SZ", T::Integer, &Globals::D_HD2_FNT_SZ, E::Configuration},
        {"D_HD3_FNT_SZ", T::Integer, &Globals::D_HD3_FNT_SZ, E::Configuration},
        {"D_HD4_FNT_SZ", T::Integer, &Globals::D_HD4_FNT_SZ, E::Configuration},
        {"D_HD5_FNT_SZ", T::Integer, &Globals::D_HD5_FNT_SZ, E::Configuration},
        {"d_BL_HD_TOP", T::Integer, &Globals::d_BL_HD_TOP, E::Configuration},
        {"d_BL_HD_H", T::Integer, &Globals::d_BL_HD_H, E::Configuration},
        {"D_SL_HD", T::Text, &Globals::D_SL_HD, E::Configuration},

        // extra settings panel
        {"D_OTH_FLD1", T::Text, &Globals::D_OTH_FLD1, E::ExtraPanel},
        {"D_OTH_FLD2", T::Text, &Globals::D_OTH_FLD2, E::ExtraPanel},
        {"D_OTH_FLD3", T::Text, &Globals::D_OTH_FLD3, E::ExtraPanel},
        {"D_OTH_FLD4", T::Text, &Globals::D_OTH_FLD4, E::ExtraPanel},
        {"D_OTH_FLD5", T::Text, &Globals::D_OTH_FLD5, E::ExtraPanel},
        {"D_OTH_FLD6", T::Text, &Globals::D_OTH_FLD6, E::ExtraPanel},
        {"D_OTH_FLD7", T::Text, &Globals::D_OTH_FLD7, E::ExtraPanel},
        {"D_OTH_FLD1_P", T::Integer, &Globals::D_OTH_FLD1_P, E::ExtraPanel},
        {"D_OTH_FLD2_P", T::Integer, &Globals::D_OTH_FLD2_P, E::ExtraPanel},
        {"D_OTH_FLD3_P", T::Integer, &Globals::D_OTH_FLD3_P, E::ExtraPanel},
        {"D_OTH_FLD4_P", T::Integer, &Globals::D_OTH_FLD4_P, E::ExtraPanel},
        {"D_OTH_FLD5_P", T::Integer, &Globals::D_OTH_FLD5_P, E::ExtraPanel},
        {"D_OTH_FLD6_P", T::Integer, &Globals::D_OTH_FLD6_P, E::ExtraPanel},
        {"D_OTH_FLD7_P", T::Integer, &Globals::D_OTH_FLD7_P, E::ExtraPanel},
        {"D_INDS", T::Text, &Globals::D_INDS, E::ExtraPanel},
        {"D_bl_OTH_FLD1", T::Text, &Globals::D_bl_OTH_FLD1, E::ExtraPanel},
        {"D_bl_OTH_FLD2", T::Text, &Globals::D_bl_OTH_FLD2, E::ExtraPanel},
        {"D_bl_OTH_FLD3", T::Text, &Globals::D_bl_OTH_FLD3, E::ExtraPanel},
        {"D_bl_OTH_FLD4", T::Text, &Globals::D_bl_OTH_FLD4, E::ExtraPanel},
        {"D_bl_OTH_FLD5", T::Text, &Globals::D_bl_OTH_FLD5, E::ExtraPanel},
        {"D_bl_OTH_FLD6", T::Text, &Globals::D_bl_OTH_FLD6, E::ExtraPanel},
        {"D_bl_OTH_FLD7", T::Text, &Globals::D_bl_OTH_FLD7, E::ExtraPanel},
        {"D_bl_OTH_FLD8", T::Text, &Globals::D_bl_OTH_FLD8, E::ExtraPanel},
        {"D_bl_OTH_FLD9", T::Text, &Globals::D_bl_OTH_FLD9, E::ExtraPanel},
        {"D_bl_OTH_FLD10", T::Text, &Globals::D_bl_OTH_FLD10, E::ExtraPanel},
        {"DMSDR", T::Text, &Globals::DMSDR, E::ExtraPanel},
        {"D_REMI", T::Integer, &Globals::D_REMI, E::ExtraPanel},

        // backup window
        {"D_BKP_FL", T::Text, &Globals::D_BKP_FL, E::Backup},

        // no editor: the value comes with the data file
        {"d_rpt_due_pt", T::Single, &Globals::d_rpt_due_pt, E::None},
        {"DSTOOL", T::Integer, &Globals::DSTOOL, E::None},
        {"D_wr_en", T::Integer, &Globals::D_wr_en, E::None},
        {"D_RPT_BFD", T::Integer, &Globals::D_RPT_BFD, E::None},
        {"DCBC", T::Integer, &Globals::DCBC, E::None},
        {"D_CU_INFO", T::Integer, &Globals::D_CU_INFO, E::None},
        {"dother", T::Integer, &Globals::dother, E::None},
        {"DURINE", T::Integer, &Globals::DURINE, E::None},
        {"D_PRINT_MOD", T::Text, &Globals::D_PRINT_MOD, E::None},
    };
    // Returned by reference to the one static list: the lookup in the extra settings code hands
    // out pointers to entries, and with a copy returned here they would dangle as soon as its loop
    // ended.
    return columns;
}

// The columns of the SC row, kept apart from the settings row because a list is passed to readRow
// together with one table's name: an entry placed in the wrong list would be sought in the wrong
// table. loadSettings reads this row second, so when RPTSS fails these members keep their blank
// values. The height and width are tagged for the configuration window, while s_TOP and s_LEFT
// have no editor and are only loaded by the code that uses the whole list. Lookups by name in the
// extra settings code search rptssColumns alone and do not find these.
const std::vector<SettingColumn>& scColumns()
{
    // Read by position, so this order is the stored format.
    static const std::vector<SettingColumn> columns = {
        {"s_height", T::Integer, &Globals::s_height, E::Configuration},
        {"s_WIDTH", T::Integer, &Globals::s_WIDTH, E::Configuration},
        {"s_TOP", T::Integer, &Globals::s_TOP, E::None},
        {"s_LEFT", T::Integer, &Globals::s_LEFT, E::None},
    };
    // The same constant list at each call; a caller that needs fewer columns makes its own
    // selection and leaves this one whole.
    return columns;
}

}  // namespace lekha::config
