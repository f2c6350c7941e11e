#include "print/fills/print_input.h"

#include "engine/db/data_folder.h"
#include "engine/shell/format.h"
#include "engine/shell/globals.h"

#include <QDir>

namespace lekha::print {

CompanyLines CompanyLines::fromGlobals()
{
    const shell::Globals& g = G();
    CompanyLines c;
    c.comp_N = g.COMP_N;
    c.CADD2 = g.CADD2;
    c.CADD3 = g.CADD3;
    c.CADD4 = g.CADD4;
    c.CADD5 = g.CADD5;
    c.CADD6 = g.CADD6;
    c.CADD7 = g.CADD7;
    c.CADD8 = g.CADD8;
    c.CADD9 = g.CADD9;
    c.CADD10 = g.CADD10;
    c.COMP_LOGO = g.COMP_LOGO;
    c.D_TM1 = g.D_TM1;
    c.D_TM2 = g.D_TM2;
    c.D_TM3 = g.D_TM3;
    c.D_TM4 = g.D_TM4;
    c.CMP_DIST_STATE = g.CMP_DIST_STATE;
    c.D_INV_SER = g.D_INV_SER;
    c.TAX_NO_LABEL = g.TAX_NO_LABEL;
    c.BANK_LABEL = g.BANK_LABEL;
    c.PAN_LABEL = g.PAN_LABEL;
    c.DECLARATION_LABEL = g.DECLARATION_LABEL;
    c.PAYEE_LINE = g.PAYEE_LINE;
    c.TERM_LINE2 = g.TERM_LINE2;
    c.TERM_LINE3 = g.TERM_LINE3;
    c.TERM_LINE4 = g.TERM_LINE4;
    return c;
}

BillPrintSettings BillPrintSettings::fromGlobals()
{
    const shell::Globals& g = G();
    BillPrintSettings s;
    s.RPT_NO = g.RPT_NO;
    s.D_RPT_PV = g.D_RPT_PV;
    s.D_ST_AD_SALE = g.D_ST_AD_SALE;
    s.dbDl = g.dbDl;
    s.DTCU = g.DTCU;
    s.DHECA = g.DHECA;
    s.DTPM = g.DTPM;
    s.DLFM = g.DLFM;
    s.DRTM = g.DRTM;
    s.DFTM = g.DFTM;
    s.d_rpt_due_pt = g.d_rpt_due_pt;
    s.D_prv_bal_show = g.D_prv_bal_show;
    s.D_INDS = g.D_INDS;
    s.D_OTH_FLD_P = {g.D_OTH_FLD1_P, g.D_OTH_FLD2_P, g.D_OTH_FLD3_P, g.D_OTH_FLD4_P,
                     g.D_OTH_FLD5_P, g.D_OTH_FLD6_P, g.D_OTH_FLD7_P};
    s.D_OTH_FLD = {g.D_OTH_FLD1, g.D_OTH_FLD2, g.D_OTH_FLD3, g.D_OTH_FLD4,
                   g.D_OTH_FLD5, g.D_OTH_FLD6, g.D_OTH_FLD7};
    s.D_bl_OTH_FLD = {g.D_bl_OTH_FLD1, g.D_bl_OTH_FLD2, g.D_bl_OTH_FLD3, g.D_bl_OTH_FLD4,
                      g.D_bl_OTH_FLD5, g.D_bl_OTH_FLD6, g.D_bl_OTH_FLD7, g.D_bl_OTH_FLD8,
                      g.D_bl_OTH_FLD9, g.D_bl_OTH_FLD10};
    s.DLIPID = g.DLIPID;
    s.D_PG_CH = g.D_PG_CH;
    s.D_PG_BT_AD = g.D_PG_BT_AD;
    s.D_ITEM_CODE_PRINT = g.D_ITEM_CODE_PRINT;
    s.D_SL_HD = g.D_SL_HD;
    s.D_BILL_INFO_SHOW = g.D_BILL_INFO_SHOW;
    s.D_OD_NO_P = g.D_OD_NO_P;
    s.D_HD_FNT_SZ = g.D_HD_FNT_SZ;
    s.D_HD2_FNT_SZ = g.D_HD2_FNT_SZ;
    s.D_HD3_FNT_SZ = g.D_HD3_FNT_SZ;
    s.D_HD4_FNT_SZ = g.D_HD4_FNT_SZ;
    s.D_HD5_FNT_SZ = g.D_HD5_FNT_SZ;
    s.d_BL_HD_TOP = g.d_BL_HD_TOP;
    s.d_BL_HD_H = g.d_BL_HD_H;
    s.D_POS_BILL_HD = g.D_POS_BILL_HD;
    s.D_LOGO_P = g.D_LOGO_P;
    s.D_LOGO_TOP = g.D_LOGO_TOP;
    s.D_LOGO_LEFT = g.D_LOGO_LEFT;
    s.D_LOGO_WD = g.D_LOGO_WD;
    s.D_LOGO_HT = g.D_LOGO_HT;
    return s;
}

QString PrintInput::numberText() const
{
    return QString::number(doc.header.number);
}

QString PrintInput::dateText() const
{
    return doc.header.date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString PrintInput::logoPath() const
{
    const QString name = format::trimTrailingBlanks(company.COMP_LOGO);
    if (format::trimBlanks(name).isEmpty())
        return {};
    const QString folder = pictureFolder.isEmpty() ? db::dataFolder() : pictureFolder;
    return QDir(folder).filePath(name);
}

}  // namespace lekha::print
