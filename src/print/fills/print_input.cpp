/*
 * Takes the copies a bill print works from and forms a few of the texts it shows. The two factory
 * functions copy the session and the settings field by field into plain structs, so a later change
 * to either does not reach a print input already made. The PrintInput methods read only that
 * snapshot, except that the logo's folder falls back to the data folder in use at the time of the
 * call.
 */
#include "print/fills/print_input.h"

#include "engine/base/format.h"
#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/data_folder.h"

#include <QDir>

namespace lekha::print {

CompanyLines CompanyLines::fromSession(const shell::Session& session,
                                       const config::Settings& settings)
{
    CompanyLines c;
    c.comp_N = session.COMP_N;
    c.CADD2 = session.CADD2;
    c.CADD3 = session.CADD3;
    c.CADD4 = session.CADD4;
    c.CADD5 = session.CADD5;
    c.CADD6 = session.CADD6;
    c.CADD7 = session.CADD7;
    c.CADD8 = session.CADD8;
    c.CADD9 = session.CADD9;
    c.CADD10 = session.CADD10;
    c.COMP_LOGO = session.COMP_LOGO;
    c.D_TM1 = session.D_TM1;
    c.D_TM2 = session.D_TM2;
    c.D_TM3 = session.D_TM3;
    c.D_TM4 = session.D_TM4;
    c.CMP_DIST_STATE = session.CMP_DIST_STATE;
    c.D_INV_SER = session.D_INV_SER;
    c.TAX_NO_LABEL = session.TAX_NO_LABEL;
    c.BANK_LABEL = settings.BANK_LABEL;
    c.PAN_LABEL = settings.PAN_LABEL;
    c.DECLARATION_LABEL = settings.DECLARATION_LABEL;
    c.PAYEE_LINE = session.PAYEE_LINE;
    c.TERM_LINE2 = settings.TERM_LINE2;
    c.TERM_LINE3 = settings.TERM_LINE3;
    c.TERM_LINE4 = settings.TERM_LINE4;
    return c;
}

// A field left out of this list would keep the struct's default without a compile error, so a new
// setting needs its line here too.
BillPrintSettings BillPrintSettings::fromSettings(const config::Settings& from)
{
    BillPrintSettings s;
    s.RPT_NO = from.RPT_NO;
    s.D_RPT_PV = from.D_RPT_PV;
    s.D_ST_AD_SALE = from.D_ST_AD_SALE;
    s.dbDl = from.dbDl;
    s.DTCU = from.DTCU;
    s.DHECA = from.DHECA;
    s.DTPM = from.DTPM;
    s.DLFM = from.DLFM;
    s.DRTM = from.DRTM;
    s.DFTM = from.DFTM;
    s.d_rpt_due_pt = from.d_rpt_due_pt;
    s.D_prv_bal_show = from.D_prv_bal_show;
    s.D_INDS = from.D_INDS;
    // Switches and captions are paired by position, so both lists must keep the same order: field
    // 3 is at index 2 in each.
    s.D_OTH_FLD_P = {from.D_OTH_FLD1_P, from.D_OTH_FLD2_P, from.D_OTH_FLD3_P, from.D_OTH_FLD4_P,
                     from.D_OTH_FLD5_P, from.D_OTH_FLD6_P, from.D_OTH_FLD7_P};
    s.D_OTH_FLD = {from.D_OTH_FLD1, from.D_OTH_FLD2, from.D_OTH_FLD3, from.D_OTH_FLD4,
                   from.D_OTH_FLD5, from.D_OTH_FLD6, from.D_OTH_FLD7};
    s.D_bl_OTH_FLD = {from.D_bl_OTH_FLD1, from.D_bl_OTH_FLD2, from.D_bl_OTH_FLD3,
                      from.D_bl_OTH_FLD4, from.D_bl_OTH_FLD5, from.D_bl_OTH_FLD6,
                      from.D_bl_OTH_FLD7, from.D_bl_OTH_FLD8, from.D_bl_OTH_FLD9,
                      from.D_bl_OTH_FLD10};
    s.DLIPID = from.DLIPID;
    s.D_PG_CH = from.D_PG_CH;
    s.D_PG_BT_AD = from.D_PG_BT_AD;
    s.D_ITEM_CODE_PRINT = from.D_ITEM_CODE_PRINT;
    s.D_SL_HD = from.D_SL_HD;
    s.D_BILL_INFO_SHOW = from.D_BILL_INFO_SHOW;
    s.D_OD_NO_P = from.D_OD_NO_P;
    s.D_HD_FNT_SZ = from.D_HD_FNT_SZ;
    s.D_HD2_FNT_SZ = from.D_HD2_FNT_SZ;
    s.D_HD3_FNT_SZ = from.D_HD3_FNT_SZ;
    s.D_HD4_FNT_SZ = from.D_HD4_FNT_SZ;
    s.D_HD5_FNT_SZ = from.D_HD5_FNT_SZ;
    s.d_BL_HD_TOP = from.d_BL_HD_TOP;
    s.d_BL_HD_H = from.d_BL_HD_H;
    s.D_POS_BILL_HD = from.D_POS_BILL_HD;
    s.D_LOGO_P = from.D_LOGO_P;
    s.D_LOGO_TOP = from.D_LOGO_TOP;
    s.D_LOGO_LEFT = from.D_LOGO_LEFT;
    s.D_LOGO_WD = from.D_LOGO_WD;
    s.D_LOGO_HT = from.D_LOGO_HT;
    return s;
}

QString PrintInput::numberText() const
{
    return QString::number(doc.header.number);
}

QString PrintInput::dateText() const
{
    // 5 March 2024 gives 05/03/2024; an invalid date gives an empty text.
    return doc.header.date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString PrintInput::logoPath() const
{
    // Only blanks at the end are dropped from the name used; a name of blanks alone means no logo.
    const QString name = format::trimTrailingBlanks(company.COMP_LOGO);
    if (format::trimBlanks(name).isEmpty())
        return {};
    const QString folder = pictureFolder.isEmpty() ? db::dataFolder() : pictureFolder;
    // Whether the file exists is not checked here, and an absolute name is returned without the
    // folder.
    return QDir(folder).filePath(name);
}

}  // namespace lekha::print
