#include "print/fills/print_input.h"

#include "engine/db/data_folder.h"
#include "engine/shell/format.h"
#include "engine/shell/globals.h"

#include <QDir>

namespace lekha::print {

CompanyLines CompanyLines::fromGlobals()
{
    const shell::Globals& g = G();
    return {g.COMP_N, g.CADD2, g.CADD3,     g.CADD4, g.CADD5,
            g.CADD6,  g.CADD8, g.COMP_LOGO, g.D_TM1, g.CMP_DIST_STATE};
}

BillPrintSettings BillPrintSettings::fromGlobals()
{
    const shell::Globals& g = G();
    BillPrintSettings s;
    s.RPT_NO = g.RPT_NO;
    s.D_RPT_PV = g.D_RPT_PV;
    s.D_ST_AD_SALE = g.D_ST_AD_SALE;
    s.dbDl = g.dbDl;
    s.DLIPID = g.DLIPID;
    s.D_PG_CH = g.D_PG_CH;
    s.D_PG_BT_AD = g.D_PG_BT_AD;
    s.D_ITEM_CODE_PRINT = g.D_ITEM_CODE_PRINT;
    s.D_SL_HD = g.D_SL_HD;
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
